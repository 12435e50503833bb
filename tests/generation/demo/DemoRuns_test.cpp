// The demo exercise as a new user meets it: the generator window opened on
// the demo that make_demo builds, run with its own button for the draft
// budget, the budget, March and the day 15/03, in 2026 and in an older
// layout year.

#include "controls/TEvDateEdit.h"
#include "fixtures/ExerciseFixture.h"
#include "generation/GeneratorTestSupport.h"
#include "generation/gui/TfrmGeraArquivoTXT.h"
#include "platform/db/DatabaseSettings.h"
#include "platform/services/MessageService.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

using gentest::ScriptedDialogs;

struct Period {
    const char* name;
    int index;          // period list; -1: the day 15/03
};

const Period kPeriods[] = {{"ploa", 0}, {"orcamento", 1}, {"marco", 4}, {"dia15", -1}};

const QString kSucesso = QStringLiteral("Arquivos Gerados Com Sucesso!");
const QString kComErro = QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!");
const QString kDespesaExtraSemRelacionamento = QStringLiteral(
    "Existem Registros Sem Relacionamento de Despesa Extra \r\rCaso tenha Efetuado o Relacionamento Anteriormente "
    "basta acessar o Menu >>\rRelacionamento SAGRES >>\r        Relacionamento Despesa Extra\rentão Será Exibido a "
    "Mensagem: \r        Informações Salvas Com Sucesso!\r\rCaso não tenha Relacionado Ainda Será Necessário "
    "Relacionar...");

// One run of a period: what the user sees at its end.
struct Outcome {
    QStringList messages;
    std::vector<StatusRow> rows;
    std::vector<QStringList> verifications;
    int errorRows = 0;
    bool errorGridShown = false;
};

class DemoRuns : public ::testing::Test {
protected:
    void openDemo(int year)
    {
        ASSERT_TRUE(tmp.isValid());
        {
            ExerciseFixture demo(year, tmp.filePath(QStringLiteral("demo")));
            demo.seedDemo();
        }
        const QString root = tmp.filePath(QStringLiteral("demo")) + QLatin1Char('/');
        host = std::make_unique<Connection>(DatabaseSettings::load().paramsFor(
            root + QStringLiteral("ZOBE_8/DADOS/ARQ%1/ZOBE%1.FDB").arg(year)));
        out = tmp.filePath(QStringLiteral("saida"));
        QDir().mkpath(out);
        QDir().mkpath(tmp.filePath(QStringLiteral("programa")));
        GeneratorContext ctx{host.get(), root + QStringLiteral("ZOBE_8/DADOS/ARQ%1/").arg(year),
                             root + QStringLiteral("ZOBE_8/MORVEX/"), tmp.filePath(QStringLiteral("programa")),
                             QStringLiteral("ZOBETCEPB"), QString(), nullptr};
        window.reset(TDmGeracaoFactory::GetInstanciaFrmGeracao(year, nullptr, ctx, &dialogs));
        ASSERT_TRUE(window);
        window->resize(1280, 860);
        window->show();
        QApplication::processEvents();
        // The user types the folder and the entity; the court unit comes
        // from the entity when the code is left.
        qobject_cast<QLineEdit*>(window->control(QStringLiteral("edCaminho")))->setText(out);
        qobject_cast<QLineEdit*>(window->control(QStringLiteral("edEmpresa")))->setText(QStringLiteral("1"));
        window->driver()._EmpresaExit(QStringLiteral("1"));
        ASSERT_EQ(qobject_cast<QLineEdit*>(window->control(QStringLiteral("edUnidade")))->text(),
                  QStringLiteral("201001"));
        ASSERT_TRUE(msgs->shown().empty()) << msgs->texts().join(u'|').toStdString();
    }
    void TearDown() override
    {
        window.reset();
        if (host)
            host->close();
    }

    Outcome run(const Period& p, int year)
    {
        auto* diario = qobject_cast<QCheckBox*>(window->control(QStringLiteral("CHECKDIARIO")));
        if (p.index >= 0) {
            diario->setChecked(false);
            qobject_cast<QComboBox*>(window->control(QStringLiteral("cboMesSAGRES")))->setCurrentIndex(p.index);
        } else {
            qobject_cast<TEvDateEdit*>(window->control(QStringLiteral("DATA")))->setDate(QDate(year, 3, 15));
            diario->setChecked(true);
        }
        msgs->clear();
        dialogs.verifications.clear();
        qobject_cast<QPushButton*>(window->control(QStringLiteral("btnGeraArq")))->click();
        QApplication::processEvents();
        Outcome o;
        o.messages = msgs->texts();
        o.verifications = dialogs.verifications;
        const StatusList& sl = window->dataModule().statusList();
        for (int i = 0; i < sl.count(); ++i)
            o.rows.push_back(sl.at(i));
        o.errorRows = window->dataModule().errorLog().count();
        o.errorGridShown = qobject_cast<QTableView*>(window->control(QStringLiteral("DBGridLog")))->height() > 40;
        if (const QByteArray dir = qgetenv("ZOBE_SCREENSHOT_DIR"); !dir.isEmpty())
            window->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/demo_%1_%2.png").arg(year).arg(QLatin1String(p.name)));
        return o;
    }

    QTemporaryDir tmp;
    QString out;
    std::unique_ptr<Connection> host;
    std::unique_ptr<TfrmGeraArquivoTXT> window;
    ScriptedDialogs dialogs;
    ScopedScriptedMessages msgs;
};

// 2026: every file the generator builds is written with lines in one of the
// four periods. The budget's files of the pension fund, whose court unit
// code was typed with seven digits, end "Dados incorretos"; so does the
// day's commitments file, two of them to suppliers without CPF or CNPJ, and
// the month's vehicles file; the error grid shows their rows. The month's commitments differ from the
// ledger in "Verificações".
TEST_F(DemoRuns, TheFourPeriodsOf2026)
{
    openDemo(2026);
    const QStringList unidade7 = {QStringLiteral("UnidadeOrcamentaria.txt"), QStringLiteral("Programas.txt"),
                                  QStringLiteral("Acao.txt")};
    QSet<QString> withLines;
    for (const Period& p : kPeriods) {
        SCOPED_TRACE(p.name);
        const Outcome o = run(p, 2026);
        ASSERT_FALSE(o.rows.empty());
        // The month's vehicles file refuses the register's vehicle without a
        // court model (REJ0A00).
        const QStringList incorrect = p.index == -1 ? QStringList{QStringLiteral("Empenhos.txt")}
                                      : p.index == 1 ? unidade7
                                      : p.index == 4 ? QStringList{QStringLiteral("Veiculos.txt")}
                                                     : QStringList();
        for (const StatusRow& r : o.rows) {
            SCOPED_TRACE(r.caption.toStdString());
            EXPECT_GT(r.linhas.toInt(), 0);
            // The reversals of extra-budget revenue and expense are shown with
            // ".TXT", their files end in ".txt".
            QString name = r.caption.mid(r.caption.indexOf(QLatin1String("2026")) + 4);
            if (name.endsWith(QLatin1String(".TXT")))
                name = name.chopped(4) + QStringLiteral(".txt");
            if (incorrect.contains(name)) {
                EXPECT_EQ(r.state, TStatusArquivo::stDadosIncorretos);
                EXPECT_FALSE(QFile::exists(r.caminho));
            } else {
                EXPECT_EQ(r.state, TStatusArquivo::stGeradoComSucesso);
                EXPECT_TRUE(QFile::exists(r.caminho));
            }
            withLines << name;
        }
        if (p.index == -1) {
            EXPECT_GE(o.rows.size(), 14u);
            EXPECT_EQ(o.errorRows, 2);
            EXPECT_TRUE(o.verifications.empty());
        } else {
            EXPECT_EQ(o.errorRows, p.index == 1 ? 3 : p.index == 4 ? 1 : 0);
        }
        // The day's preset takes the extra-budget expense, whose count finds
        // the carried-over deposits (3211) not related to the court's code:
        // from 2023 a warning, and the file is written.
        QStringList messages{incorrect.isEmpty() ? kSucesso : kComErro};
        if (p.index == -1)
            messages.prepend(kDespesaExtraSemRelacionamento);
        EXPECT_EQ(o.messages, messages);
        EXPECT_EQ(o.errorGridShown, !incorrect.isEmpty());
        if (p.index == 4) {
            ASSERT_EQ(o.verifications.size(), 1u);
            EXPECT_EQ(o.verifications[0].value(0),
                      QStringLiteral("V001: Total Empenhado R$ 14230,00 diverge do total da Conta Contábil 52292xx R$ 1300,00"));
        }
    }
    // Every file the generator builds, each with lines somewhere.
    const LayoutTable& l = window->layout();
    QSet<QString> built;
    for (int b = 0; b < l.boxCount(); ++b) {
        const FileBox& box = *l.box(b);
        if (!box.writer.isEmpty() && WriterRegistry::instance().contains(2026, box.writer))
            built << box.fileName;
    }
    EXPECT_GE(built.size(), 15);
    // The register of the commitments carried over is preset in December
    // only; the SIAFIC responsible file is in none of these periods' presets.
    built.remove(QStringLiteral("RestosInscritos.txt"));
    built.remove(QStringLiteral("ResponsavelSiafic.txt"));
    for (const QString& f : built)
        EXPECT_TRUE(withLines.contains(f) || withLines.contains(QStringLiteral("Ploa") + f)) << f.toStdString();
}

// An older layout year runs the same four periods on the same demo, moved
// to its year: every run ends with its message, no file stops half-way,
// and the rejected commitments of the 15th are in the error grid.
TEST_F(DemoRuns, TheFourPeriodsOf2022)
{
    openDemo(2022);
    for (const Period& p : kPeriods) {
        SCOPED_TRACE(p.name);
        const Outcome o = run(p, 2022);
        ASSERT_FALSE(o.rows.empty());
        int written = 0;
        for (const StatusRow& r : o.rows) {
            SCOPED_TRACE(r.caption.toStdString());
            EXPECT_NE(r.state, TStatusArquivo::stSendoPreenchido);
            EXPECT_NE(r.state, TStatusArquivo::stNaoGerado);
            written += r.state == TStatusArquivo::stGeradoComSucesso ? 1 : 0;
        }
        EXPECT_GT(written, 0);
        // The month's preset of the older layouts takes the commitments too,
        // and the extra-budget revenue, whose line of the 20th has a code the
        // court's table lacks, and the commitments carried over, whose
        // liquidation, liquidation reversal and cancellation rejected after
        // the 15th add a row each.
        const bool commitments = p.index == -1 || p.index == 4;
        EXPECT_EQ(o.messages, QStringList{commitments ? kComErro : kSucesso});
        EXPECT_EQ(o.errorRows, p.index == 4 ? 6 : commitments ? 2 : 0);
    }
}

} // namespace
