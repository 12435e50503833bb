// What the host keeps beside a commitment or a law never takes its money
// out of the files nor sends it under another key: each case below is
// tried on the demo of every layout year that has its files, in the files
// it reaches, against the same run of the demo without it.

#include "ShapeExercise.h"
#include "Shapes.h"

#include "generation/CourtFileWriter.h"
#include "generation/WriterRegistry.h"
#include "shell/LayoutYears.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

using namespace shapes;

namespace {

// The records a writer's file holds, or held when the run refused it.
QStringList recordsOf(ShapeRun& run, const QString& writer)
{
    QDir(run.refusedFolder()).removeRecursively();
    QDir().mkpath(run.refusedFolder());
    run.dm().resetErrorLog();
    const QStringList lines = run.run(writer);
    if (run.fileExists(writer))
        return lines;
    return gentest::crlfRecordsOf(gentest::fileBytes(run.refusedFolder() + QFileInfo(run.path(writer)).fileName()));
}

QString statusOf(ShapeRun& run, const QString& writer)
{
    const StatusRow* row = run.statusRow(writer);
    return row ? statusCaption(row->state) : QStringLiteral("(sem linha de status)");
}


QString joined(const QStringList& l)
{
    return l.join(u'\n');
}

// The changes of a case, run on the prepared demo (each a statement of the
// test).
void apply(ShapeRun& run, const QStringList& statements)
{
    for (const QString& s : statements)
        run.exec(s);
}

} // namespace

// A commitment stored with 0,00 (its amount moved to reinforcements, or
// zeroed by the host) is liquidated and paid all the same: its payments
// were read only of a commitment of more than 0,00 and vanished from the
// payments file ("Nenhuma Informação" where it was the only one, with no
// error row), and the commitments file left the commitment out, so the
// court had liquidations of a commitment it was never sent. Its payments
// are sent as before and the commitment with 0,00.
class ZeroCommitment : public ::testing::TestWithParam<int> {};

TEST_P(ZeroCommitment, KeepsItsPaymentsAndIsSent)
{
    const int year = GetParam();
    const QString payments = QStringLiteral("GerarPagamentos");
    const QString commitments = QStringLiteral("GerarEmpenhos");
    QStringList paidBefore, committedBefore;
    {
        ShapeRun plain(year);
        paidBefore = recordsOf(plain, payments);
        committedBefore = recordsOf(plain, commitments);
        ASSERT_EQ(statusOf(plain, commitments), statusCaption(TStatusArquivo::stGeradoComSucesso));
    }
    ASSERT_FALSE(paidBefore.isEmpty());
    ShapeRun run(year);
    // Commitment 801 of March, liquidated and paid in March.
    run.exec(QStringLiteral("UPDATE DESPES SET VADEM = 0 WHERE PKEMP = 8001"));
    const QStringList paid = recordsOf(run, payments);
    EXPECT_EQ(statusOf(run, payments), statusCaption(TStatusArquivo::stGeradoComSucesso));
    EXPECT_TRUE(run.errors().empty());
    EXPECT_EQ(joined(paid).toStdString(), joined(paidBefore).toStdString());
    const QStringList committed = recordsOf(run, commitments);
    EXPECT_EQ(statusOf(run, commitments), statusCaption(TStatusArquivo::stGeradoComSucesso));
    EXPECT_TRUE(run.errors().empty());
    // The same commitments, 801 now of 0,00.
    EXPECT_EQ(committed.size(), committedBefore.size()) << joined(committed).toStdString();
    EXPECT_EQ(fileCents(run, commitments, committedBefore, QStringLiteral("valor do empenho"))
                  - fileCents(run, commitments, committed, QStringLiteral("valor do empenho")),
              150000);
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, ZeroCommitment, ::testing::Range(kFirstLayoutYear, kLastLayoutYear + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });

// A payment share keeps its own copy of its commitment's number
// (RATEIO_PAGAMENTO.NEMPG). Where the copy differs from the commitment's
// own number ('000' before it: 0000801 for 801), the payment was sent under
// the share's copy, a commitment no other file sends: it is sent under the
// commitment's own number, the file as it was, in the exercise's payments
// and their reversals and in the carried-over ones.
struct ShareCase {
    const char* writer;
    int item; // the share whose copy differs
};

class ShareNumber : public ::testing::TestWithParam<int> {};

TEST_P(ShareNumber, IsTheCommitmentsOwn)
{
    const int year = GetParam();
    const std::vector<ShareCase> cases = {
        {"GerarPagamentos", 801},
        {"GerarEstornoPagamento", 803},
        {"GerarPagamentosRestos", 5005},
        {"GerarEstornoPagamentoRestos", 5010},
    };
    std::vector<QStringList> before;
    {
        ShapeRun plain(year);
        for (const ShareCase& c : cases)
            before.push_back(recordsOf(plain, QString::fromLatin1(c.writer)));
    }
    ShapeRun run(year);
    for (const ShareCase& c : cases) {
        const std::int64_t changed = run.host().execute(
            QStringLiteral("UPDATE RATEIO_PAGAMENTO A SET A.NEMPG = '000' || (SELECT TRIM(B.NEMPG) FROM DESPES B"
                           " WHERE B.PKEMP = A.PKEMP) WHERE A.ITEM = :I"),
            {{QStringLiteral("I"), DbValue(c.item)}});
        ASSERT_EQ(changed, 1) << c.item;
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const QString writer = QString::fromLatin1(cases[i].writer);
        SCOPED_TRACE(writer.toStdString());
        ASSERT_FALSE(before[i].isEmpty());
        const QStringList lines = recordsOf(run, writer);
        EXPECT_EQ(statusOf(run, writer), statusCaption(TStatusArquivo::stGeradoComSucesso));
        EXPECT_TRUE(run.errors().empty());
        EXPECT_EQ(joined(lines).toStdString(), joined(before[i]).toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, ShareNumber, ::testing::Range(kFirstLayoutYear, kLastLayoutYear + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });

// A commitment of an earlier exercise (501, carried over) reinforced (591,
// REFORCO 'S'), the reinforcement cancelled in March (-100,00). No file
// sends such a reinforcement on its own: the register of the commitments
// carried over and annex II carry it on its commitment. Its cancellation
// was sent under the reinforcement's number (591), a commitment the court
// never had; and when the reinforcement was made this year, among the
// exercise's annulments, under this year's key. It is sent on its
// commitment, 501, in the carried-over cancellations, whatever year the
// reinforcement is of; the exercise's annulments are as they were.
struct ReinforcementCase {
    const char* name;
    const char* reinforcedOn; // the reinforcement's date, in the run's year (YYYY) or the year before (ANT)
};

class CancelledReinforcement : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(CancelledReinforcement, IsSentOnItsCommitment)
{
    const int year = std::get<0>(GetParam());
    const std::vector<ReinforcementCase> cases = {
        {"reforço do exercício anterior", "ANT-06-01"},
        {"reforço deste exercício", "YYYY-02-10"},
    };
    const ReinforcementCase& c = cases[static_cast<std::size_t>(std::get<1>(GetParam()))];
    SCOPED_TRACE(c.name);
    const QString cancellations = QStringLiteral("GerarCancelamentoRestos");
    const QString annulments = QStringLiteral("GerarEstorno");
    QStringList cancelledBefore, annulledBefore;
    {
        ShapeRun plain(year);
        cancelledBefore = recordsOf(plain, cancellations);
        annulledBefore = recordsOf(plain, annulments);
    }
    ShapeRun run(year);
    const QString reinforcedOn = QString::fromLatin1(c.reinforcedOn)
                                     .replace(QLatin1String("YYYY"), QString::number(year))
                                     .replace(QLatin1String("ANT"), QString::number(year - 1));
    copyRow(run.host(), QStringLiteral("DESPES"), QStringLiteral("PKEMP"), QStringLiteral("5001"),
            {{QStringLiteral("PKEMP"), QStringLiteral("5091")},
             {QStringLiteral("NEMPG"), QStringLiteral("'591'")},
             {QStringLiteral("PKEMPA"), QStringLiteral("5001")},
             {QStringLiteral("REFORCO"), QStringLiteral("'S'")},
             {QStringLiteral("VADEM"), QStringLiteral("100")},
             {QStringLiteral("DATAE"), QStringLiteral("CAST('%1' AS TIMESTAMP)").arg(reinforcedOn)}});
    copyRow(run.host(), QStringLiteral("DESPES"), QStringLiteral("PKEMP"), QStringLiteral("5001"),
            {{QStringLiteral("PKEMP"), QStringLiteral("5092")},
             {QStringLiteral("NEMPG"), QStringLiteral("'592'")},
             {QStringLiteral("PKEMPA"), QStringLiteral("5091")},
             {QStringLiteral("REFORCO"), QStringLiteral("NULL")},
             {QStringLiteral("VADEM"), QStringLiteral("-100")},
             {QStringLiteral("DATAE"), QStringLiteral("CAST('%1-03-15' AS TIMESTAMP)").arg(year)}});
    const QStringList annulled = recordsOf(run, annulments);
    EXPECT_EQ(statusOf(run, annulments), statusCaption(TStatusArquivo::stGeradoComSucesso));
    EXPECT_EQ(joined(annulled).toStdString(), joined(annulledBefore).toStdString());
    const QStringList cancelled = recordsOf(run, cancellations);
    EXPECT_EQ(statusOf(run, cancellations), statusCaption(TStatusArquivo::stGeradoComSucesso));
    EXPECT_TRUE(run.errors().empty());
    QStringList added;
    for (const QString& l : cancelled)
        if (!cancelledBefore.contains(l))
            added << l;
    ASSERT_EQ(added.size(), 1) << joined(cancelled).toStdString();
    EXPECT_EQ(fileCents(run, cancellations, added, QStringLiteral("valor cancelado")), 10000) << added[0].toStdString();
    // Under its commitment's number, never the reinforcement's.
    EXPECT_FALSE(added[0].contains(QLatin1String("591"))) << added[0].toStdString();
    EXPECT_TRUE(added[0].contains(QLatin1String("501"))) << added[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, CancelledReinforcement,
                         ::testing::Combine(::testing::Range(kFirstLayoutYear, kLastLayoutYear + 1), ::testing::Values(0, 1)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return "Year" + std::to_string(std::get<0>(info.param))
                                    + (std::get<1>(info.param) == 0 ? "_ReinforcedTheYearBefore" : "_ReinforcedThisYear");
                         });

// A budget law whose kind (TIPOLEI) is not given (NULL, blank, or a value
// no host uses) was read as no law of the budget and left out of the
// budget-law file with its amount, the file saying "Gerado com Sucesso". It
// is sent when it shows itself a law of the budget (a decree names it), and
// refused with its amount otherwise; a law of another kind (PPA) stays out.
// Law 15 (5,00, a percentage) is published and in force on 02/03.
struct LawKindCase {
    const char* name;
    QStringList changes;
    enum { AsBefore, Refused, LeftOut } outcome;
};

class LawKind : public ::testing::TestWithParam<int> {};

TEST_P(LawKind, IsReadForWhatTheLawSays)
{
    const int year = GetParam();
    const QString writer = year == 2024 ? QStringLiteral("GerarAlteracaoLoa") : QStringLiteral("GerarNormasOrcamentarias");
    const QString decree = QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DECRETONUM, LEI) VALUES (901, '901', '15')");
    const std::vector<LawKindCase> cases = {
        {"tipo NULL", {QStringLiteral("UPDATE AUTORCAM SET TIPOLEI = NULL WHERE LEI = '15'")}, LawKindCase::Refused},
        {"tipo em branco", {QStringLiteral("UPDATE AUTORCAM SET TIPOLEI = ' ' WHERE LEI = '15'")}, LawKindCase::Refused},
        {"tipo desconhecido", {QStringLiteral("UPDATE AUTORCAM SET TIPOLEI = 'XX' WHERE LEI = '15'")}, LawKindCase::Refused},
        {"tipo em minúsculas", {QStringLiteral("UPDATE AUTORCAM SET TIPOLEI = 'loa' WHERE LEI = '15'")},
         LawKindCase::AsBefore},
        {"tipo em branco, lei de um decreto",
         {QStringLiteral("UPDATE AUTORCAM SET TIPOLEI = '' WHERE LEI = '15'"), decree},
         LawKindCase::AsBefore},
        {"lei do PPA", {QStringLiteral("UPDATE AUTORCAM SET TIPOLEI = 'PPA' WHERE LEI = '15'")}, LawKindCase::LeftOut},
    };
    QStringList before, withDecree;
    {
        ShapeRun plain(year);
        before = recordsOf(plain, writer);
        ASSERT_EQ(statusOf(plain, writer), statusCaption(TStatusArquivo::stGeradoComSucesso));
        plain.exec(decree);
        withDecree = recordsOf(plain, writer);
    }
    ASSERT_FALSE(before.isEmpty());
    for (const LawKindCase& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeRun run(year);
        apply(run, c.changes);
        const QStringList lines = recordsOf(run, writer);
        const QStringList& expected = c.changes.contains(decree) ? withDecree : before;
        switch (c.outcome) {
        case LawKindCase::AsBefore:
            EXPECT_EQ(statusOf(run, writer), statusCaption(TStatusArquivo::stGeradoComSucesso));
            EXPECT_TRUE(run.errors().empty());
            EXPECT_EQ(joined(lines).toStdString(), joined(expected).toStdString());
            break;
        case LawKindCase::LeftOut:
            EXPECT_EQ(statusOf(run, writer), before.size() > 1 ? statusCaption(TStatusArquivo::stGeradoComSucesso)
                                                               : statusCaption(TStatusArquivo::stNenhumaInformacao));
            EXPECT_TRUE(run.errors().empty());
            EXPECT_EQ(lines.size(), before.size() - 1);
            EXPECT_EQ(fileCents(run, writer, before) - fileCents(run, writer, lines), 500);
            break;
        case LawKindCase::Refused: {
            EXPECT_EQ(statusOf(run, writer), statusCaption(TStatusArquivo::stDadosIncorretos));
            ASSERT_EQ(run.errors().size(), 1u);
            const ErrorLogRow& e = run.errors().front();
            EXPECT_TRUE(e.erro.contains(QStringLiteral("A LEI 15"))) << e.erro.toStdString();
            EXPECT_TRUE(e.erro.contains(QStringLiteral("TIPO"))) << e.erro.toStdString();
            ASSERT_TRUE(e.valor.has_value());
            EXPECT_EQ(e.valor->rescaled(2).units(), 500);
            EXPECT_EQ(lines.size(), before.size() - 1);
            break;
        }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, LawKind, ::testing::Range(2024, kLastLayoutYear + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });
