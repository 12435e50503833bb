#include "relationships/MainWindowScreensTest.h"

#include "controls/DataSource.h"
#include "controls/TDBEdit.h"
#include "controls/TDBGrid.h"
#include "platform/dataset/ClientDataSetModel.h"
#include "platform/os/AppPaths.h"
#include "platform/services/MessageService.h"
#include "relationships/gui/RegisterWindows.h"
#include "relationships/gui/RelationshipScreens.h"
#include "relationships/gui/ScreenWindow.h"
#include "relationships/gui/TFrmPesqUnidadeOrc.h"
#include "relationships/gui/TFLista.h"
#include "relationships/TDM_Consulta.h"
#include "relationships/gui/TfrmAcerto.h"
#include "relationships/gui/TfrmCosulta.h"
#include "relationships/gui/TfrmPsqFornecedor.h"
#include "shell/AppException.h"
#include "shell/BaseDados.h"
#include "shell/TdmMainWindowData.h"
#include "shell/gui/ScreenRegistry.h"
#include "shell/gui/TFrmFundo.h"
#include "shell/gui/TFrmPrincipalPB9.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace reltest;

namespace {

class FromMainWindow : public MainWindowScreensTest {
protected:
    // "Código Agrup. Folha" from the main window: a new payroll grouping
    // code entered and saved; the DB its row holds.
    QVariant newPayrollGroupingDb(const QString& codigo, const QString& nome)
    {
        bool shown = false;
        const auto watch = whenShown<TFrmTipoFolha>([&](TFrmTipoFolha* w) {
            shown = true;
            w->BitInserir->click();
            w->DBEdit1->setText(codigo);
            w->DBEdit3->setText(nome);
            w->DBEdit2->setText(QStringLiteral("1"));
            w->btnOK->click();
            key(Qt::Key_Escape);
        });
        window->SpeedButton3->click();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(msgs->shown().empty()) << msgs->texts().join(u'|').toStdString();
        return ClientDataSetModel::toVariant(tdm->Conexao.scalar(
            QStringLiteral("SELECT DB FROM ZUDAZ_TIPOFOLHA WHERE CODIGO = :CODIGO"),
            {{QStringLiteral("CODIGO"), DbValue(codigo)}}));
    }
};

} // namespace

// "Código Agrup. Folha": a new payroll grouping code holds the client's
// number in DB, as the register's other rows do (the demo's hold 1).
TEST_F(FromMainWindow, NewPayrollGroupingRowHoldsTheClientsNumber)
{
    EXPECT_EQ(newPayrollGroupingDb(QStringLiteral("0000000099"), QStringLiteral("Folha dos temporários")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZUDAZ_TIPOFOLHA WHERE DB IS DISTINCT FROM 1")).toInt(), 0);
}

// A database that also holds another client's row, read before the row of
// the client the program opened: a new payroll grouping code holds the
// opened client's number, not that of whichever client row comes first.
TEST_F(FromMainWindow, NewPayrollGroupingRowHoldsTheOpenedClientsNumberAmongSeveral)
{
    // The row read first becomes another client's (a consortium of the same
    // exercise, number 7); the opened client's row follows it.
    tdm->Conexao.execute(QStringLiteral("UPDATE CADCLI SET DB = 7, CGC = '11.222.333/0001-81', "
                                        "CLNT1 = 'CONSÓRCIO INTERMUNICIPAL DE EXEMPLO' WHERE PK_CADCLI = 1"));
    tdm->Conexao.execute(QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, NOME, MEXER, EST, CGC, CLNT1) "
                                        "VALUES (2, 1, 'PREFEITURA MUNICIPAL DE DEMONSTRAÇÃO', '2026', 'PB', "
                                        "'09.012.345/0001-67', 'PREFEITURA MUNICIPAL DE SÃO JOÃO DO EXEMPLO')"));
    ASSERT_EQ(scalar(QStringLiteral("SELECT FIRST 1 DB FROM CADCLI")).toInt(), 7);
    EXPECT_EQ(newPayrollGroupingDb(QStringLiteral("0000000098"), QStringLiteral("Folha dos comissionados")).toInt(), 1);
}

// "1 - Relacionamento das Entidades Contábeis": the chamber's court code
// typed and saved; the city hall's lock dates are untouched.
TEST_F(FromMainWindow, EntityScreen)
{
    bool shown = false;
    const auto watch46 = whenShown<ScreenWindow>([&shown](ScreenWindow* w) {
        shown = true;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Relacionamento das Entidades Contábeis (ZOBE - SAGRES)"));
        EXPECT_NE(TFrmFundo::FrmFundo(1), nullptr); // over the backdrop
        auto* grid = w->findChild<TDBGrid*>(QStringLiteral("DBGRID1"));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->model()->rowCount(), 3); // every entity of the demo
        grid->setFocus();
        EXPECT_EQ(grid->currentIndex().column(), 2);
        key(Qt::Key_Down);
        typeHere(QStringLiteral("201099"));
        key(Qt::Key_Return);
        w->btnOK->click();
        key(Qt::Key_Escape);
    });
    window->EntidadesZOBEparaUnidadeJurisdicionadadoSagres1->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(TFrmFundo::FrmFundo(1), nullptr);
    EXPECT_EQ(scalar(QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 2")).toInt(), 201099);
    EXPECT_EQ(scalar(QStringLiteral("SELECT TRAVA FROM TABEMPRESA WHERE EMPRESA = 1")).toDate(), QDate(2026, 2, 28));
    EXPECT_EQ(scalar(QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1")).toDate(),
              QDate(2026, 3, 9));
    EXPECT_TRUE(msgs->shown().empty()) << msgs->texts().join(u'|').toStdString();
}

// "9 - Relacionamento Alterações da LOA": a protocol typed in part is
// refused, completed, saved.
TEST_F(FromMainWindow, BudgetLawAmendmentScreen)
{
    const auto watch75 = whenShown<ScreenWindow>([this](ScreenWindow* w) {
        EXPECT_EQ(w->pNome->text(), QStringLiteral("  Relacionamento das Leis com os Códigos SAGRES"));
        auto* grid = w->findChild<TDBGrid*>();
        EXPECT_EQ(grid->model()->rowCount(), 2); // the laws of type 'LOA' only
        grid->setFocus();
        key(Qt::Key_Down);
        typeHere(QStringLiteral("0002"));
        key(Qt::Key_Return);
        EXPECT_EQ(msgs->shown().size(), 1u);
        typeHere(QStringLiteral("1126"));
        key(Qt::Key_Return);
        w->btnOK->click();
        EXPECT_EQ(msgs->texts().last(), QStringLiteral("Salvo com sucesso!!!"));
        key(Qt::Key_Escape);
    });
    window->N9RelacionamentoAlteraesdaLOA1->trigger();
    EXPECT_EQ(scalar(QStringLiteral("SELECT CODTCE FROM AUTORCAM WHERE LEI = '16'")).toString(),
              QStringLiteral("000211/26"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT CODTCE FROM AUTORCAM WHERE LEI = '15'")).toString(),
              QStringLiteral("000201/26"));
}

// "Farmácias" of the registers' menu: the pharmacist's registration changed.
TEST_F(FromMainWindow, PharmacyRegister)
{
    const auto watch100 = whenShown<ScreenWindow>([](ScreenWindow* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Farmácias"));
        auto* grid = w->findChild<TDBGrid*>();
        EXPECT_EQ(grid->model()->rowCount(), 1); // the fleet's cost centre is no pharmacy
        grid->setFocus();
        key(Qt::Key_Right);
        typeHere(QStringLiteral("CRF-PB 9999"));
        key(Qt::Key_Return);
        w->btnOK->click();
        key(Qt::Key_Escape);
    });
    window->Farmcias1->trigger();
    EXPECT_EQ(scalar(QStringLiteral("SELECT RESPONSA_DOC FROM CENTROCUSTO WHERE CODCCUSTO = 601")).toString(),
              QStringLiteral("CRF-PB 9999"));
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Salvo com sucesso!!!")});
}

// A screen whose table is missing says which and why, through the global
// handler, and nothing is shown; the main window stays usable.
// "10 - Relacionamento Veículos": the pick-up's court model chosen with F2
// from the court's vehicle table and its lessor with F3, both saved.
TEST_F(FromMainWindow, VehicleScreen)
{
    bool listed = false;
    const auto watch124 = whenShown<ScreenWindow>([&listed](ScreenWindow* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Veículos"));
        auto* grid = w->findChild<TDBGrid*>(QStringLiteral("DBGrid1"));
        // The registers' four (the car written off on 15/03 among them) and the
        // three of the reports' fleet.
        EXPECT_EQ(grid->model()->rowCount(), 7);
        grid->setFocus();
        const auto watch131 = whenShown<TFLista>([&listed](TFLista* l) {
            listed = l->DBGrid1->model()->rowCount() > 1;
            l->DBGrid1->setFocus();
            key(Qt::Key_Return);
        });
        key(Qt::Key_F2);
        activate(w);
        grid->setFocus();
        const auto watch139 = whenShown<TfrmPsqFornecedor>([](TfrmPsqFornecedor* s) {
            s->Editnome->setFocus();
            typeHere(QStringLiteral("oficina"));
            key(Qt::Key_Return);
            s->DBGrid2->setFocus();
            key(Qt::Key_Return);
        });
        key(Qt::Key_F3);
        activate(w);
        w->btnOK->click();
        key(Qt::Key_Escape);
    });
    window->N10Veculos1->trigger();
    EXPECT_TRUE(listed);
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Salvo com sucesso!!!")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM VEICULO WHERE CODIF_TERCEIRO = 9503")).toInt(), 1);
}

// "11 - Relacionamento Máquinas": the owned tractor's year typed and saved.
TEST_F(FromMainWindow, MachineScreen)
{
    const auto watch160 = whenShown<ScreenWindow>([](ScreenWindow* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Máquinas"));
        auto* grid = w->findChild<TDBGrid*>(QStringLiteral("DBGrid1"));
        EXPECT_EQ(grid->model()->rowCount(), 2);
        grid->setFocus();
        EXPECT_EQ(grid->currentIndex().column(), 2);
        typeHere(QStringLiteral("2020"));
        key(Qt::Key_Return);
        w->btnOK->click();
        key(Qt::Key_Escape);
    });
    window->N11Mquinas1->trigger();
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Salvo com sucesso!!!")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM VEICULO WHERE ANO = '2020' AND TIPO_MARCADOR LIKE 'HOR%'")).toInt(), 1);
}

TEST_F(FromMainWindow, ScreenWhoseTableIsMissingOpensNothing)
{
    tdm->Conexao.executeRaw(QStringLiteral("DROP TABLE AUTORCAM"));
    bool shown = false;
    const auto watch180 = ifShown<ScreenWindow>([&shown](ScreenWindow* w) {
        shown = true;
        w->reject();
    });
    window->N9RelacionamentoAlteraesdaLOA1->trigger();
    QTest::qWait(30);
    EXPECT_FALSE(shown);
    EXPECT_EQ(TFrmFundo::FrmFundo(1), nullptr);
    ASSERT_EQ(msgs->shown().size(), 1u);
    EXPECT_TRUE(msgs->last()->text.startsWith(QStringLiteral("A Tabela \"AUTORCAM\" não foi encontrada")))
        << msgs->last()->text.toStdString();
    EXPECT_TRUE(window->isVisible());
}

// The entity search works on a query of its own: the shared entity table of
// the other screens keeps its query and every column.
TEST_F(FromMainWindow, EntitySearchLeavesTheSharedTableAlone)
{
    tdm->cdsempresa.open();
    const int columns = tdm->cdsempresa.fieldCount();
    TFrmPesqUnidadeOrc d(tdm->Conexao, window.get());
    d.abrir();
    d.opcao(0)->click();
    d.MaskEdit1->setText(QStringLiteral("2"));
    d.pesquisar();
    EXPECT_EQ(d.EmpresaSelecionada, QStringLiteral("2"));
    d.accept();
    EXPECT_TRUE(tdm->cdsempresa.isActive());
    EXPECT_EQ(tdm->cdsempresa.recordCount(), 3);
    EXPECT_EQ(tdm->cdsempresa.fieldCount(), columns);
    EXPECT_TRUE(tdm->cdsempresa.commandText().isEmpty());
}

// "4 - Relacionamento dos Subelementos de Despesa": the categories the
// demo's commitments use, against the exercise's court table; the food
// category without a code is classified and the save stores it.
TEST_F(FromMainWindow, SubElementScreen)
{
    bool shown = false;
    const auto watch219 = whenShown<ScreenWindow>([&shown](ScreenWindow* w) {
        shown = true;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Relacionamento das Categorias Econômicas - SAGRES"));
        auto* grid = w->findChild<TDBGrid*>(QStringLiteral("DBGrid1"));
        EXPECT_GT(grid->model()->rowCount(), 1);
        w->findChild<QPushButton*>(QStringLiteral("BitClassificar"))->click();
        w->btnOK->click();
        w->btncancelar->click();
    });
    window->RelacionamentodosSubElementosdeDespesa2->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(msgs->texts(), (QStringList{QStringLiteral("Relacionamento Automático Concluído com Sucesso!"),
                                          QStringLiteral("Arquivos alterados com sucesso!")}));
}

// "6 - Relacionamento Receita Extra" and "7 - Relacionamento Despesa Extra":
// one tab each, read when shown; a row's mark switched and saved.
TEST_F(FromMainWindow, ExtraRevenueAndExpenseTabs)
{
    QStringList titles;
    const auto watch239 = whenShown<ScreenWindow>([&titles](ScreenWindow* w) {
        titles << w->windowTitle();
        auto* pages = w->findChild<QTabWidget*>(QStringLiteral("PAGE"));
        int visible = 0;
        for (int i = 0; i < pages->count(); ++i)
            visible += pages->isTabVisible(i) ? 1 : 0;
        EXPECT_EQ(visible, 1);
        auto* grid = w->findChild<TDBGrid*>(QStringLiteral("wwDBGrid1"));
        EXPECT_GT(grid->model()->rowCount(), 0);
        emit grid->clicked(grid->model()->index(0, 0));
        w->btnOK->click();
        w->btncancelar->click();
    });
    window->RelacionamentoReceitaExtra1->trigger();
    EXPECT_EQ(titles, QStringList{QStringLiteral("Relacionamento da Receita Extra Orçamentária")});
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Informações Salvas Com Sucesso!")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RECDIS WHERE EXTRA = 'S' AND EXP_TCE = 'N'")).toInt(), 1);

    msgs->clear();
    const auto watch258 = whenShown<ScreenWindow>([&titles](ScreenWindow* w) {
        titles << w->windowTitle();
        auto* grid = w->findChild<TDBGrid*>(QStringLiteral("wwDBGrid2"));
        EXPECT_GT(grid->model()->rowCount(), 1);
        w->btncancelar->click();
    });
    window->RelacionamentoDespesaExtra1->trigger();
    EXPECT_EQ(titles.value(1), QStringLiteral("Relacionamento da Despesa Extra Orçamentária"));
    EXPECT_TRUE(msgs->texts().isEmpty());
}

// "Destravar Registros" of the SAGRES utilities: the question gives the
// counts of the day, the report what changed, and the window stays open.
TEST_F(FromMainWindow, RecordUnlock)
{
    bool shown = false;
    const auto watch274 = whenShown<ScreenWindow>([this, &shown](ScreenWindow* w) {
        shown = true;
        EXPECT_EQ(w->pNome->text(), QStringLiteral("  Retirar Trava dos Registros"));
        msgs->queueAnswer(BtnYes);
        w->btnOK->click();
        EXPECT_TRUE(w->isVisible());
        key(Qt::Key_Escape);
    });
    window->DestravarRegistros1->trigger();
    EXPECT_TRUE(shown);
    ASSERT_EQ(msgs->texts().size(), 2);
    EXPECT_TRUE(msgs->texts()[0].startsWith(QStringLiteral("Retirar a trava dos registros de ")));
    EXPECT_TRUE(msgs->texts()[1].startsWith(QStringLiteral("Arquivos Destravados Com Sucesso!")));
}

// "Acertar Informações Gerais para Exportação": programme 0001 of the demo
// put in March of the exercise.
TEST_F(FromMainWindow, GeneralFixUp)
{
    bool shown = false;
    const auto watch294 = whenShown<ScreenWindow>([&shown](ScreenWindow* w) {
        shown = true;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Acerta Informações Gerais para Importação"));
        auto* edit = w->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        auto* combo = w->findChild<QComboBox*>(QStringLiteral("cboAno"));
        ASSERT_EQ(combo->count(), 12);
        EXPECT_EQ(combo->currentText(), QString());
        edit->setText(QStringLiteral("0001"));
        combo->setCurrentIndex(2);
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Executar")) {
                b->click();
                break;
            }
        key(Qt::Key_Escape);
    });
    window->MenuItem8->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Operação Efetuada Com Sucesso!")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT DT_INSERIR FROM TABPROGRAMA WHERE PROGRAMA = '0001'")).toDate(),
              QDate(2026, 3, 1));
}

// The same utility with the action found in its lookup: the demo's actions
// listed, "câmara" typed in lower case, Enter, the row chosen with Enter in
// the grid, then the reference and "Executar".
TEST_F(FromMainWindow, GeneralFixUpWithTheLookup)
{
    bool shown = false;
    bool lookup = false;
    const auto watch324 = whenShown<TfrmAcerto>([&](TfrmAcerto* w) {
        shown = true;
        const auto watch326 = whenShown<TfrmCosulta>([&lookup](TfrmCosulta* c) {
            lookup = true;
            EXPECT_EQ(c->pNome->text(), QStringLiteral("   Localizar Ação"));
            EXPECT_EQ(c->dm()->cds.recordCount(), 5); // every action of the demo
            EXPECT_EQ(QApplication::focusWidget(), c->EdCodigo);
            key(Qt::Key_Down);
            typeHere(QStringLiteral("câmara"));
            key(Qt::Key_Return);
            ASSERT_EQ(c->dm()->cds.recordCount(), 1);
            c->DBGrid1->setFocus();
            key(Qt::Key_Return);
        });
        w->BtnConsultaAcao->click();
        EXPECT_EQ(w->Edit2->text(), QStringLiteral("2002"));
        EXPECT_EQ(w->focusWidget(), w->Edit2);
        activate(w); // the offscreen platform does not give the activation back by itself
        w->cboAno2->setCurrentIndex(3);
        w->BitBtn2->click();
        key(Qt::Key_Escape);
    });
    window->MenuItem8->trigger();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(lookup);
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Operação Efetuada Com Sucesso!")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT DT_INSERIR FROM TABPROJATIV WHERE PROJATIV = '2002'")).toDate(),
              QDate(2026, 4, 1));
}
