/*
 * Maps a menu option to its listing window, shows it and frees it.
 */
#include "reports/gui/TDM_ConsultaBaseSAGRES.h"

#include "reports/gui/TFrmSAGRES_Listagem.h"

#include <memory>

TDM_ConsultaBaseSAGRES::TDM_ConsultaBaseSAGRES(Connection* host, SagresServiceSettings settings, QWidget* owner)
    : QObject(owner), m_host(host), m_settings(std::move(settings)), m_owner(owner)
{
    setObjectName(QStringLiteral("DM_ConsultaBaseSAGRES"));
}

QDialog* TDM_ConsultaBaseSAGRES::CriaListagem(int Op)
{
    const SagresListing* listing = sagresListing(Op);
    return listing ? new TFrmSAGRES_Listagem(*listing, m_host, m_settings, m_owner) : nullptr;
}

void TDM_ConsultaBaseSAGRES::_Imprimir(int Op)
{
    // The pointer frees the window on return, even if showing it throws, so a function given to
    // setExibe() must not keep the reference.
    std::unique_ptr<QDialog> window(CriaListagem(Op));
    if (!window)
        return;
    if (m_exibe)
        m_exibe(*window);
    else
        window->exec();
}
