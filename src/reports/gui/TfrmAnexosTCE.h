#pragma once

#include "platform/report/ReportTemplate.h"
#include "reports/AnnexPrinting.h"
#include "reports/gui/ReportChoiceWidgets.h"

#include <QWidget>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class TEvDateEdit;

// "Impressão de Anexos": a reference month or a period, optionally an
// entity, and the list of the eight annexes; a click on an annex prints it.
// "Layout do Relatório..." opens the report-layout manager for the annex
// chosen in the list; the layout it leaves is used for that annex until
// the window is closed.
class TfrmAnexosTCE : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAnexosTCE(Connection& host, QWidget* parent = nullptr);
    ~TfrmAnexosTCE() override;

    QComboBox* CBMES() const { return m_cbMes; }
    QComboBox* cboEnt() const { return m_cboEnt; }
    TEvDateEdit* evDataIni() const { return m_dataIni; }
    TEvDateEdit* evDataFim() const { return m_dataFim; }
    QTreeWidget* lstMunicipais() const { return m_lista; }
    AnnexPrinting& logica() { return m_logica; }

    // Prints the annex of a list row (as a click on it does).
    void imprimir(int linha);
    // The layout an annex prints with in this window (null: its own).
    const ReportTemplate* layoutDoAnexo(int linha) const;
    void abrirGerenciador(int linha);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();

    Connection& m_host;
    AnnexPrinting m_logica;
    QComboBox* m_cbMes = nullptr;
    QComboBox* m_cboEnt = nullptr;
    TEvDateEdit* m_dataIni = nullptr;
    TEvDateEdit* m_dataFim = nullptr;
    QTreeWidget* m_lista = nullptr;
    QPushButton* m_layout = nullptr;
    std::vector<EntidadeItem> m_entidades;
    LayoutsDaJanela m_layouts;
    bool m_shown = false;
};
