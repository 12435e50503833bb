#include "RelationshipsTestSupport.h"

#include "controls/TDBGrid.h"
#include "platform/services/MessageService.h"
#include "relationships/TDM_Acerto.h"
#include "relationships/TDM_Consulta.h"
#include "relationships/TDM_Destravar.h"
#include "relationships/gui/TDestravarRegistros.h"
#include "relationships/gui/TfrmAcerto.h"
#include "relationships/gui/TfrmCosulta.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace reltest;

namespace {

QString utilityValue(const QString& sql)
{
    return host().scalar(sql).asString();
}

// Commitments 9101..9106 and liquidations of 9101/9102 around 3 March 2026,
// every one marked as sent; a commitment's date holds its time of day (one
// of the 3rd at its last second).
void seedUnlock()
{
    Connection& c = host();
    c.execute(QStringLiteral("DELETE FROM DESSUB WHERE PKEMP BETWEEN 9100 AND 9199"));
    c.execute(QStringLiteral("DELETE FROM DESPES WHERE PKEMP BETWEEN 9100 AND 9199"));
    c.execute(QStringLiteral("UPDATE OR INSERT INTO DESDIS (FICHA, CODLO, EXTRA) VALUES (9101, NULL, 'N') MATCHING (FICHA)"));
    c.execute(QStringLiteral("UPDATE OR INSERT INTO DESDIS (FICHA, CODLO, EXTRA) VALUES (9102, NULL, 'S') MATCHING (FICHA)"));
    c.execute(QStringLiteral("UPDATE OR INSERT INTO DESFOR (CODIF) VALUES (9101) MATCHING (CODIF)"));
    c.execute(QStringLiteral("UPDATE OR INSERT INTO TABCATEC (CATEC) VALUES ('91') MATCHING (CATEC)"));
    c.execute(QStringLiteral("UPDATE OR INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO) VALUES ('91', '9101') MATCHING (VINGRUPO, VINCODIGO)"));
    struct E {
        int pk;
        int ficha;
        double valor;
        QDateTime dia;
    };
    const auto at = [](int day, int h = 0, int m = 0, int s = 0) { return QDateTime(QDate(2026, 3, day), QTime(h, m, s)); };
    const E empenhos[] = {{9101, 9101, 100, at(3, 9, 30)}, {9102, 9101, 50, at(3, 23, 59, 59)},
                          {9103, 9101, 0, at(3)},   // no utilityValue: kept
                          {9104, 9102, 80, at(3)},  // extra-budget: kept
                          {9105, 9101, 70, at(2, 23, 59, 59)},  // another day
                          {9106, 9101, 70, at(1)}}; // two days before
    for (const E& e : empenhos)
        c.execute(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, CATEC, VINGRUPO, VINCODIGO, DATAE, VADEM, "
                                 "ENVIOU_TCE) VALUES (:PK, :PK, :F, 9101, '91', '91', '9101', :D, :V, 'S')"),
                  {{QStringLiteral("PK"), e.pk}, {QStringLiteral("F"), e.ficha}, {QStringLiteral("D"), e.dia},
                   {QStringLiteral("V"), e.valor}});
    c.execute(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, ENVIOU_TCE) VALUES (9101, 1, '2026-03-03', 'S')"));
    c.execute(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, ENVIOU_TCE) VALUES (9102, 1, '2026-03-02', 'S')"));
}

QString marks()
{
    QStringList l;
    const QString sql = QStringLiteral("SELECT LIST(PKEMP || ENVIOU_TCE, ' ') FROM (SELECT PKEMP, ENVIOU_TCE FROM DESPES "
                                       "WHERE PKEMP BETWEEN 9100 AND 9199 ORDER BY PKEMP)");
    return utilityValue(sql) + u'|'
        + utilityValue(QStringLiteral("SELECT LIST(PKEMP || ENVIOU_TCE, ' ') FROM (SELECT PKEMP, ENVIOU_TCE FROM DESSUB "
                               "WHERE PKEMP BETWEEN 9100 AND 9199 ORDER BY PKEMP)"));
}

} // namespace

TEST(RecordUnlock, DayOfEachItem)
{
    EXPECT_EQ(TDM_Destravar::dia(0, QDate(2026, 3, 3)), QDate(2026, 3, 3));
    EXPECT_EQ(TDM_Destravar::dia(1, QDate(2026, 3, 3)), QDate(2026, 3, 2));
    EXPECT_EQ(TDM_Destravar::dia(2, QDate(2026, 3, 3)), QDate(2026, 3, 1));
    EXPECT_EQ(TDM_Destravar::dia(2, QDate(2026, 3, 1)), QDate(2026, 2, 27));
}

// "Hoje" on the 3rd: the two commitments with a utilityValue on budget
// appropriations and the liquidation of the day; the question gives the
// counts and the report what changed.
TEST(RecordUnlock, UnlocksTheRowsOfTheDayAfterConfirmation)
{
    ScopedScriptedMessages msgs;
    seedUnlock();
    TDM_Destravar d(host());
    msgs->queueAnswer(BtnYes);
    EXPECT_TRUE(d._Destravar(0, QDate(2026, 3, 3)));
    EXPECT_EQ(marks(), QStringLiteral("9101N 9102N 9103S 9104S 9105S 9106S|9101N 9102S"));
    ASSERT_EQ(msgs->texts().size(), 2);
    EXPECT_EQ(msgs->texts()[0],
              QStringLiteral("Retirar a trava dos registros de 03/03/2026?\n\nEmpenhos: 2\nLiquidações: 1"));
    EXPECT_EQ(msgs->texts()[1], QStringLiteral("Arquivos Destravados Com Sucesso!\n\nDia: 03/03/2026\n"
                                               "Empenhos destravados: 2\nLiquidações destravadas: 1"));
    EXPECT_FALSE(host().inTransaction());

    // Declined: nothing changes; "2 dias anteriores" acts on the 1st.
    msgs->clear();
    msgs->queueAnswer(BtnNo);
    EXPECT_FALSE(d._Destravar(2, QDate(2026, 3, 3)));
    EXPECT_EQ(marks(), QStringLiteral("9101N 9102N 9103S 9104S 9105S 9106S|9101N 9102S"));
    EXPECT_EQ(msgs->texts().size(), 1);
    msgs->queueAnswer(BtnYes);
    EXPECT_TRUE(d._Destravar(2, QDate(2026, 3, 3)));
    EXPECT_EQ(marks(), QStringLiteral("9101N 9102N 9103S 9104S 9105S 9106N|9101N 9102S"));
}

TEST(RecordUnlock, WindowRunsTheChosenDay)
{
    ScopedScriptedMessages msgs;
    seedUnlock();
    TDestravarRegistros w(host());
    w.abrir();
    EXPECT_EQ(w.pNome->text(), QStringLiteral("  Retirar Trava dos Registros"));
    EXPECT_EQ(w.itemIndex(), 0);
    w.itens->button(1)->click();
    EXPECT_EQ(w.itemIndex(), 1);
    msgs->queueAnswer(BtnNo);
    w.BtnDestravar->click();
    EXPECT_EQ(msgs->texts().size(), 1);
    EXPECT_TRUE(msgs->texts()[0].startsWith(QStringLiteral("Retirar a trava dos registros de ")));
}

// The general-information fix-up: the month must be one of the exercise's
// twelve; the code is matched as typed and a quote in it changes nothing.
TEST(GeneralFixUp, SetsTheInsertionDateOfTheCodeTyped)
{
    ScopedScriptedMessages msgs;
    Connection& c = host();
    c.execute(QStringLiteral("UPDATE OR INSERT INTO TABPROGRAMA (PROGRAMA, NOME, DT_INSERIR) VALUES ('0001', 'Gestão', NULL) MATCHING (PROGRAMA)"));
    c.execute(QStringLiteral("UPDATE OR INSERT INTO TABPROGRAMA (PROGRAMA, NOME, DT_INSERIR) VALUES ('0002', 'Saúde', NULL) MATCHING (PROGRAMA)"));
    c.execute(QStringLiteral("UPDATE OR INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('2001', 'Manutenção') MATCHING (PROJATIV)"));
    c.execute(QStringLiteral("UPDATE OR INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('02001', 'Gabinete') MATCHING (CODLO)"));
    TDM_Acerto d(c, 2026);
    EXPECT_EQ(d.referencias().first(), QStringLiteral("01.2026"));
    EXPECT_EQ(d.referencias().last(), QStringLiteral("12.2026"));

    struct Caso {
        TDM_Acerto::Alvo alvo;
        QString codigo, referencia;
        int linhas;
        QString mensagem;
    };
    const QList<Caso> casos{
        {TDM_Acerto::Alvo::Programa, QString(), QString(), 0, QStringLiteral("Selecione um Referência Antes de Executar ...")},
        {TDM_Acerto::Alvo::Programa, QStringLiteral("0001"), QStringLiteral("13.2026"), 0,
         QStringLiteral("Referência inválida: escolha um dos meses da lista (01.2026 a 12.2026).")},
        {TDM_Acerto::Alvo::Programa, QStringLiteral("0001"), QStringLiteral("03.2025"), 0,
         QStringLiteral("Referência inválida: escolha um dos meses da lista (01.2026 a 12.2026).")},
        {TDM_Acerto::Alvo::Programa, QString(), QStringLiteral("03.2026"), 0, QStringLiteral("Digite um Programa Antes de Executar ...")},
        {TDM_Acerto::Alvo::Programa, QStringLiteral("1' OR '1"), QStringLiteral("03.2026"), 0,
         QStringLiteral("Programa Não Encontrada, Verifique a Existencia dessa Conta")},
        {TDM_Acerto::Alvo::Programa, QStringLiteral("0001"), QStringLiteral("03.2026"), 1, QStringLiteral("Operação Efetuada Com Sucesso!")},
        {TDM_Acerto::Alvo::Acao, QStringLiteral("2001"), QStringLiteral("05.2026"), 1, QStringLiteral("Operação Efetuada Com Sucesso!")},
        {TDM_Acerto::Alvo::Unidade, QStringLiteral("02001"), QStringLiteral(" 12.2026 "), 1, QStringLiteral("Operação Efetuada Com Sucesso!")},
        {TDM_Acerto::Alvo::Unidade, QStringLiteral("99"), QStringLiteral("12.2026"), 0,
         QStringLiteral("Unidade Orçamentária Não Encontrada, Verifique a Existencia dessa Unidade")},
    };
    for (const Caso& k : casos) {
        msgs->clear();
        EXPECT_EQ(d.executa(k.alvo, k.codigo, k.referencia), k.linhas) << k.codigo.toStdString();
        EXPECT_EQ(msgs->texts(), QStringList{k.mensagem}) << k.codigo.toStdString();
    }
    EXPECT_EQ(utilityValue(QStringLiteral("SELECT DT_INSERIR FROM TABPROGRAMA WHERE PROGRAMA = '0001'")), QStringLiteral("01/03/2026"));
    EXPECT_EQ(utilityValue(QStringLiteral("SELECT COALESCE(CAST(DT_INSERIR AS VARCHAR(10)), '-') FROM TABPROGRAMA WHERE PROGRAMA = '0002'")),
              QStringLiteral("-"));
    EXPECT_EQ(utilityValue(QStringLiteral("SELECT DT_INSERIR FROM TABPROJATIV WHERE PROJATIV = '2001'")), QStringLiteral("01/05/2026"));
    EXPECT_EQ(utilityValue(QStringLiteral("SELECT DT_INSERIR FROM TABUNIDADE WHERE CODLO = '02001'")), QStringLiteral("01/12/2026"));
}

namespace {

// Rows of the lookups' tables whose codes hold "97", with the characters a
// search must take literally in their names, and one without a name.
void seedLookups()
{
    Connection& c = host();
    const QList<std::pair<const char*, const char*>> programas{
        {"0971", "Obras D'Água"}, {"0972", "Meta 100% cumprida"}, {"0973", "Meta 1000 cumprida"},
        {"0974", "ITEM_A"},       {"0975", "ITEMXA"},             {"0976", nullptr}};
    for (const auto& [codigo, nome] : programas)
        c.execute(QStringLiteral("UPDATE OR INSERT INTO TABPROGRAMA (PROGRAMA, NOME, DT_INSERIR) VALUES (:C, :N, "
                                 "'2026-02-01') MATCHING (PROGRAMA)"),
                  {{QStringLiteral("C"), QString::fromLatin1(codigo)},
                   {QStringLiteral("N"), nome ? DbValue(QString::fromUtf8(nome)) : DbValue()}});
    c.execute(QStringLiteral("UPDATE OR INSERT INTO PPATABPROGRAMAS (PROGRAMA, OBJETIVOS) VALUES ('0971', 'Levar água') "
                             "MATCHING (PROGRAMA)"));
    c.execute(QStringLiteral("UPDATE OR INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('97A1', 'Manutenção do Açude') "
                             "MATCHING (PROJATIV)"));
    c.execute(QStringLiteral("UPDATE OR INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('97B1', 'Construção de Praça') "
                             "MATCHING (PROJATIV)"));
    c.execute(QStringLiteral("UPDATE OR INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('09701', 'Secretaria de Obras') "
                             "MATCHING (CODLO)"));
    c.execute(QStringLiteral("UPDATE OR INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('09702', 'Fundo 50%') MATCHING (CODLO)"));
}

// The codes listed, in order.
QStringList listados(ClientDataSet& cds, const QString& coluna)
{
    QStringList l;
    for (int i = 0; i < cds.recordCount(); ++i) {
        cds.moveTo(i);
        l << cds.fieldByName(coluna).asString().trimmed();
    }
    std::sort(l.begin(), l.end());
    return l;
}

QStringList com97(const QStringList& codigos)
{
    QStringList l;
    for (const QString& c : codigos)
        if (c.contains(QStringLiteral("97")))
            l << c;
    return l;
}

} // namespace

// Each lookup lists every row of its table with its current insertion date,
// then finds the code and the description typed, in any case, anywhere in
// the text; quotes, "%" and "_" typed are looked for as themselves.
TEST(GeneralFixUpLookup, ListsEveryRowAndSearchesCodeAndDescription)
{
    seedLookups();
    Connection& c = host();
    struct Alvo {
        TDM_Acerto::Alvo alvo;
        const char* tabela;
        const char* coluna;
    };
    for (const Alvo& a : {Alvo{TDM_Acerto::Alvo::Programa, "TABPROGRAMA", "PROGRAMA"},
                          Alvo{TDM_Acerto::Alvo::Acao, "TABPROJATIV", "PROJATIV"},
                          Alvo{TDM_Acerto::Alvo::Unidade, "TABUNIDADE", "CODLO"}}) {
        const TDM_Acerto::Consulta def = TDM_Acerto::consulta(a.alvo);
        TDM_Consulta d(c);
        d.SQL = def.sql;
        d.FiltroCodigo = def.filtroCodigo;
        d.FiltroDescricao = def.filtroDescricao;
        d._Show();
        const QString tabela = QString::fromLatin1(a.tabela);
        EXPECT_EQ(d.cds.recordCount(), c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).asInt()) << a.tabela;
        EXPECT_TRUE(d.cds.hasField(QStringLiteral("DT_INSERIR"))) << a.tabela;
        EXPECT_TRUE(d.cds.hasField(def.colunaCodigo)) << a.tabela;
        // Empty edits match every row, a row without a name too.
        d._Procurar(QString(), QString());
        EXPECT_EQ(d.cds.recordCount(), c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).asInt()) << a.tabela;
    }

    struct Caso {
        TDM_Acerto::Alvo alvo;
        QString codigo, descricao;
        QStringList esperados; // of the codes holding "97"
    };
    const auto P = TDM_Acerto::Alvo::Programa;
    const QList<Caso> casos{
        {P, QStringLiteral("97"), QString(),
         {"0971", "0972", "0973", "0974", "0975", "0976"}},
        {P, QStringLiteral("72"), QString(), {"0972"}},
        {P, QString(), QStringLiteral("água"), {"0971"}},
        {P, QString(), QStringLiteral("d'água"), {"0971"}},
        {P, QString(), QStringLiteral("100%"), {"0972"}},
        {P, QString(), QStringLiteral("%"), {"0972"}},
        {P, QString(), QStringLiteral("m_a"), {"0974"}},
        {P, QStringLiteral("97"), QStringLiteral("meta"), {"0972", "0973"}},
        {P, QString(), QStringLiteral("' OR '1'='1"), {}},
        {P, QStringLiteral("%"), QString(), {}},
        {TDM_Acerto::Alvo::Acao, QStringLiteral("7a"), QString(), {"97A1"}},
        {TDM_Acerto::Alvo::Acao, QString(), QStringLiteral("açude"), {"97A1"}},
        {TDM_Acerto::Alvo::Acao, QStringLiteral("97"), QStringLiteral("praça"), {"97B1"}},
        {TDM_Acerto::Alvo::Unidade, QStringLiteral("0970"), QString(), {"09701", "09702"}},
        {TDM_Acerto::Alvo::Unidade, QString(), QStringLiteral("50%"), {"09702"}},
        {TDM_Acerto::Alvo::Unidade, QStringLiteral("0970"), QStringLiteral("obras"), {"09701"}},
    };
    for (const Caso& k : casos) {
        const TDM_Acerto::Consulta def = TDM_Acerto::consulta(k.alvo);
        TDM_Consulta d(c);
        d.SQL = def.sql;
        d.FiltroCodigo = def.filtroCodigo;
        d.FiltroDescricao = def.filtroDescricao;
        d._Procurar(k.codigo, k.descricao);
        const QStringList todos = listados(d.cds, def.colunaCodigo);
        EXPECT_EQ(com97(todos), k.esperados) << k.codigo.toStdString() << " / " << k.descricao.toStdString();
        if (k.descricao.contains(u'\'') || k.descricao == QStringLiteral("%") || k.codigo == QStringLiteral("%")) {
            EXPECT_EQ(todos.size(), k.esperados.size()) << k.descricao.toStdString();
        }
    }
    EXPECT_EQ(TDM_Consulta::padraoContem(QStringLiteral("a_b%c\\d'")), QStringLiteral("%A\\_B\\%C\\\\D'%"));
}

// The lookup from the utility's window: "&OK" puts the chosen code into the
// group's edit, "&Cancela" leaves the edit as it was; the edit takes the
// focus in both cases.
TEST(GeneralFixUpLookup, OkFillsTheEditAndCancelLeavesIt)
{
    seedLookups();
    TfrmAcerto w(host(), 2026);
    w.abrir();
    ASSERT_TRUE(activate(&w));
    EXPECT_TRUE(w.btnconsultaPrograma->isVisible());
    EXPECT_TRUE(w.BtnConsultaAcao->isVisible());
    EXPECT_TRUE(w.BtnConsultaUnidade->isVisible());

    // Action: searched by part of the description in lower case, chosen.
    w.Edit2->setText(QStringLiteral("antes"));
    w.Edit1->setFocus();
    bool shown = false;
    const auto watch308 = whenShown<TfrmCosulta>([&shown](TfrmCosulta* c) {
        shown = true;
        EXPECT_EQ(c->windowTitle(), QStringLiteral("Localizar Ação"));
        EXPECT_GT(c->dm()->cds.recordCount(), 1);
        c->EdDescricao->setFocus();
        typeHere(QStringLiteral("açude"));
        key(Qt::Key_Return); // searches and moves on
        EXPECT_EQ(c->dm()->cds.recordCount(), 1);
        EXPECT_EQ(c->escolhido(QStringLiteral("PROJATIV")), QStringLiteral("97A1"));
        c->btnOK->click();
    });
    w.BtnConsultaAcao->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("97A1"));
    EXPECT_EQ(w.focusWidget(), w.Edit2); // the window's focus, whether active or not

    // Unit: a row chosen, then "&Cancela": the edit keeps what it had.
    w.Edit3->setText(QStringLiteral("02001"));
    w.Edit1->setFocus();
    shown = false;
    const auto watch328 = whenShown<TfrmCosulta>([&shown](TfrmCosulta* c) {
        shown = true;
        EXPECT_EQ(c->windowTitle(), QStringLiteral("Localizar Unidade Orçamentária"));
        c->EdCodigo->setText(QStringLiteral("09702"));
        c->BitProcurar->click();
        EXPECT_EQ(c->escolhido(QStringLiteral("CODLO")), QStringLiteral("09702"));
        c->btncancelar->click();
    });
    w.BtnConsultaUnidade->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(w.Edit3->text(), QStringLiteral("02001"));
    EXPECT_EQ(w.focusWidget(), w.Edit3);

    // Programme: a double click on a row chooses it.
    shown = false;
    const auto watch343 = whenShown<TfrmCosulta>([&shown](TfrmCosulta* c) {
        shown = true;
        c->EdCodigo->setText(QStringLiteral("0974"));
        c->BitProcurar->click();
        ASSERT_EQ(c->dm()->cds.recordCount(), 1);
        const QRect cell = c->DBGrid1->visualRect(c->DBGrid1->model()->index(0, 0));
        QTest::mouseDClick(c->DBGrid1->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    });
    w.btnconsultaPrograma->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("0974"));
}
