// Every amount once in the revenue, transfer and extra-budget files: the
// shapes real exercises have every month (a payment split into shares, a
// reversal of a split share, an order paid by cheques on two accounts, an
// account whose sub-account has no detail, a reversal share without cheque)
// and, for each money file, its amounts for the period against a total
// computed from the source rows by a query of the test's own.

#include "RevenueRun.h"

#include "generation/ErrorLog.h"
#include "shell/LayoutYears.h"

#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace {

void seed(RevenueRun& run, const QStringList& sql)
{
    run.exec(QStringLiteral("CREATE FUNCTION ZZ_DIA (MES INTEGER, DIA INTEGER) RETURNS DATE AS BEGIN"
                            " RETURN CAST((SELECT FIRST 1 MEXER FROM CADCLI) || '-' || MES || '-' || DIA AS DATE); END"));
    for (const QString& s : sql)
        run.exec(s);
    run.exec(QStringLiteral("DROP FUNCTION ZZ_DIA"));
}

// Payment 400/1 of 150,00 gets a second share of 50,00 in the same order;
// its reversal 400/2 of 40,00 is made of two shares, 15,00 and 25,00.
const QStringList kSplitShares{
    QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, PKEMP, NUMSUB, DTLAN, VALOR, CHEQN, ORDPG, ORDPGSEQ)"
                   " VALUES (9010, 35, 400, 1, ZZ_DIA(3, 15), 50.00, '555', 900, 7)"),
    QStringLiteral("UPDATE RATEIO_PAGAMENTO SET VALOR = -15.00 WHERE ITEM = 9003"),
    QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, PKEMP, NUMSUB, DTLAN, VALOR, CHEQN, ORDPG, ORDPGSEQ)"
                   " VALUES (9011, 36, 400, 2, ZZ_DIA(3, 25), -25.00, '557', 902, 9)")};

// Order 901 (share 32 of 80,00, booked on account 88) is paid by cheques
// on accounts 88 and 77.
const QStringList kTwoCheques{
    QStringLiteral("INSERT INTO CHEQORD (PK_CHEQORD, ORDPG, CONTA, CONTAD, CHEQN) VALUES (5, 901, '77', '1', '560')"),
    QStringLiteral("UPDATE RATEIO_PAGAMENTO SET CONTA = '88', CONTAD = '1' WHERE ITEM = 9002")};

// 20,00 of payment 401/1 reversed the same day by an order of its own that names
// the order it annuls (901), with neither a cheque nor a link to the
// sub-item, and no 'EX' commitment pointing at commitment 401.
const QStringList kReversalByOrder{
    QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, ORDPG_ANULA) VALUES (905, 12, 901)"),
    QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, PKEMP, NUMSUB, DTLAN, VALOR, CHEQN, ORDPG, ORDPGSEQ)"
                   " VALUES (9013, 38, 401, 1, ZZ_DIA(3, 20), -20.00, NULL, 905, 12)")};

// The reversal share of 40,00 has no cheque number.
const QStringList kReversalWithoutCheque{QStringLiteral("UPDATE RATEIO_PAGAMENTO SET CHEQN = NULL WHERE ITEM = 9003")};

// Account 77 gets a second detail of another type (111111900: type 1); the
// cheques on its sub-account 1 keep theirs (type 7).
const QStringList kTwoTypeCodes{
    QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE, FONTE_STN, COMPFR_STN)"
                   " VALUES ('77', '2', '111111900', '1.500', '1001')")};

// Payment 400/1 of 150,00 paid in two equal shares of 75,00 of one order,
// both paying over retention 61.
const QStringList kEqualSharesOfOneRetention{
    QStringLiteral("UPDATE RATEIO_PAGAMENTO SET VALOR = 75.00 WHERE ITEM = 9001"),
    QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, PKEMP, NUMSUB, DTLAN, VALOR, CHEQN, ORDPG, ORDPGSEQ, CODRETPAGO)"
                   " VALUES (9014, 34, 400, 1, ZZ_DIA(3, 15), 75.00, '555', 900, 7, 61)")};

// The INSS payment share (400/1) pays over a second retention of its code.
const QStringList kTwoRetentionsOfOneShare{
    QStringLiteral("INSERT INTO DESSUB_RETENCAO (CODRETENCAO, PKEMP, NUMSUB, CODRETPAGO, VALOR, RECEIT)"
                   " VALUES (72, 400, 1, 61, 50.00, 2001)")};

// The allocation of the INSS payment (8500) has no ledger account.
const QStringList kAllocationWithoutLedgerAccount{QStringLiteral("UPDATE DESDIS SET BALCO = NULL WHERE FICHA = 8500")};

QStringList joined(std::initializer_list<QStringList> parts)
{
    QStringList all;
    for (const QStringList& p : parts)
        all << p;
    return all;
}

// ------------------------------------------------------------ conservation

// How a file's amounts are read: where the amount is, and where its sign is
// when the record gives it in a field of its own ("2": negative).
struct Amounts {
    int position;       // 1-based
    int signPosition;   // 0: the amount's own sign, or none
};

// The source totals: written from the tables, not from the writers' texts.
const char* const kBudgetRevenue =
    "SELECT SUM(ABS(A.VAREC)) FROM RECEIT A JOIN RECDIS R ON R.FICHA = A.FICHA"
    " WHERE R.EXTRA = 'N' AND R.EMPRESA = 1 AND A.DTLAN BETWEEN :DE AND :ATE";
const char* const kReceived =
    "SELECT SUM(T.VALOR) FROM TRANSFENTIDADE T JOIN TABEMPRESA O ON O.EMPRESA = T.ENTIDADEORIGEM"
    " JOIN TABEMPRESA D ON D.EMPRESA = T.ENTIDADEDESTINO"
    " WHERE D.CODAUDESP = 201001 AND COALESCE(O.CODAUDESP, 0) <> 201001 AND T.DTLAN BETWEEN :DE AND :ATE";
const char* const kGranted =
    "SELECT SUM(T.VALOR) FROM TRANSFENTIDADE T JOIN TABEMPRESA O ON O.EMPRESA = T.ENTIDADEORIGEM"
    " JOIN TABEMPRESA D ON D.EMPRESA = T.ENTIDADEDESTINO"
    " WHERE O.CODAUDESP = 201001 AND D.CODAUDESP <> 201001 AND T.DTLAN BETWEEN :DE AND :ATE";
// Every share is written with what it paid, whatever the retention it
// pays over.
const char* const kExtraPayments =
    "SELECT SUM(RP.VALOR) FROM RATEIO_PAGAMENTO RP JOIN DESPES D ON D.PKEMP = RP.PKEMP"
    "  JOIN DESDIS X ON X.FICHA = D.FICHA"
    " WHERE RP.VALOR > 0 AND X.EXTRA = 'S' AND X.EMPRESA = 1 AND RP.DTLAN BETWEEN :DE AND :ATE";
// 2020 and 2021 write every movement of the period with its sign.
const char* const kExtraMovements =
    "SELECT SUM(RP.VALOR) FROM RATEIO_PAGAMENTO RP JOIN DESPES D ON D.PKEMP = RP.PKEMP"
    "  JOIN DESDIS X ON X.FICHA = D.FICHA"
    " WHERE X.EXTRA = 'S' AND X.EMPRESA = 1 AND RP.DTLAN BETWEEN :DE AND :ATE";
const char* const kExtraReversals =
    "SELECT -SUM(RP.VALOR) FROM RATEIO_PAGAMENTO RP JOIN DESPES D ON D.PKEMP = RP.PKEMP"
    "  JOIN DESDIS X ON X.FICHA = D.FICHA"
    " WHERE RP.VALOR < 0 AND X.EXTRA = 'S' AND X.EMPRESA = 1 AND RP.DTLAN BETWEEN :DE AND :ATE";

struct ConservationCase {
    const char* name;
    int year;
    const char* writer;
    QStringList shape;
    Amounts amounts;
    bool absolute;     // the file writes amounts without sign
    const char* source;
    int records;       // records the file holds
};

std::vector<ConservationCase> conservationCases()
{
    const Amounts budget2026{28, 0}, transfer{15, 14}, payment{72, 0}, reversal{29, 0};
    const QStringList all = joined({kSplitShares, kTwoCheques});
    return {
        {"receita orçamentária 2026", 2026, "GerarReceitaOrcamentaria", all, budget2026, true, kBudgetRevenue, 6},
        {"transferências recebidas 2026", 2026, "GerarTransfRecebida", all, transfer, false, kReceived, 2},
        {"transferências concedidas 2026", 2026, "GerarTransfConcedida", all, transfer, false, kGranted, 2},
        {"transferências concedidas 2021", 2021, "GerarTransfConcedida", all, transfer, false, kGranted, 2},
        {"despesa extra 2026", 2026, "GerarDespesaExtra", all, payment, true, kExtraPayments, 3},
        {"despesa extra 2024", 2024, "GerarDespesaExtra", joined({all, kTwoTypeCodes}), payment, true, kExtraPayments, 3},
        // 2022 numbers a share by the retention it pays over: the two
        // shares are one record of 150,00 (one of 75,00 before).
        {"despesa extra 2022, duas parcelas iguais da mesma retenção", 2022, "GerarDespesaExtra",
         kEqualSharesOfOneRetention, payment, false, kExtraPayments, 2},
        {"despesa extra 2026, duas parcelas iguais da mesma retenção", 2026, "GerarDespesaExtra",
         kEqualSharesOfOneRetention, payment, true, kExtraPayments, 3},
        // The payment was lost while its reversal was sent.
        {"despesa extra 2026, dotação sem conta contábil", 2026, "GerarDespesaExtra", kAllocationWithoutLedgerAccount,
         payment, true, kExtraPayments, 2},
        {"estorno de despesa extra 2026, dotação sem conta contábil", 2026, "GerarEstornoDespesaExtra",
         kAllocationWithoutLedgerAccount, reversal, true, kExtraReversals, 1},
        // A client register row stored twice stopped the file ("multiple
        // rows in singleton select").
        {"despesa extra 2026, cliente cadastrado duas vezes", 2026, "GerarDespesaExtra",
         {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, NOME, MEXER, EST) SELECT PK_CADCLI + 1, DB, NOME, MEXER, EST FROM CADCLI")},
         payment, true, kExtraPayments, 2},
        {"despesa extra 2021", 2021, "GerarDespesaExtra", kSplitShares, payment, false, kExtraMovements, 3},
        {"despesa extra 2021, dois cheques", 2021, "GerarDespesaExtra", kTwoCheques, payment, false, kExtraMovements, 3},
        // The reversal goes into its payment's record (the layout numbers a
        // movement by its sub-item), on the account the annulled order paid
        // from: 4011 written with 60,00.
        {"despesa extra 2021, estorno por ordem própria", 2021, "GerarDespesaExtra", kReversalByOrder, payment, false,
         kExtraMovements, 3},
        {"despesa extra 2020, estorno por ordem própria", 2020, "GerarDespesaExtra", kReversalByOrder, payment, false,
         kExtraMovements, 3},
        {"estorno de despesa extra 2026", 2026, "GerarEstornoDespesaExtra", all, reversal, true, kExtraReversals, 2},
        {"estorno de despesa extra 2024", 2024, "GerarEstornoDespesaExtra", all, reversal, true, kExtraReversals, 2},
        {"estorno de despesa extra 2022", 2022, "GerarEstornoDespesaExtra", all, reversal, true, kExtraReversals, 2},
        // The annulled share's retentions were joined all: its reversal
        // was written once per retention.
        {"estorno de despesa extra 2022, parcela anulada que recolhe duas retenções", 2022, "GerarEstornoDespesaExtra",
         joined({all, kTwoRetentionsOfOneShare}), reversal, true, kExtraReversals, 2},
        {"despesa extra 2022, parcela que recolhe duas retenções", 2022, "GerarDespesaExtra",
         kTwoRetentionsOfOneShare, payment, false, kExtraPayments, 2},
        {"estorno de despesa extra 2021", 2021, "GerarEstornoDespesaExtra", all, reversal, true, kExtraReversals, 1},
    };
}

TEST(RevenueMoney, EachFileAddsUpToItsSourceRows)
{
    for (const ConservationCase& c : conservationCases()) {
        SCOPED_TRACE(c.name);
        RevenueRun run(c.year);
        seed(run, c.shape);
        const QString writer = QString::fromLatin1(c.writer);
        const QStringList lines = run.run(writer);
        EXPECT_TRUE(run.errors().empty());
        EXPECT_EQ(lines.size(), c.records);
        EXPECT_EQ(fileCents(lines, c.amounts.position, c.amounts.signPosition, c.absolute),
                  run.sourceCents(QString::fromLatin1(c.source)));
    }
}

// ---------------------------------------------------------------- shapes

TEST(RevenueMoney, ReversalSharesAreWrittenOnceWithTheirOwnAmounts)
{
    // The reversal of 40,00 in two shares of a payment split in two: one
    // line per reversal share (15,00 and 25,00), naming the payment share
    // it annuls (the first of the payment's, none of the same amount).
    // Before, 2022 to 2026 wrote 40,00 four times, and 2020-2021 the
    // commitment's 150,00 once per payment share (four lines).
    struct Case {
        int year;
        QStringList want;
    };
    const QString motivo2026 = right(QStringLiteral("ESTORNO DO REPASSE"), 255);
    const QString motivo2021 = right(QStringLiteral("REPASSE DO INSS RETIDO"), 255);
    const std::vector<Case> cases{
        {2026,
         {QStringLiteral("201001" "0000031" "0000033" "25032026" "0000000000015,00") + motivo2026 + QStringLiteral("000000"),
          QStringLiteral("201001" "0000031" "0000036" "25032026" "0000000000025,00") + motivo2026
              + QStringLiteral("000000")}},
        // 2020-2021 number a reversal by its order's sequence and the
        // commitment: the two shares of one order share the court's key,
        // so they are one record of 40,00.
        {2021,
         {QStringLiteral("201001" "0000009" "0000400" "25032021" "0000000000040,00") + motivo2021
          + QStringLiteral("000000")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        RevenueRun run(c.year);
        seed(run, kSplitShares);
        QStringList got = run.run(QStringLiteral("GerarEstornoDespesaExtra"));
        got.sort();
        EXPECT_EQ(got, c.want);
    }
}

TEST(RevenueMoney, ReversalShareWithoutChequeIsWritten)
{
    // 2024 to 2026 leave discount shares out; a share without cheque number
    // is not one (it was lost: NULL never differs from 'DESCONTO').
    for (int year : {2024, 2026}) {
        SCOPED_TRACE(year);
        RevenueRun run(year);
        seed(run, kReversalWithoutCheque);
        const QStringList got = run.run(QStringLiteral("GerarEstornoDespesaExtra"));
        ASSERT_EQ(got.size(), 1);
        EXPECT_EQ(got[0].mid(28, 16), QStringLiteral("0000000000040,00"));
    }
}

// A failure the run logs instead of losing or doubling money: the error
// row's id and the file's fate.
struct LoggedCase {
    const char* name;
    int year;
    const char* writer;
    QStringList shape;
    const char* id;
    // What the error row must say besides its id (the amount, what is
    // missing), if anything.
    std::vector<const char*> says = {};
};

std::vector<LoggedCase> loggedCases()
{
    const QString annulledWithoutShare =
        QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, PRODU) VALUES (400, 3, 4, ZZ_DIA(3, 26), -5.00, 'Estorno')");
    const QStringList noAnnulledShare{
        annulledWithoutShare,
        QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ) VALUES (904, 11)"),
        QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, PKEMP, NUMSUB, DTLAN, VALOR, CHEQN, ORDPG, ORDPGSEQ)"
                       " VALUES (9012, 37, 400, 3, ZZ_DIA(3, 26), -5.00, '561', 904, 11)")};
    const QStringList entryWithoutDetail{QStringLiteral(
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC, TIPOLANC, CONTA, CONTAD) VALUES (1020, 1, ZZ_DIA(3, 18), 70.00, 1, '88', '2')")};
    const QStringList transferWithoutDetail{
        QStringLiteral("UPDATE TRANSFENTIDADE SET CONTADDESTINO = '2' WHERE CONTADESTINO = '77' AND ENTIDADEORIGEM = 3")};
    const QStringList chequeWithoutDetail{QStringLiteral("UPDATE CHEQORD SET CONTAD = '2' WHERE PK_CHEQORD = 2")};
    const QStringList shareWithoutAccount{kTwoCheques[0]};
    const QStringList chequeOfAnotherDetail{kTwoTypeCodes[0], QStringLiteral("UPDATE CHEQORD SET CONTAD = '3' WHERE PK_CHEQORD = 1")};
    const QStringList accountNotRegistered77{QStringLiteral("DELETE FROM DESCON WHERE CONTA = '77'")};
    const QStringList accountNotRegistered88{QStringLiteral("DELETE FROM DESCON WHERE CONTA = '88'")};
    const QStringList reversalWithoutEntry{QStringLiteral("UPDATE RECEIT SET NLANC_ANULA = NULL WHERE NLANC = 2004")};
    const QStringList reversalOfALineNotRegistered{QStringLiteral("DELETE FROM RECDIS WHERE FICHA = 8102")};
    const QStringList lineWithoutCode{QStringLiteral("UPDATE RECDIS SET CODRE = NULL WHERE FICHA = 1")};
    const QStringList lineOfAnEntityNotRegistered{QStringLiteral("UPDATE RECDIS SET EMPRESA = 9 WHERE FICHA = 1")};
    const QStringList lineNotRegistered{QStringLiteral("DELETE FROM RECDIS WHERE FICHA = 1")};
    const QStringList lineWithoutEntity{QStringLiteral("UPDATE RECDIS SET EMPRESA = NULL WHERE FICHA = 1")};
    const QStringList entryWithoutLine{QStringLiteral("UPDATE RECEIT SET FICHA = NULL WHERE NLANC = 1002")};
    const QStringList deductionNamesNoLine{QStringLiteral("UPDATE RECEIT SET FICHADEDUZ = NULL WHERE NLANC = 1005")};
    const QStringList deductionNotRegistered{QStringLiteral("DELETE FROM RECORC_DEDUCOES")};
    const QStringList deductionOfALineNotRegistered{QStringLiteral("DELETE FROM RECDIS WHERE FICHA = 2")};
    // A second deduction of line 2 under other codes: an entry that deducts
    // from the line cannot say which of the two it is.
    const QStringList twoDeductionsOfALine{
        QStringLiteral("INSERT INTO RECTAB (CODRE, VALIDO) VALUES ('9517.11.52.11', 'S')"),
        QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, FICHA, CODRE, CODRE_REF, COD_TCE)"
                       " VALUES (2, 2, '9517.11.52.11', '9510.00.00.00', '951711521')")};
    const char* const noCode = "O CÓDIGO DE RECEITA NÃO FOI INFORMADO";
    const char* const line1Gone = "A FICHA DA RECEITA 1 NÃO ESTÁ CADASTRADA";
    const char* const noDeducted = "A DEDUÇÃO DA FICHA DA RECEITA NÃO FOI INFORMADA";
    const char* const deduction2Gone = "A DEDUÇÃO DA FICHA DA RECEITA 2 NÃO ESTÁ CADASTRADA";
    const char* const twoDeductions = "A FICHA DA RECEITA 2 TEM MAIS DE UMA DEDUÇÃO CADASTRADA";
    return {
        {"estorno sem o pagamento anulado", 2026, "GerarEstornoDespesaExtra", noAnnulledShare, "ESTORNO: 37"},
        // 2020-2021 send a reversal through the 'EX' commitment that points
        // at the reversed one: one made by its payment order alone was in
        // no file.
        {"estorno por ordem própria sem empenho de estorno", 2021, "GerarEstornoDespesaExtra", kReversalByOrder,
         "ESTORNO: 401 ORDEM: 905", {"R$ 20,00", "EMPENHO DE ESTORNO (TIPO EX) QUE APONTA PARA O EMPENHO 401"}},
        {"receita em subconta sem detalhamento", 2026, "GerarReceitaOrcamentaria", entryWithoutDetail,
         "LANÇAMENTO: 1020 CONTA: 88", {"R$ 70,00", "NÃO TEM O DETALHAMENTO DA SUBCONTA"}},
        {"receita em subconta sem detalhamento, 2024", 2024, "GerarReceitaOrcamentaria", entryWithoutDetail,
         "LANÇAMENTO: 1020 CONTA: 88", {"R$ 70,00"}},
        {"transferência em subconta sem detalhamento", 2026, "GerarTransfRecebida", transferWithoutDetail,
         "CONTA: 77 UNIDADE:"},
        {"transferência em subconta sem detalhamento, 2025", 2025, "GerarTransfRecebida", transferWithoutDetail,
         "CONTA: 77 UNIDADE:"},
        {"cheque em subconta sem detalhamento", 2026, "GerarDespesaExtra", chequeWithoutDetail,
         "PAGAMENTO: 32 CONTA: 88"},
        {"parcela sem conta numa ordem de duas contas", 2026, "GerarDespesaExtra", shareWithoutAccount,
         "PAGAMENTO: 32 CONTA: 77"},
        {"conta de dois tipos, cheque fora dos detalhamentos", 2024, "GerarDespesaExtra", chequeOfAnotherDetail,
         "PAGAMENTO: 31 CONTA: 77"},
        // From 2024 the record names the bank, branch and type of the
        // account, which only its register gives: a transfer on an account
        // no longer registered is refused with its amount, never written
        // with a blank bank (2.500,00 and -500,00 received on 77 from unit
        // 201003 are one record of 2.000,00 in 2024, one per day in 2026).
        {"transferência recebida em conta sem cadastro", 2026, "GerarTransfRecebida", accountNotRegistered77,
         "CONTA: 77 UNIDADE:", {"R$ 2.500,00", "A CONTA BANCÁRIA 77 NÃO ESTÁ CADASTRADA"}},
        {"transferência recebida em conta sem cadastro, 2024", 2024, "GerarTransfRecebida", accountNotRegistered77,
         "CONTA: 77 UNIDADE:", {"R$ 2.000,00", "CADASTRE A CONTA BANCÁRIA 77"}},
        {"transferência concedida de conta sem cadastro, 2025", 2025, "GerarTransfConcedida", accountNotRegistered88,
         "CONTA: 88 UNIDADE:", {"R$ 1.200,00", "A CONTA BANCÁRIA 88 NÃO ESTÁ CADASTRADA"}},
        // A reversal that names no entry it reverses (no NLANC_ANULA, no
        // sub-item link) was written with the reversed entry "0000000".
        {"estorno de receita extra sem a receita estornada", 2026, "GerarEstornoReceitaExtra", reversalWithoutEntry,
         "ESTORNO: 2004", {"R$ 10,00", "NÃO INFORMA A RECEITA EXTRAORÇAMENTÁRIA QUE ESTORNA"}},
        {"estorno de receita extra sem a receita estornada, 2022", 2022, "GerarEstornoReceitaExtra",
         reversalWithoutEntry, "ESTORNO: 2004", {"R$ 10,00", "INFORME NO ESTORNO"}},
        // A reversal (no retention's) whose revenue line is gone from its
        // register cannot be told extra-budget or of which entity: it was
        // left out of a file sent as complete.
        {"estorno de receita em ficha sem cadastro", 2026, "GerarEstornoReceitaExtra", reversalOfALineNotRegistered,
         "ESTORNO: 2004", {"R$ 10,00", "A FICHA DA RECEITA 8102 NÃO ESTÁ CADASTRADA"}},
        {"estorno de receita em ficha sem cadastro, 2022", 2022, "GerarEstornoReceitaExtra",
         reversalOfALineNotRegistered, "ESTORNO: 2004", {"R$ 10,00", "CADASTRE A FICHA DA RECEITA 8102"}},
        // An extra-budget entry whose line is gone from its register cannot
        // be told extra-budget or of which entity: it was in no file of a
        // run that ended "Gerado com Sucesso".
        {"receita extra em ficha sem cadastro", 2026, "GerarReceitaExtra", reversalOfALineNotRegistered,
         "RECEITA EXTRA: 2002", {"R$ 80,25", "A FICHA DA RECEITA 8102 NÃO ESTÁ CADASTRADA"}},
        {"receita extra em ficha sem cadastro, 2022", 2022, "GerarReceitaExtra", reversalOfALineNotRegistered,
         "RECEITA EXTRA: 2002", {"R$ 80,25", "CADASTRE A FICHA DA RECEITA 8102"}},
        {"receita extra em ficha sem cadastro, 2021", 2021, "GerarReceitaExtra", reversalOfALineNotRegistered,
         "RECEITA EXTRA: 2002", {"R$ 80,25", "A FICHA DA RECEITA 8102 NÃO ESTÁ CADASTRADA"}},
        // Budget revenue on a line whose entity is gone from the entities'
        // register is in no entity's run: it ended "Nenhuma Informação".
        {"receita em ficha de entidade sem cadastro", 2026, "GerarReceitaOrcamentaria", lineOfAnEntityNotRegistered,
         "RECEITA: 1001", {"R$ 1.234,50", "A ENTIDADE 9 NÃO ESTÁ CADASTRADA"}},
        {"receita em ficha de entidade sem cadastro, 2024", 2024, "GerarReceitaOrcamentaria",
         lineOfAnEntityNotRegistered, "RECEITA: 1002", {"R$ 100,00", "A ENTIDADE 9 NÃO ESTÁ CADASTRADA"}},
        {"receita em ficha de entidade sem cadastro, 2021", 2021, "GerarReceitaOrcamentaria",
         lineOfAnEntityNotRegistered, "RECEITA: 11125001", {"R$ 1.300,00", "CADASTRE A ENTIDADE 9"}},
        // Budget revenue on a line that names no entity was in no run: the
        // file ended "Gerado com Sucesso" without it.
        {"receita em ficha sem entidade", 2026, "GerarReceitaOrcamentaria", lineWithoutEntity, "RECEITA: 1001",
         {"R$ 1.234,50", "A FICHA DA RECEITA 1 NÃO INFORMA A ENTIDADE"}},
        {"receita em ficha sem entidade, 2024", 2024, "GerarReceitaOrcamentaria", lineWithoutEntity, "RECEITA: 1002",
         {"R$ 100,00", "INFORME A ENTIDADE DA FICHA DA RECEITA 1"}},
        {"receita em ficha sem entidade, 2022", 2022, "GerarReceitaOrcamentaria", lineWithoutEntity,
         "RECEITA: 11125001", {"R$ 1.300,00", "A FICHA DA RECEITA 1 NÃO INFORMA A ENTIDADE"}},
        {"receita em ficha sem entidade, 2020", 2020, "GerarReceitaOrcamentaria", lineWithoutEntity,
         "RECEITA: 11125001", {"R$ 1.300,00", "A FICHA DA RECEITA 1 NÃO INFORMA A ENTIDADE"}},
        // Up to 2023 an entry that names no line was written as a record
        // without revenue code, or left out; now refused by its number.
        {"receita sem ficha, 2023", 2023, "GerarReceitaOrcamentaria", entryWithoutLine, "RECEITA: LANÇAMENTO 1002",
         {"R$ 100,00", "A FICHA DA RECEITA NÃO FOI INFORMADA"}},
        {"receita sem ficha, 2021", 2021, "GerarReceitaOrcamentaria", entryWithoutLine, "RECEITA: LANÇAMENTO 1002",
         {"R$ 100,00", "INFORME A FICHA DA RECEITA NO LANÇAMENTO"}},
        // Budget revenue on a line without its revenue code, or gone from
        // the register, and a deduction that names no line deducted from,
        // or one whose deduction row or line is gone: each was in no file
        // of a run that ended "Gerado com Sucesso".
        {"receita em ficha sem código de receita", 2026, "GerarReceitaOrcamentaria", lineWithoutCode,
         "RECEITA: 1001", {"R$ 1.234,50", noCode}},
        {"receita em ficha sem código de receita, 2021", 2021, "GerarReceitaOrcamentaria", lineWithoutCode,
         "RECEITA: ", {"R$ 1.300,00", noCode}},
        {"receita em ficha sem cadastro", 2024, "GerarReceitaOrcamentaria", lineNotRegistered, "RECEITA: 1002",
         {"R$ 100,00", line1Gone}},
        {"receita em ficha sem cadastro, 2022", 2022, "GerarReceitaOrcamentaria", lineNotRegistered, "RECEITA: FICHA 1",
         {"R$ 1.300,00", line1Gone}},
        {"receita em ficha sem cadastro, 2020", 2020, "GerarReceitaOrcamentaria", lineNotRegistered, "RECEITA: FICHA 1",
         {"R$ 1.300,00", "CADASTRE A FICHA DA RECEITA 1"}},
        {"dedução sem a ficha deduzida", 2026, "GerarReceitaOrcamentaria", deductionNamesNoLine, "RECEITA: 1005",
         {"R$ 1.000,00", noDeducted}},
        {"dedução sem a ficha deduzida, 2020", 2020, "GerarReceitaOrcamentaria", deductionNamesNoLine, "RECEITA: ",
         {"R$ 1.000,00", noDeducted}},
        {"dedução sem cadastro", 2024, "GerarReceitaOrcamentaria", deductionNotRegistered, "RECEITA: 1005",
         {"R$ 1.000,00", deduction2Gone}},
        {"dedução sem cadastro, 2023", 2023, "GerarReceitaOrcamentaria", deductionNotRegistered, "RECEITA: ",
         {"R$ 1.000,00", deduction2Gone}},
        {"dedução de ficha sem cadastro", 2025, "GerarReceitaOrcamentaria", deductionOfALineNotRegistered,
         "DEDUÇÃO DA RECEITA: 1005", {"R$ 1.000,00", "A FICHA DA RECEITA 2 NÃO ESTÁ CADASTRADA"}},
        // Each deduction row of the line repeated the entry: written twice,
        // once per deduction code, the file "Gerado com Sucesso".
        {"dedução de ficha com duas deduções", 2026, "GerarReceitaOrcamentaria", twoDeductionsOfALine,
         "DEDUÇÃO DA RECEITA: 1005", {"R$ 1.000,00", twoDeductions}},
        {"dedução de ficha com duas deduções, 2024", 2024, "GerarReceitaOrcamentaria", twoDeductionsOfALine,
         "DEDUÇÃO DA RECEITA: 1005", {"R$ 1.000,00", twoDeductions}},
        {"dedução de ficha com duas deduções, 2022", 2022, "GerarReceitaOrcamentaria", twoDeductionsOfALine,
         "DEDUÇÃO DA RECEITA: 95171151", {"R$ 1.000,00", twoDeductions}},
        {"dedução de ficha com duas deduções, 2021", 2021, "GerarReceitaOrcamentaria", twoDeductionsOfALine,
         "DEDUÇÃO DA RECEITA: 95171151", {"R$ 1.000,00", "DEIXE UMA SÓ DEDUÇÃO DA FICHA DA RECEITA 2"}},
    };
}

// A revenue line or an entity that leaves empty a column deciding which
// file a movement belongs to, or the court unit a record is keyed by: the
// movement is refused by name in every file it could be in. Before, the
// budget entry was in no file; the extra-budget entry was sent and its
// reversal lost (or both lost, the line without a ledger account); a
// transfer to an entity without court unit was lost, one from it sent
// under unit 000000.
std::vector<LoggedCase> unsetColumnCases()
{
    const QStringList budgetLineWithoutKind{QStringLiteral("UPDATE RECDIS SET EXTRA = NULL WHERE FICHA = 1")};
    const QStringList deductedLineWithoutKind{QStringLiteral("UPDATE RECDIS SET EXTRA = NULL WHERE FICHA = 2")};
    const QStringList deductionWithoutCourtCode{QStringLiteral("UPDATE RECORC_DEDUCOES SET COD_TCE = NULL")};
    // A court code left blank, or of zeros, names no code either: it was
    // written as revenue under a blank code (or "00000000").
    const QStringList deductionWithBlankCourtCode{QStringLiteral("UPDATE RECORC_DEDUCOES SET COD_TCE = '   '")};
    const QStringList deductionWithZeroCourtCode{QStringLiteral("UPDATE RECORC_DEDUCOES SET COD_TCE = '000000000'")};
    const QStringList extraLineWithoutKind{QStringLiteral("UPDATE RECDIS SET EXTRA = NULL WHERE FICHA = 8102")};
    const QStringList extraLineWithoutAccount{QStringLiteral("UPDATE RECDIS SET BALCO = NULL WHERE FICHA = 8102")};
    // A ledger account left blank, or all zeros, is not given either: the
    // entries were sent as those of a line whose account is no deposit's.
    const QStringList extraLineWithBlankAccount{QStringLiteral("UPDATE RECDIS SET BALCO = '  ' WHERE FICHA = 8102")};
    const QStringList extraLineWithZeroAccount{QStringLiteral("UPDATE RECDIS SET BALCO = '000000000' WHERE FICHA = 8102")};
    const QStringList extraRegisterGone{QStringLiteral("DELETE FROM EXTRA WHERE EXTRA = 2")};
    const QStringList extraLineUnexportedUnsaid{QStringLiteral("UPDATE RECDIS SET EXP_TCE = NULL WHERE FICHA = 8102")};
    const QStringList extraLineWithoutEntity{QStringLiteral("UPDATE RECDIS SET EMPRESA = NULL WHERE FICHA = 8102")};
    // Entity 4 has no court unit.
    const QString transfer = QStringLiteral(
        "INSERT INTO TRANSFENTIDADE (PK_TRANSFENTIDADE, ENTIDADEORIGEM, ENTIDADEDESTINO, VALOR, DTLAN, CONTAORIGEM,"
        " CONTADORIGEM, CONTADESTINO, CONTADDESTINO) VALUES (%1, %2, %3, %4, ZZ_DIA(3, 15), '88', '1', '88', '1')");
    const QStringList grantedToNoUnit{transfer.arg(5).arg(1).arg(4).arg(QStringLiteral("700.00"))};
    const QStringList receivedFromNoUnit{transfer.arg(6).arg(4).arg(1).arg(QStringLiteral("300.00"))};
    // Granted by entity 4 to the chamber: no unit's file can tell it is
    // not its own, so every unit's run refuses it.
    const QStringList grantedByNoUnit{transfer.arg(8).arg(4).arg(2).arg(QStringLiteral("40.00"))};
    const char* const noKind1 = "A FICHA DA RECEITA 1 NÃO INFORMA SE É ORÇAMENTÁRIA OU EXTRAORÇAMENTÁRIA";
    const char* const noCourtCode = "A DEDUÇÃO DE CÓDIGO 9517.11.51.11 NÃO INFORMA O CÓDIGO DO TRIBUNAL";
    const char* const noKind8102 = "A FICHA DA RECEITA 8102 NÃO INFORMA SE É ORÇAMENTÁRIA OU EXTRAORÇAMENTÁRIA";
    const char* const noAccount8102 = "A FICHA DA RECEITA 8102 NÃO INFORMA A CONTA CONTÁBIL";
    const char* const noRegister = "O ITEM EXTRAORÇAMENTÁRIO 2 NÃO ESTÁ CADASTRADO";
    const char* const toNoUnit = "A ENTIDADE DE DESTINO 4 NÃO TEM O CÓDIGO DE UNIDADE GESTORA DO SAGRES";
    const char* const fromNoUnit = "A ENTIDADE DE ORIGEM 4 NÃO TEM O CÓDIGO DE UNIDADE GESTORA DO SAGRES";
    return {
        {"receita orçamentária em ficha sem tipo", 2026, "GerarReceitaOrcamentaria", budgetLineWithoutKind,
         "RECEITA: 1001", {"R$ 1.234,50", noKind1}},
        {"receita orçamentária em ficha sem tipo, 2025", 2025, "GerarReceitaOrcamentaria", budgetLineWithoutKind,
         "RECEITA: 1002", {"R$ 100,00", noKind1}},
        {"receita orçamentária em ficha sem tipo, 2024", 2024, "GerarReceitaOrcamentaria", budgetLineWithoutKind,
         "RECEITA: 1003", {"R$ 34,50", noKind1}},
        // 2020 to 2023 send the period's sums per revenue code.
        {"receita orçamentária em ficha sem tipo, 2023", 2023, "GerarReceitaOrcamentaria", budgetLineWithoutKind,
         "RECEITA: 11125001", {"R$ 1.300,00", noKind1}},
        {"receita orçamentária em ficha sem tipo, 2021", 2021, "GerarReceitaOrcamentaria", budgetLineWithoutKind,
         "RECEITA: 11125001", {"R$ 1.300,00", noKind1}},
        {"dedução de ficha sem tipo", 2026, "GerarReceitaOrcamentaria", deductedLineWithoutKind,
         "DEDUÇÃO DA RECEITA: 1005", {"R$ 1.000,00", "A FICHA DA RECEITA 2 NÃO INFORMA SE É ORÇAMENTÁRIA"}},
        {"dedução de ficha sem tipo, 2020", 2020, "GerarReceitaOrcamentaria", deductedLineWithoutKind,
         "DEDUÇÃO DA RECEITA: 95171151", {"R$ 1.000,00", "A FICHA DA RECEITA 2 NÃO INFORMA SE É ORÇAMENTÁRIA"}},
        // A deduction without the court's code was written under a blank
        // revenue code, as revenue, the file "Gerado com Sucesso".
        {"dedução sem código do tribunal", 2026, "GerarReceitaOrcamentaria", deductionWithoutCourtCode,
         "RECEITA: 1005", {"R$ 1.000,00", noCourtCode}},
        {"dedução sem código do tribunal, 2024", 2024, "GerarReceitaOrcamentaria", deductionWithoutCourtCode,
         "RECEITA: 1005", {"R$ 1.000,00", noCourtCode}},
        {"dedução sem código do tribunal, 2023", 2023, "GerarReceitaOrcamentaria", deductionWithoutCourtCode,
         "RECEITA: ", {"R$ 1.000,00", noCourtCode}},
        {"dedução sem código do tribunal, 2020", 2020, "GerarReceitaOrcamentaria", deductionWithoutCourtCode,
         "RECEITA: ", {"R$ 1.000,00", "INFORME NO CADASTRO DE DEDUÇÕES DA RECEITA O CÓDIGO DO TRIBUNAL"}},
        {"dedução com código do tribunal em branco", 2026, "GerarReceitaOrcamentaria", deductionWithBlankCourtCode,
         "RECEITA: 1005", {"R$ 1.000,00", noCourtCode}},
        {"dedução com código do tribunal em branco, 2022", 2022, "GerarReceitaOrcamentaria",
         deductionWithBlankCourtCode, "RECEITA: ", {"R$ 1.000,00", noCourtCode}},
        {"dedução com código do tribunal de zeros, 2024", 2024, "GerarReceitaOrcamentaria", deductionWithZeroCourtCode,
         "RECEITA: 1005", {"R$ 1.000,00", noCourtCode}},
        {"dedução com código do tribunal de zeros, 2021", 2021, "GerarReceitaOrcamentaria", deductionWithZeroCourtCode,
         "RECEITA: ", {"R$ 1.000,00", "INFORME NO CADASTRO DE DEDUÇÕES DA RECEITA O CÓDIGO DO TRIBUNAL"}},
        {"receita extra em ficha sem tipo", 2026, "GerarReceitaExtra", extraLineWithoutKind, "RECEITA EXTRA: 2002",
         {"R$ 80,25", noKind8102}},
        {"receita extra em ficha sem tipo, 2021", 2021, "GerarReceitaExtra", extraLineWithoutKind,
         "RECEITA EXTRA: 2002", {"R$ 80,25", noKind8102}},
        {"estorno de receita extra em ficha sem tipo", 2026, "GerarEstornoReceitaExtra", extraLineWithoutKind,
         "ESTORNO: 2004", {"R$ 10,00", noKind8102}},
        {"estorno de receita extra em ficha sem tipo, 2022", 2022, "GerarEstornoReceitaExtra", extraLineWithoutKind,
         "ESTORNO: 2004", {"R$ 10,00", "INFORME NA FICHA DA RECEITA 8102 SE ELA É ORÇAMENTÁRIA OU EXTRAORÇAMENTÁRIA"}},
        {"receita extra em ficha sem conta contábil", 2026, "GerarReceitaExtra", extraLineWithoutAccount,
         "RECEITA EXTRA: 2002", {"R$ 80,25", noAccount8102}},
        {"receita extra em ficha sem conta contábil, 2022", 2022, "GerarReceitaExtra", extraLineWithoutAccount,
         "RECEITA EXTRA: 2002", {"R$ 80,25", noAccount8102}},
        {"receita extra em ficha sem conta contábil, 2020", 2020, "GerarReceitaExtra", extraLineWithoutAccount,
         "RECEITA EXTRA: 2002", {"R$ 80,25", "INFORME A CONTA CONTÁBIL DA FICHA DA RECEITA 8102"}},
        {"estorno de receita extra em ficha sem conta contábil", 2026, "GerarEstornoReceitaExtra",
         extraLineWithoutAccount, "ESTORNO: 2004", {"R$ 10,00", noAccount8102}},
        {"estorno de receita extra em ficha sem conta contábil, 2021", 2021, "GerarEstornoReceitaExtra",
         extraLineWithoutAccount, "ESTORNO: 2004", {"R$ 10,00", noAccount8102}},
        {"receita extra em ficha de conta contábil em branco", 2026, "GerarReceitaExtra", extraLineWithBlankAccount,
         "RECEITA EXTRA: 2002", {"R$ 80,25", noAccount8102}},
        {"receita extra em ficha de conta contábil em branco, 2021", 2021, "GerarReceitaExtra",
         extraLineWithBlankAccount, "RECEITA EXTRA: 2002", {"R$ 80,25", noAccount8102}},
        {"receita extra em ficha de conta contábil de zeros", 2026, "GerarReceitaExtra", extraLineWithZeroAccount,
         "RECEITA EXTRA: 2002", {"R$ 80,25", noAccount8102}},
        {"receita extra em ficha de conta contábil de zeros, 2022", 2022, "GerarReceitaExtra",
         extraLineWithZeroAccount, "RECEITA EXTRA: 2002", {"R$ 80,25", noAccount8102}},
        {"estorno de receita extra em ficha de conta contábil em branco", 2026, "GerarEstornoReceitaExtra",
         extraLineWithBlankAccount, "ESTORNO: 2004", {"R$ 10,00", noAccount8102}},
        {"estorno de receita extra em ficha de conta contábil de zeros, 2021", 2021, "GerarEstornoReceitaExtra",
         extraLineWithZeroAccount, "ESTORNO: 2004", {"R$ 10,00", noAccount8102}},
        {"receita extra sem o item extraorçamentário", 2026, "GerarReceitaExtra", extraRegisterGone,
         "RECEITA EXTRA: 2002", {"R$ 80,25", noRegister}},
        {"receita extra sem o item extraorçamentário, 2023", 2023, "GerarReceitaExtra", extraRegisterGone,
         "RECEITA EXTRA: 2002", {"R$ 80,25", noRegister}},
        // Up to 2021 a line not marked for the court makes no record: one
        // that does not say was skipped with its entries. A line without
        // entity was in no entity's run.
        {"receita extra em ficha sem marca de exportação, 2021", 2021, "GerarReceitaExtra", extraLineUnexportedUnsaid,
         "RECEITA EXTRA: 2002", {"R$ 80,25", "A FICHA DA RECEITA 8102 NÃO INFORMA SE É EXPORTADA PARA O SAGRES"}},
        {"receita extra em ficha sem entidade", 2026, "GerarReceitaExtra", extraLineWithoutEntity,
         "RECEITA EXTRA: 2002", {"R$ 80,25", "A ENTIDADE NÃO FOI INFORMADA"}},
        {"receita extra em ficha sem entidade, 2020", 2020, "GerarReceitaExtra", extraLineWithoutEntity,
         "RECEITA EXTRA: 2002", {"R$ 80,25", "A ENTIDADE NÃO FOI INFORMADA"}},
        {"receita extra sem o item extraorçamentário, 2020", 2020, "GerarReceitaExtra", extraRegisterGone,
         "RECEITA EXTRA: 2002", {"R$ 80,25", "CADASTRE O ITEM EXTRAORÇAMENTÁRIO 2"}},
        {"estorno de receita extra sem o item extraorçamentário", 2026, "GerarEstornoReceitaExtra", extraRegisterGone,
         "ESTORNO: 2004", {"R$ 10,00", noRegister}},
        {"transferência concedida a entidade sem unidade", 2026, "GerarTransfConcedida", grantedToNoUnit,
         "CONTA: 88 UNIDADE: (SEM CÓDIGO)", {"R$ 700,00", toNoUnit}},
        {"transferência concedida a entidade sem unidade, 2024", 2024, "GerarTransfConcedida", grantedToNoUnit,
         "CONTA: 88 UNIDADE: (SEM CÓDIGO)", {"R$ 700,00", toNoUnit}},
        {"transferência concedida a entidade sem unidade, 2021", 2021, "GerarTransfConcedida", grantedToNoUnit,
         "UNIDADE:  TIPO: 9", {"R$ 700,00", toNoUnit}},
        {"transferência recebida de entidade sem unidade", 2026, "GerarTransfRecebida", receivedFromNoUnit,
         "CONTA: 88 UNIDADE: (SEM CÓDIGO)", {"R$ 300,00", fromNoUnit}},
        {"transferência recebida de entidade sem unidade, 2023", 2023, "GerarTransfRecebida", receivedFromNoUnit,
         "UNIDADE:  TIPO: 1", {"R$ 300,00", fromNoUnit}},
        {"transferência recebida de entidade sem unidade, 2020", 2020, "GerarTransfRecebida", receivedFromNoUnit,
         "UNIDADE:  TIPO: 1", {"R$ 300,00", fromNoUnit}},
        {"transferência de entidade sem unidade a outra unidade", 2026, "GerarTransfConcedida", grantedByNoUnit,
         "CONTA: 88 UNIDADE: 201002", {"R$ 40,00", fromNoUnit}},
        // Up to 2023 a record sums every transfer to a unit by type: the
        // city hall's 1.200,00 to the chamber is refused with it.
        {"transferência de entidade sem unidade a outra unidade, 2022", 2022, "GerarTransfConcedida", grantedByNoUnit,
         "UNIDADE: 201002 TIPO: 9", {"R$ 1.240,00", fromNoUnit}},
    };
}

// An extra-budget allocation that cannot be placed: its extra-budget
// register row missing or not named, no word on whether it is sent to the
// court, a payment share without its number. Before, each payment on it
// vanished from a file that ended "Gerado com Sucesso" (the share without
// number was written as payment "0000000").
std::vector<LoggedCase> extraAllocationCases()
{
    const QStringList registerGone{QStringLiteral("DELETE FROM EXTRA WHERE EXTRA = 1")};
    const QStringList registerNotNamed{QStringLiteral("UPDATE DESDIS SET FICHA_EXTRA = NULL WHERE FICHA = 8500")};
    const QStringList markNotSet{QStringLiteral("UPDATE DESDIS SET EXP_TCE = NULL WHERE FICHA = 8500")};
    const QStringList shareWithoutNumber{QStringLiteral("UPDATE RATEIO_PAGAMENTO SET ID = NULL WHERE ITEM = 9002")};
    const char* const noRegister = "O ITEM EXTRAORÇAMENTÁRIO 1 NÃO ESTÁ CADASTRADO";
    const char* const noMark = "A DOTAÇÃO 8500 NÃO INFORMA SE É ENVIADA AO SAGRES";
    const QStringList commitmentWithoutAllocation{QStringLiteral("UPDATE DESPES SET FICHA = NULL WHERE PKEMP = 401")};
    const char* const noAllocation = "A DOTAÇÃO (FICHA) NÃO FOI INFORMADA";
    return {
        {"despesa extra sem o item extraorçamentário", 2026, "GerarDespesaExtra", registerGone, "DESPESA EXTRA: 31",
         {"R$ 150,00", noRegister}},
        {"despesa extra sem o item extraorçamentário, 2022", 2022, "GerarDespesaExtra", registerGone,
         "DESPESA EXTRA: 9000061", {"R$ 150,00", noRegister}},
        {"despesa extra sem o item extraorçamentário, 2021", 2021, "GerarDespesaExtra", registerGone,
         "DESPESA EXTRA: 4001", {"R$ 150,00", noRegister}},
        {"despesa extra em dotação sem item extraorçamentário", 2025, "GerarDespesaExtra", registerNotNamed,
         "DESPESA EXTRA: 31", {"R$ 150,00", "INFORME O ITEM EXTRAORÇAMENTÁRIO NA DOTAÇÃO DA DESPESA"}},
        {"despesa extra em dotação sem marca de envio", 2024, "GerarDespesaExtra", markNotSet, "DESPESA EXTRA: 31",
         {"R$ 150,00", noMark}},
        {"despesa extra em dotação sem marca de envio, 2020", 2020, "GerarDespesaExtra", markNotSet,
         "DESPESA EXTRA: 4001", {"R$ 150,00", "INFORME NA DOTAÇÃO 8500 SE ELA É ENVIADA AO SAGRES"}},
        {"estorno de despesa extra em dotação sem marca de envio", 2024, "GerarEstornoDespesaExtra", markNotSet,
         "ESTORNO: 33", {"R$ 40,00", noMark}},
        {"estorno de despesa extra sem o item extraorçamentário, 2022", 2022, "GerarEstornoDespesaExtra", registerGone,
         "ESTORNO: ", {"R$ 40,00", noRegister}},
        {"estorno de despesa extra em dotação sem item extraorçamentário, 2021", 2021, "GerarEstornoDespesaExtra",
         registerNotNamed, "ESTORNO: 400", {"R$ 40,00", "INFORME O ITEM EXTRAORÇAMENTÁRIO NA DOTAÇÃO DA DESPESA"}},
        {"parcela de despesa extra sem número", 2026, "GerarDespesaExtra", shareWithoutNumber,
         "PARCELA SEM NÚMERO: 401/1", {"R$ 80,00", "NÃO TEM NÚMERO"}},
        {"estorno de parcela sem número", 2023, "GerarEstornoDespesaExtra",
         {QStringLiteral("UPDATE RATEIO_PAGAMENTO SET ID = NULL WHERE ITEM = 9003")}, "ESTORNO SEM NÚMERO: 400/2",
         {"R$ 40,00", "NÃO TEM NÚMERO"}},
        {"estorno de parcela sem número, 2022", 2022, "GerarEstornoDespesaExtra",
         {QStringLiteral("UPDATE RATEIO_PAGAMENTO SET ID = NULL WHERE ITEM = 9003")}, "ESTORNO SEM NÚMERO: 400/2",
         {"R$ 40,00", "NÃO TEM NÚMERO"}},
        {"parcela de despesa extra sem número, 2023", 2023, "GerarDespesaExtra", shareWithoutNumber,
         "PARCELA SEM NÚMERO: 401/1", {"R$ 80,00", "INFORME O NÚMERO (ID) DA PARCELA"}},
        // A commitment that names no allocation is outside the range of the
        // allocations the years before 2026 send (from 8000): its payments
        // and reversals were left out of a file that ended well.
        {"despesa extra de empenho sem dotação, 2025", 2025, "GerarDespesaExtra", commitmentWithoutAllocation,
         "DESPESA EXTRA: 32", {"R$ 80,00", noAllocation}},
        {"despesa extra de empenho sem dotação, 2022", 2022, "GerarDespesaExtra", commitmentWithoutAllocation,
         "DESPESA EXTRA: 4043", {"R$ 80,00", noAllocation}},
        {"despesa extra de empenho sem dotação, 2020", 2020, "GerarDespesaExtra", commitmentWithoutAllocation,
         "DESPESA EXTRA: 4011", {"R$ 80,00", noAllocation}},
        {"estorno de despesa extra de empenho sem dotação, 2024", 2024, "GerarEstornoDespesaExtra",
         {QStringLiteral("UPDATE DESPES SET FICHA = NULL WHERE PKEMP = 400")}, "ESTORNO: 33", {"R$ 40,00", noAllocation}},
    };
}

void expectLoggedByName(const LoggedCase& c);

// A share whose sub-item row is gone: the 2022 payments and the reversals
// of 2022 on read the sub-item, and left such a share out of a file that
// ended well.
std::vector<LoggedCase> subItemGoneCases()
{
    return {
        {"despesa extra sem a liquidação, 2022", 2022, "GerarDespesaExtra",
         {QStringLiteral("DELETE FROM DESSUB WHERE PKEMP = 401 AND NUMSUB = 1")}, "DESPESA EXTRA: 4043",
         {"R$ 80,00", "/1 NÃO ESTÁ CADASTRADA"}},
        {"estorno de despesa extra sem a liquidação, 2022", 2022, "GerarEstornoDespesaExtra",
         {QStringLiteral("DELETE FROM DESSUB WHERE PKEMP = 400 AND NUMSUB = 2")},
         "ESTORNO: 4035", {"R$ 40,00", "/2 NÃO ESTÁ CADASTRADA"}},
        {"estorno de despesa extra sem a liquidação, 2024", 2024, "GerarEstornoDespesaExtra",
         {QStringLiteral("DELETE FROM DESSUB WHERE PKEMP = 400 AND NUMSUB = 2")},
         "ESTORNO: 33", {"R$ 40,00", "/2 NÃO ESTÁ CADASTRADA"}},
        {"estorno de despesa extra sem a liquidação, 2026", 2026, "GerarEstornoDespesaExtra",
         {QStringLiteral("DELETE FROM DESSUB WHERE PKEMP = 400 AND NUMSUB = 2")},
         "ESTORNO: 33", {"R$ 40,00", "/2 NÃO ESTÁ CADASTRADA"}},
    };
}

TEST(RevenueMoney, ExtraSharesWhoseSubItemIsGoneAreLoggedByName)
{
    for (const LoggedCase& c : subItemGoneCases())
        expectLoggedByName(c);
}

TEST(RevenueMoney, RowsThePeriodCannotPlaceAreLoggedByName)
{
    for (const LoggedCase& c : loggedCases())
        expectLoggedByName(c);
}

TEST(RevenueMoney, RowsWithAnUnsetDecidingColumnAreLoggedByName)
{
    for (const LoggedCase& c : unsetColumnCases())
        expectLoggedByName(c);
}

// A deduction whose court code is written with a zero or blanks before it
// ("0951711511", " 951711511") failed the test of 95... and was sent as
// revenue of its code "09...", its entries' 40.000,00 on the demo of 2021
// netted against the revenue instead of deducted from it (the file
// "Gerado com Sucesso"). The court code is read as a code is compared: the
// file is the one of the code written plainly, in every layout year.
TEST(RevenueMoney, ADeductionsCourtCodeWrittenAnotherWayIsTheSameCode)
{
    const char* const written[] = {"0951711511", " 951711511", "951711511  ", " 00951711511 "};
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        RevenueRun plainRun(year);
        const QStringList plain = plainRun.run(QStringLiteral("GerarReceitaOrcamentaria"));
        ASSERT_TRUE(plainRun.errors().empty()) << year;
        ASSERT_TRUE(std::any_of(plain.begin(), plain.end(),
                                [](const QString& l) { return l.contains(QLatin1String("9517115")); }))
            << year << ": the seed's deduction is sent under its court code";
        for (const char* code : written) {
            SCOPED_TRACE(std::to_string(year) + " \"" + code + "\"");
            RevenueRun run(year);
            run.exec(QStringLiteral("UPDATE RECORC_DEDUCOES SET COD_TCE = '%1'").arg(QString::fromLatin1(code)));
            EXPECT_EQ(run.run(QStringLiteral("GerarReceitaOrcamentaria")), plain);
            EXPECT_TRUE(run.errors().empty());
        }
    }
}

TEST(RevenueMoney, ExtraPaymentsOnAnAllocationThatCannotBePlacedAreLoggedByName)
{
    for (const LoggedCase& c : extraAllocationCases())
        expectLoggedByName(c);
}

void expectLoggedByName(const LoggedCase& c)
{
    {
        SCOPED_TRACE(c.name);
        RevenueRun run(c.year);
        seed(run, c.shape);
        const QString writer = QString::fromLatin1(c.writer);
        run.run(writer);
        bool named = false;
        bool says = false;
        std::string logged;
        for (const ErrorLogRow& e : run.errors()) {
            if (!e.id.startsWith(QString::fromUtf8(c.id)))
                continue;
            named = true;
            logged += "\n  " + e.erro.toStdString() + " / " + e.solucao.toStdString();
            bool all = true;
            for (const char* text : c.says)
                all = all && rowSays(e, QString::fromUtf8(text));
            says = says || all;
        }
        EXPECT_TRUE(named) << "no error row " << c.id;
        EXPECT_TRUE(!named || says) << "no error row " << c.id << " says what is missing and its amount:" << logged;
        EXPECT_FALSE(run.fileExists(writer));
        const StatusRow* row = run.statusRow(writer);
        ASSERT_NE(row, nullptr);
        EXPECT_NE(row->state, TStatusArquivo::stNenhumaInformacao);
        EXPECT_NE(row->state, TStatusArquivo::stGeradoComSucesso);
    }
}

TEST(RevenueMoney, RefusedExtraBudgetMovementsKeepTheirAmountApart)
{
    // The error row of a payment or reversal refused for its bank account
    // or its missing reversal commitment carries the amount it keeps out of
    // the file, not only a text that says it: before, it named none.
    struct Case {
        const char* name;
        int year;
        const char* writer;
        QStringList shape;
        const char* cents;  // what the error rows keep apart
    };
    const std::vector<Case> cases{
        {"cheque sem conta", 2026, "GerarDespesaExtra", {QStringLiteral("UPDATE CHEQORD SET CONTA = NULL WHERE ORDPG = 901")},
         "8000"},
        {"conta não cadastrada", 2024, "GerarDespesaExtra",
         {QStringLiteral("UPDATE CHEQORD SET CONTA = '4321' WHERE ORDPG = 901")}, "8000"},
        {"cheque em subconta sem detalhamento", 2026, "GerarDespesaExtra",
         {QStringLiteral("UPDATE CHEQORD SET CONTAD = '2' WHERE PK_CHEQORD = 2")}, "8000"},
        {"parcela sem conta numa ordem de duas contas", 2026, "GerarDespesaExtra", {kTwoCheques[0]}, "8000"},
        {"conta de dois tipos, cheque fora dos detalhamentos", 2024, "GerarDespesaExtra",
         {kTwoTypeCodes[0], QStringLiteral("UPDATE CHEQORD SET CONTAD = '3' WHERE PK_CHEQORD = 1")}, "15000"},
        {"estorno por ordem própria sem empenho de estorno", 2021, "GerarEstornoDespesaExtra", kReversalByOrder, "2000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RevenueRun run(c.year);
        seed(run, c.shape);
        run.run(QString::fromLatin1(c.writer));
        ASSERT_FALSE(run.errors().empty());
        qint64 kept = 0;
        for (const ErrorLogRow& e : run.errors()) {
            EXPECT_TRUE(e.valor.has_value()) << e.id.toStdString();
            if (e.valor)
                kept += (e.valor->isNegative() ? -*e.valor : *e.valor).rescaled(2).units();
        }
        EXPECT_EQ(kept, QByteArray(c.cents).toLongLong());
    }
}

TEST(RevenueMoney, ChequesOnTwoAccountsWriteEachShareOnceOnItsAccount)
{
    // Share 32 is booked on account 88; its order also has a cheque on 77.
    // 2020-2021 write the movement of sub-item 401/1 (number 4011).
    for (int year : {2021, 2022, 2024, 2026}) {
        SCOPED_TRACE(year);
        RevenueRun run(year);
        seed(run, kTwoCheques);
        int shares32 = 0;
        for (const QString& l : run.run(QStringLiteral("GerarDespesaExtra")))
            if (l.mid(6, 7) == QLatin1String("0000032") || l.mid(6, 7) == QLatin1String("0004043")
                || l.mid(6, 7) == QLatin1String("0004011")) {
                ++shares32;
                EXPECT_EQ(l.mid(48, 13), QStringLiteral("0000000000088"));
            }
        EXPECT_EQ(shares32, 1);
        EXPECT_TRUE(run.errors().empty());
    }
}

TEST(RevenueMoney, AccountWithTwoTypeCodesGivesEachPaymentItsChequesType)
{
    // 2023 and 2024 found the detail by the account alone: one record per
    // detail type, the whole amount in each.
    for (int year : {2023, 2024}) {
        SCOPED_TRACE(year);
        RevenueRun run(year);
        seed(run, kTwoTypeCodes);
        int onAccount77 = 0;
        for (const QString& l : run.run(QStringLiteral("GerarDespesaExtra")))
            if (l.mid(48, 13) == QLatin1String("0000000000077")) {
                ++onAccount77;
                EXPECT_EQ(l.mid(70, 1), QStringLiteral("7"));
            }
        EXPECT_EQ(onAccount77, 1);
    }
}

// ------------------------------------------ the bank account of a payment

// The amounts the error rows of payments not sent ("PAGAMENTO NÃO
// ENVIADO") keep out of the file, as their texts name them, in cents.
qint64 namedCents(const std::vector<ErrorLogRow>& errors)
{
    qint64 total = 0;
    for (const ErrorLogRow& e : errors) {
        if (!e.erro.contains(QStringLiteral(": PAGAMENTO NÃO ENVIADO; ")))
            continue;
        const std::optional<Decimal> amount = ErrorLog::amountIn(e.erro);
        EXPECT_TRUE(amount.has_value()) << e.erro.toStdString();
        if (amount)
            total += amount->rescaled(2).units();
    }
    return total;
}

TEST(RevenueMoney, ExtraBudgetPaymentsWhateverTheOrdersCheques)
{
    // Order 901 pays share 32 (80,00, the deposit returned) by one cheque.
    // A cheque without number is written like any other. Paid in cash (no
    // cheque at all), it is written with the zeros the
    // court takes for cash; by a cheque on an account missing from the
    // register, or by a cheque without account, it is an error row that
    // names it and its amount, and the file is refused. Before, each of
    // these vanished from a file that ended "Gerado com Sucesso". In every
    // layout year: the file's amounts and the amounts its error rows name
    // add up to the period's payments computed from the shares alone.
    struct Shape {
        const char* name;
        QStringList sql;
        const char* id;  // the error row; nullptr: the file is written
        int cash = 0;    // records paid in cash
    };
    const std::vector<Shape> shapes{
        {"em dinheiro", {QStringLiteral("DELETE FROM CHEQORD WHERE ORDPG = 901")}, nullptr, 1},
        // No number is no discount (2020 leaves discount cheques out).
        {"cheque sem número", {QStringLiteral("UPDATE CHEQORD SET CHEQN = NULL WHERE ORDPG = 901")}, nullptr, 0},
        {"conta não cadastrada", {QStringLiteral("UPDATE CHEQORD SET CONTA = '4321' WHERE ORDPG = 901")},
         "ORDEM: 901 CONTA: 4321"},
        {"cheque sem conta", {QStringLiteral("UPDATE CHEQORD SET CONTA = NULL WHERE ORDPG = 901")}, "ORDEM: 901 SEM CONTA"},
    };
    // The order's own amount, from its shares alone.
    const QString order901 = QStringLiteral("SELECT SUM(VALOR) FROM RATEIO_PAGAMENTO WHERE ORDPG = 901");
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        for (const Shape& shape : shapes) {
            SCOPED_TRACE(testing::Message() << year << " " << shape.name);
            RevenueRun run(year);
            seed(run, shape.sql);
            const QStringList lines = run.run(QStringLiteral("GerarDespesaExtra"));
            const qint64 all = run.sourceCents(QString::fromLatin1(year <= 2021 ? kExtraMovements : kExtraPayments));
            const StatusRow* status = run.statusRow(QStringLiteral("GerarDespesaExtra"));
            ASSERT_NE(status, nullptr);
            if (!shape.id) {
                EXPECT_TRUE(run.errors().empty());
                EXPECT_EQ(status->state, TStatusArquivo::stGeradoComSucesso);
                EXPECT_EQ(fileCents(lines, 72), all);
                int cash = 0;
                for (const QString& l : lines)
                    if (l.mid(48, 23) == QLatin1String("0000000000000" "000000" "000" "1")) {
                        ++cash;
                        EXPECT_EQ(l.mid(71, 16), QStringLiteral("0000000000080,00"));
                    }
                EXPECT_EQ(cash, shape.cash);
                continue;
            }
            // Refused: the file is gone, so what it held is the rest of the
            // period's payments, which the same run writes without the shape.
            EXPECT_EQ(status->state, TStatusArquivo::stDadosIncorretos);
            EXPECT_FALSE(run.fileExists(QStringLiteral("GerarDespesaExtra")));
            bool named = false;
            for (const ErrorLogRow& e : run.errors())
                named = named || e.id.contains(QString::fromLatin1(shape.id));
            EXPECT_TRUE(named) << "no error row " << shape.id;
            const qint64 notSent = namedCents(run.errors());
            EXPECT_EQ(notSent, run.sourceCents(order901));
            run.exec(QStringLiteral("DELETE FROM RATEIO_PAGAMENTO WHERE ORDPG = 901"));
            run.dm().resetErrorLog();
            const QStringList rest = run.run(QStringLiteral("GerarDespesaExtra"));
            EXPECT_TRUE(run.errors().empty());
            EXPECT_EQ(fileCents(rest, 72) + notSent, all);
        }
    }
}

} // namespace

TEST(RevenueMoney, TransfersTheOtherFileHoldsAreNotRefusedHere)
{
    // A transfer whose own side has no court unit is refused in every
    // unit's run, but for the run of the other side's unit: were the own
    // side that unit too, the transfer would be within the unit, in neither
    // of its files. Received by the city hall from entity 4 (no unit), it
    // is the received file's alone; granted by it to entity 4, the granted
    // file's alone. Before, each was named in the other file as well, which
    // then named more money than it holds.
    const QString transfer = QStringLiteral(
        "INSERT INTO TRANSFENTIDADE (PK_TRANSFENTIDADE, ENTIDADEORIGEM, ENTIDADEDESTINO, VALOR, DTLAN, CONTAORIGEM,"
        " CONTADORIGEM, CONTADESTINO, CONTADDESTINO) VALUES (%1, %2, %3, %4, ZZ_DIA(3, 15), '88', '1', '88', '1')");
    struct Case {
        const char* name;
        int year;
        const char* writer;
        QString shape;
    };
    const std::vector<Case> cases{
        {"recebida de entidade sem unidade, arquivo de concedidas", 2026, "GerarTransfConcedida",
         transfer.arg(6).arg(4).arg(1).arg(QStringLiteral("300.00"))},
        {"recebida de entidade sem unidade, arquivo de concedidas, 2021", 2021, "GerarTransfConcedida",
         transfer.arg(6).arg(4).arg(1).arg(QStringLiteral("300.00"))},
        {"concedida a entidade sem unidade, arquivo de recebidas", 2024, "GerarTransfRecebida",
         transfer.arg(5).arg(1).arg(4).arg(QStringLiteral("700.00"))},
        {"concedida a entidade sem unidade, arquivo de recebidas, 2023", 2023, "GerarTransfRecebida",
         transfer.arg(5).arg(1).arg(4).arg(QStringLiteral("700.00"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RevenueRun run(c.year);
        seed(run, {c.shape});
        const QString writer = QString::fromLatin1(c.writer);
        run.run(writer);
        QStringList rows;
        for (const ErrorLogRow& e : run.errors())
            rows << e.id + QStringLiteral(" | ") + e.erro;
        EXPECT_TRUE(rows.isEmpty()) << rows.join(u'\n').toStdString();
        const StatusRow* row = run.statusRow(writer);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->state, TStatusArquivo::stGeradoComSucesso);
    }
}

// An entity whose court unit is zero gives no unit, as one whose unit is
// NULL: the chamber (entity 2) registered with unit 0, the city hall
// granting it 1.200,00 and -200,00. Read by the unit as a number, the
// transfers were in neither side's file of the chamber's run (201002, whose
// files the frame refuses for its entity without unit), which named none of
// their money. Both sides' files refuse them with their amounts, as with
// the unit not given at all, never under a unit 000000.
TEST(RevenueMoney, ATransferOfAnEntityWithoutCourtUnitIsNamedWhateverTheUnitsForm)
{
    const struct Side {
        const char* writer;
        const char* unit;
        int entity;
    } sides[] = {{"GerarTransfRecebida", "201002", 2}, {"GerarTransfConcedida", "201001", 1}};
    for (int year : {2026, 2024, 2022}) {
        for (const char* unit : {"NULL", "0"}) {
            RevenueRun run(year);
            run.exec(QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = %1 WHERE EMPRESA = 2").arg(QLatin1String(unit)));
            for (const Side& side : sides) {
                SCOPED_TRACE(std::to_string(year) + " unit " + unit + " " + side.writer);
                run.setCourtUnit(QString::fromLatin1(side.unit), {side.entity});
                run.dm().resetErrorLog();
                run.dm().statusList().clear();
                const QStringList lines = run.run(QString::fromLatin1(side.writer));
                Decimal named;
                QStringList rows;
                for (const ErrorLogRow& e : run.errors()) {
                    rows << e.id + QStringLiteral(" | ") + e.erro;
                    if (e.valor)
                        named = named + (e.valor->isNegative() ? -*e.valor : *e.valor);
                }
                EXPECT_EQ(named.toString().toStdString(), Decimal(140000, 2).toString().toStdString())
                    << rows.join(u'\n').toStdString();
                for (const QString& line : lines)
                    EXPECT_FALSE(line.contains(QLatin1String("1200,00")) || line.contains(QLatin1String("200,00")))
                        << line.toStdString();
            }
        }
    }
}

TEST(RevenueMoney, TransferOnASubAccountWithoutDetailIsRefusedWithItsAmount)
{
    // The account's type is the detail's: the transfer is refused, and the
    // error row keeps its amount out of the file as the movement holds it.
    for (int year : {2026, 2024}) {
        SCOPED_TRACE(year);
        RevenueRun run(year);
        seed(run, {QStringLiteral("UPDATE TRANSFENTIDADE SET CONTADDESTINO = '2' WHERE CONTADESTINO = '77' AND"
                                  " ENTIDADEORIGEM = 3")});
        const qint64 moved = run.sourceCents(QStringLiteral(
            "SELECT SUM(VALOR) FROM TRANSFENTIDADE WHERE CONTADESTINO = '77' AND ENTIDADEORIGEM = 3"
            " AND DTLAN BETWEEN :DE AND :ATE"));
        ASSERT_NE(moved, 0);
        run.run(QStringLiteral("GerarTransfRecebida"));
        qint64 named = 0;
        for (const ErrorLogRow& e : run.errors()) {
            ASSERT_TRUE(e.valor.has_value()) << e.erro.toStdString();
            EXPECT_TRUE(e.erro.contains(QStringLiteral("R$ "))) << e.erro.toStdString();
            named += e.valor->rescaled(2).units();
        }
        EXPECT_EQ(named, moved);
    }
}

// The extra-budget revenue lines on the ledger accounts the entries file
// leaves out (3222 from 2022, 3211 up to 2021) send neither their entries
// nor their reversals: a reversal of an entry the court never received was
// sent before, from 2022 on and up to 2021 alike.
TEST(RevenueMoney, AReversalIsLeftOutWhereItsEntryIs)
{
    const struct {
        int year;
        const char* account;
    } cases[] = {{2021, "321110101"}, {2022, "322210101"}, {2026, "322210101"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        RevenueRun run(c.year);
        ASSERT_FALSE(run.run(QStringLiteral("GerarEstornoReceitaExtra")).isEmpty()) << "the fixture has reversals";
        run.exec(QStringLiteral("UPDATE RECDIS SET BALCO = '%1' WHERE EXTRA = 'S'").arg(QLatin1String(c.account)));
        EXPECT_EQ(run.run(QStringLiteral("GerarReceitaExtra")), QStringList());
        EXPECT_EQ(run.run(QStringLiteral("GerarEstornoReceitaExtra")), QStringList());
    }
}

// A deposit returned from a carried-over allocation (ledger 3211) is an
// extra-budget expense when its commitment is of the exercise, and a
// carried-over one when the commitment is of an earlier exercise: its
// payment and the reversal of the payment are each in one file of their
// three (the exercise's, the extra-budget and the carried-over one), never
// in two nor in none. An undated commitment's year cannot be told: it is
// carried over by the one rule every file reads ({EMPENHO_ANTERIOR}), and
// the carried-over files, whose key holds the year, refuse it with its
// amount. The carried-over reversals took every reversal on such an
// allocation. An allocation of those accounts marked as a budget one holds
// carried-over commitments all the same: an undated commitment on it was
// in no file (the exercise's files leave the 3211 accounts out, the
// carried-over ones read it as the exercise's).
TEST(RevenueMoney, ADepositPaymentAndItsReversalAreInOneFileOfTheirPair)
{
    const struct {
        const char* name;
        const char* date; // the commitment's, %P the year before
        const char* mark; // the allocation's extra-budget mark
        bool carriedOver;
    } dates[] = {
        {"of the exercise", "'%Y-03-02'", "S", false},
        {"undated", "NULL", "S", true},
        {"of an earlier exercise", "'%P-11-10'", "S", true},
        {"undated, on an allocation marked as a budget one", "NULL", "N", true},
        {"of an earlier exercise, on an allocation marked as a budget one", "'%P-11-10'", "N", true},
    };
    const struct {
        const char* extra;
        const char* carried;
        const char* exercise;
        const char* amount; // as a record writes it
        Decimal value;      // as an error row names it
    } pairs[] = {
        {"GerarDespesaExtra", "GerarPagamentosRestos", "GerarPagamentos", "00080,00", Decimal(8000, 2)},
        {"GerarEstornoDespesaExtra", "GerarEstornoPagamentoRestos", "GerarEstornoPagamento", "00030,00",
         Decimal(3000, 2)},
    };
    // 30,00 of payment 401/1 (the deposit returned) reversed on the 25th,
    // its shares booked on account 88.
    const QStringList reversal{
        QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, PRODU)"
                       " VALUES (401, 2, 1, ZZ_DIA(3, 25), -30.00, 'Estorno da devolução')"),
        QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, ORDPG_ANULA) VALUES (903, 10, 901)"),
        QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, PKEMP, NUMSUB, DTLAN, VALOR, CHEQN, ORDPG, ORDPGSEQ)"
                       " VALUES (9004, 34, 401, 2, ZZ_DIA(3, 25), -30.00, '558', 903, 10)"),
        QStringLiteral("INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (903, 401, 2)"),
        QStringLiteral("INSERT INTO CHEQORD (PK_CHEQORD, ORDPG, CONTA, CONTAD, CHEQN) VALUES (4, 903, '88', '1', '558')"),
        QStringLiteral("UPDATE RATEIO_PAGAMENTO SET NEMPG = '401', CONTA = '88', CONTAD = '1', EMPRESA = 1 WHERE PKEMP = 401"),
        QStringLiteral("UPDATE DESPES SET CODLO_ANT = '02001' WHERE PKEMP = 401")};
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        RevenueRun run(year);
        seed(run, reversal);
        for (const auto& d : dates) {
            run.exec(QStringLiteral("UPDATE DESPES SET DATAE = %1 WHERE PKEMP = 401")
                         .arg(QString::fromLatin1(d.date)
                                  .replace(QLatin1String("%Y"), QString::number(year))
                                  .replace(QLatin1String("%P"), QString::number(year - 1))));
            run.exec(QStringLiteral("UPDATE DESDIS SET EXTRA = '%1' WHERE FICHA = (SELECT FICHA FROM DESPES WHERE PKEMP = 401)")
                         .arg(QLatin1String(d.mark)));
            for (const auto& p : pairs) {
                SCOPED_TRACE(std::to_string(year) + " " + d.name + " " + p.extra);
                // Where the movement is: a record, or an error row naming it
                // with its amount.
                std::string seen;
                const auto holds = [&](const char* writer) {
                    run.dm().resetErrorLog();
                    const QStringList lines = run.run(QString::fromLatin1(writer));
                    int found = static_cast<int>(lines.filter(QLatin1String(p.amount)).size());
                    seen += std::string("\n") + writer + ": " + lines.join(QLatin1Char('\n')).toStdString();
                    for (const ErrorLogRow& e : run.errors()) {
                        seen += "\n  " + e.id.toStdString() + ": " + e.erro.toStdString();
                        if (e.valor && (*e.valor == p.value || *e.valor == -p.value))
                            ++found;
                    }
                    return found;
                };
                const int extra = holds(p.extra);
                const int carried = holds(p.carried);
                const int exercise = holds(p.exercise);
                EXPECT_EQ(extra + carried + exercise, 1) << seen;
                EXPECT_EQ(carried, d.carriedOver ? 1 : 0) << seen;
            }
        }
    }
}

// From 2026 the extra-budget expense and its reversals leave out the
// allocations of the deposits' ledger account (3237), read as the host
// means the account: '03237001' or ' 3237001' is the account 3237001.
// Read as it stood, such an allocation's payments were sent while the
// same account written plainly left them out. Both files are the same as
// with the account written plainly, which leaves out the allocation's
// payment and its reversals (a file of other content than the allocation
// kept in).
TEST(RevenueMoney, ADepositAllocationIsLeftOutWhateverItsLeadingZerosOrSpaces)
{
    const QStringList writers{QStringLiteral("GerarDespesaExtra"), QStringLiteral("GerarEstornoDespesaExtra")};
    RevenueRun run(2026);
    seed(run, kSplitShares);
    const auto files = [&run, &writers] {
        QStringList all;
        for (const QString& writer : writers) {
            run.dm().resetErrorLog();
            run.dm().statusList().clear();
            all << writer + QStringLiteral(":\n") + run.run(writer).join(u'\n');
            for (const ErrorLogRow& e : run.errors())
                all << e.id + QStringLiteral(" | ") + e.erro;
        }
        return all.join(u'\n').toStdString();
    };
    const std::string kept = files();
    run.exec(QStringLiteral("UPDATE DESDIS SET BALCO = '3237001' WHERE FICHA = 8500"));
    const std::string plain = files();
    ASSERT_NE(plain, kept);
    for (const char* account : {"'03237001'", "' 3237001'", "'  003237001'"}) {
        SCOPED_TRACE(account);
        run.exec(QStringLiteral("UPDATE DESDIS SET BALCO = %1 WHERE FICHA = 8500").arg(QLatin1String(account)));
        EXPECT_EQ(files(), plain);
    }
}

// The retention block of an extra-budget revenue entry names the
// commitment it was withheld from as every retention file names it: its
// type is a code read as the other retention files read it (blank is not
// given, the default 5; a code wider than the field is refused with its
// amount, never cut to its first digit), and its budget unit is the
// commitment's of its exercise, else its appropriation's (a blank one is
// not given); neither given, the entry is refused with its amount, never
// sent under unit 00000.
TEST(RevenueMoney, TheRetentionBlockReadsTheTypeAndTheCommitmentsUnitAsEveryRetentionFile)
{
    const struct {
        const char* name;
        const char* type;     // the revenue line's TIPO_RET_PB
        const char* earlier;  // the commitment's CODLO_ANT
        const char* unit;     // its appropriation's CODLO
        const char* written;  // the block's unit and type; nullptr: refused
        const char* refusal;  // what the refusal says
    } cases[] = {
        {"a type and the unit of the commitment's exercise", "'3'", "'03009'", "'02001'", "03009" "3", nullptr},
        {"no type: the default", "NULL", "'03009'", "'02001'", "03009" "5", nullptr},
        {"a blank type is not given", "' '", "'03009'", "'02001'", "03009" "5", nullptr},
        {"a type wider than its field", "'12'", "'03009'", "'02001'", nullptr, "TIPO DE RETENCAO"},
        {"no unit of the exercise: the appropriation's", "'1'", "NULL", "'02001'", "02001" "1", nullptr},
        {"a blank unit of the exercise is not given", "'1'", "'   '", "'02001'", "02001" "1", nullptr},
        {"neither unit", "'1'", "NULL", "NULL", nullptr, "A UNIDADE ORÇAMENTÁRIA NÃO FOI INFORMADA"},
        {"neither unit, both blank", "'1'", "' '", "' '", nullptr, "A UNIDADE ORÇAMENTÁRIA NÃO FOI INFORMADA"},
    };
    const QString entry = QStringLiteral("0002001");
    for (int year = 2022; year <= kLastLayoutYear; ++year) {
        RevenueRun run(year);
        // A host may keep the type wider than the court's one character.
        run.exec(QStringLiteral("ALTER TABLE RECDIS ALTER TIPO_RET_PB TYPE VARCHAR(2)"));
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(year) + " " + c.name);
            run.exec(QStringLiteral("UPDATE RECDIS SET TIPO_RET_PB = %1 WHERE FICHA = 8101").arg(QLatin1String(c.type)));
            run.exec(QStringLiteral("UPDATE DESPES SET CODLO_ANT = %1 WHERE PKEMP = 300").arg(QLatin1String(c.earlier)));
            run.exec(QStringLiteral("UPDATE DESDIS SET CODLO = %1 WHERE FICHA = 10").arg(QLatin1String(c.unit)));
            run.dm().resetErrorLog();
            const QStringList lines = run.run(QStringLiteral("GerarReceitaExtra"));
            const QStringList retained = lines.filter(QRegularExpression(QStringLiteral("^.{6}") + entry));
            std::string log;
            for (const ErrorLogRow& e : run.errors())
                log += "\n  " + e.id.toStdString() + ": " + e.erro.toStdString();
            if (c.written) {
                ASSERT_EQ(retained.size(), 1) << lines.join(u'\n').toStdString() << log;
                // Before the CNPJ: the unit, the commitment's year, number
                // and liquidation (7 each), the type.
                const QString& line = retained.front();
                const QString block = line.mid(line.size() - 38, 5) + line.mid(line.size() - 15, 1);
                EXPECT_EQ(block.toStdString(), c.written);
                EXPECT_TRUE(run.errors().empty()) << log;
                continue;
            }
            EXPECT_TRUE(retained.isEmpty()) << retained.join(u'\n').toStdString();
            int named = 0;
            for (const ErrorLogRow& e : run.errors())
                if (e.erro.contains(QString::fromUtf8(c.refusal)) && e.valor && *e.valor == Decimal(15000, 2))
                    ++named;
            EXPECT_EQ(named, 1) << log;
        }
    }
}
