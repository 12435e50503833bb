#include "ShapeExercise.h"

#include "MoneyFiles.h"
#include "CaseClock.h"

#include "generation/GeneratorDriver.h"
#include "generation/GeneratorTestSupport.h"
#include "platform/db/Query.h"
#include "shell/pcasp/TPCASP.h"
#include "shell/pcasp/TPCASPDataZOBE.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QUuid>
#include <map>
#include <mutex>
#include <stdexcept>
#include <unistd.h>

namespace shapes {

namespace {

// The demo's rows the court refuses on purpose in March (README), taken
// away or put right, so that the money files of the prepared demo are
// accepted as they stand.
const char* const kDeliberateErrorsPutRight[] = {
    // The carried-over commitments the court rejects (keys 5091 to 5099 and
    // 6091 to 6099: a liquidation without invoice number, a cancellation of
    // a commitment the exercise lacks, a sub-element the court does not
    // take), as the carried-over tests take them away.
    "DELETE FROM STUB_CALCULA_APAGAR WHERE PKEMP BETWEEN 5091 AND 5099 OR PKEMP BETWEEN 6091 AND 6099",
    "DELETE FROM DESSUB WHERE PKEMP BETWEEN 5091 AND 5099 OR PKEMP BETWEEN 6091 AND 6099",
    "DELETE FROM DESPES WHERE PKEMP BETWEEN 5091 AND 5099 OR PKEMP BETWEEN 6091 AND 6099",
    // The revenue line whose source of funds and complementary code the
    // court refuses, and the extra-budget entry under a court code its
    // table lacks (both of the 20th).
    "DELETE FROM RECEIT WHERE NLANC IN (9005, 9205)",
    // The suppliers without CPF or CNPJ of two commitments of the 15th.
    "UPDATE DESFOR SET INSMF = '123.456.789-09' WHERE COALESCE(TRIM(INSMF), '') = ''",
    // The other entities' deliberate errors, which the runs of other
    // entities and the consolidated export meet: the chamber's extra-budget
    // revenue line not yet related to the court's codes (the run stops at
    // the extra-budget revenue and asks for it), and the pension fund's
    // change of an appropriation under a kind of update the court has no
    // code for (a supplementary credit here).
    "UPDATE RECDIS SET COD_TCE = '21881010' WHERE FICHA = 9104 AND COD_TCE IS NULL",
    "UPDATE DESALD SET IE = 1 WHERE PK_DESALD = 4 AND IE = 6",
    // The journal's entry row of a ledger account of type 1 without a
    // financial-surplus indicator (its detail key comes out empty).
    "UPDATE CONDIA_TCE SET ISF = 'F' WHERE SEQUENCIA = 3 AND ISF IS NULL",
};

// The demo's rows a layout year's court refuses though the demo does not
// mean it to: the seeds keep the sources of funds as 2023 on has them
// (group and code, "5001001"), which the register of commitments carried
// over of 2020 writes in four positions; a host of 2020 kept the four-digit
// code ("1001").
struct OfAYear {
    int year;
    const char* sql;
};
const OfAYear kYearsOwnRows[] = {
    {2020, "UPDATE DESDIS SET FONGRUPO = '1', FONCODIGO = '001' WHERE FONGRUPO = '500' AND FONCODIGO = '1001'"},
};

// What each file of a movement belongs to, as the exercise holds it before
// any shape: the source totals read it from these copies, never from the
// registers a shape may take rows away from.
const char* const kClassification[] = {
    "CREATE TABLE ZZ_DESDIS (FICHA INTEGER, EMPRESA INTEGER, EXTRA VARCHAR(5), BALCO VARCHAR(40), RPROC VARCHAR(5))",
    "INSERT INTO ZZ_DESDIS SELECT FICHA, EMPRESA, EXTRA, BALCO, RPROC FROM DESDIS",
    "CREATE TABLE ZZ_RECDIS (FICHA INTEGER, EMPRESA INTEGER, EXTRA VARCHAR(5), CODRE VARCHAR(40))",
    "INSERT INTO ZZ_RECDIS SELECT FICHA, EMPRESA, EXTRA, CODRE FROM RECDIS",
    "CREATE TABLE ZZ_RECTAB (CODRE VARCHAR(40), TIPO VARCHAR(5))",
    "INSERT INTO ZZ_RECTAB SELECT CODRE, TIPO FROM RECTAB",
    "CREATE TABLE ZZ_DESCON (CONTA VARCHAR(40), EMPRESA INTEGER, BALCO VARCHAR(40), DATA_ENCERRA DATE, DTLAN DATE,"
    " DT_INSERIR DATE)",
    "INSERT INTO ZZ_DESCON SELECT CONTA, EMPRESA, BALCO, DATA_ENCERRA, DTLAN, DT_INSERIR FROM DESCON",
    "CREATE TABLE ZZ_TABEMPRESA (EMPRESA INTEGER, CODAUDESP INTEGER)",
    "INSERT INTO ZZ_TABEMPRESA SELECT EMPRESA, CODAUDESP FROM TABEMPRESA",
};

void prepare(ExerciseFixture& demo)
{
    // As the seed's statements (runScript): the rows changed here leave no
    // old versions for the collector to free later, so every preparation
    // puts the rows in the same places.
    for (const char* sql : kDeliberateErrorsPutRight)
        ExerciseFixture::runScript(demo.host(), QString::fromLatin1(sql));
    for (const OfAYear& r : kYearsOwnRows)
        if (r.year == demo.year())
            ExerciseFixture::runScript(demo.host(), QString::fromLatin1(r.sql));
    for (const char* sql : kClassification)
        demo.host().executeRaw(QString::fromLatin1(sql));
    snapshotSourceTables(demo.host());
}

void copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = QDir(from).relativeFilePath(file);
        if (relative == QLatin1String("ZOBE.INI"))
            continue; // names the prepared demo's folder: the copy writes its own
        const QString target = to + u'/' + relative;
        QDir().mkpath(QFileInfo(target).absolutePath());
        // The databases are copied: the exercise's, which the shapes change,
        // and the accounting-plan database the journal's entries read (a
        // database is opened by one program at a time, and the shard
        // programs run side by side). The court's code tables are only
        // read: they are linked.
        const QString name = QFileInfo(file).fileName();
        if (!name.endsWith(QLatin1String(".FDB"))) {
            if (!QFile::link(file, target))
                throw std::runtime_error(("cannot link " + file + " to " + target).toStdString());
            continue;
        }
        if (!QFile::copy(file, target))
            throw std::runtime_error(("cannot copy " + file + " to " + target).toStdString());
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    }
}

} // namespace

QString preparedDemo(int year)
{
    // Built once per version of the fixtures and of the preparation, and
    // kept beside the fixture templates: test programs running side by side
    // (one per shard or case) copy it instead of seeding the demo again. It
    // appears under its final name only when complete.
    static std::mutex lock;
    static std::map<int, QString> known;
    std::lock_guard<std::mutex> guard(lock);
    if (const auto it = known.find(year); it != known.end())
        return it->second;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::number(year));
    const QString fixtures = QStringLiteral(ZOBE_FIXTURES_DIR);
    QStringList files;
    for (const char* folder : {"schema", "seed/demo"}) {
        QDirIterator it(fixtures + u'/' + QLatin1String(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    files.sort();
    for (const QString& f : files) {
        QFile file(f);
        if (file.open(QIODevice::ReadOnly)) {
            hash.addData(f.toUtf8());
            hash.addData(file.readAll());
        }
    }
    for (const char* sql : kDeliberateErrorsPutRight)
        hash.addData(QByteArray(sql));
    for (const OfAYear& r : kYearsOwnRows)
        hash.addData(QByteArray::number(r.year) + r.sql);
    for (const char* sql : kClassification)
        hash.addData(QByteArray(sql));
    hash.addData(sourceVersion());
    // The seeding's own version: a demo seeded before its rows' storage
    // order was made the same on every machine is not reused.
    hash.addData(QByteArray("seeded rows in a fixed storage order, v2"));
    const QString base = QDir::tempPath() + QStringLiteral("/zobetcepb-shapes-%1/").arg(getuid());
    QDir().mkpath(base);
    const QString target = base + QStringLiteral("demo-%1-%2").arg(year).arg(QString::fromLatin1(hash.result().toHex().left(16)));
    if (!QFile::exists(target + QStringLiteral("/ZOBE.INI"))) {
        const QString building = base + QUuid::createUuid().toString(QUuid::WithoutBraces);
        {
            ExerciseFixture demo(year, building);
            demo.seedDemo();
            prepare(demo);
        }
        if (!QDir().rename(building, target))
            QDir(building).removeRecursively(); // another program finished first
    }
    known[year] = target;
    return target;
}

DemoCopy::DemoCopy(int year)
{
    if (!m_folder.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    const QString from = preparedDemo(year);
    const clock::Phase copying("copy of the prepared demo");
    copyTree(from, m_folder.path());
}

ShapeRun::ShapeRun(int year) : DemoCopy(year), FileWriterRun(year, {1}, copyRoot())
{
    restart();
}

void ShapeRun::restart()
{
    if (m_started)
        FileWriterRun::restart({1});
    m_started = true;
    // The court's plan rules, as the generator window sets them (the
    // journal's accounting entries read their detail keys from them).
    dm().setPlanRules(std::make_shared<TPCASP>(QStringLiteral("PB"), QString::number(year()),
                                               std::make_shared<TPCASPDataZOBE>(&fx().host(), &fx().pcasp()), -1));
    dm().setRefusedFilesFolder(refusedFolder());
    // The files and the check ask the same statements again and again
    // within a case: the connection keeps them prepared (what they read
    // and give is the same; only preparing them again is saved).
    host().setKeepsStatements(true);
}

KeptRun::KeptRun(int year) : m_run(std::make_unique<ShapeRun>(year))
{
    m_monitor = std::make_unique<Connection>(m_run->host().params());
    // The run's plan rules close both of its connections each time a run
    // starts (TPCASP): an attachment of ours to each database keeps the
    // engine from closing the database itself, and from reading its
    // catalogue and filling its page cache again, at every case.
    m_monitor->ensureOpen();
    m_planHolder = std::make_unique<Connection>(m_run->fx().pcasp().params());
    m_planHolder->ensureOpen();
    Query tables(*m_monitor, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS"
                                            " WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL"));
    QStringList names;
    for (tables.open(); !tables.eof(); tables.next())
        names << tables.value(0).asString();
    tables.close();
    for (const QString& t : names)
        m_tables.insert(t, imageOf(*m_monitor, t));
    Query seqs(*m_monitor, QStringLiteral("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS"
                                          " WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
    for (seqs.open(); !seqs.eof(); seqs.next())
        m_sequenceNames << seqs.value(0).asString();
    seqs.close();
    m_sequences = sequences();
}

KeptRun::~KeptRun()
{
    if (m_run && m_run->host().inTransaction()) {
        try {
            m_run->host().rollback();
        } catch (...) {
            // Given up: the copy goes with the run.
        }
    }
    m_run.reset();
    m_monitor.reset();
    m_planHolder.reset();
}

// A table's rows as stored: each row's place and columns, in storage order
// (the names and types are the host's, never input), and, column by
// column, what each holds down the rows.
KeptRun::Image KeptRun::imageOf(Connection& c, const QString& table)
{
    Image image;
    QCryptographicHash h(QCryptographicHash::Sha1);
    QCryptographicHash places(QCryptographicHash::Sha1);
    std::vector<std::unique_ptr<QCryptographicHash>> columns;
    Query q(c, QStringLiteral("SELECT RDB$DB_KEY, T.* FROM \"%1\" T").arg(table));
    q.open();
    for (int i = 1; i < q.columnCount(); ++i) {
        image.columns << q.columns()[static_cast<std::size_t>(i)].name;
        columns.push_back(std::make_unique<QCryptographicHash>(QCryptographicHash::Sha1));
    }
    for (; !q.eof(); q.next()) {
        for (int i = 0; i < q.columnCount(); ++i) {
            const DbValue v = q.value(i);
            QByteArray text;
            switch (v.type()) {
            case DbValue::Type::Null: text = "\x01"; break;
            case DbValue::Type::Bytes: text = "\x02" + v.asBytes().toHex(); break;
            case DbValue::Type::Timestamp: text = "\x02" + v.asDateTime().toString(Qt::ISODateWithMs).toUtf8(); break;
            case DbValue::Type::Time: text = "\x02" + v.asTime().toString(Qt::ISODateWithMs).toUtf8(); break;
            default: text = "\x02" + v.asString().toUtf8(); break;
            }
            h.addData(text);
            if (i == 0)
                places.addData(text);
            else
                columns[static_cast<std::size_t>(i - 1)]->addData(text);
        }
        h.addData(QByteArray("\x03"));
        places.addData(QByteArray("\x03"));
    }
    image.digest = h.result();
    image.places = places.result();
    for (const auto& column : columns)
        image.columnDigests << column->result();
    return image;
}

QByteArray KeptRun::digestOf(const QString& table)
{
    return imageOf(*m_monitor, table).digest;
}

std::map<QString, std::optional<QSet<QString>>> KeptRun::changedColumns(const QSet<QString>& tables)
{
    std::map<QString, std::optional<QSet<QString>>> changed;
    for (const QString& t : tables) {
        const auto it = m_tables.find(t);
        if (it == m_tables.end()) {
            changed[t] = std::nullopt;
            continue;
        }
        const Image now = imageOf(m_run->host(), t);
        if (now.places != it->places || now.columns != it->columns) {
            changed[t] = std::nullopt;
            continue;
        }
        QSet<QString> columns;
        for (qsizetype i = 0; i < now.columns.size(); ++i)
            if (now.columnDigests[i] != it->columnDigests[i])
                columns.insert(now.columns[i]);
        changed[t] = columns;
    }
    return changed;
}

QList<qint64> KeptRun::sequences()
{
    QList<qint64> values;
    if (m_sequenceNames.isEmpty())
        return values;
    QStringList reads;
    for (const QString& n : m_sequenceNames)
        reads << QStringLiteral("GEN_ID(\"%1\", 0)").arg(n);
    Query q(*m_monitor, QStringLiteral("SELECT %1 FROM RDB$DATABASE").arg(reads.join(QStringLiteral(", "))));
    q.open();
    for (int i = 0; i < q.columnCount(); ++i)
        values << q.value(i).asString().toLongLong();
    return values;
}

// What the engine has written to its own tables (the schema, a sequence's
// definition): a statement of the schema runs in the case's transaction
// only at its commit, so a case whose shape or run writes the schema is not
// one a rolled-back transaction tries as a fresh copy does.
qint64 KeptRun::schemaWrites()
{
    return m_monitor
        ->scalar(QStringLiteral("SELECT SUM(R.MON$RECORD_INSERTS + R.MON$RECORD_UPDATES + R.MON$RECORD_DELETES)"
                                " FROM MON$TABLE_STATS T JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = T.MON$RECORD_STAT_ID"
                                " WHERE T.MON$STAT_GROUP = 0 AND T.MON$TABLE_NAME STARTING WITH 'RDB$'"))
        .asInt();
}

void KeptRun::begin()
{
    m_run->restart();
    m_writes = tableWrites(*m_monitor);
    m_schemaWrites = schemaWrites();
    m_run->host().startTransaction();
}

bool KeptRun::wroteTheSchema()
{
    return schemaWrites() != m_schemaWrites;
}

bool KeptRun::end()
{
    const clock::Phase undoing("undo: rollback and compare");
    try {
        m_run->host().rollback();
        const QList<qint64> now = sequences();
        for (qsizetype i = 0; i < now.size() && i < m_sequences.size(); ++i)
            if (now[i] != m_sequences[i])
                m_monitor->executeRaw(QStringLiteral("SET GENERATOR \"%1\" TO %2").arg(m_sequenceNames[i]).arg(m_sequences[i]));
        for (const QString& t : changedTables(m_writes, tableWrites(*m_monitor))) {
            const auto it = m_tables.find(t);
            if (it == m_tables.end() || digestOf(t) != it->digest) {
                m_held = false;
                break;
            }
        }
    } catch (const std::exception&) {
        m_held = false;
    }
    return m_held;
}

qint64 fileCents(ShapeRun& run, const QString& writer, const QStringList& lines, const QString& field)
{
    const gentest::AmountField amount = gentest::amountField(run.dm(), writer, field);
    qint64 total = 0;
    for (const QString& l : lines)
        total += Decimal::parse(l.mid(amount.offset, amount.width).trimmed().remove(u'-').replace(u',', u'.'))
                     .value_or(Decimal())
                     .rescaled(2)
                     .units();
    return total;
}

std::pair<qint64, qint64> monthsCommitmentsCheck(ShapeRun& run)
{
    auto dm = createGeneratorDataModule(run.year(), run.host());
    gentest::ScriptedDialogs dialogs;
    GeneratorContext context;
    context.host = &run.host();
    GeneratorDriver driver(*dm, context, dialogs);
    driver.VerificarConsistencia(QStringLiteral("03"), QDate(run.year(), 3, 31), false, QStringLiteral("1"));
    static const QRegularExpression v(QStringLiteral(
        "^V001: Total Empenhado R\\$ ([\\d.,-]+) diverge do total da Conta Contábil 52292xx R\\$ ([\\d.,-]+)$"));
    const auto cents = [](QString t) {
        return Decimal::parse(t.remove(u'.').replace(u',', u'.')).value_or(Decimal()).rescaled(2).units();
    };
    for (const QString& line : driver.verificaMemo().lines()) {
        const QRegularExpressionMatch m = v.match(line);
        if (m.hasMatch())
            return {cents(m.captured(1)), cents(m.captured(2))};
    }
    return {-1, -1};
}

} // namespace shapes
