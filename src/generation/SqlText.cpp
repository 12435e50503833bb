#include "generation/SqlText.h"

#include "generation/PartsOfWholes.h"
#include "generation/RunVariables.h"
#include "platform/services/Errors.h"

#include <QRegularExpression>
#include <QStringList>
#include <map>
#include <stdexcept>

namespace {

QString slotMark(const QString& slot)
{
    return QLatin1Char('{') + slot + QLatin1Char('}');
}

// The rule pieces' names. A slot and a rule piece are told apart by their
// form: a slot is "{NAME}" and takes the piece its writer chooses; a rule
// piece is "{RULE:ALIAS}" (or "{RULE:A,B}") and takes the rule, written
// once below, never a writer's piece. A slot named as a rule piece, a rule
// piece without its alias and a "{NAME:…}" that is no rule piece are the
// writer's fault, refused when the text is taken, never sent to the
// database as they stand nor filled by a writer.
bool isRulePieceName(const QString& name);

// Refuses what is left of a text's braces once its rule pieces are in: a
// slot may stay (its writer fills it), nothing else.
void refuseMixedForms(const QString& text)
{
    if (!text.contains(u'{'))
        return;
    static const QRegularExpression brace(QStringLiteral("\\{([A-Za-z0-9_]+)(:[^{}]*)?\\}"));
    for (auto it = brace.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.hasCaptured(2))
            throw std::invalid_argument("not a rule piece (a rule piece is {RULE:ALIAS}, a slot {NAME}): "
                                        + m.captured(0).toStdString());
        if (isRulePieceName(m.captured(1)))
            throw std::invalid_argument("a slot named as a rule piece (the rule piece takes its alias, {"
                                        + m.captured(1).toStdString() + ":ALIAS}): " + m.captured(0).toStdString());
    }
}

} // namespace

SqlText::SqlText(const char* text) : sql(withRulePieces(QString::fromUtf8(text))) {}

SqlText::SqlText(QString text) : sql(withRulePieces(std::move(text))) {}

QString mark(const QString& column)
{
    return QStringLiteral("NULLIF(UPPER(TRIM(%1)), '')").arg(column);
}

QString givenCode(const QString& column)
{
    return QStringLiteral("IIF(TRIM(%1) = '', NULL, %1)").arg(column);
}

namespace {

// {CODIGO_COMPARADO:A.COLUMN}: a code as two codes are compared (a court
// code, a reference revenue): blanks around it and leading zeros are no
// part of it, so " 951711511" and "0951711511" are "951711511"; one blank or
// of zeros is not given (NULL), as a NULL one is. A row is sent under its
// code, or refused with its amount, never left out or sent as another kind
// because its code was written another way.
QString comparedCode(const QString& column)
{
    return QStringLiteral("NULLIF(TRIM(LEADING '0' FROM TRIM(%1)), '')").arg(column);
}

} // namespace

QString markRefusal(const QString& column, const QString& code, const QString& letters, bool notGiven)
{
    QStringList quoted;
    for (const QChar l : letters)
        quoted << u'\'' + QString(l) + u'\'';
    const QString m = mark(column);
    const QString codeText = QStringLiteral("CAST(%1 AS VARCHAR(20))").arg(code);
    return QStringLiteral("CASE WHEN %1 IS NULL THEN NULL WHEN %2 IS NULL THEN %3 WHEN %2 IN (%4) THEN NULL"
                          " ELSE %5 || '|' || TRIM(%6) END")
        .arg(code, m, notGiven ? codeText : QStringLiteral("NULL"), quoted.join(u','), codeText, column);
}

QString markOf(const DbValue& value)
{
    return value.isNull() ? QString() : value.asString().trimmed().toUpper();
}

QString ordinaryAppropriation(const QString& alias)
{
    return QStringLiteral("(%1 IS DISTINCT FROM 'S')").arg(mark(alias + QStringLiteral(".EXTRA")));
}

QString extraBudgetAppropriation(const QString& alias)
{
    return QStringLiteral("(COALESCE(%1, 'N') <> 'N')").arg(mark(alias + QStringLiteral(".EXTRA")));
}

QString appropriationOfUnknownKind(const QString& alias)
{
    return markRefusal(alias + QStringLiteral(".EXTRA"), alias + QStringLiteral(".FICHA"), QStringLiteral("SN"), false);
}

QString appropriationWithoutEntity(const QString& alias)
{
    return QStringLiteral("IIF(%1.FICHA IS NOT NULL AND %1.EMPRESA IS NULL, %1.FICHA, NULL)").arg(alias);
}

QString appropriationWithoutUnit(const QString& alias)
{
    return QStringLiteral("IIF(%1.FICHA IS NOT NULL AND COALESCE(TRIM(%1.CODLO), '') = '', '', NULL)").arg(alias);
}

QString commitmentUnit(const QString& commitment, const QString& appropriation)
{
    return QStringLiteral("COALESCE(%1, %2)")
        .arg(givenCode(commitment + QStringLiteral(".CODLO_ANT")), givenCode(appropriation + QStringLiteral(".CODLO")));
}

QString commitmentWithoutUnit(const QString& commitment, const QString& appropriation)
{
    return QStringLiteral("IIF(%1 IS NULL, %2, NULL)")
        .arg(givenCode(commitment + QStringLiteral(".CODLO_ANT")), appropriationWithoutUnit(appropriation));
}

namespace {

// Whether the row's ledger account (BALCO), read as the host means it
// (leading spaces and zeros are no part of it), is of the accounts that
// begin with `prefix`. Never NULL: a row without ledger account, or
// missing, is of none.
QString ledgerAccountOf(const QString& alias, const char* prefix)
{
    return QStringLiteral("(COALESCE(TRIM(LEADING '0' FROM TRIM(%1.BALCO)), '') LIKE '%2%')")
        .arg(alias, QLatin1String(prefix));
}

} // namespace

QString carriedOverLedgerAccount(const QString& alias)
{
    return ledgerAccountOf(alias, "3211");
}

QString cashAccount(const QString& alias)
{
    return ledgerAccountOf(alias, "3111");
}

QString reversalOrder(const QString& alias)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM ORDPAG OE_ WHERE OE_.ORDPG = %1.ORDPG AND COALESCE(OE_.ORDPG_ANULA, 0) <> 0)")
        .arg(alias);
}

QString depositsLedgerAccount(const QString& alias)
{
    return ledgerAccountOf(alias, "3237");
}

bool isCashLedgerAccount(const DbValue& balco)
{
    if (balco.isNull())
        return false;
    const QString account = balco.asString().trimmed();
    qsizetype first = 0;
    while (first < account.size() && account.at(first) == u'0')
        ++first;
    return QStringView(account).mid(first).startsWith(QLatin1String("3111"));
}

namespace {

// The commitment's exercise by its date, never NULL (see {EMPENHO_ANTERIOR}
// in SqlText.h).
QString datedCommitmentYear(const QString& commitment, const QString& appropriation)
{
    return QStringLiteral("COALESCE(EXTRACT(YEAR FROM %1.DATAE), IIF(%1.PKEMP IS NOT NULL AND (%2.FICHA IS NULL"
                          " OR %3), 0, 9999))")
        .arg(commitment, appropriation, carriedOverLedgerAccount(appropriation));
}

// The commitment's exercise as every file of its movements reads it: a
// commitment on a 3211 appropriation not marked extra-budget is carried
// over whatever its date (0), as the register of the commitments carried
// over leaves such an appropriation out whatever the mark; only a deposit
// returned ('S') by a dated commitment is the exercise's.
QString commitmentYear(const QString& commitment, const QString& appropriation)
{
    return QStringLiteral("IIF(%1.PKEMP IS NOT NULL AND %2 AND %3 IS DISTINCT FROM 'S', 0, %4)")
        .arg(commitment, carriedOverLedgerAccount(appropriation), mark(appropriation + QStringLiteral(".EXTRA")),
             datedCommitmentYear(commitment, appropriation));
}

QString earlierByDate(const QString& commitment, const QString& appropriation)
{
    return QStringLiteral("(%1 < EXTRACT(YEAR FROM CAST(:DATAINICIAL AS DATE)))")
        .arg(datedCommitmentYear(commitment, appropriation));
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

QString exerciseCommitmentOnCarriedOver(const QString& commitment, const QString& appropriation)
{
    return QStringLiteral("(%1 AND NOT %2)")
        .arg(earlierExerciseCommitment(commitment, appropriation), earlierByDate(commitment, appropriation));
}

// A reinforcement follows its commitment as the commitments file sends it,
// by its date: a dated commitment on a 3211 appropriation marked a budget
// one is sent there, and the register of the commitments carried over
// leaves that appropriation out, so its reinforcement is sent as one.
QString exerciseCommitmentRow(const QString& alias)
{
    return QStringLiteral("NOT (%1.PKEMPA IS NOT NULL AND %2 IS NOT DISTINCT FROM 'S' AND EXISTS ("
                          "SELECT 1 FROM DESPES R0 LEFT JOIN DESDIS R1 ON R1.FICHA = R0.FICHA"
                          " WHERE R0.PKEMP = %1.PKEMPA AND %3))")
        .arg(alias, mark(alias + QStringLiteral(".REFORCO")), earlierByDate(QStringLiteral("R0"), QStringLiteral("R1")));
}

QString commitmentRow(const QString& alias)
{
    return QStringLiteral("(%1.VADEM > 0 OR (%1.VADEM = 0 AND %1.PKEMPA IS NULL))").arg(alias);
}

QString annulledCommitment(const QString& alias)
{
    return QStringLiteral("COALESCE((SELECT R2.PKEMPA FROM DESPES R2 WHERE R2.PKEMP = %1.PKEMPA AND NOT %2), %1.PKEMPA)")
        .arg(alias, exerciseCommitmentRow(QStringLiteral("R2")));
}

QString budgetLaw(const QString& alias)
{
    return QStringLiteral("(COALESCE(%1, '') NOT IN ('LDO', 'PPA'))").arg(mark(alias + QStringLiteral(".TIPOLEI")));
}

QString lawWithoutKind(const QString& alias)
{
    const QString kind = mark(alias + QStringLiteral(".TIPOLEI"));
    return QStringLiteral("IIF(COALESCE(%2, '') NOT IN ('LOA', 'LDO', 'PPA')"
                          " AND %3 IS DISTINCT FROM 'S'"
                          " AND NOT EXISTS (SELECT 1 FROM CADDECRETO K2 WHERE K2.LEI = %1.LEI),"
                          " COALESCE(CAST(%1.LEI AS VARCHAR(20)), '') || IIF(%2 IS NULL, '', '|' || TRIM(%1.TIPOLEI)),"
                          " NULL)")
        .arg(alias, kind, mark(alias + QStringLiteral(".LEI_ORCAMENTO")));
}

QString commitmentNumber(const QString& movement, const QString& commitment)
{
    return QStringLiteral("IIF(%1.PKEMP IS NULL, %2, %3)")
        .arg(commitment, givenCode(movement + QStringLiteral(".NEMPG")), givenCode(commitment + QStringLiteral(".NEMPG")));
}

namespace {

// A row (an appropriation, a bank account, a journal row, a revenue line)
// that names no ledger account: BALCO NULL, blank or all zeros, as hosts
// keep an account not given.
QString withoutLedgerAccount(const QString& alias)
{
    return QStringLiteral("(COALESCE(TRIM(LEADING '0' FROM TRIM(%1.BALCO)), '') = '')").arg(alias);
}

} // namespace

// Both kinds of carried-over appropriation hold the commitments of earlier
// exercises alone: on a 3211 one marked extra-budget, a commitment of the
// exercise is a deposit returned (an extra-budget expense), and every
// movement of it (its liquidations, retentions and cancellations as well as
// its payments) goes with it, never to the carried-over files.
QString carriedOverAppropriation(const QString& commitment, const QString& appropriation)
{
    return QStringLiteral("((%1 OR (%2 AND %4)) AND %3)")
        .arg(carriedOverLedgerAccount(appropriation), extraBudgetAppropriation(appropriation),
             earlierExerciseCommitment(commitment, appropriation), withoutLedgerAccount(appropriation));
}

QString revenueLineOfKind(const QString& alias, char kind)
{
    // Those of the other kind are the only ones left out.
    return QStringLiteral("(%1 IS DISTINCT FROM '%2')")
        .arg(mark(alias + QStringLiteral(".EXTRA")), QChar::fromLatin1(kind == 'S' ? 'N' : 'S'));
}

QString revenueLineNotOnAccounts(const QString& alias, const char* prefixes)
{
    return QStringLiteral("(%1.BALCO IS NULL OR SUBSTRING(%1.BALCO FROM 1 FOR 4) NOT IN (%2))")
        .arg(alias, QString::fromLatin1(prefixes));
}

const char* extraRevenueAccountsLeftOut(int year)
{
    return year <= 2021 ? "'3237','3211'" : "'3237','3222'";
}

QString budgetRevenueLine(const QString& alias)
{
    return revenueLineOfKind(alias, 'N');
}

QString revenueDeduction(const QString& line, const QString& entry)
{
    return QStringLiteral("(COALESCE(SUBSTRING(%1.CODRE FROM 1 FOR 4), '') = '9510'"
                          " OR (%1.FICHA IS NULL AND %2.FICHADEDUZ IS NOT NULL))")
        .arg(line, entry);
}

QString extraRevenueMovement(const QString& entry, const QString& line, int year)
{
    return QStringLiteral("((%1.FICHA IS NULL AND %2.FICHADEDUZ IS NULL)\n        OR (%1.FICHA IS NOT NULL AND %3 AND %4))")
        .arg(line, entry, revenueLineOfKind(line, 'S'), revenueLineNotOnAccounts(line, extraRevenueAccountsLeftOut(year)));
}

QString appropriationWithoutLedgerAccount(const QString& alias)
{
    return QStringLiteral("IIF(%1 = 'S' AND %3, CAST(%2.FICHA AS VARCHAR(20)), NULL)")
        .arg(mark(alias + QStringLiteral(".EXTRA")), alias, withoutLedgerAccount(alias));
}

namespace {

// The rule pieces no text builds in code (see SqlText.h).
QString appropriationWithoutProcessing(const QString& alias)
{
    const QString refusal =
        markRefusal(alias + QStringLiteral(".RPROC"), alias + QStringLiteral(".FICHA"), QStringLiteral("SN"), true);
    return QStringLiteral("IIF(%1 = 'S', %2, NULL)").arg(mark(alias + QStringLiteral(".EXTRA")), refusal);
}

QString openAtPeriodEnd(const QString& alias)
{
    return QStringLiteral("(%1.DATA_ENCERRA IS NULL OR %1.DATA_ENCERRA >= :DIASEGUINTE)").arg(alias);
}

// The entity X (TABEMPRESA) gives no court unit: NULL, or not above zero
// (a unit of zero is none), or its row is missing (every column NULL).
QString entityWithoutCourtUnit(const QString& alias)
{
    return QStringLiteral("(%1.CODAUDESP IS NULL OR %1.CODAUDESP <= 0)").arg(alias);
}

QString transferOfCourtUnit(const QString& own, const QString& other)
{
    return QStringLiteral("((%1.CODAUDESP = :UNIDADE OR (%3 AND %2.CODAUDESP IS DISTINCT FROM :UNIDADE))"
                          " AND (%3 OR %4 OR %1.CODAUDESP <> %2.CODAUDESP))")
        .arg(own, other, entityWithoutCourtUnit(own), entityWithoutCourtUnit(other));
}

QString commitmentWithoutDate(const QString& alias)
{
    return QStringLiteral("IIF(%1.PKEMP IS NOT NULL AND %1.DATAE IS NULL, "
                          "COALESCE(NULLIF(TRIM(%1.NEMPG), ''), CAST(%1.PKEMP AS VARCHAR(20))), NULL)")
        .arg(alias);
}

} // namespace

// The key each register is kept under in the host (its primary key), so
// that a register row stored twice under it is read once.
const std::map<QString, QStringList>& registerKeys()
{
    static const std::map<QString, QStringList> keys = {
        {QStringLiteral("CADFUNDO"), {QStringLiteral("FUNDO")}},
        {QStringLiteral("CADLIC"), {QStringLiteral("NUMLIC")}},
        {QStringLiteral("CADLICITACAO"), {QStringLiteral("NLICITACAO")}},
        {QStringLiteral("CADOBRA"), {QStringLiteral("SEQUENCIAL")}},
        {QStringLiteral("CHEQORD"), {QStringLiteral("PK_CHEQORD")}},
        {QStringLiteral("CONPLA_TCE"), {QStringLiteral("BALCO")}},
        {QStringLiteral("DESSUB_RETENCAO"), {QStringLiteral("CODRETENCAO")}},
        {QStringLiteral("EXTRA"), {QStringLiteral("EXTRA"), QStringLiteral("EMPRESA")}},
        {QStringLiteral("FONCODIGO"), {QStringLiteral("FONCODIGO")}},
        {QStringLiteral("FONGRUPO"), {QStringLiteral("FONGRUPO")}},
        {QStringLiteral("FONINDUSO"), {QStringLiteral("FONINDUSO")}},
        {QStringLiteral("FONTE_STN"), {QStringLiteral("FONTE_STN")}},
        {QStringLiteral("ORDCRE"), {QStringLiteral("ORDCRE")}},
        {QStringLiteral("RECDIS"), {QStringLiteral("FICHA")}},
        {QStringLiteral("RECORC"), {QStringLiteral("FICHA")}},
        {QStringLiteral("RECTAB"), {QStringLiteral("CODRE")}},
        {QStringLiteral("TABCATEC"), {QStringLiteral("CATEC")}},
        {QStringLiteral("TABCATEGORIA"), {QStringLiteral("CATEGORIA")}},
        {QStringLiteral("TABELEMENTO"), {QStringLiteral("ELEMENTO")}},
        {QStringLiteral("TABEMPRESA"), {QStringLiteral("EMPRESA")}},
        {QStringLiteral("TABFUNCAO"), {QStringLiteral("FUNCAO")}},
        {QStringLiteral("TABGRUPO"), {QStringLiteral("GRUPO")}},
        {QStringLiteral("TABMODALIDADE"), {QStringLiteral("MODALIDADE")}},
        {QStringLiteral("TABPROGRAMA"), {QStringLiteral("PROGRAMA")}},
        {QStringLiteral("TABPROJATIV"), {QStringLiteral("PROJATIV")}},
        {QStringLiteral("TABSUBFUNCAO"), {QStringLiteral("SUBFUNCAO")}},
        {QStringLiteral("TABUNIDADE"), {QStringLiteral("CODLO")}},
        {QStringLiteral("VINCODIGO"), {QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO")}},
    };
    return keys;
}

QString registerOnce(const QString& table)
{
    const auto it = registerKeys().find(table);
    if (it == registerKeys().end())
        throw std::invalid_argument("no key known for the register " + table.toStdString());
    QStringList same;
    for (const QString& column : it->second)
        same << QStringLiteral("R1_.%1 = R0_.%1").arg(column);
    return QStringLiteral("(SELECT * FROM %1 R0_ WHERE NOT EXISTS (SELECT 1 FROM %1 R1_ WHERE %2"
                          " AND R1_.RDB$DB_KEY < R0_.RDB$DB_KEY))")
        .arg(table, same.join(QStringLiteral(" AND ")));
}

const std::map<QString, PartsOfAWhole>& partsOfWholes()
{
    // A liquidation and a payment share are parts of their commitment.
    static const std::map<QString, PartsOfAWhole> parts = {
        {QStringLiteral("VIEWLIQ"), {QStringLiteral("VADEM"), QStringLiteral("PKEMP"), QStringLiteral("DATAE"),
                                     QStringLiteral("NUMSUB")}},
        {QStringLiteral("DESSUB"), {QStringLiteral("VADEM"), QStringLiteral("PKEMP"), QStringLiteral("DATAE"),
                                    QStringLiteral("NUMSUB")}},
        {QStringLiteral("RATEIO_PAGAMENTO"), {QStringLiteral("VALOR"), QStringLiteral("PKEMP"),
                                              QStringLiteral("DTLAN"), QStringLiteral("ITEM")}},
    };
    return parts;
}

QString partAsSent(const QString& alias, const QString& table)
{
    const auto it = partsOfWholes().find(table);
    if (it == partsOfWholes().end())
        throw std::invalid_argument("the rows of " + table.toStdString() + " are not parts of a whole");
    const PartsOfAWhole& p = it->second;
    // What the whole's earlier parts add up to (nothing when the row names
    // no whole: it is its own); the row's amount is the running total at
    // the cent with it less the running total at the cent without it. The
    // outer ROUND changes nothing: it says the value is at the cent. The
    // earlier parts are found by the index of the whole alone ("+ 0" keeps
    // the engine from scanning the index of the dates for every earlier
    // day, or of the keys for every smaller one).
    const QString before = QStringLiteral("COALESCE(SUM(PARTE_.%1), 0)").arg(p.amount);
    return QStringLiteral("ROUND((SELECT ROUND(%1 + %2.%3, 2) - ROUND(%1, 2) FROM %4 PARTE_"
                          " WHERE PARTE_.%5 = %2.%5 AND (PARTE_.%6 + 0 < %2.%6"
                          " OR (PARTE_.%6 + 0 = %2.%6 AND PARTE_.%7 + 0 < %2.%7))), 2)")
        .arg(before, alias, p.amount, table, p.whole, p.date, p.key);
}

QString reversalAsSent(const QString& alias, const QString& table)
{
    const auto it = partsOfWholes().find(table);
    if (it == partsOfWholes().end())
        throw std::invalid_argument("the rows of " + table.toStdString() + " are not parts of a whole");
    const PartsOfAWhole& p = it->second;
    // The part a reversal row reverses (alias PARTE_P) and the reversals of that
    // part before the row (alias PARTE_E): a liquidation reversal names the
    // liquidation it reverses (NUMSUBA); a payment share reverses the
    // shares of its commitment paid by the order its own order annuls.
    QString part;
    QString earlier;
    if (table == QLatin1String("RATEIO_PAGAMENTO")) {
        const auto annulled = [](const QString& share) {
            return QStringLiteral("(SELECT MIN(O_.ORDPG_ANULA) FROM ORDPAG O_ WHERE O_.ORDPG = %1.ORDPG)").arg(share);
        };
        part = QStringLiteral("PARTE_P.PKEMP = %1.PKEMP AND PARTE_P.VALOR > 0 AND PARTE_P.ORDPG = %2").arg(alias, annulled(alias));
        earlier = QStringLiteral("PARTE_E.PKEMP = %1.PKEMP AND PARTE_E.VALOR < 0 AND %2 = %3").arg(alias, annulled(QStringLiteral("PARTE_E")),
                                                                                        annulled(alias));
    } else {
        part = QStringLiteral("PARTE_P.PKEMP = %1.PKEMP AND PARTE_P.NUMSUB = %1.NUMSUBA AND PARTE_P.VADEM > 0").arg(alias);
        earlier = QStringLiteral("PARTE_E.PKEMP = %1.PKEMP AND PARTE_E.NUMSUBA = %1.NUMSUBA AND PARTE_E.VADEM < 0").arg(alias);
    }
    earlier += QStringLiteral(" AND (PARTE_E.%2 + 0 < %1.%2 OR (PARTE_E.%2 + 0 = %1.%2 AND PARTE_E.%3 + 0 < %1.%3))")
                   .arg(alias, p.date, p.key);
    const QString v = QStringLiteral("(SELECT SUM(PARTE_P.%1) FROM %2 PARTE_P WHERE %3)").arg(p.amount, table, part);
    const QString sent = QStringLiteral("(SELECT SUM(%1) FROM %2 PARTE_P WHERE %3)")
                             .arg(partAsSent(QStringLiteral("PARTE_P"), table), table, part);
    const QString before = QStringLiteral("(SELECT COALESCE(-SUM(PARTE_E.%1), 0) FROM %2 PARTE_E WHERE %3)").arg(p.amount, table, earlier);
    // What the reversals of the part have taken back at the cent, up to the
    // row and before it: what the part was sent as, less what remains of it
    // at the cent (nothing before its first reversal). A reversal of a part
    // whole takes back what the part was sent as.
    const QString upTo = QStringLiteral("(%1 - ROUND(%2 - %3 + %4.%5, 2))").arg(sent, v, before, alias, p.amount);
    const QString upToBefore = QStringLiteral("IIF(%1 = 0, 0, %2 - ROUND(%3 - %1, 2))").arg(before, sent, v);
    // Taken to the cent as every amount a record sums (a no-op: each term is
    // at the cent already).
    return QStringLiteral("ROUND(IIF(%1 IS NULL, %2, -(%3 - %4)), 2)").arg(v, partAsSent(alias, table), upTo, upToBefore);
}

namespace {

// A payment share of a movement the host's procedure gives one row per day
// of an order: by its commitment, liquidation and order, NULL-safe (a share
// that names no order or liquidation is one of a movement that names none
// either), and by its day, so that an order paid on two days never brings a
// share in again under the other day.
QString shareOfDaysMovement(const QString& share, const QString& movement)
{
    return QStringLiteral("%1.PKEMP IS NOT DISTINCT FROM %2.PKEMP AND %1.NUMSUB IS NOT DISTINCT FROM %2.NUMSUB"
                          " AND %1.ORDPG IS NOT DISTINCT FROM %2.ORDPG AND CAST(%1.DTLAN AS DATE) = CAST(%2.DATAE AS DATE)")
        .arg(share, movement);
}

} // namespace

namespace {

// Every rule piece, each written once: its name and the rule it writes, of
// one alias ({RULE:A}) or of two ({RULE:A,B}). MARCA, CODIGO and
// CODIGO_COMPARADO take a column ({MARCA:B.EXTRA}). A rule added here is a
// rule piece everywhere: in the texts, and as a name no slot may take.
struct RulePiece {
    const char* name;
    QString (*one)(const QString&);
    QString (*two)(const QString&, const QString&);
};

const RulePiece kRulePieces[] = {
    {"DOTACAO_ORDINARIA", ordinaryAppropriation, nullptr},
    {"DOTACAO_EXTRA", extraBudgetAppropriation, nullptr},
    {"DOTACAO_TIPO_INVALIDO", appropriationOfUnknownKind, nullptr},
    {"DOTACAO_SEM_ENTIDADE", appropriationWithoutEntity, nullptr},
    {"SEM_UNIDADE", appropriationWithoutUnit, nullptr},
    {"UNIDADE_DO_EMPENHO", nullptr, commitmentUnit},
    {"EMPENHO_SEM_UNIDADE", nullptr, commitmentWithoutUnit},
    {"EMPENHO_ANTERIOR", nullptr, earlierExerciseCommitment},
    {"EMPENHO_DO_EXERCICIO", nullptr, exerciseCommitment},
    {"EMPENHO_DO_EXERCICIO_EM_RESTOS", nullptr, exerciseCommitmentOnCarriedOver},
    {"DOTACAO_RESTOS", nullptr, carriedOverAppropriation},
    {"NUMERO_DO_EMPENHO", nullptr, commitmentNumber},
    {"DOTACAO_SEM_CONTA_CONTABIL", appropriationWithoutLedgerAccount, nullptr},
    {"CONTA_CONTABIL_NAO_INFORMADA", withoutLedgerAccount, nullptr},
    {"CONTA_DE_RESTOS", carriedOverLedgerAccount, nullptr},
    {"CONTA_CAIXA", cashAccount, nullptr},
    {"CONTA_DE_DEPOSITOS", depositsLedgerAccount, nullptr},
    {"ORDEM_DE_ESTORNO", reversalOrder, nullptr},
    {"LINHA_DE_EMPENHO_DO_EXERCICIO", exerciseCommitmentRow, nullptr},
    {"REGISTRO", registerOnce, nullptr},
    {"DOTACAO_SEM_PROCESSAMENTO", appropriationWithoutProcessing, nullptr},
    {"EMPENHO_SEM_DATA", commitmentWithoutDate, nullptr},
    {"LINHA_DE_EMPENHO", commitmentRow, nullptr},
    {"EMPENHO_ANULADO", annulledCommitment, nullptr},
    {"LEI_DO_ORCAMENTO", budgetLaw, nullptr},
    {"LEI_SEM_TIPO", lawWithoutKind, nullptr},
    {"PARCELA", nullptr, partAsSent},
    {"PARCELA_ESTORNADA", nullptr, reversalAsSent},
    {"PARCELA_DO_MOVIMENTO", nullptr, shareOfDaysMovement},
    {"ABERTA_NO_PERIODO", openAtPeriodEnd, nullptr},
    {"TRANSFERENCIA_DA_UNIDADE", nullptr, transferOfCourtUnit},
    {"RECEITA_ORCAMENTARIA", budgetRevenueLine, nullptr},
    {"DEDUCAO_DA_RECEITA", nullptr, revenueDeduction},
};

const RulePiece* rulePieceNamed(const QString& name)
{
    for (const RulePiece& p : kRulePieces)
        if (name == QLatin1String(p.name))
            return &p;
    return nullptr;
}

bool isRulePieceName(const QString& name)
{
    return name == QLatin1String("MARCA") || name == QLatin1String("CODIGO")
        || name == QLatin1String("CODIGO_COMPARADO") || rulePieceNamed(name);
}

} // namespace

QString withRulePieces(QString text)
{
    if (!text.contains(u':')) {
        refuseMixedForms(text);
        return text;
    }
    static const QRegularExpression rule(QStringLiteral(
        "\\{(?:(MARCA|CODIGO_COMPARADO|CODIGO):([A-Z][A-Z0-9_]*\\.[A-Z][A-Z0-9_]*)|"
        "([A-Z][A-Z0-9_]*):([A-Z][A-Z0-9_]*)(?:,([A-Z][A-Z0-9_]*))?)\\}"));
    QString out;
    qsizetype from = 0;
    for (auto it = rule.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.hasCaptured(1)) {
            // A column: {MARCA:B.EXTRA}, {CODIGO:A.NEMPG},
            // {CODIGO_COMPARADO:D.COD_TCE}.
            out += QStringView(text).mid(from, m.capturedStart() - from);
            from = m.capturedEnd();
            const QString form = m.captured(1);
            out += form == QLatin1String("MARCA")              ? mark(m.captured(2))
                   : form == QLatin1String("CODIGO_COMPARADO") ? comparedCode(m.captured(2))
                                                               : givenCode(m.captured(2));
            continue;
        }
        // No rule piece of that name: left as it stands, and refused below.
        const RulePiece* piece = rulePieceNamed(m.captured(3));
        if (!piece)
            continue;
        out += QStringView(text).mid(from, m.capturedStart() - from);
        from = m.capturedEnd();
        const QString alias = m.captured(4);
        const QString second = m.captured(5);
        if ((piece->two != nullptr) == second.isEmpty())
            throw std::invalid_argument("rule piece with a wrong number of aliases: " + m.captured(0).toStdString());
        out += piece->two ? piece->two(alias, second) : piece->one(alias);
    }
    if (from == 0) {
        refuseMixedForms(text);
        return text;
    }
    out += QStringView(text).mid(from);
    refuseMixedForms(out);
    return out;
}

SqlText& SqlText::fill(const QString& slot, const QString& piece)
{
    if (slot.contains(u':') || isRulePieceName(slot))
        throw std::logic_error(("a rule piece is not a slot: " + slot).toStdString());
    const QString slotText = slotMark(slot);
    if (!sql.contains(slotText))
        throw std::logic_error(("the statement has no slot " + slotText).toStdString());
    // A piece may name the rules too ({MARCA:B.EXP_TCE}).
    sql.replace(slotText, withRulePieces(piece));
    return *this;
}

SqlText& SqlText::fill(std::initializer_list<std::pair<const char*, QString>> pieces)
{
    for (const auto& [slot, piece] : pieces)
        fill(QString::fromLatin1(slot), piece);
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
    for (const auto& [name, value] : periodParams(sql, run.dataInicial, run.dataFinal))
        bind(name, value);
    return *this;
}

SqlText& SqlText::bindCourtUnit(const RunVariables& run)
{
    bool ok = false;
    const qint64 unit = run.wUnidadeGestora.trimmed().toLongLong(&ok);
    if (!ok)
        throw AppError(QStringLiteral("Unidade Gestora \"%1\" Inválida!\rInforme o código do SAGRES, somente números.")
                           .arg(run.wUnidadeGestora));
    return bind(QStringLiteral("UNIDADE"), DbValue(unit));
}

QDate dayAfter(const QDate& last)
{
    return last.addDays(1);
}

SqlParams periodParams(const QString& sql, const QDate& first, const QDate& last)
{
    if (comparesWithInclusiveEnd(sql))
        throw std::logic_error(("the statement compares a date with the period's last day as an inclusive end "
                                "(a time of day on that day would be left out): " + sql.left(400)).toStdString());
    const auto names = [&sql](const char* name) {
        return QRegularExpression(QStringLiteral(":%1(?![A-Za-z0-9_$])").arg(QLatin1String(name)),
                                  QRegularExpression::CaseInsensitiveOption)
            .match(sql)
            .hasMatch();
    };
    SqlParams params;
    if (names("DATAINICIAL"))
        params.emplace_back(QStringLiteral("DATAINICIAL"), first);
    if (names("DATAFINAL"))
        params.emplace_back(QStringLiteral("DATAFINAL"), last);
    if (names("DIASEGUINTE"))
        params.emplace_back(QStringLiteral("DIASEGUINTE"), dayAfter(last));
    return params;
}

bool comparesWithInclusiveEnd(const QString& sql)
{
    static const QRegularExpression inclusive(
        QStringLiteral("(<=|=<|!>|(?<![<>!])=)\\s*:DATAFINAL\\b|\\bBETWEEN\\s+\\S+\\s+AND\\s+:DATAFINAL\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return inclusive.match(sql).hasMatch();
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

SqlText& SqlText::fillEntitiesKeepingUnplaced(const QString& slot, const QString& alias, const RunVariables& run,
                                              const QString& registerKey)
{
    if (run.wConsolidado)
        return fillEntities(slot, alias, run);
    // A register row that is missing has no entity either; a text that
    // names the register's key tests the key as well, as its condition said
    // before it kept the rows that name no entity.
    const QString missing =
        registerKey.isEmpty() ? QString() : QStringLiteral("%1.%2 IS NULL OR ").arg(alias, registerKey);
    return fill(slot, QStringLiteral(" AND (%1%2.EMPRESA IS NULL OR %3) ")
                          .arg(missing, alias, entityInList(alias + QStringLiteral(".EMPRESA"), run.empresas, params)));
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
