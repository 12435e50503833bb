#include "relationships/gui/TfrmPsqFornecedor.h"

#include "controls/DataSource.h"
#include "controls/TDBGrid.h"
#include "relationships/PesquisaFornecedor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TfrmPsqFornecedor::TfrmPsqFornecedor(Connection& connection, QWidget* parent)
    : ScreenWindow(parent), m_pesquisa(new PesquisaFornecedor(connection, this))
{
    setObjectName(QStringLiteral("frmPsqFornecedor"));
    setWindowTitle(QStringLiteral("Locador/Prestador de Serviços"));
    pNome->setText(QStringLiteral("   PESQUISA..."));
    resize(640, 440);

    auto* linha = new QHBoxLayout;
    auto* lNome = new QLabel(QStringLiteral("Nome"), this);
    Editnome = new QLineEdit(this);
    Editnome->setObjectName(QStringLiteral("Editnome"));
    lNome->setBuddy(Editnome);
    Editnome->installEventFilter(this);
    connect(Editnome, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString upper = t.toUpper();
        if (upper != t) {
            const int pos = Editnome->cursorPosition();
            Editnome->setText(upper);
            Editnome->setCursorPosition(pos);
        }
    });
    BTNPROCURA = new QPushButton(QStringLiteral("&Pesquisar"), this);
    BTNPROCURA->setObjectName(QStringLiteral("BTNPROCURA"));
    BTNPROCURA->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    BTNPROCURA->setAutoDefault(false);
    linha->addWidget(lNome);
    linha->addWidget(Editnome, 1);
    linha->addWidget(BTNPROCURA);
    corpo()->addLayout(linha);

    dsFornecedor = new DataSource(this);
    dsFornecedor->setAutoEdit(false);
    dsFornecedor->setDataSet(&m_pesquisa->cdsFornecedor);
    DBGrid2 = new TDBGrid(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setReadOnly(true);
    DBGrid2->setRowSelect(true);
    DBGrid2->setTitleSort(true);
    DBGrid2->setScheme(TDBGrid::Scheme::GreyBlue);
    DBGrid2->setColumns({{QStringLiteral("CODIF"), QStringLiteral("Código"), 70, true, false, false},
                         {QStringLiteral("NOME"), QStringLiteral("Nome"), 330, true, false, false},
                         {QStringLiteral("INSMF"), QStringLiteral("CPF/CNPJ"), 150, true, false, false}});
    DBGrid2->horizontalHeader()->setStretchLastSection(true);
    DBGrid2->setDataSource(dsFornecedor);
    corpo()->addWidget(DBGrid2, 1);

    BtnOk = btnOK;
    BtnOk->setText(QStringLiteral("&Confirmar"));
    btncancel = btncancelar;
    btncancel->setText(QStringLiteral("Cancela&r"));

    connect(BTNPROCURA, &QPushButton::clicked, this, [this] { protegido([this] { pesquisar(); }); });
    connect(DBGrid2, &TDBGrid::rowActivated, BtnOk, &QPushButton::click);
}

void TfrmPsqFornecedor::abrir()
{
    m_pesquisa->pesquisa(QString());
}

void TfrmPsqFornecedor::pesquisar()
{
    m_pesquisa->pesquisa(Editnome->text());
}

DbValue TfrmPsqFornecedor::codigo() const
{
    ClientDataSet& ds = m_pesquisa->cdsFornecedor;
    if (!ds.isActive() || ds.isEmpty())
        return {};
    return ds.fieldByName(QStringLiteral("CODIF")).value();
}

bool TfrmPsqFornecedor::escolheProprietario(Connection& connection, ClientDataSet& destino, QWidget* parent)
{
    if (!destino.isActive() || destino.isEmpty())
        return false;
    TfrmPsqFornecedor busca(connection, parent);
    busca.abrir();
    if (busca.exec() != QDialog::Accepted)
        return false;
    const DbValue codigo = busca.codigo();
    if (codigo.isNull())
        return false;
    if (!destino.isEditing())
        destino.edit();
    destino.setValue(QStringLiteral("CODIF_TERCEIRO"), codigo);
    return true;
}

bool TfrmPsqFornecedor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Editnome && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            BTNPROCURA->click();
            return true;
        }
    }
    return ScreenWindow::eventFilter(watched, event);
}
