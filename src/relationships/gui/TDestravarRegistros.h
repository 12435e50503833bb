#pragma once

#include "relationships/gui/ScreenWindow.h"

class Connection;
class QButtonGroup;
class QGroupBox;
class TDM_Destravar;

// The record unlock: the day to unlock (today, the day before, two days
// before) and "&Destravar"; the window stays open after an unlock.
class TDestravarRegistros : public ScreenWindow {
    Q_OBJECT
public:
    explicit TDestravarRegistros(Connection& connection, QWidget* parent = nullptr);
    TDM_Destravar* dm() const { return _DM; }

    QGroupBox* RGDestravar;
    QButtonGroup* itens;
    QPushButton* BtnDestravar; // the bottom bar's confirm button

    int itemIndex() const;

protected:
    void confirmar() override;

private:
    TDM_Destravar* _DM;
};
