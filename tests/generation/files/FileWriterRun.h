#pragma once

// Shared by the test programs of the court-file writers: an exercise of a
// layout year seeded with a family's test rows, and a generator data module
// set up for court unit 201001, the month of March, without the
// consolidated export, whose writers a test runs one by one (as the driver
// would for their boxes) or through the run loop, reading back the files,
// the status list, the error log, the messages and the status labels.

#include "fixtures/ExerciseFixture.h"
#include "generation/ErrorLog.h"
#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/GeneratorTestSupport.h"
#include "generation/WriterRegistry.h"
#include "platform/db/Query.h"
#include "platform/services/MessageService.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

class FileWriterRun {
public:
    // seedFolder: the family's rows under tests/fixtures ("seed/bank");
    // entities: the entity codes of court unit 201001 in that seed.
    // The family's rows are seeded once per test program and year, and each
    // run gets a copy of the seeded databases (seeding took most of a run).
    FileWriterRun(int year, const QString& seedFolder, const std::vector<int>& entities)
        : m_year(year), m_root(seededCopy(year, seedFolder)), m_fx(year, m_root->path())
    {
        start(entities);
    }
    // An exercise laid out under `root` already (a copy of one prepared
    // once for many runs), as it stands.
    FileWriterRun(int year, const std::vector<int>& entities, const QString& root)
        : m_year(year), m_fx(year, root)
    {
        start(entities);
    }
    virtual ~FileWriterRun() { m_dm->setView(nullptr); }
    FileWriterRun(const FileWriterRun&) = delete;
    FileWriterRun& operator=(const FileWriterRun&) = delete;

private:
    // The exercise of `year` seeded with the rows under `seedFolder`, made
    // once per test program in a folder of its own.
    static QString seededFolder(int year, const QString& seedFolder)
    {
        static std::mutex lock;
        static std::map<std::pair<int, QString>, std::unique_ptr<QTemporaryDir>> known;
        const std::lock_guard<std::mutex> guard(lock);
        std::unique_ptr<QTemporaryDir>& folder = known[{year, seedFolder}];
        if (!folder) {
            auto made = std::make_unique<QTemporaryDir>();
            if (!made->isValid())
                throw std::runtime_error("cannot create a temporary folder");
            {
                ExerciseFixture fx(year, made->path());
                ExerciseFixture::runScriptFolder(fx.host(), seedFolder);
            }
            folder = std::move(made);
        }
        return folder->path();
    }
    // A copy of the seeded exercise's files for one run.
    static std::unique_ptr<QTemporaryDir> seededCopy(int year, const QString& seedFolder)
    {
        return ExerciseFixture::copyOfExercise(seededFolder(year, seedFolder));
    }

    void start(const std::vector<int>& entities)
    {
        m_dm = createGeneratorDataModule(m_year, m_fx.host());
        m_dm->setView(&m_view);
        m_dm->setDataFolder(m_out.path() + u'/');
        m_dm->setCodeTablesFolder(m_fx.tablesFolder());
        m_setup.folder = m_out.path() + u'/';
        m_setup.entities = entities;
        setMonth(3);
        m_dm->resetErrorLog();
        registerAllWriters();
    }

public:
    // Starts again as a new run on the same databases, which stay attached:
    // a new data module (nothing the last one read once and kept for the
    // run is left), an empty output folder, no message nor status label
    // shown, court unit 201001 for `entities` in March.
    void restart(const std::vector<int>& entities)
    {
        m_dm->setView(nullptr);
        m_dm.reset();
        QDir(m_out.path()).removeRecursively();
        QDir().mkpath(m_out.path());
        m_messages.reset();
        m_messages = std::make_unique<ScopedScriptedMessages>();
        m_view.labels.clear();
        m_setup = gentest::RunSetup{};
        start(entities);
    }

    ExerciseFixture& fx() { return m_fx; }
    GeneratorDataModule& dm() { return *m_dm; }
    int year() const { return m_year; }
    void exec(const QString& sql) { m_fx.exec(sql); }

    // The period: a month, a single day in daily mode, or any span.
    void setPeriod(const QDate& first, const QDate& last, bool daily = false)
    {
        m_setup.first = first;
        m_setup.last = last;
        m_setup.daily = daily;
        m_setup.index = daily ? -1 : last.month() + 1;
        gentest::prepareRun(*m_dm, m_setup);
    }
    void setMonth(int month) { prepare(gentest::month(m_setup, m_year, month)); }
    void setDay(int month, int day) { prepare(gentest::day(m_setup, QDate(m_year, month, day))); }
    void setConsolidated(bool on) { m_dm->vars().wConsolidado = m_setup.consolidated = on; }
    // Runs for another court unit (as typed) and its entities; the first is
    // the entity of the run.
    void setCourtUnit(const QString& code, const std::vector<int>& entities)
    {
        m_setup.unit = code;
        m_setup.entities = entities;
        gentest::prepareRun(*m_dm, m_setup);
    }

    // Runs one writer by its id and returns its file's lines (without
    // CR LF); empty when there is no file.
    QStringList run(const QString& writer)
    {
        const WriterFn* fn = WriterRegistry::instance().find(m_year, writer);
        if (!fn)
            throw std::runtime_error(("no writer " + writer).toStdString());
        (*fn)(*m_dm);
        return lines(writer);
    }
    // Runs the boxes of these writers through the data module's run loop.
    GeneratorDataModule::RunOutcome runBoxes(const QStringList& writers)
    {
        std::set<int> boxes;
        for (const QString& w : writers)
            boxes.insert(m_dm->layout().boxOfWriter(w));
        return m_dm->runWriters(boxes);
    }

    // The layout's name of the writer's file, and where the run puts it.
    QString fileName(const QString& writer) const { return gentest::fileNameOf(*m_dm, writer); }
    QString path(const QString& writer) const { return m_dm->vars().wCaminhoPrefixo + fileName(writer); }
    bool fileExists(const QString& writer) const { return QFile::exists(path(writer)); }
    QByteArray bytes(const QString& writer) const { return gentest::fileBytes(path(writer)); }
    QStringList lines(const QString& writer) const { return gentest::crlfRecordsOf(bytes(writer)); }

    // The status row of a file (its caption is wPrefixo and the file name,
    // in whatever case), nullptr when the run has none.
    const StatusRow* statusRow(const QString& writer) const
    {
        const QString caption = m_dm->vars().wPrefixo + fileName(writer);
        for (const StatusRow& r : m_dm->statusList().rows())
            if (r.caption.compare(caption, Qt::CaseInsensitive) == 0)
                return &r;
        return nullptr;
    }
    const std::vector<ErrorLogRow>& errors() { return m_dm->errorLog().rows(); }

    // A total the test computes from the source rows by a query of its
    // own (its first column, NULL as nothing), in cents, :DE and :ATE (where
    // it asks for them) bound to the first and last day of March.
    qint64 sourceCents(const QString& sql)
    {
        Query q(m_fx.host(), sql);
        if (q.paramNames().contains(QStringLiteral("DE")))
            q.setParam(QStringLiteral("DE"), DbValue(QDate(m_year, 3, 1)));
        if (q.paramNames().contains(QStringLiteral("ATE")))
            q.setParam(QStringLiteral("ATE"), DbValue(QDate(m_year, 3, 31)));
        q.open();
        if (q.eof() || q.value(0).isNull())
            return 0;
        return q.value(0).asDecimal().rescaled(2).units();
    }
    // Every message shown during the run.
    QStringList messages() const { return (*m_messages)->texts(); }
    // The status labels the writers showed, in order.
    const QStringList& labels() const { return m_view.labels; }

private:
    void prepare(const gentest::RunSetup& s)
    {
        m_setup = s;
        gentest::prepareRun(*m_dm, m_setup);
    }

    int m_year;
    gentest::RunSetup m_setup;
    std::unique_ptr<QTemporaryDir> m_root; // a copy of the seeded exercise (none: laid out by the caller)
    ExerciseFixture m_fx;
    QTemporaryDir m_out;
    std::unique_ptr<ScopedScriptedMessages> m_messages = std::make_unique<ScopedScriptedMessages>();
    gentest::LabelRecorder m_view;
    std::unique_ptr<GeneratorDataModule> m_dm;
};

// A file's amounts in cents, added up: the amount (16 characters, comma
// for decimals) at the 1-based `position`, negative when it starts with
// "-" or when the record's sign field at `signPosition` says "2";
// `absolute` adds every amount as positive.
inline qint64 fileCents(const QStringList& lines, int position, int signPosition = 0, bool absolute = false)
{
    qint64 total = 0;
    for (const QString& l : lines) {
        QString v = l.mid(position - 1, 16);
        const bool negative = v.startsWith(u'-') || (signPosition > 0 && l.at(signPosition - 1) == u'2');
        v.remove(u'-').remove(u',');
        const qint64 cents = v.toLongLong();
        total += (negative && !absolute) ? -cents : cents;
    }
    return total;
}

// Whether an error row says `text`, in its error or its solution. An
// amount ("R$ 1.000,00") is the one the row keeps out of its file, named
// once in the log's form at the end of the error, without regard to sign
// (a reversal or a deduction keeps out a negative amount).
inline bool rowSays(const ErrorLogRow& e, const QString& text)
{
    if (text.startsWith(QStringLiteral("R$ "))) {
        const std::optional<Decimal> amount = ErrorLog::amountIn(e.erro);
        return amount && funcoes_tce::ValorEmReais(amount->isNegative() ? -*amount : *amount) == text;
    }
    return (e.erro + u' ' + e.solucao).contains(text);
}

using gentest::blanks;
using gentest::pad;
using gentest::right;
