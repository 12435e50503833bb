#include "relationships/gui/PickList.h"

#include "platform/dataset/ClientDataSet.h"
#include "relationships/gui/PickListWindow.h"
#include "shell/gui/ModalResult.h"
#include "shell/gui/TFrmFundo.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QPushButton>

bool escolheDaLista(PickListWindow& lista, const QString& titulo, const QString& atual, ClientDataSet& destino,
                    const QString& campo, bool sobreFundo)
{
    lista.pNome->setText(titulo);
    lista.lblStatus->setText(atual);
    lista.abrir();
    const int result = sobreFundo ? ExibeModal(&lista) : toModalResult(lista.exec());
    if (result != mrOk)
        return false;
    const QString codigo = lista.codigoEscolhido();
    if (codigo.isEmpty())
        return false;
    // The code the row has already: nothing changes, and the row is not
    // marked as changed (leaving the screen asks nothing).
    if (destino.fieldByName(campo).asString().trimmed() == codigo)
        return true;
    destino.edit();
    try {
        destino.setValue(campo, DbValue(codigo));
        destino.post();
    } catch (...) {
        destino.cancel();
        throw;
    }
    return true;
}
