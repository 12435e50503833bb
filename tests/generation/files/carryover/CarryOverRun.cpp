/*
 * Runs the writers of carried-over commitments against a seeded exercise and gives tests the
 * files, status rows, labels and errors that result. The databases are seeded once for each pair
 * of year and reject mode, and every CarryOverRun works on its own copy, with code tables it
 * writes itself. The constructor leaves the object ready to run; the setters change the setup kept
 * in m_setup, and runBoxes() clears the earlier results before it starts the writers. The
 * accessors therefore describe the latest run only. The free functions at the end compare those
 * results with expected records, log rows and rejections.
 */
#include "CarryOverRun.h"

#include "generation/WriterRegistry.h"
#include "platform/dataset/ClientDataSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>

namespace {

// The demo's carried-over commitments of the layout year: those of the 2020
// to 2022 layouts, or those of the later ones.
QString seedScript(int year)
{
    // The split after 2022 must match the one in rejectedKeys(), whose key range belongs to the
    // script chosen here.
    const QString path = QStringLiteral(ZOBE_FIXTURES_DIR)
                         + (year <= 2022 ? QStringLiteral("/seed/demo/host/930_carryover.sql")
                                         : QStringLiteral("/seed/demo/host/940_carryover.sql"));
    QFile f(path);
    // Throwing stops the run at once; an empty script would show up later as missing records.
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot read " + path).toStdString());
    return QString::fromUtf8(f.readAll());
}

// The sub-element file the layout year reads (the register of commitments
// carried over checks it in some years).
QString subElementsFile(int year)
{
    return gentest::codeTablesOf(year).subelementosDespesa;
}

} // namespace

namespace {

// The exercise seeded with the carried-over commitments of a layout year,
// made once per test program under a folder of its own: seeding took most of
// a run's time, and a run copies the databases instead.
QString seededFolder(int year, CarryOverRun::Rejects rejects)
{
    // Held during the seeding too, so a second caller asking for the same year waits for the
    // finished folder.
    static std::mutex lock;
    // Owns the seeded folders until the program ends, when QTemporaryDir removes them.
    static std::map<std::pair<int, CarryOverRun::Rejects>, std::unique_ptr<QTemporaryDir>> known;
    const std::lock_guard<std::mutex> guard(lock);
    // The lookup inserts an empty pointer for a new key. It is filled only after the commit, so if
    // seeding throws, it stays empty and the next call starts again.
    std::unique_ptr<QTemporaryDir>& folder = known[{year, rejects}];
    if (!folder) {
        auto made = std::make_unique<QTemporaryDir>();
        if (!made->isValid())
            throw std::runtime_error("cannot create a temporary folder");
        ExerciseFixture fx(year, made->path());
        // One transaction for the whole seed: a commit per statement would
        // take most of the time.
        Connection& host = fx.host();
        host.startTransaction();
        ExerciseFixture::runScript(host, seedScript(year));
        // BETWEEN includes both ends, so nine keys go from each table: 5091 to 5099 up to 2022,
        // 6091 to 6099 later.
        if (rejects == CarryOverRun::Rejects::Removed) {
            const int first = CarryOverRun::rejectedKeys(year);
            for (const char* table : {"STUB_CALCULA_APAGAR", "DESSUB", "DESPES"})
                host.executeRaw(QStringLiteral("DELETE FROM %1 WHERE PKEMP BETWEEN %2 AND %3")
                                    .arg(QLatin1String(table))
                                    .arg(first)
                                    .arg(first + 8));
        }
        host.commit();
        folder = std::move(made);
    }
    return folder->path();
}

// A copy of the seeded exercise's files for one run.
std::unique_ptr<QTemporaryDir> seededCopy(int year, CarryOverRun::Rejects rejects)
{
    return ExerciseFixture::copyOfExercise(seededFolder(year, rejects));
}

} // namespace

// m_fx opens the folder owned by m_root. Members are initialised in the order the class declares
// them, so m_root must stay declared before m_fx.
CarryOverRun::CarryOverRun(int year, Rejects rejects)
    : m_year(year), m_root(seededCopy(year, rejects)), m_fx(year, m_root->path())
{
    writeSubElements();
    writeSources();

    m_dm = createGeneratorDataModule(year, m_fx.host());
    m_dm->setView(&m_view);
    m_dm->setDataFolder(m_out.path() + u'/');
    m_dm->setCodeTablesFolder(m_fx.tablesFolder());
    m_dm->vars() = RunVariables();
    m_setup.folder = m_out.path() + u'/';
    // Needs the data module and the output folder already set, because prepare() dereferences m_dm
    // and passes m_setup on.
    setMonth();
    registerAllWriters();
}

CarryOverRun::~CarryOverRun()
{
    // Detaches the view before the members are destroyed, so the data module is not left pointing
    // at a dead m_view.
    m_dm->setView(nullptr);
}

void CarryOverRun::prepare(const gentest::RunSetup& s)
{
    // Kept so that later setters build on the current setup instead of starting afresh.
    m_setup = s;
    gentest::prepareRun(*m_dm, m_setup);
}

void CarryOverRun::setMonth(int month)
{
    prepare(gentest::month(m_setup, m_year, month));
}

void CarryOverRun::setDay(int day, int month)
{
    prepare(gentest::day(m_setup, QDate(m_year, month, day)));
}

void CarryOverRun::setConsolidated(bool on)
{
    // Sets the flag twice: in m_setup for later calls of prepare(), and in the run variables so
    // that it applies to the next run without one.
    m_setup.consolidated = on;
    m_dm->vars().wConsolidado = on;
}

void CarryOverRun::setCourtUnit(const QString& code, const std::vector<int>& entities)
{
    m_setup.unit = code;
    m_setup.entities = entities;
    prepare(m_setup);
}

QStringList CarryOverRun::defaultSubElements()
{
    // Element 14 has neither the travel allowances' sub-element nor "099".
    return {QStringLiteral("11.001"), QStringLiteral("14.001"), QStringLiteral("30.001"), QStringLiteral("30.016"),
            QStringLiteral("30.099"), QStringLiteral("39.005"), QStringLiteral("39.099")};
}

QStringList CarryOverRun::defaultSources()
{
    // 1001: the older combined code of group 1 and complement 001.
    return {QStringLiteral("500"), QStringLiteral("501"), QStringLiteral("540"), QStringLiteral("600"),
            QStringLiteral("1001")};
}

int CarryOverRun::rejectedKeys(int year)
{
    return year <= 2022 ? 5091 : 6091;
}

// Each row is "element.sub", split at the dot: "30.016" becomes element 30 and sub-element 016, or
// 16 in the 2020 layout.
void CarryOverRun::writeSubElements(const QStringList& rows)
{
    ClientDataSet t(QStringLiteral("cdsSUBElem"));
    t.addField(FieldDef::fixed(QStringLiteral("ELEMENTO"), 2));
    t.addField(FieldDef::fixed(QStringLiteral("SUB"), 3));
    t.addField(FieldDef::text(QStringLiteral("DESCRICAO"), 100));
    t.createDataSet();
    // The 2020 layout's table has two-digit sub-elements.
    for (const QString& r : rows) {
        const QString sub = r.section(u'.', 1, 1);
        t.appendRecord({DbValue(r.section(u'.', 0, 0)), DbValue(m_year <= 2020 ? sub.right(2) : sub),
                        DbValue(QStringLiteral("SUBELEMENTO ") + r)});
    }
    t.saveToFile(m_fx.tablesFolder() + subElementsFile(m_year));
}

void CarryOverRun::writeSources(const QStringList& codes)
{
    // All four tables get the same codes, so a test need not know which one its layout year reads.
    for (const char* file : {"ZUDAZ_FONTE_RECURSO_2019.XML", "ZUDAZ_FONTE_RECURSO_2022.XML",
                             "ZUDAZ_FONTE_RECURSO_2023.XML", "ZUDAZ_FONTE_RECURSO_2024.XML"}) {
        ClientDataSet t(QStringLiteral("cdsFONTE"));
        t.addField(FieldDef::text(QStringLiteral("CODIGO"), 256));
        t.addField(FieldDef::text(QStringLiteral("DESCRICAO"), 256));
        t.createDataSet();
        for (const QString& c : codes)
            t.appendRecord({DbValue(c), DbValue(QStringLiteral("FONTE ") + c)});
        t.saveToFile(m_fx.tablesFolder() + QLatin1String(file));
    }
}

void CarryOverRun::removeCodeTable(const QString& fileName)
{
    // The result is ignored, so removing a table that is not there passes silently.
    QFile::remove(m_fx.tablesFolder() + fileName);
}

QStringList CarryOverRun::run(const QString& writer)
{
    runBoxes({writer});
    return lines(writer);
}

GeneratorDataModule::RunOutcome CarryOverRun::runBoxes(const QStringList& writers)
{
    // A set, so a repeated writer runs once and the boxes are passed in ascending order, not in
    // the caller's.
    std::set<int> boxes;
    for (const QString& w : writers) {
        const int box = m_dm->layout().boxOfWriter(w);
        // Both checks come before anything is cleared, so a mistyped name throws and leaves the
        // previous run's results in place.
        if (box < 0)
            throw std::runtime_error(("no box for " + w).toStdString());
        if (!WriterRegistry::instance().find(m_year, w))
            throw std::runtime_error(("no writer " + w).toStdString());
        boxes.insert(box);
    }
    // Without these resets, a second run on the same object would mix its status rows, errors,
    // flags and labels with the first one's.
    m_dm->statusList().clear();
    m_dm->resetErrorLog();
    m_dm->vars().clearRunFlags();
    m_view.labels.clear();
    return m_dm->runWriters(boxes);
}

QString CarryOverRun::fileName(const QString& writer) const
{
    return gentest::fileNameOf(*m_dm, writer);
}

QString CarryOverRun::path(const QString& writer) const
{
    return m_dm->vars().wCaminhoPrefixo + fileName(writer);
}

bool CarryOverRun::fileExists(const QString& writer) const
{
    return QFile::exists(path(writer));
}

QByteArray CarryOverRun::bytes(const QString& writer) const
{
    return gentest::fileBytes(path(writer));
}

QStringList CarryOverRun::lines(const QString& writer) const
{
    return gentest::crlfRecordsOf(bytes(writer));
}

// Finds the row by prefix plus file name, or returns null if there is none. The pointer refers to
// a row of the status list, which the next run clears, so use it before then.
const StatusRow* CarryOverRun::statusRow(const QString& writer) const
{
    const QString caption = m_dm->vars().wPrefixo + fileName(writer);
    for (const StatusRow& r : m_dm->statusList().rows())
        if (r.caption == caption)
            return &r;
    return nullptr;
}

const QStringList& CarryOverRun::labels() const
{
    return m_view.labels;
}

QStringList sorted(QStringList lines)
{
    lines.sort();
    return lines;
}

void checkGolden(CarryOverRun& run, const std::vector<Golden>& expected)
{
    for (const Golden& g : expected) {
        SCOPED_TRACE(g.writer);
        const QString writer = QString::fromLatin1(g.writer);
        // Unordered expectations are sorted on both sides, so only the order is ignored; a
        // duplicate or missing record still fails.
        const QStringList got = g.ordered ? run.run(writer) : sorted(run.run(writer));
        const QStringList want = g.ordered ? g.lines : sorted(g.lines);
        // Stops before the loop indexes want by got's size. It leaves only this function, so the
        // calling test carries on.
        ASSERT_EQ(got.size(), want.size()) << got.join(u'\n').toStdString();
        for (int i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].size(), g.width) << "record " << i;
            EXPECT_EQ(want[i].size(), g.width) << "expected record " << i << " is mistyped";
            EXPECT_EQ(got[i].toStdString(), want[i].toStdString()) << "record " << i;
        }
        const StatusRow* row = run.statusRow(writer);
        ASSERT_NE(row, nullptr);
        // With no expected lines the state must be stNenhumaInformacao, yet the file must still
        // exist, as the next check demands.
        EXPECT_EQ(row->state, want.isEmpty() ? TStatusArquivo::stNenhumaInformacao : TStatusArquivo::stGeradoComSucesso);
        EXPECT_TRUE(run.fileExists(writer));
        EXPECT_TRUE(run.errors().empty());
    }
}

// Rows are compared by position, so order counts, and each must have status "E". The size is
// asserted first because the loop indexes got by want's size.
void expectRows(const std::vector<ErrorLogRow>& got, const std::vector<LogRow>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "error row " << i);
        EXPECT_EQ(got[i].seq, want[i].seq);
        EXPECT_EQ(got[i].status, QStringLiteral("E"));
        EXPECT_EQ(got[i].tipo, QString::fromUtf8(want[i].tipo));
        EXPECT_EQ(got[i].id, QString::fromUtf8(want[i].id));
        EXPECT_EQ(got[i].erro.toStdString(), want[i].erro);
        EXPECT_EQ(got[i].solucao.toStdString(), want[i].solucao);
    }
}

// Checks the outcome of a run already made and starts none itself. A rejected file must be absent
// from disk while its status row still gives the record count: 3 is expected as "3", 0 as an empty
// text.
void expectRejected(CarryOverRun& run, const char* writer, int records)
{
    const QString w = QString::fromLatin1(writer);
    const StatusRow* row = run.statusRow(w);
    ASSERT_NE(row, nullptr) << writer;
    EXPECT_EQ(row->state, TStatusArquivo::stDadosIncorretos) << writer;
    // A file of no line shows none.
    EXPECT_EQ(row->linhas, records == 0 ? QString() : QString::number(records)) << writer;
    EXPECT_FALSE(run.fileExists(w)) << writer;
}
