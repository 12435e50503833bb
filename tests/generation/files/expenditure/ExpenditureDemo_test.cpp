// The demo exercise writes every expenditure file, for the month of March
// and for the day 10/03/2026; the only records rejected are the demo's two
// commitments of the 15th to suppliers without CPF or CNPJ, which remove
// the month's commitments file.

#include "fixtures/ExerciseFixture.h"
#include "generation/GeneratorDataModule.h"
#include "generation/GeneratorTestSupport.h"
#include "generation/WriterRegistry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

TEST(ExpenditureDemo, MonthAndDayWriteEveryFile)
{
    ExerciseFixture fx(2026);
    fx.seedDemo();
    registerAllWriters();

    auto dm = createGeneratorDataModule(2026, fx.host());
    dm->setCodeTablesFolder(fx.tablesFolder());
    QTemporaryDir out;
    gentest::RunSetup setup;
    setup.folder = out.path() + u'/';

    const char* writers[] = {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao",
                             "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"};
    std::set<int> boxes;
    for (const char* w : writers)
        boxes.insert(dm->layout().boxOfWriter(QString::fromLatin1(w)));

    struct Period {
        QDate first, last;
        bool daily;
        const char* prefix;
    } const periods[] = {{QDate(2026, 3, 1), QDate(2026, 3, 31), false, "201001032026"},
                         {QDate(2026, 3, 10), QDate(2026, 3, 10), true, "20100110032026"}};
    for (const Period& p : periods) {
        SCOPED_TRACE(p.prefix);
        gentest::prepareRun(*dm, p.daily ? gentest::day(setup, p.first) : gentest::month(setup, 2026, 3));
        EXPECT_EQ(dm->vars().wPrefixo, QString::fromLatin1(p.prefix));
        dm->resetErrorLog();
        ASSERT_EQ(dm->runWriters(boxes), GeneratorDataModule::RunOutcome::Finished);
        QStringList rejected;
        for (const ErrorLogRow& r : dm->errorLog().rows())
            rejected << r.tipo.trimmed() + u' ' + r.id.trimmed();
        EXPECT_EQ(rejected, p.daily ? QStringList{} : (QStringList{"EMPENHOS 803", "EMPENHOS 804"}));
        for (int box : boxes) {
            const QString name = dm->layout().box(box)->fileName;
            SCOPED_TRACE(name.toStdString());
            QFile f(dm->vars().wCaminhoPrefixo + name);
            if (!p.daily && name == QLatin1String("Empenhos.txt")) {
                EXPECT_FALSE(f.exists());
                continue;
            }
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_GT(f.size(), 0);
            // Payment 801/1 is two cheques of one day and account: one
            // record (the court's key), the amounts added up, the first
            // cheque kept.
            if (name == QLatin1String("Pagamentos.txt")) {
                const QStringList payment801 =
                    QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n")).filter(QRegularExpression(
                        QStringLiteral("^20100120260200100008010000001")));
                ASSERT_EQ(payment801.size(), 1);
                EXPECT_EQ(payment801[0].mid(29, 24).toStdString(), "10032026" "0000000001300,00");
                EXPECT_EQ(payment801[0].mid(75, 6).toStdString(), "000123");
            }
        }
    }
}
