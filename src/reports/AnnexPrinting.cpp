/*
 * Turns what was picked for an annex, a month or two dates plus an entity, into the AnnexTela it
 * is printed with, and creates the data module for a row of the annex list. mesAlterado keeps the
 * month and its dates in the object and telaSilenciosa reads them later, so it must be called
 * before a period can come from a month. tela adds only the message to that check.
 */
#include "reports/AnnexPrinting.h"

#include "platform/db/Query.h"
#include "platform/services/MessageService.h"
#include "reports/TdmAnexoBens.h"
#include "reports/TdmAnexoDecretos.h"
#include "reports/TdmAnexoEmpenhos.h"
#include "reports/TdmAnexoExtra.h"
#include "reports/TdmAnexoExtraDetalhes.h"
#include "reports/TdmAnexoQDD.h"
#include "reports/TdmAnexoRestos.h"
#include "reports/TdmAnexoRestosFornecedor.h"

AnnexPrinting::AnnexPrinting(Connection& host) : m_host(host) {}

// A row's position is its number in criarAnexo, so adding or moving a row here needs the same
// change in that switch.
const std::vector<std::pair<QString, QString>>& AnnexPrinting::anexos()
{
    static const std::vector<std::pair<QString, QString>> lista{
        {QStringLiteral("ANEXO I"), QStringLiteral("Relação de Empenhos Emitidos no Exercício")},
        {QStringLiteral("ANEXO II"), QStringLiteral("Relação dos Restos a Pagar no Exercício")},
        {QStringLiteral("ANEXO III"), QStringLiteral("Relação dos Restos a Pagar por Fornecedor")},
        {QStringLiteral("ANEXO IV"), QStringLiteral("Bens Incorporados")},
        {QStringLiteral("ANEXO V"), QStringLiteral("Quadro de Detalhamento da Despesa")},
        {QStringLiteral("ANEXO VI"), QStringLiteral("Demons. Origem e Apli. Rec. não Consignados no Orçamento")},
        {QStringLiteral("ANEXO VII"),
         QStringLiteral("Demons. Origem e Apli. Rec. não Consignados no Orçamento (Detalhado)")},
        {QStringLiteral("ANEXO VIII"), QStringLiteral("Emissão dos Decretos")},
    };
    return lista;
}

std::unique_ptr<AnnexDataModule> AnnexPrinting::criarAnexo(int linha, Connection& host)
{
    switch (linha) {
    case 0: return std::make_unique<TdmAnexoEmpenhos>(host);
    case 1: return std::make_unique<TdmAnexoRestos>(host);
    case 2: return std::make_unique<TdmAnexoRestosFornecedor>(host);
    case 3: return std::make_unique<TdmAnexoBens>(host);
    case 4: return std::make_unique<TdmAnexoQDD>(host);
    case 5: return std::make_unique<TdmAnexoExtra>(host);
    case 6: return std::make_unique<TdmAnexoExtraDetalhes>(host);
    case 7: return std::make_unique<TdmAnexoDecretos>(host);
    default: return nullptr;
    }
}

// The month is stored before it is checked: after 3 and then 0, DtIni and DtFim still hold March,
// but m_mes is 0 and telaSilenciosa does not use them.
void AnnexPrinting::mesAlterado(int mes)
{
    m_mes = mes;
    if (mes < 1 || mes > 12)
        return;
    const int exercicio = m_host.scalar(QStringLiteral("SELECT MEXER FROM CADCLI")).asString().trimmed().toInt();
    if (exercicio <= 0)
        return;
    const QDate primeiro(exercicio, mes, 1);
    // In exercise 2024, month 1 runs from the 2nd to the 31st and month 2 from the 1st to the
    // 29th; one month on and one day back finds the last day in leap years too.
    DtIni = mes == 1 ? primeiro.addDays(1) : primeiro;
    DtFim = primeiro.addMonths(1).addDays(-1);
}

std::optional<AnnexTela> AnnexPrinting::telaSilenciosa(const QDate& dataIni, const QDate& dataFim,
                                                       const EntidadeItem& entidade) const
{
    AnnexTela t;
    t.mes = m_mes;
    t.empresa = entidade.codigo;
    t.entidadeNome = entidade.nome;
    // Both dates must be valid for the period to win; with one alone the chosen month is used.
    // t.mes carries m_mes in either case.
    if (dataIni.isValid() && dataFim.isValid()) {
        t.dtIni = dataIni;
        t.dtFim = dataFim;
    } else if (m_mes >= 1 && m_mes <= 12 && DtIni.isValid()) {
        t.dtIni = DtIni;
        t.dtFim = DtFim;
    } else {
        return std::nullopt;
    }
    return t;
}

std::optional<AnnexTela> AnnexPrinting::tela(const QDate& dataIni, const QDate& dataFim, const EntidadeItem& entidade)
{
    auto t = telaSilenciosa(dataIni, dataFim, entidade);
    if (!t)
        messages().show({QStringLiteral("Atenção"), QStringLiteral("Escolha o Mês de Referência ou Informe um Período !"),
                         MsgIcon::Information, BtnOk, BtnOk});
    return t;
}
