// The run accounts for every movement row its money files read: a row that
// no file of its family sent nor refused, or that two of them sent, is named
// in the error log with its amount, and the family's files are refused. A
// row is known by its table and key, never by how its record writes. The
// demo, as make_demo builds it, has no such row in any layout year.

#include "fixtures/ExerciseFixture.h"
#include "generation/CourtFileWriter.h"
#include "generation/GeneratorDataModule.h"
#include "generation/GeneratorTestSupport.h"
#include "generation/RunLedger.h"
#include "generation/WriterRegistry.h"
#include "platform/db/Query.h"
#include "platform/services/MessageService.h"
#include "shell/LayoutYears.h"
#include "shell/pcasp/TPCASP.h"
#include "shell/pcasp/TPCASPDataZOBE.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// The ledger's own error rows (the writers' are left to their tests).
bool ledgerRow(const ErrorLogRow& r)
{
    return r.erro.contains(QStringLiteral("LIDO E NÃO ENVIADO EM NENHUM ARQUIVO NEM RECUSADO"))
           || r.erro.contains(QStringLiteral("MOVIMENTO ENVIADO MAIS DE UMA VEZ"));
}

std::vector<ErrorLogRow> ledgerErrors(GeneratorDataModule& dm)
{
    std::vector<ErrorLogRow> out;
    for (const ErrorLogRow& r : dm.errorLog().rows())
        if (ledgerRow(r))
            out.push_back(r);
    return out;
}

QStringList ledgerRows(GeneratorDataModule& dm)
{
    QStringList out;
    for (const ErrorLogRow& r : ledgerErrors(dm))
        out << r.id + QStringLiteral(" | ") + r.erro + QStringLiteral(" | ") + r.solucao;
    return out;
}

// A writer as a condition of its record source would make it: the real
// writer, but the rows `drop` picks are left out without a word.
class DroppingWriter : public CourtFileWriter {
public:
    DroppingWriter(GeneratorDataModule& dm, std::unique_ptr<CourtFileWriter> inner,
                   std::function<bool(const Query&)> drop, std::function<void(QString&)> edit = {})
        : CourtFileWriter(dm, edition()), m_inner(std::move(inner)), m_drop(std::move(drop)), m_edit(std::move(edit))
    {
    }
    WriterFile frame() const override { return m_inner->frame(); }
    const RecordLayout& record() const override { return m_inner->record(); }
    // The record source, as a statement that leaves something out would
    // read (`edit`: the text changed in place).
    SqlText recordSource() const override
    {
        SqlText t = m_inner->recordSource();
        if (m_edit)
            m_edit(t.sql);
        return t;
    }
    bool begin() override { return m_inner->begin(); }
    void prepare() override { m_inner->prepare(); }
    void checkRow(const Query& row, RowOutcome& out) override
    {
        m_inner->checkRow(row, out);
        if (m_drop(row)) {
            out.clear();
            out.skip();
        }
    }
    void end() override { m_inner->end(); }
    void explainRepeatedKey(RepeatedKey& r) override { m_inner->explainRepeatedKey(r); }
    HostRows hostRows() const override { return m_inner->hostRows(); }

private:
    static const FileEdition& edition()
    {
        static const FileEdition e;
        return e;
    }
    std::unique_ptr<CourtFileWriter> m_inner;
    std::function<bool(const Query&)> m_drop;
    std::function<void(QString&)> m_edit;
};

// Puts a writer of the registry in place of another for one layout year,
// for the life of the object.
class SwappedWriter {
public:
    SwappedWriter(int year, const QString& writer, WriterRegistry::Entry entry) : m_year(year), m_writer(writer)
    {
        registerAllWriters();
        m_old = *WriterRegistry::instance().entry(year, writer);
        WriterRegistry::instance().add(year, writer, std::move(entry));
    }
    ~SwappedWriter() { WriterRegistry::instance().add(m_year, m_writer, m_old); }

private:
    int m_year;
    QString m_writer;
    WriterRegistry::Entry m_old;
};

// The file of `writer` of the year, with the rows `drop` picks left out
// and its record source changed by `edit`.
WriterRegistry::Entry dropping(int year, const QString& writer, std::function<bool(const Query&)> drop,
                               std::function<void(QString&)> edit = {})
{
    registerAllWriters();
    const WriterRegistry::Entry* real = WriterRegistry::instance().entry(year, writer);
    WriterRegistry::Entry e;
    const WriterMaker make = real->make;
    e.make = [make, drop, edit](GeneratorDataModule& dm) -> std::unique_ptr<CourtFileWriter> {
        return std::make_unique<DroppingWriter>(dm, make(dm), drop, edit);
    };
    e.run = [make, drop, edit, writer](GeneratorDataModule& dm) {
        DroppingWriter w(dm, make(dm), drop, edit);
        runCourtFile(dm, writer, w);
    };
    return e;
}

// The liquidations file of the year, with the rows `drop` picks left out.
WriterRegistry::Entry droppingLiquidations(int year, std::function<bool(const Query&)> drop)
{
    return dropping(year, QStringLiteral("GerarLiquidacao"), std::move(drop));
}

class LedgerRun {
public:
    LedgerRun(int year) : m_year(year), m_fx(year, m_tmp.filePath(QStringLiteral("demo"))) { m_fx.seedDemo(); }

    ExerciseFixture& fx() { return m_fx; }

    // Every file of the year (or those of `only`) over the period.
    std::unique_ptr<GeneratorDataModule> run(gentest::RunSetup s, const std::set<QString>& only = {})
    {
        registerAllWriters();
        s.folder = m_tmp.filePath(QStringLiteral("saida%1/").arg(++m_runs));
        QDir().mkpath(s.folder);
        ScopedScriptedMessages messages;
        auto dm = createGeneratorDataModule(m_year, m_fx.host());
        dm->setView(&m_view);
        dm->setDataFolder(s.folder);
        dm->setCodeTablesFolder(m_fx.tablesFolder());
        const QString state =
            m_fx.host().scalar(QStringLiteral("SELECT FIRST 1 EST FROM CADCLI")).asString().trimmed();
        dm->setPlanRules(std::make_shared<TPCASP>(
            state, QString::number(m_year), std::make_shared<TPCASPDataZOBE>(&m_fx.host(), &m_fx.pcasp()), -1));
        gentest::prepareRun(*dm, s);
        dm->resetErrorLog();
        std::set<int> boxes;
        for (int b = 0; b < dm->layout().boxCount(); ++b) {
            const QString& w = dm->layout().box(b)->writer;
            if (!w.isEmpty() && (only.empty() || only.count(w)))
                boxes.insert(b);
        }
        dm->runWriters(boxes);
        dm->setView(nullptr);
        return dm;
    }

    static TStatusArquivo stateOf(GeneratorDataModule& dm, const QString& fileName)
    {
        // The caption is the period's prefix (digits) and the file's name:
        // "ReceitaExtra.txt" is not "EstornoReceitaExtra.TXT".
        for (const StatusRow& r : dm.statusList().rows())
            if (r.caption.endsWith(fileName, Qt::CaseInsensitive)
                && (r.caption.size() == fileName.size() || !r.caption.at(r.caption.size() - fileName.size() - 1).isLetter()))
                return r.state;
        return TStatusArquivo::stNaoGerado;
    }

private:
    int m_year;
    QTemporaryDir m_tmp;
    ExerciseFixture m_fx;
    gentest::LabelRecorder m_view;
    int m_runs = 0;
};

const std::set<QString> kLiquidationFamily{QStringLiteral("GerarLiquidacao"), QStringLiteral("GerarEstornoLiquidacao"),
                                           QStringLiteral("GerarLiquidacaoRestos"),
                                           QStringLiteral("GerarEstornoLiquidacaoRestos")};

// Copies a row of a host table under another value of one key column.
void copyRow(Connection& c, const QString& table, const QString& where, const QString& column, const QString& value)
{
    Query cols(c, QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T"
                                 " AND RDB$VIEW_CONTEXT IS NULL ORDER BY RDB$FIELD_POSITION"));
    cols.setParam(QStringLiteral("T"), DbValue(table));
    QStringList names;
    QStringList values;
    for (cols.open(); !cols.eof(); cols.next()) {
        const QString n = cols.value(0).asString();
        names << n;
        values << (n == column ? value : n);
    }
    cols.close();
    c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4")
                  .arg(table, names.join(u','), values.join(u','), where));
}

// ---------------------------------------------------------------- the demo

class LedgerDemo : public ::testing::TestWithParam<int> {};

// The demo's files account for every liquidation they read, in every
// period a user runs: no ledger row, and a month with every file ticked
// leaves no family unaccounted.
TEST_P(LedgerDemo, EveryLiquidationReadHasItsFate)
{
    const int year = GetParam();
    LedgerRun run(year);
    gentest::RunSetup consolidated = gentest::month({}, year, 3);
    consolidated.consolidated = true;
    gentest::RunSetup budget = gentest::month({}, year, 1);
    budget.index = 1;
    const std::pair<const char*, gentest::RunSetup> periods[] = {
        {"março", gentest::month({}, year, 3)},
        {"dia 15/03", gentest::day({}, QDate(year, 3, 15))},
        {"janeiro", gentest::month({}, year, 1)},
        {"orçamento", budget},
        {"consolidado", consolidated},
    };
    for (const auto& [name, period] : periods) {
        SCOPED_TRACE(name);
        const auto dm = run.run(period);
        const QStringList rows = ledgerRows(*dm);
        EXPECT_TRUE(rows.isEmpty()) << rows.join(u'\n').toStdString();
        // The extra-budget revenue gives up its file where an allocation is
        // not related to the court's codes (the consolidated export reads
        // every entity's): the run says it could not account for it.
        for (const QString& family : dm->ledger().familiesNotAccounted()) {
            EXPECT_EQ(family, QStringLiteral("RECEITAS EXTRAORÇAMENTÁRIAS"));
            EXPECT_EQ(run.stateOf(*dm, QStringLiteral("ReceitaExtra.txt")), TStatusArquivo::stNaoGerado);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LayoutYears, LedgerDemo, ::testing::Range(kFirstLayoutYear, kLastLayoutYear + 1));

// ------------------------------------------------------- seeded shapes

// A liquidation that the liquidations file leaves out without a word (as a
// condition of its record source would) is named with its key and amount,
// and the family's files end "Dados incorretos"; the rest of the run is
// untouched.
TEST(RunLedger, ARowNoFileSentNorRefusedIsNamedWithItsAmount)
{
    const int year = 2026;
    LedgerRun run(year);
    registerAllWriters();
    // The first liquidation the file reads.
    struct Dropped {
        QString pkemp, numsub;
        Decimal vadem;
        bool taken = false;
    };
    auto dropped = std::make_shared<Dropped>();
    SwappedWriter swap(year, QStringLiteral("GerarLiquidacao"), droppingLiquidations(year, [dropped](const Query& row) {
        if (!dropped->taken) {
            dropped->taken = true;
            dropped->pkemp = row.value(QStringLiteral("PKEMP")).asString().trimmed();
            dropped->numsub = row.value(QStringLiteral("NUMSUB")).asString().trimmed();
            dropped->vadem = row.value(QStringLiteral("VADEM")).asDecimal();
        }
        return row.value(QStringLiteral("PKEMP")).asString().trimmed() == dropped->pkemp
               && row.value(QStringLiteral("NUMSUB")).asString().trimmed() == dropped->numsub;
    }));
    const auto dm = run.run(gentest::month({}, year, 3));
    ASSERT_TRUE(dropped->taken);
    const QStringList rows = ledgerRows(*dm);
    ASSERT_EQ(rows.size(), 1) << rows.join(u'\n').toStdString();
    EXPECT_TRUE(rows[0].contains(QStringLiteral("(DESSUB %1/%2)").arg(dropped->pkemp, dropped->numsub)))
        << rows[0].toStdString();
    const ErrorLogRow named = ledgerErrors(*dm).front();
    EXPECT_EQ(named.valor, dropped->vadem);
    EXPECT_EQ(ErrorLog::amountIn(named.erro), dropped->vadem) << named.erro.toStdString();
    EXPECT_TRUE(named.solucao.contains(QStringLiteral("Liquidacao.txt"))) << named.solucao.toStdString();
    for (const QString& f : {QStringLiteral("Liquidacao.txt"), QStringLiteral("EstornoLiquidacao.txt"),
                             QStringLiteral("LiquidacaoRestos.txt"), QStringLiteral("EstornoLiquidacaoRestos.txt")}) {
        SCOPED_TRACE(f.toStdString());
        EXPECT_EQ(run.stateOf(*dm, f), TStatusArquivo::stDadosIncorretos);
        EXPECT_FALSE(QFile::exists(dm->vars().wCaminhoPrefixo + f));
    }
    EXPECT_EQ(run.stateOf(*dm, QStringLiteral("Pagamentos.txt")), TStatusArquivo::stGeradoComSucesso);
}

// Two liquidations that write alike (commitments stored under one number,
// one liquidation each with the same number, amount and day) are two rows
// of the ledger: the file refuses both, each with its fate; when the file
// leaves one of them out, that one alone is named.
TEST(RunLedger, RowsAlikeInTextAreKnownByTheirKeys)
{
    const int year = 2026;
    LedgerRun run(year);
    Connection& host = run.fx().host();
    const DbValue pk = host.scalar(QStringLiteral(
        "SELECT FIRST 1 L.PKEMP FROM DESSUB L JOIN DESPES D ON D.PKEMP = L.PKEMP JOIN DESDIS B ON B.FICHA = D.FICHA"
        " WHERE L.DATAE >= '2026-03-01' AND L.DATAE < '2026-04-01' AND L.VADEM > 0 AND B.EXTRA = 'N'"
        " AND D.DATAE >= '2026-01-01' AND B.EMPRESA = 1 ORDER BY L.PKEMP"));
    ASSERT_FALSE(pk.isNull());
    const QString twin = host.scalar(QStringLiteral("SELECT MAX(PKEMP) + 1000 FROM DESPES")).asString().trimmed();
    copyRow(host, QStringLiteral("DESPES"), QStringLiteral("PKEMP = %1").arg(pk.asString()), QStringLiteral("PKEMP"), twin);
    copyRow(host, QStringLiteral("DESSUB"),
            QStringLiteral("PKEMP = %1 AND DATAE >= '2026-03-01' AND DATAE < '2026-04-01' AND VADEM > 0").arg(pk.asString()),
            QStringLiteral("PKEMP"), twin);
    {
        const auto dm = run.run(gentest::month({}, year, 3), kLiquidationFamily);
        const QStringList rows = ledgerRows(*dm);
        EXPECT_TRUE(rows.isEmpty()) << rows.join(u'\n').toStdString();
        EXPECT_EQ(run.stateOf(*dm, QStringLiteral("Liquidacao.txt")), TStatusArquivo::stDadosIncorretos);
    }
    SwappedWriter swap(year, QStringLiteral("GerarLiquidacao"), droppingLiquidations(year, [twin](const Query& row) {
        return row.value(QStringLiteral("PKEMP")).asString().trimmed() == twin;
    }));
    const auto dm = run.run(gentest::month({}, year, 3), kLiquidationFamily);
    const QStringList rows = ledgerRows(*dm);
    ASSERT_FALSE(rows.isEmpty());
    for (const QString& r : rows)
        EXPECT_TRUE(r.contains(QStringLiteral("(DESSUB %1/").arg(twin))) << r.toStdString();
}

// A row sent by two files of its family is named once, with the two files:
// here the carried-over liquidations' file made to send the exercise's
// (whose own liquidations carried over then reach no file, and are named
// so).
TEST(RunLedger, ARowSentTwiceWithinItsFamilyIsNamed)
{
    const int year = 2026;
    LedgerRun run(year);
    registerAllWriters();
    const WriterRegistry::Entry* real = WriterRegistry::instance().entry(year, QStringLiteral("GerarLiquidacao"));
    const WriterMaker make = real->make;
    WriterRegistry::Entry both;
    both.make = make;
    both.run = [make](GeneratorDataModule& dm) {
        const std::unique_ptr<CourtFileWriter> w = make(dm);
        runCourtFile(dm, QStringLiteral("GerarLiquidacaoRestos"), *w);
    };
    SwappedWriter swap(year, QStringLiteral("GerarLiquidacaoRestos"), both);
    const auto dm = run.run(gentest::month({}, year, 3), kLiquidationFamily);
    int twice = 0;
    for (const ErrorLogRow& r : ledgerErrors(*dm)) {
        if (!r.erro.contains(QStringLiteral("MOVIMENTO ENVIADO MAIS DE UMA VEZ")))
            continue;
        ++twice;
        EXPECT_TRUE(r.solucao.contains(QStringLiteral("Liquidacao.txt E LiquidacaoRestos.txt"))) << r.solucao.toStdString();
        EXPECT_TRUE(r.valor.has_value());
    }
    EXPECT_GT(twice, 0) << ledgerRows(*dm).join(u'\n').toStdString();
    EXPECT_EQ(run.stateOf(*dm, QStringLiteral("Liquidacao.txt")), TStatusArquivo::stDadosIncorretos);
    EXPECT_EQ(run.stateOf(*dm, QStringLiteral("LiquidacaoRestos.txt")), TStatusArquivo::stDadosIncorretos);
}

// A revenue entry that a file of its family leaves out without a word is
// named with its key and amount, and the family's files end "Dados
// incorretos": a retention (a record adds its entries: one of a single
// entry is dropped), an extra-budget revenue entry, a budget revenue entry.
struct RevenueDrop {
    const char* writer;
    const char* key;     // the row's column with the entry's number (or the list of them)
    const char* amount;  // the row's column with its amount
    std::vector<const char*> files;  // the family's files
};

class RevenueLedgerDrop : public ::testing::TestWithParam<RevenueDrop> {};

TEST_P(RevenueLedgerDrop, AnEntryNoFileSentNorRefusedIsNamedWithItsAmount)
{
    const RevenueDrop& c = GetParam();
    const int year = 2026;
    LedgerRun run(year);
    struct Dropped {
        QString key;
        Decimal amount;
    };
    auto dropped = std::make_shared<Dropped>();
    const QString keyColumn = QString::fromLatin1(c.key);
    const QString amountColumn = QString::fromLatin1(c.amount);
    SwappedWriter swap(year, QString::fromLatin1(c.writer),
                       dropping(year, QString::fromLatin1(c.writer), [=](const Query& row) {
                           const QString key = row.value(keyColumn).asString().trimmed();
                           if (dropped->key.isEmpty() && !key.contains(u',')
                               && row.value(amountColumn).asDecimal() != Decimal()) {
                               dropped->key = key;
                               dropped->amount = row.value(amountColumn).asDecimal();
                           }
                           return key == dropped->key;
                       }));
    const auto dm = run.run(gentest::month({}, year, 3));
    ASSERT_FALSE(dropped->key.isEmpty()) << "the demo has no row of " << c.writer;
    const QStringList rows = ledgerRows(*dm);
    ASSERT_EQ(rows.size(), 1) << rows.join(u'\n').toStdString();
    EXPECT_TRUE(rows[0].contains(QStringLiteral("(RECEIT %1)").arg(dropped->key))) << rows[0].toStdString();
    const ErrorLogRow named = ledgerErrors(*dm).front();
    const Decimal size = dropped->amount.isNegative() ? -dropped->amount : dropped->amount;
    EXPECT_EQ(named.valor, size);
    EXPECT_EQ(ErrorLog::amountIn(named.erro), size) << named.erro.toStdString();
    for (const char* f : c.files) {
        SCOPED_TRACE(f);
        EXPECT_TRUE(named.solucao.contains(QString::fromLatin1(f))) << named.solucao.toStdString();
        EXPECT_EQ(run.stateOf(*dm, QString::fromLatin1(f)), TStatusArquivo::stDadosIncorretos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Families, RevenueLedgerDrop,
    ::testing::Values(
        RevenueDrop{"GerarRetencao", "LEDGER_KEYS", "VAREC",
                    {"Retencao.txt", "EstornoRetencao.txt", "RetencaoRestos.txt", "EstornoRetencaoRestos.txt"}},
        RevenueDrop{"GerarReceitaExtra", "NUMRECEITA", "VAREC", {"ReceitaExtra.txt", "EstornoReceitaExtra.txt"}},
        RevenueDrop{"GerarReceitaOrcamentaria", "NLANC", "VAREC", {"ReceitaOrcamentaria.txt"}}),
    [](const ::testing::TestParamInfo<RevenueDrop>& i) { return std::string(i.param.writer); });

// Two entries a record adds (a second retention of one liquidation, of one
// type, on the same day; a second entry of a revenue line whose level of
// the period a code's record sends) are each accounted for: the record
// names both, and a statement that loses one from its list has that one
// named, alone, with its amount.
struct AddedEntries {
    int year;
    const char* writer;
    const char* entry;  // a RECEIT row of the record's (a condition on A)
    const char* list;   // the list of the record source's text
    const char* listWithout;  // the same, without the entry %1
};

class RevenueLedgerList : public ::testing::TestWithParam<AddedEntries> {};

TEST_P(RevenueLedgerList, EachEntryAddedIntoARecordIsAccountedFor)
{
    const AddedEntries& c = GetParam();
    LedgerRun run(c.year);
    Connection& host = run.fx().host();
    const DbValue nlanc = host.scalar(QStringLiteral("SELECT FIRST 1 A.NLANC FROM RECEIT A WHERE %1 ORDER BY A.NLANC")
                                          .arg(QString::fromLatin1(c.entry).arg(c.year)));
    ASSERT_FALSE(nlanc.isNull());
    const QString twin = host.scalar(QStringLiteral("SELECT MAX(NLANC) + 1000 FROM RECEIT")).asString().trimmed();
    copyRow(host, QStringLiteral("RECEIT"), QStringLiteral("NLANC = %1").arg(nlanc.asString()), QStringLiteral("NLANC"),
            twin);
    const Decimal amount = host.scalar(QStringLiteral("SELECT VAREC FROM RECEIT WHERE NLANC = %1").arg(twin)).asDecimal();
    registerAllWriters();
    const RunLedger::Family* family = RunLedger::familyOf(QString::fromLatin1(c.writer));
    ASSERT_NE(family, nullptr);
    std::set<QString> files;
    for (const QString& w : family->writers)
        files.insert(w);
    {
        const auto dm = run.run(gentest::month({}, c.year, 3), files);
        const QStringList rows = ledgerRows(*dm);
        EXPECT_TRUE(rows.isEmpty()) << rows.join(u'\n').toStdString();
    }
    const QString list = QString::fromLatin1(c.list);
    const QString without = QString::fromLatin1(c.listWithout).arg(twin);
    SwappedWriter swap(c.year, QString::fromLatin1(c.writer),
                       dropping(c.year, QString::fromLatin1(c.writer), [](const Query&) { return false; },
                                [list, without](QString& sql) {
                                    ASSERT_TRUE(sql.contains(list)) << sql.toStdString();
                                    sql.replace(list, without);
                                }));
    const auto dm = run.run(gentest::month({}, c.year, 3), files);
    const std::vector<ErrorLogRow> named = ledgerErrors(*dm);
    ASSERT_EQ(named.size(), 1u) << ledgerRows(*dm).join(u'\n').toStdString();
    EXPECT_TRUE(named[0].erro.contains(QStringLiteral("(RECEIT %1)").arg(twin))) << named[0].erro.toStdString();
    EXPECT_EQ(named[0].valor, amount.isNegative() ? -amount : amount);
}

INSTANTIATE_TEST_SUITE_P(
    Families, RevenueLedgerList,
    ::testing::Values(
        // A retention of the exercise's commitment, of March.
        AddedEntries{2026, "GerarRetencao",
                     "A.VAREC > 0 AND A.PKEMP IS NOT NULL AND A.DTLAN >= '%1-03-01' AND A.DTLAN < '%1-04-01'"
                     " AND EXISTS (SELECT 1 FROM DESPES B WHERE B.PKEMP = A.PKEMP AND B.DATAE >= '%1-01-01')",
                     "LIST(NLANC)", "LIST(NULLIF(NLANC, %1))"},
        // An entry of a budget revenue line of March, whose level a code's
        // record sends.
        AddedEntries{2022, "GerarReceitaOrcamentaria",
                     "A.VAREC > 0 AND A.DTLAN >= '%1-03-01' AND A.DTLAN < '%1-04-01' AND A.FICHADEDUZ IS NULL"
                     " AND EXISTS (SELECT 1 FROM RECDIS R WHERE R.FICHA = A.FICHA AND R.EXTRA = 'N'"
                     " AND R.CODRE NOT LIKE '9510%')",
                     "SELECT LIST(X.NLANC)", "SELECT LIST(NULLIF(X.NLANC, %1))"}),
    [](const ::testing::TestParamInfo<AddedEntries>& i) { return std::string(i.param.writer); });

// A deduction on a revenue code marked not valid was left out of the budget
// revenue by a condition of its record source: it is refused with its
// amount, and the ledger has nothing left to name.
TEST(RunLedger, ADeductionOnACodeNotValidIsRefusedWithItsAmount)
{
    const int year = 2026;
    LedgerRun run(year);
    Connection& host = run.fx().host();
    Query q(host, QStringLiteral("SELECT FIRST 1 A.VAREC, D.CODRE FROM RECEIT A JOIN RECDIS L ON L.FICHA = A.FICHA"
                                 " JOIN RECORC_DEDUCOES D ON D.FICHA = A.FICHADEDUZ WHERE L.CODRE LIKE '9510%'"
                                 " AND A.DTLAN >= '2026-03-01' AND A.DTLAN < '2026-04-01' ORDER BY A.NLANC"));
    q.open();
    ASSERT_FALSE(q.eof());
    const Decimal amount = -q.value(QStringLiteral("VAREC")).asDecimal();
    const QString code = q.value(QStringLiteral("CODRE")).asString().trimmed();
    q.close();
    host.execute(QStringLiteral("UPDATE RECTAB SET VALIDO = 'n' WHERE CODRE = '%1'").arg(code));
    const auto dm = run.run(gentest::month({}, year, 3), {QStringLiteral("GerarReceitaOrcamentaria")});
    EXPECT_TRUE(ledgerRows(*dm).isEmpty()) << ledgerRows(*dm).join(u'\n').toStdString();
    bool named = false;
    for (const ErrorLogRow& r : dm->errorLog().rows())
        named = named || (r.erro.contains(QStringLiteral("MARCADA COMO NÃO VÁLIDA")) && r.erro.contains(code) && r.valor == amount);
    EXPECT_TRUE(named);
    EXPECT_EQ(run.stateOf(*dm, QStringLiteral("ReceitaOrcamentaria.txt")), TStatusArquivo::stDadosIncorretos);
}

// A family ticked in part is not accounted for, and the run says which;
// one not ticked at all is none of the run's business.
TEST(RunLedger, AFamilyTickedInPartIsSaid)
{
    const int year = 2026;
    LedgerRun run(year);
    const auto part = run.run(gentest::month({}, year, 3), {QStringLiteral("GerarLiquidacao")});
    EXPECT_EQ(part->ledger().familiesNotAccounted(), QStringList{QStringLiteral("LIQUIDAÇÕES")});
    EXPECT_TRUE(ledgerRows(*part).isEmpty());
    const auto none = run.run(gentest::month({}, year, 3), {QStringLiteral("GerarPagamentos")});
    EXPECT_EQ(none->ledger().familiesNotAccounted(), QStringList{});
    const auto whole = run.run(gentest::month({}, year, 3), kLiquidationFamily);
    EXPECT_EQ(whole->ledger().familiesNotAccounted(), QStringList{});
}

} // namespace
