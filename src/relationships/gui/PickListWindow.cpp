/*
 * Lays out a modal list with an optional search bar, a read-only grid and a status line, and hands
 * back the code of the current row. The search itself is pesquisar, run from the button or by
 * Enter in a search box. A table must be given through bindTable before a choice can be read.
 */
#include "relationships/gui/PickListWindow.h"

#include "controls/DataSource.h"
#include "controls/TDBGrid.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/services/MessageService.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

PickListWindow::PickListWindow(bool searchBar, QWidget* parent) : ScreenWindow(parent)
{
    setWindowTitle(QStringLiteral("LISTA"));
    resize(743, 499);
    dsDados = new DataSource(this);
    dsDados->setObjectName(QStringLiteral("dsDados"));
    dsDados->setAutoEdit(false);

    // Without the bar, edCodigo, edPesquisa and BitPesquisar are not created here, so code that
    // uses them must allow for that.
    if (searchBar) {
        auto* bar = new QHBoxLayout;
        auto* lCodigo = new QLabel(QStringLiteral("Código:"), this);
        edCodigo = new QLineEdit(this);
        edCodigo->setObjectName(QStringLiteral("edCodigo"));
        edCodigo->setMaximumWidth(120);
        auto* lDescricao = new QLabel(QStringLiteral("Descrição:"), this);
        edPesquisa = new QLineEdit(this);
        edPesquisa->setObjectName(QStringLiteral("edPesquisa"));
        BitPesquisar = new QPushButton(QStringLiteral("Pesquisa"), this);
        BitPesquisar->setObjectName(QStringLiteral("BitPesquisar"));
        BitPesquisar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        // In a dialog, an auto-default button can be pressed by Enter; switching this off leaves
        // Enter to the choice of a row.
        BitPesquisar->setAutoDefault(false);
        lCodigo->setBuddy(edCodigo);
        lDescricao->setBuddy(edPesquisa);
        bar->addWidget(lCodigo);
        bar->addWidget(edCodigo);
        bar->addSpacing(12);
        bar->addWidget(lDescricao);
        bar->addWidget(edPesquisa, 1);
        bar->addWidget(BitPesquisar);
        corpo()->addLayout(bar);
        edCodigo->installEventFilter(this);
        edPesquisa->installEventFilter(this);
        connect(BitPesquisar, &QPushButton::clicked, this, [this] { protegido([this] { pesquisar(); }); });
    }

    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setScheme(TDBGrid::Scheme::Khaki);
    DBGrid1->setColumns({{QStringLiteral("CODIGO"), QStringLiteral(" Código"), 72, true, true, false, true},
                         {QStringLiteral("DESCRICAO"), QStringLiteral(" Descrição"), 636, true, true, false}});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setDataSource(dsDados);
    corpo()->addWidget(DBGrid1, 1);
    // Activating a row goes through btnOK, so it ends the list just as the button does.
    connect(DBGrid1, &TDBGrid::rowActivated, btnOK, &QPushButton::click);

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setMinimumHeight(24);
    lblStatus->setStyleSheet(QStringLiteral("QLabel#lblStatus { background: #1d7a80; color: yellow;"
                                            " font-weight: bold; padding-left: 6px; }"));
    corpo()->addWidget(lblStatus);

    setAjuda([] { messages().show({QStringLiteral("ATENÇÃO"), textoAjudaListas(), MsgIcon::Information, BtnOk, BtnOk}); });
}

void PickListWindow::showEvent(QShowEvent* event)
{
    // A search box the list's search chose keeps the focus; else the grid.
    QWidget* foco = focusWidget();
    if (!foco || (foco != edCodigo && foco != edPesquisa) || !foco->isEnabled())
        DBGrid1->setFocus(Qt::OtherFocusReason);
    ScreenWindow::showEvent(event);
}

// The table must have the fields CODIGO and DESCRICAO: the grid's columns and the two getters
// below ask for them by name.
void PickListWindow::bindTable(ClientDataSet* table)
{
    dsDados->setDataSet(table);
    DBGrid1->setDataSource(dsDados);
}

// Returns an empty string when there is no table, or it is closed or has no rows; escolheDaLista
// takes that as no choice and leaves the screen's row alone.
QString PickListWindow::codigoEscolhido() const
{
    ClientDataSet* ds = dsDados->dataSet();
    if (!ds || !ds->isActive() || ds->isEmpty())
        return QString();
    return ds->fieldByName(QStringLiteral("CODIGO")).asString().trimmed();
}

QString PickListWindow::descricaoEscolhida() const
{
    ClientDataSet* ds = dsDados->dataSet();
    if (!ds || !ds->isActive() || ds->isEmpty())
        return QString();
    return ds->fieldByName(QStringLiteral("DESCRICAO")).asString().trimmed();
}

bool PickListWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == edCodigo || watched == edPesquisa)) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Key_Return is the main key and Key_Enter the keypad's. Returning true ends the event
        // here, so the dialog doesn't also take Enter as a press of its default button.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            protegido([this] { pesquisar(); });
            return true;
        }
        // Down leaves the search box for the grid, so a row can be chosen without the mouse.
        if (k->key() == Qt::Key_Down) {
            DBGrid1->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return ScreenWindow::eventFilter(watched, event);
}
