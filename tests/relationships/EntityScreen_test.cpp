#include "RelationshipsTestSupport.h"

#include "controls/TDBGrid.h"
#include "platform/dataset/DataSetProvider.h"
#include "platform/db/Query.h"
#include "platform/db/DbError.h"
#include "platform/services/MessageService.h"
#include "relationships/TDM_SagreEntidade.h"
#include "relationships/gui/TFSagreEntidade.h"
#include "shell/CamposEmpresa.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace reltest;

namespace {

// Three entities: one with both lock dates, one with the monthly lock only
// (as after a monthly run), one with none; the shared entity table as the
// shell's data module builds it.
class EntityScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        host().execute(QStringLiteral("DELETE FROM TABEMPRESA"));
        host().execute(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TRAVA, TRAVADIARIO) VALUES "
                                      "(1, 'PREFEITURA', 201001, '2026-02-28', '2026-03-09')"));
        host().execute(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TRAVA) VALUES "
                                      "(2, 'CÂMARA', 201002, '2026-01-31')"));
        host().execute(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (3, 'FUNDO', NULL)"));
        ensureTestExceptions();
        dsp.setUpdateMode(UpdateMode::WhereKeyOnly);
        empresas.setFieldDefs(camposEmpresa());
        empresas.setProvider(&dsp);
    }
    void TearDown() override
    {
        for (const char* name : {"T_TABEMPRESA_TRAVA", "T_TABEMPRESA_CODIGO", "T_TABEMPRESA_RESTAURA"})
            if (hasTrigger(QString::fromLatin1(name)))
                host().executeRaw(QStringLiteral("DROP TRIGGER ") + QString::fromLatin1(name));
    }

    struct Row {
        QVariant codigo;
        QDate trava;
        QDate travaDiario;
    };
    Row row(int empresa)
    {
        Query q(host(), QStringLiteral("SELECT CODAUDESP, TRAVA, TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = :E"));
        q.setParam(QStringLiteral("E"), empresa);
        q.open();
        Row r{q.value(0).isNull() ? QVariant() : QVariant(static_cast<qlonglong>(q.value(0).asInt())), q.value(1).asDate(), q.value(2).asDate()};
        q.close();
        return r;
    }
    void setCode(TDM_SagreEntidade& dm, int empresa, int codigo)
    {
        ASSERT_TRUE(dm.cdsempresa.locate(QStringLiteral("EMPRESA"), {DbValue(empresa)}));
        dm.cdsempresa.edit();
        dm.cdsempresa.fieldByName(QStringLiteral("CODAUDESP")).setValue(DbValue(codigo));
    }
    // The host's rule as the lock dates stand for it: an entity whose books
    // are locked cannot have its court code changed.
    void lockRule()
    {
        host().executeRaw(QStringLiteral(
            "CREATE TRIGGER T_TABEMPRESA_TRAVA FOR TABEMPRESA BEFORE UPDATE AS BEGIN "
            "IF (OLD.TRAVA IS NOT NULL AND NEW.CODAUDESP IS DISTINCT FROM OLD.CODAUDESP) THEN "
            "EXCEPTION E_ENTIDADE_TRAVADA; END"));
    }

    ScopedScriptedMessages msgs;
    DataSetProvider dsp{host(), QStringLiteral("select * from tabempresa order by empresa ascending")};
    ClientDataSet empresas{QStringLiteral("cdsempresa")};
};

} // namespace

TEST_F(EntityScreen, SaveKeepsEachEntitysLockDates)
{
    const QDate fev(2026, 2, 28), mar(2026, 3, 9), jan(2026, 1, 31);
    struct Case {
        int empresa;
        QDate trava;
        QDate diario;
    } cases[] = {{1, fev, mar}, {2, jan, QDate()}, {3, QDate(), QDate()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.empresa);
        TDM_SagreEntidade dm(host(), empresas);
        dm._Show();
        setCode(dm, c.empresa, 300000 + c.empresa);
        EXPECT_EQ(dm._Trava_diario(), SaveOutcome::Saved);
        const Row r = row(c.empresa);
        EXPECT_EQ(r.codigo.toInt(), 300000 + c.empresa);
        EXPECT_EQ(r.trava, c.trava);
        EXPECT_EQ(r.travaDiario, c.diario);
        EXPECT_FALSE(host().inTransaction());
    }
    EXPECT_TRUE(msgs->shown().empty()) << msgs->texts().join(u'|').toStdString(); // no message of its own
}

// With the host's lock rule in force, the lock dates must be lifted for the
// save to pass: every entity the save writes has them lifted and put back,
// in the save's one transaction, whichever row the grid stands on.
TEST_F(EntityScreen, LockDatesAreLiftedAndPutBackInTheSavesTransaction)
{
    lockRule();
    TDM_SagreEntidade dm(host(), empresas);
    dm._Show();
    setCode(dm, 1, 201011);
    dm.cdsempresa.post();
    setCode(dm, 2, 201012); // the grid stands on the second entity
    EXPECT_EQ(dm.entidadesDaGravacao(), (QList<qlonglong>{2, 1}));
    EXPECT_EQ(dm._Trava_diario(), SaveOutcome::Saved) << msgs->texts().join(u'|').toStdString();
    EXPECT_EQ(row(1).codigo.toInt(), 201011);
    EXPECT_EQ(row(2).codigo.toInt(), 201012);
    EXPECT_EQ(row(1).trava, QDate(2026, 2, 28));
    EXPECT_EQ(row(1).travaDiario, QDate(2026, 3, 9));
    EXPECT_EQ(row(2).trava, QDate(2026, 1, 31));
    EXPECT_TRUE(row(2).travaDiario.isNull());
}

// A failure anywhere in the save leaves every lock date as it was: the
// dates are never cleared outside the save's transaction.
TEST_F(EntityScreen, AFailedSaveLeavesTheLockDatesInPlace)
{
    // A refused row: everything is rolled back and the row is named.
    host().executeRaw(QStringLiteral(
        "CREATE TRIGGER T_TABEMPRESA_CODIGO FOR TABEMPRESA BEFORE UPDATE AS BEGIN "
        "IF (NEW.CODAUDESP = 999999) THEN EXCEPTION E_PROTOCOLO 'Código do TCE inexistente'; END"));
    TDM_SagreEntidade dm(host(), empresas);
    dm._Show();
    setCode(dm, 2, 201022);
    dm.cdsempresa.post();
    setCode(dm, 1, 999999);
    EXPECT_EQ(dm._Trava_diario(), SaveOutcome::Failed);
    ASSERT_EQ(msgs->shown().size(), 1u);
    EXPECT_TRUE(msgs->last()->text.contains(QStringLiteral("- Entidade 1 - PREFEITURA: Código do TCE inexistente")))
        << msgs->last()->text.toStdString();
    EXPECT_EQ(row(1).codigo.toInt(), 201001);
    EXPECT_EQ(row(2).codigo.toInt(), 201002);
    EXPECT_EQ(row(1).trava, QDate(2026, 2, 28));
    EXPECT_EQ(row(1).travaDiario, QDate(2026, 3, 9));
    EXPECT_EQ(row(2).trava, QDate(2026, 1, 31));
    EXPECT_EQ(dm.cdsempresa.changeCount(), 2);
    EXPECT_FALSE(host().inTransaction());

    // The putting back itself fails (the process could as well have died
    // there): nothing of the save is committed, the dates are still in place,
    // and the failure goes on to the global handler.
    host().executeRaw(QStringLiteral("DROP TRIGGER T_TABEMPRESA_CODIGO"));
    host().executeRaw(QStringLiteral(
        "CREATE TRIGGER T_TABEMPRESA_RESTAURA FOR TABEMPRESA BEFORE UPDATE AS BEGIN "
        "IF (OLD.TRAVA IS NULL AND NEW.TRAVA IS NOT NULL) THEN EXCEPTION E_PROTOCOLO 'falha ao restaurar'; END"));
    setCode(dm, 1, 201031);
    EXPECT_THROW(dm._Trava_diario(), DbError);
    EXPECT_EQ(row(1).codigo.toInt(), 201001);
    EXPECT_EQ(row(1).trava, QDate(2026, 2, 28));
    EXPECT_EQ(row(1).travaDiario, QDate(2026, 3, 9));
    EXPECT_FALSE(host().inTransaction());
}

// The window: the court code is the only column that can be typed in; Esc
// ("&Voltar") after an edit asks, and told not to save leaves nothing
// behind in the shared table.
TEST_F(EntityScreen, WindowEditsTheCodeAndVoltarDropsIt)
{
    {
        TFSagreEntidade w(host(), empresas);
        w.abrir();
        ASSERT_TRUE(activate(&w));
        auto* model = w.DBGrid1->model();
        EXPECT_EQ(model->rowCount(), 3);
        EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
        EXPECT_FALSE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
        EXPECT_TRUE(model->flags(model->index(0, 2)) & Qt::ItemIsEditable);
        w.DBGrid1->setFocus();
        w.DBGrid1->setCurrentIndex(model->index(2, 2));
        typeHere(QStringLiteral("201003"));
        key(Qt::Key_Return);
        EXPECT_EQ(model->index(2, 2).data().toString(), QStringLiteral("201003"));
        // Asked first; told not to save.
        msgs->queueAnswer(BtnNo);
        key(Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(msgs->shown().size(), 1u);
        msgs->clear();
    }
    EXPECT_EQ(empresas.changeCount(), 0);
    EXPECT_FALSE(row(3).codigo.isValid());

    TFSagreEntidade w(host(), empresas);
    w.abrir();
    ASSERT_TRUE(activate(&w));
    w.DBGrid1->setFocus();
    w.DBGrid1->setCurrentIndex(w.DBGrid1->model()->index(2, 2));
    typeHere(QStringLiteral("201003"));
    // "&OK" with the cell still open writes it and saves.
    w.btnOK->click();
    EXPECT_EQ(row(3).codigo.toInt(), 201003);
    EXPECT_TRUE(msgs->shown().empty()) << msgs->texts().join(u'|').toStdString();
}

// A court unit code the generator would refuse (over six digits, a sign) is
// refused where it is typed, with the generator's message: the cell gets its
// value back and nothing is pending; a six-digit code passes. The hook is
// the screen's: once it is closed, the shared table posts as before.
TEST_F(EntityScreen, RefusesACourtCodeTheGeneratorWouldRefuse)
{
    {
        TFSagreEntidade w(host(), empresas);
        w.abrir();
        ASSERT_TRUE(activate(&w));
        auto* model = w.DBGrid1->model();
        struct Caso {
            QString digitado;
            QString fica;
            QString mensagem;
        };
        const QString recusa = QStringLiteral("Unidade Gestora \"%1\" Inválida!\rInforme o código do SAGRES, somente "
                                              "números, com no máximo seis dígitos.");
        const QList<Caso> casos{
            {QStringLiteral("2010030"), QStringLiteral("201002"), recusa.arg(QStringLiteral("2010030"))},
            {QStringLiteral("-201002"), QStringLiteral("201002"), recusa.arg(QStringLiteral("-201002"))},
            {QStringLiteral("999999"), QStringLiteral("999999"), QString()},
        };
        for (const Caso& k : casos) {
            msgs->clear();
            w.DBGrid1->setFocus();
            w.DBGrid1->setCurrentIndex(model->index(1, 2));
            typeHere(k.digitado);
            key(Qt::Key_Return);
            EXPECT_EQ(model->index(1, 2).data().toString(), k.fica) << k.digitado.toStdString();
            EXPECT_EQ(msgs->texts(), k.mensagem.isEmpty() ? QStringList() : QStringList{k.mensagem})
                << k.digitado.toStdString();
            EXPECT_FALSE(empresas.isEditing());
        }
        EXPECT_EQ(empresas.changeCount(), 1); // only the six-digit code
        w.btnOK->click();
        EXPECT_EQ(row(2).codigo.toInt(), 999999);
    }
    msgs->clear();
    empresas.open();
    ASSERT_TRUE(empresas.locate(QStringLiteral("EMPRESA"), {DbValue(3)}));
    empresas.edit();
    empresas.setValue(QStringLiteral("CODAUDESP"), DbValue(1234567));
    empresas.post();
    EXPECT_TRUE(msgs->shown().empty());
    empresas.cancelUpdates();
}
