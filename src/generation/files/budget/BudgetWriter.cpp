#include "generation/files/budget/BudgetWriter.h"

#include "generation/FileWriter.h"
#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/files/budget/AcaoFile.h"
#include "generation/files/budget/AtualizacaoOrcamentariaFile.h"
#include "generation/files/budget/DecretoseOficiosFile.h"
#include "generation/files/budget/DotacaoFile.h"
#include "generation/files/budget/ProgramasFile.h"
#include "generation/files/budget/ReceitaPrevistaFile.h"
#include "generation/files/budget/UnidadeOrcamentariaFile.h"
#include "platform/db/Query.h"

namespace budget {

void RowOutcome::set(const char* key, const DbValue& v)
{
    const QLatin1String k(key);
    for (auto& [name, value] : m_values) {
        if (name == k) {
            value = v;
            return;
        }
    }
    m_values.emplace_back(k, v);
}

const DbValue* RowOutcome::find(const QString& key) const
{
    for (const auto& [name, value] : m_values)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return &value;
    return nullptr;
}

void RowOutcome::fail(int seq, const QString& tipo, const QString& id, const QString& erro,
                      const QString& solucao)
{
    m_errors.push_back({seq, tipo, id, erro, solucao});
}

void RowOutcome::clear()
{
    for (auto& entry : m_values)
        entry.second = DbValue();
    m_errors.clear();
}

DbValue HookedRow::value(const QString& column) const
{
    if (const DbValue* v = m_outcome.find(column))
        return *v;
    return m_row.value(column);
}

std::vector<std::unique_ptr<BudgetWriter>> makeBudgetWriters(int layoutYear)
{
    std::vector<std::unique_ptr<BudgetWriter>> w;
    w.push_back(std::make_unique<UnidadeOrcamentariaFile>(layoutYear));
    w.push_back(std::make_unique<ProgramasFile>(layoutYear));
    w.push_back(std::make_unique<AcaoFile>(layoutYear));
    w.push_back(std::make_unique<DotacaoFile>(layoutYear));
    w.push_back(std::make_unique<AtualizacaoOrcamentariaFile>(layoutYear));
    w.push_back(std::make_unique<DecretoseOficiosFile>(layoutYear));
    w.push_back(std::make_unique<ReceitaPrevistaFile>(layoutYear));
    return w;
}

std::unique_ptr<BudgetWriter> makeBudgetWriter(const QString& writerName, int layoutYear)
{
    for (auto& w : makeBudgetWriters(layoutYear))
        if (w->writerName().compare(writerName, Qt::CaseInsensitive) == 0)
            return std::move(w);
    return nullptr;
}

void runBudgetWriter(GeneratorDataModule& dm, BudgetWriter& writer)
{
    FileWriter file(dm, {writer.writerName(), writer.progressLabel()});
    const RunVariables& run = dm.vars();
    const SqlText source = writer.recordSource(run);
    Connection& host = dm.host();
    // The record source and the per-record lookups read in one transaction:
    // a transaction of their own for every lookup would cost a commit per row.
    const bool ownTransaction = !host.inTransaction();
    if (ownTransaction)
        host.startTransaction();
    try {
        writer.prepare(host);
        Query q(host, source.sql);
        q.setParams(source.params);
        RowOutcome outcome;
        file.forEachRow(q, [&](const Query& row) {
            outcome.clear();
            writer.checkRow(row, run, outcome);
            for (const RowError& e : outcome.errors())
                file.logError(e.seq, e.tipo, e.id, e.erro, e.solucao);
            file.writeRecord(writer.record(), HookedRow(row, outcome));
        });
        writer.finish();
    } catch (...) {
        writer.finish();
        if (ownTransaction)
            host.rollback();
        throw;
    }
    if (ownTransaction)
        host.commit();
    file.finish();
}

QString entityListFilter(const QString& alias, const std::vector<int>& entities, SqlParams& params)
{
    if (entities.empty())
        return QStringLiteral(" AND (1 = 0) ");
    QStringList names;
    for (size_t i = 0; i < entities.size(); ++i) {
        const QString name = QStringLiteral("EMP%1").arg(i);
        names << QLatin1Char(':') + name;
        bool present = false;
        for (const auto& p : params)
            present = present || p.first == name;
        if (!present)
            params.emplace_back(name, entities[i]);
    }
    return QStringLiteral(" AND (") + alias + QStringLiteral(".EMPRESA IN(") + names.join(u',')
         + QStringLiteral(")) ");
}

void bindPeriod(const RunVariables& run, SqlParams& params)
{
    params.emplace_back(QStringLiteral("DATAINICIAL"), run.dataInicial);
    params.emplace_back(QStringLiteral("DATAFINAL"), run.dataFinal);
}

bool startsInJanuary(const RunVariables& run)
{
    return run.mesInicial() == QLatin1String("01");
}

bool isDraftBudget(const RunVariables& run)
{
    return run.wIndicePeriodo == 0;
}

FieldCondition written(When when)
{
    switch (when) {
    case When::Always: return {};
    case When::IndexAtLeast1:
        return [](const RecordContext& ctx) { return ctx.vars && ctx.vars->wIndicePeriodo >= 1; };
    case When::IndexIs1:
        return [](const RecordContext& ctx) { return ctx.vars && ctx.vars->wIndicePeriodo == 1; };
    }
    return {};
}

FieldSource complement()
{
    return [](const RecordContext& ctx) { return DbValue(ctx.vars ? ctx.vars->wComplemento : QString()); };
}

FieldSource exercise()
{
    return [](const RecordContext& ctx) { return DbValue(ctx.vars ? ctx.vars->wExercicio : QString()); };
}

FieldSource numberWithExercise(const QString& column, int digits)
{
    return [column, digits](const RecordContext& ctx) {
        return DbValue(funcoes_tce::FormataNumero(ctx.row.value(column).asString(), digits)
                       + (ctx.vars ? ctx.vars->wExercicio : QString()));
    };
}

FieldSource cleanedAndCut(const QString& column, int n)
{
    return [column, n](const RecordContext& ctx) {
        return DbValue(funcoes_tce::RetiraQuebraLinha(funcoes_tce::LimpaTexto(ctx.row.value(column).asString())).left(n));
    };
}

} // namespace budget
