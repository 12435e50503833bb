#pragma once

#include "controls/DateEditRules.h"
#include "controls/TFrmDateEdCal.h"

#include <QLineEdit>
#include <QPixmap>
#include <exception>
#include <functional>

class QToolButton;

// What the plain and the data-aware date edit share: the text rules and
// their settings, the calendar button inside the right edge, and the keys
// "." (the separator), "C"/"c" (the button) and Enter/Esc (left to the window,
// whose default and cancel buttons answer them).
class EvDateEditBase : public QLineEdit, public DateEdCalendarClient {
    Q_OBJECT
    Q_PROPERTY(bool AssumeDefault READ assumeDefault WRITE setAssumeDefault)
    Q_PROPERTY(bool AutoHideCalendar READ autoHideCalendar WRITE setAutoHideCalendar)
    Q_PROPERTY(bool Century READ century WRITE setCentury)
    Q_PROPERTY(int OverCentury READ overCentury WRITE setOverCentury)
    Q_PROPERTY(bool ShowButton READ showButton WRITE setShowButton)
    Q_PROPERTY(bool EnabledBtn READ enabledBtn WRITE setEnabledBtn)
    Q_PROPERTY(QString HintBtn READ hintBtn WRITE setHintBtn)

public:
    explicit EvDateEditBase(QWidget* parent = nullptr);

    bool assumeDefault() const { return m_assumeDefault; }
    void setAssumeDefault(bool on) { m_assumeDefault = on; }
    bool autoHideCalendar() const { return m_autoHideCalendar; }
    void setAutoHideCalendar(bool on) { m_autoHideCalendar = on; }
    QChar baseChar() const { return m_rules.baseChar; }
    virtual void setBaseChar(QChar c) = 0;
    bool century() const { return m_rules.century; }
    virtual void setCentury(bool on) = 0;
    int overCentury() const { return m_rules.overCentury; }
    void setOverCentury(int years);
    bool showButton() const { return m_showButton; }
    void setShowButton(bool on);
    bool enabledBtn() const;
    void setEnabledBtn(bool on);
    QString hintBtn() const { return m_hintBtn; }
    void setHintBtn(const QString& hint);
    QPixmap glyph() const { return m_glyph; }
    // A null pixmap puts the default picture back.
    void setGlyph(const QPixmap& picture);
    QToolButton* button() const { return m_button; }

    // When set, the button and the C key call this instead of opening the calendar.
    void setOnBtnClick(std::function<void()> handler) { m_onBtnClick = std::move(handler); }
    // When set, called when the edit is left with an invalid date and
    // AssumeDefault is off; otherwise a beep sounds.
    void setOnDateError(std::function<void()> handler) { m_onDateError = std::move(handler); }

    virtual double dateValue() const = 0;
    bool dateEmpty() const { return DateEditRules::isEmptyValue(dateValue()); }
    virtual void showCalendar() = 0;
    const DateEditRules& rules() const { return m_rules; }
    // The canonical text of what the edit shows now.
    QString normalizedText() const { return m_rules.normalizeText(text()); }

    static QPixmap defaultGlyph();

    // Failures that happen while an edit writes its field on being left
    // cannot travel up through the event loop; they go here. The default
    // shows the message (nothing for Abort); the program's error handler
    // installs itself instead.
    using ExceptionReporter = std::function<void(std::exception_ptr)>;
    static void setExceptionReporter(ExceptionReporter reporter);
    static void reportException(std::exception_ptr error);

    // As wide as a whole date of the display format in the edit's font, with
    // the button beside it: never wider, and never narrower, so that a typed
    // date is read whole, never scrolled to its end.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // DateEdCalendarClient
    QWidget* calendarEdit() override { return this; }
    bool calendarAutoHide() const override { return m_autoHideCalendar; }

signals:
    // The edit was left (after the date rules accepted the text).
    void exited();

protected:
    void buttonClick();
    void doDateError();
    void placeButton();
    void setEditRect();
    // Handles ".", "C"/"c"; returns true when the key was consumed.
    bool handleDateKey(QKeyEvent* e);
    static bool isLeaveReason(Qt::FocusReason reason);

    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

    DateEditRules m_rules;

private:
    bool m_assumeDefault = true;
    bool m_autoHideCalendar = true;
    bool m_showButton = false;
    bool m_selectOnPress = false;
    QString m_hintBtn;
    QPixmap m_glyph;
    QToolButton* m_button = nullptr;
    std::function<void()> m_onBtnClick;
    std::function<void()> m_onDateError;
};
