#include "relationships/RelationshipsTestSupport.h"

#include "controls/DataSource.h"
#include "controls/TDBComboBox.h"
#include "controls/TDBEdit.h"
#include "controls/TDBGrid.h"
#include "platform/dataset/DataSetError.h"
#include "platform/services/MessageService.h"
#include "relationships/TDM_Lista.h"
#include "relationships/TDM_RelacionarFonte.h"
#include "relationships/TDM_RelacionarPrograma.h"
#include "relationships/TDM_SagresUnidade.h"
#include "relationships/gui/TFLista.h"
#include "relationships/gui/TFSagresUnidade.h"
#include "relationships/gui/TFrmRelacionarFonte.h"
#include "relationships/gui/TFrmRelacionarPrograma.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace reltest;

namespace {

QStringList column(ClientDataSet& ds, const char* field)
{
    QStringList list;
    if (!ds.isActive())
        return list;
    for (ds.first(); !ds.eof(); ds.next())
        list << ds.fieldByName(QString::fromLatin1(field)).asString().trimmed();
    return list;
}

QString stored(const QString& sql)
{
    return host().scalar(sql).asString().trimmed();
}

void run(std::initializer_list<const char*> statements)
{
    for (const char* s : statements)
        host().execute(QString::fromUtf8(s));
}

// The exercise is 2026. Entities 931 and 932; entity 939 does not exist.
// U1: appropriation in force of 931. U2: only an extra-budget appropriation.
// U3: only the draft budget. U4: earlier unit of a commitment whose
// appropriation is of 932. U5: earlier unit of a commitment still to be paid
// on 01/01/2026 (its own appropriation is of no entity). U6: the same with
// nothing to pay. U7: to be paid only up to 2025. U8: used by nobody.
// U'9 (an apostrophe in the code): appropriation in force of 931. UX: an
// appropriation of entity 939.
void seedUnits()
{
    run({"DELETE FROM STUB_CALCULA_APAGAR", "DELETE FROM DESPES", "DELETE FROM DESORC", "DELETE FROM DESDIS",
         "DELETE FROM TABUNIDADE", "DELETE FROM TABEMPRESA WHERE EMPRESA IN (931, 932)"});
    run({"INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (931, 'PREFEITURA DE TESTE')",
         "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (932, 'CAMARA DE TESTE')"});
    for (const char* u : {"U1", "U2", "U3", "U4", "U5", "U6", "U7", "U8", "UX"})
        host().execute(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME) VALUES (:C, :N)"),
                       {{QStringLiteral("C"), QString::fromLatin1(u)},
                        {QStringLiteral("N"), QStringLiteral("Unidade ") + QString::fromLatin1(u)}});
    run({"INSERT INTO TABUNIDADE (CODLO, NOME, SAGRES_NOME, SAGRES_CPF, SAGRES_ATO) "
         "VALUES ('U''9', 'Secretaria de Saúde', 'MARIA DA SILVA', '12345678909', '1 Lei')",
         "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA) VALUES (1, 931, 'U1', 'N')",
         "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA) VALUES (2, 931, 'U2', 'S')",
         "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA) VALUES (3, 931, 'U''9', 'N')",
         "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA) VALUES (4, 939, 'UX', 'N')",
         "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, BALCO) VALUES (5, 932, '', 'N', '321110000')",
         "INSERT INTO DESORC (FICHA, EMPRESA, CODLO) VALUES (1, 932, 'U3')",
         "INSERT INTO DESPES (PKEMP, FICHA, CODLO_ANT) VALUES (1, 5, 'U4')",
         "INSERT INTO DESPES (PKEMP, FICHA, CODLO_ANT) VALUES (2, 99, 'U5')",
         "INSERT INTO DESPES (PKEMP, FICHA, CODLO_ANT) VALUES (3, 99, 'U6')",
         "INSERT INTO DESPES (PKEMP, FICHA, CODLO_ANT) VALUES (4, 99, 'U7')",
         "INSERT INTO STUB_CALCULA_APAGAR (PKEMP, FICHA, VADEM) VALUES (2, 5, 150.00)",
         "INSERT INTO STUB_CALCULA_APAGAR (PKEMP, FICHA, VADEM) VALUES (3, 5, 0)",
         "INSERT INTO STUB_CALCULA_APAGAR (PKEMP, FICHA, VADEM, ATE) VALUES (4, 5, 80.00, '2025-12-31')"});
}

// A court table of sources of funds (list 01) in a folder of its own.
void writeFonteTable(const QString& folder)
{
    const TDM_Lista::Lista* l = TDM_Lista::lista(QStringLiteral("01"));
    TDM_Lista::Lista lista = *l;
    lista.linhas = {{QStringLiteral("1001"), QStringLiteral("Recursos Ordinários")},
                    {QStringLiteral("102"), QStringLiteral("Receitas de Impostos - Educação")},
                    {QStringLiteral("1500"), QStringLiteral("Recursos não Vinculados de Impostos")}};
    ClientDataSet ds(QStringLiteral("cds"));
    TDM_Lista::criaTabela(ds, lista, folder + lista.arquivo);
}

void seedLinks()
{
    run({"DELETE FROM VINCODIGO",
         "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, VINCODIGO_TCE) VALUES ('001', '0001', 'RECURSOS PROPRIOS', '1001')",
         "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, VINCODIGO_TCE) VALUES ('001', '0002', 'FUNDEB', NULL)",
         "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, VINCODIGO_TCE) VALUES ('002', '0001', 'SAUDE', '1.02')",
         "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, VINCODIGO_TCE) VALUES ('002', '0002', 'CONVENIOS', '9999')"});
}

void seedProgrammes()
{
    run({"DELETE FROM TABPROGRAMA",
         "INSERT INTO TABPROGRAMA (PROGRAMA, NOME, OBJ_MILENIO) VALUES ('0001', 'GESTAO ADMINISTRATIVA', 1)",
         "INSERT INTO TABPROGRAMA (PROGRAMA, NOME, OBJ_MILENIO) VALUES ('0002', 'EDUCACAO PARA TODOS', NULL)",
         "INSERT INTO TABPROGRAMA (PROGRAMA, NOME, OBJ_MILENIO) VALUES ('0003', 'SAUDE DA MULHER', 42)"});
}

bool locate(ClientDataSet& ds, const char* field, const QString& value)
{
    return ds.locate(QString::fromLatin1(field), {DbValue(value)});
}

} // namespace

// The units of the exercise: appropriations in force of an entity (not
// extra-budget), the draft budget, earlier units of commitments of an entity
// and of commitments still to be paid on the first day of the exercise.
TEST(BudgetUnits, ListsTheUnitsInUseInTheExercise)
{
    ScopedScriptedMessages msgs;
    seedUnits();
    TDM_SagresUnidade d(host());
    d._Show();
    EXPECT_EQ(column(d.cdsUnidade, "CODLO"), (QStringList{"U'9", "U1", "U3", "U4", "U5"}));
    EXPECT_TRUE(msgs->shown().empty());

    run({"DELETE FROM STUB_CALCULA_APAGAR", "DELETE FROM DESPES", "DELETE FROM DESORC", "DELETE FROM DESDIS"});
    d._Show();
    EXPECT_FALSE(d.cdsUnidade.isActive());
    EXPECT_EQ(msgs->texts(),
              QStringList{QStringLiteral("Nenhuma Unidade Orçamentária foi Encontrada Nessa Base de Dados!")});
    EXPECT_EQ(msgs->last()->icon, MsgIcon::Warning);
}

// A double click edits; the type's text is kept to 20 characters and begins
// with the type digit; a court code out of 0..99999 is refused; "&Salvar"
// writes every unit changed and returns to browse mode; "&Cancelar" drops.
TEST(BudgetUnits, EditAndSaveThroughTheWindow)
{
    ScopedScriptedMessages msgs;
    seedUnits();
    TFSagresUnidade w(host());
    w.abrir();
    ASSERT_TRUE(activate(&w));
    EXPECT_FALSE(w.BitOk->isEnabled());
    EXPECT_FALSE(w.BitCancelar->isEnabled());
    EXPECT_TRUE(w.btncancelar->isEnabled());
    EXPECT_FALSE(w.edCodigo->isEnabled());
    EXPECT_EQ(w.lblCodigo->text(), QStringLiteral("U'9"));

    ClientDataSet& ds = w.dm()->cdsUnidade;
    ASSERT_TRUE(locate(ds, "CODLO", QStringLiteral("U1")));
    EXPECT_EQ(w.lblNome->text(), QStringLiteral("Unidade U1"));
    w.DBGrid1->setFocus();
    key(Qt::Key_Return); // as the double click
    EXPECT_TRUE(w.BitOk->isEnabled());
    EXPECT_FALSE(w.btncancelar->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w.edCodigo);
    typeHere(QStringLiteral("201"));
    for (TDBComboBox* c : {w.ComboTipo, w.ComboAto}) {
        c->setCurrentIndex(1);
        emit c->activated(1); // as a choice in the list
    }
    EXPECT_EQ(ds.fieldByName(QStringLiteral("CODTCE")).asString(), QStringLiteral("2 Prefeitura Municip"));
    EXPECT_EQ(w.ComboTipo->currentIndex(), 1); // the item the cut text begins
    w.edNome->setFocus();
    typeHere(QStringLiteral("JOSÉ DE SOUZA"));
    w.edCpf->setFocus();
    typeHere(QStringLiteral("98765432100"));

    // A court code out of range is refused by the field.
    ASSERT_TRUE(w.gravaPendentes());
    ds.post();
    ASSERT_TRUE(locate(ds, "CODLO", QStringLiteral("U3")));
    ds.edit();
    EXPECT_THROW(ds.setValue(QStringLiteral("CODAUDESP"), DbValue(100000)), DataSetError);
    ds.setValue(QStringLiteral("CODAUDESP"), DbValue(99999));
    ds.post();

    w.BitOk->click();
    EXPECT_TRUE(msgs->shown().empty()) << msgs->texts().join(u'|').toStdString();
    EXPECT_FALSE(w.BitOk->isEnabled());
    EXPECT_TRUE(w.btncancelar->isEnabled());
    EXPECT_EQ(stored(QStringLiteral("SELECT CODAUDESP FROM TABUNIDADE WHERE CODLO = 'U1'")), QStringLiteral("201"));
    EXPECT_EQ(stored(QStringLiteral("SELECT CODTCE FROM TABUNIDADE WHERE CODLO = 'U1'")),
              QStringLiteral("2 Prefeitura Municip"));
    EXPECT_EQ(stored(QStringLiteral("SELECT SAGRES_ATO FROM TABUNIDADE WHERE CODLO = 'U1'")),
              QStringLiteral("2 Decreto"));
    EXPECT_EQ(stored(QStringLiteral("SELECT SAGRES_NOME FROM TABUNIDADE WHERE CODLO = 'U1'")),
              QStringLiteral("JOSÉ DE SOUZA"));
    EXPECT_EQ(stored(QStringLiteral("SELECT SAGRES_CPF FROM TABUNIDADE WHERE CODLO = 'U1'")),
              QStringLiteral("98765432100"));
    EXPECT_EQ(stored(QStringLiteral("SELECT CODAUDESP FROM TABUNIDADE WHERE CODLO = 'U3'")), QStringLiteral("99999"));

    // "&Cancelar" drops what was typed.
    ASSERT_TRUE(locate(ds, "CODLO", QStringLiteral("U4")));
    w.editar();
    ds.edit();
    ds.setValue(QStringLiteral("SAGRES_NOME"), DbValue(QStringLiteral("DESCARTADO")));
    ds.post();
    // Esc does not close the window while editing.
    w.reject();
    EXPECT_TRUE(w.isVisible());
    w.BitCancelar->click();
    EXPECT_FALSE(w.BitOk->isEnabled());
    EXPECT_EQ(ds.changeCount(), 0);
    EXPECT_EQ(stored(QStringLiteral("SELECT COALESCE(SAGRES_NOME, '') FROM TABUNIDADE WHERE CODLO = 'U4'")),
              QString());
}

// With no unit in use the grid is empty and a double click edits nothing.
TEST(BudgetUnits, EmptyGridStaysInBrowseMode)
{
    ScopedScriptedMessages msgs;
    seedUnits();
    run({"DELETE FROM STUB_CALCULA_APAGAR", "DELETE FROM DESPES", "DELETE FROM DESORC", "DELETE FROM DESDIS"});
    TFSagresUnidade w(host());
    w.abrir();
    EXPECT_EQ(msgs->shown().size(), 1u);
    w.editar();
    EXPECT_FALSE(w.BitOk->isEnabled());
    EXPECT_TRUE(w.btncancelar->isEnabled());
}

// Codes are looked up by their digits; an empty code, or one missing from the
// court table, is marked; without the court file only empty codes are, and
// there is no description.
TEST(ApplicationLinks, CodesCheckedAgainstTheCourtTable)
{
    seedLinks();
    QTemporaryDir dir;
    const QString pasta = dir.path() + u'/';
    TDM_RelacionarFonte semArquivo(host(), pasta);
    semArquivo._Show();
    writeFonteTable(pasta);
    TDM_RelacionarFonte d(host(), pasta);
    d._Show();
    EXPECT_EQ(column(d.cdsFonte, "CODIGO"), (QStringList{"001 0001", "001 0002", "002 0001", "002 0002"}));
    const struct {
        const char* codigo;
        bool marcado;
        bool marcadoSemArquivo;
        const char* descricao;
    } cases[] = {
        {"001 0001", false, false, "Recursos Ordinários"},
        {"001 0002", true, true, ""},
        {"002 0001", false, false, "Receitas de Impostos - Educação"}, // typed "1.02"
        {"002 0002", true, false, ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(locate(d.cdsFonte, "CODIGO", QString::fromLatin1(c.codigo)));
        ASSERT_TRUE(locate(semArquivo.cdsFonte, "CODIGO", QString::fromLatin1(c.codigo)));
        EXPECT_EQ(d.codigoAtualInvalido(), c.marcado) << c.codigo;
        EXPECT_EQ(semArquivo.codigoAtualInvalido(), c.marcadoSemArquivo) << c.codigo;
        EXPECT_EQ(d.textoPainel(), std::optional<QString>(QString::fromUtf8(c.descricao))) << c.codigo;
        EXPECT_EQ(semArquivo.textoPainel(), std::nullopt);
    }
}

// F2 and "&OK" writes the chosen code; F2 and "&Voltar" changes nothing;
// "&Salvar" writes the court code alone and says so, even with nothing
// changed; the code typed with a full stop is kept as typed.
TEST(ApplicationLinks, PickSaveAndBack)
{
    ScopedScriptedMessages msgs;
    seedLinks();
    QTemporaryDir dir;
    const QString pasta = dir.path() + u'/';
    writeFonteTable(pasta);
    TFrmRelacionarFonte w(host(), pasta);
    w.abrir();
    ASSERT_TRUE(activate(&w));
    ClientDataSet& ds = w.dm()->cdsFonte;

    w.btnOK->click();
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Informações Salvas Com Sucesso!")});
    EXPECT_EQ(msgs->last()->icon, MsgIcon::Information);
    msgs->clear();

    ASSERT_TRUE(locate(ds, "CODIGO", QStringLiteral("001 0002")));
    EXPECT_EQ(w.lblTitulo2->text(), QString());
    w.DBGrid1->setFocus();
    QString status;
    const auto watch288 = whenShown<TFLista>([&status](TFLista* l) {
        status = l->lblStatus->text();
        l->DBGrid1->setFocus();
        key(Qt::Key_End, Qt::ControlModifier);
        key(Qt::Key_Return);
    });
    key(Qt::Key_F2);
    EXPECT_EQ(status, QStringLiteral("001 0002 - FUNDEB"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("VINCODIGO_TCE")).asString(), QStringLiteral("1500"));
    EXPECT_FALSE(w.dm()->codigoAtualInvalido());
    EXPECT_EQ(w.lblTitulo2->text(), QStringLiteral("Recursos não Vinculados de Impostos"));

    ASSERT_TRUE(activate(&w));
    ASSERT_TRUE(locate(ds, "CODIGO", QStringLiteral("002 0002")));
    w.DBGrid1->setFocus();
    const auto watch303 = whenShown<TFLista>([](TFLista*) { key(Qt::Key_Escape); });
    key(Qt::Key_F2);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("VINCODIGO_TCE")).asString(), QStringLiteral("9999"));

    EXPECT_EQ(stored(QStringLiteral("SELECT COALESCE(VINCODIGO_TCE, '') FROM VINCODIGO WHERE VINGRUPO = '001' AND "
                                    "VINCODIGO = '0002'")),
              QString());
    w.btnOK->click();
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Informações Salvas Com Sucesso!")});
    EXPECT_EQ(stored(QStringLiteral(
                  "SELECT VINCODIGO_TCE FROM VINCODIGO WHERE VINGRUPO = '001' AND VINCODIGO = '0002'")),
              QStringLiteral("1500"));
    EXPECT_EQ(stored(QStringLiteral(
                  "SELECT VINCODIGO_TCE FROM VINCODIGO WHERE VINGRUPO = '002' AND VINCODIGO = '0001'")),
              QStringLiteral("1.02"));

    // "&Voltar" asks before it drops what was not saved; told "Não", it does.
    ASSERT_TRUE(locate(ds, "CODIGO", QStringLiteral("001 0001")));
    ds.edit();
    ds.setValue(QStringLiteral("VINCODIGO_TCE"), DbValue(QStringLiteral("1002")));
    ds.post();
    msgs->clear();
    msgs->queueAnswer(BtnNo);
    w.btncancelar->click();
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("As alterações feitas nesta tela ainda não foram salvas.\r\r"
                                                        "Deseja salvá-las?")});
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(stored(QStringLiteral(
                  "SELECT VINCODIGO_TCE FROM VINCODIGO WHERE VINGRUPO = '001' AND VINCODIGO = '0001'")),
              QStringLiteral("1001"));
}

// F2 and "&OK" on goal 3 of the list: the goal is 3 and the panel shows its
// description (the list creates its file with its own rows); F2 and
// "&Voltar" changes nothing; the grid adds no row; "&Voltar", told not to
// save, saves nothing.
TEST(Programmes, GoalChosenWithF2)
{
    ScopedScriptedMessages msgs;
    seedProgrammes();
    QTemporaryDir dir;
    const QString pasta = dir.path() + u'/';
    TFrmRelacionarPrograma w(host(), pasta);
    w.abrir();
    ASSERT_TRUE(activate(&w));
    ClientDataSet& ds = w.dm()->cdsPrograma;
    EXPECT_FALSE(w.dm()->temTabelaTCE());
    ASSERT_TRUE(locate(ds, "PROGRAMA", QStringLiteral("0003")));
    EXPECT_FALSE(w.dm()->codigoAtualInvalido()); // no court file yet: only an empty goal is marked

    ASSERT_TRUE(locate(ds, "PROGRAMA", QStringLiteral("0002")));
    EXPECT_TRUE(w.dm()->codigoAtualInvalido());
    w.DBGrid1->setFocus();
    const auto watch351 = whenShown<TFLista>([](TFLista* l) {
        l->DBGrid1->setFocus();
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Return);
    });
    key(Qt::Key_F2);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("OBJ_MILENIO")).asInt(), 3);
    EXPECT_TRUE(w.dm()->temTabelaTCE());
    EXPECT_EQ(w.lblTitulo2->text(), QStringLiteral("Igualdade entre Sexos e Valorização da Mulher"));
    ASSERT_TRUE(locate(ds, "PROGRAMA", QStringLiteral("0003")));
    EXPECT_TRUE(w.dm()->codigoAtualInvalido()); // goal 42 is not in the court table

    ASSERT_TRUE(activate(&w));
    w.DBGrid1->setFocus();
    const auto watch366 = whenShown<TFLista>([](TFLista*) { key(Qt::Key_Escape); });
    key(Qt::Key_F2);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("OBJ_MILENIO")).asInt(), 42);

    // The down arrow on the last row and Insert add no row.
    ASSERT_TRUE(activate(&w));
    w.DBGrid1->setFocus();
    key(Qt::Key_End, Qt::ControlModifier);
    key(Qt::Key_Down);
    key(Qt::Key_Insert);
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(w.DBGrid1->model()->rowCount(), 3);

    // Asked first, and told not to save.
    msgs->queueAnswer(BtnNo);
    w.btncancelar->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(stored(QStringLiteral("SELECT COALESCE(OBJ_MILENIO, 0) FROM TABPROGRAMA WHERE PROGRAMA = '0002'")),
              QStringLiteral("0"));
    EXPECT_EQ(msgs->shown().size(), 1u);
}

// "&Salvar" writes the goals of the programmes changed.
TEST(Programmes, SaveWritesTheGoal)
{
    ScopedScriptedMessages msgs;
    seedProgrammes();
    QTemporaryDir dir;
    TDM_RelacionarPrograma d(host(), dir.path() + u'/');
    d._Show();
    ASSERT_TRUE(locate(d.cdsPrograma, "PROGRAMA", QStringLiteral("0002")));
    d.cdsPrograma.edit();
    d.cdsPrograma.setValue(QStringLiteral("OBJ_MILENIO"), DbValue(QStringLiteral("5")));
    d.cdsPrograma.post();
    EXPECT_EQ(d._Salvar(), SaveOutcome::Saved);
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Informações Salvas Com Sucesso!")});
    EXPECT_EQ(stored(QStringLiteral("SELECT OBJ_MILENIO FROM TABPROGRAMA WHERE PROGRAMA = '0002'")),
              QStringLiteral("5"));
    EXPECT_EQ(stored(QStringLiteral("SELECT OBJ_MILENIO FROM TABPROGRAMA WHERE PROGRAMA = '0001'")),
              QStringLiteral("1"));
}
