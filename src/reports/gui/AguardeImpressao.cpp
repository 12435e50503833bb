/*
 * Puts up the wait window in the constructor and deletes it in the destructor, so it lasts as long
 * as the object's scope.
 */
#include "reports/gui/AguardeImpressao.h"

#include "shell/gui/TfrmAguardeVista.h"

#include <QApplication>
#include <QLabel>

AguardeImpressao::AguardeImpressao(QWidget* owner, const char* legenda)
{
    frmAguardeVista = new TfrmAguardeVista(owner);
    if (legenda)
        frmAguardeVista->lblCaption->setText(QString::fromUtf8(legenda));
    frmAguardeVista->show();
    frmAguardeVista->repaint();
    // Lets the window paint before the caller's work blocks the event loop; user input stays
    // queued meanwhile.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

AguardeImpressao::~AguardeImpressao()
{
    delete frmAguardeVista.data();
}
