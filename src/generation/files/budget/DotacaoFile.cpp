#include "generation/files/budget/BudgetWriter.h"

#include "generation/GeneratorDataModule.h"
#include "generation/SqlText.h"
#include "generation/files/Fields.h"
#include "generation/files/MissingRegisters.h"
#include "platform/db/Query.h"

using namespace Fields;

namespace budget {

namespace {
// How the source of funds reaches the record.
enum class Funds {
    StnCode,    // pieces of the appropriation's STN code
    CodeTables, // the appropriation's own codes through their tables
    Combined,   // one four-character code of the older code table
};
struct Settings {
    FileEdition file{"4. DOTACAO"};
    Funds funds = Funds::StnCode;
    bool rppsCheck = true;     // sources "2..." only for pension-scheme units
    When firstComplement = When::IndexAtLeast1;
    When lastComplement = When::IndexIs1;
    bool signedValue = false;
    std::shared_ptr<const RecordLayout> record; // made from the settings above
};

Settings settingsFor(int year)
{
    Settings s;
    if (year <= 2025) {
        s.funds = Funds::CodeTables;
        s.rppsCheck = false;
    }
    if (year <= 2023) {
        s.file.label = "4. DOTAÇÃO";
        s.firstComplement = When::IndexIs1;
    }
    if (year <= 2022)
        s.signedValue = true;
    if (year <= 2021) {
        s.funds = Funds::Combined;
        s.firstComplement = When::Always;
        s.lastComplement = When::Always;
    }
    if (year <= 2020)
        s.lastComplement = When::IndexIs1;
    return s;
}

RecordLayout makeRecord(const Settings& s)
{
    std::vector<RecordField> t = functionalKey();
    t.insert(t.end(), {
        writtenWhen(complemento("complemento"), written(s.firstComplement)),
        literal("categoria econômica", 1, "CATEGORIA", KeyField),
        literal("grupo de despesa", 1, "GRUPO", KeyField),
        numero("modalidade de aplicação", 2, "MODALIDADE", KeyField),
        numero("elemento de despesa", 2, "ELEMENTO", KeyField | ZeroKeyField),
    });
    if (s.funds == Funds::Combined) {
        t.push_back(numero("fonte de recursos", 4, "FONTE", KeyField));
    } else {
        t.push_back(numero("indicador de uso da fonte", 1, "FONINDUSO", KeyField | ZeroKeyField));
        t.push_back(numero("grupo da fonte", 3, "FONGRUPO", KeyField));
    }
    // Appropriations the court cannot tell apart are one, their amounts
    // added up.
    t.push_back(valorOuComSinal("dotação inicial", "DOTAC", SumField, s.signedValue));
    t.push_back(writtenWhen(complemento("complemento final"), written(s.lastComplement)));
    return RecordLayout(std::move(t));
}

const YearTable<Settings>& editions()
{
    static const YearTable<Settings> table =
        editionsWithRecord<Settings>("GerarDotacao", kFirstLayoutYear, kLastLayoutYear, settingsFor, makeRecord);
    return table;
}

// The appropriations summed by entity and classification. An
// appropriation without its budget unit (NULL or blank) or its entity
// cannot be sent (the unit is a key, the entity tells the court unit), nor
// one that says neither that it is extra-budget nor that it is not
// ({TIPO_INVALIDO}): it makes a group of its own, named by its line, and an
// error row with its amount. The unit is the one the appropriation names:
// one missing from the unit register is still the appropriation's (five
// zeros before). An appropriation whose entity has no register row is
// still sent (an inner join dropped it without a word). The source of
// funds ({FONTE}, with its registers {CODIGOS_DA_FONTE}) is one of
// sourceOfFunds, and every column before the sum is grouped, the source by
// the names sourceOfFunds gives it ({FONTE_NO_GRUPO}).
const char* const kAppropriationsSql = R"SQL(
SELECT D.EMPRESA, D.CODLO AS UNIDADE,
       D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, D.PROJATIV, D.CATEGORIA, D.GRUPO, D.MODALIDADE, D.ELEMENTO,
       {FONTE},
       IIF(COALESCE(TRIM(D.CODLO), '') = '' OR D.EMPRESA IS NULL OR {TIPO_INVALIDO} IS NOT NULL, D.FICHA, NULL)
           AS FICHA_RECUSADA,
       {SEM_UNIDADE:D} AS SEM_UNIDADE,
       {DOTACAO_SEM_ENTIDADE:D} AS DOTACAO_SEM_ENTIDADE,
       {TIPO_INVALIDO} AS DOTACAO_TIPO_INVALIDO,
       SUM(ROUND(COALESCE(D.DOTAC,0), 2)) AS DOTAC
  FROM {DOTACOES} D
  LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = D.EMPRESA{CODIGOS_DA_FONTE}
 WHERE 1 = 1 {ENTIDADES} {PERIODO}
 GROUP BY D.EMPRESA, D.CODLO, D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, D.PROJATIV, D.CATEGORIA, D.GRUPO, D.MODALIDADE,
          D.ELEMENTO, {FONTE_NO_GRUPO}, FICHA_RECUSADA, SEM_UNIDADE, DOTACAO_SEM_ENTIDADE, DOTACAO_TIPO_INVALIDO)SQL";

// January (the budget): the budget's appropriations, and those of no
// amount that moved in the month.
const char* const kOfJanuary =
    " AND {DOTACAO_ORDINARIA:D} AND (D.DOTAC <> 0 OR (D.DOTAC = 0 AND EXISTS("
    "SELECT Z.FICHA FROM DESALD Z WHERE Z.FICHA = D.FICHA AND EXTRACT(MONTH FROM Z.DTLAN) = :MES))) ";

// A later month: the appropriations opened during the year (no amount)
// whose first movement is of the month.
const char* const kOpenedInTheMonth =
    " AND D.DOTAC = 0 AND EXISTS("
    "SELECT Z.FICHA FROM DESALD Z WHERE Z.FICHA = D.FICHA AND EXTRACT(MONTH FROM Z.DTLAN) = :MES) "
    " AND NOT EXISTS(SELECT Y.FICHA FROM DESALD Y WHERE Y.FICHA = D.FICHA AND EXTRACT(MONTH FROM Y.DTLAN) < :MES) "
    " AND {DOTACAO_ORDINARIA:D} ";

// How the source of funds reaches the query: its columns, the registers
// they are read from, and the same columns by name, as they are grouped (a
// name of the select list stands for its expression, before a column of
// the same name).
struct SourceOfFunds {
    const char* columns;
    const char* registers;
    const char* groupBy;
};

const SourceOfFunds& sourceOfFunds(Funds funds)
{
    static const SourceOfFunds stnCode{
        "SUBSTRING(D.FONTE_STN FROM 1 FOR 1) FONINDUSO, SUBSTRING(D.FONTE_STN FROM 3 FOR 3) FONGRUPO", "",
        "FONINDUSO, FONGRUPO"};
    static const SourceOfFunds codeTables{
        "FONINDUSO.FONINDUSO, FONGRUPO.FONGRUPO",
        "\n  LEFT JOIN {REGISTRO:FONINDUSO} FONINDUSO ON FONINDUSO.FONINDUSO = D.FONINDUSO"
        "\n  LEFT JOIN {REGISTRO:FONGRUPO} FONGRUPO ON FONGRUPO.FONGRUPO = D.FONGRUPO",
        "FONINDUSO.FONINDUSO, FONGRUPO.FONGRUPO"};
    static const SourceOfFunds combined{
        "COALESCE(VINCODIGO.VINCODIGO_TCE, '0000') AS FONTE",
        "\n  LEFT JOIN {REGISTRO:VINCODIGO} VINCODIGO ON VINCODIGO.VINGRUPO = D.VINGRUPO"
        " AND VINCODIGO.VINCODIGO = D.VINCODIGO",
        "FONTE"};
    switch (funds) {
    case Funds::StnCode:
        return stnCode;
    case Funds::CodeTables:
        return codeTables;
    case Funds::Combined:
        break;
    }
    return combined;
}

} // namespace

// File 04: the initial appropriations, summed by entity and classification.
using DotacaoFile = BudgetFile<Settings, editions>;

// Each row is the total of the appropriations of one entity and
// classification (every column it is grouped by).
template <>
HostRows DotacaoFile::hostRows() const
{
    // The total of one classification is one whole: the entities of a court
    // unit add their shares of it up (the consolidated export); two
    // classifications that write alike from different codes are two.
    HostRows rows{"DESDIS",
                  {"UNIDADE", "FUNCAO", "SUBFUNCAO", "PROGRAMA", "PROJATIV", "CATEGORIA", "GRUPO", "MODALIDADE",
                   "ELEMENTO"},
                  {"EMPRESA", "FICHA_RECUSADA", "SEM_UNIDADE", "DOTACAO_SEM_ENTIDADE", "DOTACAO_TIPO_INVALIDO"}};
    if (m_s.funds == Funds::Combined)
        rows.movement << QStringLiteral("FONTE");
    else
        rows.movement << QStringLiteral("FONINDUSO") << QStringLiteral("FONGRUPO");
    return rows;
}

template <>
SqlText DotacaoFile::recordSource() const
{
    const RunVariables& run = CourtFileWriter::run();
    const bool draft = startsInJanuary(run) && isDraftBudget(run);
    const SourceOfFunds& funds = sourceOfFunds(m_s.funds);
    SqlText t(kAppropriationsSql);
    t.fill(QStringLiteral("DOTACOES"), draft ? QStringLiteral("DESORC") : QStringLiteral("DESDIS"));
    t.fill(QStringLiteral("FONTE"), QString::fromUtf8(funds.columns));
    t.fill(QStringLiteral("CODIGOS_DA_FONTE"), QString::fromUtf8(funds.registers));
    t.fill(QStringLiteral("FONTE_NO_GRUPO"), QString::fromUtf8(funds.groupBy));
    // The draft budget's appropriations are all sent.
    t.fill(QStringLiteral("TIPO_INVALIDO"),
           draft ? QStringLiteral("CAST(NULL AS VARCHAR(20))") : QStringLiteral("{DOTACAO_TIPO_INVALIDO:D}"));
    // An appropriation without entity belongs to no run of its own: every
    // run keeps it, and its error row names it.
    if (run.wEntidadeOutroTipo && !run.wConsolidado)
        t.fill(QStringLiteral("ENTIDADES"), QStringLiteral(" AND (D.EMPRESA IS NULL OR E.TIPO IN (1,2)) "));
    else
        t.fillEntitiesKeepingUnplaced(QStringLiteral("ENTIDADES"), QStringLiteral("D"), run);
    // January sends the budget's appropriations (or the whole draft); a
    // later month only those opened during the year with their first
    // movement in that month.
    t.fill(QStringLiteral("PERIODO"), draft ? QString()
                                      : startsInJanuary(run) ? QString::fromUtf8(kOfJanuary)
                                                             : QString::fromUtf8(kOpenedInTheMonth));
    if (!draft)
        t.bind(QStringLiteral("MES"), run.mesInicial().toInt());
    return t;
}

template <>
void DotacaoFile::prepare()
{
    Connection& connection = host();
    if (!m_s.rppsCheck)
        return;
    m_lookup = std::make_unique<Query>(
        connection, QStringLiteral("SELECT TIPO FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"));
    m_lookup->prepare();
}

template <>
void DotacaoFile::checkRow(const Query& row, RowOutcome& out)
{
    const DbValue& recusada = row.value(QStringLiteral("FICHA_RECUSADA"));
    if (!recusada.isNull()) {
        const QString ficha = recusada.asString().trimmed();
        MissingRegisters::refuse(row, out, QStringLiteral("DOTAÇÃO: FICHA %1").arg(ficha),
                                 QStringLiteral("A DOTAÇÃO (FICHA) %1").arg(ficha),
                                 row.value(QStringLiteral("DOTAC")).asDecimal());
        return;
    }
    // Sources whose STN code begins with "2" belong to the pension scheme:
    // only its units (type "8") may use them.
    if (!m_s.rppsCheck || row.value(QStringLiteral("FONINDUSO")).asString() != QLatin1String("2"))
        return;
    const DbValue& empresa = row.value(QStringLiteral("EMPRESA"));
    m_lookup->close();
    m_lookup->setParam(QStringLiteral("EMPRESA"), empresa.isNull() ? DbValue() : DbValue(empresa.asInt()));
    m_lookup->open();
    const QString tipo = m_lookup->eof() ? QString() : m_lookup->value(QStringLiteral("TIPO")).asString().trimmed();
    m_lookup->close();
    if (tipo != QLatin1String("8"))
        out.fail(4, QStringLiteral("DOTACAO"), QString(),
                 QStringLiteral("APENAS UNIDADES GESTORAS DE RPPS PODEM UTILIZAR FONTE STN INICIADAS POR \"2\""),
                 QStringLiteral("ALTERE A FONTE STN INICIADAS COM \"2\" NAS DOTAÇÕES DA ENTIDADE ") + empresa.asString());
}

void registerDotacao(WriterRegistry& registry)
{
    registerCourtFile<DotacaoFile>(registry, QStringLiteral("GerarDotacao"));
}

} // namespace budget
