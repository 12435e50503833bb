/*
 * Drives the law-amendment data module against a real database through its edit, save and cancel
 * calls, then checks the stored rows, the messages shown and whether a transaction is left open.
 * The LoaSave fixture refills AUTORCAM before its tests, and a scripted message service captures
 * what a user would have seen. The later tests do without that fixture: the transaction guard by
 * itself, the wording of refused rows, and the command routine tried on a fake control. Database
 * work goes through the one connection that host() returns, so a transaction left open by one test
 * would be found by the next.
 */
#include "RelationshipsTestSupport.h"

#include "generation/TelaControl.h"
#include "platform/db/Connection.h"
#include "platform/services/Errors.h"
#include "platform/services/MessageService.h"
#include "relationships/ComandoRelacionamento.h"
#include "relationships/SaveTransaction.h"
#include "relationships/TDM_AlteracaoLOA.h"

#include <gtest/gtest.h>

using namespace reltest;

namespace {

// Three laws of type 'LOA' (the budget law and two amendments) and a law of
// another kind; a trigger of the test refuses the protocol 999999/99, as the
// host's checks refuse a value.
class LoaSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The table outlives a test; clearing it first lets the fixed keys 1 to 4 be inserted
        // again.
        host().execute(QStringLiteral("DELETE FROM AUTORCAM"));
        // Law 2 is the one row that starts with a protocol; laws 1 and 3 start with null. Law 4
        // has another TIPOLEI and serves as the row that the module must leave out.
        const char* rows[] = {
            "INSERT INTO AUTORCAM (PK_AUTORCAM, LEI, NOME, DTLEI, TIPOLEI, LEI_ORCAMENTO) VALUES "
            "(1, '100/2025', 'LEI ORÇAMENTÁRIA', '2025-12-10', 'LOA', 'S')",
            "INSERT INTO AUTORCAM (PK_AUTORCAM, LEI, NOME, DTLEI, TIPOLEI, LEI_ORCAMENTO, CODTCE) VALUES "
            "(2, '12/2026', 'CRÉDITO SUPLEMENTAR', '2026-02-01', 'LOA', 'N', '000001/26')",
            "INSERT INTO AUTORCAM (PK_AUTORCAM, LEI, NOME, DTLEI, TIPOLEI, LEI_ORCAMENTO) VALUES "
            "(3, '15/2026', 'REMANEJAMENTO', '2026-03-01', 'LOA', 'N')",
            "INSERT INTO AUTORCAM (PK_AUTORCAM, LEI, NOME, TIPOLEI) VALUES (4, '90/2025', 'PPA', 'PPA')",
        };
        // The statements hold accented letters in UTF-8, so fromLatin1 would break each of them
        // into two wrong characters.
        for (const char* r : rows)
            host().execute(QString::fromUtf8(r));
        // The trigger's body names E_PROTOCOLO, so the exception has to exist before the trigger
        // is created.
        ensureTestExceptions();
        // The trigger stays in the database after the first test that creates it, hence the check.
        // It fires on updates alone, so the inserts above are not subject to it.
        if (!hasTrigger(QStringLiteral("T_AUTORCAM_TESTE")))
            host().executeRaw(QStringLiteral(
                "CREATE TRIGGER T_AUTORCAM_TESTE FOR AUTORCAM BEFORE UPDATE AS BEGIN "
                "IF (NEW.CODTCE = '999999/99') THEN EXCEPTION E_PROTOCOLO 'Protocolo recusado pelo teste'; END"));
    }

    // Asks the database and not the module's dataset, so it tells what was really written from
    // what is still pending. A null protocol comes back as an empty string, which the checks on
    // law 3 rely on.
    QString stored(int pk)
    {
        return host()
            .scalar(QStringLiteral("SELECT CODTCE FROM AUTORCAM WHERE PK_AUTORCAM = :PK"), {{QStringLiteral("PK"), pk}})
            .asString();
    }
    // Sets the protocol of the law with that key, as the grid does.
    void type(TDM_AlteracaoLOA& dm, int pk, const QString& protocolo)
    {
        // ASSERT_TRUE returns from this helper, not from the test that called it: with a key that
        // is not found, the failure is recorded and the test goes on without the edit.
        ASSERT_TRUE(dm.cdslei.locate(QStringLiteral("PK_AUTORCAM"), {DbValue(pk)}));
        // The row is left in edit state on purpose; the caller either posts it or leaves that to
        // the save.
        dm.cdslei.edit();
        dm.cdslei.fieldByName(QStringLiteral("CODTCE")).setAsString(protocolo);
    }

    // GoogleTest builds a new fixture object for each test, so the list of captured messages
    // starts empty every time.
    ScopedScriptedMessages msgs;
};

} // namespace

// Mixes a row already posted to the change log with one still in edit: both must reach the table
// in the same save, with a single message for the two.
TEST_F(LoaSave, CommitsEveryRowAndSaysSo)
{
    TDM_AlteracaoLOA dm(host());
    dm._Show();
    // Laws 1, 2 and 3; law 4 is of type 'PPA'.
    EXPECT_EQ(dm.cdslei.recordCount(), 3);
    EXPECT_TRUE(msgs->shown().empty());
    type(dm, 3, QStringLiteral("000045/26"));
    dm.cdslei.post();
    type(dm, 2, QStringLiteral("000002/26")); // still being edited: the save posts it
    EXPECT_EQ(dm._Salvar(), SaveOutcome::Saved);
    // An ASSERT and not an EXPECT, because the next line goes through the pointer to the last
    // message and needs one to be there.
    ASSERT_EQ(msgs->texts(), QStringList{QStringLiteral("Salvo com sucesso!!!")});
    EXPECT_EQ(msgs->last()->icon, MsgIcon::Information);
    EXPECT_EQ(stored(2), QStringLiteral("000002/26"));
    EXPECT_EQ(stored(3), QStringLiteral("000045/26"));
    // The save has emptied the change log, so the second save below has nothing to send.
    EXPECT_EQ(dm.cdslei.changeCount(), 0);
    EXPECT_FALSE(host().inTransaction());

    // Nothing changed: an empty apply, and still the success.
    msgs->clear();
    EXPECT_EQ(dm._Salvar(), SaveOutcome::Saved);
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Salvo com sucesso!!!")});
}

// Law 2 is acceptable and law 3 runs into the trigger, which shows that a save is all or nothing
// and that a failed one can be mended and repeated.
TEST_F(LoaSave, OneFailingRowWritesNothingAndNamesTheRow)
{
    TDM_AlteracaoLOA dm(host());
    dm._Show();
    type(dm, 2, QStringLiteral("000002/26"));
    dm.cdslei.post();
    // The dataset accepts this value and posts it locally; the refusal comes from the database,
    // once the save sends the update.
    type(dm, 3, QStringLiteral("999999/99"));
    dm.cdslei.post();
    EXPECT_EQ(dm._Salvar(), SaveOutcome::Failed);
    ASSERT_EQ(msgs->shown().size(), 1u);
    const QString text = msgs->last()->text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Erro ao salvar!!!\r\rNenhuma alteração foi gravada"))) << text.toStdString();
    // A refused row is named by its law number, followed by the trigger's own text without the
    // engine's wrapping.
    EXPECT_TRUE(text.contains(QStringLiteral("- Lei 15/2026: Protocolo recusado pelo teste"))) << text.toStdString();
    // Law 12/2026 was undone only because of the other row, so naming it would send the user to
    // the wrong place.
    EXPECT_FALSE(text.contains(QStringLiteral("12/2026")));
    EXPECT_FALSE(msgs->texts().contains(QStringLiteral("Salvo com sucesso!!!")));
    // The row that did apply was rolled back with the other.
    EXPECT_EQ(stored(2), QStringLiteral("000001/26"));
    // Law 3 began with a null protocol, so the empty string means that nothing was written.
    EXPECT_EQ(stored(3), QString());
    EXPECT_FALSE(host().inTransaction());
    // The change log is as it was: mending the refused row and saving again
    // writes both.
    EXPECT_EQ(dm.cdslei.changeCount(), 2);
    // Law 3 is already in the change log with the refused value, and this edit replaces it. It is
    // not posted here: _Salvar does that before applying.
    type(dm, 3, QStringLiteral("000003/26"));
    msgs->clear();
    EXPECT_EQ(dm._Salvar(), SaveOutcome::Saved);
    EXPECT_EQ(stored(2), QStringLiteral("000002/26"));
    EXPECT_EQ(stored(3), QStringLiteral("000003/26"));
}

// A conflict counts even when the two users changed different columns: the other one altered NOME,
// this one CODTCE, and the save is still refused because the row is no longer as it was read.
TEST_F(LoaSave, RowChangedByAnotherUserIsReported)
{
    TDM_AlteracaoLOA dm(host());
    dm._Show();
    // Has to come after _Show, so that the module still holds the old name; done earlier, it would
    // simply be read with the rest and there would be no conflict.
    host().execute(QStringLiteral("UPDATE AUTORCAM SET NOME = 'OUTRO USUÁRIO' WHERE PK_AUTORCAM = 2"));
    type(dm, 2, QStringLiteral("000002/26"));
    EXPECT_EQ(dm._Salvar(), SaveOutcome::Failed);
    ASSERT_EQ(msgs->shown().size(), 1u);
    EXPECT_TRUE(msgs->last()->text.contains(QStringLiteral("- Lei 12/2026: o registro foi alterado ou excluído por "
                                                           "outro usuário depois de lido")))
        << msgs->last()->text.toStdString();
    // The protocol is the one from SetUp, so the refused update left no trace.
    EXPECT_EQ(stored(2), QStringLiteral("000001/26"));
}

// Leaves one change of each kind behind, law 3 posted to the log and law 2 still in edit, since
// _Cancelar has to end the edit as well as empty the log.
TEST_F(LoaSave, CancelDiscardsEveryPendingChange)
{
    TDM_AlteracaoLOA dm(host());
    dm._Show();
    type(dm, 3, QStringLiteral("000003/26"));
    dm.cdslei.post();
    type(dm, 2, QStringLiteral("000009/26"));
    dm._Cancelar();
    EXPECT_FALSE(dm.cdslei.isEditing());
    EXPECT_EQ(dm.cdslei.changeCount(), 0);
    // Law 2 is located again so that the check does not depend on where the cancel leaves the
    // cursor.
    ASSERT_TRUE(dm.cdslei.locate(QStringLiteral("PK_AUTORCAM"), {DbValue(2)}));
    EXPECT_EQ(dm.cdslei.fieldByName(QStringLiteral("CODTCE")).asString(), QStringLiteral("000001/26"));
    // With the log empty this save applies nothing and succeeds; had the cancelled edit of law 3
    // survived, it would be written here and the next check would find it.
    EXPECT_EQ(dm._Salvar(), SaveOutcome::Saved);
    EXPECT_EQ(stored(3), QString());
    EXPECT_FALSE(host().inTransaction());
}

// A save never joins, nor commits, a transaction that someone else opened.
TEST_F(LoaSave, NeverRunsInsideAnotherTransaction)
{
    TDM_AlteracaoLOA dm(host());
    dm._Show();
    type(dm, 3, QStringLiteral("000003/26"));
    // The module was given this same connection, so the transaction opened here is the one its
    // save finds.
    host().startTransaction();
    // A write left uncommitted as a marker: if the save committed the foreign transaction, law 4
    // would read 'PENDENTE' after the rollback below, and not 'PPA'.
    host().execute(QStringLiteral("UPDATE AUTORCAM SET NOME = 'PENDENTE' WHERE PK_AUTORCAM = 4"));
    EXPECT_EQ(dm._Salvar(), SaveOutcome::Failed);
    ASSERT_EQ(msgs->shown().size(), 1u);
    EXPECT_TRUE(msgs->last()->text.startsWith(QStringLiteral("Erro ao salvar!!!")));
    EXPECT_TRUE(msgs->last()->text.contains(QStringLiteral("outra operação mantém uma transação aberta")))
        << msgs->last()->text.toStdString();
    // An ASSERT, because the rollback that follows needs a transaction to be open.
    ASSERT_TRUE(host().inTransaction()); // the other's work is still its own
    host().rollback();
    EXPECT_EQ(host().scalar(QStringLiteral("SELECT NOME FROM AUTORCAM WHERE PK_AUTORCAM = 4")).asString(),
              QStringLiteral("PPA"));
    EXPECT_EQ(stored(3), QString());
    // The refusal does not cost the user the typed protocol: the edit of law 3 is still pending.
    EXPECT_EQ(dm.cdslei.changeCount(), 1);
}

// An empty list brings a warning, not an error. The dataset is open all the same, so a later save
// applies nothing and reports success.
TEST_F(LoaSave, NoLawOfTypeLoa)
{
    host().execute(QStringLiteral("DELETE FROM AUTORCAM WHERE TIPOLEI = 'LOA'"));
    TDM_AlteracaoLOA dm(host());
    dm._Show();
    ASSERT_EQ(msgs->shown().size(), 1u);
    EXPECT_EQ(msgs->last()->text, QStringLiteral("Nenhuma Lei de alteração da LOA foi Encontrada Nessa Base de Dados!"));
    EXPECT_EQ(msgs->last()->icon, MsgIcon::Warning);
    EXPECT_TRUE(dm.cdslei.isActive());
    msgs->clear();
    EXPECT_EQ(dm._Salvar(), SaveOutcome::Saved);
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Salvo com sucesso!!!")});
}

// Two blocks do the same insert: the first leaves its scope without a commit and the row is gone,
// the second commits and the row stays.
TEST(SaveTransactionGuard, RollsBackUnlessCommitted)
{
    // Key 50 must be free, or the counts below would be wrong and the inserts could collide.
    host().execute(QStringLiteral("DELETE FROM AUTORCAM WHERE PK_AUTORCAM = 50"));
    {
        SaveTransaction t(host());
        host().execute(QStringLiteral("INSERT INTO AUTORCAM (PK_AUTORCAM, TIPOLEI) VALUES (50, 'LDO')"));
        // The second guard throws from its constructor. An object whose constructor throws has no
        // destructor run, so nothing here ends the outer transaction, as the next line confirms.
        EXPECT_THROW(SaveTransaction second(host()), AppError);
        EXPECT_TRUE(host().inTransaction());
    }
    EXPECT_FALSE(host().inTransaction());
    EXPECT_EQ(host().scalar(QStringLiteral("SELECT COUNT(*) FROM AUTORCAM WHERE PK_AUTORCAM = 50")).asInt(), 0);
    {
        SaveTransaction t(host());
        host().execute(QStringLiteral("INSERT INTO AUTORCAM (PK_AUTORCAM, TIPOLEI) VALUES (50, 'LDO')"));
        // Once committed, the guard must roll nothing back as it leaves the scope; the count of 1
        // after the block proves it.
        t.commit();
    }
    EXPECT_EQ(host().scalar(QStringLiteral("SELECT COUNT(*) FROM AUTORCAM WHERE PK_AUTORCAM = 50")).asInt(), 1);
    // This row was really committed, so it has to be removed by hand.
    host().execute(QStringLiteral("DELETE FROM AUTORCAM WHERE PK_AUTORCAM = 50"));
}

// A reason may come from three places. A raised exception gives its own text; several engine codes
// give a fixed sentence; an unlisted code gives the engine's message after a general opening, with
// its line breaks joined by " - ".
TEST(RefusedRows, ReasonsInPortuguese)
{
    // In the first case "Entidade travada" is picked out from between the exception's name and the
    // trigger's position. The case with no codes at all can be told by its message alone. Where
    // two different codes are given, the second still has to lead to the reason expected.
    struct Case {
        std::vector<long> codes;
        const char* message;
        const char* reason;
    } cases[] = {
        {{335544517, 335544517}, "exception 3\n-E_TRAVA\n-Entidade travada\n-At trigger 'T' line: 1, col: 1",
         "Entidade travada"},
        {{335544466}, "violation of FOREIGN KEY constraint \"FK_X\"",
         "existem registros que dependem deste, ou ele se refere a um registro que não existe"},
        {{335544665}, "violation of PRIMARY or UNIQUE KEY", "já existe um registro com esta chave"},
        {{335544569, 335544914}, "string right truncation",
         "o texto é maior do que a coluna da base de dados admite"},
        {{335544336}, "deadlock\n-update conflicts with concurrent update",
         "o registro está sendo alterado por outro usuário; tente novamente em instantes"},
        {{}, "Record not found or changed by another user",
         "o registro foi alterado ou excluído por outro usuário depois de lido; feche e abra a tela para ver os "
         "dados atuais"},
        {{335544321}, "arithmetic exception\n-numeric overflow",
         "erro da base de dados: arithmetic exception - numeric overflow"},
    };
    for (const Case& c : cases) {
        // Adds the engine's message to any failure, since the loop runs the same check for every
        // case.
        SCOPED_TRACE(c.message);
        ReconcileError e;
        e.engineCodes = c.codes;
        e.message = QString::fromUtf8(c.message);
        EXPECT_EQ(descreveRecusa(e), QString::fromUtf8(c.reason));
    }
}

namespace {

// A control of a control record that notes what is done to it.
class FakeControl : public TelaControl {
public:
    // The fake holds its state in public fields, so a test can read what the routine did to it
    // without going through the interface.
    QString name() const override { return QStringLiteral("controle"); }
    QString text() const override { return m_text; }
    void setText(const QString& t) override { m_text = t; }
    void setVisible(bool on) override { visible = on; }
    // Fixed, and so independent of the visible field, which is what records the calls to
    // setVisible.
    bool isShown() const override { return true; }
    void setFocus() override { ++focus; }
    void click() override { ++clicks; }
    void addItem(const QString& i) override { items << i; }
    void clearItems() override { items.clear(); }
    int itemCount() const override { return static_cast<int>(items.size()); }
    // QStringList::value returns an empty string for a position outside the list, where at() would
    // assert.
    QString itemText(int i) const override { return items.value(i); }
    int currentIndex() const override { return index; }
    void setCurrentIndex(int i) override { index = i; }

    // The blanks at both ends show whether the routine trims what it reads.
    QString m_text = QStringLiteral(" texto ");
    QStringList items;
    // Not zero, so that an index really read from the control differs from the 0 that an empty
    // result converts to.
    int index = 2;
    int focus = 0;
    int clicks = 0;
    bool visible = false;
};

} // namespace

// The four command objects share one control and one result, so the calls must stay in this order:
// later checks count on the items, text and clicks that earlier calls left.
TEST(CommandRoutine, EachDataModuleAnswersOnlyItsOwnWords)
{
    using V = ComandoRelacionamento::Vocabulario;
    const ComandoRelacionamento um9(V::TDM_UM9);
    const ComandoRelacionamento acerto(V::TDM_Acerto);
    const ComandoRelacionamento conta(V::TDM_ContaCorrentePI);
    const ComandoRelacionamento destravar(V::TDM_Destravar);
    FakeControl c;
    QVariant r;

    um9.Comando(QStringLiteral("ADD"), QStringLiteral("COMBOBOX"), &c, QStringLiteral("01 - PREFEITURA"), r);
    // TDM_UM9 adds with ADD and TDM_Acerto with ADICIONAR. The value "não" goes with the word that
    // belongs to the other, and would turn up in the list if it were obeyed.
    acerto.Comando(QStringLiteral("ADD"), QStringLiteral("COMBOBOX"), &c, QStringLiteral("não"), r);
    acerto.Comando(QStringLiteral("ADICIONAR"), QStringLiteral("COMBOBOX"), &c, QStringLiteral("02 - CÂMARA"), r);
    um9.Comando(QStringLiteral("ADICIONAR"), QStringLiteral("COMBOBOX"), &c, QStringLiteral("não"), r);
    EXPECT_EQ(c.items, (QStringList{QStringLiteral("01 - PREFEITURA"), QStringLiteral("02 - CÂMARA")}));

    conta.Comando(QStringLiteral("COUNT"), QStringLiteral("COMBOBOX"), &c, QVariant(), r);
    EXPECT_EQ(r.toInt(), 2);
    // Positions count from zero, so item 1 of the two is the second.
    conta.Comando(QStringLiteral("ITEM"), QStringLiteral("COMBOBOX"), &c, 1, r);
    EXPECT_EQ(r.toString(), QStringLiteral("02 - CÂMARA"));
    um9.Comando(QStringLiteral("PEGA_TEXTO"), QStringLiteral("EDIT"), &c, QVariant(), r);
    EXPECT_EQ(r.toString(), QStringLiteral(" texto ")); // untrimmed
    destravar.Comando(QStringLiteral("PEGA_INDEX"), QStringLiteral("RADIOGROUP"), &c, QVariant(), r);
    EXPECT_EQ(r.toInt(), 2);

    // Unknown words, unknown kinds, other cases: nothing happens, the result stays.
    r = QStringLiteral("antes");
    // Three near misses in a row: a known word for the wrong kind of control, the right word in
    // lower case, and a word that is not in the vocabulary.
    um9.Comando(QStringLiteral("PEGA_TEXTO"), QStringLiteral("DATE"), &c, QVariant(), r);
    um9.Comando(QStringLiteral("pega_texto"), QStringLiteral("EDIT"), &c, QVariant(), r);
    um9.Comando(QStringLiteral("VOAR"), QStringLiteral("EDIT"), &c, QVariant(), r);
    EXPECT_EQ(r.toString(), QStringLiteral("antes"));
    // One letter apart: TDM_UM9 clears a list with LIMPA and ignores LIMPAR, which TDM_Acerto uses
    // below to clear an edit.
    um9.Comando(QStringLiteral("LIMPAR"), QStringLiteral("COMBOBOX"), &c, QVariant(), r);
    EXPECT_EQ(c.items.size(), 2);
    um9.Comando(QStringLiteral("LIMPA"), QStringLiteral("COMBOBOX"), &c, QVariant(), r);
    EXPECT_TRUE(c.items.isEmpty());

    um9.Comando(QStringLiteral("MOSTRAR"), QStringLiteral("LABEL"), &c, false, r);
    EXPECT_TRUE(c.visible); // shown whatever the value
    um9.Comando(QStringLiteral("CLICK"), QStringLiteral("BITBTN"), &c, QVariant(), r);
    // TDM_Acerto does not answer CLICK, so the count stays at 1 after both calls.
    acerto.Comando(QStringLiteral("CLICK"), QStringLiteral("BITBTN"), &c, QVariant(), r);
    EXPECT_EQ(c.clicks, 1);
    acerto.Comando(QStringLiteral("LIMPAR"), QStringLiteral("EDIT"), &c, QVariant(), r);
    EXPECT_EQ(c.m_text, QString());
    um9.Comando(QStringLiteral("TEXTO"), QStringLiteral("LABEL"), &c, QStringLiteral("Corrigido"), r);
    EXPECT_EQ(c.m_text, QStringLiteral("Corrigido"));
    um9.Comando(QStringLiteral("ITEMINDEX"), QStringLiteral("COMBOBOX"), &c, 0, r);
    EXPECT_EQ(c.index, 0);
    // No check follows, because the point is that a null control is passed over without a crash.
    um9.Comando(QStringLiteral("TEXTO"), QStringLiteral("LABEL"), nullptr, QStringLiteral("x"), r);
}
