#pragma once

// Runs one file writer of the register, relationship, fleet, pharmacy and
// payroll family through the generator data module, as the driver would for
// the court unit 201001, and returns what the run left: the status row, the
// file's records and the error log.

#include "fixtures/ExerciseFixture.h"
#include "generation/ErrorLog.h"
#include "generation/StatusList.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace registers {

// A period of the generator: the index of the period list (0 "01 - PLOA",
// 1 "01 - Orçamento", 2..13 the months, -1 a day) and its first and last day.
struct Period {
    int index;
    QDate first;
    QDate last;
};

inline Period month(int year, int m)
{
    const QDate first(year, m, 1);
    return {m + 1, first, first.addMonths(1).addDays(-1)};
}

inline Period day(int year, int m, int d)
{
    const QDate x(year, m, d);
    return {-1, x, x};
}

inline const Period kPloa{0, QDate(2026, 1, 1), QDate(2026, 1, 31)};
inline const Period kBudget{1, QDate(2026, 1, 1), QDate(2026, 1, 31)};
inline const Period kJanuary = month(2026, 1);
inline const Period kFebruary = month(2026, 2);
inline const Period kMarch = month(2026, 3);
inline const Period kDecember = month(2026, 12);
inline const Period kDay = day(2026, 3, 15);

// Who the run is for: the court unit's entities, the consolidated box, the
// court unit and the entity typed in the window.
struct Selection {
    std::vector<int> entities{1};
    bool consolidated = false;
    QString unidade = QStringLiteral("201001");
    QString empresa = QStringLiteral("1");
};

struct Result {
    int statusRows = 0;
    QString caption;          // the status-list row's name
    TStatusArquivo state = TStatusArquivo::stNaoGerado;
    QString linhas;           // line count shown in the status list
    bool exists = false;      // the file is in the output folder after the run
    QByteArray bytes;
    QStringList lines;        // records, without CR LF
    std::vector<ErrorLogRow> errors;
    QStringList labels;       // status labels shown while it ran
};

// A 2026 exercise with the rows the family's tests share
// (tests/fixtures/seed/registers), or with only the entities, one budget
// unit, appropriation, resource link and supplier, for the case tables.
class RegistersExercise {
public:
    enum class Seed { Golden, Base, Demo };
    explicit RegistersExercise(Seed seed = Seed::Golden, int year = 2026);

    ExerciseFixture& fx() { return m_fx; }
    void exec(const QString& sql) { m_fx.exec(sql); }
    void exec(std::initializer_list<const char*> statements);

    // Writes a court sub-element table into the code-table folder: rows
    // "EE.SSS" (element and sub-element), the sub-element `subWidth` wide.
    void writeSubElementTable(const QString& fileName, int subWidth, const QStringList& rows);

    Result run(int layoutYear, const QString& writer, const Period& period, const Selection& selection = {});

private:
    ExerciseFixture m_fx;
};

// Characters `from` to `to` (1-based, inclusive) of a record.
inline QString field(const QString& line, int from, int to)
{
    return line.mid(from - 1, to - from + 1);
}

} // namespace registers
