#pragma once

// The record-source and per-record queries of the carried-over commitment
// files, one text per group of layout years (see CarryOverSql.cpp).
namespace CarryOverSql {

extern const char* const kPagamentos2026;
extern const char* const kPagamentos2025; // 2022 to 2025 ({TIPOCONTA} by year)
extern const char* const kPagamentos2021; // 2020 and 2021
extern const char* const kTipoConta2025;  // 2023 to 2026
extern const char* const kTipoConta2022;
extern const char* const kTipoConta2021;  // 2020 and 2021
extern const char* const kCheque;
extern const char* const kPagamentosSemData; // every year

extern const char* const kEstornoPagamento2026;
extern const char* const kEstornoPagamento2025;
extern const char* const kEstornoPagamento2024; // 2022 to 2024
extern const char* const kEstornoPagamento2021; // 2020 and 2021

extern const char* const kCancelamento2026;
extern const char* const kCancelamento2025; // 2022 to 2025
extern const char* const kCancelamento2021; // 2020 and 2021

extern const char* const kRetencao2026;
extern const char* const kRetencao2025; // 2024 and 2025
extern const char* const kRetencao2023; // 2022 and 2023
extern const char* const kRetencao2021; // 2020 and 2021
extern const char* const kRetencaoSequencias;

extern const char* const kEstornoRetencao2026;
extern const char* const kEstornoRetencao2025; // 2024 and 2025
extern const char* const kEstornoRetencao2023; // 2022 and 2023
extern const char* const kEstornoRetencao2021; // 2020 and 2021
extern const char* const kEstornoRetencaoCodigo;

// 2022 to 2026: made of one shape and the pieces the years differ by.
const char* liquidacao2026();
const char* liquidacao2025();
const char* liquidacao2024(); // 2022 to 2024
extern const char* const kLiquidacao2021; // 2020 and 2021

const char* estornoLiquidacao2026();
const char* estornoLiquidacao2025();
const char* estornoLiquidacao2024(); // 2022 to 2024
extern const char* const kEstornoLiquidacao2021; // 2020 and 2021

extern const char* const kInscritos2026;
extern const char* const kInscritos2025; // 2023, 2025, and 2022 outside January
// The names joined to the register's rows of 2022 to 2026 ({NOMES}).
extern const char* const kInscritosNomes;
extern const char* const kInscritos2024;
extern const char* const kInscritos2022Janeiro;
extern const char* const kInscritos2021; // 2020 and 2021 ({EXTRA} by year)
extern const char* const kOrdenador;

} // namespace CarryOverSql
