// Amounts with parts of a cent on movements that are wholes of their own (a
// transfer between entities or between accounts, an update of an
// appropriation, an appropriation's initial amount): each is sent at the
// cent, and every file, and the annex of the decrees, adds them so, however
// each groups them. On the demo of every layout year:
// - two transfers of 100,006 from the city hall to the chamber on 15/03,
//   from two of the city hall's accounts into one of the chamber's: 100,01
//   each, 200,02 granted (the city hall's file, by its accounts from 2024)
//   and 200,02 received (the chamber's, one account); a file that rounds a
//   record's sum once receives 200,01 and the two units' files disagree;
// - two transfers of 100,006 between the city hall's accounts (from 2025):
//   200,02;
// - three updates of 333,335 under decree 2 on its appropriation: the
//   budget-update file sends 1.000,02 more, the annex of the decrees prints
//   three lines of 333,34 under an act of 1.000,02 more (it rounded the
//   act's sum once: 1.000,01, under lines that add up to 1.000,02);
// - three appropriations of 333,335 copied from the first: the budget's
//   appropriations file sends 1.000,02 more.
// A writer that rounds the sum of its rows once (ROUND(SUM())) sends a cent
// less in each: caught here by what the files hold, not by their text.

#include "ShapeExercise.h"
#include "Shapes.h"

#include "reports/AnnexDataModule.h"
#include "reports/AnnexPrinting.h"
#include "shell/LayoutYears.h"
#include "support/ReportLines.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <map>

using namespace shapes;

// A namespace of its own: the test program is compiled as one unit.
namespace wholes {

QString march(int year, int day)
{
    return QStringLiteral("CAST('%1-03-%2' AS DATE)").arg(year).arg(day, 2, 10, QLatin1Char('0'));
}

void widen(Connection& c, const char* table, const char* column)
{
    c.executeRaw(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE NUMERIC(18, 4)")
                     .arg(QLatin1String(table), QLatin1String(column)));
}

// The movements with parts of a cent, on copies of the demo's rows.
void seedWholes(ShapeRun& run)
{
    Connection& c = run.host();
    widen(c, "TRANSFENTIDADE", "VALOR");
    widen(c, "TRANSFERENCIA", "VALOR");
    widen(c, "DESALD", "VALOR");
    widen(c, "DESDIS", "DOTAC");
    const int y = run.year();
    // The city hall's monthly share to the chamber (9001: from account 801
    // into the chamber's 9201), twice more: from 801 and from 9101.
    for (const char* from : {"'801'", "'9101'"})
        copyRow(c, QStringLiteral("TRANSFENTIDADE"), QStringLiteral("PK_TRANSFENTIDADE"), QStringLiteral("9001"),
                {{QStringLiteral("VALOR"), QStringLiteral("100.006")},
                 {QStringLiteral("CONTAORIGEM"), QString::fromLatin1(from)},
                 {QStringLiteral("DTLAN"), march(y, 15)}});
    // The transfer 9301 between the city hall's accounts, twice more.
    for (int i = 0; i < 2; ++i)
        copyRow(c, QStringLiteral("TRANSFERENCIA"), QStringLiteral("NTRANSF"), QStringLiteral("9301"),
                {{QStringLiteral("VALOR"), QStringLiteral("100.006")}});
    // Decree 2's supplement of appropriation 5 (20/03), three times more.
    for (int i = 0; i < 3; ++i)
        copyRow(c, QStringLiteral("DESALD"), QStringLiteral("PK_DESALD"), QStringLiteral("3"),
                {{QStringLiteral("VALOR"), QStringLiteral("333.335")}});
    // Appropriation 1, three times more, in its classification.
    for (int i = 0; i < 3; ++i)
        copyRow(c, QStringLiteral("DESDIS"), QStringLiteral("FICHA"), QStringLiteral("1"),
                {{QStringLiteral("DOTAC"), QStringLiteral("333.335")}});
}

// A file of one run, with nothing refused: the sum of its amounts (the
// field of that name, or the one its record table adds up).
qint64 sent(ShapeRun& run, const QString& writer, const QString& field = QString())
{
    run.dm().resetErrorLog();
    const QStringList lines = run.run(writer);
    SCOPED_TRACE(writer.toStdString());
    const StatusRow* status = run.statusRow(writer);
    if (!status) {
        ADD_FAILURE() << "no status row";
        return 0;
    }
    EXPECT_EQ(statusCaption(status->state), statusCaption(TStatusArquivo::stGeradoComSucesso));
    for (const ErrorLogRow& e : run.errors())
        ADD_FAILURE() << e.id.toStdString() << " / " << e.erro.toStdString();
    if (gentest::amountField(run.dm(), writer, field).width == 0) {
        ADD_FAILURE() << "no amount field";
        return 0;
    }
    return fileCents(run, writer, lines, field);
}

// The amount of decree 2's act (DECRETONUM of decree 2) in the annex of the
// decrees of March, in cents (-1 when the annex does not print it).
qint64 actOfDecree2(ShapeRun& run)
{
    auto dm = AnnexPrinting::criarAnexo(7, run.host());
    const int y = run.year();
    dm->Tela.mes = 3;
    dm->Tela.dtIni = QDate(y, 3, 1);
    dm->Tela.dtFim = QDate(y, 3, 31);
    const auto doc = dm->gerar();
    if (!doc)
        return -1;
    const QString number =
        run.host().scalar(QStringLiteral("SELECT TRIM(DECRETONUM) FROM CADDECRETO WHERE DECRETO = 2")).asString();
    // Each act begins on a page of its own, its heading first.
    const QString all = reportLines(*doc).join(u' ');
    const QRegularExpression act(QStringLiteral("Nº %1 , DE .*?na importância de R\\$\\s*([\\d.]+,\\d\\d)")
                                     .arg(QRegularExpression::escape(number)),
                                 QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = act.match(all);
    if (!m.hasMatch())
        return -1;
    return Decimal::parse(m.captured(1).remove(u'.').replace(u',', u'.')).value_or(Decimal()).rescaled(2).units();
}

// What each file (and the annex) comes to: the month's files of the city
// hall, the chamber's transfers received, and the budget's appropriations.
std::map<QString, qint64> totals(ShapeRun& run)
{
    std::map<QString, qint64> out;
    const int y = run.year();
    out[QStringLiteral("GerarTransfConcedida")] = sent(run, QStringLiteral("GerarTransfConcedida"));
    if (y >= 2025)
        out[QStringLiteral("GerarMovimentacaoEntreContasBancarias")] =
            sent(run, QStringLiteral("GerarMovimentacaoEntreContasBancarias"), QStringLiteral("valor"));
    out[QStringLiteral("GerarAtualizacaoOrcamentaria")] = sent(run, QStringLiteral("GerarAtualizacaoOrcamentaria"));
    out[QStringLiteral("anexo dos decretos")] = actOfDecree2(run);
    run.setPeriod(QDate(y, 1, 1), QDate(y, 1, 31));
    run.dm().vars().setPeriodo(QDate(y, 1, 1), QDate(y, 1, 31), 1);
    out[QStringLiteral("GerarDotacao")] = sent(run, QStringLiteral("GerarDotacao"));
    run.restart();
    run.setCourtUnit(QStringLiteral("201002"), {2});
    out[QStringLiteral("GerarTransfRecebida (201002)")] = sent(run, QStringLiteral("GerarTransfRecebida"));
    return out;
}

} // namespace wholes

using namespace wholes;

class WholesAtTheCent : public ::testing::TestWithParam<int> {};

TEST_P(WholesAtTheCent, EachIsSentAtTheCentInEveryFileAndTheAnnex)
{
    const int year = GetParam();
    std::map<QString, qint64> before;
    {
        ShapeRun plain(year);
        before = totals(plain);
    }
    ShapeRun run(year);
    seedWholes(run);
    const std::map<QString, qint64> after = totals(run);
    const std::map<QString, qint64> more{
        {QStringLiteral("GerarTransfConcedida"), 20002},
        {QStringLiteral("GerarTransfRecebida (201002)"), 20002},
        {QStringLiteral("GerarMovimentacaoEntreContasBancarias"), 20002},
        {QStringLiteral("GerarAtualizacaoOrcamentaria"), 100002},
        {QStringLiteral("anexo dos decretos"), 100002},
        {QStringLiteral("GerarDotacao"), 100002},
    };
    for (const auto& [what, total] : after) {
        SCOPED_TRACE(what.toStdString());
        ASSERT_GE(before.at(what), 0) << "not printed";
        ASSERT_GE(total, 0) << "not printed";
        EXPECT_EQ(total - before.at(what), more.at(what));
    }
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, WholesAtTheCent, ::testing::Range(kFirstLayoutYear, kLastLayoutYear + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });
