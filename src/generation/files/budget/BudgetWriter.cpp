#include "generation/files/budget/BudgetWriter.h"

#include "generation/Formatters.h"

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
    return QStringLiteral("AND (%1.DT_INSERIR >= :DATAINICIAL AND %1.DT_INSERIR < :DIASEGUINTE)").arg(alias);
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

std::vector<RecordField> functionalKey()
{
    return {
        {"unidade gestora", 6, Chain::raw, Src::unidadeGestora(QStringLiteral("EMPRESA")), {}, KeyField},
        {"exercício", 4, Chain::plain, Src::exercicio(), {}, KeyField},
        {"unidade orçamentária", 5, Chain::number, Src::col(QStringLiteral("UNIDADE")), {}, KeyField},
        {"função", 2, Chain::number, Src::col(QStringLiteral("FUNCAO")), {}, KeyField},
        {"subfunção", 3, Chain::number, Src::col(QStringLiteral("SUBFUNCAO")), {}, KeyField},
        {"programa", 4, Chain::number, Src::col(QStringLiteral("PROGRAMA")), {}, KeyField},
        {"ação", 4, Chain::number, Src::col(QStringLiteral("PROJATIV")), {}, KeyField},
    };
}

} // namespace budget
