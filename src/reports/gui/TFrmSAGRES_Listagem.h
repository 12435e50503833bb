#pragma once

#include "reports/SagresListingCatalogue.h"
#include "reports/SagresServiceSettings.h"

#include <QDialog>
#include <QHash>
#include <memory>
#include <vector>

class Connection;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class Report;
class TDM_SAGRES_Listagem;
class TEvDateEdit;
class WidgetTelaControl;

// The window of a capture-service listing: court unit and period, "&Listar",
// the grids of the answer (the nested ones follow the row selected in the
// main grid), "Imprimir", "&Layout " and "Sair". One class for the
// seventeen listings; its object name is the listing's component name
// ("FrmSAGRES_Empenhos").
class TFrmSAGRES_Listagem : public QDialog {
    Q_OBJECT
public:
    TFrmSAGRES_Listagem(const SagresListing& listing, Connection* host, SagresServiceSettings settings,
                        QWidget* parent = nullptr);
    ~TFrmSAGRES_Listagem() override;

    const SagresListing& listing() const { return m_listing; }
    TDM_SAGRES_Listagem& dataModule() { return *m_dm; }
    // The listing's report: the built-in layout until the layout manager
    // loads another, which then prints until the window closes.
    Report& RELATORIO() { return *m_relatorio; }
    // A grid by component name ("GridEmp"), or nullptr.
    QTableView* grid(const QString& name) const { return m_grids.value(name, nullptr); }

    QComboBox* CbUnidGe = nullptr;
    TEvDateEdit* EdDtIni = nullptr;
    TEvDateEdit* EdDtFim = nullptr;
    QComboBox* CbTipoEnvio = nullptr; // the sendings listing only
    QPushButton* BTNPROCURAR = nullptr;
    QPushButton* BtnImprimir = nullptr;
    QPushButton* BitLayoutMail = nullptr;
    QPushButton* BtnSair = nullptr;
    QLabel* lblRegistros = nullptr;

    void BTNPROCURARClick();
    void BtnImprimirClick();
    void BitLayoutMailClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildHeading();
    QWidget* buildInputs();
    QWidget* buildGrids();
    QWidget* buildButtons();
    QTableView* makeGrid(const SagresGrid& spec);
    void fillUnits();
    void checkPeriod();
    void afterSearch();
    void sizeColumns(QTableView* view);

    const SagresListing& m_listing;
    Connection* m_host;
    std::unique_ptr<TDM_SAGRES_Listagem> m_dm;
    std::unique_ptr<Report> m_relatorio;
    QHash<QString, QTableView*> m_grids;
    std::vector<std::unique_ptr<WidgetTelaControl>> m_tela;
};
