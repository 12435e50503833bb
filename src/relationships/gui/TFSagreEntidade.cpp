/*
 * Shows the shared entity table in a grid where only the court code can be typed. The constructor
 * links the grid to the table inside _DM, and abrir then loads it and puts the cursor where the
 * typing happens. On leaving, confirmar passes the work to _DM to be saved, while voltar has it
 * cancelled, which matters because other screens use the same table.
 */
#include "relationships/gui/TFSagreEntidade.h"

#include "controls/DataSource.h"
#include "controls/TDBGrid.h"
#include "relationships/TDM_SagreEntidade.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>
#include <QPushButton>

TFSagreEntidade::TFSagreEntidade(Connection& connection, ClientDataSet& empresas, QWidget* parent)
    : ScreenWindow(parent), _DM(new TDM_SagreEntidade(connection, empresas, this))
{
    setObjectName(QStringLiteral("FSagreEntidade"));
    setWindowTitle(QStringLiteral("Relacionamento das Entidades Contábeis (ZOBE - SAGRES)"));
    pNome->setText(QStringLiteral("  Relacionamento das Entidades Contábeis com as Unidades Gestoras do SAGRES"));
    resize(760, 460);

    auto* hint = new QLabel(QStringLiteral("Informe, na coluna Código SAGRES, o código da unidade gestora de cada "
                                           "entidade no cadastro do TCE-PB."),
                            this);
    hint->setWordWrap(true);
    corpo()->addWidget(hint);

    dsEntidade = new DataSource(&_DM->cdsempresa, this);
    vigiaAlteracoes(_DM->cdsempresa);
    dsEntidade->setObjectName(QStringLiteral("dsEntidade"));
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGRID1"));
    DBGrid1->setScheme(TDBGrid::Scheme::GreyBlue);
    DBGrid1->setColumns({{QStringLiteral("EMPRESA"), QStringLiteral("Empresa"), 70, true, false, false},
                         {QStringLiteral("NOME"), QStringLiteral("Descrição da Unidade"), 470, true, false, false},
                         {QStringLiteral("CODAUDESP"), QStringLiteral("Código SAGRES"), 120, false, true, true}});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setDataSource(dsEntidade);
    corpo()->addWidget(DBGrid1, 1);
    setAjuda(200);
}

TFSagreEntidade::~TFSagreEntidade() = default;

void TFSagreEntidade::abrir()
{
    _DM->_Show();
    // Keeps the current row and moves to column 2, counted from 0: EMPRESA is 0, NOME 1 and
    // CODAUDESP 2. Reordering setColumns means changing this number too.
    DBGrid1->setCurrentIndex(DBGrid1->model()->index(DBGrid1->currentIndex().row(), 2));
}

void TFSagreEntidade::confirmar()
{
    // A false here keeps _Trava_diario from running.
    if (!gravaPendentes())
        return;
    _DM->_Trava_diario();
}

void TFSagreEntidade::voltar()
{
    // The entity table is shared: what was typed and not saved must not
    // stay behind for another screen to apply.
    _DM->_Cancelar();
}
