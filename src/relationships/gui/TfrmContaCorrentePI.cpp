#include "relationships/gui/TfrmContaCorrentePI.h"

#include "controls/DataSource.h"
#include "controls/TDBGrid.h"
#include "controls/TEvDateEdit.h"
#include "relationships/TDM_ContaCorrentePI.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TfrmContaCorrentePI::TfrmContaCorrentePI(Connection& connection, QWidget* parent)
    : ScreenWindow(parent), _DM(new TDM_ContaCorrentePI(connection, this))
{
    setObjectName(QStringLiteral("frmContaCorrentePI"));
    setWindowTitle(QStringLiteral("Acerta Conta Corrente para Exportar para o  SAGRES"));
    pNome->setText(QStringLiteral("   Relação de Contas Corrente"));

    auto* grupo = new QGroupBox(QStringLiteral(" Selecione a Entidade "), this);
    auto* gl = new QHBoxLayout(grupo);
    cboEnt = new QComboBox(grupo);
    cboEnt->setObjectName(QStringLiteral("cboEnt"));
    cboEnt->setMaxVisibleItems(12);
    cboEnt->setMinimumWidth(320);
    BitAplicar = new QPushButton(QStringLiteral("Aplicar"), grupo);
    BitAplicar->setObjectName(QStringLiteral("BitAplicar"));
    BitAplicar->setAutoDefault(false);
    gl->addWidget(cboEnt);
    gl->addWidget(BitAplicar);
    gl->addStretch(1);
    corpo()->addWidget(grupo);

    dsConta = new DataSource(&_DM->cdsConta(), this);
    vigiaAlteracoes(_DM->cdsConta());
    wwDBGrid1 = new TDBGrid(this);
    wwDBGrid1->setObjectName(QStringLiteral("wwDBGrid1"));
    // The date whole, whatever the font: widened to its widest value.
    wwDBGrid1->setColumns({{QStringLiteral("DT_INSERIR"), QStringLiteral("Data"), 90, false, false, false, true},
                           {QStringLiteral("CONTA"), QStringLiteral("Conta"), 100},
                           {QStringLiteral("BANCO"), QStringLiteral("Banco"), 55},
                           {QStringLiteral("AGENCIA"), QStringLiteral("Agencia"), 65},
                           {QStringLiteral("RECUR"), QStringLiteral("Título"), 170},
                           {QStringLiteral("BALCO"), QStringLiteral("Plano"), 90},
                           {QStringLiteral("EMPRESA"), QStringLiteral("EP"), 40},
                           {QStringLiteral("NOME"), QStringLiteral("Entidade"), 0, true}});
    wwDBGrid1->horizontalHeader()->setStretchLastSection(true);
    wwDBGrid1->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { color: teal; }"));
    wwDBGrid1->setDataSource(dsConta);
    corpo()->addWidget(wwDBGrid1, 1);

    auto* painel = new QGroupBox(this);
    auto* pl = new QHBoxLayout(painel);
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(new QLabel(QStringLiteral("Selecione a Referência que Deseja Importar no SAGRES"), painel));
    EvDateEdit1 = new TEvDateEdit(painel);
    EvDateEdit1->setObjectName(QStringLiteral("EvDateEdit1"));
    esquerda->addWidget(EvDateEdit1);
    pl->addLayout(esquerda);
    auto* nota = new QLabel(QStringLiteral("Altere a Coluna Data de Acordo com a Refêrencia que\n"
                                           "Deseja que Conta seja Exportada para o SAGRES."),
                            painel);
    nota->setStyleSheet(QStringLiteral("color: #1d5a80;"));
    pl->addWidget(nota, 1);
    BitAlterar = new QPushButton(QStringLiteral("Alterar Todas"), painel);
    BitAlterar->setObjectName(QStringLiteral("BitAlterar"));
    BitAlterar->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    BitAlterar->setAutoDefault(false);
    pl->addWidget(BitAlterar);
    corpo()->addWidget(painel);

    btnOK->setText(QStringLiteral("&Salvar"));
    btnOK->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    setAjuda(1790);

    // "Aplicar" reads the accounts again: what was not saved is asked about
    // first.
    connect(BitAplicar, &QPushButton::clicked, this, [this] {
        protegido([this] {
            if (gravaPendentes() && podeDescartarAlteracoes())
                _DM->_Aplicar(cboEnt->currentText());
        });
    });
    connect(BitAlterar, &QPushButton::clicked, this, [this] {
        protegido([this] {
            if (!gravaPendentes())
                return;
            if (!_DM->_Alterar(EvDateEdit1->date()))
                EvDateEdit1->setFocus();
        });
    });
    resize(900, 560);
}

void TfrmContaCorrentePI::abrir()
{
    cboEnt->clear();
    cboEnt->addItems(_DM->_CarregarCombo());
    cboEnt->setCurrentIndex(0);
}

void TfrmContaCorrentePI::confirmar()
{
    if (!gravaPendentes())
        return;
    _DM->_Gravar();
}

void TfrmContaCorrentePI::voltar()
{
    _DM->_Cancelar();
}
