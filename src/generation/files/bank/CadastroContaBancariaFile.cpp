#include "generation/files/bank/BankFiles.h"

#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/RunVariables.h"
#include "generation/files/Fields.h"
#include "platform/db/Query.h"

namespace bank {

using namespace funcoes_tce;
using namespace Fields;

namespace {
enum class RegisterQuery { Until2021, In2022, Since2023 };
struct RegisterTexts {
    const char* bancoInvalido;
    const char* tituloInvalido;
    const char* solucao;
};
const RegisterTexts kRegisterPlain{"NUMERO DO BANCO INVALIDO", "TITULO DA CONTA INVALIDO",
                                   "INFORME NO MODULO LAVRIS MENU CONTAS CORRENTES, MANUTENCAO"};
const RegisterTexts kRegisterAccented{"NÚMERO DO BANCO INVÁLIDO", "TITULO DA CONTA INVÁLIDO",
                                      "INFORME NO MÓDULO LAVRIS MENU CONTAS CORRENTES, MANUTENÇÃO"};
} // namespace

struct CadastroContaBancariaFile::Settings {
    FileEdition file;
    RegisterQuery query;
    TypeCodes codes;
    RegisterTexts texts;
};

namespace {

using RegisterSettings = CadastroContaBancariaFile::Settings;

const YearTable<RegisterSettings> kRegister{"GerarCadastroContaBancaria", {
    {2025, kLastLayoutYear, {{"23. CADASTROCONTABANCARIA", 23, "CADASTROCONTABANCARIA"},
                  RegisterQuery::Since2023, TypeCodes::Prefix, kRegisterAccented}},
    {2024, 2024, {{"23. CADASTROCONTABANCARIA", 7, "CADASTRO DE CONTA BANCARIA"},
                  RegisterQuery::Since2023, TypeCodes::Prefix, kRegisterPlain}},
    {2023, 2023, {{"5. CADASTRO DE CONTA BANCÁRIA", 7, "CADASTRO DE CONTA BANCARIA"},
                  RegisterQuery::Since2023, TypeCodes::Prefix, kRegisterPlain}},
    {2022, 2022, {{"5. CADASTRO DE CONTA BANCÁRIA", 7, "CADASTRO DE CONTA BANCARIA"},
                  RegisterQuery::In2022, TypeCodes::Exact2022, kRegisterPlain}},
    {kFirstLayoutYear, 2021, {{"5. CADASTRO DE CONTA BANCÁRIA", 7, "CADASTRO DE CONTA BANCARIA"},
                  RegisterQuery::Until2021, TypeCodes::Exact2020, kRegisterPlain}},
}};

RecordLayout registerRecord(bool cnpj)
{
    return {
        unidadeGestora("unidade gestora", KeyField),
        numero("numero da conta", 13, "CONTA", KeyField | ZeroKeyField),
        literal("indicador de encerramento", 1, "ENCERRADA"),
        numero("banco", 3, "BANCO", KeyField | ZeroKeyField),
        numero("agencia", 6, "AGENCIA", KeyField | ZeroKeyField),
        texto("titulo da conta", 60, "RECUR"),
        verbatim("tipo de conta", 1, "TIPOCONTA", KeyField),
        lastField(cnpj),
    };
}

} // namespace

CadastroContaBancariaFile::CadastroContaBancariaFile(GeneratorDataModule& dm)
    : CourtFileWriter(dm, kRegister.at(dm.year()).file), m_s(kRegister.at(dm.year())) {}

std::vector<int> CadastroContaBancariaFile::years()
{
    return kRegister.years();
}

const RecordLayout& CadastroContaBancariaFile::record() const
{
    static const RecordLayout withCnpj = registerRecord(true);
    static const RecordLayout until2021 = registerRecord(false);
    return m_s.query == RegisterQuery::Until2021 ? until2021 : withCnpj;
}

namespace {

// From 2023: accounts stored with and without leading zeros are one
// account to the court, and every record of it carries one title. The
// titles are gathered once per 13-digit number: a lookup per row scanned
// every account for each one (an expression, so no index). Every account
// finds its own number there, so the inner join drops none and, being an
// equality, is hashed.
const char* const kRegisterSql2023 = R"SQL(
SELECT DISTINCT RIGHT('0000000000000'||DESCON.CONTA,13) AS CONTA, DESCON.BANCO, DESCON.AGENCIA,
       DESCON.DATA_ENCERRA, DESCON.EMPRESA, IIF({CONTA_CAIXA:DESCON},'3111','3112') AS BALCO,
       {TIPO} AS TIPOCONTA, B.CGC CGCEMP, C.CGC CGCFDO, T.RECUR
  FROM DESCON
 INNER JOIN DESCON_DETALHE A ON A.CONTA = DESCON.CONTA
 INNER JOIN (SELECT RIGHT('0000000000000'||R.CONTA,13) AS CONTA13, MIN(R.RECUR) AS RECUR
               FROM DESCON R GROUP BY CONTA13) T
    ON T.CONTA13 = RIGHT('0000000000000'||DESCON.CONTA,13)
 INNER JOIN {REGISTRO:TABEMPRESA} B ON B.EMPRESA = DESCON.EMPRESA
  LEFT JOIN {REGISTRO:CADFUNDO} C ON C.FUNDO = DESCON.FUNDO
 WHERE (1 = 1){PERIODO}{ENTIDADES})SQL";

// Up to 2022: each account as stored; in 2022 with the CNPJs
// ({CNPJ} from the registers {CADASTROS}).
const char* const kRegisterSql2020 = R"SQL(
SELECT DISTINCT DESCON.CONTA, DESCON.BANCO, DESCON.AGENCIA, DESCON.RECUR,
       DESCON.EMPRESA, DESCON.DATA_ENCERRA, DESCON.BALCO, {TIPO} AS TIPOCONTA{CNPJ}
  FROM DESCON
 INNER JOIN DESCON_DETALHE A ON A.CONTA = DESCON.CONTA{CADASTROS}
 WHERE (1 = 1){PERIODO}{ENTIDADES})SQL";

} // namespace

SqlText CadastroContaBancariaFile::recordSource() const
{
    SqlText t(m_s.query == RegisterQuery::Since2023 ? kRegisterSql2023 : kRegisterSql2020);
    if (m_s.query != RegisterQuery::Since2023) {
        const bool in2022 = m_s.query == RegisterQuery::In2022;
        t.fill(QStringLiteral("CNPJ"), in2022 ? QStringLiteral(", B.CGC CGCEMP, C.CGC CGCFDO") : QString());
        t.fill(QStringLiteral("CADASTROS"),
               in2022 ? QStringLiteral(" INNER JOIN {REGISTRO:TABEMPRESA} B ON B.EMPRESA = DESCON.EMPRESA"
                                       " LEFT JOIN {REGISTRO:CADFUNDO} C ON C.FUNDO = DESCON.FUNDO")
                      : QString());
    }
    t.fill(QStringLiteral("TIPO"), typeCode(QStringLiteral("A.BALCO_TCE"), m_s.codes));
    enteredInPeriod(t, run());
    t.fillEntities(QStringLiteral("ENTIDADES"), QStringLiteral("DESCON"), run());
    return t;
}

void CadastroContaBancariaFile::checkRow(const Query& row, RowOutcome& out)
{
    const QString conta = text(row.value(QStringLiteral("CONTA")));
    // A bank number of zeros is the court's "no bank", which only a cash
    // account may have; a bank with no digits at all is written as zeros.
    const QString banco = SomenteNumeros(text(row.value(QStringLiteral("BANCO"))));
    const bool bancoZerado = !banco.isEmpty() && banco.count(QLatin1Char('0')) == banco.size();
    const QString recur = text(row.value(QStringLiteral("RECUR")));
    if (bancoZerado && !isCashLedgerAccount(row.value(QStringLiteral("BALCO"))))
        out.fail(conta, QString::fromUtf8(m_s.texts.bancoInvalido), QString::fromUtf8(m_s.texts.solucao));
    else if (recur.size() < 5)
        out.fail(conta, QString::fromUtf8(m_s.texts.tituloInvalido), QString::fromUtf8(m_s.texts.solucao));
    // "0" for an account closed after the period's first day, "1" for an
    // open one or one closed before.
    const DbValue encerra = row.value(QStringLiteral("DATA_ENCERRA"));
    const bool fechadaDepois = !encerra.isNull() && encerra.asDate() > run().dataInicial;
    out.set(QStringLiteral("ENCERRADA"), DbValue(fechadaDepois ? QStringLiteral("0") : QStringLiteral("1")));
}

} // namespace bank
