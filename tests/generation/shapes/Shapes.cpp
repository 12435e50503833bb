#include "Shapes.h"

#include "MoneyFiles.h"
#include "ShapeExercise.h"
#include "platform/db/Query.h"

#include <QRegularExpression>
#include <QSet>
#include <deque>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <stdexcept>

namespace shapes {

namespace {

SqlParams one(const char* name, const QString& value)
{
    return {{QString::fromLatin1(name), DbValue(value)}};
}

// "A|B": the two columns of a target.
SqlParams pair(const QString& target)
{
    const QStringList parts = target.split(u'|');
    return {{QStringLiteral("A"), DbValue(parts.value(0))}, {QStringLiteral("B"), DbValue(parts.value(1))}};
}

std::function<void(Connection&, const QString&)> run(const char* sql)
{
    return [sql](Connection& c, const QString& target) { c.execute(QString::fromLatin1(sql), one("T", target)); };
}

std::function<void(Connection&, const QString&)> runPair(const char* sql)
{
    return [sql](Connection& c, const QString& target) { c.execute(QString::fromLatin1(sql), pair(target)); };
}

QString text(const char* s)
{
    return QString::fromLatin1(s);
}

// Half of a share's amount, in whole cents, the rest staying with it.
const char* const kHalf = "CAST(TRUNC(VALOR * 50) / 100.00 AS NUMERIC(15, 2))";

// A share of a payment split in two: the copy takes half the amount (and
// what `changes` says), the share keeps the rest.
void splitShare(Connection& c, const QString& item, std::vector<std::pair<QString, QString>> changes)
{
    changes.push_back({QStringLiteral("VALOR"), text(kHalf)});
    changes.push_back({QStringLiteral("ID"), QStringLiteral("(SELECT COALESCE(MAX(ID), 0) + 1 FROM RATEIO_PAGAMENTO)")});
    copyRow(c, QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("ITEM"), item, changes);
    c.execute(QStringLiteral("UPDATE RATEIO_PAGAMENTO SET VALOR = VALOR - ") + text(kHalf)
                  + QStringLiteral(" WHERE ITEM = :T"),
              one("T", item));
}

// A copy of a bank account's detail ("CONTA|CONTAD") under the account's
// next detail number, with what `changes` says.
void copyDetail(Connection& c, const QString& detail, std::vector<std::pair<QString, QString>> changes)
{
    changes.push_back({QStringLiteral("CONTAD"),
                       QStringLiteral("(SELECT CAST(COALESCE(MAX(CAST(X.CONTAD AS INTEGER)), 0) + 1 AS VARCHAR(10))"
                                      " FROM DESCON_DETALHE X WHERE X.CONTA = DESCON_DETALHE.CONTA)")});
    changes.push_back({QStringLiteral("PK_DESCON_DETALHE"),
                       QStringLiteral("IIF(PK_DESCON_DETALHE IS NULL, NULL, (SELECT MAX(X.PK_DESCON_DETALHE) + 1"
                                      " FROM DESCON_DETALHE X))")});
    // The row is chosen by its two key columns together, a "key" no column
    // is named after, so that copyRow renumbers no column of its own.
    copyRow(c, QStringLiteral("DESCON_DETALHE"), QStringLiteral("CONTA || '|' || CONTAD"), detail, changes);
}

// The day after the share's, or the day before near the month's end: the
// two halves stay in the period.
const char* const kOtherDay = "IIF(EXTRACT(DAY FROM DTLAN) >= 28, DTLAN - 1, DTLAN + 1)";

// The day after the last of March of the exercise (CADCLI.MEXER): a
// register dated after the period the month's runs check.
const char* const kAfterThePeriod = "CAST(TRIM((SELECT FIRST 1 MEXER FROM CADCLI)) || '-04-01' AS DATE)";

// Movements of the period the shapes work on: rows dated in March, whose
// register rows are the ones worth taking away.
const char* const kMarch = "EXTRACT(MONTH FROM %1) = 3";

QString march(const char* column)
{
    return text(kMarch).arg(text(column));
}

// A commitment (its key) stored again under the next key, its number with
// `before` before it, with its liquidations, invoices and payment shares
// (a share's own copy of the number likewise).
void commitmentAgain(Connection& c, const QString& pkemp, const QString& before, const QString& after = QString(),
                     std::vector<std::pair<QString, QString>> changes = {})
{
    const QString next = c.scalar(QStringLiteral("SELECT MAX(PKEMP) + 1 FROM DESPES")).asString().trimmed();
    const QString number = QStringLiteral("IIF(NEMPG IS NULL, NULL, %1 || TRIM(NEMPG)%2)")
                               .arg(before, after.isEmpty() ? QString() : QStringLiteral(" || ") + after);
    changes.push_back({QStringLiteral("NEMPG"), number});
    copyRow(c, QStringLiteral("DESPES"), QStringLiteral("PKEMP"), pkemp, changes);
    copyRow(c, QStringLiteral("DESSUB"), QStringLiteral("PKEMP"), pkemp, {{QStringLiteral("PKEMP"), next}});
    const auto keysOf = [&](const QString& table, const QString& key) {
        QStringList keys;
        Query q(c, QStringLiteral("SELECT CAST(%1 AS VARCHAR(20)) FROM %2 WHERE CAST(PKEMP AS VARCHAR(20)) = :P ORDER BY %1")
                       .arg(key, table));
        q.setParam(QStringLiteral("P"), DbValue(pkemp));
        for (q.open(); !q.eof(); q.next())
            keys << q.value(0).asString().trimmed();
        return keys;
    };
    // Each share and invoice on its own: the copy's key is the next free one.
    for (const QString& item : keysOf(QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("ITEM")))
        copyRow(c, QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("ITEM"), item,
                {{QStringLiteral("PKEMP"), next}, {QStringLiteral("NEMPG"), number}});
    for (const QString& invoice : keysOf(QStringLiteral("NOTA"), QStringLiteral("PK_NOTA")))
        copyRow(c, QStringLiteral("NOTA"), QStringLiteral("PK_NOTA"), invoice, {{QStringLiteral("PKEMP"), next}});
}

// The first number no appropriation has, from `from` on (down to `to`, or
// up to it).
int freeAppropriation(Connection& c, int from, int to)
{
    const int step = to < from ? -1 : 1;
    for (int n = from; n != to + step; n += step)
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM DESDIS WHERE FICHA = :F"), {{QStringLiteral("F"), DbValue(n)}})
                .asInt() == 0)
            return n;
    throw std::runtime_error("no free appropriation number");
}

// The copy of an appropriation under `number` is the same appropriation:
// the classification the prepared exercise keeps of it (ZZ_DESDIS) holds it
// as it holds the original (of `entity`, when given), so that the source
// totals count its movements.
void classifiedAs(Connection& c, const QString& ficha, int number, const QString& entity = QString())
{
    c.execute(QStringLiteral("INSERT INTO ZZ_DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) SELECT :N, %1, EXTRA, BALCO,"
                             " RPROC FROM ZZ_DESDIS WHERE CAST(FICHA AS VARCHAR(20)) = :T")
                  .arg(entity.isEmpty() ? QStringLiteral("EMPRESA") : QStringLiteral("CAST(:E AS INTEGER)")),
              entity.isEmpty() ? SqlParams{{QStringLiteral("N"), DbValue(number)}, {QStringLiteral("T"), DbValue(ficha)}}
                               : SqlParams{{QStringLiteral("N"), DbValue(number)},
                                           {QStringLiteral("T"), DbValue(ficha)},
                                           {QStringLiteral("E"), DbValue(entity)}});
}

// An appropriation (its FICHA) stored again under `number`, with what
// `changes` says, and every commitment on it moved to the copy: the same
// appropriation to the court, under a number a text may read otherwise.
void appropriationRenumbered(Connection& c, const QString& ficha, int number,
                             std::vector<std::pair<QString, QString>> changes = {})
{
    changes.push_back({QStringLiteral("FICHA"), QString::number(number)});
    copyRow(c, QStringLiteral("DESDIS"), QStringLiteral("FICHA"), ficha, changes);
    classifiedAs(c, ficha, number);
    c.execute(QStringLiteral("UPDATE DESPES SET FICHA = :N WHERE CAST(FICHA AS VARCHAR(20)) = :T"),
              {{QStringLiteral("N"), DbValue(number)}, {QStringLiteral("T"), DbValue(ficha)}});
}

std::vector<Shape> makeShapes()
{
    std::vector<Shape> s;
    // ---- a register row the movement points at is gone
    s.push_back({"missing TABCATEC", "SELECT DISTINCT CATEC FROM DESPES WHERE CATEC IS NOT NULL ORDER BY 1",
                 run("DELETE FROM TABCATEC WHERE CATEC = :T")});
    s.push_back({"missing DESFOR",
                 "SELECT DISTINCT CAST(CODIF AS VARCHAR(20)) FROM DESPES WHERE CODIF IS NOT NULL ORDER BY 1",
                 run("DELETE FROM DESFOR WHERE CAST(CODIF AS VARCHAR(20)) = :T")});
    s.push_back({"missing DESCON",
                 "SELECT CONTA FROM RATEIO_PAGAMENTO WHERE CONTA IS NOT NULL UNION SELECT CONTA FROM RECEIT"
                 " WHERE CONTA IS NOT NULL UNION SELECT CONTA FROM CHEQORD WHERE CONTA IS NOT NULL ORDER BY 1",
                 run("DELETE FROM DESCON WHERE CONTA = :T")});
    s.push_back({"missing DESCON_DETALHE",
                 "SELECT CONTA || '|' || CONTAD FROM RATEIO_PAGAMENTO WHERE CONTA IS NOT NULL AND CONTAD IS NOT NULL"
                 " UNION SELECT CONTA || '|' || CONTAD FROM RECEIT WHERE CONTA IS NOT NULL AND CONTAD IS NOT NULL"
                 " ORDER BY 1",
                 runPair("DELETE FROM DESCON_DETALHE WHERE CONTA = :A AND CONTAD = :B")});
    s.push_back({"missing RECTAB",
                 "SELECT CODRE FROM RECDIS WHERE CODRE IS NOT NULL UNION SELECT CODRE FROM RECORC"
                 " WHERE CODRE IS NOT NULL ORDER BY 1",
                 run("DELETE FROM RECTAB WHERE CODRE = :T")});
    s.push_back({"missing TABUNIDADE",
                 "SELECT CODLO FROM DESDIS WHERE CODLO IS NOT NULL UNION SELECT CODLO_ANT FROM DESPES"
                 " WHERE CODLO_ANT IS NOT NULL ORDER BY 1",
                 run("DELETE FROM TABUNIDADE WHERE CODLO = :T")});
    s.push_back({"missing DESDIS",
                 "SELECT DISTINCT CAST(FICHA AS VARCHAR(20)) FROM DESPES WHERE FICHA IS NOT NULL ORDER BY 1",
                 run("DELETE FROM DESDIS WHERE CAST(FICHA AS VARCHAR(20)) = :T")});
    // The revenue code of a deduction from the forecast, and the action
    // an appropriation funds (the register of commitments carried over
    // names it).
    s.push_back({"missing RECTAB of a deduction",
                 "SELECT DISTINCT CODRE FROM RECORC_DEDUCOES WHERE CODRE IS NOT NULL ORDER BY 1",
                 run("DELETE FROM RECTAB WHERE CODRE = :T")});
    s.push_back({"missing TABPROJATIV",
                 "SELECT DISTINCT PROJATIV FROM DESDIS WHERE PROJATIV IS NOT NULL ORDER BY 1",
                 run("DELETE FROM TABPROJATIV WHERE PROJATIV = :T")});
    // ---- a row stored twice
    s.push_back({"invoice stored twice", "SELECT CAST(PK_NOTA AS VARCHAR(20)) FROM NOTA ORDER BY PK_NOTA",
                 [](Connection& c, const QString& t) { copyRow(c, QStringLiteral("NOTA"), QStringLiteral("PK_NOTA"), t, {}); }});
    // ---- a NULL column
    s.push_back({"NULL CONTA of a payment share",
                 "SELECT CAST(ITEM AS VARCHAR(20)) FROM RATEIO_PAGAMENTO WHERE CONTA IS NOT NULL ORDER BY ITEM",
                 run("UPDATE RATEIO_PAGAMENTO SET CONTA = NULL WHERE CAST(ITEM AS VARCHAR(20)) = :T")});
    s.push_back({"NULL CONTA of an entry",
                 "SELECT CAST(NLANC AS VARCHAR(20)) FROM RECEIT WHERE CONTA IS NOT NULL ORDER BY NLANC",
                 run("UPDATE RECEIT SET CONTA = NULL WHERE CAST(NLANC AS VARCHAR(20)) = :T")});
    s.push_back({"NULL CHEQN",
                 "SELECT CAST(ITEM AS VARCHAR(20)) FROM RATEIO_PAGAMENTO WHERE CHEQN IS NOT NULL ORDER BY ITEM",
                 run("UPDATE RATEIO_PAGAMENTO SET CHEQN = NULL WHERE CAST(ITEM AS VARCHAR(20)) = :T")});
    s.push_back({"NULL HISTO", "SELECT CAST(NLANC AS VARCHAR(20)) FROM RECEIT WHERE HISTO IS NOT NULL ORDER BY NLANC",
                 run("UPDATE RECEIT SET HISTO = NULL WHERE CAST(NLANC AS VARCHAR(20)) = :T")});
    s.push_back({"NULL ORDPG_ANULA",
                 "SELECT CAST(ORDPG AS VARCHAR(20)) FROM ORDPAG WHERE ORDPG_ANULA IS NOT NULL ORDER BY ORDPG",
                 run("UPDATE ORDPAG SET ORDPG_ANULA = NULL WHERE CAST(ORDPG AS VARCHAR(20)) = :T")});
    s.push_back({"NULL CODLO_ANT",
                 "SELECT CAST(PKEMP AS VARCHAR(20)) FROM DESPES WHERE CODLO_ANT IS NOT NULL ORDER BY PKEMP",
                 run("UPDATE DESPES SET CODLO_ANT = NULL WHERE CAST(PKEMP AS VARCHAR(20)) = :T")});
    // ---- a share split in two, and the reversal of one half
    const QString shares = QStringLiteral("SELECT CAST(ITEM AS VARCHAR(20)) FROM RATEIO_PAGAMENTO"
                                          " WHERE ABS(VALOR) >= 0.02 AND ")
                           + march("DTLAN") + QStringLiteral(" ORDER BY ITEM");
    static const QByteArray sharesSql = shares.toLatin1();
    s.push_back({"share split across accounts", sharesSql.constData(), [](Connection& c, const QString& t) {
                     // The other half on another account with a detail (the
                     // first in order that is not the share's).
                     splitShare(c, t,
                                {{QStringLiteral("CONTA"),
                                  QStringLiteral("COALESCE((SELECT FIRST 1 D.CONTA FROM DESCON_DETALHE D WHERE D.CONTA"
                                                 " IS DISTINCT FROM RATEIO_PAGAMENTO.CONTA ORDER BY D.CONTA, D.CONTAD), CONTA)")},
                                 {QStringLiteral("CONTAD"),
                                  QStringLiteral("COALESCE((SELECT FIRST 1 D.CONTAD FROM DESCON_DETALHE D WHERE D.CONTA"
                                                 " IS DISTINCT FROM RATEIO_PAGAMENTO.CONTA ORDER BY D.CONTA, D.CONTAD), CONTAD)")}});
                 }});
    s.push_back({"share split across days", sharesSql.constData(), [](Connection& c, const QString& t) {
                     splitShare(c, t, {{QStringLiteral("DTLAN"), text(kOtherDay)}});
                 }});
    // The payment share split in two, and one half reversed the same day by
    // an order of its own that annuls the payment's order.
    const QString payments = QStringLiteral("SELECT CAST(ITEM AS VARCHAR(20)) FROM RATEIO_PAGAMENTO"
                                            " WHERE VALOR >= 0.02 AND ORDPG IS NOT NULL AND ")
                             + march("DTLAN") + QStringLiteral(" ORDER BY ITEM");
    static const QByteArray paymentsSql = payments.toLatin1();
    s.push_back({"one share of a split reversed", paymentsSql.constData(), [](Connection& c, const QString& t) {
                     splitShare(c, t, {});
                     const QString half = c.scalar(QStringLiteral("SELECT MAX(ITEM) FROM RATEIO_PAGAMENTO")).asString();
                     const QString order =
                         c.scalar(QStringLiteral("SELECT ORDPG FROM RATEIO_PAGAMENTO WHERE ITEM = :T"), one("T", half))
                             .asString();
                     const QString amount = QStringLiteral("(SELECT -VALOR FROM RATEIO_PAGAMENTO WHERE ITEM = %1)").arg(half.toInt());
                     copyRow(c, QStringLiteral("ORDPAG"), QStringLiteral("ORDPG"), order,
                             {{QStringLiteral("ORDPG_ANULA"), QStringLiteral("ORDPG")}, {QStringLiteral("VALOR"), amount}});
                     const int reversal = c.scalar(QStringLiteral("SELECT MAX(ORDPG) FROM ORDPAG")).asInt();
                     copyRow(c, QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("ITEM"), half,
                             {{QStringLiteral("VALOR"), QStringLiteral("-VALOR")},
                              {QStringLiteral("ORDPG"), QString::number(reversal)},
                              {QStringLiteral("ID"), QStringLiteral("(SELECT COALESCE(MAX(ID), 0) + 1 FROM RATEIO_PAGAMENTO)")}});
                 }});
    // ---- a retention and its reversal on one day, without history
    const QString retentions = QStringLiteral("SELECT CAST(NLANC AS VARCHAR(20)) FROM RECEIT WHERE VAREC > 0 AND PKEMP"
                                              " IS NOT NULL AND ")
                               + march("DTLAN") + QStringLiteral(" ORDER BY NLANC");
    static const QByteArray retentionsSql = retentions.toLatin1();
    s.push_back({"same-day retention and reversal", retentionsSql.constData(), [](Connection& c, const QString& t) {
                     copyRow(c, QStringLiteral("RECEIT"), QStringLiteral("NLANC"), t, {{QStringLiteral("HISTO"), QStringLiteral("NULL")}});
                     copyRow(c, QStringLiteral("RECEIT"), QStringLiteral("NLANC"), t,
                             {{QStringLiteral("HISTO"), QStringLiteral("NULL")}, {QStringLiteral("VAREC"), QStringLiteral("-VAREC")}});
                 }});
    // ---- a bank account's detail stored twice: the same detail again under
    // the account's next detail number (a query that joins the account's
    // details on the account alone repeats its movements); and a second
    // detail of another account type (a ledger code of applications where
    // the first is a current account's, and the other way round)
    const char* const details = "SELECT D.CONTA || '|' || D.CONTAD FROM DESCON_DETALHE D WHERE D.CONTA IN (SELECT CONTA"
                                " FROM CONDIA_TCE UNION SELECT CONTA FROM RATEIO_PAGAMENTO UNION SELECT CONTA FROM RECEIT)"
                                " ORDER BY 1";
    s.push_back({"bank-account detail stored twice", details,
                 [](Connection& c, const QString& t) { copyDetail(c, t, {}); }});
    s.push_back({"bank-account detail of another type", details, [](Connection& c, const QString& t) {
                     copyDetail(c, t,
                                {{QStringLiteral("BALCO_TCE"),
                                  QStringLiteral("IIF(BALCO_TCE IN ('111115000', '111115001'), '111111900', '111115001')")}});
                 }});
    // ---- a ledger account of the journal missing from the court's plan
    s.push_back({"missing CONPLA_TCE",
                 "SELECT DISTINCT BALCO FROM CONDIA_TCE WHERE BALCO IS NOT NULL AND IE IS NOT NULL ORDER BY 1",
                 run("DELETE FROM CONPLA_TCE WHERE BALCO = :T")});
    // ---- an account with balances that names no ledger account
    s.push_back({"NULL BALCO",
                 "SELECT DISTINCT C.CONTA FROM DESCON C JOIN STUB_CONCILIA S ON S.CONTA = C.CONTA"
                 " WHERE C.BALCO IS NOT NULL AND S.GRUPO = 0 AND S.SALDO <> 0 ORDER BY 1",
                 run("UPDATE DESCON SET BALCO = NULL WHERE CONTA = :T")});
    // ---- an entity gone from the entities' register (the run's own entity,
    // 1, only in fixed cases: a random draw of it would refuse nearly every
    // file at once)
    s.push_back({"missing TABEMPRESA", "SELECT CAST(EMPRESA AS VARCHAR(20)) FROM TABEMPRESA WHERE EMPRESA <> 1 ORDER BY 1",
                 run("DELETE FROM TABEMPRESA WHERE CAST(EMPRESA AS VARCHAR(20)) = :T")});
    // ---- a commitment stored again under its number with a zero or a
    // space before it ("9721" and "09721", " 9721": one number to the
    // court), with its liquidations, invoices and payment shares: two
    // commitments of one court key in every file of the exercise or
    // carried over. The commitments liquidated and paid, those of March
    // first.
#define COMMITTED \
    " CAST(B.PKEMP AS VARCHAR(20)) FROM DESPES B WHERE TRIM(B.NEMPG) <> '' AND CHAR_LENGTH(TRIM(B.NEMPG)) < 10" \
    " AND EXISTS(SELECT 1 FROM DESSUB S WHERE S.PKEMP = B.PKEMP)" \
    " AND EXISTS(SELECT 1 FROM RATEIO_PAGAMENTO R WHERE R.PKEMP = B.PKEMP)" \
    " ORDER BY IIF(EXTRACT(MONTH FROM B.DATAE) = 3, 0, 1), B.PKEMP"
    const char* const committed = "SELECT" COMMITTED;
    s.push_back({"commitment stored twice, its number with a leading zero", committed,
                 [](Connection& c, const QString& t) { commitmentAgain(c, t, QStringLiteral("'0'")); }});
    s.push_back({"commitment stored twice, its number with a leading space", committed,
                 [](Connection& c, const QString& t) { commitmentAgain(c, t, QStringLiteral("' '")); }});
    // ---- two commitments alike in every field the court is sent but their
    // keys: the same number ('7721' twice, '7723' and '7723 '), each with
    // its liquidations (the same invoice numbers) and payment shares. Two
    // movements under one court key are never one record: both are
    // refused with their amounts, in every file.
    // The first four of them (March first): each is tried in three runs.
    const char* const fourCommitted = "SELECT FIRST 4" COMMITTED;
#undef COMMITTED
    s.push_back({"commitment stored twice under its number", fourCommitted,
                 [](Connection& c, const QString& t) { commitmentAgain(c, t, QStringLiteral("''")); }});
    s.push_back({"commitment stored twice, its number with a trailing blank", fourCommitted,
                 [](Connection& c, const QString& t) { commitmentAgain(c, t, QStringLiteral("''"), QStringLiteral("' '")); }});
    // Two entities of one court unit (a new entity registered under the
    // city hall's), each with a commitment alike: the city hall's stored
    // again on a copy of its appropriation that is the new entity's. The
    // consolidated export writes both under one court unit.
    s.push_back({"commitment stored again for another entity of its court unit", fourCommitted,
                 [](Connection& c, const QString& t) {
                     copyRow(c, QStringLiteral("TABEMPRESA"), QStringLiteral("EMPRESA"), QStringLiteral("1"), {});
                     const QString entity = c.scalar(QStringLiteral("SELECT MAX(EMPRESA) FROM TABEMPRESA")).asString().trimmed();
                     c.execute(QStringLiteral("INSERT INTO ZZ_TABEMPRESA (EMPRESA, CODAUDESP) SELECT CAST(:E AS INTEGER),"
                                              " CODAUDESP FROM ZZ_TABEMPRESA WHERE EMPRESA = 1"),
                               one("E", entity));
                     const QString ficha =
                         c.scalar(QStringLiteral("SELECT CAST(FICHA AS VARCHAR(20)) FROM DESPES WHERE CAST(PKEMP AS VARCHAR(20)) = :T"),
                                  one("T", t))
                             .asString()
                             .trimmed();
                     if (ficha.isEmpty())
                         return;
                     const int copy = freeAppropriation(c, ficha.toInt() + 1, ficha.toInt() + 500);
                     copyRow(c, QStringLiteral("DESDIS"), QStringLiteral("FICHA"), ficha,
                             {{QStringLiteral("FICHA"), QString::number(copy)}, {QStringLiteral("EMPRESA"), entity}});
                     classifiedAs(c, ficha, copy, entity);
                     commitmentAgain(c, t, QStringLiteral("''"), QString(), {{QStringLiteral("FICHA"), QString::number(copy)}});
                 }});
    // ---- appropriations outside the ranges a text may assume: an
    // extra-budget one numbered below 8000, and one of the commitments
    // carried over (8000 to 8999) numbered above 8999, its mark in lower
    // case and without its ledger account. Their commitments move with them.
    const char* const extraWithCommitments =
        "SELECT CAST(B.FICHA AS VARCHAR(20)) FROM DESDIS B WHERE UPPER(TRIM(B.EXTRA)) = 'S' AND B.FICHA > 7999"
        " AND EXISTS(SELECT 1 FROM DESPES D WHERE D.FICHA = B.FICHA) ORDER BY B.FICHA";
    s.push_back({"extra-budget appropriation numbered below 8000", extraWithCommitments,
                 [](Connection& c, const QString& t) { appropriationRenumbered(c, t, freeAppropriation(c, 7999, 7000)); }});
    s.push_back({"extra-budget appropriation numbered above 8999, marked in lower case, without ledger account",
                 "SELECT CAST(B.FICHA AS VARCHAR(20)) FROM DESDIS B WHERE UPPER(TRIM(B.EXTRA)) = 'S'"
                 " AND B.FICHA BETWEEN 8000 AND 8999 AND EXISTS(SELECT 1 FROM DESPES D WHERE D.FICHA = B.FICHA)"
                 " ORDER BY B.FICHA",
                 [](Connection& c, const QString& t) {
                     appropriationRenumbered(c, t, freeAppropriation(c, 9000, 9998),
                                             {{QStringLiteral("EXTRA"), QStringLiteral("'s'")},
                                              {QStringLiteral("BALCO"), QStringLiteral("NULL")}});
                 }});
    // ---- a bank account registered after the period (its opening date the
    // day after March's last): every bank file of the run tells it alike.
    s.push_back({"bank account opened after the period",
                 "SELECT FIRST 7 DISTINCT C.CONTA FROM DESCON C WHERE C.CONTA IN (SELECT CONTA FROM STUB_CONCILIA"
                 " UNION SELECT CONTA FROM RATEIO_PAGAMENTO UNION SELECT CONTA FROM RECEIT) ORDER BY 1",
                 [](Connection& c, const QString& t) {
                     c.execute(QStringLiteral("UPDATE DESCON SET DTLAN = %1 WHERE CONTA = :T").arg(text(kAfterThePeriod)),
                               one("T", t));
                 }});
    // ---- a payment's reversal share stored with a positive amount (the
    // share of an order that annuls another): in the day's run as in the
    // month's.
    s.push_back({"reversal share stored with a positive amount",
                 "SELECT FIRST 4 CAST(A.ITEM AS VARCHAR(20)) FROM RATEIO_PAGAMENTO A JOIN ORDPAG O ON O.ORDPG = A.ORDPG"
                 " WHERE A.VALOR < 0 AND O.ORDPG_ANULA IS NOT NULL ORDER BY A.ITEM",
                 run("UPDATE RATEIO_PAGAMENTO SET VALOR = -VALOR WHERE CAST(ITEM AS VARCHAR(20)) = :T")});
    // ---- a payment share dated the day before its liquidation: a payment
    // of what is not yet owed, which the run must say (an error row naming
    // its amount), never send without a word.
    s.push_back({"payment dated before its liquidation",
                 "SELECT FIRST 2 CAST(A.ITEM AS VARCHAR(20)) FROM RATEIO_PAGAMENTO A WHERE A.VALOR > 0 AND EXISTS(SELECT 1"
                 " FROM DESSUB S WHERE S.PKEMP = A.PKEMP AND S.NUMSUB = A.NUMSUB AND EXTRACT(MONTH FROM S.DATAE) = 3"
                 " AND EXTRACT(DAY FROM S.DATAE) > 1) ORDER BY A.ITEM",
                 run("UPDATE RATEIO_PAGAMENTO A SET A.DTLAN = (SELECT FIRST 1 CAST(S.DATAE AS DATE) - 1 FROM DESSUB S"
                     " WHERE S.PKEMP = A.PKEMP AND S.NUMSUB = A.NUMSUB) WHERE CAST(A.ITEM AS VARCHAR(20)) = :T"),
                 nullptr, "SELECT VALOR FROM RATEIO_PAGAMENTO WHERE CAST(ITEM AS VARCHAR(20)) = :T"});
    return s;
}


std::deque<Shape>& shapeStore()
{
    static std::deque<Shape> shapes = [] {
        std::vector<Shape> fixed = makeShapes();
        return std::deque<Shape>(std::make_move_iterator(fixed.begin()), std::make_move_iterator(fixed.end()));
    }();
    return shapes;
}

// ------------------------------------------------------- derived shapes
//
// A row of a table is named by its place in the order of the rows' keys in
// the database ("#12"): the same in every copy of the prepared exercise,
// whatever the table's own key. Table and column names come from the
// database's own catalogue, never from outside input.

QString rowAt(const QString& table)
{
    return QStringLiteral("RDB$DB_KEY = (SELECT K FROM (SELECT ROW_NUMBER() OVER (ORDER BY RDB$DB_KEY) AS N,"
                          " RDB$DB_KEY AS K FROM %1) WHERE N = :N)")
        .arg(table);
}

SqlParams place(const QString& target)
{
    return {{QStringLiteral("N"), DbValue(target.mid(1).section(u' ', 0, 0).toInt())}};
}

// How many rows of a table a derived shape is tried on in a year
// (ZOBE_SHAPES_TARGETS; 0: every row): a few of a table of movements (one
// with a date column), more of a register (its rows are few, and each
// classifies many movements).
int targetsPerShape(bool dated)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("ZOBE_SHAPES_TARGETS", &ok);
    if (ok)
        return n;
    return dated ? 3 : 12;
}

const char* keep(const QString& text)
{
    static std::deque<QByteArray> pool;
    pool.push_back(text.toLatin1());
    return pool.back().constData();
}

// The stored columns of a table that may hold NULL, and those that hold
// whole numbers.
struct TableColumns {
    QStringList all;
    QSet<QString> nullable;
    QSet<QString> integral;
    QStringList dated;
    QSet<QString> text; // CHAR and VARCHAR
    QSet<QString> amounts; // numerics with decimals (an amount, in the host's use)
};

TableColumns columnsOf(Connection& c, const QString& table)
{
    Query q(c, QStringLiteral("SELECT TRIM(R.RDB$FIELD_NAME), COALESCE(R.RDB$NULL_FLAG, 0) + COALESCE(F.RDB$NULL_FLAG, 0),"
                              " F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SCALE, 0) FROM RDB$RELATION_FIELDS R"
                              " JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
                              " WHERE R.RDB$RELATION_NAME = :T AND F.RDB$COMPUTED_BLR IS NULL"
                              " ORDER BY R.RDB$FIELD_POSITION"));
    q.setParam(QStringLiteral("T"), DbValue(table));
    TableColumns t;
    for (q.open(); !q.eof(); q.next()) {
        const QString name = q.value(0).asString();
        t.all << name;
        if (q.value(1).asInt() == 0)
            t.nullable.insert(name);
        const int type = q.value(2).asInt();
        if ((type == 7 || type == 8 || type == 16) && q.value(3).asInt() == 0)
            t.integral.insert(name);
        if (type == 12 || type == 35)
            t.dated << name;
        if (type == 14 || type == 37)
            t.text.insert(name);
        if ((type == 7 || type == 8 || type == 16) && q.value(3).asInt() < 0)
            t.amounts.insert(name);
    }
    return t;
}

// The rows of a table a derived shape is tried on, by place; with a column,
// those where it holds a value. The rows dated in March (any date column of
// the row), where the money files are checked, come first, then the rest in
// the order of their keys; the first targetsPerShape() of them.
std::function<QStringList(Connection&)> rowsOf(const QString& table, const QString& column = QString(),
                                               const QString& condition = QString())
{
    return [table, column, condition](Connection& c) {
        QStringList inMarch;
        for (const QString& date : columnsOf(c, table).dated)
            inMarch << QStringLiteral("EXTRACT(MONTH FROM %1) = 3").arg(date);
        const QString march = inMarch.isEmpty() ? QStringLiteral("1") : QStringLiteral("IIF(%1, 0, 1)").arg(inMarch.join(QStringLiteral(" OR ")));
        const int limit = targetsPerShape(!inMarch.isEmpty());
        Query q(c, QStringLiteral("SELECT %1'#' || N FROM (SELECT ROW_NUMBER() OVER (ORDER BY RDB$DB_KEY) AS N, %2 AS M%3"
                                  " FROM %4)%5 ORDER BY M, N")
                       .arg(limit > 0 ? QStringLiteral("FIRST %1 ").arg(limit) : QString(), march,
                            column.isEmpty() ? QString() : QStringLiteral(", ") + column, table,
                            column.isEmpty() ? QString()
                                             : QStringLiteral(" WHERE %1 IS NOT NULL%2")
                                                   .arg(column, condition.isEmpty() ? QString()
                                                                                    : QStringLiteral(" AND (%1)").arg(condition))));
        QStringList targets;
        for (q.open(); !q.eof(); q.next())
            targets << q.value(0).asString().trimmed();
        return targets;
    };
}

// A date column of a table declared a timestamp, as the host may keep it,
// where the fixtures keep it a date (the rows keep their days).
void declareTimestamp(Connection& c, const QString& table, const QString& column)
{
    const DbValue type = c.scalar(QStringLiteral("SELECT F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS R"
                                                 " JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
                                                 " WHERE R.RDB$RELATION_NAME = :T AND R.RDB$FIELD_NAME = :C"),
                                  {{QStringLiteral("T"), table}, {QStringLiteral("C"), column}});
    if (!type.isNull() && type.asInt() == 12)
        c.executeRaw(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE TIMESTAMP").arg(table, column));
}

// The last second of the month of a date (the period's last second, for a
// movement of the month checked); the 5th of January of the next year; the
// 31st of December of the year before.
const char* const kLastSecondOfItsMonth =
    "DATEADD(-1 SECOND TO CAST(DATEADD(1 MONTH TO CAST(EXTRACT(YEAR FROM %1) || '-' || EXTRACT(MONTH FROM %1)"
    " || '-01' AS DATE)) AS TIMESTAMP))";
const char* const kNextExercise = "CAST((EXTRACT(YEAR FROM %1) + 1) || '-01-05' AS DATE)";
const char* const kPreviousExercise = "CAST((EXTRACT(YEAR FROM %1) - 1) || '-12-31' AS DATE)";

// A host that does not declare a table's key: its primary key and unique
// constraints taken away (the foreign keys that point at them first), and
// its unique indexes, so that a row can be stored twice under its own key.
// Names come from the database's catalogue.
void dropUniqueness(Connection& c, const QString& table)
{
    QStringList drops;
    {
        Query q(c, QStringLiteral("SELECT TRIM(F.RDB$RELATION_NAME), TRIM(F.RDB$CONSTRAINT_NAME)"
                                  " FROM RDB$RELATION_CONSTRAINTS K"
                                  " JOIN RDB$REF_CONSTRAINTS R ON R.RDB$CONST_NAME_UQ = K.RDB$CONSTRAINT_NAME"
                                  " JOIN RDB$RELATION_CONSTRAINTS F ON F.RDB$CONSTRAINT_NAME = R.RDB$CONSTRAINT_NAME"
                                  " WHERE K.RDB$RELATION_NAME = :T"));
        q.setParam(QStringLiteral("T"), DbValue(table));
        for (q.open(); !q.eof(); q.next())
            drops << QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(q.value(0).asString(), q.value(1).asString());
    }
    {
        Query q(c, QStringLiteral("SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS"
                                  " WHERE RDB$RELATION_NAME = :T AND RDB$CONSTRAINT_TYPE IN ('PRIMARY KEY', 'UNIQUE')"));
        q.setParam(QStringLiteral("T"), DbValue(table));
        for (q.open(); !q.eof(); q.next())
            drops << QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(table, q.value(0).asString());
    }
    for (const QString& d : drops)
        c.executeRaw(d);
    QStringList indexes;
    {
        Query q(c, QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME = :T"
                                  " AND RDB$UNIQUE_FLAG = 1"));
        q.setParam(QStringLiteral("T"), DbValue(table));
        for (q.open(); !q.eof(); q.next())
            indexes << q.value(0).asString();
    }
    for (const QString& i : indexes)
        c.executeRaw(QStringLiteral("DROP INDEX %1").arg(i));
}

// A column of amounts widened to keep parts of a cent, as a host may keep
// a share stored as computed (the fixtures keep two decimals).
void keepSubCents(Connection& c, const QString& table, const QString& column)
{
    const DbValue scale = c.scalar(QStringLiteral("SELECT F.RDB$FIELD_SCALE FROM RDB$RELATION_FIELDS R"
                                                  " JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
                                                  " WHERE R.RDB$RELATION_NAME = :T AND R.RDB$FIELD_NAME = :C"),
                                   {{QStringLiteral("T"), table}, {QStringLiteral("C"), column}});
    if (!scale.isNull() && scale.asInt() > -4)
        c.executeRaw(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE NUMERIC(18, 4)").arg(table, column));
}

// A copy of the row at a place of a table under new keys: the last column
// of its primary key and every whole-number column a unique index keys
// alone take the next free number; `changes` gives other columns an
// expression of the row (texts of the test, names from the catalogue).
void copyAt(Connection& c, const QString& table, const QString& target,
            const std::vector<std::pair<QString, QString>>& changes, int copies = 1,
            const QString& condition = QString())
{
    const TableColumns cols = columnsOf(c, table);
    QSet<QString> renumbered;
    const QStringList key = primaryKeyOf(c, table);
    if (!key.isEmpty() && cols.integral.contains(key.last()))
        renumbered.insert(key.last());
    {
        Query q(c, QStringLiteral("SELECT TRIM(MIN(S.RDB$FIELD_NAME)) FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S"
                                  " ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME WHERE I.RDB$RELATION_NAME = :T"
                                  " AND I.RDB$UNIQUE_FLAG = 1 GROUP BY I.RDB$INDEX_NAME HAVING COUNT(*) = 1"));
        q.setParam(QStringLiteral("T"), DbValue(table));
        for (q.open(); !q.eof(); q.next())
            if (cols.integral.contains(q.value(0).asString()))
                renumbered.insert(q.value(0).asString());
    }
    QStringList values;
    for (const QString& col : cols.all) {
        QString v = renumbered.contains(col) ? QStringLiteral("(SELECT COALESCE(MAX(%1), 0) FROM %2) + ZZ_N.N").arg(col, table)
                                             : col;
        for (const auto& [column, expression] : changes)
            if (column == col)
                v = expression;
        values << v;
    }
    // Every copy in one statement: the row's place is read before any of
    // them is stored.
    QStringList numbers;
    for (int n = 1; n <= copies; ++n)
        numbers << QStringLiteral("SELECT %1 AS N FROM RDB$DATABASE").arg(n);
    c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 CROSS JOIN (%5) ZZ_N WHERE %1.%4%6")
                  .arg(table, cols.all.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), rowAt(table),
                       numbers.join(QStringLiteral(" UNION ALL ")),
                       condition.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(condition)),
              place(target));
}

// The declared length of a text column, as an expression (a number with a
// zero or a space before it must still fit).
QString lengthOf(const QString& table, const QString& column)
{
    return QStringLiteral("(SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F"
                          " ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = '%1'"
                          " AND R.RDB$FIELD_NAME = '%2')")
        .arg(table, column);
}

// A third of an amount with parts of a cent (1.000,01: 333,336), the row
// keeping the rest (333,338).
const char* const kThird = "CAST(TRUNC(%1 * 1000 / 3) / 1000.000 AS NUMERIC(18, 4))";

// A shape that sets one column of the aimed row by `update`, after
// `prepare` has made the column able to hold the value (declared a
// timestamp, given four decimals), when the shape asks it.
Shape columnSet(const QString& name, const QString& table, const QString& column, const QString& update,
                const QString& condition, void (*prepare)(Connection&, const QString&, const QString&))
{
    return Shape{keep(name), "",
                 [update, prepare, table, column](Connection& db, const QString& t) {
                     if (prepare)
                         prepare(db, table, column);
                     db.execute(update, place(t));
                 },
                 rowsOf(table, column, condition)};
}

// A derived shape made from its name alone ("NULL T.C", "missing T row",
// "T row stored twice"), so that a case names its shape in a line of text
// and replays in a program that has not derived it.
std::optional<Shape> makeDerived(const QString& name)
{
    static const QRegularExpression nulled(QStringLiteral("^NULL ([A-Z0-9_$]+)\\.([A-Z0-9_$]+)$"));
    static const QRegularExpression missing(QStringLiteral("^missing ([A-Z0-9_$]+) row$"));
    static const QRegularExpression twice(QStringLiteral("^([A-Z0-9_$]+) row stored twice$"));
    static const QRegularExpression twiceUnderItsKey(QStringLiteral("^([A-Z0-9_$]+) row stored twice under its key$"));
    if (const auto m = nulled.match(name); m.hasMatch()) {
        const QString table = m.captured(1);
        const QString column = m.captured(2);
        const QString update = QStringLiteral("UPDATE %1 SET %2 = NULL WHERE %3").arg(table, column, rowAt(table));
        return Shape{keep(name), "", [update](Connection& db, const QString& t) { db.execute(update, place(t)); },
                     rowsOf(table, column)};
    }
    if (const auto m = missing.match(name); m.hasMatch()) {
        const QString table = m.captured(1);
        const QString del = QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, rowAt(table));
        return Shape{keep(name), "", [del](Connection& db, const QString& t) { db.execute(del, place(t)); }, rowsOf(table)};
    }
    // A value as a host keeps it beside NULL: a text left blank or in lower
    // case, a one-letter mark of a letter the program does not know; a date
    // at the last second of the period's last day, or in the exercise
    // before or after (a movement stored in this exercise's database).
    static const QRegularExpression variant(
        QStringLiteral("^([A-Z0-9_$]+)\\.([A-Z0-9_$]+) (left blank|in lower case|of another letter|at the last second"
                       "|in the year before|in the year after)$"));
    if (const auto m = variant.match(name); m.hasMatch()) {
        const QString table = m.captured(1);
        const QString column = m.captured(2);
        const QString kind = m.captured(3);
        QString value;
        QString condition;
        if (kind == QLatin1String("left blank")) {
            value = QStringLiteral("' '");
            condition = QStringLiteral("TRIM(%1) <> ''").arg(column);
        } else if (kind == QLatin1String("in lower case")) {
            value = QStringLiteral("LOWER(%1)").arg(column);
            condition = QStringLiteral("%1 <> LOWER(%1)").arg(column);
        } else if (kind == QLatin1String("of another letter")) {
            value = QStringLiteral("IIF(UPPER(TRIM(%1)) = 'X', 'Q', 'X')").arg(column);
        } else if (kind == QLatin1String("at the last second")) {
            // The last second of its month (the period's, for a movement
            // of the month checked), the column declared a timestamp first.
            value = QString::fromLatin1(kLastSecondOfItsMonth).arg(column);
        } else if (kind == QLatin1String("in the year before")) {
            value = QString::fromLatin1(kPreviousExercise).arg(column);
        } else {
            value = QString::fromLatin1(kNextExercise).arg(column);
        }
        const QString update = QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4").arg(table, column, value, rowAt(table));
        return columnSet(name, table, column, update, condition,
                         kind == QLatin1String("at the last second") ? declareTimestamp : nullptr);
    }
    // A number kept as text, as a host keeps it beside another: with a
    // zero or a space before it ("9721", "09721", " 9721": one number to
    // the court), or all zeros (a unit or a number that points at
    // nothing); an amount of 0,00 (a parent whose movements are not), or
    // with a part of a cent (1.000,005), or the row split in three parts
    // of a third with parts of a cent (333,335); a date after the period
    // the month's runs check (a register entered after its movements).
    static const QRegularExpression hostForm(
        QStringLiteral("^([A-Z0-9_$]+)\\.([A-Z0-9_$]+) (with a leading zero|with a leading space|of zeros|of 0,00"
                       "|with a sub-cent part|split in three sub-cent parts|after the period)$"));
    if (const auto m = hostForm.match(name); m.hasMatch()) {
        const QString table = m.captured(1);
        const QString column = m.captured(2);
        const QString kind = m.captured(3);
        if (kind == QLatin1String("split in three sub-cent parts")) {
            return Shape{keep(name), "",
                         [table, column](Connection& db, const QString& t) {
                             keepSubCents(db, table, column);
                             // The third read first, while the row's place
                             // is its own (a stored copy may take an
                             // earlier place): the row keeps the rest, and
                             // the two copies, stored in one statement,
                             // take a third each.
                             const DbValue value =
                                 db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                               .arg(QString::fromLatin1(kThird).arg(column), table, rowAt(table)),
                                           place(t));
                             // A row without an amount (a case aimed at a
                             // writer names any row its source counts) has
                             // no thirds.
                             if (value.isNull())
                                 return;
                             const QString third = value.asString().trimmed();
                             static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
                             if (!number.match(third).hasMatch())
                                 throw std::runtime_error("a third that is no number: " + third.toStdString());
                             db.execute(QStringLiteral("UPDATE %1 SET %2 = %2 - 2 * %3 WHERE %4")
                                            .arg(table, column, third, rowAt(table)),
                                        place(t));
                             copyAt(db, table, t, {{column, third}}, 2);
                         },
                         rowsOf(table, column, QStringLiteral("ABS(%1) >= 0.03").arg(column))};
        }
        QString value;
        QString condition;
        if (kind == QLatin1String("with a leading zero") || kind == QLatin1String("with a leading space")) {
            value = QStringLiteral("'%1' || TRIM(%2)").arg(kind.endsWith(QLatin1String("zero")) ? QStringLiteral("0") : QStringLiteral(" "), column);
            condition = QStringLiteral("TRIM(%1) <> '' AND CHAR_LENGTH(TRIM(%1)) < %2").arg(column, lengthOf(table, column));
        } else if (kind == QLatin1String("of zeros")) {
            // A code kept as text, or as a whole number (the entity's
            // court unit): zeros, or 0.
            return Shape{keep(name), "",
                         [table, column](Connection& db, const QString& t) {
                             const bool integral = columnsOf(db, table).integral.contains(column);
                             db.execute(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4")
                                            .arg(table, column,
                                                 integral ? QStringLiteral("0")
                                                          : QStringLiteral("LPAD('', CHAR_LENGTH(TRIM(%1)), '0')").arg(column),
                                                 rowAt(table)),
                                        place(t));
                         },
                         [table, column](Connection& db) {
                             const bool integral = columnsOf(db, table).integral.contains(column);
                             return rowsOf(table, column,
                                           integral ? QStringLiteral("%1 <> 0").arg(column)
                                                    : QStringLiteral("TRIM(%1) SIMILAR TO '%[1-9]%'").arg(column))(db);
                         }};
        } else if (kind == QLatin1String("of 0,00")) {
            value = QStringLiteral("0");
            condition = QStringLiteral("%1 <> 0").arg(column);
        } else if (kind == QLatin1String("with a sub-cent part")) {
            value = QStringLiteral("%1 + SIGN(%1) * 0.005").arg(column);
            condition = QStringLiteral("%1 <> 0").arg(column);
        } else {
            value = QString::fromLatin1(kAfterThePeriod);
        }
        // The condition holds the update too: a case aimed at a writer
        // names a row its source counts, which may not be one of the
        // shape's (a number as long as its column).
        const QString update = QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4%5")
                                   .arg(table, column, value, rowAt(table),
                                        condition.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(condition));
        return columnSet(name, table, column, update, condition,
                         kind == QLatin1String("with a sub-cent part") ? keepSubCents : nullptr);
    }
    // The row stored again under the next key, its number with a zero
    // before it: two rows of one number to the court.
    static const QRegularExpression twiceWithZero(
        QStringLiteral("^([A-Z0-9_$]+) row stored twice, ([A-Z0-9_$]+) with a leading zero$"));
    if (const auto m = twiceWithZero.match(name); m.hasMatch()) {
        const QString table = m.captured(1);
        const QString column = m.captured(2);
        const QString fits =
            QStringLiteral("TRIM(%1) <> '' AND CHAR_LENGTH(TRIM(%1)) < %2").arg(column, lengthOf(table, column));
        return Shape{keep(name), "",
                     [table, column, fits](Connection& db, const QString& t) {
                         copyAt(db, table, t, {{column, QStringLiteral("'0' || TRIM(%1)").arg(column)}}, 1, fits);
                     },
                     rowsOf(table, column, fits)};
    }
    if (const auto m = twiceUnderItsKey.match(name); m.hasMatch()) {
        const QString table = m.captured(1);
        return Shape{keep(name), "", [table](Connection& db, const QString& t) {
                         dropUniqueness(db, table);
                         const TableColumns cols = columnsOf(db, table);
                         db.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %1 WHERE %3")
                                        .arg(table, cols.all.join(QStringLiteral(", ")), rowAt(table)),
                                    place(t));
                     },
                     rowsOf(table)};
    }
    if (const auto m = twice.match(name); m.hasMatch()) {
        const QString table = m.captured(1);
        return Shape{keep(name), "", [table](Connection& db, const QString& t) {
                         // The row again, its key (a single whole number) the
                         // next free one.
                         const TableColumns cols = columnsOf(db, table);
                         const QStringList key = primaryKeyOf(db, table);
                         QStringList values;
                         for (const QString& col : cols.all)
                             values << (key.contains(col)
                                            ? QStringLiteral("(SELECT COALESCE(MAX(%1), 0) + 1 FROM %2)").arg(col, table)
                                            : col);
                         db.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4")
                                        .arg(table, cols.all.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")),
                                             rowAt(table)),
                                    place(t));
                     },
                     rowsOf(table)};
    }
    return std::nullopt;
}

// A text column every value of which is one letter (a mark: 'S', 'N').
bool isOneLetterMark(Connection& c, const QString& table, const QString& column)
{
    const DbValue v = c.scalar(QStringLiteral("SELECT IIF(COUNT(%1) > 0 AND MAX(CHAR_LENGTH(TRIM(%1))) = 1, 1, 0) FROM %2")
                                   .arg(column, table));
    return !v.isNull() && v.asInt() == 1;
}

// A text column that holds numbers (digits only, in every row that has a
// value): a number or a code, as a host keeps it.
bool holdsNumbers(Connection& c, const QString& table, const QString& column)
{
    const DbValue v = c.scalar(QStringLiteral("SELECT IIF(COUNT(%1) > 0 AND COUNT(%1) = SUM(IIF(TRIM(%1) SIMILAR TO"
                                              " '[0-9]+', 1, 0)), 1, 0) FROM %2")
                                   .arg(column, table));
    return !v.isNull() && v.asInt() == 1;
}

// The movement of a table (its key, as text, in `key`) moved to an
// expression of its own date (`date`, the column), the column declared a
// timestamp first.
std::function<void(Connection&, const QString&)> redate(const char* table, const char* key, const char* date,
                                                        const char* expression)
{
    return [=](Connection& c, const QString& target) {
        declareTimestamp(c, QString::fromLatin1(table), QString::fromLatin1(date));
        c.execute(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4 = :T")
                      .arg(QLatin1String(table), QLatin1String(date),
                           QString::fromLatin1(expression).arg(QLatin1String(date)), QLatin1String(key)),
                  one("T", target));
    };
}

// Shapes the fixed cases try, kept out of the random draw so that a seed
// replays the mutations it always drew: a classification column NULL, a
// link column of a payment share NULL, the revenue line of a retention
// or the order of a payment reversal gone, a mark or a code blank, in
// lower case or of another letter ("blank RECDIS.EXTRA"), and a movement
// at the period's last second or dated outside the exercise.
std::vector<Shape> makeFixedOnlyShapes()
{
    std::vector<Shape> s;
    s.push_back({"commitment at the period's last second",
                 "SELECT CAST(PKEMP AS VARCHAR(20)) FROM DESPES WHERE EXTRACT(MONTH FROM DATAE) = 3 ORDER BY PKEMP",
                 redate("DESPES", "CAST(PKEMP AS VARCHAR(20))", "DATAE", kLastSecondOfItsMonth)});
    s.push_back({"liquidation at the period's last second",
                 "SELECT PKEMP || '|' || NUMSUB FROM DESSUB WHERE EXTRACT(MONTH FROM DATAE) = 3 ORDER BY PKEMP, NUMSUB",
                 redate("DESSUB", "PKEMP || '|' || NUMSUB", "DATAE", kLastSecondOfItsMonth)});
    s.push_back({"payment share at the period's last second",
                 "SELECT CAST(ITEM AS VARCHAR(20)) FROM RATEIO_PAGAMENTO WHERE EXTRACT(MONTH FROM DTLAN) = 3 ORDER BY ITEM",
                 redate("RATEIO_PAGAMENTO", "CAST(ITEM AS VARCHAR(20))", "DTLAN", kLastSecondOfItsMonth)});
    s.push_back({"retention at the period's last second",
                 "SELECT CAST(NLANC AS VARCHAR(20)) FROM RECEIT WHERE PKEMP IS NOT NULL AND EXTRACT(MONTH FROM DTLAN) = 3"
                 " ORDER BY NLANC",
                 redate("RECEIT", "CAST(NLANC AS VARCHAR(20))", "DTLAN", kLastSecondOfItsMonth)});
    s.push_back({"payment share dated in the next exercise",
                 "SELECT CAST(ITEM AS VARCHAR(20)) FROM RATEIO_PAGAMENTO WHERE EXTRACT(MONTH FROM DTLAN) = 3 ORDER BY ITEM",
                 redate("RATEIO_PAGAMENTO", "CAST(ITEM AS VARCHAR(20))", "DTLAN", kNextExercise)});
    s.push_back({"revenue entry dated in the previous exercise",
                 "SELECT CAST(NLANC AS VARCHAR(20)) FROM RECEIT WHERE PKEMP IS NULL AND EXTRACT(MONTH FROM DTLAN) = 3"
                 " ORDER BY NLANC",
                 redate("RECEIT", "CAST(NLANC AS VARCHAR(20))", "DTLAN", kPreviousExercise)});
    s.push_back({"NULL EXTRA of an appropriation",
                 "SELECT CAST(FICHA AS VARCHAR(20)) FROM DESDIS WHERE EXTRA = 'N' ORDER BY FICHA",
                 run("UPDATE DESDIS SET EXTRA = NULL WHERE CAST(FICHA AS VARCHAR(20)) = :T")});
    s.push_back({"NULL NEMPG of a payment share",
                 "SELECT CAST(ITEM AS VARCHAR(20)) FROM RATEIO_PAGAMENTO WHERE NEMPG IS NOT NULL ORDER BY ITEM",
                 run("UPDATE RATEIO_PAGAMENTO SET NEMPG = NULL WHERE CAST(ITEM AS VARCHAR(20)) = :T")});
    s.push_back({"NULL NUMSUB of a payment share",
                 "SELECT CAST(ITEM AS VARCHAR(20)) FROM RATEIO_PAGAMENTO WHERE NUMSUB IS NOT NULL ORDER BY ITEM",
                 run("UPDATE RATEIO_PAGAMENTO SET NUMSUB = NULL WHERE CAST(ITEM AS VARCHAR(20)) = :T")});
    s.push_back({"missing RECDIS of a retention",
                 "SELECT DISTINCT CAST(FICHA AS VARCHAR(20)) FROM RECEIT WHERE PKEMP IS NOT NULL ORDER BY 1",
                 run("DELETE FROM RECDIS WHERE CAST(FICHA AS VARCHAR(20)) = :T")});
    s.push_back({"missing ORDPAG of a payment reversal",
                 "SELECT DISTINCT CAST(ORDPG AS VARCHAR(20)) FROM RATEIO_PAGAMENTO WHERE VALOR < 0 ORDER BY 1",
                 run("DELETE FROM ORDPAG WHERE CAST(ORDPG AS VARCHAR(20)) = :T")});
    // A mark or a code as a host keeps it beside NULL: left blank, in lower
    // case, or (a mark) a letter it does not have. The target is the row's
    // key; table, column and key are the test's own names.
    struct Kept {
        const char* table;
        const char* column;
        const char* key;
        bool mark; // a mark of letters (lower case and another letter apply)
    };
    const Kept kept[] = {
        {"RECDIS", "EXTRA", "FICHA", true},       {"DESDIS", "EXTRA", "FICHA", true},
        {"DESDIS", "RPROC", "FICHA", true},       {"DESDIS", "EXP_TCE", "FICHA", true},
        {"RECDIS", "EXP_TCE", "FICHA", true},     {"DESPES", "TPEM", "PKEMP", true},
        {"DESDIS", "CODLO", "FICHA", false},      {"RATEIO_PAGAMENTO", "NEMPG", "ITEM", false},
        {"RECDIS", "TIPO_RET_PB", "FICHA", false},
    };
    for (const Kept& k : kept) {
        const QString table = QString::fromLatin1(k.table);
        const QString column = QString::fromLatin1(k.column);
        const QString key = QString::fromLatin1(k.key);
        const char* targets = keep(QStringLiteral("SELECT CAST(%1 AS VARCHAR(20)) FROM %2 WHERE %3 IS NOT NULL ORDER BY %1")
                                       .arg(key, table, column));
        const auto set = [table, column, key](const QString& value) {
            const QString update = QStringLiteral("UPDATE %1 SET %2 = %3 WHERE CAST(%4 AS VARCHAR(20)) = :T")
                                       .arg(table, column, value, key);
            return [update](Connection& c, const QString& target) { c.execute(update, one("T", target)); };
        };
        s.push_back({keep(QStringLiteral("blank %1.%2").arg(table, column)), targets, set(QStringLiteral("' '"))});
        if (!k.mark)
            continue;
        s.push_back({keep(QStringLiteral("lower-case %1.%2").arg(table, column)), targets,
                     set(QStringLiteral("LOWER(%1)").arg(column))});
        s.push_back({keep(QStringLiteral("other letter %1.%2").arg(table, column)), targets, set(QStringLiteral("'X'"))});
    }
    return s;
}

} // namespace

QStringList primaryKeyOf(Connection& c, const QString& table)
{
    Query q(c, QStringLiteral("SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS K JOIN RDB$INDEX_SEGMENTS S"
                              " ON S.RDB$INDEX_NAME = K.RDB$INDEX_NAME WHERE K.RDB$RELATION_NAME = :T"
                              " AND K.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' ORDER BY S.RDB$FIELD_POSITION"));
    q.setParam(QStringLiteral("T"), DbValue(table));
    QStringList cols;
    for (q.open(); !q.eof(); q.next())
        cols << q.value(0).asString();
    return cols;
}

const std::deque<Shape>& allShapes()
{
    return shapeStore();
}

bool isDerivedName(const QString& name)
{
    static const QRegularExpression derived(
        QStringLiteral("^(NULL [A-Z0-9_$]+\\.[A-Z0-9_$]+|missing [A-Z0-9_$]+ row|[A-Z0-9_$]+ row stored twice"
                       "|[A-Z0-9_$]+ row stored twice under its key|[A-Z0-9_$]+\\.[A-Z0-9_$]+ (left blank|in lower case"
                       "|of another letter|at the last second|in the year before|in the year after|with a leading zero"
                       "|with a leading space|of zeros|of 0,00|with a sub-cent part|split in three sub-cent parts"
                       "|after the period)|[A-Z0-9_$]+ row stored twice, [A-Z0-9_$]+ with a leading zero)$"));
    return derived.match(name).hasMatch();
}

QString tableOfDerived(const QString& name)
{
    static const QRegularExpression table(QStringLiteral("^(?:NULL |missing )?([A-Z0-9_$]+)[ .]"));
    if (!isDerivedName(name))
        return QString();
    return table.match(name).captured(1);
}

QStringList deriveShapes(ShapeRun& run, std::map<QString, QStringList>* byWriter)
{
    Connection& c = run.host();
    // The host's tables, and what its procedures and views read.
    QSet<QString> tables;
    {
        Query q(c, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"
                                  " AND RDB$VIEW_BLR IS NULL AND RDB$RELATION_NAME NOT STARTING WITH 'ZZ_'"));
        for (q.open(); !q.eof(); q.next())
            tables.insert(q.value(0).asString());
    }
    std::map<QString, std::set<std::pair<QString, QString>>> reads; // procedure or view -> (table, column)
    {
        Query q(c, QStringLiteral("SELECT TRIM(RDB$DEPENDENT_NAME), TRIM(RDB$DEPENDED_ON_NAME), TRIM(RDB$FIELD_NAME)"
                                  " FROM RDB$DEPENDENCIES WHERE RDB$DEPENDENT_TYPE IN (1, 5) AND RDB$DEPENDED_ON_TYPE = 0"
                                  " AND RDB$FIELD_NAME IS NOT NULL"));
        for (q.open(); !q.eof(); q.next())
            reads[q.value(0).asString()].insert({q.value(1).asString(), q.value(2).asString()});
    }
    std::set<std::pair<QString, QString>> readByProcedure; // (table, column) a procedure or view reads
    for (const auto& [reader, pairs] : reads)
        readByProcedure.insert(pairs.begin(), pairs.end());
    std::map<QString, TableColumns> known;
    const auto columns = [&](const QString& table) -> const TableColumns& {
        auto it = known.find(table);
        if (it == known.end())
            it = known.emplace(table, columnsOf(c, table)).first;
        return it->second;
    };
    static const QRegularExpression word(QStringLiteral("[A-Za-z_][A-Za-z0-9_$]*"));
    // What some statements read: the tables they name (directly, or through
    // a procedure or view) and the (table, column) pairs.
    struct Read {
        std::set<QString> named;
        std::set<std::pair<QString, QString>> pairs;
    };
    const auto readOf = [&](const QStringList& statements) {
        Read r;
        for (const QString& statement : statements) {
            const QString sql = statement.toUpper();
            QSet<QString> words;
            auto it = word.globalMatch(sql);
            while (it.hasNext())
                words.insert(it.next().captured());
            std::set<QString> here; // the tables this query names itself
            for (const QString& w : words) {
                if (tables.contains(w))
                    here.insert(w);
                if (const auto d = reads.find(w); d != reads.end())
                    for (const auto& [table, column] : d->second)
                        if (tables.contains(table)) {
                            r.named.insert(table);
                            r.pairs.insert({table, column});
                        }
            }
            r.named.insert(here.begin(), here.end());
            for (const QString& table : here)
                for (const QString& col : columns(table).all)
                    if (words.contains(col))
                        r.pairs.insert({table, col});
        }
        return r;
    };
    // What a column holds, asked of the database once per column.
    const auto remembered = [](auto ask) {
        return [ask, seen = std::map<std::pair<QString, QString>, bool>()](const QString& table,
                                                                           const QString& column) mutable {
            const auto key = std::make_pair(table, column);
            auto it = seen.find(key);
            if (it == seen.end())
                it = seen.emplace(key, ask(table, column)).first;
            return it->second;
        };
    };
    auto isMark = remembered([&c](const QString& table, const QString& column) { return isOneLetterMark(c, table, column); });
    auto isNumber = remembered([&c](const QString& table, const QString& column) { return holdsNumbers(c, table, column); });
    auto isCode = remembered([&c](const QString& table, const QString& column) {
        const DbValue v = c.scalar(
            QStringLiteral("SELECT IIF(COUNT(%1) > 0 AND MIN(ABS(%1)) >= 100000, 1, 0) FROM %2").arg(column, table));
        return !v.isNull() && v.asInt() == 1;
    });
    const auto namesOf = [&](const Read& r) {
        QStringList names;
        for (const QString& table : r.named) {
            names << QStringLiteral("missing %1 row").arg(table);
            // Stored twice: a key of several columns or of text has no next
            // value to take, so no such shape.
            const QStringList key = primaryKeyOf(c, table);
            const bool twiceable = key.isEmpty() || (key.size() == 1 && columns(table).integral.contains(key.first()));
            if (twiceable)
                names << QStringLiteral("%1 row stored twice").arg(table);
            // A register (a table without dates) stored twice under its own
            // key; a movement stored so is one movement the host holds twice,
            // which no file can tell from two.
            if (!key.isEmpty() && columns(table).dated.isEmpty())
                names << QStringLiteral("%1 row stored twice under its key").arg(table);
            const TableColumns& cols = columns(table);
            for (const auto& [t, column] : r.pairs) {
                if (t != table || key.contains(column))
                    continue;
                if (cols.nullable.contains(column)) {
                    names << QStringLiteral("NULL %1.%2").arg(table, column);
                    if (cols.text.contains(column)) {
                        names << QStringLiteral("%1.%2 left blank").arg(table, column);
                        names << QStringLiteral("%1.%2 in lower case").arg(table, column);
                        if (isMark(table, column))
                            names << QStringLiteral("%1.%2 of another letter").arg(table, column);
                    }
                }
                if (cols.dated.contains(column)) {
                    names << QStringLiteral("%1.%2 at the last second").arg(table, column);
                    names << QStringLiteral("%1.%2 in the year before").arg(table, column);
                    names << QStringLiteral("%1.%2 in the year after").arg(table, column);
                    names << QStringLiteral("%1.%2 after the period").arg(table, column);
                }
                // A number kept as text beside another of one value to the
                // court; a code of zeros.
                // A code of six digits or more kept as a whole number (the
                // entity's court unit) of zeros too.
                if (cols.integral.contains(column) && isCode(table, column))
                    names << QStringLiteral("%1.%2 of zeros").arg(table, column);
                if (cols.text.contains(column) && isNumber(table, column)) {
                    names << QStringLiteral("%1.%2 with a leading zero").arg(table, column);
                    names << QStringLiteral("%1.%2 with a leading space").arg(table, column);
                    names << QStringLiteral("%1.%2 of zeros").arg(table, column);
                    if (twiceable)
                        names << QStringLiteral("%1 row stored twice, %2 with a leading zero").arg(table, column);
                }
                // An amount of 0,00, or with parts of a cent; a movement's
                // amount in three parts with parts of a cent.
                if (cols.amounts.contains(column)) {
                    names << QStringLiteral("%1.%2 of 0,00").arg(table, column);
                    // Parts of a cent need the column widened first: after
                    // a column a procedure reads was widened (the stub of
                    // CALCULA_APAGAR), every later case of the program
                    // failed with "connection shutdown". Columns a
                    // procedure or a view reads keep their cents.
                    if (!readByProcedure.contains({table, column})) {
                        names << QStringLiteral("%1.%2 with a sub-cent part").arg(table, column);
                        if (!cols.dated.isEmpty() && !key.isEmpty() && cols.integral.contains(key.last()))
                            names << QStringLiteral("%1.%2 split in three sub-cent parts").arg(table, column);
                    }
                }
            }
        }
        return names;
    };
    // What each money file's writers read: the record source, and every
    // statement they prepare while the file is written (look-ups, counts,
    // the checks before and after the records), each on its own.
    QStringList statements;
    for (const MoneyFile* f : moneyFilesOf(run.year())) {
        QStringList own{recordSourceText(run, *f)};
        own << statementsOf(run, *f);
        own.removeDuplicates();
        if (byWriter) {
            QStringList& mine = (*byWriter)[QString::fromLatin1(f->writer)];
            mine << namesOf(readOf(own));
            mine.removeDuplicates();
        }
        statements << own;
    }
    statements.removeDuplicates();
    const QStringList names = namesOf(readOf(statements));
    for (const QString& n : names)
        findShape(n);
    return names;
}

const Shape* findShape(const QString& name)
{
    static const std::vector<Shape> fixedOnly = makeFixedOnlyShapes();
    for (const Shape& s : allShapes())
        if (name == QLatin1String(s.name))
            return &s;
    for (const Shape& s : fixedOnly)
        if (name == QLatin1String(s.name))
            return &s;
    if (std::optional<Shape> d = makeDerived(name)) {
        shapeStore().push_back(std::move(*d));
        return &shapeStore().back();
    }
    return nullptr;
}

QStringList targetsOf(Connection& c, const Shape& shape)
{
    if (shape.list)
        return shape.list(c);
    QStringList targets;
    Query q(c, QString::fromLatin1(shape.targets));
    for (q.open(); !q.eof(); q.next())
        if (!q.value(0).isNull())
            targets << q.value(0).asString().trimmed();
    return targets;
}

void copyRow(Connection& c, const QString& table, const QString& key, const QString& value,
             const std::vector<std::pair<QString, QString>>& changes)
{
    // The stored columns of the table (computed ones are not written).
    Query cols(c, QStringLiteral("SELECT TRIM(R.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS R"
                                 " JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
                                 " WHERE R.RDB$RELATION_NAME = :T AND F.RDB$COMPUTED_BLR IS NULL"
                                 " ORDER BY R.RDB$FIELD_POSITION"));
    cols.setParam(QStringLiteral("T"), DbValue(table));
    QStringList names, values;
    for (cols.open(); !cols.eof(); cols.next()) {
        const QString name = cols.value(0).asString();
        names << name;
        QString v = name;
        if (name == key)
            v = QStringLiteral("(SELECT COALESCE(MAX(%1), 0) + 1 FROM %2)").arg(key, table);
        for (const auto& [column, expression] : changes)
            if (column == name)
                v = expression;
        values << v;
    }
    if (names.isEmpty())
        throw std::runtime_error(("no table " + table).toStdString());
    c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE CAST(%4 AS VARCHAR(40)) = :V")
                  .arg(table, names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), key),
              one("V", value));
}

} // namespace shapes
