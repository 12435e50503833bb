#include "generation/files/bank/BankFiles.h"

#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/RunVariables.h"
#include "generation/files/MissingRegisters.h"
#include "platform/db/Query.h"

namespace bank {

using namespace funcoes_tce;

struct SaldoInicialFile::Settings {
    FileEdition file;
    TypeCodes codes;
    bool cnpj;        // the CNPJ columns and field (2022 on)
    bool signedMoney;
};

namespace {

const FileEdition kOpening2020{"29. SALDOINICIAL"};
const FileEdition kOpening2024{"25. SALDOINICIAL"};

const YearTable<SaldoInicialFile::Settings> kOpening{"GerarSaldoInicial", {
    {2024, kLastLayoutYear, {kOpening2024, TypeCodes::Prefix, true, false}},
    {2023, 2023, {kOpening2020, TypeCodes::Prefix, true, false}},
    {2022, 2022, {kOpening2020, TypeCodes::Exact2022, true, true}},
    {kFirstLayoutYear, 2021, {kOpening2020, TypeCodes::Exact2020, false, true}},
}};


} // namespace

SaldoInicialFile::SaldoInicialFile(GeneratorDataModule& dm)
    : CourtFileWriter(dm, kOpening.at(dm.year()).file), m_s(kOpening.at(dm.year())) {}

std::vector<int> SaldoInicialFile::years()
{
    return kOpening.years();
}

const RecordLayout& SaldoInicialFile::record() const
{
    static const RecordLayout since2023 = balanceRecord(QStringLiteral("SALDOINICIAL"), true, false);
    static const RecordLayout in2022 = balanceRecord(QStringLiteral("SALDOINICIAL"), true, true);
    static const RecordLayout until2021 = balanceRecord(QStringLiteral("SALDOINICIAL"), false, true);
    if (!m_s.cnpj)
        return until2021;
    return m_s.signedMoney ? in2022 : since2023;
}

// What a group of details is to the opening balances: a bank account's
// record, a cash record (the cash accounts summed per entity, branch and
// bank), or a balance no record holds, refused by its account and amount so
// that the file is refused instead of sent short of it: of details whose
// account is not registered (whatever the entity), of an open account
// without its ledger account (BALCO), which cannot be told cash or bank,
// and of an open account without entity: naming none, or from 2022 (the
// record takes the entity's CNPJ) one missing from the entities' register
// (no run's entity owns it: every run names it). One statement reads the register once for all of
// them. An account without its opening date (DTLAN) holds its opening
// balance as any other open account: the balance is the exercise's first
// day's. An account opened after the run's period is not open in it, but
// one whose opening date is of a later exercise while this exercise's
// database holds its opening balance is a date mistyped: its balance is
// refused by name and amount, never left out of every run. An account
// registered after the period's last day (DT_INSERIR) is not yet in the
// court's register: its balance is refused by the account, the day and the
// amount, as every bank file refuses such an account's money.
namespace {
// The kinds of a group of details (ESPECIE), in the order the file takes
// them.
constexpr int kOpeningBank = 0;
constexpr int kOpeningCash = 1;
constexpr int kOpeningWithoutRegister = 2;
constexpr int kOpeningRefused = 3;

// The details (W) with their account (A), each of one kind, summed per
// record ({DO_REGISTRO}: the record's columns, recordColumns, grouped by
// their names, {GRUPO_DO_REGISTRO}; a cash record has no account number).
// {SEM_ENTIDADE} is an account of no run's entity (withoutEntity); from
// 2022 the entity's and fund's registers ({CADASTROS}) give the CNPJs
// ({CNPJ_DETALHE}), which are of the record's key.
const char* const kOpeningSql = R"SQL(
SELECT K.ESPECIE,
       IIF(K.ESPECIE IN ({SEM_CONTA}, {RECUSADA}), CAST(COALESCE(K.CONTA, K.CONTA_W) AS VARCHAR(20)), NULL) AS CONTA_SALDO,
       IIF(K.ESPECIE = {SEM_CONTA}, CAST(K.CONTA_W AS VARCHAR(20)), NULL) AS SEM_CONTA,
       IIF(K.ESPECIE = {RECUSADA} AND {CONTA_CONTABIL_NAO_INFORMADA:K}, 1, 0) AS SEM_BALCO,
       IIF(K.ESPECIE = {RECUSADA}, K.ABERTURA_POSTERIOR, NULL) AS ABERTURA_POSTERIOR,
       IIF(K.ESPECIE = {RECUSADA}, K.CADASTRADA_EM, NULL) AS CADASTRADA_EM,
       IIF(K.ESPECIE = {RECUSADA} AND K.EMPRESA_E IS NULL, COALESCE(CAST(K.EMPRESA AS VARCHAR(20)), ''), NULL)
           AS SEM_ENTIDADE,
       IIF(K.ESPECIE = {BANCO}, K.CONTA, IIF(K.ESPECIE = {CAIXA}, CAST('000000000000' AS VARCHAR(12)), NULL)) AS CONTA,
       {DO_REGISTRO},
       SUM(ROUND(K.SALDOINICIAL, 2)) AS SALDOINICIAL
  FROM (SELECT CASE WHEN A.CONTA IS NULL THEN {SEM_CONTA}
                    WHEN {CONTA_CONTABIL_NAO_INFORMADA:A} OR {SEM_ENTIDADE} THEN {RECUSADA}
                    WHEN A.DTLAN >= :INICIOSEGUINTE THEN {RECUSADA}
                    WHEN A.DT_INSERIR >= :DIASEGUINTE THEN {RECUSADA}
                    WHEN {CONTA_CAIXA:A} THEN {CAIXA}
                    ELSE {BANCO} END AS ESPECIE,
               W.CONTA AS CONTA_W, W.SALDOINICIAL, A.EMPRESA, A.CONTA, A.AGENCIA, A.BANCO, A.BALCO,
               IIF(A.DTLAN >= :INICIOSEGUINTE, CAST(A.DTLAN AS DATE), NULL) AS ABERTURA_POSTERIOR,
               CASE WHEN {CONTA_CONTABIL_NAO_INFORMADA:A} OR {SEM_ENTIDADE} OR A.DTLAN >= :INICIOSEGUINTE THEN NULL
                    WHEN A.DT_INSERIR >= :DIASEGUINTE THEN CAST(A.DT_INSERIR AS DATE) END AS CADASTRADA_EM,
               {TIPO} AS TIPOCONTA, {EMPRESA_E} AS EMPRESA_E{CNPJ_DETALHE}
          FROM DESCON_DETALHE W
          LEFT JOIN DESCON A ON A.CONTA = W.CONTA{CADASTROS}
         WHERE A.CONTA IS NULL
            OR ((A.DTLAN IS NULL OR A.DTLAN < :DIASEGUINTE OR A.DTLAN >= :INICIOSEGUINTE)
                AND {ABERTA_NO_PERIODO:A} AND ({SEM_ENTIDADE} OR (1 = 1{ENTIDADES})))) K
 GROUP BY ESPECIE, CONTA_SALDO, SEM_CONTA, SEM_BALCO, ABERTURA_POSTERIOR, CADASTRADA_EM, SEM_ENTIDADE, CONTA, {GRUPO_DO_REGISTRO}
 ORDER BY ESPECIE, CONTA_SALDO, EMPRESA, CONTA, AGENCIA, BANCO, TIPOCONTA{CNPJ_ORDEM})SQL";
} // namespace

SqlText SaldoInicialFile::recordSource() const
{
    const bool cnpj = m_s.cnpj;
    SqlText t(kOpeningSql);
    QStringList record{QStringLiteral("EMPRESA"), QStringLiteral("AGENCIA"), QStringLiteral("BANCO"),
                       QStringLiteral("TIPOCONTA")};
    if (cnpj)
        record << QStringLiteral("CGCEMP") << QStringLiteral("CGCFDO");
    t.fill(QStringLiteral("DO_REGISTRO"), recordColumns(QStringLiteral("{BANCO}, {CAIXA}"), record));
    t.fill(QStringLiteral("CNPJ_DETALHE"), cnpj ? QStringLiteral(", E.CGC AS CGCEMP, C.CGC AS CGCFDO") : QString());
    t.fill(QStringLiteral("CADASTROS"), cnpj ? entityAndFundJoins(QStringLiteral("A")) : QString());
    t.fill(QStringLiteral("EMPRESA_E"), cnpj ? QStringLiteral("E.EMPRESA") : QStringLiteral("A.EMPRESA"));
    t.fill(QStringLiteral("SEM_ENTIDADE"), withoutEntity(cnpj, QStringLiteral("A")));
    t.fill(QStringLiteral("GRUPO_DO_REGISTRO"), record.join(QStringLiteral(", ")));
    t.fill(QStringLiteral("CNPJ_ORDEM"), cnpj ? QStringLiteral(", CGCEMP, CGCFDO") : QString());
    fillKinds(t, {{"BANCO", kOpeningBank},
                  {"CAIXA", kOpeningCash},
                  {"SEM_CONTA", kOpeningWithoutRegister},
                  {"RECUSADA", kOpeningRefused}});
    t.fill(QStringLiteral("TIPO"), typeCode(QStringLiteral("W.BALCO_TCE"), m_s.codes));
    t.fillEntities(QStringLiteral("ENTIDADES"), QStringLiteral("A"), run());
    t.bindPeriod(run());
    t.bind(QStringLiteral("INICIOSEGUINTE"), DbValue(QDate(run().dataInicial.year() + 1, 1, 1)));
    return t;
}

void SaldoInicialFile::checkRow(const Query& row, RowOutcome& out)
{
    const qint64 especie = row.value(QStringLiteral("ESPECIE")).asInt();
    const DbValue& saldo = row.value(QStringLiteral("SALDOINICIAL"));
    // A group whose details have no opening balance makes no record.
    if (saldo.isNull())
        out.skip();
    if (especie == kOpeningBank || especie == kOpeningCash || out.skipped())
        return;
    out.skip();
    const Decimal valor = saldo.asDecimal();
    if (valor.isZero())
        return;
    const QString conta = row.value(QStringLiteral("CONTA_SALDO")).asString().trimmed();
    const QString id = QStringLiteral("CONTA: ") + conta;
    const QString movimento = QStringLiteral("O SALDO INICIAL DA CONTA BANCÁRIA ") + conta;
    const DbValue& abertura = row.value(QStringLiteral("ABERTURA_POSTERIOR"));
    if (!abertura.isNull())
        out.fail(id,
                 QStringLiteral("%1: A CONTA BANCÁRIA TEM DATA DE ABERTURA %2, DE UM EXERCÍCIO POSTERIOR; O "
                                "REGISTRO NÃO FOI GRAVADO")
                     .arg(movimento, abertura.asDate().toString(QStringLiteral("dd/MM/yyyy"))),
                 QStringLiteral("CORRIJA A DATA DE ABERTURA NO CADASTRO DA CONTA BANCÁRIA %1.").arg(conta), valor);
    else if (const DbValue& cadastrada = row.value(QStringLiteral("CADASTRADA_EM")); !cadastrada.isNull())
        refuseAccountRegisteredLater(out, conta, movimento, QStringLiteral("A CONTA"), cadastrada.asDate(),
                                     QStringLiteral("SALDO INICIAL"), false, valor, id);
    else if (row.value(QStringLiteral("SEM_BALCO")).asInt() == 1)
        out.fail(id,
                 QStringLiteral("%1: A CONTA BANCÁRIA NÃO TEM CONTA CONTÁBIL, E NÃO SE SABE SE É CAIXA OU BANCO; O "
                                "REGISTRO NÃO FOI GRAVADO")
                     .arg(movimento),
                 QStringLiteral("INFORME A CONTA CONTÁBIL NO CADASTRO DA CONTA BANCÁRIA %1.").arg(conta), valor);
    else
        MissingRegisters::refuse(row, out, id, movimento, valor);
}

} // namespace bank
