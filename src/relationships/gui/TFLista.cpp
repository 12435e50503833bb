/*
 * Feeds the pick list from its data module, handing over LISTA and the trimmed search boxes at
 * each search, so a changed LISTA takes effect at the next pesquisar().
 */
#include "relationships/gui/TFLista.h"

#include "relationships/TDM_Lista.h"

#include <QLineEdit>
#include <QLabel>
#include <QVBoxLayout>
#include <QPushButton>

TFLista::TFLista(const QString& pasta, QWidget* parent)
    : PickListWindow(true, parent), _DM_LISTA(new TDM_Lista(pasta, this))
{
    setObjectName(QStringLiteral("FLista"));
    bindTable(&_DM_LISTA->cdsDados);
}

TFLista::~TFLista() = default;

void TFLista::pesquisar()
{
    _DM_LISTA->LISTA = LISTA;
    _DM_LISTA->_pesquisar(edCodigo->text().trimmed(), edPesquisa->text().trimmed());
}
