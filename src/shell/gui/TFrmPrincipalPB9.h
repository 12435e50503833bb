#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class MainWindowData;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QAction;
class QToolBox;
class QToolButton;
class QFrame;

// The client row's exercise, set when the main window is first shown; it
// gates menu entries and picks the generator.
extern QString ExercicioAtual;
// The user name of the status bar; nothing in this module sets it.
extern QString NomeUsuario;

// The main window: a frame in which the generator and the report annexes
// open as maximised child windows and over which the registers open as
// modal dialogs; a side bar of five groups and three pop-up menus reach
// every function of the module.
class TFrmPrincipalPB9 : public QMainWindow {
    Q_OBJECT
public:
    // Takes the shared data module, which lives as long as the window.
    explicit TFrmPrincipalPB9(MainWindowData& data, QWidget* parent = nullptr);
    ~TFrmPrincipalPB9() override;

    // The generator window currently open.
    QPointer<QWidget> FrmGeracao;

    // Run when the window is destroyed: ends the other running copies of
    // the program (FinalizaProcesso with the program's file name).
    void setExitCleanup(std::function<void()> cleanup) { m_exitCleanup = std::move(cleanup); }

    // Shows the window restored and in front (a later start asked for it).
    void bringToFront();

    // The active child window, or nullptr.
    QWidget* activeChild() const;
    // What a child window has under way that a close would cut short (a
    // generation run), as a sentence; empty when nothing.
    QString workUnderWay() const;
    QMdiArea* mdiArea() const { return m_mdi; }

    // Components, under their names.
    QFrame* painel2;
    QToolButton* SpeedButton1;
    QLabel* Image1;
    QLabel* lblResolucao;
    QFrame* Barra;
    QToolBox* RzGroupBar1;
    QToolButton* spSAGRES;
    QToolButton* spTabelasSAGRES;
    QToolButton* SpeedButton3;
    QToolButton* spOrdenadores;
    QToolButton* spResponsaveis;
    QToolButton* spXML;
    QToolButton* spAnexo;
    QToolButton* SpeedButton2;
    QToolButton* BtnConsultaSAGRES;
    QToolButton* BitHelp;
    QLabel* StatusPanels[4];

    QMenu* popRelacionameto;
    QAction* EntidadesZOBEparaUnidadeJurisdicionadadoSagres1;
    QAction* RelacionamentodosVinculosdeAplicao1;
    QAction* VinculosAplicacao1;
    QAction* RelacionamentodosSubElementosdeDespesa2;
    QAction* RelacionamentodasDespesasExtra1;
    QAction* RelacionamentoReceitaExtra1;
    QAction* RelacionamentoDespesaExtra1;
    QAction* RelacionamentoObejetivodoMilnioProgramasdoPPA2;
    QAction* N9RelacionamentoAlteraesdaLOA1;
    QAction* N10Veculos1;
    QAction* N11Mquinas1;
    QMenu* popUtil;
    QAction* MenuItem8;
    QAction* AcertarEnviodasContasCorrentes1;
    QAction* ColetordoSAGRES1;
    QAction* DestravarRegistros1;
    QMenu* PopResponsavel;
    QAction* SIAFIC1;
    QAction* Farmcias1;

    // Side-bar and menu handlers.
    void spSAGRESClick();
    void spTabelasSAGRESClick();
    void SpeedButton3Click();
    void spOrdenadoresClick();
    void spResponsaveisClick();
    void spXMLClick();
    void spAnexoClick();
    void SpeedButton2Click();
    void BtnConsultaSAGRESClick();
    void BitHelpClick();
    void SpeedButton1Click();
    void popRelacionametoPopup();
    void PopResponsavelPopup();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Esc, "Sair" and the close box: the program closes at once unless a
    // child window holds work a close would cut short (then the user is
    // asked); the child windows close first, each its own way.
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void buildTopPanel();
    void buildSideBar();
    // The side bar's width: its widest caption whole.
    int larguraDaBarra() const;
    void buildMenus();
    void buildStatusBar();
    QToolButton* addButton(QWidget* group, const char* name, const QString& caption, const QString& hint = {});
    QAction* addItem(QMenu* menu, const char* name, const QString& caption, void (TFrmPrincipalPB9::*handler)());
    void popUp(QMenu* menu, QToolButton* button);
    int exercise() const;

    // The three ways a screen opens.
    void openOverBackdrop(const QString& className, const std::function<void(QWidget*)>& prepare = {});
    void openPlainModal(const QString& className, const std::function<void(QWidget*)>& prepare = {});
    QWidget* openChild(const QString& className);
    QWidget* createScreen(const QString& className);
    void closeActiveChild();
    void openTFM9(const QString& caption, const QString& tab, bool overBackdrop);
    // Runs a handler; failures go to the global error handling.
    void guarded(const std::function<void()>& action);
    // While a run is on, the side bar's entries are disabled: a screen
    // opened over the run holds it until the screen closes, and one that
    // saves would change what the run is reading halfway through. "Sair"
    // and the help stay usable.
    void updateRunLock();
    // True (after saying why) when a run is on and no screen may open.
    bool refusedDuringRun();

    // Menu items.
    void EntidadesClick();
    void UnidadesClick();
    void VinculosAplicacaoClick();
    void SubElementosClick();
    void DeducaoClick();
    void ReceitaExtraClick();
    void DespesaExtraClick();
    void ProgramasClick();
    void AlteracoesLOAClick();
    void VeiculosClick();
    void MaquinasClick();
    void MenuItem8Click();
    void AcertarEnviodasContasCorrentes1Click();
    void ColetordoSAGRES1Click();
    void DestravarRegistros1Click();
    void SIAFIC1Click();
    void Farmcias1Click();

    MainWindowData& m_data;
    QMdiArea* m_mdi;
    bool m_shown = false;
    // The user chose to close while a run was on: the window closes once it
    // has stopped.
    bool m_closeWhenStopped = false;
    std::function<void()> m_exitCleanup;
};

extern QPointer<TFrmPrincipalPB9> FrmPrincipalPB9;

// The caption of the main window for an executable file: empty when the
// file does not exist.
QString mainWindowCaption(const QString& executablePath, const QString& version);
