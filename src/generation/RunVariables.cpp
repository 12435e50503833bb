#include "generation/RunVariables.h"

#include <QStringList>
#include <map>

void RunVariables::setUnidadeGestora(const QString& typed)
{
    wUnidadeGestora = typed;
    bool ok = false;
    const int n = typed.trimmed().toInt(&ok);
    unidadeGestora = ok && n >= 0 ? n : 0;
}

void RunVariables::setPeriodo(const QDate& inicial, const QDate& final_, int indicePeriodo)
{
    dataInicial = inicial;
    dataFinal = final_;
    wIndicePeriodo = indicePeriodo;
}

QString RunVariables::mesInicial() const
{
    return dataInicial.isValid() ? dataInicial.toString(QStringLiteral("MM")) : QString();
}

QString RunVariables::mesAno() const
{
    return dataFinal.isValid() ? dataFinal.toString(QStringLiteral("MMyyyy")) : QString();
}

void RunVariables::clearRunFlags()
{
    wCancelar = false;
    wGerouDados = false;
    wGerouErros = false;
}

void RunVariables::prepararExecucao(const std::vector<int>& entidades, bool ploaUsesMonthYear)
{
    empresas = entidades;
    QStringList parts;
    for (int c : entidades)
        parts << QString::number(c);
    wListaEmpresas = parts.join(QLatin1Char(','));
    wComplemento = QStringLiteral("000000");
    wPrefixo = wUnidadeGestora + codigoPeriodo(wDiario, wIndicePeriodo, dataFinal, ploaUsesMonthYear);
    wCaminhoPrefixo = wCaminho + wPrefixo;
}

RunVariables& runVariables(int year)
{
    // Per-year sets live as long as the program, like the unit variables of
    // each year's generator always did.
    static std::map<int, RunVariables> sets;
    return sets[year];
}

QString codigoPeriodo(bool diario, int indicePeriodo, const QDate& dataFinal,
                      bool ploaUsesMonthYear)
{
    if (diario)
        return dataFinal.toString(QStringLiteral("ddMMyyyy"));
    if (indicePeriodo == 0 && !ploaUsesMonthYear)
        return dataFinal.toString(QStringLiteral("yyyy"));
    return dataFinal.toString(QStringLiteral("MMyyyy"));
}

bool startsInJanuary(const RunVariables& run)
{
    return run.mesInicial() == QLatin1String("01");
}
