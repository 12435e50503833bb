#include "reports/gui/TfrmAnexosTCE.h"

#include "controls/TEvDateEdit.h"
#include "platform/report/Report.h"
#include "reports/gui/AguardeImpressao.h"
#include "reports/gui/TFRelatorio.h"
#include "shell/Funcoes.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>


TfrmAnexosTCE::TfrmAnexosTCE(Connection& host, QWidget* parent) : QWidget(parent), m_host(host), m_logica(host)
{
    setObjectName(QStringLiteral("frmAnexosTCE"));
    setWindowTitle(QStringLiteral("Impressão de Anexos"));
    auto* v = new QVBoxLayout(this);

    auto* filtros = new QHBoxLayout;
    auto* grpMes = new QGroupBox(QStringLiteral(" Selecione a Referência "), this);
    auto* gm = new QHBoxLayout(grpMes);
    m_cbMes = new QComboBox(grpMes);
    m_cbMes->setObjectName(QStringLiteral("CBMES"));
    m_cbMes->addItems(mesesDoAno());
    m_cbMes->setMaxVisibleItems(12);
    m_cbMes->setCurrentIndex(-1);
    m_cbMes->setMinimumContentsLength(14);
    gm->addWidget(m_cbMes);
    filtros->addWidget(grpMes);

    filtros->addWidget(grupoPeriodo(this, m_dataIni, m_dataFim));

    auto* grpEnt = new QGroupBox(QStringLiteral(" Selecione a Entidade(Opcional) "), this);
    auto* ge = new QHBoxLayout(grpEnt);
    m_cboEnt = comboEntidades(grpEnt);
    ge->addWidget(m_cboEnt);
    filtros->addWidget(grpEnt, 1);
    v->addLayout(filtros);

    m_lista = listaRelatorios(this, QStringLiteral("ANEXOS"), QStringLiteral("DEMONSTRATIVOS"), AnnexPrinting::anexos());
    QFont f = m_lista->font();
    f.setPointSizeF(f.pointSizeF() + 1);
    m_lista->setFont(f);
    m_lista->resizeColumnToContents(0);
    m_lista->setColumnWidth(0, m_lista->columnWidth(0) + 24);
    v->addWidget(m_lista, 1);

    auto* rodape = new QHBoxLayout;
    auto* dica = new QLabel(QStringLiteral("Clique no anexo para imprimir."), this);
    m_layout = new QPushButton(QStringLiteral("Layout do Relatório..."), this);
    m_layout->setObjectName(QStringLiteral("btnLayout"));
    m_layout->setToolTip(QStringLiteral("Gerenciar os layouts do anexo selecionado"));
    rodape->addWidget(dica);
    rodape->addStretch();
    rodape->addWidget(m_layout);
    v->addLayout(rodape);

    connect(m_cbMes, &QComboBox::currentIndexChanged, this, [this](int i) { m_logica.mesAlterado(i + 1); });
    connect(m_lista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        imprimir(m_lista->indexOfTopLevelItem(item));
    });
    connect(m_layout, &QPushButton::clicked, this, [this] {
        QTreeWidgetItem* item = m_lista->currentItem();
        abrirGerenciador(item ? m_lista->indexOfTopLevelItem(item) : -1);
    });
}

TfrmAnexosTCE::~TfrmAnexosTCE() = default;

void TfrmAnexosTCE::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfrmAnexosTCE::FormShow()
{
    m_entidades = listaEntidades(m_host);
    preencherEntidades(m_cboEnt, m_entidades);
}

const ReportTemplate* TfrmAnexosTCE::layoutDoAnexo(int linha) const
{
    return m_layouts.layout(linha);
}

void TfrmAnexosTCE::imprimir(int linha)
{
    if (linha < 0 || linha >= static_cast<int>(AnnexPrinting::anexos().size()))
        return;
    const auto tela = m_logica.tela(m_dataIni->date(), m_dataFim->date(), entidadeDoCombo(m_cboEnt, m_entidades));
    if (!tela) {
        m_cbMes->setFocus();
        return;
    }
    std::unique_ptr<AnnexDataModule> anexo = AnnexPrinting::criarAnexo(linha, m_host);
    anexo->Tela = *tela;
    std::optional<ReportDocument> documento;
    {
        AguardeImpressao aguarde(this);
        documento = anexo->gerar(layoutDoAnexo(linha));
    }
    anexo->mostrar(documento);
    if (QTreeWidgetItem* item = m_lista->topLevelItem(linha))
        item->setIcon(0, style()->standardIcon(QStyle::SP_DialogApplyButton));
}

void TfrmAnexosTCE::abrirGerenciador(int linha)
{
    if (linha < 0 || linha >= static_cast<int>(AnnexPrinting::anexos().size())) {
        MensagemOK(QStringLiteral("Selecione um anexo na lista."), MsgIcon::Warning);
        return;
    }
    std::unique_ptr<AnnexDataModule> anexo = AnnexPrinting::criarAnexo(linha, m_host);
    Report relatorio(layoutDoAnexo(linha) ? *layoutDoAnexo(linha) : anexo->layoutPadrao());
    relatorio.name = anexo->className().toUpper();
    // With a month or a period the manager shows the annex's own data.
    const auto tela = m_logica.telaSilenciosa(m_dataIni->date(), m_dataFim->date(), entidadeDoCombo(m_cboEnt, m_entidades));
    if (tela)
        anexo->Tela = *tela;
    {
        AguardeImpressao aguarde(this);
        anexo->preparar(relatorio, tela.has_value());
    }
    AbreGerenciadorRelatorios(QStringLiteral("TfrmAnexosTCE"), QString(), relatorio, m_host, this);
    m_layouts.guardar(linha, relatorio.layout());
}
