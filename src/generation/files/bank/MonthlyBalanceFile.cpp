#include "generation/files/bank/BankFiles.h"

#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/RunVariables.h"
#include "generation/files/Fields.h"
#include "platform/db/Query.h"
#include "platform/text/BrazilianFormat.h"

#include <algorithm>

namespace bank {

using namespace funcoes_tce;
using namespace Fields;

namespace {

// The monthly balances of 2022 to 2025: the detail's code where it differs
// from the account's, the account's otherwise (detail W and account B unless
// named).
QString typeCodeOfDetailOrAccount(TypeCodes codes, const QString& detail = QStringLiteral("W"))
{
    SqlText t("CASE WHEN {DETALHE}.BALCO_TCE <> B.BALCO_TCE THEN {TIPO_DO_DETALHE} ELSE {TIPO_DA_CONTA} END");
    t.fill(QStringLiteral("TIPO_DO_DETALHE"), typeCode(detail + QStringLiteral(".BALCO_TCE"), codes));
    t.fill(QStringLiteral("TIPO_DA_CONTA"), typeCode(QStringLiteral("B.BALCO_TCE"), codes));
    return t.fill(QStringLiteral("DETALHE"), detail).sql;
}

FieldSource mesAno()
{
    return Src::fn([](const RecordContext& ctx) { return DbValue(ctx.vars ? ctx.vars->mesAno() : QString()); });
}

// The CNPJ of the court unit's first entity (by entity code): the one the
// cash records carry, whichever entities have cash.
QString firstEntityCnpj(Connection& host, const RunVariables& run)
{
    if (run.empresas.empty())
        return QString();
    const int first = *std::min_element(run.empresas.begin(), run.empresas.end());
    return text(host.scalar(QStringLiteral("SELECT CGC FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"),
                            {{QStringLiteral("EMPRESA"), DbValue(first)}}));
}

} // namespace

namespace {
// The type code of the monthly balances: of the detail (2020, 2021, 2026)
// or of the detail where it differs from the account's (2022 to 2025).
enum class BalanceType { Detail, DetailOrAccount };
} // namespace

struct MonthlyBalanceFile::Settings {
    FileEdition file;
    bool byCode;           // SaldoMensalCoConciliado
    TypeCodes codes;
    BalanceType type;
    bool cnpj;             // 2022 on
    bool signedMoney;      // 2020 to 2022
    bool oncePerTypeCode;  // the account's balance once per type code (2023, 2024 by code)
};

namespace {

using BalanceSettings = MonthlyBalanceFile::Settings;

const FileEdition kMonthly2020{"30. SALDOMENSAL"};
const FileEdition kMonthly2024{"26. SALDOMENSAL"};

const YearTable<BalanceSettings> kMonthly{"GerarSaldoMensal", {
    {2026, kLastLayoutYear, {kMonthly2024, false, TypeCodes::Prefix, BalanceType::Detail, true, false, false}},
    {2024, 2025, {kMonthly2024, false, TypeCodes::Prefix, BalanceType::DetailOrAccount, true, false, false}},
    {2023, 2023, {kMonthly2020, false, TypeCodes::Prefix, BalanceType::DetailOrAccount, true, false, false}},
    {2022, 2022, {kMonthly2020, false, TypeCodes::Exact2022, BalanceType::DetailOrAccount, true, true, false}},
    {kFirstLayoutYear, 2021, {kMonthly2020, false, TypeCodes::Exact2020, BalanceType::Detail, false, true, false}},
}};

const YearTable<BalanceSettings> kMonthlyByCode{"GerarSaldoMensalCoConciliado", {
    {2024, 2024, {{"47. SALDOMENSALCO"}, true, TypeCodes::Prefix, BalanceType::DetailOrAccount, true, false, true}},
    {2023, 2023, {{"45. SALDOMENSALCO"}, true, TypeCodes::Prefix, BalanceType::DetailOrAccount, true, false, true}},
    {2022, 2022, {{"45. SALDOMENSALCO"}, true, TypeCodes::Exact2022, BalanceType::DetailOrAccount, true, true, false}},
}};

// The cash record of the monthly balance: no account, branch or bank.
RecordLayout cashRecord(bool cnpj, bool signedMoney)
{
    return {
        verbatim("unidade gestora", 6, unitWithoutEntity(), KeyField),
        constante("conta", "0000000000000", KeyField),
        constante("agencia", "000000", KeyField),
        constante("banco", "000", KeyField),
        valorOuComSinal("saldo", "VALOR", SumField, signedMoney),
        constante("tipo de conta", "1", KeyField),
        lastField(cnpj, Src::col(QStringLiteral("CGC"))),
    };
}

RecordLayout byCodeRecord(bool signedMoney)
{
    return {
        unidadeGestora("unidade gestora", KeyField),
        literal("mes e ano", 6, mesAno(), KeyField),
        numero("banco", 3, "BANCO", KeyField | ZeroKeyField),
        numero("agencia", 6, "AGENCIA", KeyField | ZeroKeyField),
        numero("conta", 13, "CONTA", KeyField | ZeroKeyField),
        literal("tipo de conta", 1, "TIPOCONTA", KeyField),
        numero("grupo da fonte", 3, "FONGRUPO", KeyField),
        numero("complementar", 4, "FONCODIGO", KeyField | ZeroKeyField),
        valorOuComSinal("saldo", "VALOR", SumField, signedMoney),
        cnpj("cnpj", accountCnpj(), KeyField),
    };
}

RecordLayout byCodeCashRecord(bool signedMoney)
{
    return {
        verbatim("unidade gestora", 6, unitWithoutEntity(), KeyField),
        literal("mes e ano", 6, mesAno(), KeyField),
        constante("banco", "000", KeyField),
        constante("agencia", "000000", KeyField),
        constante("conta", "0000000000000", KeyField),
        constante("tipo de conta", "1", KeyField),
        numero("grupo da fonte", 3, "FONGRUPO", KeyField),
        numero("complementar", 4, "FONCODIGO", KeyField | ZeroKeyField),
        valorOuComSinal("saldo", "VALOR", SumField, signedMoney),
        cnpj("cnpj", "CGC", KeyField),
    };
}

// The records of a file's groups of years: up to 2021, 2022, from 2023,
// and by code with and without the sign.
struct BalanceRecords {
    RecordLayout until2021;
    RecordLayout in2022;
    RecordLayout since2023;
    RecordLayout byCodeSigned;
    RecordLayout byCode;
};

// The record of the settings' group of years: of a bank account's balance,
// or (`cash`) of the cash accounts' balance.
const RecordLayout& recordOf(const BalanceSettings& s, bool cash)
{
    static const BalanceRecords bank{balanceRecord(QStringLiteral("VALOR"), false, true),
                                     balanceRecord(QStringLiteral("VALOR"), true, true),
                                     balanceRecord(QStringLiteral("VALOR"), true, false), byCodeRecord(true),
                                     byCodeRecord(false)};
    static const BalanceRecords cashAccounts{cashRecord(false, true), cashRecord(true, true), cashRecord(true, false),
                                             byCodeCashRecord(true), byCodeCashRecord(false)};
    const BalanceRecords& r = cash ? cashAccounts : bank;
    if (s.byCode)
        return s.signedMoney ? r.byCodeSigned : r.byCode;
    if (!s.cnpj)
        return r.until2021;
    return s.signedMoney ? r.in2022 : r.since2023;
}

// What a statement balance line of the monthly balances' record source is:
// a bank account's balance (a record), a balance no record can hold (of an
// account not registered, or of an open bank account of the run's entities
// without a detail), or a cash account's balance (summed into the cash
// records at the end). One statement reads the reconciliation once for the
// three kinds: the host's procedure computes every account's reconciliation
// of the day, and a statement per kind would run it once per kind.
constexpr int kBankBalance = 0;
constexpr int kBalanceWithoutRegister = 1;
constexpr int kCashBalance = 2;
// The balance of an account without its ledger account (BALCO): whether it
// is cash or a bank account cannot be told, so it is neither a record nor
// a cash line, and is refused by its account and amount.
constexpr int kBalanceWithoutLedgerAccount = 3;
// The balance of an account that names no entity, or from 2022 (the
// records carry the entity's CNPJ) one missing from the entities'
// register: no run's entity owns it, so it is refused in every run.
constexpr int kBalanceWithoutEntity = 4;
// The balance of a bank account the register says is closed by the
// period's last day (DATA_ENCERRA): money the court would be told an
// account no longer holds. A zero balance is what a closed account has and
// stays out; any other is refused by the account, its closing day and
// amount, not left out of the file and the error rows.
constexpr int kBalanceOfClosedAccount = 5;
// Up to 2021 only the open details of an account count: the balance of an
// open account whose details are all closed has no type to be written
// with, and is refused by its account and amount as a closed one is.
constexpr int kBalanceOfClosedDetails = 6;
// The balance of an account registered after the period's last day
// (DT_INSERIR; one without the date is the period's): the court has not
// been told of the account by the period's register, so its balance has no
// account to go under. Refused by the account, the day it was registered
// and its amount, as the reconciliation refuses its items, whether it is a
// bank or a cash account.
constexpr int kBalanceOfLaterAccount = 7;

// The statement balance lines of the host's reconciliation (A), each with
// what it belongs to. A bank account's line is repeated for each of its
// details (W; for each type code of them where the balance is summed once
// per type, {UM_POR_TIPO}), as the records are made distinct (or summed)
// afterwards; every other line comes once, as its amount is summed: per
// account, or per cash key. An account's statement balance line comes once:
// the procedure giving the same line twice tells one balance, which a
// record or the cash sum must not count twice. The entity is read before
// the details, so that the balance of an account without entity
// ({SEM_ENTIDADE}: withoutEntity) or without its ledger account comes once,
// not once per detail. An account without entity, or one that is not
// registered, belongs to no run's entity, and
// its balance is refused in every entity's run. Up to 2021 only the open
// details of an account count ({DETALHES_ABERTOS}). The source and
// complementary code ({FONTE_DETALHE}, by code) and the CNPJs
// ({CNPJ_DETALHE}, from 2022, with the registers of {CADASTROS}) are NULL
// where the file has no such field. The complementary code is read as a
// number (a blank one is no code, written as zeros, rather than a failed
// conversion of the whole query); the cash lines' codes as they are,
// formatted when summed. The other columns of a record are those of the
// bank accounts' lines ({EMPRESA_DO_REGISTRO}, {DO_REGISTRO},
// {CNPJ_DO_REGISTRO}: recordColumns). A record's amount ({VALOR}) is each
// distinct balance line of the account, or the lines summed per type code.
const char* const kMonthlySql = R"SQL(
SELECT K.ESPECIE,
       IIF(K.ESPECIE IN ({SEM_CONTA}, {SEM_CONTA_CONTABIL}, {DE_NENHUMA_ENTIDADE}, {ENCERRADA},
                         {DETALHES_ENCERRADOS}, {CADASTRADA_DEPOIS}),
           CAST(COALESCE(K.CONTA, K.CONTA_A) AS VARCHAR(20)), NULL) AS CONTA_SALDO,
       IIF(K.ESPECIE = {DE_NENHUMA_ENTIDADE}, K.EMPRESA, NULL) AS EMPRESA_SALDO,
       IIF(K.ESPECIE = {ENCERRADA}, K.DATA_ENCERRA, NULL) AS ENCERRADA_EM,
       IIF(K.ESPECIE = {CADASTRADA_DEPOIS}, CAST(K.DT_INSERIR AS DATE), NULL) AS CADASTRADA_EM,
       IIF(K.ESPECIE = {SEM_CONTA} AND K.CONTA IS NULL, CAST(K.CONTA_A AS VARCHAR(20)), NULL) AS SEM_CONTA,
       IIF(K.ESPECIE = {SEM_CONTA} AND K.CONTA IS NOT NULL, CAST(K.CONTA AS VARCHAR(20)), NULL) AS SEM_DETALHE,
       {EMPRESA_DO_REGISTRO},
       IIF(K.ESPECIE = {BANCO}, {CONTA_DO_REGISTRO}, NULL) AS CONTA,
       {DO_REGISTRO},
       IIF(K.ESPECIE = {BANCO}, CAST(NULLIF(TRIM(K.FONCODIGO), '') AS INTEGER), NULL) AS FONCODIGO,
       IIF(K.ESPECIE = {CAIXA}, K.FONGRUPO, NULL) AS CAIXA_FONGRUPO,
       IIF(K.ESPECIE = {CAIXA}, K.FONCODIGO, NULL) AS CAIXA_FONCODIGO,
       {CNPJ_DO_REGISTRO},
       {VALOR} AS VALOR,
       CAST(SUM(ROUND(K.SALDO, 2)) AS NUMERIC(18,2)) AS SOMA
  FROM (SELECT CASE WHEN B.CONTA IS NULL THEN {SEM_CONTA}
                    WHEN {CONTA_CONTABIL_NAO_INFORMADA:B} THEN {SEM_CONTA_CONTABIL}
                    WHEN B.DT_INSERIR >= :DIASEGUINTE AND NOT {SEM_ENTIDADE}
                         AND ({CONTA_CAIXA:B} OR {ABERTA_NO_PERIODO:B}) THEN {CADASTRADA_DEPOIS}
                    WHEN {CONTA_CAIXA:B}
                    THEN CASE WHEN {SEM_ENTIDADE} THEN {DE_NENHUMA_ENTIDADE} ELSE {CAIXA} END
                    WHEN {ABERTA_NO_PERIODO:B}
                    THEN CASE WHEN {SEM_ENTIDADE} THEN {DE_NENHUMA_ENTIDADE}
                              WHEN W.CONTA IS NOT NULL THEN {BANCO}
                              WHEN NOT EXISTS (SELECT 1 FROM DESCON_DETALHE X WHERE X.CONTA = B.CONTA) THEN {SEM_CONTA}
                              ELSE {DETALHES_ENCERRADOS}
                         END
                    ELSE {ENCERRADA}
               END AS ESPECIE,
               A.CONTA AS CONTA_A, A.SALDO, B.EMPRESA, B.CONTA, B.DATA_ENCERRA, B.DT_INSERIR, B.AGENCIA, B.BANCO, {TIPO} AS TIPOCONTA,
               {FONTE_DETALHE}, {CNPJ_DETALHE}
          FROM (SELECT DISTINCT CONTA, GRUPO, SALDO FROM CONCILIA(:DATAFINAL) WHERE GRUPO = 0) A
          LEFT JOIN DESCON B ON B.CONTA = A.CONTA{CADASTROS}
          LEFT JOIN DESCON_DETALHE W ON W.CONTA = B.CONTA AND {ABERTA_NO_PERIODO:B} AND NOT {CONTA_CAIXA:B}
                AND NOT {CONTA_CONTABIL_NAO_INFORMADA:B}
                AND NOT {SEM_ENTIDADE} AND (B.DT_INSERIR IS NULL OR B.DT_INSERIR < :DIASEGUINTE){DETALHES_ABERTOS}{UM_POR_TIPO}
         WHERE A.GRUPO = 0 AND (B.CONTA IS NULL OR {SEM_ENTIDADE} OR (1 = 1{ENTIDADES}))) K
 WHERE K.ESPECIE IS NOT NULL
 GROUP BY ESPECIE, CONTA_SALDO, EMPRESA_SALDO, ENCERRADA_EM, CADASTRADA_EM, SEM_CONTA, SEM_DETALHE, EMPRESA, CONTA, AGENCIA, BANCO, TIPOCONTA,
          FONGRUPO, FONCODIGO, CAIXA_FONGRUPO, CAIXA_FONCODIGO, CGCEMP, CGCFDO{GRUPO_VALOR}
 ORDER BY ESPECIE, CONTA_SALDO, EMPRESA, CONTA, AGENCIA, BANCO, FONGRUPO, FONCODIGO)SQL";

} // namespace

MonthlyBalanceFile::MonthlyBalanceFile(GeneratorDataModule& dm, const Settings& s)
    : CourtFileWriter(dm, s.file), m_s(s) {}

SaldoMensalFile::SaldoMensalFile(GeneratorDataModule& dm) : MonthlyBalanceFile(dm, kMonthly.at(dm.year())) {}

std::vector<int> SaldoMensalFile::years()
{
    return kMonthly.years();
}

SaldoMensalCoConciliadoFile::SaldoMensalCoConciliadoFile(GeneratorDataModule& dm)
    : MonthlyBalanceFile(dm, kMonthlyByCode.at(dm.year())) {}

std::vector<int> SaldoMensalCoConciliadoFile::years()
{
    return kMonthlyByCode.years();
}

const RecordLayout& MonthlyBalanceFile::record() const
{
    return recordOf(m_s, false);
}

SqlText MonthlyBalanceFile::recordSource() const
{
    const bool cnpj = m_s.cnpj;
    const bool perType = m_s.oncePerTypeCode;
    SqlText t(kMonthlySql);
    const QString bank = QStringLiteral("{BANCO}");
    t.fill(QStringLiteral("EMPRESA_DO_REGISTRO"), recordColumns(bank, {QStringLiteral("EMPRESA")}));
    t.fill(QStringLiteral("DO_REGISTRO"),
           recordColumns(bank, {QStringLiteral("AGENCIA"), QStringLiteral("BANCO"), QStringLiteral("TIPOCONTA"),
                                QStringLiteral("FONGRUPO")}));
    t.fill(QStringLiteral("CNPJ_DO_REGISTRO"), recordColumns(bank, {QStringLiteral("CGCEMP"), QStringLiteral("CGCFDO")}));
    t.fill(QStringLiteral("CONTA_DO_REGISTRO"),
           perType ? QStringLiteral("RIGHT('0000000000000'||K.CONTA,13)") : QStringLiteral("K.CONTA"));
    t.fill(QStringLiteral("VALOR"),
           perType ? QStringLiteral("CAST(COALESCE(SUM(ROUND(K.SALDO, 2)),0) AS NUMERIC(14,2))")
                   : QStringLiteral("IIF(K.ESPECIE = {BANCO}, CAST(COALESCE(K.SALDO,0) AS NUMERIC(14,2)), NULL)"));
    t.fill(QStringLiteral("GRUPO_VALOR"), perType ? QString() : QStringLiteral(", VALOR"));
    t.fill(QStringLiteral("FONTE_DETALHE"),
           m_s.byCode ? QStringLiteral("B.FONGRUPO, B.FONCODIGO")
                      : QStringLiteral("CAST(NULL AS VARCHAR(20)) AS FONGRUPO, CAST(NULL AS VARCHAR(20)) AS FONCODIGO"));
    t.fill(QStringLiteral("CNPJ_DETALHE"),
           cnpj ? QStringLiteral("E.CGC AS CGCEMP, C.CGC AS CGCFDO")
                : QStringLiteral("CAST(NULL AS VARCHAR(20)) AS CGCEMP, CAST(NULL AS VARCHAR(20)) AS CGCFDO"));
    t.fill(QStringLiteral("CADASTROS"), cnpj ? entityAndFundJoins(QStringLiteral("B")) : QString());
    t.fill(QStringLiteral("SEM_ENTIDADE"), withoutEntity(cnpj, QStringLiteral("B")));
    t.fill(QStringLiteral("DETALHES_ABERTOS"),
           !m_s.byCode && !cnpj ? QStringLiteral(" AND {ABERTA_NO_PERIODO:W}") : QString());
    // Once per type code: the first detail (by its code) of each type.
    t.fill(QStringLiteral("UM_POR_TIPO"),
           perType ? QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM DESCON_DETALHE V WHERE V.CONTA = W.CONTA"
                                    " AND V.CONTAD < W.CONTAD AND {TIPOV} = {TIPO})")
                   : QString());
    if (perType)
        t.fill(QStringLiteral("TIPOV"), typeCodeOfDetailOrAccount(m_s.codes, QStringLiteral("V")));
    t.fill(QStringLiteral("TIPO"), m_s.type == BalanceType::Detail && !perType
                                       ? typeCode(QStringLiteral("W.BALCO_TCE"), m_s.codes)
                                       : typeCodeOfDetailOrAccount(m_s.codes));
    fillKinds(t, {{"BANCO", kBankBalance},
                  {"SEM_CONTA", kBalanceWithoutRegister},
                  {"CAIXA", kCashBalance},
                  {"SEM_CONTA_CONTABIL", kBalanceWithoutLedgerAccount},
                  {"DE_NENHUMA_ENTIDADE", kBalanceWithoutEntity},
                  {"ENCERRADA", kBalanceOfClosedAccount},
                  {"DETALHES_ENCERRADOS", kBalanceOfClosedDetails},
                  {"CADASTRADA_DEPOIS", kBalanceOfLaterAccount}});
    t.fillEntities(QStringLiteral("ENTIDADES"), QStringLiteral("B"), run());
    t.bindPeriod(run());
    return t;
}

bool MonthlyBalanceFile::begin()
{
    m_gerouDados = run().wGerouDados;
    return true;
}

void MonthlyBalanceFile::prepare()
{
    // The type each record is written with: the detail's, or the detail's
    // where it differs from the account's (by code 2023-2024 as well).
    const bool detailOrAccount = m_s.type != BalanceType::Detail || m_s.oncePerTypeCode;
    const QString tipo = detailOrAccount ? typeCodeOfDetailOrAccount(m_s.codes)
                                         : typeCode(QStringLiteral("W.BALCO_TCE"), m_s.codes);
    m_twoTypes = accountsOfTwoTypes(dm(), tipo, !m_s.byCode && !m_s.cnpj, run());
}

void MonthlyBalanceFile::checkRow(const Query& row, RowOutcome& out)
{
    const qint64 especie = row.value(QStringLiteral("ESPECIE")).asInt();
    if (especie == kBankBalance) {
        m_hadRows = true;
        const DbValue& saldo = row.value(QStringLiteral("VALOR"));
        refuseAccountOfTwoTypes(m_twoTypes, m_logged, row, out, saldo.isNull() ? Decimal() : saldo.asDecimal(), false);
        return;
    }
    out.skip();
    const DbValue& soma = row.value(QStringLiteral("SOMA"));
    const Decimal valor = soma.isNull() ? Decimal() : soma.asDecimal();
    if (especie == kCashBalance) {
        // One cash record per key (the source and complementary code by
        // code, the one cash record otherwise), the entities' lines summed.
        std::pair<QString, QString> key;
        if (m_s.byCode)
            key = {FormataNumero(text(row.value(QStringLiteral("CAIXA_FONGRUPO"))), 3),
                   FormataNumero(text(row.value(QStringLiteral("CAIXA_FONCODIGO"))), 4)};
        m_cash[key] = m_cash[key] + valor;
        return;
    }
    if (valor.isZero())
        return;
    // A balance refused by its account is a balance of the file all the
    // same: the cash records follow it as they follow a record, so that a
    // unit whose one bank account is refused (its detail gone) still has
    // its cash in the file, not left out of it and of the error rows.
    m_hadRows = true;
    const QString conta = row.value(QStringLiteral("CONTA_SALDO")).asString().trimmed();
    if (especie == kBalanceWithoutEntity) {
        const QString empresa = text(row.value(QStringLiteral("EMPRESA_SALDO"))).trimmed();
        out.fail(QStringLiteral("CONTA: ") + conta,
                 QStringLiteral("O SALDO DA CONTA BANCÁRIA %1: A ENTIDADE %2 DA CONTA BANCÁRIA NÃO ESTÁ NO "
                                "CADASTRO DE ENTIDADES; O REGISTRO NÃO FOI GRAVADO")
                     .arg(conta, empresa.isEmpty() ? QStringLiteral("(NÃO INFORMADA)") : empresa),
                 QStringLiteral("CADASTRE A ENTIDADE, OU INFORME UMA ENTIDADE CADASTRADA NA CONTA BANCÁRIA %1.").arg(conta), valor);
    } else if (especie == kBalanceOfLaterAccount) {
        const QString dia = BrazilianFormat::date(run().dataFinal);
        refuseAccountRegisteredLater(out, conta,
                                     QStringLiteral("O SALDO DA CONTA BANCÁRIA %1 EM %2").arg(conta, dia),
                                     QStringLiteral("A CONTA"), row.value(QStringLiteral("CADASTRADA_EM")).asDate(),
                                     QStringLiteral("SALDO NA CONCILIAÇÃO DE ") + dia, false, valor);
    } else if (especie == kBalanceOfClosedAccount) {
        const QString dia = BrazilianFormat::date(row.value(QStringLiteral("ENCERRADA_EM")).asDate());
        out.fail(QStringLiteral("CONTA: ") + conta,
                 QStringLiteral("O SALDO DA CONTA BANCÁRIA %1: CONTA ENCERRADA COM SALDO; A CONTA FOI ENCERRADA EM %2, "
                                "ATÉ O FIM DO PERÍODO, E AINDA TEM SALDO NA CONCILIAÇÃO; O REGISTRO NÃO FOI GRAVADO")
                     .arg(conta, dia),
                 QStringLiteral("CONFIRA A DATA DE ENCERRAMENTO DA CONTA BANCÁRIA %1, OU TRANSFIRA O SEU SALDO ANTES "
                                "DE ENCERRÁ-LA.")
                     .arg(conta),
                 valor);
    } else if (especie == kBalanceOfClosedDetails) {
        out.fail(QStringLiteral("CONTA: ") + conta,
                 QStringLiteral("O SALDO DA CONTA BANCÁRIA %1: OS DETALHAMENTOS DA CONTA BANCÁRIA ESTÃO ENCERRADOS, E O "
                                "TIPO DE CONTA DO SALDO NÃO PODE SER DADO; O REGISTRO NÃO FOI GRAVADO")
                     .arg(conta),
                 QStringLiteral("CONFIRA A DATA DE ENCERRAMENTO DOS DETALHAMENTOS DA CONTA BANCÁRIA %1.").arg(conta),
                 valor);
    } else if (especie == kBalanceWithoutLedgerAccount)
        out.fail(QStringLiteral("CONTA: ") + conta,
                 QStringLiteral("O SALDO DA CONTA BANCÁRIA %1: A CONTA BANCÁRIA NÃO TEM CONTA CONTÁBIL, E NÃO SE "
                                "SABE SE É CAIXA OU BANCO; O REGISTRO NÃO FOI GRAVADO")
                     .arg(conta),
                 QStringLiteral("INFORME A CONTA CONTÁBIL NO CADASTRO DA CONTA BANCÁRIA %1.").arg(conta), valor);
    else
        refuseBalanceWithoutRegister(row, out, conta, valor, QStringLiteral("O SALDO"));
}

void MonthlyBalanceFile::end()
{
    // A unit with cash but no bank balance sends its cash records alone:
    // the cash record needs no bank record (its account, branch and bank
    // are zeros), and leaving it out sent the cash nowhere. Cash lines of
    // zero alone are no money to send: such a run has generated nothing.
    const bool cashAlone = !m_hadRows && std::any_of(m_cash.begin(), m_cash.end(), [](const auto& c) {
        return !c.second.isZero();
    });
    if (!m_hadRows && !cashAlone) {
        dm().vars().wGerouDados = m_gerouDados;
        return;
    }
    // Up to 2021 the file always ends with the cash record, of zero when
    // there is no cash line.
    if (!m_s.cnpj && m_cash.empty())
        m_cash[{}] = Decimal();
    if (m_cash.empty())
        return;
    // With the CNPJ of the unit's first entity, whichever entities have cash.
    const QString cnpj = m_s.cnpj ? firstEntityCnpj(host(), run()) : QString();
    for (const auto& [key, valor] : m_cash) {
        MapRow row;
        row.set(QStringLiteral("FONGRUPO"), DbValue(key.first));
        row.set(QStringLiteral("FONCODIGO"), DbValue(key.second));
        row.set(QStringLiteral("VALOR"), DbValue(valor));
        row.set(QStringLiteral("CGC"), DbValue(cnpj));
        output().writeRecord(recordOf(m_s, true), row);
    }
    output().rowDone();
}

} // namespace bank
