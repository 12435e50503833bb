/*
 * Dialog for finding an accounting entity by code, by the start of its name or by any part of it.
 * pesquisar hands the chosen mode and text to m_pesquisa, which fills the table behind the grid.
 * Each change of row runs segueLinha, which copies the current row into EmpresaSelecionada and
 * NomeSelecionado, where the caller finds the result. done takes that copy a last time and closes
 * the table, so the fields outlive the list.
 */
#include "relationships/gui/TFrmPesqUnidadeOrc.h"

#include "controls/DataSource.h"
#include "controls/TDBGrid.h"
#include "relationships/PesquisaEntidade.h"
#include "shell/AppException.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Slots and the event filter are called by Qt, which exceptions must not pass through; whatever f
// throws ends here and is reported.
void guarded(const std::function<void()>& f)
{
    try {
        f();
    } catch (...) {
        handleApplicationException(std::current_exception());
    }
}

} // namespace

TFrmPesqUnidadeOrc::TFrmPesqUnidadeOrc(Connection& connection, QWidget* parent)
    : QDialog(parent), m_pesquisa(new PesquisaEntidade(connection, this))
{
    setObjectName(QStringLiteral("FrmPesqUnidadeOrc"));
    setWindowTitle(QStringLiteral("Pesquisa Entidade Contábil"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    resize(560, 440);
    auto* v = new QVBoxLayout(this);

    auto* group = new QGroupBox(QStringLiteral(" Opções de Pesquisa: "), this);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    auto* g = new QHBoxLayout(group);
    RadioGroup1 = new QButtonGroup(this);
    const QString items[] = {QStringLiteral("&1- Código"), QStringLiteral("&2- Começa com"),
                             QStringLiteral("&3- Contém")};
    // The loop index becomes the button's id, and pesquisar passes the checked id on as the search
    // mode: 0 for code, 1 for "starts with", 2 for "contains". Changing the order of items changes
    // what is searched.
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(items[i], group);
        r->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        RadioGroup1->addButton(r, i);
        g->addWidget(r);
    }
    opcao(1)->setChecked(true);
    v->addWidget(group);

    auto* search = new QHBoxLayout;
    MaskEdit1 = new QLineEdit(this);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit1->installEventFilter(this);
    BitBtn3 = new QPushButton(QStringLiteral("&Pesquisar"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn3->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    search->addWidget(MaskEdit1, 1);
    search->addWidget(BitBtn3);
    v->addLayout(search);

    dsEmpresa = new DataSource(this);
    dsEmpresa->setObjectName(QStringLiteral("dsEmpresa"));
    dsEmpresa->setAutoEdit(false);
    dsEmpresa->setDataSet(&m_pesquisa->cdsEmpresa);
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setTitleSort(true);
    DBGrid1->setScheme(TDBGrid::Scheme::GreyBlue);
    DBGrid1->setColumns({{QStringLiteral("EMPRESA"), QStringLiteral("ENTIDADE"), 70, true, false, false},
                         {QStringLiteral("NOME"), QStringLiteral("DESCRIÇÃO DA ENTIDADE"), 420, true, false, false}});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setDataSource(dsEmpresa);
    v->addWidget(DBGrid1, 1);

    auto* bottom = new QHBoxLayout;
    auto nav = [this](const char* name, QStyle::StandardPixmap icon, const QString& tip) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(style()->standardIcon(icon));
        b->setToolTip(tip);
        b->setMaximumWidth(36);
        return b;
    };
    BitBtn5 = nav("BitBtn5", QStyle::SP_MediaSkipBackward, QStringLiteral("Primeiro"));
    BitBtn6 = nav("BitBtn6", QStyle::SP_MediaSeekBackward, QStringLiteral("Anterior"));
    BitBtn7 = nav("BitBtn7", QStyle::SP_MediaSeekForward, QStringLiteral("Próximo"));
    BitBtn8 = nav("BitBtn8", QStyle::SP_MediaSkipForward, QStringLiteral("Último"));
    BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    BitBtn2 = new QPushButton(QStringLiteral("&Voltar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    // With no default button, Enter in the search box cannot accept the dialog; eventFilter turns
    // it into a search instead.
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn5, BitBtn6, BitBtn7, BitBtn8}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    for (QPushButton* b : {BitBtn5, BitBtn6, BitBtn7, BitBtn8})
        bottom->addWidget(b);
    bottom->addStretch(1);
    bottom->addWidget(BitBtn1);
    bottom->addWidget(BitBtn2);
    v->addLayout(bottom);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    v->addWidget(StatusBar1);

    connect(BitBtn3, &QPushButton::clicked, this, [this] { guarded([this] { pesquisar(); }); });
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { MaskEdit1->setFocus(Qt::OtherFocusReason); });
    // Activating a row presses OK, so both ways of choosing end in accept and then in done.
    connect(DBGrid1, &TDBGrid::rowActivated, BitBtn1, &QPushButton::click);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    ClientDataSet* ds = &m_pesquisa->cdsEmpresa;
    // Common to the four navigation buttons. The lambdas they pass capture nothing, which is what
    // lets them convert to a plain function pointer. On a table not yet open, the click does
    // nothing.
    auto move = [this, ds](void (*step)(ClientDataSet&)) {
        guarded([ds, step] {
            if (ds->isActive())
                step(*ds);
        });
    };
    connect(BitBtn5, &QPushButton::clicked, this, [move] { move([](ClientDataSet& d) { d.first(); }); });
    connect(BitBtn6, &QPushButton::clicked, this, [move] { move([](ClientDataSet& d) { d.prior(); }); });
    connect(BitBtn7, &QPushButton::clicked, this, [move] { move([](ClientDataSet& d) { d.next(); }); });
    connect(BitBtn8, &QPushButton::clicked, this, [move] { move([](ClientDataSet& d) { d.last(); }); });
    connect(dsEmpresa, &DataSource::dataChanged, this, &TFrmPesqUnidadeOrc::segueLinha);
}

TFrmPesqUnidadeOrc::~TFrmPesqUnidadeOrc() = default;

QRadioButton* TFrmPesqUnidadeOrc::opcao(int index) const
{
    // Gives null for an id outside 0 to 2, since the group has no such button.
    return qobject_cast<QRadioButton*>(RadioGroup1->button(index));
}

void TFrmPesqUnidadeOrc::abrir()
{
    m_pesquisa->abre();
    segueLinha();
}

void TFrmPesqUnidadeOrc::pesquisar()
{
    m_pesquisa->pesquisa(RadioGroup1->checkedId(), MaskEdit1->text());
    // The result fields are refreshed before the focus moves to the grid, where the arrows and row
    // activation can be used at once. If the search throws, the focus stays in the search box.
    segueLinha();
    DBGrid1->setFocus(Qt::OtherFocusReason);
}

void TFrmPesqUnidadeOrc::segueLinha()
{
    ClientDataSet& ds = m_pesquisa->cdsEmpresa;
    if (!ds.isActive() || ds.isEmpty()) {
        // Cleared so that a search that finds nothing does not leave the previous entity as the
        // result. NOME is trimmed below, but EMPRESA is kept exactly as stored.
        EmpresaSelecionada.clear();
        NomeSelecionado.clear();
        return;
    }
    EmpresaSelecionada = ds.fieldByName(QStringLiteral("EMPRESA")).asString();
    NomeSelecionado = ds.fieldByName(QStringLiteral("NOME")).asString().trimmed();
}

void TFrmPesqUnidadeOrc::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    MaskEdit1->setFocus(Qt::OtherFocusReason);
}

bool TFrmPesqUnidadeOrc::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == MaskEdit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and the keypad's Enter are separate keys in Qt. Returning true consumes the key,
        // so neither the edit nor the dialog handles it after the search.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            guarded([this] { pesquisar(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmPesqUnidadeOrc::done(int result)
{
    // What was chosen stays in the result fields; the list is closed.
    segueLinha();
    {
        // Closing the table would make dsEmpresa signal a change, and segueLinha, finding it
        // inactive, would wipe the result just copied. accept and reject both come through done,
        // so the fields are filled after "Voltar" too and the caller must check the dialog's
        // result.
        const QSignalBlocker keep(dsEmpresa);
        m_pesquisa->fecha();
    }
    QDialog::done(result);
}
