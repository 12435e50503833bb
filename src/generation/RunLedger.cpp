#include "generation/RunLedger.h"

#include "generation/FileWriter.h"
#include "generation/GeneratorDataModule.h"
#include "generation/SqlText.h"
#include "platform/db/Query.h"
#include "platform/db/ReadTransaction.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <bit>
#include <string>

namespace {

// The liquidations of the period (and their reversals, stored as negative
// rows) that the files of the exercise or those of the commitments carried
// over send: those of a budget appropriation, of a commitment missing (its
// files name it), and those of a carried-over appropriation as the layout
// year sends them ({RESTOS_DO_ANO}). A liquidation of an extra-budget
// expense of the exercise (a deposit returned) is sent by no file of the
// court, as nothing of it but its payment is. A row of no amount carries
// nothing to account for.
const char* const kLedgerLiquidations = R"SQL(
SELECT A.PKEMP, A.NUMSUB, A.VADEM AS AMOUNT, B.EMPRESA,
       COALESCE(TRIM(D.NEMPG), CAST(A.PKEMP AS VARCHAR(20))) || '/' || A.NUMSUB AS IDENT
FROM DESSUB A
LEFT JOIN DESPES D ON D.PKEMP = A.PKEMP
LEFT JOIN DESDIS B ON B.FICHA = D.FICHA
WHERE (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE) AND A.VADEM <> 0
  AND (({DOTACAO_ORDINARIA:B} AND NOT {CONTA_DE_RESTOS:B}) OR D.PKEMP IS NULL{RESTOS_DO_ANO}) {ENTIDADES}
)SQL";

// The liquidations of the carried-over appropriations (extra-budget, or of
// the 3211 accounts) by layout year: up to 2021 the court's carried-over
// files take only the budget commitments of earlier exercises on the
// appropriations outside the 3211 accounts (the statement's first clause),
// and no file the liquidations of an appropriation of the 3211 accounts,
// whatever its mark says (left blank, the mark reads as a budget one, but
// the account carries the appropriation over all the same); 2022 to
// 2024 take the liquidations and their reversals of the appropriations
// numbered up to 8999 (8000 to 8999 sent, those below refused, and, to
// refuse them, those of an appropriation without its ledger account,
// whatever its number): from 9000 on, neither is a movement of these
// layouts' files;
// from 2025 the liquidations of a processed appropriation (RPROC 'S') are
// no movement of the period. Their reversals are, in every year from 2025.
QString carriedLiquidations(int year)
{
    if (year <= 2021)
        return QString();
    if (year <= 2024)
        return QStringLiteral(" OR ({DOTACAO_RESTOS:D,B} AND (D.FICHA <= 8999 OR {CONTA_CONTABIL_NAO_INFORMADA:B}))");
    return QStringLiteral(" OR ({DOTACAO_RESTOS:D,B} AND (A.VADEM < 0 OR {MARCA:B.RPROC} IS DISTINCT FROM 'S'))");
}

// The commitments of the period and their annulments (negative rows) that
// the commitments file, its reversals and the carried-over cancellations
// send: a commitment of a budget appropriation that is the exercise's own
// (a reinforcement of a commitment carried over is no commitment of the
// exercise: it adds to what the register of those commitments has still to
// pay), and an annulment on a budget appropriation or of a commitment
// carried over. An extra-budget commitment of the exercise, and its
// annulment, are sent by no file: only its payments are.
const char* const kLedgerCommitments = R"SQL(
SELECT A.PKEMP, A.VADEM AS AMOUNT, B.EMPRESA, COALESCE(TRIM(A.NEMPG), CAST(A.PKEMP AS VARCHAR(20))) AS IDENT
FROM DESPES A
LEFT JOIN DESDIS B ON B.FICHA = A.FICHA
LEFT JOIN DESPES E ON E.PKEMP = {EMPENHO_ANULADO:A}
WHERE (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE) AND A.VADEM <> 0 {ENTIDADES}
  AND ((A.VADEM > 0 AND {DOTACAO_ORDINARIA:B} AND {LINHA_DE_EMPENHO_DO_EXERCICIO:A})
    OR (A.VADEM < 0 AND ({DOTACAO_ORDINARIA:B} OR {DOTACAO_RESTOS:E,B} OR (E.PKEMP IS NULL AND {CONTA_DE_RESTOS:B}))))
)SQL";

// The transfers between bank accounts of the period, by the entity of the
// account they leave (one not registered, or of no entity, is every run's:
// its file names it).
const char* const kLedgerTransfers = R"SQL(
SELECT T.NTRANSF, T.VALOR AS AMOUNT, DO.EMPRESA, CAST(T.NTRANSF AS VARCHAR(20)) AS IDENT
FROM TRANSFERENCIA T
LEFT JOIN DESCON DO ON DO.CONTA = T.CONTAORIGEM
WHERE (T.DTLAN >= :DATAINICIAL AND T.DTLAN < :DIASEGUINTE) AND T.VALOR <> 0 {ENTIDADES}
)SQL";

// The transfers between entities of the period that the run's court unit
// granted or received, each by the unit on its side, as its two files
// read them: the court unit selects, whatever entities the run groups (a
// consolidated run's as well), and a transfer of the unit with an entity
// outside the run's is still its side's. One within the unit is in neither
// file. EMPRESA names the entity on the unit's side.
const char* const kLedgerEntityTransfers = R"SQL(
SELECT T.PK_TRANSFENTIDADE, T.VALOR AS AMOUNT,
       IIF({TRANSFERENCIA_DA_UNIDADE:O,D}, T.ENTIDADEORIGEM, T.ENTIDADEDESTINO) AS EMPRESA,
       CAST(T.PK_TRANSFENTIDADE AS VARCHAR(20)) AS IDENT
FROM TRANSFENTIDADE T
LEFT JOIN {REGISTRO:TABEMPRESA} O ON O.EMPRESA = T.ENTIDADEORIGEM
LEFT JOIN {REGISTRO:TABEMPRESA} D ON D.EMPRESA = T.ENTIDADEDESTINO
WHERE (T.DTLAN >= :DATAINICIAL AND T.DTLAN < :DIASEGUINTE) AND T.VALOR <> 0
  AND ({TRANSFERENCIA_DA_UNIDADE:O,D} OR {TRANSFERENCIA_DA_UNIDADE:D,O})
)SQL";

// The payment shares of the period (a reversal stored as a negative share)
// that the payments of the exercise, of the commitments carried over and
// their reversals send: a share of a budget commitment of the exercise, of
// a commitment of an earlier exercise on a budget or carried-over
// appropriation, and of a commitment missing (its files name it). A
// discount share paid from the cash is no payment of a commitment carried
// over (their payments file reads it as none), while a discount of a
// payment of the exercise is a part of its payment's total, which the
// payment's last record carries. The shares of an extra-budget expense
// (an extra-budget appropriation, not a carried-over one) are those the
// extra-budget expense file sends, by the layout year ({RESTOS_DO_ANO}):
// one table, each share in one file of the family. (kLedgerShares heads
// it: the shares with the commitment and appropriation that place them.)
const char* const kLedgerShares = R"SQL(
SELECT A.ITEM, A.VALOR AS AMOUNT, C.EMPRESA,
       COALESCE(TRIM(B.NEMPG), TRIM(A.NEMPG), CAST(A.PKEMP AS VARCHAR(20))) || '/'
       || COALESCE(CAST(A.NUMSUB AS VARCHAR(20)), '-') AS IDENT
FROM RATEIO_PAGAMENTO A
LEFT JOIN DESPES B ON B.PKEMP = A.PKEMP
LEFT JOIN DESDIS C ON C.FICHA = B.FICHA
)SQL";
const char* const kLedgerPayments = R"SQL(LEFT JOIN DESCON D ON D.CONTA = A.CONTA
WHERE (A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE) AND A.VALOR <> 0 {ENTIDADES}
  AND (({DOTACAO_ORDINARIA:C} AND {EMPENHO_DO_EXERCICIO:B,C})
    OR ((({DOTACAO_EXTRA:C} AND {DOTACAO_RESTOS:B,C}) OR {DOTACAO_ORDINARIA:C}) AND {EMPENHO_ANTERIOR:B,C}
        AND NOT (A.VALOR > 0 AND {CONTA_CAIXA:D} AND {MARCA:A.CHEQN} = 'DESCONTO'))
    OR B.PKEMP IS NULL
    OR ({DOTACAO_EXTRA:C} AND NOT ({DOTACAO_RESTOS:B,C} AND {EMPENHO_ANTERIOR:B,C}){RESTOS_DO_ANO}))
)SQL";

// The retentions of the period and their reversals (negative entries):
// the revenue entries that name a commitment or a liquidation, sent by the
// retention files of the exercise or by those of the commitments carried
// over, by the one rule that tells a commitment's exercise. A retention
// from a commitment of the exercise on an extra-budget appropriation is
// sent by no retention file (the extra-budget revenue carries it, and
// accounts for it on its own). A row of no amount at the cent carries
// nothing to account for.
const char* const kLedgerRetentions = R"SQL(
SELECT A.NLANC, A.VAREC AS AMOUNT, C.EMPRESA,
       COALESCE(TRIM(B.NEMPG), CAST(A.PKEMP AS VARCHAR(20)), '-') || '/' || COALESCE(CAST(A.NUMSUB AS VARCHAR(20)), '-')
         AS IDENT
FROM RECEIT A
LEFT JOIN DESPES B ON B.PKEMP = A.PKEMP
LEFT JOIN DESDIS C ON C.FICHA = B.FICHA
WHERE (A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE) AND ROUND(A.VAREC, 2) <> 0
  AND (A.PKEMP IS NOT NULL OR A.NUMSUB IS NOT NULL)
  AND ({DOTACAO_ORDINARIA:C} OR {DOTACAO_RESTOS:B,C}) {ENTIDADES}
)SQL";

// The extra-budget revenue entries of the period and their reversals
// (negative entries), by the rule of the year's files (extraRevenueMovement,
// {RESTOS_DO_ANO}), retentions included: an entry the retention files send
// is extra-budget revenue all the same, and each family counts it once.
const char* const kLedgerExtraBudgetRevenue = R"SQL(
SELECT A.NLANC, A.VAREC AS AMOUNT, B.EMPRESA, CAST(A.NLANC AS VARCHAR(20)) AS IDENT
FROM RECEIT A
LEFT JOIN {REGISTRO:RECDIS} B ON B.FICHA = A.FICHA
WHERE (A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE) AND ROUND(A.VAREC, 2) <> 0{RESTOS_DO_ANO} {ENTIDADES}
)SQL";

// The extra-budget revenue of a layout year: up to 2021 the entries (not
// their reversals) of a line marked not to be sent to the court make no
// record.
QString extraBudgetRevenue(int year)
{
    QString piece = QStringLiteral("\n  AND ") + extraRevenueMovement(QStringLiteral("A"), QStringLiteral("B"), year);
    if (year <= 2021)
        piece += QStringLiteral("\n  AND NOT (A.VAREC > 0 AND {MARCA:B.EXP_TCE} = 'N')");
    return piece;
}

// The budget revenue entries of the period, their returns (negative
// entries) and the deductions: each by the line it belongs to (a
// deduction, by the line it deducts from, looked up for the deductions
// alone), of the budget or of no kind said (refused by name). NIVEL is the
// period's net of the entry's line (LINHA_DO_NIVEL: a line of the register,
// whose entries are revenue and not deductions), for the layouts that send
// a code's level ({RESTOS_DO_ANO}).
const char* const kLedgerBudgetRevenue = R"SQL(
SELECT M.NLANC, M.AMOUNT, M.EMPRESA, M.IDENT FROM (
SELECT R.NLANC, R.AMOUNT, R.EMPRESA, R.IDENT, R.LINHA_DO_NIVEL,
       SUM(R.AMOUNT) OVER (PARTITION BY R.FICHA_DO_LANCAMENTO) AS NIVEL
FROM (SELECT A.NLANC, A.VAREC AS AMOUNT, A.FICHA AS FICHA_DO_LANCAMENTO, CAST(A.NLANC AS VARCHAR(20)) AS IDENT,
             IIF(L.FICHA IS NOT NULL AND NOT {DEDUCAO_DA_RECEITA:L,A}, 1, 0) AS LINHA_DO_NIVEL,
             IIF({DEDUCAO_DA_RECEITA:L,A}, D.FICHA, L.FICHA) AS FICHA,
             IIF({DEDUCAO_DA_RECEITA:L,A}, D.EMPRESA, L.EMPRESA) AS EMPRESA,
             IIF({DEDUCAO_DA_RECEITA:L,A}, D.EXTRA, L.EXTRA) AS EXTRA
      FROM RECEIT A
      LEFT JOIN {REGISTRO:RECDIS} L ON L.FICHA = A.FICHA
      LEFT JOIN {REGISTRO:RECDIS} D ON {DEDUCAO_DA_RECEITA:L,A} AND D.FICHA = A.FICHADEDUZ
      WHERE (A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE)) R
WHERE {RECEITA_ORCAMENTARIA:R} {ENTIDADES}) M
WHERE ROUND(M.AMOUNT, 2) <> 0{RESTOS_DO_ANO}
)SQL";

// The budget revenue of a layout year: up to 2023 the court receives the
// revenue level of each code, the net of its lines in the period (the
// host's RECEITA_NIVEL): the entries of a line that nets nothing make no
// record (its incomes and returns cancel out).
QString budgetRevenue(int year)
{
    return year <= 2023 ? QStringLiteral("\n  AND NOT (M.LINHA_DO_NIVEL = 1 AND M.NIVEL = 0)") : QString();
}

// The extra-budget expense of a layout year, as its payments file reads
// it: up to 2021 every payment movement of the period with its sign (a
// reversal too, which the reversals file sends as well: each family counts
// it once); from 2022 the payments (positive shares), their reversals
// being the reversals file's. Up to 2024 an appropriation marked not to
// be sent to the court (EXP_TCE 'N') makes no record; 2026 leaves the
// deposits (3237) out.
QString extraBudgetPayments(int year)
{
    QString piece;
    if (year >= 2022)
        piece += QStringLiteral(" AND A.VALOR > 0");
    if (year <= 2024)
        piece += QStringLiteral(" AND {MARCA:C.EXP_TCE} IS DISTINCT FROM 'N'");
    if (year >= 2026)
        piece += QStringLiteral(" AND NOT {CONTA_DE_DEPOSITOS:C}");
    return piece;
}

// The reversal shares of the period (negative shares) of an extra-budget
// expense, on an extra-budget appropriation that is not a carried-over
// one, and those of a commitment missing (their file names them), that
// the extra-budget expense reversals send ({RESTOS_DO_ANO}: the layout
// year's rule), headed by kLedgerShares.
const char* const kLedgerExtraBudgetReversals = R"SQL(WHERE (A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE) AND A.VALOR < 0 {ENTIDADES}
  AND (B.PKEMP IS NULL
    OR ({DOTACAO_EXTRA:C} AND NOT ({DOTACAO_RESTOS:B,C} AND {EMPENHO_ANTERIOR:B,C}){RESTOS_DO_ANO}))
)SQL";

// The extra-budget reversals of a layout year: from 2024 the reversal of a
// discount share is no reversal of a payment from the bank; 2026 leaves
// the deposits (3237) out.
QString extraBudgetReversalsOfTheYear(int year)
{
    QString piece;
    if (year >= 2024)
        piece += QStringLiteral(" AND {MARCA:A.CHEQN} IS DISTINCT FROM 'DESCONTO'");
    if (year >= 2026)
        piece += QStringLiteral(" AND NOT {CONTA_DE_DEPOSITOS:C}");
    return piece;
}

QString keyText(const DbValue& v)
{
    return v.isNull() ? QStringLiteral("\x01") : v.asString().trimmed();
}

} // namespace

const std::vector<RunLedger::Family>& RunLedger::families()
{
    static const std::string payments = std::string(kLedgerShares) + kLedgerPayments;
    static const std::string extraBudgetReversals = std::string(kLedgerShares) + kLedgerExtraBudgetReversals;
    static const std::vector<Family> all{
        {"LIQUIDAÇÕES", "DESSUB", {QStringLiteral("PKEMP"), QStringLiteral("NUMSUB")},
         {QStringLiteral("GerarLiquidacao"), QStringLiteral("GerarEstornoLiquidacao"),
          QStringLiteral("GerarLiquidacaoRestos"), QStringLiteral("GerarEstornoLiquidacaoRestos")},
         kLedgerLiquidations, carriedLiquidations, "B", "FICHA", "LIQUIDACAO"},
        {"EMPENHOS E ANULAÇÕES", "DESPES", {QStringLiteral("PKEMP")},
         {QStringLiteral("GerarEmpenhos"), QStringLiteral("GerarEstorno"), QStringLiteral("GerarCancelamentoRestos")},
         kLedgerCommitments, nullptr, "B", "FICHA", "EMPENHO"},
        {"TRANSFERÊNCIAS ENTRE CONTAS", "TRANSFERENCIA", {QStringLiteral("NTRANSF")},
         {QStringLiteral("GerarMovimentacaoEntreContasBancarias")}, kLedgerTransfers, nullptr, "DO", "CONTA",
         "TRANSFERENCIA"},
        {"TRANSFERÊNCIAS ENTRE ENTIDADES", "TRANSFENTIDADE", {QStringLiteral("PK_TRANSFENTIDADE")},
         {QStringLiteral("GerarTransfConcedida"), QStringLiteral("GerarTransfRecebida")}, kLedgerEntityTransfers,
         nullptr, nullptr, nullptr, "TRANSFERENCIA ENTRE ENTIDADES"},
        {"PAGAMENTOS E SEUS ESTORNOS", "RATEIO_PAGAMENTO", {QStringLiteral("ITEM")},
         {QStringLiteral("GerarPagamentos"), QStringLiteral("GerarEstornoPagamento"),
          QStringLiteral("GerarPagamentosRestos"), QStringLiteral("GerarEstornoPagamentoRestos"),
          QStringLiteral("GerarDespesaExtra")},
         payments.c_str(), extraBudgetPayments, "C", "FICHA", "PAGAMENTO"},
        {"RETENÇÕES", "RECEIT", {QStringLiteral("NLANC")},
         {QStringLiteral("GerarRetencao"), QStringLiteral("GerarEstornoRetencao"), QStringLiteral("GerarRetencaoRestos"),
          QStringLiteral("GerarEstornoRetencaoRestos")},
         kLedgerRetentions, nullptr, "C", "FICHA", "RETENCAO"},
        {"RECEITAS EXTRAORÇAMENTÁRIAS", "RECEIT", {QStringLiteral("NLANC")},
         {QStringLiteral("GerarReceitaExtra"), QStringLiteral("GerarEstornoReceitaExtra")}, kLedgerExtraBudgetRevenue,
         extraBudgetRevenue, "B", "FICHA", "RECEITA EXTRA"},
        {"RECEITAS ORÇAMENTÁRIAS", "RECEIT", {QStringLiteral("NLANC")}, {QStringLiteral("GerarReceitaOrcamentaria")},
         kLedgerBudgetRevenue, budgetRevenue, "R", "FICHA", "RECEITA"},
        {"ESTORNOS DE DESPESAS EXTRAORÇAMENTÁRIAS", "RATEIO_PAGAMENTO", {QStringLiteral("ITEM")},
         {QStringLiteral("GerarEstornoDespesaExtra")}, extraBudgetReversals.c_str(), extraBudgetReversalsOfTheYear,
         "C", "FICHA", "ESTORNO DE DESPESA EXTRA"},
    };
    return all;
}

const RunLedger::Family* RunLedger::familyOf(const QString& writer)
{
    for (const Family& f : families())
        if (f.writers.contains(writer))
            return &f;
    return nullptr;
}

quint64 RunLedger::digest(const QString& table, const std::vector<DbValue>& key)
{
    size_t a = qHash(table, size_t(0x51ed270b27e1f4c3ull));
    size_t b = qHash(table, size_t(0x2545f4914f6cdd1dull));
    for (const DbValue& v : key) {
        const QString t = keyText(v);
        a = qHash(t, a * 0x9e3779b97f4a7c15ull + 0x1f);
        b = qHash(t, b * 0xc2b2ae3d27d4eb4full + 0x2f);
    }
    return static_cast<quint64>(a) ^ (static_cast<quint64>(b) << 1);
}

SqlText RunLedger::statementOf(const Family& family, GeneratorDataModule& dm)
{
    SqlText t(family.statement);
    if (family.yearPiece)
        t.fill(QStringLiteral("RESTOS_DO_ANO"), family.yearPiece(dm.year()));
    if (family.entityAlias)
        t.fillEntitiesKeepingUnplaced(QStringLiteral("ENTIDADES"), QString::fromLatin1(family.entityAlias), dm.vars(),
                                      QString::fromLatin1(family.registerKey));
    else
        t.bindCourtUnit(dm.vars());
    t.bindPeriod(dm.vars());
    t.checkFilled();
    return t;
}

void RunLedger::clear()
{
    m_files.clear();
    m_rows.clear();
    m_notAccounted.clear();
    m_givenUp.clear();
}

int RunLedger::openFile(const QString& writer, const FileWriter& file, int statusRow)
{
    // One bit per file of a family in a run: a family has a handful of
    // files. A writer run again in the run (a benchmark's rounds) writes
    // its file again, in place of the first.
    OpenFile* again = nullptr;
    for (OpenFile& o : m_files)
        if (o.writer == writer)
            again = &o;
    if (!again && m_files.size() >= 64)
        return -1;
    OpenFile f;
    f.writer = writer;
    f.fileName = file.fileName();
    f.path = file.path();
    f.statusRow = statusRow;
    f.seq = file.seq();
    f.tipo = file.tipo();
    if (again) {
        *again = f;
        return static_cast<int>(again - m_files.data());
    }
    m_files.push_back(f);
    return static_cast<int>(m_files.size()) - 1;
}

void RunLedger::gaveUp(int file)
{
    if (file >= 0)
        m_files[static_cast<size_t>(file)].gaveUp = true;
}

void RunLedger::note(int file, quint64 row, Fate fate)
{
    if (file < 0)
        return;
    Entry& e = m_rows[row];
    const quint64 bit = quint64(1) << file;
    if (fate == Fate::Sent)
        e.sent |= bit;
    else
        e.refused |= bit;
}

void RunLedger::noteEach(RunLedger& ledger, int file, const QString& table, qsizetype keyColumns,
                         const DbValue& list, Fate fate)
{
    if (file < 0 || list.isNull())
        return;
    std::vector<DbValue> key(static_cast<size_t>(keyColumns));
    const QString text = list.asString();
    for (const QStringView item : QStringView(text).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QList<QStringView> values = item.split(QLatin1Char('|'));
        if (values.size() != keyColumns)
            throw std::logic_error("a record source's list of host rows does not give each row's whole key");
        for (qsizetype k = 0; k < keyColumns; ++k)
            key[static_cast<size_t>(k)] = DbValue(values[k].toString());
        ledger.note(file, digest(table, key), fate);
    }
}

void RunLedger::refuseFile(GeneratorDataModule& dm, OpenFile& f)
{
    if (f.refused)
        return;
    f.refused = true;
    StatusList& status = dm.statusList();
    if (f.statusRow < 0 || f.statusRow >= status.count())
        return;
    const StatusRow& row = status.at(f.statusRow);
    if (row.state == TStatusArquivo::stDadosIncorretos)
        return;
    // As the frame does for a file with errors: shown with the lines it
    // held, then gone (a copy kept first where the run asks for one).
    if (QFile::exists(f.path)) {
        if (!dm.refusedFilesFolder().isEmpty())
            QFile::copy(f.path, dm.refusedFilesFolder() + QFileInfo(f.path).fileName());
        QFile::remove(f.path);
    }
    if (!row.linhas.isEmpty())
        status.setDetails(f.statusRow, row.linhas.toInt(), row.data, QString(), QString());
    status.setState(f.statusRow, TStatusArquivo::stDadosIncorretos);
}

void RunLedger::settle(GeneratorDataModule& dm, const QSet<QString>& ranWriters, const QSet<QString>& availableWriters)
{
    m_notAccounted.clear();
    m_givenUp.clear();
    for (const Family& family : families()) {
        QStringList members;
        for (const QString& w : family.writers)
            if (availableWriters.contains(w))
                members << w;
        bool anyRan = false;
        bool allRan = !members.isEmpty();
        for (const QString& w : members) {
            anyRan = anyRan || ranWriters.contains(w);
            allRan = allRan && ranWriters.contains(w);
        }
        if (!anyRan)
            continue;
        if (!allRan) {
            m_notAccounted << QString::fromUtf8(family.name);
            continue;
        }
        // The family's files as they ran, in the run's order.
        quint64 mask = 0;
        std::vector<int> own;
        for (size_t i = 0; i < m_files.size(); ++i) {
            if (family.writers.contains(m_files[i].writer)) {
                mask |= quint64(1) << i;
                own.push_back(static_cast<int>(i));
            }
        }
        if (own.empty())
            continue;
        if (std::any_of(own.begin(), own.end(), [this](int i) { return m_files[static_cast<size_t>(i)].gaveUp; })) {
            m_givenUp << QString::fromUtf8(family.name);
            continue;
        }
        QStringList names;
        for (int i : own)
            names << m_files[static_cast<size_t>(i)].fileName;
        const QString table = QString::fromLatin1(family.table);

        const SqlText t = statementOf(family, dm);
        ReadTransaction reading(dm.host());
        Query q(dm.host(), t.sql);
        q.setParams(t.params);
        q.open();
        std::vector<DbValue> key(static_cast<size_t>(family.keyColumns.size()));
        for (; !q.eof(); q.next()) {
            for (qsizetype k = 0; k < family.keyColumns.size(); ++k)
                key[static_cast<size_t>(k)] = q.value(family.keyColumns[k]);
            const auto it = m_rows.constFind(digest(table, key));
            const quint64 sent = it == m_rows.cend() ? 0 : it->sent & mask;
            const quint64 refused = it == m_rows.cend() ? 0 : it->refused & mask;
            if ((sent | refused) != 0 && std::popcount(sent) < 2)
                continue;
            // A reversal, stored as a negative row, is named by its size as
            // its file writes it.
            Decimal valor = q.value(QStringLiteral("AMOUNT")).asDecimal();
            if (valor.isNegative())
                valor = -valor;
            const DbValue empresa = q.value(QStringLiteral("EMPRESA"));
            const QString id = QStringLiteral("%1: %2/%3")
                                   .arg(QString::fromLatin1(family.idPrefix),
                                        empresa.isNull() ? QStringLiteral("-") : empresa.asString().trimmed(),
                                        q.value(QStringLiteral("IDENT")).asString().trimmed());
            QStringList keyValues;
            for (const DbValue& v : key)
                keyValues << (v.isNull() ? QStringLiteral("NULO") : v.asString().trimmed());
            const QString origem = QStringLiteral("%1 %2").arg(table, keyValues.join(QLatin1Char('/')));
            std::vector<int> files;
            QString erro;
            QString solucao;
            if ((sent | refused) == 0) {
                files = own;
                erro = QStringLiteral("MOVIMENTO LIDO E NÃO ENVIADO EM NENHUM ARQUIVO NEM RECUSADO (%1)").arg(origem);
                solucao = QStringLiteral("O MOVIMENTO DEVERIA ESTAR EM UM DOS ARQUIVOS %1. CONFIRA NA ORIGEM O "
                                         "LANÇAMENTO E O QUE O CLASSIFICA (DOTAÇÃO, EMPENHO, CONTA) E GERE OS "
                                         "ARQUIVOS NOVAMENTE.")
                              .arg(names.join(QStringLiteral(", ")));
            } else {
                QStringList twice;
                for (int i : own) {
                    if (sent & (quint64(1) << i)) {
                        files.push_back(i);
                        twice << m_files[static_cast<size_t>(i)].fileName;
                    }
                }
                erro = QStringLiteral("MOVIMENTO ENVIADO MAIS DE UMA VEZ (%1)").arg(origem);
                solucao = QStringLiteral("O MOVIMENTO FOI ENVIADO NOS ARQUIVOS %1 E DEVE ESTAR EM UM SÓ. CONFIRA NA "
                                         "ORIGEM O LANÇAMENTO E O QUE O CLASSIFICA (DOTAÇÃO, EMPENHO, CONTA) E GERE "
                                         "OS ARQUIVOS NOVAMENTE.")
                              .arg(twice.join(QStringLiteral(" E ")));
            }
            const OpenFile& first = m_files[static_cast<size_t>(files.front())];
            dm.RegistrarErro(first.seq, first.tipo, id, erro, solucao, valor);
            for (int i : files)
                refuseFile(dm, m_files[static_cast<size_t>(i)]);
        }
        q.close();
        reading.finish();
    }
}
