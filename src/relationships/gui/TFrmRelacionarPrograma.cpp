#include "relationships/gui/TFrmRelacionarPrograma.h"

#include "relationships/TDM_RelacionarPrograma.h"
#include "relationships/gui/PickList.h"
#include "relationships/gui/TFLista.h"

#include <QLabel>

TFrmRelacionarPrograma::TFrmRelacionarPrograma(Connection& connection, const QString& pasta, QWidget* parent)
    : TFrmRelacionarPrograma(new TDM_RelacionarPrograma(connection, pasta), parent)
{
}

TFrmRelacionarPrograma::TFrmRelacionarPrograma(TDM_RelacionarPrograma* dm, QWidget* parent)
    : RelacionamentoCodigoTCEWindow(
          dm,
          {{QStringLiteral("OBJ_MILENIO"), QStringLiteral(" OBJ Milênio"), 100, false, true, true},
           {QStringLiteral("PROGRAMA"), QStringLiteral(" Programa"), 80, true, false, false},
           {QStringLiteral("NOME"), QStringLiteral(" Descrição do Programa"), 420, true, false, false}},
          parent),
      _DM(dm)
{
    setObjectName(QStringLiteral("FrmRelacionarPrograma"));
    setWindowTitle(QStringLiteral("Informe o Objetivo do Milênio"));
    pNome->setText(QStringLiteral("   Relação de Programas do PPA"));
    resize(760, 480);
}

void TFrmRelacionarPrograma::abrirPesquisa()
{
    TFLista lista(_DM->pasta(), this);
    lista.LISTA = QStringLiteral("37");
    const bool escolhido = escolheDaLista(lista, QStringLiteral("37 - Tipos de Objetivo do Milênio"),
                                          linhaAtual(QStringLiteral("PROGRAMA"), QStringLiteral("NOME")),
                                          _DM->cdsPrograma, QStringLiteral("OBJ_MILENIO"));
    // The list may just have created the court file with its built-in rows.
    if (escolhido)
        _DM->carregaTabelaTCE();
}
