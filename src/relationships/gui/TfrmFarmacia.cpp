#include "relationships/gui/TfrmFarmacia.h"

#include "controls/DataSource.h"
#include "controls/TDBGrid.h"
#include "relationships/TDMFarmacia.h"
#include "shell/gui/FuncoesTela.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>
#include <QPushButton>

TfrmFarmacia::TfrmFarmacia(Connection& connection, QWidget* parent)
    : ScreenWindow(parent), _DM(new TDMFarmacia(connection, this))
{
    setObjectName(QStringLiteral("frmFarmacia"));
    setWindowTitle(QStringLiteral("Farmácias"));
    pNome->setText(QStringLiteral("  Dados dos Responsáveis"));
    resize(720, 420);
    dsFarmacia = new DataSource(&_DM->cdsFarmacia, this);
    dsFarmacia->setObjectName(QStringLiteral("dsFarmacia"));
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setScheme(TDBGrid::Scheme::GreyBlue);
    DBGrid1->setColumns({{QStringLiteral("CODCCUSTO"), QStringLiteral("Código"), 70, true, false, false},
                         {QStringLiteral("DESCR"), QStringLiteral("Descrição"), 330, true, false, false},
                         {QStringLiteral("RESPONSA_CPF"), QStringLiteral("CPF Responsável"), 130, false, true, false},
                         {QStringLiteral("RESPONSA_DOC"), QStringLiteral("CRF Responsável"), 120, false, true, false}});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setDataSource(dsFarmacia);
    corpo()->addWidget(DBGrid1, 1);
}

TfrmFarmacia::~TfrmFarmacia() = default;

void TfrmFarmacia::abrir()
{
    _DM->_Show();
    ModoConsulta(this);
    if (DBGrid1->model() && DBGrid1->model()->rowCount() > 0)
        DBGrid1->setCurrentIndex(DBGrid1->model()->index(0, 2));
}

void TfrmFarmacia::confirmar()
{
    if (!gravaPendentes())
        return;
    _DM->_Salvar();
}
