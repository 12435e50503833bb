#pragma once

#include "relationships/TDM_UM9.h"
#include "relationships/gui/ScreenWindow.h"

class Connection;
class DataSource;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TDBGrid;

// The multi-tab relationship screen: one window for four entries of the
// relationship menu (extra-budget revenue, extra-budget expense, budget
// revenue, revenue deductions), each showing exactly one tab. The entry
// hides the other tabs before the window is shown, so the window reads its
// rows when it is first shown (or when abrir() is called), for the tab then
// visible; a tab whose rows cannot be read closes the window and reports
// why.
class TFM9 : public ScreenWindow {
    Q_OBJECT
public:
    TFM9(Connection& connection, const QString& pasta, int exercicio, QWidget* parent = nullptr);
    TDM_UM9* dm() const { return _DM; }

    QComboBox* cboEnt;
    QPushButton* BitAplicar;
    QTabWidget* PAGE;
    QWidget* tReceita;
    QWidget* tDespesa;
    QWidget* tabOrcamentaria;
    QWidget* tabDeducao;
    TDBGrid* wwDBGrid1;
    TDBGrid* wwDBGrid2;
    TDBGrid* wwDBGrid4;
    TDBGrid* wwDBGrid5;
    QPushButton* BitMarcarREC;
    QPushButton* BitDesmarREC;
    QPushButton* BitMarcarDESP;
    QPushButton* BitDesmarDESP;
    QPushButton* BitMarcar;
    QPushButton* BitDesmar;
    QPushButton* BitClassificar;
    QLabel* lblCorrigido;

    // Leaves only `pagina` (an object name) visible, as the menu entries do.
    void mostraSo(const QString& pagina);
    // Reads the visible tab's rows (once).
    void abrir() override;
    // F2 and F3 of a grid (1, 2, 4 or 5).
    void _GridKeyDown(int key, int grid);

protected:
    void showEvent(QShowEvent* event) override;
    void confirmar() override;
    void voltar() override;

private:
    TDM_UM9::Aba abaVisivel() const;
    TDBGrid* criaGrade(const QString& nome, ClientDataSet& tabela, bool somenteLeitura);
    QWidget* criaPagina(const QString& nome, const QString& titulo, TDBGrid* grade, const QList<QWidget*>& botoes);

    TDM_UM9* _DM;
    int m_exercicio;
    bool m_aberto = false;
};
