/*
 * Builds the refusal texts for a payment whose key came up more than once among the records: an
 * id, what was not written and how to correct it. For the row of such a key, explain has sharesOf
 * read back from the database the shares stored under the same commitment and payment numbers. The
 * numbers of distinct entities and of distinct day and account pairs found there, with the flag
 * and differences the repeated key brings, choose one of four messages. The SQL filters and the
 * columns read follow the settings given to the constructor, so these must match the record source
 * that produced the row.
 */
#include "generation/files/PaymentShares.h"

#include "generation/FileWriter.h"
#include "generation/Formatters.h"
#include "generation/RunVariables.h"
#include "generation/SqlText.h"
#include "generation/files/MissingRegisters.h"
#include "platform/db/Query.h"

#include <QSet>
#include <QStringList>

namespace {

// A missing date gets a fixed text, so shares without a date still count as one day among the
// places sharesOf compares.
QString dateText(const DbValue& v)
{
    return v.isNull() ? QStringLiteral("SEM DATA") : v.asDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// Account 12 with sub-account 3 gives "CONTA 12/3"; with a blank sub-account, "CONTA 12".
QString accountText(const DbValue& conta, const DbValue& subconta)
{
    const QString c = conta.asString().trimmed();
    // A blank account decides the text alone: a sub-account without its account is not shown.
    if (c.isEmpty())
        return QStringLiteral("SEM CONTA");
    const QString s = subconta.asString().trimmed();
    return QStringLiteral("CONTA ") + c + (s.isEmpty() ? QString() : u'/' + s);
}

} // namespace

// Only the exact text "N" in `extra` selects the commitments of the exercise; any other value
// selects the carried-over ones. `account` is the name of the row's column that holds the account,
// not an account number.
PaymentShares::PaymentShares(Connection& host, const RunVariables& run, const char* extra, const char* account,
                             bool byOrderSequence)
    : m_host(host), m_run(run), m_extra(QString::fromLatin1(extra)), m_account(QString::fromLatin1(account)),
      m_byOrderSequence(byOrderSequence)
{
}

// The row's column that holds the entry number. It must stay paired with the column sharesOf
// filters on: ID is compared with A.ORDPGSEQ, NUMSUB with A.NUMSUB.
QString PaymentShares::entryColumn() const
{
    return m_byOrderSequence ? QStringLiteral("ID") : QStringLiteral("NUMSUB");
}

// Runs one query per call and returns the shares as text with the two counts explain decides by.
// `repeated.row` must be set. When no share matches, both counts are 0 and the text is empty.
PaymentShares::Shares PaymentShares::sharesOf(const RepeatedKey& repeated) const
{
    // Shares are summed per entity, day, account, sub-account and retention mark, so two rows
    // alike in all five show as one amount. Both %1 and %2 are filled by a single arg call.
    const RowAccess& row = *repeated.row;
    // The entry's shares of the run's entities that the file reads: a
    // court unit's entities share its keys.
    SqlText t(QStringLiteral(
                  "SELECT C.EMPRESA, CAST(A.DTLAN AS DATE) AS DTLAN, A.CONTA, A.CONTAD, IIF({MARCA:A.CHEQN} = 'DESCONTO', 1, 0) AS RETENCAO,"
                  " SUM({PARCELA:A,RATEIO_PAGAMENTO}) AS VALOR"
                  " FROM RATEIO_PAGAMENTO A"
                  " INNER JOIN DESPES B ON B.PKEMP = A.PKEMP"
                  " INNER JOIN DESDIS C ON C.FICHA = B.FICHA"
                  " WHERE {NUMERO_DO_EMPENHO:A,B} = :NEMPG AND %1 = :ENTRADA {ENTIDADES}"
                  " AND %2 AND A.VALOR > 0"
                  " AND A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE"
                  " GROUP BY C.EMPRESA, DTLAN, A.CONTA, A.CONTAD, RETENCAO"
                  " ORDER BY C.EMPRESA, DTLAN, A.CONTA, A.CONTAD, RETENCAO")
                  .arg(m_byOrderSequence ? QStringLiteral("A.ORDPGSEQ") : QStringLiteral("A.NUMSUB"),
                       m_extra == QLatin1String("N")
                           ? QStringLiteral("{DOTACAO_ORDINARIA:C} AND {EMPENHO_DO_EXERCICIO:B,C}")
                           : QStringLiteral("(({DOTACAO_EXTRA:C} AND {DOTACAO_RESTOS:B,C}) OR {DOTACAO_ORDINARIA:C})"
                                            " AND {EMPENHO_ANTERIOR:B,C}")));
    t.fillEntities(QStringLiteral("ENTIDADES"), QStringLiteral("C"), m_run);
    t.bind(QStringLiteral("NEMPG"), row.value(QStringLiteral("NEMPG")));
    t.bind(QStringLiteral("ENTRADA"), row.value(entryColumn()));
    // The upper bound is exclusive, so a DTLAN with a time of day on the last day is not cut off.
    t.bindPeriod(m_run);
    Query q(m_host, t.sql);
    q.setParams(t.params);
    q.open();
    QStringList shares;
    QSet<QString> entities;
    QSet<QString> places;
    for (; !q.eof(); q.next()) {
        const QString where = q.value(QStringLiteral("RETENCAO")).asInt() != 0
                                  ? QStringLiteral("RETENÇÃO")
                                  : accountText(q.value(QStringLiteral("CONTA")), q.value(QStringLiteral("CONTAD")));
        const QString entity = q.value(QStringLiteral("EMPRESA")).asString().trimmed();
        entities.insert(entity);
        // The record holds the account, not its sub-account.
        const bool retention = q.value(QStringLiteral("RETENCAO")).asInt() != 0;
        // Shares of account 12, sub-accounts 1 and 2, on one day are listed separately in the text
        // but make one place, so explain does not blame the account. Retentions of one day share a
        // single place, whatever account they carry, but one apart from the payments.
        places.insert(dateText(q.value(QStringLiteral("DTLAN"))) + u'|'
                      + (retention ? where : accountText(q.value(QStringLiteral("CONTA")), DbValue())));
        shares << QStringLiteral("%1, %2, %3")
                      .arg(dateText(q.value(QStringLiteral("DTLAN"))), where,
                           funcoes_tce::ValorEmReais(q.value(QStringLiteral("VALOR")).asDecimal()));
        // Put in front of every share, since the number of entities is known only after the last
        // row.
        shares.last().prepend(QStringLiteral("ENTIDADE %1, ").arg(entity));
    }
    Shares out;
    out.entities = static_cast<int>(entities.size());
    out.places = static_cast<int>(places.size());
    // The entity is named only where it tells the shares apart.
    if (out.entities <= 1)
        for (QString& share : shares)
            share = share.section(QStringLiteral(", "), 1);
    // By now, with a single entity, "ENTIDADE 1, 05/03/2024, CONTA 12, ..." has lost what precedes
    // its first separator and starts at the date.
    out.text = shares.join(QStringLiteral("; "));
    return out;
}

// Fills id, erro and solucao of `repeated`, reading the row's NEMPG, DTLAN, EMPRESA, account and
// entry columns. The causes are tested in a fixed order, entities, other movement, places, then
// remaining differences, and the first that holds gives the text, as several may hold at once.
void PaymentShares::explain(RepeatedKey& repeated) const
{
    const RowAccess& row = *repeated.row;
    const QString nempg = row.value(QStringLiteral("NEMPG")).asString().trimmed();
    const QString pagamento = nempg + u'/' + row.value(entryColumn()).asString().trimmed();
    const QString data = dateText(row.value(QStringLiteral("DTLAN")));
    // No sub-account is passed, so the text names the account just as the places do.
    const QString conta = accountText(row.value(m_account), DbValue());
    const QString entidade = row.value(QStringLiteral("EMPRESA")).asString().trimmed();
    const Shares shares = sharesOf(repeated);
    repeated.id = QStringLiteral("PAGAMENTO: %1 DE %2 %3").arg(pagamento, data, conta);
    // Tested first because shares of two entities often differ in account or day too, and advice
    // to split the payment by account would then miss the cause. The id gains the entity, which
    // keeps apart rows equal in payment, day and account.
    if (shares.entities > 1) {
        // The same commitment and payment numbers in two entities of the
        // court unit: one key to the court, whatever their accounts.
        repeated.id += QStringLiteral(" ENTIDADE ") + entidade;
        repeated.erro = QStringLiteral("O PAGAMENTO %1 DO EMPENHO %2 TEM O MESMO NÚMERO EM MAIS DE UMA ENTIDADE DA "
                                       "UNIDADE GESTORA; A PARCELA DA ENTIDADE %3 DE %4 NA %5 NÃO FOI GRAVADA")
                            .arg(pagamento, nempg, entidade, data, conta);
        repeated.solucao = QStringLiteral("O TRIBUNAL RECEBE UM SÓ PAGAMENTO POR UNIDADE ORÇAMENTÁRIA, EMPENHO E "
                                          "NÚMERO EM CADA UNIDADE GESTORA. PARCELAS DO PAGAMENTO %1 NO PERÍODO: %2. "
                                          "DÊ NÚMEROS DIFERENTES AOS EMPENHOS DAS ENTIDADES DA MESMA UNIDADE GESTORA.")
                               .arg(pagamento, shares.text);
        return;
    }
    if (repeated.otherMovement) {
        // Two commitments (or liquidations) stored under one number, each
        // paid: one key to the court, however alike the payments write.
        repeated.erro = QStringLiteral("O PAGAMENTO %1 É DE MAIS DE UM EMPENHO OU LIQUIDAÇÃO DE MESMO NÚMERO (%2); A "
                                       "PARCELA DE %3 NA %4 NÃO FOI GRAVADA")
                            .arg(pagamento, repeated.differences.join(QStringLiteral(", ")), data, conta);
        repeated.solucao = QStringLiteral("O TRIBUNAL RECEBE UM SÓ PAGAMENTO POR UNIDADE ORÇAMENTÁRIA, EMPENHO E "
                                          "NÚMERO. PARCELAS DO PAGAMENTO %1 NO PERÍODO: %2. DÊ NÚMEROS DIFERENTES AOS "
                                          "EMPENHOS OU EXCLUA O LANÇAMENTO EM DUPLICIDADE.")
                               .arg(pagamento, shares.text);
        return;
    }
    // Counted over all the shares found, not just the refused row: account 12 on 05/03 and on
    // 06/03 makes two places.
    if (shares.places > 1) {
        repeated.erro = QStringLiteral("O PAGAMENTO %1 DO EMPENHO %2 TEM PARCELAS EM CONTAS OU DIAS DIFERENTES; A "
                                       "PARCELA DE %3 NA %4 NÃO FOI GRAVADA")
                            .arg(pagamento, nempg, data, conta);
        repeated.solucao = QStringLiteral("O TRIBUNAL RECEBE UMA SÓ CONTA E UMA SÓ DATA POR PAGAMENTO. PARCELAS DO "
                                          "PAGAMENTO %1 NO PERÍODO: %2. REGISTRE UM PAGAMENTO (COM NÚMERO PRÓPRIO) "
                                          "PARA CADA CONTA E CADA DIA.")
                               .arg(pagamento, shares.text);
        return;
    }
    // One account and one day: the shares differ in what else the record
    // holds (the source of funds of a sub-account, the account holder).
    repeated.erro = QStringLiteral("O PAGAMENTO %1 DO EMPENHO %2 TEM PARCELAS QUE DIFEREM EM %3; A PARCELA DE %4 NA "
                                   "%5 NÃO FOI GRAVADA")
                        .arg(pagamento, nempg, repeated.differences.join(QStringLiteral(", ")), data, conta);
    // Also reached when the query found no share; the list of shares in the text is then empty.
    repeated.solucao = QStringLiteral("O TRIBUNAL RECEBE UM SÓ REGISTRO POR PAGAMENTO. PARCELAS DO PAGAMENTO %1 NO "
                                      "PERÍODO: %2. REGISTRE UM PAGAMENTO (COM NÚMERO PRÓPRIO) PARA CADA PARCELA "
                                      "QUE DIFERE.")
                           .arg(pagamento, shares.text);
}
