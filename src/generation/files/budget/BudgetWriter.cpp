/*
 * Supplies what the budget file writers share: tests and SQL conditions drawn from the run's
 * variables, and parts for their record layouts. Some of those parts are closures, evaluated later
 * against a record's context.
 */
#include "generation/files/budget/BudgetWriter.h"

#include "generation/Formatters.h"
#include "generation/files/Fields.h"

using namespace Fields;

namespace budget {

const std::vector<QString>& budgetWriterIds()
{
    static const std::vector<QString> ids{
        QStringLiteral("GerarUnidadeOrcamentaria"), QStringLiteral("GerarProgramas"),
        QStringLiteral("GerarAcao"),                QStringLiteral("GerarDotacao"),
        QStringLiteral("GerarAtualizacaoOrcamentaria"), QStringLiteral("GerarDecretoseOficios"),
        QStringLiteral("GerarReceitaPrevista")};
    return ids;
}

bool isDraftBudget(const RunVariables& run)
{
    return run.wIndicePeriodo == 0;
}

QString insertedInPeriod(const RunVariables& run, const QString& alias)
{
    if (startsInJanuary(run))
        return QString();
    // The text opens with AND, so it must follow an existing condition, and the caller must bind
    // both dates. Alias A gives A.DT_INSERIR.
    return QStringLiteral("AND (%1.DT_INSERIR >= :DATAINICIAL AND %1.DT_INSERIR < :DIASEGUINTE)").arg(alias);
}

FieldCondition written(When when)
{
    switch (when) {
    case When::Always: return {};
    case When::IndexAtLeast1:
        // Without run variables the condition is false.
        return [](const RecordContext& ctx) { return ctx.vars && ctx.vars->wIndicePeriodo >= 1; };
    case When::IndexIs1:
        return [](const RecordContext& ctx) { return ctx.vars && ctx.vars->wIndicePeriodo == 1; };
    }
    return {};
}

FieldSource numberWithExercise(const QString& column, int digits)
{
    return [column, digits](const RecordContext& ctx) {
        // The budget update layout allows four characters for the exercise: 5 digits make a field
        // 9 wide.
        return DbValue(funcoes_tce::FormataNumero(ctx.row.value(column).asString(), digits)
                       + (ctx.vars ? ctx.vars->wExercicio : QString()));
    };
}

std::vector<RecordField> functionalKey()
{
    // The order is that of the record: a layout appends its own fields after these, so a change
    // here moves them all.
    return {
        unidadeGestora("unidade gestora", KeyField),
        exercicio("exercício", KeyField),
        numero("unidade orçamentária", 5, "UNIDADE", KeyField),
        numero("função", 2, "FUNCAO", KeyField),
        numero("subfunção", 3, "SUBFUNCAO", KeyField),
        numero("programa", 4, "PROGRAMA", KeyField),
        numero("ação", 4, "PROJATIV", KeyField),
    };
}

} // namespace budget
