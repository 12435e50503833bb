#pragma once

#include "relationships/gui/PickListWindow.h"

class TDM_ListaCATEC;

// The sub-element pick list (F2 or a double click on the sub-element
// screen): the court's sub-elements of the category's element, opened on
// the category's own sub-element; the code box searches at every change.
class TFListaCATEC : public PickListWindow {
    Q_OBJECT
public:
    explicit TFListaCATEC(QWidget* parent = nullptr);
    ~TFListaCATEC() override;

    TDM_ListaCATEC* dm() const { return _DM; }

    QString ELEMENTO;
    QString DESDOBRO;
    QString _ARQUIVO; // the file, with its folder

    void abrir() override;
    void pesquisar() override;
    // The chosen row's sub-element; empty when the list has no row.
    QString subEscolhido() const;

private:
    TDM_ListaCATEC* _DM;
};
