#pragma once

// The record-source and per-record queries of the carried-over commitment
// files, one text per group of layout years, each made of its file's shape
// and the pieces the years differ by (see CarryOverSql.cpp).
namespace CarryOverSql {

const char* pagamentos2026();
const char* pagamentos2025(); // 2023 to 2025
const char* pagamentos2022();
const char* pagamentos2021(); // 2020 and 2021
extern const char* const kCheque;

const char* estornoPagamento2026(); // 2025 and 2026
const char* estornoPagamento2024(); // 2022 to 2024
const char* estornoPagamento2021(); // 2020 and 2021

extern const char* const kCancelamento; // every year

const char* retencao2026();
const char* retencao2025(); // 2024 and 2025
const char* retencao2023(); // 2022 and 2023
const char* retencao2021(); // 2020 and 2021
extern const char* const kRetencaoSequencias;

const char* estornoRetencao2026();
const char* estornoRetencao2025(); // 2024 and 2025
const char* estornoRetencao2023(); // 2022 and 2023
const char* estornoRetencao2021(); // 2020 and 2021
extern const char* const kEstornoRetencaoCodigo;

const char* liquidacao2026();
const char* liquidacao2025();
const char* liquidacao2024(); // 2022 to 2024
const char* liquidacao2021(); // 2020 and 2021

const char* estornoLiquidacao2026();
const char* estornoLiquidacao2025();
const char* estornoLiquidacao2024(); // 2022 to 2024
const char* estornoLiquidacao2021(); // 2020 and 2021

const char* inscritos2026();
const char* inscritos2025(); // 2023 and 2025
const char* inscritos2022(); // outside January
const char* inscritos2024();
// The names joined to the register's rows of 2022 to 2026 ({NOMES}).
extern const char* const kInscritosNomes;
const char* inscritos2022Janeiro();
const char* inscritos2021(); // 2020 and 2021 ({EXTRA} by year)
extern const char* const kOrdenador;

} // namespace CarryOverSql
