#pragma once

#include "relationships/gui/ScreenWindow.h"

class Connection;
class DataSource;
class QLineEdit;
class TDBGrid;
class TDM_Consulta;

// The lookup window of the general-information fix-up: the caller gives the
// caption, the base statement and the two filters (dm()), then shows it;
// the grid lists every column of every row, "Pesquisar" (or Enter in an
// edit) searches by the code and description typed, and "&OK" (or a double
// click, or Enter in the grid) chooses the current row.
//
// In either edit Enter and the down arrow move to the next control, the up
// arrow to the previous one.
class TfrmCosulta : public ScreenWindow {
    Q_OBJECT
public:
    TfrmCosulta(Connection& connection, QWidget* parent = nullptr);
    TDM_Consulta* dm() const { return _DM; }

    void setCaption(const QString& caption);
    void abrir() override;
    void procurar();
    // The chosen row's value of that column, trimmed; empty when the list
    // has no row.
    QString escolhido(const QString& coluna) const;

    QLineEdit* EdCodigo;
    QLineEdit* EdDescricao;
    QPushButton* BitProcurar;
    TDBGrid* DBGrid1;
    DataSource* ds;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TDM_Consulta* _DM;
};
