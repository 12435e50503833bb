/*
 * Answers, for one expenditure file and one layout year, how its records are read and written. The
 * caller passes both to expenditureLayout and gets a row of kLayouts, which ties a query to the
 * field table that turns its result into fixed-width text; entityAlias gives the alias that
 * belongs to the same file. The order of a field table is the order of the record, and its widths
 * fix each position: in the 2022 commitments the fields before @POSICAO611 add up to 610
 * characters, so that one lands on 611. Changing, adding or moving a width therefore shifts
 * everything after it. All of it is constant data, so lookups need no set-up and may come in any
 * order.
 */
#include "generation/files/expenditure/ExpenditureTables.h"

#include "generation/files/expenditure/ExpenditureSql.h"

// The record tables of the expenditure files, one per group of layout years
// whose records differ, and the groups of years of each file: label, query,
// record table and error sequence.

namespace {

using F = FieldForm;

// ------------------------------------------------------------- commitments

// 2022 to 2026: 638 characters. Position 611 is the nature of the
// contracting in 2025 and 2026 and the goal type before (see the rules).
const ExpField kCommitmentFields2022[] = {
    {F::Unit, 6, "EMPRESA"},
    {F::Year, 4, "DATAE"},
    {F::Number, 5, "UNIDADE"},
    {F::Number, 2, "FUNCAO"},
    {F::Number, 3, "SUBFUNCAO"},
    {F::Number, 4, "PROGRAMA"},
    {F::Number, 4, "PROJATIV"},
    {F::Literal, 6, "$COMPLEMENTO"},
    {F::Number, 1, "CATEGORIA"},
    {F::Number, 1, "GRUPO"},
    {F::Number, 2, "MODALIDADE"},
    {F::Number, 2, "ELEMENTO"},
    {F::Literal, 3, "@SUBELEMENTO", NumberField},
    {F::Number, 2, "TIPOLICI"},
    {F::Literal, 9, "@LICITACAO", NumberField},
    {F::Commitment, 7, "NEMPG"},
    {F::Literal, 1, "@TIPOEMPENHO"},
    {F::Date, 8, "DATAE"},
    {F::Money, 16, "VADEM"},
    {F::Text, 255, "@HISTORICO1"},
    {F::Text, 255, "@HISTORICO2"},
    {F::Literal, 14, "@CREDOR", NumberField},
    {F::Literal, 1, "@POSICAO611", NumberField},
    {F::Literal, 8, "@OBRA", NumberField},
    {F::Number, 1, "FONINDUSO"},
    {F::Number, 3, "FONGRUPO"},
    {F::Number, 11, "ORDENADOR"},
    {F::Number, 4, "FONCODIGO"},
};

// 2020 and 2021: 640 characters; the court funding code and the fixed zeros
// close the record. 2020 maps the bidding modality itself.
const ExpField kCommitmentFields2021[] = {
    {F::Unit, 6, "EMPRESA"},
    {F::Year, 4, "DATAE"},
    {F::Number, 5, "UNIDADE"},
    {F::Number, 2, "FUNCAO"},
    {F::Number, 3, "SUBFUNCAO"},
    {F::Number, 4, "PROGRAMA"},
    {F::Number, 4, "PROJATIV"},
    {F::Literal, 6, "$COMPLEMENTO"},
    {F::Number, 1, "CATEGORIA"},
    {F::Number, 1, "GRUPO"},
    {F::Number, 2, "MODALIDADE"},
    {F::Number, 2, "ELEMENTO"},
    {F::Literal, 3, "@SUBELEMENTO", NumberField},
    {F::Literal, 2, "@MODALIDADELIC", NumberField},
    {F::Literal, 9, "@LICITACAO", NumberField},
    {F::Commitment, 7, "NEMPG"},
    {F::Literal, 1, "@TIPOEMPENHO"},
    {F::Date, 8, "DATAE"},
    {F::SignedMoney, 16, "VADEM"},
    {F::Text, 255, "@HISTORICO1"},
    {F::Text, 255, "@HISTORICO2"},
    {F::Literal, 14, "@CREDOR", NumberField},
    {F::Literal, 1, "@POSICAO611", NumberField},
    {F::Literal, 8, "@OBRA", NumberField},
    {F::Literal, 4, "VINCODIGO_TCE", NumberField},
    {F::Number, 11, "ORDENADOR"},
    {F::Literal, 6, "$COMPLEMENTO"},
};

// ---------------------------------------------------- commitment reversals

const ExpField kCommitmentReversalFields[] = {
    {F::Unit, 6, "EMPRESA"},
    {F::Literal, 4, "$EXERCICIO"},
    {F::Number, 5, "UNIDADE"},
    {F::Number, 7, "NUMEST"},
    {F::Commitment, 7, "NEMPG"},
    {F::Date, 8, "DATAE"},
    {F::Money, 16, "VADEM"},
    {F::Literal, 120, "@HISTORICO"},
    {F::Literal, 1, "@MARCALIQUIDACAO"},
    {F::Literal, 6, "$COMPLEMENTO"},
};

// ------------------------------------------------------------ liquidations

const ExpField kLiquidationFields[] = {
    {F::Unit, 6, "EMPRESA"},
    {F::Literal, 4, "$EXERCICIO"},
    {F::Number, 5, "UNIDADE"},
    {F::Commitment, 7, "NEMPG"},
    {F::Number, 7, "NUMSUB"},
    {F::Date, 8, "DATAE"},
    {F::Number, 2, "TIPONOTA"},
    {F::Literal, 44, "CHAVENFE"},
    {F::Literal, 15, "@NOTA", NumberField},
    {F::Literal, 12, "@SERIE"},
    {F::Literal, 8, "@DATANOTA"},
    {F::Money, 16, "VALOR"},
    {F::Money, 16, "VADEM"},
    {F::Number, 10, "@FOLHA"},
    {F::Literal, 6, "$COMPLEMENTO"},
};

// --------------------------------------------------- liquidation reversals

const ExpField kLiquidationReversalFields[] = {
    {F::Unit, 6, "EMPRESA"},
    {F::Literal, 4, "$EXERCICIO"},
    {F::Number, 5, "UNIDADE"},
    {F::Commitment, 7, "NEMPG"},
    {F::Number, 7, "NUMSUBA"},
    {F::Number, 7, "NUMSUB"},
    {F::Date, 8, "DTLIQ"},
    {F::Text, 120, "PRODU"},
    {F::Money, 16, "VALOR"},
    {F::Literal, 6, "$COMPLEMENTO"},
};

// ---------------------------------------------------------------- payments

// Every field but the value is the record's key: records of one payment
// that the court could not tell apart are one record, their values added up
// (the rules give each record its own part of the payment). The value is
// never negative, so the signed form of 2020 to 2022 gives the same
// characters.
constexpr unsigned K = KeyField;
// For key fields that are written in the Literal form but hold a number, such as the account, the
// cheque and the CNPJ; those in the Number form take K alone. The fields starting with = have
// neither flag: their text is the same in every record, so it can't tell two payments apart. A new
// field whose value can differ between records needs K or KN, otherwise payments that differ only
// there would count as one record and have their values added up.
constexpr unsigned KN = KeyField | NumberField;

// 2022 to 2026: 133 characters.
const ExpField kPaymentFields2022[] = {
    {F::Unit, 6, "EMPRESA", K},
    {F::Literal, 4, "$EXERCICIO", K},
    {F::Number, 5, "UNIDADE", K},
    {F::Commitment, 7, "NEMPG", K},
    {F::Number, 7, "NUMSUB", K},
    {F::Date, 8, "DTLAN", K},
    {F::Money, 16, "@VALOR", SumField},
    {F::Literal, 13, "@CONTA", KN},
    {F::Number, 6, "AGENCIA", K},
    {F::Number, 3, "BANCO", K},
    {F::Literal, 6, "@CHEQUE", KN},
    {F::Literal, 11, "=00000000000"},
    {F::Literal, 3, "=000"},
    {F::Literal, 6, "=000000"},
    {F::Literal, 13, "=0000000000000"},
    {F::Number, 1, "FONINDUSO", K},
    {F::Number, 3, "FONGRUPO", K},
    {F::Verbatim, 1, "TIPOCONTA", K},
    {F::Literal, 14, "@CNPJ", KN},
};

// 2020 and 2021: 125 characters.
const ExpField kPaymentFields2021[] = {
    {F::Unit, 6, "EMPRESA", K},
    {F::Literal, 4, "$EXERCICIO", K},
    {F::Number, 5, "UNIDADE", K},
    {F::Commitment, 7, "NEMPG", K},
    {F::Number, 7, "NUMSUB", K},
    {F::Date, 8, "DTLAN", K},
    {F::Money, 16, "@VALOR", SumField},
    {F::Literal, 13, "@CONTA", KN},
    {F::Number, 6, "AGENCIA", K},
    {F::Number, 3, "BANCO", K},
    {F::Literal, 6, "@CHEQUE", KN},
    {F::Literal, 11, "=00000000000"},
    {F::Literal, 3, "=000"},
    {F::Literal, 6, "=000000"},
    {F::Literal, 13, "=0000000000000"},
    {F::Literal, 4, "@VINCULO", KN},
    {F::Verbatim, 1, "TIPOCONTA", K},
    {F::Literal, 6, "$COMPLEMENTO"},
};

// ------------------------------------------------------- payment reversals

const ExpField kPaymentReversalFields2026[] = {
    {F::Unit, 6, "EMPRESA"},
    {F::Year, 4, "DTEMP"},
    {F::Number, 5, "UNIDADE"},
    {F::Commitment, 7, "NEMPG"},
    {F::Number, 7, "NUMSUBA"},
    {F::Date, 8, "DTLAN"},
    {F::Text, 120, "PRODU"},
    {F::Literal, 1, "=S"},
    {F::Money, 16, "VALOR"},
    {F::Number, 7, "NUMSUB"},
};

// Serves 2023 to 2025. The widths are those of the 2026 table, 181 characters in all, and only two
// sources differ: the number at positions 23 to 29 comes from ITEM instead of NUMSUBA, and the
// closing one at 175 to 181 from ORDPGSEQ instead of NUMSUB. The queries of these years have to
// return both columns under these names.
const ExpField kPaymentReversalFields2025[] = {
    {F::Unit, 6, "EMPRESA"},
    {F::Year, 4, "DTEMP"},
    {F::Number, 5, "UNIDADE"},
    {F::Commitment, 7, "NEMPG"},
    {F::Number, 7, "ITEM"},
    {F::Date, 8, "DTLAN"},
    {F::Text, 120, "PRODU"},
    {F::Literal, 1, "=S"},
    {F::Money, 16, "VALOR"},
    {F::Number, 7, "ORDPGSEQ"},
};

// Serves 2020 to 2022. It differs from the 2023 to 2025 table only at positions 23 to 29, which
// take NUMSUB here and ITEM there. NUMSUB also appears in the 2026 table, but as the last field,
// so the same column name stands for a different place in the record and the tables can't be
// swapped between years.
const ExpField kPaymentReversalFields2022[] = {
    {F::Unit, 6, "EMPRESA"},
    {F::Year, 4, "DTEMP"},
    {F::Number, 5, "UNIDADE"},
    {F::Commitment, 7, "NEMPG"},
    {F::Number, 7, "NUMSUB"},
    {F::Date, 8, "DTLAN"},
    {F::Text, 120, "PRODU"},
    {F::Literal, 1, "=S"},
    {F::Money, 16, "VALOR"},
    {F::Number, 7, "ORDPGSEQ"},
};

// -------------------------------------------------------------- retentions

const ExpField kRetentionFields2022[] = {
    {F::Unit, 6, "EMPRESA"},
    {F::Year, 4, "DATAE"},
    {F::Number, 5, "UNIDADE"},
    {F::Commitment, 7, "NEMPG"},
    {F::Number, 7, "@NUMSUB"},
    {F::Money, 16, "VAREC"},
    {F::Literal, 1, "TIPO_RET"},
    {F::Literal, 6, "$COMPLEMENTO"},
};

// Serves 2020 and 2021 and has the same 52 characters as the table for 2022 onwards. Only the
// source of the year at positions 7 to 10 differs: $EXERCICIO here, the year of the row's DATAE
// there. The two give different text for a row whose DATAE falls outside the exercise, which is
// why they stay separate.
const ExpField kRetentionFields2021[] = {
    {F::Unit, 6, "EMPRESA"},
    {F::Literal, 4, "$EXERCICIO"},
    {F::Number, 5, "UNIDADE"},
    {F::Commitment, 7, "NEMPG"},
    {F::Number, 7, "@NUMSUB"},
    {F::Money, 16, "VAREC"},
    {F::Literal, 1, "TIPO_RET"},
    {F::Literal, 6, "$COMPLEMENTO"},
};

// ----------------------------------------------------- retention reversals

const ExpField kRetentionReversalFields2026[] = {
    {F::Unit, 6, "EMPRESA"},
    {F::Literal, 4, "$EXERCICIO"},
    {F::Number, 5, "UNIDADE"},
    {F::Commitment, 7, "NEMPG"},
    {F::Number, 7, "NUMSUBA"},
    {F::Literal, 1, "TIPO_RET"},
    {F::Commitment, 7, "NUMSUB"},
    {F::Money, 16, "VAREC"},
    {F::Literal, 6, "$COMPLEMENTO"},
};

// Serves 2022 to 2025 with the 59 characters of the 2026 table. The number at positions 23 to 29
// is NUMSUB here and NUMSUBA in 2026, while positions 31 to 37 hold NUMRETENCAO here and NUMSUB in
// 2026. NUMSUB thus moves from one side of TIPO_RET to the other between the two layouts, so a
// query must be paired with the table of its own years.
const ExpField kRetentionReversalFields2025[] = {
    {F::Unit, 6, "EMPRESA"},
    {F::Literal, 4, "$EXERCICIO"},
    {F::Number, 5, "UNIDADE"},
    {F::Commitment, 7, "NEMPG"},
    {F::Number, 7, "NUMSUB"},
    {F::Literal, 1, "TIPO_RET"},
    {F::Commitment, 7, "NUMRETENCAO"},
    {F::Money, 16, "VAREC"},
    {F::Literal, 6, "$COMPLEMENTO"},
};

// Serves 2020 and 2021. Only positions 23 to 29 set it apart from the 2022 to 2025 table: they
// take @NUMSUBA instead of the NUMSUB column.
const ExpField kRetentionReversalFields2021[] = {
    {F::Unit, 6, "EMPRESA"},
    {F::Literal, 4, "$EXERCICIO"},
    {F::Number, 5, "UNIDADE"},
    {F::Commitment, 7, "NEMPG"},
    {F::Number, 7, "@NUMSUBA"},
    {F::Literal, 1, "TIPO_RET"},
    {F::Commitment, 7, "NUMRETENCAO"},
    {F::Money, 16, "VAREC"},
    {F::Literal, 6, "$COMPLEMENTO"},
};

using namespace ExpenditureSql;

// The ranges include both ends, and within each file they cover 2020 to 2026 without gap or
// overlap, so a year matches exactly one row. Years that share a query are still split where label
// or sequence changes: payments of 2024 use the 2025 query and label but sequence 17, as in 2023,
// not 12. Labels change between 2023 and 2024 for every file. The signed flag is given only where
// the values need it while the field table says Money, as for the 2022 commitments, whose table
// also serves later years; those of 2020 and 2021 have SignedMoney in their own table instead.
const ExpenditureLayout kLayouts[] = {
    // file, from, to, label, query, fields, seq[, signed values]
    {ExpenditureFile::Commitments, 2026, 2026, "8. EMPENHOS ", kCommitments2026, kCommitmentFields2022, 8},
    {ExpenditureFile::Commitments, 2025, 2025, "8. EMPENHOS ", kCommitments2025, kCommitmentFields2022, 8},
    {ExpenditureFile::Commitments, 2024, 2024, "8. EMPENHOS ", kCommitments2024, kCommitmentFields2022, 15},
    {ExpenditureFile::Commitments, 2023, 2023, "12. EMPENHOS ", kCommitments2024, kCommitmentFields2022, 15},
    {ExpenditureFile::Commitments, 2022, 2022, "12. EMPENHOS ", kCommitments2022, kCommitmentFields2022, 15, true},
    {ExpenditureFile::Commitments, 2021, 2021, "12. EMPENHOS ", kCommitments2021, kCommitmentFields2021, 15},
    {ExpenditureFile::Commitments, 2020, 2020, "12. EMPENHOS ", kCommitments2020, kCommitmentFields2021, 15},

    {ExpenditureFile::CommitmentReversals, 2026, 2026, "9. ESTORNO ", kCommitmentReversals2026, kCommitmentReversalFields, 0},
    {ExpenditureFile::CommitmentReversals, 2024, 2025, "9. ESTORNO ", kCommitmentReversals2025, kCommitmentReversalFields, 0},
    {ExpenditureFile::CommitmentReversals, 2021, 2023, "13. ESTORNO ", kCommitmentReversals2025, kCommitmentReversalFields, 0},
    {ExpenditureFile::CommitmentReversals, 2020, 2020, "13. ESTORNO ", kCommitmentReversals2025, kCommitmentReversalFields, 0},

    {ExpenditureFile::Liquidations, 2026, 2026, "10. LIQUIDACAO ", kLiquidations2026, kLiquidationFields, 10},
    {ExpenditureFile::Liquidations, 2025, 2025, "10. LIQUIDACAO ", kLiquidations2025, kLiquidationFields, 10},
    {ExpenditureFile::Liquidations, 2024, 2024, "10. LIQUIDACAO ", kLiquidations2025, kLiquidationFields, 16},
    {ExpenditureFile::Liquidations, 2023, 2023, "14. LIQUIDACAO ", kLiquidations2025, kLiquidationFields, 16},
    {ExpenditureFile::Liquidations, 2022, 2022, "14. LIQUIDACAO ", kLiquidations2025, kLiquidationFields, 16, true},
    {ExpenditureFile::Liquidations, 2020, 2021, "14. LIQUIDACAO ", kLiquidations2021, kLiquidationFields, 16, true},

    {ExpenditureFile::LiquidationReversals, 2026, 2026, "11. ESTORNOLIQUIDACAO", kLiquidationReversals2026, kLiquidationReversalFields, 0},
    {ExpenditureFile::LiquidationReversals, 2024, 2025, "11. ESTORNOLIQUIDACAO", kLiquidationReversals2025, kLiquidationReversalFields, 0},
    {ExpenditureFile::LiquidationReversals, 2020, 2023, "15. ESTORNO LIQUIDACAO", kLiquidationReversals2025, kLiquidationReversalFields, 0},

    {ExpenditureFile::Payments, 2026, 2026, "12. PAGAMENTOS ", kPayments2026, kPaymentFields2022, 12},
    {ExpenditureFile::Payments, 2025, 2025, "12. PAGAMENTOS ", kPayments2025, kPaymentFields2022, 12},
    {ExpenditureFile::Payments, 2024, 2024, "12. PAGAMENTOS ", kPayments2025, kPaymentFields2022, 17},
    {ExpenditureFile::Payments, 2023, 2023, "16. PAGAMENTOS ", kPayments2023, kPaymentFields2022, 17},
    {ExpenditureFile::Payments, 2022, 2022, "16. PAGAMENTOS ", kPayments2022, kPaymentFields2022, 17},
    {ExpenditureFile::Payments, 2020, 2021, "16. PAGAMENTOS ", kPayments2021, kPaymentFields2021, 17},

    {ExpenditureFile::PaymentReversals, 2026, 2026, "13. ESTORNOPAGAMENTO", kPaymentReversals2026, kPaymentReversalFields2026, 0},
    {ExpenditureFile::PaymentReversals, 2024, 2025, "13. ESTORNOPAGAMENTO", kPaymentReversals2025, kPaymentReversalFields2025, 0},
    {ExpenditureFile::PaymentReversals, 2023, 2023, "17. ESTORNO DE PAGAMENTO", kPaymentReversals2025, kPaymentReversalFields2025, 0},
    {ExpenditureFile::PaymentReversals, 2022, 2022, "17. ESTORNO DE PAGAMENTO", kPaymentReversals2022, kPaymentReversalFields2022, 0},
    {ExpenditureFile::PaymentReversals, 2020, 2021, "17. ESTORNO DE PAGAMENTO", kPaymentReversals2021, kPaymentReversalFields2022, 0},

    {ExpenditureFile::Retentions, 2026, 2026, "14. RETENCAO ", kRetentions2026, kRetentionFields2022, 0},
    {ExpenditureFile::Retentions, 2024, 2025, "14. RETENCAO ", kRetentions2025, kRetentionFields2022, 0},
    {ExpenditureFile::Retentions, 2022, 2023, "18. RETENCAO ", kRetentions2023, kRetentionFields2022, 0},
    {ExpenditureFile::Retentions, 2020, 2021, "18. RETENCAO ", kRetentions2021, kRetentionFields2021, 0},

    {ExpenditureFile::RetentionReversals, 2026, 2026, "15. ESTORNORETENCAO ", kRetentionReversals2026, kRetentionReversalFields2026, 0},
    {ExpenditureFile::RetentionReversals, 2024, 2025, "15. ESTORNORETENCAO ", kRetentionReversals2025, kRetentionReversalFields2025, 0},
    {ExpenditureFile::RetentionReversals, 2022, 2023, "38. ESTORNO RETENCAO ", kRetentionReversals2023, kRetentionReversalFields2025, 0},
    {ExpenditureFile::RetentionReversals, 2020, 2021, "38. ESTORNO RETENCAO ", kRetentionReversals2021, kRetentionReversalFields2021, 0},
};

} // namespace

// Finds the row by a linear scan, comparing the file first and then the year against the inclusive
// range. Payments for 2021, for example, pass over the rows of 2026 down to 2022 and stop at the
// one for 2020 to 2021, with label "16. PAGAMENTOS " and sequence 17. The result points into the
// constant table: it stays valid for the whole run and must not be freed.
const ExpenditureLayout* expenditureLayout(ExpenditureFile file, int year)
{
    // The loop variable has to stay a reference, because its address is returned; with a copy the
    // caller would get a pointer to a local that no longer exists.
    for (const ExpenditureLayout& l : kLayouts)
        if (l.file == file && year >= l.fromYear && year <= l.toYear)
            return &l;
    // Reached for years outside the table, such as 2019 or 2027, so callers must test the result
    // before using it. A later year doesn't fall back on the newest layout: it needs its own row
    // or a wider range.
    return nullptr;
}

// The alias depends on the file alone and takes no year, so the queries of one file have to agree
// on it across all their layout years. The string is a literal and is never null.
const char* entityAlias(ExpenditureFile file)
{
    // The commitments and liquidations share one answer with their reversals; the payments,
    // retentions and their reversals share the other.
    switch (file) {
    case ExpenditureFile::Commitments:
    case ExpenditureFile::CommitmentReversals:
    case ExpenditureFile::Liquidations:
    case ExpenditureFile::LiquidationReversals:
        return "B";
    // Also catches any file added to the enumeration later. Such a file gets "C" without a
    // compiler warning about a missing case, so check the alias its query uses when adding one.
    default:
        return "C";
    }
}
