#include "generation/SqlText.h"

#include "generation/RunVariables.h"

#include <QRegularExpression>
#include <QStringList>
#include <stdexcept>

namespace {

QString slotMark(const QString& slot)
{
    return QLatin1Char('{') + slot + QLatin1Char('}');
}

} // namespace

SqlText::SqlText(const char* text) : sql(withRulePieces(QString::fromUtf8(text))) {}

SqlText::SqlText(QString text) : sql(withRulePieces(std::move(text))) {}

QString ordinaryAppropriation(const QString& alias)
{
    return QStringLiteral("(%1.EXTRA IS DISTINCT FROM 'S')").arg(alias);
}

QString appropriationWithoutUnit(const QString& alias)
{
    return QStringLiteral("IIF(%1.FICHA IS NOT NULL AND %1.CODLO IS NULL, '', NULL)").arg(alias);
}

QString commitmentWithoutEarlierUnit(const QString& alias)
{
    return QStringLiteral("IIF(%1.PKEMP IS NOT NULL AND COALESCE(TRIM(%1.CODLO_ANT), '') = '', "
                          "COALESCE(TRIM(%1.NEMPG), CAST(%1.PKEMP AS VARCHAR(20))), NULL)")
        .arg(alias);
}

namespace {

// The commitment's exercise, never NULL (see {EMPENHO_ANTERIOR} in SqlText.h).
QString commitmentYear(const QString& commitment, const QString& appropriation)
{
    return QStringLiteral("COALESCE(EXTRACT(YEAR FROM %1.DATAE), IIF(%1.PKEMP IS NOT NULL AND %2.FICHA IS NULL, 0, 9999))")
        .arg(commitment, appropriation);
}

} // namespace

QString earlierExerciseCommitment(const QString& commitment, const QString& appropriation)
{
    return QStringLiteral("(%1 < EXTRACT(YEAR FROM CAST(:DATAINICIAL AS DATE)))")
        .arg(commitmentYear(commitment, appropriation));
}

QString exerciseCommitment(const QString& commitment, const QString& appropriation)
{
    return QStringLiteral("(%1 >= EXTRACT(YEAR FROM CAST(:DATAINICIAL AS DATE)))")
        .arg(commitmentYear(commitment, appropriation));
}

QString exerciseCommitmentRow(const QString& alias)
{
    return QStringLiteral("NOT (%1.PKEMPA IS NOT NULL AND COALESCE(UPPER(TRIM(%1.REFORCO)), '') = 'S' AND EXISTS ("
                          "SELECT 1 FROM DESPES R0 LEFT JOIN DESDIS R1 ON R1.FICHA = R0.FICHA"
                          " WHERE R0.PKEMP = %1.PKEMPA AND %2))")
        .arg(alias, earlierExerciseCommitment(QStringLiteral("R0"), QStringLiteral("R1")));
}

QString carriedOverAppropriation(const QString& commitment, const QString& appropriation)
{
    return QStringLiteral("(%1.BALCO LIKE '3211%' OR (%1.EXTRA = 'S' AND %1.BALCO IS NULL AND %2))")
        .arg(appropriation, earlierExerciseCommitment(commitment, appropriation));
}

QString appropriationWithoutLedgerAccount(const QString& alias)
{
    return QStringLiteral("IIF(%1.EXTRA = 'S' AND %1.BALCO IS NULL, CAST(%1.FICHA AS VARCHAR(20)), NULL)").arg(alias);
}

QString withRulePieces(QString text)
{
    if (!text.contains(u':'))
        return text;
    static const QRegularExpression rule(QStringLiteral(
        "\\{(DOTACAO_ORDINARIA|SEM_UNIDADE|EMPENHO_SEM_UNIDADE_ANTERIOR|EMPENHO_ANTERIOR|EMPENHO_DO_EXERCICIO|DOTACAO_RESTOS|"
        "DOTACAO_SEM_CONTA_CONTABIL|LINHA_DE_EMPENHO_DO_EXERCICIO):([A-Z][A-Z0-9_]*)(?:,([A-Z][A-Z0-9_]*))?\\}"));
    QString out;
    qsizetype from = 0;
    for (auto it = rule.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(from, m.capturedStart() - from);
        const QString rulePiece = m.captured(1);
        const QString alias = m.captured(2);
        const QString second = m.captured(3);
        const bool twoAliases = rulePiece == QLatin1String("EMPENHO_ANTERIOR")
                                || rulePiece == QLatin1String("EMPENHO_DO_EXERCICIO")
                                || rulePiece == QLatin1String("DOTACAO_RESTOS");
        if (twoAliases == second.isEmpty())
            throw std::invalid_argument("rule piece with a wrong number of aliases: " + m.captured(0).toStdString());
        if (rulePiece == QLatin1String("DOTACAO_ORDINARIA"))
            out += ordinaryAppropriation(alias);
        else if (rulePiece == QLatin1String("SEM_UNIDADE"))
            out += appropriationWithoutUnit(alias);
        else if (rulePiece == QLatin1String("EMPENHO_SEM_UNIDADE_ANTERIOR"))
            out += commitmentWithoutEarlierUnit(alias);
        else if (rulePiece == QLatin1String("EMPENHO_ANTERIOR"))
            out += earlierExerciseCommitment(alias, second);
        else if (rulePiece == QLatin1String("DOTACAO_RESTOS"))
            out += carriedOverAppropriation(alias, second);
        else if (rulePiece == QLatin1String("DOTACAO_SEM_CONTA_CONTABIL"))
            out += appropriationWithoutLedgerAccount(alias);
        else if (rulePiece == QLatin1String("LINHA_DE_EMPENHO_DO_EXERCICIO"))
            out += exerciseCommitmentRow(alias);
        else
            out += exerciseCommitment(alias, second);
        from = m.capturedEnd();
    }
    if (from == 0)
        return text;
    out += QStringView(text).mid(from);
    return out;
}

SqlText& SqlText::fill(const QString& slot, const QString& piece)
{
    const QString mark = slotMark(slot);
    if (!sql.contains(mark))
        throw std::logic_error(("the statement has no slot " + mark).toStdString());
    sql.replace(mark, piece);
    return *this;
}

SqlText& SqlText::bind(const QString& name, const DbValue& value)
{
    for (auto& p : params) {
        if (p.first.compare(name, Qt::CaseInsensitive) == 0) {
            p.second = value;
            return *this;
        }
    }
    params.emplace_back(name, value);
    return *this;
}

SqlText& SqlText::bindPeriod(const RunVariables& run)
{
    bind(QStringLiteral("DATAINICIAL"), run.dataInicial);
    return bind(QStringLiteral("DATAFINAL"), run.dataFinal);
}

SqlText& SqlText::fillEntities(const QString& slot, const QString& alias, const RunVariables& run)
{
    return fill(slot, entityCondition(alias, run, params));
}

SqlText& SqlText::fillEntitiesKeepingMissing(const QString& slot, const QString& alias, const QString& registerKey,
                                             const RunVariables& run)
{
    if (registerKey.isEmpty() || run.wConsolidado)
        return fillEntities(slot, alias, run);
    // A key of another table of the query comes qualified ("DESDIS.FICHA").
    const QString key = registerKey.contains(QLatin1Char('.')) ? registerKey : alias + QLatin1Char('.') + registerKey;
    return fill(slot, QStringLiteral(" AND (%1 IS NULL OR %2) ")
                          .arg(key, entityInList(alias + QStringLiteral(".EMPRESA"), run.empresas, params)));
}

void SqlText::checkFilled() const
{
    static const QRegularExpression slot(QStringLiteral("\\{[A-Z_0-9]+\\}"));
    const QRegularExpressionMatch m = slot.match(sql);
    if (m.hasMatch())
        throw std::logic_error(("the statement's slot " + m.captured(0) + " was not filled").toStdString());
}

QString entityListCondition(const QString& alias, const std::vector<int>& entities, SqlParams& params)
{
    return QStringLiteral(" AND (") + entityInList(alias + QStringLiteral(".EMPRESA"), entities, params)
           + QStringLiteral(") ");
}

QString entityInList(const QString& column, const std::vector<int>& entities, SqlParams& params)
{
    if (entities.empty())
        return QStringLiteral("1 = 0");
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
    return column + QStringLiteral(" IN(") + names.join(u',') + QStringLiteral(")");
}

QString entityCondition(const QString& alias, const RunVariables& run, SqlParams& params)
{
    if (run.wConsolidado)
        return QString();
    return entityListCondition(alias, run.empresas, params);
}
