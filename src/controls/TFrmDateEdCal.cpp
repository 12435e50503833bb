/*
 * Shows one month as a grid of days and hands the chosen day to the edit that opened it. shared()
 * gives one reusable dialog per kind of edit, and prepare() must point it at an edit and a day
 * before it is shown. The active date is the central state: fillMonth() derives the caption, the
 * first cell's date and the selected cell from it, and the grid's signals set it again. A double
 * click or Enter passes it to the client; Escape, the close button or, if the client wants it,
 * losing activation closes the dialog without a choice.
 */
#include "controls/TFrmDateEdCal.h"

#include "controls/DateEditRules.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A QPointer turns null when its dialog is deleted, so shared() then builds a new one instead of
// returning a dangling pointer.
QPointer<TFrmDateEdCal> g_plain;
QPointer<TFrmDateEdCal> g_dataAware;

const QColor kActiveCaption(0x99, 0xB4, 0xD1);
const QColor kCaptionText(0x00, 0x00, 0x00);
const QColor kBtnFace(0xF0, 0xF0, 0xF0);
const QColor kWindow(0xFF, 0xFF, 0xFF);
const QColor kWindowText(0x00, 0x00, 0x00);
const QColor kGrayText(0x6D, 0x6D, 0x6D);
const QColor kTitleActive(0x2B, 0x44, 0x53);
const QColor kTitleInactive(0xBF, 0xCD, 0xDB);

// Built on the first call and kept; month and day names stay Portuguese whatever the system
// language is.
const QLocale& brazil()
{
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

// Day of the week with Sunday = 1 ... Saturday = 7.
int sundayFirstDayOfWeek(const QDate& d)
{
    // Qt numbers Monday 1 to Sunday 7, so Sunday gives 7 % 7 + 1 = 1 and Wednesday gives 3 + 1 =
    // 4.
    return d.dayOfWeek() % 7 + 1;
}

// Keeps the day when the month is long enough, else takes its last day: day 31 in a month of 29
// days becomes 29.
QDate clampedDay(int year, int month, int day)
{
    const int length = DateEditRules::daysInMonth(year, month);
    return QDate(year, month, qMin(day, length));
}

} // namespace

// ---------------------------------------------------------------- grid

DateEdCalendarGrid::DateEdCalendarGrid(TFrmDateEdCal* calendar)
    : QWidget(calendar)
    , m_calendar(calendar)
{
    setObjectName(QStringLiteral("StrGrid"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(7 * ColWidth, 7 * RowHeight);
}

QRect DateEdCalendarGrid::cellRect(int col, int row) const
{
    return QRect(col * ColWidth, row * RowHeight, ColWidth, RowHeight);
}

// Clamps to the day cells, since row 0 holds the names; Right in the last column therefore stays
// put instead of wrapping to the next week. An unchanged cell emits nothing.
void DateEdCalendarGrid::setCurrentCell(int col, int row)
{
    col = qBound(0, col, 6);
    row = qBound(1, row, 6);
    if (col == m_col && row == m_row)
        return;
    // Stored before the signal, because gridClicked() reads the cell back through currentCol() and
    // currentRow().
    m_col = col;
    m_row = row;
    update();
    emit cellClicked();
}

void DateEdCalendarGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QDate active = m_calendar->activeDate();
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 7; ++col) {
            const QRect r = cellRect(col, row);
            QColor text;
            QColor back;
            QString caption;
            if (row == 0) {
                text = kActiveCaption;
                back = kBtnFace;
                caption = m_calendar->dayName(col);
            } else {
                const QDate day = m_calendar->cellDate(col, row);
                caption = QString::number(day.day());
                if (col == m_col && row == m_row) {
                    text = kCaptionText;
                    back = kActiveCaption;
                } else {
                    text = kWindowText;
                    back = kWindow;
                }
                // Tested after the selection, so a day outside the active month is grey even in
                // the selected cell.
                if (day.month() != active.month() || day.year() != active.year())
                    text = kGrayText;
            }
            p.fillRect(r, back);
            p.setPen(text);
            // Clipping keeps a caption wider than its 25 pixel cell from painting over the
            // neighbours.
            p.setClipRect(r);
            p.drawText(r, Qt::AlignCenter, caption);
            p.setClipping(false);
        }
    }
}

void DateEdCalendarGrid::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        // Recorded for a press anywhere in the grid, the name row included, so the window can be
        // dragged from here as well as by its title.
        m_calendar->startDrag(e->globalPosition().toPoint());
        const int col = int(e->position().x()) / ColWidth;
        const int row = int(e->position().y()) / RowHeight;
        if (row >= 1 && row <= 6 && col >= 0 && col <= 6) {
            // setCurrentCell() is silent for the current cell, so the signal is emitted here to
            // report this press too.
            if (col == m_col && row == m_row)
                emit cellClicked();
            else
                setCurrentCell(col, row);
        }
    }
}

void DateEdCalendarGrid::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() & Qt::LeftButton)
        m_calendar->dragTo(e->globalPosition().toPoint());
}

// Carries no position: the first press has already made the day active. It may also have laid out
// another month, so the cell now under the pointer can stand for a different date.
void DateEdCalendarGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit cellDoubleClicked();
}

void DateEdCalendarGrid::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Left: setCurrentCell(m_col - 1, m_row); break;
    case Qt::Key_Right: setCurrentCell(m_col + 1, m_row); break;
    case Qt::Key_Up: setCurrentCell(m_col, m_row - 1); break;
    case Qt::Key_Down: setCurrentCell(m_col, m_row + 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: emit cellDoubleClicked(); break;
    case Qt::Key_Escape: m_calendar->reject(); break;
    // Unhandled keys go to the base class and return before accept(), so they can still reach the
    // dialog.
    default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
}

// ---------------------------------------------------------------- calendar

TFrmDateEdCal* TFrmDateEdCal::shared(bool dataAware)
{
    QPointer<TFrmDateEdCal>& slot = dataAware ? g_dataAware : g_plain;
    if (!slot) {
        slot = new TFrmDateEdCal(dataAware);
        // The dialog has no parent to delete it, so its deletion is tied to the end of the
        // application; qApp must exist by the first call.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, slot.data(), &QObject::deleteLater);
    }
    return slot;
}

// Never creates: the result is null before the first shared() call for this kind and after the
// dialog was deleted.
TFrmDateEdCal* TFrmDateEdCal::existing(bool dataAware)
{
    return dataAware ? g_dataAware : g_plain;
}

TFrmDateEdCal::TFrmDateEdCal(bool dataAware)
    : QDialog(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
    , m_dataAware(dataAware)
{
    setObjectName(dataAware ? QStringLiteral("FrmDBDateEdCal") : QStringLiteral("FrmDateEdCal"));
    // The frame line and the layout margin take 2 pixels on each side, which leaves 179 - 4 = 175
    // for the seven 25 pixel columns.
    setFixedSize(CalendarWidth, CalendarHeight);
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);

    auto* back = new QFrame(this);
    back->setObjectName(QStringLiteral("PanBack"));
    back->setFrameStyle(QFrame::Box | QFrame::Plain);
    back->setLineWidth(1);
    back->setGeometry(0, 0, CalendarWidth, CalendarHeight);
    auto* backLayout = new QVBoxLayout(back);
    backLayout->setContentsMargins(1, 1, 1, 1);
    backLayout->setSpacing(0);

    m_panMonth = new QWidget(back);
    m_panMonth->setObjectName(QStringLiteral("PanMonth"));
    m_panMonth->setFixedHeight(16);
    m_panMonth->setAutoFillBackground(true);
    // The window has no system frame, so presses and moves on this panel are watched to let it act
    // as the title bar.
    m_panMonth->installEventFilter(this);
    auto* title = new QHBoxLayout(m_panMonth);
    title->setContentsMargins(3, 0, 2, 0);
    title->setSpacing(2);
    m_caption = new QLabel(m_panMonth);
    // Lets presses on the caption fall through to the panel, where the event filter can start a
    // drag.
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    title->addWidget(m_caption, 1);
    m_previous = new QToolButton(m_panMonth);
    m_previous->setObjectName(QStringLiteral("UpDownMonthPrior"));
    m_previous->setArrowType(Qt::LeftArrow);
    m_previous->setFixedSize(15, 13);
    // None of the three buttons takes the focus, so the arrow keys keep working in the grid after
    // a month change.
    m_previous->setFocusPolicy(Qt::NoFocus);
    m_next = new QToolButton(m_panMonth);
    m_next->setObjectName(QStringLiteral("UpDownMonthNext"));
    m_next->setArrowType(Qt::RightArrow);
    m_next->setFixedSize(15, 13);
    m_next->setFocusPolicy(Qt::NoFocus);
    m_close = new QToolButton(m_panMonth);
    m_close->setObjectName(QStringLiteral("BtnClose"));
    m_close->setText(QStringLiteral("×"));
    m_close->setFixedSize(15, 13);
    m_close->setFocusPolicy(Qt::NoFocus);
    title->addWidget(m_previous);
    title->addWidget(m_next);
    title->addWidget(m_close);
    backLayout->addWidget(m_panMonth);

    m_grid = new DateEdCalendarGrid(this);
    // The grid's constructor wants the calendar itself; only afterwards does the grid move into
    // the frame whose layout holds it.
    m_grid->setParent(back);
    backLayout->addWidget(m_grid, 0, Qt::AlignHCenter);
    backLayout->addStretch(1);

    // Sunday first, as the regional short day names.
    for (int i = 0; i < 7; ++i) {
        // Qt's day 7 is Sunday, so column 0 asks for 7 and columns 1 to 6 ask for Monday to
        // Saturday.
        QString name = brazil().dayName(i == 0 ? 7 : i, QLocale::ShortFormat);
        if (name.endsWith(QLatin1Char('.')))
            name.chop(1);
        m_dayNames << name;
    }

    connect(m_previous, &QToolButton::clicked, this,
            [this] { upDownMonthClick(-1, QGuiApplication::keyboardModifiers()); });
    connect(m_next, &QToolButton::clicked, this,
            [this] { upDownMonthClick(+1, QGuiApplication::keyboardModifiers()); });
    connect(m_close, &QToolButton::clicked, this, &QDialog::reject);
    connect(m_grid, &DateEdCalendarGrid::cellClicked, this, &TFrmDateEdCal::gridClicked);
    connect(m_grid, &DateEdCalendarGrid::cellDoubleClicked, this, &TFrmDateEdCal::gridDoubleClicked);
    // Comes last because it colours the panel and the caption, which must exist by now.
    setTitleActive(false);
}

// Normally the calendar overlaps the edit's bottom 3 pixels and starts 2 to its left. Where it
// would not fit, it goes above the edit or ends 2 pixels before the edit's right edge: an edit at
// x = 1800, 100 wide, on a 1920 wide desktop gives 1800 + 100 - 179 - 2 = 1719.
QPoint TFrmDateEdCal::placeFor(const QWidget* edit, const QRect& desktop)
{
    const QPoint p = edit->mapToGlobal(QPoint(0, 0));
    int left;
    int top;
    if (p.x() + CalendarWidth > desktop.width())
        left = p.x() + edit->width() - CalendarWidth - 2;
    else
        left = p.x() - 2;
    if (p.y() + CalendarHeight > desktop.height())
        top = p.y() - CalendarHeight - 2;
    else
        top = p.y() + edit->height() - 3;
    return QPoint(left, top);
}

// A null client is accepted and leaves the window where it is. The day must be a valid date, as
// the whole month is computed from it.
void TFrmDateEdCal::prepare(DateEdCalendarClient* client, const QDate& day)
{
    m_client = client;
    // The client is a plain pointer, but this one turns null when the edit is destroyed; later
    // calls to the client check both.
    m_clientWidget = client ? client->calendarEdit() : nullptr;
    if (m_clientWidget) {
        QScreen* screen = m_clientWidget->screen() ? m_clientWidget->screen() : QGuiApplication::primaryScreen();
        const QRect desktop = screen ? screen->geometry() : QRect(0, 0, 800, 600);
        move(placeFor(m_clientWidget, desktop));
    }
    m_activeDate = day;
    fillMonth();
    m_grid->setFocus();
}

// Row 1 is the first week, so column 3 of row 3 lies 2 * 7 + 3 = 17 days after the top-left
// Sunday.
QDate TFrmDateEdCal::cellDate(int col, int row) const
{
    return m_start.addDays((row - 1) * 7 + col);
}

QString TFrmDateEdCal::monthCaption() const
{
    return m_caption->text();
}

QString TFrmDateEdCal::dayName(int col) const
{
    return m_dayNames.value(col);
}

void TFrmDateEdCal::fillMonth()
{
    const QDate first(m_activeDate.year(), m_activeDate.month(), 1);
    // Steps back to the Sunday on or before the 1st: 1 May 2024 is a Wednesday, number 4, so the
    // grid starts 3 days earlier, on 28 April.
    m_start = first.addDays(-(sundayFirstDayOfWeek(first) - 1));
    QString caption = brazil().monthName(m_activeDate.month()) + QLatin1Char('/')
        + QString::number(m_activeDate.year());
    if (!caption.isEmpty() && caption[0] >= QLatin1Char('a') && caption[0] <= QLatin1Char('z'))
        caption[0] = caption[0].toUpper();
    m_caption->setText(caption);
    // Moving the selection emits cellClicked; the flag makes gridClicked() ignore it, as this is
    // no choice by the user.
    m_changingCel = true;
    const qint64 offset = m_start.daysTo(m_activeDate);
    // 15 May 2024 is 17 days after 28 April: column 17 % 7 = 3, row 17 / 7 + 1 = 3. The largest
    // offset, 6 + 30 = 36, still lands in row 6.
    m_grid->setCurrentCell(int(offset % 7), int(offset / 7) + 1);
    m_changingCel = false;
    m_grid->update();
}

void TFrmDateEdCal::gridClicked()
{
    if (m_changingCel)
        return;
    const QDate previous = m_activeDate;
    m_activeDate = cellDate(m_grid->currentCol(), m_grid->currentRow());
    // A click on a neighbouring month's day switches to that month. With May 2024 shown, the
    // top-left 28 April lays out April from 31 March and moves the selection to column 0 of row 5.
    if (m_activeDate.month() != previous.month())
        fillMonth();
    m_grid->update();
}

void TFrmDateEdCal::upDownMonthClick(int step, Qt::KeyboardModifiers modifiers)
{
    int year = m_activeDate.year();
    int month = m_activeDate.month();
    // Shift is tested first and wins when Ctrl is held too.
    if (modifiers & Qt::ShiftModifier) {
        year += step;
    } else if (modifiers & Qt::ControlModifier) {
        year += 10 * step;
    } else {
        month += step;
        // The step is one month either way, so one wrap is enough: December plus 1 gives 13, which
        // becomes January of the next year.
        if (month > 12) {
            month = 1;
            ++year;
        } else if (month < 1) {
            month = 12;
            --year;
        }
    }
    if (year < 1)
        return; // no day before the first year exists
    // The shortened day is what stays active: 31 January, then 29 February, then 29 March.
    m_activeDate = clampedDay(year, month, m_activeDate.day());
    fillMonth();
}

void TFrmDateEdCal::gridDoubleClicked()
{
    // A copy, so the chosen day stays the same even if the client's code changes the active date
    // during the call.
    const QDate chosen = m_activeDate;
    if (m_client && m_clientWidget)
        m_client->calendarChosen(chosen);
    accept();
}

void TFrmDateEdCal::startDrag(const QPoint& globalPos)
{
    m_lastGlobal = globalPos;
}

// Global positions are needed because the window moves along with the pointer. Each call moves by
// the distance since the last one, so the stored point must advance every time.
void TFrmDateEdCal::dragTo(const QPoint& globalPos)
{
    dragBy(globalPos - m_lastGlobal);
    m_lastGlobal = globalPos;
}

void TFrmDateEdCal::dragBy(const QPoint& delta)
{
    move(pos() + delta);
}

void TFrmDateEdCal::setTitleActive(bool active)
{
    m_titleActive = active;
    QPalette pal = m_panMonth->palette();
    pal.setColor(QPalette::Window, active ? kTitleActive : kTitleInactive);
    pal.setColor(QPalette::WindowText, active ? QColor(Qt::white) : QColor(Qt::black));
    m_panMonth->setPalette(pal);
    m_caption->setPalette(pal);
}

bool TFrmDateEdCal::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        setTitleActive(true);
    } else if (e->type() == QEvent::WindowDeactivate) {
        setTitleActive(false);
        // The visibility test avoids rejecting again when hiding the dialog is itself what
        // deactivated it.
        if (isVisible() && m_client && m_clientWidget && m_client->calendarAutoHide())
            reject();
    }
    return QDialog::event(e);
}

void TFrmDateEdCal::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TFrmDateEdCal::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_panMonth) {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* me = static_cast<QMouseEvent*>(e);
            startDrag(me->globalPosition().toPoint());
        } else if (e->type() == QEvent::MouseMove) {
            auto* me = static_cast<QMouseEvent*>(e);
            if (me->buttons() & Qt::LeftButton)
                dragTo(me->globalPosition().toPoint());
        }
    }
    // The panel's events are only observed here and still pass on to the base class.
    return QDialog::eventFilter(watched, e);
}
