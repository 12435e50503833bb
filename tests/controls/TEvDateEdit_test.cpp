/*
 * Checks the plain date edit from the keyboard to the stored value: how typed text is completed,
 * cut or refused on leaving, how it looks at rest and in focus, and how its button and calendar
 * behave. DateWindow supplies a second edit to take the focus, since a typed date is settled only
 * when the focus leaves. The calendar is modal here and blocks its caller, so whileCalendarOpen
 * must queue the steps before it is opened; they note what they see for checks made after it
 * closes. The fixture fixes the day at 15 March 2026, which completed dates and an empty calendar
 * start from.
 */
#include "ControlsTestSupport.h"

#include "controls/TEvDateEdit.h"
#include "controls/TFrmDateEdCal.h"
#include "controls/Today.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A window with the date edit and a second edit to move the focus to.
struct DateWindow {
    // Owns the widgets below as their parent, so they go with it and the pointers need no delete.
    QDialog window;
    TEvDateEdit* edit = new TEvDateEdit(&window);
    QLineEdit* other = new QLineEdit(&window);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &window);
    QPushButton* cancel = new QPushButton(QStringLiteral("Cancelar"), &window);
    int exits = 0;

    DateWindow()
    {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        layout->addWidget(ok);
        layout->addWidget(cancel);
        // Enter pressed in the edit can only end the dialog through a default button.
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &window, &QDialog::accept);
        QObject::connect(cancel, &QPushButton::clicked, &window, &QDialog::reject);
        QObject::connect(edit, &TEvDateEdit::exited, [this] { ++exits; });
        window.setModal(false);
        EXPECT_TRUE(showActive(window));
        other->setFocus(Qt::TabFocusReason);
        // Showing the window may put the focus in the edit for a moment, and moving it on would
        // count as an exit. Tests count from zero after that.
        exits = 0;
    }
    void enter() { edit->setFocus(Qt::TabFocusReason); }
    void leave() { other->setFocus(Qt::TabFocusReason); }
    // Select-all and Delete clear what the edit held, so the typed characters start at the first
    // place of the mask. An empty string therefore leaves a blank date.
    void typeAndLeave(const QString& typed)
    {
        enter();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        typeText(edit, typed);
        leave();
    }
};

class DateEditTest : public ::testing::Test {
protected:
    // Lives as long as the fixture, so it covers each window a test builds.
    Today::ScopedFixed today{QDate(2026, 3, 15)};
};

TEST_F(DateEditTest, LeavingCompletesOrKeepsTheTypedDate)
{
    struct Case {
        const char* typed;
        const char* shown;
        QDate value;
    };
    // In 1513 the day is 15 and the month 13, which is cut to 12; the missing year comes from the
    // fixed day, giving 15/12/2026. The year 2100 divides by 100 but not by 400, so its February
    // has 28 days. A two-digit 26 is read as 2026.
    const Case cases[] = {
        {"05032026", "05/03/2026", QDate(2026, 3, 5)},
        {"31022026", "28/02/2026", QDate(2026, 2, 28)}, // day cut to the month
        {"29022024", "29/02/2024", QDate(2024, 2, 29)},
        {"29022100", "28/02/2100", QDate(2100, 2, 28)},
        {"5", "05/03/2026", QDate(2026, 3, 5)},         // day only: this month and year
        {"5.3.26", "05/03/2026", QDate(2026, 3, 5)},    // "." is the separator
        {"1513", "15/12/2026", QDate(2026, 12, 15)},
    };
    for (const auto& c : cases) {
        // A new window for each case, so the exit count starts at zero and no earlier date can
        // stand in for a failed one.
        DateWindow w;
        w.typeAndLeave(QString::fromLatin1(c.typed));
        EXPECT_EQ(w.edit->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(w.edit->date(), c.value) << c.typed;
        EXPECT_EQ(w.edit->dateText(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(w.exits, 1) << c.typed;
    }
}

TEST_F(DateEditTest, LeavingBlankGivesTheEmptyValueAndShowsNothing)
{
    // A blank edit is not an invalid date: it may be left with AssumeDefault on or off.
    for (const bool assume : {true, false}) {
        DateWindow w;
        w.edit->setAssumeDefault(assume);
        w.edit->setDate(QDate(2026, 1, 2));
        w.enter();
        EXPECT_EQ(w.edit->displayText(), QStringLiteral("02/01/2026"));
        QTest::keyClick(w.edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w.edit, Qt::Key_Delete);
        EXPECT_EQ(w.edit->displayText(), QStringLiteral("__/__/____"));
        w.leave();
        EXPECT_TRUE(w.edit->dateEmpty());
        // The empty date keeps a number and a text of zeros for callers, although the edit itself
        // shows nothing. Code that tests for an empty date should use dateEmpty() and not the text
        // on screen.
        EXPECT_EQ(w.edit->dateValue(), -693594.0);
        EXPECT_EQ(w.edit->dateText(), QStringLiteral("00/00/0000"));
        EXPECT_EQ(w.edit->displayText(), QString()); // at rest nothing is shown
        EXPECT_EQ(w.exits, 1);
        // Entering again puts the mask back.
        w.enter();
        EXPECT_EQ(w.edit->displayText(), QStringLiteral("__/__/____"));
    }
}

TEST_F(DateEditTest, InvalidDateWithoutAssumeDefaultKeepsTheFocus)
{
    DateWindow w;
    int errors = 0;
    w.edit->setAssumeDefault(false);
    w.edit->setOnDateError([&] { ++errors; });
    w.typeAndLeave(QStringLiteral("31022026"));
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(w.edit->hasFocus());
    EXPECT_EQ(w.edit->selectedText(), QStringLiteral("31/02/2026"));
    EXPECT_EQ(w.exits, 0); // no exit event
    // The refused text stays in the edit to be mended, but the date already reads as empty; the
    // two differ until a valid date is entered.
    EXPECT_TRUE(w.edit->dateEmpty());
    // Mended, it leaves normally.
    QTest::keyClick(w.edit, Qt::Key_Home);
    // Home drops the selection, which typing would otherwise replace whole. Under the mask the two
    // digits then overwrite the day, and 31/02/2026 becomes 28/02/2026.
    typeText(w.edit, QStringLiteral("28"));
    w.leave();
    EXPECT_FALSE(w.edit->hasFocus());
    EXPECT_EQ(w.edit->date(), QDate(2026, 2, 28));
    EXPECT_EQ(w.exits, 1);
}

TEST_F(DateEditTest, CenturyOffUsesTwoDigitYearsAndTheWindow)
{
    // The same typed year 95 is read as 1995 with a window of 50, and as 2095, in the fixed day's
    // own century, with a window of 0.
    for (const auto& [window, year] : {std::pair{50, 1995}, std::pair{0, 2095}}) {
        DateWindow w;
        w.edit->setCentury(false);
        w.edit->setOverCentury(window);
        w.enter();
        // In a Qt input mask 0 is a digit that may be left out, so a partly typed date can still
        // be left and completed; the underscore marks the open places.
        EXPECT_EQ(w.edit->inputMask(), QStringLiteral("00/00/00;_"));
        EXPECT_EQ(w.edit->displayText(), QStringLiteral("__/__/__"));
        typeText(w.edit, QStringLiteral("050395"));
        w.leave();
        EXPECT_EQ(w.edit->date(), QDate(year, 3, 5));
        EXPECT_EQ(w.edit->text(), QStringLiteral("05/03/95"));
        // The zeros follow the century setting too, with two for the year instead of four.
        w.edit->setDateValue(DateEditRules::EmptyDate);
        EXPECT_EQ(w.edit->dateText(), QStringLiteral("00/00/00"));
    }
}

TEST_F(DateEditTest, AssignedTextAndNumbersAreStored)
{
    // Never shown and without a parent: assignment needs neither focus nor a window.
    TEvDateEdit edit;
    edit.setDateText(QStringLiteral("5/3/26"));
    EXPECT_EQ(edit.date(), QDate(2026, 3, 5));
    EXPECT_EQ(edit.text(), QStringLiteral("05/03/2026"));
    edit.setDateValue(46086.75);
    // The fraction comes back unchanged, so an assigned number is not reduced to a whole day.
    EXPECT_EQ(edit.dateValue(), 46086.75);
    edit.setDateText(QStringLiteral("31/02/2026"));
    // Assigned text is treated more strictly than typed text: 31/02/2026 becomes the empty date
    // here, while leaving the edit would cut it to the 28th.
    EXPECT_TRUE(edit.dateEmpty());
    EXPECT_EQ(edit.text(), QString());
}

TEST_F(DateEditTest, TheCKeyRunsTheButtonUnlessItIsDisabled)
{
    DateWindow w;
    int clicks = 0;
    w.edit->setOnBtnClick([&] { ++clicks; });
    // The key works although no button is shown; what counts is whether the button is enabled.
    EXPECT_FALSE(w.edit->showButton());
    w.enter();
    QTest::keyClick(w.edit, 'c');
    QTest::keyClick(w.edit, 'C', Qt::ShiftModifier);
    EXPECT_EQ(clicks, 2);
    // The letter is used up by the button and leaves no trace in the text.
    EXPECT_EQ(w.edit->displayText(), QStringLiteral("__/__/____"));
    w.edit->setEnabledBtn(false);
    EXPECT_FALSE(w.edit->enabledBtn());
    QTest::keyClick(w.edit, 'c');
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(w.edit->displayText(), QStringLiteral("__/__/____")); // the mask refuses it
}

TEST_F(DateEditTest, EnterAndEscReachTheWindowsButtons)
{
    {
        DateWindow w;
        w.enter();
        QTest::keyClick(w.edit, Qt::Key_Return);
        EXPECT_EQ(w.window.result(), QDialog::Accepted);
    }
    {
        DateWindow w;
        w.enter();
        QTest::keyClick(w.edit, Qt::Key_Escape);
        EXPECT_EQ(w.window.result(), QDialog::Rejected);
        // Needed beside the result, which is Rejected in a dialog that was never closed as well.
        EXPECT_FALSE(w.window.isVisible());
    }
}

TEST_F(DateEditTest, ButtonSitsInsideTheRightEdge)
{
    DateWindow w;
    w.edit->resize(120, 22);
    w.edit->setShowButton(true);
    QToolButton* b = w.edit->button();
    EXPECT_TRUE(b->isVisible());
    // The button is a square as high as the edit: 22 wide, so it starts at 120 - 22 = 98.
    EXPECT_EQ(b->geometry(), QRect(120 - 22, 0, 22, 22));
    // The text keeps clear of the button by its 22 pixels and 2 more. Hiding the button must give
    // the whole margin back.
    EXPECT_EQ(w.edit->textMargins().right(), 24);
    w.edit->setShowButton(false);
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(w.edit->textMargins().right(), 0);
}

// A typed date is read whole where a layout gives the edit the width it
// asks for: its first digit is still at the left edge with the cursor after
// the last one, and the button leaves the text its room.
TEST_F(DateEditTest, ATypedDateIsReadWhole)
{
    struct Case {
        const char* name;
        bool button;
        bool century;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"plain", false, true, "28032026", "28/03/2026"},
        {"with the calendar button", true, true, "01032026", "01/03/2026"},
        {"two-digit year", true, false, "280326", "28/03/26"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DateWindow w;
        w.edit->setShowButton(c.button);
        w.edit->setCentury(c.century);
        // The button and the year format change the width the edit asks for, so the window is
        // fitted again and the pending layout run before anything is measured.
        w.window.adjustSize();
        QApplication::processEvents();
        w.enter();
        QTest::keyClick(w.edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w.edit, Qt::Key_Delete);
        typeText(w.edit, QString::fromLatin1(c.typed));
        ASSERT_EQ(w.edit->text(), QString::fromLatin1(c.shown));
        // With the cursor at the end, an edit that is too narrow would have scrolled its first
        // digits out of sight.
        ASSERT_EQ(w.edit->cursorPosition(), w.edit->text().size());
        EXPECT_EQ(w.edit->width(), w.edit->sizeHint().width());
        const int left = w.edit->contentsRect().left() + w.edit->textMargins().left();
        // A point one pixel inside the text area belongs to position 0 only if the text has not
        // scrolled.
        EXPECT_EQ(w.edit->cursorPositionAt(QPoint(left + 1, w.edit->height() / 2)), 0);
        EXPECT_GE(w.edit->width() - w.edit->textMargins().left() - w.edit->textMargins().right(),
                  w.edit->fontMetrics().horizontalAdvance(w.edit->text()));
    }
}

// Runs `step` on the calendar once its modal loop is running.
void whileCalendarOpen(std::function<void(TFrmDateEdCal*)> step)
{
    // Call this before opening the calendar: the zero timer fires from the event loop, which the
    // modal calendar runs while its caller is blocked. `step` is copied, but what it captures by
    // reference must live until the calendar closes.
    QTimer::singleShot(0, [step] {
        TFrmDateEdCal* cal = TFrmDateEdCal::existing(false);
        ASSERT_NE(cal, nullptr);
        step(cal);
        // A step that chose a date has already closed the calendar. Otherwise it is closed here,
        // or the blocked caller would never return.
        if (cal->isVisible())
            cal->reject();
    });
}

TEST_F(DateEditTest, CalendarOpensOnTodayForAnEmptyEditAndChoosesWithEnter)
{
    DateWindow w;
    w.edit->setShowButton(true);
    QDate opened;
    QString caption;
    whileCalendarOpen([&](TFrmDateEdCal* cal) {
        opened = cal->activeDate();
        caption = cal->monthCaption();
        QTest::keyClick(cal->grid(), Qt::Key_Right);
        QTest::keyClick(cal->grid(), Qt::Key_Return);
    });
    // Returns only when the calendar has closed, so the values noted by the step are ready for the
    // checks below.
    QTest::mouseClick(w.edit->button(), Qt::LeftButton);
    EXPECT_EQ(opened, QDate(2026, 3, 15));
    EXPECT_EQ(caption, QStringLiteral("Março/2026"));
    // One step right of 15 March, the fixed day.
    EXPECT_EQ(w.edit->date(), QDate(2026, 3, 16));
    EXPECT_EQ(w.edit->text(), QStringLiteral("16/03/2026"));
}

TEST_F(DateEditTest, CalendarGridAndMonthSteps)
{
    DateWindow w;
    // The 31st exists in few of the months visited, so the steps must cut the day.
    w.edit->setDate(QDate(2024, 1, 31));
    struct Seen {
        QDate first, last, afterMonth, afterYear, afterDecade, back;
        QString sunday;
    } seen;
    whileCalendarOpen([&](TFrmDateEdCal* cal) {
        // The arguments are column and row, with days in rows 1 to 6. Six weeks make 42 days, so
        // the last cell is 41 days after 31 December 2023, which is 10 February 2024.
        seen.first = cal->cellDate(0, 1);
        seen.last = cal->cellDate(6, 6);
        seen.sunday = cal->dayName(0);
        // No modifier steps a month, Shift a year and Ctrl ten years. A day once cut is not given
        // back: 31 January goes to 29 February 2024, then 28 February 2025 and 2015, and two
        // months back end on 28 December 2014.
        cal->upDownMonthClick(+1, Qt::NoModifier);
        seen.afterMonth = cal->activeDate();
        cal->upDownMonthClick(+1, Qt::ShiftModifier);
        seen.afterYear = cal->activeDate();
        cal->upDownMonthClick(-1, Qt::ControlModifier);
        seen.afterDecade = cal->activeDate();
        // From January a step back goes to December of the year before.
        cal->upDownMonthClick(-1, Qt::NoModifier);
        cal->upDownMonthClick(-1, Qt::NoModifier);
        seen.back = cal->activeDate();
    });
    w.edit->showCalendar();
    EXPECT_EQ(seen.first, QDate(2023, 12, 31)); // the Sunday before 1 January 2024
    EXPECT_EQ(seen.first.dayOfWeek(), 7);
    EXPECT_EQ(seen.last, QDate(2024, 2, 10));   // 42 days
    EXPECT_EQ(seen.sunday, QStringLiteral("dom"));
    EXPECT_EQ(seen.afterMonth, QDate(2024, 2, 29));
    EXPECT_EQ(seen.afterYear, QDate(2025, 2, 28));
    EXPECT_EQ(seen.afterDecade, QDate(2015, 2, 28));
    EXPECT_EQ(seen.back, QDate(2014, 12, 28));
    EXPECT_EQ(w.edit->date(), QDate(2024, 1, 31)); // closed without choosing
}

TEST_F(DateEditTest, ClickOnAGreyDayMovesToItsMonthThenDoubleClickChooses)
{
    DateWindow w;
    w.edit->setDate(QDate(2026, 3, 10));
    QString captionAfterClick;
    QDate afterClick;
    whileCalendarOpen([&](TFrmDateEdCal* cal) {
        // March 2026 starts on a Sunday; row 6 ends with 11 April (grey).
        DateEdCalendarGrid* g = cal->grid();
        // The first cell is 1 March, and 41 days on is 11 April.
        const QPoint p = g->cellRect(6, 6).center();
        QTest::mouseClick(g, Qt::LeftButton, {}, p);
        afterClick = cal->activeDate();
        captionAfterClick = cal->monthCaption();
        // The click has turned the grid to April, where the 11th sits in row 2 instead of row 6.
        // The cell is therefore asked for again and `p` is not reused.
        QTest::mouseDClick(g, Qt::LeftButton, {}, g->cellRect(g->currentCol(), g->currentRow()).center());
    });
    w.edit->showCalendar();
    // The double click closed the calendar before the button came up: the
    // release went to a hidden window. Let the pointer go where it is seen.
    QTest::mouseRelease(w.edit, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
    EXPECT_EQ(afterClick, QDate(2026, 4, 11));
    EXPECT_EQ(captionAfterClick, QStringLiteral("Abril/2026"));
    EXPECT_EQ(w.edit->date(), QDate(2026, 4, 11));
}

TEST(DateEditCalendar, PlacedBelowOrAboveAndAlignedToTheDesktop)
{
    QWidget window;
    window.setGeometry(0, 0, 800, 600);
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(10, 20, 100, 21);
    window.show();
    // Handed to placeFor, so the result does not depend on the size of the real screen.
    const QRect desktop(0, 0, 800, 600);
    const QPoint at = edit->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(TFrmDateEdCal::placeFor(edit, desktop), QPoint(at.x() - 2, at.y() + 21 - 3));
    edit->setGeometry(700, 550, 100, 21);
    const QPoint near = edit->mapToGlobal(QPoint(0, 0));
    // Below this edit the calendar would reach 550 + 21 + 131 = 702, past the desktop's 600, so it
    // goes above. From the left edge it would reach 700 + 179 = 879, past 800, so it is lined up
    // with the edit's right edge.
    EXPECT_EQ(TFrmDateEdCal::placeFor(edit, desktop), QPoint(near.x() + 100 - 179 - 2, near.y() - 131 - 2));
}

TEST_F(DateEditTest, Screenshot)
{
    DateWindow w;
    w.edit->setShowButton(true);
    w.edit->setDate(QDate(2026, 3, 5));
    w.window.resize(420, 40);
    const QImage img = grabImage(&w.window, QStringLiteral("date-edit"));
    EXPECT_FALSE(img.isNull());
    QImage calendarShot;
    // The step only takes the picture; whileCalendarOpen then closes the calendar.
    whileCalendarOpen([&](TFrmDateEdCal* cal) { calendarShot = grabImage(cal, QStringLiteral("date-calendar")); });
    w.edit->showCalendar();
    // The placement test counts on this same size, so the two must change together.
    EXPECT_EQ(calendarShot.size(), QSize(179, 131));
}

} // namespace
