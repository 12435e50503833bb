/*
 * Prints one of the fleet tables for a month or period and an optional entity, or opens the layout
 * manager for it. The row number in the list identifies the table everywhere: FleetPrinting makes
 * its data module from it and m_layouts keeps its changed layout under it. Printing builds the
 * document behind a wait window and then shows it, while abrirGerenciador prepares a local Report,
 * lets the manager change it and stores the resulting layout for later prints. The entities are
 * loaded at the first showing.
 */
#include "reports/gui/TFrmRelatoriosAdicionais.h"

#include "controls/TEvDateEdit.h"
#include "platform/report/Report.h"
#include "reports/FleetDataModule.h"
#include "reports/gui/AguardeImpressao.h"
#include "reports/gui/TFRelatorio.h"
#include "shell/Funcoes.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

TFrmRelatoriosAdicionais::TFrmRelatoriosAdicionais(Connection& host, QWidget* parent) : QDialog(parent), m_host(host)
{
    setObjectName(QStringLiteral("FrmRelatoriosAdicionais"));
    setWindowTitle(QStringLiteral("Relatórios Adicionais"));
    auto* v = new QVBoxLayout(this);

    auto* linha1 = new QHBoxLayout;
    auto* grpMes = new QGroupBox(QStringLiteral(" Mês de Referência "), this);
    auto* gm = new QHBoxLayout(grpMes);
    m_cbMes = new QComboBox(grpMes);
    m_cbMes->setObjectName(QStringLiteral("CBMES"));
    // The blank entry at index 0 means no month, which makes the first month index 1. filtro
    // receives currentIndex as it stands, so removing the blank would shift the months by one.
    m_cbMes->addItem(QString());
    m_cbMes->addItems(mesesDoAno());
    m_cbMes->setMaxVisibleItems(13);
    m_cbMes->setMinimumContentsLength(14);
    gm->addWidget(m_cbMes);
    linha1->addWidget(grpMes);
    linha1->addWidget(grupoPeriodo(this, m_dataIni, m_dataFim));
    v->addLayout(linha1);

    auto* grpEnt = new QGroupBox(QStringLiteral(" Entidade (Opcional) "), this);
    auto* ge = new QHBoxLayout(grpEnt);
    m_cboEnt = comboEntidades(grpEnt);
    ge->addWidget(m_cboEnt);
    v->addWidget(grpEnt);

    m_lista = listaRelatorios(this, QStringLiteral("IMPRESSÃO"), QStringLiteral("DESCRIÇÃO"), FleetPrinting::quadros());
    m_lista->setMinimumHeight(110);
    v->addWidget(m_lista, 1);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Clique no quadro para imprimir."), this));
    rodape->addStretch();
    auto* layout = new QPushButton(QStringLiteral("Layout do Relatório..."), this);
    layout->setObjectName(QStringLiteral("btnLayout"));
    layout->setAutoDefault(false);
    auto* sair = new QPushButton(QStringLiteral("Sair"), this);
    sair->setObjectName(QStringLiteral("btnSair"));
    sair->setAutoDefault(false);
    rodape->addWidget(layout);
    rodape->addWidget(sair);
    v->addLayout(rodape);

    // itemClicked also fires for the row that is already current, so the same table can be printed
    // twice in a row.
    connect(m_lista, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { imprimir(m_lista->indexOfTopLevelItem(item)); });
    // Without a current row -1 is passed on, and abrirGerenciador shows its warning when no table
    // is made for it.
    connect(layout, &QPushButton::clicked, this, [this] {
        QTreeWidgetItem* item = m_lista->currentItem();
        abrirGerenciador(item ? m_lista->indexOfTopLevelItem(item) : -1);
    });
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint().expandedTo(QSize(640, 360)));
}

TFrmRelatoriosAdicionais::~TFrmRelatoriosAdicionais() = default;

void TFrmRelatoriosAdicionais::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_shown)
        return;
    // Set before the query, so a later show event does not repeat it, not even after a failure.
    // m_entidades must stay the vector the combo was filled from, because entidadeDoCombo needs
    // both to find the chosen entity.
    m_shown = true;
    m_entidades = listaEntidades(m_host);
    preencherEntidades(m_cboEnt, m_entidades);
}

void TFrmRelatoriosAdicionais::imprimir(int linha)
{
    std::unique_ptr<FleetDataModule> quadro = FleetPrinting::criarQuadro(linha, m_host);
    if (!quadro)
        return;
    const auto filtro =
        FleetPrinting::filtro(m_dataIni->date(), m_dataFim->date(), m_cbMes->currentIndex(), entidadeDoCombo(m_cboEnt, m_entidades));
    // Without a usable filter nothing is generated and the focus goes to the month.
    if (!filtro) {
        m_cbMes->setFocus();
        return;
    }
    // Declared outside the block so that it outlives the wait object, which has to be gone before
    // the document is shown.
    std::optional<ReportDocument> documento;
    {
        AguardeImpressao aguarde(this, "Aguarde Gerando Impressão...");
        documento = quadro->gerar(*filtro, m_layouts.layout(linha));
    }
    FleetDataModule::mostrar(documento);
}

void TFrmRelatoriosAdicionais::abrirGerenciador(int linha)
{
    std::unique_ptr<FleetDataModule> quadro = FleetPrinting::criarQuadro(linha, m_host);
    if (!quadro) {
        MensagemOK(QStringLiteral("Selecione um quadro na lista."), MsgIcon::Warning);
        return;
    }
    // Starts from the layout kept for this table in this window, if there is one, and otherwise
    // from the table's default.
    Report relatorio(m_layouts.layout(linha) ? *m_layouts.layout(linha) : quadro->layoutPadrao());
    // Unlike in imprimir, a missing filter does not stop the work: a layout can be edited with no
    // period filled in. preparar then gets an empty FleetFilter and false as its last argument.
    const auto filtro = FleetPrinting::filtro(m_dataIni->date(), m_dataFim->date(), m_cbMes->currentIndex(),
                                              entidadeDoCombo(m_cboEnt, m_entidades), false);
    {
        AguardeImpressao aguarde(this);
        quadro->preparar(relatorio, filtro.value_or(FleetFilter()), filtro.has_value());
    }
    // The empty second argument means no RELTMP_ copy is written.
    AbreGerenciadorRelatorios(QStringLiteral("TFrmRelatoriosAdicionais"), QString(), relatorio, m_host, this);
    // Runs however the manager was closed, so the layout last loaded into the report is what
    // imprimir uses next for this row.
    m_layouts.guardar(linha, relatorio.layout());
}
