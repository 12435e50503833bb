#pragma once

#include "generation/GeneratorDriver.h"
#include "shell/gui/PendingWork.h"

#include <QHash>
#include <QWidget>
#include <memory>

class GeneratorDataModule;
class WidgetTelaControl;
class QCheckBox;
class QLabel;

// The generator window of a layout year, built from the year's layout
// table: period (or day in daily mode), entity and court unit, output
// folder, the file boxes of the "Selecionar" page, the status list with its
// progress bars and the error grid. It owns its data module and the driver,
// which reach it only through the control record.
//
// While a run is on, the inputs are disabled and the window refuses to
// close; "Cancelar" stays usable and stops the run after the file being
// written. Closing the program meanwhile asks first (PendingWork).
class TfrmGeraArquivoTXT : public QWidget, public PendingWork {
    Q_OBJECT
public:
    // `dialogs` replaces the on-screen modal windows (tests); the window
    // does not take it over.
    TfrmGeraArquivoTXT(const LayoutTable& layout, const GeneratorContext& context, QWidget* parent = nullptr,
                       GeneratorDialogs* dialogs = nullptr);
    ~TfrmGeraArquivoTXT() override;

    GeneratorDriver& driver() { return *m_driver; }
    GeneratorDataModule& dataModule() { return *m_dm; }
    const LayoutTable& layout() const { return m_layout; }
    // A control by component name (any capitalisation), or nullptr.
    QWidget* control(const QString& name) const;
    QCheckBox* fileBox(int i) const;

    // A run on: the program asks before it closes, and stops it the way
    // "Cancelar" does.
    QString pendingWork() const override;
    void stopPendingWork(std::function<void()> stopped) override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    QWidget* buildTitle();
    QWidget* buildGerarPage();
    QWidget* buildSelecionarPage();
    QWidget* buildStatusPane();
    QWidget* buildErrorPane();
    QWidget* buildBottomBar();
    template <class W> W* add(W* w, const QString& name, QLabel* textTarget = nullptr);
    void setRunning(bool on);
    void mostrarPagina(int pagina);
    void abrirArquivoGerado();
    void escolherPasta();
    void editorDeTexto();

    const LayoutTable& m_layout;
    std::unique_ptr<GeneratorDataModule> m_dm;
    std::unique_ptr<GeneratorDialogs> m_ownDialogs;
    GeneratorDialogs* m_dialogs = nullptr;            // m_ownDialogs or the caller's
    std::unique_ptr<GeneratorDriver> m_driver;
    QHash<QString, WidgetTelaControl*> m_controls;   // by lower-case name
    std::vector<std::unique_ptr<WidgetTelaControl>> m_adapters;
    QList<QWidget*> m_inputs;                         // disabled while a run is on
    QHash<QWidget*, bool> m_enabledBeforeRun;
    bool m_shown = false;
    bool m_inEntityExit = false;
    std::function<void()> m_whenStopped; // the run was asked to stop for this
};

// Picks the generator window of an exercise.
class TDmGeracaoFactory {
public:
    // The exercise's generator window, owned by `Owner` (the main window);
    // nullptr for an exercise without a layout (isLayoutYear).
    static TfrmGeraArquivoTXT* GetInstanciaFrmGeracao(int Exercicio, QWidget* Owner,
                                                      const GeneratorContext& context,
                                                      GeneratorDialogs* dialogs = nullptr);
};
