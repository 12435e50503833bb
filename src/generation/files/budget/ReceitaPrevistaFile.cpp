#include "generation/files/budget/ReceitaPrevistaFile.h"

#include "generation/GeneratorDataModule.h"
#include "generation/Formatters.h"
#include "generation/files/Fields.h"
#include "generation/files/MissingRegisters.h"
#include "platform/db/Query.h"

using namespace Fields;

namespace budget {

namespace {
enum class Funds { StnCode, CodeTables, Combined };
} // namespace

struct ReceitaPrevistaFile::Settings {
    FileEdition file{"7. RECEITAPREVISTA "};
    // 2026: by entity, from the forecast tables, the whole exercise in
    // every period. Before: by court unit, the regular forecast through
    // the revenue-level procedure, deductions only in January.
    bool byEntity = true;
    Funds funds = Funds::StnCode;
    bool signedValue = false; // the total keeps its sign ("95100000" negated)
    std::shared_ptr<const RecordLayout> record; // made from the settings above
};

namespace {

using Settings = ReceitaPrevistaFile::Settings;

Settings settingsFor(int year)
{
    Settings s;
    if (year <= 2025) {
        s.byEntity = false;
        s.funds = Funds::CodeTables;
    }
    if (year <= 2023)
        s.file.label = "9. RECEITA PREVISTA ";
    if (year <= 2022)
        s.signedValue = true;
    if (year <= 2021)
        s.funds = Funds::Combined;
    return s;
}

RecordLayout makeRecord(const Settings& s)
{
    std::vector<RecordField> t;
    if (s.byEntity)
        t.push_back(unidadeGestora("unidade gestora", KeyField));
    else
        t.push_back(numero("unidade gestora", 6, "CODAUDESP", KeyField));
    t.push_back(exercicio("exercício", KeyField));
    t.push_back(campo("receita", 8, {Fmt::SomenteNumeros, Fmt::AlinhaEsquerda}, "CODRE", KeyField));
    if (s.funds == Funds::Combined) {
        t.push_back(literal("fonte de recursos", 4, "VINCODIGO_TCE", KeyField));
    } else {
        t.push_back(numero("indicador de uso da fonte", 1, "FONINDUSO"));
        t.push_back(numero("grupo da fonte", 3, "FONGRUPO", KeyField));
    }
    t.push_back(literal("tipo de registro", 1, "TIPO_REGISTRO", KeyField));
    t.push_back(valorOuComSinal("valor", "VALOR", SumField, s.signedValue));
    t.push_back(writtenWhen(complemento("complemento"), written(When::IndexIs1)));
    return RecordLayout(std::move(t));
}

const YearTable<Settings>& editions()
{
    static const YearTable<Settings> table =
        editionsWithRecord<Settings>("GerarReceitaPrevista", 2020, 2026, settingsFor, makeRecord);
    return table;
}

const Settings& settings(int year)
{
    return editions().at(year);
}

} // namespace

ReceitaPrevistaFile::ReceitaPrevistaFile(GeneratorDataModule& dm)
    : CourtFileWriter(dm, settings(dm.year()).file), m_s(settings(dm.year())) {}

std::vector<int> ReceitaPrevistaFile::years()
{
    return editions().years();
}


const RecordLayout& ReceitaPrevistaFile::record() const
{
    return *m_s.record;
}

SqlText ReceitaPrevistaFile::recordSource() const
{
    SqlText t = m_s.byEntity ? newestSource() : olderSource();
    t.sql = withRulePieces(t.sql);
    return t;
}

namespace {

// A forecast line or deduction whose revenue code is not in the revenue
// register (RECTAB) is no longer lost by an inner join: its group carries
// the code, for an error row (MissingRegisters).
const QLatin1String kMissingCode("MAX(IIF(T.CODRE IS NULL, COALESCE(D.CODRE, ''), NULL)) AS SEM_RECEITA ");

// The columns that name what a group's registers leave unsaid: its
// revenue code (alias `code`) without, when the part reads them, its kind
// (TIPO) or its validity; its line (alias `line`), when the part reads its
// kind, without saying it is budget revenue. Such a group is kept and
// refused (MissingRegisters), never left out of the forecast in silence.
QString gapColumns(const QString& code, bool readsType, bool readsValid, const QString& line)
{
    using namespace MissingRegisters::sql;
    const QString none = QStringLiteral("CAST(NULL AS VARCHAR(20))");
    return QStringLiteral(", MAX(%1) AS RECEITA_SEM_TIPO, MAX(%2) AS RECEITA_SEM_VALIDADE, MAX(%3) AS FICHA_SEM_TIPO ")
        .arg(code.isEmpty() || !readsType ? none : revenueCodeWithout(code, "TIPO"),
             code.isEmpty() || !readsValid ? none : revenueCodeWithout(code, "VALIDO"),
             line.isEmpty() ? none : QStringLiteral("CAST(%1 AS VARCHAR(20))").arg(revenueLineWithoutKind(line)));
}

// The columns that name what keeps a forecast line or a deduction out of
// every entity's file: the line (alias `line`) names no entity; for a
// deduction (alias `deduction`, empty in a forecast part), the line it
// deducts from is gone from the register (`lineMayMiss`: the line is
// left-joined) or not named, or the deduction names no reference revenue
// (which tells the deductions the file sends). Such a group is kept in
// every run and refused with its amount.
QString lineGapColumns(const QString& line, const QString& deduction, bool lineMayMiss)
{
    const QString none = QStringLiteral("CAST(NULL AS VARCHAR(20))");
    const bool d = !deduction.isEmpty();
    return QStringLiteral(", MAX(CAST(%1 AS VARCHAR(20))) AS FICHA_SEM_ENTIDADE, MAX(%2) AS SEM_FICHA_RECEITA,"
                          " MAX(%3) AS DEDUCAO_SEM_FICHA, MAX(%4) AS DEDUCAO_SEM_REFERENCIA ")
        .arg(MissingRegisters::sql::revenueLineWithoutEntity(line),
             d && lineMayMiss ? QStringLiteral("IIF(%1.FICHA IS NOT NULL AND %2.FICHA IS NULL, CAST(%1.FICHA AS "
                                               "VARCHAR(20)), NULL)")
                                    .arg(deduction, line)
                              : none,
             d ? QStringLiteral("IIF(%1.FICHA IS NULL, CAST(COALESCE(%1.CODRE, '') AS VARCHAR(20)), NULL)").arg(deduction)
               : none,
             d ? QStringLiteral("IIF(%1.CODRE_REF IS NULL, CAST(COALESCE(%1.CODRE, '') AS VARCHAR(20)), NULL)")
                     .arg(deduction)
               : none);
}

// The deductions a file sends: those of the reference revenue 9510, and
// those that name no reference revenue (refused: DEDUCAO_SEM_REFERENCIA).
const QLatin1String kDeductionOf9510("(D.CODRE_REF IS NULL OR SUBSTRING(D.CODRE_REF FROM 1 FOR 4) = '9510')");

// The line a deduction deducts from (alias R) is left-joined: in the
// budget's file a deduction whose line is gone or not named is kept and
// refused; the draft's file sends the deductions of its own lines (the
// others are the budget's) and refuses those that name no line.
QString deductionLineCondition(bool draft)
{
    return draft ? QStringLiteral(" AND (R.FICHA IS NOT NULL OR D.FICHA IS NULL) ") : QString();
}

// The entity condition of one part of the query: the chamber alone sends
// every entity of types 1 and 2; otherwise the entities of the court unit
// on the forecast table of that part. A line that names no entity (or a
// deduction whose line is gone) is in no entity's run: every run keeps it
// and refuses it with its amount.
QString entityFilter(const RunVariables& run, const QString& alias, SqlParams& params)
{
    if (run.wConsolidado)
        return QString();
    if (run.wEntidadeOutroTipo)
        return QStringLiteral(" AND (%1.EMPRESA IS NULL OR E.TIPO IN (1,2)) ").arg(alias);
    return QStringLiteral(" AND (%1.EMPRESA IS NULL OR ").arg(alias)
           + entityInList(alias + QStringLiteral(".EMPRESA"), run.empresas, params) + QStringLiteral(") ");
}

// The layouts up to 2025 write the court unit of the line's entity: a line
// whose entity is gone from the entities' register (alias E), or that
// names none, has none, and is in no entity's run. It is kept in every run
// and refused with its amount (SEM_ENTIDADE, FICHA_SEM_ENTIDADE), never
// left out of the forecast.
QString olderEntityFilter(const RunVariables& run, const QString& alias, SqlParams& params)
{
    if (run.wConsolidado)
        return QString();
    if (run.wEntidadeOutroTipo)
        return QStringLiteral(" AND (E.EMPRESA IS NULL OR E.TIPO IN (1,2)) ");
    return QStringLiteral(" AND (E.EMPRESA IS NULL OR ")
           + entityInList(alias + QStringLiteral(".EMPRESA"), run.empresas, params) + QStringLiteral(") ");
}

// The entity of the line gone from the register (SEM_ENTIDADE), or there
// without its court unit (ENTIDADE_SEM_UNIDADE_GESTORA): the unit these
// layouts write is the register's own column, which would go out as
// "000000" (the chamber's run and the consolidated export read other
// entities' lines), so the group is refused with its amount.
QString missingEntity(const QString& alias)
{
    return QStringLiteral(", MAX(IIF(E.EMPRESA IS NULL, CAST(%1.EMPRESA AS VARCHAR(20)), NULL)) AS SEM_ENTIDADE,"
                          " MAX(IIF(E.EMPRESA IS NOT NULL AND COALESCE(E.CODAUDESP, 0) <= 0,"
                          " CAST(E.EMPRESA AS VARCHAR(20)), NULL)) AS ENTIDADE_SEM_UNIDADE_GESTORA ")
        .arg(alias);
}

QString fundsColumns(Funds funds, const QString& alias)
{
    switch (funds) {
    case Funds::StnCode:
        return QStringLiteral("SUBSTRING(") + alias + QStringLiteral(".FONTE_STN FROM 1 FOR 1) FONINDUSO, SUBSTRING(")
             + alias + QStringLiteral(".FONTE_STN FROM 3 FOR 3) FONGRUPO, ");
    case Funds::CodeTables: return QStringLiteral("FONINDUSO.FONINDUSO, FONGRUPO.FONGRUPO, ");
    case Funds::Combined: return QStringLiteral("VINCODIGO.VINCODIGO_TCE, ");
    }
    return QString();
}

QString fundsJoins(Funds funds, const QString& alias)
{
    switch (funds) {
    case Funds::StnCode: return QString();
    case Funds::CodeTables:
        return QStringLiteral(" LEFT JOIN {REGISTRO:FONINDUSO} FONINDUSO ON FONINDUSO.FONINDUSO = ") + alias
             + QStringLiteral(".FONINDUSO  LEFT JOIN {REGISTRO:FONGRUPO} FONGRUPO ON FONGRUPO.FONGRUPO = ") + alias
             + QStringLiteral(".FONGRUPO ");
    case Funds::Combined:
        return QStringLiteral(" LEFT JOIN {REGISTRO:VINCODIGO} VINCODIGO ON VINCODIGO.VINGRUPO = ") + alias
             + QStringLiteral(".VINGRUPO AND VINCODIGO.VINCODIGO = ") + alias + QStringLiteral(".VINCODIGO ");
    }
    return QString();
}

} // namespace

SqlText ReceitaPrevistaFile::newestSource() const
{
    const RunVariables& run = CourtFileWriter::run();
    SqlText t;
    const QString x = isDraftBudget(run) ? QStringLiteral("RECORC") : QStringLiteral("RECDIS");
    const QString t_ = QStringLiteral("T");
    const QString typeAndValid = QStringLiteral("(%1 AND %2)").arg(MissingRegisters::sql::revenueCodeOfType(t_),
                                                                   MissingRegisters::sql::revenueCodeValid(t_));
    t.sql = QStringLiteral(" SELECT D.EMPRESA, substring(replace(D.CODRE, '.', '') from 1 for 8) as CODRE, '1' AS TIPO, ")
          + fundsColumns(Funds::StnCode, QStringLiteral("D"))
          + QStringLiteral("SUM(ROUND(D.TOTOR, 2)) AS TOTOR, ") + kMissingCode + gapColumns(t_, true, true, QString())
          + lineGapColumns(QStringLiteral("D"), QString(), false)
          + QStringLiteral(" FROM {REGISTRO:") + x
          + QStringLiteral("} D  LEFT JOIN {REGISTRO:RECTAB} T ON T.CODRE  = D.CODRE "
                           " LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = D.EMPRESA "
                           " WHERE (") + typeAndValid + QStringLiteral(" OR (T.CODRE IS NULL)) "
                           " AND (D.CODRE IS NULL OR SUBSTRING(D.CODRE FROM 1 FOR 4) <> '9510') ")
          + entityFilter(run, QStringLiteral("D"), t.params)
          + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5  HAVING SUM(ROUND(D.TOTOR, 2)) <> 0 "
                           " UNION "
                           " SELECT R.EMPRESA, substring(replace(R.CODRE, '.', '') from 1 for 8) as CODRE, '3' AS TIPO, ")
          + fundsColumns(Funds::StnCode, QStringLiteral("R"))
          + QStringLiteral("SUM(ROUND(D.VALOR*-1, 2)) AS TOTOR, ") + kMissingCode + gapColumns(t_, true, true, QString())
          + lineGapColumns(QStringLiteral("R"), QStringLiteral("D"), !isDraftBudget(run))
          + QStringLiteral(" FROM RECORC_DEDUCOES D  LEFT JOIN {REGISTRO:") + x
          + QStringLiteral("} R ON R.FICHA  = D.FICHA "
                           " LEFT JOIN {REGISTRO:RECTAB} T ON T.CODRE  = D.CODRE "
                           " LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = R.EMPRESA "
                           " WHERE (") + typeAndValid + QStringLiteral(" OR (T.CODRE IS NULL)) "
                           " AND ") + kDeductionOf9510 + deductionLineCondition(isDraftBudget(run))
          + entityFilter(run, QStringLiteral("R"), t.params)
          + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5  HAVING SUM(ROUND(D.VALOR, 2)) <> 0 ");
    return t;
}

SqlText ReceitaPrevistaFile::olderSource() const
{
    const RunVariables& run = CourtFileWriter::run();
    SqlText t;
    const Funds funds = m_s.funds;
    const QString t_ = QStringLiteral("T");
    const QString groupBy = funds == Funds::Combined ? QStringLiteral(" GROUP BY 1, 2, 3, 4 ")
                                                     : QStringLiteral(" GROUP BY 1, 2, 3, 4, 5 ");
    QString& s = t.sql;
    if (isDraftBudget(run)) {
        s = QStringLiteral(" SELECT E.CODAUDESP, substring(replace(D.CODRE, '.', '') from 1 for 8) as CODRE, '1' AS TIPO, ")
          + fundsColumns(funds, QStringLiteral("D"))
          + QStringLiteral("SUM(ROUND(D.TOTOR , 2)) AS TOTOR, ") + kMissingCode + gapColumns(t_, true, false, QString()) + missingEntity(QStringLiteral("D"))
          + lineGapColumns(QStringLiteral("D"), QString(), false)
          + QStringLiteral(" FROM {REGISTRO:RECORC} D "
                           " LEFT JOIN {REGISTRO:RECTAB} T ON T.CODRE  = D.CODRE "
                           "  LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = D.EMPRESA ")
          + fundsJoins(funds, QStringLiteral("D"))
          + QStringLiteral(" WHERE (") + MissingRegisters::sql::revenueCodeOfType(t_)
          + QStringLiteral(" OR (T.CODRE IS NULL))  AND (D.CODRE IS NULL OR SUBSTRING(D.CODRE FROM 1 FOR 4) <> '9510') ")
          + olderEntityFilter(run, QStringLiteral("D"), t.params) + groupBy
          + QStringLiteral(" UNION "
                           " SELECT E.CODAUDESP, substring(replace(R.CODRE, '.', '') from 1 for 8) as CODRE, '3' AS TIPO, ")
          + fundsColumns(funds, QStringLiteral("R"))
          + QStringLiteral("SUM(ROUND(D.VALOR*-1, 2)) AS TOTOR, ") + kMissingCode + gapColumns(QString(), false, false, QString()) + missingEntity(QStringLiteral("R"))
          + lineGapColumns(QStringLiteral("R"), QStringLiteral("D"), false)
          + QStringLiteral(" FROM  RECORC_DEDUCOES D "
                           " LEFT JOIN {REGISTRO:RECORC} R ON R.FICHA  = D.FICHA "
                           " LEFT JOIN {REGISTRO:RECTAB} T ON T.CODRE  = D.CODRE "
                           "  LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = R.EMPRESA ")
          + fundsJoins(funds, QStringLiteral("R"))
          + QStringLiteral(" WHERE ") + kDeductionOf9510 + deductionLineCondition(true)
          + olderEntityFilter(run, QStringLiteral("R"), t.params) + groupBy;
        return t;
    }
    // The regular forecast comes from the host's revenue-level procedure,
    // which reads the lines' register as it stands: a line stored twice
    // under its number comes twice, and its forecast would be sent twice.
    // Such a line is taken out of the forecast and refused by name with
    // what the procedure gives for it (FICHA_REPETIDA), as the revenue file
    // refuses its entries.
    const auto levelPart = [&](bool repeated) {
        return QStringLiteral(" SELECT DISTINCT E.CODAUDESP, substring(replace(R.CODRE, '.', '') from 1 for 8) as CODRE, '1' AS TIPO, ")
             + fundsColumns(funds, QStringLiteral("R"))
             + QStringLiteral("SUM(ROUND(COALESCE(A.ORCADA_INICIAL, 0), 2)) AS TOTOR, "
                              " MAX(IIF(F.CODRE IS NULL, COALESCE(R.CODRE, ''), NULL)) AS SEM_RECEITA ")
             + gapColumns(QStringLiteral("F"), true, false, QString()) + missingEntity(QStringLiteral("R"))
             + lineGapColumns(QStringLiteral("R"), QString(), false)
             + (repeated ? QStringLiteral(", MAX(CAST(A.FICHA AS VARCHAR(20))) AS FICHA_REPETIDA ")
                         : QStringLiteral(", CAST(NULL AS VARCHAR(20)) AS FICHA_REPETIDA "))
             + QStringLiteral(" FROM RECEITA_NIVEL(:DATAINICIAL, :DATAFINAL) A "
                              " INNER JOIN {REGISTRO:RECDIS} R ON R.FICHA = A.FICHA "
                              "  LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = R.EMPRESA "
                              " LEFT JOIN {REGISTRO:RECTAB} F ON F.CODRE = R.CODRE ")
             + fundsJoins(funds, QStringLiteral("R"))
             + QStringLiteral(" WHERE (") + MissingRegisters::sql::revenueCodeOfType(QStringLiteral("F"))
             + QStringLiteral(" OR (F.CODRE IS NULL)) ") + olderEntityFilter(run, QStringLiteral("R"), t.params)
             + QStringLiteral("   AND (COALESCE(A.ORCADA_INICIAL, 0) <> 0) "
                              "   AND (R.CODRE IS NULL OR SUBSTRING(R.CODRE FROM 1 FOR 4) <> '9510') "
                              "   AND ((SELECT COUNT(*) FROM RECDIS X WHERE X.FICHA = A.FICHA) ")
             + (repeated ? QStringLiteral("> 1) ") : QStringLiteral("= 1) "))
             + groupBy + (repeated ? QStringLiteral(", A.FICHA ") : QString());
    };
    s = levelPart(false) + QStringLiteral(" UNION ") + levelPart(true);
    t.bindPeriod(run);
    if (startsInJanuary(run)) {
        s += QStringLiteral(" UNION "
                            " SELECT E.CODAUDESP, substring(replace(R.CODRE, '.', '') from 1 for 8) as CODRE, '3' AS TIPO, ")
           + fundsColumns(funds, QStringLiteral("R"))
           + QStringLiteral("SUM(ROUND(D.VALOR*-1, 2)) AS TOTOR, ") + kMissingCode + gapColumns(t_, false, true, QStringLiteral("R"))
           + missingEntity(QStringLiteral("R")) + lineGapColumns(QStringLiteral("R"), QStringLiteral("D"), true)
           + QStringLiteral(", CAST(NULL AS VARCHAR(20)) AS FICHA_REPETIDA ")
           + QStringLiteral(" FROM  RECORC_DEDUCOES D "
                            " LEFT JOIN {REGISTRO:RECDIS} R ON R.FICHA  = D.FICHA "
                            " LEFT JOIN {REGISTRO:RECTAB} T ON T.CODRE  = D.CODRE "
                            "  LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = R.EMPRESA ")
           + fundsJoins(funds, QStringLiteral("R"))
           + QStringLiteral(" WHERE ") + MissingRegisters::sql::revenueLineOfKind(QStringLiteral("R"), 'N')
           + QStringLiteral("   AND ") + kDeductionOf9510
           + QStringLiteral("   AND (") + MissingRegisters::sql::revenueCodeValid(t_)
           + QStringLiteral(" OR (T.CODRE IS NULL)) ")
           + olderEntityFilter(run, QStringLiteral("R"), t.params) + groupBy;
    }
    return t;
}

void ReceitaPrevistaFile::checkRow(const Query& row, RowOutcome& out)
{
    // A group without any amount counts as zero.
    const Decimal total = row.value(QStringLiteral("TOTOR")).asDecimal();
    const bool deducao = funcoes_tce::SomenteNumeros(row.value(QStringLiteral("TIPO")).asString()).startsWith(u'3');
    const QString receita = row.value(QStringLiteral("CODRE")).asString().trimmed();
    if (MissingRegisters::refuse(row, out,
                                 QStringLiteral("RECEITA PREVISTA: %1 %2 %3")
                                     .arg(row.value(m_s.byEntity ? QStringLiteral("EMPRESA") : QStringLiteral("CODAUDESP"))
                                              .asString()
                                              .trimmed(),
                                          receita, deducao ? QStringLiteral("DEDUÇÃO") : QStringLiteral("PREVISÃO")),
                                 (deducao ? QStringLiteral("A DEDUÇÃO DA RECEITA PREVISTA ")
                                          : QStringLiteral("A RECEITA PREVISTA "))
                                     + receita,
                                 total))
        return;
    if (funcoes_tce::SomenteNumeros(row.value(QStringLiteral("TIPO")).asString()).startsWith(u'3'))
        out.set("TIPO_REGISTRO", QStringLiteral("3"));
    else
        out.set("TIPO_REGISTRO", total > Decimal() ? QStringLiteral("1") : QStringLiteral("5"));

    Decimal value = total;
    if (m_s.signedValue) {
        if (row.value(QStringLiteral("CODRE")).asString() == QLatin1String("95100000"))
            value = -value;
    } else if (value < Decimal()) {
        value = -value;
    }
    out.set("VALOR", value);
}

} // namespace budget
