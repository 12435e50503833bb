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
#include <map>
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

// What the accounting entries cannot hold, in one pass over the period's
// journal: the journal has no index on its date, so every statement over the
// period reads the whole table, and a statement per kind of refusal read it
// four times. The innermost select (J) reads each row of the period once, with its
// entity (E) and its account's row in the court's plan (the plan's first row
// of the account, as the union joins it), and says of it:
//  - NA_EXPORTACAO: the row is the run's to name: of the run's entities
//    ({ENTIDADES}) or without entity (every run's);
//  - NUMERADA ({LINHA_LIDA}): the union reads it when its account is in the
//    plan: numbered, of the run's entities, its entity registered, outside
//    December not of the closing;
//  - CHAVES: for a bank row (the plan's type 5) the union reads, how many
//    keys ({CONTACORRENTE}, with the joins it reads: {FONTE}, {JUNCOES}) its
//    account's details give it; SEM_DETALHE: its registered account, when
//    that has no detail.
// L adds how many rows of the row's entry (entity, day, event, key and
// reversal mark, null equal to null) the journal writes (DO_LANCAMENTO: a
// ledger account given, an indicator, outside December not of the closing),
// over every row of the period, and the reasons: MOTIVO, why no select
// reads a row of the run or why the net of its entry would lose it (the
// order of refuseRowsNotNumbered's reasons); FORA_DO_PLANO, a numbered row
// whose account the plan lacks. The rows refused for any reason come out in
// the order of SEQUENCIA, with the place of their account among them
// (ORDEM_DA_CONTA) and of their entry and account (ORDEM_NO_LANCAMENTO, in
// the database's own order and equality of the texts), and the sums of the
// rows outside the plan of their entry and account (DEBITO, CREDITO).
const char* const kRefusalsSql = R"SQL(
SELECT R.SEQUENCIA, R.UG, R.BALCO, R.DEBIT, R.CREDI, R.SEQ_SAGRES, R.CONTA, R.CHAVES, R.SEM_DETALHE,
       R.MOTIVO, R.FORA_DO_PLANO,
       DENSE_RANK() OVER (ORDER BY R.CONTA) AS ORDEM_DA_CONTA,
       DENSE_RANK() OVER (ORDER BY R.SEQ_SAGRES, R.BALCO) AS ORDEM_NO_LANCAMENTO,
       SUM(IIF(R.FORA_DO_PLANO = 1, ROUND(COALESCE(R.DEBIT, 0), 2), NULL))
           OVER (PARTITION BY R.SEQ_SAGRES, R.BALCO) AS DEBITO,
       SUM(IIF(R.FORA_DO_PLANO = 1, ROUND(COALESCE(R.CREDI, 0), 2), NULL))
           OVER (PARTITION BY R.SEQ_SAGRES, R.BALCO) AS CREDITO
  FROM (SELECT L.*,
               CASE WHEN L.NA_EXPORTACAO = 1
                         AND ((NOT {CONTA_CONTABIL_NAO_INFORMADA:L} AND L.IE IS NOT NULL{MES_L}
                               AND (L.ENTIDADE IS NULL
                                    OR ((L.DEBIT IS NULL OR L.CREDI IS NULL) AND L.NO_PLANO = 1)))
                              OR (({CONTA_CONTABIL_NAO_INFORMADA:L} OR L.IE IS NULL) AND (L.IE IS NULL OR (1 = 1{MES_L}))
                                  AND L.UG IS NOT NULL AND L.DO_LANCAMENTO > 0))
                    THEN CASE WHEN L.UG IS NULL THEN 0 WHEN L.ENTIDADE IS NULL THEN 1
                              WHEN {CONTA_CONTABIL_NAO_INFORMADA:L} THEN 2 WHEN L.IE IS NULL THEN 3 ELSE 4 END
               END AS MOTIVO,
               IIF(L.NUMERADA = 1 AND L.NO_PLANO = 0, 1, 0) AS FORA_DO_PLANO
          FROM (SELECT J.*,
                       COUNT(IIF(NOT {CONTA_CONTABIL_NAO_INFORMADA:J} AND J.IE IS NOT NULL{MES_J}, 1, NULL))
                           OVER (PARTITION BY J.UG, J.DIA, J.EVENTO, J.CHAVE, J.ESTORNO) AS DO_LANCAMENTO
                  FROM (SELECT CONDIA_TCE.SEQUENCIA, CONDIA_TCE.UG, CONDIA_TCE.IE, CAST(CONDIA_TCE.DATAE AS DATE) AS DIA,
                               CONDIA_TCE.EVENTO, CONDIA_TCE.CHAVE, CONDIA_TCE.ESTORNO, CONDIA_TCE.BALCO,
                               CONDIA_TCE.DEBIT, CONDIA_TCE.CREDI, CONDIA_TCE.SEQ_SAGRES, CONDIA_TCE.CONTA,
                               E.EMPRESA AS ENTIDADE, IIF(CONPLA_TCE.BALCO IS NULL, 0, 1) AS NO_PLANO,
                               IIF(CONDIA_TCE.UG IS NULL OR (1 = 1{ENTIDADES}), 1, 0) AS NA_EXPORTACAO,
                               IIF({LINHA_LIDA}, 1, 0) AS NUMERADA,
                               CASE WHEN {LINHA_LIDA} AND TRIM(SUBSTRING(CONPLA_TCE.ESPECIFIC FROM 1 FOR 4)) = '(5)'
                                    THEN (SELECT COUNT(DISTINCT {CONTACORRENTE})
                                            FROM DESCON
                                           INNER JOIN DESCON_DETALHE ON DESCON_DETALHE.CONTA = DESCON.CONTA
                                           {FONTE} {JUNCOES}
                                           WHERE DESCON.CONTA = CONDIA_TCE.CONTA) END AS CHAVES,
                               CASE WHEN {LINHA_LIDA} AND TRIM(SUBSTRING(CONPLA_TCE.ESPECIFIC FROM 1 FOR 4)) = '(5)'
                                    THEN (SELECT FIRST 1 D.CONTA FROM DESCON D
                                           WHERE D.CONTA = CONDIA_TCE.CONTA
                                             AND NOT EXISTS(SELECT 1 FROM DESCON_DETALHE X WHERE X.CONTA = D.CONTA))
                               END AS SEM_DETALHE
                          FROM CONDIA_TCE
                          LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = CONDIA_TCE.UG
                          LEFT JOIN {REGISTRO:CONPLA_TCE} CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO
                         WHERE CONDIA_TCE.DATAE >= :DATAINICIAL AND CONDIA_TCE.DATAE < :DIASEGUINTE) J) L) R
 WHERE R.MOTIVO IS NOT NULL OR R.FORA_DO_PLANO = 1 OR R.CHAVES > 1 OR R.SEM_DETALHE IS NOT NULL
 ORDER BY R.SEQUENCIA)SQL";

} // namespace

void LancamentoContabilFile::logRefusals()
{
    // The bank accounts of the period's bank entries whose type no record
    // can give: the account's details give an entry two keys (two account
    // types; the entry is written once, with the first detail's), or the
    // account has no detail at all (the entry is written with type 1). Each
    // account is logged once, in the order of the accounts. An entry whose
    // account is not registered has no key, and checkRow logs it.
    IPCASP* rules = planRulesOf(dm());
    QVariant chave;
    rules->GetContaCorrente(5, QStringLiteral("G"), chave);
    QString joins;
    const QString key = detailKey(rules, 5, chave, joins);
    SqlText refusals(kRefusalsSql);
    const QString entities = journalEntityCondition(QStringLiteral("CONDIA_TCE"), run(), refusals.params);
    refusals.fill({
        {"LINHA_LIDA", QStringLiteral("CONDIA_TCE.SEQ_SAGRES IS NOT NULL") + monthCondition(run(), QStringLiteral("CONDIA_TCE"))
                           + QStringLiteral(" AND E.EMPRESA IS NOT NULL") + entities},
        {"ENTIDADES", entities},
        {"CONTACORRENTE", key},
        {"FONTE", QString::fromUtf8(kFundJoin)},
        {"JUNCOES", joins},
        {"MES_L", monthCondition(run(), QStringLiteral("L"))},
        {"MES_J", monthCondition(run(), QStringLiteral("J"))},
    });
    refusals.bindPeriod(run());

    std::map<qint64, QString> twoTypes;   // by the account's place
    std::map<qint64, QString> noDetail;
    struct Unplanned {
        QString seqSagres;
        QString balco;
        DbValue debito;
        DbValue credito;
    };
    std::map<qint64, Unplanned> unplanned;   // by the place of entry and account
    std::vector<RowNotNumbered> notNumbered; // in the order of SEQUENCIA
    Query rows(host(), withRulePieces(refusals.sql));
    rows.setParams(refusals.params);
    for (rows.open(); !rows.eof(); rows.next()) {
        const qint64 account = rows.value("ORDEM_DA_CONTA").asInt();
        if (!rows.value("CHAVES").isNull() && rows.value("CHAVES").asInt() > 1)
            twoTypes.emplace(account, rows.value("CONTA").asString().trimmed());
        if (!rows.value("SEM_DETALHE").isNull())
            noDetail.emplace(account, rows.value("SEM_DETALHE").asString().trimmed());
        if (rows.value("FORA_DO_PLANO").asInt() == 1)
            unplanned.emplace(rows.value("ORDEM_NO_LANCAMENTO").asInt(),
                              Unplanned{rows.value("SEQ_SAGRES").asString(), rows.value("BALCO").asString().trimmed(),
                                        rows.value("DEBITO"), rows.value("CREDITO")});
        if (!rows.value("MOTIVO").isNull())
            notNumbered.push_back({rows.value("SEQUENCIA").asString().trimmed(), rows.value("UG").asString().trimmed(),
                                   rows.value("BALCO"), rows.value("DEBIT"), rows.value("CREDI"),
                                   rows.value("MOTIVO").asInt()});
    }
    rows.close();

    const auto logAccounts = [this](const std::map<qint64, QString>& accounts, const QString& erro,
                                    const QString& solucao) {
        for (const auto& [place, conta] : accounts)
            output().logError(1, kTipoLancamento, QStringLiteral("CONTA: ") + conta, erro.arg(conta), solucao);
    };
    logAccounts(twoTypes,
                QStringLiteral("A CONTA BANCÁRIA %1 TEM DETALHAMENTOS DE TIPOS DE CONTA DIFERENTES: OS SEUS "
                               "LANÇAMENTOS NÃO PODEM SER DADOS A UM SÓ TIPO"),
                QStringLiteral("INFORME A MESMA CONTA CONTÁBIL (TIPO DE CONTA) NOS DETALHAMENTOS DA CONTA BANCÁRIA"));
    logAccounts(noDetail,
                QStringLiteral("A CONTA BANCÁRIA %1 NÃO TEM DETALHAMENTO: O TIPO DE CONTA DOS SEUS LANÇAMENTOS NÃO "
                               "PODE SER DADO"),
                QStringLiteral("INFORME O DETALHAMENTO DA CONTA BANCÁRIA, COM A SUA CONTA CONTÁBIL (TIPO DE CONTA)"));
    // The period's entry rows whose ledger account is not in the court's
    // plan (CONPLA_TCE): every select of the union takes its type from the
    // plan's row, so such a row falls in none and its amount would leave the
    // file in silence. One error row per entry and account, with its
    // amounts, in the order of entry and account.
    for (const auto& [place, u] : unplanned) {
        const Decimal debito = u.debito.asDecimal();
        const Decimal credito = u.credito.asDecimal();
        // The amount kept out is the record the entry's rows of the account
        // would have made: their credits less their debits, its sign the
        // side (below zero a debit).
        output().logError(1, kTipoLancamento, QStringLiteral("SEQ. SAGRES: %1 CONTA: %2").arg(u.seqSagres, u.balco),
                          QStringLiteral("A CONTA CONTÁBIL %1 DO LANÇAMENTO NÃO ESTÁ NO PLANO DE CONTAS DO TRIBUNAL "
                                         "(CONPLA_TCE): OS SEUS VALORES (%2) NÃO FORAM GRAVADOS")
                              .arg(u.balco, sidesText(u.debito, u.credito)),
                          QStringLiteral("CADASTRE A CONTA CONTÁBIL %1 NO PLANO DE CONTAS DO TRIBUNAL OU CORRIJA A "
                                         "CONTA DO LANÇAMENTO").arg(u.balco),
                          credito - debito);
    }
    refuseRowsNotNumbered(notNumbered);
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

void LancamentoContabilFile::refuseRowsNotNumbered(const std::vector<RowNotNumbered>& rows)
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
    for (const RowNotNumbered& row : rows) {
        const QString balco = row.balco.isNull() || row.balco.asString().trimmed().isEmpty()
                                  ? QStringLiteral("(NÃO INFORMADA)")
                                  : row.balco.asString().trimmed();
        const Decimal debito = row.debit.isNull() ? Decimal() : row.debit.asDecimal();
        const Decimal credito = row.credi.isNull() ? Decimal() : row.credi.asDecimal();
        const QString movimento = QStringLiteral("O LANÇAMENTO %1 DA CONTA CONTÁBIL %2 (%3)")
                                      .arg(row.sequencia, balco, sidesText(row.debit, row.credi));
        const qint64 motivo = std::clamp<qint64>(row.motivo, 0, 4);
        const Reason& why = kReasons[motivo];
        QString erro = QString::fromUtf8(why.erro).arg(movimento);
        QString solucao = QString::fromUtf8(why.solucao);
        if (motivo == 1) {
            // The entity that is not in the register.
            erro = erro.arg(row.ug);
            solucao = solucao.arg(row.ug);
        }
        output().logError(1, kTipoLancamento, QStringLiteral("SEQUÊNCIA: ") + row.sequencia, erro, solucao,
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
