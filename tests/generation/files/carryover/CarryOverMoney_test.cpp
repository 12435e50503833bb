// Every amount once in the carried-over files, whatever the shapes real
// municipalities have: a liquidation paid in two shares, an annulled order
// with two retentions, a share without cheque, two equal reversal shares,
// two orders on one liquidation. The 940 seed (2023 on) holds the ordinary
// case of each; every case adds one shape and states what the file must
// hold.

#include "CarryOverRun.h"

#include "generation/CourtFileWriter.h"
#include "generation/ErrorLog.h"
#include "generation/SqlText.h"
#include "generation/WriterRegistry.h"
#include "generation/layouts/LayoutTable.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>

namespace {

struct Case {
    const char* name;
    std::vector<int> years;
    const char* writer;
    std::vector<const char*> changes; // %Y: the year
    int lines;                        // records of the month
    std::vector<const char*> amounts; // each must be in some record, once
    std::vector<const char*> absent;  // in no record
};

const char* const kSecondShareOf103 =
    "INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, ORDPG, ORDPGSEQ, PKEMP, NEMPG, NUMSUB, EMPRESA, DTLAN, CONTA, CONTAD,"
    " CHEQN, VALOR) VALUES (6020, 6020, 6004, 4, 6003, '103', 1, 1, '%Y-03-02', '6102', '1', '4322', 25.00)";
const char* const kSecondRetentionOfTheAnnulledOrder =
    "INSERT INTO RECEIT (NLANC, PKEMP, NUMSUB, FICHA, VAREC, DTLAN, ORDCRE, HISTO)"
    " VALUES (6206, 6003, 1, 6202, 5.00, '%Y-03-02', 6301, 'Retenção contratual do transporte')";
// The transport's ISS reversed on the 15th and retained again the same day,
// through the same order, neither with a history.
const char* const kReversalWithoutHistory = "UPDATE RECEIT SET HISTO = NULL WHERE NLANC = 6205";
const char* const kRetainedAgainTheSameDay =
    "INSERT INTO RECEIT (NLANC, PKEMP, NUMSUB, FICHA, VAREC, DTLAN, ORDCRE, HISTO)"
    " VALUES (6207, 6003, 1, 6201, 10.00, '%Y-03-15', 6302, NULL)";
// The second lot's invoice stored twice.
const char* const kInvoiceStoredTwice =
    "INSERT INTO NOTA (PK_NOTA, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, TIPO_PB, NFE_CHAVE_ACESSO)"
    " SELECT 6012, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, TIPO_PB, NFE_CHAVE_ACESSO FROM NOTA WHERE PK_NOTA = 6001";
// An invoice, stored twice, of the second lot's reversal.
const char* const kReversalInvoiceStoredTwice[] = {
    "INSERT INTO NOTA (PK_NOTA, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, TIPO_PB)"
    " VALUES (6013, 6001, 4, '4567-D', 'A1', '%Y-03-15', 100.00, '01')",
    "INSERT INTO NOTA (PK_NOTA, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, TIPO_PB)"
    " VALUES (6014, 6001, 4, '4567-D', 'A1', '%Y-03-15', 100.00, '01')",
};

TEST(CarryOverMoney, EveryAmountOnceWhateverTheShapes)
{
    const std::vector<Case> cases = {
        // The reversal was joined to every share of its liquidation.
        {"a retention reversal of a liquidation paid in two shares", {2023, 2024, 2025, 2026},
         "GerarEstornoRetencaoRestos", {kSecondShareOf103}, 1, {"0000000000010,00"}, {"0000000000020,00"}},
        // ... and, 2024 and 2025, to every retention of the annulled order.
        {"a retention reversal whose annulled order has two retentions", {2023, 2024, 2025, 2026},
         "GerarEstornoRetencaoRestos", {kSecondRetentionOfTheAnnulledOrder}, 1, {"0000000000010,00"},
         {"0000000000020,00"}},
        // A share without cheque is no discount (2024 and 2025 lost the reversal).
        {"a retention reversal whose payment share has no cheque", {2023, 2024, 2025, 2026},
         "GerarEstornoRetencaoRestos", {"UPDATE RATEIO_PAGAMENTO SET CHEQN = NULL WHERE ITEM = 6007"}, 1,
         {"0000000000010,00"}, {}},
        // The retentions of the order the reversal's order annuls cannot be
        // found (2024 and 2025 dropped the reversal): it is its own
        // liquidation's.
        {"a retention reversal whose retention's credit order names no order", {2023, 2024, 2025, 2026},
         "GerarEstornoRetencaoRestos", {"UPDATE ORDCRE SET ORDPG = NULL WHERE ORDCRE = 6301"}, 1, {"0000000000010,00"},
         {}},
        {"a retention reversal whose retention names no credit order", {2023, 2024, 2025, 2026},
         "GerarEstornoRetencaoRestos", {"UPDATE RECEIT SET ORDCRE = NULL WHERE NLANC = 6204"}, 1, {"0000000000010,00"},
         {}},
        {"a retention reversal whose retention's credit order is gone", {2023, 2024, 2025, 2026},
         "GerarEstornoRetencaoRestos", {"DELETE FROM ORDCRE WHERE ORDCRE = 6301"}, 1, {"0000000000010,00"}, {}},
        // Two equal reversal shares of one order: 2023 and 2024 key them by
        // the order (added up), 2025 and 2026 by the share's item.
        {"two equal reversal shares of one order", {2023, 2024}, "GerarEstornoPagamentoRestos",
         {"INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, ORDPG, ORDPGSEQ, PKEMP, NEMPG, NUMSUB, EMPRESA, DTLAN, CONTA,"
          " CONTAD, CHEQN, VALOR) VALUES (6011, 6011, 6006, 5, 6001, '101', 1, 1, '%Y-03-15', '6101', '1', '004567',"
          " -150.00)"},
         1, {"0000000000300,00"}, {"0000000000150,00"}},
        {"two equal reversal shares of one order (by item)", {2025, 2026}, "GerarEstornoPagamentoRestos",
         {"INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, ORDPG, ORDPGSEQ, PKEMP, NEMPG, NUMSUB, EMPRESA, DTLAN, CONTA,"
          " CONTAD, CHEQN, VALOR) VALUES (6011, 6011, 6006, 5, 6001, '101', 1, 1, '%Y-03-15', '6101', '1', '004567',"
          " -150.00)"},
         2, {}, {"0000000000300,00"}},
        // 2022 reads the 930 seed: the maintenance's retention reversal of
        // 10,00 (liquidation 503/1), the reversal share of 100,00 of order
        // 5002 (and another of 75,50).
        {"a retention reversal of a liquidation paid in two shares (2022)", {2022}, "GerarEstornoRetencaoRestos",
         {"INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, ORDPG, ORDPGSEQ, PKEMP, NEMPG, NUMSUB, EMPRESA, DTLAN, CONTA,"
          " CONTAD, CHEQN, VALOR) VALUES (5020, 5020, 5003, 3, 5003, '503', 1, 1, '%Y-03-02', '5102', '1',"
          " '98765433', 50.00)"},
         1, {"0000000000010,00"}, {"0000000000020,00"}},
        {"two equal reversal shares of one order (2022)", {2022}, "GerarEstornoPagamentoRestos",
         {"INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, ORDPG, ORDPGSEQ, PKEMP, NEMPG, NUMSUB, EMPRESA, DTLAN, CONTA,"
          " CONTAD, CHEQN, VALOR) VALUES (5012, 5012, 5002, 2, 5001, '501', 1, 1, '%Y-03-15', '5101', '1', '123456',"
          " -100.00)"},
         2, {"000000000200,00"}, {"000000000100,00"}},
        // A commitment whose earlier unit has no register row was not read
        // before 2026 (inner join): written, with the commitment's unit.
        {"a payment of a commitment whose unit has no register row", {2020, 2021, 2022}, "GerarPagamentosRestos",
         {"UPDATE DESPES SET CODLO_ANT = '03009' WHERE PKEMP = 5003"}, 3, {"030090000503", "0000000000450,00"}, {}},
        // A reversal and a new retention of one liquidation on one day were
        // one group, whose sum is no reversal.
        {"a retention reversal and a new retention of its liquidation on the same day", {2023, 2024, 2025, 2026},
         "GerarEstornoRetencaoRestos", {kReversalWithoutHistory, kRetainedAgainTheSameDay}, 1, {"0000000000010,00"},
         {}},
        {"a retention reversal and a new retention of its liquidation on the same day (2020-2022)",
         {2020, 2021, 2022}, "GerarEstornoRetencaoRestos",
         {"UPDATE RECEIT SET HISTO = NULL WHERE NLANC = 5205",
          "INSERT INTO RECEIT (NLANC, PKEMP, NUMSUB, FICHA, VAREC, DTLAN, ORDCRE, HISTO)"
          " VALUES (5206, 5003, 1, 5201, 10.00, '%Y-03-15', 5302, NULL)"},
         1, {"0000000000010,00"}, {}},
        // The reversal carries the unit of the rows it reverses, the
        // commitment's own (the retention and the payment carry it), not
        // the zeros of a unit without register row.
        {"a retention reversal of a commitment whose unit has no register row", {2022}, "GerarEstornoRetencaoRestos",
         {"UPDATE DESPES SET CODLO_ANT = '03009' WHERE PKEMP = 5003"}, 1, {"030090000503"}, {"000000000503"}},
        {"a retention reversal of a commitment whose unit has no register row (2020-2021)", {2020, 2021},
         "GerarEstornoRetencaoRestos", {"UPDATE DESPES SET CODLO_ANT = '03009' WHERE PKEMP = 5003"}, 1,
         {"030090000503"}, {"000000000503"}},
        {"a retention of a commitment whose unit has no register row (2020-2021)", {2020, 2021},
         "GerarRetencaoRestos", {"UPDATE DESPES SET CODLO_ANT = '03009' WHERE PKEMP = 5003"}, -1, {"030090000503"},
         {"000000000503"}},
        {"a retention reversal of a commitment whose unit has no register row (2023)", {2023},
         "GerarEstornoRetencaoRestos", {}, 1, {"030090000103"}, {"000000000103"}},
        // An invoice row stored twice doubled the liquidation.
        {"a liquidation whose invoice is stored twice", {2023, 2024}, "GerarLiquidacaoRestos", {kInvoiceStoredTwice},
         2, {"0000000001000,00" "0000000001000,00"}, {"0000000002000,00"}},
        {"a liquidation whose invoice is stored twice (by processing)", {2025, 2026}, "GerarLiquidacaoRestos",
         {kInvoiceStoredTwice}, 3, {"0000000001000,00" "0000000001000,00"}, {"0000000002000,00"}},
        {"a liquidation reversal whose invoice is stored twice", {2023, 2024, 2025, 2026},
         "GerarEstornoLiquidacaoRestos", {kReversalInvoiceStoredTwice[0], kReversalInvoiceStoredTwice[1]}, 1,
         {"0000000000100,00"}, {"0000000000200,00"}},
        {"a liquidation whose invoice is stored twice (2020-2022)", {2020, 2021, 2022}, "GerarLiquidacaoRestos",
         {"INSERT INTO NOTA (PK_NOTA, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, TIPO_PB, NFE_CHAVE_ACESSO)"
          " SELECT PK_NOTA + 10, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, TIPO_PB, NFE_CHAVE_ACESSO FROM NOTA"
          " WHERE PK_NOTA IN (5001, 5002)"},
         -1, {}, {"0000000001400,00", "0000000001600,00"}},
        // Two orders paying one liquidation the same day from one account:
        // one record, the amounts added up.
        {"two payment orders on one liquidation", {2023, 2024, 2025, 2026}, "GerarPagamentosRestos",
         {"INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, VALOR, COMP, DTPAG, PRODU)"
          " VALUES (6008, 7, 1, 50.00, 'N', '%Y-03-15', 'Pagamento complementar')",
          "INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, ORDPG, ORDPGSEQ, PKEMP, NEMPG, NUMSUB, EMPRESA, DTLAN, CONTA,"
          " CONTAD, CHEQN, VALOR) VALUES (6012, 6012, 6008, 7, 6001, '101', 1, 1, '%Y-03-15', '6101', '1', '7777',"
          " 50.00)"},
         5, {"0000000001050,00"}, {"0000000001000,00"}},
    };
    for (const Case& c : cases) {
        for (int year : c.years) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(year));
            CarryOverRun run(year);
            for (const char* sql : c.changes)
                run.exec(QString::fromUtf8(sql).replace(QLatin1String("%Y"), QString::number(year)));
            const QStringList lines = run.run(QString::fromLatin1(c.writer));
            EXPECT_TRUE(run.errors().empty());
            if (c.lines >= 0)
                EXPECT_EQ(lines.size(), c.lines);
            else
                EXPECT_FALSE(lines.isEmpty());
            const QString all = lines.join(QLatin1Char('\n'));
            for (const char* amount : c.amounts)
                EXPECT_EQ(all.count(QLatin1String(amount)), 1) << amount;
            for (const char* amount : c.absent)
                EXPECT_FALSE(all.contains(QLatin1String(amount))) << amount;
        }
    }
}

// The amounts of a file's records: the field its record table adds up, or
// the one of that name in files that add up nothing.
Decimal fileTotal(GeneratorDataModule& dm, const QString& writer, const QString& field, const QStringList& lines)
{
    const gentest::AmountField amount = gentest::amountField(dm, writer, field);
    EXPECT_GT(amount.width, 0) << writer.toStdString() << " has no amount to add up";
    Decimal total;
    for (const QString& l : lines)
        total += Decimal::parse(l.mid(amount.offset, amount.width).replace(u',', u'.')).value_or(Decimal());
    return total;
}

// On the cash account (ledger code 3111...) the cheque field is what tells
// a discount share (a retention, which the retentions' file sends) from a
// payment in cash: a share there whose field is empty (NULL or blank) is
// refused with its amount, never sent as a payment. The discount share
// whose mark is gone was a payment as well (501/1: 60,00 written as 84,00,
// its 24,00 retention also in the retentions' file); the payment in cash
// whose document is gone is refused the same way. The other shares of the
// period are written as before, and the retention is still sent.
TEST(CarryOverMoney, AShareOfTheCashAccountWithAnEmptyChequeFieldIsRefusedWithItsAmount)
{
    struct Share {
        int item;
        const char* amount;  // as the error row names it
        const char* payment; // the payment's commitment and liquidation
        const char* account;
        const char* kept;    // the cash account's other share of the day, written alone
        const char* joined;  // the two as one payment
    };
    // 2020 to 2022 read the 930 seed, the later years the 940 one.
    const auto sharesOf = [](int year) -> std::vector<Share> {
        if (year <= 2022)
            return {{5003, "R$ 24,00", "501/1", "5103", "0000000000060,00", "0000000000084,00"},
                    {5004, "R$ 60,00", "501/1", "5103", nullptr, "0000000000084,00"}};
        return {{6005, "R$ 20,00", "102/1", "6103", "0000000000300,00", "0000000000320,00"},
                {6004, "R$ 300,00", "102/1", "6103", nullptr, "0000000000320,00"}};
    };
    const QString writer = QStringLiteral("GerarPagamentosRestos");
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        for (const char* empty : {"NULL", "'  '"}) {
            for (const Share& share : sharesOf(year)) {
                SCOPED_TRACE(std::to_string(year) + " " + std::to_string(share.item) + " " + empty);
                CarryOverRun run(year);
                QTemporaryDir refused;
                run.dm().setRefusedFilesFolder(refused.path() + u'/');
                run.exec(QStringLiteral("UPDATE RATEIO_PAGAMENTO SET CHEQN = %1 WHERE ITEM = %2")
                             .arg(QLatin1String(empty))
                             .arg(share.item));
                run.run(writer);
                ASSERT_NE(run.statusRow(writer), nullptr);
                EXPECT_EQ(run.statusRow(writer)->state, TStatusArquivo::stDadosIncorretos);
                ASSERT_EQ(run.errors().size(), 1u);
                const ErrorLogRow& e = run.errors()[0];
                EXPECT_TRUE(e.id.startsWith(QStringLiteral("PAGAMENTO DE RESTOS: %1 DE ").arg(QLatin1String(share.payment))))
                    << e.id.toStdString();
                EXPECT_TRUE(e.erro.contains(QStringLiteral(": A PARCELA PAGA PELA CONTA CAIXA %1 NÃO INFORMA SE É "
                                                           "DESCONTO (RETENÇÃO) OU PAGAMENTO EM ESPÉCIE")
                                                .arg(QLatin1String(share.account))))
                    << e.erro.toStdString();
                EXPECT_TRUE(e.erro.endsWith(QStringLiteral("; VALOR FORA DO ARQUIVO: ") + QString::fromUtf8(share.amount)))
                    << e.erro.toStdString();
                ASSERT_TRUE(e.valor.has_value());
                EXPECT_EQ(QStringLiteral("R$ ") + e.valor->toString(2, u','), QString::fromUtf8(share.amount));
                // The cash account's other share of the day is a record of
                // its own; the refused share is in none.
                const QString held = gentest::crlfRecordsOf(gentest::fileBytes(refused.path() + u'/' + QFileInfo(run.path(writer)).fileName()))
                                         .join(u'\n');
                if (share.kept) {
                    EXPECT_EQ(held.count(QLatin1String(share.kept)), 1) << held.toStdString();
                }
                EXPECT_FALSE(held.contains(QLatin1String(share.joined))) << held.toStdString();
                // The retentions' file is untouched by the share.
                EXPECT_FALSE(run.run(QStringLiteral("GerarRetencaoRestos")).isEmpty());
                EXPECT_TRUE(run.errors().empty());
            }
        }
    }
}

// Each money file of the family adds up, for the month, to the total a
// query written here computes from the source rows, with every shape above
// in the exercise at once.
TEST(CarryOverMoney, EachMoneyFileAddsUpToItsSourceRows)
{
    struct File {
        const char* writer;
        std::vector<int> years;
        const char* total; // for :INICIO to :FIM
        const char* field = ""; // the amount, where the record adds up nothing
    } const files[] = {
        // Every year reads the commitment whose earlier unit has no register
        // row (the transport's 75,00).
        {"GerarPagamentosRestos", {2023, 2024, 2025, 2026},
         "SELECT SUM(A.VALOR) AS TOTAL FROM RATEIO_PAGAMENTO A JOIN DESPES B ON B.PKEMP = A.PKEMP"
         " JOIN DESDIS C ON C.FICHA = B.FICHA JOIN DESCON D ON D.CONTA = A.CONTA"
         " WHERE A.DTLAN BETWEEN :INICIO AND :FIM AND C.EXTRA = 'S' AND C.BALCO LIKE '3211%' AND A.VALOR > 0"
         " AND NOT (D.BALCO LIKE '3111%' AND A.CHEQN IS NOT DISTINCT FROM 'DESCONTO')"},
        {"GerarEstornoPagamentoRestos", {2023, 2024, 2025, 2026},
         "SELECT SUM(-A.VALOR) AS TOTAL FROM RATEIO_PAGAMENTO A JOIN DESPES B ON B.PKEMP = A.PKEMP"
         " JOIN DESDIS C ON C.FICHA = B.FICHA WHERE A.DTLAN BETWEEN :INICIO AND :FIM AND C.BALCO LIKE '3211%'"
         " AND A.VALOR < 0"},
        {"GerarRetencaoRestos", {2023, 2024, 2025, 2026},
         "SELECT SUM(A.VAREC) AS TOTAL FROM RECEIT A JOIN DESPES B ON B.PKEMP = A.PKEMP"
         " JOIN DESDIS C ON C.FICHA = B.FICHA WHERE A.DTLAN BETWEEN :INICIO AND :FIM AND C.BALCO LIKE '3211%'"
         " AND A.VAREC > 0"},
        {"GerarEstornoRetencaoRestos", {2023, 2024, 2025, 2026},
         "SELECT SUM(-A.VAREC) AS TOTAL FROM RECEIT A JOIN DESPES B ON B.PKEMP = A.PKEMP"
         " JOIN DESDIS C ON C.FICHA = B.FICHA WHERE A.DTLAN BETWEEN :INICIO AND :FIM AND C.BALCO LIKE '3211%'"
         " AND A.VAREC < 0"},
        {"GerarCancelamentoRestos", {2023, 2024, 2025, 2026},
         "SELECT SUM(-A.VADEM) AS TOTAL FROM DESPES A JOIN DESDIS B ON B.FICHA = A.FICHA"
         " WHERE A.DATAE BETWEEN :INICIO AND :FIM AND B.BALCO LIKE '3211%' AND A.VADEM < 0",
         "valor cancelado"},
        // The carried-over appropriations are 8000 to 8999 up to 2024, those
        // not processed from 2025.
        {"GerarLiquidacaoRestos", {2023, 2024},
         "SELECT SUM(A.VADEM) AS TOTAL FROM VIEWLIQ A JOIN DESPES P ON P.PKEMP = A.PKEMP"
         " JOIN DESDIS B ON B.FICHA = P.FICHA WHERE A.DATAE BETWEEN :INICIO AND :FIM AND B.EXTRA = 'S'"
         " AND B.BALCO LIKE '3211%' AND A.VADEM > 0 AND P.FICHA BETWEEN 8000 AND 8999",
         "valor liquidado"},
        {"GerarLiquidacaoRestos", {2025, 2026},
         "SELECT SUM(A.VADEM) AS TOTAL FROM VIEWLIQ A JOIN DESPES P ON P.PKEMP = A.PKEMP"
         " JOIN DESDIS B ON B.FICHA = P.FICHA WHERE A.DATAE BETWEEN :INICIO AND :FIM AND B.EXTRA = 'S'"
         " AND B.BALCO LIKE '3211%' AND A.VADEM > 0 AND B.RPROC = 'N'",
         "valor liquidado"},
        {"GerarEstornoLiquidacaoRestos", {2023, 2024, 2025, 2026},
         "SELECT SUM(-A.VADEM) AS TOTAL FROM VIEWLIQ A JOIN DESPES P ON P.PKEMP = A.PKEMP"
         " JOIN DESDIS B ON B.FICHA = P.FICHA WHERE A.DATAE BETWEEN :INICIO AND :FIM AND B.EXTRA = 'S'"
         " AND B.BALCO LIKE '3211%' AND A.VADEM < 0 AND P.FICHA BETWEEN 8000 AND 8999",
         "valor estornado"},
    };
    const char* shapes[] = {
        kSecondShareOf103,
        kSecondRetentionOfTheAnnulledOrder,
        kReversalWithoutHistory,
        kRetainedAgainTheSameDay,
        kInvoiceStoredTwice,
        kReversalInvoiceStoredTwice[0],
        kReversalInvoiceStoredTwice[1],
        "UPDATE RATEIO_PAGAMENTO SET CHEQN = NULL WHERE ITEM = 6007",
        "INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, ORDPG, ORDPGSEQ, PKEMP, NEMPG, NUMSUB, EMPRESA, DTLAN, CONTA,"
        " CONTAD, CHEQN, VALOR) VALUES (6011, 6011, 6006, 5, 6001, '101', 1, 1, '%Y-03-15', '6101', '1', '004567',"
        " -150.00)",
        "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, VALOR, COMP, DTPAG, PRODU)"
        " VALUES (6008, 7, 1, 50.00, 'N', '%Y-03-15', 'Pagamento complementar')",
        "INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, ORDPG, ORDPGSEQ, PKEMP, NEMPG, NUMSUB, EMPRESA, DTLAN, CONTA,"
        " CONTAD, CHEQN, VALOR) VALUES (6012, 6012, 6008, 7, 6001, '101', 1, 1, '%Y-03-15', '6101', '1', '7777',"
        " 50.00)",
    };
    for (int year : {2023, 2024, 2025, 2026}) {
        CarryOverRun run(year);
        for (const char* sql : shapes)
            run.exec(QString::fromUtf8(sql).replace(QLatin1String("%Y"), QString::number(year)));
        for (const File& f : files) {
            if (std::find(f.years.begin(), f.years.end(), year) == f.years.end())
                continue;
            SCOPED_TRACE(std::string(f.writer) + " " + std::to_string(year));
            const QString writer = QString::fromLatin1(f.writer);
            const QStringList lines = run.run(writer);
            EXPECT_TRUE(run.errors().empty());
            Query q(run.fx().host(), QString::fromLatin1(f.total));
            q.setParam(QStringLiteral("INICIO"), QDate(year, 3, 1));
            q.setParam(QStringLiteral("FIM"), QDate(year, 3, 31));
            q.open();
            const Decimal expected = q.value("TOTAL").isNull() ? Decimal() : q.value("TOTAL").asDecimal();
            EXPECT_TRUE(expected > Decimal()) << "the fixture has amounts for the file";
            EXPECT_EQ(fileTotal(run.dm(), writer, QString::fromUtf8(f.field), lines).toString().toStdString(),
                      expected.toString().toStdString());
        }
    }
}

// Without the rows of the appropriations a carried-over file reads, its
// movements cannot be told carried over or not: each one the file held is
// an error row naming it, its appropriation and its amount, and the file is
// refused. The amounts the rows name add up to what the file held before,
// each movement once; none is left out with a success.
TEST(CarryOverMoney, AMovementWhoseAppropriationIsMissingIsRefusedWithItsAmount)
{
    // The appropriations of the commitments of earlier exercises that the
    // file reads, by layout year: 2020 and 2021 the liquidations' ordinary
    // ones 8000 to 8999; then the carried-over ones, 8000 to 8999 up to
    // 2024 and those not processed from 2025.
    const auto liquidated = [](int year) {
        // (A budget appropriation's commitment of an earlier exercise is
        // carried over in every year.)
        return year <= 2021 ? "EXTRA = 'N'"
               : year <= 2024 ? "(EXTRA = 'N' OR (EXTRA = 'S' AND BALCO LIKE '3211%' AND FICHA BETWEEN 8000 AND 8999))"
                              : "(EXTRA = 'N' OR (EXTRA = 'S' AND BALCO LIKE '3211%' AND RPROC = 'N'))";
    };
    struct File {
        const char* writer;
        const char* field;
        const char* movement; // how the error rows name the movement
        bool liquidations;    // else: the carried-over appropriations
    } const files[] = {
        {"GerarCancelamentoRestos", "valor cancelado", "O CANCELAMENTO DE RESTOS A PAGAR ", false},
        {"GerarLiquidacaoRestos", "valor liquidado", "A LIQUIDAÇÃO DE RESTOS A PAGAR ", true},
        {"GerarEstornoLiquidacaoRestos", "valor estornado", "O ESTORNO DE LIQUIDAÇÃO DE RESTOS A PAGAR ", true},
    };
    const QRegularExpression named(QStringLiteral("^(.*): A DOTAÇÃO \\(FICHA\\) ([0-9]+) NÃO ESTÁ CADASTRADA; O "
                                                  "REGISTRO NÃO FOI GRAVADO$"));
    for (const File& f : files) {
        int refused = 0;
        for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
            SCOPED_TRACE(std::string(f.writer) + " " + std::to_string(year));
            const QString writer = QString::fromLatin1(f.writer);
            CarryOverRun run(year);
            const QStringList lines = run.run(writer);
            ASSERT_TRUE(run.errors().empty());
            if (lines.isEmpty())
                continue;
            Decimal held = fileTotal(run.dm(), writer, QString::fromUtf8(f.field), lines);
            if (held.isNegative())
                held = -held;
            run.exec(QStringLiteral("DELETE FROM DESDIS WHERE %1 AND FICHA IN (SELECT FICHA FROM DESPES WHERE DATAE < '%2-01-01')")
                         .arg(QLatin1String(f.liquidations ? liquidated(year) : "BALCO LIKE '3211%'"))
                         .arg(year));
            EXPECT_TRUE(run.run(writer).isEmpty());
            ASSERT_NE(run.statusRow(writer), nullptr);
            EXPECT_EQ(run.statusRow(writer)->state, TStatusArquivo::stDadosIncorretos);
            EXPECT_EQ(run.errors().size(), static_cast<size_t>(lines.size()));
            Decimal named_;
            for (const ErrorLogRow& e : run.errors()) {
                const QRegularExpressionMatch m = named.match(e.texto);
                ASSERT_TRUE(m.hasMatch()) << e.erro.toStdString();
                EXPECT_TRUE(m.captured(1).startsWith(QString::fromUtf8(f.movement))) << e.erro.toStdString();
                EXPECT_TRUE(e.solucao.startsWith(QStringLiteral("CADASTRE A DOTAÇÃO (FICHA) ") + m.captured(2)))
                    << e.solucao.toStdString();
                // The amount, once, in the log's form.
                const std::optional<Decimal> amount = ErrorLog::amountIn(e.erro);
                ASSERT_TRUE(amount.has_value()) << e.erro.toStdString();
                named_ += amount->isNegative() ? -*amount : *amount;
            }
            EXPECT_EQ(named_.toString().toStdString(), held.toString().toStdString());
            ++refused;
        }
        EXPECT_GT(refused, 0) << f.writer << " has movements in the fixtures";
    }
}

// 2020 and 2021: the liquidations of the commitments carried over on
// ordinary appropriations 8000 to 8999 go to the carried-over files, and so
// do their reversals; the budget's liquidation reversals sent them as well
// (and the budget's liquidations, when the commitment has a nature of the
// exercise). Together the two files of each pair hold every liquidation
// (reversal) of an ordinary appropriation, each once.
TEST(CarryOverMoney, ALiquidationAndItsReversalAreInOneFileOfTheTwo)
{
    struct Pair {
        const char* restos;
        const char* restosField;
        const char* budget;
        const char* budgetField;
        const char* record; // the carried-over record's commitment and number
        const char* sign;   // the source rows' amount
    } const pairs[] = {
        {"GerarLiquidacaoRestos", "valor liquidado", "GerarLiquidacao", "valor da liquidação", "0000504" "0000001",
         "A.VADEM"},
        {"GerarEstornoLiquidacaoRestos", "valor estornado", "GerarEstornoLiquidacao", "valor estornado", "0000504" "0000002",
         "-A.VADEM"},
    };
    // The commitment with a nature of the exercise too (the budget's
    // liquidations read it); then with that nature alone and dated in the
    // exercise, a commitment of the exercise on an appropriation so
    // numbered, which the budget's files send.
    for (bool carriedOver : {true, false}) {
        for (int year : {2020, 2021}) {
            CarryOverRun run(year);
            run.exec(carriedOver
                         ? QStringLiteral("UPDATE DESPES SET CATEC = CATEC_ANT WHERE PKEMP = 5004")
                         : QStringLiteral("UPDATE DESPES SET CATEC = CATEC_ANT, CATEC_ANT = NULL,"
                                          " DATAE = DATEADD(1 YEAR TO DATAE) WHERE PKEMP = 5004"));
            for (const Pair& p : pairs) {
                SCOPED_TRACE(std::string(p.restos) + " " + std::to_string(year)
                             + (carriedOver ? " carried over" : " of the exercise"));
                const QString restos = QString::fromLatin1(p.restos);
                const QString budget = QString::fromLatin1(p.budget);
                const QStringList carried = run.run(restos);
                const QStringList ordinary = run.run(budget);
                EXPECT_TRUE(run.errors().empty());
                EXPECT_EQ(carried.size(), carriedOver ? 1 : 0);
                EXPECT_EQ((carried + ordinary).filter(QLatin1String("0000504")).size(), 1);
                if (carriedOver) {
                    ASSERT_FALSE(carried.isEmpty());
                    EXPECT_TRUE(carried[0].contains(QLatin1String(p.record)));
                }
                Query q(run.fx().host(),
                        QStringLiteral("SELECT SUM(%1) AS TOTAL FROM VIEWLIQ A JOIN DESPES P ON P.PKEMP = A.PKEMP"
                                       " JOIN DESDIS B ON B.FICHA = P.FICHA WHERE A.DATAE BETWEEN :INICIO AND :FIM"
                                       " AND B.EXTRA = 'N' AND (B.BALCO IS NULL OR B.BALCO NOT LIKE '3211%')"
                                       " AND %1 > 0")
                            .arg(QLatin1String(p.sign)));
                q.setParam(QStringLiteral("INICIO"), QDate(year, 3, 1));
                q.setParam(QStringLiteral("FIM"), QDate(year, 3, 31));
                q.open();
                ASSERT_FALSE(q.value("TOTAL").isNull());
                const Decimal files = fileTotal(run.dm(), restos, QString::fromUtf8(p.restosField), carried)
                                      + fileTotal(run.dm(), budget, QString::fromUtf8(p.budgetField), ordinary);
                EXPECT_EQ(files.toString().toStdString(), q.value("TOTAL").asDecimal().toString().toStdString());
            }
        }
    }
}

// The court's liquidation record holds one invoice: a second invoice of a
// liquidation is refused with a row that says so in full (the generic
// duplicate-key text was cut in the middle of an invoice's value), and the
// liquidation is one record, with its first invoice.
TEST(CarryOverMoney, ALiquidationOfTwoInvoicesIsRefusedWithAWholeText)
{
    for (int year : {2021, 2023, 2024, 2025, 2026}) {
        SCOPED_TRACE(year);
        CarryOverRun run(year);
        const bool older = year <= 2022;
        run.exec(older ? QStringLiteral("INSERT INTO NOTA (PK_NOTA, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, TIPO_PB)"
                                        " VALUES (5003, 5004, 1, '5679', 'A', '%1-03-15', 200.00, '01')")
                                .arg(year)
                       : QStringLiteral("INSERT INTO NOTA (PK_NOTA, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, TIPO_PB,"
                                        " NFE_CHAVE_ACESSO) VALUES (6002, 6001, 1, 'NF-004568', 'A1', '%1-03-14',"
                                        " 400.00, '55', '35250312345678000190550010000045681000045684')")
                                .arg(year));
        const QString writer = QStringLiteral("GerarLiquidacaoRestos");
        run.run(writer);
        ASSERT_NE(run.statusRow(writer), nullptr);
        EXPECT_EQ(run.statusRow(writer)->state, TStatusArquivo::stDadosIncorretos);
        // The month's liquidations, each once, before the refusal.
        EXPECT_EQ(run.statusRow(writer)->linhas, QString::number(older ? 1 : year <= 2024 ? 2 : 3));
        ASSERT_EQ(run.errors().size(), 1u);
        const ErrorLogRow& e = run.errors()[0];
        const QString expected =
            older ? QStringLiteral("A LIQUIDAÇÃO 1 DO EMPENHO 504 TEM MAIS DE UMA NOTA FISCAL (5678 E 5679), E O "
                                   "REGISTRO DE LIQUIDAÇÃO DO TRIBUNAL LEVA UMA SÓ NOTA")
                  : QStringLiteral("A LIQUIDAÇÃO 1 DO EMPENHO 101 TEM MAIS DE UMA NOTA FISCAL (NF-004567 E NF-004568), E "
                                   "O REGISTRO DE LIQUIDAÇÃO DO TRIBUNAL LEVA UMA SÓ NOTA");
        EXPECT_EQ(e.erro.toStdString(), expected.toStdString());
        EXPECT_EQ(e.id.toStdString(), (older ? "LIQUIDAÇÃO: 504/1" : "LIQUIDAÇÃO: 101/1"));
        EXPECT_EQ(e.solucao.toStdString(),
                  "REGISTRE UMA LIQUIDAÇÃO PARA CADA NOTA FISCAL NO MÓDULO LAVRIS MENU \"DESPESA\", 2-LIQUIDAÇÃO");
    }
}

} // namespace

namespace {

// A retention (or its reversal) of a commitment carried over whose
// appropriation row is gone: the transport's ISS of the 2nd (10,00) and its
// reversal of the 15th, commitment 503 up to 2022 and 103 from 2023.
struct MissingAppropriation {
    int year;
    const char* ficha;
    const char* writer;
    const char* id;
    const char* erro;
};

} // namespace

// A movement whose appropriation row is missing cannot be told carried over
// or not: the file is refused with an error row naming the movement, the
// appropriation and the amount, never written without it.
TEST(CarryOverMoney, ARetentionWhoseAppropriationIsGoneIsNamedWithItsAmount)
{
    const std::vector<MissingAppropriation> cases = {
        {2020, "8501", "GerarRetencaoRestos", "RETENÇÃO DE RESTOS: 503/1 TIPO 2",
         "A RETENÇÃO DE RESTOS A PAGAR DA LIQUIDAÇÃO 503/1 TIPO 2"},
        {2020, "8501", "GerarEstornoRetencaoRestos", "ESTORNO DE RETENÇÃO DE RESTOS: 503 TIPO 2 DE 15/03/2020",
         "O ESTORNO DE RETENÇÃO DE RESTOS A PAGAR 503 TIPO 2 DE 15/03/2020"},
        {2022, "8501", "GerarRetencaoRestos", "RETENÇÃO DE RESTOS: 503/1 TIPO 5",
         "A RETENÇÃO DE RESTOS A PAGAR DA LIQUIDAÇÃO 503/1 TIPO 5"},
        {2022, "8501", "GerarEstornoRetencaoRestos", "ESTORNO DE RETENÇÃO DE RESTOS: 503/1 TIPO 5 DE 15/03/2022",
         "O ESTORNO DE RETENÇÃO DE RESTOS A PAGAR 503/1 TIPO 5 DE 15/03/2022"},
        {2024, "8601", "GerarRetencaoRestos", "RETENÇÃO DE RESTOS: 103/1 TIPO 2",
         "A RETENÇÃO DE RESTOS A PAGAR DA LIQUIDAÇÃO 103/1 TIPO 2"},
        {2024, "8601", "GerarEstornoRetencaoRestos", "ESTORNO DE RETENÇÃO DE RESTOS: 103/1 TIPO 2 DE 15/03/2024",
         "O ESTORNO DE RETENÇÃO DE RESTOS A PAGAR 103/1 TIPO 2 DE 15/03/2024"},
        {2026, "8601", "GerarRetencaoRestos", "RETENÇÃO DE RESTOS: 103/1 TIPO 2",
         "A RETENÇÃO DE RESTOS A PAGAR DA LIQUIDAÇÃO 103/1 TIPO 2"},
        {2026, "8601", "GerarEstornoRetencaoRestos", "ESTORNO DE RETENÇÃO DE RESTOS: 103/1 TIPO 2 DE 15/03/2026",
         "O ESTORNO DE RETENÇÃO DE RESTOS A PAGAR 103/1 TIPO 2 DE 15/03/2026"},
    };
    for (const MissingAppropriation& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + " " + c.writer);
        CarryOverRun run(c.year);
        run.exec(QStringLiteral("DELETE FROM DESDIS WHERE FICHA = %1").arg(QLatin1String(c.ficha)));
        const QString writer = QString::fromLatin1(c.writer);
        const QStringList lines = run.run(writer);
        ASSERT_NE(run.statusRow(writer), nullptr);
        EXPECT_EQ(run.statusRow(writer)->state, TStatusArquivo::stDadosIncorretos);
        // Every movement of the appropriation is named, none written.
        EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
        const QString falta = QStringLiteral(": A DOTAÇÃO (FICHA) %1 NÃO ESTÁ CADASTRADA; O REGISTRO NÃO FOI GRAVADO")
                                  .arg(QLatin1String(c.ficha));
        const ErrorLogRow* found = nullptr;
        for (const ErrorLogRow& e : run.errors()) {
            EXPECT_TRUE(e.texto.endsWith(falta)) << e.erro.toStdString();
            if (e.id == QString::fromUtf8(c.id))
                found = &e;
        }
        ASSERT_NE(found, nullptr) << "no error row " << c.id;
        EXPECT_EQ(found->texto.toStdString(), std::string(c.erro) + falta.toStdString());
        // The amount kept out is named once, in the log's form.
        const std::optional<Decimal> named = ErrorLog::amountIn(found->erro);
        ASSERT_TRUE(named.has_value()) << found->erro.toStdString();
        EXPECT_EQ((named->isNegative() ? -*named : *named).toString(), QStringLiteral("10.00"));
        EXPECT_EQ(found->solucao.toStdString(),
                  "CADASTRE A DOTAÇÃO (FICHA) " + std::string(c.ficha)
                      + " NO CADASTRO DE DOTAÇÕES DA DESPESA OU CORRIJA O LANÇAMENTO.");
    }
}

namespace {

// A payment share (or a reversal share) that names no commitment number, or
// no liquidation, or a liquidation without register row (a reversal share,
// no payment order or one without register row): the transport's
// payment of the 2nd and the material's reversal of the 15th (commitment
// 503 / 501 up to 2022, 103 / 101 from 2023).
struct MissingLink {
    const char* name;
    std::vector<int> years;
    const char* writer;
    const char* change; // %I: the share's item
    int item2022;       // the share's item up to 2022
    int item2023;       // from 2023
    const char* valor2022; // as the error row names it
    const char* valor2023;
    const char* falta;
};

} // namespace

// A share whose liquidation is missing points at nothing: it was written
// as liquidation 0000000, or dropped with its money by the join to the
// liquidations. It is an error
// row naming the payment and its amount, and the file is refused.
TEST(CarryOverMoney, AShareThatNamesNoCommitmentLiquidationOrOrderIsRefusedWithItsAmount)
{
    const std::vector<MissingLink> cases = {
        {"a payment share without liquidation", layoutYears(), "GerarPagamentosRestos",
         "UPDATE RATEIO_PAGAMENTO SET NUMSUB = NULL WHERE ITEM = %I", 5005, 6007, "R$ 450,00", "R$ 75,00",
         "A LIQUIDAÇÃO NÃO FOI INFORMADA"},
        {"a payment share of a liquidation without register row", layoutYears(),
         "GerarPagamentosRestos", "UPDATE RATEIO_PAGAMENTO SET NUMSUB = 7 WHERE ITEM = %I", 5005, 6007, "R$ 450,00",
         "R$ 75,00",
         "A LIQUIDAÇÃO 7 NÃO ESTÁ CADASTRADA"},
        // The reversal's liquidation is a key of the record from 2022.
        {"a reversal share without liquidation", {2022, 2023, 2024, 2025, 2026}, "GerarEstornoPagamentoRestos",
         "UPDATE RATEIO_PAGAMENTO SET NUMSUB = NULL WHERE ITEM = %I", 5010, 6010, "R$ 100,00", "R$ 150,00",
         "A LIQUIDAÇÃO NÃO FOI INFORMADA"},
        {"a reversal share of a liquidation without register row", {2022, 2023, 2024, 2025, 2026},
         "GerarEstornoPagamentoRestos", "UPDATE RATEIO_PAGAMENTO SET NUMSUB = 7 WHERE ITEM = %I", 5010, 6010,
         "R$ 100,00", "R$ 150,00", "A LIQUIDAÇÃO 7 NÃO ESTÁ CADASTRADA"},
        // A reversal's payment order, not given or gone: the order was joined
        // as required, and the reversal left the file with success.
        {"a reversal share without payment order", layoutYears(),
         "GerarEstornoPagamentoRestos", "UPDATE RATEIO_PAGAMENTO SET ORDPG = NULL WHERE ITEM = %I", 5010, 6010,
         "R$ 100,00", "R$ 150,00", "A ORDEM DE PAGAMENTO NÃO FOI INFORMADA"},
        {"a reversal share of a payment order without register row", layoutYears(),
         "GerarEstornoPagamentoRestos", "UPDATE RATEIO_PAGAMENTO SET ORDPG = 987654 WHERE ITEM = %I", 5010, 6010,
         "R$ 100,00", "R$ 150,00", "A ORDEM DE PAGAMENTO 987654 NÃO ESTÁ CADASTRADA"},
    };
    for (const MissingLink& c : cases) {
        for (int year : c.years) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(year));
            CarryOverRun run(year);
            const int item = year <= 2022 ? c.item2022 : c.item2023;
            const QString valor = QString::fromUtf8(year <= 2022 ? c.valor2022 : c.valor2023);
            run.exec(QString::fromUtf8(c.change).replace(QLatin1String("%I"), QString::number(item)));
            const QString writer = QString::fromLatin1(c.writer);
            const QStringList lines = run.run(writer);
            ASSERT_NE(run.statusRow(writer), nullptr);
            EXPECT_EQ(run.statusRow(writer)->state, TStatusArquivo::stDadosIncorretos);
            EXPECT_TRUE(lines.isEmpty());
            // The amount, without sign, in the log's form at the end of the text.
            const QString form = QStringLiteral("; VALOR FORA DO ARQUIVO: R$ ");
            const QString digits = valor.mid(3);
            int named = 0;
            for (const ErrorLogRow& e : run.errors()) {
                if ((e.erro.endsWith(form + digits) || e.erro.endsWith(form + u'-' + digits))
                    && e.erro.contains(QString::fromUtf8(c.falta)))
                    ++named;
            }
            EXPECT_EQ(named, 1) << [&] {
                std::string all;
                for (const ErrorLogRow& e : run.errors())
                    all += e.erro.toStdString() + "\n";
                return all;
            }();
            // No record with a zero key was written before the refusal.
            EXPECT_FALSE(lines.join(u'\n').contains(QLatin1String("0000000" "0000000")));
        }
    }
}

// A share keeps a copy of its commitment's number (NEMPG); the share points
// at its commitment by its key, and is sent under the commitment's own
// number, as the exercise's payments are, whether the copy is given or not
// (it was refused when the copy was NULL, its payment kept out of the file).
// The file is the same as with the copy given.
TEST(CarryOverMoney, AShareWithoutItsCopyOfTheCommitmentNumberIsSentUnderTheCommitments)
{
    const struct {
        const char* writer;
        int item2022; // the share's item up to 2022
        int item2023; // from 2023
    } cases[] = {
        {"GerarPagamentosRestos", 5005, 6007},
        {"GerarEstornoPagamentoRestos", 5010, 6010},
    };
    for (const auto& c : cases) {
        for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
            SCOPED_TRACE(std::string(c.writer) + " " + std::to_string(year));
            const QString writer = QString::fromLatin1(c.writer);
            QStringList before;
            {
                CarryOverRun plain(year);
                before = plain.run(writer);
            }
            ASSERT_FALSE(before.isEmpty());
            CarryOverRun run(year);
            run.exec(QStringLiteral("UPDATE RATEIO_PAGAMENTO SET NEMPG = NULL WHERE ITEM = %1")
                         .arg(year <= 2022 ? c.item2022 : c.item2023));
            const QStringList lines = run.run(writer);
            ASSERT_NE(run.statusRow(writer), nullptr);
            EXPECT_EQ(run.statusRow(writer)->state, TStatusArquivo::stGeradoComSucesso);
            EXPECT_TRUE(run.errors().empty());
            EXPECT_EQ(lines.join(u'\n').toStdString(), before.join(u'\n').toStdString());
        }
    }
}

// A commitment whose type is not recorded is no reversal of an extra-budget
// expense: it stays in the register of commitments carried over (2020 and
// 2021 compared the type with the reversal's, and a NULL type dropped the
// commitment and its amount still to pay).
TEST(CarryOverMoney, ACommitmentWithoutTypeStaysInTheRegister)
{
    for (int year : {2020, 2021, 2022, 2026}) {
        SCOPED_TRACE(year);
        CarryOverRun run(year);
        const QString writer = QStringLiteral("GerarRestosInscritos");
        const QStringList typed = run.run(writer);
        ASSERT_FALSE(typed.isEmpty());
        run.exec(QStringLiteral("UPDATE DESPES SET TPEM = NULL WHERE TPEM IS DISTINCT FROM 'EX'"));
        EXPECT_EQ(run.run(writer), typed);
    }
}

// A cancellation belongs to the file of its commitment's exercise: that of
// a commitment of an earlier exercise is a cancellation of a commitment
// carried over, whatever its appropriation (an ordinary one here), and goes
// to the carried-over cancellations alone, with the cancelled commitment's
// year; that of a commitment of the exercise is the exercise's annulment.
// Each is in one file of the two, once.
TEST(CarryOverMoney, ACancellationIsInTheFileOfItsCommitmentsExercise)
{
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        SCOPED_TRACE(year);
        CarryOverRun run(year);
        const bool older = year <= 2022;
        const QString ficha = older ? QStringLiteral("5611") : QStringLiteral("6611");
        const QString codif = older ? QStringLiteral("5002") : QStringLiteral("6002");
        const auto commitment = [&](int pkemp, const QString& pkempa, const QString& date, const char* valor) {
            run.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, PRODU, CATEC,"
                                    " TPEM) VALUES (%1, %2, '%1', %3, %4, '%5', %6, 'Serviços de limpeza urbana',"
                                    " '3.3.90.39.05', 'OR')")
                         .arg(pkemp)
                         .arg(pkempa, ficha, codif, date, QLatin1String(valor)));
        };
        // Of the previous exercise, cancelled on the 10th; of this one,
        // cancelled on the 11th.
        commitment(7001, QStringLiteral("NULL"), QStringLiteral("%1-11-05").arg(year - 1), "900.00");
        commitment(7002, QStringLiteral("7001"), QStringLiteral("%1-03-10").arg(year), "-123.45");
        commitment(7003, QStringLiteral("NULL"), QStringLiteral("%1-01-05").arg(year), "500.00");
        commitment(7004, QStringLiteral("7003"), QStringLiteral("%1-03-11").arg(year), "-67.89");
        const QString carried = run.run(QStringLiteral("GerarCancelamentoRestos")).join(u'\n');
        const QString ordinary = run.run(QStringLiteral("GerarEstorno")).join(u'\n');
        EXPECT_EQ(carried.count(QLatin1String("123,45")), 1) << carried.toStdString();
        EXPECT_FALSE(ordinary.contains(QLatin1String("123,45"))) << ordinary.toStdString();
        EXPECT_EQ(ordinary.count(QLatin1String("67,89")), 1) << ordinary.toStdString();
        EXPECT_FALSE(carried.contains(QLatin1String("67,89"))) << carried.toStdString();
        // The carried-over record names the cancelled commitment's year and
        // number, and the appropriation's budget unit (the commitment keeps
        // no unit of an earlier exercise), never zeros.
        for (const QString& line : carried.split(u'\n')) {
            if (!line.contains(QLatin1String("123,45")))
                continue;
            EXPECT_EQ(line.mid(6, 4), QString::number(year - 1)) << line.toStdString();
            EXPECT_NE(line.mid(10, 5), QLatin1String("00000")) << line.toStdString();
            EXPECT_NE(line.mid(10, 5).trimmed(), QString()) << line.toStdString();
            EXPECT_EQ(line.mid(15, 14), QLatin1String("0007001" "0007002")) << line.toStdString();
        }
    }
}

// A reinforcement belongs with its commitment's exercise too: that of a
// commitment of an earlier exercise (on an ordinary appropriation) is no
// commitment of this exercise, and the commitments file leaves it out; it
// adds to what the register of the commitments carried over says is still
// to pay. That of a commitment of the exercise is sent as before, and so is
// a reinforcement whose commitment is missing (a commitment of its own).
TEST(CarryOverMoney, AReinforcementIsSentWithItsCommitmentsExercise)
{
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        SCOPED_TRACE(year);
        CarryOverRun run(year);
        const bool older = year <= 2022;
        const QString ficha = older ? QStringLiteral("5611") : QStringLiteral("6611");
        const QString codif = older ? QStringLiteral("5002") : QStringLiteral("6002");
        const auto commitment = [&](int pkemp, const QString& pkempa, const QString& date, const char* valor,
                                    const char* reforco) {
            run.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, VADEM, PRODU, CATEC,"
                                    " CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, TPEM, REFORCO, VINGRUPO,"
                                    " VINCODIGO, CONTRATO_TCE) VALUES (%1, %2, '%1', %3, %4, '%5', %6,"
                                    " 'Serviços de limpeza urbana', '3.3.90.39.05', '3', '3', '90', '39', '05', 'OR', %7,"
                                    " '1', '500', '1')")
                         .arg(pkemp)
                         .arg(pkempa, ficha, codif, date, QLatin1String(valor),
                              reforco ? QStringLiteral("'%1'").arg(QLatin1String(reforco)) : QStringLiteral("NULL")));
        };
        // The previous exercise's commitment, reinforced on the 10th (the
        // mark in lower case, with a blank); this exercise's, reinforced on
        // the 11th; a reinforcement of a commitment the database lacks.
        commitment(7001, QStringLiteral("NULL"), QStringLiteral("%1-11-05").arg(year - 1), "900.00", nullptr);
        commitment(7002, QStringLiteral("7001"), QStringLiteral("%1-03-10").arg(year), "350.00", "s ");
        commitment(7003, QStringLiteral("NULL"), QStringLiteral("%1-01-05").arg(year), "500.00", nullptr);
        commitment(7004, QStringLiteral("7003"), QStringLiteral("%1-03-11").arg(year), "250.00", "S");
        commitment(7005, QStringLiteral("7999"), QStringLiteral("%1-03-12").arg(year), "175.00", "S");
        run.exec(QStringLiteral("INSERT INTO STUB_CALCULA_APAGAR (PKEMP, MOVIMENTOS) VALUES (7001, 'S')"));
        run.exec(QStringLiteral("UPDATE OR INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_TCE) VALUES ('1', '500',"
                                " '1500') MATCHING (VINGRUPO, VINCODIGO)"));
        const QString empenhos = run.run(QStringLiteral("GerarEmpenhos")).join(u'\n');
        EXPECT_FALSE(empenhos.contains(QLatin1String("350,00"))) << empenhos.toStdString();
        EXPECT_EQ(empenhos.count(QLatin1String("250,00")), 1) << empenhos.toStdString();
        EXPECT_EQ(empenhos.count(QLatin1String("175,00")), 1) << empenhos.toStdString();
        // From 2022 the register states the earlier commitment with its
        // reinforcement at the period's end: 1.250,00 still to pay (the
        // 2020 and 2021 registers read the liquidated ones on the period's
        // first day).
        if (older && year < 2022)
            continue;
        const QStringList inscritos = run.run(QStringLiteral("GerarRestosInscritos")).filter(QLatin1String("0007001"));
        ASSERT_EQ(inscritos.size(), 1) << run.lines(QStringLiteral("GerarRestosInscritos")).join(u'\n').toStdString();
        EXPECT_TRUE(inscritos[0].contains(QLatin1String("0000000001250,00"))) << inscritos[0].toStdString();
    }
}

// A movement of a commitment of an earlier exercise on a budget
// appropriation (a liquidation, a payment, a retention and their reversals)
// is the carried-over files' alone: the commitments of the seed's
// carried-over appropriation, once that appropriation is a budget one, keep
// every record of the carried-over files and add none to the exercise's
// (which sent them under this exercise's key). 2020 and 2021 sent none of
// that appropriation's liquidations (their carried-over liquidations read
// only budget appropriations): they now come with the others.
TEST(CarryOverMoney, AnEarlierCommitmentsMovementOnABudgetAppropriationIsCarriedOverAlone)
{
    struct Pair {
        const char* ordinary;
        const char* carried;
        bool gained2021; // 2020 and 2021: commitment 501's record is gained
    };
    const std::vector<Pair> pairs = {
        {"GerarLiquidacao", "GerarLiquidacaoRestos", true},
        {"GerarEstornoLiquidacao", "GerarEstornoLiquidacaoRestos", true},
        {"GerarPagamentos", "GerarPagamentosRestos", false},
        {"GerarEstornoPagamento", "GerarEstornoPagamentoRestos", false},
        {"GerarRetencao", "GerarRetencaoRestos", false},
        {"GerarEstornoRetencao", "GerarEstornoRetencaoRestos", false},
    };
    struct Outcome {
        QStringList lines;
        std::size_t errors = 0;
    };
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        SCOPED_TRACE(year);
        CarryOverRun run(year);
        const auto outcome = [&](const char* writer) {
            Outcome o;
            o.lines = run.run(QLatin1String(writer));
            o.lines.sort();
            o.errors = run.errors().size();
            return o;
        };
        std::vector<std::pair<Outcome, Outcome>> before;
        for (const Pair& p : pairs)
            before.emplace_back(outcome(p.ordinary), outcome(p.carried));
        // Up to 2022, commitment 501 (paid, retained, liquidated and
        // reversed in March) alone: the seed's 502, liquidated without an
        // invoice number, is one the 2020 and 2021 liquidations refuse.
        run.exec(year <= 2022 ? QStringLiteral("UPDATE DESPES SET FICHA = 5611 WHERE PKEMP = 5001")
                              : QStringLiteral("UPDATE DESDIS SET EXTRA = 'N', BALCO = NULL WHERE FICHA = 8601"));
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const Pair& p = pairs[i];
            SCOPED_TRACE(p.carried);
            const Outcome ordinary = outcome(p.ordinary);
            const Outcome carried = outcome(p.carried);
            EXPECT_EQ(ordinary.lines.join(u'\n').toStdString(), before[i].first.lines.join(u'\n').toStdString());
            EXPECT_EQ(ordinary.errors, before[i].first.errors);
            EXPECT_EQ(carried.errors, before[i].second.errors);
            EXPECT_FALSE(carried.lines.isEmpty());
            if (year <= 2021 && p.gained2021) {
                // One record more, by its key: the commitment's number.
                QStringList gained = carried.lines;
                for (const QString& line : before[i].second.lines)
                    EXPECT_TRUE(gained.removeOne(line)) << line.toStdString();
                ASSERT_EQ(gained.size(), 1) << carried.lines.join(u'\n').toStdString();
                EXPECT_TRUE(gained[0].contains(QLatin1String("0000501"))) << gained[0].toStdString();
            } else {
                EXPECT_EQ(carried.lines.join(u'\n').toStdString(), before[i].second.lines.join(u'\n').toStdString());
            }
        }
    }
}

// The rule of the commitment's exercise that cuts the movements (and the
// cancellations) between the two families of files: exactly one of its two
// conditions holds for every commitment, whatever is missing, so no movement
// is in both files nor in neither. A text naming the pieces with a wrong
// number of aliases is a writer's fault, found when the text is taken.
TEST(CarryOverMoney, TheCommitmentsExerciseIsEarlierOrOfTheExerciseNeverBothNorNeither)
{
    CarryOverRun run(2022);
    run.exec(QStringLiteral("UPDATE DESPES SET DATAE = '2022-02-10' WHERE PKEMP = 5003"));
    run.exec(QStringLiteral("UPDATE DESPES SET DATAE = NULL WHERE PKEMP = 5092"));
    run.exec(QStringLiteral("UPDATE DESPES SET DATAE = NULL, FICHA = 99999 WHERE PKEMP = 5002"));
    const struct {
        int pkemp;
        bool earlier;
        const char* why;
    } cases[] = {
        {5004, true, "dated in 2021, its appropriation registered"},
        {5001, true, "dated in 2021, on the carried-over appropriation"},
        {5003, false, "dated in the exercise"},
        {5092, false, "no date, its appropriation registered: this budget's"},
        {5002, true, "no date nor registered appropriation"},
        {999999, false, "no commitment row: the exercise's files name it"},
    };
    const SqlText text("SELECT IIF({EMPENHO_ANTERIOR:P,B}, 1, 0) AS ANTERIOR,"
                       " IIF({EMPENHO_DO_EXERCICIO:P,B}, 1, 0) AS EXERCICIO"
                       " FROM RDB$DATABASE LEFT JOIN DESPES P ON P.PKEMP = :PKEMP"
                       " LEFT JOIN DESDIS B ON B.FICHA = P.FICHA");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Query q(run.fx().host(), text.sql);
        q.setParam(QStringLiteral("PKEMP"), c.pkemp);
        q.setParam(QStringLiteral("DATAINICIAL"), QDate(2022, 3, 1));
        q.open();
        EXPECT_EQ(q.value("ANTERIOR").asInt(), c.earlier ? 1 : 0);
        EXPECT_EQ(q.value("EXERCICIO").asInt(), c.earlier ? 0 : 1);
    }
    EXPECT_THROW(SqlText("SELECT 1 FROM DESPES P WHERE {EMPENHO_ANTERIOR:P}"), std::invalid_argument);
    EXPECT_THROW(SqlText("SELECT 1 FROM DESDIS B WHERE {DOTACAO_ORDINARIA:B,P}"), std::invalid_argument);
}

namespace {

// A file of the carried-over family whose rows a change to the register
// leaves pointing at nothing. For each year of `years` whose file has
// records: after `change`, the file is refused, every record of before is
// an error row that says `falta` and names its amount, and the amounts
// named come to the file's total of before. The number of years with
// records.
struct RefusedFile {
    const char* writer;
    const char* field; // the record's amount
    int from;
    int to;
};

int expectRefusedWithAmounts(const RefusedFile& f, const QString& change, const QString& falta)
{
    int refused = 0;
    for (int year = f.from; year <= f.to; ++year) {
        SCOPED_TRACE(std::string(f.writer) + " " + std::to_string(year));
        const QString writer = QString::fromLatin1(f.writer);
        CarryOverRun run(year);
        const QStringList lines = run.run(writer);
        EXPECT_TRUE(run.errors().empty());
        if (lines.isEmpty())
            continue;
        Decimal held = fileTotal(run.dm(), writer, QString::fromUtf8(f.field), lines);
        if (held.isNegative())
            held = -held;
        run.exec(change);
        const QStringList after = run.run(writer);
        EXPECT_TRUE(after.isEmpty()) << after.join(u'\n').toStdString();
        if (!run.statusRow(writer)) {
            ADD_FAILURE() << "no status row";
            continue;
        }
        EXPECT_EQ(run.statusRow(writer)->state, TStatusArquivo::stDadosIncorretos);
        Decimal named;
        for (const ErrorLogRow& e : run.errors()) {
            EXPECT_TRUE(e.erro.contains(falta)) << e.erro.toStdString();
            EXPECT_TRUE(e.erro.contains(QStringLiteral("; VALOR FORA DO ARQUIVO: R$ "))) << e.erro.toStdString();
            EXPECT_TRUE(e.valor.has_value()) << e.erro.toStdString();
            if (e.valor)
                named += e.valor->isNegative() ? -*e.valor : *e.valor;
        }
        EXPECT_EQ(named.toString().toStdString(), held.toString().toStdString());
        ++refused;
    }
    return refused;
}

} // namespace

// "The commitment's unit", a key of every record of the family, has one
// reading: the budget unit of the exercise the commitment was made in
// (CODLO_ANT; a cancellation row's own), else its appropriation's, as the
// register of the commitments carried over inscribes it. A commitment that
// does not name it (NULL or blank) is sent under its appropriation's unit,
// exactly as when it names that unit itself: its payments, retentions and
// liquidations were refused while the register inscribed it under that
// unit. Neither naming one, every movement is an error row naming its
// amount, and the file is refused, never written under unit 00000.
TEST(CarryOverMoney, AMovementOfACommitmentWithoutItsEarlierUnitGoesUnderItsAppropriationsUnit)
{
    const RefusedFile files[] = {
        {"GerarPagamentosRestos", "valor pago", 2020, 2026},
        {"GerarEstornoPagamentoRestos", "valor estornado", 2020, 2026},
        {"GerarRetencaoRestos", "valor retido", 2020, 2026},
        {"GerarEstornoRetencaoRestos", "valor estornado", 2020, 2026},
        {"GerarLiquidacaoRestos", "valor liquidado", 2020, 2026},
        {"GerarEstornoLiquidacaoRestos", "valor estornado", 2020, 2026},
        {"GerarCancelamentoRestos", "valor cancelado", 2020, 2026},
    };
    const QString appropriations =
        QStringLiteral("UPDATE DESPES P SET CODLO_ANT = (SELECT B.CODLO FROM DESDIS B WHERE B.FICHA = P.FICHA)");
    int written = 0;
    for (const RefusedFile& f : files) {
        for (int year = f.from; year <= f.to; ++year) {
            SCOPED_TRACE(std::string(f.writer) + " " + std::to_string(year));
            const QString writer = QString::fromLatin1(f.writer);
            CarryOverRun run(year);
            run.exec(appropriations);
            const QStringList named = run.run(writer);
            EXPECT_TRUE(run.errors().empty());
            for (const char* notGiven : {"NULL", "'   '"}) {
                run.exec(QStringLiteral("UPDATE DESPES SET CODLO_ANT = %1").arg(QLatin1String(notGiven)));
                const QStringList lines = run.run(writer);
                EXPECT_EQ(lines.join(u'\n').toStdString(), named.join(u'\n').toStdString()) << notGiven;
                for (const ErrorLogRow& e : run.errors())
                    ADD_FAILURE() << notGiven << ": " << e.erro.toStdString();
            }
            written += named.isEmpty() ? 0 : 1;
        }
        EXPECT_GT(expectRefusedWithAmounts(f,
                                           QStringLiteral("EXECUTE BLOCK AS BEGIN UPDATE DESPES SET CODLO_ANT = NULL;"
                                                          " UPDATE DESDIS SET CODLO = ' '; END"),
                                           QStringLiteral("A UNIDADE ORÇAMENTÁRIA DA DOTAÇÃO NÃO FOI INFORMADA")),
                  0)
            << f.writer << " has movements in the fixtures";
    }
    EXPECT_GT(written, 0);
}

// A commitment carried over without its number or its date (the year of
// the commitment): both are keys of every record of its movements, which
// went under a blank or zero commitment key, or (its payments, read as a
// deposit returned) into no file. Undated, a commitment on a carried-over
// appropriation is still carried over, whatever the appropriation's
// extra-budget mark.
// Every movement of such a commitment is an error row naming it and its
// amount, and the file is refused. A cancelled commitment without number
// likewise refuses its cancellations.
TEST(CarryOverMoney, AMovementOfACommitmentWithoutItsNumberOrDateIsRefusedWithItsAmount)
{
    struct Shape {
        const char* change;
        const char* falta;
        std::vector<RefusedFile> files;
    };
    const Shape shapes[] = {
        {"UPDATE DESPES SET NEMPG = NULL WHERE VADEM > 0", "O NÚMERO DO EMPENHO NÃO FOI INFORMADO",
         {{"GerarRetencaoRestos", "valor retido", 2020, 2026},
          {"GerarEstornoRetencaoRestos", "valor estornado", 2020, 2026},
          {"GerarLiquidacaoRestos", "valor liquidado", 2020, 2026},
          {"GerarEstornoLiquidacaoRestos", "valor estornado", 2020, 2026}}},
        {"UPDATE DESPES SET NEMPG = '  ' WHERE VADEM > 0", "NÃO TEM NÚMERO",
         {{"GerarCancelamentoRestos", "valor cancelado", 2020, 2026}}},
        // A number stored as zeros is no number either: the cancelled
        // commitment's went to the court as "0000000" (the field let zeros
        // through for the cancellation whose commitment is gone, which its
        // own check refuses before the record is built).
        {"UPDATE DESPES SET NEMPG = '0000000' WHERE VADEM > 0", "NÃO FOI INFORMADO NA ORIGEM",
         {{"GerarCancelamentoRestos", "valor cancelado", 2020, 2026}}},
        {"UPDATE DESPES SET NEMPG = '0' WHERE VADEM > 0", "NÃO FOI INFORMADO NA ORIGEM",
         {{"GerarCancelamentoRestos", "valor cancelado", 2020, 2026}}},
        {"UPDATE DESPES SET DATAE = NULL WHERE VADEM > 0 AND FICHA IN (SELECT FICHA FROM DESDIS WHERE BALCO LIKE '3211%' AND EXTRA = 'S')",
         "NÃO INFORMA A DATA",
         {{"GerarPagamentosRestos", "valor pago", 2020, 2026},
          {"GerarEstornoPagamentoRestos", "valor estornado", 2022, 2026},
          {"GerarRetencaoRestos", "valor retido", 2020, 2026},
          {"GerarEstornoRetencaoRestos", "valor estornado", 2020, 2026},
          // 2022 also liquidates a budget commitment of an earlier
          // exercise, which the change leaves alone.
          {"GerarLiquidacaoRestos", "valor liquidado", 2023, 2026},
          {"GerarEstornoLiquidacaoRestos", "valor estornado", 2023, 2026},
          {"GerarCancelamentoRestos", "valor cancelado", 2020, 2026}}},
        // The same on carried-over appropriations marked as budget ones:
        // their payments and liquidations were in no file (the exercise's
        // leave the 3211 accounts out, the carried-over ones read an undated
        // commitment on a registered appropriation as the exercise's).
        {"EXECUTE BLOCK AS BEGIN"
         " UPDATE DESPES SET DATAE = NULL WHERE VADEM > 0 AND FICHA IN (SELECT FICHA FROM DESDIS WHERE BALCO LIKE '3211%');"
         " UPDATE DESDIS SET EXTRA = 'N' WHERE BALCO LIKE '3211%'; END",
         "NÃO INFORMA A DATA",
         {{"GerarPagamentosRestos", "valor pago", 2020, 2026},
          {"GerarEstornoPagamentoRestos", "valor estornado", 2022, 2026},
          {"GerarRetencaoRestos", "valor retido", 2020, 2026},
          {"GerarEstornoRetencaoRestos", "valor estornado", 2020, 2026},
          // Up to 2024 the file sends, of the extra-budget ones, the
          // liquidations of the range 8000 to 8999 alone; marked as budget
          // ones, the others are refused too (more is named than it held).
          {"GerarLiquidacaoRestos", "valor liquidado", 2025, 2026},
          {"GerarEstornoLiquidacaoRestos", "valor estornado", 2023, 2026},
          {"GerarCancelamentoRestos", "valor cancelado", 2020, 2026}}},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.change);
        for (const RefusedFile& f : shape.files)
            EXPECT_GT(expectRefusedWithAmounts(f, QString::fromUtf8(shape.change), QString::fromUtf8(shape.falta)), 0)
                << f.writer << " has movements in the fixtures";
    }
}

// A retention (2026: a retention reversal) whose revenue line is missing
// from its register was dropped with its money by the inner join: it is an
// error row naming it and its amount, and the file is refused.
TEST(CarryOverMoney, ARetentionWhoseRevenueLineIsMissingIsRefusedWithItsAmount)
{
    const RefusedFile files[] = {
        {"GerarRetencaoRestos", "valor retido", 2022, 2026},
        {"GerarEstornoRetencaoRestos", "valor estornado", 2026, 2026},
    };
    for (const RefusedFile& f : files)
        EXPECT_GT(expectRefusedWithAmounts(f, QStringLiteral("DELETE FROM RECDIS"),
                                           QStringLiteral("A FICHA DA RECEITA")),
                  0)
            << f.writer << " has movements in the fixtures";
}

// Shapes of the host's data that change nothing the register of commitments
// carried over says: it holds the same records, with the same amounts
// still to pay. The client row stored twice stopped the writer (one
// exercise asked of two rows); a row without appropriation from the
// procedure was refused though its commitment names its appropriation; a
// commitment without its year of inscription was dropped with its amount
// (it is inscribed at the close of the exercise it was made in); a row the
// procedure gives twice is one commitment, read once.
TEST(CarryOverMoney, TheRegisterHoldsTheSameCommitmentsWhateverTheseShapes)
{
    const char* const kClientStoredTwice =
        "INSERT INTO CADCLI (PK_CADCLI, DB, NOME, MEXER, EST) SELECT PK_CADCLI + 1, DB, NOME, MEXER, EST FROM CADCLI";
    struct Shape {
        const char* name;
        std::vector<int> years;
        int month; // the period's month (January: the register of 2022's first period)
        const char* change;
    };
    const std::vector<Shape> shapes = {
        {"the client row stored twice", {2020, 2021, 2022}, 1, kClientStoredTwice},
        {"the client row stored twice", {2022, 2026}, 3, kClientStoredTwice},
        {"every row of the procedure given twice", layoutYears(), 3,
         "INSERT INTO STUB_CALCULA_APAGAR SELECT * FROM STUB_CALCULA_APAGAR"},
        {"every row of the procedure given twice", {2022}, 1,
         "INSERT INTO STUB_CALCULA_APAGAR SELECT * FROM STUB_CALCULA_APAGAR"},
        {"the procedure's rows without their appropriation", {2020, 2021}, 3,
         "UPDATE STUB_CALCULA_APAGAR Z SET Z.FICHA = NULL"
         " WHERE Z.FICHA = (SELECT A.FICHA FROM DESPES A WHERE A.PKEMP = Z.PKEMP)"},
        {"the commitments without their year of inscription", {2022}, 1, "UPDATE DESPES SET ANO_RESTO = NULL"},
        // 2021 names the nature by its five parts, which are no key: a
        // nature stored again under another code sent its commitments twice.
        {"every nature stored again under another code", {2021}, 3,
         "INSERT INTO TABCATEC (CATEC, COD_TCE, NOME, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO)"
         " SELECT CATEC || '.', COD_TCE, 'OUTRO ' || NOME, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO"
         " FROM TABCATEC"},
    };
    const QString writer = QStringLiteral("GerarRestosInscritos");
    for (const Shape& s : shapes) {
        for (int year : s.years) {
            SCOPED_TRACE(std::string(s.name) + " " + std::to_string(year) + "-" + std::to_string(s.month));
            CarryOverRun run(year);
            run.setMonth(s.month);
            const QStringList before = run.run(writer);
            ASSERT_FALSE(before.isEmpty());
            run.exec(QString::fromLatin1(s.change));
            EXPECT_EQ(run.run(writer), before);
            EXPECT_TRUE(run.errors().empty()) << run.errors().front().erro.toStdString();
        }
    }
}

// A commitment the procedure answers for whose row is gone from the
// register of commitments was dropped by the join with its amount still to
// pay: it is an error row naming it by its internal code and its amount,
// and the register is refused.
TEST(CarryOverMoney, ACommitmentStillToPayMissingFromItsRegisterIsRefusedWithItsAmount)
{
    const QString writer = QStringLiteral("GerarRestosInscritos");
    for (int year = 2022; year <= kLastLayoutYear; ++year) {
        SCOPED_TRACE(year);
        CarryOverRun run(year);
        ASSERT_FALSE(run.run(writer).isEmpty());
        // The host answers for commitment 7999 on an appropriation of the
        // budget the register reads; the commitment is not in DESPES.
        run.exec(QStringLiteral("INSERT INTO STUB_CALCULA_APAGAR (PKEMP, FICHA, CODIF, VADEM, APAGAR, PROCESSADO,"
                                " NPROCESSADO) SELECT FIRST 1 7999, Z.FICHA, Z.CODIF, 300.00, 300.00, 0.00, 300.00"
                                " FROM CALCULA_APAGAR('%1-03-31') Z JOIN DESDIS B ON B.FICHA = Z.FICHA"
                                " WHERE B.EXTRA = 'N' AND B.EMPRESA = 1")
                     .arg(year));
        EXPECT_TRUE(run.run(writer).isEmpty());
        ASSERT_NE(run.statusRow(writer), nullptr);
        EXPECT_EQ(run.statusRow(writer)->state, TStatusArquivo::stDadosIncorretos);
        ASSERT_EQ(run.errors().size(), 1u);
        const ErrorLogRow& e = run.errors().front();
        EXPECT_TRUE(e.erro.contains(QStringLiteral("DE CÓDIGO INTERNO 7999: "))) << e.erro.toStdString();
        EXPECT_TRUE(e.erro.endsWith(QStringLiteral("; VALOR FORA DO ARQUIVO: R$ 300,00"))) << e.erro.toStdString();
        EXPECT_TRUE(e.erro.contains(QStringLiteral("O EMPENHO 7999 NÃO ESTÁ CADASTRADO"))) << e.erro.toStdString();
        ASSERT_TRUE(e.valor.has_value());
        EXPECT_EQ(e.valor->toString(), QStringLiteral("300.00"));
    }
}

// A commitment is the exercise's or carried over, by one rule, in every
// file: the register of the commitments carried over sends those of earlier
// exercises alone, in every layout year, whatever the host's procedure
// answers for (a host's may answer for every commitment still to pay, the
// exercise's among them, which "Empenhos.txt" sends: the court counted
// them twice). The register's own commitments, once dated in the exercise,
// leave it, and every other record stays as it was; all of them so dated
// leave it empty, with nothing to refuse. The 2022 layout's register
// outside January is the court's list of every budget commitment still to
// pay at the period's end: there they stay, each under its own year.
TEST(CarryOverMoney, TheRegisterSendsOnlyTheCommitmentsOfEarlierExercises)
{
    const QString writer = QStringLiteral("GerarRestosInscritos");
    const struct {
        int year;
        int month;
    } periods[] = {{2020, 3}, {2021, 3}, {2022, 1}, {2023, 3}, {2024, 3}, {2025, 3}, {2026, 3}};
    {
        SCOPED_TRACE("2022-3");
        CarryOverRun run(2022);
        run.setMonth(3);
        const QStringList before = run.run(writer);
        ASSERT_FALSE(before.isEmpty());
        run.exec(QStringLiteral("UPDATE DESPES SET DATAE = '2022-01-02 10:00:00'"
                                " WHERE PKEMP IN (SELECT PKEMP FROM STUB_CALCULA_APAGAR)"));
        const QStringList after = run.run(writer);
        ASSERT_EQ(after.size(), before.size());
        for (const QString& line : after) {
            EXPECT_EQ(line.mid(256, 4), QStringLiteral("2022")) << line.left(120).toStdString();
            EXPECT_EQ(line.mid(1950, 8), QStringLiteral("02012022")) << line.left(120).toStdString();
        }
    }
    for (const auto& p : periods) {
        SCOPED_TRACE(std::to_string(p.year) + "-" + std::to_string(p.month));
        CarryOverRun run(p.year);
        run.setMonth(p.month);
        const QStringList before = run.run(writer);
        ASSERT_FALSE(before.isEmpty());
        // The first record's commitment dated in the exercise: its record
        // alone leaves (the number is at 16 from 2025, after the
        // classification before).
        const int at = p.year >= 2025 ? 15 : p.year == 2020 ? 1942 : 1943;
        const QString nempg = QString::number(before.front().mid(at, 7).toInt());
        ASSERT_NE(nempg, QStringLiteral("0")) << before.front().left(120).toStdString();
        run.exec(QStringLiteral("UPDATE DESPES SET DATAE = '%1-01-02 10:00:00' WHERE TRIM(LEADING '0' FROM NEMPG) = '%2'"
                                " AND PKEMP IN (SELECT PKEMP FROM STUB_CALCULA_APAGAR)")
                     .arg(p.year)
                     .arg(nempg));
        const QStringList some = run.run(writer);
        EXPECT_EQ(some.size(), before.size() - 1);
        for (const QString& line : some)
            EXPECT_TRUE(before.contains(line)) << line.left(120).toStdString();
        EXPECT_TRUE(run.errors().empty()) << run.errors().front().erro.toStdString();
        // All of them.
        run.exec(QStringLiteral("UPDATE DESPES SET DATAE = '%1-01-02 10:00:00'"
                                " WHERE PKEMP IN (SELECT PKEMP FROM STUB_CALCULA_APAGAR)")
                     .arg(p.year));
        EXPECT_TRUE(run.run(writer).isEmpty());
        EXPECT_TRUE(run.errors().empty()) << run.errors().front().erro.toStdString();
        ASSERT_NE(run.statusRow(writer), nullptr);
        EXPECT_EQ(run.statusRow(writer)->state, TStatusArquivo::stNenhumaInformacao);
    }
}

// Commitment 6001's movements of the period, each given an amount of its
// own (a liquidation, its reversal, a payment, a payment reversal, a
// retention), so that a file's total tells which of them it sent.
const char* const kOneAmountEach[] = {
        "UPDATE DESSUB SET VADEM = 1234.87 WHERE PKEMP = 6001 AND NUMSUB = 1",
        "UPDATE DESSUB SET VADEM = -43.21 WHERE PKEMP = 6001 AND NUMSUB = 4",
        "DELETE FROM RATEIO_PAGAMENTO WHERE ITEM IN (6002, 6003)",
        "UPDATE RATEIO_PAGAMENTO SET VALOR = 617.29 WHERE ITEM = 6001",
        "UPDATE RATEIO_PAGAMENTO SET VALOR = -61.73 WHERE ITEM = 6010",
        "DELETE FROM RECEIT WHERE NLANC IN (6202, 6203)",
        "UPDATE RECEIT SET VAREC = 37.91 WHERE NLANC = 6201",
};

namespace {

// Where one amount shows in a run of the given writers, the carried-over
// file first: in how many of their records and error rows, and in the
// first writer's records alone and with its error rows.
struct AmountSeen {
    int total = 0;
    int inFirstRecords = 0;
    int inFirst = 0;
    std::string seen; // what each writer wrote and logged, for a failure
};

AmountSeen whereTheAmountShows(CarryOverRun& run, const std::vector<const char*>& writers, const char* amount,
                               const Decimal& value)
{
    AmountSeen a;
    for (const char* writer : writers) {
        const QStringList lines = run.run(QString::fromLatin1(writer));
        const int inRecords = static_cast<int>(lines.filter(QLatin1String(amount)).size());
        int found = inRecords;
        a.seen += std::string("\n") + writer + ": " + lines.join(QLatin1Char('\n')).toStdString();
        for (const ErrorLogRow& e : run.errors()) {
            a.seen += "\n  " + e.id.toStdString() + ": " + e.erro.toStdString();
            if (e.valor && (*e.valor == value || *e.valor == -value))
                ++found;
        }
        a.total += found;
        if (writer == writers.front()) {
            a.inFirstRecords = inRecords;
            a.inFirst = found;
        }
    }
    return a;
}

} // namespace

// A commitment dated in the exercise on an appropriation of the 3211
// accounts: such an appropriation holds the commitments carried over
// whatever its extra-budget mark (the register of the commitments carried
// over leaves it out whatever the mark). Marked as a budget one ('N', 'n'),
// or without a mark of either kind, the commitment's liquidations and
// payments were in no file (the exercise's files leave the 3211 accounts
// out, the carried-over ones read a dated commitment as the exercise's),
// and its retentions were in both the exercise's and the carried-over
// retentions. Each movement is now in exactly one file of the run: the
// carried-over one (written, or refused there with its amount). Marked
// extra-budget ('S'), the commitment is a deposit returned, of the
// exercise by the one rule: its payments and their reversals are the
// extra-budget expense's, and its liquidations and retentions are in no
// commitment file (they were sent as carried over under this exercise's
// year while its payments went as the exercise's extra-budget expense).
TEST(CarryOverMoney, AMovementOfACommitmentOfTheExerciseOnA3211AppropriationIsInOneFile)
{
    const struct {
        const char* name;
        const char* mark; // DESDIS.EXTRA of appropriation 8601, as SQL
        bool carriedOver;
    } marks[] = {
        {"marked a budget one", "'N'", true},
        {"marked a budget one in lower case", "'n'", true},
        {"with a blank mark", "' '", true},
        {"without a mark", "NULL", true},
        {"marked extra-budget", "'S'", false},
    };
    // Each movement of commitment 101 (6001) given an amount no other row
    // of the seed has: a record writes it as "…617,29", an error row names it.
    const struct {
        const char* name;
        const char* amount;
        Decimal value;
        std::vector<const char*> writers; // the carried-over file first
        bool ofADeposit;                  // the extra-budget expense sends it for a deposit returned
    } movements[] = {
        {"liquidation", "1234,87", Decimal(123487, 2), {"GerarLiquidacaoRestos", "GerarLiquidacao"}, false},
        {"liquidation reversal",
         "43,21",
         Decimal(4321, 2),
         {"GerarEstornoLiquidacaoRestos", "GerarEstornoLiquidacao"},
         false},
        {"payment", "617,29", Decimal(61729, 2), {"GerarPagamentosRestos", "GerarPagamentos", "GerarDespesaExtra"}, true},
        {"payment reversal",
         "61,73",
         Decimal(6173, 2),
         {"GerarEstornoPagamentoRestos", "GerarEstornoPagamento", "GerarEstornoDespesaExtra"},
         true},
        {"retention", "37,91", Decimal(3791, 2), {"GerarRetencaoRestos", "GerarRetencao"}, false},
    };
    for (int year = 2023; year <= kLastLayoutYear; ++year) {
        CarryOverRun run(year);
        run.exec(QStringLiteral("UPDATE DESPES SET DATAE = '%1-01-10' WHERE PKEMP = 6001").arg(year));
        for (const char* s : kOneAmountEach)
            run.exec(QString::fromLatin1(s));
        for (const auto& m : marks) {
            run.exec(QStringLiteral("UPDATE DESDIS SET EXTRA = %1 WHERE FICHA = 8601").arg(QLatin1String(m.mark)));
            for (const auto& mv : movements) {
                SCOPED_TRACE(std::to_string(year) + " " + m.name + ": " + mv.name);
                const AmountSeen a = whereTheAmountShows(run, mv.writers, mv.amount, mv.value);
                if (m.carriedOver) {
                    EXPECT_EQ(a.total, 1) << a.seen;
                    EXPECT_EQ(a.inFirst, 1) << a.seen;
                } else {
                    EXPECT_EQ(a.total, mv.ofADeposit ? 1 : 0) << a.seen;
                    EXPECT_EQ(a.inFirst, 0) << a.seen;
                }
            }
        }
    }
}

// A cancellation follows its commitment's exercise on a carried-over
// appropriation too: a commitment of the exercise on a 3211 appropriation
// marked extra-budget is a deposit returned, whose annulment is no
// cancellation of what was carried over (it was sent as one, under this
// exercise's year); on one marked as a budget one the commitment is carried
// over whatever its date, and so is its cancellation. Either way it is in
// one file at most, never in the exercise's annulments.
TEST(CarryOverMoney, ACancellationOfADepositReturnedIsNoCarriedOverCancellation)
{
    const struct {
        const char* mark; // DESDIS.EXTRA of appropriation 8601, as SQL
        bool carriedOver;
    } marks[] = {{"'S'", false}, {"'s'", false}, {"'N'", true}, {"NULL", true}};
    for (int year = 2023; year <= kLastLayoutYear; ++year) {
        CarryOverRun run(year);
        // Commitment 102 (6002) of an earlier exercise, its cancellation 113
        // (6013) given an amount no other row of the seed has.
        run.exec(QStringLiteral("UPDATE DESPES SET VADEM = -432.19 WHERE PKEMP = 6013"));
        {
            SCOPED_TRACE(std::to_string(year) + ": dated in an earlier exercise");
            const QString carried = run.run(QStringLiteral("GerarCancelamentoRestos")).join(u'\n');
            ASSERT_EQ(carried.count(QLatin1String("432,19")), 1) << carried.toStdString();
        }
        run.exec(QStringLiteral("UPDATE DESPES SET DATAE = '%1-01-10' WHERE PKEMP = 6002").arg(year));
        for (const auto& m : marks) {
            SCOPED_TRACE(std::to_string(year) + ": dated in the exercise, appropriation marked " + m.mark);
            run.exec(QStringLiteral("UPDATE DESDIS SET EXTRA = %1 WHERE FICHA = 8601").arg(QLatin1String(m.mark)));
            const QString carried = run.run(QStringLiteral("GerarCancelamentoRestos")).join(u'\n');
            bool named = false;
            for (const ErrorLogRow& e : run.errors())
                named = named || (e.valor && (*e.valor == Decimal(43219, 2) || *e.valor == Decimal(-43219, 2)));
            EXPECT_FALSE(named);
            EXPECT_EQ(carried.count(QLatin1String("432,19")), m.carriedOver ? 1 : 0) << carried.toStdString();
            const QString ordinary = run.run(QStringLiteral("GerarEstorno")).join(u'\n');
            EXPECT_FALSE(ordinary.contains(QLatin1String("432,19"))) << ordinary.toStdString();
        }
    }
}

// An appropriation's ledger account is one account whatever leading zeros
// or spaces the host keeps before it ('03211001', ' 3211001' are 3211001,
// as an account not given is NULL, blank or zeros alike). Read as it
// stood, appropriation 8601 with '03211001' was no carried-over one in any
// text: the carried-over files left its movements out with "Gerado com
// Sucesso" and the extra-budget payments refused them. Each movement of
// its commitment 101 (6001, of an earlier exercise) is written by its
// carried-over file, and named or written by no other file of the run.
TEST(CarryOverMoney, ACarriedOverLedgerAccountIsReadWhateverItsLeadingZerosOrSpaces)
{
    const char* const accounts[] = {"'3211001'", "'03211001'", "' 3211001'", "'  003211001'"};
    const struct {
        const char* name;
        const char* amount;
        Decimal value;
        std::vector<const char*> writers; // the carried-over file first
    } movements[] = {
        {"liquidation", "1234,87", Decimal(123487, 2), {"GerarLiquidacaoRestos", "GerarLiquidacao"}},
        {"liquidation reversal", "43,21", Decimal(4321, 2), {"GerarEstornoLiquidacaoRestos", "GerarEstornoLiquidacao"}},
        {"payment", "617,29", Decimal(61729, 2), {"GerarPagamentosRestos", "GerarPagamentos", "GerarDespesaExtra"}},
        {"payment reversal",
         "61,73",
         Decimal(6173, 2),
         {"GerarEstornoPagamentoRestos", "GerarEstornoPagamento", "GerarEstornoDespesaExtra"}},
        {"retention", "37,91", Decimal(3791, 2), {"GerarRetencaoRestos", "GerarRetencao"}},
        {"cancellation", "271,83", Decimal(27183, 2), {"GerarCancelamentoRestos", "GerarEstorno"}},
    };
    for (int year = 2023; year <= kLastLayoutYear; ++year) {
        CarryOverRun run(year);
        for (const char* s : kOneAmountEach)
            run.exec(QString::fromLatin1(s));
        run.exec(QStringLiteral("UPDATE DESPES SET VADEM = -271.83 WHERE PKEMP = 6011"));
        for (const char* account : accounts) {
            run.exec(QStringLiteral("UPDATE DESDIS SET BALCO = %1 WHERE FICHA = 8601").arg(QLatin1String(account)));
            for (const auto& mv : movements) {
                SCOPED_TRACE(std::to_string(year) + " " + account + ": " + mv.name);
                const AmountSeen a = whereTheAmountShows(run, mv.writers, mv.amount, mv.value);
                EXPECT_EQ(a.total, 1) << a.seen;
                EXPECT_EQ(a.inFirstRecords, 1) << a.seen;
            }
        }
    }
}

// The cash account's ledger account (3111...) given with a zero or spaces
// before it is still the cash: its discount share (24,00 up to 2022, 20,00
// from 2023) is the retentions', no payment. Read as it stands, the account
// was taken for a bank, and the discount was sent among the payments as a
// bank's (2.904,50 written for 2.880,50 paid). The file is the same as with
// the account written plainly, in every year.
TEST(CarryOverMoney, TheCashAccountIsReadWhateverItsLeadingZerosOrSpaces)
{
    const QString writer = QStringLiteral("GerarPagamentosRestos");
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        CarryOverRun run(year);
        const QString cash = QLatin1String(year <= 2022 ? "5103" : "6103");
        const QStringList plain = run.run(writer);
        ASSERT_FALSE(plain.isEmpty());
        ASSERT_TRUE(run.errors().empty()) << run.errors().front().erro.toStdString();
        for (const char* before : {"0", " ", "  00"}) {
            SCOPED_TRACE(std::to_string(year) + " '" + before + "'");
            run.exec(QStringLiteral("UPDATE DESCON SET BALCO = '%1' || TRIM(LEADING '0' FROM TRIM(BALCO))"
                                    " WHERE CONTA = '%2'")
                         .arg(QLatin1String(before), cash));
            EXPECT_EQ(run.run(writer).join(u'\n').toStdString(), plain.join(u'\n').toStdString());
            ASSERT_NE(run.statusRow(writer), nullptr);
            EXPECT_EQ(run.statusRow(writer)->state, TStatusArquivo::stGeradoComSucesso);
            EXPECT_TRUE(run.errors().empty()) << run.errors().front().erro.toStdString();
        }
    }
}

// A payment share from an account that names no ledger account (NULL,
// blank or zeros) cannot be told a payment from a bank or from cash (where
// a discount share is the retention's, no payment): the carried-over
// payments wrote such shares as a bank's payments, a cash discount among
// them (20,00 more sent than paid). They are refused with their amount,
// naming the account, and every other record stays as it was.
TEST(CarryOverMoney, ASharePaidFromAnAccountWithoutLedgerAccountIsRefusedWithItsAmount)
{
    const QString writer = QStringLiteral("GerarPagamentosRestos");
    const char* const forms[] = {"NULL", "''", "'   '", "'0000000'"};
    const struct {
        const char* account;
        Decimal named; // the account's shares of the period
    } accounts[] = {
        {"6103", Decimal(32000, 2)}, // cash: 300,00 in kind and a discount of 20,00
        {"6102", Decimal(12050, 2)}, // a bank: 75,00 and a discount of 45,50
    };
    for (int year = 2023; year <= kLastLayoutYear; ++year) {
        CarryOverRun run(year);
        const QStringList before = run.run(writer);
        ASSERT_FALSE(before.isEmpty());
        ASSERT_TRUE(run.errors().empty()) << run.errors().front().erro.toStdString();
        for (const auto& a : accounts) {
            const QString ledger = run.fx()
                                       .host()
                                       .scalar(QStringLiteral("SELECT BALCO FROM DESCON WHERE CONTA = '%1'")
                                                   .arg(QLatin1String(a.account)))
                                       .asString();
            for (const char* form : forms) {
                SCOPED_TRACE(std::to_string(year) + " account " + a.account + " ledger " + form);
                run.exec(QStringLiteral("UPDATE DESCON SET BALCO = %1 WHERE CONTA = '%2'")
                             .arg(QLatin1String(form), QLatin1String(a.account)));
                const QStringList lines = run.run(writer);
                ASSERT_NE(run.statusRow(writer), nullptr);
                EXPECT_EQ(run.statusRow(writer)->state, TStatusArquivo::stDadosIncorretos);
                EXPECT_LT(lines.size(), before.size());
                for (const QString& line : lines)
                    EXPECT_TRUE(before.contains(line)) << line.left(160).toStdString();
                Decimal named;
                for (const ErrorLogRow& e : run.errors()) {
                    EXPECT_TRUE(e.erro.contains(QStringLiteral("A CONTA BANCÁRIA %1 NÃO INFORMA A CONTA CONTÁBIL")
                                                    .arg(QLatin1String(a.account))))
                        << e.erro.toStdString();
                    ASSERT_TRUE(e.valor.has_value()) << e.erro.toStdString();
                    named = named + *e.valor;
                }
                EXPECT_EQ(named.toString().toStdString(), a.named.toString().toStdString());
            }
            run.exec(QStringLiteral("UPDATE DESCON SET BALCO = '%1' WHERE CONTA = '%2'")
                         .arg(ledger, QLatin1String(a.account)));
        }
    }
}
