// The budget-planning files as the driver runs them: records of every file
// in 2026 and in an older group of years, the draft-budget names and period
// codes, each record check, the empty result and the rejected file.

#include "budget_seed.h"
#include "error_cases.h"
#include "golden_lines.h"

#include "fixtures/ExerciseFixture.h"
#include "generation/GeneratorDataModule.h"
#include "generation/GeneratorTestSupport.h"
#include "generation/CourtFileWriter.h"
#include "generation/WriterRegistry.h"
#include "platform/db/Query.h"
#include "shell/LayoutYears.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using golden::Period;

namespace {

struct Selection {
    bool consolidated = true;
    bool chamber = false;
    std::vector<int> entities{1, 2, 3};
};

struct Result {
    QString caption;          // status-list name
    TStatusArquivo state = TStatusArquivo::stNaoGerado;
    QString linhas;           // line count shown in the status list
    bool exists = false;
    QByteArray bytes;
    QStringList lines;        // records without CR LF
    std::vector<ErrorLogRow> errors;
};

// Runs one writer through the driver's writer sequence, as a run with that
// period, the court unit 201001 and the entity selection would.
Result runWriter(Connection& host, int year, const char* writer, const Period& p, const Selection& sel = {})
{
    registerAllWriters();
    QTemporaryDir out;
    auto dm = createGeneratorDataModule(year, host);
    dm->setDataFolder(out.path());
    RunVariables& v = dm->vars();
    v = RunVariables();
    gentest::RunSetup setup;
    setup.folder = out.path() + QLatin1Char('/');
    setup.entities = sel.entities;
    setup.consolidated = sel.consolidated;
    setup.first = p.first;
    setup.last = p.last;
    setup.index = p.index;
    setup.daily = p.index == -1;
    setup.exercise = QStringLiteral("2026");
    gentest::prepareRun(*dm, setup);
    v.wEntidadeOutroTipo = sel.chamber;
    dm->resetErrorLog();

    const int box = dm->layout().boxOfWriter(QLatin1String(writer));
    EXPECT_GE(box, 0) << writer;
    dm->runWriters({box});

    Result r;
    EXPECT_EQ(dm->statusList().count(), 1);
    if (dm->statusList().count() > 0) {
        const StatusRow& row = dm->statusList().at(0);
        r.caption = row.caption;
        r.state = row.state;
        r.linhas = row.linhas;
        QFile f(v.wCaminho + row.caption);
        r.exists = f.exists();
        if (f.open(QIODevice::ReadOnly)) {
            r.bytes = f.readAll();
            r.lines = gentest::recordsOf(r.bytes);
        }
    }
    r.errors = dm->errorLog().rows();
    return r;
}

class BudgetFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        fixture = new ExerciseFixture(2026);
        for (const char* sql : kBudgetSeed)
            fixture->exec(QString::fromUtf8(sql));
    }
    static void TearDownTestSuite()
    {
        delete fixture;
        fixture = nullptr;
    }
    static ExerciseFixture* fixture;
};

ExerciseFixture* BudgetFiles::fixture = nullptr;

QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

} // namespace

TEST_F(BudgetFiles, RecordsOfEveryFileIn2026AndAnOlderLayout)
{
    for (const golden::Golden& g : golden::goldens()) {
        SCOPED_TRACE(testing::Message() << g.year << " " << g.writer << " period index " << g.period.index);
        const Result r = runWriter(fixture->host(), g.year, g.writer, g.period);
        EXPECT_TRUE(r.caption.endsWith(QLatin1String(g.fileName))) << r.caption.toStdString();
        EXPECT_TRUE(r.exists);
        EXPECT_TRUE(r.errors.empty());
        EXPECT_EQ(r.state, g.lines.isEmpty() ? TStatusArquivo::stNenhumaInformacao : TStatusArquivo::stGeradoComSucesso);
        // Every record ends with CR LF, one byte per character.
        EXPECT_EQ(r.bytes.count("\r\n"), g.lines.size());
        const QStringList got = sorted(r.lines);
        const QStringList want = sorted(g.lines);
        EXPECT_EQ(got.size(), want.size());
        for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i)
            EXPECT_EQ(got[i].toStdString(), want[i].toStdString()) << "record " << i;
    }
}

// 2020 to 2022: a programme of each entity linked to it by an action, once
// however many of its actions; a link of no entity as a programme of no
// entity (the run's unit), a programme without any link likewise, and a link
// to no registered programme, or to none, is no programme.
TEST(BudgetProgrammes, UntilTwentyTwentyTwoEachEntityOfTheLinksOnceAndAProgrammeWithoutLinksOnce)
{
    ExerciseFixture fx(2026);
    for (const char* sql : kBudgetSeed)
        fx.exec(QString::fromUtf8(sql));
    for (const char* sql : {"INSERT INTO TABPROGRAMAACAO (EMPRESA, PROGRAMA, PROJATIV) VALUES (1, '0001', '2002')",
                            "INSERT INTO TABPROGRAMAACAO (EMPRESA, PROGRAMA, PROJATIV) VALUES (3, '0001', '2003')",
                            "INSERT INTO TABPROGRAMAACAO (EMPRESA, PROGRAMA, PROJATIV) VALUES (NULL, '0002', '2002')",
                            "INSERT INTO TABPROGRAMAACAO (EMPRESA, PROGRAMA, PROJATIV) VALUES (1, NULL, '2001')",
                            "INSERT INTO TABPROGRAMAACAO (EMPRESA, PROGRAMA, PROJATIV) VALUES (2, '9999', '2001')"})
        fx.exec(QString::fromUtf8(sql));
    using golden::L;
    using golden::T;
    const QString Z = QStringLiteral("000000");
    const QString prog1 = L({"0001", T("GESTAO ADMINISTRATIVA", 70), T("MANTER A ADMINISTRACAO", 150), "01"});
    const QString prog2 = L({"0002", T("ACAO LEGISLATIVA E FISCALIZACAO DO PODER EXECUTIVO MUNICIPAL PELA CAM", 70),
                             T("NADA INFORMADO", 150), "08"});
    const QString prog3 = L({"0003", T("PREVIDENCIA SOCIAL", 70), T("PAGAR BENEFICIOS", 150), "05"});
    const Result r = runWriter(fx.host(), 2022, "GerarProgramas", golden::kBudget);
    EXPECT_TRUE(r.errors.empty());
    EXPECT_EQ(sorted(r.lines), sorted({"201001" + prog1 + Z, "201003" + prog1 + Z, "201002" + prog2 + Z,
                                       "201001" + prog2 + Z, "201001" + prog3 + Z}));
}

TEST_F(BudgetFiles, DraftBudgetNamesAndPeriodCodes)
{
    struct NameCase {
        int year;
        const char* writer;
        Period period;
        const char* caption;
    };
    const NameCase cases[] = {
        // The draft budget: "Ploa" names, the exercise as period code ...
        {2026, "GerarUnidadeOrcamentaria", golden::kPloa, "2010012026PloaUnidadeOrcamentaria.txt"},
        {2026, "GerarProgramas", golden::kPloa, "2010012026PloaPrograma.txt"},
        {2026, "GerarAcao", golden::kPloa, "2010012026PloaAcao.txt"},
        {2026, "GerarDotacao", golden::kPloa, "2010012026PloaDotacao.txt"},
        {2026, "GerarReceitaPrevista", golden::kPloa, "2010012026PloaReceitaPrevista.txt"},
        // ... the files without a draft variant keep their names ...
        {2026, "GerarAtualizacaoOrcamentaria", golden::kPloa, "2010012026AtualizacaoOrcamentaria.txt"},
        {2026, "GerarDecretoseOficios", golden::kPloa, "2010012026DecretoseOficios.txt"},
        // ... and 2020 writes month and year for it.
        {2020, "GerarUnidadeOrcamentaria", golden::kPloa, "201001012026PloaUnidadeOrcamentaria.txt"},
        {2020, "GerarProgramas", golden::kPloa, "201001012026PloaPrograma.txt"},
        {2021, "GerarDotacao", golden::kPloa, "2010012026PloaDotacao.txt"},
        // The budget and the months: mmyyyy of the last day; a day: ddmmyyyy.
        {2026, "GerarProgramas", golden::kBudget, "201001012026Programas.txt"},
        {2021, "GerarProgramas", golden::kMarch, "201001032026Programa.txt"},
        {2026, "GerarDotacao", golden::kDay, "20100110032026Dotacao.txt"},
        {2026, "GerarReceitaPrevista", golden::kDay, "20100110032026ReceitaPrevista.txt"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << " " << c.writer);
        EXPECT_EQ(runWriter(fixture->host(), c.year, c.writer, c.period).caption.toStdString(), c.caption);
    }
}

TEST_F(BudgetFiles, EntitySelection)
{
    struct SelectionCase {
        const char* name;
        int year;
        const char* writer;
        Period period;
        Selection selection;
        QStringList firstFields; // the court unit code of each record
    };
    const Selection chamber{false, true, {2}};
    const Selection cityHall{false, false, {1}};
    const Selection none{false, false, {}};
    const SelectionCase cases[] = {
        // The chamber alone: chamber and city-hall units, every such entity.
        {"unidades da câmara", 2026, "GerarUnidadeOrcamentaria", golden::kBudget, chamber, {"201001", "201002"}},
        {"unidades de uma entidade", 2026, "GerarUnidadeOrcamentaria", golden::kBudget, cityHall, {"201001", "201002", "201003"}},
        {"dotações da câmara", 2026, "GerarDotacao", golden::kMarch, chamber, {"201001"}},
        {"atualizações de uma entidade", 2026, "GerarAtualizacaoOrcamentaria", golden::kMarch, cityHall,
         {"201001", "201001", "201001"}},
        {"atualizações da câmara", 2022, "GerarAtualizacaoOrcamentaria", golden::kMarch, chamber,
         {"201001", "201001", "201001", "201002"}},
        {"programas de qualquer entidade", 2026, "GerarProgramas", golden::kBudget, cityHall, {"201001", "201002", "201003"}},
        {"receita sem entidades", 2026, "GerarReceitaPrevista", golden::kBudget, none, {}},
        {"receita de uma entidade", 2024, "GerarReceitaPrevista", golden::kMarch, cityHall, {"201001", "201001"}},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = runWriter(fixture->host(), c.year, c.writer, c.period, c.selection);
        QStringList units;
        for (const QString& line : r.lines)
            units << line.left(6);
        EXPECT_EQ(sorted(units), c.firstFields);
    }
}

TEST_F(BudgetFiles, NothingToSendLeavesAnEmptyFile)
{
    // No appropriation changed and no decree entered in January.
    for (const char* writer : {"GerarAtualizacaoOrcamentaria", "GerarDecretoseOficios"}) {
        SCOPED_TRACE(writer);
        const Result r = runWriter(fixture->host(), 2026, writer, golden::kJanuary);
        EXPECT_EQ(r.state, TStatusArquivo::stNenhumaInformacao);
        EXPECT_TRUE(r.exists);
        EXPECT_TRUE(r.bytes.isEmpty());
    }
}

TEST(BudgetFileChecks, EachCheckLogsItsRowAndTheFileIsDeleted)
{
    for (const errorcases::ErrorCase& c : errorcases::cases()) {
        SCOPED_TRACE(c.name);
        ExerciseFixture fx(2026);
        for (const QString& sql : errorcases::kFundCodes)
            fx.exec(sql);
        for (const QString& sql : c.seed)
            fx.exec(sql);
        const Result r = runWriter(fx.host(), c.year, c.writer, c.period, Selection{true, false, {1}});
        EXPECT_EQ(r.state, TStatusArquivo::stDadosIncorretos);
        EXPECT_FALSE(r.exists);
        EXPECT_EQ(r.linhas, c.lines ? QString::number(c.lines) : QString());
        ASSERT_EQ(r.errors.size(), 1u);
        const ErrorLogRow& e = r.errors.front();
        EXPECT_EQ(e.seq, c.seq);
        EXPECT_EQ(e.status, QStringLiteral("E"));
        EXPECT_EQ(e.tipo.toStdString(), c.tipo.toStdString());
        EXPECT_EQ(e.id.toStdString(), c.id.toStdString());
        EXPECT_EQ(e.erro.toStdString(), c.erro.toStdString());
        EXPECT_EQ(e.solucao.toStdString(), c.solucao.toStdString());
    }
}

TEST(BudgetFileChecks, OneRowPerTypeAndIdentifier)
{
    // A unit without secretary, CPF and act, and another without secretary:
    // every failure shares the empty identifier, so the first one is logged.
    ExerciseFixture fx(2026);
    fx.exec(errorcases::kEntity);
    for (const QString& sql : errorcases::kFundCodes)
        fx.exec(sql);
    fx.exec(errorcases::unitRow("02001", "ADM", "2 Prefeitura", nullptr, nullptr, nullptr));
    fx.exec(errorcases::unitRow("02002", "OBRAS", "2 Prefeitura", nullptr, "123", "2"));
    fx.exec(errorcases::appropriation("02001", "1.500.0000"));
    fx.exec(errorcases::appropriation("02002", "1.500.0000").replace(QLatin1String("VALUES (1,"), QLatin1String("VALUES (2,")));
    const Result r = runWriter(fx.host(), 2026, "GerarUnidadeOrcamentaria", golden::kBudget);
    EXPECT_EQ(r.state, TStatusArquivo::stDadosIncorretos);
    EXPECT_EQ(r.linhas, QStringLiteral("2"));
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors.front().erro, QStringLiteral("NOME DO SECRETARIO DA UNIDADE ORÇAMENTÁRIA INVÁLIDO"));
}

TEST(BudgetFileChecks, ForecastGroupWithoutAmountCountsAsZero)
{
    // 2020 to 2025: a draft forecast whose amounts are all empty is a
    // forecast of zero, not the end of the run.
    ExerciseFixture fx(2026);
    fx.exec(errorcases::kEntity);
    for (const QString& sql : errorcases::kFundCodes)
        fx.exec(sql);
    fx.exec(QStringLiteral("INSERT INTO RECTAB (CODRE, NOME, TIPO, VALIDO) VALUES ('1112500100', 'IPTU', 'A', 'S')"));
    fx.exec(QStringLiteral("INSERT INTO RECORC (FICHA, EMPRESA, CODRE, FONTE_STN, FONINDUSO, FONGRUPO, TOTOR, EXTRA) "
                           "VALUES (1, 1, '1112500100', '1500000', '1', '500', NULL, 'N')"));
    for (int year : {2022, 2025}) {
        SCOPED_TRACE(year);
        const Result r = runWriter(fx.host(), year, "GerarReceitaPrevista", golden::kPloa);
        EXPECT_EQ(r.state, TStatusArquivo::stGeradoComSucesso);
        ASSERT_EQ(r.lines.size(), 1);
        EXPECT_EQ(r.lines[0].toStdString(), "201001202611125001" + std::string("1500") + "5" + "0000000000000,00");
    }
}

TEST(BudgetDemoExercise, ProducesEveryBudgetFileAndTheDraftVariants)
{
    ExerciseFixture fx(2026);
    ExerciseFixture::runScriptFolder(fx.host(), QStringLiteral("seed/demo/host"));
    const Selection city{false, false, {1}};
    const char* const writers[] = {"GerarUnidadeOrcamentaria", "GerarProgramas", "GerarAcao", "GerarDotacao",
                                   "GerarAtualizacaoOrcamentaria", "GerarDecretoseOficios", "GerarReceitaPrevista"};
    for (const char* writer : writers) {
        SCOPED_TRACE(writer);
        const Result march = runWriter(fx.host(), 2026, writer, golden::kMarch, city);
        EXPECT_EQ(march.state, TStatusArquivo::stGeradoComSucesso);
        EXPECT_FALSE(march.lines.isEmpty());
    }
    for (const char* writer : {"GerarUnidadeOrcamentaria", "GerarProgramas", "GerarAcao", "GerarDotacao",
                               "GerarReceitaPrevista"}) {
        SCOPED_TRACE(writer);
        const Result ploa = runWriter(fx.host(), 2026, writer, golden::kPloa, city);
        EXPECT_TRUE(ploa.caption.contains(QLatin1String("Ploa")));
        EXPECT_EQ(ploa.state, TStatusArquivo::stGeradoComSucesso);
    }
}

TEST(BudgetFileUpdates, IncreasesAndReductionsOfOneGroup)
{
    // An increase and a reduction of one line under one decree and kind:
    // their net value in 2026 and 2022; summed apart in 2024 and 2025.
    ExerciseFixture fx(2026);
    fx.exec(errorcases::kEntity);
    for (const QString& sql : errorcases::kFundCodes)
        fx.exec(sql);
    fx.exec(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('02001', 'ADM')"));
    fx.exec(errorcases::appropriation("02001", "1.500.0000"));
    fx.exec(QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DECRETONUM, DTLAN) VALUES (1, '7', '2026-03-02')"));
    fx.exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, DTLAN) VALUES (1, 1, 1, 1, 100.00, '2026-03-02')"));
    fx.exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, DTLAN) VALUES (2, 1, 1, 1, -30.00, '2026-03-03')"));
    struct Case {
        int year;
        QStringList kindAndValue; // positions of the kind code and the value
    };
    const Case cases[] = {
        {2026, {"04 0000000000070,00"}},
        {2025, {"04 0000000000100,00", "11 0000000000030,00"}},
        {2024, {"04 0000000000100,00", "11 0000000000030,00"}},
        {2022, {"04 0000000000070,00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        const Result r = runWriter(fx.host(), c.year, "GerarAtualizacaoOrcamentaria", golden::kMarch);
        // The kind follows the decree (9 characters in 2026, 8 before) and "1".
        const int kind = c.year >= 2026 ? 44 : 43;
        QStringList got;
        for (const QString& line : r.lines)
            got << line.mid(kind, 2) + u' ' + line.mid(kind + 12, 16);
        EXPECT_EQ(sorted(got), c.kindAndValue);
    }
}

TEST(BudgetFileUpdates, GroupsWithOneCourtKeyMakeOneRecord)
{
    // Two lines of one classification, one of credit kind "OR" and one of
    // "EX", changed under one decree. Kinds 3 and 5 of an existing line both
    // take code "2"; kind 2 takes "3" whatever the credit kind; kind 4 takes
    // "1", its increase on one line and its reduction on the other cancelling
    // out. In 2024 and 2025 the increases and the rest of each group are
    // summed apart too. The court keys each record by classification, decree
    // and code, so each code is one record with the net value.
    ExerciseFixture fx(2026);
    fx.exec(errorcases::kEntity);
    for (const QString& sql : errorcases::kFundCodes)
        fx.exec(sql);
    fx.exec(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('02001', 'ADM')"));
    fx.exec(errorcases::appropriation("02001", "1.500.0000"));
    fx.exec(errorcases::appropriation("02001", "1.500.0000")
                .replace(QLatin1String("VALUES (1,"), QLatin1String("VALUES (2,"))
                .replace(QLatin1String("'OR')"), QLatin1String("'EX')")));
    fx.exec(QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DECRETONUM, DTLAN) VALUES (1, '7', '2026-03-02')"));
    int pk = 0;
    auto change = [&](int ficha, int ie, const char* valor) {
        fx.exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, DTLAN) "
                               "VALUES (%1, %2, 1, %3, %4, '2026-03-02')")
                    .arg(++pk)
                    .arg(ficha)
                    .arg(ie)
                    .arg(QLatin1String(valor)));
    };
    change(1, 3, "-50.00");
    change(1, 5, "-20.00");
    change(1, 2, "100.00");
    change(1, 2, "-40.00");
    change(2, 2, "40.00");
    change(1, 4, "30.00");
    change(2, 4, "-30.00");
    for (int year : {2026, 2025, 2024, 2022}) {
        SCOPED_TRACE(year);
        const Result r = runWriter(fx.host(), year, "GerarAtualizacaoOrcamentaria", golden::kMarch);
        EXPECT_EQ(r.state, TStatusArquivo::stGeradoComSucesso);
        EXPECT_TRUE(r.errors.empty());
        const int kind = year >= 2026 ? 44 : 43;
        QStringList got;
        for (const QString& line : r.lines)
            got << line.mid(kind, 2) + u' ' + line.mid(kind + 12, 16);
        EXPECT_EQ(sorted(got), (QStringList{"02 0000000000070,00", "03 0000000000100,00"}));
    }
}

TEST(BudgetFileChecks, AnAppropriationWithoutItsKindOrUnitRowIsSentWithItsOwnUnit)
{
    // An appropriation whose kind (EXTRA) is NULL is an ordinary one, as the
    // expenditure files and the annexes take it: its commitments are sent,
    // so the appropriation is too (it was in no file). Its unit, missing
    // from the unit register, is written as the appropriation names it
    // (five zeros before).
    ExerciseFixture fx(2026);
    fx.exec(errorcases::kEntity);
    for (const QString& sql : errorcases::kFundCodes)
        fx.exec(sql);
    fx.exec(errorcases::appropriation("02009", "1.500.0000").replace(QLatin1String("'N', 'OR')"),
                                                                    QLatin1String("NULL, 'OR')")));
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        SCOPED_TRACE(year);
        const Result r = runWriter(fx.host(), year, "GerarDotacao", golden::kBudget);
        ASSERT_EQ(r.lines.size(), 1);
        EXPECT_TRUE(r.lines[0].contains(QLatin1String("02009"))) << r.lines[0].toStdString();
        EXPECT_TRUE(r.lines[0].contains(QLatin1String("1000,00"))) << r.lines[0].toStdString();
    }
}

// An appropriation that names no budget unit, or no entity, was sent with
// unit 00000 or left out of every run ("Gerado com Sucesso" without its
// amount); a unit missing from the unit register was written as 00000 in
// the changes of 2020 to 2025. Each such appropriation, and each change of
// it, is now an error row naming its line and amount, in the run of the
// entity and in a consolidated one; a unit only missing from the register
// is written as the appropriation names it.
TEST(BudgetFileChecks, AnAppropriationWithoutUnitOrEntityIsAnErrorRowWithItsAmount)
{
    struct Case {
        const char* what;
        const char* change;   // what is done to the appropriation
        const char* erro;     // what its error rows say; nullptr: sent
    } const cases[] = {
        {"no unit", "UPDATE DESDIS SET CODLO = NULL", "A UNIDADE ORÇAMENTÁRIA DA DOTAÇÃO NÃO FOI INFORMADA"},
        {"no entity", "UPDATE DESDIS SET EMPRESA = NULL", "A DOTAÇÃO (FICHA) 1 NÃO INFORMA A ENTIDADE"},
        {"unit not registered", "DELETE FROM TABUNIDADE", nullptr},
    };
    const Selection entity{false, false, {1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExerciseFixture fx(2026);
        fx.exec(errorcases::kEntity);
        for (const QString& sql : errorcases::kFundCodes)
            fx.exec(sql);
        fx.exec(errorcases::unitRow("02009", "SAÚDE", "2 Prefeitura", "José", "123.456.789-09", "2 Decreto"));
        fx.exec(errorcases::appropriation("02009", "1.500.0000"));
        fx.exec(QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DECRETONUM, LEI, DTLEI, DATAPUB, DTLAN, DECRETOTIPO)"
                               " VALUES (1, '15', NULL, NULL, '2026-03-10', '2026-03-10', 'S')"));
        fx.exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, DTLAN)"
                               " VALUES (1, 1, 1, 1, 250.00, '2026-03-12')"));
        fx.exec(QString::fromLatin1(c.change));
        struct File {
            const char* writer;
            const Period& period;
            const char* amount;
        } const files[] = {{"GerarDotacao", golden::kBudget, "1000.00"},
                           {"GerarAtualizacaoOrcamentaria", golden::kMarch, "250.00"}};
        for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
            for (const File& f : files) {
                for (const Selection& sel : {Selection{}, entity}) {
                    SCOPED_TRACE(testing::Message() << f.writer << " " << year << (sel.consolidated ? " consolidated" : ""));
                    const Result r = runWriter(fx.host(), year, f.writer, f.period, sel);
                    if (!c.erro) {
                        EXPECT_TRUE(r.errors.empty());
                        ASSERT_EQ(r.lines.size(), 1);
                        EXPECT_TRUE(r.lines[0].contains(QLatin1String("02009"))) << r.lines[0].toStdString();
                        continue;
                    }
                    EXPECT_EQ(r.state, TStatusArquivo::stDadosIncorretos);
                    ASSERT_EQ(r.errors.size(), 1u);
                    EXPECT_TRUE(r.errors[0].erro.contains(QString::fromUtf8(c.erro))) << r.errors[0].erro.toStdString();
                    ASSERT_TRUE(r.errors[0].valor.has_value());
                    EXPECT_EQ(r.errors[0].valor->rescaled(2).toString().toStdString(), f.amount);
                }
            }
        }
    }
}

TEST(BudgetFileChecks, CourtUnitCodeLongerThanItsFieldKeepsEveryRecordOut)
{
    // The city hall's court unit code typed with seven digits: none of its
    // records reaches a file (each would be one character longer than the
    // court's layout, every later field shifted); each file logs the field
    // once, naming the amounts of the records of money it kept out (each as
    // the file writes it, without sign: a reduction or a deduction by its
    // size), and is deleted.
    ExerciseFixture fx(2026);
    for (const char* sql : kBudgetSeed)
        fx.exec(QString::fromUtf8(sql));
    fx.exec(QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = 2010011 WHERE EMPRESA = 1"));
    struct Case {
        const char* writer;
        Period period;
        int seq;
        const char* tipo;
        const char* valor; // the amounts' form, none for a register
    } const cases[] = {
        {"GerarUnidadeOrcamentaria", golden::kBudget, 1, "UNIDADEORCAMENTARIA", ""},
        {"GerarProgramas", golden::kBudget, 2, "PROGRAMAS", ""},
        {"GerarAcao", golden::kJanuary, 3, "ACAO", ""},
        {"GerarDotacao", golden::kBudget, 4, "DOTACAO", "; VALOR FORA DO ARQUIVO: R$ 1.250.000,50"},
        {"GerarAtualizacaoOrcamentaria", golden::kMarch, 5, "ATUALIZACAOORCAMENTARIA",
         "; VALOR FORA DO ARQUIVO: R$ 351.500,25 = R$ 300.000,00 + R$ 50.000,00 + R$ 1.500,25"},
        {"GerarReceitaPrevista", golden::kBudget, 7, "RECEITAPREVISTA",
         "; VALOR FORA DO ARQUIVO: R$ 12.370.000,00 = R$ 850.000,00 + R$ 9.600.000,00 + R$ 1.920.000,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writer);
        const Result r = runWriter(fx.host(), 2026, c.writer, c.period);
        EXPECT_EQ(r.state, TStatusArquivo::stDadosIncorretos);
        EXPECT_FALSE(r.exists);
        ASSERT_EQ(r.errors.size(), 1u);
        const ErrorLogRow& e = r.errors.front();
        EXPECT_EQ(e.seq, c.seq);
        EXPECT_EQ(e.tipo.toStdString(), c.tipo);
        EXPECT_EQ(e.id.toStdString(), "UNIDADE GESTORA: 2010011");
        EXPECT_EQ(e.erro.toStdString(), std::string("O VALOR \"2010011\" NÃO CABE NO CAMPO 1 - UNIDADE GESTORA (6 "
                                                    "POSIÇÕES, DE 1 A 6); O REGISTRO NÃO FOI GRAVADO")
                                            + c.valor);
        EXPECT_EQ(e.solucao.toStdString(),
                  "CORRIJA A ORIGEM DO VALOR: O LEIAUTE DO TRIBUNAL NÃO ADMITE MAIS DE 6 CARACTERES NESTE CAMPO.");
    }
}

namespace {

// The amounts of a file's records: the field its record table adds up.
Decimal fileTotal(Connection& host, int year, const char* writer, const QStringList& lines)
{
    registerAllWriters();
    auto dm = createGeneratorDataModule(year, host);
    const auto w = WriterRegistry::instance().make(*dm, QString::fromLatin1(writer));
    int offset = 0;
    int width = 0;
    for (const RecordField& f : w->record().fields()) {
        if (f.marks & SumField) {
            width = f.width;
            break;
        }
        offset += f.width;
    }
    EXPECT_GT(width, 0) << writer << " has no amount to add up";
    Decimal total;
    for (const QString& l : lines)
        total += Decimal::parse(l.mid(offset, width).replace(u',', u'.')).value_or(Decimal());
    return total;
}

} // namespace

// Every amount once, nothing lost in silence: the budget's appropriations
// (and the draft's) add up to the total a query written here computes from
// the source rows, with an appropriation of a unit that has no register row
// and one of an entity without register row among them.
TEST(BudgetConservation, AppropriationsAddUpToTheirSourceRows)
{
    ExerciseFixture fx(2026);
    for (const char* sql : kBudgetSeed)
        fx.exec(QString::fromUtf8(sql));
    fx.exec(QStringLiteral(
        "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, "
        "ELEMENTO, FONTE_STN, FONINDUSO, FONGRUPO, VINGRUPO, VINCODIGO, DOTAC, EXTRA, CREDITO) VALUES (9, 1, '07007', '04', "
        "'122', '0001', '2001', '3', '3', '90', '30', '1.500.0000', '1', '500', '1', '001', 700.00, 'N', 'OR')"));
    fx.exec(QStringLiteral(
        "INSERT INTO DESORC (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, "
        "ELEMENTO, FONTE_STN, FONINDUSO, FONGRUPO, VINGRUPO, VINCODIGO, DOTAC, EXTRA, CREDITO) VALUES (9, 1, '07007', '04', "
        "'122', '0001', '2001', '3', '3', '90', '30', '1.500.0000', '1', '500', '1', '001', 70.00, 'N', 'OR')"));
    struct File {
        const char* writer;
        Period period;
        const char* total;
    } const files[] = {
        {"GerarDotacao", golden::kBudget,
         "SELECT SUM(DOTAC) AS TOTAL FROM DESDIS WHERE EXTRA = 'N' AND EMPRESA IS NOT NULL"},
        {"GerarDotacao", golden::kPloa, "SELECT SUM(DOTAC) AS TOTAL FROM DESORC WHERE EMPRESA IS NOT NULL"},
    };
    for (int year : {2020, 2022, 2024, 2025, 2026}) {
        for (const File& f : files) {
            SCOPED_TRACE(testing::Message() << f.writer << " " << year << " period index " << f.period.index);
            const Result r = runWriter(fx.host(), year, f.writer, f.period);
            EXPECT_TRUE(r.errors.empty());
            Query q(fx.host(), QString::fromLatin1(f.total));
            q.open();
            const Decimal expected = q.value("TOTAL").asDecimal();
            EXPECT_EQ(fileTotal(fx.host(), year, f.writer, r.lines).toString().toStdString(),
                      expected.toString().toStdString());
        }
    }
}

// The forecast revenue of 2026 (the budget's and the draft's): each
// analytic code's forecast and each deduction, without sign, once.
TEST(BudgetConservation, ForecastRevenueAddsUpToItsSourceRows)
{
    ExerciseFixture fx(2026);
    for (const char* sql : kBudgetSeed)
        fx.exec(QString::fromUtf8(sql));
    // A second source of funds of the IPTU, and a deduction of the draft.
    fx.exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, FONTE_STN, FONINDUSO, FONGRUPO, VINGRUPO,"
                           " VINCODIGO, TOTOR, EXTRA) VALUES (3, 1, '1112500100', '1.600.0000', '1', '600', '1', '001',"
                           " 1000.00, 'N')"));
    fx.exec(QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, FICHA, CODRE, CODRE_REF, VALOR)"
                           " VALUES (2, 1, '9517115111', '9510000000', 300.00)"));
    const char* const total =
        "SELECT (SELECT SUM(ABS(D.TOTOR)) FROM %1 D JOIN RECTAB T ON T.CODRE = D.CODRE"
        " WHERE T.TIPO = 'A' AND T.VALIDO = 'S' AND D.CODRE NOT LIKE '9510%')"
        " + (SELECT COALESCE(SUM(ABS(D.VALOR)), 0) FROM RECORC_DEDUCOES D JOIN %1 R ON R.FICHA = D.FICHA"
        " JOIN RECTAB T ON T.CODRE = D.CODRE WHERE D.CODRE_REF LIKE '9510%') AS TOTAL FROM RDB$DATABASE";
    for (const auto& [period, table] : {std::pair{golden::kBudget, "RECDIS"}, std::pair{golden::kPloa, "RECORC"}}) {
        SCOPED_TRACE(table);
        const Result r = runWriter(fx.host(), 2026, "GerarReceitaPrevista", period);
        EXPECT_TRUE(r.errors.empty());
        Query q(fx.host(), QString::fromLatin1(total).arg(QLatin1String(table)));
        q.open();
        EXPECT_EQ(fileTotal(fx.host(), 2026, "GerarReceitaPrevista", r.lines).toString().toStdString(),
                  q.value("TOTAL").asDecimal().toString().toStdString());
    }
}

namespace {

// The texts of the error rows of a run that must be refused, one a line.
QString refusedErrors(const Result& r)
{
    EXPECT_EQ(r.state, TStatusArquivo::stDadosIncorretos);
    EXPECT_FALSE(r.exists);
    QStringList erros;
    for (const ErrorLogRow& e : r.errors)
        erros << e.erro;
    return erros.join(u'\n');
}

} // namespace

// A forecast line and a deduction whose revenue code is not in the revenue
// register were lost by an inner join (250.000,00 and 40.000,00 gone, the
// file "Gerado com Sucesso"): each is now an error row naming its code and
// amount, and the file is refused.
TEST(BudgetConservation, AForecastWhoseRevenueCodeIsNotRegisteredIsAnError)
{
    ExerciseFixture fx(2026);
    for (const char* sql : kBudgetSeed)
        fx.exec(QString::fromUtf8(sql));
    for (const char* table : {"RECDIS", "RECORC"})
        fx.exec(QStringLiteral("INSERT INTO %1 (FICHA, EMPRESA, CODRE, FONTE_STN, FONINDUSO, FONGRUPO, VINGRUPO,"
                               " VINCODIGO, TOTOR, EXTRA) VALUES (5, 1, '1999990100', '1.500.0000', '1', '500', '1',"
                               " '001', 250000.00, 'N')")
                    .arg(QLatin1String(table)));
    fx.exec(QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, FICHA, CODRE, CODRE_REF, VALOR)"
                           " VALUES (3, 1, '9599990100', '9510000000', 40000.00)"));
    for (int year : {2021, 2024, 2026}) {
        for (const Period* period : {&golden::kBudget, &golden::kPloa}) {
            SCOPED_TRACE(std::to_string(year) + (period == &golden::kPloa ? " ploa" : " budget"));
            const Result r = runWriter(fx.host(), year, "GerarReceitaPrevista", *period);
            const QString all = refusedErrors(r);
            EXPECT_TRUE(all.contains(QStringLiteral("A RECEITA PREVISTA 19999901: O CÓDIGO DE RECEITA 1999990100 NÃO "
                                                    "ESTÁ CADASTRADO; O REGISTRO NÃO FOI GRAVADO; VALOR FORA DO "
                                                    "ARQUIVO: R$ 250.000,00")))
                << all.toStdString();
            // The deduction: in every period from 2026, in January before;
            // named as the year's file writes it, with its sign up to 2022,
            // by its size since 2023.
            EXPECT_TRUE(all.contains(QStringLiteral(": O CÓDIGO DE RECEITA 9599990100 NÃO ESTÁ CADASTRADO; O REGISTRO "
                                                    "NÃO FOI GRAVADO; VALOR FORA DO ARQUIVO: R$ %1")
                                         .arg(year <= 2022 ? QStringLiteral("-40.000,00") : QStringLiteral("40.000,00"))))
                << all.toStdString();
            EXPECT_EQ(r.errors.size(), 2u);
        }
    }
}

// A host without the lines' key may hold a forecast line twice under its
// number. The forecast up to 2025 comes from the host's revenue-level
// procedure, which reads the register as it stands and gives the line
// twice: its forecast was sent twice (1.700.000,00 for 850.000,00, the
// file "Gerado com Sucesso"). The line is refused by name, naming what it
// forecasts once (it named the sum over its copies, 1.700.000,00 for a
// line of 850.000,00), and the other lines are sent as before.
TEST(BudgetConservation, AForecastLineStoredTwiceIsRefusedNotSentTwice)
{
    struct Case {
        int ficha;
        const char* codigo;
        int copies; // rows of the line in the register
        const char* valor;
    } const cases[] = {{1, "11125001", 2, "850.000,00"}, {2, "17115111", 3, "9.600.000,00"}};
    for (int year : {2020, 2021, 2024, 2025}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << year << " ficha " << c.ficha);
            ExerciseFixture fx(year);
            for (const char* sql : kBudgetSeed)
                fx.exec(QString::fromUtf8(sql));
            Query pk(fx.host(), QStringLiteral("SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS"
                                               " WHERE RDB$RELATION_NAME = 'RECDIS' AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"));
            pk.open();
            ASSERT_FALSE(pk.eof());
            fx.exec(QStringLiteral("ALTER TABLE RECDIS DROP CONSTRAINT ") + pk.value(0).asString());
            for (int i = 1; i < c.copies; ++i)
                fx.exec(QStringLiteral("INSERT INTO RECDIS SELECT FIRST 1 * FROM RECDIS WHERE FICHA = %1").arg(c.ficha));
            const Result r = runWriter(fx.host(), year, "GerarReceitaPrevista", golden::kBudget);
            const QString all = refusedErrors(r);
            ASSERT_EQ(r.errors.size(), 1u) << all.toStdString();
            EXPECT_EQ(r.errors[0].erro.toStdString(),
                      QStringLiteral("A RECEITA PREVISTA %1: A FICHA DA RECEITA %2 ESTÁ CADASTRADA MAIS DE UMA VEZ, E O "
                                     "SEU VALOR SERIA CONTADO UMA VEZ POR CADASTRO; O REGISTRO NÃO FOI GRAVADO; VALOR "
                                     "FORA DO ARQUIVO: R$ %3")
                          .arg(QString::fromLatin1(c.codigo))
                          .arg(c.ficha)
                          .arg(QString::fromLatin1(c.valor))
                          .toStdString());
        }
    }
}

// A forecast line whose revenue code does not say whether it is analytic
// (TIPO) or valid (VALIDO, read from 2026), or whose line has no revenue
// code, fell out of the filter in silence (the file "Gerado com Sucesso"
// without it): each is an error row naming the line and its amount.
TEST(BudgetConservation, AForecastWhoseRevenueCodeLeavesItsKindUnsaidIsAnError)
{
    struct Case {
        const char* name;
        const char* change;
        std::vector<int> years;
        const char* says;
    };
    const Case cases[] = {
        {"código sem tipo", "UPDATE RECTAB SET TIPO = NULL WHERE CODRE = '1112500100'", {2021, 2024, 2026},
         "O CÓDIGO DE RECEITA 1112500100 NÃO INFORMA SE É ANALÍTICO OU SINTÉTICO"},
        {"código sem validade", "UPDATE RECTAB SET VALIDO = NULL WHERE CODRE = '1112500100'", {2026},
         "O CÓDIGO DE RECEITA 1112500100 NÃO INFORMA SE É VÁLIDO"},
        {"ficha sem código de receita", "UPDATE RECDIS SET CODRE = NULL WHERE FICHA = 1", {2022, 2026},
         "O CÓDIGO DE RECEITA NÃO FOI INFORMADO"},
    };
    for (const Case& c : cases) {
        for (int year : c.years) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(year));
            ExerciseFixture fx(year);
            for (const char* sql : kBudgetSeed)
                fx.exec(QString::fromUtf8(sql));
            fx.exec(QString::fromUtf8(c.change));
            const Result r = runWriter(fx.host(), year, "GerarReceitaPrevista", golden::kBudget);
            const QString all = refusedErrors(r);
            EXPECT_TRUE(all.contains(QString::fromUtf8(c.says))
                        && all.contains(QStringLiteral("; VALOR FORA DO ARQUIVO: R$ 850.000,00")))
                << all.toStdString();
        }
    }
}

// A forecast line that names no entity, and a deduction that names no line
// or no reference revenue or whose line is gone, fell out of the forecast
// in silence (the file "Gerado com Sucesso" short of them, in a run of the
// entity and in a consolidated one): each is an error row naming it and
// its amount, in every run, and the file is refused. A deduction whose
// code does not say its kind is sent where the deductions do not read it.
TEST(BudgetConservation, AForecastLineOrDeductionThatCannotBeToldIsAnErrorWithItsAmount)
{
    struct Case {
        const char* name;
        const char* change;
        std::vector<const char*> says; // each in one of the error rows
        const char* named;              // what the error rows name, without sign
    };
    const Case cases[] = {
        {"ficha sem entidade", "UPDATE RECDIS SET EMPRESA = NULL WHERE FICHA = 2",
         {"A RECEITA PREVISTA 17115111: A FICHA DA RECEITA 2 NÃO INFORMA A ENTIDADE",
          "A DEDUÇÃO DA RECEITA PREVISTA 17115111: A FICHA DA RECEITA 2 NÃO INFORMA A ENTIDADE"},
         "11520000.00"},
        {"dedução sem ficha", "UPDATE RECORC_DEDUCOES SET FICHA = NULL",
         {": A DEDUÇÃO DE CÓDIGO 9517115111 NÃO INFORMA A FICHA DA RECEITA DE QUE DEDUZ"}, "1920000.00"},
        {"dedução de ficha não cadastrada", "DELETE FROM RECDIS WHERE FICHA = 2",
         {": A FICHA DA RECEITA 2 NÃO ESTÁ CADASTRADA"}, "1920000.00"},
        {"dedução sem receita de referência", "UPDATE RECORC_DEDUCOES SET CODRE_REF = NULL",
         {": A DEDUÇÃO DE CÓDIGO 9517115111 NÃO INFORMA A RECEITA DE REFERÊNCIA"}, "1920000.00"},
        // A reference left blank, or of zeros, names no revenue as NULL
        // does: it was left out of the forecast in silence.
        {"dedução com receita de referência em branco", "UPDATE RECORC_DEDUCOES SET CODRE_REF = '   '",
         {": A DEDUÇÃO DE CÓDIGO 9517115111 NÃO INFORMA A RECEITA DE REFERÊNCIA"}, "1920000.00"},
        {"dedução com receita de referência vazia", "UPDATE RECORC_DEDUCOES SET CODRE_REF = ''",
         {": A DEDUÇÃO DE CÓDIGO 9517115111 NÃO INFORMA A RECEITA DE REFERÊNCIA"}, "1920000.00"},
        {"dedução com receita de referência de zeros", "UPDATE RECORC_DEDUCOES SET CODRE_REF = '0000000000'",
         {": A DEDUÇÃO DE CÓDIGO 9517115111 NÃO INFORMA A RECEITA DE REFERÊNCIA"}, "1920000.00"},
    };
    Selection cityHall;
    cityHall.consolidated = false;
    cityHall.entities = {1};
    for (const Case& c : cases) {
        for (int year : {2021, 2024, 2026}) {
            ExerciseFixture fx(year);
            for (const char* sql : kBudgetSeed)
                fx.exec(QString::fromUtf8(sql));
            fx.exec(QString::fromUtf8(c.change));
            for (const Selection& sel : {Selection{}, cityHall}) {
                SCOPED_TRACE(std::string(c.name) + " " + std::to_string(year)
                             + (sel.consolidated ? " consolidado" : " entidade 1"));
                const Result r = runWriter(fx.host(), year, "GerarReceitaPrevista", golden::kBudget, sel);
                const QString all = refusedErrors(r);
                for (const char* text : c.says)
                    EXPECT_TRUE(all.contains(QString::fromUtf8(text))) << text << "\n" << all.toStdString();
                Decimal named;
                for (const ErrorLogRow& e : r.errors)
                    if (e.valor)
                        named += e.valor->isNegative() ? -*e.valor : *e.valor;
                EXPECT_EQ(named.toString().toStdString(), c.named);
            }
        }
    }
    // The deductions up to 2025 do not read their code's kind; from 2026
    // they do, and a code that does not say it is refused.
    for (int year : {2021, 2024, 2026}) {
        SCOPED_TRACE(year);
        ExerciseFixture fx(year);
        for (const char* sql : kBudgetSeed)
            fx.exec(QString::fromUtf8(sql));
        fx.exec(QStringLiteral("UPDATE RECTAB SET TIPO = NULL WHERE CODRE = '9517115111'"));
        const Result r = runWriter(fx.host(), year, "GerarReceitaPrevista", golden::kBudget);
        if (year < 2026) {
            EXPECT_EQ(r.state, TStatusArquivo::stGeradoComSucesso);
            EXPECT_TRUE(r.errors.empty());
            EXPECT_EQ(r.lines.size(), 3);
        } else {
            EXPECT_TRUE(refusedErrors(r).contains(QStringLiteral(": O CÓDIGO DE RECEITA 9517115111 NÃO INFORMA SE É ANALÍTICO "
                                                                 "OU SINTÉTICO; O REGISTRO NÃO FOI GRAVADO; VALOR FORA DO "
                                                                 "ARQUIVO: R$ 1.920.000,00")));
        }
    }
}

// A deduction whose reference revenue is 9510's written with blanks around
// it or with a leading zero was left out of the forecast in silence
// (1.920.000,00, the file "Gerado com Sucesso"): it is sent under its line
// as the one written plainly, in the layouts that sign the deduction
// (2022) and in those that do not, by court unit and by entity. A
// reference of another revenue stays out of the file, as before.
TEST(BudgetConservation, ADeductionOf9510WrittenAnotherWayIsSentUnderItsLine)
{
    const char* const written[] = {" 9510000000", "9510000000  ", "09510000000", " 009510000000 "};
    for (int year : {2021, 2022, 2024, 2026}) {
        ExerciseFixture fx(year);
        for (const char* sql : kBudgetSeed)
            fx.exec(QString::fromUtf8(sql));
        const Result plain = runWriter(fx.host(), year, "GerarReceitaPrevista", golden::kBudget);
        ASSERT_TRUE(plain.errors.empty());
        ASSERT_EQ(plain.lines.size(), 3) << "the seed's two lines and its deduction";
        for (const char* reference : written) {
            SCOPED_TRACE(std::to_string(year) + " \"" + reference + "\"");
            fx.exec(QStringLiteral("UPDATE RECORC_DEDUCOES SET CODRE_REF = :R"),
                    {{QStringLiteral("R"), DbValue(QString::fromLatin1(reference))}});
            const Result r = runWriter(fx.host(), year, "GerarReceitaPrevista", golden::kBudget);
            EXPECT_EQ(r.state, TStatusArquivo::stGeradoComSucesso);
            EXPECT_TRUE(r.errors.empty());
            QStringList got = r.lines, want = plain.lines;
            got.sort();
            want.sort();
            EXPECT_EQ(got.join(u'\n').toStdString(), want.join(u'\n').toStdString());
        }
        SCOPED_TRACE(std::to_string(year) + " outra receita de referência");
        fx.exec(QStringLiteral("UPDATE RECORC_DEDUCOES SET CODRE_REF = ' 9520000000'"));
        const Result other = runWriter(fx.host(), year, "GerarReceitaPrevista", golden::kBudget);
        EXPECT_TRUE(other.errors.empty());
        EXPECT_EQ(other.lines.size(), 2);
    }
}

// The budget changes of March add up to their source rows (each change of
// the seed its own group: the amounts without sign); a change whose decree
// or whose appropriation line is not in its register, dropped by an inner
// join before, is an error row naming it, and the file is refused.
TEST(BudgetConservation, BudgetChangesAddUpAndAChangeWithoutDecreeIsAnError)
{
    ExerciseFixture fx(2026);
    for (const char* sql : kBudgetSeed)
        fx.exec(QString::fromUtf8(sql));
    const int years[] = {2020, 2022, 2024, 2025, 2026};
    for (int year : years) {
        SCOPED_TRACE(year);
        const Result r = runWriter(fx.host(), year, "GerarAtualizacaoOrcamentaria", golden::kMarch);
        EXPECT_TRUE(r.errors.empty());
        Query q(fx.host(), QStringLiteral("SELECT SUM(ABS(B.VALOR)) AS TOTAL FROM DESALD B JOIN DESDIS C ON C.FICHA = B.FICHA"
                                          " WHERE B.DTLAN BETWEEN '2026-03-01' AND '2026-03-31'"));
        q.open();
        EXPECT_EQ(fileTotal(fx.host(), year, "GerarAtualizacaoOrcamentaria", r.lines).toString().toStdString(),
                  q.value("TOTAL").asDecimal().toString().toStdString());
    }
    // A change the file cannot send: the error row's id and what its text
    // names (a change whose appropriation line is not registered has no
    // classification and no entity: it is refused in the entity's run).
    struct Unsendable {
        const char* change;
        const char* id;
        std::vector<const char*> erro;
    };
    const Unsendable cases[] = {
        {"VALUES (99, 1, 99, 1, 10.00, '2026-03-12')", "DOTAÇÃO: ", {"NÃO TEM DECRETO CADASTRADO"}},
        {"VALUES (99, 999, 1, 1, 2500.50, '2026-03-12')", "ALTERAÇÃO: FICHA 999 DECRETO 15 TIPO 1",
         {"A DOTAÇÃO (FICHA) 999 NÃO ESTÁ CADASTRADA", "R$ 2.500,50"}},
    };
    for (const Unsendable& c : cases) {
        SCOPED_TRACE(c.change);
        fx.exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, DTLAN) ") + QString::fromUtf8(c.change));
        for (int year : years) {
            SCOPED_TRACE(year);
            const Result r = runWriter(fx.host(), year, "GerarAtualizacaoOrcamentaria", golden::kMarch);
            ASSERT_EQ(r.errors.size(), 1u);
            EXPECT_TRUE(r.errors[0].id.startsWith(QString::fromUtf8(c.id)))
                << r.errors[0].id.toStdString() << " " << r.errors[0].erro.toStdString();
            for (const char* text : c.erro)
                EXPECT_TRUE(r.errors[0].erro.contains(QString::fromUtf8(text))) << r.errors[0].erro.toStdString();
            EXPECT_NE(r.state, TStatusArquivo::stGeradoComSucesso);
        }
        fx.exec(QStringLiteral("DELETE FROM DESALD WHERE PK_DESALD = 99"));
    }
}

// Changes of one appropriation under a decree missing from its register
// make several records (an increase, kind 4, and two reductions of one
// court kind, 2, which the file adds into one record): each record kept
// out is named once, with the amount the file would have written for it
// (without sign). Named in one error row, the increase and the reductions
// netted to less than the file keeps out.
TEST(BudgetConservation, ChangesWithoutDecreeNameEachRecordKeptOut)
{
    ExerciseFixture fx(2026);
    for (const char* sql : kBudgetSeed)
        fx.exec(QString::fromUtf8(sql));
    for (const char* change : {"VALUES (97, 1, 99, 1, 1000.00, '2026-03-12')", "VALUES (98, 1, 99, 3, -200.00, '2026-03-12')",
                               "VALUES (99, 1, 99, 5, -50.00, '2026-03-12')"})
        fx.exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, DTLAN) ") + QString::fromUtf8(change));
    for (int year : {2020, 2022, 2024, 2025, 2026}) {
        SCOPED_TRACE(year);
        const Result r = runWriter(fx.host(), year, "GerarAtualizacaoOrcamentaria", golden::kMarch);
        EXPECT_EQ(r.state, TStatusArquivo::stDadosIncorretos);
        ASSERT_EQ(r.errors.size(), 2u);
        Decimal named(0, 2);
        for (const ErrorLogRow& e : r.errors) {
            EXPECT_TRUE(e.id.startsWith(QStringLiteral("DOTAÇÃO: "))) << e.id.toStdString();
            ASSERT_TRUE(e.valor.has_value()) << e.erro.toStdString();
            named = named + (e.valor->isNegative() ? -*e.valor : *e.valor);
        }
        EXPECT_TRUE(named == Decimal(125000, 2)) << named.toString().toStdString();
    }
}

// Records the frame keeps out (a key field left blank at the source, a value
// that does not fit its field) are each named with the amount the file would
// have written for them, without sign: appropriation 1's increase
// (50.000,00) and reduction (1.500,25) are two records whose refusals share
// one error row (the key's text is cut to the row's identifier, the misfit is
// named once by its value), and that row names 51.500,25, not their net.
TEST(BudgetConservation, RecordsKeptOutByTheFrameAreNamedBySize)
{
    struct Case {
        const char* name;
        const char* shape;
        const char* keptOut;   // the changes kept out of the file
    } const cases[] = {
        {"subfunction left blank", "UPDATE DESDIS SET SUBFUNCAO = '' WHERE FICHA = 1", "C.FICHA = 1"},
        {"court unit longer than its field", "UPDATE TABEMPRESA SET CODAUDESP = 2010011 WHERE EMPRESA = 1",
         "C.EMPRESA = 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExerciseFixture fx(2026);
        for (const char* sql : kBudgetSeed)
            fx.exec(QString::fromUtf8(sql));
        fx.exec(QString::fromUtf8(c.shape));
        Query q(fx.host(), QStringLiteral("SELECT SUM(ABS(B.VALOR)) AS TOTAL, COUNT(*) AS N FROM DESALD B JOIN DESDIS C "
                                          "ON C.FICHA = B.FICHA WHERE B.DTLAN BETWEEN '2026-03-01' AND '2026-03-31' AND ")
                               + QString::fromUtf8(c.keptOut));
        q.open();
        const Decimal keptOut = q.value("TOTAL").asDecimal();
        ASSERT_GT(q.value("N").asInt(), 1);
        for (int year : {2020, 2022, 2023, 2024, 2026}) {
            SCOPED_TRACE(year);
            const Result r = runWriter(fx.host(), year, "GerarAtualizacaoOrcamentaria", golden::kMarch);
            EXPECT_EQ(r.state, TStatusArquivo::stDadosIncorretos);
            ASSERT_FALSE(r.errors.empty());
            Decimal named(0, 2);
            for (const ErrorLogRow& e : r.errors) {
                ASSERT_TRUE(e.valor.has_value()) << e.erro.toStdString();
                named = named + (e.valor->isNegative() ? -*e.valor : *e.valor);
            }
            EXPECT_EQ(named.rescaled(2).units(), keptOut.rescaled(2).units())
                << named.toString().toStdString() << " named of " << keptOut.toString().toStdString() << " kept out";
        }
    }
}
