#include "RelationshipsTestSupport.h"

#include "controls/TDBGrid.h"
#include "platform/services/MessageService.h"
#include "relationships/TDM_RelacionarCATEC.h"
#include "relationships/gui/TFListaCATEC.h"
#include "relationships/gui/TFrmRelacionarCATEC.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace reltest;

namespace {

// The court's sub-elements of the tests: element 30 has three, 39 two, 14
// only one; element 52 none.
const char* const kTabela =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
    "<FIELD attrname=\"ELEMENTO\" fieldtype=\"string\" WIDTH=\"2\"/>"
    "<FIELD attrname=\"SUB\" fieldtype=\"string\" WIDTH=\"3\"/>"
    "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string\" WIDTH=\"100\"/>"
    "</FIELDS><PARAMS/></METADATA><ROWDATA>"
    "<ROW ELEMENTO=\"30\" SUB=\"001\" DESCRICAO=\"COMBUSTÍVEIS\"/>"
    "<ROW ELEMENTO=\"30\" SUB=\"016\" DESCRICAO=\"MATERIAL DE EXPEDIENTE\"/>"
    "<ROW ELEMENTO=\"30\" SUB=\"099\" DESCRICAO=\"OUTROS MATERIAIS DE CONSUMO\"/>"
    "<ROW ELEMENTO=\"39\" SUB=\"005\" DESCRICAO=\"SERVIÇOS TÉCNICOS\"/>"
    "<ROW ELEMENTO=\"39\" SUB=\"099\" DESCRICAO=\"OUTROS SERVIÇOS\"/>"
    "<ROW ELEMENTO=\"14\" SUB=\"001\" DESCRICAO=\"DIÁRIAS NO PAÍS\"/>"
    "</ROWDATA></DATAPACKET>\n";

struct PastaSubElementos {
    QTemporaryDir dir;
    QString caminho() const { return QDir(dir.path()).absolutePath() + u'/'; }
    void escreve(int exercicio)
    {
        QFile f(caminho() + TDM_RelacionarCATEC::arquivoDoExercicio(exercicio));
        f.open(QIODevice::WriteOnly);
        f.write(kTabela);
    }
};

// Categories: 1 and 2 share element 30 and sub-element 16 (two natures of
// the same sub-element); 3 (30/07) has no court sub-element of its own; 4
// (39/05) is used only as a commitment's former category; 5 (14/02) is of
// an element with a single court sub-element; 6 is used by no commitment.
void semeiaSubElementos()
{
    for (const char* t : {"DESPES", "TABCATEC"})
        host().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    const char* rows[] = {
        "INSERT INTO TABCATEC (CATEC, ELEMENTO, DESDOBRO, NOME, COD_TCE) VALUES ('3.3.90.30.16', '30', '16', 'MATERIAL DE EXPEDIENTE', NULL)",
        "INSERT INTO TABCATEC (CATEC, ELEMENTO, DESDOBRO, NOME, COD_TCE) VALUES ('3.3.91.30.16', '30', '16', 'EXPEDIENTE INTRA', NULL)",
        "INSERT INTO TABCATEC (CATEC, ELEMENTO, DESDOBRO, NOME, COD_TCE) VALUES ('3.3.90.30.07', '30', '07', 'GÊNEROS DE ALIMENTAÇÃO', '3.3.90.30.099')",
        "INSERT INTO TABCATEC (CATEC, ELEMENTO, DESDOBRO, NOME, COD_TCE) VALUES ('3.3.90.39.05', '39', '05', 'SERVIÇOS TÉCNICOS', '3.3.90.39.077')",
        "INSERT INTO TABCATEC (CATEC, ELEMENTO, DESDOBRO, NOME, COD_TCE) VALUES ('3.3.90.14.02', '14', '02', 'DIÁRIAS', NULL)",
        "INSERT INTO TABCATEC (CATEC, ELEMENTO, DESDOBRO, NOME, COD_TCE) VALUES ('3.3.90.52.01', '52', '01', 'SEM EMPENHO', NULL)",
        "INSERT INTO DESPES (PKEMP, CATEC) VALUES (97101, '3.3.90.30.16')",
        "INSERT INTO DESPES (PKEMP, CATEC) VALUES (97102, '3.3.90.30.16')",
        "INSERT INTO DESPES (PKEMP, CATEC) VALUES (97103, '3.3.91.30.16')",
        "INSERT INTO DESPES (PKEMP, CATEC) VALUES (97104, '3.3.90.30.07')",
        "INSERT INTO DESPES (PKEMP, CATEC, CATEC_ANT) VALUES (97105, NULL, '3.3.90.39.05')",
        "INSERT INTO DESPES (PKEMP, CATEC) VALUES (97106, '3.3.90.14.02')",
    };
    for (const char* r : rows)
        host().execute(QString::fromUtf8(r));
}

QString guardado(const char* catec)
{
    return host()
        .scalar(QStringLiteral("SELECT COD_TCE FROM TABCATEC WHERE CATEC = :C"), {{QStringLiteral("C"), QString::fromUtf8(catec)}})
        .asString();
}

QStringList colunaSubElementos(ClientDataSet& ds, const char* field)
{
    QStringList list;
    for (ds.first(); !ds.eof(); ds.next())
        list << ds.fieldByName(QString::fromLatin1(field)).asString().trimmed();
    return list;
}

bool invalido(TDM_RelacionarCATEC& m)
{
    return m.codigoInvalido(m.cdsCATEC.value(QStringLiteral("ELEMENTO")).asString(),
                            m.cdsCATEC.value(QStringLiteral("COD_TCE")).asString());
}

bool vaiPara(ClientDataSet& ds, const char* catec)
{
    return ds.locate(QStringLiteral("CATEC"), {DbValue(QString::fromUtf8(catec))});
}

void poeCodigo(ClientDataSet& ds, const char* catec, const QString& codigo)
{
    ASSERT_TRUE(vaiPara(ds, catec));
    ds.edit();
    ds.setValue(QStringLiteral("COD_TCE"), codigo.isEmpty() ? DbValue() : DbValue(codigo));
    ds.post();
}

} // namespace

TEST(SubElements, CourtFileOfTheExercise)
{
    const struct {
        int ano;
        const char* arquivo;
    } casos[] = {{2019, "ZUDAZ_SUBELEMDESP_2019.XML"}, {2020, "ZUDAZ_SUBELEMDESP_2019.XML"},
                 {2021, "ZUDAZ_SUBELEMDESP_2021.XML"}, {2022, "ZUDAZ_SUBELEMDESP_2022.XML"},
                 {2024, "ZUDAZ_SUBELEMDESP_2022.XML"}, {2025, "ZUDAZ_SUBELEMDESP_2025.XML"},
                 {2026, "ZUDAZ_SUBELEMDESP_2025.XML"}};
    for (const auto& c : casos)
        EXPECT_EQ(TDM_RelacionarCATEC::arquivoDoExercicio(c.ano), QString::fromLatin1(c.arquivo)) << c.ano;
    EXPECT_TRUE(TDM_RelacionarCATEC::codigoVazio(QStringLiteral(" . .  .  .")));
    EXPECT_TRUE(TDM_RelacionarCATEC::codigoVazio(QString()));
    EXPECT_FALSE(TDM_RelacionarCATEC::codigoVazio(QStringLiteral("3.3.90.30.016")));
    EXPECT_EQ(TDM_RelacionarCATEC::prefixoTCE(QStringLiteral("3.3.90.30.16")), QStringLiteral("3.3.90.30."));
    EXPECT_EQ(TDM_RelacionarCATEC::prefixoTCE(QStringLiteral("339030")), QStringLiteral("3.3.90.30."));
}

// The categories used by a commitment, now or as its former category, with
// the court's description of their code; a code of a sub-element the
// court's table lacks for the element is marked wrong.
TEST(SubElements, LoadsTheCategoriesInUse)
{
    ScopedScriptedMessages msgs;
    semeiaSubElementos();
    PastaSubElementos p;
    p.escreve(2026);
    TDM_RelacionarCATEC m(host(), p.caminho(), 2026);
    m._Show();
    ClientDataSet& ds = m.cdsCATEC;
    EXPECT_EQ(colunaSubElementos(ds, "CATEC"), (QStringList{"3.3.90.14.02", "3.3.90.30.07", "3.3.90.30.16", "3.3.90.39.05",
                                                "3.3.91.30.16"}));
    ASSERT_TRUE(vaiPara(ds, "3.3.90.30.07"));
    EXPECT_EQ(ds.value(QStringLiteral("NDESDO_TCE")).asString(), QStringLiteral("OUTROS MATERIAIS DE CONSUMO"));
    EXPECT_FALSE(invalido(m));
    ASSERT_TRUE(vaiPara(ds, "3.3.90.39.05"));
    EXPECT_TRUE(ds.value(QStringLiteral("NDESDO_TCE")).isNull());
    EXPECT_TRUE(invalido(m));
    EXPECT_TRUE(msgs->shown().empty());

    // Without the court's file the categories are still listed; only empty
    // codes are marked.
    TDM_RelacionarCATEC semTabela(host(), p.caminho(), 2021);
    semTabela._Show();
    EXPECT_EQ(semTabela.cdsCATEC.recordCount(), 5);
    ASSERT_TRUE(vaiPara(semTabela.cdsCATEC, "3.3.90.39.05"));
    EXPECT_FALSE(invalido(semTabela));
}

// Each row gets the court sub-element of its own, or the only one of its
// element; the others keep their code; nothing is stored until the save.
TEST(SubElements, AutomaticClassification)
{
    ScopedScriptedMessages msgs;
    semeiaSubElementos();
    PastaSubElementos p;
    p.escreve(2026);
    TDM_RelacionarCATEC m(host(), p.caminho(), 2026);
    m._Show();
    m._Classificar();
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Relacionamento Automático Concluído com Sucesso!")});
    ClientDataSet& ds = m.cdsCATEC;
    EXPECT_EQ(colunaSubElementos(ds, "COD_TCE"), (QStringList{"3.3.90.14.001", // single sub-element of 14
                                                  "3.3.90.30.099", // 07: not in the table, kept
                                                  "3.3.90.30.016", "3.3.90.39.005", // replaced
                                                  "3.3.91.30.016"}));
    ASSERT_TRUE(vaiPara(ds, "3.3.90.14.02"));
    EXPECT_EQ(ds.value(QStringLiteral("NDESDO_TCE")).asString(), QStringLiteral("DIÁRIAS NO PAÍS"));
    EXPECT_EQ(guardado("3.3.90.30.16"), QString());

    // "Cancelar" leaves the table as it was.
    m._Cancelar();
    EXPECT_EQ(guardado("3.3.90.14.02"), QString());
    EXPECT_EQ(guardado("3.3.90.39.05"), QStringLiteral("3.3.90.39.077"));
}

// The save writes each edited row's code by its own category: the two
// categories of 30/16 keep a code each, an emptied code is stored as null,
// and a category of the same pair that is not listed is not touched.
TEST(SubElements, SaveWritesEachCategoryByItsOwnKey)
{
    ScopedScriptedMessages msgs;
    semeiaSubElementos();
    PastaSubElementos p;
    p.escreve(2026);
    TDM_RelacionarCATEC m(host(), p.caminho(), 2026);
    m._Show();
    ClientDataSet& ds = m.cdsCATEC;
    poeCodigo(ds, "3.3.90.30.16", QStringLiteral("3.3.90.30.016"));
    poeCodigo(ds, "3.3.91.30.16", QStringLiteral("3.3.91.30.016"));
    ASSERT_TRUE(vaiPara(ds, "3.3.90.30.07"));
    m._Limpar();
    EXPECT_EQ(m._Salvar(), SaveOutcome::Saved);
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Arquivos alterados com sucesso!")});
    EXPECT_EQ(guardado("3.3.90.30.16"), QStringLiteral("3.3.90.30.016"));
    EXPECT_EQ(guardado("3.3.91.30.16"), QStringLiteral("3.3.91.30.016"));
    EXPECT_TRUE(host().scalar(QStringLiteral("SELECT COD_TCE FROM TABCATEC WHERE CATEC = '3.3.90.30.07'")).isNull());
    // Rows left as they were keep what they had.
    EXPECT_EQ(guardado("3.3.90.39.05"), QStringLiteral("3.3.90.39.077"));
    EXPECT_TRUE(host().scalar(QStringLiteral("SELECT COD_TCE FROM TABCATEC WHERE CATEC = '3.3.90.52.01'")).isNull());
    EXPECT_EQ(ds.changeCount(), 0);
    // Read again, the screen shows what was stored.
    ASSERT_TRUE(vaiPara(ds, "3.3.90.30.16"));
    EXPECT_EQ(ds.value(QStringLiteral("COD_TCE")).asString(), QStringLiteral("3.3.90.30.016"));
    ASSERT_TRUE(vaiPara(ds, "3.3.91.30.16"));
    EXPECT_EQ(ds.value(QStringLiteral("COD_TCE")).asString(), QStringLiteral("3.3.91.30.016"));
}

// Two categories of the same element and sub-element in different
// modalities (3.3.50.39.05 comes before 3.3.90.39.05): an edit to the first
// is not overwritten by the second, which the user left as it was, and the
// second keeps its own code.
TEST(SubElements, AnEditIsNotLostToALaterRowOfThePair)
{
    ScopedScriptedMessages msgs;
    semeiaSubElementos();
    host().execute(QStringLiteral("INSERT INTO TABCATEC (CATEC, ELEMENTO, DESDOBRO, NOME, COD_TCE) "
                                  "VALUES ('3.3.50.39.05', '39', '05', 'SERVIÇOS TÉCNICOS A ENTIDADES', NULL)"));
    host().execute(QStringLiteral("INSERT INTO DESPES (PKEMP, CATEC) VALUES (97107, '3.3.50.39.05')"));
    PastaSubElementos p;
    p.escreve(2026);
    TDM_RelacionarCATEC m(host(), p.caminho(), 2026);
    m._Show();
    ClientDataSet& ds = m.cdsCATEC;
    poeCodigo(ds, "3.3.50.39.05", QStringLiteral("3.3.50.39.005"));
    EXPECT_EQ(m._Salvar(), SaveOutcome::Saved);
    EXPECT_EQ(guardado("3.3.50.39.05"), QStringLiteral("3.3.50.39.005"));
    EXPECT_EQ(guardado("3.3.90.39.05"), QStringLiteral("3.3.90.39.077"));
    ASSERT_TRUE(vaiPara(ds, "3.3.50.39.05"));
    EXPECT_EQ(ds.value(QStringLiteral("COD_TCE")).asString(), QStringLiteral("3.3.50.39.005"));
    EXPECT_EQ(ds.value(QStringLiteral("NDESDO_TCE")).asString(), QStringLiteral("SERVIÇOS TÉCNICOS"));

    // The classification gives both their court sub-element; each is stored
    // under its own modality.
    m._Classificar();
    EXPECT_EQ(m._Salvar(), SaveOutcome::Saved);
    EXPECT_EQ(guardado("3.3.50.39.05"), QStringLiteral("3.3.50.39.005"));
    EXPECT_EQ(guardado("3.3.90.39.05"), QStringLiteral("3.3.90.39.005"));
}

// A category stored without element and sub-element (written without full
// stops, as the suite's older rows are): its element comes from its digits,
// so the description, the pick list's element and the code's prefix are the
// court's; the code is stored by the category and is there after a reload.
TEST(SubElements, CategoryWithoutElementTakesItsCode)
{
    ScopedScriptedMessages msgs;
    semeiaSubElementos();
    host().execute(QStringLiteral("INSERT INTO TABCATEC (CATEC, ELEMENTO, DESDOBRO, NOME, COD_TCE) "
                                  "VALUES ('339030', NULL, NULL, 'MATERIAL DE CONSUMO', NULL)"));
    host().execute(QStringLiteral("INSERT INTO DESPES (PKEMP, CATEC) VALUES (97108, '339030')"));
    EXPECT_EQ(TDM_RelacionarCATEC::elementoDe(QStringLiteral("339030"), QString()), QStringLiteral("30"));
    EXPECT_EQ(TDM_RelacionarCATEC::desdobroDe(QStringLiteral("339030"), QString()), QString());
    EXPECT_EQ(TDM_RelacionarCATEC::desdobroDe(QStringLiteral("3.3.90.30.16"), QString()), QStringLiteral("16"));
    EXPECT_EQ(TDM_RelacionarCATEC::elementoDe(QStringLiteral("3.3.90.30.16"), QStringLiteral("39")), QStringLiteral("39"));
    PastaSubElementos p;
    p.escreve(2026);
    TDM_RelacionarCATEC m(host(), p.caminho(), 2026);
    m._Show();
    ClientDataSet& ds = m.cdsCATEC;
    ASSERT_TRUE(vaiPara(ds, "339030"));
    EXPECT_TRUE(invalido(m));
    m.escolhe(QStringLiteral("016"));
    EXPECT_EQ(ds.value(QStringLiteral("COD_TCE")).asString(), QStringLiteral("3.3.90.30.016"));
    EXPECT_EQ(ds.value(QStringLiteral("NDESDO_TCE")).asString(), QStringLiteral("MATERIAL DE EXPEDIENTE"));
    EXPECT_FALSE(m.codigoInvalido(TDM_RelacionarCATEC::elementoDe(QStringLiteral("339030"), QString()),
                                  ds.value(QStringLiteral("COD_TCE")).asString()));
    EXPECT_EQ(m._Salvar(), SaveOutcome::Saved);
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Arquivos alterados com sucesso!")});
    EXPECT_EQ(guardado("339030"), QStringLiteral("3.3.90.30.016"));

    // Read again through the window: the code is there, and F2 offers the
    // sub-elements of element 30 on the stored one.
    TFrmRelacionarCATEC w(host(), p.caminho(), 2026);
    w.abrir();
    ASSERT_TRUE(activate(&w));
    ClientDataSet& outra = w.dm()->cdsCATEC;
    ASSERT_TRUE(vaiPara(outra, "339030"));
    EXPECT_EQ(outra.value(QStringLiteral("COD_TCE")).asString(), QStringLiteral("3.3.90.30.016"));
    EXPECT_EQ(outra.value(QStringLiteral("NDESDO_TCE")).asString(), QStringLiteral("MATERIAL DE EXPEDIENTE"));
    w.DBGrid1->setFocus();
    bool visto = false;
    const auto watch293 = whenShown<TFListaCATEC>([&visto](TFListaCATEC* l) {
        EXPECT_EQ(l->DBGrid1->model()->rowCount(), 3);
        EXPECT_EQ(l->lblStatus->text(), QStringLiteral("339030 - ELEMENTO (30)  MATERIAL DE CONSUMO"));
        visto = true;
        l->btncancelar->click();
    });
    key(Qt::Key_F2);
    EXPECT_TRUE(visto);
}

// A category that left TABCATEC while the screen was open: the save names
// it, writes nothing, and never says it succeeded.
TEST(SubElements, CategoryGoneFromTheRegisterIsNotReportedSaved)
{
    ScopedScriptedMessages msgs;
    semeiaSubElementos();
    PastaSubElementos p;
    p.escreve(2026);
    TDM_RelacionarCATEC m(host(), p.caminho(), 2026);
    m._Show();
    ClientDataSet& ds = m.cdsCATEC;
    poeCodigo(ds, "3.3.90.14.02", QStringLiteral("3.3.90.14.001"));
    poeCodigo(ds, "3.3.90.30.16", QStringLiteral("3.3.90.30.016"));
    host().execute(QStringLiteral("DELETE FROM TABCATEC WHERE CATEC = '3.3.90.30.16'"));
    EXPECT_EQ(m._Salvar(), SaveOutcome::Failed);
    ASSERT_EQ(msgs->shown().size(), 1u);
    const QString texto = msgs->last()->text;
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Erro ao salvar!!!"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Categoria 3.3.90.30.16 - MATERIAL DE EXPEDIENTE: o registro foi alterado "
                                              "ou excluído por outro usuário depois de lido")))
        << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("sucesso"))) << texto.toStdString();
    EXPECT_EQ(guardado("3.3.90.14.02"), QString());
    EXPECT_EQ(ds.changeCount(), 2);
}

// A row the database refuses: nothing is written, the message names it,
// and every row keeps its code on screen to be mended.
TEST(SubElements, RefusedRowLeavesEveryRowAsItWas)
{
    ScopedScriptedMessages msgs;
    ensureTestExceptions();
    semeiaSubElementos();
    if (!hasTrigger(QStringLiteral("TR_TEST_CATEC_RECUSA")))
        host().executeRaw(QStringLiteral(
            "CREATE TRIGGER TR_TEST_CATEC_RECUSA FOR TABCATEC BEFORE UPDATE AS BEGIN "
            "IF (NEW.COD_TCE = '3.3.90.39.099') THEN EXCEPTION E_PROTOCOLO 'Subelemento bloqueado pelo teste'; END"));
    PastaSubElementos p;
    p.escreve(2026);
    TDM_RelacionarCATEC m(host(), p.caminho(), 2026);
    m._Show();
    ClientDataSet& ds = m.cdsCATEC;
    poeCodigo(ds, "3.3.90.14.02", QStringLiteral("3.3.90.14.001"));
    poeCodigo(ds, "3.3.90.30.16", QStringLiteral("3.3.90.30.016"));
    poeCodigo(ds, "3.3.90.39.05", QStringLiteral("3.3.90.39.099"));
    EXPECT_EQ(m._Salvar(), SaveOutcome::Failed);
    host().executeRaw(QStringLiteral("DROP TRIGGER TR_TEST_CATEC_RECUSA"));
    ASSERT_EQ(msgs->shown().size(), 1u);
    const QString texto = msgs->last()->text;
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Erro ao salvar!!!"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Categoria 3.3.90.39.05 - SERVIÇOS TÉCNICOS: Subelemento bloqueado pelo teste")))
        << texto.toStdString();
    EXPECT_EQ(msgs->last()->icon, MsgIcon::Error);
    EXPECT_EQ(guardado("3.3.90.14.02"), QString());
    EXPECT_EQ(guardado("3.3.90.30.16"), QString());
    EXPECT_EQ(guardado("3.3.90.30.07"), QStringLiteral("3.3.90.30.099"));
    EXPECT_EQ(guardado("3.3.90.39.05"), QStringLiteral("3.3.90.39.077"));
    EXPECT_EQ(colunaSubElementos(ds, "COD_TCE"),
              (QStringList{"3.3.90.14.001", "3.3.90.30.099", "3.3.90.30.016", "3.3.90.39.099", ""}));

    // Mended, the same save goes through.
    poeCodigo(ds, "3.3.90.39.05", QStringLiteral("3.3.90.39.005"));
    msgs->clear();
    EXPECT_EQ(m._Salvar(), SaveOutcome::Saved);
    EXPECT_EQ(guardado("3.3.90.14.02"), QStringLiteral("3.3.90.14.001"));
    EXPECT_EQ(guardado("3.3.90.39.05"), QStringLiteral("3.3.90.39.005"));
}

// F2 opens the element's sub-elements on the category's own; the code box
// narrows them; "&OK" writes the category's court code. A code typed that
// the table lacks is warned of.
TEST(SubElements, PickListAndTypedCode)
{
    ScopedScriptedMessages msgs;
    semeiaSubElementos();
    // The other category of 30/16 goes, so that the save below is about
    // one row of the pair.
    host().execute(QStringLiteral("DELETE FROM DESPES WHERE CATEC = '3.3.91.30.16'"));
    PastaSubElementos p;
    p.escreve(2026);
    TFrmRelacionarCATEC w(host(), p.caminho(), 2026);
    w.abrir();
    ASSERT_TRUE(activate(&w));
    ClientDataSet& ds = w.dm()->cdsCATEC;
    ASSERT_TRUE(vaiPara(ds, "3.3.90.30.16"));
    w.DBGrid1->setFocus();
    bool visto = false;
    const auto watch390 = whenShown<TFListaCATEC>([&visto](TFListaCATEC* l) {
        EXPECT_EQ(l->DBGrid1->model()->rowCount(), 3);
        EXPECT_EQ(l->subEscolhido(), QStringLiteral("016"));
        EXPECT_EQ(l->lblStatus->text(), QStringLiteral("3.3.90.30.16 - ELEMENTO (30)  MATERIAL DE EXPEDIENTE"));
        l->edCodigo->setText(QStringLiteral("09"));
        EXPECT_EQ(l->DBGrid1->model()->rowCount(), 1);
        visto = true;
        l->btnOK->click();
    });
    key(Qt::Key_F2);
    EXPECT_TRUE(visto);
    ASSERT_TRUE(vaiPara(ds, "3.3.90.30.16"));
    EXPECT_EQ(ds.value(QStringLiteral("COD_TCE")).asString(), QStringLiteral("3.3.90.30.099"));
    EXPECT_EQ(ds.value(QStringLiteral("NDESDO_TCE")).asString(), QStringLiteral("OUTROS MATERIAIS DE CONSUMO"));
    EXPECT_EQ(guardado("3.3.90.30.16"), QString());
    EXPECT_TRUE(msgs->shown().empty());

    // A code the court's table lacks for the element.
    ds.edit();
    ds.setValue(QStringLiteral("COD_TCE"), DbValue(QStringLiteral("3.3.90.30.555")));
    ASSERT_EQ(msgs->shown().size(), 1u);
    EXPECT_TRUE(msgs->last()->text.startsWith(QStringLiteral("A Categoria TCE 3.3.90.30.555 não existe")))
        << msgs->last()->text.toStdString();
    ds.cancel();

    // "&Salvar" through the window.
    msgs->clear();
    w.btnOK->click();
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Arquivos alterados com sucesso!")});
    EXPECT_EQ(guardado("3.3.90.30.16"), QStringLiteral("3.3.90.30.099"));
    // Its pair, not listed any more, keeps its own (empty) code.
    EXPECT_EQ(guardado("3.3.91.30.16"), QString());
}

// The court's tables up to 2020 write the sub-element with two digits: the
// classification and the descriptions read them the same.
TEST(SubElements, TwoDigitCourtTable)
{
    ScopedScriptedMessages msgs;
    semeiaSubElementos();
    PastaSubElementos p;
    QFile f(p.caminho() + TDM_RelacionarCATEC::arquivoDoExercicio(2020));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(kTabela).replace("SUB=\"0", "SUB=\""));
    f.close();
    TDM_RelacionarCATEC m(host(), p.caminho(), 2020);
    m._Show();
    m._Classificar();
    ClientDataSet& ds = m.cdsCATEC;
    ASSERT_TRUE(vaiPara(ds, "3.3.90.30.16"));
    EXPECT_EQ(ds.value(QStringLiteral("COD_TCE")).asString(), QStringLiteral("3.3.90.30.16"));
    EXPECT_EQ(ds.value(QStringLiteral("NDESDO_TCE")).asString(), QStringLiteral("MATERIAL DE EXPEDIENTE"));
    EXPECT_FALSE(invalido(m));
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Relacionamento Automático Concluído com Sucesso!")});
}

// A missing court file: F2 says where to get it and shows no list.
TEST(SubElements, PickListWithoutTheCourtFile)
{
    ScopedScriptedMessages msgs;
    semeiaSubElementos();
    PastaSubElementos p;
    TFrmRelacionarCATEC w(host(), p.caminho(), 2026);
    w.abrir();
    ASSERT_TRUE(activate(&w));
    ASSERT_TRUE(vaiPara(w.dm()->cdsCATEC, "3.3.90.30.16"));
    w.DBGrid1->setFocus();
    key(Qt::Key_F2);
    ASSERT_EQ(msgs->shown().size(), 1u);
    EXPECT_TRUE(msgs->last()->text.startsWith(QStringLiteral("Arquivo XML não encontrado, faça o Download do Módulo:")))
        << msgs->last()->text.toStdString();
    EXPECT_TRUE(w.dm()->cdsCATEC.value(QStringLiteral("COD_TCE")).isNull());
}
