#include "generation/files/journal/JournalFiles.h"

#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/files/Fields.h"
#include "platform/dataset/DesignMode.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/os/SafeSave.h"
#include "platform/services/Errors.h"
#include "shell/ErrorCatalogue.h"
#include "shell/Funcoes.h"
#include "shell/ShellSettings.h"
#include "shell/pcasp/IPCASP.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <optional>

using namespace Fields;

namespace journal {

namespace {

// The journal type of an entry row, from its indicator: "1" below 4, "2"
// below 32, "3" from 32, "0" without indicator.
const char* const kJournalType = "CASE WHEN A.IE < 4 THEN '1' WHEN A.IE < 32 THEN '2' "
                                 "WHEN A.IE >= 32 THEN '3' ELSE '0' END";

// Outside December the entries of indicator 32 and above (the closing of
// the year) stay out of the files.
QString monthCondition(const RunVariables& run, const QString& alias)
{
    return run.mesInicial() != QLatin1String("12") ? QStringLiteral(" AND (") + alias + QStringLiteral(".IE < 32) ")
                                                   : QString();
}

// The journal-entry number as the court's field of 8: zeros on the left;
// a longer number keeps its first 8 digits (and is logged by the caller).
QString entryNumber(const DbValue& seq)
{
    return funcoes_tce::AlinhaEsquerda(8, funcoes_tce::FormataNumero(seq.asString(), 8));
}

const QString kTooLong = QStringLiteral("NÚMERO DO LANÇAMENTO COM MAIS DE 8 DÍGITOS");
const QString kTooLongSolution =
    QStringLiteral(" REINICIE A SEQUÊNCIA GEN_CONPLA_SAGRES_ID E GERE NOVAMENTE O DIÁRIO FINANCEIRO");

// The entity code the run chose, for the files that write it on every record.
FieldSource chosenOrRowUnit(bool chosen)
{
    if (!chosen)
        return Src::unidadeGestora(QStringLiteral("UG"));
    return [](const RecordContext& ctx) {
        return DbValue(ctx.dm ? ctx.dm->CodigoUnidadeGestora(ctx.vars->wEmpresa.trimmed().toLongLong()) : QString());
    };
}

} // namespace

QString journalEntityCondition(const QString& alias, const RunVariables& run, SqlParams& params)
{
    if (run.wConsolidado)
        return QString();
    const QString inList = entityInList(alias + QStringLiteral(".UG"), run.empresas, params);
    if (run.wEntidadeOutroTipo)
        return QStringLiteral(" AND ((") + inList + QStringLiteral(") OR ((") + alias
               + QStringLiteral(".IE = 2) AND (E.TIPO IN (1,2))) )");
    return QStringLiteral(" AND (") + inList + QStringLiteral(")");
}

// --- Numbering ------------------------------------------------------------

namespace {

// The declaration of a block's input for a bound value, named as the value.
QString blockInput(const std::pair<QString, DbValue>& p)
{
    switch (p.second.type()) {
    case DbValue::Type::Date:
        return p.first + QStringLiteral(" DATE = :") + p.first;
    case DbValue::Type::Integer:
        return p.first + QStringLiteral(" BIGINT = :") + p.first;
    default:
        throw AppError(QStringLiteral("Valor sem tipo de entrada de bloco: ") + p.first);
    }
}

// The numbering pass (see numberJournalEntries). Its inputs ({ENTRADAS})
// are the bound values, each declared as the value is named. Outside
// December the closing's rows ({FECHAMENTO_FORA}: indicator 32 on) are not
// the journal's. Where the type, day, event, reversal mark or key of a row
// differs from the previous one's, the entry before it is complete: its
// number and history go out. A number the column cannot hold ends the pass
// (the caller rolls it back). The last row gives the totals alone.
const char* const kNumberingBlock = R"SQL(
EXECUTE BLOCK ({ENTRADAS})
RETURNS (SEQ BIGINT, HISTORICO TYPE OF COLUMN CONDIA_TCE.DISCRI, ENTRIES INTEGER, ROWS_ INTEGER, LAST_ BIGINT) AS
DECLARE K CHAR(8) CHARACTER SET OCTETS;
DECLARE LEDGER SMALLINT;
DECLARE TIPO CHAR(1); DECLARE P_TIPO CHAR(1);
DECLARE DATAE DATE; DECLARE P_DATAE DATE;
DECLARE EVENTO TYPE OF COLUMN CONDIA_TCE.EVENTO;
DECLARE P_EVENTO TYPE OF COLUMN CONDIA_TCE.EVENTO;
DECLARE ESTORNO TYPE OF COLUMN CONDIA_TCE.ESTORNO;
DECLARE P_ESTORNO TYPE OF COLUMN CONDIA_TCE.ESTORNO;
DECLARE CHAVE TYPE OF COLUMN CONDIA_TCE.CHAVE;
DECLARE P_CHAVE TYPE OF COLUMN CONDIA_TCE.CHAVE;
DECLARE DISCRI TYPE OF COLUMN CONDIA_TCE.DISCRI;
DECLARE N BIGINT;
BEGIN
  ENTRIES = 0; ROWS_ = 0;
  FOR SELECT A.RDB$DB_KEY, IIF({CONTA_CONTABIL_NAO_INFORMADA:A} OR A.IE IS NULL{FECHAMENTO_FORA}, 0, 1), {TIPO_DO_DIARIO},
             CAST(A.DATAE AS DATE), A.EVENTO, A.ESTORNO, A.CHAVE, A.DISCRI
        FROM CONDIA_TCE A
       INNER JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = A.UG
       WHERE (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE){ENTIDADES}
       ORDER BY A.UG, 3, 4, A.EVENTO, A.ESTORNO, A.CHAVE, A.SEQUENCIA
        INTO :K, :LEDGER, :TIPO, :DATAE, :EVENTO, :ESTORNO, :CHAVE, :DISCRI DO
  BEGIN
    IF (LEDGER = 0) THEN
      UPDATE CONDIA_TCE SET SEQ_SAGRES = NULL WHERE RDB$DB_KEY = :K;
    ELSE BEGIN
      IF (TIPO IS DISTINCT FROM P_TIPO OR DATAE IS DISTINCT FROM P_DATAE
          OR EVENTO IS DISTINCT FROM P_EVENTO OR ESTORNO IS DISTINCT FROM P_ESTORNO
          OR CHAVE IS DISTINCT FROM P_CHAVE) THEN BEGIN
        IF (SEQ IS NOT NULL) THEN SUSPEND;
        N = GEN_ID(GEN_CONPLA_SAGRES_ID, 1); ENTRIES = ENTRIES + 1;
        P_TIPO = TIPO; P_DATAE = DATAE; P_EVENTO = EVENTO; P_ESTORNO = ESTORNO; P_CHAVE = CHAVE;
        SEQ = N; HISTORICO = NULL;
        IF (N > 2147483647) THEN BEGIN SEQ = NULL; LAST_ = N; SUSPEND; EXIT; END
      END
      IF (TRIM(COALESCE(HISTORICO, '')) = '') THEN HISTORICO = DISCRI;
      UPDATE CONDIA_TCE SET SEQ_SAGRES = :N WHERE RDB$DB_KEY = :K;
      ROWS_ = ROWS_ + 1;
    END
  END
  IF (SEQ IS NOT NULL) THEN SUSPEND;
  SEQ = NULL; HISTORICO = NULL; LAST_ = N;
  SUSPEND;
END)SQL";

} // namespace

NumberingResult numberJournalEntries(Connection& host, const RunVariables& run)
{
    // The period is numbered inside the database, in one pass over its rows
    // in the numbering order: a row the journal writes whose journal type,
    // day (the date without its time of day: the ledger keeps timestamps),
    // event, reversal mark or key differs from the previous such row's
    // (null equal to null) starts an entry and draws the next number; a row
    // the journal does not write loses its number, so that the accounting
    // entries (which take only numbered rows) hold the journal's entries and
    // the numbers run without gaps. The journal writes the ledger rows with
    // a journal indicator, those of the closing (32 on) only in December. A
    // round trip per row cost more than the file itself.
    SqlText block(kNumberingBlock);
    block.bind(QStringLiteral("DATAINICIAL"), run.dataInicial);
    block.bind(QStringLiteral("DIASEGUINTE"), dayAfter(run.dataFinal));
    block.fill(QStringLiteral("ENTIDADES"), journalEntityCondition(QStringLiteral("A"), run, block.params));
    block.fill(QStringLiteral("FECHAMENTO_FORA"),
               run.mesInicial() != QLatin1String("12") ? QStringLiteral(" OR A.IE >= 32") : QString());
    block.fill(QStringLiteral("TIPO_DO_DIARIO"), QString::fromUtf8(kJournalType));
    QStringList inputs;
    for (const auto& p : block.params)
        inputs << blockInput(p);
    block.fill(QStringLiteral("ENTRADAS"), inputs.join(QStringLiteral(", ")));

    NumberingResult result;
    const bool own = !host.inTransaction();
    if (own)
        host.startTransaction();
    try {
        Query number(host, withRulePieces(block.sql));
        number.setParams(block.params);
        for (number.open(); !number.eof() && !number.value("SEQ").isNull(); number.next())
            result.histories.insert(number.value("SEQ").asInt(), number.value("HISTORICO").asString());
        if (number.eof())
            throw AppError(QStringLiteral("A numeração terminou sem os totais."));
        const qint64 last = number.value("LAST_").isNull() ? 0 : number.value("LAST_").asInt();
        if (last > std::numeric_limits<qint32>::max())
            throw AppError(QStringLiteral("A sequência GEN_CONPLA_SAGRES_ID passou do maior número de "
                                          "lançamento (%1).").arg(last));
        result.entries = static_cast<int>(number.value("ENTRIES").asInt());
        result.rows = static_cast<int>(number.value("ROWS_").asInt());
        number.close();
        if (own)
            host.commit();
    } catch (const std::exception& e) {
        if (own)
            host.rollback();
        // An engine error (a read-only database, a damaged page) is told as
        // the error catalogue tells it, not in the engine's English.
        const auto* app = dynamic_cast<const AppError*>(&e);
        const auto* db = dynamic_cast<const DbError*>(&e);
        const QString why = db    ? ErrorCatalogue::engineMessageFor(*db, SupportContact::load()).value_or(db->message())
                            : app ? app->message()
                                  : QString::fromUtf8(e.what());
        throw AppError(QStringLiteral("Não foi possível numerar os lançamentos do período; a numeração anterior "
                                      "foi mantida.\n") + why);
    }
    return result;
}

// --- The financial journal -----------------------------------------------

struct DiarioFinanceiroFile::Settings {
    FileEdition file{"31. DIARIOFINANCEIRO"};
};

namespace {

const YearTable<DiarioFinanceiroFile::Settings> kJournalEditions{"GerarDiarioFinanceiro", {
    {kFirstLayoutYear, 2021, {}},
}};

RecordLayout journalRecord(bool chosenUnit)
{
    return {
        verbatim("unidade gestora", 6, chosenOrRowUnit(chosenUnit)),
        literal("número do lançamento", 8, "NUMERO"),
        data("data do lançamento", "DATAE"),
        literal("estorno", 1, "ESTORNO_TCE"),
        literal("tipo do diário", 1, "TIPO"),
        literal("histórico", 150, "HISTORICO"),
        complemento("complemento"),
    };
}

} // namespace

DiarioFinanceiroFile::DiarioFinanceiroFile(GeneratorDataModule& dm)
    : CourtFileWriter(dm, kJournalEditions.at(dm.year()).file), m_s(kJournalEditions.at(dm.year())) {}

std::vector<int> DiarioFinanceiroFile::years()
{
    return kJournalEditions.years();
}

const RecordLayout& DiarioFinanceiroFile::record() const
{
    // A non-consolidated export for an entity of type 1 writes its own code
    // on every record.
    static const RecordLayout chosen = journalRecord(true);
    static const RecordLayout own = journalRecord(false);
    return !run().wConsolidado && run().wEntidadeOutroTipo ? chosen : own;
}

bool DiarioFinanceiroFile::begin()
{
    m_histories = numberJournalEntries(host(), run()).histories;
    dm().view().setStatusLabel(QStringLiteral("35. DIARIOFINANCEIRO"));
    dm().AtualizarTela();
    return true;
}

// The period's journal entries of the run's entities, once each: those of
// indicator 2 and the others ({MES}: outside December without the closing
// of the year), the same select ({LANCAMENTOS}) for both.
const char* const kJournalEntriesSql = R"SQL(
{LANCAMENTOS} AND A.IE = 2 {ENTIDADES}
UNION ALL
{LANCAMENTOS} AND A.IE <> 2 {MES} {ENTIDADES})SQL";

const char* const kJournalEntrySelect = R"SQL(
SELECT DISTINCT A.SEQ_SAGRES, COALESCE(A.ESTORNO, 'N') AS ESTORNO, A.UG, CAST(A.DATAE AS DATE) AS DATAE,
       {TIPO_DO_DIARIO} AS TIPO
  FROM CONDIA_TCE A
 INNER JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = A.UG
 WHERE (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE)
   AND NOT {CONTA_CONTABIL_NAO_INFORMADA:A} AND (A.SEQ_SAGRES IS NOT NULL))SQL";

SqlText DiarioFinanceiroFile::recordSource() const
{
    const RunVariables& r = run();
    SqlText t(kJournalEntriesSql);
    t.fill(QStringLiteral("LANCAMENTOS"), QString::fromUtf8(kJournalEntrySelect));
    t.fill(QStringLiteral("TIPO_DO_DIARIO"), QString::fromUtf8(kJournalType));
    t.fill(QStringLiteral("MES"), monthCondition(r, QStringLiteral("A")));
    t.fill(QStringLiteral("ENTIDADES"), journalEntityCondition(QStringLiteral("A"), r, t.params));
    t.bindPeriod(r);
    return t;
}

void DiarioFinanceiroFile::checkRow(const Query& row, RowOutcome& out)
{
    const DbValue& seq = row.value(QStringLiteral("SEQ_SAGRES"));
    if (seq.asString().size() > 8)
        out.fail(QStringLiteral("SEQ. SAGRES: ") + seq.asString(), kTooLong, kTooLongSolution);
    out.set(QStringLiteral("NUMERO"), entryNumber(seq));
    // The reversal mark, read as every mark is ('s' is 'S'; blank, as NULL,
    // is no reversal); another letter says neither and is named.
    const QString estorno = markOf(row.value(QStringLiteral("ESTORNO")));
    if (!estorno.isEmpty() && estorno != QLatin1String("S") && estorno != QLatin1String("N"))
        out.fail(QStringLiteral("SEQ. SAGRES: ") + seq.asString(),
                 QStringLiteral("O LANÇAMENTO %1 INFORMA \"%2\" NO CAMPO ESTORNO, QUE ACEITA SÓ S OU N")
                     .arg(seq.asString(), row.value(QStringLiteral("ESTORNO")).asString().trimmed()),
                 QStringLiteral("INFORME NO LANÇAMENTO %1 SE ELE É UM ESTORNO (S OU N).").arg(seq.asString()));
    out.set(QStringLiteral("ESTORNO_TCE"), estorno == QLatin1String("S") ? QStringLiteral("2") : QStringLiteral("1"));
    // An entry whose rows carry no text is told like one without rows: a
    // blank history says nothing to the court.
    const auto found = m_histories.constFind(seq.asInt());
    QString history;
    if (found == m_histories.constEnd() || found.value().trimmed().isEmpty()) {
        history = QStringLiteral("HISTÓRICO NÃO INFORMADO");
    } else {
        history = funcoes_tce::RetiraQuebraLinha(RemoveAcentos(found.value()).left(150));
        history = funcoes_tce::LimpaTexto(history);
    }
    out.set(QStringLiteral("HISTORICO"), history);
}

// --- The accounting entries ----------------------------------------------

struct LancamentoContabilFile::Settings {
    FileEdition file{"32. LANCAMENTO CONTABIL"};
};

namespace {

const YearTable<LancamentoContabilFile::Settings> kEntryEditions{"GerarLancamentoContabil", {
    {kFirstLayoutYear, 2021, {}},
}};

const QString kTipoLancamento = QStringLiteral("LANÇAMENTO CONTABIL");

// The columns every select of the union yields after the detail key.
const char* const kEntryColumns =
    "CASE WHEN TRIM(CONPLA_TCE.ESPECIFIC) = '' THEN '(0)' ELSE TRIM(SUBSTRING(CONPLA_TCE.ESPECIFIC FROM 1 FOR 4)) "
    "END AS TIPO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF, "
    "RIGHT('0000'||CONDIA_TCE.ANO_DOC,4) AS ANO_DOC, LEFT(CONDIA_TCE.CODLO||'00000',5) AS CODLO, "
    "RIGHT('0000000'||CONDIA_TCE.NDOC,7) AS NDOC";
// Their names, as the entries are grouped by them (a name of the select
// list stands for its expression, before a column of the same name).
const char* const kEntryColumnNames = "TIPO, ISF, ANO_DOC, CODLO, NDOC";
const char* const kFundJoin = "LEFT JOIN {REGISTRO:VINCODIGO} VINCODIGO ON VINCODIGO.VINGRUPO = CONDIA_TCE.VINGRUPO AND "
                              "VINCODIGO.VINCODIGO = CONDIA_TCE.VINCODIGO ";
// The bank account of a bank entry (type 5) and the account's first detail,
// whose court ledger code gives the account type: joined to every detail,
// an account of two details wrote its entry once per detail of another type.
// An entry whose account or detail is missing is written without a key and
// logged as such (checkRow), never dropped.
const char* const kBankJoins = "LEFT JOIN DESCON ON DESCON.CONTA = CONDIA_TCE.CONTA "
                               "LEFT JOIN (SELECT CONTA, MIN(CONTAD) AS CONTAD FROM DESCON_DETALHE GROUP BY CONTA) "
                               "PRIMEIRO_DETALHE ON PRIMEIRO_DETALHE.CONTA = DESCON.CONTA "
                               "LEFT JOIN DESCON_DETALHE ON DESCON_DETALHE.CONTA = PRIMEIRO_DETALHE.CONTA AND "
                               "DESCON_DETALHE.CONTAD = PRIMEIRO_DETALHE.CONTAD ";
// Every detail of the account, to find the accounts whose details give a
// bank entry different keys.
const char* const kBankJoinsAllDetails = "INNER JOIN DESCON ON DESCON.CONTA = CONDIA_TCE.CONTA "
                                         "INNER JOIN DESCON_DETALHE ON DESCON_DETALHE.CONTA = DESCON.CONTA ";

// The detail key of a type (`chave`: the rules' key, "G") and the joins it
// reads: the form the rules also give over lookups joined once (their "J"
// joins and "GJ" key) when they give it, without a lookup per entry.
QString detailKey(IPCASP* rules, int tipo, const QVariant& chave, QString& joinsOut)
{
    QVariant joins;
    QVariant joinedKey;
    if (tipo != 0) {
        rules->GetContaCorrente(tipo, QStringLiteral("J"), joins);
        rules->GetContaCorrente(tipo, QStringLiteral("GJ"), joinedKey);
    }
    const bool joined = !joins.toString().trimmed().isEmpty() && !joinedKey.toString().trimmed().isEmpty();
    joinsOut = joined ? joins.toString() : QString();
    return (joined ? joinedKey : chave).toString();
}

// The period's entries of the run's entities (outside December without the
// closing of the year).
QString entryConditions(const RunVariables& r, SqlParams& params)
{
    return QStringLiteral("WHERE (CONDIA_TCE.DATAE >= :DATAINICIAL AND CONDIA_TCE.DATAE < "
                          ":DIASEGUINTE) AND (NOT CONDIA_TCE.SEQ_SAGRES IS NULL)")
           + monthCondition(r, QStringLiteral("CONDIA_TCE"))
           + journalEntityCondition(QStringLiteral("CONDIA_TCE"), r, params);
}

IPCASP* planRulesOf(GeneratorDataModule& dm)
{
    IPCASP* rules = dm.planRules();
    if (!rules)
        throw AppError(QStringLiteral("As regras do plano de contas do exercício não estão carregadas: "
                                      "o arquivo de lançamentos contábeis não pode ser gerado."));
    return rules;
}

RecordLayout entriesRecord(bool chosenUnit)
{
    return {
        verbatim("unidade gestora", 6, chosenOrRowUnit(chosenUnit)),
        literal("número do lançamento", 8, "NUMERO"),
        literal("conta contábil", 9, "CONTA_TCE"),
        literal("natureza", 1, "NATUREZA"),
        valorComSinal("valor", "VALOR_ABS"),
        literal("conta corrente", 30, "DETALHE"),
        literal("tipo de conta corrente", 2, "TIPO_TCE"),
        literal("superávit financeiro", 1, "SUPERAVIT"),
        literal("ano do documento", 4, "ANO_TCE"),
        literal("unidade orçamentária", 5, "CODLO_TCE"),
        literal("número do documento", 7, "NDOC_TCE"),
        complemento("complemento"),
    };
}

// The sides of a journal row as its error row tells them. The amount kept
// out is the row's credit less its debit, which the log names in its one
// form; a side alone is named by its side only, and both sides (a figure
// apart from the amount kept out) each with its amount. A side the row
// leaves NULL is said not informed.
QString sidesText(const DbValue& debit, const DbValue& credit)
{
    const bool debited = !debit.isNull() && !debit.asDecimal().isZero();
    const bool credited = !credit.isNull() && !credit.asDecimal().isZero();
    if (debited && credited)
        return QStringLiteral("LANÇADOS %1 A DÉBITO E %2 A CRÉDITO")
            .arg(funcoes_tce::ValorEmReais(debit.asDecimal()), funcoes_tce::ValorEmReais(credit.asDecimal()));
    QStringList sides;
    if (debited)
        sides << QStringLiteral("A DÉBITO");
    if (credited)
        sides << QStringLiteral("A CRÉDITO");
    if (debit.isNull())
        sides << QStringLiteral("DÉBITO NÃO INFORMADO");
    if (credit.isNull())
        sides << QStringLiteral("CRÉDITO NÃO INFORMADO");
    return sides.isEmpty() ? QStringLiteral("SEM VALOR") : sides.join(QStringLiteral(", "));
}

} // namespace

LancamentoContabilFile::LancamentoContabilFile(GeneratorDataModule& dm)
    : CourtFileWriter(dm, kEntryEditions.at(dm.year()).file), m_s(kEntryEditions.at(dm.year())) {}

std::vector<int> LancamentoContabilFile::years()
{
    return kEntryEditions.years();
}

const RecordLayout& LancamentoContabilFile::record() const
{
    // Unlike the journal: a consolidated export for an entity of type 1
    // writes its code on every record.
    static const RecordLayout chosen = entriesRecord(true);
    static const RecordLayout own = entriesRecord(false);
    return run().wConsolidado && run().wEntidadeOutroTipo ? chosen : own;
}

bool LancamentoContabilFile::begin()
{
    // The entity's budget unit stands in for "XXXXX" in the detail keys.
    Query q(host(), QStringLiteral("SELECT FIRST 1 DESDIS.CODLO FROM DESDIS WHERE DESDIS.EMPRESA = :EMPRESA"));
    bool ok = false;
    const qint64 empresa = run().wEmpresa.trimmed().toLongLong(&ok);
    q.setParam(QStringLiteral("EMPRESA"), ok ? DbValue(empresa) : DbValue());
    q.open();
    m_budgetUnit = CompletaZeros(q.eof() ? QString() : q.value("CODLO").asString(), 5);
    // Before the rows: a period whose every row is refused has none to read,
    // and is refused all the same.
    logRefusals();
    return true;
}

// The entries of the accounts without a detail type (type 0), summed by
// entry and key.
const char* const kEntriesWithoutTypeSql = R"SQL(
SELECT CONDIA_TCE.UG, CONDIA_TCE.SEQ_SAGRES, CONDIA_TCE.BALCO, CONDIA_TCE.NDOC_TIPO,
       ({CONTACORRENTE}) AS CONTACORRENTE, {COLUNAS},
       SUM(ROUND(CONDIA_TCE.CREDI-CONDIA_TCE.DEBIT, 2)) AS VALOR
  FROM CONDIA_TCE
 INNER JOIN {REGISTRO:CONPLA_TCE} CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO
 INNER JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = CONDIA_TCE.UG
 {FONTE} {CONDICOES}
   AND (substring(CONPLA_TCE.ESPECIFIC from 1 for 1) = '' or CONPLA_TCE.ESPECIFIC is null)
 GROUP BY CONDIA_TCE.UG, CONDIA_TCE.SEQ_SAGRES, CONDIA_TCE.BALCO, CONDIA_TCE.NDOC_TIPO, CONTACORRENTE,
          {COLUNAS_NO_GRUPO}
HAVING CAST(SUM(ROUND(CONDIA_TCE.CREDI-CONDIA_TCE.DEBIT, 2)) AS NUMERIC(14,2)) <> 0)SQL";

// The entries of the accounts of one detail type ({TIPO}: the type's code,
// "(n)", one of the program's own types 1 to 10), with the joins its key reads ({CONTAS_BANCARIAS}
// for the bank accounts, {JUNCOES} the rules' own), summed by entry and
// key; the lines of one entry are summed first ({POR_LINHA}) except for
// type 4.
const char* const kEntriesOfTypeSql = R"SQL(
SELECT UG, SEQ_SAGRES, BALCO, NDOC_TIPO, CONTACORRENTE, TIPO, ISF, ANO_DOC, CODLO, NDOC,
       SUM(ROUND(CREDI - DEBIT, 2)) AS VALOR
  FROM (SELECT CONDIA_TCE.SEQUENCIA, CONDIA_TCE.UG, CONDIA_TCE.SEQ_SAGRES, CONDIA_TCE.BALCO, CONDIA_TCE.NDOC_TIPO,
               ({CONTACORRENTE}) AS CONTACORRENTE, {COLUNAS}, CONDIA_TCE.CREDI, CONDIA_TCE.DEBIT
          FROM CONDIA_TCE
         INNER JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = CONDIA_TCE.UG
         INNER JOIN {REGISTRO:CONPLA_TCE} CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO
         {CONTAS_BANCARIAS} {FONTE} {JUNCOES} {CONDICOES}
           AND (TRIM(SUBSTRING(CONPLA_TCE.ESPECIFIC FROM 1 FOR 4)) = {TIPO}) {POR_LINHA})
 GROUP BY UG, SEQ_SAGRES, BALCO, NDOC_TIPO, CONTACORRENTE, {COLUNAS_NO_GRUPO}
HAVING CAST(SUM(ROUND(CREDI-DEBIT, 2)) AS NUMERIC(14,2)) <> 0)SQL";

SqlText LancamentoContabilFile::recordSource() const
{
    IPCASP* rules = planRulesOf(dm());
    const RunVariables& r = run();
    SqlText t;
    const QString conditions = entryConditions(r, t.params);
    QStringList selects;
    // One key variant for the types that share one in the rules' callers:
    // a type without an answer keeps the previous type's key.
    QVariant shared;
    for (int tipo = 0; tipo <= 10; ++tipo) {
        QVariant own;
        QVariant& chave = (tipo == 0 || tipo == 4 || tipo == 5) ? own : shared;
        rules->GetContaCorrente(tipo, QStringLiteral("G"), chave);
        if (chave.toString().trimmed().isEmpty())
            throw AppError(QStringLiteral("As regras do plano de contas (%1) não dão a conta corrente do tipo %2: "
                                          "o arquivo de lançamentos contábeis não pode ser gerado.")
                               .arg(rules->GetUF_PLANO())
                               .arg(tipo));
        QString joins;
        const QString key = detailKey(rules, tipo, chave, joins);
        SqlText part(tipo == 0 ? kEntriesWithoutTypeSql : kEntriesOfTypeSql);
        part.fill(QStringLiteral("CONTACORRENTE"), key);
        part.fill(QStringLiteral("COLUNAS"), QString::fromUtf8(kEntryColumns));
        part.fill(QStringLiteral("COLUNAS_NO_GRUPO"), QString::fromUtf8(kEntryColumnNames));
        part.fill(QStringLiteral("FONTE"), QString::fromUtf8(kFundJoin));
        part.fill(QStringLiteral("CONDICOES"), conditions);
        if (tipo != 0) {
            part.fill(QStringLiteral("CONTAS_BANCARIAS"), tipo == 5 ? QString::fromUtf8(kBankJoins) : QString());
            part.fill(QStringLiteral("JUNCOES"), joins);
            part.fill(QStringLiteral("TIPO"), QStringLiteral("'(%1)'").arg(tipo));
            part.fill(QStringLiteral("POR_LINHA"),
                      tipo == 4 ? QString()
                                : QStringLiteral("GROUP BY CONDIA_TCE.SEQUENCIA, CONDIA_TCE.UG, CONDIA_TCE.SEQ_SAGRES, "
                                                 "CONDIA_TCE.BALCO, CONDIA_TCE.NDOC_TIPO, CONTACORRENTE, %1, "
                                                 "CONDIA_TCE.CREDI, CONDIA_TCE.DEBIT")
                                      .arg(QString::fromUtf8(kEntryColumnNames)));
        }
        selects << part.sql;
    }
    t.sql = selects.join(QStringLiteral("\nUNION\n"));
    t.bindPeriod(r);
    if (DesignMode::design()) {
        // The query as run, on one line, for whoever maintains the plan's
        // rules; the values stay placeholders.
        // Written to a file created exclusively beside it and renamed over
        // the name, so a link found there is replaced, never followed.
        const QString path = ShellSettings::designSqlFile();
        QDir().mkpath(QFileInfo(path).absolutePath());
        SafeSave::write(path, (QString(t.sql).replace(u'\n', u' ').trimmed() + u'\n').toLocal8Bit(),
                        SafeSave::Links::Replace);
    }
    return t;
}

namespace {

// The bank accounts of the period's bank entries (the plan's type 5) whose
// details give one entry more than one key ({CONTACORRENTE}, with the joins
// it reads, {JUNCOES}).
const char* const kBankAccountsOfTwoTypesSql = R"SQL(
SELECT DISTINCT CONTA
  FROM (SELECT CONDIA_TCE.SEQUENCIA, CONDIA_TCE.CONTA
          FROM CONDIA_TCE
         INNER JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = CONDIA_TCE.UG
         INNER JOIN {REGISTRO:CONPLA_TCE} CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO
         {CONTAS_BANCARIAS} {FONTE} {JUNCOES}
         {CONDICOES}
           AND (TRIM(SUBSTRING(CONPLA_TCE.ESPECIFIC FROM 1 FOR 4)) = '(5)')
         GROUP BY CONDIA_TCE.SEQUENCIA, CONDIA_TCE.CONTA
        HAVING COUNT(DISTINCT {CONTACORRENTE}) > 1)
 ORDER BY CONTA)SQL";

// The registered bank accounts of the period's bank entries that have no
// detail.
const char* const kBankAccountsWithoutDetailSql = R"SQL(
SELECT DISTINCT DESCON.CONTA
  FROM CONDIA_TCE
 INNER JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = CONDIA_TCE.UG
 INNER JOIN {REGISTRO:CONPLA_TCE} CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO
 INNER JOIN DESCON ON DESCON.CONTA = CONDIA_TCE.CONTA
 {CONDICOES}
   AND (TRIM(SUBSTRING(CONPLA_TCE.ESPECIFIC FROM 1 FOR 4)) = '(5)')
   AND NOT EXISTS(SELECT 1 FROM DESCON_DETALHE X WHERE X.CONTA = DESCON.CONTA)
 ORDER BY DESCON.CONTA)SQL";

// The period's entry rows whose ledger account is not in the court's plan,
// summed per entry and account.
const char* const kEntriesOutsideThePlanSql = R"SQL(
SELECT CONDIA_TCE.SEQ_SAGRES, CONDIA_TCE.BALCO,
       SUM(ROUND(COALESCE(CONDIA_TCE.DEBIT, 0), 2)) AS DEBITO,
       SUM(ROUND(COALESCE(CONDIA_TCE.CREDI, 0), 2)) AS CREDITO
  FROM CONDIA_TCE
 INNER JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = CONDIA_TCE.UG
 {CONDICOES}
   AND NOT EXISTS(SELECT 1 FROM CONPLA_TCE P WHERE P.BALCO = CONDIA_TCE.BALCO)
 GROUP BY CONDIA_TCE.SEQ_SAGRES, CONDIA_TCE.BALCO
 ORDER BY CONDIA_TCE.SEQ_SAGRES, CONDIA_TCE.BALCO)SQL";

// The period's journal rows of the run's entities ({ENTIDADES}; a row
// without entity in every run) that no select of the accounting entries
// reads, each with its reason (MOTIVO, the order of refuseRowsNotNumbered's
// reasons). {MES} and {MES_S} leave the closing out of the journal outside
// December, on the row (A) and on the other rows of its entry (S).
const char* const kRowsNotNumberedSql = R"SQL(
SELECT A.SEQUENCIA, A.UG, A.BALCO, A.DEBIT, A.CREDI,
       CASE WHEN A.UG IS NULL THEN 0 WHEN E.EMPRESA IS NULL THEN 1 WHEN {CONTA_CONTABIL_NAO_INFORMADA:A} THEN 2
            WHEN A.IE IS NULL THEN 3 ELSE 4 END AS MOTIVO
  FROM CONDIA_TCE A
  LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = A.UG
 WHERE (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE)
   AND (A.UG IS NULL OR (1 = 1{ENTIDADES}))
   AND ((NOT {CONTA_CONTABIL_NAO_INFORMADA:A} AND A.IE IS NOT NULL{MES}
         AND (E.EMPRESA IS NULL
              OR ((A.DEBIT IS NULL OR A.CREDI IS NULL)
                  AND EXISTS(SELECT 1 FROM CONPLA_TCE P WHERE P.BALCO = A.BALCO))))
        OR (({CONTA_CONTABIL_NAO_INFORMADA:A} OR A.IE IS NULL) AND (A.IE IS NULL OR (1 = 1{MES}))
            AND EXISTS(SELECT 1 FROM CONDIA_TCE S
                        WHERE S.UG = A.UG AND CAST(S.DATAE AS DATE) = CAST(A.DATAE AS DATE)
                          AND NOT {CONTA_CONTABIL_NAO_INFORMADA:S} AND S.IE IS NOT NULL{MES_S}
                          AND S.EVENTO IS NOT DISTINCT FROM A.EVENTO AND S.CHAVE IS NOT DISTINCT FROM A.CHAVE
                          AND S.ESTORNO IS NOT DISTINCT FROM A.ESTORNO)))
 ORDER BY A.SEQUENCIA)SQL";

} // namespace

void LancamentoContabilFile::logRefusals()
{
    // The bank accounts of the period's bank entries whose type no record
    // can give: the account's details give an entry two keys (two account
    // types; the entry is written once, with the first detail's), or the
    // account has no detail at all (the entry is written with type 1). Each
    // account is logged once. An entry whose account is not registered has
    // no key, and checkRow logs it.
    IPCASP* rules = planRulesOf(dm());
    QVariant chave;
    rules->GetContaCorrente(5, QStringLiteral("G"), chave);
    QString joins;
    const QString key = detailKey(rules, 5, chave, joins);
    struct Refusal {
        SqlText query;
        QString erro;
        QString solucao;
    };
    Refusal twoTypes{SqlText(kBankAccountsOfTwoTypesSql),
                     QStringLiteral("A CONTA BANCÁRIA %1 TEM DETALHAMENTOS DE TIPOS DE CONTA DIFERENTES: OS SEUS "
                                    "LANÇAMENTOS NÃO PODEM SER DADOS A UM SÓ TIPO"),
                     QStringLiteral("INFORME A MESMA CONTA CONTÁBIL (TIPO DE CONTA) NOS DETALHAMENTOS DA CONTA "
                                    "BANCÁRIA")};
    twoTypes.query.fill(QStringLiteral("CONTAS_BANCARIAS"), QString::fromUtf8(kBankJoinsAllDetails));
    twoTypes.query.fill(QStringLiteral("FONTE"), QString::fromUtf8(kFundJoin));
    twoTypes.query.fill(QStringLiteral("JUNCOES"), joins);
    twoTypes.query.fill(QStringLiteral("CONTACORRENTE"), key);
    Refusal noDetail{SqlText(kBankAccountsWithoutDetailSql),
                     QStringLiteral("A CONTA BANCÁRIA %1 NÃO TEM DETALHAMENTO: O TIPO DE CONTA DOS SEUS "
                                    "LANÇAMENTOS NÃO PODE SER DADO"),
                     QStringLiteral("INFORME O DETALHAMENTO DA CONTA BANCÁRIA, COM A SUA CONTA CONTÁBIL (TIPO DE "
                                    "CONTA)")};
    for (Refusal* r : {&twoTypes, &noDetail}) {
        r->query.fill(QStringLiteral("CONDICOES"), entryConditions(run(), r->query.params));
        r->query.bindPeriod(run());
        Query accounts(host(), withRulePieces(r->query.sql));
        accounts.setParams(r->query.params);
        for (accounts.open(); !accounts.eof(); accounts.next()) {
            const QString conta = accounts.value("CONTA").asString().trimmed();
            output().logError(1, kTipoLancamento, QStringLiteral("CONTA: ") + conta, r->erro.arg(conta), r->solucao);
        }
    }
    // The period's entry rows whose ledger account is not in the court's
    // plan (CONPLA_TCE): every select of the union takes its type from the
    // plan's row, so such a row falls in none and its amount would leave the
    // file in silence. One error row per entry and account, with its amounts.
    SqlText unplanned(kEntriesOutsideThePlanSql);
    unplanned.fill(QStringLiteral("CONDICOES"), entryConditions(run(), unplanned.params));
    unplanned.bindPeriod(run());
    Query rows(host(), withRulePieces(unplanned.sql));
    rows.setParams(unplanned.params);
    for (rows.open(); !rows.eof(); rows.next()) {
        const QString balco = rows.value("BALCO").asString().trimmed();
        const Decimal debito = rows.value("DEBITO").asDecimal();
        const Decimal credito = rows.value("CREDITO").asDecimal();
        // The amount kept out is the record the entry's rows of the account
        // would have made: their credits less their debits, its sign the
        // side (below zero a debit).
        output().logError(1, kTipoLancamento,
                          QStringLiteral("SEQ. SAGRES: %1 CONTA: %2").arg(rows.value("SEQ_SAGRES").asString(), balco),
                          QStringLiteral("A CONTA CONTÁBIL %1 DO LANÇAMENTO NÃO ESTÁ NO PLANO DE CONTAS DO TRIBUNAL "
                                         "(CONPLA_TCE): OS SEUS VALORES (%2) NÃO FORAM GRAVADOS")
                              .arg(balco, sidesText(rows.value("DEBITO"), rows.value("CREDITO"))),
                          QStringLiteral("CADASTRE A CONTA CONTÁBIL %1 NO PLANO DE CONTAS DO TRIBUNAL OU CORRIJA A "
                                         "CONTA DO LANÇAMENTO").arg(balco),
                          credito - debito);
    }
    refuseRowsNotNumbered();
}

void LancamentoContabilFile::prepare()
{
    // The court's revenue codes, read once: a revenue detail is looked up
    // by its code without full stops, the first appropriation of a code
    // wins. (Trailing blanks never count in the database's comparison.)
    Query q(host(), QStringLiteral("SELECT REPLACE(RECDIS.CODRE, '.', '') AS CODRE, RECDIS.COD_TCE FROM RECDIS"));
    for (q.open(); !q.eof(); q.next()) {
        QString key = q.value("CODRE").asString();
        while (key.endsWith(u' '))
            key.chop(1);
        if (!m_revenueCodes.contains(key))
            m_revenueCodes.insert(key, q.value("COD_TCE").asString().trimmed());
    }
}

void LancamentoContabilFile::refuseRowsNotNumbered()
{
    // The period's journal rows of the run's entities that no select of the
    // file can read, so that their amounts would leave it in silence: a row
    // whose entity is not informed (it may be any run's: every run refuses
    // it) or missing from the entities' register (no unit can be written
    // for it; the numbering leaves both out), a row without its ledger
    // account or its journal indicator (IE) in an entry whose other rows
    // have both (the numbering leaves it out; an entry none of whose rows
    // has them is no journal entry, as the ledger's budget-control rows are
    // not), and a numbered row of a planned account without its debit or its
    // credit (the entry's net of the account would lose the side it has).
    // One error row per row, its amount kept as the file would have netted
    // it (below zero a debit), a side not informed counted as none. A row of
    // an account missing from the plan is named by the plan's refusal.
    struct Reason {
        const char* erro;     // after the row's description
        const char* solucao;
    };
    static const Reason kReasons[] = {
        {"%1 NÃO TEM A ENTIDADE (UG) INFORMADA; O LANÇAMENTO NÃO FOI GRAVADO",
         "INFORME A ENTIDADE (UG) DO LANÇAMENTO CONTÁBIL"},
        {"%1: A ENTIDADE %2 DO LANÇAMENTO NÃO ESTÁ NO CADASTRO DE ENTIDADES; O LANÇAMENTO NÃO FOI GRAVADO",
         "CADASTRE A ENTIDADE %2 OU CORRIJA A ENTIDADE (UG) DO LANÇAMENTO"},
        {"%1 NÃO TEM A CONTA CONTÁBIL, QUE OS OUTROS DO SEU LANÇAMENTO TÊM; O LANÇAMENTO NÃO FOI GRAVADO",
         "INFORME A CONTA CONTÁBIL DO LANÇAMENTO"},
        {"%1 NÃO TEM O INDICADOR DE ESCRITURAÇÃO (IE), QUE OS OUTROS DO SEU LANÇAMENTO TÊM: O TIPO DO DIÁRIO NÃO "
         "PODE SER DADO; O LANÇAMENTO NÃO FOI GRAVADO",
         "INFORME O INDICADOR DE ESCRITURAÇÃO (IE) DO LANÇAMENTO CONTÁBIL"},
        {"%1 NÃO TEM O VALOR A DÉBITO OU A CRÉDITO INFORMADO; O LANÇAMENTO NÃO FOI GRAVADO",
         "INFORME OS VALORES A DÉBITO E A CRÉDITO DO LANÇAMENTO (ZERO NO LADO SEM VALOR)"},
    };
    SqlText refused(kRowsNotNumberedSql);
    refused.fill(QStringLiteral("ENTIDADES"), journalEntityCondition(QStringLiteral("A"), run(), refused.params));
    refused.fill(QStringLiteral("MES"), monthCondition(run(), QStringLiteral("A")));
    refused.fill(QStringLiteral("MES_S"), monthCondition(run(), QStringLiteral("S")));
    refused.bindPeriod(run());
    Query rows(host(), withRulePieces(refused.sql));
    rows.setParams(refused.params);
    for (rows.open(); !rows.eof(); rows.next()) {
        const QString sequencia = rows.value("SEQUENCIA").asString().trimmed();
        const QString balco = rows.value("BALCO").isNull() || rows.value("BALCO").asString().trimmed().isEmpty()
                                  ? QStringLiteral("(NÃO INFORMADA)")
                                  : rows.value("BALCO").asString().trimmed();
        const QString ug = rows.value("UG").asString().trimmed();
        const DbValue& debit = rows.value("DEBIT");
        const DbValue& credi = rows.value("CREDI");
        const Decimal debito = debit.isNull() ? Decimal() : debit.asDecimal();
        const Decimal credito = credi.isNull() ? Decimal() : credi.asDecimal();
        const QString movimento = QStringLiteral("O LANÇAMENTO %1 DA CONTA CONTÁBIL %2 (%3)")
                                      .arg(sequencia, balco, sidesText(debit, credi));
        const qint64 motivo = std::clamp<qint64>(rows.value("MOTIVO").asInt(), 0, 4);
        const Reason& why = kReasons[motivo];
        QString erro = QString::fromUtf8(why.erro).arg(movimento);
        QString solucao = QString::fromUtf8(why.solucao);
        if (motivo == 1) {
            // The entity that is not in the register.
            erro = erro.arg(ug);
            solucao = solucao.arg(ug);
        }
        output().logError(1, kTipoLancamento, QStringLiteral("SEQUÊNCIA: ") + sequencia, erro, solucao,
                          credito - debito);
    }
}

void LancamentoContabilFile::explainRepeatedKey(RepeatedKey& refused)
{
    if (refused.misfit && refused.row)
        refused.valor = refused.row->value(QStringLiteral("VALOR")).asDecimal();
}

void LancamentoContabilFile::checkRow(const Query& row, RowOutcome& out)
{
    const DbValue& seq = row.value(QStringLiteral("SEQ_SAGRES"));
    const QString balco = row.value(QStringLiteral("BALCO")).asString();
    const Decimal valor = row.value(QStringLiteral("VALOR")).asDecimal();
    const bool credit = valor > Decimal();
    // A record a check refuses is kept out of the file, and the first of its
    // error rows names its amount as the file's other refusals do: the
    // entry's net of the account, below zero a debit. The row tells the
    // record (its entry, account and side), so that two records of one
    // entry are never netted in one row.
    const QString registro = QStringLiteral("SEQ. SAGRES: %1 CONTA: %2 %3")
                                 .arg(seq.asString(), balco.trimmed(),
                                      credit ? QStringLiteral("A CRÉDITO") : QStringLiteral("A DÉBITO"));
    bool refused = false;
    const auto refuse = [&](int seqErro, const QString& tipo, const QString& erro, const QString& solucao) {
        if (refused)
            out.fail(seqErro, tipo, registro, erro, solucao);
        else
            out.fail(seqErro, tipo, registro, erro, solucao, valor);
        refused = true;
    };
    if (seq.asString().size() > 8)
        refuse(0, QString(), kTooLong, kTooLongSolution);
    out.set(QStringLiteral("NUMERO"), entryNumber(seq));

    out.set(QStringLiteral("CONTA_TCE"), CompletaZeros(balco, 9));
    out.set(QStringLiteral("NATUREZA"), credit ? QStringLiteral("2") : QStringLiteral("1"));
    out.set(QStringLiteral("VALOR_ABS"), credit ? valor : -valor);

    const QString tipoDigits = funcoes_tce::SomenteNumeros(row.value(QStringLiteral("TIPO")).asString());
    const QString contaCorrente = row.value(QStringLiteral("CONTACORRENTE")).asString();
    const int tipo = tipoDigits.toInt();
    if (tipo >= 1 && tipo <= 10 && contaCorrente.trimmed().isEmpty())
        refuse(1, kTipoLancamento, QStringLiteral("DETALHAMENTO DA CONTA CONTABIL NÃO INFORMADO"),
               QStringLiteral(" VERIFIQUE O LANÇAMENTO CONTÁBIL"));
    if (refused) {
        out.skip();
        return;
    }

    QString detalhe;
    if (tipoDigits == QLatin1String("4")) {
        const QString code = m_revenueCodes.value(contaCorrente.trimmed());
        detalhe = code.isEmpty() ? contaCorrente : code;
    } else {
        detalhe = QString(contaCorrente).replace(QStringLiteral("XXXXX"), m_budgetUnit);
    }
    detalhe.remove(u'.').remove(u'-');
    out.set(QStringLiteral("DETALHE"), detalhe);
    out.set(QStringLiteral("TIPO_TCE"), CompletaZeros(tipoDigits, 2));

    const QString isf = row.value(QStringLiteral("ISF")).asString();
    const bool surplusAccount = balco.startsWith(QLatin1String("1138")) || balco.startsWith(QLatin1String("2188"))
                                || row.value(QStringLiteral("NDOC_TIPO")).asString() == QLatin1String("E");
    out.set(QStringLiteral("SUPERAVIT"), surplusAccount && isf == QLatin1String("F") ? QStringLiteral("1")
                                                                                      : QStringLiteral("2"));
    const bool document = !row.value(QStringLiteral("ANO_DOC")).asString().isEmpty();
    out.set(QStringLiteral("ANO_TCE"), document ? row.value(QStringLiteral("ANO_DOC")).asString() : QStringLiteral("0000"));
    out.set(QStringLiteral("CODLO_TCE"), document ? row.value(QStringLiteral("CODLO")).asString() : QStringLiteral("00000"));
    out.set(QStringLiteral("NDOC_TCE"), document ? row.value(QStringLiteral("NDOC")).asString() : QStringLiteral("0000000"));
}

} // namespace journal
