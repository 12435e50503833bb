#include "relationships/MainWindowScreensTest.h"

#include "controls/DataSource.h"
#include "controls/TDBEdit.h"
#include "controls/TDBGrid.h"
#include "platform/dataset/ClientDataSetModel.h"
#include "platform/os/AppPaths.h"
#include "platform/services/MessageService.h"
#include "relationships/gui/RelationshipScreens.h"
#include "relationships/gui/ScreenWindow.h"
#include "relationships/gui/TFLista.h"
#include "relationships/gui/TFSagresUnidade.h"
#include "shell/AppException.h"
#include "shell/BaseDados.h"
#include "shell/TdmMainWindowData.h"
#include "shell/gui/ScreenRegistry.h"
#include "shell/gui/TFrmFundo.h"
#include "shell/gui/TFrmPrincipalPB9.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace reltest;

namespace {

class CodeScreensFromMainWindow : public MainWindowScreensTest {};

} // namespace

// "2 - Relacionamento das Unidades Orçamentárias": the demo's units in use,
// one given a new secretary and saved.
TEST_F(CodeScreensFromMainWindow, BudgetUnitScreen)
{
    int rows = 0;
    const auto watch40 = whenShown<TFSagresUnidade>([&rows](TFSagresUnidade* w) {
        EXPECT_NE(TFrmFundo::FrmFundo(1), nullptr); // over the backdrop
        rows = w->DBGrid1->model()->rowCount();
        w->DBGrid1->setFocus();
        key(Qt::Key_Return);
        w->edNome->setFocus();
        w->edNome->selectAll();
        typeHere(QStringLiteral("ANA LÚCIA"));
        w->BitOk->click();
        key(Qt::Key_Escape);
    });
    window->RelacionamentodosVinculosdeAplicao1->trigger();
    EXPECT_GE(rows, 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TABUNIDADE WHERE SAGRES_NOME = 'ANA LÚCIA'")).toInt(), 1);
    EXPECT_TRUE(msgs->shown().empty()) << msgs->texts().join(u'|').toStdString();
}

// "8 - Relacionamento Objetivo do Milênio / Programas do PPA": the programme
// whose goal is not in the court's list gets one from it and is saved.
TEST_F(CodeScreensFromMainWindow, ProgrammeScreen)
{
    QString painel;
    const auto watch62 = whenShown<ScreenWindow>([&painel](ScreenWindow* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Informe o Objetivo do Milênio"));
        auto* grid = w->findChild<TDBGrid*>(QStringLiteral("DBGrid1"));
        grid->setFocus();
        key(Qt::Key_End, Qt::ControlModifier); // the demo's programme 0099, goal 42
        const auto watch67 = whenShown<TFLista>([](TFLista* l) {
            l->DBGrid1->setFocus();
            key(Qt::Key_Return);
        });
        key(Qt::Key_F2);
        activate(w);
        painel = w->findChild<QLabel*>(QStringLiteral("lblTitulo2"))->text();
        w->btnOK->click();
        key(Qt::Key_Escape);
    });
    window->RelacionamentoObejetivodoMilnioProgramasdoPPA2->trigger();
    EXPECT_EQ(painel, QStringLiteral("Acabar com a Fome e a Miséria"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT OBJ_MILENIO FROM TABPROGRAMA WHERE PROGRAMA = '0099'")).toInt(), 1);
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Informações Salvas Com Sucesso!")});
}

// "3 - Relacionamento dos Vinculos de Aplicação" is not offered, but opens
// its screen with the demo's links when triggered.
TEST_F(CodeScreensFromMainWindow, ApplicationLinkScreenIsHiddenButWorks)
{
    EXPECT_FALSE(window->VinculosAplicacao1->isVisible());
    int rows = 0;
    const auto watch89 = whenShown<ScreenWindow>([&rows](ScreenWindow* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Relacionamento dos Vinculos de Aplicação com a Tabelas do SAGRES"));
        rows = w->findChild<TDBGrid*>(QStringLiteral("DBGrid1"))->model()->rowCount();
        key(Qt::Key_Escape);
    });
    window->VinculosAplicacao1->trigger();
    EXPECT_GE(rows, 5);
    EXPECT_TRUE(msgs->shown().empty()) << msgs->texts().join(u'|').toStdString();
}
