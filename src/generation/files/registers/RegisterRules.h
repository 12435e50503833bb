#pragma once

// The rules of the register, relationship, fleet, pharmacy and payroll files
// that are more than a table: each a function of the row's values, so that
// the writers share them and the tests can hold them against their cases.

#include "generation/RecordLayout.h"

#include <QString>

struct RunVariables;

namespace registers {

// The payroll files' period prefix: the period list's index plus one in two
// digits ("01 - PLOA" 01, "01 - Orçamento" 02, "01 - Janeiro" 03 ...
// "12 - Dezembro" 14), "00" for a day.
QString payrollPrefix(int periodIndex);

// The payroll grouping code of a liquidation: the prefixed code when the
// court classification is one of the personnel elements (3.1.90.01, .03,
// .04, .05, .11, .16, .34) or of modality 91, otherwise "0".
QString payrollGroupingCode(const QString& courtClassification, const QString& prefixedCode);

// The kind of a supplier from its document as typed: "1" a CPF
// ("999.999.999-99"), "2" a CNPJ ("99.999.999/9999-99"), blank otherwise.
QString supplierKind(const QString& document);

// The goal type of a commitment (layouts up to 2024) from its source of
// funds, element, sub-element and the standard filter of its resource link.
// Not the commitments file's goal type: that one takes the COVID19 filter
// before the element lists, this one after them.
QString goalType(const QString& foncodigo, const QString& elemento, const QString& sub, const QString& filtroPadrao);

// The fleet's registration-date condition on V.DTCADASTRO: items registered
// within the period (or without a date); with `upToPeriodEnd`, every item
// registered up to the period's end (January, and the fuelling file).
// Uses :DATAINICIAL and :DIASEGUINTE (SqlText::bindPeriod).
QString fleetRegistrationCondition(bool upToPeriodEnd);

// The month of the period's first day, two digits (a record field's source).
FieldSource periodMonth();

// A whole number read from a text (blanks around allowed); false when the
// text is not one.
bool readWholeNumber(const QString& text, int& value);

} // namespace registers
