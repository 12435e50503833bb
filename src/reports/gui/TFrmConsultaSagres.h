#pragma once

#include "reports/SagresServiceSettings.h"

#include <QDialog>
#include <QList>

class Connection;
class QButtonGroup;
class QPushButton;
class QRadioButton;
class TDM_ConsultaBaseSAGRES;

// The court-base consultation menu: the seventeen listings as the options
// of one radio group; a click opens that listing modally, and when it
// closes the option stays marked in yellow and nothing is selected, so
// the same option can be chosen again at once.
class TFrmConsultaSagres : public QDialog {
    Q_OBJECT
public:
    TFrmConsultaSagres(Connection* host, SagresServiceSettings settings, QWidget* parent = nullptr);

    TDM_ConsultaBaseSAGRES& dataModule() { return *_DM_ConsultaBaseSAGRES; }
    QRadioButton* opcao(int index) const { return m_opcoes.value(index, nullptr); }
    // True when the option has been visited (shown in yellow).
    bool visitada(int index) const;

    void RgOpcoesClick(int index);

    QPushButton* BitSair = nullptr;

private:
    TDM_ConsultaBaseSAGRES* _DM_ConsultaBaseSAGRES = nullptr;
    QButtonGroup* RgOpcoes = nullptr;
    QList<QRadioButton*> m_opcoes;
};
