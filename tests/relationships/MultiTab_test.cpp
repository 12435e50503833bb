#include "RelationshipsTestSupport.h"
#include "controls/RealMessageBoxes.h"

#include "controls/TDBGrid.h"
#include "controls/TextFit.h"
#include "platform/services/MessageService.h"
#include "relationships/TDM_UM9.h"
#include "relationships/gui/TFLista.h"
#include "relationships/gui/TFM9.h"
#include "support/DesktopFonts.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace reltest;

namespace {

using Aba = TDM_UM9::Aba;

struct Pasta {
    QTemporaryDir dir;
    QString caminho() const { return QDir(dir.path()).absolutePath() + u'/'; }
    void comReceitaOrc()
    {
        QFile::copy(QStringLiteral(ZOBE_FIXTURES_DIR "/seed/demo/tables/ZUDAZ_RECEITAORC_2016.XML"),
                    caminho() + TDM_UM9::arquivoReceitaOrc());
    }
};

// Extra revenue: 971001 (entity 1, related, marked), 971002 (entity 3, not
// related, no mark), 971003 (a "3237" account: only after "Filtrar"),
// 971004 (no extra-budget register of its entity: listed all the same,
// under its own court account, since the extra-revenue file needs it
// related), 971005 (no extra-budget register at all, like the demo's
// chamber allocation 9104).
// Budget revenue: 971011 (no court code), 971012 (a code with full stops),
// 971014 (an empty code its revenue code finds in the court's table),
// 971015 (an empty code nothing matches).
// Deductions: 971101 is listed; 971102 (revenue not valid) and 971103
// (reference not 9510) are not.
// Extra expense: 971201 (related), 971202 ("3211", RPROC "N"), 971203
// ("3237", not related: the extra-expense file needs it, so listed at
// opening too), 971204 ("3211" with no processed mark, like the demo's
// 8501), 971205 (no extra-budget register, of entity 3).
void semeia()
{
    for (const char* t : {"RECORC_DEDUCOES", "RECDIS", "DESDIS", "EXTRA", "RECTAB"})
        host().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    const char* rows[] = {
        "UPDATE OR INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA') MATCHING (EMPRESA)",
        "UPDATE OR INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (3, 'FUNDO') MATCHING (EMPRESA)",
        "UPDATE OR INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('02001', 'SECRETARIA DE FINANÇAS') MATCHING (CODLO)",
        "INSERT INTO RECTAB (CODRE, NOMRE, VALIDO) VALUES ('2188010100', 'INSS RETIDO', 'S')",
        "INSERT INTO RECTAB (CODRE, NOMRE, VALIDO) VALUES ('2188030100', 'CONSIGNAÇÕES', 'S')",
        "INSERT INTO RECTAB (CODRE, NOMRE, VALIDO) VALUES ('3237010100', 'DEPÓSITOS', 'S')",
        "INSERT INTO RECTAB (CODRE, NOMRE, VALIDO) VALUES ('1112500100', 'IPTU', 'S')",
        "INSERT INTO RECTAB (CODRE, NOMRE, VALIDO) VALUES ('1711511100', 'FPM', 'S')",
        "INSERT INTO RECTAB (CODRE, NOMRE, VALIDO) VALUES ('1.1.1.4.51.1.1.00', 'ISS', 'S')",
        "INSERT INTO RECTAB (CODRE, NOMRE, VALIDO) VALUES ('8888888888', 'SEM PAR', 'S')",
        "INSERT INTO RECTAB (CODRE, NOMRE, VALIDO) VALUES ('9517115111', 'DEDUÇÃO DO FPM', 'S')",
        "INSERT INTO RECTAB (CODRE, NOMRE, VALIDO) VALUES ('9517115112', 'DEDUÇÃO INVÁLIDA', 'N')",
        "INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO_TCE) VALUES (91, 1, '218810101')",
        "INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO_TCE) VALUES (92, 1, '218820101')",
        "INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO_TCE) VALUES (91, 3, '218830101')",
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, FICHA_EXTRA, BALCO, COD_TCE, EXP_TCE) VALUES (971001, 1, '2188010100', 'S', 91, '2188101', '10000014', 'S')",
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, FICHA_EXTRA, BALCO, COD_TCE, EXP_TCE) VALUES (971002, 3, '2188030100', 'S', 91, '2188103', NULL, NULL)",
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, FICHA_EXTRA, BALCO, COD_TCE, EXP_TCE) VALUES (971003, 1, '3237010100', 'S', 92, '3237001', NULL, 'N')",
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, FICHA_EXTRA, BALCO, COD_TCE, EXP_TCE) VALUES (971004, 1, '2188010100', 'S', 99, '2188109', NULL, 'N')",
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, FICHA_EXTRA, BALCO, BALCO_TCE, COD_TCE, EXP_TCE) VALUES (971005, 3, '2188010100', 'S', NULL, '2188105', '218810501', NULL, 'S')",
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, COD_TCE) VALUES (971011, 1, '1112500100', 'N', NULL)",
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, COD_TCE) VALUES (971012, 1, '1711511100', 'N', '1.7.1.1.5.1.1.1.0.0')",
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, COD_TCE) VALUES (971014, 1, '1.1.1.4.51.1.1.00', 'N', '')",
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, COD_TCE) VALUES (971015, 3, '8888888888', 'N', '')",
        "INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, FICHA, CODRE, CODRE_REF) VALUES (971101, 971011, '9517115111', '9510000000')",
        "INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, FICHA, CODRE, CODRE_REF) VALUES (971102, 971011, '9517115112', '9510000001')",
        "INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, FICHA, CODRE, CODRE_REF) VALUES (971103, 971012, '9517115111', '9520000000')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, FICHA_EXTRA, BALCO, COD_TCE, EXP_TCE) VALUES (971201, 1, '02001', 'S', 91, '2188101', '20000017', 'S')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, FICHA_EXTRA, BALCO, RPROC, COD_TCE, EXP_TCE) VALUES (971202, 1, '02001', 'S', NULL, '3211001', 'N', NULL, 'N')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, FICHA_EXTRA, BALCO, COD_TCE, EXP_TCE) VALUES (971203, 1, '02001', 'S', NULL, '3237001', NULL, 'N')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, FICHA_EXTRA, BALCO, RPROC, COD_TCE, EXP_TCE) VALUES (971204, 1, '02001', 'S', NULL, '3211001', NULL, NULL, NULL)",
        "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, FICHA_EXTRA, BALCO, BALCO_TCE, COD_TCE, EXP_TCE) VALUES (971205, 3, '02001', 'S', NULL, '2188201', '218820101', NULL, 'S')",
    };
    for (const char* r : rows)
        host().execute(QString::fromUtf8(r));
}

QStringList coluna(ClientDataSet& ds, const char* campo)
{
    QStringList l;
    for (ds.first(); !ds.eof(); ds.next())
        l << ds.value(QString::fromLatin1(campo)).asString().trimmed();
    return l;
}

QString guardado(const char* tabela, int ficha, const char* campo)
{
    return host()
        .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE FICHA = %3")
                    .arg(QString::fromLatin1(campo), QString::fromLatin1(tabela))
                    .arg(ficha))
        .asString();
}

void vaiPara(ClientDataSet& ds, int ficha)
{
    ASSERT_TRUE(ds.locate(QStringLiteral("FICHA"), {DbValue(ficha)})) << ficha;
}

} // namespace

// Extra revenue: at opening every allocation but the deposits ("3237"),
// under its own court account or its extra-budget register's, in that
// account's order (none first); "Filtrar" adds the "3237" accounts under a
// fixed account, and one entity narrows them. An allocation without an
// extra-budget register (971004, 971005) is listed: the extra-revenue
// file counts it as not related and gives the file up until it is related.
TEST(MultiTab, ExtraRevenueOpeningAndFilter)
{
    ScopedScriptedMessages msgs;
    semeia();
    Pasta p;
    TDM_UM9 m(host(), p.caminho());
    m._Show(Aba::Receita);
    EXPECT_EQ(m.caption(), QStringLiteral("Relacionamento da Receita Extra Orçamentária"));
    ClientDataSet& ds = m.QRRECDIS;
    EXPECT_EQ(coluna(ds, "FICHA"), (QStringList{"971004", "971001", "971005", "971002"}));
    EXPECT_EQ(coluna(ds, "BALCOEMP"), (QStringList{"", "21881010100", "21881050100", "21883010100"}));

    m._Aplicar(QStringLiteral("00 - CONSOLIDADO"));
    EXPECT_EQ(coluna(ds, "FICHA"), (QStringList{"971004", "971001", "971005", "971002", "971003"}));
    vaiPara(ds, 971003);
    EXPECT_EQ(ds.value(QStringLiteral("BALCO_TCE")).asString(), QStringLiteral("451120200"));

    m._Aplicar(QStringLiteral("03 - FUNDO"));
    EXPECT_EQ(coluna(ds, "FICHA"), (QStringList{"971005", "971002"}));
    EXPECT_TRUE(msgs->shown().empty());

    m._Aplicar(QString());
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Selecione uma Entidade ...")});
    EXPECT_EQ(coluna(ds, "FICHA"), (QStringList{"971005", "971002"}));

    EXPECT_TRUE(TDM_UM9::sqlReceitaExtra(true, 3).contains(QStringLiteral(" AND RECDIS.EMPRESA =03 ")));

    // Related and saved, the allocation without a register keeps its code.
    vaiPara(ds, 971005);
    ds.edit();
    ds.setValue(QStringLiteral("COD_TCE"), DbValue(QStringLiteral("10000014")));
    ds.post();
    EXPECT_EQ(m._Gravar(false), SaveOutcome::Saved);
    EXPECT_EQ(guardado("RECDIS", 971005, "COD_TCE"), QStringLiteral("10000014"));
}

// Extra expense: every allocation the extra-expense file counts, at
// opening too: the "3211" accounts, with "S", "N" or no processed mark,
// show "2XXXXXXXX" at opening and, once filtered, their court account by
// the mark ("2XXXXXXXX" still without one); the "3237" ones their fixed
// account; one without an extra-budget register its own account.
TEST(MultiTab, ExtraExpenseOpeningAndFilter)
{
    ScopedScriptedMessages msgs;
    semeia();
    Pasta p;
    TDM_UM9 m(host(), p.caminho());
    m._Show(Aba::Despesa);
    ClientDataSet& ds = m.QRDESDIS;
    QStringList abertura = coluna(ds, "FICHA");
    abertura.sort();
    EXPECT_EQ(abertura, (QStringList{"971201", "971202", "971203", "971204", "971205"}));
    const struct {
        int ficha;
        const char* conta;
    } naAbertura[] = {{971201, "218810101"}, {971202, "2XXXXXXXX"}, {971203, "351120100"}, {971204, "2XXXXXXXX"},
                      {971205, "218820101"}};
    for (const auto& c : naAbertura) {
        vaiPara(ds, c.ficha);
        EXPECT_EQ(ds.value(QStringLiteral("BALCO_TCE")).asString(), QString::fromLatin1(c.conta)) << c.ficha;
    }
    vaiPara(ds, 971202);
    EXPECT_EQ(ds.value(QStringLiteral("NOME")).asString(), QStringLiteral("SECRETARIA DE FINANÇAS"));

    m._Aplicar(QStringLiteral("01 - PREFEITURA"));
    EXPECT_EQ(coluna(ds, "FICHA"), (QStringList{"971201", "971204", "971203", "971202"}));
    vaiPara(ds, 971202);
    EXPECT_EQ(ds.value(QStringLiteral("BALCO_TCE")).asString(), QStringLiteral("531200000"));
    vaiPara(ds, 971203);
    EXPECT_EQ(ds.value(QStringLiteral("BALCO_TCE")).asString(), QStringLiteral("351120100"));
    vaiPara(ds, 971204);
    EXPECT_EQ(ds.value(QStringLiteral("BALCO_TCE")).asString(), QStringLiteral("2XXXXXXXX"));

    // The allocation without a processed mark is related like any other.
    ds.edit();
    ds.setValue(QStringLiteral("COD_TCE"), DbValue(QStringLiteral("20000017")));
    ds.post();
    EXPECT_EQ(m._Gravar(false), SaveOutcome::Saved);
    EXPECT_EQ(guardado("DESDIS", 971204, "COD_TCE"), QStringLiteral("20000017"));
}

// The entity filter reads every digit of the entity chosen: entity 100 is
// not entity 10.
TEST(MultiTab, EntityFilterReadsTheWholeNumber)
{
    ScopedScriptedMessages msgs;
    semeia();
    for (const char* r : {
             "UPDATE OR INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (10, 'DEZ') MATCHING (EMPRESA)",
             "UPDATE OR INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (100, 'CEM') MATCHING (EMPRESA)",
             "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO, BALCO_TCE) VALUES (971010, 10, '2188010100', 'S', '2188110', '218811001')",
             "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO, BALCO_TCE) VALUES (971100, 100, '2188010100', 'S', '2188111', '218811101')",
             "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, BALCO, BALCO_TCE) VALUES (971210, 10, '02001', 'S', '2188110', '218811001')",
             "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, BALCO, BALCO_TCE) VALUES (971300, 100, '02001', 'S', '2188111', '218811101')",
         })
        host().execute(QString::fromUtf8(r));
    Pasta p;
    TDM_UM9 m(host(), p.caminho());
    const QStringList itens = m.entidades();
    ASSERT_TRUE(itens.contains(QStringLiteral("100 - CEM")));
    m._Show(Aba::Receita);
    m._Aplicar(QStringLiteral("100 - CEM"));
    EXPECT_EQ(coluna(m.QRRECDIS, "FICHA"), QStringList{"971100"});
    m._Aplicar(QStringLiteral("10 - DEZ"));
    EXPECT_EQ(coluna(m.QRRECDIS, "FICHA"), QStringList{"971010"});
    m._Show(Aba::Despesa);
    m._Aplicar(QStringLiteral("100 - CEM"));
    EXPECT_EQ(coluna(m.QRDESDIS, "FICHA"), QStringList{"971300"});
    EXPECT_TRUE(msgs->shown().empty());
    for (const char* t : {"RECDIS", "DESDIS"})
        host().execute(QStringLiteral("DELETE FROM %1 WHERE EMPRESA IN (10, 100)").arg(QString::fromLatin1(t)));
    host().execute(QStringLiteral("DELETE FROM TABEMPRESA WHERE EMPRESA IN (10, 100)"));
}

// Marks: a click switches one row (an empty mark, shown unticked like "N",
// is ticked like it), "Marcar Todos" sets them all; "Voltar" leaves the
// table as it was.
TEST(MultiTab, MarkingIsOnlyStoredBySaving)
{
    ScopedScriptedMessages msgs;
    semeia();
    Pasta p;
    TDM_UM9 m(host(), p.caminho());
    m._Show(Aba::Receita);
    ClientDataSet& ds = m.QRRECDIS;
    vaiPara(ds, 971002);
    m.alternaExportacao();
    EXPECT_EQ(ds.value(QStringLiteral("EXP_TCE")).asString(), QStringLiteral("S"));
    m.alternaExportacao();
    EXPECT_EQ(ds.value(QStringLiteral("EXP_TCE")).asString(), QStringLiteral("N"));
    m.alternaExportacao();
    EXPECT_EQ(ds.value(QStringLiteral("EXP_TCE")).asString(), QStringLiteral("S"));
    m._Marcar(false);
    EXPECT_EQ(coluna(ds, "EXP_TCE"), (QStringList{"N", "N", "N", "N"}));
    m._Marcar(true);
    EXPECT_EQ(coluna(ds, "EXP_TCE"), (QStringList{"S", "S", "S", "S"}));
    m._Cancelar();
    EXPECT_EQ(guardado("RECDIS", 971001, "EXP_TCE"), QStringLiteral("S"));
    EXPECT_TRUE(host().scalar(QStringLiteral("SELECT EXP_TCE FROM RECDIS WHERE FICHA = 971002")).isNull());
    EXPECT_EQ(ds.changeCount(), 0);
}

// "&Salvar" writes the tab's edited rows in one transaction: a row the
// database refuses leaves every row as it was and keeps the edits on
// screen; mended, the save goes through with its message.
TEST(MultiTab, SaveIsWholeOrNothing)
{
    ScopedScriptedMessages msgs;
    ensureTestExceptions();
    semeia();
    if (!hasTrigger(QStringLiteral("TR_TEST_RECDIS_RECUSA")))
        host().executeRaw(QStringLiteral(
            "CREATE TRIGGER TR_TEST_RECDIS_RECUSA FOR RECDIS BEFORE UPDATE AS BEGIN "
            "IF (NEW.COD_TCE = '10000099') THEN EXCEPTION E_PROTOCOLO 'Código recusado pelo teste'; END"));
    Pasta p;
    TDM_UM9 m(host(), p.caminho());
    m._Show(Aba::Receita);
    ClientDataSet& ds = m.QRRECDIS;
    vaiPara(ds, 971001);
    ds.edit();
    ds.setValue(QStringLiteral("TIPO_RET_PB"), DbValue(QStringLiteral("2")));
    ds.post();
    vaiPara(ds, 971002);
    ds.edit();
    ds.setValue(QStringLiteral("COD_TCE"), DbValue(QStringLiteral("10000099")));
    ds.post();
    EXPECT_EQ(m._Gravar(true), SaveOutcome::Failed);
    host().executeRaw(QStringLiteral("DROP TRIGGER TR_TEST_RECDIS_RECUSA"));
    ASSERT_EQ(msgs->shown().size(), 1u);
    EXPECT_TRUE(msgs->last()->text.contains(QStringLiteral("Ficha 971002 - CONSIGNAÇÕES: Código recusado pelo teste")))
        << msgs->last()->text.toStdString();
    EXPECT_TRUE(host().scalar(QStringLiteral("SELECT TIPO_RET_PB FROM RECDIS WHERE FICHA = 971001")).isNull());
    EXPECT_TRUE(host().scalar(QStringLiteral("SELECT COD_TCE FROM RECDIS WHERE FICHA = 971002")).isNull());
    EXPECT_EQ(ds.changeCount(), 2);

    vaiPara(ds, 971002);
    ds.edit();
    ds.setValue(QStringLiteral("COD_TCE"), DbValue(QStringLiteral("10000015")));
    ds.post();
    msgs->clear();
    EXPECT_EQ(m._Gravar(true), SaveOutcome::Saved);
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Informações Salvas Com Sucesso!")});
    EXPECT_EQ(guardado("RECDIS", 971001, "TIPO_RET_PB"), QStringLiteral("2"));
    EXPECT_EQ(guardado("RECDIS", 971002, "COD_TCE"), QStringLiteral("10000015"));
    EXPECT_EQ(ds.changeCount(), 0);
}

// A row deleted since the tab read it: the save names it, writes nothing
// and never reports success.
TEST(MultiTab, RowGoneSinceReadIsNotReportedSaved)
{
    ScopedScriptedMessages msgs;
    semeia();
    Pasta p;
    TDM_UM9 m(host(), p.caminho());
    m._Show(Aba::Receita);
    ClientDataSet& ds = m.QRRECDIS;
    vaiPara(ds, 971001);
    ds.edit();
    ds.setValue(QStringLiteral("TIPO_RET_PB"), DbValue(QStringLiteral("2")));
    ds.post();
    vaiPara(ds, 971002);
    ds.edit();
    ds.setValue(QStringLiteral("COD_TCE"), DbValue(QStringLiteral("10000015")));
    ds.post();
    host().execute(QStringLiteral("DELETE FROM RECDIS WHERE FICHA = 971002"));
    EXPECT_EQ(m._Gravar(true), SaveOutcome::Failed);
    ASSERT_EQ(msgs->shown().size(), 1u);
    EXPECT_TRUE(msgs->last()->text.contains(QStringLiteral("Ficha 971002 - CONSIGNAÇÕES: o registro foi alterado ou excluído")))
        << msgs->last()->text.toStdString();
    EXPECT_FALSE(msgs->last()->text.contains(QStringLiteral("Sucesso")));
    EXPECT_TRUE(host().scalar(QStringLiteral("SELECT TIPO_RET_PB FROM RECDIS WHERE FICHA = 971001")).isNull());
}

// Budget revenue: opening fills a missing court code with the revenue code
// and shortens one written with full stops, both stored at once; the
// automatic classification takes the first analytic court account that
// begins with the revenue code, and stores nothing itself.
TEST(MultiTab, BudgetRevenueOpeningAndClassification)
{
    ScopedScriptedMessages msgs;
    semeia();
    Pasta p;
    p.comReceitaOrc();
    TDM_UM9 m(host(), p.caminho());
    m._Show(Aba::Orcamentaria);
    EXPECT_TRUE(m.corrigido());
    EXPECT_TRUE(msgs->shown().empty());
    EXPECT_EQ(guardado("RECDIS", 971011, "COD_TCE"), QStringLiteral("1112500100"));
    EXPECT_EQ(guardado("RECDIS", 971012, "COD_TCE"), QStringLiteral("17115111"));
    // The extra-budget rows are not on this tab.
    ClientDataSet& ds = m.QRRECDIS;
    EXPECT_FALSE(ds.locate(QStringLiteral("FICHA"), {DbValue(971001)}));

    m._Classificar();
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Relacionamento Automático Concluído com Sucesso!")});
    vaiPara(ds, 971014);
    EXPECT_EQ(ds.value(QStringLiteral("COD_TCE")).asString(), QStringLiteral("1114511100"));
    vaiPara(ds, 971015);
    EXPECT_EQ(ds.value(QStringLiteral("COD_TCE")).asString().trimmed(), QString());
    EXPECT_EQ(guardado("RECDIS", 971014, "COD_TCE"), QString());
    EXPECT_EQ(m._Gravar(false), SaveOutcome::Saved);
    EXPECT_EQ(guardado("RECDIS", 971014, "COD_TCE"), QStringLiteral("1114511100"));
}

// Deductions: only those of a valid revenue whose reference begins with
// 9510; the code is stored by the deduction's line and reference.
TEST(MultiTab, DeductionTab)
{
    ScopedScriptedMessages msgs;
    semeia();
    Pasta p;
    TDM_UM9 m(host(), p.caminho());
    m._Show(Aba::Deducao);
    ClientDataSet& ds = m.QRDEDUS;
    EXPECT_EQ(coluna(ds, "CODRE"), QStringList{"9517115111"});
    ds.first();
    ds.edit();
    ds.setValue(QStringLiteral("COD_TCE"), DbValue(QStringLiteral("9517115111")));
    ds.post();
    EXPECT_EQ(m._Gravar(true), SaveOutcome::Saved);
    EXPECT_EQ(host().scalar(QStringLiteral("SELECT COD_TCE FROM RECORC_DEDUCOES WHERE PK_RECORC_DEDUCOES = 971101")).asString(),
              QStringLiteral("9517115111"));
    EXPECT_TRUE(host().scalar(QStringLiteral("SELECT COD_TCE FROM RECORC_DEDUCOES WHERE PK_RECORC_DEDUCOES = 971102")).isNull());
}

// The window as the menu entry shows it: one tab, read when shown; F2 on
// the revenue grid relates the row to the court's code from list "09"; a
// click switches the mark; "&Salvar" stores both.
TEST(MultiTab, WindowShowsOneTabAndRelatesWithF2)
{
    ScopedScriptedMessages msgs;
    semeia();
    Pasta p;
    TFM9 w(host(), p.caminho(), 2026);
    w.mostraSo(QStringLiteral("tReceita"));
    ASSERT_TRUE(activate(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Relacionamento da Receita Extra Orçamentária"));
    EXPECT_EQ(w.PAGE->currentWidget(), w.tReceita);
    EXPECT_FALSE(w.PAGE->isTabVisible(w.PAGE->indexOf(w.tDespesa)));
    EXPECT_EQ(w.cboEnt->currentText(), QStringLiteral("00 - CONSOLIDADO"));
    EXPECT_EQ(w.wwDBGrid1->model()->rowCount(), 4);
    ClientDataSet& ds = w.dm()->QRRECDIS;
    vaiPara(ds, 971002);
    w.wwDBGrid1->setFocus();
    bool listado = false;
    const auto watch404 = whenShown<TFLista>([&listado](TFLista* l) {
        listado = l->DBGrid1->model()->rowCount() == 4;
        EXPECT_EQ(l->lblStatus->text(), QStringLiteral("2188030100 - CONSIGNAÇÕES"));
        l->DBGrid1->setFocus();
        key(Qt::Key_Down);
        key(Qt::Key_Return);
    });
    key(Qt::Key_F2);
    EXPECT_TRUE(listado);
    EXPECT_EQ(ds.value(QStringLiteral("COD_TCE")).asString().trimmed(), QStringLiteral("10000015"));
    const QModelIndex celula = w.wwDBGrid1->currentIndex();
    emit w.wwDBGrid1->clicked(celula);
    EXPECT_EQ(ds.value(QStringLiteral("EXP_TCE")).asString(), QStringLiteral("S"));
    w.btnOK->click();
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Informações Salvas Com Sucesso!")});
    EXPECT_EQ(guardado("RECDIS", 971002, "COD_TCE"), QStringLiteral("10000015"));
    EXPECT_EQ(guardado("RECDIS", 971002, "EXP_TCE"), QStringLiteral("S"));
    w.btncancelar->click();
}

// Screens 6 and 7: the tick belongs to its own column. A click on the box
// switches the row's mark; a click on the row's other cells (the court code,
// to press F2 there; the account) leaves it as it is.
TEST(MultiTab, OnlyAClickOnTheBoxSwitchesTheMark)
{
    struct Case {
        const char* page;
        int ficha;
    } casos[] = {{"tReceita", 971002}, {"tDespesa", 971202}};
    for (const Case& c : casos) {
        SCOPED_TRACE(c.page);
        ScopedScriptedMessages msgs;
        semeia();
        Pasta p;
        TFM9 w(host(), p.caminho(), 2026);
        w.mostraSo(QString::fromLatin1(c.page));
        ASSERT_TRUE(activate(&w));
        const bool receita = QLatin1String(c.page) == QLatin1String("tReceita");
        TDBGrid* grade = receita ? w.wwDBGrid1 : w.wwDBGrid2;
        ClientDataSet& ds = receita ? w.dm()->QRRECDIS : w.dm()->QRDESDIS;
        vaiPara(ds, c.ficha);
        const int linha = grade->currentIndex().row();
        auto clica = [&](const char* campo) {
            const QModelIndex celula = grade->model()->index(linha, grade->columnOfField(QString::fromLatin1(campo)));
            QTest::mouseClick(grade->viewport(), Qt::LeftButton, Qt::NoModifier, grade->visualRect(celula).center());
            return ds.value(QStringLiteral("EXP_TCE")).asString();
        };
        EXPECT_EQ(clica("EXP_TCE"), QStringLiteral("S"));
        EXPECT_EQ(clica("COD_TCE"), QStringLiteral("S"));
        EXPECT_EQ(clica("BALCOEMP"), QStringLiteral("S"));
        EXPECT_EQ(clica("FICHA"), QStringLiteral("S"));
        EXPECT_EQ(clica("EXP_TCE"), QStringLiteral("N"));
        EXPECT_EQ(clica("COD_TCE"), QStringLiteral("N"));
        EXPECT_EQ(ds.value(QStringLiteral("FICHA")).asInt(), c.ficha);
        EXPECT_TRUE(msgs->texts().isEmpty()) << msgs->texts().join(u'|').toStdString();
        msgs->queueAnswer(BtnNo);
        w.btncancelar->click();
    }
}

// "7 - Relacionamento Despesa Extra": a row ticked and related with F2 and
// then "&Voltar" asks first whether to save: "Cancelar" stays on the screen
// with the changes, "Não" drops them, "Sim" saves them, each as answered.
// With nothing changed the screen closes without a question; "Filtrar"
// asks the same before it reads the rows again.
TEST(MultiTab, LeavingWithUnsavedChangesAsksFirst)
{
    const QString pergunta = QStringLiteral("As alterações feitas nesta tela ainda não foram salvas.\r\rDeseja salvá-las?");
    struct Case {
        const char* como;
        MsgButton resposta;
        bool fecha;
        bool salva;
    } casos[] = {
        {"Cancelar", BtnCancel, false, false},
        {"Não", BtnNo, true, false},
        {"Sim", BtnYes, true, true},
    };
    for (const Case& c : casos) {
        SCOPED_TRACE(c.como);
        ScopedScriptedMessages msgs;
        semeia();
        Pasta p;
        TFM9 w(host(), p.caminho(), 2026);
        w.mostraSo(QStringLiteral("tDespesa"));
        ASSERT_TRUE(activate(&w));
        ClientDataSet& ds = w.dm()->QRDESDIS;
        vaiPara(ds, 971202);
        w.wwDBGrid2->setFocus();
        emit w.wwDBGrid2->clicked(w.wwDBGrid2->currentIndex());
        const auto escolhe = whenShown<TFLista>([](TFLista* l) {
            l->DBGrid1->setFocus();
            key(Qt::Key_Return);
        });
        key(Qt::Key_F2);
        const QString codigo = ds.value(QStringLiteral("COD_TCE")).asString().trimmed();
        ASSERT_FALSE(codigo.isEmpty());
        EXPECT_EQ(ds.value(QStringLiteral("EXP_TCE")).asString(), QStringLiteral("S"));

        msgs->queueAnswer(c.resposta);
        w.btncancelar->click();
        ASSERT_FALSE(msgs->shown().empty());
        EXPECT_EQ(msgs->shown()[0].text, pergunta);
        EXPECT_EQ(msgs->shown()[0].buttons, unsigned(BtnYes | BtnNo | BtnCancel));
        EXPECT_EQ(w.isVisible(), !c.fecha);
        if (c.salva) {
            EXPECT_EQ(guardado("DESDIS", 971202, "COD_TCE"), codigo);
            EXPECT_EQ(guardado("DESDIS", 971202, "EXP_TCE"), QStringLiteral("S"));
        } else {
            EXPECT_TRUE(host().scalar(QStringLiteral("SELECT COD_TCE FROM DESDIS WHERE FICHA = 971202")).isNull());
            EXPECT_EQ(guardado("DESDIS", 971202, "EXP_TCE"), QStringLiteral("N"));
        }
        if (!c.fecha) {
            // Still there: "Filtrar" asks before reading the rows again, and
            // stays on them when told to.
            msgs->clear();
            msgs->queueAnswer(BtnCancel);
            w.BitAplicar->click();
            EXPECT_EQ(msgs->texts(), QStringList{pergunta});
            vaiPara(ds, 971202);
            EXPECT_EQ(ds.value(QStringLiteral("COD_TCE")).asString().trimmed(), codigo);
            msgs->clear();
            msgs->queueAnswer(BtnNo);
            w.btncancelar->click();
            EXPECT_FALSE(w.isVisible());
        }
    }

    // Nothing changed: no question.
    ScopedScriptedMessages msgs;
    Pasta p;
    TFM9 w(host(), p.caminho(), 2026);
    w.mostraSo(QStringLiteral("tDespesa"));
    ASSERT_TRUE(activate(&w));
    w.btncancelar->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(msgs->shown().empty()) << msgs->texts().join(QStringLiteral(" | ")).toStdString();
}

// Screen 7: F2 picking the code the row has already changes nothing: no
// row is marked changed, and "Voltar" closes without asking to save (a real
// box would have shown). Another code is a change, as ever.
TEST(MultiTab, PickingTheSameCodeIsNoChange)
{
    const PatientTyping typing;
    semeia();
    RealMessageBoxes boxes;
    Pasta p;
    TFM9 w(host(), p.caminho(), 2026);
    w.mostraSo(QStringLiteral("tDespesa"));
    ASSERT_TRUE(activate(&w));
    ClientDataSet& ds = w.dm()->QRDESDIS;
    struct Case {
        const char* typed;
        bool changes;
    } cases[] = {{"20000017", false}, {"20000018", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        vaiPara(ds, 971201);
        ASSERT_EQ(ds.value(QStringLiteral("COD_TCE")).asString().trimmed(), QStringLiteral("20000017"));
        ASSERT_TRUE(activate(&w)); // back from the list
        w.wwDBGrid2->setFocus();
        const auto escolhe = whenShown<TFLista>([&c](TFLista*) {
            typeHere(QString::fromLatin1(c.typed));
            key(Qt::Key_Return);
        });
        key(Qt::Key_F2);
        EXPECT_EQ(ds.value(QStringLiteral("COD_TCE")).asString().trimmed(), QString::fromLatin1(c.typed));
        EXPECT_EQ(ds.changeCount() > 0, c.changes);
        EXPECT_EQ(w.temAlteracoes(), c.changes);
    }
    // The change made: "Voltar" asks; "Não" drops it.
    boxes.queueAnswer(QMessageBox::No);
    fromTheEventLoop([&] { w.btncancelar->click(); });
    EXPECT_EQ(boxes.texts().size(), 1);
    EXPECT_FALSE(w.isVisible());

    // The same code alone: no question.
    boxes.clear();
    TFM9 again(host(), p.caminho(), 2026);
    again.mostraSo(QStringLiteral("tDespesa"));
    ASSERT_TRUE(activate(&again));
    vaiPara(again.dm()->QRDESDIS, 971201);
    again.wwDBGrid2->setFocus();
    const auto mesmo = whenShown<TFLista>([](TFLista*) {
        typeHere(QStringLiteral("20000017"));
        key(Qt::Key_Return);
    });
    key(Qt::Key_F2);
    fromTheEventLoop([&] { again.btncancelar->click(); });
    EXPECT_FALSE(again.isVisible());
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
}

// In the usual font and in a larger desktop font, the expense tab's titles
// ("PLANO TCE [F2]") read whole, and so do its codes, accounts and
// allocations.
TEST(MultiTab, TitlesAndCodesReadWholeInTheDesktopsFont)
{
    ScopedScriptedMessages msgs;
    semeia();
    for (const DesktopFont& c : desktopFonts()) {
        SCOPED_TRACE(c.name);
        const ScopedApplicationFont font(c.font);
        Pasta p;
        TFM9 w(host(), p.caminho(), 2026);
        w.mostraSo(QStringLiteral("tDespesa"));
        ASSERT_TRUE(activate(&w));
        TDBGrid* grid = w.wwDBGrid2;
        ASSERT_GT(grid->model()->rowCount(), 0);
        for (int col = 0; col < grid->model()->columnCount(); ++col) {
            const QString field = grid->fieldOfColumn(col);
            SCOPED_TRACE(field.toStdString());
            EXPECT_GE(grid->columnWidth(col), grid->horizontalHeader()->sectionSizeHint(col));
            if (field == QLatin1String("EXP_TCE") || field == QLatin1String("NOME"))
                continue;
            for (int row = 0; row < grid->model()->rowCount(); ++row) {
                const QString value = grid->model()->index(row, col).data().toString();
                EXPECT_GE(grid->columnWidth(col), TextFit::cellWidth(*grid, value)) << value.toStdString();
            }
        }
        w.btncancelar->click();
    }
}
