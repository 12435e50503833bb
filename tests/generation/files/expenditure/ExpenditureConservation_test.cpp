// Every amount once: the amounts of each money file of the exercise's
// expenditure add up, for the period, to the total a query written here
// computes from the source rows, whatever the shapes of the payments (two
// cheques of one payment, a payment without cheque). Commitments and
// liquidations too: a record per commitment or liquidation, with its amount.

#include "ExpenditureRun.h"

#include "generation/CourtFileWriter.h"
#include "generation/WriterRegistry.h"
#include "platform/db/Query.h"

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
        {"GerarEmpenhos", "VADEM",
         "SELECT SUM(A.VADEM) AS TOTAL FROM DESPES A JOIN DESDIS B ON B.FICHA = A.FICHA"
         " WHERE A.DATAE BETWEEN :INICIO AND :FIM AND B.EXTRA = 'N' AND A.VADEM > 0"},
        {"GerarLiquidacao", "VADEM",
         "SELECT SUM(A.VADEM) AS TOTAL FROM VIEWLIQ A JOIN DESPES D ON D.PKEMP = A.PKEMP"
         " JOIN DESDIS B ON B.FICHA = D.FICHA WHERE A.DATAE BETWEEN :INICIO AND :FIM AND B.EXTRA = 'N'"
         " AND A.VADEM > 0 AND COALESCE(B.BALCO, '') NOT LIKE '3211%'"},
        {"GerarEstorno", "VADEM",
         "SELECT SUM(-A.VADEM) AS TOTAL FROM DESPES A JOIN DESDIS B ON B.FICHA = A.FICHA"
         " WHERE A.DATAE BETWEEN :INICIO AND :FIM AND B.EXTRA = 'N' AND A.VADEM < 0"},
        {"GerarEstornoLiquidacao", "VALOR",
         "SELECT SUM(-A.VADEM) AS TOTAL FROM VIEWLIQ A JOIN DESPES D ON D.PKEMP = A.PKEMP"
         " JOIN DESDIS B ON B.FICHA = D.FICHA WHERE A.DATAE BETWEEN :INICIO AND :FIM AND B.EXTRA = 'N'"
         " AND A.VADEM < 0"},
        {"GerarEstornoRetencao", "VAREC",
         "SELECT SUM(-A.VAREC) AS TOTAL FROM RECEIT A JOIN DESPES B ON B.PKEMP = A.PKEMP"
         " JOIN DESDIS C ON C.FICHA = B.FICHA WHERE A.DTLAN BETWEEN :INICIO AND :FIM AND C.EXTRA = 'N'"
         " AND A.VAREC < 0"},
        {"GerarPagamentos", "VALOR",
         "SELECT SUM(A.VALOR) AS TOTAL FROM RATEIO_PAGAMENTO A JOIN DESPES B ON B.PKEMP = A.PKEMP"
         " JOIN DESDIS C ON C.FICHA = B.FICHA WHERE A.DTLAN BETWEEN :INICIO AND :FIM AND C.EXTRA = 'N'"
         " AND A.VALOR > 0 AND B.VADEM > 0"},
        {"GerarEstornoPagamento", "VALOR",
         "SELECT SUM(-A.VALOR) AS TOTAL FROM RATEIO_PAGAMENTO A JOIN DESPES B ON B.PKEMP = A.PKEMP"
         " JOIN DESDIS C ON C.FICHA = B.FICHA WHERE A.DTLAN BETWEEN :INICIO AND :FIM AND C.EXTRA = 'N'"
         " AND A.VALOR < 0"},
        {"GerarRetencao", "VAREC",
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
        " VALUES (5, 100, '123', 2, '%Y-03-20', '77', '1', NULL, 40.00, 0, 501)",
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
            EXPECT_EQ(fileTotal(run.dm(), writer, QString::fromLatin1(f.field), lines).toString().toStdString(), expected.toString().toStdString());
        }
    }
}

} // namespace
