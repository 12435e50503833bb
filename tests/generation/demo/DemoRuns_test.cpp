// The demo exercise as a new user meets it: the generator window opened on
// the demo that make_demo builds, run with its own button for the draft
// budget, the budget, March and the day 15/03, in 2026 and in an older
// layout year.

#include "controls/TEvDateEdit.h"
#include "fixtures/ExerciseFixture.h"
#include "generation/GeneratorTestSupport.h"
#include "generation/gui/TfrmGeraArquivoTXT.h"
#include "platform/db/DatabaseSettings.h"
#include "platform/db/Query.h"
#include "platform/services/MessageService.h"
#include "relationships/TDM_UM9.h"
#include "shell/LayoutYears.h"
#include "shell/pcasp/TPCASP.h"
#include "shell/pcasp/TPCASPDataZOBE.h"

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
    "basta acessar o Menu >>\rRelacionamentos SAGRES >>\r        7 - Relacionamento Despesa Extra\rentão Será Exibido a "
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
        // The accounting-plan rules of the exercise, as the main window
        // hands them to the generator (the journal files of 2020 and 2021
        // need them).
        pcasp = std::make_unique<Connection>(
            DatabaseSettings::load().paramsFor(root + QStringLiteral("ZOBE_8/MORVEX/TCE_PCASP.FDB")));
        const QString state = host->scalar(QStringLiteral("SELECT FIRST 1 EST FROM CADCLI")).asString().trimmed();
        auto rules = std::make_shared<TPCASP>(state, QString::number(year),
                                              std::make_shared<TPCASPDataZOBE>(host.get(), pcasp.get()), -1);
        GeneratorContext ctx{host.get(), root + QStringLiteral("ZOBE_8/DADOS/ARQ%1/").arg(year),
                             root + QStringLiteral("ZOBE_8/MORVEX/"), tmp.filePath(QStringLiteral("programa")),
                             QStringLiteral("ZOBETCEPB"), QString(), rules};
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
        if (pcasp)
            pcasp->close();
    }

    // `alsoTicked`: writers whose boxes the user ticks after choosing the
    // period.
    Outcome run(const Period& p, int year, const std::vector<const char*>& alsoTicked = {})
    {
        auto* diario = qobject_cast<QCheckBox*>(window->control(QStringLiteral("CHECKDIARIO")));
        if (p.index >= 0) {
            diario->setChecked(false);
            qobject_cast<QComboBox*>(window->control(QStringLiteral("cboMesSAGRES")))->setCurrentIndex(p.index);
        } else {
            qobject_cast<TEvDateEdit*>(window->control(QStringLiteral("DATA")))->setDate(QDate(year, 3, 15));
            diario->setChecked(true);
        }
        for (const char* writer : alsoTicked) {
            const int box = window->layout().boxOfWriter(QString::fromLatin1(writer));
            EXPECT_GE(box, 0) << writer;
            if (box >= 0)
                window->fileBox(box)->setChecked(true);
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
    std::unique_ptr<Connection> pcasp;
    std::unique_ptr<TfrmGeraArquivoTXT> window;
    ScriptedDialogs dialogs;
    ScopedScriptedMessages msgs;
};

// The files no preset of these four periods ticks, which the user ticks on
// the day 15/03: the opening balances (January's), the register of the
// commitments carried over (December's) and the SIAFIC responsible (no
// period's).
const char* const kTickedOnTheDay[] = {"GerarSaldoInicial", "GerarRestosInscritos", "GerarResponsavelSiafic"};

// The demo's deliberate errors for the city hall (entity 1), by period:
// the day's commitments file (two commitments to suppliers without CPF or
// CNPJ) and March's vehicles file (a vehicle of the register without its
// RENAVAM).
// Every other file of these runs ends "Gerado com Sucesso".
QStringList deliberateErrors(const Period& p)
{
    if (p.index == -1)
        return {QStringLiteral("Empenhos.txt")};
    if (p.index == 4)
        return {QStringLiteral("Veiculos.txt")};
    return {};
}

// 2026, as the README tells a new user: entity 1 and the periods "01 -
// PLOA", "01 - Orçamento", "03 - Março" and the day 15/03 (with the boxes
// of kTickedOnTheDay ticked too) write every file of the layout with lines;
// each file ends "Gerado com Sucesso" but the deliberate errors, whose rows
// the error grid shows. The month's commitments and revenue differ from the
// ledger, which does not balance, in "Verificações".
TEST_F(DemoRuns, TheFourPeriodsOf2026)
{
    openDemo(2026);
    const LayoutTable& l = window->layout();
    QSet<QString> withLines;
    for (const Period& p : kPeriods) {
        SCOPED_TRACE(p.name);
        const QStringList incorrect = deliberateErrors(p);
        const Outcome o = run(p, 2026, p.index == -1 ? std::vector<const char*>(std::begin(kTickedOnTheDay),
                                                                                std::end(kTickedOnTheDay))
                                                      : std::vector<const char*>());
        ASSERT_FALSE(o.rows.empty());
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
            EXPECT_EQ(o.errorRows, p.index == 4 ? 1 : 0);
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
                      QStringLiteral("V001: Total Empenhado R$ 14.230,00 diverge do total da Conta Contábil 52292xx R$ 1.300,00"));
            EXPECT_EQ(o.verifications[0].value(3),
                      QStringLiteral("V002: Total da Receita Realizada R$ 82.252,50 diverge do total da Conta Contábil "
                                     "6212xx e 6213xx R$ 8.500,00"));
            EXPECT_TRUE(o.verifications[0].value(6).startsWith(QStringLiteral("V003: ")));
        }
    }
    // Every file of the layout that has a writer, each with lines somewhere.
    int built = 0;
    for (int b = 0; b < l.boxCount(); ++b) {
        const FileBox& box = *l.box(b);
        if (box.writer.isEmpty() || !WriterRegistry::instance().contains(2026, box.writer))
            continue;
        ++built;
        EXPECT_TRUE(withLines.contains(box.fileName) || withLines.contains(box.ploaFileName)) << box.fileName.toStdString();
    }
    EXPECT_EQ(built, l.boxCount());
}

// The day's own advice followed: the four extra-budget appropriations the
// warning names are related on "7 - Relacionamento Despesa Extra" as a user
// does it (a click on the row, the court's code chosen with F2, "Salvar"),
// and the next run of the day has no warning, and the extra-budget expense
// file and its reversals file end "Gerado com Sucesso": the reversals of
// the three carried-over deposits (3211) stay in the files of the
// commitments carried over, with their payments, as before they were
// related, and are not read as extra-budget reversals without a payment.
TEST_F(DemoRuns, TheDaysAdviceFollowedEndsClean)
{
    openDemo(2026);
    const Outcome before = run(kPeriods[3], 2026);
    ASSERT_TRUE(before.messages.contains(kDespesaExtraSemRelacionamento));
    {
        TDM_UM9 tela(*host, tmp.filePath(QStringLiteral("demo/ZOBE_8/MORVEX/")));
        tela._Show(TDM_UM9::Aba::Despesa);
        ClientDataSet& ds = tela.QRDESDIS;
        int related = 0;
        for (ds.first(); !ds.eof(); ds.next()) {
            const int ficha = static_cast<int>(ds.value(QStringLiteral("FICHA")).asInt());
            if (ficha != 8501 && ficha != 8601 && ficha != 9640 && ficha != 9710)
                continue;
            tela.alternaExportacao();
            if (!ds.isEditing())
                ds.edit();
            ds.setValue(QStringLiteral("COD_TCE"), DbValue(QStringLiteral("21881011")));
            ds.post();
            ++related;
        }
        EXPECT_EQ(related, 4);
        tela._Gravar(false);
    }
    // The same click gave the four the same mark.
    EXPECT_EQ(host->scalar(QStringLiteral("SELECT COUNT(*) FROM DESDIS WHERE FICHA IN (8501, 8601, 9640, 9710) "
                                          "AND EXP_TCE = 'S'"))
                  .asInt(),
              4);
    const Outcome after = run(kPeriods[3], 2026);
    EXPECT_FALSE(after.messages.contains(kDespesaExtraSemRelacionamento));
    for (const StatusRow& r : after.rows) {
        SCOPED_TRACE(r.caption.toStdString());
        if (r.caption.contains(QLatin1String("DespesaExtra"), Qt::CaseInsensitive)) {
            EXPECT_EQ(r.state, TStatusArquivo::stGeradoComSucesso);
        }
    }
    for (const ErrorLogRow& e : window->dataModule().errorLog().rows())
        EXPECT_FALSE(e.erro.contains(QLatin1String("ESTORNO"))) << e.erro.toStdString();
}

// The chamber (entity 2, court unit 201002) shows the demo's deliberate
// orderer error: its expense orderer's CPF has wrong check digits, so
// March's orderers file is refused with the CPF in the error grid.
TEST_F(DemoRuns, TheChambersOrdererIsRefused)
{
    openDemo(2026);
    qobject_cast<QLineEdit*>(window->control(QStringLiteral("edEmpresa")))->setText(QStringLiteral("2"));
    window->driver()._EmpresaExit(QStringLiteral("2"));
    ASSERT_EQ(qobject_cast<QLineEdit*>(window->control(QStringLiteral("edUnidade")))->text(), QStringLiteral("201002"));
    const Outcome o = run(kPeriods[2], 2026, {"GerarOrdenador"});
    bool seen = false;
    for (const StatusRow& r : o.rows) {
        if (!r.caption.endsWith(QLatin1String("Ordenador.txt")))
            continue;
        seen = true;
        EXPECT_EQ(r.state, TStatusArquivo::stDadosIncorretos);
        EXPECT_FALSE(QFile::exists(r.caminho));
    }
    EXPECT_TRUE(seen);
    bool logged = false;
    for (const ErrorLogRow& e : window->dataModule().errorLog().rows())
        logged = logged || (e.id == QLatin1String("555.666.777-88") && e.erro == QStringLiteral("CPF DO ORDENADOR INVÁLIDO"));
    EXPECT_TRUE(logged);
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
        // The month's preset of the older layouts takes the commitments too
        // (with the cesspit cleaning of the 16th, whose creditor has no CNPJ),
        // and the extra-budget revenue, whose line of the 20th has a code the
        // court's table lacks, and the commitments carried over, whose
        // liquidation, liquidation reversal and cancellation rejected after
        // the 15th add a row each.
        const bool commitments = p.index == -1 || p.index == 4;
        // The day's preset of 2022 takes the commitments and their
        // annulments, the payments and their reversals and the retentions, but
        // not the cancellations, the payments nor the retentions of those
        // carried over: the run says it could not account for those families
        // of files.
        QString message = commitments ? kComErro : kSucesso;
        if (p.index == -1)
            message += gentest::notAccountedNote(
                QStringLiteral("EMPENHOS E ANULAÇÕES, PAGAMENTOS E SEUS ESTORNOS, RETENÇÕES"));
        EXPECT_EQ(o.messages, QStringList{message});
        EXPECT_EQ(o.errorRows, p.index == 4 ? 7 : commitments ? 2 : 0);
    }
}

// A file that gives up (the consolidated export of 2022 reads a revenue
// allocation not related to the court's codes, so the extra-budget revenue
// writes nothing) keeps its family from being accounted for: the final
// message says so and what to do, not to tick what was ticked.
TEST_F(DemoRuns, AFamilyWhoseFileGaveUpIsSaidWithItsReason)
{
    openDemo(2022);
    auto* consolidado = qobject_cast<QCheckBox*>(window->control(QStringLiteral("chConsolidado")));
    consolidado->setTristate(false);
    consolidado->setChecked(true);
    const Outcome o = run(kPeriods[2], 2022);
    ASSERT_FALSE(o.messages.isEmpty());
    const QString last = o.messages.last();
    EXPECT_TRUE(last.contains(QStringLiteral("Não foi possível conferir se cada movimento lido foi enviado ou recusado "
                                             "em: RECEITAS EXTRAORÇAMENTÁRIAS, porque um dos seus arquivos não foi "
                                             "gerado. Corrija o que impediu o arquivo e gere-o novamente.")))
        << last.toStdString();
    EXPECT_FALSE(last.contains(QStringLiteral("Marque todos os arquivos"))) << last.toStdString();
}

// The demo built for each layout year moves its dates to that year once:
// March's preset writes every one of its files with lines (a demo of 2025
// once dated the current year's rows in 2024 and left March's budget and
// expenditure files empty).
class DemoMarchOfEveryYear : public DemoRuns, public ::testing::WithParamInterface<int> {};

TEST_P(DemoMarchOfEveryYear, WritesEveryFileWithLines)
{
    const int year = GetParam();
    openDemo(year);
    const Outcome o = run(kPeriods[2], year);
    ASSERT_FALSE(o.rows.empty());
    for (const StatusRow& r : o.rows) {
        SCOPED_TRACE(r.caption.toStdString());
        EXPECT_GT(r.linhas.toInt(), 0);
        EXPECT_NE(r.state, TStatusArquivo::stNaoGerado);
        EXPECT_NE(r.state, TStatusArquivo::stNenhumaInformacao);
    }
    // Every box that names a file has its writer (the 2022 and 2023 windows
    // keep three boxes of the older layouts that name no file, as the
    // suite's did).
    const LayoutTable& l = window->layout();
    int withoutFile = 0;
    for (int b = 0; b < l.boxCount(); ++b) {
        const FileBox& box = *l.box(b);
        SCOPED_TRACE(box.caption.toStdString());
        if (box.fileName.isEmpty()) {
            EXPECT_TRUE(box.writer.isEmpty());
            ++withoutFile;
        } else {
            EXPECT_TRUE(WriterRegistry::instance().contains(year, box.writer));
        }
    }
    EXPECT_EQ(withoutFile, year == 2022 || year == 2023 ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(LayoutYears, DemoMarchOfEveryYear, ::testing::Range(kFirstLayoutYear, kLastLayoutYear + 1));

} // namespace

namespace {

// Every commitment of the demo's budget has a type the court takes
// (ordinary, estimated or global): a commitment without one is refused by
// the commitments file, and its month would end with an error the demo does
// not list.
TEST(DemoData, EveryBudgetCommitmentHasATypeTheCourtTakes)
{
    for (int year : {2020, 2026}) {
        SCOPED_TRACE(year);
        ExerciseFixture fx(year);
        fx.seedDemo();
        Query q(fx.host(), QStringLiteral("SELECT LIST(A.NEMPG) AS SEM_TIPO FROM DESPES A"
                                          " JOIN DESDIS B ON B.FICHA = A.FICHA"
                                          " WHERE A.VADEM > 0 AND B.EXTRA = 'N'"
                                          " AND A.TPEM IS DISTINCT FROM 'OR' AND A.TPEM IS DISTINCT FROM 'AD'"
                                          " AND A.TPEM IS DISTINCT FROM 'ES' AND A.TPEM IS DISTINCT FROM 'RD'"
                                          " AND A.TPEM IS DISTINCT FROM 'GL'"));
        q.open();
        EXPECT_TRUE(q.value("SEM_TIPO").isNull()) << q.value("SEM_TIPO").asString().toStdString();
    }
}

} // namespace
