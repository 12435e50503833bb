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
#include <map>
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
// writer, but the rows `drop` picks are left out without a word, and its
// record source changed by `narrow` where given (a host row a grouped row
// adds up left out of it).
class DroppingWriter : public CourtFileWriter {
public:
    DroppingWriter(GeneratorDataModule& dm, std::unique_ptr<CourtFileWriter> inner,
                   std::function<bool(const Query&)> drop, std::function<void(SqlText&)> narrow = {})
        : CourtFileWriter(dm, edition()), m_inner(std::move(inner)), m_drop(std::move(drop)), m_narrow(std::move(narrow))
    {
    }
    WriterFile frame() const override { return m_inner->frame(); }
    const RecordLayout& record() const override { return m_inner->record(); }
    SqlText recordSource() const override
    {
        SqlText s = m_inner->recordSource();
        if (m_narrow)
            m_narrow(s);
        return s;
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
    std::function<void(SqlText&)> m_narrow;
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
// (and its record source narrowed by `narrow`).
WriterRegistry::Entry dropping(int year, const QString& writer, std::function<bool(const Query&)> drop,
                               std::function<void(SqlText&)> narrow = {})
{
    registerAllWriters();
    const WriterRegistry::Entry* real = WriterRegistry::instance().entry(year, writer);
    WriterRegistry::Entry e;
    const WriterMaker make = real->make;
    e.make = [make, drop, narrow](GeneratorDataModule& dm) -> std::unique_ptr<CourtFileWriter> {
        return std::make_unique<DroppingWriter>(dm, make(dm), drop, narrow);
    };
    e.run = [make, drop, narrow, writer](GeneratorDataModule& dm) {
        DroppingWriter w(dm, make(dm), drop, narrow);
        runCourtFile(dm, writer, w);
    };
    return e;
}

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

const std::set<QString> kPaymentFamily{QStringLiteral("GerarPagamentos"), QStringLiteral("GerarEstornoPagamento"),
                                       QStringLiteral("GerarPagamentosRestos"),
                                       QStringLiteral("GerarEstornoPagamentoRestos"), QStringLiteral("GerarDespesaExtra")};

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
        EXPECT_TRUE(dm->ledger().familiesNotAccounted().isEmpty())
            << dm->ledger().familiesNotAccounted().join(u',').toStdString();
        for (const QString& family : dm->ledger().familiesGivenUp()) {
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

// Two payment shares of one payment, day, account and cheque are one
// record of the payments file, its list of host rows naming both: each is
// accounted for. When the record source leaves one of them out (a
// condition that drops it), the record is written with the other and the
// one left out alone is named, with its key and amount.
TEST(RunLedger, EachShareARecordAddsUpIsAccountedFor)
{
    const int year = 2026;
    LedgerRun run(year);
    Connection& host = run.fx().host();
    const DbValue item = host.scalar(QStringLiteral(
        "SELECT FIRST 1 A.ITEM FROM RATEIO_PAGAMENTO A JOIN DESPES D ON D.PKEMP = A.PKEMP"
        " JOIN DESDIS B ON B.FICHA = D.FICHA JOIN DESCON K ON K.CONTA = A.CONTA"
        " WHERE A.DTLAN >= '2026-03-01' AND A.DTLAN < '2026-04-01' AND A.VALOR > 0 AND B.EXTRA = 'N'"
        " AND D.DATAE >= '2026-01-01' AND B.EMPRESA = 1 AND COALESCE(TRIM(A.CHEQN), '') <> 'DESCONTO'"
        " ORDER BY A.ITEM"));
    ASSERT_FALSE(item.isNull());
    const QString twin = host.scalar(QStringLiteral("SELECT MAX(ITEM) + 1 FROM RATEIO_PAGAMENTO")).asString().trimmed();
    copyRow(host, QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("ITEM = %1").arg(item.asString()),
            QStringLiteral("ITEM"), twin);
    const Decimal valor =
        host.scalar(QStringLiteral("SELECT VALOR FROM RATEIO_PAGAMENTO WHERE ITEM = %1").arg(twin)).asDecimal();
    {
        const auto dm = run.run(gentest::month({}, year, 3), kPaymentFamily);
        const QStringList rows = ledgerRows(*dm);
        EXPECT_TRUE(rows.isEmpty()) << rows.join(u'\n').toStdString();
        EXPECT_EQ(run.stateOf(*dm, QStringLiteral("Pagamentos.txt")), TStatusArquivo::stGeradoComSucesso);
    }
    SwappedWriter swap(year, QStringLiteral("GerarPagamentos"),
                       dropping(year, QStringLiteral("GerarPagamentos"), [](const Query&) { return false; },
                                [twin](SqlText& s) {
                                    const QString from = QStringLiteral("WHERE (A.DTLAN >= :DATAINICIAL");
                                    ASSERT_EQ(s.sql.count(from), 1);
                                    s.sql.replace(from, QStringLiteral("WHERE A.ITEM <> %1 AND (A.DTLAN >= :DATAINICIAL").arg(twin));
                                }));
    const auto dm = run.run(gentest::month({}, year, 3), kPaymentFamily);
    const std::vector<ErrorLogRow> named = ledgerErrors(*dm);
    ASSERT_EQ(named.size(), 1u) << ledgerRows(*dm).join(u'\n').toStdString();
    EXPECT_TRUE(named.front().erro.contains(QStringLiteral("(RATEIO_PAGAMENTO %1)").arg(twin))) << named.front().erro.toStdString();
    EXPECT_EQ(named.front().valor, valor);
    EXPECT_TRUE(named.front().solucao.contains(QStringLiteral("Pagamentos.txt"))) << named.front().solucao.toStdString();
    for (const QString& f : {QStringLiteral("Pagamentos.txt"), QStringLiteral("EstornoPagamento.txt"),
                             QStringLiteral("PagamentosRestos.txt"), QStringLiteral("EstornoPagamentoRestos.txt")}) {
        SCOPED_TRACE(f.toStdString());
        EXPECT_EQ(run.stateOf(*dm, f), TStatusArquivo::stDadosIncorretos);
    }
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

// The carried-over appropriations are those numbered up to 8999 in the
// 2022 to 2024 layouts: a liquidation of the demo's 9640 (extra-budget,
// 3211...) and its reversal are sent by no file of those years, and the
// run's account lists neither; the 2025 layout on reads that appropriation
// and sends the reversal. A reversal of 40,00 of 104's liquidation on
// 15/03: the account and the files agree on it in every year (up to 2024
// the account read the reversals of any number and named it as lost).
class LedgerCarriedOverRange : public ::testing::TestWithParam<int> {};

TEST_P(LedgerCarriedOverRange, AReversalOutsideTheRangeIsTheFilesOwnClassification)
{
    const int year = GetParam();
    LedgerRun run(year);
    run.fx().host().execute(
        QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, PRODU)"
                       " VALUES (6004, 2, 1, CAST(:D AS DATE), -40.00, 'ESTORNO DA REFORMA')"),
        {{QStringLiteral("D"), DbValue(QDate(year, 3, 15))}});
    // The day: the demo's rows the court rejects are of later days.
    const auto dm = run.run(gentest::day({}, QDate(year, 3, 15)), kLiquidationFamily);
    const QStringList rows = ledgerRows(*dm);
    EXPECT_TRUE(rows.isEmpty()) << rows.join(u'\n').toStdString();
    ASSERT_EQ(run.stateOf(*dm, QStringLiteral("EstornoLiquidacaoRestos.txt")), TStatusArquivo::stGeradoComSucesso);
    QFile file(dm->vars().wCaminhoPrefixo + QStringLiteral("EstornoLiquidacaoRestos.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const bool sent = file.readAll().contains("ESTORNO DA REFORMA");
    EXPECT_EQ(sent, year >= 2025);
}

INSTANTIATE_TEST_SUITE_P(LayoutYears, LedgerCarriedOverRange, ::testing::Range(2022, kLastLayoutYear + 1));

// A revenue entry that a file of its family leaves out without a word is
// named with its key and amount, and the family's files end "Dados
// incorretos": a retention (a record adds its entries: one of a single
// entry is dropped), an extra-budget revenue entry, a budget revenue entry;
// so is a payment share of an extra-budget expense, and one of its
// reversals.
struct RevenueDrop {
    const char* writer;
    const char* key;     // the row's column with the entry's number (or the list of them)
    const char* amount;  // the row's column with its amount
    std::vector<const char*> files;  // the family's files
    const char* table = "RECEIT";    // the host table the key is of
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
    EXPECT_TRUE(rows[0].contains(QStringLiteral("(%1 %2)").arg(QLatin1String(c.table), dropped->key)))
        << rows[0].toStdString();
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
        RevenueDrop{"GerarReceitaOrcamentaria", "NLANC", "VAREC", {"ReceitaOrcamentaria.txt"}},
        RevenueDrop{"GerarDespesaExtra", "ITEM_PAGO", "VALOR",
                    {"DespesaExtra.txt", "Pagamentos.txt", "EstornoPagamento.txt", "PagamentosRestos.txt",
                     "EstornoPagamentoRestos.txt"},
                    "RATEIO_PAGAMENTO"},
        RevenueDrop{"GerarEstornoDespesaExtra", "ITEM_ESTORNO", "VALLCTO", {"EstornoDespesaExtra.txt"},
                    "RATEIO_PAGAMENTO"}),
    [](const ::testing::TestParamInfo<RevenueDrop>& i) { return std::string(i.param.writer); });

// Two entries a record adds (a second retention of one liquidation, of one
// type, on the same day; a second entry of a revenue line whose level of
// the period a code's record sends; a second payment share of an
// extra-budget payment movement of a day, which the layouts of 2020 and
// 2021 send as one) are each accounted for: the record names both, and a
// statement that loses one from its list has that one named, alone, with
// its amount.
struct AddedEntries {
    int year;
    const char* writer;
    const char* entry;  // a row of `table` of the record's (a condition on A)
    const char* list;   // the list of the record source's text
    const char* listWithout;  // the same, without the entry %1
    const char* table = "RECEIT";
    const char* key = "NLANC";
    const char* amount = "VAREC";
};

class RevenueLedgerList : public ::testing::TestWithParam<AddedEntries> {};

TEST_P(RevenueLedgerList, EachEntryAddedIntoARecordIsAccountedFor)
{
    const AddedEntries& c = GetParam();
    LedgerRun run(c.year);
    Connection& host = run.fx().host();
    const QString table = QString::fromLatin1(c.table);
    const QString key = QString::fromLatin1(c.key);
    const DbValue nlanc = host.scalar(QStringLiteral("SELECT FIRST 1 A.%1 FROM %2 A WHERE %3 ORDER BY A.%1")
                                          .arg(key, table, QString::fromLatin1(c.entry).arg(c.year)));
    ASSERT_FALSE(nlanc.isNull());
    const QString twin =
        host.scalar(QStringLiteral("SELECT MAX(%1) + 1000 FROM %2").arg(key, table)).asString().trimmed();
    copyRow(host, table, QStringLiteral("%1 = %2").arg(key, nlanc.asString()), key, twin);
    const Decimal amount = host.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4")
                                           .arg(QLatin1String(c.amount), table, key, twin))
                               .asDecimal();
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
                                [list, without](SqlText& t) {
                                    QString& sql = t.sql;
                                    ASSERT_TRUE(sql.contains(list)) << sql.toStdString();
                                    sql.replace(list, without);
                                }));
    const auto dm = run.run(gentest::month({}, c.year, 3), files);
    const std::vector<ErrorLogRow> named = ledgerErrors(*dm);
    ASSERT_EQ(named.size(), 1u) << ledgerRows(*dm).join(u'\n').toStdString();
    EXPECT_TRUE(named[0].erro.contains(QStringLiteral("(%1 %2)").arg(table, twin))) << named[0].erro.toStdString();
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
                     "SELECT LIST(X.NLANC)", "SELECT LIST(NULLIF(X.NLANC, %1))"},
        // A payment share of an extra-budget commitment of the exercise,
        // of March: its copy is a second share of the day's movement.
        AddedEntries{2021, "GerarDespesaExtra",
                     "A.VALOR > 0 AND A.DTLAN >= '%1-03-01' AND A.DTLAN < '%1-04-01'"
                     " AND EXISTS (SELECT 1 FROM DESPES D JOIN DESDIS B ON B.FICHA = D.FICHA WHERE D.PKEMP = A.PKEMP"
                     " AND B.EXTRA = 'S' AND B.EMPRESA = 1 AND D.DATAE >= '%1-01-01')",
                     "SELECT LIST(CAST(R.ITEM AS VARCHAR(11)))", "SELECT LIST(CAST(NULLIF(R.ITEM, %1) AS VARCHAR(11)))",
                     "RATEIO_PAGAMENTO", "ITEM", "VALOR"}),
    [](const ::testing::TestParamInfo<AddedEntries>& i) { return std::string(i.param.writer); });

// A payment and its reversal made in the same order on the same day, of
// one sub-item (or one carried-over payment's record: its day, account and
// order), come together in one record of the payments file, their signs
// added. Each share is reversed by a copy of it whose amount is -VALOR
// times `reversed`: a whole reversal nets 0,00 at the cent, a record of
// nothing, and its shares are accounted for without a record; a reversal
// larger than the payment nets below zero, and that money is told (sent by
// the reversals' file) or refused with its amount, never dropped.
struct NettedMovement {
    int year;
    const char* shares;  // the shares of one movement: a condition on A, its first share's ITEM %2
    const char* first;   // the movement's first share (a condition on A)
    int reversedCents;   // the reversal, in cents of each share's amount (100: whole)
    const char* reversals;  // the file that sends the reversal
};

class LedgerNettedMovement : public ::testing::TestWithParam<NettedMovement> {};

TEST_P(LedgerNettedMovement, APaymentAndItsReversalInOneRecordAreAccountedFor)
{
    const NettedMovement& c = GetParam();
    LedgerRun run(c.year);
    Connection& host = run.fx().host();
    // The reversal seeded is the month's only one: in 2020 and 2021 the
    // extra-budget reversals' file knows a reversal by its order's sequence
    // and commitment, which the demo's own reversal of the commitment
    // shares.
    host.execute(QStringLiteral("DELETE FROM RATEIO_PAGAMENTO WHERE VALOR < 0 AND DTLAN >= '%1-03-01'"
                                " AND DTLAN < '%1-04-01'")
                     .arg(c.year));
    const DbValue first = host.scalar(QStringLiteral("SELECT FIRST 1 A.ITEM FROM RATEIO_PAGAMENTO A WHERE %1 ORDER BY A.ITEM")
                                          .arg(QString::fromLatin1(c.first).arg(c.year)));
    ASSERT_FALSE(first.isNull());
    const QString shares = QString::fromLatin1(c.shares).arg(first.asString().trimmed());
    std::vector<QString> items;
    {
        Query q(host, QStringLiteral("SELECT A.ITEM FROM RATEIO_PAGAMENTO A WHERE %1 ORDER BY A.ITEM").arg(shares));
        for (q.open(); !q.eof(); q.next())
            items.push_back(q.value(0).asString().trimmed());
    }
    ASSERT_FALSE(items.empty());
    std::set<QString> files = kPaymentFamily;
    files.insert(QStringLiteral("GerarEstornoDespesaExtra"));
    const QStringList names{QStringLiteral("Pagamentos.txt"), QStringLiteral("EstornoPagamento.txt"),
                            QStringLiteral("DespesaExtra.txt"), QStringLiteral("EstornoDespesaExtra.txt"),
                            QStringLiteral("PagamentosRestos.txt"), QStringLiteral("EstornoPagamentoRestos.txt")};
    const auto contents = [](GeneratorDataModule& dm, const QString& f) {
        QFile file(dm.vars().wCaminhoPrefixo + f);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const auto errorRows = [](GeneratorDataModule& dm) {
        QStringList out;
        for (const ErrorLogRow& r : dm.errorLog().rows())
            out << r.id + QStringLiteral(" | ") + r.erro;
        return out;
    };
    std::map<QString, TStatusArquivo> before;
    QStringList errorsBefore;
    QByteArray paymentsBefore;
    QByteArray carriedOverBefore;
    {
        const auto dm = run.run(gentest::month({}, c.year, 3), files);
        for (const QString& f : names)
            before[f] = run.stateOf(*dm, f);
        errorsBefore = errorRows(*dm);
        paymentsBefore = contents(*dm, QStringLiteral("Pagamentos.txt"));
        carriedOverBefore = contents(*dm, QStringLiteral("PagamentosRestos.txt"));
    }
    const std::int64_t base = host.scalar(QStringLiteral("SELECT MAX(ITEM) + 1000 FROM RATEIO_PAGAMENTO")).asInt();
    for (size_t i = 0; i < items.size(); ++i)
        copyRow(host, QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("ITEM = %1").arg(items[i]),
                QStringLiteral("ITEM"), QString::number(base + static_cast<std::int64_t>(i)));
    host.execute(QStringLiteral("UPDATE RATEIO_PAGAMENTO SET VALOR = -VALOR * %1 / 100, ID = ITEM WHERE ITEM >= %2")
                     .arg(c.reversedCents)
                     .arg(base));
    const auto dm = run.run(gentest::month({}, c.year, 3), files);
    const QStringList rows = ledgerRows(*dm);
    EXPECT_TRUE(rows.isEmpty()) << rows.join(u'\n').toStdString();
    EXPECT_TRUE(dm->ledger().familiesNotAccounted().isEmpty());
    // Nothing refused for it: the payments are sent as before (the
    // carried-over payment in full), the reversal in the reversals' file,
    // every other file as it was.
    EXPECT_EQ(errorRows(*dm), errorsBefore) << errorRows(*dm).join(u'\n').toStdString();
    for (const QString& f : names)
        EXPECT_EQ(run.stateOf(*dm, f), f == QLatin1String(c.reversals) ? TStatusArquivo::stGeradoComSucesso : before[f])
            << f.toStdString();
    EXPECT_EQ(contents(*dm, QStringLiteral("Pagamentos.txt")), paymentsBefore);
    EXPECT_EQ(contents(*dm, QStringLiteral("PagamentosRestos.txt")), carriedOverBefore);
}

// The shares of the movement of the share %1: of its sub-item, order,
// order's sequence and day (and, for a carried-over payment's record, of
// its account).
#define ZOBE_SAME_MOVEMENT                                                                                   \
    "EXISTS (SELECT 1 FROM RATEIO_PAGAMENTO F WHERE F.ITEM = %1 AND F.PKEMP = A.PKEMP"                        \
    " AND F.NUMSUB IS NOT DISTINCT FROM A.NUMSUB AND F.ORDPG IS NOT DISTINCT FROM A.ORDPG"                   \
    " AND F.ORDPGSEQ IS NOT DISTINCT FROM A.ORDPGSEQ AND CAST(F.DTLAN AS DATE) = CAST(A.DTLAN AS DATE)"
#define ZOBE_SHARE_OF(extra, exercise)                                                                       \
    "A.VALOR > 0 AND A.DTLAN >= '%1-03-01' AND A.DTLAN < '%1-04-01'"                                         \
    " AND EXISTS (SELECT 1 FROM DESPES D JOIN DESDIS B ON B.FICHA = D.FICHA WHERE D.PKEMP = A.PKEMP"          \
    " AND B.EXTRA = 'S' AND B.EMPRESA = 1 AND " extra " AND D.DATAE " exercise " '%1-01-01')"

INSTANTIATE_TEST_SUITE_P(
    Shapes, LedgerNettedMovement,
    ::testing::Values(
        // An extra-budget payment of the exercise of March (2020 and 2021:
        // one record per sub-item, its day's movements with their signs).
        NettedMovement{2021, ZOBE_SAME_MOVEMENT ")", ZOBE_SHARE_OF("B.BALCO NOT LIKE '3211%'", ">="), 100,
                       "EstornoDespesaExtra.txt"},
        NettedMovement{2020, ZOBE_SAME_MOVEMENT ")", ZOBE_SHARE_OF("B.BALCO NOT LIKE '3211%'", ">="), 100,
                       "EstornoDespesaExtra.txt"},
        // A payment of a commitment carried over on a 3211 appropriation, of
        // March: reversed whole, and by more than it paid.
        NettedMovement{2021, ZOBE_SAME_MOVEMENT " AND F.CONTA IS NOT DISTINCT FROM A.CONTA)",
                       ZOBE_SHARE_OF("B.BALCO LIKE '3211%'", "<"), 100, "EstornoPagamentoRestos.txt"},
        NettedMovement{2021, ZOBE_SAME_MOVEMENT " AND F.CONTA IS NOT DISTINCT FROM A.CONTA)",
                       ZOBE_SHARE_OF("B.BALCO LIKE '3211%'", "<"), 150, "EstornoPagamentoRestos.txt"},
        NettedMovement{2026, ZOBE_SAME_MOVEMENT " AND F.CONTA IS NOT DISTINCT FROM A.CONTA)",
                       ZOBE_SHARE_OF("B.BALCO LIKE '3211%'", "<"), 100, "EstornoPagamentoRestos.txt"},
        NettedMovement{2026, ZOBE_SAME_MOVEMENT " AND F.CONTA IS NOT DISTINCT FROM A.CONTA)",
                       ZOBE_SHARE_OF("B.BALCO LIKE '3211%'", "<"), 150, "EstornoPagamentoRestos.txt"}),
    [](const ::testing::TestParamInfo<NettedMovement>& i) { return "p" + std::to_string(i.index); });
#undef ZOBE_SAME_MOVEMENT
#undef ZOBE_SHARE_OF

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
    const auto none = run.run(gentest::month({}, year, 3), {QStringLiteral("GerarRelacionamentoEmpenhoLicitacao")});
    EXPECT_EQ(none->ledger().familiesNotAccounted(), QStringList{});
    const auto whole = run.run(gentest::month({}, year, 3), kLiquidationFamily);
    EXPECT_EQ(whole->ledger().familiesNotAccounted(), QStringList{});
}

// ------------------------------------------- transfers between entities

const std::set<QString> kEntityTransferFamily{QStringLiteral("GerarTransfConcedida"),
                                              QStringLiteral("GerarTransfRecebida")};

// The file of `writer` in the year with its record source narrowed by
// `condition`, put in before its grouping, as a condition of a source that
// drops host rows would narrow it: the real writer otherwise.
WriterRegistry::Entry narrowedSource(int year, const QString& writer, const QString& condition)
{
    class Narrowed : public DroppingWriter {
    public:
        Narrowed(GeneratorDataModule& dm, std::unique_ptr<CourtFileWriter> inner, QString condition)
            : DroppingWriter(dm, std::move(inner), [](const Query&) { return false; }), m_condition(std::move(condition))
        {
        }
        SqlText recordSource() const override
        {
            SqlText t = DroppingWriter::recordSource();
            const qsizetype at = t.sql.lastIndexOf(QStringLiteral(" GROUP BY"));
            if (at < 0)
                throw std::logic_error("the record source has no grouping to narrow before");
            t.sql.insert(at, QStringLiteral(" AND %1\n").arg(m_condition));
            return t;
        }

    private:
        QString m_condition;
    };
    registerAllWriters();
    const WriterMaker make = WriterRegistry::instance().entry(year, writer)->make;
    WriterRegistry::Entry e;
    e.make = [make, condition](GeneratorDataModule& dm) -> std::unique_ptr<CourtFileWriter> {
        return std::make_unique<Narrowed>(dm, make(dm), condition);
    };
    e.run = [make, condition, writer](GeneratorDataModule& dm) {
        Narrowed w(dm, make(dm), condition);
        runCourtFile(dm, writer, w);
    };
    return e;
}

// A transfer between entities that its file leaves out without a word is
// named with its key and amount, alone, and both files of the family end
// "Dados incorretos": one that is a record of its own (the city hall's
// grant to the chamber), one of two transfers the file adds into one
// record (the chamber's two returns to the city hall, of one unit and kind
// up to 2023; on one account and day, the second one a copy of the first,
// from 2024), the other of the two still sent.
TEST(RunLedger, ATransferBetweenEntitiesLeftOutIsNamedAloneWithItsAmount)
{
    struct Case {
        int year;
        const char* writer;
        const char* twinOf;  // a copy of this transfer under the dropped key first (none: the demo's rows)
        int dropped;
        std::int64_t centavos;
    } const cases[] = {
        {2026, "GerarTransfConcedida", nullptr, 9001, 8500000},
        {2023, "GerarTransfRecebida", nullptr, 9003, 30000},
        {2024, "GerarTransfRecebida", "9002", 9902, 120000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.year).arg(QLatin1String(c.writer)).arg(c.dropped).toStdString());
        LedgerRun run(c.year);
        if (c.twinOf)
            copyRow(run.fx().host(), QStringLiteral("TRANSFENTIDADE"),
                    QStringLiteral("PK_TRANSFENTIDADE = %1").arg(QLatin1String(c.twinOf)),
                    QStringLiteral("PK_TRANSFENTIDADE"), QString::number(c.dropped));
        {
            const auto whole = run.run(gentest::month({}, c.year, 3), kEntityTransferFamily);
            EXPECT_TRUE(ledgerRows(*whole).isEmpty()) << ledgerRows(*whole).join(u'\n').toStdString();
        }
        SwappedWriter swap(c.year, QString::fromLatin1(c.writer),
                           narrowedSource(c.year, QString::fromLatin1(c.writer),
                                          QStringLiteral("T.PK_TRANSFENTIDADE <> %1").arg(c.dropped)));
        const auto dm = run.run(gentest::month({}, c.year, 3), kEntityTransferFamily);
        EXPECT_TRUE(dm->ledger().familiesNotAccounted().isEmpty());
        const std::vector<ErrorLogRow> named = ledgerErrors(*dm);
        ASSERT_EQ(named.size(), 1u) << ledgerRows(*dm).join(u'\n').toStdString();
        EXPECT_EQ(named[0].id, QStringLiteral("TRANSFERENCIA ENTRE ENTIDADES: 1/%1").arg(c.dropped));
        EXPECT_TRUE(named[0].erro.contains(QStringLiteral("(TRANSFENTIDADE %1)").arg(c.dropped)))
            << named[0].erro.toStdString();
        const Decimal valor(c.centavos, 2);
        EXPECT_EQ(named[0].valor, valor);
        EXPECT_EQ(ErrorLog::amountIn(named[0].erro), valor) << named[0].erro.toStdString();
        for (const QString& f : {QStringLiteral("TransfConcedida.txt"), QStringLiteral("TransfRecebida.txt")}) {
            EXPECT_TRUE(named[0].solucao.contains(f)) << named[0].solucao.toStdString();
            EXPECT_EQ(run.stateOf(*dm, f), TStatusArquivo::stDadosIncorretos) << f.toStdString();
        }
    }
}

// The family's statement lists the transfers the files of the run's court
// unit read, whatever entities the run groups, and no other: a transfer
// within one unit, one between two other units, one with an entity that
// gives no unit (NULL, zero, or not registered) on either side or on both,
// each is in a file of the unit's run (sent or refused with its amount) or
// of none, and the account names none of them, in the run of either unit
// and in the consolidated export.
TEST(RunLedger, EveryTransferBetweenEntitiesIsOfTheFilesOfItsCourtUnit)
{
    const int year = 2026;
    LedgerRun run(year);
    Connection& host = run.fx().host();
    host.execute(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO, CGC) VALUES "
                                "(7, 'CONSÓRCIO SEM UNIDADE', NULL, '8', '08.765.435/0001-70')"));
    host.execute(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO, CGC) VALUES "
                                "(8, 'FUNDO DE UNIDADE ZERO', 0, '8', '08.765.436/0001-14')"));
    const std::pair<int, int> sides[] = {{1, 1}, {2, 3}, {7, 1}, {1, 7}, {8, 2}, {2, 8}, {7, 8}, {99, 1}, {1, 99}, {99, 2}};
    int pk = 9500;
    for (const auto& [origem, destino] : sides) {
        ++pk;
        host.execute(QStringLiteral("INSERT INTO TRANSFENTIDADE (PK_TRANSFENTIDADE, ENTIDADEORIGEM, ENTIDADEDESTINO, "
                                    "VALOR, DTLAN, CONTAORIGEM, CONTADORIGEM, CONTADESTINO, CONTADDESTINO) VALUES "
                                    "(%1, %2, %3, %4, '2026-03-18', '801', '1', '9201', '1')")
                         .arg(pk)
                         .arg(origem)
                         .arg(destino)
                         .arg(pk - 9400));
    }
    gentest::RunSetup chamber = gentest::month({}, year, 3);
    chamber.unit = QStringLiteral("201002");
    chamber.entities = {2};
    gentest::RunSetup consolidated = gentest::month({}, year, 3);
    consolidated.consolidated = true;
    const std::pair<const char*, gentest::RunSetup> runs[] = {
        {"201001", gentest::month({}, year, 3)}, {"201002", chamber}, {"consolidado", consolidated}};
    for (const auto& [name, setup] : runs) {
        SCOPED_TRACE(name);
        const auto dm = run.run(setup, kEntityTransferFamily);
        EXPECT_TRUE(dm->ledger().familiesNotAccounted().isEmpty());
        EXPECT_TRUE(ledgerRows(*dm).isEmpty()) << ledgerRows(*dm).join(u'\n').toStdString();
        // The seeded transfers of an entity without unit are refused with
        // their amounts, so the unit's files are not sent.
        EXPECT_EQ(run.stateOf(*dm, QStringLiteral("TransfRecebida.txt")), TStatusArquivo::stDadosIncorretos);
    }
}

} // namespace
