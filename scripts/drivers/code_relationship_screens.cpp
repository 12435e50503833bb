// Opens the budget-unit, programme and application-link screens on a demo
// exercise through the main window, drives each as a user would, and saves
// a picture of every step into a folder (with the messages shown, in
// messages.txt), for a person to look at. Not a test: it checks nothing.
//
//   code_relationship_screens <demo folder> <output folder>

#include "ScreenDriver.h"
#include "controls/LookAndFeel.h"
#include "controls/TDBGrid.h"
#include "platform/db/FbApi.h"
#include "platform/os/AppPaths.h"
#include "platform/services/MessageService.h"
#include "relationships/gui/ScreenWindow.h"
#include "relationships/gui/TFLista.h"
#include "relationships/gui/TFSagresUnidade.h"
#include "controls/DataSource.h"
#include "controls/TDBComboBox.h"
#include "controls/TDBEdit.h"
#include "shell/BaseDados.h"
#include "shell/TdmMainWindowData.h"
#include "shell/gui/ScreenRegistry.h"
#include "shell/gui/TFrmPrincipalPB9.h"
#include "shell/gui/ZobeApplication.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <functional>

using namespace screendriver;

namespace {

void keyHere(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k), m);
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "uso: code_relationship_screens <pasta do exercício> <pasta das imagens>\n");
        return 2;
    }
    DemoMainWindow demo(argc, argv);
    TFrmPrincipalPB9& window = demo.window;

    // 2. Budget units: browse, edit the second unit's secretary, save.
    whenShown<TFSagresUnidade>([](TFSagresUnidade* d) {
        shot(d, QStringLiteral("20_unidades"));
        // A double click on the second unit.
        const QRect cell = d->DBGrid1->visualRect(d->DBGrid1->model()->index(1, 1));
        QTest::mouseClick(d->DBGrid1->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(d->DBGrid1->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QApplication::processEvents();
        d->edNome->setFocus();
        d->edNome->selectAll();
        typeInto(d->edNome, QStringLiteral("ANA LÚCIA FERREIRA"));
        d->ComboAto->setCurrentIndex(2);
        emit d->ComboAto->activated(2);
        shot(d, QStringLiteral("21_unidades_editando"));
        d->BitOk->click();
        note(QStringLiteral("unidades: salvar"));
        shot(d, QStringLiteral("22_unidades_gravada"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    window.RelacionamentodosVinculosdeAplicao1->trigger();
    note(QStringLiteral("unidades"));

    // 8. Programmes: the programme with an unknown goal, F2, goal chosen, saved.
    whenShown<ScreenWindow>([](ScreenWindow* d) {
        shot(d, QStringLiteral("30_programas"));
        auto* grid = d->findChild<TDBGrid*>(QStringLiteral("DBGrid1"));
        grid->setFocus();
        keyHere(Qt::Key_End, Qt::ControlModifier);
        shot(d, QStringLiteral("31_programas_objetivo_desconhecido"));
        whenShown<TFLista>([](TFLista* l) {
            shot(l, QStringLiteral("32_programas_lista"));
            l->DBGrid1->setFocus();
            keyHere(Qt::Key_Down);
            keyHere(Qt::Key_Return);
        });
        keyHere(Qt::Key_F2);
        d->activateWindow();
        QApplication::setActiveWindow(d);
        shot(d, QStringLiteral("33_programas_escolhido"));
        d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        note(QStringLiteral("programas: salvar"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    window.RelacionamentoObejetivodoMilnioProgramasdoPPA2->trigger();
    note(QStringLiteral("programas"));

    // 3. Application links (an entry the side bar hides): the marks, F2.
    whenShown<ScreenWindow>([](ScreenWindow* d) {
        shot(d, QStringLiteral("40_vinculos"));
        auto* grid = d->findChild<TDBGrid*>(QStringLiteral("DBGrid1"));
        grid->setFocus();
        keyHere(Qt::Key_End, Qt::ControlModifier);
        shot(d, QStringLiteral("41_vinculos_codigo_desconhecido"));
        keyHere(Qt::Key_Up);
        whenShown<TFLista>([](TFLista* l) {
            shot(l, QStringLiteral("42_vinculos_lista"));
            l->DBGrid1->setFocus();
            keyHere(Qt::Key_Down);
            keyHere(Qt::Key_Down);
            keyHere(Qt::Key_Return);
        });
        keyHere(Qt::Key_F2);
        d->activateWindow();
        QApplication::setActiveWindow(d);
        shot(d, QStringLiteral("43_vinculos_escolhido"));
        d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        note(QStringLiteral("vínculos: salvar"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    window.VinculosAplicacao1->trigger();
    note(QStringLiteral("vínculos"));
    return 0;
}
