// The demo exercise writes every expenditure file, for the month of March
// and for the day 10/03/2026; the only records rejected are the demo's two
// commitments of the 15th to suppliers without CPF or CNPJ, which remove
// the month's commitments file.

#include "fixtures/ExerciseFixture.h"
#include "generation/GeneratorDataModule.h"
#include "generation/WriterRegistry.h"
#include "generation/files/expenditure/ExpenditureRules.h"

#include <QDir>
#include <QFile>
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
    RunVariables& v = dm->vars();
    v.clearRunFlags();
    v.wCaminho = out.path() + u'/';
    v.wUnidadeGestora = QStringLiteral("201001");
    v.wExercicio = QStringLiteral("2026");
    v.wConsolidado = false;
    v.wFormatoEmpenho = QStringLiteral("P");
    v.setEmpresas({1});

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
        v.wDiario = p.daily;
        v.setPeriodo(p.first, p.last, p.daily ? -1 : 4);
        v.wPrefixo = QString::fromLatin1(p.prefix);
        v.wCaminhoPrefixo = v.wCaminho + v.wPrefixo;
        dm->resetErrorLog();
        ASSERT_EQ(dm->runWriters(boxes), GeneratorDataModule::RunOutcome::Finished);
        QStringList rejected;
        for (const ErrorLogRow& r : dm->errorLog().rows())
            rejected << r.tipo.trimmed() + u' ' + r.id.trimmed();
        EXPECT_EQ(rejected, p.daily ? QStringList{} : (QStringList{"EMPENHOS 803", "EMPENHOS 804"}));
        for (int box : boxes) {
            const QString name = dm->layout().box(box)->fileName;
            SCOPED_TRACE(name.toStdString());
            QFile f(v.wCaminhoPrefixo + name);
            if (!p.daily && name == QLatin1String("Empenhos.txt")) {
                EXPECT_FALSE(f.exists());
                continue;
            }
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_GT(f.size(), 0);
        }
    }
}
