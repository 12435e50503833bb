// The demo exercise shows every bank-account and balance file with records
// for the month of March and for the day 15/03, in the 2026 layout and in
// two older ones (2024, which has the balance by complementary code, and
// 2021), with the register the court rejects in March.

#include "generation/files/FileWriterRun.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

namespace {

QString scalar(ExerciseFixture& fx, const QString& sql)
{
    Query q(fx.host(), sql);
    q.open();
    return q.eof() ? QString() : q.value(0).asString();
}

const char* const kDemoWriters[] = {"GerarCadastroContaBancaria", "GerarRelacionamentoCCorrenteFontePagadora",
                                "GerarSaldoInicial",          "GerarSaldoMensal",
                                "GerarSaldoMensalCoConciliado", "GerarConciliacaoBancaria",
                                "GerarMovimentacaoEntreContasBancarias"};

} // namespace

TEST(BankDemo, DemoSeedsLoadInEveryLayoutGroup)
{
    // The demo's accounts, reconciliations and transfers follow the
    // exercise it is built for.
    for (int year : {2026, 2024, 2021}) {
        SCOPED_TRACE(year);
        ExerciseFixture fx(year);
        ExerciseFixture::runScriptFolder(fx.host(), QStringLiteral("seed/demo/host"));
        const QString y = QString::number(year);
        // The bank family's own accounts (the demo's other families add
        // accounts of their own).
        EXPECT_EQ(scalar(fx, QStringLiteral("SELECT COUNT(*) FROM DESCON D INNER JOIN DESCON_DETALHE W ON W.CONTA = D.CONTA"
                                            " WHERE D.EMPRESA = 1 AND D.CONTA STARTING WITH '93'")),
                  QStringLiteral("3"));
        EXPECT_EQ(scalar(fx, QStringLiteral("SELECT COUNT(*) FROM DESCON WHERE DT_INSERIR = '%1-03-15'").arg(y)),
                  QStringLiteral("1"));
        for (const char* day : {"31", "15"})
            EXPECT_EQ(scalar(fx, QStringLiteral("SELECT COUNT(*) FROM CONCILIA('%1.03.%2') A INNER JOIN DESCON B"
                                                " ON B.CONTA = A.CONTA WHERE A.GRUPO = 0 AND B.EMPRESA = 1")
                                     .arg(QLatin1String(day), y)),
                      QLatin1String(day) == QLatin1String("31") ? QStringLiteral("5") : QStringLiteral("4"))
                << day;
        EXPECT_EQ(scalar(fx, QStringLiteral("SELECT IIF(MIN(O.DTLAN) = CAST('%1-03-15' AS DATE), 'S', 'N') FROM ORDCAI O"
                                            " INNER JOIN DESCON_DETALHE W ON W.PK_DESCON_DETALHE = O.FK_DESCON_DETALHE"
                                            " WHERE W.CONTA = '9301'")
                                 .arg(y)),
                  QStringLiteral("S"));
        EXPECT_EQ(scalar(fx, QStringLiteral("SELECT COUNT(*) FROM TRANSFERENCIA WHERE DTLAN = '%1-03-15'").arg(y)),
                  QStringLiteral("1"));
    }
}

TEST(BankDemo, MonthAndDayWriteEveryFile)
{
    for (int year : {2026, 2024, 2021}) {
        SCOPED_TRACE(year);
        FileWriterRun run(year, QStringLiteral("seed/demo/host"), {1});
        QStringList writers;
        for (const char* w : kDemoWriters)
            if (run.dm().layout().boxOfWriter(QString::fromLatin1(w)) >= 0)
                writers << QString::fromLatin1(w);
        // The balance by complementary code up to 2024, the movements from
        // 2025.
        ASSERT_EQ(writers.size(), year >= 2022 ? 6 : 5);
        for (bool daily : {false, true}) {
            SCOPED_TRACE(daily ? "dia 15/03" : "março");
            if (daily)
                run.setDay(3, 15);
            else
                run.setMonth(3);
            run.dm().resetErrorLog();
            run.dm().statusList().clear();
            ASSERT_EQ(run.runBoxes(writers), GeneratorDataModule::RunOutcome::Finished);
            ASSERT_EQ(run.dm().statusList().count(), writers.size());
            for (const StatusRow& row : run.dm().statusList().rows()) {
                SCOPED_TRACE(row.caption.toStdString());
                EXPECT_GT(row.linhas.toInt(), 0);
            }
            // The account without bank number was entered on 20/03: the
            // day is clean, the month's register is rejected.
            QStringList rejected;
            for (const ErrorLogRow& e : run.errors())
                rejected << QStringLiteral("%1 %2 %3").arg(e.seq).arg(e.tipo, e.id);
            if (daily)
                EXPECT_TRUE(rejected.isEmpty());
            else if (year >= 2025)
                EXPECT_EQ(rejected, QStringList{"23 CADASTROCONTABANCARIA 0000000009302"});
            else if (year >= 2023)
                EXPECT_EQ(rejected, QStringList{"7 CADASTRO DE CONTA BANCARIA 0000000009302"});
            else
                EXPECT_EQ(rejected, QStringList{"7 CADASTRO DE CONTA BANCARIA 9302"});
        }
    }
}
