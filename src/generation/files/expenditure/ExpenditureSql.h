#pragma once

// The record-source queries of the expenditure files, one text per group of
// layout years, each made of its file's shape and the pieces that group
// writes its own way (see ExpenditureSql.cpp). {ENTIDADES} takes the run's
// entity condition, {VALIDOS} kOnlyValidSuppliers or nothing; the period is
// bound as :DATAINICIAL and :DIASEGUINTE (SqlText::bindPeriod).
namespace ExpenditureSql {

const char* commitments2026();
const char* commitments2025();
const char* commitments2024(); // 2023 and 2024
const char* commitments2022();
const char* commitments2021();
const char* commitments2020();

const char* commitmentReversals2026();
const char* commitmentReversals2025(); // 2020 to 2025
// The commitment reversals' {VALIDOS} when only valid records are written:
// the supplier has a CPF or CNPJ.
extern const char* const kOnlyValidSuppliers;

extern const char* const kLiquidations2026; // 2020 to 2026, {RESTOS} as the reversals'

// {RESTOS}: kNotCarriedOverReversals in 2020 and 2021, nothing otherwise.
const char* liquidationReversals2026();
const char* liquidationReversals2025(); // 2020 to 2025
// The {RESTOS} of the liquidations and of their reversals in 2020 and 2021.
extern const char* const kNotCarriedOverReversals;

const char* payments2026();
const char* payments2025(); // 2024 and 2025
const char* payments2023();
const char* payments2022();
const char* payments2021(); // 2020 and 2021

extern const char* const kPaymentReversals2026;
const char* paymentReversals2025(); // 2023 to 2025
const char* paymentReversals2022();
const char* paymentReversals2021(); // 2020 and 2021

const char* retentions2026();
const char* retentions2025(); // 2024 and 2025
const char* retentions2023(); // 2022 and 2023
const char* retentions2021(); // 2020 and 2021

const char* retentionReversals2026();
const char* retentionReversals2025(); // 2024 and 2025
const char* retentionReversals2023(); // 2022 and 2023
const char* retentionReversals2021(); // 2020 and 2021

} // namespace ExpenditureSql
