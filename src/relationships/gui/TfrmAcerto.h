#pragma once

#include "relationships/gui/ScreenWindow.h"

class Connection;
class QComboBox;
class QLineEdit;
class TDM_Acerto;

// The general-information fix-up: three groups (programme, action, budget
// unit), each with its code (typed, or chosen in its lookup), its reference
// among the exercise's twelve months and "Executar".
class TfrmAcerto : public ScreenWindow {
    Q_OBJECT
public:
    TfrmAcerto(Connection& connection, int exercicio, QWidget* parent = nullptr);
    TDM_Acerto* dm() const { return _DM; }

    void abrir() override;

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QComboBox* cboAno;
    QComboBox* cboAno2;
    QComboBox* cboAno3;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn4;
    // The lookups beside the three code edits.
    QPushButton* btnconsultaPrograma;
    QPushButton* BtnConsultaAcao;
    QPushButton* BtnConsultaUnidade;

private:
    TDM_Acerto* _DM;
};
