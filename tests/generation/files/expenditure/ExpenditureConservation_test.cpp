// Every amount once: the amounts of each money file of the exercise's
// expenditure add up, for the period, to the total a query written here
// computes from the source rows, whatever the shapes of the payments (two
// cheques of one payment, a payment without cheque, a retention share
// without bank account, a payment wholly retained). Commitments and
// liquidations too: a record per commitment or liquidation, with its amount.
// A movement whose register row is missing (its supplier, nature, bank
// account or sub-account, application link, revenue code) or whose reversal
// names no payment is an error row naming its amount, and the file is
// refused: file total + amounts the error rows name = source total.

#include "ExpenditureRun.h"

#include "generation/CourtFileWriter.h"
#include "generation/ErrorLog.h"
#include "generation/WriterRegistry.h"
#include "generation/layouts/LayoutTable.h"
#include "platform/db/Query.h"

#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The amounts of a file's records: the field of that name.
Decimal fileTotal(GeneratorDataModule& dm, const QString& writer, const QString& field, const QStringList& lines)
{
    const auto w = WriterRegistry::instance().make(dm, writer);
    int offset = 0;
    int width = 0;
    for (const RecordField& f : w->record().fields()) {
        if (f.name == field) {
            width = f.width;
            break;
        }
        offset += f.width;
    }
    EXPECT_GT(width, 0) << writer.toStdString() << " has no field " << field.toStdString();
    Decimal total;
    for (const QString& l : lines)
        total += Decimal::parse(l.mid(offset, width).replace(u',', u'.')).value_or(Decimal());
    return total;
}

// The amounts the run's error rows name ("R$ 1.234,50" in their text).
// What the error rows name as kept out of their files, in the one form the
// log writes it, without sign (the files add reversals up as positive).
Decimal namedTotal(ExpenditureRun& run)
{
    Decimal total;
    for (const ErrorLogRow& e : run.dm().errorLog().rows())
        if (const std::optional<Decimal> v = ErrorLog::amountIn(e.erro))
            total += v->isNegative() ? -*v : *v;
    return total;
}

Decimal sourceTotal(ExpenditureRun& run, const char* sql)
{
    Query q(run.fx().host(), QString::fromLatin1(sql));
    q.setParam(QStringLiteral("INICIO"), QDate(run.year(), 3, 1));
    q.setParam(QStringLiteral("FIM"), QDate(run.year(), 3, 31));
    q.open();
    return q.value("TOTAL").isNull() ? Decimal() : q.value("TOTAL").asDecimal();
}

TEST(ExpenditureConservation, EachMoneyFileAddsUpToItsSourceRows)
{
    struct File {
        const char* writer;
        const char* field;
        const char* total; // from the source rows, for :INICIO to :FIM
    } const files[] = {
        {"GerarEmpenhos", "valor do empenho",
         "SELECT SUM(A.VADEM) AS TOTAL FROM DESPES A JOIN DESDIS B ON B.FICHA = A.FICHA"
         " WHERE A.DATAE BETWEEN :INICIO AND :FIM AND B.EXTRA = 'N' AND A.VADEM > 0"},
        {"GerarLiquidacao", "valor da liquidação",
         "SELECT SUM(A.VADEM) AS TOTAL FROM VIEWLIQ A JOIN DESPES D ON D.PKEMP = A.PKEMP"
         " JOIN DESDIS B ON B.FICHA = D.FICHA WHERE A.DATAE BETWEEN :INICIO AND :FIM AND B.EXTRA = 'N'"
         " AND A.VADEM > 0 AND COALESCE(B.BALCO, '') NOT LIKE '3211%'"},
        {"GerarEstorno", "valor estornado",
         "SELECT SUM(-A.VADEM) AS TOTAL FROM DESPES A JOIN DESDIS B ON B.FICHA = A.FICHA"
         " WHERE A.DATAE BETWEEN :INICIO AND :FIM AND B.EXTRA = 'N' AND A.VADEM < 0"},
        {"GerarEstornoLiquidacao", "valor estornado",
         "SELECT SUM(-A.VADEM) AS TOTAL FROM VIEWLIQ A JOIN DESPES D ON D.PKEMP = A.PKEMP"
         " JOIN DESDIS B ON B.FICHA = D.FICHA WHERE A.DATAE BETWEEN :INICIO AND :FIM AND B.EXTRA = 'N'"
         " AND A.VADEM < 0"},
        {"GerarEstornoRetencao", "valor estornado",
         "SELECT SUM(-A.VAREC) AS TOTAL FROM RECEIT A JOIN DESPES B ON B.PKEMP = A.PKEMP"
         " JOIN DESDIS C ON C.FICHA = B.FICHA WHERE A.DTLAN BETWEEN :INICIO AND :FIM AND C.EXTRA = 'N'"
         " AND A.VAREC < 0"},
        {"GerarPagamentos", "valor pago",
         "SELECT SUM(A.VALOR) AS TOTAL FROM RATEIO_PAGAMENTO A JOIN DESPES B ON B.PKEMP = A.PKEMP"
         " JOIN DESDIS C ON C.FICHA = B.FICHA WHERE A.DTLAN BETWEEN :INICIO AND :FIM AND C.EXTRA = 'N'"
         " AND A.VALOR > 0 AND B.VADEM > 0"},
        {"GerarEstornoPagamento", "valor estornado",
         "SELECT SUM(-A.VALOR) AS TOTAL FROM RATEIO_PAGAMENTO A JOIN DESPES B ON B.PKEMP = A.PKEMP"
         " JOIN DESDIS C ON C.FICHA = B.FICHA WHERE A.DTLAN BETWEEN :INICIO AND :FIM AND C.EXTRA = 'N'"
         " AND A.VALOR < 0"},
        {"GerarRetencao", "valor retido",
         "SELECT SUM(A.VAREC) AS TOTAL FROM RECEIT A JOIN DESPES B ON B.PKEMP = A.PKEMP"
         " JOIN DESDIS C ON C.FICHA = B.FICHA WHERE A.DTLAN BETWEEN :INICIO AND :FIM AND C.EXTRA = 'N'"
         " AND A.VAREC > 0"},
    };
    const char* shapes[] = {
        // A second cheque of the payment, same day and account.
        "INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN, VALOR, DESCO, ORDPG)"
        " VALUES (3, 100, '123', 1, '%Y-03-15', '77', '1', '4570', 300.00, 0, 500)",
        // A payment without cheque.
        "INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN, VALOR, DESCO, ORDPG)"
        " VALUES (5, 100, '123', 2, '%Y-03-20', '77', '1', NULL, 40.00, 0, 500)",
        // A retention share of the first payment without bank account: part
        // of its total (left out of it before).
        "INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN, VALOR, DESCO, ORDPG)"
        " VALUES (6, 100, '123', 1, '%Y-03-15', NULL, NULL, 'DESCONTO', 50.00, 50.00, 500)",
        // A payment wholly retained: its only share is a retention (no
        // record before, while its retention went to Retencao.txt).
        "INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN, VALOR, DESCO, ORDPG)"
        " VALUES (7, 100, '123', 4, '%Y-03-22', NULL, NULL, 'DESCONTO', 70.00, 70.00, 500)",
    };
    for (int year : {2020, 2022, 2023, 2024, 2025, 2026}) {
        ExpenditureRun run(year);
        for (const char* sql : shapes)
            run.exec(QString::fromLatin1(sql).replace(QLatin1String("%Y"), QString::number(year)));
        for (const File& f : files) {
            SCOPED_TRACE(std::string(f.writer) + " " + std::to_string(year));
            const QString writer = QString::fromLatin1(f.writer);
            const QStringList lines = run.run(writer);
            EXPECT_TRUE(run.dm().errorLog().isEmpty());
            const Decimal expected = sourceTotal(run, f.total);
            EXPECT_TRUE(expected > Decimal()) << "the fixture has amounts for the file";
            EXPECT_EQ(fileTotal(run.dm(), writer, QString::fromUtf8(f.field), lines).toString().toStdString(), expected.toString().toStdString());
        }
    }
}

struct ChamberCase {
    const char* name;
    std::vector<int> years;
    const char* change; // %Y: the year; none: the chamber as seeded; statements apart by ';'
    std::vector<const char*> refused; // the chamber's files refused, every amount named
    // The files whose source rows the change takes away (no amount to
    // find there).
    std::vector<const char*> without = {};
    // A text every record of these files holds (the real value of a
    // key field the change leaves without its register row).
    const char* written = nullptr;
    std::vector<const char*> writtenIn = {};
};

const std::vector<const char*> kEveryFile = {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao",
                                            "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento",
                                            "GerarRetencao", "GerarEstornoRetencao"};
const std::vector<int> kEveryYear = layoutYears();

// The chamber (see below): one commitment of each kind of movement in
// March, %Y the year.
const char* const kChamber[] = {
    "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, FONTE_STN, FONINDUSO,"
    " FONGRUPO, VINGRUPO, VINCODIGO, EXTRA, COMPFR_STN, FONCODIGO)"
    " VALUES (12, 2, '02001', '01', '031', '0001', '2002', '1.500', '1', '500', '1', '500', 'N', '1001', '1001')",
    "INSERT INTO RECTAB (CODRE) VALUES ('1113.05.01')",
    "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, BALCO_TCE) VALUES (22, 2, '1113.05.01', '218810104')",
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO,"
    " TPEM, DATAE, VADEM, PRODU, CONTRATO_TCE, VINGRUPO, VINCODIGO)"
    " VALUES (200, '200', 12, 7, '339030', '3', '3', '90', '30', '01', 'OR', '%Y-03-05', 900.00, 'Material',"
    " '1', '1', '500')",
    "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO,"
    " DESDOBRO, TPEM, DATAE, VADEM, PRODU, VINGRUPO, VINCODIGO)"
    " VALUES (201, 200, '201', 12, 7, '339030', '3', '3', '90', '30', '01', 'OR', '%Y-03-06', -100.00,"
    " 'Anulação', '1', '500')",
    "INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, PRODU) VALUES (200, 1, '%Y-03-10', 500.00, 'Liquidação')",
    "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, PRODU)"
    " VALUES (200, 2, 1, '%Y-03-11', -60.00, 'Estorno')",
    "INSERT INTO ORDPAG (ORDPG, VALOR, COMP, EMPRESA, PRODU) VALUES (600, 400.00, 'N', 2, 'Pagamento')",
    "INSERT INTO ORDPAG (ORDPG, ORDPG_ANULA, VALOR, COMP, EMPRESA, PRODU)"
    " VALUES (601, 600, -80.00, 'N', 2, 'Devolução')",
    "INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN, VALOR, DESCO, ORDPG,"
    " ORDPGSEQ) VALUES (20, 200, '200', 1, '%Y-03-15', '77', '1', '9000', 400.00, 0, 600, 1)",
    "INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN, VALOR, DESCO, ORDPG,"
    " ORDPGSEQ) VALUES (21, 200, '200', 3, '%Y-03-18', '77', '1', '9001', -80.00, 0, 601, 1)",
    "INSERT INTO RECEIT (NLANC, PKEMP, NUMSUB, FICHA, VAREC, DTLAN) VALUES (20, 200, 1, 22, 30.00, '%Y-03-15')",
    "INSERT INTO RECEIT (NLANC, PKEMP, NUMSUB, FICHA, VAREC, DTLAN) VALUES (21, 200, 2, 22, -5.00, '%Y-03-16')",
    "INSERT INTO NOTA (PK_NOTA, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, TIPO_PB)"
    " VALUES (20, 200, 1, '2001', 'A', '%Y-03-09', 500.00, '01')",
    "INSERT INTO ZUDAZ_ORDENADOR (PK_ZUDAZ_ORDENADOR, UNIDADE, CODIGO, DTPRESTACAO, DTPRESTACAO_FIM)"
    " VALUES (2, 2, '111.222.333-96', '%Y-01-01', '%Y-12-31')",
};

// Runs each case on the chamber: its change, then every file of the
// chamber (see below).
void checkChamber(const std::vector<ChamberCase>& cases)
{
    struct File {
        const char* writer;
        const char* field;
        const char* total; // the chamber's source rows, for :INICIO to :FIM
    } const files[] = {
        {"GerarEmpenhos", "valor do empenho", "SELECT SUM(VADEM) AS TOTAL FROM DESPES WHERE FICHA = 12 AND VADEM > 0"
                          " AND DATAE BETWEEN :INICIO AND :FIM"},
        {"GerarEstorno", "valor estornado", "SELECT SUM(-VADEM) AS TOTAL FROM DESPES WHERE FICHA = 12 AND VADEM < 0"
                         " AND DATAE BETWEEN :INICIO AND :FIM"},
        {"GerarLiquidacao", "valor da liquidação", "SELECT SUM(VADEM) AS TOTAL FROM DESSUB WHERE PKEMP = 200 AND VADEM > 0"
                            " AND DATAE BETWEEN :INICIO AND :FIM"},
        {"GerarEstornoLiquidacao", "valor estornado", "SELECT SUM(-VADEM) AS TOTAL FROM DESSUB WHERE PKEMP = 200 AND VADEM < 0"
                                   " AND DATAE BETWEEN :INICIO AND :FIM"},
        {"GerarPagamentos", "valor pago", "SELECT SUM(VALOR) AS TOTAL FROM RATEIO_PAGAMENTO WHERE PKEMP = 200 AND VALOR > 0"
                            " AND DTLAN BETWEEN :INICIO AND :FIM"},
        {"GerarEstornoPagamento", "valor estornado", "SELECT SUM(-VALOR) AS TOTAL FROM RATEIO_PAGAMENTO WHERE PKEMP = 200"
                                  " AND VALOR < 0 AND DTLAN BETWEEN :INICIO AND :FIM"},
        {"GerarRetencao", "valor retido", "SELECT SUM(VAREC) AS TOTAL FROM RECEIT WHERE PKEMP = 200 AND VAREC > 0"
                          " AND DTLAN BETWEEN :INICIO AND :FIM"},
        {"GerarEstornoRetencao", "valor estornado", "SELECT SUM(-VAREC) AS TOTAL FROM RECEIT WHERE PKEMP = 200 AND VAREC < 0"
                                 " AND DTLAN BETWEEN :INICIO AND :FIM"},
    };
    for (const ChamberCase& c : cases) {
        for (int year : c.years) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(year));
            ExpenditureRun run(year);
            run.writeCodeTables({year == 2020 ? QStringLiteral("30.01") : QStringLiteral("30.001")});
            const auto y = [year](const char* sql) {
                return QString::fromUtf8(sql).replace(QLatin1String("%Y"), QString::number(year));
            };
            for (const char* sql : kChamber)
                run.exec(y(sql));
            if (c.change)
                for (const QString& statement : y(c.change).split(u';', Qt::SkipEmptyParts))
                    run.exec(statement);
            run.setCourtUnit(QStringLiteral("201002"), {2});
            for (const File& f : files) {
                const QString writer = QString::fromLatin1(f.writer);
                const auto listed = [&writer](const std::vector<const char*>& list) {
                    return std::find_if(list.begin(), list.end(), [&](const char* w) {
                               return writer == QLatin1String(w);
                           }) != list.end();
                };
                const bool refused = listed(c.refused);
                SCOPED_TRACE(f.writer);
                run.dm().resetErrorLog();
                const QStringList lines = run.run(writer);
                const Decimal expected = sourceTotal(run, f.total);
                const Decimal written = fileTotal(run.dm(), writer, QString::fromUtf8(f.field), lines);
                EXPECT_EQ((written + namedTotal(run)).toString().toStdString(), expected.toString().toStdString());
                if (!listed(c.without)) {
                    EXPECT_TRUE(expected > Decimal()) << "the chamber has amounts for the file";
                }
                if (c.written && listed(c.writtenIn)) {
                    EXPECT_FALSE(lines.isEmpty());
                    for (const QString& l : lines)
                        EXPECT_TRUE(l.contains(QLatin1String(c.written))) << l.toStdString();
                }
                if (refused) {
                    EXPECT_FALSE(run.dm().errorLog().isEmpty());
                    EXPECT_TRUE(lines.isEmpty()) << "the file is refused";
                } else if (!c.change) {
                    EXPECT_TRUE(run.dm().errorLog().isEmpty()) << run.dm().errorLog().rows()[0].erro.toStdString();
                }
            }
        }
    }
}

// The chamber (entity 2, court unit 201002) has one commitment of each
// kind of movement in March; each case takes a register row one of them
// points at away (or empties the column), and the chamber's files must then
// be refused with error rows that name, together, every amount of the
// chamber's source rows: nothing dropped in silence. Before, each of these
// movements vanished from its file, which ended "Gerado com Sucesso".
// The rows of the commitment and its appropriation here, those of the
// payments and retentions in the next test (one test took over a minute).
TEST(ExpenditureConservation, AMovementWhoseRegisterRowIsMissingIsAnErrorRowNamingItsAmount)
{
    const std::vector<int>& everyYear = kEveryYear;
    const std::vector<ChamberCase> cases = {
        // Every register row there: every file of the chamber whole.
        {"every register row there", layoutYears(), nullptr, {}},
        // 5. Commitments, liquidations (and the reversals and retentions
        // that require the supplier) lost their rows by inner joins.
        {"the supplier is not registered", layoutYears(),
         "UPDATE DESPES SET CODIF = 99 WHERE FICHA = 12", {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao"}},
        {"the nature of expense is not registered", {2020, 2022, 2024, 2025, 2026},
         "UPDATE DESPES SET CATEC = '339099' WHERE PKEMP = 200", {"GerarEmpenhos", "GerarLiquidacao"}},
        {"the commitment has no nature of expense", {2022, 2026}, "UPDATE DESPES SET CATEC = NULL WHERE PKEMP = 200",
         {"GerarEmpenhos", "GerarLiquidacao"}},
        {"the application link is not registered", {2020, 2021, 2022, 2025},
         "UPDATE DESPES SET VINCODIGO = '999' WHERE PKEMP = 200", {"GerarEmpenhos"}},
        // Without its appropriation a movement cannot be placed in the
        // exercise's files nor in an entity: every file refuses it by name.
        {"the appropriation is not registered", {2020, 2021, 2022, 2026}, "DELETE FROM DESDIS WHERE FICHA = 12",
         {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos",
          "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
        // One whose appropriation names no entity is in no entity's run of
        // its own: every run keeps it and every file refuses it by name
        // (it was in no run at all, every file ending well without it).
        {"the appropriation names no entity", {2020, 2023, 2026}, "UPDATE DESDIS SET EMPRESA = NULL WHERE FICHA = 12",
         {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos",
          "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
        // An appropriation whose kind is not filled is an ordinary one, as
        // the annexes read it: its movements were in no file.
        {"the appropriation's kind is NULL", everyYear, "UPDATE DESDIS SET EXTRA = NULL WHERE FICHA = 12", {}},
        // The liquidations, payments and retentions of a commitment whose
        // row is gone; its reversal no longer names the commitment it annuls.
        {"the commitment is not registered", everyYear, "DELETE FROM DESPES WHERE PKEMP = 200",
         {"GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento",
          "GerarRetencao", "GerarEstornoRetencao"},
         {"GerarEmpenhos"}},
    };
    checkChamber(cases);
}

// The same, for the rows a payment, a payment reversal or a retention
// points at: the bank account and sub-account, the annulled order, the
// retention's revenue line and code.
TEST(ExpenditureConservation, APaymentOrRetentionWhoseRegisterRowIsMissingIsAnErrorRowNamingItsAmount)
{
    const std::vector<int>& everyYear = kEveryYear;
    const std::vector<ChamberCase> cases = {
        // 1. A share on a bank sub-account without its register row.
        {"the payment's sub-account is not registered", layoutYears(),
         "UPDATE RATEIO_PAGAMENTO SET CONTAD = '2' WHERE ITEM = 20", {"GerarPagamentos"}},
        {"the payment's bank account is not registered", {2021, 2023, 2026},
         "UPDATE RATEIO_PAGAMENTO SET CONTA = '79' WHERE ITEM = 20", {"GerarPagamentos"}},
        {"the payment names no bank account", {2020, 2022, 2024, 2026},
         "UPDATE RATEIO_PAGAMENTO SET CONTA = NULL, CONTAD = NULL WHERE ITEM = 20", {"GerarPagamentos"}},
        // 4. 2026: a reversal whose order names no annulled order.
        {"the payment reversal's order annuls no order", {2026},
         "UPDATE ORDPAG SET ORDPG_ANULA = NULL WHERE ORDPG = 601", {"GerarEstornoPagamento"}},
        {"the payment reversal's bank account is not registered", {2021, 2022, 2025},
         "UPDATE RATEIO_PAGAMENTO SET CONTA = '79' WHERE ITEM = 21", {"GerarEstornoPagamento"}},
        {"the retention's revenue code is not registered", {2020, 2021},
         "UPDATE RECDIS SET CODRE = '1113.05.99' WHERE FICHA = 22", {"GerarRetencao"}},
        // A retention or its reversal whose revenue line is gone.
        {"the retention's revenue line is not registered", everyYear, "DELETE FROM RECDIS WHERE FICHA = 22",
         {"GerarRetencao", "GerarEstornoRetencao"}},
        // A payment reversal whose order is gone (2026 refused it already).
        {"the payment reversal's order is not registered", everyYear, "DELETE FROM ORDPAG WHERE ORDPG = 601",
         {"GerarEstornoPagamento"}},
    };
    checkChamber(cases);
}

// The same chamber, a key field (a number, a unit) left NULL or without
// its row: no record is keyed 0000000 or 00000 from it.
TEST(ExpenditureConservation, NoKeyFieldIsWrittenFromANullOrAMissingRegisterRow)
{
    const std::vector<const char*>& everyFile = kEveryFile;
    const std::vector<int>& everyYear = kEveryYear;
    const std::vector<ChamberCase> cases = {
        // No key field from a NULL or a missing row: the commitment
        // reversed, the liquidation reversed, the liquidation of a retention
        // reversed, the budget unit.
        {"the commitment reversal names no commitment", everyYear, "UPDATE DESPES SET PKEMPA = NULL WHERE PKEMP = 201",
         {"GerarEstorno"}},
        {"the liquidation reversal names no liquidation", everyYear,
         "UPDATE DESSUB SET NUMSUBA = NULL WHERE PKEMP = 200 AND NUMSUB = 2", {"GerarEstornoLiquidacao"}},
        {"the retention reversal's liquidation is not registered", everyYear,
         "UPDATE RECEIT SET NUMSUB = 9 WHERE NLANC = 21", {"GerarEstornoRetencao"}},
        {"the appropriation names no budget unit", everyYear, "UPDATE DESDIS SET CODLO = NULL WHERE FICHA = 12",
         everyFile},
        // A unit missing from the unit register is written as the
        // appropriation names it (five zeros before).
        {"the budget unit is not registered", everyYear, "UPDATE DESDIS SET CODLO = '02009' WHERE FICHA = 12", {}, {},
         "02009", everyFile},
        // A payment share that names no commitment number is the
        // commitment's payment; one that names no liquidation cannot be
        // keyed (its total was 0 and the record skipped in silence).
        {"the payment share names no commitment number", everyYear,
         "UPDATE RATEIO_PAGAMENTO SET NEMPG = NULL WHERE ITEM = 20", {}, {}, "0000200", {"GerarPagamentos"}},
        {"the payment share names no liquidation", everyYear,
         "UPDATE RATEIO_PAGAMENTO SET NUMSUB = NULL WHERE ITEM = 20", {"GerarPagamentos"}},
        // A commitment, or a commitment reversal, without its number: its
        // records and those of its liquidations were keyed 0000000.
        {"the commitment reversal has no number", everyYear, "UPDATE DESPES SET NEMPG = NULL WHERE PKEMP = 201",
         {"GerarEstorno"}},
    };
    checkChamber(cases);
}

// A column left empty that no default can stand in for: the movement is
// neither left out in silence nor written under a key made up from the
// NULL.
TEST(ExpenditureConservation, AnEmptyColumnIsNeitherALostMovementNorAMadeUpKey)
{
    const std::vector<int>& everyYear = kEveryYear;
    const std::vector<ChamberCase> cases = {
        // A commitment whose amount is not filled is no annulment: its
        // payments stay (left out in silence before).
        {"the commitment's amount is not filled", everyYear, "UPDATE DESPES SET VADEM = NULL WHERE PKEMP = 200", {},
         {"GerarEmpenhos"}},
        // The commitment's number keys its own records, its liquidations'
        // and its retentions; the retentions are keyed by the liquidation
        // too: neither is made up (0000000, or liquidation 1).
        {"the commitment has no number", everyYear, "UPDATE DESPES SET NEMPG = NULL WHERE PKEMP = 200",
         {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarRetencao",
          "GerarEstornoRetencao"}},
        {"the retention names no liquidation", everyYear, "UPDATE RECEIT SET NUMSUB = NULL WHERE NLANC = 20",
         {"GerarRetencao"}},
        // The reversal's number up to 2025 is its sequence in its order.
        {"the payment reversal has no sequence in its order", {2020, 2021, 2022, 2023, 2024, 2025},
         "UPDATE RATEIO_PAGAMENTO SET ORDPGSEQ = NULL WHERE ITEM = 21", {"GerarEstornoPagamento"}},
    };
    checkChamber(cases);
}

// A commitment, or a commitment reversal, stored again under another
// internal code with the number of the first: a second movement the court
// cannot receive under that number. It is refused with its amount, the
// first kept out of the refused file with it: neither kept as one with the
// first (its amount lost with "Gerado com Sucesso") nor written twice.
TEST(ExpenditureConservation, AMovementStoredTwiceUnderOneNumberIsRefusedWithItsAmount)
{
    // The commitment and its reversal again (PKEMP + 10), with the same
    // amounts or others.
    const char* const copy = "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, CATEC, CATEGORIA, GRUPO, MODALIDADE,"
                             " ELEMENTO, DESDOBRO, TPEM, DATAE, VADEM, PRODU, CONTRATO_TCE, VINGRUPO, VINCODIGO)"
                             " SELECT PKEMP + 10, PKEMPA, NEMPG, FICHA, CODIF, CATEC, CATEGORIA, GRUPO, MODALIDADE,"
                             " ELEMENTO, DESDOBRO, TPEM, DATAE, VADEM * %1, PRODU, CONTRATO_TCE, VINGRUPO, VINCODIGO"
                             " FROM DESPES WHERE PKEMP IN (200, 201)";
    struct Case {
        const char* name;
        int factor;
        std::vector<int> years;
    } const cases[] = {{"the same rows again", 1, kEveryYear}, {"the same numbers, other amounts", 2, {2020, 2023, 2026}}};
    struct File {
        const char* writer;
        const char* id;     // the error row's id begins so
        const char* valor;  // the first row's amount, without sign
    } const files[] = {{"GerarEmpenhos", "EMPENHO: 200", "900.00"}, {"GerarEstorno", "ESTORNO DE EMPENHO: 201", "100.00"}};
    for (const Case& c : cases) {
        for (int year : c.years) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(year));
            ExpenditureRun run(year);
            run.writeCodeTables({year == 2020 ? QStringLiteral("30.01") : QStringLiteral("30.001")});
            for (const char* sql : kChamber)
                run.exec(QString::fromUtf8(sql).replace(QLatin1String("%Y"), QString::number(year)));
            run.exec(QString::fromLatin1(copy).arg(c.factor));
            run.setCourtUnit(QStringLiteral("201002"), {2});
            for (const File& f : files) {
                SCOPED_TRACE(f.writer);
                run.dm().resetErrorLog();
                EXPECT_TRUE(run.run(QString::fromLatin1(f.writer)).isEmpty()) << "the file is refused";
                const auto& rows = run.dm().errorLog().rows();
                ASSERT_EQ(rows.size(), 1u);
                EXPECT_TRUE(rows[0].id.startsWith(QLatin1String(f.id))) << rows[0].id.toStdString();
                ASSERT_TRUE(rows[0].valor.has_value()) << rows[0].erro.toStdString();
                const Decimal named = rows[0].valor->isNegative() ? -*rows[0].valor : *rows[0].valor;
                EXPECT_EQ(named.toString().toStdString(),
                          // Both rows are kept out: the first's amount and the copy's.
                          (Decimal::parse(QString::fromLatin1(f.valor)).value_or(Decimal())
                           * Decimal::fromInt(1 + c.factor))
                              .toString()
                              .toStdString());
            }
        }
    }
}

// 2020 and 2021: the liquidation of a commitment carried over on a budget
// appropriation 8000 to 8999 (with its earlier nature) is the carried-over
// liquidations file's; a nature of its own no longer puts it in the
// exercise's file too (sent twice before).
TEST(ExpenditureConservation, ACarriedOverLiquidationOfAnAppropriation8000IsSentOnce)
{
    for (int year : {2020, 2021}) {
        SCOPED_TRACE(year);
        ExpenditureRun run(year);
        const QString y = QString::number(year);
        run.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV,"
                                " FONTE_STN, FONINDUSO, FONGRUPO, VINGRUPO, VINCODIGO, EXTRA) VALUES (8600, 1, '02001',"
                                " '04', '122', '0002', '2001', '1.500', '1', '500', '1', '500', 'N')"));
        run.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, CATEC, CATEC_ANT, CODLO_ANT, DATAE,"
                                " VADEM, PRODU, TPEM, VINGRUPO, VINCODIGO) VALUES (300, '300', 8600, 7, '339030',"
                                " '339030', '02001', '%1-06-01', 800.00, 'Restos', 'OR', '1', '500')")
                     .arg(year - 1));
        run.exec(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, PRODU) VALUES (300, 1, '%1-03-18',"
                                " 777.00, 'Liquidação do resto')")
                     .arg(y));
        const QString amount = QStringLiteral("0000000000777,00");
        const int ordinary = run.run(QStringLiteral("GerarLiquidacao")).join(u'\n').count(amount);
        const int carried = run.run(QStringLiteral("GerarLiquidacaoRestos")).join(u'\n').count(amount);
        EXPECT_EQ(ordinary, 0);
        EXPECT_EQ(ordinary + carried, 1);
    }
}

// A movement of a commitment of an earlier exercise on a budget
// appropriation is the carried-over files' alone, in every layout year:
// commitment 123, dated in the previous exercise, takes its liquidation,
// payment and retentions and their reversals out of the exercise's files
// (which sent them under this exercise's key) and into the carried-over
// ones (written there, or named by their error rows); dated in the
// exercise, they stay where they were.
TEST(ExpenditureConservation, AnEarlierCommitmentsMovementIsInTheCarriedOverFilesAlone)
{
    const struct {
        const char* ordinary;
        const char* carried;
        const char* amount;
    } pairs[] = {
        {"GerarLiquidacao", "GerarLiquidacaoRestos", "1000,00"},
        {"GerarEstornoLiquidacao", "GerarEstornoLiquidacaoRestos", "250,00"},
        {"GerarPagamentos", "GerarPagamentosRestos", "1000,00"},
        {"GerarEstornoPagamento", "GerarEstornoPagamentoRestos", "400,00"},
        {"GerarRetencao", "GerarRetencaoRestos", "50,25"},
        {"GerarEstornoRetencao", "GerarEstornoRetencaoRestos", "30,00"},
    };
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        SCOPED_TRACE(year);
        ExpenditureRun run(year);
        // The commitment's records (by its number, a key field of every
        // record) and the error rows of the file's run that name the amount
        // ("R$ 1.000,00" there); the output, to show on a failure.
        const auto count = [&](const char* writer, const char* amount, QString* shown) {
            run.dm().resetErrorLog();
            const QStringList lines = run.run(QString::fromLatin1(writer));
            qsizetype n = lines.filter(QLatin1String("0000123")).size();
            EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()).size(), lines.size()) << writer;
            *shown = lines.join(u'\n');
            for (const ErrorLogRow& e : run.dm().errorLog().rows()) {
                *shown += u'\n' + e.erro;
                if (QString(e.erro).remove(u'.').contains(QLatin1String(amount)))
                    ++n;
            }
            return n;
        };
        QString shown;
        for (const auto& p : pairs) {
            SCOPED_TRACE(p.ordinary);
            EXPECT_GE(count(p.ordinary, p.amount, &shown), 1) << shown.toStdString();
            EXPECT_EQ(count(p.carried, p.amount, &shown), 0) << shown.toStdString();
        }
        // Dated in the previous exercise, with the budget unit of that
        // exercise, as a commitment carried over holds it.
        run.exec(QStringLiteral("UPDATE DESPES SET DATAE = DATEADD(-1 YEAR TO DATAE), CODLO_ANT = (SELECT D.CODLO FROM "
                                "DESDIS D WHERE D.FICHA = DESPES.FICHA) WHERE PKEMP = 100"));
        for (const auto& p : pairs) {
            SCOPED_TRACE(p.carried);
            EXPECT_EQ(count(p.ordinary, p.amount, &shown), 0) << shown.toStdString();
            EXPECT_EQ(count(p.carried, p.amount, &shown), 1) << shown.toStdString();
        }
    }
}

} // namespace
