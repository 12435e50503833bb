#include "relationships/gui/TfrmMaquinas.h"

#include "relationships/TDM_Maquina.h"
#include "relationships/gui/TfrmPsqFornecedor.h"

#include <QHBoxLayout>
#include <QLabel>

TfrmMaquinas::TfrmMaquinas(Connection& connection, QWidget* parent)
    : TfrmMaquinas(new TDM_Maquina(connection), parent)
{
}

TfrmMaquinas::TfrmMaquinas(TDM_Maquina* dm, QWidget* parent)
    : SingleTableWindow(dm,
                        {{QStringLiteral("SEQUENCIA"), QStringLiteral("Código"), 70, true, false, false},
                         {QStringLiteral("MODELO"), QStringLiteral("Descrição (Modelo)"), 320, true, false, false},
                         {QStringLiteral("ANO"), QStringLiteral("Ano"), 60, false, true, false},
                         {QStringLiteral("CODIF_TERCEIRO"), QStringLiteral("Proprietário"), 100, false, true, false}},
                        parent),
      _DM(dm)
{
    setObjectName(QStringLiteral("frmMaquinas"));
    setWindowTitle(QStringLiteral("Máquinas"));
    pNome->setText(QStringLiteral("  Identificação dos Proprietários das Máquinas Locadas"));
    barraInferior()->insertWidget(1, new QLabel(QStringLiteral("F2 - para Localizar Proprietário"), this));
    resize(720, 420);
    connect(DBGrid1, &TDBGrid::functionKey, this, [this](int key) { protegido([this, key] { _Abrir_Pesquisa(key); }); });
}

void TfrmMaquinas::_Abrir_Pesquisa(int key)
{
    if (key == Qt::Key_F2)
        TfrmPsqFornecedor::escolheProprietario(_DM->conexao(), _DM->cdsMaquina, this);
}
