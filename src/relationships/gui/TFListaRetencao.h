#pragma once

#include "platform/dataset/ClientDataSet.h"
#include "relationships/gui/PickListWindow.h"

// The retention-type pick list (F3 of the extra-revenue tab): the court's
// retention types, built in code for the exercise (no file, no search bar).
class TFListaRetencao : public PickListWindow {
    Q_OBJECT
public:
    TFListaRetencao(int exercicio, QWidget* parent = nullptr);

    ClientDataSet cdsDados{QStringLiteral("cdsDados")};
    void pesquisar() override;

private:
    int m_exercicio;
};
