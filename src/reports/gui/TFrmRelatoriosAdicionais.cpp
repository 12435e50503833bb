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
    m_cbMes->addItem(QString());
    m_cbMes->addItems(mesesDoAno());
    m_cbMes->setMaxVisibleItems(13);
    m_cbMes->setMinimumContentsLength(14);
    gm->addWidget(m_cbMes);
    linha1->addWidget(grpMes);
    auto* grpPeriodo = new QGroupBox(QStringLiteral(" Por Período "), this);
    auto* gp = new QHBoxLayout(grpPeriodo);
    m_dataIni = new TEvDateEdit(grpPeriodo);
    m_dataIni->setObjectName(QStringLiteral("evDataIni"));
    m_dataFim = new TEvDateEdit(grpPeriodo);
    m_dataFim->setObjectName(QStringLiteral("evDataFim"));
    // Room for the whole date and the calendar button.
    for (TEvDateEdit* e : {m_dataIni, m_dataFim})
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 34);
    gp->addWidget(m_dataIni);
    gp->addWidget(new QLabel(QStringLiteral("até"), grpPeriodo));
    gp->addWidget(m_dataFim);
    linha1->addWidget(grpPeriodo);
    v->addLayout(linha1);

    auto* grpEnt = new QGroupBox(QStringLiteral(" Entidade (Opcional) "), this);
    auto* ge = new QHBoxLayout(grpEnt);
    m_cboEnt = new QComboBox(grpEnt);
    m_cboEnt->setObjectName(QStringLiteral("cboEnt"));
    // Long entity names must not widen the window beyond the screen.
    m_cboEnt->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_cboEnt->setMinimumContentsLength(24);
    ge->addWidget(m_cboEnt);
    v->addWidget(grpEnt);

    m_lista = new QTreeWidget(this);
    m_lista->setObjectName(QStringLiteral("lstMunicipais"));
    m_lista->setColumnCount(2);
    m_lista->setHeaderLabels({QStringLiteral("IMPRESSÃO"), QStringLiteral("DESCRIÇÃO")});
    m_lista->setRootIsDecorated(false);
    m_lista->header()->setStretchLastSection(true);
    for (const auto& [quadro, descricao] : FleetPrinting::quadros()) {
        auto* item = new QTreeWidgetItem(m_lista, {quadro, descricao});
        item->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
    }
    m_lista->resizeColumnToContents(0);
    m_lista->setColumnWidth(0, m_lista->columnWidth(0) + 24);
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

    connect(m_lista, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { imprimir(m_lista->indexOfTopLevelItem(item)); });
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
    m_shown = true;
    m_entidades = listaEntidades(m_host);
    m_cboEnt->clear();
    for (const EntidadeItem& en : m_entidades)
        m_cboEnt->addItem(en.texto, en.codigo ? QVariant(*en.codigo) : QVariant());
    m_cboEnt->setCurrentIndex(0);
}

EntidadeItem TFrmRelatoriosAdicionais::entidadeEscolhida() const
{
    const int i = m_cboEnt->currentIndex();
    if (i < 0 || i >= static_cast<int>(m_entidades.size()))
        return EntidadeItem{std::nullopt, QStringLiteral("00 - CONSOLIDADO"), QStringLiteral("CONSOLIDADO")};
    return m_entidades[static_cast<size_t>(i)];
}

const ReportTemplate* TFrmRelatoriosAdicionais::layoutDoQuadro(int linha) const
{
    const auto it = m_layouts.find(linha);
    return it == m_layouts.end() ? nullptr : &it->second;
}

void TFrmRelatoriosAdicionais::imprimir(int linha)
{
    std::unique_ptr<FleetDataModule> quadro = FleetPrinting::criarQuadro(linha, m_host);
    if (!quadro)
        return;
    const auto filtro =
        FleetPrinting::filtro(m_dataIni->date(), m_dataFim->date(), m_cbMes->currentIndex(), entidadeEscolhida());
    if (!filtro) {
        m_cbMes->setFocus();
        return;
    }
    std::optional<ReportDocument> documento;
    {
        AguardeImpressao aguarde(this, "Aguarde Gerando Impressão...");
        documento = quadro->gerar(*filtro, layoutDoQuadro(linha));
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
    Report relatorio(layoutDoQuadro(linha) ? *layoutDoQuadro(linha) : quadro->layoutPadrao());
    const auto filtro = FleetPrinting::filtro(m_dataIni->date(), m_dataFim->date(), m_cbMes->currentIndex(),
                                              entidadeEscolhida(), false);
    {
        AguardeImpressao aguarde(this);
        quadro->preparar(relatorio, filtro.value_or(FleetFilter()), filtro.has_value());
    }
    AbreGerenciadorRelatorios(QStringLiteral("TFrmRelatoriosAdicionais"), QString(), relatorio, m_host, this);
    m_layouts[linha] = relatorio.layout();
}
