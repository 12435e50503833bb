/*
 * Drives the data-aware date edit with real keys and focus changes over a two-row table built in
 * code, and checks at which moment the field changes. The usual path is enter, clear, type and
 * leave: the first change puts the table in edit state, but the field is written only when the
 * focus leaves or the data source posts. Each test builds its own RegisterWindow, so no row or
 * edit state carries over. The day is fixed at 15 March 2026 while a window lives, so partly typed
 * dates are completed alike on any day.
 */
#include "ControlsTestSupport.h"

#include "controls/DataSource.h"
#include "controls/TEvDBDateEdit.h"
#include "controls/TFrmDateEdCal.h"
#include "controls/Today.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/services/Errors.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A register window: a table of two rows (one with a date, one without),
// its data source, the data-aware date edit and a second edit.
struct RegisterWindow {
    // First member, so the day is fixed before the edit is built and stays so until the other
    // members are destroyed, in reverse order.
    Today::ScopedFixed today{QDate(2026, 3, 15)};
    ClientDataSet table{QStringLiteral("cdsTeste")};
    DataSource source{&table};
    // Declared after the table and the source, so the window goes first and its edit is destroyed
    // while both still exist. The window owns the widgets below as their parent; the raw pointers
    // must not be deleted.
    QDialog window;
    TEvDBDateEdit* edit = new TEvDBDateEdit(&window);
    QLineEdit* other = new QLineEdit(&window);
    QPushButton* cancel = new QPushButton(QStringLiteral("Cancelar"), &window);

    // The rows are in place and the table is on the first one before the edit is linked, so the
    // edit starts on 5 March 2026.
    explicit RegisterWindow(bool autoEdit = true)
    {
        table.addField(FieldDef::integer(QStringLiteral("ID")));
        table.addField(FieldDef::date(QStringLiteral("DATA")));
        table.createDataSet();
        table.appendRecord({DbValue(1), DbValue(QDate(2026, 3, 5))});
        table.appendRecord({DbValue(2), DbValue()});
        table.first();
        source.setAutoEdit(autoEdit);
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        layout->addWidget(cancel);
        QObject::connect(cancel, &QPushButton::clicked, &window, &QDialog::reject);
        edit->setDataSource(&source);
        edit->setDataField(QStringLiteral("DATA"));
        EXPECT_TRUE(showActive(window));
        // The focus starts outside the date edit, so that enter() brings a real focus-in and
        // leave() a real focus-out.
        other->setFocus(Qt::TabFocusReason);
    }
    void enter() { edit->setFocus(Qt::TabFocusReason); }
    void leave() { other->setFocus(Qt::TabFocusReason); }
    // Stops before leaving, so a test can look at the state between typing and writing; call
    // leave() or post() to have the text written.
    void retype(const QString& typed)
    {
        enter();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        typeText(edit, typed);
    }
    QDate stored() { return table.fieldByName(QStringLiteral("DATA")).asDate(); }
    bool storedNull() { return table.fieldByName(QStringLiteral("DATA")).isNull(); }
};

TEST(DBDateEdit, ShowsTheFieldOfTheCurrentRow)
{
    RegisterWindow w;
    EXPECT_EQ(w.edit->text(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(w.edit->date(), QDate(2026, 3, 5));
    EXPECT_TRUE(w.edit->button()->isEnabled());
    w.table.next();
    EXPECT_EQ(w.edit->displayText(), QString()); // a null date shows nothing at rest
    EXPECT_TRUE(w.edit->dateEmpty());
    // An unknown field name raises nothing here: the edit counts as unlinked, so its button is
    // disabled and it shows no text.
    w.edit->setDataField(QStringLiteral("NAO_EXISTE"));
    EXPECT_FALSE(w.edit->button()->isEnabled());
    EXPECT_EQ(w.edit->displayText(), QString());
}

TEST(DBDateEdit, TypingStartsTheEditAndLeavingWritesTheField)
{
    struct Case {
        const char* typed;
        QDate stored; // null: the field is null
    };
    // The impossible 31 February is cut to the 28th, since 2026 is no leap year, while 29 February
    // stands in 2024. A lone 1 takes month and year from the fixed day, giving 1 March 2026. Blank
    // is written as null, not as some default date.
    const Case cases[] = {
        {"31022026", QDate(2026, 2, 28)},
        {"29022024", QDate(2024, 2, 29)},
        {"1", QDate(2026, 3, 1)},
        {"", QDate()},
    };
    for (const auto& c : cases) {
        RegisterWindow w;
        EXPECT_FALSE(w.table.isEditing());
        w.retype(QString::fromLatin1(c.typed));
        // Holds for the blank case too, where no digit is typed: the Delete in retype() is enough
        // to start the edit.
        EXPECT_TRUE(w.table.isEditing()) << c.typed;
        EXPECT_EQ(w.stored(), QDate(2026, 3, 5)) << "written only on leaving";
        w.leave();
        if (c.stored.isValid())
            EXPECT_EQ(w.stored(), c.stored) << c.typed;
        else
            EXPECT_TRUE(w.storedNull()) << c.typed;
        w.source.post();
        EXPECT_FALSE(w.table.isEditing());
    }
}

TEST(DBDateEdit, BrowsingWithoutAutoEditRefusesTypingAndTheCalendar)
{
    RegisterWindow w(false);
    w.enter();
    EXPECT_TRUE(w.edit->isReadOnly());
    typeText(w.edit, QStringLiteral("0101"));
    QTest::keyClick(w.edit, Qt::Key_Delete);
    EXPECT_EQ(w.edit->text(), QStringLiteral("05/03/2026"));
    EXPECT_FALSE(w.table.isEditing());
    EXPECT_TRUE(w.edit->button()->isEnabled()); // drawn enabled while a field is linked
    w.edit->showCalendar();
    const TFrmDateEdCal* cal = TFrmDateEdCal::existing(true);
    // Both outcomes are accepted: no calendar has been made yet, or one exists but stays hidden.
    EXPECT_TRUE(cal == nullptr || !cal->isVisible());
    // In edit state the same keys go through.
    w.source.setAutoEdit(false);
    // AutoEdit is still off; it is the table's own edit state that lifts the read-only state.
    w.table.edit();
    w.source.notifyStateChanged();
    EXPECT_FALSE(w.edit->isReadOnly());
    w.retype(QStringLiteral("01012025"));
    w.leave();
    EXPECT_EQ(w.stored(), QDate(2025, 1, 1));
}

TEST(DBDateEdit, LinkReadOnlyNeverEdits)
{
    // AutoEdit is on here, so only the edit's own read-only setting can hold the typing back.
    RegisterWindow w;
    w.edit->setReadOnly(true);
    w.enter();
    typeText(w.edit, QStringLiteral("1"));
    EXPECT_FALSE(w.table.isEditing());
    EXPECT_EQ(w.edit->text(), QStringLiteral("05/03/2026"));
}

TEST(DBDateEdit, EscGivesTheStoredValueBackAndReachesTheWindow)
{
    RegisterWindow w;
    w.retype(QStringLiteral("0101"));
    EXPECT_NE(w.edit->text(), QStringLiteral("05/03/2026"));
    QTest::keyClick(w.edit, Qt::Key_Escape);
    EXPECT_EQ(w.edit->text(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(w.edit->selectedText(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(w.window.result(), QDialog::Rejected);
    // A dialog's result is Rejected before it closes as well, so it is the hidden window that
    // shows Esc got through.
    EXPECT_FALSE(w.window.isVisible());
}

TEST(DBDateEdit, PostingWithoutLeavingWritesOrStops)
{
    {
        RegisterWindow w;
        w.retype(QStringLiteral("31022026"));
        // The post must first collect the text pending in the focused edit, or the old 5 March
        // would be posted.
        w.source.post(); // e.g. the window's save button, focus still in the edit
        EXPECT_FALSE(w.table.isEditing());
        EXPECT_EQ(w.stored(), QDate(2026, 2, 28));
    }
    {
        RegisterWindow w;
        int errors = 0;
        w.edit->setAssumeDefault(false);
        w.edit->setOnDateError([&] { ++errors; });
        w.retype(QStringLiteral("31022026"));
        // With AssumeDefault off the date is not cut to the 28th: the handler runs and Abort stops
        // the post, leaving the table in edit state with its old value.
        EXPECT_THROW(w.source.post(), Abort);
        EXPECT_EQ(errors, 1);
        EXPECT_TRUE(w.table.isEditing());
        EXPECT_EQ(w.stored(), QDate(2026, 3, 5));
        // Leaving with the invalid date keeps the focus too.
        w.leave();
        // The second refusal is reported again: one error from the post, one from the attempt to
        // leave.
        EXPECT_EQ(errors, 2);
        EXPECT_TRUE(w.edit->hasFocus());
    }
}

TEST(DBDateEdit, CalendarPutsTheTableInEditAndTheFieldFollowsOnLeaving)
{
    RegisterWindow w;
    w.edit->showCalendar();
    TFrmDateEdCal* cal = TFrmDateEdCal::existing(true);
    ASSERT_NE(cal, nullptr);
    EXPECT_TRUE(cal->isVisible()); // not modal: the call came back
    EXPECT_EQ(cal->activeDate(), QDate(2026, 3, 5));
    // Down moves a week, from 5 to 12 March, and Enter chooses that day.
    QTest::keyClick(cal->grid(), Qt::Key_Down);
    QTest::keyClick(cal->grid(), Qt::Key_Return);
    EXPECT_FALSE(cal->isVisible());
    EXPECT_TRUE(w.table.isEditing());
    EXPECT_EQ(w.edit->text(), QStringLiteral("12/03/2026"));
    EXPECT_EQ(w.stored(), QDate(2026, 3, 5));
    w.leave();
    EXPECT_EQ(w.stored(), QDate(2026, 3, 12));
}

TEST(DBDateEdit, CalendarHidesItselfWhenAnotherWindowIsActivated)
{
    RegisterWindow w;
    w.edit->showCalendar();
    TFrmDateEdCal* cal = TFrmDateEdCal::existing(true);
    ASSERT_NE(cal, nullptr);
    // The calendar hides on losing the activation, so it must really have it before the other
    // window takes it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(cal));
    EXPECT_TRUE(cal->titleActive());
    ASSERT_TRUE(showActive(w.window));
    EXPECT_FALSE(cal->isVisible());
    w.edit->setAutoHideCalendar(false);
    w.edit->showCalendar();
    // The same pointer serves after reopening: the calendar was hidden, not destroyed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(cal));
    ASSERT_TRUE(showActive(w.window));
    EXPECT_TRUE(cal->isVisible());
    EXPECT_FALSE(cal->titleActive());
    // With auto-hide off nothing else closes it, and it would stay on screen for the tests that
    // follow.
    cal->reject();
}

TEST(DBDateEdit, AFailingWriteKeepsTheFocusAndIsReported)
{
    RegisterWindow w;
    std::vector<QString> reported;
    // The reporter is static, so it serves all date edits and not just this window's. It gets the
    // exception as a pointer and has to rethrow it to learn its type.
    EvDateEditBase::setExceptionReporter([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const AppError& err) {
            reported.push_back(err.message());
        }
    });
    // Pointed at ID, an integer field, the write fails: the field refuses a date.
    w.edit->setDataField(QStringLiteral("ID"));
    w.retype(QStringLiteral("01012026"));
    w.leave();
    // Removed before `reported` goes out of scope, because the reporter holds a reference to it.
    EvDateEditBase::setExceptionReporter(nullptr);
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_TRUE(w.edit->hasFocus());
}

} // namespace
