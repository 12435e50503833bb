// A generation run of a month on a server-held exercise while another
// workstation has uncommitted changes on the very rows the run reads: the
// run must neither wait for that workstation nor write what it has not
// committed.

#include "ServerTestSupport.h"
#include "generation/GeneratorTestSupport.h"
#include "generation/gui/TfrmGeraArquivoTXT.h"
#include "platform/services/MessageService.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <condition_variable>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <thread>

using namespace servertest;

namespace {

using Files = std::map<QString, QByteArray>;

// The data files in a folder, by name (the run's ZIP is left out: it holds
// the time it was made).
Files dataFiles(const QString& folder)
{
    Files files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            files[name] = f.readAll();
    }
    return files;
}

// Ends a connection's attachment from another connection when a run has
// not finished in time, so that a run waiting for it goes on and the test
// fails instead of hanging.
class Watchdog {
public:
    Watchdog(std::function<void()> release, std::chrono::seconds limit)
        : m_thread([this, release = std::move(release), limit] {
              std::unique_lock lock(m_mutex);
              if (!m_done.wait_for(lock, limit, [this] { return m_finished; })) {
                  m_fired = true;
                  release();
              }
          })
    {
    }
    ~Watchdog() { finish(); }
    // The run is over; true when the watchdog had to step in.
    bool finish()
    {
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        return m_fired;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    bool m_fired = false;
    std::thread m_thread;
};

class GenerationOnServer : public ServerExerciseTest {
protected:
    GenerationOnServer() : ServerExerciseTest(true) {}
};

} // namespace

TEST_F(GenerationOnServer, AMonthRunsBesideAnotherWorkstationsPendingChanges)
{
    // The court code tables the layout requires: the demo's samples, and
    // empty ones for the rest.
    for (const QString& t : layoutForYear(2026)->requiredCodeTables) {
        QFile f(fx().tablesFolder() + t);
        if (!f.exists() && f.open(QIODevice::WriteOnly))
            f.write("<DATAPACKET/>");
    }
    // The demo's two commitments of the 15th to suppliers without CPF or
    // CNPJ would remove the month's commitments file: given one here.
    fx().exec(QStringLiteral("UPDATE DESFOR SET INSMF = '123.456.789-09' WHERE CODIF IN (803, 804)"));
    QTemporaryDir tmp;
    const QString out = tmp.path() + QStringLiteral("/saida");
    const QString data = tmp.path() + QStringLiteral("/dados/");
    const QString prog = tmp.path() + QStringLiteral("/programa/");
    for (const QString& d : {out, data, prog})
        QDir().mkpath(d);

    ScopedScriptedMessages msgs;
    gentest::ScriptedDialogs dialogs;
    GeneratorContext ctx{&fx().host(), data, fx().tablesFolder(), prog, QStringLiteral("ZOBETCEPB"), QString(), nullptr};
    std::unique_ptr<TfrmGeraArquivoTXT> w(TDmGeracaoFactory::GetInstanciaFrmGeracao(2026, nullptr, ctx, &dialogs));
    ASSERT_TRUE(w);
    w->show();
    qobject_cast<QLineEdit*>(w->control(QStringLiteral("edCaminho")))->setText(out);
    qobject_cast<QLineEdit*>(w->control(QStringLiteral("edEmpresa")))->setText(QStringLiteral("1"));
    qobject_cast<QLineEdit*>(w->control(QStringLiteral("edUnidade")))->setText(QStringLiteral("201001"));
    qobject_cast<QComboBox*>(w->control(QStringLiteral("cboMesSAGRES")))->setCurrentIndex(4); // March
    qobject_cast<QPushButton*>(w->control(QStringLiteral("BtnDesmarcar")))->click();
    for (const char* writer : {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao",
                               "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"})
        w->fileBox(w->layout().boxOfWriter(QString::fromLatin1(writer)))->setChecked(true);
    auto run = [&] {
        msgs->clear();
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        qobject_cast<QPushButton*>(w->control(QStringLiteral("btnGeraArq")))->click();
        return dataFiles(out);
    };

    // The carried-over files of the three families are not ticked: the run
    // says it could not account for those families' movements.
    const QString success = QStringLiteral("Arquivos Gerados Com Sucesso!")
                            + gentest::notAccountedNote(QStringLiteral(
                                "LIQUIDAÇÕES, EMPENHOS E ANULAÇÕES, PAGAMENTOS E SEUS ESTORNOS, RETENÇÕES"));
    const Files committed = run();
    ASSERT_EQ(msgs->texts(), QStringList{success});
    ASSERT_EQ(committed.size(), 8u);
    const QString commitments = QStringLiteral("201001032026Empenhos.txt");
    ASSERT_TRUE(committed.count(commitments));

    // Another workstation edits a commitment, adds one, and deletes a
    // liquidation and a retention of the month, and has not committed yet.
    auto other = connect(fx().hostDatabasePath());
    other->startTransaction();
    other->execute("UPDATE DESPES SET VADEM = 9999.99, PRODU = 'ALTERADO NA OUTRA ESTAÇÃO' WHERE PKEMP = 8001");
    other->execute("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, "
                   "DESDOBRO, PROCLIC, TPEM, DATAE, VADEM, PRODU, CONTRATO_TCE, VINGRUPO, VINCODIGO) VALUES (8004, "
                   "'804', 8001, 802, '3.3.90.39.05', '3', '3', '90', '39', '05', '', 'ES', '2026-03-12', 50.00, "
                   "'EMPENHO AINDA NÃO GRAVADO', '1', '1', '500')");
    other->execute("DELETE FROM DESSUB WHERE PKEMP = 8001 AND NUMSUB = 1");
    other->execute("DELETE FROM RECEIT WHERE NLANC = 802");
    const qint64 otherId = attachmentId(*other);

    Files pending;
    {
        auto admin = connect(fx().hostDatabasePath());
        admin->ensureOpen();
        Watchdog watchdog(
            [&] {
                admin->execute("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :A", {{"A", otherId}});
            },
            std::chrono::seconds(60));
        pending = run();
        EXPECT_FALSE(watchdog.finish()) << "the run waited for the other workstation";
    }
    EXPECT_EQ(msgs->texts(), QStringList{success});
    EXPECT_EQ(pending, committed);
    if (const QByteArray shots = qgetenv("ZOBE_SCREENSHOT_DIR"); !shots.isEmpty()) {
        w->resize(1280, 860);
        QApplication::processEvents();
        w->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/server_generation_march.png"));
    }

    // Once committed, the next run writes them.
    other->commit();
    const Files after = run();
    EXPECT_EQ(msgs->texts(), QStringList{success});
    ASSERT_TRUE(after.count(commitments));
    EXPECT_NE(after.at(commitments), committed.at(commitments));
    EXPECT_TRUE(after.at(commitments).contains("9999,99ALTERADO NA OUTRA ESTACAO"));
    EXPECT_TRUE(after.at(commitments).contains("50,00EMPENHO AINDA NAO GRAVADO"));
    EXPECT_NE(after, committed);
}
