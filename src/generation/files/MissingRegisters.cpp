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
};

const Register kRegisters[] = {
    {"SEM_FORNECEDOR", "O CREDOR", "NO CADASTRO DE FORNECEDORES"},
    {"SEM_NATUREZA", "A NATUREZA DA DESPESA", "NA TABELA DE NATUREZAS DA DESPESA"},
    {"SEM_VINCULO", "O VÍNCULO DE APLICAÇÃO", "NA TABELA DE VÍNCULOS DE APLICAÇÃO"},
    {"SEM_CONTA", "A CONTA BANCÁRIA", "NO CADASTRO DE CONTAS BANCÁRIAS"},
    {"SEM_RECEITA", "O CÓDIGO DE RECEITA", "NA TABELA DE CÓDIGOS DE RECEITA"},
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
        if (code.isEmpty()) {
            falta << what + QStringLiteral(" (NÃO INFORMADO)");
            solucao << QStringLiteral("INFORME ") + what;
        } else {
            falta << what + u' ' + code;
            solucao << QStringLiteral("CADASTRE ") + what + u' ' + code + u' ' + QString::fromUtf8(r.where)
                           + QStringLiteral(" OU CORRIJA-O NO LANÇAMENTO");
        }
    }
    if (falta.isEmpty())
        return false;
    out.fail(id,
             QStringLiteral("%1 (%2) APONTA PARA O QUE NÃO ESTÁ CADASTRADO: %3; O REGISTRO NÃO FOI GRAVADO")
                 .arg(movimento, funcoes_tce::ValorEmReais(valor.isNegative() ? -valor : valor), falta.join(QStringLiteral(", "))),
             solucao.join(QStringLiteral("; ")) + u'.');
    out.skip();
    return true;
}

} // namespace MissingRegisters
