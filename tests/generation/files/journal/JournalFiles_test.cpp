// The financial journal and the accounting entries of the 2020 and 2021
// layouts, written from tests/fixtures/seed/journal for March: the numbering
// of the entries, the records byte for byte, and the numbering's failures.

#include "generation/files/FileWriterRun.h"
#include "platform/db/Query.h"
#include "platform/services/Errors.h"
#include "shell/pcasp/TPCASP.h"
#include "shell/pcasp/TPCASPDataZOBE.h"

#include <QMap>
#include <gtest/gtest.h>
#include <ostream>

// Records in the test messages as text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

const QString kDiario = QStringLiteral("GerarDiarioFinanceiro");
const QString kLancamento = QStringLiteral("GerarLancamentoContabil");

class JournalRun : public FileWriterRun {
public:
    explicit JournalRun(int year, const std::vector<int>& entities = {1})
        : FileWriterRun(year, QStringLiteral("seed/journal"), entities)
    {
        // The court's own plan rules, as the program builds them.
        dm().setPlanRules(std::make_shared<TPCASP>(QStringLiteral("PB"), QString::number(year),
                                                   std::make_shared<TPCASPDataZOBE>(&fx().host(), &fx().pcasp()), -1));
        exec(QStringLiteral("ALTER SEQUENCE GEN_CONPLA_SAGRES_ID RESTART WITH 100"));
    }

    // SEQUENCIA -> SEQ_SAGRES (null as -1) of every entry row.
    QMap<int, int> numbers()
    {
        QMap<int, int> m;
        Query q(fx().host(), QStringLiteral("SELECT SEQUENCIA, SEQ_SAGRES FROM CONDIA_TCE"));
        for (q.open(); !q.eof(); q.next())
            m[static_cast<int>(q.value("SEQUENCIA").asInt())] =
                q.value("SEQ_SAGRES").isNull() ? -1 : static_cast<int>(q.value("SEQ_SAGRES").asInt());
        return m;
    }
};

QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

class JournalYears : public ::testing::TestWithParam<int> {};

TEST_P(JournalYears, NumbersTheEntriesAndWritesBothFilesByteForByte)
{
    const int year = GetParam();
    const QString y = QString::number(year);
    JournalRun run(year);

    const QStringList diario = run.run(kDiario);
    // The budget opening, the commitment (two rows, one number) and its
    // reversal; the closing row stays out before December, the row
    // without a ledger account never gets a number.
    const QStringList expectedDiario = {
        "201001" "00000101" "0203" + y + "1" "1" + pad("PREVISAO INICIAL DO ORCAMENTO", 150) + "000000",
        "201001" "00000102" "1003" + y + "1" "2" + pad("EMPENHO N  12  MATERIAL DE EXPEDIENTE", 150) + "000000",
        "201001" "00000103" "1003" + y + "2" "2"
            "ESTORNO PARCIAL DO EMPENHO 12 POR ERRO DE DIGITACAO NO VALOR, CONFORME PROCESSO ADMINISTRATIVO NUMERO "
            "4321 DE MARCO, COM DEVOLUCAO AO SALDO DA DOTACAO"
            "000000",
    };
    EXPECT_EQ(diario, expectedDiario);
    for (const QString& l : diario)
        EXPECT_EQ(l.size(), 180);
    EXPECT_TRUE(run.bytes(kDiario).endsWith("\r\n"));

    const QMap<int, int> n = run.numbers();
    EXPECT_EQ(n.value(3), 101);
    EXPECT_EQ(n.value(1), 102);
    EXPECT_EQ(n.value(2), 102);
    EXPECT_EQ(n.value(7), 103);
    EXPECT_EQ(n.value(4), 104);
    EXPECT_EQ(n.value(5), -1);
    EXPECT_EQ(n.value(6), -1) << "the chamber is not in this run";
    EXPECT_EQ(n.value(8), 777) << "April keeps its number";

    const QStringList lancamento = run.run(kLancamento);
    // The budget opening's key had no budget unit: the entity's takes its
    // place; its document has no unit either.
    const QStringList expectedLancamento = {
        "201001" "00000101" "622130100" "2" "0000000000500,00" + pad("020010000027", 30) + "02" "2" + y
            + "     " "0000027" "000000",
        "201001" "00000102" "218810100" "2" "0000000001234,50" + pad("F", 30) + "01" "1" + y
            + "02001" "0000012" "000000",
        "201001" "00000102" "821110000" "1" "0000000001234,50" + pad("Sem conta corrente", 30) + "00" "1" + y
            + "02001" "0000012" "000000",
        "201001" "00000103" "218810100" "1" "0000000000100,00" + pad("F", 30) + "01" "1" + y
            + "02001" "0000012" "000000",
    };
    EXPECT_EQ(sorted(lancamento), sorted(expectedLancamento));
    for (const QString& l : lancamento)
        EXPECT_EQ(l.size(), 95);
    EXPECT_TRUE(run.errors().empty());
    ASSERT_TRUE(run.statusRow(kLancamento));
    EXPECT_EQ(run.statusRow(kLancamento)->state, TStatusArquivo::stGeradoComSucesso);
}

INSTANTIATE_TEST_SUITE_P(Layouts, JournalYears, ::testing::Values(2020, 2021));

TEST(JournalNumbering, TwoEntitiesOfOnePeriodThenOneAlone)
{
    JournalRun run(2021, {1, 2});
    run.run(kDiario);
    QMap<int, int> n = run.numbers();
    // The chamber's commitment agrees with the city hall's in all but the
    // entity, but is not next to it in the order: a number of its own.
    EXPECT_EQ(n.value(3), 101);
    EXPECT_EQ(n.value(1), 102);
    EXPECT_EQ(n.value(2), 102);
    EXPECT_EQ(n.value(7), 103);
    EXPECT_EQ(n.value(4), 104);
    EXPECT_EQ(n.value(6), 105);
    EXPECT_EQ(n.value(5), -1);

    // Numbering the chamber alone leaves the city hall's numbers.
    run.dm().vars().setEmpresas({2});
    run.dm().vars().wEmpresa = QStringLiteral("2");
    const QStringList lines = run.run(kDiario);
    n = run.numbers();
    EXPECT_EQ(n.value(6), 106);
    EXPECT_EQ(n.value(1), 102);
    EXPECT_EQ(n.value(3), 101);
    EXPECT_EQ(n.value(8), 777);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("201002" "00000106"));
}

TEST(JournalNumbering, AFailedBatchKeepsTheOldNumbers)
{
    JournalRun run(2021);
    run.exec(QStringLiteral("UPDATE CONDIA_TCE SET SEQ_SAGRES = 50 + SEQUENCIA WHERE SEQUENCIA < 8"));
    run.exec(QStringLiteral("CREATE EXCEPTION ZZ_JRN_FALHA 'gravação recusada'"));
    run.exec(QStringLiteral("CREATE TRIGGER ZZ_JRN_RECUSA FOR CONDIA_TCE BEFORE UPDATE AS BEGIN "
                            "IF (NEW.SEQUENCIA = 7) THEN EXCEPTION ZZ_JRN_FALHA; END"));
    try {
        run.run(kDiario);
        FAIL() << "the numbering failure must reach the run";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("a numeração anterior foi mantida"))) << e.message().toStdString();
    }
    const QMap<int, int> n = run.numbers();
    for (int s = 1; s < 8; ++s)
        EXPECT_EQ(n.value(s), 50 + s) << s;
    EXPECT_FALSE(run.fileExists(kDiario));
}

TEST(JournalNumbering, ANumberOfMoreThanEightDigitsIsLogged)
{
    JournalRun run(2021);
    run.exec(QStringLiteral("ALTER SEQUENCE GEN_CONPLA_SAGRES_ID RESTART WITH 123456788"));
    const QStringList lines = run.run(kDiario);
    (void)lines;
    bool logged = false;
    for (const ErrorLogRow& e : run.errors())
        logged = logged || (e.id == QStringLiteral("SEQ. SAGRES: 123456789") && e.erro.contains("8 DÍGITOS"));
    EXPECT_TRUE(logged);
    ASSERT_TRUE(run.statusRow(kDiario));
    EXPECT_EQ(run.statusRow(kDiario)->state, TStatusArquivo::stDadosIncorretos);
}

} // namespace
