/*
 * Derives short codes and SQL text from a row's or the run's values, keeping no state that changes
 * between calls. For payroll, the writer puts payrollPrefix before the registered code, and
 * payrollGroupingCode then keeps that result or replaces it with "0". The SQL text holds named
 * parameters that the caller must still bind.
 */
#include "generation/files/registers/RegisterRules.h"

#include "generation/RunVariables.h"
#include "shell/Funcoes.h"

#include <QStringList>

namespace registers {

QString payrollPrefix(int periodIndex)
{
    return periodIndex < 0 ? QStringLiteral("00") : CompletaZerosInteiro(periodIndex + 1, 2);
}

QString payrollGroupingCode(const QString& courtClassification, const QString& prefixedCode)
{
    static const QStringList personnel{
        QStringLiteral("3.1.90.01"), QStringLiteral("3.1.90.03"), QStringLiteral("3.1.90.04"), QStringLiteral("3.1.90.05"),
        QStringLiteral("3.1.90.11"), QStringLiteral("3.1.90.16"), QStringLiteral("3.1.90.34"),
    };
    if (personnel.contains(courtClassification.left(9)) || courtClassification.mid(4, 2) == QLatin1String("91"))
        return prefixedCode;
    return QStringLiteral("0");
}

QString supplierKind(const QString& document)
{
    // Only the length decides, punctuation included: a CPF typed as 11 bare digits gives a blank,
    // which SuppliersFile refuses.
    if (document.size() == 14)
        return QStringLiteral("1");
    if (document.size() == 18)
        return QStringLiteral("2");
    return QStringLiteral(" ");
}

QString goalType(const QString& foncodigo, const QString& elemento, const QString& sub, const QString& filtroPadrao)
{
    auto in = [&](std::initializer_list<const char*> list) {
        for (const char* s : list)
            if (elemento == QLatin1String(s))
                return true;
        return false;
    };
    // Tested first because these sources give the same elements other types: element 39 is "1"
    // here but "7" below.
    if (foncodigo == QLatin1String("991") || foncodigo == QLatin1String("992")) {
        if (in({"35", "36", "39"}))
            return QStringLiteral("1");
        if (elemento == QLatin1String("52"))
            return QStringLiteral("3");
        return QStringLiteral("0");
    }
    if (in({"01", "03", "04", "05", "11", "16", "34"}))
        return QStringLiteral("6");
    if (in({"35", "36", "39"}))
        return QStringLiteral("7");
    if (elemento == QLatin1String("30"))
        return sub == QLatin1String("001") ? QStringLiteral("5") : QStringLiteral("7");
    if (elemento == QLatin1String("52"))
        return QStringLiteral("7");
    if (elemento == QLatin1String("51"))
        return QStringLiteral("4");
    return filtroPadrao == QLatin1String("COVID19") ? QStringLiteral("9") : QStringLiteral("7");
}

FieldSource periodMonth()
{
    return [](const RecordContext& ctx) {
        return DbValue(ctx.vars ? CompletaZerosInteiro(ctx.vars->dataInicial.month(), 2) : QString());
    };
}

bool readWholeNumber(const QString& text, int& value)
{
    bool ok = false;
    // On failure, overflow included, value becomes 0 and its earlier content is lost.
    value = text.trimmed().toInt(&ok);
    return ok;
}

QString fleetRegistrationCondition(bool upToPeriodEnd)
{
    // The text opens with AND, so it must follow an existing condition.
    return upToPeriodEnd
               ? QStringLiteral(" AND (V.DTCADASTRO IS NULL OR V.DTCADASTRO < :DIASEGUINTE)")
               : QStringLiteral(" AND (V.DTCADASTRO IS NULL OR (V.DTCADASTRO >= :DATAINICIAL AND V.DTCADASTRO < :DIASEGUINTE))");
}

} // namespace registers
