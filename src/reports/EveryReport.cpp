#include "reports/EveryReport.h"

#include "reports/AnnexPrinting.h"
#include "reports/FleetDataModule.h"

#include <exception>

namespace {

template <class Gerar>
RenderedReport render(const QString& nome, const QString& titulo, const QString& semDados, Gerar&& gerar)
{
    RenderedReport r;
    r.nome = nome;
    r.titulo = titulo;
    try {
        r.documento = gerar();
        if (!r.documento)
            r.aviso = semDados;
    } catch (const std::exception& e) {
        r.aviso = QString::fromUtf8(e.what());
    }
    return r;
}

} // namespace

std::vector<RenderedReport> renderEveryReport(Connection& host, const ReportChoice& escolha)
{
    std::vector<RenderedReport> out;
    AnnexPrinting logica(host);
    if (escolha.mes >= 1 && escolha.mes <= 12)
        logica.mesAlterado(escolha.mes);
    const auto tela = logica.telaSilenciosa(escolha.dataIni, escolha.dataFim, escolha.entidade);
    const auto& anexos = AnnexPrinting::anexos();
    for (int i = 0; i < static_cast<int>(anexos.size()); ++i) {
        const QString nome = QStringLiteral("anexo%1").arg(i + 1);
        const QString titulo = anexos[static_cast<size_t>(i)].first + QStringLiteral(" - ")
                               + anexos[static_cast<size_t>(i)].second;
        if (!tela) {
            out.push_back({nome, titulo, std::nullopt,
                           QStringLiteral("Escolha o Mês de Referência ou Informe um Período !")});
            continue;
        }
        const QString semDados = i == 7 ? QStringLiteral("Nenhum Decreto encontrado no período selecionado!")
                                        : QStringLiteral("Nenhuma informação para imprimir!");
        out.push_back(render(nome, titulo, semDados, [&] {
            auto anexo = AnnexPrinting::criarAnexo(i, host);
            anexo->Tela = *tela;
            return anexo->gerar();
        }));
    }
    const auto filtro =
        FleetPrinting::filtro(escolha.dataIni, escolha.dataFim, escolha.mes, escolha.entidade, false);
    const auto& quadros = FleetPrinting::quadros();
    for (int i = 0; i < static_cast<int>(quadros.size()); ++i) {
        const QString nome = QStringLiteral("quadro%1").arg(i + 1);
        const QString titulo = quadros[static_cast<size_t>(i)].first + QStringLiteral(" - ")
                               + quadros[static_cast<size_t>(i)].second;
        if (!filtro) {
            out.push_back({nome, titulo, std::nullopt, QStringLiteral("Informe o mês de referência ou o período!")});
            continue;
        }
        out.push_back(render(nome, titulo, QStringLiteral("Nenhuma informação para imprimir!"), [&] {
            return FleetPrinting::criarQuadro(i, host)->gerar(*filtro);
        }));
    }
    return out;
}

std::optional<EntidadeItem> entidadePorCodigo(Connection& host, std::optional<int> codigo)
{
    for (const EntidadeItem& e : listaEntidades(host))
        if (e.codigo == codigo)
            return e;
    return std::nullopt;
}
