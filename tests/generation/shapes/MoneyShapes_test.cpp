// No payment, commitment or balance vanishes or doubles, whatever shape the
// host's data takes: the demo of every layout year, with shapes a real host
// database holds added one at a time (Shapes.h), runs every money writer of
// its year, and each file must hold the rule of MoneyFiles.h (its amounts
// add up to the movements of the period, or it is refused with an error
// row; no court key twice).
//
// - PreparedDemoHoldsTheRule: the demo as prepared, every year.
// - FixedCases: every shape that ever broke the rule, on the target, year
//   and file where it did.
// - RandomShapes: a fixed seed's shapes and targets, in shards that ctest
//   runs side by side. ZOBE_SHAPES_SEED and ZOBE_SHAPES_COUNT choose others
//   (scripts/money-shapes.sh runs thousands); a failure prints the seed and
//   the case that replays it (ZOBE_SHAPES_CASE).

#include "MoneyFiles.h"
#include "Shapes.h"

#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <algorithm>
#include <cstdio>
#include <random>

using namespace shapes;

namespace {

// What the rule's failures have been so far and are still, because of
// faults mended on other branches: (shape, file, years), skipped by name.
// A pair listed here that holds again fails, so that it is taken out of the
// table. "demo" is the prepared demo itself, before any shape.
struct StillFailing {
    const char* shape;
    const char* writer;
    int from;
    int to;
    const char* why;
};

const StillFailing kStillFailing[] = {
    {"demo", "GerarEstornoLiquidacao", 2020, 2021,
     "a carried-over liquidation's reversal on an ordinary appropriation (8000-8999) is also sent with the "
     "reversals of the exercise: 300,00 written, 250,00 belong there"},
    {"demo", "GerarDespesaExtra", 2022, 2026,
     "a share that pays more than the retention it settles is written with the retention's value: "
     "145,00 written for 230,00 paid"},
    {"demo", "GerarEstornoReceitaExtra", 2020, 2024,
     "a reversal linked to its entry only by NLANC_ANULA (not through the commitment's sub-items) is left out: "
     "15,00 written, 35,40 reversed"},
};

const StillFailing* stillFailing(const QString& shape, const QString& writer, int year)
{
    for (const StillFailing& s : kStillFailing)
        if (shape == QLatin1String(s.shape) && writer == QLatin1String(s.writer) && year >= s.from && year <= s.to)
            return &s;
    return nullptr;
}

// A shape applied to a target of one year's prepared demo.
struct Mutation {
    QString shape;
    QString target;
    int year = 0;
};

std::string describe(const Mutation& m)
{
    return QStringLiteral("%1 [%2] %3").arg(m.shape, m.target).arg(m.year).toStdString();
}

// The outcome of the money files of a year after a mutation (none: the
// prepared demo as it is).
struct Outcome {
    std::vector<FileCheck> broken;          // failures not listed
    std::vector<FileCheck> listed;          // failures the table lists
    std::vector<QString> listedButHolding;  // listed pairs that hold now
};

Outcome runMutation(const Mutation& m, const QString& onlyWriter = QString())
{
    Outcome o;
    ShapeRun run(m.year);
    const QString shapeName = m.shape.isEmpty() ? QStringLiteral("demo") : m.shape;
    if (!m.shape.isEmpty()) {
        const Shape* shape = findShape(m.shape);
        if (!shape)
            throw std::runtime_error("no shape " + m.shape.toStdString());
        shape->apply(run.host(), m.target);
    }
    for (const MoneyFile* f : moneyFilesOf(m.year)) {
        const QString writer = QString::fromLatin1(f->writer);
        if (!onlyWriter.isEmpty() && writer != onlyWriter)
            continue;
        const FileCheck c = checkFile(run, *f);
        // A file that fails on the demo itself fails whatever the shape.
        const StillFailing* listed = stillFailing(shapeName, writer, m.year);
        if (!listed)
            listed = stillFailing(QStringLiteral("demo"), writer, m.year);
        if (!c.holds())
            (listed ? o.listed : o.broken).push_back(c);
        else if (listed && (m.shape.isEmpty() || !onlyWriter.isEmpty()))
            o.listedButHolding.push_back(writer);
    }
    return o;
}

void report(const Mutation& m, const Outcome& o, const std::string& replay)
{
    for (const FileCheck& c : o.broken)
        ADD_FAILURE() << describe(m) << " " << c.writer.toStdString() << ": " << c.error.toStdString() << replay;
    for (const FileCheck& c : o.listed)
        std::printf("still failing (kStillFailing): %s %s: %s\n", describe(m).c_str(), qPrintable(c.writer),
                    qPrintable(c.error));
}

} // namespace

TEST(MoneyShapes, PreparedDemoHoldsTheRule)
{
    for (int year = 2020; year <= 2026; ++year) {
        Mutation m{QString(), QString(), year};
        const Outcome o = runMutation(m);
        report(m, o, "");
        for (const QString& w : o.listedButHolding)
            ADD_FAILURE() << "demo " << year << " " << w.toStdString() << " holds now: take it out of kStillFailing";
    }
}

// ---------------------------------------------------------------- fixed cases

// Every mutation that broke the rule once: the shape, its target, the year
// and the file where it did.
struct FixedCase {
    const char* shape;
    const char* target;
    int year;
    const char* writer;
};

const FixedCase kFixedCases[] = {
    {"missing TABCATEC", "3.3.90.30.01", 2026, "GerarEmpenhos"},
};

class FixedCases : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedCases, Hold)
{
    const FixedCase& c = GetParam();
    const Mutation m{QString::fromLatin1(c.shape), QString::fromUtf8(c.target), c.year};
    const QString writer = QString::fromLatin1(c.writer);
    const Outcome o = runMutation(m, writer);
    if (!o.listed.empty())
        GTEST_SKIP() << "still failing, listed in kStillFailing: " << describe(m) << " " << c.writer << ": "
                     << o.listed.front().error.toStdString();
    report(m, o, "");
    if (!o.listedButHolding.empty())
        ADD_FAILURE() << describe(m) << " " << c.writer << " holds now: take it out of kStillFailing";
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, FixedCases, ::testing::ValuesIn(kFixedCases),
                         [](const ::testing::TestParamInfo<FixedCase>& info) {
                             std::string name = std::to_string(info.index) + "_" + info.param.writer + "_"
                                                + std::to_string(info.param.year);
                             return name;
                         });

// ------------------------------------------------------------- random shapes

namespace {

constexpr unsigned kSeed = 20261215;
constexpr int kCount = 240;   // mutations a CI run tries
constexpr int kShards = 4;    // ctest runs them side by side

unsigned envNumber(const char* name, unsigned fallback)
{
    bool ok = false;
    const unsigned v = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? v : fallback;
}

// The mutation of case `index` of a seed: a generator of its own per case,
// so any case replays alone.
std::optional<Mutation> drawMutation(unsigned seed, int index)
{
    std::mt19937 rng(seed ^ (0x9e3779b9u * static_cast<unsigned>(index + 1)));
    const int year = 2020 + static_cast<int>(rng() % 7);
    const std::vector<Shape>& shapes = allShapes();
    const Shape& shape = shapes[rng() % shapes.size()];
    // The targets of the prepared demo, listed once per year and shape.
    static std::map<std::pair<int, QString>, QStringList> targets;
    const auto key = std::make_pair(year, QString::fromLatin1(shape.name));
    if (!targets.count(key)) {
        ShapeRun probe(year);
        targets[key] = targetsOf(probe.host(), shape);
    }
    const QStringList& list = targets[key];
    if (list.isEmpty())
        return std::nullopt;
    return Mutation{key.second, list[static_cast<int>(rng() % static_cast<unsigned>(list.size()))], year};
}

} // namespace

class RandomShapes : public ::testing::TestWithParam<int> {};

TEST_P(RandomShapes, Hold)
{
    const unsigned seed = envNumber("ZOBE_SHAPES_SEED", kSeed);
    const int count = static_cast<int>(envNumber("ZOBE_SHAPES_COUNT", kCount));
    const int shards = static_cast<int>(envNumber("ZOBE_SHAPES_SHARDS", kShards));
    const int shard = static_cast<int>(envNumber("ZOBE_SHAPES_SHARD", static_cast<unsigned>(GetParam())));
    const int only = qEnvironmentVariableIsSet("ZOBE_SHAPES_CASE") ? qEnvironmentVariableIntValue("ZOBE_SHAPES_CASE") : -1;
    if (shard >= shards)
        GTEST_SKIP() << "shard " << shard << " of " << shards;
    int tried = 0;
    for (int i = shard; i < count; i += shards) {
        if (only >= 0 && i != only)
            continue;
        const std::optional<Mutation> m = drawMutation(seed, i);
        if (!m)
            continue;
        ++tried;
        const std::string replay = " (replay: ZOBE_SHAPES_SEED=" + std::to_string(seed) + " ZOBE_SHAPES_CASE="
                                   + std::to_string(i) + ")";
        report(*m, runMutation(*m), replay);
    }
    std::printf("seed %u, shard %d of %d: %d mutations\n", seed, shard, shards, tried);
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, RandomShapes, ::testing::Range(0, kShards));
