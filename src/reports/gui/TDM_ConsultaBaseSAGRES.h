#pragma once

#include "reports/SagresServiceSettings.h"

#include <QObject>
#include <functional>

class Connection;
class QDialog;
class QWidget;

// The consultation menu's data module: opens the listing of a menu option
// and returns when its window has closed.
class TDM_ConsultaBaseSAGRES : public QObject {
    Q_OBJECT
public:
    TDM_ConsultaBaseSAGRES(Connection* host, SagresServiceSettings settings, QWidget* owner);

    // Opens listing Op (0 to 16) modally and frees it when it closes; any
    // other value does nothing.
    void _Imprimir(int Op);

    // How a created listing window is shown: modally by default; tests
    // look at the window instead.
    using Exibe = std::function<void(QDialog&)>;
    void setExibe(Exibe exibe) { m_exibe = std::move(exibe); }

private:
    QDialog* CriaListagem(int Op);
    Connection* m_host;
    SagresServiceSettings m_settings;
    QWidget* m_owner;
    Exibe m_exibe;
};
