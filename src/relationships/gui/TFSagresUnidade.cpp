/*
 * Lets the user browse budget units in a read-only grid and edit the current one in the fields
 * above it. Grid and fields share one DataSource, so moving in the grid changes what the fields
 * show, and its signals refresh the labels and combos. The screen is in either browse or edit
 * mode: editar enters edit mode, and a successful save or a cancel leaves it. While edit mode
 * lasts, reject refuses to close the window.
 */
#include "relationships/gui/TFSagresUnidade.h"

#include "controls/DataSource.h"
#include "controls/TDBComboBox.h"
#include "controls/TDBEdit.h"
#include "controls/TDBGrid.h"
#include "relationships/TDM_SagresUnidade.h"
#include "shell/gui/FuncoesTela.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The fields whose absence the grid colours. The list is static, so it is built once and not for
// every cell painted.
const QStringList& marcadas()
{
    static const QStringList campos{QStringLiteral("SAGRES_NOME"), QStringLiteral("SAGRES_CPF"),
                                    QStringLiteral("SAGRES_ATO")};
    return campos;
}

} // namespace

TFSagresUnidade::TFSagresUnidade(Connection& connection, QWidget* parent)
    : ScreenWindow(parent), _DM(new TDM_SagresUnidade(connection))
{
    setObjectName(QStringLiteral("FSagresUnidade"));
    setWindowTitle(QStringLiteral("Relacionamento das Unidades Orçamentárias (ZOBE - SAGRES)"));
    pNome->setText(QStringLiteral("  Relacionamento das Unidades Orçamentárias [Númeração Livre]"));
    resize(1120, 560);

    dsUnidade = new DataSource(&_DM->cdsUnidade, this);
    vigiaAlteracoes(_DM->cdsUnidade);
    dsUnidade->setObjectName(QStringLiteral("dsUnidade"));

    auto* topo = new QHBoxLayout;
    lblCodigo = new QLabel(this);
    lblCodigo->setObjectName(QStringLiteral("lblCodigo"));
    lblCodigo->setMinimumWidth(110);
    lblNome = new QLabel(this);
    lblNome->setObjectName(QStringLiteral("lblNome"));
    for (QLabel* l : {lblCodigo, lblNome})
        l->setStyleSheet(QStringLiteral("font-weight: bold; color: #1d4f80;"));
    topo->addWidget(lblCodigo);
    topo->addWidget(lblNome, 1);
    corpo()->addLayout(topo);

    auto* campos = new QGridLayout;
    // Puts a caption in row 0 and its control below it in row 1 of the same column. A width of 0
    // or less leaves the control's own minimum alone.
    auto legenda = [this, campos](const QString& texto, QWidget* controle, int coluna, int largura) {
        campos->addWidget(new QLabel(texto, this), 0, coluna);
        campos->addWidget(controle, 1, coluna);
        if (largura > 0)
            controle->setMinimumWidth(largura);
    };
    edCodigo = new TDBEdit(this);
    edCodigo->setObjectName(QStringLiteral("edCodigo"));
    ComboTipo = new TDBComboBox(this);
    ComboTipo->setObjectName(QStringLiteral("ComboTipo"));
    ComboTipo->addItems(TDM_SagresUnidade::tipos());
    edNome = new TDBEdit(this);
    edNome->setObjectName(QStringLiteral("edNome"));
    edCpf = new TDBEdit(this);
    edCpf->setObjectName(QStringLiteral("edCpf"));
    // A CPF has 11 digits, so there is no room for one typed with dots and dash.
    edCpf->setMaxLength(11);
    ComboAto = new TDBComboBox(this);
    ComboAto->setObjectName(QStringLiteral("ComboAto"));
    ComboAto->addItems(TDM_SagresUnidade::atos());
    legenda(QStringLiteral("Unid. Orçamentária:"), edCodigo, 0, 110);
    legenda(QStringLiteral("Tipo:"), ComboTipo, 1, 250);
    legenda(QStringLiteral("Nome do Secretário:"), edNome, 2, 260);
    legenda(QStringLiteral("CPF:"), edCpf, 3, 120);
    legenda(QStringLiteral("Instrumento Normativo:"), ComboAto, 4, 150);
    campos->setColumnStretch(2, 1);
    // Edits and combos are different classes, but FieldLinkAccess is common to both, so one loop
    // can link all five to their columns.
    const struct {
        FieldLinkAccess* controle;
        const char* campo;
    } ligacoes[] = {{edCodigo, "CODAUDESP"}, {ComboTipo, "CODTCE"},   {edNome, "SAGRES_NOME"},
                    {edCpf, "SAGRES_CPF"},   {ComboAto, "SAGRES_ATO"}};
    for (const auto& l : ligacoes) {
        l.controle->setDataSource(dsUnidade);
        l.controle->setDataField(QString::fromLatin1(l.campo));
    }
    corpo()->addLayout(campos);

    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setScheme(TDBGrid::Scheme::Khaki);
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setColumns({{QStringLiteral("CODLO"), QStringLiteral("Unidade"), 80, true, false, false},
                         {QStringLiteral("NOME"), QStringLiteral("Descrição da Unidade Orçamentária"), 290, true,
                          false, false},
                         {QStringLiteral("CODAUDESP"), QStringLiteral("SAGRES"), 65, true, false, false},
                         {QStringLiteral("SAGRES_NOME"), QStringLiteral("Nome do Secretario"), 200, true, false, false},
                         {QStringLiteral("SAGRES_CPF"), QStringLiteral("CPF"), 120, true, false, false},
                         {QStringLiteral("SAGRES_ATO"), QStringLiteral("Inst. Norm."), 90, true, false, false},
                         {QStringLiteral("CODTCE"), QStringLiteral("Tipo"), 160, true, false, false}});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setDataSource(dsUnidade);
    // Secretary, CPF or act missing: $8080FF light red, except on the
    // current row, which keeps the selection's colour.
    DBGrid1->setCellPainter([](const RecordView& row, const QString& field, bool current, TDBGrid::CellLook& look) {
        // Blanks alone count as missing, so a CPF of "   " is coloured. The field name is compared
        // without regard to case, while the value is read under the name the grid passes.
        if (!current && marcadas().contains(field, Qt::CaseInsensitive) && row[field].asString().trimmed().isEmpty())
            look.background = QColor(0xFF, 0x80, 0x80);
    });
    corpo()->addWidget(DBGrid1, 1);
    auto* dica = new QLabel(QStringLiteral("   Dê um duplo clique para Editar"), this);
    dica->setObjectName(QStringLiteral("pnlDica"));
    corpo()->addWidget(dica);

    // "&Salvar" and "&Cancelar" act in edit mode; "&Voltar" in browse mode.
    btnOK->hide();
    BitOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("&Salvar"), this);
    BitOk->setObjectName(QStringLiteral("BitOk"));
    BitCancelar =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("&Cancelar"), this);
    BitCancelar->setObjectName(QStringLiteral("BitCancelar"));
    for (QPushButton* b : {BitOk, BitCancelar}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(96);
    }
    // The hidden btnOK serves as a place marker. If it is at index 3, BitOk goes in at 3 and
    // pushes it to 4, then BitCancelar goes in at 4, so the order is save, cancel, btnOK.
    barraInferior()->insertWidget(barraInferior()->indexOf(btnOK), BitOk);
    barraInferior()->insertWidget(barraInferior()->indexOf(btnOK), BitCancelar);

    connect(DBGrid1, &TDBGrid::rowActivated, this, [this] { protegido([this] { editar(); }); });
    connect(BitOk, &QPushButton::clicked, this, [this] { protegido([this] { salvaAlteracoes(); }); });
    connect(BitCancelar, &QPushButton::clicked, this, [this] {
        protegido([this] {
            _DM->_Cancelar();
            ModoConsulta(this);
        });
    });
    // A change of row or data needs labels and combos redone; a change of one field needs only the
    // combos, as the labels show columns that are not edited here.
    connect(dsUnidade, &DataSource::dataChanged, this, [this] { mostraAtual(); });
    connect(dsUnidade, &DataSource::fieldChanged, this, [this] { mostraCombos(); });
    // _DM was created without a parent, so this is what makes the window its owner. Coming last
    // puts it after dsUnidade among the children, and Qt deletes children in that order: the link
    // goes before the table it points to.
    _DM->setParent(this);
}

void TFSagresUnidade::abrir()
{
    _DM->_Show();
    // A reopened screen starts in browse mode, whatever mode it was left in.
    ModoConsulta(this);
    mostraAtual();
}

void TFSagresUnidade::salvaAlteracoes()
{
    if (!gravaPendentes())
        return;
    // Any outcome other than Saved leaves edit mode on, so the user can correct the data or
    // cancel.
    if (_DM->_Salvar() == SaveOutcome::Saved)
        ModoConsulta(this);
}

bool TFSagresUnidade::emEdicao() const
{
    // The mode has no field of its own: it is read from the save button. ModoEdicao and
    // ModoConsulta must therefore keep switching BitOk, or reject would misjudge the mode.
    return BitOk->isEnabled();
}

void TFSagresUnidade::editar()
{
    ClientDataSet& ds = _DM->cdsUnidade;
    if (!ds.isActive() || ds.isEmpty())
        return;
    // The mode is switched before the focus is set, because Qt gives no focus to a disabled
    // widget.
    ModoEdicao(this);
    edCodigo->setFocus();
}

void TFSagresUnidade::reject()
{
    // In edit mode "&Voltar" is off: Esc and the close box wait for
    // "&Salvar" or "&Cancelar", so nothing typed is lost by a key.
    if (emEdicao())
        return;
    _DM->_Cancelar();
    ScreenWindow::reject();
}

// The texts are kept cut to the width the court files read ("2 Prefeitura
// Municip"): the combo shows the item the stored text begins.
void TFSagresUnidade::mostraCombos()
{
    ClientDataSet& ds = _DM->cdsUnidade;
    if (!ds.isActive() || ds.isEmpty())
        return;
    for (TDBComboBox* c : {ComboTipo, ComboAto}) {
        const QString valor = ds.fieldByName(c->dataField()).asString().trimmed();
        // An index of 0 or more means the combo already found its item. The empty value must be
        // skipped because every text starts with an empty string, and the first item would appear
        // chosen for a unit that has none.
        if (c->currentIndex() >= 0 || valor.isEmpty())
            continue;
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).startsWith(valor)) {
                // Signals are held back so that showing the item is not taken for a choice by the
                // user. The first item that fits wins; if none does, the combo keeps its index of
                // -1.
                const QSignalBlocker bloqueio(c);
                c->setCurrentIndex(i);
                break;
            }
    }
}

void TFSagresUnidade::mostraAtual()
{
    mostraCombos();
    ClientDataSet& ds = _DM->cdsUnidade;
    // Without a row, both labels are blanked so that they do not go on naming the previous unit.
    const bool vazio = !ds.isActive() || ds.isEmpty();
    lblCodigo->setText(vazio ? QString() : ds.fieldByName(QStringLiteral("CODLO")).asString().trimmed());
    lblNome->setText(vazio ? QString() : ds.fieldByName(QStringLiteral("NOME")).asString().trimmed());
}
