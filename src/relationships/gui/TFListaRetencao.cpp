/*
 * Fills an in-memory table with the retention types of the exercise at each pesquisar() and shows
 * it in the pick list.
 */
#include "relationships/gui/TFListaRetencao.h"

#include "platform/services/Errors.h"
#include "relationships/ListaRetencao.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QPushButton>

TFListaRetencao::TFListaRetencao(int exercicio, QWidget* parent) : PickListWindow(false, parent), m_exercicio(exercicio)
{
    setObjectName(QStringLiteral("FListaRetencao"));
    lblStatus->setText(QStringLiteral("TIPO DE RETENÇÃO"));
    // Throwing Abort before a delete stops it, so rows cannot be deleted from the list.
    cdsDados.setBeforeDelete([](ClientDataSet&) { throw Abort(); });
    bindTable(&cdsDados);
}

void TFListaRetencao::pesquisar()
{
    preencheListaRetencao(cdsDados, m_exercicio);
}
