#pragma once

#include <QDate>

// Where the date controls take "today" from. Production reads the system
// date; tests fix it so that completion rules are checked against a known day.
namespace Today {

QDate date();

// Fixes today's date for the lifetime of the object (tests).
class ScopedFixed {
public:
    explicit ScopedFixed(const QDate& day);
    ~ScopedFixed();
    ScopedFixed(const ScopedFixed&) = delete;
    ScopedFixed& operator=(const ScopedFixed&) = delete;

private:
    QDate m_previous;
};

} // namespace Today
