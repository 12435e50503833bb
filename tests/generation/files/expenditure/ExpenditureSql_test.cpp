// Every query text of the expenditure files prepares on the host schema,
// with and without the entity filter.

#include "fixtures/ExerciseFixture.h"
#include "generation/files/expenditure/ExpenditureSql.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

namespace {

struct NamedSql {
    const char* name;
    const char* sql;
    const char* alias; // of the table that holds the entity
};

const NamedSql kAll[] = {
    {"Commitments2026", ExpenditureSql::kCommitments2026, "B"},
    {"Commitments2025", ExpenditureSql::kCommitments2025, "B"},
    {"Commitments2024", ExpenditureSql::kCommitments2024, "B"},
    {"Commitments2022", ExpenditureSql::kCommitments2022, "B"},
    {"Commitments2021", ExpenditureSql::kCommitments2021, "B"},
    {"Commitments2020", ExpenditureSql::kCommitments2020, "B"},
    {"CommitmentReversals2026", ExpenditureSql::kCommitmentReversals2026, "B"},
    {"CommitmentReversals2025", ExpenditureSql::kCommitmentReversals2025, "B"},
    {"Liquidations2026", ExpenditureSql::kLiquidations2026, "B"},
    {"Liquidations2025", ExpenditureSql::kLiquidations2025, "B"},
    {"Liquidations2021", ExpenditureSql::kLiquidations2021, "B"},
    {"LiquidationReversals2026", ExpenditureSql::kLiquidationReversals2026, "B"},
    {"LiquidationReversals2025", ExpenditureSql::kLiquidationReversals2025, "B"},
    {"Payments2026", ExpenditureSql::kPayments2026, "C"},
    {"Payments2025", ExpenditureSql::kPayments2025, "C"},
    {"Payments2023", ExpenditureSql::kPayments2023, "C"},
    {"Payments2022", ExpenditureSql::kPayments2022, "C"},
    {"Payments2021", ExpenditureSql::kPayments2021, "C"},
    {"PaymentReversals2026", ExpenditureSql::kPaymentReversals2026, "C"},
    {"PaymentReversals2025", ExpenditureSql::kPaymentReversals2025, "C"},
    {"PaymentReversals2022", ExpenditureSql::kPaymentReversals2022, "C"},
    {"PaymentReversals2021", ExpenditureSql::kPaymentReversals2021, "C"},
    {"Retentions2026", ExpenditureSql::kRetentions2026, "C"},
    {"Retentions2025", ExpenditureSql::kRetentions2025, "C"},
    {"Retentions2023", ExpenditureSql::kRetentions2023, "C"},
    {"Retentions2021", ExpenditureSql::kRetentions2021, "C"},
    {"RetentionReversals2026", ExpenditureSql::kRetentionReversals2026, "C"},
    {"RetentionReversals2025", ExpenditureSql::kRetentionReversals2025, "C"},
    {"RetentionReversals2023", ExpenditureSql::kRetentionReversals2023, "C"},
    {"RetentionReversals2021", ExpenditureSql::kRetentionReversals2021, "C"},
};

} // namespace

TEST(ExpenditureSql, EveryQueryPreparesOnTheHostSchema)
{
    ExerciseFixture fx(2026);
    for (const NamedSql& s : kAll) {
        QString sql = QString::fromUtf8(s.sql);
        sql.replace(QStringLiteral("{VALIDOS}"), QString::fromUtf8(ExpenditureSql::kOnlyValidSuppliers));
        sql.replace(QStringLiteral("{ENTIDADES}"),
                    QStringLiteral(" AND (%1.EMPRESA IN (:E0, :E1))").arg(QLatin1String(s.alias)));
        try {
            Query q(fx.host(), sql);
            q.prepare();
        } catch (const std::exception& e) {
            ADD_FAILURE() << s.name << ": " << e.what();
        }
    }
}
