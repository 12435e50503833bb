#pragma once

#include <QChar>
#include <QDate>
#include <QString>

// Text rules shared by the date edits: what the user typed is normalised to
// day/month/year, checked, turned into a date number and, on leaving,
// completed to a real date. The user always types day, month and year in this
// order; the separator stands between them.
//
// Date numbers are whole days since 30 December 1899 (the host suite's date
// number). No date has the number -693594.0: it stands for "no date".
class DateEditRules {
public:
    static constexpr double EmptyDate = -693594.0;
    static constexpr QChar Separator = QLatin1Char('/');

    bool century = true;   // four-digit year in the display format and mask
    int overCentury = 0;   // century window for one- or two-digit years; 0 = off
    QChar baseChar = QLatin1Char('_');

    // "dd/mm/yyyy" (or "dd/mm/yy" without century).
    QString displayFormat() const;
    // The edit mask in Qt's input-mask syntax: every digit optional, the
    // separators kept in the text, baseChar shown in empty positions.
    QString editMask() const;
    // "00/00/0000" (or "00/00/00"): the text of the empty value.
    QString emptyText() const;

    // Canonical "dd/mm/yyyy" text (year of four or more digits) of anything
    // typed or assigned.
    QString normalizeText(const QString& text) const;
    struct Parts {
        int day = 0;
        int month = 0;
        int year = 0;
    };
    static Parts splitDate(const QString& canonical);
    static bool isEmptyText(const QString& canonical);
    static bool isValidText(const QString& canonical);
    static double textToDate(const QString& canonical);
    // A real date from a canonical text, filling the missing parts from today
    // and cutting the day to the month's length; in the display format.
    QString completeText(const QString& canonical) const;
    QString formatDateValue(double value) const;

    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);

    static double dateNumber(const QDate& d);
    static QDate dateFromNumber(double value);
    static bool isEmptyValue(double value) { return value == EmptyDate; }
};
