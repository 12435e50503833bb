#include "generation/files/budget/BudgetWriter.h"

#include "generation/GeneratorDataModule.h"
#include "generation/Formatters.h"
#include "generation/files/Fields.h"
#include "generation/files/MissingRegisters.h"
#include "platform/db/Query.h"

using namespace Fields;

namespace budget {

namespace {
enum class Funds { StnCode, CodeTables, Combined };

struct Settings {
    FileEdition file{"7. RECEITAPREVISTA "};
    // 2026: by entity, from the forecast tables, the whole exercise in
    // every period. Before: by court unit, the regular forecast through
    // the revenue-level procedure, deductions only in January.
    bool byEntity = true;
    Funds funds = Funds::StnCode;
    bool signedValue = false; // the total keeps its sign ("95100000" negated)
    std::shared_ptr<const RecordLayout> record; // made from the settings above
};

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
        editionsWithRecord<Settings>("GerarReceitaPrevista", kFirstLayoutYear, kLastLayoutYear, settingsFor, makeRecord);
    return table;
}

} // namespace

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

// The reference revenue a deduction (alias `deduction`) names, as a code
// is compared ({CODIGO_COMPARADO}): blanks around it and leading zeros are
// no part of it, so " 9510000000" and "09510000000" are 9510's; a blank one
// or one of zeros names none, as NULL does. A deduction is sent or refused
// with its amount, never left out unsaid because its reference is written
// another way.
QString deductionReference(const QString& deduction)
{
    return QStringLiteral("{CODIGO_COMPARADO:%1.CODRE_REF}").arg(deduction);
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
             d ? QStringLiteral("IIF(%2 IS NULL, CAST(COALESCE(%1.CODRE, '') AS VARCHAR(20)), NULL)")
                     .arg(deduction, deductionReference(deduction))
               : none);
}

// The deductions a file sends: those of the reference revenue 9510, and
// those that name no reference revenue (refused: DEDUCAO_SEM_REFERENCIA).
QString deductionOf9510()
{
    return QStringLiteral("(%1 IS NULL OR SUBSTRING(%1 FROM 1 FOR 4) = '9510')")
        .arg(deductionReference(QStringLiteral("D")));
}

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

// The same columns by name, as the forecast is grouped by them after the
// unit, the revenue code and the type (a name of the select list stands for
// its expression, before a column of the same name).
QString fundsGroup(Funds funds)
{
    switch (funds) {
    case Funds::StnCode: return QStringLiteral(", FONINDUSO, FONGRUPO");
    case Funds::CodeTables: return QStringLiteral(", FONINDUSO.FONINDUSO, FONGRUPO.FONGRUPO");
    case Funds::Combined: return QStringLiteral(", VINCODIGO.VINCODIGO_TCE");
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

// The forecast of the layouts that write the entity (since 2026): the
// lines of the budget ({RECEITAS}: the draft's or the budget's register)
// but those of 9510, and the deductions of 9510 ({DEDUCOES_9510}) as
// negative forecast. Each part names what its registers leave unsaid (the
// gap columns) and keeps its entity condition ({ENTIDADES_D},
// {ENTIDADES_R}).
const char* const kNewestForecastSql = R"SQL(
SELECT D.EMPRESA, substring(replace(D.CODRE, '.', '') from 1 for 8) as CODRE, '1' AS TIPO,
       SUBSTRING(D.FONTE_STN FROM 1 FOR 1) FONINDUSO, SUBSTRING(D.FONTE_STN FROM 3 FOR 3) FONGRUPO,
       SUM(ROUND(D.TOTOR, 2)) AS TOTOR, {SEM_RECEITA} {LACUNAS_DA_RECEITA} {LACUNAS_DA_FICHA}
  FROM {RECEITAS} D
  LEFT JOIN {REGISTRO:RECTAB} T ON T.CODRE = D.CODRE
  LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = D.EMPRESA
 WHERE ({TIPO_E_VALIDADE} OR (T.CODRE IS NULL))
   AND (D.CODRE IS NULL OR SUBSTRING(D.CODRE FROM 1 FOR 4) <> '9510') {ENTIDADES_D}
 GROUP BY D.EMPRESA, CODRE, TIPO, FONINDUSO, FONGRUPO
HAVING SUM(ROUND(D.TOTOR, 2)) <> 0
UNION
SELECT R.EMPRESA, substring(replace(R.CODRE, '.', '') from 1 for 8) as CODRE, '3' AS TIPO,
       SUBSTRING(R.FONTE_STN FROM 1 FOR 1) FONINDUSO, SUBSTRING(R.FONTE_STN FROM 3 FOR 3) FONGRUPO,
       SUM(ROUND(D.VALOR*-1, 2)) AS TOTOR, {SEM_RECEITA} {LACUNAS_DA_RECEITA} {LACUNAS_DA_DEDUCAO}
  FROM RECORC_DEDUCOES D
  LEFT JOIN {RECEITAS} R ON R.FICHA = D.FICHA
  LEFT JOIN {REGISTRO:RECTAB} T ON T.CODRE = D.CODRE
  LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = R.EMPRESA
 WHERE ({TIPO_E_VALIDADE} OR (T.CODRE IS NULL))
   AND {DEDUCOES_9510} {FICHA_DA_DEDUCAO} {ENTIDADES_R}
 GROUP BY R.EMPRESA, CODRE, TIPO, FONINDUSO, FONGRUPO
HAVING SUM(ROUND(D.VALOR, 2)) <> 0)SQL";

namespace {

SqlText newestSource(const RunVariables& run)
{
    const bool draft = isDraftBudget(run);
    const QString t_ = QStringLiteral("T");
    SqlText t(kNewestForecastSql);
    t.fill(QStringLiteral("RECEITAS"), draft ? QStringLiteral("{REGISTRO:RECORC}") : QStringLiteral("{REGISTRO:RECDIS}"));
    t.fill(QStringLiteral("SEM_RECEITA"), kMissingCode);
    t.fill(QStringLiteral("LACUNAS_DA_RECEITA"), gapColumns(t_, true, true, QString()));
    t.fill(QStringLiteral("LACUNAS_DA_FICHA"), lineGapColumns(QStringLiteral("D"), QString(), false));
    t.fill(QStringLiteral("LACUNAS_DA_DEDUCAO"), lineGapColumns(QStringLiteral("R"), QStringLiteral("D"), !draft));
    t.fill(QStringLiteral("TIPO_E_VALIDADE"), QStringLiteral("(%1 AND %2)").arg(MissingRegisters::sql::revenueCodeOfType(t_),
                                                                             MissingRegisters::sql::revenueCodeValid(t_)));
    t.fill(QStringLiteral("DEDUCOES_9510"), deductionOf9510());
    t.fill(QStringLiteral("FICHA_DA_DEDUCAO"), deductionLineCondition(draft));
    t.fill(QStringLiteral("ENTIDADES_D"), entityFilter(run, QStringLiteral("D"), t.params));
    t.fill(QStringLiteral("ENTIDADES_R"), entityFilter(run, QStringLiteral("R"), t.params));
    return t;
}

// The forecast of the layouts up to 2025, which write the entity's court
// unit (E.CODAUDESP). The source of funds is the edition's ({FONTE_D},
// {FONTE_R}: fundsColumns, with its registers {CODIGOS_DA_FONTE_D},
// {CODIGOS_DA_FONTE_R}), and so are the groups ({GRUPOS}).
//
// The draft budget: its lines but those of 9510, and the deductions of
// 9510 of its own lines as negative forecast.
const char* const kOlderDraftForecastSql = R"SQL(
SELECT E.CODAUDESP, substring(replace(D.CODRE, '.', '') from 1 for 8) as CODRE, '1' AS TIPO, {FONTE_D}
       SUM(ROUND(D.TOTOR , 2)) AS TOTOR, {SEM_RECEITA} {LACUNAS_DA_RECEITA} {SEM_ENTIDADE_D} {LACUNAS_DA_FICHA}
  FROM {REGISTRO:RECORC} D
  LEFT JOIN {REGISTRO:RECTAB} T ON T.CODRE = D.CODRE
  LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = D.EMPRESA {CODIGOS_DA_FONTE_D}
 WHERE ({RECEITA_DO_TIPO} OR (T.CODRE IS NULL))
   AND (D.CODRE IS NULL OR SUBSTRING(D.CODRE FROM 1 FOR 4) <> '9510') {ENTIDADES_D}
 GROUP BY {GRUPOS}
UNION
SELECT E.CODAUDESP, substring(replace(R.CODRE, '.', '') from 1 for 8) as CODRE, '3' AS TIPO, {FONTE_R}
       SUM(ROUND(D.VALOR*-1, 2)) AS TOTOR, {SEM_RECEITA} {SEM_LACUNAS} {SEM_ENTIDADE_R} {LACUNAS_DA_DEDUCAO}
  FROM RECORC_DEDUCOES D
  LEFT JOIN {REGISTRO:RECORC} R ON R.FICHA = D.FICHA
  LEFT JOIN {REGISTRO:RECTAB} T ON T.CODRE = D.CODRE
  LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = R.EMPRESA {CODIGOS_DA_FONTE_R}
 WHERE {DEDUCOES_9510} {FICHA_DA_DEDUCAO} {ENTIDADES_R}
 GROUP BY {GRUPOS})SQL";

// The regular forecast comes from the host's revenue-level procedure,
// which reads the lines' register as it stands: a line stored twice under
// its number comes twice, and its forecast would be sent twice. Such a
// line is grouped apart by its number ({FICHA_REPETIDA} names it) and
// refused by name, as the revenue file refuses its entries, naming what
// the line forecasts once: each forecast its copies hold, once (the
// procedure and the join to the register give a copy's forecast once per
// copy, which summed named a multiple of the line). A line stored once is
// grouped with the others of its code. The procedure runs once for both.
// January adds the deductions of 9510 ({DEDUCOES_DE_JANEIRO}).
const char* const kOlderForecastSql = R"SQL(
SELECT DISTINCT E.CODAUDESP, substring(replace(R.CODRE, '.', '') from 1 for 8) as CODRE, '1' AS TIPO, {FONTE_R}
       IIF(A.REPETIDA IS NULL, SUM(ROUND(COALESCE(A.ORCADA_INICIAL, 0), 2)),
           SUM(DISTINCT ROUND(COALESCE(A.ORCADA_INICIAL, 0), 2))) AS TOTOR,
       MAX(IIF(F.CODRE IS NULL, COALESCE(R.CODRE, ''), NULL)) AS SEM_RECEITA
       {LACUNAS_DA_RECEITA} {SEM_ENTIDADE_R} {LACUNAS_DA_FICHA}, {FICHA_REPETIDA} AS FICHA_REPETIDA
  FROM (SELECT N.*, IIF((SELECT COUNT(*) FROM RECDIS X WHERE X.FICHA = N.FICHA) > 1, N.FICHA, NULL) AS REPETIDA
          FROM RECEITA_NIVEL(:DATAINICIAL, :DATAFINAL) N) A
 INNER JOIN {REGISTRO:RECDIS} R ON R.FICHA = A.FICHA
  LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = R.EMPRESA
  LEFT JOIN {REGISTRO:RECTAB} F ON F.CODRE = R.CODRE {CODIGOS_DA_FONTE_R}
 WHERE ({RECEITA_DO_TIPO} OR (F.CODRE IS NULL)) {ENTIDADES_R}
   AND (COALESCE(A.ORCADA_INICIAL, 0) <> 0)
   AND (R.CODRE IS NULL OR SUBSTRING(R.CODRE FROM 1 FOR 4) <> '9510')
 GROUP BY {GRUPOS}, A.REPETIDA {DEDUCOES_DE_JANEIRO})SQL";

const char* const kJanuaryDeductionsSql = R"SQL(
UNION
SELECT E.CODAUDESP, substring(replace(R.CODRE, '.', '') from 1 for 8) as CODRE, '3' AS TIPO, {FONTE_R}
       SUM(ROUND(D.VALOR*-1, 2)) AS TOTOR, {SEM_RECEITA} {LACUNAS_DA_RECEITA} {SEM_ENTIDADE_R} {LACUNAS_DA_DEDUCAO},
       CAST(NULL AS VARCHAR(20)) AS FICHA_REPETIDA
  FROM RECORC_DEDUCOES D
  LEFT JOIN {REGISTRO:RECDIS} R ON R.FICHA = D.FICHA
  LEFT JOIN {REGISTRO:RECTAB} T ON T.CODRE = D.CODRE
  LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = R.EMPRESA {CODIGOS_DA_FONTE_R}
 WHERE {FICHA_ORCAMENTARIA}
   AND {DEDUCOES_9510}
   AND ({VALIDADE} OR (T.CODRE IS NULL)) {ENTIDADES_R}
 GROUP BY {GRUPOS})SQL";

SqlText olderSource(const RunVariables& run, Funds funds)
{
    const QString t_ = QStringLiteral("T");
    const QString d = QStringLiteral("D");
    const QString r = QStringLiteral("R");
    const auto edition = [&](SqlText& part, bool readsLine) {
        if (readsLine) {
            part.fill(QStringLiteral("FONTE_D"), fundsColumns(funds, d));
            part.fill(QStringLiteral("CODIGOS_DA_FONTE_D"), fundsJoins(funds, d));
        }
        part.fill(QStringLiteral("FONTE_R"), fundsColumns(funds, r));
        part.fill(QStringLiteral("CODIGOS_DA_FONTE_R"), fundsJoins(funds, r));
        part.fill(QStringLiteral("GRUPOS"), QStringLiteral("E.CODAUDESP, CODRE, TIPO") + fundsGroup(funds));
    };
    if (isDraftBudget(run)) {
        SqlText t(kOlderDraftForecastSql);
        edition(t, true);
        t.fill(QStringLiteral("SEM_RECEITA"), kMissingCode);
        t.fill(QStringLiteral("LACUNAS_DA_RECEITA"), gapColumns(t_, true, false, QString()));
        t.fill(QStringLiteral("SEM_LACUNAS"), gapColumns(QString(), false, false, QString()));
        t.fill(QStringLiteral("SEM_ENTIDADE_D"), missingEntity(d));
        t.fill(QStringLiteral("SEM_ENTIDADE_R"), missingEntity(r));
        t.fill(QStringLiteral("LACUNAS_DA_FICHA"), lineGapColumns(d, QString(), false));
        t.fill(QStringLiteral("LACUNAS_DA_DEDUCAO"), lineGapColumns(r, d, false));
        t.fill(QStringLiteral("RECEITA_DO_TIPO"), MissingRegisters::sql::revenueCodeOfType(t_));
        t.fill(QStringLiteral("DEDUCOES_9510"), deductionOf9510());
        t.fill(QStringLiteral("FICHA_DA_DEDUCAO"), deductionLineCondition(true));
        t.fill(QStringLiteral("ENTIDADES_D"), olderEntityFilter(run, d, t.params));
        t.fill(QStringLiteral("ENTIDADES_R"), olderEntityFilter(run, r, t.params));
        return t;
    }
    SqlText t(kOlderForecastSql);
    edition(t, false);
    t.fill(QStringLiteral("LACUNAS_DA_RECEITA"), gapColumns(QStringLiteral("F"), true, false, QString()));
    t.fill(QStringLiteral("SEM_ENTIDADE_R"), missingEntity(r));
    t.fill(QStringLiteral("LACUNAS_DA_FICHA"), lineGapColumns(r, QString(), false));
    t.fill(QStringLiteral("FICHA_REPETIDA"), QStringLiteral("MAX(CAST(A.REPETIDA AS VARCHAR(20)))"));
    t.fill(QStringLiteral("RECEITA_DO_TIPO"), MissingRegisters::sql::revenueCodeOfType(QStringLiteral("F")));
    t.fill(QStringLiteral("ENTIDADES_R"), olderEntityFilter(run, r, t.params));
    QString january;
    if (startsInJanuary(run)) {
        SqlText part(kJanuaryDeductionsSql);
        edition(part, false);
        part.fill(QStringLiteral("SEM_RECEITA"), kMissingCode);
        part.fill(QStringLiteral("LACUNAS_DA_RECEITA"), gapColumns(t_, false, true, r));
        part.fill(QStringLiteral("SEM_ENTIDADE_R"), missingEntity(r));
        part.fill(QStringLiteral("LACUNAS_DA_DEDUCAO"), lineGapColumns(r, d, true));
        part.fill(QStringLiteral("FICHA_ORCAMENTARIA"), MissingRegisters::sql::revenueLineOfKind(r, 'N'));
        part.fill(QStringLiteral("DEDUCOES_9510"), deductionOf9510());
        part.fill(QStringLiteral("VALIDADE"), MissingRegisters::sql::revenueCodeValid(t_));
        part.fill(QStringLiteral("ENTIDADES_R"), olderEntityFilter(run, r, t.params));
        january = part.sql;
    }
    t.fill(QStringLiteral("DEDUCOES_DE_JANEIRO"), january);
    t.bindPeriod(run);
    return t;
}

} // namespace

// File 07 (09 before 2024): the revenue forecast by unit, revenue code and
// source of funds, and the deductions from it.
using ReceitaPrevistaFile = BudgetFile<Settings, editions>;

// Each row is the forecast (or deduction) of one unit, code and source
// (every column it is grouped by).
template <>
HostRows ReceitaPrevistaFile::hostRows() const
{
    // The forecast of one code and source is one whole; the entities of a
    // court unit add their shares of it up (the consolidated export).
    HostRows rows{"RECDIS", {"CODRE", "TIPO"}, {}};
    if (m_s.funds == Funds::Combined)
        rows.movement << QStringLiteral("VINCODIGO_TCE");
    else
        rows.movement << QStringLiteral("FONINDUSO") << QStringLiteral("FONGRUPO");
    if (m_s.byEntity) {
        rows.share << QStringLiteral("EMPRESA");
    } else {
        rows.movement.prepend(QStringLiteral("CODAUDESP"));
        // A line stored twice is grouped apart by its number.
        if (!isDraftBudget(run()))
            rows.share << QStringLiteral("FICHA_REPETIDA");
    }
    return rows;
}

template <>
SqlText ReceitaPrevistaFile::recordSource() const
{
    SqlText t = m_s.byEntity ? newestSource(run()) : olderSource(run(), m_s.funds);
    t.sql = withRulePieces(t.sql);
    return t;
}

template <>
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

void registerReceitaPrevista(WriterRegistry& registry)
{
    registerCourtFile<ReceitaPrevistaFile>(registry, QStringLiteral("GerarReceitaPrevista"));
}

} // namespace budget
