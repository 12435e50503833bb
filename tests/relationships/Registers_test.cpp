/*
 * Drives the register windows and their data modules against the test database: bank-account
 * dates, payroll grouping codes, expense orderers and SIAFIC responsible persons. A test seeds
 * entities 71 to 73, clears its own table or accounts, opens a window with abrir, acts through its
 * buttons and fields, and reads the result back by SQL. The windows alternate between a consulting
 * and an editing state, and a refused save must leave the editing state with the typed text
 * intact. Messages are either scripted, with answers queued before the click that asks, or shown
 * in real boxes, in which case the action is run from the event loop. The database is shared by
 * the tests, so seeding has to come before a window loads its rows.
 */
#include "RelationshipsTestSupport.h"
#include "controls/RealMessageBoxes.h"

#include "controls/TDBEdit.h"
#include "controls/TDBGrid.h"
#include "controls/TEvDBDateEdit.h"
#include "controls/TEvDateEdit.h"
#include "controls/TextFit.h"
#include "platform/services/ErrorSink.h"
#include "platform/services/MessageService.h"
#include "relationships/Registers.h"
#include "relationships/TDM_ContaCorrentePI.h"
#include "relationships/gui/RegisterWindows.h"
#include "relationships/gui/TfrmContaCorrentePI.h"
#include "shell/AppException.h"
#include "support/DesktopFonts.h"
#include "support/TextsWhole.h"

#include "controls/DataSource.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace reltest;

namespace {

// Each check digit comes from a weighted sum modulo 11. For 529982247 the weights 10 down to 2
// give 295, remainder 9, digit 11 - 9 = 2; with that digit added, the weights 11 down to 2 give
// 347, remainder 6, digit 5. The ending is therefore 25, and changing it to 26 makes the number
// invalid.
const QString CpfValido = QStringLiteral("52998224725");
const QString OutroCpfValido = QStringLiteral("11144477735");

// Returns a single value, so a test that needs several rows joins them in the query with LIST.
QString registerValue(const QString& sql, const SqlParams& p = {})
{
    return host().scalar(sql, p).asString();
}

// Also used to read a generated key, where the number matters only for being above zero.
int count(const QString& sql, const SqlParams& p = {})
{
    return static_cast<int>(host().scalar(sql, p).asInt());
}

// Entities 71 to 73 and their bank accounts (two of 71, one of 73).
void seedEntidades()
{
    Connection& c = host();
    // UPDATE OR INSERT makes the seeding repeatable: an entity that is already there only gets its
    // name back. Other entities in the table are left alone, so tests that cover all entities
    // count them first.
    for (int e : {71, 72, 73})
        c.execute(QStringLiteral("UPDATE OR INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (:E, :N) MATCHING (EMPRESA)"),
                  {{QStringLiteral("E"), e}, {QStringLiteral("N"), QStringLiteral("Entidade %1").arg(e)}});
}

void seedContas()
{
    // The entities come first because the accounts refer to them and the windows show their names.
    seedEntidades();
    Connection& c = host();
    // Only accounts beginning with 97 are cleared. Other accounts may remain, so tests on the
    // consolidated list look for a code in it and do not compare the list whole.
    c.execute(QStringLiteral("DELETE FROM DESCON WHERE CONTA STARTING WITH '97'"));
    struct C {
        const char* conta;
        int empresa;
    };
    // The three accounts start with the same date, so any difference found later was made by the
    // test.
    for (const C& k : {C{"97001", 71}, C{"97002", 71}, C{"97003", 73}})
        c.execute(QStringLiteral("INSERT INTO DESCON (CONTA, BANCO, AGENCIA, BALCO, RECUR, EMPRESA, DT_INSERIR) "
                                 "VALUES (:C, '001', '1234', '111', 'Movimento', :E, '2026-01-01')"),
                  {{QStringLiteral("C"), QString::fromLatin1(k.conta)}, {QStringLiteral("E"), k.empresa}});
}

QString datasContas()
{
    // Reads the stored dates, not the window's. The inner query orders the accounts so the joined
    // text is predictable, and COALESCE keeps an account without a date in it: joined to a null,
    // its entry would be null and LIST would skip it.
    return registerValue(QStringLiteral("SELECT LIST(CONTA || '=' || COALESCE(DT_INSERIR, ''), ' ') FROM "
                                "(SELECT CONTA, DT_INSERIR FROM DESCON WHERE CONTA STARTING WITH '97' ORDER BY CONTA)"));
}

// Unlike a walk to the end, this stops on the last record and leaves it current, so a test can
// read that row's fields straight afterwards. An empty data set gives an empty list.
QStringList contasListadas(ClientDataSet& ds)
{
    QStringList l;
    for (ds.first(); !ds.eof(); ds.next()) {
        l << ds.fieldByName(QStringLiteral("CONTA")).asString().trimmed();
        if (ds.recNo() == ds.recordCount())
            break;
    }
    return l;
}

// The editing state: saving and cancelling are possible, while starting another operation or
// leaving the window is not, and the entity field and its button can be used.
bool modoEdicao(RegisterWindow& w)
{
    return w.btnOK->isEnabled() && w.BitCancelar->isEnabled() && !w.BitInserir->isEnabled()
        && !w.BitAlterar->isEnabled() && !w.BitExcluir->isEnabled() && !w.btncancelar->isEnabled()
        && w.DBEdit2->isEnabled() && w.btnPasta1->isEnabled();
}

// The opposite state, written out in full and not as a negation of modoEdicao: a window with its
// buttons half switched satisfies neither.
bool modoConsulta(RegisterWindow& w)
{
    return !w.btnOK->isEnabled() && !w.BitCancelar->isEnabled() && w.BitInserir->isEnabled()
        && w.BitAlterar->isEnabled() && w.BitExcluir->isEnabled() && w.btncancelar->isEnabled()
        && !w.DBEdit2->isEnabled() && !w.btnPasta1->isEnabled();
}

// Puts the text in without a keystroke or a change of focus, so the checks made on leaving a field
// do not run and the save is tested alone. Tests of those checks type with typeHere instead.
void escreve(TDBEdit* e, const QString& texto)
{
    e->setText(texto);
}

// The database's own check of an orderer: "Recusado" in entity 73 is
// refused on insertion with "Entidade travada".
void recusaOrdenadorPelaBase()
{
    // The exceptions must exist before the trigger is created, since its body names one of them.
    ensureTestExceptions();
    // The trigger stays in the database once created. Its condition asks for entity 73 and one
    // exact name, so it does not disturb tests that use other names.
    if (!hasTrigger(QStringLiteral("ZZ_TEST_ORDENADOR_RECUSA")))
        host().executeRaw(QStringLiteral("CREATE TRIGGER ZZ_TEST_ORDENADOR_RECUSA FOR ZUDAZ_ORDENADOR BEFORE INSERT AS "
                                         "BEGIN IF (NEW.UNIDADE = 73 AND NEW.NOME = 'Recusado') THEN "
                                         "EXCEPTION E_ENTIDADE_TRAVADA 'Entidade travada'; END"));
}

} // namespace

// ---- bank-account configuration ------------------------------------------

TEST(BankAccountConfiguration, FiltersByEntityAndChangesOnlyTheListedAccountsOnSave)
{
    ScopedScriptedMessages msgs;
    seedContas();
    TDM_ContaCorrentePI d(host());
    const QStringList itens = d._CarregarCombo();
    EXPECT_EQ(itens.first(), QStringLiteral("00 - CONSOLIDADO"));
    EXPECT_TRUE(itens.contains(QStringLiteral("73 - Entidade 73")));
    // No entity has been applied yet, so loading the combo box has already listed the accounts of
    // all entities.
    EXPECT_TRUE(contasListadas(d.cdsConta()).contains(QStringLiteral("97003")));

    ASSERT_TRUE(d._Aplicar(QStringLiteral("73 - Entidade 73")));
    // The walk leaves the only listed account, 97003, as the current row, whose date is read after
    // the change below.
    EXPECT_EQ(contasListadas(d.cdsConta()), QStringList{QStringLiteral("97003")});

    // Every listed account to the date, nothing stored before the save.
    ASSERT_TRUE(d._Alterar(QDate(2026, 4, 1)));
    EXPECT_EQ(d.cdsConta().fieldByName(QStringLiteral("DT_INSERIR")).asDate(), QDate(2026, 4, 1));
    // The new date is in the data set only; all three stored dates are still the first of January.
    EXPECT_EQ(datasContas(), QStringLiteral("97001=2026-01-01 97002=2026-01-01 97003=2026-01-01"));
    EXPECT_EQ(d._Gravar(), SaveOutcome::Saved);
    // The save writes 97003 alone: the accounts outside the filter keep their dates.
    EXPECT_EQ(datasContas(), QStringLiteral("97001=2026-01-01 97002=2026-01-01 97003=2026-04-01"));
    EXPECT_EQ(msgs->texts().last(), QStringLiteral("Informações Salvas Com Sucesso!"));

    // "Aplicar" after a change drops it.
    ASSERT_TRUE(d._Aplicar(QStringLiteral("71 - Entidade 71")));
    ASSERT_TRUE(d._Alterar(QDate(2026, 5, 1)));
    // Two accounts of entity 71 have an unsaved date of 1 May here; applying another filter
    // reloads the list without them.
    ASSERT_TRUE(d._Aplicar(QStringLiteral("00 - CONSOLIDADO")));
    EXPECT_EQ(d.cdsConta().changeCount(), 0);
    EXPECT_TRUE(contasListadas(d.cdsConta()).contains(QStringLiteral("97001")));
    // A save with nothing pending still reports success and leaves the stored dates as they were.
    EXPECT_EQ(d._Gravar(), SaveOutcome::Saved);
    EXPECT_EQ(datasContas(), QStringLiteral("97001=2026-01-01 97002=2026-01-01 97003=2026-04-01"));
    // The save must close its transaction, or the tests that follow would run inside it.
    EXPECT_FALSE(host().inTransaction());
}

TEST(BankAccountConfiguration, RefusesAnEmptyDateAndAnItemWithoutEntity)
{
    ScopedScriptedMessages msgs;
    seedContas();
    TDM_ContaCorrentePI d(host());
    d._CarregarCombo();
    // A default QDate is invalid; it is refused before any row is touched, so the change count
    // stays at zero.
    EXPECT_FALSE(d._Alterar(QDate()));
    EXPECT_EQ(d.cdsConta().changeCount(), 0);
    // A quote or any text that does not begin with a code filters nothing.
    EXPECT_FALSE(d._Aplicar(QStringLiteral("' OR 1=1 --")));
    EXPECT_FALSE(d._Aplicar(QString()));
    // One message for the date and one for each refused item, in the order of the calls.
    EXPECT_EQ(msgs->texts(), (QStringList{QStringLiteral("Data Inválida!"), QStringLiteral("Selecione uma Entidade ..."),
                                          QStringLiteral("Selecione uma Entidade ...")}));
    EXPECT_EQ(datasContas(), QStringLiteral("97001=2026-01-01 97002=2026-01-01 97003=2026-01-01"));
    // Codes above 99 are read whole.
    EXPECT_EQ(TDM_ContaCorrentePI::codigoDoItem(QStringLiteral("105 - Fundo")), 105);
}

TEST(BankAccountConfiguration, WindowChangesEveryListedAccount)
{
    ScopedScriptedMessages msgs;
    seedContas();
    TfrmContaCorrentePI w(host());
    w.abrir();
    EXPECT_EQ(w.cboEnt->currentText(), QStringLiteral("00 - CONSOLIDADO"));
    w.cboEnt->setCurrentText(QStringLiteral("71 - Entidade 71"));
    w.BitAplicar->click();
    // Entity 71 owns 97001 and 97002, so the grid must show exactly two rows before the date is
    // changed.
    EXPECT_EQ(w.wwDBGrid1->model()->rowCount(), 2);
    w.BitAlterar->click(); // no date yet
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Data Inválida!")});
    w.EvDateEdit1->setDate(QDate(2026, 6, 1));
    // One click changes both listed accounts, not just the current row, and the save then stores
    // them; 97003 belongs to entity 73 and keeps its date.
    w.BitAlterar->click();
    w.btnOK->click();
    EXPECT_EQ(datasContas(), QStringLiteral("97001=2026-06-01 97002=2026-06-01 97003=2026-01-01"));
}

namespace {

// The window on entity 71's accounts, shown and active.
void mostraContasDe71(TfrmContaCorrentePI& w)
{
    w.abrir();
    w.cboEnt->setCurrentText(QStringLiteral("71 - Entidade 71"));
    w.BitAplicar->click();
    // The window must be active for typed keys to reach its grid. A failed ASSERT here ends this
    // helper only, not the test that called it.
    ASSERT_TRUE(activate(&w));
}

} // namespace

// The "Data" column reads whole in the usual and a larger desktop font; a
// date is typed there as its digits (the slashes come by themselves), and
// one that is no date is answered in Portuguese.
TEST(BankAccountConfiguration, TheDateIsTypedAsItsDigitsAndReadsWhole)
{
    // The program's error handling, as the program installs it.
    InstalaTratadorExcecao();
    // The destructor removes the error sink on any exit, including an ASSERT that returns early,
    // so the handler installed above does not reach later tests.
    struct Restore {
        ~Restore() { setErrorSink(nullptr); }
    } restore;
    for (const DesktopFont& f : desktopFonts()) {
        SCOPED_TRACE(f.name);
        const ScopedApplicationFont font(f.font);
        // Messages and accounts are renewed for each font, so the counts start at zero and both
        // dates at 01/01/2026.
        ScopedScriptedMessages msgs;
        seedContas();
        TfrmContaCorrentePI w(host());
        mostraContasDe71(w);
        TDBGrid* grade = w.wwDBGrid1;
        // The column is found by its field, so the test does not depend on the order of the grid's
        // columns.
        const int coluna = grade->columnOfField(QStringLiteral("DT_INSERIR"));
        ASSERT_EQ(grade->model()->rowCount(), 2);
        for (int linha = 0; linha < 2; ++linha) {
            const QString data = grade->model()->index(linha, coluna).data().toString();
            EXPECT_EQ(data, QStringLiteral("01/01/2026"));
            // The date has to fit in the column at the current font, as measured by the grid's own
            // cell rule.
            EXPECT_GE(grade->columnWidth(coluna), TextFit::cellWidth(*grade, data));
        }
        grade->setCurrentIndex(grade->model()->index(0, coluna));
        grade->setFocus();
        // Typing opens the cell's editor; the digits 15022026 become 15/02/2026 and Enter commits
        // them without a message.
        typeHere(QStringLiteral("15022026"));
        key(Qt::Key_Return);
        EXPECT_TRUE(msgs->texts().isEmpty()) << msgs->texts().join(u'|').toStdString();
        EXPECT_EQ(grade->model()->index(0, coluna).data().toString(), QStringLiteral("15/02/2026"));

        grade->setCurrentIndex(grade->model()->index(1, coluna));
        grade->setFocus();
        // All eight places are filled, so the entry is complete, but day 32 of month 13 is no
        // date. The message repeats it as 32/13/2026 and the cell goes back to its old value.
        typeHere(QStringLiteral("32132026"));
        key(Qt::Key_Return);
        // This is the only message so far, since the valid date above raised none.
        ASSERT_EQ(msgs->texts().size(), 1);
        EXPECT_EQ(msgs->texts()[0], QStringLiteral("Data ou Número Inválido.\r\"32/13/2026\" não é uma data válida: "
                                                   "digite-a como dd/mm/aaaa."));
        EXPECT_EQ(grade->model()->index(1, coluna).data().toString(), QStringLiteral("01/01/2026"));
        // The date accepted in the first row is still unsaved, so an answer is queued for the
        // question on closing; "No" leaves the stored dates alone.
        msgs->queueAnswer(BtnNo);
        w.btncancelar->click();
    }
}

// An incomplete date in the "Data" column, left with Enter, brings the
// message in a real box once; the cell keeps the digits typed, and the date
// completed is written. (Answering the box used to end the program.)
TEST(BankAccountConfiguration, AnIncompleteDateSurvivesTheRealMessageBox)
{
    seedContas();
    // Real boxes take the focus away from the cell's editor and give it back, which scripted
    // messages do not do.
    RealMessageBoxes boxes;
    TfrmContaCorrentePI w(host());
    mostraContasDe71(w);
    TDBGrid* grade = w.wwDBGrid1;
    const int coluna = grade->columnOfField(QStringLiteral("DT_INSERIR"));
    grade->setCurrentIndex(grade->model()->index(0, coluna));
    grade->setFocus();
    typeHere(QStringLiteral("1502"));
    // Enter opens a box that waits for its answer, so the key is sent from the event loop, as a
    // user's key would arrive, and not straight from the test.
    fromTheEventLoop([] { key(Qt::Key_Return); });
    EXPECT_EQ(boxes.texts(), QStringList{invalidInputMessage()});
    ASSERT_TRUE(w.isVisible());
    ASSERT_TRUE(grade->isEditingCell());
    // After the box closes, the focus has to be back in the cell's own editor, or the remaining
    // digits would go elsewhere.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // displayText shows the blanks of the input mask, which text() would drop, so it tells that
    // the four digits typed are kept and the year is still open.
    EXPECT_EQ(editor->displayText(), QStringLiteral("15/02/____"));
    // Typing goes on where it stopped: 1502 and 2026 together make 15/02/2026.
    typeHere(QStringLiteral("2026"));
    fromTheEventLoop([] { key(Qt::Key_Return); });
    EXPECT_FALSE(grade->isEditingCell());
    EXPECT_EQ(grade->model()->index(0, coluna).data().toString(), QStringLiteral("15/02/2026"));
    // The list still holds the one message from before: completing the date raised no second box.
    EXPECT_EQ(boxes.texts(), QStringList{invalidInputMessage()});
    // The completed date is unsaved, so the window asks before it closes; the answer must be ready
    // before the click.
    boxes.queueAnswer(QMessageBox::No);
    fromTheEventLoop([&] { w.btncancelar->click(); });
}

// ---- CPF -----------------------------------------------------------------

TEST(Registers, CpfRules)
{
    using C = RegisterDataModule::Cpf;
    // Dots, hyphens and blanks are dropped, and any other character makes the number invalid.
    // Fewer than 11 digits is too short, more than 11 invalid, and exactly 11 must pass the check
    // digits. For 111222333 the sums are 90 and 126, with remainders 2 and 5, so the digits are 9
    // and 6: the ending 96 passes and 69 does not.
    const QList<QPair<QString, C>> casos{{QString(), C::Curto},
                                         {QStringLiteral("5299822472"), C::Curto},
                                         {CpfValido, C::Valido},
                                         {OutroCpfValido, C::Valido},
                                         {QStringLiteral("52998224726"), C::Invalido},
                                         {QStringLiteral("5299822472'"), C::Invalido},
                                         // As stored and as typed: with or without the punctuation.
                                         {QStringLiteral("529.982.247-25"), C::Valido},
                                         {QStringLiteral("111.222.333-96"), C::Valido},
                                         {QStringLiteral(" 111.222.333-96 "), C::Valido},
                                         {QStringLiteral("111 222 333 96"), C::Valido},
                                         {QStringLiteral("111.222.333-69"), C::Invalido},
                                         {QStringLiteral("111.222.333"), C::Curto},
                                         {QStringLiteral("111.222.333-9"), C::Curto},
                                         {QStringLiteral("111.222.333-961"), C::Invalido},
                                         {QStringLiteral("111/222.333-96"), C::Invalido}};
    for (const auto& [cpf, esperado] : casos)
        EXPECT_EQ(RegisterDataModule::classificaCpf(cpf), esperado) << cpf.toStdString();
}

// ---- payroll grouping codes ------------------------------------------------

TEST(PayrollGroupingRegister, InsertsWithTenCharacterCodeAndDispensedKey)
{
    ScopedScriptedMessages msgs;
    seedEntidades();
    host().execute(QStringLiteral("DELETE FROM ZUDAZ_TIPOFOLHA"));
    // The second argument is stored in the DB column of the rows this window inserts, as the query
    // after the save shows.
    TFrmTipoFolha w(host(), 4);
    w.abrir();
    EXPECT_TRUE(modoConsulta(w));

    w.BitInserir->click();
    EXPECT_TRUE(modoEdicao(w));
    // The list is locked while a row is typed, so the current record cannot change under the
    // fields.
    EXPECT_FALSE(w.DBGrid1->isEnabled());
    escreve(w.DBEdit1, QStringLiteral("42"));
    escreve(w.DBEdit3, QStringLiteral("Efetivos"));
    // No entity: the save stops with its message, nothing is stored and the
    // row stays open for the user to mend.
    w.btnOK->click();
    // The missing entity is the only complaint, although the code was typed short.
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("O Campo Entidade não pode Ficar Vázio!")});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZUDAZ_TIPOFOLHA")), 0);
    EXPECT_TRUE(modoEdicao(w));

    // An entity that does not exist (or a quote) is refused and cleared.
    msgs->clear();
    // The text is refused whole: "72'" is not read as 72 with its last character ignored.
    EXPECT_FALSE(w.findChild<TDM_TipoFolha*>()->Valida_entidade(QStringLiteral("72'")));
    EXPECT_FALSE(w.findChild<TDM_TipoFolha*>()->Valida_entidade(QStringLiteral("999")));
    EXPECT_EQ(msgs->texts(), (QStringList{QStringLiteral("Unidade Orçamentária não Encontrada!"),
                                          QStringLiteral("Unidade Orçamentária não Encontrada!")}));
    // A valid entity goes into the open row as well as its name into the label: DBEdit2 is never
    // written in this insertion, yet the row is stored with entity 72.
    EXPECT_TRUE(w.findChild<TDM_TipoFolha*>()->Valida_entidade(QStringLiteral("72")));
    EXPECT_EQ(w.lblEntidade->text(), QStringLiteral("Entidade 72"));
    // The stored form has ten characters, filled with zeros on the left: "42" becomes 0000000042.
    w.DBEdit1->setText(TDM_TipoFolha::codigoArmazenado(QStringLiteral("42")));
    msgs->clear();
    w.btnOK->click();
    EXPECT_TRUE(msgs->texts().isEmpty()) << msgs->texts().join(u'|').toStdString();
    EXPECT_TRUE(modoConsulta(w));
    // The separators make a shifted or empty column visible, and a null in any column would make
    // the whole text null.
    EXPECT_EQ(registerValue(QStringLiteral("SELECT CODIGO || '|' || DESCRICAO || '|' || EMPRESA || '|' || DB FROM ZUDAZ_TIPOFOLHA")),
              QStringLiteral("0000000042|Efetivos|72|4"));
    // No key was typed, so a value above zero was assigned by the register on saving.
    EXPECT_GT(count(QStringLiteral("SELECT PK_ZUDAZ_TIPOFOLHA FROM ZUDAZ_TIPOFOLHA")), 0);

    // Twelve characters keep their first ten; a second insertion gets its own key.
    EXPECT_EQ(TDM_TipoFolha::codigoArmazenado(QStringLiteral("123456789012")), QStringLiteral("1234567890"));
    // An empty code is filled up like any other and gives ten zeros, not an empty text.
    EXPECT_EQ(TDM_TipoFolha::codigoArmazenado(QString()), QStringLiteral("0000000000"));
    w.BitInserir->click();
    escreve(w.DBEdit1, QStringLiteral("0000000043"));
    escreve(w.DBEdit3, QStringLiteral("Comissionados"));
    escreve(w.DBEdit2, QStringLiteral("73"));
    w.btnOK->click();
    // Two different keys for two rows: the second insertion did not reuse the first one's.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT PK_ZUDAZ_TIPOFOLHA) FROM ZUDAZ_TIPOFOLHA")), 2);

    // Alter, cancel: nothing changes; delete: the current row goes at once.
    w.BitAlterar->click();
    EXPECT_TRUE(modoEdicao(w));
    escreve(w.DBEdit3, QStringLiteral("Outra"));
    w.BitCancelar->click();
    EXPECT_TRUE(modoConsulta(w));
    // Asked of the database, not the window: the cancelled text must not have been written at any
    // point.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZUDAZ_TIPOFOLHA WHERE DESCRICAO = 'Outra'")), 0);
    EXPECT_FALSE(host().inTransaction());
    // The deletion needs no save: the count falls from 2 to 1 right after the click.
    w.BitExcluir->click();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZUDAZ_TIPOFOLHA")), 1);
}

// A code already kept (in this entity or another) is refused with a message
// when inserted or when another row is changed to it; the row stays open.
TEST(PayrollGroupingRegister, RefusesARepeatedCode)
{
    ScopedScriptedMessages msgs;
    seedEntidades();
    host().execute(QStringLiteral("DELETE FROM ZUDAZ_TIPOFOLHA"));
    TFrmTipoFolha w(host(), 4);
    w.abrir();
    // Fills an insertion and presses OK. When the save is refused the window stays in the editing
    // state, and the caller has to cancel before inserting again.
    auto insere = [&](const QString& codigo, const QString& descricao, const QString& entidade) {
        w.BitInserir->click();
        escreve(w.DBEdit1, codigo);
        escreve(w.DBEdit3, descricao);
        escreve(w.DBEdit2, entidade);
        w.btnOK->click();
    };
    insere(QStringLiteral("0000000042"), QStringLiteral("Efetivos"), QStringLiteral("72"));
    insere(QStringLiteral("0000000043"), QStringLiteral("Comissionados"), QStringLiteral("73"));
    ASSERT_TRUE(msgs->texts().isEmpty()) << msgs->texts().join(u'|').toStdString();
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZUDAZ_TIPOFOLHA")), 2);

    // The message names the entity that already holds the code, 72, not the entity 73 of the row
    // being typed.
    const QString repetido = QStringLiteral("O Código de Agrupamento 0000000042 já está cadastrado (entidade 72)!\r"
                                            "Informe outro código.");
    // The code is typed short on purpose: it is compared in its stored form, so 42 collides with
    // 0000000042.
    insere(QStringLiteral("42"), QStringLiteral("Outros efetivos"), QStringLiteral("73"));
    EXPECT_EQ(msgs->texts(), QStringList{repetido});
    EXPECT_TRUE(modoEdicao(w));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZUDAZ_TIPOFOLHA")), 2);
    w.BitCancelar->click();
    EXPECT_TRUE(modoConsulta(w));

    // Changing the second row to the first one's code: refused too; its own
    // code saved again is not a repetition.
    msgs->clear();
    // Alterar works on the current row, so the second row has to be made current first.
    ASSERT_TRUE(w.findChild<TDM_TipoFolha*>()->lista().locate(QStringLiteral("CODIGO"), {DbValue(QStringLiteral("0000000043"))}));
    w.BitAlterar->click();
    escreve(w.DBEdit1, QStringLiteral("0000000042"));
    w.btnOK->click();
    EXPECT_EQ(msgs->texts(), QStringList{repetido});
    EXPECT_TRUE(modoEdicao(w));
    msgs->clear();
    // Putting the row's own code back must pass: the search for a repetition leaves out the row
    // being changed, or no existing row could ever be saved again.
    escreve(w.DBEdit1, QStringLiteral("0000000043"));
    escreve(w.DBEdit3, QStringLiteral("Comissionados e contratados"));
    w.btnOK->click();
    EXPECT_TRUE(msgs->texts().isEmpty()) << msgs->texts().join(u'|').toStdString();
    // Both rows keep their codes and entities, so neither refused attempt changed anything.
    EXPECT_EQ(registerValue(QStringLiteral("SELECT LIST(CODIGO || ':' || EMPRESA, ' ') FROM (SELECT CODIGO, EMPRESA FROM "
                                   "ZUDAZ_TIPOFOLHA ORDER BY CODIGO)")),
              QStringLiteral("0000000042:72 0000000043:73"));
    EXPECT_FALSE(host().inTransaction());
}

// A description typed with a character the database's code page lacks is
// refused by a real message box that names it; nothing is stored and the
// row stays open with what was typed. Corrected in place, the accented
// text is stored and read back exactly, the code page's own specials
// included.
TEST(PayrollGroupingRegister, ACharacterTheDatabaseCannotHoldIsNamedInARealMessageBox)
{
    seedEntidades();
    host().execute(QStringLiteral("DELETE FROM ZUDAZ_TIPOFOLHA"));
    RealMessageBoxes boxes;
    TFrmTipoFolha w(host(), 4);
    w.abrir();
    // Keys are typed for real in this test, and they reach the field only while the window is
    // active.
    ASSERT_TRUE(activate(&w));
    w.BitInserir->click();
    escreve(w.DBEdit1, QStringLiteral("0000000044"));
    escreve(w.DBEdit2, QStringLiteral("72"));
    w.DBEdit3->setFocus();
    typeHere(QStringLiteral("Efetivos ✓"));
    // The field itself accepts the character; the refusal comes later, when the row is written.
    ASSERT_EQ(w.DBEdit3->text(), QStringLiteral("Efetivos ✓"));
    fromTheEventLoop([&] { w.btnOK->click(); });
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts().front().contains(QStringLiteral("Nenhuma alteração foi gravada")))
        << boxes.texts().front().toStdString();
    // The box shows the character together with its code point, so it can be found even when the
    // font does not draw it.
    EXPECT_TRUE(boxes.texts().front().contains(QStringLiteral("\"✓\" (U+2713)"))) << boxes.texts().front().toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZUDAZ_TIPOFOLHA")), 0);
    EXPECT_TRUE(modoEdicao(w));
    // The field has to stay open for typing after the failed write, with the rejected text still
    // in it for the user to correct.
    EXPECT_FALSE(w.DBEdit3->isReadOnly());
    EXPECT_EQ(w.DBEdit3->text(), QStringLiteral("Efetivos ✓"));
    EXPECT_FALSE(host().inTransaction());

    // Corrected in place, as the code page has it.
    boxes.clear();
    // The dash and the euro sign lie outside Latin-1, so a conversion through plain Latin-1 would
    // lose them while still passing the accented letters.
    const QString descricao = QStringLiteral("AÇÃO – São João € 1");
    // The message box took the activation, so the window is activated again before more keys are
    // typed.
    ASSERT_TRUE(activate(&w));
    w.DBEdit3->setFocus();
    // Selecting the old text makes the typing replace it, not add to it.
    w.DBEdit3->selectAll();
    typeHere(descricao);
    ASSERT_EQ(w.DBEdit3->text(), descricao);
    fromTheEventLoop([&] { w.btnOK->click(); });
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
    EXPECT_TRUE(modoConsulta(w));
    EXPECT_EQ(registerValue(QStringLiteral("SELECT DESCRICAO FROM ZUDAZ_TIPOFOLHA")), descricao);
    // The same text sent as a parameter must find the row, which checks the conversion towards the
    // database, while the query before checks the way back.
    EXPECT_EQ(registerValue(QStringLiteral("SELECT COUNT(*) FROM ZUDAZ_TIPOFOLHA WHERE DESCRICAO = :D"),
                            {{QStringLiteral("D"), descricao}}),
              QStringLiteral("1"));
    // The window's own list must also show the text as stored, without being reopened.
    EXPECT_EQ(w.findChild<TDM_TipoFolha*>()->lista().fieldByName(QStringLiteral("DESCRICAO")).asString().trimmed(),
              descricao);
}

// Whatever the database refuses at the write (a character its code page
// lacks, a check of its own), on an insertion and on an alteration: a real
// box says why, nothing of the attempt is stored, the fields stay editable
// with what was typed, and the value corrected in place is saved by a second
// "Ok" and read back, on the row typed (an alteration adds no row).
TEST(PayrollGroupingRegister, ARowTheDatabaseRefusesIsCorrectedInPlace)
{
    seedEntidades();
    ensureTestExceptions();
    Connection& c = host();
    // Fires on insertion and on alteration, but only for the exact description "Recusada"; the
    // corrected descriptions pass. It stays in the database once created.
    if (!hasTrigger(QStringLiteral("ZZ_TEST_TIPOFOLHA_RECUSA")))
        c.executeRaw(QStringLiteral("CREATE TRIGGER ZZ_TEST_TIPOFOLHA_RECUSA FOR ZUDAZ_TIPOFOLHA BEFORE INSERT OR UPDATE "
                                    "AS BEGIN IF (NEW.DESCRICAO = 'Recusada') THEN "
                                    "EXCEPTION E_PROTOCOLO 'Descrição recusada pela base'; END"));
    // One case is a first text that is refused, a piece of the reason the box must give, and the
    // text that replaces it. alteracao chooses between changing the existing row and inserting a
    // new one.
    struct Caso {
        const char* nome;
        bool alteracao;
        QString recusada;
        QString motivo; // in the box
        QString corrigida;
    };
    const Caso casos[] = {
        {"character the code page lacks, inserted", false, QStringLiteral("Efetivos ✓"),
         QStringLiteral("\"✓\" (U+2713)"), QStringLiteral("Efetivos")},
        {"the database's own check, inserted", false, QStringLiteral("Recusada"),
         QStringLiteral("Descrição recusada pela base"), QStringLiteral("Aceita")},
        {"the database's own check, altered", true, QStringLiteral("Recusada"),
         QStringLiteral("Descrição recusada pela base"), QStringLiteral("Comissionados")},
        {"character the code page lacks, altered", true, QStringLiteral("Contratados ☺"),
         QStringLiteral("\"☺\" (U+263A)"), QStringLiteral("Contratados")},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // Each case starts from the same single row, 0000000041. It is the row altered in two
        // cases, and in the two insertions it shows that other rows are left alone.
        c.execute(QStringLiteral("DELETE FROM ZUDAZ_TIPOFOLHA"));
        c.execute(QStringLiteral("INSERT INTO ZUDAZ_TIPOFOLHA (PK_ZUDAZ_TIPOFOLHA, CODIGO, DESCRICAO, EMPRESA, DB) "
                                 "VALUES (900, '0000000041', 'Antiga', 71, 4)"));
        RealMessageBoxes boxes;
        TFrmTipoFolha w(c, 4);
        w.abrir();
        ASSERT_TRUE(activate(&w));
        // An alteration needs no code or entity, as the only row is already current; an insertion
        // has to supply both.
        if (k.alteracao) {
            w.BitAlterar->click();
        } else {
            w.BitInserir->click();
            escreve(w.DBEdit1, QStringLiteral("0000000045"));
            escreve(w.DBEdit2, QStringLiteral("72"));
        }
        ASSERT_TRUE(modoEdicao(w));
        w.DBEdit3->setFocus();
        w.DBEdit3->selectAll();
        // Typed for real, so the text goes through the same path as a user's entry before it is
        // refused.
        typeHere(k.recusada);
        fromTheEventLoop([&] { w.btnOK->click(); });
        ASSERT_EQ(boxes.texts().size(), 1);
        EXPECT_TRUE(boxes.texts().front().contains(k.motivo)) << boxes.texts().front().toStdString();
        EXPECT_TRUE(boxes.texts().front().contains(QStringLiteral("Nenhuma alteração foi gravada")))
            << boxes.texts().front().toStdString();
        // The window's own button to give the changes up ("Voltar" is off while a row is typed).
        EXPECT_TRUE(boxes.texts().front().contains(QStringLiteral("use \"Cancelar\" para desistir")))
            << boxes.texts().front().toStdString();
        // The table holds exactly the seeded row again: the refused insertion added nothing and
        // the refused alteration left "Antiga".
        EXPECT_EQ(registerValue(QStringLiteral("SELECT LIST(CODIGO || ':' || DESCRICAO || ':' || EMPRESA, ' ') "
                                               "FROM ZUDAZ_TIPOFOLHA")),
                  QStringLiteral("0000000041:Antiga:71"));
        // The failed write must also end its transaction; left open, it would stay so for as long
        // as the user takes to correct the text.
        EXPECT_FALSE(c.inTransaction());
        EXPECT_TRUE(modoEdicao(w));
        // Not only the field at fault: the code and the entity must also stay open to correction.
        for (TDBEdit* e : {w.DBEdit1, w.DBEdit2, w.DBEdit3})
            EXPECT_FALSE(e->isReadOnly()) << e->objectName().toStdString();
        EXPECT_EQ(w.DBEdit3->text(), k.recusada);

        boxes.clear();
        ASSERT_TRUE(activate(&w));
        w.DBEdit3->setFocus();
        w.DBEdit3->selectAll();
        typeHere(k.corrigida);
        fromTheEventLoop([&] { w.btnOK->click(); });
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
        EXPECT_TRUE(modoConsulta(w));
        EXPECT_FALSE(c.inTransaction());
        // With k.corrigida "Comissionados" the alteration leaves "0000000041:Comissionados:71",
        // still one row. With "Efetivos" the insertion leaves the old row followed by
        // "0000000045:Efetivos:72".
        const QString esperado = k.alteracao
            ? QStringLiteral("0000000041:%1:71").arg(k.corrigida)
            : QStringLiteral("0000000041:Antiga:71 0000000045:%1:72").arg(k.corrigida);
        // The inner query sorts by code, so the old row comes before the inserted one in the
        // joined text.
        EXPECT_EQ(registerValue(QStringLiteral("SELECT LIST(CODIGO || ':' || DESCRICAO || ':' || EMPRESA, ' ') FROM "
                                               "(SELECT * FROM ZUDAZ_TIPOFOLHA ORDER BY CODIGO)")),
                  esperado);
        // After a good save nothing may stay pending, or the next save would send the same row
        // again.
        EXPECT_EQ(w.findChild<TDM_TipoFolha*>()->lista().changeCount(), 0);
    }
    c.execute(QStringLiteral("DELETE FROM ZUDAZ_TIPOFOLHA"));
}

// ---- expense orderers --------------------------------------------------------

TEST(ExpenseOrdererRegister, SavesTheRowTypedAndChecksTheCpf)
{
    ScopedScriptedMessages msgs;
    seedEntidades();
    host().execute(QStringLiteral("DELETE FROM ZUDAZ_ORDENADOR"));
    TFrmAgPoliticoOrdenador w(host());
    w.abrir();
    EXPECT_TRUE(modoConsulta(w));
    // Registering for all entities takes the orderer being typed, so its button is off until a row
    // is open for editing.
    EXPECT_FALSE(w.btnPasta2->isEnabled());
    w.BitInserir->click();
    EXPECT_TRUE(modoEdicao(w));
    EXPECT_TRUE(w.btnPasta2->isEnabled());

    // A wrong check digit is refused at the save as well.
    escreve(w.DBEdit1, QStringLiteral("52998224726"));
    escreve(w.DBEdit3, QStringLiteral("Ana"));
    escreve(w.DBEdit2, QStringLiteral("71"));
    w.btnOK->click();
    // The CPF was set without leaving the field, so this one message comes from the save's own
    // check.
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("CPF inválido!")});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZUDAZ_ORDENADOR")), 0);
    EXPECT_TRUE(modoEdicao(w));

    // Only the CPF is corrected and the dates added; the name and entity typed before the refusal
    // are still there and are saved with it.
    escreve(w.DBEdit1, CpfValido);
    w.EvDBDateEdit1->setText(QStringLiteral("01/01/2026"));
    w.EvDBDateEdit2->setText(QStringLiteral("31/12/2026"));
    w.btnOK->click();
    EXPECT_TRUE(modoConsulta(w));
    EXPECT_EQ(registerValue(QStringLiteral("SELECT CODIGO || '|' || NOME || '|' || UNIDADE FROM ZUDAZ_ORDENADOR")),
              CpfValido + QStringLiteral("|Ana|71"));
    // The key was not typed either; it is assigned when the row is saved.
    EXPECT_GT(count(QStringLiteral("SELECT PK_ZUDAZ_ORDENADOR FROM ZUDAZ_ORDENADOR")), 0);

    // Altering finds the row by CPF and entity.
    w.BitAlterar->click();
    escreve(w.DBEdit3, QStringLiteral("Ana Maria"));
    w.btnOK->click();
    // The query returns a single name, so the alteration changed the existing row and did not add
    // another.
    EXPECT_EQ(registerValue(QStringLiteral("SELECT NOME FROM ZUDAZ_ORDENADOR")), QStringLiteral("Ana Maria"));
}

// An orderer the database's own check refuses at the write: the real box
// says why, nothing is stored, every field (the dates included) stays
// editable with what was typed, and the name corrected in place is saved.
TEST(ExpenseOrdererRegister, ARowTheDatabaseRefusesIsCorrectedInPlace)
{
    seedEntidades();
    // The trigger has to be in place before the save; it refuses just this combination of name and
    // entity.
    recusaOrdenadorPelaBase();
    Connection& c = host();
    c.execute(QStringLiteral("DELETE FROM ZUDAZ_ORDENADOR"));
    RealMessageBoxes boxes;
    TFrmAgPoliticoOrdenador w(c);
    w.abrir();
    ASSERT_TRUE(activate(&w));
    w.BitInserir->click();
    escreve(w.DBEdit1, CpfValido);
    escreve(w.DBEdit3, QStringLiteral("Recusado"));
    escreve(w.DBEdit2, QStringLiteral("73"));
    w.EvDBDateEdit1->setText(QStringLiteral("01/02/2026"));
    w.EvDBDateEdit2->setText(QStringLiteral("30/11/2026"));
    fromTheEventLoop([&] { w.btnOK->click(); });
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts().front().contains(QStringLiteral("Entidade travada"))) << boxes.texts().front().toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZUDAZ_ORDENADOR")), 0);
    EXPECT_FALSE(c.inTransaction());
    EXPECT_TRUE(modoEdicao(w));
    // The list is declared with the common base class, because the text fields and the date fields
    // are of different types.
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{w.DBEdit1, w.DBEdit2, w.DBEdit3, w.EvDBDateEdit1,
                                                          w.EvDBDateEdit2})
        EXPECT_FALSE(e->isReadOnly()) << e->objectName().toStdString();
    EXPECT_EQ(w.DBEdit3->text(), QStringLiteral("Recusado"));
    EXPECT_EQ(w.EvDBDateEdit1->text(), QStringLiteral("01/02/2026"));

    boxes.clear();
    ASSERT_TRUE(activate(&w));
    w.DBEdit3->setFocus();
    w.DBEdit3->selectAll();
    // Only the name is typed again, so the CPF, the entity and both dates saved below are what the
    // fields kept through the refusal.
    typeHere(QStringLiteral("Aceito"));
    fromTheEventLoop([&] { w.btnOK->click(); });
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
    EXPECT_TRUE(modoConsulta(w));
    // The dates are typed day first and stored as dates: 01/02/2026 is the first of February,
    // 2026-02-01.
    EXPECT_EQ(registerValue(QStringLiteral("SELECT LIST(CODIGO || '|' || NOME || '|' || UNIDADE || '|' || DTPRESTACAO "
                                           "|| '|' || DTPRESTACAO_FIM) FROM ZUDAZ_ORDENADOR")),
              CpfValido + QStringLiteral("|Aceito|73|2026-02-01|2026-11-30"));
    EXPECT_FALSE(c.inTransaction());
}

// "Alterar" on an orderer whose CPF is kept punctuated ("111.222.333-96",
// as the generator takes it): shown whole, left without a word, saved as it
// was; a new one typed punctuated is taken too, a wrong check digit still
// refused.
TEST(ExpenseOrdererRegister, TakesTheCpfAsStoredAndAsTyped)
{
    ScopedScriptedMessages msgs;
    seedEntidades();
    host().execute(QStringLiteral("DELETE FROM ZUDAZ_ORDENADOR"));
    // The row is put in by SQL so that the punctuation is kept as it is, whatever the window would
    // store.
    host().execute(QStringLiteral("INSERT INTO ZUDAZ_ORDENADOR (CODIGO, NOME, UNIDADE, DTPRESTACAO, DTPRESTACAO_FIM) "
                                  "VALUES ('111.222.333-96', 'Ana', 71, '2026-01-01', '2026-12-31')"));
    TFrmAgPoliticoOrdenador w(host());
    w.abrir();
    ASSERT_TRUE(activate(&w));
    EXPECT_EQ(w.DBEdit1->text(), QStringLiteral("111.222.333-96"));
    w.BitAlterar->click();
    // The focus arrives with pending events, so they are run before it is checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w.DBEdit1);
    // Enter leaves the field and so runs the CPF check on the stored text, which must pass without
    // being rewritten.
    key(Qt::Key_Return);
    EXPECT_TRUE(msgs->texts().isEmpty()) << msgs->texts().join(u'|').toStdString();
    EXPECT_EQ(w.DBEdit1->text(), QStringLiteral("111.222.333-96"));
    escreve(w.DBEdit3, QStringLiteral("Ana Maria"));
    w.btnOK->click();
    EXPECT_TRUE(modoConsulta(w));
    // The new name is stored and the CPF still has its punctuation: saving does not reduce it to
    // digits.
    EXPECT_EQ(registerValue(QStringLiteral("SELECT CODIGO || '|' || NOME FROM ZUDAZ_ORDENADOR")),
              QStringLiteral("111.222.333-96|Ana Maria"));
    EXPECT_FALSE(msgs->texts().join(u'|').contains(QStringLiteral("CPF"))) << msgs->texts().join(u'|').toStdString();

    // The first text is valid, the second has 26 where the check digits are 25, and the third has
    // only nine digits. The last two get different messages, since a short number is not yet a
    // wrong one.
    struct Case {
        const char* typed;
        const char* message; // nothing: taken
    } cases[] = {{"529.982.247-25", ""}, {"529.982.247-26", "CPF inválido!"}, {"529.982.247", "CPF incorreto. Verifique!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        msgs->clear();
        w.BitInserir->click();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), w.DBEdit1);
        typeHere(QString::fromUtf8(c.typed));
        // The dots and the hyphen are accepted as they are typed, not dropped by the field.
        EXPECT_EQ(w.DBEdit1->text(), QString::fromUtf8(c.typed));
        key(Qt::Key_Return);
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(msgs->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // A good CPF moves the focus on to the name; a refused one keeps it in the CPF field. The
        // cast gives both branches of the choice a common type.
        EXPECT_EQ(QApplication::focusWidget(), message.isEmpty() ? static_cast<QWidget*>(w.DBEdit3) : w.DBEdit1);
        // Cancelling returns the window to the consulting state, without which the next insertion
        // could not start.
        w.BitCancelar->click();
    }
}

// The list's CPF column shows a punctuated CPF whole, in the usual and a
// larger desktop font.
TEST(ExpenseOrdererRegister, TheCpfColumnReadsWhole)
{
    ScopedScriptedMessages msgs;
    seedEntidades();
    host().execute(QStringLiteral("DELETE FROM ZUDAZ_ORDENADOR"));
    host().execute(QStringLiteral("INSERT INTO ZUDAZ_ORDENADOR (CODIGO, NOME, UNIDADE) VALUES ('111.222.333-96', 'Ana', 71)"));
    for (const DesktopFont& f : desktopFonts()) {
        SCOPED_TRACE(f.name);
        const ScopedApplicationFont font(f.font);
        // Built anew inside the font's scope, since the widths depend on the font in use when the
        // window is laid out.
        TFrmAgPoliticoOrdenador w(host());
        w.abrir();
        w.show();
        QCoreApplication::processEvents();
        const int coluna = w.DBGrid1->columnOfField(QStringLiteral("CODIGO"));
        EXPECT_GE(w.DBGrid1->columnWidth(coluna), TextFit::cellWidth(*w.DBGrid1, QStringLiteral("111.222.333-96")));
        // The edit field must hold the text too, with 8 pixels to spare around it.
        EXPECT_GE(w.DBEdit1->width(), w.DBEdit1->fontMetrics().horizontalAdvance(QStringLiteral("111.222.333-96")) + 8);
    }
}

// A person stored three times for the same entity and term (once with the
// name in capitals) is listed once; another term of theirs, and another
// entity, are listed apart. A change reaches every row of that person.
TEST(ExpenseOrdererRegister, ListsEachPersonOnceByTheirKey)
{
    ScopedScriptedMessages msgs;
    seedEntidades();
    host().execute(QStringLiteral("DELETE FROM ZUDAZ_ORDENADOR"));
    // The first three rows share the CPF, entity and term and differ at most in the capitals of
    // the name, so they count as one. The fourth has another entity and the fifth another term:
    // five rows, three lines in the list.
    for (const char* row : {"'111.222.333-96', 'Maria José da Silva', 71, '2026-01-01', '2026-12-31'",
                            "'111.222.333-96', 'Maria José da Silva', 71, '2026-01-01', '2026-12-31'",
                            "'111.222.333-96', 'MARIA JOSÉ DA SILVA', 71, '2026-01-01', '2026-12-31'",
                            "'111.222.333-96', 'Maria José da Silva', 72, '2026-01-01', '2026-12-31'",
                            "'111.222.333-96', 'Maria José da Silva', 71, '2025-01-01', '2025-12-31'"})
        host().execute(QStringLiteral("INSERT INTO ZUDAZ_ORDENADOR (CODIGO, NOME, UNIDADE, DTPRESTACAO, DTPRESTACAO_FIM) "
                                      "VALUES (%1)")
                           .arg(QString::fromUtf8(row)));
    TFrmAgPoliticoOrdenador w(host());
    w.abrir();
    ASSERT_TRUE(activate(&w));
    ClientDataSet& lista = w.findChild<Tdm_AgPoliticoOrdenador*>()->lista();
    QStringList linhas;
    // Entity and starting year are enough to tell the three expected lines apart.
    for (lista.first(); !lista.eof(); lista.next())
        linhas << lista.fieldByName(QStringLiteral("UNIDADE")).asString() + u' '
                      + lista.fieldByName(QStringLiteral("DTPRESTACAO")).asDate().toString(QStringLiteral("yyyy"));
    // Sorted here, so the test does not depend on the order in which the list shows them.
    linhas.sort();
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("71 2025"), QStringLiteral("71 2026"), QStringLiteral("72 2026")}));
}

// In the program's style and in the usual and a larger desktop font, the
// list shows every title and value whole (the entity's name, the dates).
TEST(ExpenseOrdererRegister, TheListReadsWhole)
{
    ScopedScriptedMessages msgs;
    seedEntidades();
    host().execute(QStringLiteral("DELETE FROM ZUDAZ_ORDENADOR"));
    host().execute(QStringLiteral("INSERT INTO ZUDAZ_ORDENADOR (CODIGO, NOME, UNIDADE, DTPRESTACAO, DTPRESTACAO_FIM) "
                                  "VALUES ('111.222.333-96', 'Maria José da Silva Albuquerque', 71, '2026-01-01', "
                                  "'2026-12-31')"));
    // The style is set once and must be there before the first window is built, as it affects the
    // space each cell leaves for its text.
    const ScopedProgramStyle style;
    for (const DesktopFont& f : desktopFonts()) {
        SCOPED_TRACE(f.name);
        const ScopedApplicationFont font(f.font);
        TFrmAgPoliticoOrdenador w(host());
        w.abrir();
        ASSERT_TRUE(activate(&w));
        QApplication::processEvents();
        keepPicture(w, QStringLiteral("ordenadores-%1").arg(f.name));
        // cutInTable gives back what does not fit in the table, so an empty result means that
        // nothing is cut; the same result is printed when the check fails.
        EXPECT_TRUE(cutInTable(*w.DBGrid1).empty()) << ::testing::PrintToString(cutInTable(*w.DBGrid1));
    }
}

TEST(ExpenseOrdererRegister, LeavingTheCpfFieldChecksIt)
{
    ScopedScriptedMessages msgs;
    seedEntidades();
    host().execute(QStringLiteral("DELETE FROM ZUDAZ_ORDENADOR"));
    TFrmAgPoliticoOrdenador w(host());
    w.abrir();
    ASSERT_TRUE(activate(&w));
    w.BitInserir->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w.DBEdit1);
    // The letter in the middle is dropped and the digits after it are still taken: 52a99 leaves
    // 5299.
    typeHere(QStringLiteral("52a99"));
    EXPECT_EQ(w.DBEdit1->text(), QStringLiteral("5299")); // letters ignored
    // Four digits are too few, so leaving the field is refused and the focus stays where it was.
    key(Qt::Key_Return);
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("CPF incorreto. Verifique!")});
    EXPECT_EQ(QApplication::focusWidget(), w.DBEdit1);

    msgs->clear();
    w.DBEdit1->clear();
    // Eleven digits now, but with 26 in place of 25: the length is right and the check digits are
    // not.
    typeHere(QStringLiteral("52998224726"));
    key(Qt::Key_Return);
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("CPF inválido!")});
    EXPECT_EQ(QApplication::focusWidget(), w.DBEdit1);
    // The refused number stayed in the field and did not reach the row, where CODIGO is still
    // null.
    EXPECT_TRUE(w.findChild<Tdm_AgPoliticoOrdenador*>()->lista().fieldByName(QStringLiteral("CODIGO")).isNull());

    msgs->clear();
    w.DBEdit1->clear();
    typeHere(CpfValido);
    key(Qt::Key_Return);
    EXPECT_TRUE(msgs->texts().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), w.DBEdit3);
    // The arrow keys move between fields too: up from the name goes back to the CPF, which is
    // valid and does not hold the focus.
    key(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), w.DBEdit1);
    w.BitCancelar->click();
    EXPECT_TRUE(modoConsulta(w));
}

// The orderer typed goes to every entity in one transaction; the entity
// that already has that CPF keeps its row and is reported.
TEST(ExpenseOrdererRegister, RegistersForEveryEntityReportingDuplicates)
{
    ScopedScriptedMessages msgs;
    seedEntidades();
    Connection& c = host();
    c.execute(QStringLiteral("DELETE FROM ZUDAZ_ORDENADOR"));
    // Entity 72 already has this CPF under another name and date, so a copy that overwrote it
    // would be noticed.
    c.execute(QStringLiteral("INSERT INTO ZUDAZ_ORDENADOR (CODIGO, NOME, UNIDADE, DTPRESTACAO) VALUES (:C, 'Antigo', 72, '2025-01-01')"),
              {{QStringLiteral("C"), OutroCpfValido}});
    // Counted and not assumed to be three: the table may hold entities besides the seeded ones.
    const int entidades = count(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA"));
    TFrmAgPoliticoOrdenador w(host());
    w.abrir();
    w.BitInserir->click();
    // No entity is typed, because the registration supplies each one itself.
    escreve(w.DBEdit1, OutroCpfValido);
    escreve(w.DBEdit3, QStringLiteral("Novo"));
    w.EvDBDateEdit1->setText(QStringLiteral("01/02/2026"));
    w.EvDBDateEdit2->setText(QStringLiteral("30/11/2026"));

    // With "No" nothing is stored, and the row stays open, so the second click can use the same
    // typed data.
    msgs->queueAnswer(BtnNo);
    w.btnPasta2->click();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZUDAZ_ORDENADOR")), 1);

    msgs->clear();
    msgs->queueAnswer(BtnYes);
    w.btnPasta2->click();
    // One question and one report: the entity left out is named in the report and gets no message
    // of its own.
    ASSERT_EQ(msgs->texts().size(), 2);
    EXPECT_EQ(msgs->texts()[0],
              QStringLiteral("Deseja Cadastrar o Mesmo Ordenador de Despesa para Todas a Unidades Orçamentárias?"));
    EXPECT_TRUE(msgs->texts()[1].startsWith(QStringLiteral("Ordenadores de Despesa Cadastrados Com Sucesso!")));
    EXPECT_EQ(msgs->shown()[1].icon, MsgIcon::Information);
    // One less than the number of entities, because 72 is passed over.
    EXPECT_TRUE(msgs->texts()[1].contains(QStringLiteral("Entidades cadastradas: %1").arg(entidades - 1)));
    EXPECT_TRUE(msgs->texts()[1].contains(QStringLiteral("72 - Entidade 72")));
    EXPECT_TRUE(modoConsulta(w));
    // The rows added plus the one kept give one orderer for each entity again.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZUDAZ_ORDENADOR")), entidades);
    // Entity 72 still has the old name and date: a duplicate is left as it is, not updated.
    EXPECT_EQ(registerValue(QStringLiteral("SELECT NOME || DTPRESTACAO FROM ZUDAZ_ORDENADOR WHERE UNIDADE = 72")),
              QStringLiteral("Antigo2025-01-01"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZUDAZ_ORDENADOR WHERE NOME = 'Novo' "
                                   "AND DTPRESTACAO = '2026-02-01' AND DTPRESTACAO_FIM = '2026-11-30'")),
              entidades - 1);
    // The window's list is reloaded after the registration and shows the new rows at once.
    EXPECT_EQ(w.DBGrid1->model()->rowCount(), entidades);
    EXPECT_FALSE(host().inTransaction());
}

TEST(ExpenseOrdererRegister, ARefusedEntityUndoesTheWholeRegistration)
{
    ScopedScriptedMessages msgs;
    seedEntidades();
    recusaOrdenadorPelaBase();
    Connection& c = host();
    c.execute(QStringLiteral("DELETE FROM ZUDAZ_ORDENADOR"));
    // The data module is used without a window, which gives access to the result of the
    // registration.
    Tdm_AgPoliticoOrdenador d(c);
    d.abre();
    msgs->queueAnswer(BtnYes);
    // The end date is left empty, which does not stop the registration from being tried. Entity 73
    // is refused by the trigger, though the others would be accepted.
    const auto r = d.Replicar_Ordenador(CpfValido, QStringLiteral("Recusado"), QDate(2026, 1, 1), QDate());
    // Nothing counts as included once an entity is refused: the rows written before it are undone
    // with it.
    EXPECT_EQ(r.incluidos, 0);
    ASSERT_EQ(r.recusados.size(), 1);
    // The refusal names the entity and carries the database's own text, so the user can tell which
    // one stopped the registration.
    EXPECT_TRUE(r.recusados[0].startsWith(QStringLiteral("73 - Entidade 73: Entidade travada")))
        << r.recusados[0].toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZUDAZ_ORDENADOR")), 0);
    EXPECT_TRUE(msgs->texts().last().startsWith(QStringLiteral("Nenhum registro foi gravado")));
    EXPECT_FALSE(c.inTransaction());

    // A CPF that fails the check asks nothing and adds nothing.
    msgs->clear();
    // The number has eleven digits but a wrong ending: 123456789 gives the sum 210, remainder 1
    // and so digit 0, then 255, remainder 2 and digit 9. It would have to end in 09, not 01.
    const auto r2 = d.Replicar_Ordenador(QStringLiteral("12345678901"), QStringLiteral("X"), QDate(), QDate());
    // The CPF is checked before the question, so the user is not asked about a registration that
    // could not be made.
    EXPECT_FALSE(r2.perguntou);
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("CPF inválido!")});
}

TEST(ExpenseOrdererRegister, DeleteAllEmptiesTheTableAfterYes)
{
    ScopedScriptedMessages msgs;
    seedEntidades();
    Connection& c = host();
    c.execute(QStringLiteral("DELETE FROM ZUDAZ_ORDENADOR"));
    // The same CPF in two entities makes two separate rows, so deleting one can be told from
    // deleting all.
    for (int e : {71, 72})
        c.execute(QStringLiteral("INSERT INTO ZUDAZ_ORDENADOR (CODIGO, NOME, UNIDADE) VALUES (:C, 'X', :E)"),
                  {{QStringLiteral("C"), CpfValido}, {QStringLiteral("E"), e}});
    TFrmAgPoliticoOrdenador w(c);
    w.abrir();
    EXPECT_EQ(w.DBGrid1->model()->rowCount(), 2);
    // "&Excluir": the current row, without a question.
    w.BitExcluir->click();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZUDAZ_ORDENADOR")), 1);
    EXPECT_TRUE(msgs->texts().isEmpty());
    msgs->queueAnswer(BtnNo);
    w.BitExcluirTodos->click();
    // With "No" the remaining row is still there; only a "Yes" empties the table.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZUDAZ_ORDENADOR")), 1);
    msgs->clear();
    msgs->queueAnswer(BtnYes);
    w.BitExcluirTodos->click();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZUDAZ_ORDENADOR")), 0);
    // The question comes first and the report second; the messages were cleared after the "No", so
    // both belong to this click.
    ASSERT_EQ(msgs->texts().size(), 2);
    EXPECT_EQ(msgs->texts()[0], QStringLiteral("Deseja Realmente Excluir Toda a Lista de Ordenadores?"));
    EXPECT_TRUE(msgs->texts()[1].startsWith(QStringLiteral("Operação Realizada com Sucesso!")));
    EXPECT_EQ(msgs->shown()[1].icon, MsgIcon::Information);
    // The window's list must be empty too, not only the table behind it.
    EXPECT_EQ(w.DBGrid1->model()->rowCount(), 0);
}

// ---- SIAFIC responsible persons ---------------------------------------------

TEST(SiaficResponsibleRegister, SavesWithDispensedKeyAndRegistersForEveryEntity)
{
    ScopedScriptedMessages msgs;
    seedEntidades();
    Connection& c = host();
    c.execute(QStringLiteral("DELETE FROM ZUDAZ_RESPONSAVEL"));
    TfrmResponsavelSiafic w(c, 4);
    w.abrir();
    w.BitInserir->click();
    escreve(w.DBEdit1, CpfValido);
    escreve(w.DBEdit3, QStringLiteral("Carla"));
    // Eleven digits, just the length the field allows, so the number must be stored without losing
    // its last one.
    escreve(w.DBEdit4, QStringLiteral("83999990000"));
    escreve(w.DBEdit5, QStringLiteral("carla@pm.pb.gov.br"));
    escreve(w.DBEdit2, QStringLiteral("71"));
    w.btnOK->click();
    EXPECT_TRUE(msgs->texts().isEmpty()) << msgs->texts().join(u'|').toStdString();
    // The 4 at the end is the value given to the window's constructor, stored with the row though
    // no field shows it here.
    EXPECT_EQ(registerValue(QStringLiteral("SELECT CPF || '|' || NOME || '|' || FONE || '|' || EMAIL || '|' || EMPRESA || '|' || DB "
                                   "FROM ZUDAZ_RESPONSAVEL")),
              CpfValido + QStringLiteral("|Carla|83999990000|carla@pm.pb.gov.br|71|4"));
    EXPECT_GT(count(QStringLiteral("SELECT PK_ZUDAZ_RESPONSAVEL FROM ZUDAZ_RESPONSAVEL")), 0);
    EXPECT_EQ(w.DBEdit4->maxLength(), 11);
    EXPECT_EQ(w.DBEdit5->maxLength(), 30);

    // Counted from the table, as it may hold entities besides the three seeded ones.
    const int entidades = count(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA"));
    w.BitInserir->click();
    // This CPF is not registered in any entity, so no copy is passed over and the total expected
    // is the full number of entities, not one less.
    escreve(w.DBEdit1, OutroCpfValido);
    escreve(w.DBEdit3, QStringLiteral("Davi"));
    escreve(w.DBEdit4, QStringLiteral("8332220000"));
    escreve(w.DBEdit5, QStringLiteral("davi@pm.pb.gov.br"));
    msgs->queueAnswer(BtnYes);
    w.btnPasta2->click();
    ASSERT_EQ(msgs->texts().size(), 2);
    EXPECT_EQ(msgs->texts()[0], QStringLiteral("Deseja Cadastrar o Mesmo Responsável para Todas a Entidades Contábeis?"));
    EXPECT_TRUE(msgs->texts()[1].startsWith(QStringLiteral("Responsáveis Cadastrados Com Sucesso!")));
    // Counting distinct keys checks two things at once: there is a row for each entity, and no two
    // of them share a key.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT PK_ZUDAZ_RESPONSAVEL) FROM ZUDAZ_RESPONSAVEL WHERE CPF = :C "
                                   "AND FONE = '8332220000' AND DB = 4"),
                    {{QStringLiteral("C"), OutroCpfValido}}),
              entidades);
    EXPECT_TRUE(modoConsulta(w));

    // The entity search's result, and the wording of this register.
    msgs->clear();
    // A row is opened for alteration first, so that the entity is checked in the state in which a
    // user would give one.
    w.BitAlterar->click();
    EXPECT_FALSE(w.findChild<TDMResponsavelSiafic*>()->Valida_entidade(QStringLiteral("999")));
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Entidade Contábil não Encontrada!")});
    // An entity that is not found clears the name shown for the previous one, so the label cannot
    // describe a refused code.
    EXPECT_EQ(w.lblEntidade->text(), QString());
    w.BitCancelar->click();
}
