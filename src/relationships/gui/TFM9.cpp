/*
 * Builds a four-tab window over three tables held by _DM, whose rows get a court code and, on
 * three tabs, an export mark. mostraSo leaves one tab visible; abrir, called directly or by the
 * first showEvent, then works out that tab and passes it to _DM->_Show. From there the box clicks,
 * the buttons and the F2/F3 lists act on the rows, and confirmar saves them. The button, key and
 * save actions call gravaPendentes first and stop when it returns false.
 */
#include "relationships/gui/TFM9.h"

#include "controls/DataSource.h"
#include "controls/TDBGrid.h"
#include "relationships/gui/PickList.h"
#include "relationships/gui/TFLista.h"
#include "relationships/gui/TFListaOrc.h"
#include "relationships/gui/TFListaRetencao.h"
#include "shell/AppException.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The export mark of a row: a box, ticked when the row goes to the court.
QIcon caixa(bool marcada)
{
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x33, 0x33, 0x33), 1));
    g.setBrush(Qt::white);
    // The half-pixel origin lines the pen up with whole pixels: the near edge covers 0 to 1, the
    // far one, at 12.5, covers 12 to 13. At whole coordinates, antialiasing would smear each edge
    // over two pixels.
    g.drawRect(QRectF(0.5, 0.5, 12, 12));
    if (marcada) {
        g.setPen(QPen(QColor(0x00, 0x80, 0x00), 2.2));
        g.drawPolyline(QPolygonF({QPointF(3, 7), QPointF(5.5, 9.5), QPointF(10.5, 3.5)}));
    }
    return QIcon(p);
}

QPushButton* botao(const QString& texto, const QString& nome, QWidget* pai)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    // Buttons in a dialog are auto-default in Qt, so Enter could press one; switched off, Enter
    // cannot mark rows or filter by accident.
    b->setAutoDefault(false);
    return b;
}

QString valor(ClientDataSet& ds, const char* campo)
{
    return ds.value(QString::fromLatin1(campo)).asString().trimmed();
}

} // namespace

TFM9::TFM9(Connection& connection, const QString& pasta, int exercicio, QWidget* parent)
    : ScreenWindow(parent), _DM(new TDM_UM9(connection, pasta, this)), m_exercicio(exercicio)
{
    setObjectName(QStringLiteral("FM9"));
    setWindowTitle(QStringLiteral("Relacionamento das Tabelas"));
    resize(1000, 540);

    auto* grupo = new QGroupBox(QStringLiteral(" Selecione a Entidade "), this);
    auto* linha = new QHBoxLayout(grupo);
    cboEnt = new QComboBox(grupo);
    cboEnt->setObjectName(QStringLiteral("cboEnt"));
    cboEnt->setMaxVisibleItems(12);
    cboEnt->setMinimumWidth(420);
    BitAplicar = botao(QStringLiteral("Filtrar"), QStringLiteral("BitAplicar"), grupo);
    linha->addWidget(cboEnt);
    linha->addWidget(BitAplicar);
    linha->addStretch(1);
    corpo()->addWidget(grupo);

    PAGE = new QTabWidget(this);
    PAGE->setObjectName(QStringLiteral("PAGE"));
    PAGE->setProperty("tag", 99);
    corpo()->addWidget(PAGE, 1);

    // This grid and the expense grid are read-only as a whole, so codes come in through F2 and F3.
    // wwDBGrid4 and wwDBGrid5 are not, and the columns whose first flag is false can be typed in.
    wwDBGrid1 = criaGrade(QStringLiteral("wwDBGrid1"), _DM->QRRECDIS, true);
    wwDBGrid1->setColumns({{QStringLiteral("EXP_TCE"), QStringLiteral("TCE"), 50, true, true, false},
                           {QStringLiteral("COD_TCE"), QStringLiteral("PLANO TCE [F2]"), 120, true, true, false, true},
                           {QStringLiteral("TIPO_RET_PB"), QStringLiteral("TIPO RETENÇÃO [F3]"), 150, true, true, false, true},
                           {QStringLiteral("BALCOEMP"), QStringLiteral("CONTA"), 110, true, false, false, true},
                           {QStringLiteral("FICHA"), QStringLiteral("FICHA"), 60, true, false, false, true},
                           {QStringLiteral("NOMRE"), QStringLiteral("NOME RECEITA"), 300, true, false, false},
                           {QStringLiteral("CODRE"), QStringLiteral("COD. RECEITA"), 110, true, false, false, true}});
    BitMarcarREC = botao(QStringLiteral("Marcar Todos"), QStringLiteral("BitMarcarREC"), this);
    BitDesmarREC = botao(QStringLiteral("Desmarcar Todos"), QStringLiteral("BitDesmarREC"), this);
    tReceita = criaPagina(QStringLiteral("tReceita"), QStringLiteral("FICHA DE RECEITA"), wwDBGrid1,
                          {BitMarcarREC, BitDesmarREC});

    wwDBGrid2 = criaGrade(QStringLiteral("wwDBGrid2"), _DM->QRDESDIS, true);
    wwDBGrid2->setColumns({{QStringLiteral("EXP_TCE"), QStringLiteral("TCE"), 50, true, true, false},
                           {QStringLiteral("COD_TCE"), QStringLiteral("PLANO TCE [F2]"), 120, true, true, false, true},
                           {QStringLiteral("BALCOEMP"), QStringLiteral("CONTA"), 110, true, false, false, true},
                           {QStringLiteral("FICHA"), QStringLiteral("FICHA"), 60, true, false, false, true},
                           {QStringLiteral("NOME"), QStringLiteral("NOME"), 360, true, false, false},
                           {QStringLiteral("CODLO"), QStringLiteral("COD. DESPESA"), 110, true, false, false, true}});
    BitMarcarDESP = botao(QStringLiteral("Marcar Todos"), QStringLiteral("BitMarcarDESP"), this);
    BitDesmarDESP = botao(QStringLiteral("Desmarcar Todos"), QStringLiteral("BitDesmarDESP"), this);
    tDespesa = criaPagina(QStringLiteral("tDespesa"), QStringLiteral("FICHA DE DESPESA"), wwDBGrid2,
                          {BitMarcarDESP, BitDesmarDESP});

    // Shares QRRECDIS with wwDBGrid1, so both show the same rows and an edit in one is an edit in
    // the other. The tab passed to _Show is what tells _DM which use is meant.
    wwDBGrid4 = criaGrade(QStringLiteral("wwDBGrid4"), _DM->QRRECDIS, false);
    wwDBGrid4->setColumns({{QStringLiteral("EXP_TCE"), QStringLiteral("TCE"), 50, true, true, false},
                           {QStringLiteral("COD_TCE"), QStringLiteral("PLANO TCE [F2]"), 120, false, true, false, true},
                           {QStringLiteral("TIPO_RET_PB"), QStringLiteral("TIPO RETENCAO [F3]"), 150, false, true, false, true},
                           {QStringLiteral("CODRE"), QStringLiteral("COD. RECEITA"), 130, true, false, false, true},
                           {QStringLiteral("FICHA"), QStringLiteral("FICHA"), 60, true, false, false, true},
                           {QStringLiteral("NOMRE"), QStringLiteral("NOME RECEITA"), 380, true, false, false}});
    BitMarcar = botao(QStringLiteral("Marcar Todos"), QStringLiteral("BitMarcar"), this);
    BitDesmar = botao(QStringLiteral("Desmarcar Todos"), QStringLiteral("BitDesmar"), this);
    BitClassificar = botao(QStringLiteral("Classificação Automática"), QStringLiteral("BitClassificar"), this);
    lblCorrigido = new QLabel(QStringLiteral("Algumas Receitas foram Corrigidas Automáticamente e já estão salvas."), this);
    lblCorrigido->setObjectName(QStringLiteral("lblCorrigido"));
    lblCorrigido->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    lblCorrigido->hide();
    tabOrcamentaria = criaPagina(QStringLiteral("tabOrcamentaria"), QStringLiteral("RECEITA ORÇAMENTÁRIA"), wwDBGrid4,
                                 {BitMarcar, BitDesmar, BitClassificar, lblCorrigido});

    wwDBGrid5 = criaGrade(QStringLiteral("wwDBGrid5"), _DM->QRDEDUS, false);
    wwDBGrid5->setColumns({{QStringLiteral("COD_TCE"), QStringLiteral("PLANO TCE [F2]"), 140, false, true, false, true},
                           {QStringLiteral("CODRE"), QStringLiteral("REFERÊNCIA"), 130, true, false, false, true},
                           {QStringLiteral("FICHA"), QStringLiteral("FICHA"), 60, true, false, false, true},
                           {QStringLiteral("NOMRE"), QStringLiteral("NOME RECEITA"), 420, true, false, false}});
    tabDeducao = criaPagina(QStringLiteral("tabDeducao"), QStringLiteral("RECEITA DE DEDUÇÃO"), wwDBGrid5, {});

    // The export mark as a box, ticked for "S".
    const QIcon marcada = caixa(true);
    const QIcon vazia = caixa(false);
    // wwDBGrid5 is left out because its columns include no EXP_TCE: it has no box to paint or
    // click.
    for (TDBGrid* g : {wwDBGrid1, wwDBGrid2, wwDBGrid4}) {
        g->setCellPainter([marcada, vazia](const RecordView& row, const QString& field, bool, TDBGrid::CellLook& look) {
            if (field != QLatin1String("EXP_TCE"))
                return;
            // Only "S" counts, after trimming: "S " is ticked, while "N", "s" or an empty field
            // gives the empty box.
            look.icon = row[QStringLiteral("EXP_TCE")].asString().trimmed() == QLatin1String("S") ? marcada : vazia;
        });
        // A click on a row's box switches its mark; a click on another of
        // its cells (the code, to press F2 there) leaves the mark alone.
        connect(g, &QAbstractItemView::clicked, this, [this, g](const QModelIndex& celula) {
            if (g->fieldOfColumn(celula.column()) != QLatin1String("EXP_TCE"))
                return;
            // alternaExportacao receives neither row nor grid, so it relies on the clicked row
            // being current already; Qt moves the current index on the press, before clicked is
            // emitted.
            protegido([this] { _DM->alternaExportacao(); });
        });
    }
    // _GridKeyDown picks the table and the list by this number, so each number must stay with its
    // grid. There is no 3.
    const QList<std::pair<TDBGrid*, int>> grades{{wwDBGrid1, 1}, {wwDBGrid2, 2}, {wwDBGrid4, 4}, {wwDBGrid5, 5}};
    for (const auto& [g, n] : grades) {
        const int numero = n;
        connect(g, &TDBGrid::functionKey, this,
                [this, numero](int key) { protegido([this, key, numero] { _GridKeyDown(key, numero); }); });
    }

    for (ClientDataSet* tabela : {&_DM->QRRECDIS, &_DM->QRDESDIS, &_DM->QRDEDUS})
        vigiaAlteracoes(*tabela);
    // "Filtrar" reads the rows again: what was not saved is asked about first.
    connect(BitAplicar, &QPushButton::clicked, this, [this] {
        protegido([this] {
            // If gravaPendentes fails, the question is not asked, and if either call says no, the
            // rows are not read again. The title is refreshed after _Aplicar, not before, so that
            // it matches the entity just applied.
            if (!gravaPendentes() || !podeDescartarAlteracoes())
                return;
            _DM->_Aplicar(cboEnt->currentText());
            setWindowTitle(_DM->caption());
        });
    });
    // Six buttons on three tabs end in the same _Marcar, which gets only the mark. The tab is not
    // passed, so _DM has to know it from _Show.
    const QList<std::pair<QPushButton*, bool>> marcas{{BitMarcarREC, true}, {BitDesmarREC, false}, {BitMarcarDESP, true},
                                                      {BitDesmarDESP, false}, {BitMarcar, true}, {BitDesmar, false}};
    for (const auto& [b, m] : marcas) {
        const bool marcar = m;
        connect(b, &QPushButton::clicked, this, [this, marcar] {
            protegido([this, marcar] {
                if (gravaPendentes())
                    _DM->_Marcar(marcar);
            });
        });
    }
    connect(BitClassificar, &QPushButton::clicked, this, [this] {
        protegido([this] {
            if (gravaPendentes())
                _DM->_Classificar();
        });
    });

    barraInferior()->insertWidget(1, new QLabel(QStringLiteral("F2 - para Relacionar com o TCE "), this));
    barraInferior()->insertWidget(2, new QLabel(QStringLiteral("    Setas de Direção = Navegação"), this));
    btnOK->setText(QStringLiteral("&Salvar"));
}

TDBGrid* TFM9::criaGrade(const QString& nome, ClientDataSet& tabela, bool somenteLeitura)
{
    // Each grid has its own DataSource, even where two grids use one table.
    auto* ds = new DataSource(&tabela, this);
    auto* g = new TDBGrid(this);
    g->setObjectName(nome);
    g->setScheme(TDBGrid::Scheme::Khaki);
    g->setReadOnly(somenteLeitura);
    g->setDataSource(ds);
    return g;
}

QWidget* TFM9::criaPagina(const QString& nome, const QString& titulo, TDBGrid* grade, const QList<QWidget*>& botoes)
{
    // The object name is the key mostraSo compares. Grid and buttons arrive as children of the
    // window; the layout reparents them to the page, so they hide with their tab and abrir can
    // reach the grid with findChild.
    auto* pagina = new QWidget(PAGE);
    pagina->setObjectName(nome);
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(4, 4, 4, 4);
    grade->horizontalHeader()->setStretchLastSection(true);
    v->addWidget(grade, 1);
    if (!botoes.isEmpty()) {
        auto* h = new QHBoxLayout;
        for (QWidget* b : botoes)
            h->addWidget(b);
        h->addStretch(1);
        v->addLayout(h);
    }
    PAGE->addTab(pagina, titulo);
    return pagina;
}

void TFM9::mostraSo(const QString& pagina)
{
    // The page shown is also made current, because abrir gives the focus to the grid of the
    // current page. A name that matches no page hides every tab, and abaVisivel then answers
    // Receita.
    for (int i = 0; i < PAGE->count(); ++i) {
        const bool esta = PAGE->widget(i)->objectName() == pagina;
        PAGE->setTabVisible(i, esta);
        if (esta)
            PAGE->setCurrentIndex(i);
    }
}

TDM_UM9::Aba TFM9::abaVisivel() const
{
    // The visible tab, in the order deduction, budget, revenue, expense.
    const QList<std::pair<QWidget*, TDM_UM9::Aba>> ordem{{tabDeducao, TDM_UM9::Aba::Deducao},
                                                        {tabOrcamentaria, TDM_UM9::Aba::Orcamentaria},
                                                        {tReceita, TDM_UM9::Aba::Receita},
                                                        {tDespesa, TDM_UM9::Aba::Despesa}};
    // The count tells a chosen tab from an untouched window. After mostraSo("tDespesa") it is 1
    // and the last loop returns Despesa. With no such call it is 4 and the current page decides:
    // tReceita at first, since it was added first.
    int visiveis = 0;
    for (int i = 0; i < PAGE->count(); ++i)
        visiveis += PAGE->isTabVisible(i) ? 1 : 0;
    if (visiveis > 1) // no entry chose: the current one
        for (const auto& [w, a] : ordem)
            if (PAGE->currentWidget() == w)
                return a;
    for (const auto& [w, a] : ordem)
        if (PAGE->isTabVisible(PAGE->indexOf(w)))
            return a;
    return TDM_UM9::Aba::Receita;
}

void TFM9::abrir()
{
    if (m_aberto)
        return;
    // Set before the reading, so that a call ahead of the first show makes showEvent skip its own,
    // and a reading that throws is not tried again by a later show.
    m_aberto = true;
    const TDM_UM9::Aba aba = abaVisivel();
    cboEnt->clear();
    cboEnt->addItems(_DM->entidades());
    cboEnt->setCurrentIndex(0);
    // caption() and corrigido() are asked after _Show so that they reflect the rows just read.
    // lblCorrigido lies on the budget revenue page, so it can be seen only there.
    _DM->_Show(aba);
    setWindowTitle(_DM->caption());
    lblCorrigido->setVisible(_DM->corrigido());
    switch (aba) {
    case TDM_UM9::Aba::Orcamentaria:
        setAjuda(810);
        break;
    case TDM_UM9::Aba::Despesa:
        setAjuda(830);
        break;
    case TDM_UM9::Aba::Receita:
        setAjuda(820);
        break;
    case TDM_UM9::Aba::Deducao:
        setAjuda(std::function<void()>());
        break;
    }
    if (QWidget* w = PAGE->currentWidget())
        if (auto* g = w->findChild<TDBGrid*>())
            g->setFocus();
}

void TFM9::showEvent(QShowEvent* event)
{
    ScreenWindow::showEvent(event);
    if (m_aberto)
        return;
    // An exception must not escape a Qt event handler, so it is caught here. The close waits for a
    // zero timer because the window is still being shown, and naming QDialog::done bypasses any
    // override of done.
    try {
        abrir();
    } catch (...) {
        // Nothing half loaded stays on screen: the window closes and the
        // failure is told.
        QTimer::singleShot(0, this, [this] { QDialog::done(QDialog::Rejected); });
        handleApplicationException(std::current_exception());
    }
}

void TFM9::_GridKeyDown(int key, int grid)
{
    if (key != Qt::Key_F2 && key != Qt::Key_F3)
        return;
    // Other keys have already returned, so plain typing does not reach this call. It comes before
    // the table is examined, so the checks and texts below see the row as it leaves it.
    if (!gravaPendentes())
        return;
    // Grid 2 means QRDESDIS, 5 means QRDEDUS, and 1 and 4 both fall to QRRECDIS. With an inactive
    // or empty table there is no row to receive a code, so no list opens.
    ClientDataSet& ds = grid == 2 ? _DM->QRDESDIS : grid == 5 ? _DM->QRDEDUS : _DM->QRRECDIS;
    if (!ds.isActive() || ds.isEmpty())
        return;
    if (key == Qt::Key_F3) {
        // The retention type belongs to the revenue rows only.
        if (grid != 1 && grid != 4)
            return;
        TFListaRetencao lista(m_exercicio, this);
        escolheDaLista(lista, QStringLiteral("Código do Tipo de Retenção"), QString(), ds, QStringLiteral("TIPO_RET_PB"));
        return;
    }
    switch (grid) {
    case 1:
    case 2: {
        TFLista lista(_DM->pasta(), this);
        // The two tables name their columns differently, hence the pairs of choices. For revenue,
        // CODRE "123" and NOMRE "Taxa" give "123 - Taxa"; for expense the same text comes from
        // CODLO and NOME.
        lista.LISTA = grid == 1 ? QStringLiteral("09") : QStringLiteral("10");
        const QString atual = grid == 1 ? valor(ds, "CODRE") + QStringLiteral(" - ") + valor(ds, "NOMRE")
                                        : valor(ds, "CODLO") + QStringLiteral(" - ") + valor(ds, "NOME");
        escolheDaLista(lista, grid == 1 ? QStringLiteral("Código da Receita Extra") : QStringLiteral("Código da Despesa Extra"),
                       atual, ds, QStringLiteral("COD_TCE"));
        break;
    }
    case 4:
    case 5: {
        TFListaOrc lista(_DM->pasta(), this);
        if (grid == 4) {
            // The search starts from the first four characters of the row's code: 17210101 gives
            // 1721, and a shorter code is used whole. Deductions start from a fixed "9" in a
            // disabled box, which the user cannot change.
            lista.edCodigo->setText(valor(ds, "CODRE").left(4));
        } else {
            lista.edCodigo->setText(QStringLiteral("9"));
            lista.edCodigo->setEnabled(false);
        }
        escolheDaLista(lista,
                       grid == 4 ? QStringLiteral("Código da Receita Orçamentária")
                                 : QStringLiteral("Códigos das Receitas de Dedução"),
                       valor(ds, "CODRE") + QStringLiteral(" - ") + valor(ds, "NOMRE"), ds, QStringLiteral("COD_TCE"));
        break;
    }
    default:
        break;
    }
}

void TFM9::confirmar()
{
    // When gravaPendentes returns false, _Gravar is not reached.
    if (gravaPendentes())
        _DM->_Gravar(true);
}

void TFM9::voltar()
{
    _DM->_Cancelar();
}
