#include "relationships/gui/TfrmCosulta.h"

#include "controls/DataSource.h"
#include "controls/TDBGrid.h"
#include "relationships/TDM_Consulta.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TfrmCosulta::TfrmCosulta(Connection& connection, QWidget* parent)
    : ScreenWindow(parent), _DM(new TDM_Consulta(connection, this))
{
    setObjectName(QStringLiteral("frmCosulta"));
    resize(720, 460);

    auto* barra = new QGridLayout;
    auto* lCodigo = new QLabel(QStringLiteral("CÓDIGO"), this);
    auto* lDescricao = new QLabel(QStringLiteral("DESCRIÇÃO"), this);
    EdCodigo = new QLineEdit(this);
    EdCodigo->setObjectName(QStringLiteral("EdCodigo"));
    EdCodigo->setMaximumWidth(130);
    EdDescricao = new QLineEdit(this);
    EdDescricao->setObjectName(QStringLiteral("EdDescricao"));
    BitProcurar = new QPushButton(QStringLiteral("Pesquisar"), this);
    BitProcurar->setObjectName(QStringLiteral("BitProcurar"));
    BitProcurar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    BitProcurar->setAutoDefault(false);
    lCodigo->setBuddy(EdCodigo);
    lDescricao->setBuddy(EdDescricao);
    barra->addWidget(lCodigo, 0, 0);
    barra->addWidget(lDescricao, 0, 1);
    barra->addWidget(EdCodigo, 1, 0);
    barra->addWidget(EdDescricao, 1, 1);
    barra->addWidget(BitProcurar, 1, 2);
    barra->setColumnStretch(1, 1);
    corpo()->addLayout(barra);

    ds = new DataSource(this);
    ds->setObjectName(QStringLiteral("ds"));
    ds->setAutoEdit(false);
    ds->setDataSet(&_DM->cds);
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setScheme(TDBGrid::Scheme::GreyBlue);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setDataSource(ds);
    corpo()->addWidget(DBGrid1, 1);

    btnOK->setText(QStringLiteral("&OK"));
    btncancelar->setText(QStringLiteral("&Cancela"));
    setAjuda(std::function<void()>());

    setTabOrder(EdCodigo, EdDescricao);
    setTabOrder(EdDescricao, BitProcurar);
    setTabOrder(BitProcurar, DBGrid1);
    setTabOrder(DBGrid1, btnOK);
    setTabOrder(btnOK, btncancelar);
    EdCodigo->setFocus(); // once the window is shown

    EdCodigo->installEventFilter(this);
    EdDescricao->installEventFilter(this);
    connect(BitProcurar, &QPushButton::clicked, this, [this] { protegido([this] { procurar(); }); });
    connect(DBGrid1, &TDBGrid::rowActivated, btnOK, &QPushButton::click);
    // Each opening and search gives the columns their widths again: the
    // statement decides which columns there are.
    connect(&_DM->cds, &ClientDataSet::stateChanged, this, [this] {
        // An empty result keeps the widths the rows had.
        if (!_DM->cds.isActive() || _DM->cds.isEmpty())
            return;
        DBGrid1->resizeColumnsToContents();
        for (int i = 0; i < DBGrid1->model()->columnCount(); ++i)
            DBGrid1->setColumnWidth(i, qMin(DBGrid1->columnWidth(i) + 12, 400));
    });
}

void TfrmCosulta::setCaption(const QString& caption)
{
    setWindowTitle(caption.trimmed());
    pNome->setText(caption);
}

void TfrmCosulta::abrir()
{
    _DM->_Show();
}

void TfrmCosulta::procurar()
{
    _DM->_Procurar(EdCodigo->text(), EdDescricao->text());
}

QString TfrmCosulta::escolhido(const QString& coluna) const
{
    if (!_DM->cds.isActive() || _DM->cds.isEmpty())
        return QString();
    return _DM->cds.fieldByName(coluna).asString().trimmed();
}

bool TfrmCosulta::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == EdCodigo || watched == EdDescricao)) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            protegido([this] { procurar(); });
            focusNextChild();
            return true;
        }
        if (k == Qt::Key_Down) {
            focusNextChild();
            return true;
        }
        if (k == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    return ScreenWindow::eventFilter(watched, event);
}
