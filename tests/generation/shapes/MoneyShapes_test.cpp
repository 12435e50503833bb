// No payment, commitment or balance vanishes or doubles, whatever shape the
// host's data takes: the demo of every layout year, with shapes a real host
// database holds added one at a time (Shapes.h), runs every money writer of
// its year, and each file must hold the rule of MoneyFiles.h (its amounts
// add up to the movements of the period, or it is refused with an error
// row; no court key twice).
//
// - PreparedDemoHoldsTheRule: the demo as prepared, every year.
// - FixedCases: every shape that ever broke the rule, on the target, year
//   and file where it did.
// - RandomShapes: a fixed seed's shapes and targets, in shards that ctest
//   runs side by side. ZOBE_SHAPES_SEED and ZOBE_SHAPES_COUNT choose others
//   (scripts/money-shapes.sh runs thousands); a failure prints the seed and
//   the case that replays it (ZOBE_SHAPES_CASE).

#include "MoneyFiles.h"
#include "Shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>

using namespace shapes;

namespace {

// The (shape, file, years) that still break the rule, each with why and an
// example (the year, the target, what the file holds and what its movements
// come to): the faults being mended on other branches first, then those the
// shapes found that nothing mends yet. A listed failure is tolerated (the
// fixed cases are skipped by name); a listed pair that holds again fails,
// so that it is taken out of the table. "demo" is the prepared demo itself,
// before any shape: a file listed so is tolerated whatever the shape.
struct StillFailing {
    const char* shape;
    const char* writer;
    std::vector<int> years;
    const char* why;
};

const std::vector<StillFailing> kStillFailing = {
    // Faults these shapes found that are not mended yet (none today): each
    // would drop or double money in a file that ends "Gerado com Sucesso".
};

const StillFailing* stillFailing(const QString& shape, const QString& writer, int year)
{
    for (const StillFailing& s : kStillFailing)
        if (shape == QLatin1String(s.shape) && writer == QLatin1String(s.writer)
            && std::find(s.years.begin(), s.years.end(), year) != s.years.end())
            return &s;
    return nullptr;
}

// A shape applied to a target of one year's prepared demo: the target
// given, or the one `pick` chooses among the shape's targets.
struct Mutation {
    QString shape;
    QString target;
    int year = 0;
    unsigned pick = 0;
};

std::string describe(const Mutation& m)
{
    return QStringLiteral("%1 [%2] %3").arg(m.shape, m.target).arg(m.year).toStdString();
}

// The outcome of the money files of a year after a mutation (none: the
// prepared demo as it is).
struct Outcome {
    std::vector<FileCheck> broken;          // failures not listed
    std::vector<FileCheck> listed;          // failures the table lists
    std::vector<QString> listedButHolding;  // listed pairs that hold now
};

// Runs the money files after the mutation; false when the shape has no
// target in the year's demo.
bool runMutation(Mutation& m, Outcome& o, const QStringList& onlyWriters = {})
{
    ShapeRun run(m.year);
    const QString shapeName = m.shape.isEmpty() ? QStringLiteral("demo") : m.shape;
    if (!m.shape.isEmpty()) {
        const Shape* shape = findShape(m.shape);
        if (!shape)
            throw std::runtime_error("no shape " + m.shape.toStdString());
        if (m.target.isEmpty()) {
            const QStringList targets = targetsOf(run.host(), *shape);
            if (targets.isEmpty())
                return false;
            m.target = targets[static_cast<int>(m.pick % static_cast<unsigned>(targets.size()))];
        }
        shape->apply(run.host(), m.target);
    }
    for (const MoneyFile* f : moneyFilesOf(m.year)) {
        const QString writer = QString::fromLatin1(f->writer);
        if (!onlyWriters.isEmpty() && !onlyWriters.contains(writer))
            continue;
        const FileCheck c = checkFile(run, *f);
        // A file that fails on the demo itself fails whatever the shape.
        const StillFailing* listed = stillFailing(shapeName, writer, m.year);
        if (!listed)
            listed = stillFailing(QStringLiteral("demo"), writer, m.year);
        if (!c.holds())
            (listed ? o.listed : o.broken).push_back(c);
        else if (listed && (m.shape.isEmpty() || !onlyWriters.isEmpty()))
            o.listedButHolding.push_back(writer);
    }
    return true;
}

void report(const Mutation& m, const Outcome& o, const std::string& replay)
{
    for (const FileCheck& c : o.broken)
        ADD_FAILURE() << describe(m) << " " << c.writer.toStdString() << ": " << c.error.toStdString() << replay;
    for (const FileCheck& c : o.listed)
        if (m.shape.isEmpty() || stillFailing(m.shape, c.writer, m.year))
            std::printf("still failing (kStillFailing): %s %s: %s\n", describe(m).c_str(), qPrintable(c.writer),
                        qPrintable(c.error));
}

} // namespace

TEST(MoneyShapes, PreparedDemoHoldsTheRule)
{
    for (int year = 2020; year <= 2026; ++year) {
        Mutation m{QString(), QString(), year};
        Outcome o;
        runMutation(m, o);
        report(m, o, "");
        for (const QString& w : o.listedButHolding)
            ADD_FAILURE() << "demo " << year << " " << w.toStdString() << " holds now: take it out of kStillFailing";
    }
}

// ---------------------------------------------------------------- fixed cases

// Every mutation that broke the rule once: the shape, its target, the year
// and the file where it did.
struct FixedCase {
    const char* shape;
    const char* target;
    int year;
    std::vector<const char*> writers; // the files it broke
};

const std::vector<FixedCase> kFixedCases = {
    {"NULL CONTA of a payment share", "801", 2020, {"GerarPagamentos"}},
    {"NULL CONTA of a payment share", "5001", 2020, {"GerarPagamentosRestos"}},
    {"NULL CONTA of a payment share", "5001", 2021, {"GerarPagamentosRestos"}},
    {"NULL CONTA of a payment share", "6006", 2022, {"GerarPagamentosRestos"}},
    {"NULL CONTA of a payment share", "811", 2022, {"GerarPagamentos"}},
    {"NULL CONTA of a payment share", "5001", 2023, {"GerarPagamentosRestos"}},
    {"NULL CONTA of a payment share", "5010", 2023, {"GerarEstornoPagamentoRestos"}},
    {"NULL CONTA of a payment share", "9501", 2023, {"GerarPagamentos"}},
    {"NULL CONTA of a payment share", "5010", 2024, {"GerarEstornoPagamentoRestos"}},
    {"NULL CONTA of a payment share", "6007", 2024, {"GerarPagamentosRestos"}},
    {"NULL CONTA of a payment share", "801", 2024, {"GerarPagamentos"}},
    {"NULL CONTA of a payment share", "803", 2024, {"GerarEstornoPagamento"}},
    {"NULL CONTA of a payment share", "6006", 2025, {"GerarPagamentosRestos"}},
    {"NULL CONTA of a payment share", "803", 2025, {"GerarEstornoPagamento"}},
    {"NULL CONTA of a payment share", "6006", 2026, {"GerarPagamentosRestos"}},
    {"NULL CONTA of a payment share", "6010", 2026, {"GerarEstornoPagamentoRestos"}},
    {"NULL CONTA of an entry", "9204", 2021, {"GerarReceitaExtra"}},
    {"NULL ORDPG_ANULA", "5004", 2024, {"GerarEstornoRetencaoRestos"}},
    {"NULL ORDPG_ANULA", "6007", 2025, {"GerarEstornoRetencaoRestos"}},
    {"invoice stored twice", "6001", 2023, {"GerarLiquidacaoRestos"}},
    {"invoice stored twice", "5001", 2024, {"GerarLiquidacaoRestos"}},
    {"invoice stored twice", "6001", 2025, {"GerarLiquidacaoRestos"}},
    {"invoice stored twice", "6001", 2026, {"GerarLiquidacaoRestos"}},
    {"missing DESCON", "801", 2020, {"GerarEstornoPagamento", "GerarPagamentos", "GerarReceitaExtra", "GerarSaldoInicial", "GerarSaldoMensal", "GerarTransfConcedida", "GerarTransfRecebida"}},
    {"missing DESCON", "5101", 2020, {"GerarEstornoPagamentoRestos", "GerarPagamentosRestos"}},
    {"missing DESCON", "5101", 2021, {"GerarEstornoPagamentoRestos", "GerarPagamentosRestos"}},
    {"missing DESCON", "5101", 2022, {"GerarEstornoPagamentoRestos", "GerarPagamentosRestos"}},
    {"missing DESCON", "6101", 2023, {"GerarEstornoPagamentoRestos", "GerarPagamentosRestos"}},
    {"missing DESCON", "9101", 2023, {"GerarSaldoInicial", "GerarSaldoMensal", "GerarSaldoMensalCoConciliado", "GerarTransfRecebida"}},
    {"missing DESCON", "5101", 2024, {"GerarEstornoPagamentoRestos", "GerarPagamentosRestos"}},
    {"missing DESCON", "801", 2024, {"GerarEstornoPagamento", "GerarPagamentos", "GerarSaldoInicial", "GerarSaldoMensal", "GerarSaldoMensalCoConciliado"}},
    {"missing DESCON", "5102", 2025, {"GerarEstornoPagamentoRestos", "GerarPagamentosRestos"}},
    {"missing DESCON", "801", 2025, {"GerarEstornoPagamento", "GerarPagamentos", "GerarSaldoInicial", "GerarSaldoMensal"}},
    {"missing DESCON", "5102", 2026, {"GerarEstornoPagamentoRestos", "GerarPagamentosRestos"}},
    {"missing DESCON", "801", 2026, {"GerarPagamentos", "GerarSaldoInicial", "GerarSaldoMensal"}},
    {"missing DESCON_DETALHE", "9101|1", 2021, {"GerarSaldoMensal"}},
    {"missing DESCON_DETALHE", "5101|1", 2020, {"GerarPagamentosRestos"}},
    {"missing DESCON_DETALHE", "5101|1", 2021, {"GerarPagamentosRestos"}},
    {"missing DESCON_DETALHE", "6101|1", 2022, {"GerarPagamentosRestos"}},
    {"missing DESCON_DETALHE", "801|1", 2022, {"GerarPagamentos"}},
    {"missing DESCON_DETALHE", "9101|1", 2022, {"GerarSaldoMensal", "GerarSaldoMensalCoConciliado"}},
    {"missing DESCON_DETALHE", "6103|1", 2023, {"GerarPagamentosRestos"}},
    {"missing DESCON_DETALHE", "5103|1", 2024, {"GerarPagamentosRestos"}},
    {"missing DESCON_DETALHE", "6102|1", 2025, {"GerarPagamentosRestos"}},
    {"missing DESCON_DETALHE", "5102|1", 2026, {"GerarPagamentosRestos"}},
    {"missing DESCON_DETALHE", "801|1", 2026, {"GerarPagamentos", "GerarSaldoMensal"}},
    {"missing DESDIS", "8001", 2020, {"GerarRestosInscritos"}},
    {"missing DESDIS", "8501", 2020, {"GerarEstornoPagamentoRestos", "GerarPagamentosRestos"}},
    {"missing DESDIS", "8501", 2020, {"GerarCancelamentoRestos", "GerarEstornoRetencaoRestos", "GerarRetencaoRestos"}},
    {"missing DESDIS", "1", 2021, {"GerarAtualizacaoOrcamentaria"}},
    {"missing DESDIS", "8501", 2021, {"GerarRestosInscritos"}},
    {"missing DESDIS", "8001", 2020, {"GerarLiquidacao"}},
    {"missing DESDIS", "8001", 2021, {"GerarLiquidacao"}},
    {"missing DESDIS", "8001", 2020, {"GerarEstornoPagamento", "GerarEstornoRetencao", "GerarLiquidacao", "GerarRetencao"}},
    {"missing DESDIS", "9500", 2020, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"missing DESDIS", "9501", 2020, {"GerarDespesaExtra"}},
    {"missing DESDIS", "8001", 2021, {"GerarEstornoPagamento", "GerarEstornoRetencao", "GerarLiquidacao", "GerarRetencao"}},
    {"missing DESDIS", "8502", 2021, {"GerarEstornoLiquidacaoRestos"}},
    {"missing DESDIS", "8501", 2021, {"GerarEstornoPagamentoRestos", "GerarPagamentosRestos"}},
    {"missing DESDIS", "9500", 2021, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"missing DESDIS", "9501", 2021, {"GerarDespesaExtra"}},
    {"missing DESDIS", "8601", 2021, {"GerarCancelamentoRestos", "GerarEstornoRetencaoRestos", "GerarRetencaoRestos"}},
    {"missing DESDIS", "1", 2022, {"GerarAtualizacaoOrcamentaria"}},
    {"missing DESDIS", "8001", 2022, {"GerarEmpenhos", "GerarEstorno", "GerarEstornoLiquidacao", "GerarEstornoPagamento", "GerarEstornoRetencao", "GerarLiquidacao", "GerarPagamentos", "GerarRetencao"}},
    {"missing DESDIS", "8501", 2022, {"GerarCancelamentoRestos", "GerarEstornoLiquidacaoRestos", "GerarEstornoPagamentoRestos", "GerarEstornoRetencaoRestos", "GerarPagamentosRestos", "GerarRetencaoRestos"}},
    {"missing DESDIS", "8501", 2022, {"GerarRestosInscritos"}},
    {"missing DESDIS", "9500", 2022, {"GerarEstornoDespesaExtra"}},
    {"missing DESDIS", "1", 2023, {"GerarAtualizacaoOrcamentaria"}},
    {"missing DESDIS", "3", 2023, {"GerarRestosInscritos"}},
    {"missing DESDIS", "8001", 2023, {"GerarEmpenhos", "GerarEstorno", "GerarEstornoLiquidacao", "GerarEstornoPagamento", "GerarEstornoRetencao", "GerarLiquidacao", "GerarPagamentos", "GerarRetencao"}},
    {"missing DESDIS", "8601", 2023, {"GerarCancelamentoRestos", "GerarEstornoLiquidacaoRestos", "GerarEstornoPagamentoRestos", "GerarEstornoRetencaoRestos", "GerarLiquidacaoRestos", "GerarPagamentosRestos", "GerarRetencaoRestos"}},
    {"missing DESDIS", "9500", 2022, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"missing DESDIS", "9501", 2022, {"GerarDespesaExtra"}},
    {"missing DESDIS", "9500", 2023, {"GerarDespesaExtra"}},
    {"missing DESDIS", "9501", 2023, {"GerarDespesaExtra"}},
    {"missing DESDIS", "2", 2024, {"GerarAtualizacaoOrcamentaria"}},
    {"missing DESDIS", "6611", 2024, {"GerarRestosInscritos"}},
    {"missing DESDIS", "8001", 2024, {"GerarEmpenhos", "GerarEstorno", "GerarEstornoLiquidacao", "GerarEstornoPagamento", "GerarEstornoRetencao", "GerarLiquidacao", "GerarPagamentos", "GerarRetencao"}},
    {"missing DESDIS", "8601", 2024, {"GerarCancelamentoRestos", "GerarEstornoLiquidacaoRestos", "GerarEstornoPagamentoRestos", "GerarEstornoRetencaoRestos", "GerarLiquidacaoRestos", "GerarPagamentosRestos", "GerarRetencaoRestos"}},
    {"missing DESDIS", "9500", 2024, {"GerarDespesaExtra"}},
    {"missing DESDIS", "9501", 2024, {"GerarDespesaExtra"}},
    {"missing DESDIS", "2", 2025, {"GerarAtualizacaoOrcamentaria"}},
    {"missing DESDIS", "2", 2025, {"GerarRestosInscritos"}},
    {"missing DESDIS", "8001", 2025, {"GerarEmpenhos", "GerarEstorno", "GerarEstornoLiquidacao", "GerarEstornoPagamento", "GerarEstornoRetencao", "GerarLiquidacao", "GerarPagamentos", "GerarRetencao"}},
    {"missing DESDIS", "8501", 2025, {"GerarCancelamentoRestos", "GerarEstornoLiquidacaoRestos", "GerarEstornoPagamentoRestos", "GerarEstornoRetencaoRestos", "GerarPagamentosRestos", "GerarRetencaoRestos"}},
    {"missing DESDIS", "9500", 2025, {"GerarEstornoDespesaExtra"}},
    {"missing DESDIS", "9501", 2025, {"GerarDespesaExtra"}},
    {"missing DESDIS", "8001", 2026, {"GerarEmpenhos", "GerarEstorno", "GerarEstornoLiquidacao", "GerarEstornoPagamento", "GerarEstornoRetencao", "GerarLiquidacao", "GerarPagamentos", "GerarRetencao"}},
    {"missing DESDIS", "8001", 2026, {"GerarRestosInscritos"}},
    {"missing DESDIS", "9500", 2026, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"missing DESDIS", "8501", 2026, {"GerarEstornoPagamentoRestos", "GerarPagamentosRestos"}},
    {"missing DESDIS", "9500", 2025, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"missing DESDIS", "9501", 2026, {"GerarDespesaExtra"}},
    {"missing DESFOR", "5001", 2020, {"GerarEstornoLiquidacaoRestos"}},
    {"missing DESFOR", "5001", 2020, {"GerarEstornoPagamentoRestos"}},
    {"missing DESFOR", "5001", 2021, {"GerarEstornoPagamentoRestos"}},
    {"missing DESFOR", "801", 2020, {"GerarEmpenhos", "GerarEstorno", "GerarEstornoPagamento", "GerarEstornoRetencao", "GerarLiquidacao", "GerarReceitaExtra", "GerarRetencao"}},
    {"missing DESFOR", "801", 2020, {"GerarRestosInscritos"}},
    {"missing DESFOR", "5001", 2021, {"GerarRestosInscritos"}},
    {"missing DESFOR", "801", 2021, {"GerarEmpenhos", "GerarEstorno", "GerarEstornoPagamento", "GerarEstornoRetencao", "GerarLiquidacao", "GerarReceitaExtra", "GerarRetencao"}},
    {"missing DESFOR", "5001", 2022, {"GerarRestosInscritos"}},
    {"missing DESFOR", "9502", 2022, {"GerarEmpenhos", "GerarLiquidacao"}},
    {"missing DESFOR", "6002", 2023, {"GerarRestosInscritos"}},
    {"missing DESFOR", "9502", 2023, {"GerarEmpenhos", "GerarLiquidacao"}},
    {"missing DESFOR", "803", 2024, {"GerarEmpenhos"}},
    {"missing DESFOR", "9803", 2024, {"GerarRestosInscritos"}},
    {"missing DESFOR", "5001", 2025, {"GerarEstornoLiquidacaoRestos", "GerarEstornoPagamentoRestos"}},
    {"missing DESFOR", "6001", 2025, {"GerarLiquidacaoRestos"}},
    {"missing DESFOR", "6002", 2025, {"GerarRestosInscritos"}},
    {"missing DESFOR", "801", 2025, {"GerarEmpenhos", "GerarEstorno", "GerarEstornoLiquidacao", "GerarEstornoPagamento", "GerarEstornoRetencao", "GerarLiquidacao"}},
    {"missing DESFOR", "9501", 2026, {"GerarEmpenhos", "GerarLiquidacao"}},
    {"missing DESFOR", "9803", 2026, {"GerarRestosInscritos"}},
    {"missing RECTAB", "1113.05.01.00", 2020, {"GerarRetencaoRestos"}},
    {"missing RECTAB", "2188010100", 2020, {"GerarReceitaExtra", "GerarRetencao"}},
    {"missing RECTAB", "1114.51.00.00", 2021, {"GerarRetencaoRestos"}},
    {"missing RECTAB", "2188030100", 2021, {"GerarReceitaExtra"}},
    {"missing RECTAB", "2188010100", 2023, {"GerarReceitaExtra"}},
    {"missing RECTAB", "2188030100", 2024, {"GerarReceitaExtra"}},
    {"missing RECTAB", "2188010100", 2025, {"GerarReceitaExtra"}},
    {"missing RECTAB of a deduction", "9517115111", 2020, {"GerarReceitaOrcamentaria"}},
    {"missing RECTAB of a deduction", "9517115111", 2021, {"GerarReceitaOrcamentaria"}},
    {"missing RECTAB of a deduction", "9517115111", 2022, {"GerarReceitaOrcamentaria"}},
    {"missing RECTAB of a deduction", "9517115111", 2023, {"GerarReceitaOrcamentaria"}},
    {"missing RECTAB of a deduction", "9517115111", 2024, {"GerarReceitaOrcamentaria"}},
    {"missing RECTAB of a deduction", "9517115111", 2025, {"GerarReceitaOrcamentaria"}},
    {"missing RECTAB of a deduction", "9517115111", 2026, {"GerarReceitaOrcamentaria"}},
    {"missing TABCATEC", "3.3.90.30.16", 2020, {"GerarEstornoLiquidacao", "GerarEstornoLiquidacaoRestos", "GerarLiquidacaoRestos"}},
    {"missing TABCATEC", "3.1.90.11.01", 2021, {"GerarEmpenhos", "GerarLiquidacao"}},
    {"missing TABCATEC", "3.3.90.30.16", 2021, {"GerarEstornoLiquidacao", "GerarEstornoLiquidacaoRestos", "GerarLiquidacaoRestos"}},
    {"missing TABCATEC", "3.1.90.11.01", 2022, {"GerarEmpenhos", "GerarLiquidacao"}},
    {"missing TABCATEC", "3.3.90.30.01", 2023, {"GerarEmpenhos", "GerarEstornoLiquidacaoRestos", "GerarLiquidacao", "GerarLiquidacaoRestos"}},
    {"missing TABCATEC", "3.3.90.30.01", 2024, {"GerarEmpenhos", "GerarEstornoLiquidacaoRestos", "GerarLiquidacao", "GerarLiquidacaoRestos"}},
    {"missing TABCATEC", "3.3.90.30.01", 2025, {"GerarEmpenhos", "GerarEstornoLiquidacaoRestos", "GerarLiquidacao", "GerarLiquidacaoRestos"}},
    {"missing TABCATEC", "3.3.90.30.01", 2026, {"GerarEmpenhos", "GerarEstornoLiquidacaoRestos", "GerarLiquidacao", "GerarLiquidacaoRestos"}},
    {"one share of a split reversed", "9902", 2020, {"GerarEstornoDespesaExtra"}},
    {"one share of a split reversed", "9901", 2020, {"GerarDespesaExtra"}},
    {"one share of a split reversed", "9902", 2020, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"one share of a split reversed", "9901", 2021, {"GerarDespesaExtra"}},
    {"one share of a split reversed", "9902", 2021, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"same-day retention and reversal", "6202", 2020, {"GerarEstornoRetencaoRestos"}},
    {"same-day retention and reversal", "5201", 2021, {"GerarEstornoRetencaoRestos"}},
    {"same-day retention and reversal", "5204", 2022, {"GerarEstornoRetencaoRestos"}},
    {"same-day retention and reversal", "5202", 2023, {"GerarEstornoRetencaoRestos"}},
    {"same-day retention and reversal", "6202", 2024, {"GerarEstornoRetencaoRestos"}},
    {"same-day retention and reversal", "6201", 2025, {"GerarEstornoRetencaoRestos"}},
    {"same-day retention and reversal", "9201", 2025, {"GerarEstornoReceitaExtra"}},
    {"same-day retention and reversal", "5201", 2026, {"GerarEstornoRetencaoRestos"}},
    {"same-day retention and reversal", "9201", 2026, {"GerarEstornoReceitaExtra"}},
    {"share split across accounts", "9902", 2025, {"GerarPagamentosRestos"}},
    {"missing DESCON", "801", 2020, {"GerarConciliacaoBancaria"}},
    {"missing DESCON", "801", 2021, {"GerarConciliacaoBancaria"}},
    {"missing DESCON", "801", 2022, {"GerarConciliacaoBancaria"}},
    {"missing DESCON", "801", 2023, {"GerarConciliacaoBancaria"}},
    {"missing DESCON", "801", 2024, {"GerarConciliacaoBancaria"}},
    {"missing DESCON", "801", 2025, {"GerarConciliacaoBancaria", "GerarMovimentacaoEntreContasBancarias"}},
    {"missing DESCON", "801", 2026, {"GerarConciliacaoBancaria", "GerarMovimentacaoEntreContasBancarias"}},
    {"missing DESCON_DETALHE", "801|1", 2020, {"GerarConciliacaoBancaria"}},
    {"missing DESCON_DETALHE", "801|1", 2021, {"GerarConciliacaoBancaria"}},
    {"missing DESCON_DETALHE", "801|1", 2022, {"GerarConciliacaoBancaria"}},
    {"missing DESCON_DETALHE", "801|1", 2023, {"GerarConciliacaoBancaria"}},
    {"missing DESCON_DETALHE", "801|1", 2024, {"GerarConciliacaoBancaria"}},
    {"missing DESCON_DETALHE", "801|1", 2025, {"GerarConciliacaoBancaria"}},
    {"missing DESCON_DETALHE", "801|1", 2026, {"GerarConciliacaoBancaria"}},
    {"bank-account detail stored twice", "801|1", 2020, {"GerarLancamentoContabil"}},
    {"bank-account detail stored twice", "801|1", 2021, {"GerarLancamentoContabil"}},
    {"bank-account detail of another type", "801|1", 2020, {"GerarLancamentoContabil"}},
    {"bank-account detail of another type", "801|1", 2021, {"GerarLancamentoContabil"}},
    {"missing DESDIS", "1", 2023, {"GerarAtualizacaoOrcamentaria"}},
    {"missing DESDIS", "9501", 2023, {"GerarDespesaExtra"}},
    {"missing DESDIS", "9501", 2025, {"GerarDespesaExtra"}},
    {"missing DESDIS", "9500", 2026, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"one share of a split reversed", "9902", 2021, {"GerarEstornoDespesaExtra"}},
    {"missing CONPLA_TCE", "821110000", 2020, {"GerarLancamentoContabil"}},
    {"missing CONPLA_TCE", "111111900", 2021, {"GerarLancamentoContabil"}},
    {"missing DESDIS", "9500", 2024, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"missing DESDIS", "8601", 2026, {"GerarCancelamentoRestos", "GerarEstornoLiquidacaoRestos", "GerarEstornoPagamentoRestos", "GerarEstornoRetencaoRestos", "GerarLiquidacaoRestos", "GerarPagamentosRestos", "GerarRetencaoRestos"}},
    {"NULL BALCO", "801", 2020, {"GerarSaldoInicial"}},
    {"NULL BALCO", "801", 2021, {"GerarSaldoInicial"}},
    {"NULL BALCO", "801", 2022, {"GerarSaldoInicial"}},
    {"NULL BALCO", "801", 2023, {"GerarSaldoInicial"}},
    {"NULL BALCO", "801", 2024, {"GerarSaldoInicial"}},
    {"NULL BALCO", "801", 2025, {"GerarSaldoInicial"}},
    {"NULL BALCO", "801", 2026, {"GerarSaldoInicial"}},
    {"missing TABEMPRESA", "1", 2022, {"GerarSaldoInicial"}},
    {"missing TABEMPRESA", "1", 2026, {"GerarSaldoInicial"}},
    {"NULL BALCO", "9391", 2020, {"GerarSaldoMensal"}},
    {"NULL BALCO", "9101", 2021, {"GerarSaldoMensal"}},
    {"NULL BALCO", "9391", 2022, {"GerarSaldoMensal", "GerarSaldoMensalCoConciliado"}},
    {"NULL BALCO", "9101", 2023, {"GerarSaldoMensal", "GerarSaldoMensalCoConciliado"}},
    {"NULL BALCO", "9391", 2024, {"GerarSaldoMensal", "GerarSaldoMensalCoConciliado"}},
    {"NULL BALCO", "9101", 2025, {"GerarSaldoMensal"}},
    {"NULL BALCO", "9391", 2026, {"GerarSaldoMensal"}},
    {"missing TABEMPRESA", "2", 2020, {"GerarTransfRecebida"}},
    {"missing TABEMPRESA", "2", 2023, {"GerarTransfRecebida", "GerarTransfConcedida"}},
    {"missing TABEMPRESA", "2", 2024, {"GerarTransfRecebida", "GerarTransfConcedida"}},
    {"missing TABEMPRESA", "2", 2026, {"GerarTransfRecebida", "GerarTransfConcedida"}},
    {"missing TABEMPRESA", "1", 2022, {"GerarSaldoMensal", "GerarSaldoMensalCoConciliado"}},
    {"missing TABEMPRESA", "1", 2025, {"GerarSaldoMensal"}},
    {"missing TABEMPRESA", "1", 2023, {"GerarConciliacaoBancaria"}},
    {"missing TABEMPRESA", "1", 2026, {"GerarConciliacaoBancaria"}},
    {"NULL EXTRA of an appropriation", "8001", 2020, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"NULL EXTRA of an appropriation", "8001", 2021, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"NULL EXTRA of an appropriation", "8001", 2022, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"NULL EXTRA of an appropriation", "8001", 2023, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"NULL EXTRA of an appropriation", "8001", 2024, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"NULL EXTRA of an appropriation", "8001", 2025, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"NULL EXTRA of an appropriation", "8001", 2026, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"NULL NEMPG of a payment share", "801", 2020, {"GerarPagamentos"}},
    {"NULL NUMSUB of a payment share", "801", 2020, {"GerarPagamentos"}},
    {"missing RECDIS of a retention", "8101", 2020, {"GerarRetencao", "GerarEstornoRetencao"}},
    {"missing ORDPAG of a payment reversal", "803", 2020, {"GerarEstornoPagamento"}},
    {"NULL NEMPG of a payment share", "801", 2021, {"GerarPagamentos"}},
    {"NULL NUMSUB of a payment share", "801", 2021, {"GerarPagamentos"}},
    {"missing RECDIS of a retention", "8101", 2021, {"GerarRetencao", "GerarEstornoRetencao"}},
    {"missing ORDPAG of a payment reversal", "803", 2021, {"GerarEstornoPagamento"}},
    {"NULL NEMPG of a payment share", "801", 2022, {"GerarPagamentos"}},
    {"NULL NUMSUB of a payment share", "801", 2022, {"GerarPagamentos"}},
    {"missing RECDIS of a retention", "8101", 2022, {"GerarRetencao", "GerarEstornoRetencao"}},
    {"missing ORDPAG of a payment reversal", "803", 2022, {"GerarEstornoPagamento"}},
    {"NULL NEMPG of a payment share", "801", 2023, {"GerarPagamentos"}},
    {"NULL NUMSUB of a payment share", "801", 2023, {"GerarPagamentos"}},
    {"missing RECDIS of a retention", "8101", 2023, {"GerarRetencao", "GerarEstornoRetencao"}},
    {"missing ORDPAG of a payment reversal", "803", 2023, {"GerarEstornoPagamento"}},
    {"NULL NEMPG of a payment share", "801", 2024, {"GerarPagamentos"}},
    {"NULL NUMSUB of a payment share", "801", 2024, {"GerarPagamentos"}},
    {"missing RECDIS of a retention", "8101", 2024, {"GerarRetencao", "GerarEstornoRetencao"}},
    {"missing ORDPAG of a payment reversal", "803", 2024, {"GerarEstornoPagamento"}},
    {"NULL NEMPG of a payment share", "801", 2025, {"GerarPagamentos"}},
    {"NULL NUMSUB of a payment share", "801", 2025, {"GerarPagamentos"}},
    {"missing RECDIS of a retention", "8101", 2025, {"GerarRetencao", "GerarEstornoRetencao"}},
    {"missing ORDPAG of a payment reversal", "803", 2025, {"GerarEstornoPagamento"}},
    {"NULL NEMPG of a payment share", "801", 2026, {"GerarPagamentos"}},
    {"NULL NUMSUB of a payment share", "801", 2026, {"GerarPagamentos"}},
    {"missing RECDIS of a retention", "8101", 2026, {"GerarRetencao", "GerarEstornoRetencao"}},
    {"missing ORDPAG of a payment reversal", "803", 2026, {"GerarEstornoPagamento"}},
};

// The fixed cases of a layout year, one program each: a case's shape is
// applied to a fresh copy of the demo and its files are checked. A case
// whose files all fail as kStillFailing says is skipped by name (the
// year's test is skipped when every failure it met is listed).
class FixedCases : public ::testing::TestWithParam<int> {};

TEST_P(FixedCases, Hold)
{
    const int year = GetParam();
    std::string listed;
    int cases = 0;
    for (const FixedCase& c : kFixedCases) {
        if (c.year != year)
            continue;
        ++cases;
        Mutation m{QString::fromLatin1(c.shape), QString::fromUtf8(c.target), c.year};
        QStringList writers;
        for (const char* w : c.writers)
            writers << QString::fromLatin1(w);
        Outcome o;
        ASSERT_TRUE(runMutation(m, o, writers)) << describe(m) << ": no such target";
        report(m, o, "");
        // An entry of kStillFailing covers every target of its shape in its
        // years: one target may hold while another still fails, so a
        // holding case is told, not failed.
        for (const QString& w : o.listedButHolding)
            std::printf("holds now (listed in kStillFailing): %s %s\n", describe(m).c_str(), qPrintable(w));
        for (const FileCheck& f : o.listed)
            listed += "\n  " + describe(m) + " " + f.writer.toStdString() + ": " + f.error.toStdString();
    }
    std::printf("%d fixed cases of %d\n", cases, year);
    if (!listed.empty() && !HasFailure())
        GTEST_SKIP() << "still failing, listed in kStillFailing:" << listed;
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, FixedCases, ::testing::Range(2020, 2027),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });

// ------------------------------------------------------------- random shapes

namespace {

constexpr unsigned kSeed = 20261215;
constexpr int kCount = 160;   // mutations a CI run tries
constexpr int kShards = 4;    // ctest runs them side by side

unsigned envNumber(const char* name, unsigned fallback)
{
    bool ok = false;
    const unsigned v = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? v : fallback;
}

// The mutation of case `index` of a seed: a generator of its own per case,
// so any case replays alone.
Mutation drawMutation(unsigned seed, int index)
{
    std::mt19937 rng(seed ^ (0x9e3779b9u * static_cast<unsigned>(index + 1)));
    Mutation m;
    m.year = 2020 + static_cast<int>(rng() % 7);
    const std::vector<Shape>& shapes = allShapes();
    m.shape = QString::fromLatin1(shapes[rng() % shapes.size()].name);
    m.pick = static_cast<unsigned>(rng());
    return m;
}

} // namespace

class RandomShapes : public ::testing::TestWithParam<int> {};

TEST_P(RandomShapes, Hold)
{
    const unsigned seed = envNumber("ZOBE_SHAPES_SEED", kSeed);
    const int count = static_cast<int>(envNumber("ZOBE_SHAPES_COUNT", kCount));
    const int shards = static_cast<int>(envNumber("ZOBE_SHAPES_SHARDS", kShards));
    const int shard = static_cast<int>(envNumber("ZOBE_SHAPES_SHARD", static_cast<unsigned>(GetParam())));
    const int only = qEnvironmentVariableIsSet("ZOBE_SHAPES_CASE") ? qEnvironmentVariableIntValue("ZOBE_SHAPES_CASE") : -1;
    if (shard >= shards)
        GTEST_SKIP() << "shard " << shard << " of " << shards;
    int tried = 0;
    for (int i = shard; i < count; i += shards) {
        if (only >= 0 && i != only)
            continue;
        Mutation m = drawMutation(seed, i);
        Outcome o;
        if (!runMutation(m, o))
            continue;
        ++tried;
        const std::string replay = " (replay: ZOBE_SHAPES_SEED=" + std::to_string(seed) + " ZOBE_SHAPES_CASE="
                                   + std::to_string(i) + ")";
        report(m, o, replay);
    }
    std::printf("seed %u, shard %d of %d: %d mutations\n", seed, shard, shards, tried);
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, RandomShapes, ::testing::Range(0, kShards));
