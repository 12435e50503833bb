#pragma once

#include <QDate>
#include <QDialog>
#include <QPointer>

class QLabel;
class QToolButton;
class TFrmDateEdCal;

// What the calendar needs from the edit it serves.
class DateEdCalendarClient {
public:
    virtual ~DateEdCalendarClient() = default;
    virtual QWidget* calendarEdit() = 0;
    virtual bool calendarAutoHide() const = 0;
    // The user chose a day (double click or Enter in the grid).
    virtual void calendarChosen(const QDate& day) = 0;
};

// The day grid: a row of day names and six weeks from a Sunday.
class DateEdCalendarGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int ColWidth = 25;
    static constexpr int RowHeight = 15;

    explicit DateEdCalendarGrid(TFrmDateEdCal* calendar);

    int currentCol() const { return m_col; }
    int currentRow() const { return m_row; }
    void setCurrentCell(int col, int row);
    QRect cellRect(int col, int row) const;

signals:
    void cellClicked();
    void cellDoubleClicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    TFrmDateEdCal* m_calendar;
    int m_col = 0;
    int m_row = 1;
};

// The small month calendar of the date edits. One exists per kind of edit
// (plain and data-aware); it is created on first use, hidden between uses
// and pointed at the edit that opens it.
class TFrmDateEdCal : public QDialog {
    Q_OBJECT
public:
    static constexpr int CalendarWidth = 179;
    static constexpr int CalendarHeight = 131;

    // The calendar of the plain date edits, or of the data-aware ones.
    static TFrmDateEdCal* shared(bool dataAware);
    // The calendar when it was already created (tests), else null.
    static TFrmDateEdCal* existing(bool dataAware);

    // Points the calendar at an edit, places it under (or over) the edit and
    // fills the month of `day`. The caller then shows it.
    void prepare(DateEdCalendarClient* client, const QDate& day);
    static QPoint placeFor(const QWidget* edit, const QRect& desktop);

    QDate activeDate() const { return m_activeDate; }
    QDate cellDate(int col, int row) const;
    QString monthCaption() const;
    QString dayName(int col) const;
    DateEdCalendarGrid* grid() const { return m_grid; }
    QToolButton* nextButton() const { return m_next; }
    QToolButton* previousButton() const { return m_previous; }
    QToolButton* closeButton() const { return m_close; }
    QWidget* monthPanel() const { return m_panMonth; }
    bool titleActive() const { return m_titleActive; }

    // Month (or year with Shift, ten years with Ctrl) forwards (+1) or back (-1).
    void upDownMonthClick(int step, Qt::KeyboardModifiers modifiers);
    void gridClicked();
    void gridDoubleClicked();
    void dragBy(const QPoint& delta);
    void startDrag(const QPoint& globalPos);
    void dragTo(const QPoint& globalPos);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    explicit TFrmDateEdCal(bool dataAware);
    void fillMonth();
    void setTitleActive(bool active);

    bool m_dataAware;
    QDate m_activeDate;
    QDate m_start; // the Sunday in the top-left cell
    bool m_changingCel = false;
    QPoint m_lastGlobal;
    DateEdCalendarClient* m_client = nullptr;
    QPointer<QWidget> m_clientWidget;
    bool m_titleActive = false;
    QWidget* m_panMonth = nullptr;
    QLabel* m_caption = nullptr;
    QToolButton* m_previous = nullptr;
    QToolButton* m_next = nullptr;
    QToolButton* m_close = nullptr;
    DateEdCalendarGrid* m_grid = nullptr;
    QStringList m_dayNames;
};
