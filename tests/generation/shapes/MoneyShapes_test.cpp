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
// - ShapeCases: the table of every (shape, target, year): the shapes listed
//   by hand (Shapes.cpp) and those drawn from the writers' own queries
//   (deriveShapes), each on every target it has in the year's demo. CI runs
//   a fixed sample of it (every n-th case, about kCount of them, in kShards
//   shards side by side); ZOBE_SHAPES_ALL=1 runs every case,
//   ZOBE_SHAPES_SEED and ZOBE_SHAPES_COUNT draw cases at random
//   (scripts/money-shapes.sh runs either, in as many processes as asked); a
//   failure prints the line that replays it (ZOBE_SHAPES_CASE).
//
// A case proves something only where its mutation changed a row the checked
// file reads in its period: the writer's record source returns other rows
// than on the prepared demo, or the run logged error rows. A file that holds
// the rule with neither is counted as vacuous, not as a pass. A shape the
// database refuses (a row other rows point at through a foreign key, a
// unique key stored twice) cannot be in a real host: such a case is counted
// as impossible.

#include "MoneyFiles.h"
#include "Shapes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <numeric>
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
    // What still breaks the rule, each with why and the target and year it
    // was seen on: limits of the check (a register taken away was what told
    // the check which file a movement belongs to, or a refusal names a
    // layout's sum that no single movement row holds) and files the writer
    // gives up by design, the user warned ("Não Gerado"). An error row that
    // "names no amount" refuses a record without saying how much it keeps
    // out; "named by error rows" beyond the movements is a refusal that
    // names a movement the check places in no other file.
    {"NULL CHEQN", "GerarPagamentosRestos", {2020, 2021, 2022, 2023, 2024, 2025, 2026}, "the check: \"Gerado com Sucesso\" with R$ 2.900,50 where its movements come to R$ 2.880,50; nothing is counted twice: the shape takes the mark off the discount share (R$ 20,00) on a retention account, and a share on such an account without cheque mark is a payment from it without cheque (the family's cash payment), which the writer sends; the check reads the mark as it stood, a discount in no payment, and no writer can tell the two apart once the mark is gone (6005, every year)"},
    {"NULL CONTA of a payment share", "GerarPagamentosRestos", {2020, 2021, 2022, 2023, 2024, 2025, 2026}, "the check: \"Dados incorretos\": R$ 2.880,50 written + R$ 24,00 named by error rows, movements R$ 2.880,50; the share named is a discount (retention) share whose account is gone: one on a retention account (3111) is in no file, one on a bank account is sent, and without the account the writer cannot tell which, so it refuses it with its amount; the check reads the account as it stood, a retention account, and counts the name beyond the movements (5003, 2021; 6005, R$ 20,00, every year)"},
    {"NULL DESDIS.BALCO", "GerarDespesaExtra", {2020, 2021, 2022, 2023, 2024, 2025, 2026}, "the check: with its ledger account gone, a carried-over allocation (3211) can no longer be told from an extra-budget one; the file refuses its payments and names R$ 1.334,00 (R$ 1.158,50 in 2020 and 2021, net of the reversals) where its own movements are R$ 230,00: each carried-over payment once, which the check traces to the carried-over payments' file, and the discount share from a cash account (5003, R$ 24,00), which by design is in no file of the set, so the check cannot trace it (#12, 2023 on); the 2020 and 2021 layouts name a liquidation's payments, discount and reversal as one net amount (501/1, R$ 784,00), and the 2022 one numbers a payment by its commitment's key and liquidation number plus its share's id (55012…55036), which the check cannot trace to a movement row"},
    {"NULL DESDIS.COD_TCE", "GerarDespesaExtra", {2020, 2021, 2022}, "ends \"Não Gerado\" (#11, 2020): up to 2022 an allocation marked for the court without its court code gives the file up by design, the user warned to relate it first (RevenueAbandon.ExpenseAbandonsUpTo2022), before any payment is read (from 2023 the file is written and refused with an error row instead)"},
    {"NULL DESDIS.RPROC", "GerarLiquidacaoRestos", {2025, 2026}, "the check: the file refuses and names (R$ 1.000,00) the liquidations of a carried-over appropriation that no longer says whether its commitments are processed; the check, which remembers it said processed, does not count them (#12, 2025); those that said not processed hold (#16, #17)"},
    {"NULL RECDIS.COD_TCE", "GerarReceitaExtra", {2020, 2021, 2022, 2023, 2024, 2025, 2026}, "ends \"Não Gerado\" (#7, 2020): in every layout a line marked for the court without its court code gives the extra-budget revenue file up by design, the user warned to relate it first (RevenueAbandon.RevenueAbandonsOnlyItsFile), before any entry is read; unlike the expense from 2023, no layout writes the file and refuses it instead"},
    {"NULL RECDIS.EXTRA", "GerarReceitaOrcamentaria", {2020, 2021, 2022, 2023}, "the check: a line that says neither kind is refused in both revenue files; the budget file names its entries as one row per revenue code with their net (21880104, R$ 152,50, #3, 2022), which no single movement row holds, and the check traces a named amount to one movement row; the revenue level of these layouts sums the lines, so the writer has no row per entry to name (from 2024 each entry is named alone and the rule holds)"},
    {"missing DESDIS", "GerarDespesaExtra", {2020, 2021, 2022, 2023, 2024, 2025, 2026}, "the check: with a carried-over appropriation gone the file refuses every share of its payments, a discount share from a cash account among them (5003, R$ 24,00, 8501, 2023; up to 2021 inside the sub-item's refused net total, 50011, R$ 784,00, or 60011, R$ 850,00 on 8601, 2020), which by design is in no file of the set, so the check cannot trace it to another file; in 2022 the layout numbers a payment by the sum of its commitment key, liquidation and share (55012, R$ 500,00), which the check cannot trace to one movement row either"},
    {"missing DESDIS", "GerarLiquidacaoRestos", {2020, 2021, 2025, 2026}, "the check: with a carried-over appropriation gone the file refuses and names the liquidations on it (501/1 R$ 800,00 and 502/1 R$ 200,00, 8501), which the year's layout sends in no file (2020, 2021) or the check places in no file (a processed one, 2025, 2026), so it cannot trace them to another file"},
    {"NULL TRANSFERENCIA.CONTAORIGEM", "GerarMovimentacaoEntreContasBancarias", {2025, 2026}, "the check: a transfer whose origin account is not informed has no entity to choose its run by, so every run refuses it and names it once, the other entity's run beyond its movements (9303, the chamber's 9201 to 801, R$ 1.500,00 named beside R$ 75.000,00 written); the destination cannot stand in for the origin, as a transfer to another entity's account would then be left out of its own run"},
    {"missing DESCON", "GerarPagamentosRestos", {2020, 2021, 2022, 2023, 2024, 2025, 2026}, "the check: \"Dados incorretos\": R$ 2.820,50 written + R$ 84,00 named by error rows, movements R$ 2.880,50; the account gone from its register is a retention account (3111) holding a payment (R$ 60,00) and a discount share (R$ 24,00): a discount on a retention account is in no file, on a bank account it is sent, and without the register row the writer cannot tell which, so it refuses both with their amounts; the check reads the account as it stood and counts the discount's name beyond the movements (5103, every year; 6103 the same with R$ 300,00 and R$ 20,00 named as one payment of R$ 320,00)"},
    {"missing DESDIS", "GerarEstorno", {2020, 2021, 2022, 2023, 2024, 2025, 2026}, "the check: with an extra-budget appropriation gone the budget file refuses and names the reversal of a commitment on it (9410, R$ 15,00, 9500), a movement no file of the set holds, so the check cannot trace it to another file"},
    {"missing DESDIS", "GerarEstornoLiquidacaoRestos", {2020, 2021}, "the check: with a carried-over appropriation gone the file refuses and names a reversal of a liquidation on it (501/3, R$ 50,00, 8501), which the layouts of 2020 and 2021 send in no file, so the check cannot trace it to another file"},
    {"missing DESDIS", "GerarRestosInscritos", {2021, 2022, 2023, 2024, 2025, 2026}, "the check: with the appropriation gone the register can tell neither its kind (budget or carried over) nor its entity, so it refuses, naming its amount still to pay, a commitment on it that it does not carry while the appropriation is there (801, R$ 1.500,00, 8001, 2021; 501, R$ 981,44, 8501, a carried-over appropriation, 2022 to 2026); no other file of the period holds a commitment's amount still to pay, so the check cannot trace it"},
    {"missing DESPES row", "GerarLiquidacao", {2020, 2021, 2022, 2023, 2024, 2025, 2026}, "the check: the commitment gone, the liquidation of entity 2 (8002/1, R$ 900,00) can no longer be told from entity 1's and is refused and named in its run too, beyond its movements (#2, 2025)"},
    {"missing RECDIS row", "GerarReceitaOrcamentaria", {2020, 2021, 2022, 2023}, "the check: with a line gone the budget file refuses its entries, which may be extra-budget ones, as one row per line with their net (FICHA 9102, R$ 418,20: two entries less a reversal, #7, 2020), which no single movement row holds, and the check traces a named amount to one movement row"},
    {"missing TABEMPRESA row", "GerarSaldoMensal", {2022, 2023, 2024, 2025, 2026}, "the check: the entity removed from the register is what tells its accounts another unit's, and no run can tell them apart without it, so every run names them (R$ 8.420,00 of the chamber's accounts 9201 and 9392 named beside R$ 240.530,25 written)"},
    {"missing TABEMPRESA row", "GerarSaldoMensalCoConciliado", {2022, 2023, 2024}, "the check: the entity removed from the register is what tells its accounts another unit's, and no run can tell them apart without it, so every run names them (R$ 8.420,00 of the chamber's accounts 9201 and 9392 named beside R$ 240.530,25 written)"},
    {"missing TABEMPRESA", "GerarSaldoMensal", {2022, 2023, 2024, 2025, 2026}, "the check: the entity removed from the register is what tells its accounts another unit's, and no run can tell them apart without it, so every run names them (R$ 8.420,00 of the chamber's accounts 9201 and 9392 named beside R$ 240.530,25 written)"},
    {"missing TABEMPRESA", "GerarSaldoMensalCoConciliado", {2022, 2023, 2024}, "the check: the entity removed from the register is what tells its accounts another unit's, and no run can tell them apart without it, so every run names them (R$ 8.420,00 of the chamber's accounts 9201 and 9392 named beside R$ 240.530,25 written)"},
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
    int holding = 0;                        // files that hold, the mutation read
    int vacuous = 0;                        // files that hold, the mutation unread
    bool impossible = false;                // the database refused the shape
};

// What each file's record source returns on the prepared demo of a year.
QByteArray baselineDigest(ShapeRun& run, const MoneyFile& f)
{
    static std::mutex lock;
    static std::map<std::pair<int, const MoneyFile*>, QByteArray> known;
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (const auto it = known.find({run.year(), &f}); it != known.end())
            return it->second;
    }
    const QByteArray d = readDigest(run, f);
    const std::lock_guard<std::mutex> guard(lock);
    known[{run.year(), &f}] = d;
    return d;
}

// Runs the money files after the mutation; false when the shape has no
// target in the year's demo.
bool runMutation(Mutation& m, Outcome& o, const QStringList& onlyWriters = {})
{
    ShapeRun run(m.year);
    const QString shapeName = m.shape.isEmpty() ? QStringLiteral("demo") : m.shape;
    const std::vector<const MoneyFile*> files = moneyFilesOf(m.year);
    std::map<const MoneyFile*, QByteArray> before;
    if (!m.shape.isEmpty()) {
        for (const MoneyFile* f : files)
            before[f] = baselineDigest(run, *f);
        const Shape* shape = findShape(m.shape);
        if (!shape)
            throw std::runtime_error("no shape " + m.shape.toStdString());
        if (m.target.isEmpty()) {
            const QStringList targets = targetsOf(run.host(), *shape);
            if (targets.isEmpty())
                return false;
            m.target = targets[static_cast<int>(m.pick % static_cast<unsigned>(targets.size()))];
        }
        try {
            shape->apply(run.host(), m.target);
        } catch (const std::exception&) {
            o.impossible = true;
            return true;
        }
    }
    for (const MoneyFile* f : files) {
        const QString writer = QString::fromLatin1(f->writer);
        if (!onlyWriters.isEmpty() && !onlyWriters.contains(writer))
            continue;
        const bool read = m.shape.isEmpty() || readDigest(run, *f) != before[f];
        const FileCheck c = checkFile(run, *f);
        // A file that fails on the demo itself fails whatever the shape.
        const StillFailing* listed = stillFailing(shapeName, writer, m.year);
        if (!listed)
            listed = stillFailing(QStringLiteral("demo"), writer, m.year);
        if (!c.holds())
            (listed ? o.listed : o.broken).push_back(c);
        else if (listed && (m.shape.isEmpty() || !onlyWriters.isEmpty()))
            o.listedButHolding.push_back(writer);
        else if (read || c.errorRows > 0)
            ++o.holding;
        else
            ++o.vacuous;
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
    {"DESSUB_RETENCAO row stored twice", "#1", 2022, {"GerarEstornoDespesaExtra"}},
    {"missing DESDIS", "8001", 2022, {"GerarDespesaExtra"}},
    {"NULL RECORC_DEDUCOES.COD_TCE", "#1", 2023, {"GerarReceitaOrcamentaria"}},
    {"NULL DESDIS.BALCO", "#12", 2020, {"GerarRestosInscritos"}},
    // A mark or a code as a host keeps it beside NULL: blank, in lower case,
    // or (a mark) a letter it does not have. Lower case is the letter; blank
    // is not given, as NULL; another letter is refused by name in every file
    // the movement may belong to.
    {"blank DESDIS.EXP_TCE", "9500", 2020, {"GerarDespesaExtra"}},
    {"lower-case DESDIS.EXP_TCE", "9500", 2020, {"GerarDespesaExtra"}},
    {"other letter DESDIS.EXP_TCE", "9500", 2020, {"GerarDespesaExtra"}},
    {"blank DESDIS.EXP_TCE", "9500", 2021, {"GerarDespesaExtra"}},
    {"lower-case DESDIS.EXP_TCE", "9500", 2021, {"GerarDespesaExtra"}},
    {"other letter DESDIS.EXP_TCE", "9500", 2021, {"GerarDespesaExtra"}},
    {"blank DESDIS.EXP_TCE", "9500", 2022, {"GerarDespesaExtra"}},
    {"lower-case DESDIS.EXP_TCE", "9500", 2022, {"GerarDespesaExtra"}},
    {"other letter DESDIS.EXP_TCE", "9500", 2022, {"GerarDespesaExtra"}},
    {"blank RECDIS.EXP_TCE", "9102", 2020, {"GerarReceitaExtra"}},
    {"lower-case RECDIS.EXP_TCE", "9102", 2020, {"GerarReceitaExtra"}},
    {"other letter RECDIS.EXP_TCE", "9102", 2020, {"GerarReceitaExtra"}},
    {"blank RECDIS.EXP_TCE", "9102", 2021, {"GerarReceitaExtra"}},
    {"lower-case RECDIS.EXP_TCE", "9102", 2021, {"GerarReceitaExtra"}},
    {"other letter RECDIS.EXP_TCE", "9102", 2021, {"GerarReceitaExtra"}},
    {"blank RECDIS.EXTRA", "1", 2020, {"GerarReceitaOrcamentaria"}},
    {"lower-case RECDIS.EXTRA", "1", 2020, {"GerarReceitaOrcamentaria"}},
    {"blank RECDIS.EXTRA", "9102", 2020, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case RECDIS.EXTRA", "9102", 2020, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"other letter RECDIS.EXTRA", "9102", 2020, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case DESDIS.EXTRA", "9500", 2020, {"GerarEstorno", "GerarEstornoLiquidacao", "GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"other letter DESDIS.EXTRA", "9500", 2020, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"blank DESDIS.CODLO", "8001", 2020, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"blank RATEIO_PAGAMENTO.NEMPG", "801", 2020, {"GerarPagamentos"}},
    {"blank RECDIS.EXTRA", "1", 2021, {"GerarReceitaOrcamentaria"}},
    {"lower-case RECDIS.EXTRA", "1", 2021, {"GerarReceitaOrcamentaria"}},
    {"blank RECDIS.EXTRA", "9102", 2021, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case RECDIS.EXTRA", "9102", 2021, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"other letter RECDIS.EXTRA", "9102", 2021, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case DESDIS.EXTRA", "9500", 2021, {"GerarEstorno", "GerarEstornoLiquidacao", "GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"other letter DESDIS.EXTRA", "9500", 2021, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"blank DESDIS.CODLO", "8001", 2021, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"blank RATEIO_PAGAMENTO.NEMPG", "801", 2021, {"GerarPagamentos"}},
    {"blank RECDIS.EXTRA", "1", 2022, {"GerarReceitaOrcamentaria"}},
    {"lower-case RECDIS.EXTRA", "1", 2022, {"GerarReceitaOrcamentaria"}},
    {"blank RECDIS.EXTRA", "9102", 2022, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case RECDIS.EXTRA", "9102", 2022, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"other letter RECDIS.EXTRA", "9102", 2022, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case DESDIS.EXTRA", "9500", 2022, {"GerarEstorno", "GerarEstornoLiquidacao", "GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"other letter DESDIS.EXTRA", "9500", 2022, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"blank DESDIS.CODLO", "8001", 2022, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"blank RATEIO_PAGAMENTO.NEMPG", "801", 2022, {"GerarPagamentos"}},
    {"blank RECDIS.EXTRA", "1", 2023, {"GerarReceitaOrcamentaria"}},
    {"lower-case RECDIS.EXTRA", "1", 2023, {"GerarReceitaOrcamentaria"}},
    {"blank RECDIS.EXTRA", "9102", 2023, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case RECDIS.EXTRA", "9102", 2023, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"other letter RECDIS.EXTRA", "9102", 2023, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case DESDIS.EXTRA", "9500", 2023, {"GerarEstorno", "GerarEstornoLiquidacao", "GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"other letter DESDIS.EXTRA", "9500", 2023, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"blank DESDIS.CODLO", "8001", 2023, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"blank RATEIO_PAGAMENTO.NEMPG", "801", 2023, {"GerarPagamentos"}},
    {"blank RECDIS.EXTRA", "1", 2024, {"GerarReceitaOrcamentaria"}},
    {"lower-case RECDIS.EXTRA", "1", 2024, {"GerarReceitaOrcamentaria"}},
    {"blank RECDIS.EXTRA", "9102", 2024, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case RECDIS.EXTRA", "9102", 2024, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"other letter RECDIS.EXTRA", "9102", 2024, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case DESDIS.EXTRA", "9500", 2024, {"GerarEstorno", "GerarEstornoLiquidacao", "GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"other letter DESDIS.EXTRA", "9500", 2024, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"blank DESDIS.CODLO", "8001", 2024, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"blank RATEIO_PAGAMENTO.NEMPG", "801", 2024, {"GerarPagamentos"}},
    {"blank RECDIS.EXTRA", "1", 2025, {"GerarReceitaOrcamentaria"}},
    {"lower-case RECDIS.EXTRA", "1", 2025, {"GerarReceitaOrcamentaria"}},
    {"blank RECDIS.EXTRA", "9102", 2025, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case RECDIS.EXTRA", "9102", 2025, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"other letter RECDIS.EXTRA", "9102", 2025, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case DESDIS.EXTRA", "9500", 2025, {"GerarEstorno", "GerarEstornoLiquidacao", "GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"other letter DESDIS.EXTRA", "9500", 2025, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"blank DESDIS.CODLO", "8001", 2025, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"blank RATEIO_PAGAMENTO.NEMPG", "801", 2025, {"GerarPagamentos"}},
    {"blank DESDIS.RPROC", "8601", 2025, {"GerarLiquidacaoRestos"}},
    {"lower-case DESDIS.RPROC", "8601", 2025, {"GerarLiquidacaoRestos"}},
    {"other letter DESDIS.RPROC", "8601", 2025, {"GerarLiquidacaoRestos"}},
    {"blank RECDIS.EXTRA", "1", 2026, {"GerarReceitaOrcamentaria"}},
    {"lower-case RECDIS.EXTRA", "1", 2026, {"GerarReceitaOrcamentaria"}},
    {"blank RECDIS.EXTRA", "9102", 2026, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case RECDIS.EXTRA", "9102", 2026, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"other letter RECDIS.EXTRA", "9102", 2026, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case DESDIS.EXTRA", "9500", 2026, {"GerarEstorno", "GerarEstornoLiquidacao", "GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"other letter DESDIS.EXTRA", "9500", 2026, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"blank DESDIS.CODLO", "8001", 2026, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"blank RATEIO_PAGAMENTO.NEMPG", "801", 2026, {"GerarPagamentos"}},
    {"blank DESDIS.RPROC", "8601", 2026, {"GerarLiquidacaoRestos"}},
    {"lower-case DESDIS.RPROC", "8601", 2026, {"GerarLiquidacaoRestos"}},
    {"other letter DESDIS.RPROC", "8601", 2026, {"GerarLiquidacaoRestos"}},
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

// ------------------------------------------------------------- shape cases

namespace {

constexpr unsigned kSeed = 20261215;
constexpr int kCount = 160;   // cases of the table a CI run tries
constexpr int kShards = 4;    // ctest runs them side by side

unsigned envNumber(const char* name, unsigned fallback)
{
    bool ok = false;
    const unsigned v = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? v : fallback;
}

// Every (shape, target, year): per year, the shapes listed by hand and those
// drawn from that year's writers, each on every target it has in the
// year's prepared demo, in a fixed order. Listing them opens every year's
// demo: the table is kept beside the prepared demos, one per version of
// them and of this program, for the shard programs that run side by side.
std::vector<Mutation> buildCaseTable()
{
    std::vector<Mutation> cases;
    for (int year = 2020; year <= 2026; ++year) {
        ShapeRun run(year);
        const QStringList derived = deriveShapes(run);
        QStringList names;
        for (const Shape& s : allShapes()) {
            const QString name = QString::fromLatin1(s.name);
            // A derived shape of another year's writers is not this year's.
            if (!isDerivedName(name) || derived.contains(name))
                names << name;
        }
        for (const QString& name : names)
            for (const QString& t : targetsOf(run.host(), *findShape(name)))
                cases.push_back({name, t, year});
    }
    return cases;
}

const std::vector<Mutation>& caseTable()
{
    static std::mutex lock;
    static std::vector<Mutation> cases;
    static bool built = false;
    const std::lock_guard<std::mutex> guard(lock);
    if (built)
        return cases;
    QCryptographicHash version(QCryptographicHash::Sha1);
    for (int year = 2020; year <= 2026; ++year)
        version.addData(preparedDemo(year).toUtf8());
    const QFileInfo program(QCoreApplication::applicationFilePath());
    version.addData(QByteArray::number(program.lastModified().toMSecsSinceEpoch()) + QByteArray::number(program.size()));
    version.addData(qgetenv("ZOBE_SHAPES_TARGETS"));
    const QString path = QFileInfo(preparedDemo(2020)).absolutePath() + QStringLiteral("/cases-")
                         + QString::fromLatin1(version.result().toHex().left(16)) + QStringLiteral(".txt");
    // One program lists them; the others wait for its table.
    QLockFile building(path + QStringLiteral(".lock"));
    building.setStaleLockTime(0);
    building.lock();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> parts = line.split('\t');
            if (parts.size() == 3)
                cases.push_back({QString::fromUtf8(parts[1]), QString::fromUtf8(parts[2]), parts[0].toInt()});
        }
    } else {
        cases = buildCaseTable();
        QSaveFile out(path);
        if (out.open(QIODevice::WriteOnly)) {
            for (const Mutation& m : cases)
                out.write(QByteArray::number(m.year) + '\t' + m.shape.toUtf8() + '\t' + m.target.toUtf8() + '\n');
            out.commit();
        }
    }
    built = true;
    return cases;
}

} // namespace

class ShapeCases : public ::testing::TestWithParam<int> {};

TEST_P(ShapeCases, Hold)
{
    const bool all = qEnvironmentVariableIntValue("ZOBE_SHAPES_ALL") != 0;
    const bool random = qEnvironmentVariableIsSet("ZOBE_SHAPES_SEED");
    const unsigned seed = envNumber("ZOBE_SHAPES_SEED", kSeed);
    const int count = static_cast<int>(envNumber("ZOBE_SHAPES_COUNT", kCount));
    const int shards = static_cast<int>(envNumber("ZOBE_SHAPES_SHARDS", kShards));
    const int shard = static_cast<int>(envNumber("ZOBE_SHAPES_SHARD", static_cast<unsigned>(GetParam())));
    const int only = qEnvironmentVariableIsSet("ZOBE_SHAPES_CASE") ? qEnvironmentVariableIntValue("ZOBE_SHAPES_CASE") : -1;
    if (shard >= shards)
        GTEST_SKIP() << "shard " << shard << " of " << shards;
    const std::vector<Mutation>& table = caseTable();
    const int size = static_cast<int>(table.size());
    if (qEnvironmentVariableIsSet("ZOBE_SHAPES_LIST")) {
        for (int i = 0; i < size; ++i)
            std::printf("case %d: %s\n", i, describe(table[static_cast<std::size_t>(i)]).c_str());
        GTEST_SKIP() << size << " cases listed";
    }
    // The cases this run tries, as indexes into the table: all of them, a
    // seed's draws, or the fixed sample (every n-th).
    std::vector<int> chosen;
    if (all) {
        // In a spread order (a step coprime with the table's size), so that
        // a run stopped early has tried every year and kind of shape alike.
        int step = 7919;
        while (std::gcd(step, std::max(size, 1)) != 1)
            step += 2;
        for (int k = 0; k < size; ++k)
            chosen.push_back(static_cast<int>((static_cast<long long>(k) * step) % size));
    } else if (random) {
        for (int i = 0; i < count; ++i) {
            std::mt19937 rng(seed ^ (0x9e3779b9u * static_cast<unsigned>(i + 1)));
            chosen.push_back(static_cast<int>(rng() % static_cast<unsigned>(size)));
        }
    } else {
        const int stride = std::max(1, size / std::max(1, count));
        for (int i = 0; i < size; i += stride)
            chosen.push_back(i);
    }
    int tried = 0, holding = 0, vacuous = 0, impossible = 0, failing = 0, listed = 0;
    // A run over the whole table takes hours: it may go on from a position
    // of the spread order that an earlier run reached (ZOBE_SHAPES_FROM), and
    // each shard says how far it got, so that a stopped run can be resumed.
    const std::size_t from = envNumber("ZOBE_SHAPES_FROM", 0);
    std::size_t first = static_cast<std::size_t>(shard);
    while (first < from)
        first += static_cast<std::size_t>(shards);
    for (std::size_t k = first; k < chosen.size(); k += static_cast<std::size_t>(shards)) {
        if (all && only < 0 && tried > 0 && tried % 20 == 0) {
            std::printf("position %zu of %zu reached\n", k, chosen.size());
            std::fflush(stdout);
        }
        const int i = chosen[k];
        if (only >= 0 && i != only)
            continue;
        Mutation m = table[static_cast<std::size_t>(i)];
        Outcome o;
        if (!runMutation(m, o))
            continue;
        ++tried;
        if (o.impossible) {
            ++impossible;
            continue;
        }
        holding += o.holding;
        vacuous += o.vacuous;
        failing += static_cast<int>(o.broken.size());
        listed += static_cast<int>(o.listed.size());
        const std::string replay = " (replay: ZOBE_SHAPES_CASE=" + std::to_string(i)
                                   + (all ? " ZOBE_SHAPES_ALL=1" : random ? " ZOBE_SHAPES_SEED=" + std::to_string(seed) : "")
                                   + ")";
        report(m, o, replay);
    }
    std::printf("%s, shard %d of %d: %d of %d cases tried (%d the database refuses); files: %d hold, %d vacuous (the "
                "mutation changed nothing they read), %d fail, %d fail as kStillFailing lists\n",
                all ? "every case" : random ? ("seed " + std::to_string(seed)).c_str() : "fixed sample", shard, shards,
                tried, size, impossible, holding, vacuous, failing, listed);
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, ShapeCases, ::testing::Range(0, kShards));
