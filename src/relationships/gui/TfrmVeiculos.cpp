#include "relationships/gui/TfrmVeiculos.h"

#include "relationships/CourtCodeTables.h"
#include "relationships/TDM_Veiculo.h"
#include "relationships/gui/PickList.h"
#include "relationships/gui/TFLista.h"
#include "relationships/gui/TfrmPsqFornecedor.h"

#include <QHBoxLayout>
#include <QLabel>

TfrmVeiculos::TfrmVeiculos(Connection& connection, QWidget* parent)
    : TfrmVeiculos(new TDM_Veiculo(connection), parent)
{
}

TfrmVeiculos::TfrmVeiculos(TDM_Veiculo* dm, QWidget* parent)
    : SingleTableWindow(dm,
                        {{QStringLiteral("PLACA"), QStringLiteral("Placa"), 80, true, false, false},
                         {QStringLiteral("MODELO"), QStringLiteral("Descrição"), 300, true, false, false},
                         {QStringLiteral("ANOMOD"), QStringLiteral("Ano"), 60, false, true, false},
                         {QStringLiteral("VINCULO_TCE"), QStringLiteral("Modelo TCE"), 100, false, true, false},
                         {QStringLiteral("CODIF_TERCEIRO"), QStringLiteral("Proprietário"), 100, false, true, false}},
                        parent),
      _DM(dm)
{
    setObjectName(QStringLiteral("frmVeiculos"));
    setWindowTitle(QStringLiteral("Veículos"));
    pNome->setText(QStringLiteral("  Relacionar Modelo TCE/Identificação dos Proprietários dos Veículos Locados"));
    barraInferior()->insertWidget(1, new QLabel(QStringLiteral("F2 - para Localizar Modelo TCE"), this));
    barraInferior()->insertWidget(2, new QLabel(QStringLiteral("    F3 - para Localizar Proprietário"), this));
    resize(820, 440);
    connect(DBGrid1, &TDBGrid::functionKey, this, [this](int key) { protegido([this, key] { _Abrir_Pesquisa(key); }); });
}

void TfrmVeiculos::_Abrir_Pesquisa(int key)
{
    ClientDataSet& ds = _DM->cdsVeiculo;
    if (key == Qt::Key_F2) {
        TFLista lista(CourtCodeTables::pasta(), this);
        lista.LISTA = QStringLiteral("24");
        escolheDaLista(lista, QStringLiteral("24 - Tabela de Modelo de Veículos"),
                       ds.fieldByName(QStringLiteral("PLACA")).asString().trimmed() + QStringLiteral(" - ")
                           + ds.fieldByName(QStringLiteral("MODELO")).asString().trimmed(),
                       ds, QStringLiteral("VINCULO_TCE"));
    } else if (key == Qt::Key_F3) {
        TfrmPsqFornecedor::escolheProprietario(_DM->conexao(), ds, this);
    }
}
