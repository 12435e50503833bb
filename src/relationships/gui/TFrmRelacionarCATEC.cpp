#include "relationships/gui/TFrmRelacionarCATEC.h"

#include "controls/DataSource.h"
#include "controls/TDBGrid.h"
#include "relationships/TDM_RelacionarCATEC.h"
#include "relationships/gui/TFListaCATEC.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

TFrmRelacionarCATEC::TFrmRelacionarCATEC(Connection& connection, const QString& pasta, int exercicio, QWidget* parent)
    : ScreenWindow(parent), _DM(new TDM_RelacionarCATEC(connection, pasta, exercicio, this))
{
    setObjectName(QStringLiteral("FrmRelacionarCATEC"));
    setWindowTitle(QStringLiteral("Relacionamento das Categorias Econômicas - SAGRES"));
    pNome->setText(QStringLiteral("   Relação de Categorias Econômicas Utilizadas"));
    resize(1060, 510);

    dsCATEC = new DataSource(&_DM->cdsCATEC, this);
    vigiaAlteracoes(_DM->cdsCATEC);
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setScheme(TDBGrid::Scheme::Khaki);
    DBGrid1->setColumns({{QStringLiteral("CATEC"), QStringLiteral("Categoria ZOBE"), 110, true, false, false},
                         {QStringLiteral("ELEMENTO"), QStringLiteral("Elem."), 48, true, false, false},
                         {QStringLiteral("DESDOBRO"), QStringLiteral("Desd."), 48, true, false, false},
                         {QStringLiteral("NOME"), QStringLiteral("Descrição da Categoria ZOBE"), 380, true, false, false},
                         {QStringLiteral("COD_TCE"), QStringLiteral("Categoria TCE"), 110, false, true, false},
                         {QStringLiteral("NDESDO_TCE"), QStringLiteral("Descrição da Categoria TCE"), 300, true, false, false}});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setDataSource(dsCATEC);
    // An empty code, or one the court's table lacks for the element, in red;
    // the current cell orange (red when its code is empty).
    DBGrid1->setCellPainter([this](const RecordView& row, const QString& field, bool current, TDBGrid::CellLook& look) {
        const bool codigo = field == QLatin1String("COD_TCE");
        const bool vazio = TDM_RelacionarCATEC::codigoVazio(row[QStringLiteral("COD_TCE")].asString());
        if (current) {
            look.background = codigo && vazio ? QColor(0xFF, 0x00, 0x00) : QColor(0xFF, 0xB6, 0x6C);
            look.text = Qt::black;
            look.bold = true;
        } else if (codigo && _DM->codigoInvalido(TDM_RelacionarCATEC::elementoDaLinha(row), row[QStringLiteral("COD_TCE")].asString())) {
            look.background = QColor(0xFF, 0x80, 0x80);
        }
    });
    corpo()->addWidget(DBGrid1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction(QStringLiteral("Limpara Categoria TCE"), this, [this] { protegido([this] { _DM->_Limpar(); }); });
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->exec(DBGrid1->viewport()->mapToGlobal(p)); });

    auto* painel = new QHBoxLayout;
    BitClassificar = new QPushButton(QStringLiteral("Classificação Automática"), this);
    BitClassificar->setObjectName(QStringLiteral("BitClassificar"));
    BitClassificar->setAutoDefault(false);
    painel->addWidget(BitClassificar);
    painel->addStretch(1);
    corpo()->addLayout(painel);
    connect(BitClassificar, &QPushButton::clicked, this, [this] {
        protegido([this] {
            if (gravaPendentes())
                _DM->_Classificar();
        });
    });

    barraInferior()->insertWidget(1, new QLabel(QStringLiteral("Setas de Direção = Navegação"), this));
    barraInferior()->insertWidget(2, new QLabel(QStringLiteral("    F2 (Duplo Clique)- para Localizar TCE"), this));
    btnOK->setText(QStringLiteral("&Salvar"));
    btncancelar->setText(QStringLiteral("Cancelar"));

    connect(DBGrid1, &TDBGrid::functionKey, this, [this](int key) {
        if (key == Qt::Key_F2)
            protegido([this] { _Abrir_Pesquisa(); });
    });
    connect(DBGrid1, &TDBGrid::rowActivated, this, [this] { protegido([this] { _Abrir_Pesquisa(); }); });
}

void TFrmRelacionarCATEC::abrir()
{
    _DM->_Show();
    DBGrid1->setFocus();
}

void TFrmRelacionarCATEC::_Abrir_Pesquisa()
{
    ClientDataSet& ds = _DM->cdsCATEC;
    if (!ds.isActive() || ds.isEmpty())
        return;
    if (!gravaPendentes())
        return;
    TFListaCATEC lista(this);
    lista.pNome->setText(QStringLiteral(" Relação de Categorias Econômicas"));
    const QString catec = ds.value(QStringLiteral("CATEC")).asString();
    lista.ELEMENTO = TDM_RelacionarCATEC::elementoDe(catec, ds.value(QStringLiteral("ELEMENTO")).asString());
    lista.DESDOBRO = TDM_RelacionarCATEC::desdobroDe(catec, ds.value(QStringLiteral("DESDOBRO")).asString());
    lista._ARQUIVO = _DM->caminhoArquivo();
    lista.lblStatus->setText(ds.value(QStringLiteral("CATEC")).asString().trimmed() + QStringLiteral(" - ELEMENTO (")
                             + lista.ELEMENTO + QStringLiteral(")  ") + ds.value(QStringLiteral("NOME")).asString().trimmed());
    lista.abrir();
    if (lista.exec() == QDialog::Accepted)
        _DM->escolhe(lista.subEscolhido());
}

void TFrmRelacionarCATEC::confirmar()
{
    if (gravaPendentes())
        _DM->_Salvar();
}

void TFrmRelacionarCATEC::voltar()
{
    _DM->_Cancelar();
}
