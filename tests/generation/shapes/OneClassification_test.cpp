// A movement is in the file its classification gives, or refused there with
// its amount: a condition of a record source that is neither the period,
// the entity nor that one classification leaves no money out in silence.
// The annexes and the month's check read the same classification as the
// files, so that they list and count what the files send.

#include "ShapeExercise.h"
#include "Shapes.h"

#include "generation/CourtFileWriter.h"
#include "generation/WriterRegistry.h"
#include "reports/AnnexDataModule.h"
#include "reports/AnnexPrinting.h"
#include "support/ReportLines.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <map>
#include <ostream>

using namespace shapes;

namespace {

// What a writer did in a run: the records of its file (or of the file it
// refused), its state and its error rows.
struct Geracao {
    QStringList linhas;
    QString estado;
    std::vector<ErrorLogRow> erros;
};

Geracao gerarArquivo(ShapeRun& run, const QString& writer)
{
    QDir(run.refusedFolder()).removeRecursively();
    QDir().mkpath(run.refusedFolder());
    run.dm().resetErrorLog();
    Geracao a;
    a.linhas = run.run(writer);
    if (!run.fileExists(writer))
        a.linhas = gentest::crlfRecordsOf(
            gentest::fileBytes(run.refusedFolder() + QFileInfo(run.path(writer)).fileName()));
    if (const StatusRow* s = run.statusRow(writer))
        a.estado = statusCaption(s->state);
    a.erros = run.errors();
    return a;
}

bool escritorDoAno(int year, const QString& writer)
{
    const std::vector<QString> all = WriterRegistry::instance().writers(year);
    return std::find(all.begin(), all.end(), writer) != all.end();
}

qint64 emCentavos(const Decimal& d)
{
    return (d.isNegative() ? Decimal() - d : d).rescaled(2).units();
}

qint64 emCentavos(QString impresso)
{
    return Decimal::parse(impresso.remove(u'.').replace(u',', u'.')).value_or(Decimal()).rescaled(2).units();
}

// The error rows that name the commitment `numero` and the amount, each as
// "<id> / <error>".
QStringList recusasDoEmpenho(const Geracao& a, const QString& numero, qint64 valor)
{
    const QRegularExpression palavra(QStringLiteral("\\b0*%1\\b").arg(numero));
    QStringList out;
    for (const ErrorLogRow& e : a.erros)
        if (e.valor && emCentavos(*e.valor) == valor && palavra.match(e.id + u' ' + e.erro).hasMatch())
            out << e.id + QStringLiteral(" / ") + e.erro;
    return out;
}

QString errosEmTexto(const Geracao& a)
{
    QStringList t;
    for (const ErrorLogRow& e : a.erros)
        t << e.id + QStringLiteral(" / ") + e.erro + QStringLiteral(" / ")
                 + (e.valor ? e.valor->toString() : QStringLiteral("sem valor"));
    return t.join(u'\n');
}

// The lines an annex prints for March of 2026 (each line's texts joined by
// " | "); none when it has nothing to print.
QStringList linhasImpressasDoAnexo(Connection& host, int anexo)
{
    auto dm = AnnexPrinting::criarAnexo(anexo, host);
    dm->Tela.mes = 3;
    dm->Tela.dtIni = QDate(2026, 3, 1);
    dm->Tela.dtFim = QDate(2026, 3, 31);
    const auto doc = dm->gerar();
    return doc ? reportLines(*doc) : QStringList();
}

// The line of commitment `numero` in an annex's lines (its number followed
// by its date), split in its texts; empty when the annex does not list it.
QStringList linhaImpressaDoEmpenho(const QStringList& linhas, const QString& numero)
{
    static const QRegularExpression data(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    for (const QString& linha : linhas) {
        const QStringList p = linha.split(QStringLiteral(" | "));
        for (qsizetype i = 0; i + 1 < p.size(); ++i)
            if (p[i] == numero && data.match(p[i + 1]).hasMatch())
                return p;
    }
    return {};
}

class ExtraBudgetBelow8000 : public ::testing::TestWithParam<int> {};
class CarriedOverWithoutLedgerAccount : public ::testing::TestWithParam<int> {};
class CarriedOverBelowTheRange : public ::testing::TestWithParam<int> {};

} // namespace

// The demo's extra-budget appropriation 9500 (INSS paid over: 150,00 paid
// and 15,00 of it reversed in March) numbered 7950, below 8000: it is an
// extra-budget appropriation by its mark, whatever its number, and the
// extra-budget expense files send its payment and reversal as they did
// under 9500. Up to 2025 a condition on the number (above 7999) left both
// out of every file, "Gerado com Sucesso".
TEST_P(ExtraBudgetBelow8000, ItsPaymentsAreSentByTheirMark)
{
    const int year = GetParam();
    const QStringList writers{QStringLiteral("GerarDespesaExtra"), QStringLiteral("GerarEstornoDespesaExtra")};
    std::map<QString, std::pair<qint64, QString>> antes;
    {
        ShapeRun plain(year);
        for (const QString& w : writers)
            if (escritorDoAno(year, w)) {
                const Geracao a = gerarArquivo(plain, w);
                antes[w] = {fileCents(plain, w, a.linhas), a.estado};
            }
    }
    ASSERT_GT(antes[QStringLiteral("GerarDespesaExtra")].first, 0);
    ShapeRun run(year);
    run.exec(QStringLiteral("UPDATE DESDIS SET FICHA = 7950 WHERE FICHA = 9500"));
    run.exec(QStringLiteral("UPDATE DESPES SET FICHA = 7950 WHERE FICHA = 9500"));
    for (const QString& w : writers) {
        if (!escritorDoAno(year, w))
            continue;
        SCOPED_TRACE(w.toStdString());
        const Geracao a = gerarArquivo(run, w);
        EXPECT_EQ(fileCents(run, w, a.linhas), antes[w].first) << errosEmTexto(a).toStdString();
        EXPECT_EQ(a.estado.toStdString(), antes[w].second.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, ExtraBudgetBelow8000, ::testing::Range(kFirstLayoutYear, kLastLayoutYear + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });

// The demo's carried-over appropriation 8501 (3211...) renumbered 7501,
// outside 8000 to 8999, marked 's' and without ledger account nor the
// processed mark: the carried-over liquidations cannot tell it, and refuse
// the liquidation of 502 (200,00 on 15/03) naming its amount, in every
// year that sends them. The range of numbers of the 2022 to 2024 layouts
// ran before the check of the missing account and left it out, "Gerado com
// Sucesso".
TEST_P(CarriedOverWithoutLedgerAccount, TheLiquidationIsRefusedWithItsAmount)
{
    const int year = GetParam();
    ShapeRun run(year);
    run.exec(QStringLiteral("UPDATE DESDIS SET FICHA = 7501, EXTRA = 's', BALCO = NULL, RPROC = NULL WHERE FICHA = 8501"));
    run.exec(QStringLiteral("UPDATE DESPES SET FICHA = 7501 WHERE FICHA = 8501"));
    const Geracao a = gerarArquivo(run, QStringLiteral("GerarLiquidacaoRestos"));
    EXPECT_EQ(a.estado.toStdString(), statusCaption(TStatusArquivo::stDadosIncorretos).toStdString());
    EXPECT_FALSE(recusasDoEmpenho(a, QStringLiteral("502"), 20000).isEmpty()) << errosEmTexto(a).toStdString();
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, CarriedOverWithoutLedgerAccount, ::testing::Range(2022, kLastLayoutYear + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });

// The demo's carried-over appropriation 8501 (extra-budget, 3211..., with
// its marks) renumbered 7501: the 2022 to 2024 layouts send the
// carried-over liquidations and their reversals of the appropriations
// numbered 8000 to 8999 alone, and no other file takes those of one below
// them. The liquidations of 501 (800,00) and 502 (200,00) and the reversal
// of 501 (50,00) on 15/03 are refused naming their amounts and the
// appropriation's number; they were left out, "Gerado com Sucesso". The
// liquidations of 8601 are sent as before.
TEST_P(CarriedOverBelowTheRange, ItsLiquidationsAndReversalsAreRefusedWithTheirAmounts)
{
    const int year = GetParam();
    ShapeRun run(year);
    run.exec(QStringLiteral("UPDATE DESDIS SET FICHA = 7501 WHERE FICHA = 8501"));
    run.exec(QStringLiteral("UPDATE DESPES SET FICHA = 7501 WHERE FICHA = 8501"));
    const struct {
        const char* writer;
        const char* numero;
        qint64 valor;
    } recusas[] = {{"GerarLiquidacaoRestos", "501", 80000},
                   {"GerarLiquidacaoRestos", "502", 20000},
                   {"GerarEstornoLiquidacaoRestos", "501", 5000}};
    std::map<QString, Geracao> geradas;
    for (const auto& r : recusas) {
        const QString writer = QString::fromLatin1(r.writer);
        SCOPED_TRACE(writer.toStdString() + " " + r.numero);
        if (!geradas.count(writer))
            geradas[writer] = gerarArquivo(run, writer);
        const Geracao& a = geradas[writer];
        EXPECT_EQ(a.estado.toStdString(), statusCaption(TStatusArquivo::stDadosIncorretos).toStdString());
        const QStringList recusa = recusasDoEmpenho(a, QString::fromLatin1(r.numero), r.valor);
        ASSERT_EQ(recusa.size(), 1) << errosEmTexto(a).toStdString();
        EXPECT_TRUE(recusa.first().contains(QStringLiteral("DOTAÇÃO 7501"))) << recusa.first().toStdString();
        EXPECT_TRUE(recusa.first().contains(QStringLiteral("ABAIXO DE 8000"))) << recusa.first().toStdString();
        // Only the appropriation below the range is refused: 8601's
        // liquidations and reversal are in the file.
        EXPECT_FALSE(a.linhas.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, CarriedOverBelowTheRange, ::testing::Range(2022, 2025),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });

namespace {

// A commitment of 116,00 of 05/03 of the run's year (a copy of the demo's
// 9501, liquidated 116,00 and paid 116,00 on 15/03, naming the unit the
// carried-over files ask for) on 8091, a copy of the budget appropriation
// 8001 of ledger account 3211001 marked 'n'.
void seedCommitmentOnCarriedOverAppropriation(ShapeRun& run)
{
    Connection& c = run.host();
    copyRow(c, QStringLiteral("DESDIS"), QStringLiteral("FICHA"), QStringLiteral("8001"),
            {{QStringLiteral("FICHA"), QStringLiteral("8091")}, {QStringLiteral("EXTRA"), QStringLiteral("'n'")},
             {QStringLiteral("BALCO"), QStringLiteral("'3211001'")}});
    copyRow(c, QStringLiteral("DESPES"), QStringLiteral("PKEMP"), QStringLiteral("9501"),
            {{QStringLiteral("PKEMP"), QStringLiteral("8091")}, {QStringLiteral("NEMPG"), QStringLiteral("'891'")},
             {QStringLiteral("FICHA"), QStringLiteral("8091")}, {QStringLiteral("FK_DESDIS"), QStringLiteral("8091")},
             {QStringLiteral("VADEM"), QStringLiteral("116.00")}, {QStringLiteral("CODLO_ANT"), QStringLiteral("'02001'")},
             {QStringLiteral("DATAE"), QStringLiteral("CAST('%1-03-05' AS DATE)").arg(run.year())}});
    copyRow(c, QStringLiteral("DESSUB"), QStringLiteral("PKEMP"), QStringLiteral("9501"),
            {{QStringLiteral("PKEMP"), QStringLiteral("8091")}, {QStringLiteral("VADEM"), QStringLiteral("116.00")},
             {QStringLiteral("PK_VIEWLIQ"), QStringLiteral("8091")}, {QStringLiteral("FK_VIEWLIQ"), QStringLiteral("8091")}});
    copyRow(c, QStringLiteral("NOTA"), QStringLiteral("PK_NOTA"), QStringLiteral("9501"),
            {{QStringLiteral("PK_NOTA"), QStringLiteral("8091")}, {QStringLiteral("PKEMP"), QStringLiteral("8091")},
             {QStringLiteral("VALOR"), QStringLiteral("116.00")}});
    copyRow(c, QStringLiteral("ORDPAG"), QStringLiteral("ORDPG"), QStringLiteral("9501"),
            {{QStringLiteral("ORDPG"), QStringLiteral("8091")}, {QStringLiteral("VALOR"), QStringLiteral("116.00")}});
    copyRow(c, QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("ITEM"), QStringLiteral("9501"),
            {{QStringLiteral("ITEM"), QStringLiteral("8091")}, {QStringLiteral("PKEMP"), QStringLiteral("8091")},
             {QStringLiteral("NEMPG"), QStringLiteral("'891'")}, {QStringLiteral("VALOR"), QStringLiteral("116.00")},
             {QStringLiteral("ORDPG"), QStringLiteral("8091")}, {QStringLiteral("CHEQN"), QStringLiteral("'000891'")}});
}

class ExerciseCommitmentOnCarriedOver : public ::testing::TestWithParam<int> {};

} // namespace

// A commitment of the exercise on a carried-over appropriation (ledger
// 3211) not marked extra-budget is carried over by the one rule, but no
// register of the commitments carried over holds it and the commitments
// file refuses it: its liquidation and payment (116,00 each) are refused
// by the carried-over files naming the amount, in every layout year. They
// were sent "Gerado com Sucesso", or left out of every file where a year's
// own conditions (2020 and 2021 read no 3211 appropriation, 2022 to 2024 a
// range of numbers) ran first.
TEST_P(ExerciseCommitmentOnCarriedOver, ItsMovementsAreRefusedByTheCarriedOverFiles)
{
    ShapeRun run(GetParam());
    seedCommitmentOnCarriedOverAppropriation(run);
    const Geracao empenhos = gerarArquivo(run, QStringLiteral("GerarEmpenhos"));
    EXPECT_FALSE(recusasDoEmpenho(empenhos, QStringLiteral("891"), 11600).isEmpty())
        << errosEmTexto(empenhos).toStdString();
    for (const char* writer : {"GerarLiquidacaoRestos", "GerarPagamentosRestos"}) {
        SCOPED_TRACE(writer);
        const Geracao a = gerarArquivo(run, QString::fromLatin1(writer));
        EXPECT_EQ(a.estado.toStdString(), statusCaption(TStatusArquivo::stDadosIncorretos).toStdString());
        EXPECT_FALSE(recusasDoEmpenho(a, QStringLiteral("891"), 11600).isEmpty()) << errosEmTexto(a).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, ExerciseCommitmentOnCarriedOver,
                         ::testing::Range(kFirstLayoutYear, kLastLayoutYear + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });

// Annexes I, II, III and V do not list that commitment, and the month's
// check does not count it, as no file sends it (March 2026).
TEST(OneClassification, ACommitmentTheFilesRefuseAsCarriedOverIsInNoAnnex)
{
    ShapeRun plain(2026);
    const std::pair<qint64, qint64> checkBefore = monthsCommitmentsCheck(plain);
    ShapeRun run(2026);
    seedCommitmentOnCarriedOverAppropriation(run);
    for (int anexo : {0, 1, 2}) {
        SCOPED_TRACE(anexo);
        EXPECT_TRUE(linhaImpressaDoEmpenho(linhasImpressasDoAnexo(run.host(), anexo), QStringLiteral("891")).isEmpty());
    }
    // Annex V prints the appropriation's number at the head of its lines.
    for (const QString& linha : linhasImpressasDoAnexo(run.host(), 4))
        EXPECT_FALSE(linha.startsWith(QLatin1String("8091 |"))) << linha.toStdString();
    const std::pair<qint64, qint64> check = monthsCommitmentsCheck(run);
    EXPECT_EQ(check, checkBefore);
}

// Annex I counts what the files send of a commitment of the exercise: a
// reversal of 40,00 of 801 dated 20/12/2025 is in no file of 2026 (the
// month's check names it), so 801 prints 200,00 annulled (the 2026
// reversal), not 240,00, and its balance is the files' too.
TEST(OneClassification, AnnexIDoesNotCountAReversalDatedBeforeTheExercise)
{
    ShapeRun run(2026);
    const QStringList antes = linhaImpressaDoEmpenho(linhasImpressasDoAnexo(run.host(), 0), QStringLiteral("801"));
    ASSERT_EQ(antes.size(), 9) << antes.join(QStringLiteral(" | ")).toStdString();
    ASSERT_EQ(emCentavos(antes[5]), 20000);
    copyRow(run.host(), QStringLiteral("DESPES"), QStringLiteral("PKEMP"), QStringLiteral("8003"),
            {{QStringLiteral("PKEMP"), QStringLiteral("8093")}, {QStringLiteral("NEMPG"), QStringLiteral("'893'")},
             {QStringLiteral("VADEM"), QStringLiteral("-40.00")},
             {QStringLiteral("DATAE"), QStringLiteral("CAST('2025-12-20' AS DATE)")}});
    const QStringList depois = linhaImpressaDoEmpenho(linhasImpressasDoAnexo(run.host(), 0), QStringLiteral("801"));
    EXPECT_EQ(depois.join(QStringLiteral(" | ")).toStdString(), antes.join(QStringLiteral(" | ")).toStdString());
}

// A commitment of 0,00 that a reinforcement of 200,00 keeps to pay is a
// commitment still to pay: annexes II and III list it with the 200,00 the
// host says, as annex I does. A condition on the commitment row's own
// amount left it out of both.
TEST(OneClassification, AnnexesIIAndIIIListACommitmentOfNoAmountItsReinforcementKeeps)
{
    ShapeRun run(2026);
    copyRow(run.host(), QStringLiteral("DESPES"), QStringLiteral("PKEMP"), QStringLiteral("9501"),
            {{QStringLiteral("PKEMP"), QStringLiteral("8094")}, {QStringLiteral("NEMPG"), QStringLiteral("'894'")},
             {QStringLiteral("VADEM"), QStringLiteral("0")},
             {QStringLiteral("DATAE"), QStringLiteral("CAST('2026-03-05' AS DATE)")}});
    copyRow(run.host(), QStringLiteral("DESPES"), QStringLiteral("PKEMP"), QStringLiteral("9501"),
            {{QStringLiteral("PKEMP"), QStringLiteral("8095")}, {QStringLiteral("PKEMPA"), QStringLiteral("8094")},
             {QStringLiteral("NEMPG"), QStringLiteral("'895'")}, {QStringLiteral("REFORCO"), QStringLiteral("'S'")},
             {QStringLiteral("VADEM"), QStringLiteral("200.00")},
             {QStringLiteral("DATAE"), QStringLiteral("CAST('2026-03-06' AS DATE)")}});
    // The host says what is still to pay of it (its commitment and
    // reinforcement), as it answers for every commitment.
    run.exec(QStringLiteral("INSERT INTO STUB_CALCULA_APAGAR (PKEMP, FICHA, CODIF, VADEM, APAGAR)"
                            " VALUES (8094, 8001, 9502, 0.00, 200.00)"));
    const QStringList anexo1 = linhaImpressaDoEmpenho(linhasImpressasDoAnexo(run.host(), 0), QStringLiteral("894"));
    ASSERT_EQ(anexo1.size(), 9) << anexo1.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(emCentavos(anexo1.last()), 20000);
    for (int anexo : {1, 2}) {
        SCOPED_TRACE(anexo);
        const QStringList l = linhaImpressaDoEmpenho(linhasImpressasDoAnexo(run.host(), anexo), QStringLiteral("894"));
        ASSERT_FALSE(l.isEmpty());
        EXPECT_EQ(emCentavos(l.last()), 20000) << l.join(QStringLiteral(" | ")).toStdString();
    }
}

namespace {

struct CasoV001 {
    const char* nome;
    // The rows added or changed on the demo of 2026.
    std::vector<const char*> sql;
    // What the month's commitments total grows by, in cents.
    qint64 acrescimo;
};

const CasoV001 kCasosV001[] = {
    // Counted as the commitments file sends it.
    {"ACommitmentOfTheMonth",
     {"INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, TPEM, DATAE, VADEM) VALUES (8096, '896', 8001, 801, 'OR',"
      " '2026-03-12', 123.45)"},
     12345},
    // March of the year before is not this March.
    {"ACommitmentOfAnEarlierYearsMarch",
     {"INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, TPEM, DATAE, VADEM) VALUES (8096, '896', 8001, 801, 'OR',"
      " '2025-03-12', 500.00)"},
     0},
    // An appropriation whose mark is not given is a budget one, as the
    // commitments file reads it: its commitments are counted as before.
    {"AnAppropriationWithoutMark", {"UPDATE DESDIS SET EXTRA = NULL WHERE FICHA = 8001"}, 0},
    {"AnAppropriationMarkedBlank", {"UPDATE DESDIS SET EXTRA = ' ' WHERE FICHA = 8001"}, 0},
    // The cancellation of a reinforcement of a commitment of an earlier
    // exercise is the carried-over cancellations': no commitment of the
    // month.
    {"TheCancellationOfAnEarlierYearsReinforcement",
     {"INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, TPEM, REFORCO, DATAE, VADEM) VALUES (8097, 6021, '897',"
      " 6611, 6002, 'OR', 'S', '2025-06-01', 1500.00)",
      "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, TPEM, DATAE, VADEM) VALUES (8098, 8097, '898',"
      " 6611, 6002, 'OR', '2026-03-20', -1500.00)"},
     0},
};

// The case's name in a failure, not its bytes.
void PrintTo(const CasoV001& caso, std::ostream* os)
{
    *os << caso.nome;
}

class MonthsCheck : public ::testing::TestWithParam<CasoV001> {};

} // namespace

// The month's check of the commitments (V001) counts the month's
// commitments as the files send them.
TEST_P(MonthsCheck, CountsTheCommitmentsAsTheFilesSendThem)
{
    const CasoV001& caso = GetParam();
    ShapeRun run(2026);
    const auto [antes, razao] = monthsCommitmentsCheck(run);
    ASSERT_GE(antes, 0) << "the demo's check agrees with the ledger before the case";
    for (const char* sql : caso.sql)
        run.exec(QString::fromUtf8(sql));
    // Nothing printed after: the total is the ledger's, which no case
    // changes.
    const auto [depois, razaoDepois] = monthsCommitmentsCheck(run);
    if (depois >= 0) {
        EXPECT_EQ(razaoDepois, razao);
    }
    EXPECT_EQ((depois >= 0 ? depois : razao) - antes, caso.acrescimo);
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, MonthsCheck, ::testing::ValuesIn(kCasosV001),
                         [](const ::testing::TestParamInfo<CasoV001>& info) { return std::string(info.param.nome); });
