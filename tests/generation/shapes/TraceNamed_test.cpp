// The money rule a file is held to, as the check decides it from the amounts
// alone: its records, its error rows' named amounts, its own movements and
// those the source places in other files or entities' runs. A refusal may
// name a movement of another file (the register that tells the two apart is
// gone) but never money no movement holds, nor its own movement twice; a
// file written with success never has less than its movements.

#include "MoneyFiles.h"

#include <gtest/gtest.h>

using namespace shapes;

namespace {

struct TraceCase {
    const char* name;
    bool refused;
    qint64 fileCents;
    qint64 sourceCents;
    std::vector<NamedAmount> named;
    bool holds;
    qint64 beyond;
};

// Entity 1's payments of the file (commitments 801 and 803), an
// extra-budget payment of another file (9501), entity 2's payment of
// commitment 802 and three retentions of commitment 9601 of another file
// (the first read by two files).
const std::vector<SourceRow> kOwn = {
    {QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("1"), {QStringLiteral("801")}, 150000},
    {QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("3"), {QStringLiteral("803")}, 40000},
};
const std::vector<SourceRow> kOthers = {
    {QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("7"), {QStringLiteral("9501")}, 8000},
    {QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("2"), {QStringLiteral("802")}, 90000},
    {QStringLiteral("RECEIT"), QStringLiteral("31"), {QStringLiteral("9601")}, 2250},
    {QStringLiteral("RECEIT"), QStringLiteral("31"), {QStringLiteral("9601")}, 2250},
    {QStringLiteral("RECEIT"), QStringLiteral("32"), {QStringLiteral("9601")}, 2000},
    {QStringLiteral("RECEIT"), QStringLiteral("33"), {QStringLiteral("9601")}, 2250},
};

const std::vector<TraceCase> kCases = {
    {"refused, the own payment named", true, 150000, 190000, {{"PAGAMENTO: 803/1 DE 10/03/2024", 40000}}, true, 0},
    {"refused, another entity's payment named beside the own one", true, 150000, 190000,
     {{"PAGAMENTO: 803/1 DE 10/03/2024", 40000}, {"PAGAMENTO: 802/1 DE 12/03/2024", 90000}}, true, 90000},
    {"refused, another file's payment named, the own ones all written", true, 190000, 190000,
     {{"PAGAMENTO: 9501/1 DE 05/03/2024", 8000}}, true, 8000},
    {"refused, a number padded with zeros", true, 190000, 190000, {{"EMPENHO: 0009501", 8000}}, true, 8000},
    {"refused, a record number of the commitment's and the payment's", true, 190000, 190000,
     {{"DESPESA EXTRA: 95011", 8000}}, true, 8000},
    {"refused, another payment's number only inside another number", true, 190000, 190000,
     {{"DESPESA EXTRA: 7802", 90000}}, false, 0},
    {"refused, an amount no movement holds", true, 150000, 190000,
     {{"PAGAMENTO: 803/1 DE 10/03/2024", 40000}, {"PAGAMENTO: 804/1 DE 12/03/2024", 90000}}, false, 0},
    {"refused, another payment's number with an amount it does not hold", true, 150000, 190000,
     {{"PAGAMENTO: 803/1 DE 10/03/2024", 40000}, {"PAGAMENTO: 802/1 DE 12/03/2024", 80000}}, false, 0},
    {"refused, the own payment named twice", true, 150000, 190000,
     {{"PAGAMENTO: 803/1 DE 10/03/2024", 40000}, {"PAGAMENTO: 803/1 DE 11/03/2024", 40000}}, false, 0},
    {"refused, the own payment written and named", true, 190000, 190000, {{"PAGAMENTO: 803/1 DE 10/03/2024", 40000}},
     false, 0},
    {"refused, another entity's payment named twice", true, 190000, 190000,
     {{"PAGAMENTO: 802/1 DE 12/03/2024", 90000}, {"PAGAMENTO: 802/1 DE 13/03/2024", 90000}}, false, 0},
    {"refused, another file's payment named while an own one is lost", true, 150000, 190000,
     {{"PAGAMENTO: 9501/1 DE 05/03/2024", 8000}}, false, 0},
    {"refused, nothing named beyond, an own payment lost", true, 150000, 190000, {}, false, 0},
    {"refused, another file's two retentions of a commitment named together", true, 190000, 190000,
     {{"RETENÇÃO: 9601/1 TIPO 5", 4250}}, true, 4250},
    {"refused, another file's retentions named together, one read by two files counted once", true, 190000, 190000,
     {{"RETENÇÃO: 9601/1 TIPO 5", 8750}}, false, 0},
    {"refused, another file's retentions named together with another amount", true, 190000, 190000,
     {{"RETENÇÃO: 9601/1 TIPO 5", 5000}}, false, 0},
    {"refused, another file's retentions named by type, one alone, two together", true, 190000, 190000,
     {{"RETENÇÃO: 9601/1 TIPO 2", 4250}, {"RETENÇÃO: 9601/1 TIPO 3", 2250}}, true, 6500},
    {"written with success, an own payment lost", false, 150000, 190000, {}, false, 0},
    {"written with success, another file's payment named", false, 190000, 190000,
     {{"PAGAMENTO: 9501/1 DE 05/03/2024", 8000}}, false, 0},
    {"written with success, every payment written", false, 190000, 190000, {}, true, 0},
};

} // namespace

TEST(MoneyRule, RefusalMayNameOtherFilesMovementsOnly)
{
    for (const TraceCase& c : kCases) {
        SCOPED_TRACE(c.name);
        int asked = 0;
        const Tracing t = traceNamed(
            c.refused, c.fileCents, c.sourceCents, c.named,
            [&] {
                ++asked;
                return kOwn;
            },
            [&] {
                ++asked;
                return kOthers;
            });
        EXPECT_EQ(t.holds, c.holds);
        EXPECT_EQ(t.beyond, c.beyond);
        // The movement rows are read only where the amounts alone do not
        // add up and the file was refused.
        qint64 named = 0;
        for (const NamedAmount& n : c.named)
            named += n.cents;
        EXPECT_EQ(asked > 0, c.refused && !c.named.empty() && c.fileCents + named != c.sourceCents);
        EXPECT_EQ(t.own + t.beyond, named);
    }
}

// A commitment is the exercise's or carried over, in every run: the
// register of the commitments carried over names none of the exercise's
// own, and no file of the exercise names one it carries over (a commitment
// is the unit, its year, the budget unit and its number).
TEST(CommitmentsInBoth, AnExerciseFileAndTheCarriedOverRegisterNeverShareOne)
{
    const QString reg = QStringLiteral("GerarRestosInscritos in December");
    struct Case {
        const char* name;
        std::map<QString, QStringList> written;
        // The faults: the register's file and the exercise's file (empty: a
        // commitment of the exercise in the register).
        std::vector<std::pair<QString, QString>> faults;
    };
    const std::vector<Case> cases = {
        {"each commitment in its own file",
         {{reg, {QStringLiteral("201001|2025|02001|501")}},
          {QStringLiteral("GerarPagamentos"), {QStringLiteral("201001|2026|02001|801")}}},
         {}},
        {"one number of two years: two commitments",
         {{reg, {QStringLiteral("201001|2025|02001|801")}},
          {QStringLiteral("GerarPagamentos"), {QStringLiteral("201001|2026|02001|801")}}},
         {}},
        {"one number of two units: two commitments",
         {{reg, {QStringLiteral("201002|2025|02001|501")}},
          {QStringLiteral("GerarEmpenhos"), {QStringLiteral("201001|2025|02001|501")}}},
         {}},
        {"the exercise's commitment carried over",
         {{reg, {QStringLiteral("201001|2025|02001|501"), QStringLiteral("201001|2026|02001|801")}},
          {QStringLiteral("GerarPagamentos"), {QStringLiteral("201001|2026|02001|811")}}},
         {{reg, QString()}}},
        {"the exercise's commitment carried over and paid in the exercise",
         {{reg, {QStringLiteral("201001|2026|02001|801")}},
          {QStringLiteral("GerarPagamentos"), {QStringLiteral("201001|2026|02001|801")}}},
         {{reg, QString()}, {reg, QStringLiteral("GerarPagamentos")}}},
        {"an earlier commitment in a file of the exercise and carried over",
         {{reg, {QStringLiteral("201001|2025|02001|501")}},
          {QStringLiteral("GerarEmpenhos"), {QStringLiteral("201001|2025|02001|501")}},
          {QStringLiteral("GerarLiquidacao"), {QStringLiteral("201001|2026|02001|801")}}},
         {{reg, QStringLiteral("GerarEmpenhos")}}},
        {"no register written",
         {{QStringLiteral("GerarEmpenhos"), {QStringLiteral("201001|2026|02001|801")}},
          {QStringLiteral("GerarPagamentos"), {QStringLiteral("201001|2026|02001|801")}}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<QString, QString>> found;
        for (const CommitmentInBoth& f : commitmentsInBoth(c.written, 2026)) {
            found.emplace_back(f.registerFile, f.exerciseFile);
            EXPECT_FALSE(f.text.isEmpty());
        }
        EXPECT_EQ(found, c.faults);
    }
}
