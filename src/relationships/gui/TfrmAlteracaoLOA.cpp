#include "relationships/gui/TfrmAlteracaoLOA.h"

#include "relationships/TDM_AlteracaoLOA.h"

#include <QLabel>

TfrmAlteracaoLOA::TfrmAlteracaoLOA(Connection& connection, QWidget* parent)
    : TfrmAlteracaoLOA(new TDM_AlteracaoLOA(connection), parent)
{
}

TfrmAlteracaoLOA::TfrmAlteracaoLOA(TDM_AlteracaoLOA* dm, QWidget* parent)
    : SingleTableWindow(dm,
                        // Each column as wide as its longest value in the grid's
                        // font too (a law's date, a long name).
                        {{QStringLiteral("LEI"), QStringLiteral("Lei"), 100, true, false, false, true},
                         {QStringLiteral("NOME"), QStringLiteral("Descrição"), 470, true, false, false, true},
                         {QStringLiteral("DTLEI"), QStringLiteral("Data Lei"), 90, true, false, false, true},
                         {QStringLiteral("CODTCE"), QStringLiteral("Protocolo TCE"), 110, false, true, false, true}},
                        parent),
      _DM(dm)
{
    setObjectName(QStringLiteral("frmAlteracaoLOA"));
    setWindowTitle(QStringLiteral("Alterações da LOA"));
    pNome->setText(QStringLiteral("  Relacionamento das Leis com os Códigos SAGRES"));
    resize(860, 440);
}
