#include "relationships/gui/TFrmRelacionarFonte.h"

#include "relationships/TDM_RelacionarFonte.h"
#include "relationships/gui/PickList.h"
#include "relationships/gui/TFLista.h"

#include <QLabel>

TFrmRelacionarFonte::TFrmRelacionarFonte(Connection& connection, const QString& pasta, QWidget* parent)
    : TFrmRelacionarFonte(new TDM_RelacionarFonte(connection, pasta), parent)
{
}

TFrmRelacionarFonte::TFrmRelacionarFonte(TDM_RelacionarFonte* dm, QWidget* parent)
    : RelacionamentoCodigoTCEWindow(dm,
                                    {{QStringLiteral("VINCODIGO_TCE"), QStringLiteral(" SAGRES "), 80, false, true, true},
                                     {QStringLiteral("CODIGO"), QStringLiteral(" Código"), 90, true, false, false},
                                     {QStringLiteral("DESCRICAO"), QStringLiteral(" Descrição"), 360, true, false, false}},
                                    parent),
      _DM(dm)
{
    setObjectName(QStringLiteral("FrmRelacionarFonte"));
    setWindowTitle(QStringLiteral("Relacionamento dos Vinculos de Aplicação com a Tabelas do SAGRES"));
    pNome->setText(QStringLiteral("   Relação de Vinculos de Aplicação"));
    resize(700, 480);
    setAjuda(210);
}

void TFrmRelacionarFonte::abrirPesquisa()
{
    TFLista lista(_DM->pasta(), this);
    lista.LISTA = QStringLiteral("01");
    escolheDaLista(lista, QStringLiteral("01 - Relação de Vinculos de Aplicação"),
                   linhaAtual(QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")), _DM->cdsFonte,
                   QStringLiteral("VINCODIGO_TCE"), true);
    _DM->carregaTabelaTCE();
}
