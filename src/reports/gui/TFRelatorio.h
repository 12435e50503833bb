#pragma once

#include "reports/ReportLayoutManager.h"
#include "shell/gui/TForm.h"

#include <QPointer>
#include <memory>

class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class QTreeWidget;
class Report;
class ReportViewer;

// The report-layout manager's window ("GERENCIADOR DE RELATÓRIOS"): the
// stored layouts of one report of the calling screen, a preview of the
// selected one with the screen's data, and the buttons that add, design,
// delete, rename, copy, mark as default, write to and read from files.
class TFRelatorio : public TForm {
    Q_OBJECT
public:
    // `dialogs` replaces the input box, file dialogs and designer (tests);
    // the window does not take it over.
    TFRelatorio(Connection& host, const QString& formulario, Report& relatorio, QWidget* parent = nullptr,
                ReportLayoutDialogs* dialogs = nullptr);
    ~TFRelatorio() override;

    ReportLayoutManager& gerenciador() { return *m_manager; }
    QTreeWidget* lvRelatorios() const { return m_list; }
    ReportViewer* ppVisualizar() const { return m_viewer; }
    QLabel* ppStatus() const { return m_status; }
    // The list rows again, keeping the selection.
    void PreencheRelatorios();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void build();
    // Runs a button's operation, then shows the list and preview again
    // (also when the operation failed).
    void executar(const std::function<void()>& operacao);
    void lvRelatoriosSelectItem();
    void visualizar();
    // An empty preview; for a row that cannot be read, the status says why.
    void semVisualizacao(bool outroFormato);

    std::unique_ptr<ReportLayoutDialogs> m_ownDialogs;
    std::unique_ptr<ReportLayoutManager> m_manager;
    Report& m_relatorio;
    QTreeWidget* m_list = nullptr;
    ReportViewer* m_viewer = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_cancelar = nullptr;
    QMenu* m_opcoes = nullptr;
    bool m_filling = false;
};

// Opens the layout manager modally over a backdrop for the report of the
// screen `Formulario` and returns when it is closed; the report keeps the
// last layout loaded into it. When `Arquivo` is not empty the layout the
// report had is first written to RELTMP_<Arquivo> in the report folder's
// TMP folder.
void AbreGerenciadorRelatorios(const QString& Formulario, const QString& Arquivo, Report& Relatorio,
                               Connection& host, QWidget* parent = nullptr);

// The window's real dialogs: input box, file dialogs, the designer.
class QtReportLayoutDialogs : public ReportLayoutDialogs {
public:
    explicit QtReportLayoutDialogs(QWidget* parent) : m_parent(parent) {}
    bool inputText(const QString& title, const QString& prompt, QString& value) override;
    QString saveFileName(const QString& proposedName) override;
    QString openFileName() override;
    void design(Report& report) override;

private:
    QPointer<QWidget> m_parent;
};
