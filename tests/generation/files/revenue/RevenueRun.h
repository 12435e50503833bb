#pragma once

#include "generation/files/FileWriterRun.h"

#include <QStringList>
#include <vector>

// One exercise of a layout year with the revenue, transfer and
// extra-budget movements of March (tests/fixtures/seed/revenue), the court's
// code tables of that year, and a generator data module set up for court
// unit 201001 (entity 1), the month of March, without the consolidated
// export. Tests change rows with exec() before running a writer.
class RevenueRun : public FileWriterRun {
public:
    explicit RevenueRun(int year);

    // A row of the court's plan of accounts.
    struct PlanRow {
        QString codigo;
        QString retencao;
        QString extra;
    };
    static std::vector<PlanRow> defaultPlan();
    // The plan-of-accounts file the layout year reads ("" before 2022).
    static QString planFile(int year);
    // Writes the extra-budget revenue and expense code tables and the year's
    // plan of accounts into the code-table folder.
    void writeCodeTables(const QStringList& revenueCodes = {QStringLiteral("21881010"), QStringLiteral("21881030")},
                         const QStringList& expenseCodes = {QStringLiteral("21881011"), QStringLiteral("21881012")},
                         const std::vector<PlanRow>& plan = defaultPlan());
    void removeCodeTable(const QString& fileName);
};

using gentest::blanks;
using gentest::pad;
using gentest::right;
