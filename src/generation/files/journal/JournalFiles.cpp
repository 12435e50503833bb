#include "generation/files/journal/JournalFiles.h"

#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "platform/dataset/DesignMode.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/services/Errors.h"
#include "shell/Funcoes.h"
#include "shell/ShellSettings.h"
#include "shell/pcasp/IPCASP.h"

#include <QFile>
#include <QVariant>
#include <optional>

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

NumberingResult numberJournalEntries(Connection& host, const RunVariables& run)
{
    struct Row {
        DbValue sequencia;
        bool ledger = false;
        QString tipo;
        DbValue datae, evento, estorno, chave;
    };
    NumberingResult result;
    const bool own = !host.inTransaction();
    if (own)
        host.startTransaction();
    try {
        SqlParams params;
        QString sql = QStringLiteral("SELECT A.SEQUENCIA, A.UG, ") + QLatin1String(kJournalType)
                      + QStringLiteral(" AS TIPO, A.DATAE, A.EVENTO, A.ESTORNO, A.CHAVE, A.BALCO "
                                       "FROM CONDIA_TCE A INNER JOIN TABEMPRESA E ON E.EMPRESA = A.UG "
                                       "WHERE (A.DATAE >= :DATAINICIAL AND A.DATAE <= :DATAFINAL)");
        sql += journalEntityCondition(QStringLiteral("A"), run, params);
        sql += QStringLiteral(" ORDER BY 2,3,4,5,6,7,1");
        params.emplace_back(QStringLiteral("DATAINICIAL"), run.dataInicial);
        params.emplace_back(QStringLiteral("DATAFINAL"), run.dataFinal);

        // The rows are read whole before any is written back.
        std::vector<Row> rows;
        {
            Query q(host, sql);
            q.setParams(params);
            for (q.open(); !q.eof(); q.next())
                rows.push_back({q.value("SEQUENCIA"), !q.value("BALCO").isNull(), q.value("TIPO").asString(),
                                q.value("DATAE"), q.value("EVENTO"), q.value("ESTORNO"), q.value("CHAVE")});
        }

        // Where each entry starts, then all its numbers drawn at once: the
        // sequence moves by the number of entries in one step.
        std::vector<bool> starts(rows.size(), false);
        const Row* held = nullptr;
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            if (!r.ledger)
                continue;
            starts[i] = !(held && held->tipo == r.tipo && held->datae == r.datae && held->evento == r.evento
                          && held->chave == r.chave && held->estorno == r.estorno);
            result.entries += starts[i] ? 1 : 0;
            held = &r;
        }
        qint64 number = 0;
        if (result.entries > 0) {
            Query next(host, QStringLiteral("SELECT CAST(GEN_ID(GEN_CONPLA_SAGRES_ID, %1) AS BIGINT) AS COD "
                                            "FROM RDB$DATABASE")
                                 .arg(result.entries));
            next.open();
            const qint64 last = next.value("COD").asInt();
            if (last > std::numeric_limits<qint32>::max())
                throw AppError(QStringLiteral("A sequência GEN_CONPLA_SAGRES_ID passou do maior número de "
                                              "lançamento (%1).").arg(last));
            number = last - result.entries;
        }
        Query update(host, QStringLiteral("UPDATE CONDIA_TCE SET SEQ_SAGRES = :N WHERE SEQUENCIA = :S"));
        update.prepare();
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            DbValue value;
            if (r.ledger) {
                number += starts[i] ? 1 : 0;
                value = DbValue(number);
                ++result.rows;
            }
            update.setParam(QStringLiteral("N"), value);
            update.setParam(QStringLiteral("S"), r.sequencia);
            update.execute();
        }
        if (own)
            host.commit();
    } catch (const std::exception& e) {
        if (own)
            host.rollback();
        const auto* app = dynamic_cast<const AppError*>(&e);
        const auto* db = dynamic_cast<const DbError*>(&e);
        const QString why = app ? app->message() : db ? db->message() : QString::fromUtf8(e.what());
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
    {2020, 2021, {}},
}};

RecordLayout journalRecord(bool chosenUnit)
{
    return {
        {"unidade gestora", 6, Chain::raw, chosenOrRowUnit(chosenUnit)},
        {"número do lançamento", 8, Chain::plain, Src::col(QStringLiteral("NUMERO"))},
        {"data do lançamento", 8, Chain::date, Src::col(QStringLiteral("DATAE"))},
        {"estorno", 1, Chain::plain, Src::col(QStringLiteral("ESTORNO_TCE"))},
        {"tipo do diário", 1, Chain::plain, Src::col(QStringLiteral("TIPO"))},
        {"histórico", 150, Chain::plain, Src::col(QStringLiteral("HISTORICO"))},
        {"complemento", 6, Chain::plain, Src::complemento()},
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
    numberJournalEntries(host(), run());
    dm().view().setStatusLabel(QStringLiteral("35. DIARIOFINANCEIRO"));
    dm().AtualizarTela();
    return true;
}

SqlText DiarioFinanceiroFile::recordSource() const
{
    const RunVariables& r = run();
    SqlText t;
    const QString select = QStringLiteral("SELECT DISTINCT A.SEQ_SAGRES, COALESCE(A.ESTORNO, 'N') AS ESTORNO, A.UG, "
                                          "A.DATAE, ")
                           + QLatin1String(kJournalType)
                           + QStringLiteral(" AS TIPO FROM CONDIA_TCE A INNER JOIN TABEMPRESA E ON E.EMPRESA = A.UG "
                                            "WHERE (A.DATAE >= :DATAINICIAL AND A.DATAE <= :DATAFINAL) "
                                            "AND (A.BALCO IS NOT NULL) AND (A.SEQ_SAGRES IS NOT NULL) AND ");
    const QString entities = journalEntityCondition(QStringLiteral("A"), r, t.params);
    t.sql = select + QStringLiteral("A.IE = 2") + entities + QStringLiteral(" UNION ALL ") + select
            + QStringLiteral("A.IE <> 2") + monthCondition(r, QStringLiteral("A")) + entities;
    t.bindPeriod(r);
    return t;
}

void DiarioFinanceiroFile::prepare()
{
    // The histories of the period, read once; the first text of a number
    // wins (an entry's rows without a text give none).
    Query q(host(), QStringLiteral("SELECT DISTINCT D.SEQ_SAGRES, D.DISCRI FROM CONDIA_TCE D "
                                   "WHERE D.SEQ_SAGRES IS NOT NULL AND (D.DATAE >= :DATAINICIAL AND "
                                   "D.DATAE <= :DATAFINAL) ORDER BY 1, 2"));
    q.setParam(QStringLiteral("DATAINICIAL"), run().dataInicial);
    q.setParam(QStringLiteral("DATAFINAL"), run().dataFinal);
    for (q.open(); !q.eof(); q.next()) {
        const qint64 n = q.value("SEQ_SAGRES").asInt();
        const QString text = q.value("DISCRI").asString();
        if (!m_histories.contains(n) || (m_histories.value(n).isEmpty() && !text.isEmpty()))
            m_histories.insert(n, text);
    }
}

void DiarioFinanceiroFile::checkRow(const Query& row, RowOutcome& out)
{
    const DbValue& seq = row.value(QStringLiteral("SEQ_SAGRES"));
    if (seq.asString().size() > 8)
        out.fail(QStringLiteral("SEQ. SAGRES: ") + seq.asString(), kTooLong, kTooLongSolution);
    out.set(QStringLiteral("NUMERO"), entryNumber(seq));
    out.set(QStringLiteral("ESTORNO_TCE"),
            row.value(QStringLiteral("ESTORNO")).asString() == QLatin1String("S") ? QStringLiteral("2")
                                                                                 : QStringLiteral("1"));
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
    {2020, 2021, {}},
}};

const QString kTipoLancamento = QStringLiteral("LANÇAMENTO CONTABIL");

// The columns every select of the union yields after the detail key.
const char* const kEntryColumns =
    "CASE WHEN TRIM(CONPLA_TCE.ESPECIFIC) = '' THEN '(0)' ELSE TRIM(SUBSTRING(CONPLA_TCE.ESPECIFIC FROM 1 FOR 4)) "
    "END AS TIPO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF, "
    "RIGHT('0000'||CONDIA_TCE.ANO_DOC,4) AS ANO_DOC, LEFT(CONDIA_TCE.CODLO||'00000',5) AS CODLO, "
    "RIGHT('0000000'||CONDIA_TCE.NDOC,7) AS NDOC";
const char* const kFundJoin = "LEFT JOIN VINCODIGO ON VINCODIGO.VINGRUPO = CONDIA_TCE.VINGRUPO AND "
                              "VINCODIGO.VINCODIGO = CONDIA_TCE.VINCODIGO ";

RecordLayout entriesRecord(bool chosenUnit)
{
    return {
        {"unidade gestora", 6, Chain::raw, chosenOrRowUnit(chosenUnit)},
        {"número do lançamento", 8, Chain::plain, Src::col(QStringLiteral("NUMERO"))},
        {"conta contábil", 9, Chain::plain, Src::col(QStringLiteral("CONTA_TCE"))},
        {"natureza", 1, Chain::plain, Src::col(QStringLiteral("NATUREZA"))},
        {"valor", 16, Chain::signedMoney, Src::col(QStringLiteral("VALOR_ABS"))},
        {"conta corrente", 30, Chain::plain, Src::col(QStringLiteral("DETALHE"))},
        {"tipo de conta corrente", 2, Chain::plain, Src::col(QStringLiteral("TIPO_TCE"))},
        {"superávit financeiro", 1, Chain::plain, Src::col(QStringLiteral("SUPERAVIT"))},
        {"ano do documento", 4, Chain::plain, Src::col(QStringLiteral("ANO_TCE"))},
        {"unidade orçamentária", 5, Chain::plain, Src::col(QStringLiteral("CODLO_TCE"))},
        {"número do documento", 7, Chain::plain, Src::col(QStringLiteral("NDOC_TCE"))},
        {"complemento", 6, Chain::plain, Src::complemento()},
    };
}

} // namespace

LancamentoContabilFile::LancamentoContabilFile(GeneratorDataModule& dm)
    : CourtFileWriter(dm, kEntryEditions.at(dm.year()).file), m_s(kEntryEditions.at(dm.year())) {}

LancamentoContabilFile::~LancamentoContabilFile() = default;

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
    return true;
}

SqlText LancamentoContabilFile::recordSource() const
{
    IPCASP* rules = dm().planRules();
    if (!rules)
        throw AppError(QStringLiteral("As regras do plano de contas do exercício não estão carregadas: "
                                      "o arquivo de lançamentos contábeis não pode ser gerado."));
    const RunVariables& r = run();
    SqlText t;
    const QString conditions = QStringLiteral("WHERE (CONDIA_TCE.DATAE >= :DATAINICIAL AND CONDIA_TCE.DATAE <= "
                                              ":DATAFINAL) AND (NOT CONDIA_TCE.SEQ_SAGRES IS NULL)")
                               + monthCondition(r, QStringLiteral("CONDIA_TCE"))
                               + journalEntityCondition(QStringLiteral("CONDIA_TCE"), r, t.params);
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
        const QString key = u'(' + chave.toString() + QStringLiteral(") AS CONTACORRENTE, ");
        if (tipo == 0) {
            selects << QStringLiteral("SELECT CONDIA_TCE.UG, CONDIA_TCE.SEQ_SAGRES, CONDIA_TCE.BALCO, "
                                      "CONDIA_TCE.NDOC_TIPO, ")
                           + key + QLatin1String(kEntryColumns)
                           + QStringLiteral(", SUM(CONDIA_TCE.CREDI-CONDIA_TCE.DEBIT) AS VALOR FROM CONDIA_TCE "
                                            "INNER JOIN CONPLA_TCE  ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO "
                                            "INNER JOIN TABEMPRESA E ON E.EMPRESA = CONDIA_TCE.UG ")
                           + QLatin1String(kFundJoin) + conditions
                           + QStringLiteral(" AND (substring(CONPLA_TCE.ESPECIFIC from 1 for 1) = '' or "
                                            "CONPLA_TCE.ESPECIFIC is null) GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 "
                                            "HAVING CAST(SUM(CONDIA_TCE.CREDI-CONDIA_TCE.DEBIT) AS NUMERIC(14,2)) "
                                            "<> 0");
            continue;
        }
        const QString banks = tipo == 5 ? QStringLiteral("INNER JOIN DESCON ON DESCON.CONTA = CONDIA_TCE.CONTA "
                                                         "INNER JOIN DESCON_DETALHE ON DESCON_DETALHE.CONTA = "
                                                         "DESCON.CONTA ")
                                        : QString();
        selects << QStringLiteral("SELECT UG, SEQ_SAGRES, BALCO, NDOC_TIPO, CONTACORRENTE, TIPO, ISF, ANO_DOC, CODLO,"
                                  "NDOC, SUM(CREDI - DEBIT) AS VALOR FROM (SELECT CONDIA_TCE.SEQUENCIA, CONDIA_TCE.UG, "
                                  "CONDIA_TCE.SEQ_SAGRES, CONDIA_TCE.BALCO, CONDIA_TCE.NDOC_TIPO, ")
                       + key + QLatin1String(kEntryColumns)
                       + QStringLiteral(", CONDIA_TCE.CREDI, CONDIA_TCE.DEBIT FROM CONDIA_TCE "
                                        "INNER JOIN TABEMPRESA E ON E.EMPRESA = CONDIA_TCE.UG "
                                        "INNER JOIN CONPLA_TCE  ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO ")
                       + banks + QLatin1String(kFundJoin) + conditions
                       + QStringLiteral(" AND (TRIM(SUBSTRING(CONPLA_TCE.ESPECIFIC FROM 1 FOR 4)) = '(%1)')").arg(tipo)
                       + (tipo == 4 ? QString() : QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13"))
                       + QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 HAVING CAST(SUM(CREDI-DEBIT) AS "
                                        "NUMERIC(14,2)) <> 0");
    }
    t.sql = selects.join(QStringLiteral(" UNION "));
    t.bindPeriod(r);
    if (DesignMode::design()) {
        // The query as run, for whoever maintains the plan's rules; the
        // values stay placeholders.
        QFile dump(ShellSettings::designSqlFile());
        if (dump.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            dump.write((t.sql + u'\n').toLocal8Bit());
    }
    return t;
}

void LancamentoContabilFile::prepare()
{
    m_revenueCode = std::make_unique<RowLookup>(
        host(), QStringLiteral("SELECT FIRST 1 RECDIS.COD_TCE FROM RECDIS WHERE REPLACE(RECDIS.CODRE, '.', '') = :CODRE"));
}

void LancamentoContabilFile::checkRow(const Query& row, RowOutcome& out)
{
    const DbValue& seq = row.value(QStringLiteral("SEQ_SAGRES"));
    if (seq.asString().size() > 8)
        out.fail(QStringLiteral("SEQ. SAGRES: ") + seq.asString(), kTooLong, kTooLongSolution);
    out.set(QStringLiteral("NUMERO"), entryNumber(seq));

    const QString balco = row.value(QStringLiteral("BALCO")).asString();
    out.set(QStringLiteral("CONTA_TCE"), CompletaZeros(balco, 9));
    const Decimal valor = row.value(QStringLiteral("VALOR")).asDecimal();
    const bool credit = valor > Decimal();
    out.set(QStringLiteral("NATUREZA"), credit ? QStringLiteral("2") : QStringLiteral("1"));
    out.set(QStringLiteral("VALOR_ABS"), credit ? valor : -valor);

    const QString tipoDigits = funcoes_tce::SomenteNumeros(row.value(QStringLiteral("TIPO")).asString());
    const QString contaCorrente = row.value(QStringLiteral("CONTACORRENTE")).asString();
    const int tipo = tipoDigits.toInt();
    if (tipo >= 1 && tipo <= 10 && contaCorrente.trimmed().isEmpty())
        out.fail(1, kTipoLancamento, QStringLiteral("SEQ. SAGRES: ") + seq.asString(),
                 QStringLiteral("DETALHAMENTO DA CONTA CONTABIL NÃO INFORMADO"),
                 QStringLiteral(" VERIFIQUE O LANÇAMENTO CONTÁBIL"));

    QString detalhe;
    if (tipoDigits == QLatin1String("4")) {
        const bool found = m_revenueCode->find({{QStringLiteral("CODRE"), contaCorrente.trimmed()}});
        const QString code = found ? m_revenueCode->value(QStringLiteral("COD_TCE")).asString().trimmed() : QString();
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
