#include "relationships/gui/TfrmFarmacia.h"

#include "relationships/TDMFarmacia.h"

#include <QLabel>

TfrmFarmacia::TfrmFarmacia(Connection& connection, QWidget* parent)
    : TfrmFarmacia(new TDMFarmacia(connection), parent)
{
}

TfrmFarmacia::TfrmFarmacia(TDMFarmacia* dm, QWidget* parent)
    : SingleTableWindow(dm,
                        {{QStringLiteral("CODCCUSTO"), QStringLiteral("Código"), 70, true, false, false},
                         {QStringLiteral("DESCR"), QStringLiteral("Descrição"), 330, true, false, false},
                         {QStringLiteral("RESPONSA_CPF"), QStringLiteral("CPF Responsável"), 130, false, true, false},
                         {QStringLiteral("RESPONSA_DOC"), QStringLiteral("CRF Responsável"), 120, false, true, false}},
                        parent),
      _DM(dm)
{
    setObjectName(QStringLiteral("frmFarmacia"));
    setWindowTitle(QStringLiteral("Farmácias"));
    pNome->setText(QStringLiteral("  Dados dos Responsáveis"));
    resize(720, 420);
}
