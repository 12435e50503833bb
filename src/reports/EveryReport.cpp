/*
 * Numbers the annexes and the fleet tables in one list, annexes first, and lays them out in order
 * or on several threads. renderReport maps an index to its data module, checks the month or
 * period, and runs the module through render, which turns a std::exception or an empty result into
 * the text of aviso. renderEveryReportConcurrently shares out the indexes through one atomic
 * counter, with a connection for each thread.
 */
#include "reports/EveryReport.h"

#include "reports/AnnexPrinting.h"
#include "reports/FleetDataModule.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <exception>
#include <iterator>
#include <memory>
#include <mutex>

namespace {

// Only what is thrown while gerar runs is caught, so the data module is created inside the
// callable for its errors to end in aviso.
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

int everyReportCount()
{
    return static_cast<int>(AnnexPrinting::anexos().size() + FleetPrinting::quadros().size());
}

// With eight annexes, index 7 is "anexo8" and index 8 is "quadro1".
QString everyReportName(int indice)
{
    const int nAnexos = static_cast<int>(AnnexPrinting::anexos().size());
    return indice < nAnexos ? QStringLiteral("anexo%1").arg(indice + 1) : QStringLiteral("quadro%1").arg(indice - nAnexos + 1);
}

RenderedReport renderReport(Connection& host, const ReportChoice& escolha, int indice)
{
    const auto& anexos = AnnexPrinting::anexos();
    const int nAnexos = static_cast<int>(anexos.size());
    if (indice < nAnexos) {
        const int i = indice;
        AnnexPrinting logica(host);
        if (escolha.mes >= 1 && escolha.mes <= 12)
            logica.mesAlterado(escolha.mes);
        const auto tela = logica.telaSilenciosa(escolha.dataIni, escolha.dataFim, escolha.entidade);
        const QString nome = everyReportName(indice);
        const QString titulo = anexos[static_cast<size_t>(i)].first + QStringLiteral(" - ")
                               + anexos[static_cast<size_t>(i)].second;
        if (!tela)
            return {nome, titulo, std::nullopt, QStringLiteral("Escolha o Mês de Referência ou Informe um Período !")};
        const QString semDados = i == 7 ? QStringLiteral("Nenhum Decreto encontrado no período selecionado!")
                                        : QStringLiteral("Nenhuma informação para imprimir!");
        return render(nome, titulo, semDados, [&] {
            // criarAnexo gives nullptr past row 7, so using its result unchecked depends on the
            // switch covering each row of anexos().
            auto anexo = AnnexPrinting::criarAnexo(i, host);
            anexo->Tela = *tela;
            return anexo->gerar();
        });
    }
    const int i = indice - nAnexos;
    const auto& quadros = FleetPrinting::quadros();
    const QString nome = everyReportName(indice);
    const QString titulo =
        quadros[static_cast<size_t>(i)].first + QStringLiteral(" - ") + quadros[static_cast<size_t>(i)].second;
    // The last argument is false to keep the message box away: this function also runs on worker
    // threads, where no window may be opened.
    const auto filtro = FleetPrinting::filtro(escolha.dataIni, escolha.dataFim, escolha.mes, escolha.entidade, false);
    if (!filtro)
        return {nome, titulo, std::nullopt, QStringLiteral("Informe o mês de referência ou o período!")};
    return render(nome, titulo, QStringLiteral("Nenhuma informação para imprimir!"),
                  [&] { return FleetPrinting::criarQuadro(i, host)->gerar(*filtro); });
}

std::vector<RenderedReport> renderEveryReport(Connection& host, const ReportChoice& escolha)
{
    std::vector<RenderedReport> out;
    for (int i = 0; i < everyReportCount(); ++i)
        out.push_back(renderReport(host, escolha, i));
    return out;
}

void renderEveryReportConcurrently(Connection& host, const ReportChoice& escolha, int threads,
                                   const std::function<void(int, RenderedReport&)>& done)
{
    // The reports that take the longest over a year are taken first, so
    // that no thread is left with a long one alone at the end while the
    // others wait: the decrees, the commitments and the expenditure detail
    // (the most pages), the fleet's kilometres (the longest statement) and
    // items, then annexes III, IV and VII (several seconds each); the short
    // ones follow in the list's order and fill the threads' ends.
    static constexpr int kPrimeiros[] = {7, 0, 4, 9, 8, 2, 3, 6};
    std::vector<int> ordem;
    for (const int i : kPrimeiros)
        if (i < everyReportCount())
            ordem.push_back(i);
    // What kPrimeiros leaves out follows; with eleven reports the order is 7, 0, 4, 9, 8, 2, 3, 6,
    // 1, 5, 10.
    for (int i = 0; i < everyReportCount(); ++i)
        if (std::find(std::begin(kPrimeiros), std::end(kPrimeiros), i) == std::end(kPrimeiros))
            ordem.push_back(i);
    std::vector<std::unique_ptr<Connection>> proprias;
    std::vector<Connection*> conexoes{&host};
    // The caller's thread counts as one: 0 becomes 1 and opens nothing new, and 50 becomes 11,
    // with ten more connections to open.
    const int n = std::clamp(threads, 1, everyReportCount());
    for (int t = 1; t < n; ++t) {
        auto c = std::make_unique<Connection>(host.params());
        try {
            c->open();
        } catch (const std::exception&) {
            break;   // the reports run on the attachments already open
        }
        conexoes.push_back(c.get());
        proprias.push_back(std::move(c));
    }
    std::atomic<size_t> proximo{0};
    std::mutex falhaMutex;
    std::exception_ptr falha;
    auto trabalhar = [&](Connection& conexao) {
        // The increment hands out each position once, so no two threads take the same report, and
        // a thread that ends early takes the next one.
        for (size_t k = proximo++; k < ordem.size(); k = proximo++) {
            try {
                RenderedReport r = renderReport(conexao, escolha, ordem[k]);
                done(ordem[k], r);
            } catch (...) {
                // An exception leaving a thread's function would end the program, and one leaving
                // the call on the caller's thread would skip the waits below. The first is kept,
                // later ones are dropped, and the loop goes on with the next report.
                const std::lock_guard<std::mutex> lock(falhaMutex);
                if (!falha)
                    falha = std::current_exception();
            }
        }
    };
    std::vector<std::unique_ptr<QThread>> linhas;
    for (size_t t = 1; t < conexoes.size(); ++t) {
        Connection* c = conexoes[t];
        // c is captured by value because it ends with this pass of the loop; trabalhar can be held
        // by reference since the threads are waited for before it goes out of scope.
        linhas.emplace_back(QThread::create([&trabalhar, c] { trabalhar(*c); }));
        linhas.back()->start();
    }
    trabalhar(host);
    for (const auto& linha : linhas)
        linha->wait();
    if (falha)
        std::rethrow_exception(falha);
}

// An empty codigo equals the empty one of the consolidated item, so it needs no case of its own; 0
// does not match that item.
std::optional<EntidadeItem> entidadePorCodigo(Connection& host, std::optional<int> codigo)
{
    for (const EntidadeItem& e : listaEntidades(host))
        if (e.codigo == codigo)
            return e;
    return std::nullopt;
}
