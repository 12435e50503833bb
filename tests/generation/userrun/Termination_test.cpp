// The program asked to end (SIGTERM) while a generator run is writing a
// file: the run stops at the next record, the file under way is not left
// half-written (its temporary file is removed and an older file of its
// name stays as it was), no later file is written, no message waits for an
// answer and the after-run updates are not made.

#include "generation/userrun/UserRunSupport.h"
#include "platform/os/TerminationSignals.h"

#include <QDir>
#include <QFile>
#include <csignal>

using namespace userrun;

namespace {

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

TEST_F(UserRun, ATerminationSignalDuringAFileLeavesNothingHalfWritten)
{
    seedEntity();
    int received = 0;
    TerminationSignals::install([&received](int) { ++received; });
    struct Restore {
        ~Restore()
        {
            TerminationSignals::clearRequest();
            std::signal(SIGTERM, SIG_DFL);
            std::signal(SIGINT, SIG_DFL);
            std::signal(SIGHUP, SIG_DFL);
        }
    } restoreSignals;

    const QString arquivo = out + QStringLiteral("/123456032026UnidadeOrcamentaria.txt");
    const QByteArray antigo("ARQUIVO DO MES ANTERIOR\r\n");
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(antigo);
    }

    ScopedWriters writers(2026);
    // The second file must never be reached.
    writers.add(QStringLiteral("GerarProgramas"));
    // The first writes a record, the signal arrives, and it goes on (the
    // stand-in registered first so that the registry gets its writer back).
    writers.add(QStringLiteral("GerarUnidadeOrcamentaria"));
    int recordsAfterSignal = 0;
    WriterRegistry::instance().add(
        2026, QStringLiteral("GerarUnidadeOrcamentaria"), [&recordsAfterSignal](GeneratorDataModule& dm) {
            FileWriter w(dm, {QStringLiteral("GerarUnidadeOrcamentaria"), QStringLiteral("1. UNIDADE "), 1,
                              QStringLiteral("TESTE")});
            w.beginRows(3);
            w.writeRecord(QStringLiteral("REGISTRO 1"));
            w.rowDone();
            std::raise(SIGTERM);
            for (int i = 2; i <= 3; ++i) {
                w.writeRecord(QStringLiteral("REGISTRO %1").arg(i));
                w.rowDone();
                ++recordsAfterSignal;
            }
            w.finish();
        });

    auto w = open();
    fill(*w, 4);
    tickOnly(*w, {0, 1});
    gerar(*w);
    QApplication::processEvents();

    // It stopped at the record after the signal.
    EXPECT_EQ(recordsAfterSignal, 0);
    EXPECT_EQ(received, 1);
    // The older file is untouched and no temporary file is left.
    EXPECT_EQ(contents(arquivo), antigo);
    EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("123456032026UnidadeOrcamentaria.txt")});
    EXPECT_FALSE(QFile::exists(out + QStringLiteral("/123456032026Programas.txt")));
    // Nothing waits for an answer; the entity's lock date is not set.
    EXPECT_TRUE(msgs->shown().empty()) << msgs->texts().join(u'|').toStdString();
    EXPECT_TRUE(scalar(QStringLiteral("SELECT TRAVA FROM TABEMPRESA WHERE EMPRESA = 1")).isNull());
    const StatusList& sl = w->dataModule().statusList();
    ASSERT_EQ(sl.count(), 1);
    EXPECT_EQ(sl.at(0).state, TStatusArquivo::stNaoGerado);

}

} // namespace
