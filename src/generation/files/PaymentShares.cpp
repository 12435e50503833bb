#include "generation/files/PaymentShares.h"

#include "generation/FileWriter.h"
#include "generation/Formatters.h"
#include "generation/RunVariables.h"
#include "generation/SqlText.h"
#include "generation/files/MissingRegisters.h"
#include "platform/db/Query.h"

#include <QStringList>

namespace {

QString dateText(const DbValue& v)
{
    return v.isNull() ? QStringLiteral("SEM DATA") : v.asDate().toString(QStringLiteral("dd/MM/yyyy"));
}

QString accountText(const DbValue& conta, const DbValue& subconta)
{
    const QString c = conta.asString().trimmed();
    if (c.isEmpty())
        return QStringLiteral("SEM CONTA");
    const QString s = subconta.asString().trimmed();
    return QStringLiteral("CONTA ") + c + (s.isEmpty() ? QString() : u'/' + s);
}

} // namespace

PaymentShares::PaymentShares(Connection& host, const RunVariables& run, const char* extra, const char* account,
                             bool byOrderSequence)
    : m_host(host), m_run(run), m_extra(QString::fromLatin1(extra)), m_account(QString::fromLatin1(account)),
      m_byOrderSequence(byOrderSequence)
{
}

QString PaymentShares::entryColumn() const
{
    return m_byOrderSequence ? QStringLiteral("ID") : QStringLiteral("NUMSUB");
}

QString PaymentShares::sharesOf(const RepeatedKey& repeated) const
{
    const RowAccess& row = *repeated.row;
    Query q(m_host, QStringLiteral(
                        "SELECT A.DTLAN, A.CONTA, A.CONTAD, IIF(A.CHEQN = 'DESCONTO', 1, 0) AS RETENCAO,"
                        " SUM(A.VALOR) AS VALOR"
                        " FROM RATEIO_PAGAMENTO A"
                        " INNER JOIN DESPES B ON B.PKEMP = A.PKEMP"
                        " INNER JOIN DESDIS C ON C.FICHA = B.FICHA"
                        " WHERE A.NEMPG = :NEMPG AND %1 = :ENTRADA AND C.EMPRESA = :EMPRESA"
                        " AND %2 AND A.VALOR > 0"
                        " AND A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE"
                        " GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3, 4")
                        .arg(m_byOrderSequence ? QStringLiteral("A.ORDPGSEQ") : QStringLiteral("A.NUMSUB"),
                             m_extra == QLatin1String("N") ? ordinaryAppropriation(QStringLiteral("C"))
                                                           : QStringLiteral("C.EXTRA = :EXTRA")));
    q.setParam(QStringLiteral("NEMPG"), row.value(QStringLiteral("NEMPG")));
    q.setParam(QStringLiteral("ENTRADA"), row.value(entryColumn()));
    q.setParam(QStringLiteral("EMPRESA"), row.value(QStringLiteral("EMPRESA")));
    if (q.paramNames().contains(QStringLiteral("EXTRA")))
        q.setParam(QStringLiteral("EXTRA"), DbValue(m_extra));
    q.setParams(periodParams(q.sql(), m_run.dataInicial, m_run.dataFinal));
    q.open();
    QStringList shares;
    for (; !q.eof(); q.next()) {
        const QString where = q.value(QStringLiteral("RETENCAO")).asInt() != 0
                                  ? QStringLiteral("RETENÇÃO")
                                  : accountText(q.value(QStringLiteral("CONTA")), q.value(QStringLiteral("CONTAD")));
        shares << QStringLiteral("%1, %2, %3")
                      .arg(dateText(q.value(QStringLiteral("DTLAN"))), where,
                           funcoes_tce::ValorEmReais(q.value(QStringLiteral("VALOR")).asDecimal()));
    }
    return shares.join(QStringLiteral("; "));
}

void PaymentShares::explain(RepeatedKey& repeated) const
{
    const RowAccess& row = *repeated.row;
    const QString nempg = row.value(QStringLiteral("NEMPG")).asString().trimmed();
    const QString pagamento = nempg + u'/' + row.value(entryColumn()).asString().trimmed();
    const QString data = dateText(row.value(QStringLiteral("DTLAN")));
    const QString conta = accountText(row.value(m_account), DbValue());
    const QString valor = funcoes_tce::ValorEmReais(row.value(QStringLiteral("VALOR")).asDecimal());
    repeated.id = QStringLiteral("PAGAMENTO: %1 DE %2 %3").arg(pagamento, data, conta);
    repeated.erro = QStringLiteral("O PAGAMENTO %1 DO EMPENHO %2 TEM PARCELAS EM CONTAS OU DIAS DIFERENTES; A "
                                   "PARCELA DE %3 NA %4 (%5) NÃO FOI GRAVADA")
                        .arg(pagamento, nempg, data, conta, valor);
    repeated.solucao = QStringLiteral("O TRIBUNAL RECEBE UMA SÓ CONTA E UMA SÓ DATA POR PAGAMENTO. PARCELAS DO "
                                      "PAGAMENTO %1 NO PERÍODO: %2. REGISTRE UM PAGAMENTO (COM NÚMERO PRÓPRIO) "
                                      "PARA CADA CONTA E CADA DIA.")
                           .arg(pagamento, sharesOf(repeated));
}
