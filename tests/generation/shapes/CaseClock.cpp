/*
 * Charges elapsed time to the innermost open phase alone, using one shared timer and a stack that
 * each opening and closing settles. Phases must close in reverse order of opening, as scoped
 * objects do. The shared state has no lock, so keep its use to one thread.
 */
#include "CaseClock.h"

#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace shapes::clock {

namespace {

struct State {
    std::map<std::string, qint64> spent; // nanoseconds per phase
    // The name is kept as a pointer, so its text must outlive the phase.
    std::vector<std::pair<const char*, qint64>> open; // the phases open, innermost last, and when each (re)started
    QElapsedTimer timer;
};

State& state()
{
    static State s;
    if (!s.timer.isValid())
        s.timer.start();
    return s;
}

} // namespace

bool enabled()
{
    static const bool on = qEnvironmentVariableIntValue("ZOBE_SHAPES_CLOCK") != 0;
    return on;
}

Phase::Phase(const char* name) : m_on(enabled())
{
    if (!m_on)
        return;
    State& s = state();
    const qint64 now = s.timer.nsecsElapsed();
    // Outer opens at 0, inner runs from 10 to 30, outer closes at 50: outer gets 10 here and 20 at
    // its close, inner 20.
    if (!s.open.empty())
        s.spent[s.open.back().first] += now - s.open.back().second;
    s.open.emplace_back(name, now);
}

Phase::~Phase()
{
    if (!m_on)
        return;
    State& s = state();
    const qint64 now = s.timer.nsecsElapsed();
    s.spent[s.open.back().first] += now - s.open.back().second;
    s.open.pop_back();
    if (!s.open.empty())
        s.open.back().second = now;
}

QString take()
{
    State& s = state();
    std::vector<std::pair<qint64, std::string>> byTime;
    for (const auto& [name, ns] : s.spent)
        byTime.emplace_back(ns, name);
    std::sort(byTime.rbegin(), byTime.rend());
    QStringList parts;
    for (const auto& [ns, name] : byTime)
        parts << QStringLiteral("%1 %2").arg(QString::fromStdString(name)).arg(static_cast<double>(ns) / 1e6, 0, 'f', 0);
    // Open phases stay on the stack, so their unsettled time falls into the next call's figures.
    s.spent.clear();
    return parts.join(QStringLiteral(", "));
}

} // namespace shapes::clock
