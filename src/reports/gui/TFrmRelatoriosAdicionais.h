#pragma once

#include "platform/report/ReportTemplate.h"
#include "reports/EntitySelector.h"
#include "reports/gui/ReportChoiceWidgets.h"

#include <QDialog>
#include <vector>

class Connection;
class QComboBox;
class QTreeWidget;
class TEvDateEdit;

// "Relatórios Adicionais": the three fleet control tables for a month or a
// period and optionally an entity; a click on a table prints it.
// "Layout do Relatório..." opens the report-layout manager for the chosen
// table; its layout is used until the window is closed.
class TFrmRelatoriosAdicionais : public QDialog {
    Q_OBJECT
public:
    explicit TFrmRelatoriosAdicionais(Connection& host, QWidget* parent = nullptr);
    ~TFrmRelatoriosAdicionais() override;

    QComboBox* CBMES() const { return m_cbMes; }
    QComboBox* cboEnt() const { return m_cboEnt; }
    TEvDateEdit* evDataIni() const { return m_dataIni; }
    TEvDateEdit* evDataFim() const { return m_dataFim; }
    QTreeWidget* lstMunicipais() const { return m_lista; }

    void imprimir(int linha);
    void abrirGerenciador(int linha);

protected:
    void showEvent(QShowEvent* e) override;

private:

    Connection& m_host;
    QComboBox* m_cbMes = nullptr;
    QComboBox* m_cboEnt = nullptr;
    TEvDateEdit* m_dataIni = nullptr;
    TEvDateEdit* m_dataFim = nullptr;
    QTreeWidget* m_lista = nullptr;
    std::vector<EntidadeItem> m_entidades;
    LayoutsDaJanela m_layouts;
    bool m_shown = false;
};
