// What leaving costs, on a demo exercise through the main window: on
// "7 - Relacionamento Despesa Extra" a row ticked and related with F2 and
// then "Voltar" (answered "Cancelar", "Não", and on a second opening
// "Sim"); a March run with Esc pressed on the main window while it is on
// (answered "Não", then on a second run "Sim"); Esc with nothing under way.
// A picture of every step (the questions drawn as the message box shows
// them) and messages.txt go to the folder; what reached the database is
// printed. Not a test: it checks nothing.
//
//   leaving_shots <demo folder> <output folder>

#include "DemoGenerator.h"
#include "ScreenDriver.h"
#include "controls/TDBGrid.h"
#include "generation/gui/TfrmGeraArquivoTXT.h"
#include "relationships/TDM_UM9.h"
#include "relationships/gui/ScreenWindow.h"
#include "relationships/gui/TFLista.h"
#include "relationships/gui/TFM9.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <cstdio>

using namespace screendriver;

namespace {

// The last question asked, drawn as the message box shows it.
void shotQuestion(const QString& name)
{
    const MessageRequest* m = msgs->last();
    if (!m)
        return;
    QMessageBox box(QMessageBox::Question, m->title.isEmpty() ? applicationTitle() : m->title,
                    QString(m->text).replace(u'\r', u'\n'));
    // The buttons as the program's message boxes caption them.
    const struct {
        MsgButton ours;
        QMessageBox::StandardButton qt;
        const char* caption;
    } buttons[] = {{BtnYes, QMessageBox::Yes, "Sim"}, {BtnNo, QMessageBox::No, "Não"},
                   {BtnCancel, QMessageBox::Cancel, "Cancelar"}};
    for (const auto& b : buttons)
        if (m->buttons & b.ours)
            box.addButton(b.qt)->setText(QString::fromUtf8(b.caption));
    box.setWindowModality(Qt::NonModal);
    box.show();
    QApplication::processEvents();
    shot(&box, name);
    box.close();
}

QString codeOf9710(Connection& host)
{
    const DbValue v = host.scalar(QStringLiteral("SELECT COD_TCE FROM DESDIS WHERE FICHA = 9710"));
    return v.isNull() ? QStringLiteral("NULL") : v.asString().trimmed();
}

// Allocation 9710 ticked and related with F2 (the list's first code).
void tickAndRelate9710(ScreenWindow* d, const QString& name)
{
    auto* grid = d->findChild<TDBGrid*>(QStringLiteral("wwDBGrid2"));
    ClientDataSet& ds = qobject_cast<TFM9*>(d)->dm()->tabela();
    if (!ds.locate(QStringLiteral("FICHA"), {DbValue(9710)})) {
        std::printf("ficha 9710 não está na aba\n");
        return;
    }
    grid->setFocus();
    // A click on the row's box: the mark belongs to its own column.
    emit grid->clicked(grid->model()->index(grid->currentIndex().row(), grid->columnOfField(QStringLiteral("EXP_TCE"))));
    whenShown<TFLista>([](TFLista* l) {
        l->DBGrid1->setFocus();
        QTest::keyClick(l->DBGrid1, Qt::Key_Return);
    });
    QTest::keyClick(grid, Qt::Key_F2);
    QApplication::processEvents();
    shot(d, name);
}

// Esc on the main window, the focus out of the work area.
void escOnTheMainWindow(TFrmPrincipalPB9& window)
{
    window.spSAGRES->setFocus();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&window, &esc);
}

// A March run of the city hall with every box of the month, Esc pressed on
// the main window (or its "Sair" clicked) once the run is on, the question
// answered `answer`. The picture taken meanwhile shows the side bar's
// entries disabled.
void runAndLeave(TFrmPrincipalPB9& window, MsgButton answer, const QString& name, bool viaSair)
{
    auto* g = qobject_cast<TfrmGeraArquivoTXT*>(window.FrmGeracao.data());
    qobject_cast<QLineEdit*>(g->control(QStringLiteral("edEmpresa")))->setText(QStringLiteral("1"));
    qobject_cast<QLineEdit*>(g->control(QStringLiteral("edUnidade")))->setText(QStringLiteral("201001"));
    qobject_cast<QComboBox*>(g->control(QStringLiteral("cboMesSAGRES")))->setCurrentIndex(4);
    auto* esc = new QTimer(&window);
    QObject::connect(esc, &QTimer::timeout, [&window, g, esc, answer, name, viaSair] {
        if (!g->driver().running() || g->dataModule().statusList().rows().empty())
            return;
        esc->stop();
        esc->deleteLater();
        shot(&window, name + QStringLiteral("_durante"));
        msgs->queueAnswer(answer);
        if (viaSair)
            window.SpeedButton1->click();
        else
            escOnTheMainWindow(window);
        shotQuestion(name + QStringLiteral("_pergunta"));
    });
    esc->start(20);
    qobject_cast<QPushButton*>(g->control(QStringLiteral("btnGeraArq")))->click();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "uso: leaving_shots <pasta do exercício> <pasta das imagens>\n");
        return 2;
    }
    demo_driver::exitAfter(600);
    DemoMainWindow demo(argc, argv);
    TFrmPrincipalPB9& window = demo.window;
    Connection& host = demo.tdm.Conexao;
    demo_driver::writeMissingCodeTables(2026);

    // 1. Screen 7: "Voltar" with a row ticked and related, not saved.
    std::printf("9710 antes: %s\n", qPrintable(codeOf9710(host)));
    whenShown<ScreenWindow>([](ScreenWindow* d) {
        tickAndRelate9710(d, QStringLiteral("01_despesa_extra_alterada"));
        msgs->queueAnswer(BtnCancel);
        d->btncancelar->click();
        shotQuestion(QStringLiteral("01_despesa_extra_pergunta"));
        shot(d, QStringLiteral("01_despesa_extra_cancelar_fica"));
        msgs->queueAnswer(BtnNo);
        d->btncancelar->click();
        std::printf("\"Não\": tela %s\n", d->isVisible() ? "aberta" : "fechada");
    });
    window.RelacionamentoDespesaExtra1->trigger();
    note(QStringLiteral("7 - Relacionamento Despesa Extra: Voltar, Cancelar, Voltar, Não"));
    std::printf("9710 depois de \"Não\": %s\n", qPrintable(codeOf9710(host)));
    whenShown<ScreenWindow>([](ScreenWindow* d) {
        tickAndRelate9710(d, QStringLiteral("02_despesa_extra_alterada"));
        msgs->queueAnswer(BtnYes);
        d->btncancelar->click();
        std::printf("\"Sim\": tela %s\n", d->isVisible() ? "aberta" : "fechada");
    });
    window.RelacionamentoDespesaExtra1->trigger();
    note(QStringLiteral("7 - Relacionamento Despesa Extra: Voltar, Sim"));
    std::printf("9710 depois de \"Sim\": %s\n", qPrintable(codeOf9710(host)));

    // 2. Esc on the main window during a run.
    window.spSAGRES->click();
    QApplication::processEvents();
    auto* g = qobject_cast<TfrmGeraArquivoTXT*>(window.FrmGeracao.data());
    if (!g) {
        std::fprintf(stderr, "o gerador não abriu\n");
        return 1;
    }
    auto* verifica = new QTimer(&window);
    QObject::connect(verifica, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == QLatin1String("FrmVerifica"))
            modal->close();
    });
    verifica->start(100);
    const QString out = outDir + QStringLiteral("/arquivos");
    QDir().mkpath(out);
    qobject_cast<QLineEdit*>(g->control(QStringLiteral("edCaminho")))->setText(out);
    runAndLeave(window, BtnNo, QStringLiteral("03_esc_nao"), false);
    shot(&window, QStringLiteral("03_esc_nao_fim"));
    note(QStringLiteral("Esc durante a geração, \"Não\""));
    std::printf("\"Não\": programa %s, %lld arquivos\n", window.isVisible() ? "aberto" : "fechado",
                static_cast<long long>(QDir(out).entryList(QDir::Files).size()));
    for (const QString& f : QDir(out).entryList(QDir::Files))
        QFile::remove(out + u'/' + f);
    runAndLeave(window, BtnYes, QStringLiteral("04_sair_sim"), true);
    if (!QTest::qWaitFor([&] { return !window.isVisible(); }, 10000))
        std::printf("o programa não fechou depois de \"Sim\"\n");
    note(QStringLiteral("\"Sair\" durante a geração, \"Sim\""));
    std::printf("\"Sim\": programa %s, %lld arquivos\n", window.isVisible() ? "aberto" : "fechado",
                static_cast<long long>(QDir(out).entryList(QDir::Files).size()));

    // 3. Esc with nothing under way: the program closes at once.
    window.show();
    QApplication::processEvents();
    shot(&window, QStringLiteral("05_nada_em_andamento"));
    escOnTheMainWindow(window);
    note(QStringLiteral("Esc sem nada em andamento"));
    std::printf("Esc sem nada em andamento: programa %s\n", window.isVisible() ? "aberto" : "fechado");
    std::printf("Imagens em %s\n", qPrintable(outDir));
    return 0;
}
