#include "generation/files/bank/BankFiles.h"

#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/files/Fields.h"
#include "generation/files/MissingRegisters.h"
#include "generation/RunVariables.h"
#include "platform/db/Query.h"

#include <algorithm>
#include <map>

namespace bank {

namespace {

using namespace funcoes_tce;
using namespace Fields;

// How a layout year turns the court ledger code of an account into the
// account type code of its records: exact codes up to 2021 and in 2022
// (two tables), prefixes from 2023.
enum class TypeCodes { Exact2020, Exact2022, Prefix };

QString typeCode(const QString& column, TypeCodes codes)
{
    if (codes == TypeCodes::Prefix)
        return QStringLiteral("CASE WHEN %1 LIKE '111115%' OR %1 LIKE '1112103%' THEN 7 ELSE 1 END").arg(column);
    const bool y2022 = codes == TypeCodes::Exact2022;
    return QStringLiteral("CASE %1 WHEN '111115000' THEN %2 WHEN '111115001' THEN 3 WHEN '111115002' THEN 4"
                          " WHEN '111115003' THEN 5 WHEN '111115004' THEN 6 WHEN '111115099' THEN 7%3 ELSE 1 END")
        .arg(column, y2022 ? QStringLiteral("5") : QStringLiteral("2"),
             y2022 ? QStringLiteral(" WHEN '111210300' THEN 5") : QString());
}

// The monthly balances of 2022 to 2025: the detail's code where it differs
// from the account's, the account's otherwise (detail W and account B unless
// named).
QString typeCodeOfDetailOrAccount(TypeCodes codes, const QString& detail = QStringLiteral("W"))
{
    return QStringLiteral("CASE WHEN %3.balco_tce<>b.balco_tce THEN %1 ELSE %2 END")
        .arg(typeCode(detail + QStringLiteral(".BALCO_TCE"), codes), typeCode(QStringLiteral("B.BALCO_TCE"), codes),
             detail.toLower());
}

// The accounts whose details (W, of account B) carry more than one type
// code `tipo`: the statement balance and the reconciliation of such an
// account are one amount of the account, which no detail row splits, so
// writing it once per type would count it twice. Both the account as
// stored and as the by-code file pads it.
std::map<QString, QString> accountsOfTwoTypes(Connection& host, const QString& tipo, bool openDetailsOnly)
{
    Query q(host, QStringLiteral("SELECT B.CONTA, RIGHT('0000000000000'||B.CONTA,13) AS CONTA13"
                                 " FROM DESCON_DETALHE W INNER JOIN DESCON B ON B.CONTA = W.CONTA")
                      + (openDetailsOnly ? QStringLiteral(" WHERE W.DATA_ENCERRA IS NULL") : QString())
                      + QStringLiteral(" GROUP BY B.CONTA HAVING COUNT(DISTINCT ") + tipo + QStringLiteral(") > 1"));
    std::map<QString, QString> accounts;
    for (q.open(); !q.eof(); q.next()) {
        const QString conta = q.value(QStringLiteral("CONTA")).asString().trimmed();
        accounts[conta] = conta;
        accounts[q.value(QStringLiteral("CONTA13")).asString().trimmed()] = conta;
    }
    return accounts;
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
                                  const QString& saldo, const char* withoutDetail = kBalanceWithoutDetail)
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

// A number of which the field keeps the first `n` digits (document and
// transfer numbers longer than their fields).
FieldSource firstDigits(const QString& column, int n)
{
    return Src::fn([column, n](const RecordContext& ctx) {
        return DbValue(FormataNumero(text(ctx.row.value(column)), n).left(n));
    });
}

FieldSource mesAno()
{
    return Src::fn([](const RecordContext& ctx) { return DbValue(ctx.vars ? ctx.vars->mesAno() : QString()); });
}

// The last field of the records: the entity's CNPJ from 2022, the period
// piece before.
// The CNPJ is part of the court's key of every file that has it.
RecordField lastField(bool withCnpj, FieldSource source = accountCnpj())
{
    if (withCnpj)
        return cnpj("cnpj", std::move(source), KeyField);
    return complemento("complemento");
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

// ===================================================== CadastroContaBancaria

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
    {2025, 2026, {{"23. CADASTROCONTABANCARIA", 23, "CADASTROCONTABANCARIA"},
                  RegisterQuery::Since2023, TypeCodes::Prefix, kRegisterAccented}},
    {2024, 2024, {{"23. CADASTROCONTABANCARIA", 7, "CADASTRO DE CONTA BANCARIA"},
                  RegisterQuery::Since2023, TypeCodes::Prefix, kRegisterPlain}},
    {2023, 2023, {{"5. CADASTRO DE CONTA BANCÁRIA", 7, "CADASTRO DE CONTA BANCARIA"},
                  RegisterQuery::Since2023, TypeCodes::Prefix, kRegisterPlain}},
    {2022, 2022, {{"5. CADASTRO DE CONTA BANCÁRIA", 7, "CADASTRO DE CONTA BANCARIA"},
                  RegisterQuery::In2022, TypeCodes::Exact2022, kRegisterPlain}},
    {2020, 2021, {{"5. CADASTRO DE CONTA BANCÁRIA", 7, "CADASTRO DE CONTA BANCARIA"},
                  RegisterQuery::Until2021, TypeCodes::Exact2020, kRegisterPlain}},
}};

RecordLayout registerRecord(bool cnpj)
{
    return {
        unidadeGestora("unidade gestora", KeyField),
        numero("numero da conta", 13, "CONTA", KeyField),
        literal("indicador de encerramento", 1, "ENCERRADA"),
        numero("banco", 3, "BANCO", KeyField),
        numero("agencia", 6, "AGENCIA", KeyField),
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

SqlText CadastroContaBancariaFile::recordSource() const
{
    SqlText t;
    if (m_s.query == RegisterQuery::Since2023) {
        t.sql = QStringLiteral(
            "SELECT DISTINCT RIGHT('0000000000000'||DESCON.CONTA,13) AS CONTA, DESCON.BANCO, DESCON.AGENCIA,"
            " DESCON.DATA_ENCERRA, DESCON.EMPRESA, IIF(DESCON.BALCO LIKE '3111%','3111','3112') AS BALCO,"
            " {TIPO} AS TIPOCONTA, B.CGC CGCEMP, C.CGC CGCFDO,"
            " T.RECUR"
            " FROM DESCON INNER JOIN DESCON_DETALHE A ON A.CONTA = DESCON.CONTA"
            // Accounts stored with and without leading zeros are one account to
            // the court, and every record of it carries one title. The titles
            // are gathered once per 13-digit number: a lookup per row scanned
            // every account for each one (an expression, so no index). Every
            // account finds its own number there, so the inner join drops none
            // and, being an equality, is hashed.
            " INNER JOIN (SELECT RIGHT('0000000000000'||R.CONTA,13) AS CONTA13, MIN(R.RECUR) AS RECUR"
            "   FROM DESCON R GROUP BY 1) T"
            "   ON T.CONTA13 = RIGHT('0000000000000'||DESCON.CONTA,13)"
            " INNER JOIN {REGISTRO:TABEMPRESA} B ON B.EMPRESA = DESCON.EMPRESA"
            " LEFT JOIN {REGISTRO:CADFUNDO} C ON C.FUNDO = DESCON.FUNDO"
            " WHERE (1 = 1){PERIODO}{ENTIDADES}");
    } else {
        const bool in2022 = m_s.query == RegisterQuery::In2022;
        t.sql = QStringLiteral("SELECT DISTINCT DESCON.CONTA, DESCON.BANCO, DESCON.AGENCIA, DESCON.RECUR,"
                               " DESCON.EMPRESA, DESCON.DATA_ENCERRA, DESCON.BALCO, {TIPO} AS TIPOCONTA")
              + (in2022 ? QStringLiteral(", B.CGC CGCEMP, C.CGC CGCFDO") : QString())
              + QStringLiteral(" FROM DESCON INNER JOIN DESCON_DETALHE A ON A.CONTA = DESCON.CONTA")
              + (in2022 ? QStringLiteral(" INNER JOIN {REGISTRO:TABEMPRESA} B ON B.EMPRESA = DESCON.EMPRESA"
                                         " LEFT JOIN {REGISTRO:CADFUNDO} C ON C.FUNDO = DESCON.FUNDO")
                        : QString())
              + QStringLiteral(" WHERE (1 = 1){PERIODO}{ENTIDADES}");
    }
    t.fill(QStringLiteral("TIPO"), typeCode(QStringLiteral("A.BALCO_TCE"), m_s.codes));
    enteredInPeriod(t, run());
    t.fillEntities(QStringLiteral("ENTIDADES"), QStringLiteral("DESCON"), run());
    t.sql = withRulePieces(t.sql);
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
    if (bancoZerado && !text(row.value(QStringLiteral("BALCO"))).startsWith(QLatin1String("3111")))
        out.fail(conta, QString::fromUtf8(m_s.texts.bancoInvalido), QString::fromUtf8(m_s.texts.solucao));
    else if (recur.size() < 5)
        out.fail(conta, QString::fromUtf8(m_s.texts.tituloInvalido), QString::fromUtf8(m_s.texts.solucao));
    // "0" for an account closed after the period's first day, "1" for an
    // open one or one closed before.
    const DbValue encerra = row.value(QStringLiteral("DATA_ENCERRA"));
    const bool fechadaDepois = !encerra.isNull() && encerra.asDate() > run().dataInicial;
    out.set(QStringLiteral("ENCERRADA"), DbValue(fechadaDepois ? QStringLiteral("0") : QStringLiteral("1")));
}

// ====================================== RelacionamentoCCorrenteFontePagadora

namespace {
// Where the source of an account's detail comes from.
enum class SourceOf { LinkCode, SourceTables, StnSource };
// Which pairs a period lists: those of the accounts entered in it (every
// pair in January), every pair in January and those that first moved in
// the period otherwise, or those that first moved in the period.
enum class PairsOf { Entered, JanuaryOrFirstMoved, FirstMoved };
} // namespace

struct RelacionamentoContaFonteFile::Settings {
    FileEdition file;
    SourceOf source;
    PairsOf pairs;
    TypeCodes codes;
};

namespace {

using RelationSettings = RelacionamentoContaFonteFile::Settings;

const FileEdition kRelation2020{"6. RELACIONAMENTO CONTA CORRENTE - FONTE PAGADORA"};
const FileEdition kRelation2024{"24. RELACIONAMENTOCONTACORRENTEFONTEPAGADORA"};

const YearTable<RelationSettings> kRelation{"GerarRelacionamentoCCorrenteFontePagadora", {
    {2026, 2026, {kRelation2024, SourceOf::StnSource, PairsOf::FirstMoved, TypeCodes::Prefix}},
    {2025, 2025, {kRelation2024, SourceOf::SourceTables, PairsOf::JanuaryOrFirstMoved, TypeCodes::Prefix}},
    {2024, 2024, {kRelation2024, SourceOf::SourceTables, PairsOf::Entered, TypeCodes::Prefix}},
    {2023, 2023, {kRelation2020, SourceOf::SourceTables, PairsOf::Entered, TypeCodes::Prefix}},
    {2022, 2022, {kRelation2020, SourceOf::SourceTables, PairsOf::Entered, TypeCodes::Exact2022}},
    {2020, 2021, {kRelation2020, SourceOf::LinkCode, PairsOf::Entered, TypeCodes::Exact2020}},
}};

RecordLayout relationRecord(bool withCnpj)
{
    RecordLayout r{
        unidadeGestora("unidade gestora", KeyField),
        numero("conta", 13, "CONTA", KeyField),
        numero("agencia", 6, "AGENCIA", KeyField),
        numero("banco", 3, "BANCO", KeyField),
    };
    if (withCnpj) {
        r.add(numero("identificador de uso", 1, "FONINDUSO", KeyField));
        r.add(numero("grupo da fonte", 3, "FONGRUPO", KeyField));
    } else {
        r.add(literal("fonte", 4, "FONTE", KeyField));
    }
    r.add(verbatim("tipo de conta", 1, "TIPOCONTA", KeyField));
    r.add(lastField(withCnpj));
    return r;
}

// The record of account zero that opens the file: from 2022 the free
// resources of use 1, group 500, with the CNPJ of the first row's entity;
// up to 2021 as long as the data records, its fields lined up with theirs.
RecordLayout relationOpening(bool withCnpj)
{
    RecordLayout r{
        verbatim("unidade gestora", 6, unitWithoutEntity(), KeyField),
        constante("conta", "0000000000000", KeyField),
        constante("agencia", "000000", KeyField),
        constante("banco", "000", KeyField),
    };
    if (withCnpj) {
        r.add(constante("identificador de uso", "1", KeyField));
        r.add(constante("grupo da fonte", "500", KeyField));
    } else {
        r.add(constante("fonte", "0000", KeyField));
    }
    r.add(constante("tipo de conta", "1", KeyField));
    r.add(lastField(withCnpj, Src::col(QStringLiteral("CGCEMP"))));
    return r;
}

} // namespace

RelacionamentoContaFonteFile::RelacionamentoContaFonteFile(GeneratorDataModule& dm)
    : CourtFileWriter(dm, kRelation.at(dm.year()).file), m_s(kRelation.at(dm.year())) {}

std::vector<int> RelacionamentoContaFonteFile::years()
{
    return kRelation.years();
}

const RecordLayout& RelacionamentoContaFonteFile::record() const
{
    static const RecordLayout withCnpj = relationRecord(true);
    static const RecordLayout until2021 = relationRecord(false);
    return m_s.source == SourceOf::LinkCode ? until2021 : withCnpj;
}

SqlText RelacionamentoContaFonteFile::recordSource() const
{
    const RunVariables& r = run();
    const bool firstMoved =
        m_s.pairs == PairsOf::FirstMoved || (m_s.pairs == PairsOf::JanuaryOrFirstMoved && r.mesInicial() != QLatin1String("01"));
    SqlText t;
    QString& s = t.sql;
    if (firstMoved)
        s = QStringLiteral("WITH RECURSIVE MOV AS (SELECT FK_DESCON_DETALHE, MIN(CAST(DTLAN AS DATE)) AS PRIMEIRO"
                           " FROM ORDCAI WHERE NOME NOT LIKE 'Saldo de Balanco' GROUP BY 1) ");
    s += QStringLiteral("SELECT DISTINCT DESCON.EMPRESA, DESCON.CONTA, DESCON.AGENCIA, DESCON.BANCO, ");
    switch (m_s.source) {
    case SourceOf::LinkCode:
        s += QStringLiteral("COALESCE(VINCODIGO.VINCODIGO_TCE, '0000') AS FONTE, {TIPO} AS TIPOCONTA"
                            " FROM DESCON_DETALHE INNER JOIN DESCON ON DESCON.CONTA = DESCON_DETALHE.CONTA"
                            " LEFT JOIN {REGISTRO:VINCODIGO} VINCODIGO ON VINCODIGO.VINGRUPO = DESCON_DETALHE.VINGRUPO"
                            " AND VINCODIGO.VINCODIGO = DESCON_DETALHE.VINCODIGO");
        break;
    case SourceOf::SourceTables:
        s += QStringLiteral("FONINDUSO.FONINDUSO, FONGRUPO.FONGRUPO, {TIPO} AS TIPOCONTA, B.CGC CGCEMP, C.CGC CGCFDO"
                            " FROM DESCON_DETALHE INNER JOIN DESCON ON DESCON.CONTA = DESCON_DETALHE.CONTA"
                            " INNER JOIN {REGISTRO:TABEMPRESA} B ON B.EMPRESA = DESCON.EMPRESA"
                            " LEFT JOIN {REGISTRO:FONINDUSO} FONINDUSO ON FONINDUSO.FONINDUSO = DESCON_DETALHE.FONINDUSO"
                            " LEFT JOIN {REGISTRO:FONGRUPO} FONGRUPO ON FONGRUPO.FONGRUPO = DESCON_DETALHE.FONGRUPO"
                            " LEFT JOIN {REGISTRO:CADFUNDO} C ON C.FUNDO = DESCON.FUNDO");
        break;
    case SourceOf::StnSource:
        s += QStringLiteral("SUBSTRING(DESCON_DETALHE.FONTE_STN FROM 1 FOR 1) FONINDUSO,"
                            " SUBSTRING(DESCON_DETALHE.FONTE_STN FROM 3 FOR 3) FONGRUPO,"
                            " {TIPO} AS TIPOCONTA, B.CGC CGCEMP, C.CGC CGCFDO"
                            " FROM DESCON_DETALHE INNER JOIN DESCON ON DESCON.CONTA = DESCON_DETALHE.CONTA"
                            " INNER JOIN {REGISTRO:TABEMPRESA} B ON B.EMPRESA = DESCON.EMPRESA"
                            " LEFT JOIN {REGISTRO:CADFUNDO} C ON C.FUNDO = DESCON.FUNDO");
        break;
    }
    if (firstMoved) {
        s += QStringLiteral(" INNER JOIN MOV ON MOV.FK_DESCON_DETALHE = DESCON_DETALHE.PK_DESCON_DETALHE"
                            " WHERE (1 = 1){ENTIDADES}"
                            " GROUP BY 1,2,3,4,5,6,7,8,9 HAVING MIN(MOV.PRIMEIRO) >= :DATAINICIAL"
                            " AND MIN(MOV.PRIMEIRO) < :DIASEGUINTE");
        t.bindPeriod(r);
    } else {
        s += QStringLiteral(" WHERE (1 = 1){PERIODO}{ENTIDADES}");
        if (m_s.pairs == PairsOf::Entered)
            enteredInPeriod(t, r);
        else
            t.fill(QStringLiteral("PERIODO"), QString());
    }
    // In a set order, so that the opening record's CNPJ is the lowest
    // entity's and the file comes out the same at every run.
    s += QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6");
    t.fill(QStringLiteral("TIPO"), typeCode(QStringLiteral("DESCON_DETALHE.BALCO_TCE"), m_s.codes));
    t.fillEntities(QStringLiteral("ENTIDADES"), QStringLiteral("DESCON"), r);
    t.sql = withRulePieces(t.sql);
    return t;
}

void RelacionamentoContaFonteFile::prepare()
{
    m_first = true;
}

void RelacionamentoContaFonteFile::checkRow(const Query& row, RowOutcome&)
{
    if (!m_first)
        return;
    m_first = false;
    static const RecordLayout withCnpj = relationOpening(true);
    static const RecordLayout until2021 = relationOpening(false);
    output().writeRecord(m_s.source == SourceOf::LinkCode ? until2021 : withCnpj, QueryRow(row));
}

// ================================================================= SaldoInicial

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
    {2024, 2026, {kOpening2024, TypeCodes::Prefix, true, false}},
    {2023, 2023, {kOpening2020, TypeCodes::Prefix, true, false}},
    {2022, 2022, {kOpening2020, TypeCodes::Exact2022, true, true}},
    {2020, 2021, {kOpening2020, TypeCodes::Exact2020, false, true}},
}};

// The balance records of the opening and monthly balances.
RecordLayout balanceRecord(const QString& valueColumn, bool cnpj, bool signedMoney)
{
    return {
        unidadeGestora("unidade gestora", KeyField),
        numero("conta", 13, "CONTA", KeyField),
        numero("agencia", 6, "AGENCIA", KeyField),
        numero("banco", 3, "BANCO", KeyField),
        valorOuComSinal("saldo", Src::col(valueColumn), SumField, signedMoney),
        literal("tipo de conta", 1, "TIPOCONTA", KeyField),
        lastField(cnpj),
    };
}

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
// refused by name and amount, never left out of every run.
namespace {
// The entity's and the fund's registers of an account (alias `account`),
// looked up, not required: from 2022 a record takes their CNPJ, and an
// account whose entity is missing is refused by name.
QString entityAndFundJoins(const QString& account)
{
    return QStringLiteral(" LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = %1.EMPRESA LEFT JOIN {REGISTRO:CADFUNDO} C ON C.FUNDO = %1.FUNDO")
        .arg(account);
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

constexpr int kOpeningBank = 0;
constexpr int kOpeningCash = 1;
constexpr int kOpeningWithoutRegister = 2;
constexpr int kOpeningRefused = 3;
} // namespace

SqlText SaldoInicialFile::recordSource() const
{
    const bool cnpj = m_s.cnpj;
    QString details =
        QStringLiteral("SELECT CASE WHEN A.CONTA IS NULL THEN %1 WHEN A.BALCO IS NULL%4 THEN %2"
                       " WHEN A.DTLAN >= :INICIOSEGUINTE THEN %2"
                       " WHEN A.BALCO LIKE '3111%' THEN %3 ELSE %5 END AS ESPECIE,"
                       " W.CONTA AS CONTA_W, W.SALDOINICIAL, A.EMPRESA, A.CONTA, A.AGENCIA, A.BANCO, A.BALCO,"
                       " IIF(A.DTLAN >= :INICIOSEGUINTE, CAST(A.DTLAN AS DATE), NULL) AS ABERTURA_POSTERIOR,"
                       " {TIPO} AS TIPOCONTA")
            .arg(kOpeningWithoutRegister)
            .arg(kOpeningRefused)
            .arg(kOpeningCash)
            .arg(QStringLiteral(" OR ") + withoutEntity(cnpj, QStringLiteral("A")))
            .arg(kOpeningBank);
    details += cnpj ? QStringLiteral(", E.EMPRESA AS EMPRESA_E, E.CGC AS CGCEMP, C.CGC AS CGCFDO")
                    : QStringLiteral(", A.EMPRESA AS EMPRESA_E");
    details += QStringLiteral(" FROM DESCON_DETALHE W LEFT JOIN DESCON A ON A.CONTA = W.CONTA");
    if (cnpj)
        details += entityAndFundJoins(QStringLiteral("A"));
    details += QStringLiteral(" WHERE A.CONTA IS NULL OR ((A.DTLAN IS NULL OR A.DTLAN < :DIASEGUINTE"
                              " OR A.DTLAN >= :INICIOSEGUINTE)"
                              " AND A.DATA_ENCERRA IS NULL AND (")
               + ofTheRunOrWithoutEntity(cnpj, QStringLiteral("A")) + QStringLiteral("))");

    auto record = [](const QString& value) {
        return QStringLiteral("IIF(K.ESPECIE IN (%1, %2), %3, NULL)")
            .arg(QString::number(kOpeningBank), QString::number(kOpeningCash), value);
    };
    QStringList columns{
        QStringLiteral("K.ESPECIE"),
        QStringLiteral("IIF(K.ESPECIE IN (%1, %2), CAST(COALESCE(K.CONTA, K.CONTA_W) AS VARCHAR(20)), NULL) AS CONTA_SALDO")
            .arg(kOpeningWithoutRegister)
            .arg(kOpeningRefused),
        QStringLiteral("IIF(K.ESPECIE = %1, CAST(K.CONTA_W AS VARCHAR(20)), NULL) AS SEM_CONTA").arg(kOpeningWithoutRegister),
        QStringLiteral("IIF(K.ESPECIE = %1 AND K.BALCO IS NULL, 1, 0) AS SEM_BALCO").arg(kOpeningRefused),
        QStringLiteral("IIF(K.ESPECIE = %1, K.ABERTURA_POSTERIOR, NULL) AS ABERTURA_POSTERIOR").arg(kOpeningRefused),
        QStringLiteral("IIF(K.ESPECIE = %1 AND K.EMPRESA_E IS NULL, COALESCE(CAST(K.EMPRESA AS VARCHAR(20)), ''),"
                       " NULL) AS SEM_ENTIDADE")
            .arg(kOpeningRefused),
        record(QStringLiteral("K.EMPRESA")) + QStringLiteral(" AS EMPRESA"),
        QStringLiteral("IIF(K.ESPECIE = %1, K.CONTA, IIF(K.ESPECIE = %2, CAST('000000000000' AS VARCHAR(12)), NULL))"
                       " AS CONTA")
            .arg(kOpeningBank)
            .arg(kOpeningCash),
        record(QStringLiteral("K.AGENCIA")) + QStringLiteral(" AS AGENCIA"),
        record(QStringLiteral("K.BANCO")) + QStringLiteral(" AS BANCO"),
        record(QStringLiteral("K.TIPOCONTA")) + QStringLiteral(" AS TIPOCONTA"),
    };
    QString order = QStringLiteral("ESPECIE, CONTA_SALDO, EMPRESA, CONTA, AGENCIA, BANCO, TIPOCONTA");
    if (cnpj) {
        columns << record(QStringLiteral("K.CGCEMP")) + QStringLiteral(" AS CGCEMP")
                << record(QStringLiteral("K.CGCFDO")) + QStringLiteral(" AS CGCFDO");
        order += QStringLiteral(", CGCEMP, CGCFDO");
    }
    QStringList groupBy;
    for (qsizetype i = 1; i <= columns.size(); ++i)
        groupBy << QString::number(i);
    columns << QStringLiteral("SUM(ROUND(K.SALDOINICIAL, 2)) AS SALDOINICIAL");
    SqlText t(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + details
              + QStringLiteral(") K GROUP BY ") + groupBy.join(QLatin1Char(',')) + QStringLiteral(" ORDER BY ") + order);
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
    else if (row.value(QStringLiteral("SEM_BALCO")).asInt() == 1)
        out.fail(id,
                 QStringLiteral("%1: A CONTA BANCÁRIA NÃO TEM CONTA CONTÁBIL, E NÃO SE SABE SE É CAIXA OU BANCO; O "
                                "REGISTRO NÃO FOI GRAVADO")
                     .arg(movimento),
                 QStringLiteral("INFORME A CONTA CONTÁBIL NO CADASTRO DA CONTA BANCÁRIA %1.").arg(conta), valor);
    else
        MissingRegisters::refuse(row, out, id, movimento, valor);
}

// =============================================== SaldoMensal, SaldoMensalCo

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
    {2026, 2026, {kMonthly2024, false, TypeCodes::Prefix, BalanceType::Detail, true, false, false}},
    {2024, 2025, {kMonthly2024, false, TypeCodes::Prefix, BalanceType::DetailOrAccount, true, false, false}},
    {2023, 2023, {kMonthly2020, false, TypeCodes::Prefix, BalanceType::DetailOrAccount, true, false, false}},
    {2022, 2022, {kMonthly2020, false, TypeCodes::Exact2022, BalanceType::DetailOrAccount, true, true, false}},
    {2020, 2021, {kMonthly2020, false, TypeCodes::Exact2020, BalanceType::Detail, false, true, false}},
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
        numero("banco", 3, "BANCO", KeyField),
        numero("agencia", 6, "AGENCIA", KeyField),
        numero("conta", 13, "CONTA", KeyField),
        literal("tipo de conta", 1, "TIPOCONTA", KeyField),
        numero("grupo da fonte", 3, "FONGRUPO", KeyField),
        numero("complementar", 4, "FONCODIGO", KeyField),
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
        numero("complementar", 4, "FONCODIGO", KeyField),
        valorOuComSinal("saldo", "VALOR", SumField, signedMoney),
        cnpj("cnpj", "CGC", KeyField),
    };
}

const RecordLayout& cashRecordOf(const BalanceSettings& s)
{
    static const RecordLayout until2021 = cashRecord(false, true);
    static const RecordLayout in2022 = cashRecord(true, true);
    static const RecordLayout since2023 = cashRecord(true, false);
    static const RecordLayout byCodeSigned = byCodeCashRecord(true);
    static const RecordLayout byCode = byCodeCashRecord(false);
    if (s.byCode)
        return s.signedMoney ? byCodeSigned : byCode;
    if (!s.cnpj)
        return until2021;
    return s.signedMoney ? in2022 : since2023;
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
    static const RecordLayout until2021 = balanceRecord(QStringLiteral("VALOR"), false, true);
    static const RecordLayout in2022 = balanceRecord(QStringLiteral("VALOR"), true, true);
    static const RecordLayout since2023 = balanceRecord(QStringLiteral("VALOR"), true, false);
    static const RecordLayout byCodeSigned = byCodeRecord(true);
    static const RecordLayout byCode = byCodeRecord(false);
    if (m_s.byCode)
        return m_s.signedMoney ? byCodeSigned : byCode;
    if (!m_s.cnpj)
        return until2021;
    return m_s.signedMoney ? in2022 : since2023;
}

SqlText MonthlyBalanceFile::recordSource() const
{
    const bool cnpj = m_s.cnpj;
    const bool byCode = m_s.byCode;
    const bool perType = m_s.oncePerTypeCode;
    // Up to 2021 only the open details of an account count.
    const bool openDetails = !byCode && !cnpj;
    const QString tipo = m_s.type == BalanceType::Detail && !perType
                             ? typeCode(QStringLiteral("W.BALCO_TCE"), m_s.codes)
                             : typeCodeOfDetailOrAccount(m_s.codes);
    // The balance lines one by one, each with what it belongs to. A bank
    // account's line is repeated for each of its details (for each type
    // code of them where the balance is summed once per type), as the
    // records are made distinct (or summed) afterwards; every other line
    // comes once, as its amount is summed.
    const QString bankAccount = QStringLiteral(" AND B.DATA_ENCERRA IS NULL AND B.BALCO NOT LIKE '3111%'");
    // The entity is read before the details, so that the balance of an
    // account without entity comes once, not once per detail.
    const QString entityMissing = withoutEntity(cnpj, QStringLiteral("B"));
    const QString whenWithoutEntity = QStringLiteral(" WHEN %1 THEN %2").arg(entityMissing).arg(kBalanceWithoutEntity);
    QString lines =
        QStringLiteral("SELECT CASE WHEN B.CONTA IS NULL THEN %1 WHEN B.BALCO IS NULL THEN %4 WHEN B.BALCO LIKE '3111%' THEN"
                       " %2"
                       " WHEN B.DATA_ENCERRA IS NULL AND B.BALCO NOT LIKE '3111%' THEN CASE%5 WHEN W.CONTA IS NOT NULL"
                       " THEN %3 WHEN NOT EXISTS (SELECT 1 FROM DESCON_DETALHE X WHERE X.CONTA = B.CONTA) THEN %1"
                       " END END AS ESPECIE, A.CONTA AS CONTA_A, A.SALDO, B.EMPRESA, B.CONTA, B.AGENCIA, B.BANCO,"
                       " {TIPO} AS TIPOCONTA")
            .arg(kBalanceWithoutRegister)
            .arg(QStringLiteral("CASE%1 ELSE %2 END").arg(whenWithoutEntity).arg(kCashBalance))
            .arg(kBankBalance)
            .arg(kBalanceWithoutLedgerAccount)
            .arg(whenWithoutEntity);
    if (byCode)
        lines += QStringLiteral(", B.FONGRUPO, B.FONCODIGO");
    if (cnpj)
        lines += QStringLiteral(", E.CGC AS CGCEMP, C.CGC AS CGCFDO");
    // An account's statement balance line once: the procedure giving the
    // same line twice tells one balance, which a record or the cash sum
    // must not count twice.
    lines += QStringLiteral(" FROM (SELECT DISTINCT CONTA, GRUPO, SALDO FROM CONCILIA(:DATAFINAL) WHERE GRUPO = 0) A"
                            " LEFT JOIN DESCON B ON B.CONTA = A.CONTA");
    if (cnpj)
        lines += QStringLiteral(" LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = B.EMPRESA LEFT JOIN {REGISTRO:CADFUNDO} C ON C.FUNDO = B.FUNDO");
    lines += QStringLiteral(" LEFT JOIN DESCON_DETALHE W ON W.CONTA = B.CONTA") + bankAccount;
    lines += QStringLiteral(" AND NOT ") + entityMissing;
    if (openDetails)
        lines += QStringLiteral(" AND W.DATA_ENCERRA IS NULL");
    // Once per type code: the first detail (by its code) of each type.
    if (perType)
        lines += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM DESCON_DETALHE V WHERE V.CONTA = W.CONTA"
                                " AND V.CONTAD < W.CONTAD AND {TIPOV} = {TIPO})");
    // An account that is not registered, or whose entity is not, belongs to
    // no run's entity: its balance is refused in every entity's run.
    lines += QStringLiteral(" WHERE A.GRUPO = 0 AND (B.CONTA IS NULL OR ") + entityMissing
             + QStringLiteral(" OR (1 = 1{ENTIDADES}))");

    auto of = [](int especie, const QString& value) {
        return QStringLiteral("IIF(K.ESPECIE = %1, %2, NULL)").arg(QString::number(especie), value);
    };
    QStringList columns{
        QStringLiteral("K.ESPECIE"),
        QStringLiteral("IIF(K.ESPECIE IN (%1, %2, %3), CAST(COALESCE(K.CONTA, K.CONTA_A) AS VARCHAR(20)), NULL) AS CONTA_SALDO")
            .arg(kBalanceWithoutRegister)
            .arg(kBalanceWithoutLedgerAccount)
            .arg(kBalanceWithoutEntity),
        of(kBalanceWithoutEntity, QStringLiteral("K.EMPRESA")) + QStringLiteral(" AS EMPRESA_SALDO"),
        QStringLiteral("IIF(K.ESPECIE = %1 AND K.CONTA IS NULL, CAST(K.CONTA_A AS VARCHAR(20)), NULL) AS SEM_CONTA")
            .arg(kBalanceWithoutRegister),
        QStringLiteral("IIF(K.ESPECIE = %1 AND K.CONTA IS NOT NULL, CAST(K.CONTA AS VARCHAR(20)), NULL) AS SEM_DETALHE")
            .arg(kBalanceWithoutRegister),
        of(kBankBalance, QStringLiteral("K.EMPRESA")) + QStringLiteral(" AS EMPRESA"),
        of(kBankBalance, perType ? QStringLiteral("RIGHT('0000000000000'||K.CONTA,13)") : QStringLiteral("K.CONTA"))
            + QStringLiteral(" AS CONTA"),
        of(kBankBalance, QStringLiteral("K.AGENCIA")) + QStringLiteral(" AS AGENCIA"),
        of(kBankBalance, QStringLiteral("K.BANCO")) + QStringLiteral(" AS BANCO"),
        of(kBankBalance, QStringLiteral("K.TIPOCONTA")) + QStringLiteral(" AS TIPOCONTA"),
    };
    QString order = QStringLiteral("ESPECIE, CONTA_SALDO, EMPRESA, CONTA, AGENCIA, BANCO");
    if (byCode) {
        // The complementary code as a number (a blank one is no code,
        // written as zeros, rather than a failed conversion of the whole
        // query); the cash lines' codes as they are, formatted when summed.
        columns << of(kBankBalance, QStringLiteral("K.FONGRUPO")) + QStringLiteral(" AS FONGRUPO")
                << of(kBankBalance, QStringLiteral("CAST(NULLIF(TRIM(K.FONCODIGO), '') AS INTEGER)"))
                       + QStringLiteral(" AS FONCODIGO")
                << of(kCashBalance, QStringLiteral("K.FONGRUPO")) + QStringLiteral(" AS CAIXA_FONGRUPO")
                << of(kCashBalance, QStringLiteral("K.FONCODIGO")) + QStringLiteral(" AS CAIXA_FONCODIGO");
        order += QStringLiteral(", FONGRUPO, FONCODIGO");
    }
    if (cnpj)
        columns << of(kBankBalance, QStringLiteral("K.CGCEMP")) + QStringLiteral(" AS CGCEMP")
                << of(kBankBalance, QStringLiteral("K.CGCFDO")) + QStringLiteral(" AS CGCFDO");
    // A record's amount: each distinct balance line of the account, or the
    // lines summed per type code.
    if (!perType)
        columns << of(kBankBalance, QStringLiteral("CAST(COALESCE(K.SALDO,0) AS NUMERIC(14,2))"))
                       + QStringLiteral(" AS VALOR");
    const qsizetype grouped = columns.size();
    if (perType)
        columns << QStringLiteral("CAST(COALESCE(SUM(ROUND(K.SALDO, 2)),0) AS NUMERIC(14,2)) AS VALOR");
    // The other lines' amount: their sum per account, or per cash key.
    columns << QStringLiteral("CAST(SUM(ROUND(K.SALDO, 2)) AS NUMERIC(18,2)) AS SOMA");
    QStringList groupBy;
    for (qsizetype i = 1; i <= grouped; ++i)
        groupBy << QString::number(i);

    SqlText t(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + lines
              + QStringLiteral(") K WHERE K.ESPECIE IS NOT NULL GROUP BY ") + groupBy.join(QLatin1Char(','))
              + QStringLiteral(" ORDER BY ") + order);
    t.fill(QStringLiteral("TIPO"), tipo);
    if (perType)
        t.fill(QStringLiteral("TIPOV"), typeCodeOfDetailOrAccount(m_s.codes, QStringLiteral("V")));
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
    m_twoTypes = accountsOfTwoTypes(host(), tipo, !m_s.byCode && !m_s.cnpj);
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
    const QString conta = row.value(QStringLiteral("CONTA_SALDO")).asString().trimmed();
    if (especie == kBalanceWithoutEntity) {
        const QString empresa = text(row.value(QStringLiteral("EMPRESA_SALDO"))).trimmed();
        out.fail(QStringLiteral("CONTA: ") + conta,
                 QStringLiteral("O SALDO DA CONTA BANCÁRIA %1: A ENTIDADE %2 DA CONTA BANCÁRIA NÃO ESTÁ NO "
                                "CADASTRO DE ENTIDADES; O REGISTRO NÃO FOI GRAVADO")
                     .arg(conta, empresa.isEmpty() ? QStringLiteral("(NÃO INFORMADA)") : empresa),
                 QStringLiteral("CADASTRE A ENTIDADE, OU INFORME UMA ENTIDADE CADASTRADA NA CONTA BANCÁRIA %1.").arg(conta), valor);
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
    // The cash accounts follow the bank accounts, never alone (and a run of
    // cash lines alone has generated nothing).
    if (!m_hadRows) {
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
        output().writeRecord(cashRecordOf(m_s), row);
    }
    output().rowDone();
}

// ======================================================== ConciliacaoBancaria

struct ConciliacaoBancariaFile::Settings {
    FileEdition file;
    TypeCodes codes;
    bool cnpj;
    bool signedMoney;
};

namespace {

const FileEdition kReconciliation2020{"28. CONCILIACAOBANCARIA"};
const FileEdition kReconciliation2024{"27. CONCILIACAOBANCARIA"};

const YearTable<ConciliacaoBancariaFile::Settings> kReconciliation{"GerarConciliacaoBancaria", {
    {2024, 2026, {kReconciliation2024, TypeCodes::Prefix, true, false}},
    {2023, 2023, {kReconciliation2020, TypeCodes::Prefix, true, false}},
    {2022, 2022, {kReconciliation2020, TypeCodes::Exact2022, true, true}},
    {2020, 2021, {kReconciliation2020, TypeCodes::Exact2020, false, true}},
}};

RecordLayout reconciliationRecord(bool cnpj, bool signedMoney)
{
    return {
        unidadeGestora("unidade gestora", KeyField),
        numero("conta", 13, "CONTA", KeyField),
        numero("agencia", 6, "AGENCIA", KeyField),
        numero("banco", 3, "BANCO", KeyField),
        numero("sequencial", 8, "SEQUENCIAL", KeyField),
        literal("tipo de registro", 1, "GRUPO"),
        literal("descricao", 150, "NOME"),
        data("data", "DTLAN"),
        literal("documento", 6, "CHEQN"),
        constante("zeros", "00000000000"),
        valorOuComSinal("valor", "VALOR", NoMark, signedMoney),
        literal("tipo de conta", 1, "TIPOCONTA", KeyField),
        lastField(cnpj),
    };
}

} // namespace

ConciliacaoBancariaFile::ConciliacaoBancariaFile(GeneratorDataModule& dm)
    : CourtFileWriter(dm, kReconciliation.at(dm.year()).file), m_s(kReconciliation.at(dm.year())) {}

std::vector<int> ConciliacaoBancariaFile::years()
{
    return kReconciliation.years();
}

const RecordLayout& ConciliacaoBancariaFile::record() const
{
    static const RecordLayout until2021 = reconciliationRecord(false, true);
    static const RecordLayout in2022 = reconciliationRecord(true, true);
    static const RecordLayout since2023 = reconciliationRecord(true, false);
    if (!m_s.cnpj)
        return until2021;
    return m_s.signedMoney ? in2022 : since2023;
}

// What a line of the reconciliation is to the file: an item or statement
// balance line of a record, or the pending items (groups 1 to 4) no record
// can hold, summed per account and refused by it: of an account that is not
// registered (whatever its entity: the bank, branch and entity are the
// register's), of an open account of the run's entities, entered by the
// period's end, without any detail (the type is the detail's; an account
// whose details are all closed is left out on purpose, as a closed account
// is), and of an open account without entity: naming none, or from 2022
// (the records carry the entity's CNPJ) one missing from the entities'
// register (no run's entity owns them: every run names them). One statement reads the host's
// reconciliation once for all of them: the procedure computes every
// account's reconciliation of the day, and a statement per kind ran it once
// per kind.
namespace {
constexpr int kReconciliationLine = 0;
constexpr int kItemsWithoutRegister = 1;
constexpr int kItemsWithoutDetail = 2;
constexpr int kItemsWithoutEntity = 3;
} // namespace

SqlText ConciliacaoBancariaFile::recordSource() const
{
    const bool cnpj = m_s.cnpj;
    // The account's type comes from its first open detail (an account of
    // two types is refused), so that no join repeats an item and two equal
    // items of one account (two fees of one day) are both written; it is
    // looked up by the account's key, where a join to the detail whose key
    // is a sub-select's read the details twice for every line.
    QString lines =
        QStringLiteral("SELECT CASE WHEN B.CONTA IS NULL THEN IIF(A.GRUPO > 0, %1, NULL)%4"
                       " WHEN EXISTS (SELECT 1 FROM DESCON_DETALHE X WHERE X.CONTA = B.CONTA AND X.DATA_ENCERRA IS NULL)"
                       " THEN %2"
                       " WHEN A.GRUPO > 0 AND NOT EXISTS (SELECT 1 FROM DESCON_DETALHE X WHERE X.CONTA = B.CONTA) THEN %3"
                       " END AS ESPECIE, A.CONTA AS CONTA_A, A.GRUPO AS GRUPO_A, A.NOME, A.DTLAN AS DTLAN_A, A.CHEQN,"
                       " A.CREDI, A.DEBIT, A.SALDO AS SALDO_A, B.EMPRESA, B.CONTA, B.BALCO, B.AGENCIA, B.BANCO,"
                       " (SELECT FIRST 1 {TIPO} FROM DESCON_DETALHE X WHERE X.CONTA = B.CONTA AND X.DATA_ENCERRA IS NULL"
                       " ORDER BY X.CONTAD) AS TIPOCONTA")
            .arg(kItemsWithoutRegister)
            .arg(kReconciliationLine)
            .arg(kItemsWithoutDetail)
            .arg(QStringLiteral(" WHEN %1 THEN IIF(A.GRUPO > 0, %2, NULL)")
                     .arg(withoutEntity(cnpj, QStringLiteral("B")))
                     .arg(kItemsWithoutEntity));
    if (cnpj)
        lines += QStringLiteral(", E.CGC AS CGCEMP, C.CGC AS CGCFDO");
    lines += QStringLiteral(" FROM CONCILIA(:DATAFINAL) A LEFT JOIN DESCON B ON B.CONTA = A.CONTA");
    if (cnpj)
        lines += entityAndFundJoins(QStringLiteral("B"));
    // An account without the date it was registered (DT_INSERIR) that has
    // pending items is one of the period's, as an account without its
    // opening date is in the opening balances.
    lines += QStringLiteral(" WHERE A.GRUPO >= 0 AND A.GRUPO <= 4 AND (B.CONTA IS NULL OR (B.DATA_ENCERRA IS NULL"
                            " AND (B.DT_INSERIR IS NULL OR B.DT_INSERIR < :DIASEGUINTE) AND (")
             + ofTheRunOrWithoutEntity(cnpj, QStringLiteral("B")) + QStringLiteral(")))");

    auto of = [](const QString& value) {
        return QStringLiteral("IIF(K.ESPECIE = %1, %2, NULL)").arg(QString::number(kReconciliationLine), value);
    };
    // The pending items (groups 1 to 4) with their amount and balance, the
    // statement balance line (group 0) written as zero.
    QStringList columns{
        QStringLiteral("K.ESPECIE"),
        of(QStringLiteral("K.EMPRESA")) + QStringLiteral(" AS EMPRESA"),
        of(QStringLiteral("K.CONTA")) + QStringLiteral(" AS CONTA"),
        of(QStringLiteral("CASE K.GRUPO_A WHEN 0 THEN '1' WHEN 1 THEN '2' WHEN 2 THEN '5' WHEN 3 THEN '3' WHEN 4 THEN '4' END"))
            + QStringLiteral(" AS GRUPO"),
        of(QStringLiteral("K.NOME")) + QStringLiteral(" AS NOME"),
        of(QStringLiteral("COALESCE(K.DTLAN_A, CAST(:DATAFINAL AS DATE))")) + QStringLiteral(" AS DTLAN"),
        of(QStringLiteral("K.CHEQN")) + QStringLiteral(" AS CHEQN"),
        of(QStringLiteral("CAST(IIF(K.GRUPO_A = 0, 0, COALESCE(K.CREDI,0)+COALESCE(K.DEBIT,0)) AS NUMERIC(14,2))"))
            + QStringLiteral(" AS VALOR"),
        of(QStringLiteral("CAST(IIF(K.GRUPO_A = 0, 0, COALESCE(K.SALDO_A,0)) AS NUMERIC(14,2))")) + QStringLiteral(" AS SALDO"),
        of(QStringLiteral("K.BALCO")) + QStringLiteral(" AS BALCO"),
        of(QStringLiteral("K.AGENCIA")) + QStringLiteral(" AS AGENCIA"),
        of(QStringLiteral("K.BANCO")) + QStringLiteral(" AS BANCO"),
        of(QStringLiteral("K.TIPOCONTA")) + QStringLiteral(" AS TIPOCONTA"),
        QStringLiteral("IIF(K.ESPECIE <> %1, CAST(COALESCE(K.CONTA, K.CONTA_A) AS VARCHAR(20)), NULL) AS CONTA_ITENS")
            .arg(kReconciliationLine),
        QStringLiteral("IIF(K.ESPECIE = %1, CAST(K.CONTA_A AS VARCHAR(20)), NULL) AS SEM_CONTA").arg(kItemsWithoutRegister),
        QStringLiteral("IIF(K.ESPECIE = %1, CAST(K.CONTA AS VARCHAR(20)), NULL) AS SEM_DETALHE").arg(kItemsWithoutDetail),
        QStringLiteral("IIF(K.ESPECIE = %1, CAST(COALESCE(CAST(K.EMPRESA AS VARCHAR(20)), '') AS VARCHAR(20)), NULL)"
                       " AS SEM_ENTIDADE")
            .arg(kItemsWithoutEntity),
        // The items no record holds, summed per account: the first line of
        // each such account carries the sum.
        QStringLiteral("CAST(SUM(ROUND(IIF(K.ESPECIE = %1, 0, ABS(COALESCE(K.CREDI,0)+COALESCE(K.DEBIT,0))), 2))"
                       " OVER (PARTITION BY K.ESPECIE, K.CONTA_A) AS NUMERIC(18,2)) AS VALOR_ITENS")
            .arg(kReconciliationLine),
        QStringLiteral("ROW_NUMBER() OVER (PARTITION BY K.ESPECIE, K.CONTA_A) AS LINHA_CONTA"),
    };
    if (cnpj)
        columns << of(QStringLiteral("K.CGCEMP")) + QStringLiteral(" AS CGCEMP")
                << of(QStringLiteral("K.CGCFDO")) + QStringLiteral(" AS CGCFDO");
    SqlText t(QStringLiteral("SELECT * FROM (SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM (")
              + lines
              + QStringLiteral(") K WHERE K.ESPECIE IS NOT NULL) L WHERE L.ESPECIE = %1 OR (L.LINHA_CONTA = 1 AND"
                               " L.VALOR_ITENS <> 0)"
                               " ORDER BY IIF(L.ESPECIE = %1, 0, 1), L.CONTA_ITENS, L.EMPRESA, L.CONTA, L.DTLAN, L.GRUPO DESC")
                    .arg(kReconciliationLine));
    t.fill(QStringLiteral("TIPO"), typeCode(QStringLiteral("X.BALCO_TCE"), m_s.codes));
    t.fillEntities(QStringLiteral("ENTIDADES"), QStringLiteral("B"), run());
    t.bindPeriod(run());
    return t;
}

void ConciliacaoBancariaFile::prepare()
{
    m_twoTypes = accountsOfTwoTypes(host(), typeCode(QStringLiteral("W.BALCO_TCE"), m_s.codes), true);
}

void ConciliacaoBancariaFile::checkRow(const Query& row, RowOutcome& out)
{
    if (row.value(QStringLiteral("ESPECIE")).asInt() != kReconciliationLine) {
        // Each account's items no record holds are logged by the account
        // and their amount, so that the file is refused instead of sent
        // short of them.
        out.skip();
        refuseBalanceWithoutRegister(row, out, row.value(QStringLiteral("CONTA_ITENS")).asString().trimmed(),
                                     row.value(QStringLiteral("VALOR_ITENS")).asDecimal(),
                                     QStringLiteral("OS ITENS PENDENTES DA CONCILIAÇÃO"),
                                     "A CONTA BANCÁRIA NÃO TEM DETALHAMENTO, E O TIPO DE CONTA DOS ITENS NÃO PODE SER "
                                     "DADO; OS REGISTROS NÃO FORAM GRAVADOS");
        return;
    }
    // Each item's amount, without its sign where the file writes none.
    const DbValue& item = row.value(QStringLiteral("VALOR"));
    const Decimal valor = item.isNull() ? Decimal() : item.asDecimal();
    refuseAccountOfTwoTypes(m_twoTypes, m_logged, row, out, m_s.signedMoney || !valor.isNegative() ? valor : -valor, true);
    if (out.skipped())
        return;
    if (text(row.value(QStringLiteral("BALCO"))).startsWith(QLatin1String("3111")))
        out.set(QStringLiteral("CONTA"), DbValue(QStringLiteral("0000000000000")));
    const QString nome = LimpaTexto(text(row.value(QStringLiteral("NOME"))));
    out.set(QStringLiteral("NOME"), DbValue(nome.isEmpty() ? QStringLiteral("SEM DESCRICAO") : nome));
    const DbValue data = row.value(QStringLiteral("DTLAN"));
    out.set(QStringLiteral("DTLAN"), DbValue(data.isNull() || !data.asDate().isValid() ? run().dataFinal : data.asDate()));
    const QString cheque = text(row.value(QStringLiteral("CHEQN"))).trimmed();
    out.set(QStringLiteral("CHEQN"), DbValue(cheque.isEmpty() ? QStringLiteral("000000") : FormataNumero(cheque, 6).left(6)));
    // The statement balance line carries its balance column, the items
    // their amount.
    const QString grupo = text(row.value(QStringLiteral("GRUPO")));
    out.set(QStringLiteral("VALOR"),
            row.value(grupo == QLatin1String("1") ? QStringLiteral("SALDO") : QStringLiteral("VALOR")));
    out.set(QStringLiteral("SEQUENCIAL"), DbValue(QString::number(++m_sequence)));
}

// ============================================ MovimentacaoEntreContasBancarias

struct MovimentacaoEntreContasFile::Settings {
    FileEdition file;
};

namespace {

const YearTable<MovimentacaoEntreContasFile::Settings> kTransfers{"GerarMovimentacaoEntreContasBancarias", {
    {2025, 2026, {{"59. MOVIMENTACAOCONTABANCARIA"}}},
}};

} // namespace

MovimentacaoEntreContasFile::MovimentacaoEntreContasFile(GeneratorDataModule& dm)
    : CourtFileWriter(dm, kTransfers.at(dm.year()).file), m_s(kTransfers.at(dm.year())) {}

std::vector<int> MovimentacaoEntreContasFile::years()
{
    return kTransfers.years();
}

const RecordLayout& MovimentacaoEntreContasFile::record() const
{
    static const RecordLayout r{
        unidadeGestora("unidade gestora", KeyField),
        numero("banco de origem", 3, "BANCO_O", KeyField),
        numero("agencia de origem", 6, "AGENCIA_O", KeyField),
        numero("conta de origem", 13, "CONTA_O", KeyField),
        numero("tipo da conta de origem", 1, "TIPO_O", KeyField),
        numero("banco de destino", 3, "BANCO_D", KeyField),
        numero("agencia de destino", 6, "AGENCIA_D", KeyField),
        numero("conta de destino", 13, "CONTA_D", KeyField),
        numero("tipo da conta de destino", 1, "TIPO_D", KeyField),
        valor("valor", "VALOR"),
        data("data", "DTLAN", KeyField),
        literal("numero da transferencia", 7, firstDigits(QStringLiteral("NTRANSF"), 7), KeyField),
    };
    return r;
}

SqlText MovimentacaoEntreContasFile::recordSource() const
{
    // The bank, branch and type of both accounts are their registers': a
    // transfer whose account row is gone keeps its row and names the
    // account missing (SEM_CONTA_ORIGEM, SEM_CONTA_DESTINO), so that it is
    // refused instead of left out. The run is chosen by the origin's
    // entity; an origin that is not registered, or names no entity, has
    // none, and every run names it (SEM_ENTIDADE).
    SqlText t(QStringLiteral(
        "SELECT DO.EMPRESA, T.NTRANSF, T.DTLAN, T.VALOR, DO.BANCO BANCO_O, DO.AGENCIA AGENCIA_O,"
        " RIGHT('0000000000000'||DO.CONTA,13) AS CONTA_O, {TIPOO} AS TIPO_O,"
        " DD.BANCO BANCO_D, DD.AGENCIA AGENCIA_D, RIGHT('0000000000000'||DD.CONTA,13) AS CONTA_D, {TIPOD} AS TIPO_D,"
        " IIF(DO.CONTA IS NULL, COALESCE(T.CONTAORIGEM, ''), NULL) AS SEM_CONTA_ORIGEM,"
        " IIF(DD.CONTA IS NULL, COALESCE(T.CONTADESTINO, ''), NULL) AS SEM_CONTA_DESTINO,"
        " IIF(DO.CONTA IS NOT NULL AND DO.EMPRESA IS NULL, '', NULL) AS SEM_ENTIDADE"
        " FROM TRANSFERENCIA T LEFT JOIN DESCON DO ON DO.CONTA = T.CONTAORIGEM"
        " LEFT JOIN DESCON DD ON DD.CONTA = T.CONTADESTINO"
        " WHERE (T.VALOR <> 0){ENTIDADES} AND (T.DTLAN >= :DATAINICIAL AND T.DTLAN < :DIASEGUINTE)"
        " ORDER BY T.NTRANSF"));
    t.fill(QStringLiteral("TIPOO"), typeCode(QStringLiteral("DO.BALCO_TCE"), TypeCodes::Prefix));
    t.fill(QStringLiteral("TIPOD"), typeCode(QStringLiteral("DD.BALCO_TCE"), TypeCodes::Prefix));
    t.fill(QStringLiteral("ENTIDADES"),
           run().wConsolidado ? QString()
                              : QStringLiteral(" AND (") + entityInList(QStringLiteral("DO.EMPRESA"), run().empresas, t.params)
                                    + QStringLiteral(" OR DO.CONTA IS NULL OR DO.EMPRESA IS NULL) "));
    t.bindPeriod(run());
    return t;
}

void MovimentacaoEntreContasFile::explainRepeatedKey(RepeatedKey& refused)
{
    if (refused.misfit && refused.row)
        refused.valor = refused.row->value(QStringLiteral("VALOR")).asDecimal();
}

void MovimentacaoEntreContasFile::checkRow(const Query& row, RowOutcome& out)
{
    const QString numero = text(row.value(QStringLiteral("NTRANSF"))).trimmed();
    const QString data = row.value(QStringLiteral("DTLAN")).asDate().toString(QStringLiteral("dd/MM/yyyy"));
    MissingRegisters::refuse(row, out, QStringLiteral("TRANSFERÊNCIA: ") + numero,
                             QStringLiteral("A TRANSFERÊNCIA %1 DE %2").arg(numero, data),
                             row.value(QStringLiteral("VALOR")).asDecimal());
}

} // namespace bank
