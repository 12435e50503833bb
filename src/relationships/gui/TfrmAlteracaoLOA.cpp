#include "relationships/gui/TfrmAlteracaoLOA.h"

#include "controls/DataSource.h"
#include "controls/TDBGrid.h"
#include "relationships/TDM_AlteracaoLOA.h"
#include "shell/gui/FuncoesTela.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>
#include <QPushButton>

TfrmAlteracaoLOA::TfrmAlteracaoLOA(Connection& connection, QWidget* parent)
    : ScreenWindow(parent), _DM(new TDM_AlteracaoLOA(connection, this))
{
    setObjectName(QStringLiteral("frmAlteracaoLOA"));
    setWindowTitle(QStringLiteral("Alterações da LOA"));
    pNome->setText(QStringLiteral("  Relacionamento das Leis com os Códigos SAGRES"));
    resize(860, 440);
    dsLei = new DataSource(&_DM->cdslei, this);
    dsLei->setObjectName(QStringLiteral("dsLei"));
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setScheme(TDBGrid::Scheme::GreyBlue);
    DBGrid1->setColumns({{QStringLiteral("LEI"), QStringLiteral("Lei"), 100, true, false, false},
                         {QStringLiteral("NOME"), QStringLiteral("Descrição"), 470, true, false, false},
                         {QStringLiteral("DTLEI"), QStringLiteral("Data Lei"), 90, true, false, false},
                         {QStringLiteral("CODTCE"), QStringLiteral("Protocolo TCE"), 110, false, true, false}});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setDataSource(dsLei);
    corpo()->addWidget(DBGrid1, 1);
}

TfrmAlteracaoLOA::~TfrmAlteracaoLOA() = default;

void TfrmAlteracaoLOA::abrir()
{
    _DM->_Show();
    ModoConsulta(this);
    if (DBGrid1->model() && DBGrid1->model()->rowCount() > 0)
        DBGrid1->setCurrentIndex(DBGrid1->model()->index(0, 3));
}

void TfrmAlteracaoLOA::confirmar()
{
    if (!gravaPendentes())
        return;
    _DM->_Salvar();
}
