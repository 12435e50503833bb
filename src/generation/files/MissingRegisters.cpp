#include "generation/files/MissingRegisters.h"

#include "generation/CourtFileWriter.h"
#include "generation/Formatters.h"
#include "platform/db/Query.h"

#include <QStringList>

namespace MissingRegisters {

namespace {

struct Register {
    const char* column;  // the record source's column
    const char* what;    // what the movement points at
    const char* where;   // where the user registers it
    bool feminine;       // the agreement of "cadastrado" and "informado"
};

const Register kRegisters[] = {
    {"SEM_FORNECEDOR", "O CREDOR", "NO CADASTRO DE FORNECEDORES", false},
    {"SEM_NATUREZA", "A NATUREZA DA DESPESA", "NA TABELA DE NATUREZAS DA DESPESA", true},
    {"SEM_VINCULO", "O VÍNCULO DE APLICAÇÃO", "NA TABELA DE VÍNCULOS DE APLICAÇÃO", false},
    {"SEM_CONTA", "A CONTA BANCÁRIA", "NO CADASTRO DE CONTAS BANCÁRIAS", true},
    {"SEM_CONTA_ORIGEM", "A CONTA BANCÁRIA DE ORIGEM", "NO CADASTRO DE CONTAS BANCÁRIAS", true},
    {"SEM_CONTA_DESTINO", "A CONTA BANCÁRIA DE DESTINO", "NO CADASTRO DE CONTAS BANCÁRIAS", true},
    {"SEM_RECEITA", "O CÓDIGO DE RECEITA", "NA TABELA DE CÓDIGOS DE RECEITA", false},
    {"SEM_FICHA_RECEITA", "A FICHA DA RECEITA", "NO CADASTRO DE FICHAS DA RECEITA", true},
    {"SEM_DOTACAO", "A DOTAÇÃO (FICHA)", "NO CADASTRO DE DOTAÇÕES DA DESPESA", true},
    {"SEM_ENTIDADE", "A ENTIDADE", "NO CADASTRO DE ENTIDADES", true},
    {"SEM_ENTIDADE_ORIGEM", "A ENTIDADE DE ORIGEM", "NO CADASTRO DE ENTIDADES", true},
    {"SEM_ENTIDADE_DESTINO", "A ENTIDADE DE DESTINO", "NO CADASTRO DE ENTIDADES", true},
    {"SEM_EMPENHO", "O NÚMERO DO EMPENHO", "NO CADASTRO DE EMPENHOS", false},
    {"SEM_LIQUIDACAO", "A LIQUIDAÇÃO", "NO CADASTRO DE LIQUIDAÇÕES", true},
};

} // namespace

bool refuse(const Query& row, RowOutcome& out, const QString& id, const QString& movimento, const Decimal& valor)
{
    QStringList falta;
    QStringList solucao;
    for (const Register& r : kRegisters) {
        const QString column = QString::fromLatin1(r.column);
        if (!row.hasColumn(column))
            continue;
        const DbValue& v = row.value(column);
        if (v.isNull())
            continue;
        const QString what = QString::fromUtf8(r.what);
        const QString code = v.asString().trimmed();
        const QChar agreement = r.feminine ? u'A' : u'O';
        if (code.isEmpty()) {
            falta << what + QStringLiteral(" NÃO FOI INFORMAD") + agreement;
            solucao << QStringLiteral("INFORME ") + what + QStringLiteral(" NO LANÇAMENTO");
        } else {
            falta << what + u' ' + code + QStringLiteral(" NÃO ESTÁ CADASTRAD") + agreement;
            solucao << QStringLiteral("CADASTRE ") + what + u' ' + code + u' ' + QString::fromUtf8(r.where)
                           + QStringLiteral(" OU CORRIJA O LANÇAMENTO");
        }
    }
    if (falta.isEmpty())
        return false;
    out.fail(id,
             QStringLiteral("%1 (%2): %3; O REGISTRO NÃO FOI GRAVADO")
                 .arg(movimento, funcoes_tce::ValorEmReais(valor.isNegative() ? -valor : valor), falta.join(QStringLiteral(", "))),
             solucao.join(QStringLiteral("; ")) + u'.');
    out.skip();
    return true;
}

bool refuseAccount(const Query& row, RowOutcome& out, const Decimal& valor)
{
    if (!row.hasColumn(QStringLiteral("NENHUMA_CONTA")))
        return false;
    const auto text = [&row](const char* column) { return row.value(QString::fromLatin1(column)).asString().trimmed(); };
    const QString conta = text("CONTA");
    const DbValue& subconta = row.value(QStringLiteral("SUBCONTA_SEM_CADASTRO"));
    QString falta;
    QString solucao;
    if (row.value(QStringLiteral("NENHUMA_CONTA")).asInt() != 0) {
        falta = QStringLiteral("NÃO INFORMA A CONTA BANCÁRIA");
        solucao = QStringLiteral("INFORME NA ORDEM DE PAGAMENTO A CONTA BANCÁRIA DE ONDE SAIU O PAGAMENTO.");
    } else if (row.value(QStringLiteral("CONTA_SEM_CADASTRO")).asInt() != 0) {
        falta = QStringLiteral("SAIU DA CONTA BANCÁRIA %1, QUE NÃO ESTÁ CADASTRADA").arg(conta);
        solucao = QStringLiteral("CADASTRE A CONTA BANCÁRIA %1 OU CORRIJA A CONTA NA ORDEM DE PAGAMENTO.").arg(conta);
    } else if (!subconta.isNull()) {
        const QString sub = subconta.asString().trimmed();
        falta = QStringLiteral("SAIU DA SUBCONTA %1 DA CONTA BANCÁRIA %2, QUE NÃO ESTÁ CADASTRADA").arg(sub, conta);
        solucao = QStringLiteral("CADASTRE A SUBCONTA %1 DA CONTA BANCÁRIA %2 (CONTA CONTÁBIL E FONTE DE "
                                 "RECURSOS) OU CORRIJA A SUBCONTA NA ORDEM DE PAGAMENTO.")
                      .arg(sub, conta);
    } else {
        return false;
    }
    const QString pagamento = text("NEMPG") + u'/' + text("NUMSUB");
    const QString data = row.value(QStringLiteral("DTLAN")).asDate().toString(QStringLiteral("dd/MM/yyyy"));
    out.fail(QStringLiteral("PAGAMENTO: %1 DE %2 %3")
                 .arg(pagamento, data, conta.isEmpty() ? QStringLiteral("SEM CONTA") : QStringLiteral("CONTA ") + conta),
             QStringLiteral("O PAGAMENTO %1 DO EMPENHO %2 EM %3 (%4) %5; O REGISTRO NÃO FOI GRAVADO")
                 .arg(pagamento, text("NEMPG"), data, funcoes_tce::ValorEmReais(valor), falta),
             solucao);
    out.skip();
    return true;
}

} // namespace MissingRegisters
