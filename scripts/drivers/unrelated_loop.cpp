// The loop a user goes round when the generator says an extra-budget
// allocation is not related to the court's codes, on a demo exercise,
// through the main window: March is generated for the chamber (court unit
// 201002, whose allocation 9104 has no court code), the warning is read,
// "6 - Relacionamento Receita Extra" is opened, the row found and related
// with F2, saved, and March generated again without the warning; then the
// same for the city hall (201001) and its deposit-return allocation 8501 on
// "7 - Relacionamento Despesa Extra" (with the city hall's other
// allocations still without a code, which the same warning counts). A picture of every step (the warnings
// drawn as the message box shows them) and messages.txt go to the folder.
// Not a test: it checks nothing.
//
//   unrelated_loop <demo folder> <output folder> [exercise]

#include "DemoGenerator.h"
#include "ScreenDriver.h"
#include "controls/TDBGrid.h"
#include "generation/files/revenue/RevenueWriters.h"
#include "generation/gui/TfrmGeraArquivoTXT.h"
#include "relationships/TDM_UM9.h"
#include "relationships/gui/ScreenWindow.h"
#include "relationships/gui/TFLista.h"
#include "relationships/gui/TFM9.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <cstdio>

using namespace screendriver;

namespace {

// A message the run showed, drawn as the message box draws it.
void shotMessage(const MessageRequest& m, const QString& name)
{
    QMessageBox box(m.icon == MsgIcon::Warning ? QMessageBox::Warning : QMessageBox::Information,
                    m.title.isEmpty() ? applicationTitle() : m.title,
                    QString(m.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n'));
    box.setWindowModality(Qt::NonModal);
    box.show();
    QApplication::processEvents();
    shot(&box, name);
    box.close();
}

// The generator's run of March for a court unit and its entity, its
// window's picture, and a picture of every message it showed.
void generate(TfrmGeraArquivoTXT* g, QWidget* window, const QString& unit, const QString& entity, const QString& name)
{
    qobject_cast<QLineEdit*>(g->control(QStringLiteral("edEmpresa")))->setText(entity);
    qobject_cast<QLineEdit*>(g->control(QStringLiteral("edUnidade")))->setText(unit);
    qobject_cast<QComboBox*>(g->control(QStringLiteral("cboMesSAGRES")))->setCurrentIndex(4);
    qobject_cast<QPushButton*>(g->control(QStringLiteral("BtnDesmarcar")))->click();
    for (const QString& writer : revenue::revenueWriterIds()) {
        const int box = g->layout().boxOfWriter(writer);
        if (QCheckBox* b = box >= 0 ? g->fileBox(box) : nullptr)
            b->setChecked(true);
    }
    qobject_cast<QPushButton*>(g->control(QStringLiteral("btnGeraArq")))->click();
    QApplication::processEvents();
    shot(window, name);
    int n = 0;
    for (const MessageRequest& m : msgs->shown())
        shotMessage(m, name + QStringLiteral("_mensagem_%1").arg(++n));
    if (n == 0)
        std::printf("%s: nenhuma mensagem\n", qPrintable(name));
    for (const StatusRow& r : g->dataModule().statusList().rows())
        std::printf("  %s | %s | %s linhas\n", qPrintable(r.caption), qPrintable(statusCaption(r.state)),
                    qPrintable(r.linhas));
}

// F2 on the current row of the tab, the court's list searched for
// `search` and its first row chosen; pictures named `name` when given.
void chooseWithF2(ScreenWindow* d, TDBGrid* grid, const QString& search, const QString& name)
{
    grid->setFocus();
    whenShown<TFLista>([name, search](TFLista* l) {
        if (!name.isEmpty())
            shot(l, name + QStringLiteral("_lista"));
        l->edPesquisa->setFocus();
        typeInto(l->edPesquisa, search);
        QTest::keyClick(l->edPesquisa, Qt::Key_Return);
        if (!name.isEmpty())
            shot(l, name + QStringLiteral("_lista_pesquisa"));
        QTest::keyClick(l->edPesquisa, Qt::Key_Down);
        QTest::keyClick(focused(), Qt::Key_Return);
    });
    QTest::keyClick(grid, Qt::Key_F2);
    QApplication::processEvents();
    if (!name.isEmpty())
        shot(d, name + QStringLiteral("_relacionada"));
}

// On the tab the window shows, narrowed to `entityItem` when given: the
// allocation `ficha` made current and related with F2, then every other
// row still without a court code the same way; the save.
void relate(ScreenWindow* d, int ficha, const char* gridName, const QString& entityItem, const QString& search,
            const QString& name)
{
    auto* tfm9 = qobject_cast<TFM9*>(d);
    auto* grid = d->findChild<TDBGrid*>(QString::fromLatin1(gridName));
    shot(d, name);
    if (!entityItem.isEmpty()) {
        auto* combo = d->findChild<QComboBox*>(QStringLiteral("cboEnt"));
        combo->setCurrentIndex(combo->findText(entityItem, Qt::MatchStartsWith));
        d->findChild<QPushButton*>(QStringLiteral("BitAplicar"))->click();
        QApplication::processEvents();
        shot(d, name + QStringLiteral("_filtrada"));
    }
    ClientDataSet& ds = tfm9->dm()->tabela();
    if (!ds.locate(QStringLiteral("FICHA"), {DbValue(ficha)})) {
        std::printf("ficha %d não está na aba\n", ficha);
        QTest::keyClick(d, Qt::Key_Escape);
        return;
    }
    shot(d, name + QStringLiteral("_linha"));
    chooseWithF2(d, grid, search, name);
    QList<int> others;
    for (ds.first(); !ds.eof(); ds.next())
        if (ds.value(QStringLiteral("COD_TCE")).asString().trimmed().isEmpty())
            others << ds.value(QStringLiteral("FICHA")).asInt();
    for (int other : others) {
        ds.locate(QStringLiteral("FICHA"), {DbValue(other)});
        chooseWithF2(d, grid, search, QString());
    }
    if (!others.isEmpty())
        shot(d, name + QStringLiteral("_todas"));
    d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    note(name + QStringLiteral(": salvar"));
    QTest::keyClick(d, Qt::Key_Escape);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "uso: unrelated_loop <pasta do exercício> <pasta das imagens> [exercício]\n");
        return 2;
    }
    demo_driver::exitAfter(600);
    DemoMainWindow demo(argc, argv);
    TFrmPrincipalPB9& window = demo.window;
    const int exercise = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 2026;
    demo_driver::writeMissingCodeTables(exercise);

    window.spSAGRES->click();
    window.resize(1400, 860);
    QApplication::processEvents();
    auto* g = qobject_cast<TfrmGeraArquivoTXT*>(window.FrmGeracao.data());
    if (!g) {
        std::fprintf(stderr, "o gerador não abriu\n");
        return 1;
    }
    // A verification window, should a run show one, is pictured and closed
    // as the user would after reading it.
    auto* verifica = new QTimer(&window);
    QObject::connect(verifica, &QTimer::timeout, [] {
        static int vez = 0;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == QLatin1String("FrmVerifica")) {
            shot(modal, QStringLiteral("verificacoes_%1").arg(++vez));
            modal->close();
        }
    });
    verifica->start(100);

    const QString out = outDir + QStringLiteral("/arquivos");
    QDir().mkpath(out);
    qobject_cast<QLineEdit*>(g->control(QStringLiteral("edCaminho")))->setText(out);

    // The chamber: its extra-budget revenue file is given up.
    generate(g, &window, QStringLiteral("201002"), QStringLiteral("2"), QStringLiteral("01_camara_marco"));
    note(QStringLiteral("câmara, março"));
    whenShown<ScreenWindow>([](ScreenWindow* d) {
        relate(d, 9104, "wwDBGrid1", QString(), QStringLiteral("inss"), QStringLiteral("02_receita_extra"));
    });
    window.RelacionamentoReceitaExtra1->trigger();
    note(QStringLiteral("6 - Relacionamento Receita Extra"));
    generate(g, &window, QStringLiteral("201002"), QStringLiteral("2"), QStringLiteral("03_camara_marco_de_novo"));
    note(QStringLiteral("câmara, março, depois de relacionar"));

    // The city hall: its deposit returns without a processed mark.
    generate(g, &window, QStringLiteral("201001"), QStringLiteral("1"), QStringLiteral("04_prefeitura_marco"));
    note(QStringLiteral("prefeitura, março"));
    whenShown<ScreenWindow>([](ScreenWindow* d) {
        relate(d, 8501, "wwDBGrid2", QStringLiteral("01 - "), QStringLiteral("devol"),
               QStringLiteral("05_despesa_extra"));
    });
    window.RelacionamentoDespesaExtra1->trigger();
    note(QStringLiteral("7 - Relacionamento Despesa Extra"));
    generate(g, &window, QStringLiteral("201001"), QStringLiteral("1"), QStringLiteral("06_prefeitura_marco_de_novo"));
    note(QStringLiteral("prefeitura, março, depois de relacionar"));
    std::printf("Imagens em %s\n", qPrintable(outDir));
    return 0;
}
