#pragma once

// The record-source queries of the expenditure files, one whole text per
// group of layout years (the payments' texts made from one shape and the
// pieces each group writes its own way). {ENTIDADES} takes the run's entity condition,
// {VALIDOS} kOnlyValidSuppliers or nothing; the period is bound as
// :DATAINICIAL and :DIASEGUINTE (SqlText::bindPeriod).
namespace ExpenditureSql {

extern const char* const kCommitments2026;
extern const char* const kCommitments2025;
extern const char* const kCommitments2024; // 2023 and 2024
extern const char* const kCommitments2022;
extern const char* const kCommitments2021;
extern const char* const kCommitments2020;

extern const char* const kCommitmentReversals2026;
extern const char* const kCommitmentReversals2025; // 2020 to 2025
// The commitment reversals' {VALIDOS} when only valid records are written:
// the supplier has a CPF or CNPJ.
extern const char* const kOnlyValidSuppliers;

extern const char* const kLiquidations2026; // 2020 to 2026, {RESTOS} as the reversals'

extern const char* const kLiquidationReversals2026;
extern const char* const kLiquidationReversals2025; // 2020 to 2025
// The {RESTOS} of the liquidations and of their reversals in 2020 and 2021.
extern const char* const kNotCarriedOverReversals;

// The payments: one query whose pieces differ by group of years.
const char* payments2026();
const char* payments2025(); // 2024 and 2025
const char* payments2023();
const char* payments2022();
const char* payments2021(); // 2020 and 2021

extern const char* const kPaymentReversals2026;
extern const char* const kPaymentReversals2025; // 2023 to 2025
extern const char* const kPaymentReversals2022;
extern const char* const kPaymentReversals2021; // 2020 and 2021

extern const char* const kRetentions2026;
extern const char* const kRetentions2025; // 2024 and 2025
extern const char* const kRetentions2023; // 2022 and 2023
extern const char* const kRetentions2021; // 2020 and 2021

extern const char* const kRetentionReversals2026;
extern const char* const kRetentionReversals2025; // 2024 and 2025
extern const char* const kRetentionReversals2023; // 2022 and 2023
extern const char* const kRetentionReversals2021; // 2020 and 2021

} // namespace ExpenditureSql
