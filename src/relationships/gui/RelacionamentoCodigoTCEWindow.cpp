/*
 * Shows a dataset of codes in a grid, marks in red the rows whose code the data module reports as
 * invalid, and keeps a panel below the grid with a text about the current row. F2 starts
 * abrirPesquisa, after which the panel and the colours are refreshed. Loading, saving and
 * cancelling are handed to the data module, which the window owns.
 */
#include "relationships/gui/RelacionamentoCodigoTCEWindow.h"

#include "controls/DataSource.h"
#include "relationships/RelacionamentoCodigoTCE.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RelacionamentoCodigoTCEWindow::RelacionamentoCodigoTCEWindow(RelacionamentoCodigoTCE* dm,
                                                             const QList<TDBGrid::Column>& columns, QWidget* parent)
    : ScreenWindow(parent), m_dm(dm)
{
    dsDados = new DataSource(&m_dm->dados(), this);
    vigiaAlteracoes(m_dm->dados());
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setScheme(TDBGrid::Scheme::Khaki);
    DBGrid1->setColumns(columns);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setDataSource(dsDados);
    // The field name is read once and captured by copy, so the painter need not ask for it on
    // every cell.
    const QString campo = m_dm->campoCodigo();
    // $8080FF light red in the code's cell, $0000FF pure red on the current
    // cell of such a row (the host's colours are $BBGGRR).
    DBGrid1->setCellPainter([this, campo](const RecordView& row, const QString& field, bool current,
                                          TDBGrid::CellLook& look) {
        if (!m_dm->codigoInvalido(row))
            return;
        // The current cell is tested first, so pure red wins even in the code's own column. The
        // row's other cells keep their normal look.
        if (current)
            look.background = QColor(0xFF, 0x00, 0x00);
        else if (field.compare(campo, Qt::CaseInsensitive) == 0)
            look.background = QColor(0xFF, 0x80, 0x80);
    });
    corpo()->addWidget(DBGrid1, 1);

    auto* painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("pnlTitulo2"));
    painel->setStyleSheet(QStringLiteral("QWidget#pnlTitulo2 { background: #1d7a80; }"
                                         " QLabel { color: yellow; font-weight: bold; }"));
    painel->setAutoFillBackground(true);
    painel->setMinimumHeight(28);
    auto* h = new QHBoxLayout(painel);
    h->setContentsMargins(6, 4, 6, 4);
    auto* tce = new QLabel(QStringLiteral("TCE-PB: "), painel);
    lblTitulo2 = new QLabel(painel);
    lblTitulo2->setObjectName(QStringLiteral("lblTitulo2"));
    h->addWidget(tce);
    h->addWidget(lblTitulo2, 1);
    corpo()->addWidget(painel);

    btnOK->setText(QStringLiteral("&Salvar"));
    barraInferior()->insertWidget(1, new QLabel(QStringLiteral("Setas de Direção = Navegação"), this));
    barraInferior()->insertWidget(2, new QLabel(QStringLiteral("    F2 - para Localizar Vinculo"), this));

    connect(DBGrid1, &TDBGrid::functionKey, this, [this](int key) {
        ClientDataSet& ds = m_dm->dados();
        // A closed or empty list has no row to search for, so F2 is ignored.
        if (key == Qt::Key_F2 && ds.isActive() && !ds.isEmpty())
            protegido([this] {
                abrirPesquisa();
                atualizaPainel();
                // The colours depend on the row's code, which the search may have changed, so the
                // visible cells are painted again.
                DBGrid1->viewport()->update();
            });
    });
    // The panel follows both a move to another row and a change within the same one.
    connect(&m_dm->dados(), &ClientDataSet::currentChanged, this, [this] { atualizaPainel(); });
    connect(&m_dm->dados(), &ClientDataSet::rowChanged, this, [this] { atualizaPainel(); });
    // Last of the window's children: it goes after the grid that shows it.
    m_dm->setParent(this);
}

void RelacionamentoCodigoTCEWindow::abrir()
{
    // The data is loaded first, since the first row can only be selected once the model has rows.
    // The model itself may be null.
    m_dm->_Show();
    if (DBGrid1->model() && DBGrid1->model()->rowCount() > 0)
        DBGrid1->setCurrentIndex(DBGrid1->model()->index(0, 0));
    atualizaPainel();
}

void RelacionamentoCodigoTCEWindow::atualizaPainel()
{
    // No value leaves the label as it is, which differs from an empty text, which clears it.
    if (const auto texto = m_dm->textoPainel())
        lblTitulo2->setText(*texto);
}

// Joins two fields of the current row: a code " 12 " and a description "Abc" give "12 - Abc".
// Without a current row the result is empty, with no lone hyphen.
QString RelacionamentoCodigoTCEWindow::linhaAtual(const QString& codigo, const QString& descricao) const
{
    ClientDataSet& ds = m_dm->dados();
    if (!ds.isActive() || ds.isEmpty())
        return QString();
    return ds.fieldByName(codigo).asString().trimmed() + QStringLiteral(" - ")
        + ds.fieldByName(descricao).asString().trimmed();
}

void RelacionamentoCodigoTCEWindow::confirmar()
{
    // A false answer from gravaPendentes stops the save before the data module is called.
    if (gravaPendentes())
        m_dm->_Salvar();
}

void RelacionamentoCodigoTCEWindow::voltar()
{
    m_dm->_Cancelar();
}
