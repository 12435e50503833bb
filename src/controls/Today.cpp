#include "controls/Today.h"

namespace {
QDate g_fixed; // null: follow the system date
}

namespace Today {

QDate date()
{
    return g_fixed.isValid() ? g_fixed : QDate::currentDate();
}

ScopedFixed::ScopedFixed(const QDate& day)
    : m_previous(g_fixed)
{
    g_fixed = day;
}

ScopedFixed::~ScopedFixed()
{
    g_fixed = m_previous;
}

} // namespace Today
