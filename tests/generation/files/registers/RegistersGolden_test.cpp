// The register, relationship, fleet, pharmacy and payroll files as the
// driver runs them: the records of every file in 2026 and in an older
// layout, the entity selection, the names of the files and their status
// rows; and the hand-written records held against the layouts' record
// lengths.

#include "RegistersRun.h"
#include "registers_golden.h"

#include <gtest/gtest.h>

using namespace registers;
using namespace registers::golden;

namespace {

// Taking the list by value gives the sort its own copy, so the lists of the result and of the
// golden data keep their order.
QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

// With ordered set, records are compared position by position; otherwise both sides are sorted
// first, so order is ignored but a missing or repeated record still shows.
void expectLines(const Result& r, const QStringList& want, bool ordered)
{
    const QStringList got = ordered ? r.lines : sorted(r.lines);
    const QStringList expected = ordered ? want : sorted(want);
    EXPECT_EQ(got.size(), expected.size());
    // A size mismatch does not stop the function, so the loop ends at the shorter list to keep
    // both indexes in range: 3 records against 2 expected report the size and still compare
    // records 0 and 1.
    for (qsizetype i = 0; i < std::min(got.size(), expected.size()); ++i)
        EXPECT_EQ(got[i].toStdString(), expected[i].toStdString()) << "record " << i;
}

// GoogleTest builds a new fixture object for each test, so the exercise is static and every TEST_F
// here runs on the same one.
class RegistersGolden : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The exercise has to exist before the tables below, which are written through it.
        exercise = new RegistersExercise(RegistersExercise::Seed::Golden);
        // The court's sub-element tables of the goal-type file: 2020 reads
        // the 2019 edition (two-digit sub-elements), 2022 to 2024 the 2022 one.
        exercise->writeSubElementTable(QStringLiteral("ZUDAZ_SUBELEMDESP_2019.XML"), 2,
                                       {"11.01", "30.01", "30.99", "39.05", "39.99", "52.99"});
        // The second argument matches the digits after the point: 2 above for "11.01", 3 here for
        // "11.001".
        exercise->writeSubElementTable(QStringLiteral("ZUDAZ_SUBELEMDESP_2022.XML"), 3,
                                       {"11.001", "30.001", "30.099", "39.005", "39.099", "52.099"});
    }
    static void TearDownTestSuite()
    {
        delete exercise;
        exercise = nullptr;
    }
    static RegistersExercise* exercise;
};

RegistersExercise* RegistersGolden::exercise = nullptr;

} // namespace

// Checks the hand-written data alone, without running a writer. QString counts an accented letter
// such as "á" as one character, which agrees with files of one byte a character.
TEST(RegistersGoldenLines, EveryExpectedLineHasItsLayoutLength)
{
    for (const Golden& g : goldens()) {
        SCOPED_TRACE(testing::Message() << g.year << " " << g.writer << " period " << g.period.index);
        const int length = recordLength(QString::fromLatin1(g.writer), g.year);
        ASSERT_GT(length, 0);
        for (const QString& line : g.lines)
            EXPECT_EQ(line.size(), length) << line.toStdString();
    }
}

// A golden entry without lines is a case too: the file must still exist and have its one status
// row, but with the state stNenhumaInformacao.
TEST_F(RegistersGolden, RecordsOfEveryFileIn2026AndAnOlderLayout)
{
    for (const Golden& g : goldens()) {
        SCOPED_TRACE(testing::Message() << g.year << " " << g.writer << " period " << g.period.index);
        const Result r = exercise->run(g.year, QString::fromLatin1(g.writer), g.period);
        ASSERT_EQ(r.statusRows, 1);
        EXPECT_TRUE(r.exists);
        EXPECT_TRUE(r.errors.empty());
        EXPECT_EQ(r.state, g.lines.isEmpty() ? TStatusArquivo::stNenhumaInformacao : TStatusArquivo::stGeradoComSucesso);
        // One record a line, each ended by CR LF, one byte a character.
        EXPECT_EQ(r.bytes.count("\r\n"), g.lines.size());
        // Equal counts of CR LF and of LF rule out a bare LF: with 3 records, a stray one would
        // make this count 4 while the count above stays 3.
        EXPECT_EQ(r.bytes.count('\n'), g.lines.size());
        expectLines(r, g.lines, g.ordered);
    }
}

// Records are compared in any order here, since the cases are about which entities' records
// appear.
TEST_F(RegistersGolden, EntitySelection)
{
    const Selection consolidated{{1, 2}, true};
    const Selection chamber{{2}, false, QStringLiteral("201002"), QStringLiteral("2")};
    // This record is expected from the consolidated run, whose selection names no court unit, yet
    // it starts with the chamber's own 201002.
    const QString vehicleOfTheChamber =
        L({"201002", "CAM2E55", "2020", "33333333333", "000333", "1", "08765433000154", kNoLessor});
    const QString pharmacyOfTheChamber =
        L({"201002", "0000201", T("Farmácia da Câmara", 60), T("Praça da Câmara, 1", 120), T("Dr. Paulo", 120),
           "98765432100", "0000007788"});
    // The supplier case swaps the first six characters of the helper's record for 201002, six for
    // six, so the record length and the later fields stay put. The last case expects no records at
    // all from a selection without entities.
    const struct {
        const char* name;
        int year;
        const char* writer;
        Period period;
        Selection selection;
        QStringList lines;
    } cases[] = {
        {"orderers of every entity", 2026, "GerarOrdenador", kMarch, consolidated, {O1, O3}},
        {"the chamber's supplier under its court unit", 2026, "GerarFornecedores", kMarch, chamber,
         {supplier("44555666000102", "FORNECEDOR DA CAMARA", "2").replace(0, 6, QStringLiteral("201002"))}},
        {"the chamber's vehicle", 2026, "GerarVeiculos", kMarch, consolidated,
         {VE1 + kNoLessor, VE2 + QStringLiteral("66777888000124"), vehicleOfTheChamber}},
        {"the chamber's pharmacy", 2026, "GerarFarmacia", kMarch, consolidated, {PH20, pharmacyOfTheChamber}},
        {"payroll codes do not depend on the entity", 2021, "GerarCodigoAgrupamentoFolhaPagamento", kMarch, consolidated,
         {CF42_MAR}},
        {"no entity in the court unit", 2026, "GerarRelacionamentoEmpenhoLicitacao", kMarch,
         Selection{{}, false, QStringLiteral("209999")}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = exercise->run(c.year, QString::fromLatin1(c.writer), c.period, c.selection);
        EXPECT_TRUE(r.errors.empty());
        expectLines(r, c.lines, false);
    }
}

// March gives 201001 + 03 + 2026 before the name, and the day puts 15 ahead of the month. For
// kPloa the 2026 layout leaves out the month (201001 + 2026), while the 2020 one writes 01, as
// kBudget does. The names say 2026 even when 2020 or 2021 is passed to run, so that argument does
// not supply the year in them.
TEST_F(RegistersGolden, FileNamesAndStatusCaptions)
{
    const struct {
        int year;
        const char* writer;
        Period period;
        const char* caption;
    } cases[] = {
        {2026, "GerarFornecedores", kMarch, "201001032026Fornecedores.txt"},
        {2026, "GerarFornecedores", kDay, "20100115032026Fornecedores.txt"},
        // No file of the family has a draft-budget variant.
        {2026, "GerarOrdenador", kPloa, "2010012026Ordenador.txt"},
        {2020, "GerarOrdenador", kPloa, "201001012026Ordenador.txt"},
        {2026, "GerarOrdenador", kBudget, "201001012026Ordenador.txt"},
        // The payroll relation's status row spells the extension in capitals.
        {2026, "GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento", kMarch,
         "201001032026RelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento.TXT"},
        {2021, "GerarCodigoAgrupamentoFolhaPagamento", kMarch, "201001032026CodigoAgrupamentoFolhaPagamento.txt"},
    };
    // The comparison is case-sensitive, so .TXT and .txt count as different captions.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const Result r = exercise->run(c.year, QString::fromLatin1(c.writer), c.period);
        EXPECT_EQ(r.caption.toStdString(), c.caption);
        EXPECT_TRUE(r.exists);
    }
}
