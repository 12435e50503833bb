#pragma once

#include "controls/EvDateEditBase.h"

// A one-line edit for a single date, typed day, month and year. The value is
// a date number with a distinct empty value (DateEditRules::EmptyDate).
// At rest an empty edit shows nothing; entering it puts the mask on.
class TEvDateEdit : public EvDateEditBase {
    Q_OBJECT
    Q_PROPERTY(double DateValue READ dateValue WRITE setDateValue)
    Q_PROPERTY(QString DateText READ dateText WRITE setDateText)

public:
    explicit TEvDateEdit(QWidget* parent = nullptr);

    double dateValue() const override { return m_date; }
    void setDateValue(double value);
    QDate date() const; // null when empty
    void setDate(const QDate& day);
    QString dateText() const;
    void setDateText(const QString& text);

    void setBaseChar(QChar c) override;
    void setCentury(bool on) override;
    void setAlignment(Qt::Alignment alignment);

    void showCalendar() override;
    void calendarChosen(const QDate& day) override;

    bool editing() const { return m_focused; }

signals:
    // The text changed (typing or assignment), not while entering rebuilds the mask.
    void changed();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void refreshText();
    void rebuildMask();
    void textWasChanged();
    void setQuietText(const QString& text);
    void restText();

    double m_date = DateEditRules::EmptyDate;
    bool m_focused = false;
    bool m_settingMask = false;
};
