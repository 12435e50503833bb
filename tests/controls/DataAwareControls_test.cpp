/*
 * Drives the data-aware edits, combo, check box, date edit and grid with simulated keys and clicks
 * against an in-memory table, and checks what they show as well as what the table stores. Two
 * fixtures, one a form and one a grid, bind a DataSource to a table filled by makeTable and show a
 * real window, because much of the behaviour depends on the focus. Typing goes from the focused
 * control through the data source to the table, and table changes come back to the controls. Other
 * tests cover mask translation, column sorting and the browse and edit modes of windows.
 */
#include "ControlsTestSupport.h"
#include "RealMessageBoxes.h"

#include "controls/DataSource.h"
#include "controls/EditMask.h"
#include "controls/TDBCheckBox.h"
#include "controls/TDBComboBox.h"
#include "controls/TDBEdit.h"
#include "controls/TDBGrid.h"
#include "controls/TEvDBDateEdit.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/services/ErrorSink.h"
#include "platform/services/Errors.h"
#include "platform/services/MessageService.h"
#include "shell/Funcoes.h"
#include "shell/gui/FuncoesTela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A register's table: code, name, kind (a combo's list), active ("S"/"N"),
// a CPF with its mask, and a date.
void makeTable(ClientDataSet& t)
{
    t.addField(FieldDef::integer(QStringLiteral("CODIGO")));
    t.addField(FieldDef::text(QStringLiteral("NOME"), 30));
    t.addField(FieldDef::text(QStringLiteral("TIPO"), 10));
    t.addField(FieldDef::text(QStringLiteral("ATIVO"), 1));
    FieldDef cpf = FieldDef::text(QStringLiteral("CPF"), 14);
    // In a Delphi mask a backslash makes the next character a literal, "1" after the first
    // semicolon keeps the literals in the stored value, and the last part is the character shown
    // for a blank.
    cpf.editMask = QStringLiteral("999\\.999\\.999\\-99;1;_");
    t.addField(cpf);
    FieldDef protocolo = FieldDef::text(QStringLiteral("PROTOCOLO"), 20);
    // A 0 demands a digit where a 9 only allows one, so a protocol needs all eight digits while a
    // CPF may be partial.
    protocolo.editMask = QStringLiteral("000000\\/00;1;_");
    t.addField(protocolo);
    t.addField(FieldDef::date(QStringLiteral("DATA")));
    t.createDataSet();
    // The two rows complement each other: this one has no protocol, the next has a protocol but
    // neither CPF nor date. Tests pick the row by the kind of value, stored or null, that they
    // need.
    t.appendRecord({DbValue(1), DbValue(QStringLiteral("ANA")), DbValue(QStringLiteral("TITULAR")),
                    DbValue(QStringLiteral("S")), DbValue(QStringLiteral("123.456.789-09")), DbValue(),
                    DbValue(QDate(2026, 1, 5))});
    t.appendRecord({DbValue(2), DbValue(QStringLiteral("BRUNO")), DbValue(QStringLiteral("SUPLENTE")),
                    DbValue(QStringLiteral("N")), DbValue(), DbValue(QStringLiteral("000123/24")), DbValue()});
    // Makes the appended rows the starting point, so changeCount afterwards counts a test's own
    // changes alone.
    t.mergeChangeLog();
    // Appending leaves the last row current; the tests expect to start on the first.
    t.first();
}

// A form with one control per field kind. The member order matters: the source holds the table's
// address and the controls hold the source's, and members are destroyed in reverse, so the window
// goes first and takes its child controls with it while source and table still exist.
struct MemberRegisterWindow {
    ScopedScriptedMessages msgs;
    ClientDataSet table{QStringLiteral("cdsRegistro")};
    DataSource source{&table};
    QDialog window;
    TDBEdit* nome = new TDBEdit(&window);
    TDBEdit* cpf = new TDBEdit(&window);
    TDBComboBox* tipo = new TDBComboBox(&window);
    TDBCheckBox* ativo = new TDBCheckBox(QStringLiteral("Ativo"), &window);
    TEvDBDateEdit* data = new TEvDBDateEdit(&window);
    // Has no data source; giving it the focus is how a test leaves a data control.
    QLineEdit* other = new QLineEdit(&window);

    MemberRegisterWindow()
    {
        makeTable(table);
        auto* l = new QVBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{nome, cpf, tipo, ativo, data, other})
            l->addWidget(w);
        // The same texts the rows store in TIPO, in an order that lets one Down key go from
        // TITULAR to SUPLENTE.
        tipo->addItems({QStringLiteral("TITULAR"), QStringLiteral("SUPLENTE")});
        // Setting the field name as a Qt property lets one loop serve controls of four classes.
        for (auto [control, field] : {std::pair<QObject*, const char*>{nome, "NOME"}, {cpf, "CPF"}, {tipo, "TIPO"},
                                      {ativo, "ATIVO"}, {data, "DATA"}})
            control->setProperty("DataField", QString::fromLatin1(field));
        nome->setDataSource(&source);
        cpf->setDataSource(&source);
        tipo->setDataSource(&source);
        ativo->setDataSource(&source);
        data->setDataSource(&source);
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(showActive(window));
        // The focus starts outside the data controls, so a test's first setFocus on one of them
        // really enters it.
        other->setFocus(Qt::TabFocusReason);
    }
    // Reads the table's current row, which tells what has been written as opposed to what a
    // control still holds.
    QString stored(const char* field) { return table.fieldByName(QString::fromLatin1(field)).asString(); }
};

} // namespace

// Checks the translation of masks to Qt's syntax, then the way from shown text to stored text and
// back.
TEST(EditMask, DelphiMasksInQtTerms)
{
    const EditMask protocolo(QStringLiteral("000000\\/00;1;_"));
    // The two syntaxes use the digits in opposite senses: Qt's 9 requires a digit and its 0 allows
    // one, so each Delphi 0 becomes 9 and each 9 becomes 0.
    EXPECT_EQ(protocolo.qtInputMask(), QStringLiteral("999999/99;_"));
    const EditMask cpf(QStringLiteral("999\\.999\\.999\\-99;1;_"));
    EXPECT_EQ(cpf.qtInputMask(), QStringLiteral("000.000.000-00;_"));
    // With "0" in the second part the literals are shown but not stored, and the blank here is "*"
    // instead of "_".
    const EditMask semLiterais(QStringLiteral("00/00;0;*"));
    EXPECT_EQ(semLiterais.qtInputMask(), QStringLiteral("99/99;*"));

    // A blank is stored as a space and trailing spaces are cut: "1234__/__" becomes "1234  /".
    // Without literals "12/3*" loses both its slash and its blank and becomes "123". The last
    // member says whether the text is accepted.
    struct Case {
        const EditMask* mask;
        const char* shown;
        const char* stored;
        bool complete;
    } cases[] = {
        {&protocolo, "123456/24", "123456/24", true},
        {&protocolo, "1234__/__", "1234  /", false},
        {&protocolo, "______/__", "", true}, // nothing typed: an empty value, not refused
        {&cpf, "123.456.789-09", "123.456.789-09", true},
        {&cpf, "123.45_.___-__", "123.45 .   -", true}, // every digit optional
        {&semLiterais, "12/3*", "123", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const QString shown = QString::fromLatin1(c.shown);
        EXPECT_EQ(c.mask->storedFor(shown), QString::fromLatin1(c.stored));
        // A text may be left when it is complete or wholly blank, so the two answers are checked
        // as one.
        EXPECT_EQ(c.mask->isComplete(shown) || c.mask->isBlank(shown), c.complete);
    }
    EXPECT_EQ(protocolo.displayFor(QStringLiteral("123456/24")), QStringLiteral("123456/24"));
    // The way back restores what storing cut: spaces turn into blanks again and the missing end is
    // filled up to the mask's length.
    EXPECT_EQ(cpf.displayFor(QStringLiteral("123.45 .   -")), QStringLiteral("123.45_.___-__"));
    // The slash was never stored, so it is put back between the second and third digits.
    EXPECT_EQ(semLiterais.displayFor(QStringLiteral("1234")), QStringLiteral("12/34"));
}

// The table tells the controls when its state or row changes, whoever
// changed it: the data module's edit, insert, cancel and moves are seen at
// once, without a key or a focus change.
TEST(DataAwareControls, FollowTheTableWhateverChangesIt)
{
    MemberRegisterWindow w;
    EXPECT_EQ(w.nome->text(), QStringLiteral("ANA"));
    EXPECT_EQ(w.cpf->displayText(), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(w.tipo->currentText(), QStringLiteral("TITULAR"));
    EXPECT_TRUE(w.ativo->isChecked());
    // Dates are shown day first: the stored 2026-01-05 reads 05/01/2026.
    EXPECT_EQ(w.data->text(), QStringLiteral("05/01/2026"));
    // Read-only mirrors the table's browse state. It does not mean that keys are refused, since
    // with AutoEdit the first one typed starts an edit.
    EXPECT_TRUE(w.nome->isReadOnly());
    EXPECT_TRUE(w.data->isReadOnly());

    w.table.edit();
    EXPECT_FALSE(w.nome->isReadOnly());
    EXPECT_FALSE(w.data->isReadOnly());
    // The data module sets a field of the row being edited.
    w.table.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("ANA MARIA"));
    w.table.fieldByName(QStringLiteral("DATA")).setValue(DbValue(QDate(2026, 2, 1)));
    EXPECT_EQ(w.nome->text(), QStringLiteral("ANA MARIA"));
    EXPECT_EQ(w.data->text(), QStringLiteral("01/02/2026"));
    // Cancelling drops both values set above, and the controls must reload the stored row by
    // themselves.
    w.table.cancel();
    EXPECT_EQ(w.nome->text(), QStringLiteral("ANA"));
    EXPECT_TRUE(w.nome->isReadOnly());

    w.table.next();
    EXPECT_EQ(w.nome->text(), QStringLiteral("BRUNO"));
    EXPECT_FALSE(w.ativo->isChecked());
    EXPECT_EQ(w.tipo->currentText(), QStringLiteral("SUPLENTE"));

    w.table.append();
    EXPECT_EQ(w.nome->text(), QString());
    // A new row has no kind yet, so the combo must select nothing rather than keep SUPLENTE from
    // the row before.
    EXPECT_EQ(w.tipo->currentIndex(), -1);
    EXPECT_FALSE(w.nome->isReadOnly());
    w.table.cancel();
    // A closed table has no row, so the controls must empty themselves and refuse input instead of
    // keeping the last values.
    w.table.close();
    EXPECT_EQ(w.nome->text(), QString());
    EXPECT_TRUE(w.nome->isReadOnly());
}

// Follows typed values to the table: text edits hold them until they are left or the source posts,
// while the combo and the check box write immediately.
TEST(DataAwareControls, TypingEditsTheRowAndLeavingWritesIt)
{
    MemberRegisterWindow w;
    w.nome->setFocus(Qt::TabFocusReason);
    // Entering a line edit by Tab selects its whole text, so End comes first to type after "ANA"
    // and not over it.
    QTest::keyClick(w.nome, Qt::Key_End);
    typeText(w.nome, QStringLiteral(" LÚCIA"));
    EXPECT_TRUE(w.table.isEditing()); // AutoEdit: the first key put the table in edit state
    EXPECT_EQ(w.stored("NOME"), QStringLiteral("ANA")); // written when the edit is left
    w.other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w.stored("NOME"), QStringLiteral("ANA LÚCIA"));

    // The combo and the check box write at once.
    w.tipo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.tipo, Qt::Key_Down);
    EXPECT_EQ(w.stored("TIPO"), QStringLiteral("SUPLENTE"));
    w.ativo->click();
    EXPECT_EQ(w.stored("ATIVO"), QStringLiteral("N"));

    // Esc in an edit brings the stored value back.
    w.nome->setFocus(Qt::TabFocusReason);
    typeText(w.nome, QStringLiteral("X"));
    // Esc undoes the typing, not the row's edit: had the table been cancelled, the name would be
    // "ANA" again.
    QTest::keyClick(w.nome, Qt::Key_Escape);
    EXPECT_EQ(w.nome->text(), QStringLiteral("ANA LÚCIA"));

    // A post through the data source writes what is still being typed.
    w.nome->selectAll();
    typeText(w.nome, QStringLiteral("CARLA"));
    // The focus is still in the name edit, so nothing has left it; the source has to ask the
    // control for its pending text before it posts.
    w.source.post();
    EXPECT_FALSE(w.table.isEditing());
    EXPECT_EQ(w.stored("NOME"), QStringLiteral("CARLA"));
    EXPECT_EQ(w.stored("TIPO"), QStringLiteral("SUPLENTE"));
    // Name, kind and check box were all changed, yet they count as one change because they belong
    // to one row.
    EXPECT_EQ(w.table.changeCount(), 1);

    // Without AutoEdit nothing can be typed until the window edits.
    w.source.setAutoEdit(false);
    w.nome->setFocus(Qt::TabFocusReason);
    typeText(w.nome, QStringLiteral("Z"));
    EXPECT_FALSE(w.table.isEditing());
    EXPECT_EQ(w.nome->text(), QStringLiteral("CARLA"));
    w.ativo->click();
    // A click that still wrote would have turned the "N" back into "S".
    EXPECT_EQ(w.stored("ATIVO"), QStringLiteral("N"));
}

// A control's failure goes to the platform's error sink, which the program
// fills with its global handler; the control shows the stored value again.
TEST(DataAwareControls, FailuresGoToTheErrorSink)
{
    MemberRegisterWindow w;
    QStringList received;
    // The sink receives an exception_ptr, which has to be thrown again to read its text.
    setErrorSink([&received](std::exception_ptr failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            received << QString::fromUtf8(e.what());
        }
    });
    // A check box on a number field cannot write its "S"/"N".
    w.ativo->setProperty("DataField", QStringLiteral("CODIGO"));
    w.ativo->setDataSource(&w.source);
    w.ativo->click();
    // The sink refers to the local list, so it must be taken out before this test returns.
    setErrorSink(nullptr);
    EXPECT_EQ(received.size(), 1);
    EXPECT_EQ(w.stored("CODIGO"), QStringLiteral("1"));
    // The control leaves the reporting to the sink and shows no message of its own.
    EXPECT_TRUE(w.msgs->shown().empty());
}

// Uses both masks: the protocol must be full or blank to be written, while the CPF may be stored
// in part.
TEST(DataAwareControls, MaskedEditStoresLiteralsAndRefusesAnIncompleteText)
{
    MemberRegisterWindow w;
    auto* protocolo = new TDBEdit(&w.window);
    w.window.layout()->addWidget(protocolo);
    // A child added to a window already on screen stays hidden until shown, and a hidden widget
    // cannot take the focus.
    protocolo->show();
    protocolo->setDataSource(&w.source);
    protocolo->setDataField(QStringLiteral("PROTOCOLO"));
    // The second row is the one with a stored protocol.
    w.table.next();
    // displayText is what the user sees, blanks included; text() of a masked edit leaves the
    // blanks out.
    EXPECT_EQ(protocolo->displayText(), QStringLiteral("000123/24"));

    protocolo->setFocus(Qt::TabFocusReason);
    // A masked edit types over what is there: from the start, "1234" replaces "0001" and "23/24"
    // remains.
    QTest::keyClick(protocolo, Qt::Key_Home);
    typeText(protocolo, QStringLiteral("1234"));
    w.other->setFocus(Qt::TabFocusReason); // "123423/24": complete
    EXPECT_EQ(w.stored("PROTOCOLO"), QStringLiteral("123423/24"));

    protocolo->setFocus(Qt::TabFocusReason);
    protocolo->selectAll();
    QTest::keyClick(protocolo, Qt::Key_Delete);
    typeText(protocolo, QStringLiteral("99"));
    // Cleared so that the count below covers the post alone.
    w.msgs->clear();
    // The post first writes pending texts. The edit holds "99____/__", so it shows the message and
    // throws Abort, which stops the post before the row is saved.
    EXPECT_THROW(w.source.post(), Abort);
    // Fatal, because the next line dereferences the last message.
    ASSERT_EQ(w.msgs->shown().size(), 1u);
    EXPECT_EQ(w.msgs->last()->text, invalidInputMessage());
    EXPECT_TRUE(w.table.isEditing());
    EXPECT_EQ(w.stored("PROTOCOLO"), QStringLiteral("123423/24"));

    // The CPF's digits are all optional: a part is kept with its literals.
    w.table.cancel();
    // Back to the row that has a CPF, once the refused protocol has been given up with the cancel.
    w.table.first();
    w.cpf->setFocus(Qt::TabFocusReason);
    w.cpf->selectAll();
    QTest::keyClick(w.cpf, Qt::Key_Delete);
    typeText(w.cpf, QStringLiteral("12345"));
    w.other->setFocus(Qt::TabFocusReason);
    // Five digits show as "123.45_.___-__"; the blanks inside become spaces and the two at the end
    // are cut.
    EXPECT_EQ(w.stored("CPF"), QStringLiteral("123.45 .   -"));
    w.cpf->setFocus(Qt::TabFocusReason);
    w.cpf->selectAll();
    QTest::keyClick(w.cpf, Qt::Key_Delete);
    w.other->setFocus(Qt::TabFocusReason);
    // An emptied CPF is written as null, not as its bare dots and dash.
    EXPECT_TRUE(w.table.fieldByName(QStringLiteral("CPF")).isNull());
}

namespace {

// A grid over the same table with a third row. As in the form fixture, the window is declared last
// so that the grid is destroyed before the source and table it uses.
struct GridWindow {
    ScopedScriptedMessages msgs;
    ClientDataSet table{QStringLiteral("cdsGrade")};
    DataSource source{&table};
    QDialog window;
    TDBGrid* grid = new TDBGrid(&window);
    QLineEdit* other = new QLineEdit(&window);

    GridWindow()
    {
        makeTable(table);
        // Only the code and the name are given. CAIO sorts after BRUNO, which the title sort test
        // relies on.
        table.appendRecord({DbValue(3), DbValue(QStringLiteral("CAIO"))});
        // The added row would otherwise count as a change, and tests expect changeCount to start
        // at 0.
        table.mergeChangeLog();
        table.first();
        auto* l = new QVBoxLayout(&window);
        l->addWidget(grid);
        l->addWidget(other);
        // The first flag after the width makes a column read-only; here only CODIGO has it.
        grid->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código"), 60, true, false, false},
                          {QStringLiteral("NOME"), QStringLiteral("Nome"), 120, false, false, false},
                          {QStringLiteral("PROTOCOLO"), QStringLiteral("Protocolo"), 100, false, true, true},
                          {QStringLiteral("DATA"), QStringLiteral("Data"), 90, false, false, true}});
        grid->setDataSource(&source);
        window.resize(480, 250);
        EXPECT_TRUE(showActive(window));
        // typeHere sends its keys to the focused widget, so the grid must have the focus before a
        // test types.
        grid->setFocus(Qt::TabFocusReason);
    }
    // Asks the grid's model for its display text, so the row number follows the order shown.
    QString cell(int row, int col) { return grid->model()->index(row, col).data().toString(); }
    // The open cell editor, when the focus is in it.
    QLineEdit* cellEditor() const
    {
        auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // The plain edit beside the grid is a QLineEdit too, hence the test that the focused one
        // lies inside the grid.
        return e && grid->isAncestorOf(e) ? e : nullptr;
    }
};

} // namespace

// The current row is shared both ways: a key in the grid moves the table, and a move or append in
// the table moves the grid.
TEST(DataGrid, ShowsAndFollowsTheCurrentRow)
{
    GridWindow w;
    EXPECT_EQ(w.grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Protocolo"));
    EXPECT_TRUE(w.grid->model()->headerData(2, Qt::Horizontal, Qt::FontRole).value<QFont>().underline());
    EXPECT_EQ(w.cell(1, 2), QStringLiteral("000123/24"));
    EXPECT_EQ(w.grid->currentIndex().row(), 0);

    QTest::keyClick(w.grid, Qt::Key_Down);
    // currentRow counts from 0, whereas recNo in the sorting tests counts from 1.
    EXPECT_EQ(w.table.currentRow(), 1);
    w.table.last();
    EXPECT_EQ(w.grid->currentIndex().row(), 2);
    // A row the data module appends becomes the grid's current row too.
    w.table.appendRecord({DbValue(4), DbValue(QStringLiteral("DORA"))});
    EXPECT_EQ(w.grid->currentIndex().row(), 3);

    // The code column cannot be edited; Enter reports the row; F2 never edits.
    EXPECT_FALSE(w.grid->model()->flags(w.grid->model()->index(0, 0)) & Qt::ItemIsEditable);
    // The spies must exist before the keys are sent, as they record only what is emitted from then
    // on.
    QSignalSpy activated(w.grid, &TDBGrid::rowActivated);
    QSignalSpy keys(w.grid, &TDBGrid::functionKey);
    QTest::keyClick(w.grid, Qt::Key_Return);
    // F2 usually opens an editor in Qt's item views; this grid reports it through functionKey
    // instead.
    QTest::keyClick(w.grid, Qt::Key_F2);
    EXPECT_EQ(activated.count(), 1);
    ASSERT_EQ(keys.count(), 1);
    EXPECT_EQ(keys.at(0).at(0).toInt(), int(Qt::Key_F2));
    EXPECT_FALSE(w.grid->isEditingCell());
}

// A title is read whole whatever width the screen gave its column; a column
// that fits its values is as wide as its widest one; the others keep the
// width given.
TEST(DataGrid, ColumnsShowTheirTitlesAndFittedValuesWhole)
{
    ScopedScriptedMessages msgs;
    ClientDataSet table{QStringLiteral("cdsLargura")};
    DataSource source{&table};
    makeTable(table);
    QDialog window;
    auto* grid = new TDBGrid(&window);
    // The widths of 20 are too narrow on purpose. The extra last flag, set for CPF and NOME, asks
    // for a column fitted to its values.
    grid->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código da Unidade"), 20, true, true, false},
                      {QStringLiteral("CPF"), QStringLiteral("CPF"), 20, true, false, false, true},
                      {QStringLiteral("TIPO"), QStringLiteral("Tipo"), 300, true, false, false},
                      {QStringLiteral("NOME"), QStringLiteral("Nome"), 20, false, false, false, true}});
    grid->setDataSource(&source);
    window.show();
    // Lets the events caused by showing the window run before any width is read.
    QApplication::processEvents();
    const QFontMetrics fm(grid->font());
    QFont bold = grid->font();
    // The expected widths are measured with the grid's own font, bold for the first title, so they
    // hold whatever font the machine uses.
    bold.setBold(true);
    struct Case {
        const char* name;
        int column;
        int atLeast;
        int atMost;
    };
    // The limit of 1000 is merely generous, since a fitted column may add margins. TIPO has 300 as
    // both bounds: a column wide enough must keep exactly its width.
    const Case cases[] = {
        {"bold title wider than the column", 0, QFontMetrics(bold).horizontalAdvance(QStringLiteral("Código da Unidade")),
         1000},
        {"values fitted", 1, fm.horizontalAdvance(QStringLiteral("123.456.789-09")), 1000},
        {"wide enough already", 2, 300, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_GE(grid->columnWidth(c.column), c.atLeast);
        EXPECT_LE(grid->columnWidth(c.column), c.atMost);
    }
    // Shown again in another order with a longer value, the fitted column
    // widens with it.
    const QString longName = QStringLiteral("MARIA DAS GRAÇAS FERREIRA LIMA");
    // The current row is ANA's; her name is replaced by one far wider than the column was fitted
    // to.
    table.edit();
    table.setValue(QStringLiteral("NOME"), DbValue(longName));
    table.post();
    table.sortBy(QStringLiteral("NOME"), false);
    EXPECT_GE(grid->columnWidth(3), fm.horizontalAdvance(longName));
}

// Writes cells by typing, first in a masked cell that refuses a partial value, then in a plain
// one.
TEST(DataGrid, EditsCellsThroughTheTableWithTheFieldsMask)
{
    GridWindow w;
    w.grid->setCurrentIndex(w.grid->model()->index(0, 2));
    // Six of the eight digits the mask demands: the first key opens the editor and the rest go
    // into it.
    typeHere(QStringLiteral("123456"));
    ASSERT_TRUE(w.grid->isEditingCell());
    // A partial protocol cannot leave the cell: the message, the editor stays.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(w.msgs->shown().size(), 1u);
    EXPECT_EQ(w.msgs->last()->text, invalidInputMessage());
    EXPECT_TRUE(w.grid->isEditingCell());
    EXPECT_TRUE(w.table.fieldByName(QStringLiteral("PROTOCOLO")).isNull());
    // ... nor be saved: writing the pending values stops.
    EXPECT_THROW(w.source.updateRecord(), Abort);

    // The refused editor kept "123456/__" and its cursor, so two more digits complete the value.
    typeHere(QStringLiteral("24"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits a cell left with Enter a moment later
    EXPECT_FALSE(w.grid->isEditingCell());
    EXPECT_EQ(w.table.fieldByName(QStringLiteral("PROTOCOLO")).asString(), QStringLiteral("123456/24"));
    EXPECT_EQ(w.table.changeCount(), 1);

    // A name typed and the grid left for another control: written.
    w.grid->setCurrentIndex(w.grid->model()->index(1, 1));
    typeHere(QStringLiteral("BEATRIZ"));
    // Writes the open editor without a key and returns true when the value was taken; it returns
    // false for a refused one.
    EXPECT_TRUE(w.grid->commitEditor());
    EXPECT_EQ(w.table.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("BEATRIZ"));
}

// A click on the current cell opens its editor at once, and what is typed
// replaces the stored value, in a masked cell too.
TEST(DataGrid, ClickOnTheCurrentCellAndTypeReplacesTheValue)
{
    GridWindow w;
    const QModelIndex protocolo = w.grid->model()->index(1, 2);
    // Made current beforehand, so that the click falls on a cell that already is the current one.
    w.grid->setCurrentIndex(protocolo);
    // Item views take mouse events on their viewport, and visualRect gives its rectangle in the
    // viewport's coordinates.
    QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, Qt::NoModifier, w.grid->visualRect(protocolo).center());
    ASSERT_TRUE(w.grid->isEditingCell());
    // Eight digits without the slash, which the mask supplies; they must replace all of the stored
    // "000123/24".
    typeHere(QStringLiteral("65432125"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.msgs->shown().empty());
    EXPECT_EQ(w.table.fieldByName(QStringLiteral("PROTOCOLO")).asString(), QStringLiteral("654321/25"));

    const QModelIndex nome = w.grid->model()->index(1, 1);
    w.grid->setCurrentIndex(nome);
    QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, Qt::NoModifier, w.grid->visualRect(nome).center());
    typeHere(QStringLiteral("BIA"));
    EXPECT_TRUE(w.grid->commitEditor());
    EXPECT_EQ(w.table.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("BIA"));
}

// Checks the colours as numbers first, then in a picture of the painted grid.
TEST(DataGrid, SchemeColoursByRecordNumber)
{
    // Colours as the host platform writes them ($BBGGRR).
    EXPECT_EQ(TDBGrid::schemeColor(TDBGrid::Scheme::Khaki, 1, false), QColor(0xDA, 0xDA, 0xC5));
    EXPECT_EQ(TDBGrid::schemeColor(TDBGrid::Scheme::Khaki, 2, false), QColor(0xF9, 0xF9, 0xF7));
    EXPECT_EQ(TDBGrid::schemeColor(TDBGrid::Scheme::Khaki, 2, true), QColor(0xFF, 0xB6, 0x6C));
    EXPECT_EQ(TDBGrid::schemeColor(TDBGrid::Scheme::GreyBlue, 1, false), QColor(0xEF, 0xEF, 0xE6));
    EXPECT_EQ(TDBGrid::schemeColor(TDBGrid::Scheme::GreyBlue, 4, false), QColor(0xF7, 0xF7, 0xEF));
    EXPECT_EQ(TDBGrid::schemeColor(TDBGrid::Scheme::GreyBlue, 3, true), QColor(0xF7, 0xDE, 0x9C));

    GridWindow w;
    w.grid->setScheme(TDBGrid::Scheme::GreyBlue);
    // The current cell has to keep its highlight without the focus, so the picture is taken after
    // the grid has lost it.
    w.grid->clearFocus();
    const QImage image = grabImage(w.grid, QStringLiteral("grid_grey_blue"));
    const auto colourOf = [&](int row, int col) {
        const QRect r = w.grid->visualRect(w.grid->model()->index(row, col));
        // Samples near the cell's top right corner to read the background. The point is mapped
        // because the picture covers the whole grid, header included, while the cell's rectangle
        // is relative to the viewport.
        const QPoint p = w.grid->viewport()->mapTo(w.grid, r.topLeft() + QPoint(r.width() - 4, 3));
        return QColor(image.pixel(p));
    };
    // Grid rows count from 0 and record numbers from 1, so row 0 has the colour of record 1.
    EXPECT_EQ(colourOf(0, 0), TDBGrid::schemeColor(TDBGrid::Scheme::GreyBlue, 1, true)); // the current cell
    EXPECT_EQ(colourOf(0, 1), TDBGrid::schemeColor(TDBGrid::Scheme::GreyBlue, 1, false));
    EXPECT_EQ(colourOf(1, 1), TDBGrid::schemeColor(TDBGrid::Scheme::GreyBlue, 2, false));
}

// The index name carries the field and the direction, which shows what each call chose.
TEST(ColumnSort, AlternatesOnTheSameColumnAndStartsAscendingOnAnother)
{
    ClientDataSet t(QStringLiteral("cdsOrdem"));
    makeTable(t);
    t.appendRecord({DbValue(3), DbValue(QStringLiteral("ALICE"))});
    // Reads the current row, so the checks also depend on each sort moving to the first record.
    const auto firstName = [&t] { return t.fieldByName(QStringLiteral("NOME")).asString(); };

    OrdenaColuna(t, QStringLiteral("NOME"));
    EXPECT_EQ(t.indexName(), QStringLiteral("idxNOMEAsc"));
    // Ascending gives ALICE, ANA, BRUNO; the next call turns the order round and BRUNO comes
    // first.
    EXPECT_EQ(firstName(), QStringLiteral("ALICE"));
    EXPECT_EQ(t.recNo(), 1);
    OrdenaColuna(t, QStringLiteral("NOME"));
    EXPECT_EQ(t.indexName(), QStringLiteral("idxNOMEDec"));
    EXPECT_EQ(firstName(), QStringLiteral("BRUNO"));
    OrdenaColuna(t, QStringLiteral("CODIGO"));
    EXPECT_EQ(t.indexName(), QStringLiteral("idxCODIGOAsc"));
    // Three index names were used but two definitions are left, so repeated clicks do not pile up
    // indexes.
    EXPECT_EQ(t.indexDefs().size(), 2u);

    // A table already in the order of the clicked field: descending,
    // ascending, descending.
    ClientDataSet u(QStringLiteral("cdsOrdem2"));
    makeTable(u);
    // This order comes from a field list and not from a named index, yet it counts as ascending,
    // so the first click must give descending.
    u.setIndexFieldNames(QStringLiteral("CODIGO"));
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        OrdenaColuna(u, QStringLiteral("CODIGO"));
        seen << u.indexName();
    }
    EXPECT_EQ(seen, (QStringList{QStringLiteral("idxCODIGODec"), QStringLiteral("idxCODIGOAsc"),
                                 QStringLiteral("idxCODIGODec")}));

    // A closed table is left alone.
    u.close();
    OrdenaColuna(u, QStringLiteral("NOME"));
    EXPECT_EQ(u.indexName(), QStringLiteral("idxCODIGODec"));
}

TEST(ColumnSort, TitleClickOfTheGrid)
{
    GridWindow w;
    // Sorting by title is switched on per grid.
    w.grid->setTitleSort(true);
    // Emitting the header's signal stands in for a click on the title of column 1, the name.
    w.grid->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(w.table.indexName(), QStringLiteral("idxNOMEAsc"));
    EXPECT_EQ(w.cell(0, 1), QStringLiteral("ANA"));
    w.grid->horizontalHeader()->sectionClicked(1);
    // The second click reverses the three names, and CAIO comes first.
    EXPECT_EQ(w.cell(0, 1), QStringLiteral("CAIO"));
    EXPECT_EQ(w.grid->currentIndex().row(), 0);
}

// Browse and edit modes of a register window, control by control.
TEST(RegisterModes, BrowseAndEdit)
{
    MemberRegisterWindow w;
    auto* memo = new QPlainTextEdit(QStringLiteral("nota"), &w.window);
    auto* combo = new QComboBox(&w.window);
    auto* keep = new QComboBox(&w.window);
    // A tag of 99 on a combo makes browse mode leave it enabled.
    keep->setProperty("tag", 99);
    auto* check = new QCheckBox(&w.window);
    auto* speed = new QToolButton(&w.window);
    auto* bitOk = new QPushButton(QStringLiteral("Gravar"), &w.window);
    bitOk->setObjectName(QStringLiteral("BitOk"));
    auto* bitInserir = new QPushButton(QStringLiteral("Inserir"), &w.window);
    bitInserir->setObjectName(QStringLiteral("BitInserir"));
    // Buttons named as the standard kinds: only their own names count.
    auto* rzNamedBtnOk = new QPushButton(QStringLiteral("OK"), &w.window);
    // Without a ButtonKindProperty the name "btnOK" does not count, though "BitOk" above does. The
    // two buttons below have a kind set and are switched.
    rzNamedBtnOk->setObjectName(QStringLiteral("btnOK"));
    auto* bitBtnOk = new QPushButton(QStringLiteral("OK"), &w.window);
    bitBtnOk->setObjectName(QStringLiteral("BTNOK"));
    bitBtnOk->setProperty(ButtonKindProperty, QStringLiteral("BitBtn"));
    auto* plainCancel = new QPushButton(QStringLiteral("Cancelar"), &w.window);
    plainCancel->setObjectName(QStringLiteral("btncancelar"));
    plainCancel->setProperty(ButtonKindProperty, QStringLiteral("Button"));
    w.other->setText(QStringLiteral("texto"));

    // In browse mode the entry controls are disabled and data-aware edits take the browse colour,
    // while BitInserir stays available to start a new record.
    ModoConsulta(&w.window);
    EXPECT_FALSE(w.nome->isEnabled());
    EXPECT_EQ(w.nome->palette().color(QPalette::Base), corModoConsulta());
    EXPECT_FALSE(w.tipo->isEnabled());
    EXPECT_TRUE(w.tipo->readOnly());
    EXPECT_FALSE(w.data->isEnabled());
    EXPECT_TRUE(w.data->readOnly());
    EXPECT_FALSE(w.other->isEnabled());
    EXPECT_EQ(w.other->text(), QString()); // plain edits are emptied
    EXPECT_EQ(memo->toPlainText(), QString());
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_TRUE(keep->isEnabled());
    EXPECT_FALSE(check->isEnabled());
    EXPECT_FALSE(speed->isEnabled());
    EXPECT_TRUE(w.ativo->isEnabled()); // the data-aware check box is not one of the kinds
    EXPECT_FALSE(bitOk->isEnabled());
    EXPECT_TRUE(bitInserir->isEnabled());
    EXPECT_TRUE(rzNamedBtnOk->isEnabled());
    EXPECT_FALSE(bitBtnOk->isEnabled());
    EXPECT_FALSE(plainCancel->isEnabled());
    EXPECT_EQ(w.nome->text(), QStringLiteral("ANA")); // data controls keep their value

    // The same window is switched over, so the checks also show that no disabling, read-only state
    // or colour is left from browse mode. BitInserir goes the opposite way to the others.
    ModoEdicao(&w.window);
    EXPECT_TRUE(w.nome->isEnabled());
    EXPECT_NE(w.nome->palette().color(QPalette::Base), corModoConsulta());
    EXPECT_FALSE(w.tipo->readOnly());
    EXPECT_FALSE(w.data->readOnly());
    EXPECT_TRUE(w.other->isEnabled());
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_TRUE(check->isEnabled());
    EXPECT_TRUE(bitOk->isEnabled());
    EXPECT_FALSE(bitInserir->isEnabled());
    EXPECT_TRUE(bitBtnOk->isEnabled());
    EXPECT_TRUE(plainCancel->isEnabled());
}

// While a child window is being edited, the menu and tool buttons of the main window around it
// must be out of reach.
TEST(RegisterModes, ChildWindowLocksTheMainWindowWhileEditing)
{
    QMainWindow main;
    auto* menu = main.menuBar()->addMenu(QStringLiteral("Cadastros"));
    QAction* item = menu->addAction(QStringLiteral("Entidades"));
    auto* side = new QToolButton(&main);
    auto* mdi = new QMdiArea(&main);
    main.setCentralWidget(mdi);
    auto* child = new QWidget;
    auto* inner = new QToolButton(child);
    // The MDI area takes ownership of the child, which is why it is created without a parent.
    mdi->addSubWindow(child);
    main.show();

    ModoEdicao(child);
    EXPECT_FALSE(item->isEnabled());
    EXPECT_FALSE(side->isEnabled());
    // Once the child is in the MDI area both tool buttons are descendants of the main window; the
    // lock must spare the one inside the child.
    EXPECT_TRUE(inner->isEnabled());
    // Browsing releases the main window and disables the child's own tool button, as for any
    // register window.
    ModoConsulta(child);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(side->isEnabled());
    EXPECT_FALSE(inner->isEnabled());
}

// Every way out of a cell holding an incomplete protocol: one message, and
// the cell still open with what was typed, the focus in it, the table
// untouched. A date that is no date, which the table refuses: one message,
// and the cell closed with its stored value. Before, the box's focus change
// closed and freed the editor, and the focus then set on it (or the view's
// own closing of it) ended the program.
TEST(EditorMessageBoxes, AGridCellRefusedKeepsItsEditorAndText)
{
    GridWindow w;
    RealMessageBoxes boxes;
    // One value the mask refuses because it is partial, and one the mask lets through but the
    // table cannot take, there being no month 13.
    struct Cell {
        const char* field;
        int column;
        const char* typed;
        bool staysOpen;
        const char* shown; // in the cell after the message
    } cells[] = {
        {"PROTOCOLO", 2, "123", true, "123___/__"},
        {"DATA", 3, "32/13/2026", false, "05/01/2026"},
    };
    // Each entry leaves the open editor in a different way, since keys, clicks and a save reach
    // the check by different paths.
    struct Case {
        const char* name;
        std::function<void(GridWindow&)> leave;
    } cases[] = {
        {"Enter", [](GridWindow& g) { QTest::keyClick(g.cellEditor(), Qt::Key_Return); }},
        {"Tab", [](GridWindow& g) { QTest::keyClick(g.cellEditor(), Qt::Key_Tab); }},
        {"Down", [](GridWindow& g) { QTest::keyClick(g.cellEditor(), Qt::Key_Down); }},
        {"F2", [](GridWindow& g) { QTest::keyClick(g.cellEditor(), Qt::Key_F2); }},
        {"a click on another control",
         [](GridWindow& g) { QTest::mouseClick(g.other, Qt::LeftButton, {}, g.other->rect().center()); }},
        {"a click on another row",
         [](GridWindow& g) {
             const QRect r = g.grid->visualRect(g.grid->model()->index(1, 1));
             QTest::mouseClick(g.grid->viewport(), Qt::LeftButton, {}, r.center());
         }},
        {"the screen's save", [](GridWindow& g) { EXPECT_FALSE(g.grid->commitEditor()); }},
    };
    // Seven ways out for two cells make fourteen rounds on one window, so every round must leave
    // the table and grid fit for the next.
    for (const Cell& cell : cells) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(cell.field) + ", " + c.name);
            // The round before may have left the focus in the other control.
            w.grid->setFocus(Qt::TabFocusReason);
            w.grid->setCurrentIndex(w.grid->model()->index(0, cell.column));
            typeHere(QString::fromLatin1(cell.typed));
            // Fatal, because the keys below are sent to this editor without another check.
            ASSERT_NE(w.cellEditor(), nullptr);
            boxes.clear();
            fromTheEventLoop([&] { c.leave(w); });
            // Exactly one: a second box would mean that the focus change made by the first had set
            // off the check again.
            ASSERT_EQ(boxes.texts().size(), 1) << boxes.texts().join(u'|').toStdString();
            // Only the mask's refusal has this fixed text; for the date just the number of boxes
            // is checked.
            if (cell.column == 2) {
                EXPECT_EQ(boxes.texts()[0], invalidInputMessage());
            }
            EXPECT_EQ(w.table.changeCount(), 0);
            if (!cell.staysOpen) {
                EXPECT_FALSE(w.grid->isEditingCell());
                EXPECT_EQ(w.grid->model()->index(0, cell.column).data().toString(),
                          QString::fromLatin1(cell.shown));
                // A closed cell has no editor left to look at.
                continue;
            }
            ASSERT_TRUE(w.grid->isEditingCell());
            // cellEditor finds an editor only through the focus, so a result here also proves that
            // the focus is back in the cell.
            QLineEdit* editor = w.cellEditor();
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->displayText(), QString::fromLatin1(cell.shown));
            // Tab, Down and the click on another row would each have moved the current cell had
            // they gone through.
            EXPECT_EQ(w.grid->currentIndex(), w.grid->model()->index(0, cell.column));
            // Row 0 is read by its number, so the answer does not depend on which row the table
            // has current.
            EXPECT_TRUE(w.table.rowValues(0)[static_cast<size_t>(w.table.findField(QString::fromLatin1(cell.field)))]
                            .isNull());
            // Esc gives the typing up: the cell closes with its stored value.
            QTest::keyClick(editor, Qt::Key_Escape);
            QCoreApplication::processEvents();
            EXPECT_FALSE(w.grid->isEditingCell());
        }
    }

    // Completed after the message, the protocol is written.
    w.grid->setCurrentIndex(w.grid->model()->index(0, 2));
    typeHere(QStringLiteral("123"));
    boxes.clear();
    fromTheEventLoop([&] { QTest::keyClick(w.cellEditor(), Qt::Key_Return); });
    // Typing goes on behind the "123" that was kept: "45624" fills it up to "123456/24".
    typeHere(QStringLiteral("45624"));
    QTest::keyClick(w.cellEditor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.grid->isEditingCell());
    EXPECT_EQ(w.cell(0, 2), QStringLiteral("123456/24"));
    // The list was not cleared after the first Enter, so a single text also shows that the second
    // one raised no message.
    EXPECT_EQ(boxes.texts(), QStringList{invalidInputMessage()});
}

// The same for an edit of a form left with a text it refuses: one message,
// the focus back in the edit with what was typed, the row as stored.
TEST(EditorMessageBoxes, AFormEditRefusedKeepsItsFocusAndText)
{
    MemberRegisterWindow w;
    RealMessageBoxes boxes;
    auto* protocolo = new TDBEdit(&w.window);
    w.window.layout()->addWidget(protocolo);
    protocolo->show();
    protocolo->setDataSource(&w.source);
    protocolo->setDataField(QStringLiteral("PROTOCOLO"));
    // Only the focus leaves the edit here, by key or by mouse; there is no cell to close.
    struct Case {
        const char* name;
        std::function<void()> leave;
    } cases[] = {
        {"Tab", [protocolo] { QTest::keyClick(protocolo, Qt::Key_Tab); }},
        {"a click on another control",
         [&w] { QTest::mouseClick(w.other, Qt::LeftButton, {}, w.other->rect().center()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        protocolo->setFocus(Qt::TabFocusReason);
        protocolo->selectAll();
        QTest::keyClick(protocolo, Qt::Key_Delete);
        // Two digits of eight are needed to be refused, as a wholly blank protocol would be
        // accepted.
        typeText(protocolo, QStringLiteral("99"));
        boxes.clear();
        fromTheEventLoop(c.leave);
        EXPECT_EQ(boxes.texts(), QStringList{invalidInputMessage()});
        // The focus had already started to move on, so the edit must have taken it back after the
        // box closed.
        EXPECT_EQ(QApplication::focusWidget(), protocolo);
        EXPECT_EQ(protocolo->displayText(), QStringLiteral("99____/__"));
        EXPECT_TRUE(w.table.fieldByName(QStringLiteral("PROTOCOLO")).isNull());
        // Ends the edit that typing began; the edit reloads the null protocol and shows a blank
        // mask, ready for the next case.
        w.table.cancel();
        EXPECT_EQ(protocolo->displayText(), QStringLiteral("______/__"));
    }
}
