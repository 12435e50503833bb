/*
 * Keeps one set of run values per layout year and turns its dates into the texts used in SQL and
 * in file names. The period, the daily flag, the folder and the court unit code must be set before
 * prepararPrefixo, which only joins what is already stored.
 */
#include "generation/RunVariables.h"

#include <QStringList>
#include <map>

void RunVariables::setPeriodo(const QDate& inicial, const QDate& final_, int indicePeriodo)
{
    dataInicial = inicial;
    dataFinal = final_;
    wDataInicial = firebirdDateLiteral(inicial);
    wDataFinal = firebirdDateLiteral(final_);
    wIndicePeriodo = indicePeriodo;
    wMesAno = final_.isValid() ? final_.toString(QStringLiteral("MMyyyy")) : QString();
}

QString RunVariables::mesInicial() const
{
    // Position 0 is the opening quote, so '05.03.2026' gives "03".
    return wDataInicial.mid(4, 2);
}

void RunVariables::setEmpresas(const std::vector<int>& codes)
{
    empresas = codes;
    QStringList parts;
    for (int c : codes)
        parts << QString::number(c);
    wListaEmpresas = parts.join(QLatin1Char(','));
}

void RunVariables::clearRunFlags()
{
    wCancelar = false;
    wGerouDados = false;
    wGerouErros = false;
}

void RunVariables::prepararPrefixo(bool ploaUsesMonthYear)
{
    wMesAno = dataFinal.isValid() ? dataFinal.toString(QStringLiteral("MMyyyy")) : QString();
    wComplemento = QStringLiteral("000000");
    wPrefixo = wUnidadeGestora + codigoPeriodo(wDiario, wIndicePeriodo, dataFinal, ploaUsesMonthYear);
    wCaminhoPrefixo = wCaminho + wPrefixo;
}

RunVariables& runVariables(int year)
{
    // Per-year sets live as long as the program, like the unit variables of
    // each year's generator always did.
    static std::map<int, RunVariables> sets;
    // The first request for a year creates its set with the defaults; adding other years never
    // moves it, so a reference stays valid.
    return sets[year];
}

QString firebirdDateLiteral(const QDate& d)
{
    // An empty literal makes mesInicial() empty too, and startsInJanuary() then false.
    if (!d.isValid())
        return QString();
    return QLatin1Char('\'') + d.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('\'');
}

QString codigoPeriodo(bool diario, int indicePeriodo, const QDate& dataFinal,
                      bool ploaUsesMonthYear)
{
    if (diario)
        return dataFinal.toString(QStringLiteral("ddMMyyyy"));
    // For a last day of 31.01.2026, index 0 gives "2026", or "012026" with the switch on.
    if (indicePeriodo == 0 && !ploaUsesMonthYear)
        return dataFinal.toString(QStringLiteral("yyyy"));
    return dataFinal.toString(QStringLiteral("MMyyyy"));
}

bool startsInJanuary(const RunVariables& run)
{
    return run.mesInicial() == QLatin1String("01");
}
