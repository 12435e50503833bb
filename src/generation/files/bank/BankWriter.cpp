#include "generation/files/bank/BankWriter.h"

#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/RunVariables.h"
#include "generation/files/MissingRegisters.h"
#include "generation/files/Fields.h"
#include "platform/db/Query.h"
#include "platform/text/BrazilianFormat.h"

namespace bank {

using namespace funcoes_tce;
using namespace Fields;

namespace {
// The type codes by the ledger code {CONTA}: the exact codes of 2020 and
// 2021, those of 2022 (another code for the first, one code more) and the
// prefixes of 2023 on.
const char* const kTypeCodes2020 =
    "CASE {CONTA} WHEN '111115000' THEN 2 WHEN '111115001' THEN 3 WHEN '111115002' THEN 4"
    " WHEN '111115003' THEN 5 WHEN '111115004' THEN 6 WHEN '111115099' THEN 7 ELSE 1 END";
const char* const kTypeCodes2022 =
    "CASE {CONTA} WHEN '111115000' THEN 5 WHEN '111115001' THEN 3 WHEN '111115002' THEN 4"
    " WHEN '111115003' THEN 5 WHEN '111115004' THEN 6 WHEN '111115099' THEN 7 WHEN '111210300' THEN 5 ELSE 1 END";
const char* const kTypeCodesByPrefix = "CASE WHEN {CONTA} LIKE '111115%' OR {CONTA} LIKE '1112103%' THEN 7 ELSE 1 END";
} // namespace

QString typeCode(const QString& column, TypeCodes codes)
{
    SqlText t(codes == TypeCodes::Prefix      ? kTypeCodesByPrefix
              : codes == TypeCodes::Exact2022 ? kTypeCodes2022
                                              : kTypeCodes2020);
    return t.fill(QStringLiteral("CONTA"), column).sql;
}

// The accounts whose details (W, of account B) carry more than one type
// code `tipo`: the statement balance and the reconciliation of such an
// account are one amount of the account, which no detail row splits, so
// writing it once per type would count it twice. Both the account as
// stored and as the by-code file pads it.
std::map<QString, QString> accountsOfTwoTypes(GeneratorDataModule& dm, const QString& tipo, bool openDetailsOnly,
                                              const RunVariables& run)
{
    SqlText t("SELECT B.CONTA, RIGHT('0000000000000'||B.CONTA,13) AS CONTA13"
              " FROM DESCON_DETALHE W INNER JOIN DESCON B ON B.CONTA = W.CONTA{ABERTOS}"
              " GROUP BY B.CONTA HAVING COUNT(DISTINCT {TIPO}) > 1");
    t.fill(QStringLiteral("ABERTOS"), openDetailsOnly ? QStringLiteral(" WHERE {ABERTA_NO_PERIODO:W}") : QString());
    t.fill(QStringLiteral("TIPO"), tipo);
    t.bindPeriod(run);
    // The statement reads the whole account register: the monthly balances
    // and the reconciliation ask for it alike, so a run reads it once for
    // each statement and period.
    QString key = QStringLiteral("accountsOfTwoTypes\n") + t.sql;
    for (const auto& [name, value] : t.params)
        key += u'\n' + name + u'=' + (value.isNull() ? QStringLiteral("NULL") : value.asString());
    using Accounts = std::map<QString, QString>;
    return dm.onceInRun<Accounts>(key, [&] {
        Query q(dm.host(), t.sql);
        q.setParams(t.params);
        Accounts accounts;
        for (q.open(); !q.eof(); q.next()) {
            const QString conta = q.value(QStringLiteral("CONTA")).asString().trimmed();
            accounts[conta] = conta;
            accounts[q.value(QStringLiteral("CONTA13")).asString().trimmed()] = conta;
        }
        return accounts;
    });
}

// An account of two types is one error row, by its number, and written in
// no record of the file. The row keeps out the amount `valor` of each line
// of the account (the log adds a line's amount to the account's row):
// every line where each is one item (`eachLine`), else each distinct
// amount once, as the query repeats a balance line once per type.
void refuseAccountOfTwoTypes(const std::map<QString, QString>& twoTypes, std::set<QString>& logged, const Query& row,
                             RowOutcome& out, const Decimal& valor, bool eachLine)
{
    const auto found = twoTypes.find(row.value(QStringLiteral("CONTA")).asString().trimmed());
    if (found == twoTypes.end())
        return;
    const QString& conta = found->second;
    if (eachLine || logged.insert(conta + u'|' + valor.toString()).second)
        out.fail(QStringLiteral("CONTA: %1").arg(conta),
                 QStringLiteral("A CONTA BANCÁRIA %1 TEM DETALHAMENTOS DE TIPOS DE CONTA DIFERENTES: O SEU SALDO NÃO "
                                "PODE SER DADO A UM SÓ TIPO; OS SEUS REGISTROS NÃO FORAM GRAVADOS")
                     .arg(conta),
                 QStringLiteral("INFORME A MESMA CONTA CONTÁBIL (TIPO DE CONTA) NOS DETALHAMENTOS DA CONTA BANCÁRIA"),
                 valor);
    out.skip();
}

// The balances no record can hold: of an account whose register row is
// gone (SEM_CONTA: the bank, branch and type are the register's), or whose
// register has no detail (SEM_DETALHE: the type is the detail's). The row
// gives the two columns; a balance that is not zero is refused by its
// account and amount, so that the file is refused instead of sent short of
// it.
const char* const kBalanceWithoutDetail =
    "A CONTA BANCÁRIA NÃO TEM DETALHAMENTO, E O TIPO DE CONTA DO SALDO NÃO PODE SER DADO; O REGISTRO NÃO FOI GRAVADO";

void refuseBalanceWithoutRegister(const Query& row, RowOutcome& out, const QString& conta, const Decimal& valor,
                                  const QString& saldo, const char* withoutDetail)
{
    const QString id = QStringLiteral("CONTA: ") + conta;
    const QString movimento = saldo + QStringLiteral(" DA CONTA BANCÁRIA ") + conta;
    if (!row.value(QStringLiteral("SEM_DETALHE")).isNull())
        out.fail(id,
                 QStringLiteral("%1: %2").arg(movimento, QString::fromUtf8(withoutDetail)),
                 QStringLiteral("INFORME O DETALHAMENTO DA CONTA BANCÁRIA, COM A SUA CONTA CONTÁBIL (TIPO DE "
                                "CONTA)."),
                 valor);
    else
        MissingRegisters::refuse(row, out, id, movimento, valor);
}

void refuseAccountRegisteredLater(RowOutcome& out, const QString& conta, const QString& movimento,
                                  const QString& aConta, const QDate& cadastradaEm, const QString& tem, bool varios,
                                  const Decimal& valor, const QString& id)
{
    out.fail(id.isEmpty() ? QStringLiteral("CONTA: ") + conta : id,
             QStringLiteral("%1: %2 FOI CADASTRADA EM %3, DEPOIS DO FIM DO PERÍODO, E AINDA NÃO FOI ENVIADA NO "
                            "CADASTRO DE CONTAS BANCÁRIAS; %4")
                 .arg(movimento, aConta, BrazilianFormat::date(cadastradaEm),
                      varios ? QStringLiteral("OS REGISTROS NÃO FORAM GRAVADOS")
                             : QStringLiteral("O REGISTRO NÃO FOI GRAVADO")),
             QStringLiteral("CORRIJA A DATA DE CADASTRO DA CONTA BANCÁRIA %1 (ELA TEM %2) E GERE O CADASTRO DE "
                            "CONTAS BANCÁRIAS DO PERÍODO EM QUE ELA FOI ABERTA.")
                 .arg(conta, tem),
             valor);
    out.skip();
}

QString text(const DbValue& v)
{
    return v.isNull() ? QString() : v.asString();
}

// The CNPJ of the account's fund when it has one, else its entity's.
FieldSource accountCnpj()
{
    return Src::fn([](const RecordContext& ctx) {
        const DbValue fundo = ctx.row.value(QStringLiteral("CGCFDO"));
        return fundo.isNull() ? ctx.row.value(QStringLiteral("CGCEMP")) : fundo;
    });
}

// The court unit of records that belong to no entity: the unit typed on
// the screen.
FieldSource unitWithoutEntity()
{
    return Src::fn([](const RecordContext& ctx) { return DbValue(ctx.dm->CodigoUnidadeGestora(0)); });
}

// The last field of the records: the entity's CNPJ from 2022, the period
// piece before.
// The CNPJ is part of the court's key of every file that has it.
RecordField lastField(bool withCnpj, FieldSource source)
{
    if (withCnpj)
        return Fields::cnpj("cnpj", std::move(source), KeyField);
    return Fields::complemento("complemento");
}

// The period condition of the register and the relation: the accounts
// entered in the period, every account when the period starts in January.
void enteredInPeriod(SqlText& t, const RunVariables& run)
{
    if (run.mesInicial() == QLatin1String("01")) {
        t.fill(QStringLiteral("PERIODO"), QString());
        return;
    }
    t.fill(QStringLiteral("PERIODO"),
           QStringLiteral(" AND (DESCON.DT_INSERIR >= :DATAINICIAL AND DESCON.DT_INSERIR < :DIASEGUINTE)"));
    t.bindPeriod(run);
}

// The balance records of the opening and monthly balances.
RecordLayout balanceRecord(const QString& valueColumn, bool cnpj, bool signedMoney)
{
    return {
        unidadeGestora("unidade gestora", KeyField),
        numero("conta", 13, "CONTA", KeyField | ZeroKeyField),
        numero("agencia", 6, "AGENCIA", KeyField | ZeroKeyField),
        numero("banco", 3, "BANCO", KeyField | ZeroKeyField),
        valorOuComSinal("saldo", Src::col(valueColumn), SumField, signedMoney),
        literal("tipo de conta", 1, "TIPOCONTA", KeyField),
        lastField(cnpj),
    };
}

QString entityAndFundJoins(const QString& account)
{
    SqlText t(" LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = {CONTA}.EMPRESA"
              " LEFT JOIN {REGISTRO:CADFUNDO} C ON C.FUNDO = {CONTA}.FUNDO");
    return t.fill(QStringLiteral("CONTA"), account).sql;
}

// An account (alias `account`) that belongs to no run's entity: it names
// none, or from 2022 (the records carry the entity's CNPJ, read through the
// join of entityAndFundJoins) one missing from the entities' register.
// Every run names its money.
QString withoutEntity(bool cnpj, const QString& account)
{
    return cnpj ? QStringLiteral("E.EMPRESA IS NULL") : account + QStringLiteral(".EMPRESA IS NULL");
}

// An account of the run's entities ({ENTIDADES}), or one without entity.
QString ofTheRunOrWithoutEntity(bool cnpj, const QString& account)
{
    return withoutEntity(cnpj, account) + QStringLiteral(" OR (1 = 1{ENTIDADES})");
}

QString recordColumns(const QString& kinds, const QStringList& columns)
{
    QStringList projected;
    for (const QString& column : columns)
        projected << QStringLiteral("IIF(K.ESPECIE IN (") + kinds + QStringLiteral("), K.") + column
                         + QStringLiteral(", NULL) AS ") + column;
    return projected.join(QStringLiteral(",\n       "));
}

void fillKinds(SqlText& t, std::initializer_list<std::pair<const char*, int>> kinds)
{
    for (const auto& [slot, kind] : kinds)
        t.fill(QLatin1String(slot), QString::number(kind));
}

} // namespace bank
