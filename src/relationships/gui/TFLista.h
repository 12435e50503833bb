#pragma once

#include "relationships/gui/PickListWindow.h"

class TDM_Lista;

// The court code-table pick list (F2 of the relationship screens): the list
// number LISTA chooses the table (TDM_Lista::listas()).
class TFLista : public PickListWindow {
    Q_OBJECT
public:
    // `pasta`: the code tables' folder, ending with a separator.
    explicit TFLista(const QString& pasta, QWidget* parent = nullptr);
    ~TFLista() override;

    QString LISTA;
    TDM_Lista* dm() const { return _DM_LISTA; }

    void pesquisar() override;

private:
    TDM_Lista* _DM_LISTA;
};
