#include "generation/files/bank/BankFiles.h"

#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/RunVariables.h"
#include "generation/files/Fields.h"
#include "platform/db/Query.h"
#include "platform/text/BrazilianFormat.h"

namespace bank {

using namespace funcoes_tce;
using namespace Fields;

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
    {2024, kLastLayoutYear, {kReconciliation2024, TypeCodes::Prefix, true, false}},
    {2023, 2023, {kReconciliation2020, TypeCodes::Prefix, true, false}},
    {2022, 2022, {kReconciliation2020, TypeCodes::Exact2022, true, true}},
    {kFirstLayoutYear, 2021, {kReconciliation2020, TypeCodes::Exact2020, false, true}},
}};

RecordLayout reconciliationRecord(bool cnpj, bool signedMoney)
{
    return {
        unidadeGestora("unidade gestora", KeyField),
        numero("conta", 13, "CONTA", KeyField | ZeroKeyField),
        numero("agencia", 6, "AGENCIA", KeyField | ZeroKeyField),
        numero("banco", 3, "BANCO", KeyField | ZeroKeyField),
        numero("sequencial", 8, "SEQUENCIAL", KeyField),
        literal("tipo de registro", 1, "GRUPO"),
        texto("descricao", 150, "NOME"),
        data("data", "DTLAN"),
        literal("documento", 6, "CHEQN"),
        constante("zeros", "00000000000"),
        valorOuComSinal("valor", "VALOR", AmountField, signedMoney),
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
// whose details are all closed has no type either), of an account the
// register says is closed by the period's last day (DATA_ENCERRA: items
// still pending in the reconciliation of an account closed are money the
// court would be told it no longer holds; they were left out, and the file
// ended "Gerado com Sucesso"), of an open account of the run's entities registered after the
// period's end (DT_INSERIR: the court is told of an account by the
// register of the period it was entered in, so its items of an earlier
// period have no account to go under; they were left out, and the file
// ended "Gerado com Sucesso"), and of an open account without entity:
// naming none, or from 2022
// (the records carry the entity's CNPJ) one missing from the entities'
// register (no run's entity owns them: every run names them). One statement reads the host's
// reconciliation once for all of them: the procedure computes every
// account's reconciliation of the day, and a statement per kind ran it once
// per kind.
namespace {
// The kinds of a line (ESPECIE).
constexpr int kReconciliationLine = 0;
constexpr int kItemsWithoutRegister = 1;
constexpr int kItemsWithoutDetail = 2;
constexpr int kItemsWithoutEntity = 3;
constexpr int kItemsOfLaterAccount = 4;
constexpr int kItemsOfClosedAccount = 5;
constexpr int kItemsOfClosedDetails = 6;

// The lines of the host's reconciliation (A) with their account (B), each
// of one kind. The account's type comes from its first open detail (an
// account of two types is refused), so that no join repeats an item and
// two equal items of one account (two fees of one day) are both written;
// it is looked up by the account's key, where a join to the detail whose
// key is a sub-select's read the details twice for every line. The pending
// items (groups 1 to 4) come with their amount and balance, the statement
// balance line (group 0) as zero; the items no record holds are summed per
// account, the first line of each such account carrying the sum. An
// account without the date it was registered (DT_INSERIR) that has pending
// items is one of the period's, as an account without its opening date is
// in the opening balances. {DA_LINHA}: the columns of a record as the
// reconciliation's lines give them (recordColumns). {SEM_ENTIDADE} is an
// account of no run's entity (withoutEntity); from 2022 the entity's and
// fund's registers ({CADASTROS}) give the CNPJs ({CNPJ_DETALHE}).
const char* const kReconciliationSql = R"SQL(
SELECT * FROM (
SELECT K.ESPECIE, {DA_LINHA},
       IIF(K.ESPECIE = {LINHA}, CASE K.GRUPO_A WHEN 0 THEN '1' WHEN 1 THEN '2' WHEN 2 THEN '5' WHEN 3 THEN '3'
                                               WHEN 4 THEN '4' END, NULL) AS GRUPO,
       IIF(K.ESPECIE = {LINHA}, COALESCE(K.DTLAN_A, CAST(:DATAFINAL AS DATE)), NULL) AS DTLAN,
       IIF(K.ESPECIE = {LINHA}, CAST(IIF(K.GRUPO_A = 0, 0, COALESCE(K.CREDI,0)+COALESCE(K.DEBIT,0)) AS NUMERIC(14,2)),
           NULL) AS VALOR,
       IIF(K.ESPECIE = {LINHA}, CAST(IIF(K.GRUPO_A = 0, 0, COALESCE(K.SALDO_A,0)) AS NUMERIC(14,2)), NULL) AS SALDO,
       IIF(K.ESPECIE <> {LINHA}, CAST(COALESCE(K.CONTA, K.CONTA_A) AS VARCHAR(20)), NULL) AS CONTA_ITENS,
       IIF(K.ESPECIE = {SEM_CONTA}, CAST(K.CONTA_A AS VARCHAR(20)), NULL) AS SEM_CONTA,
       IIF(K.ESPECIE = {SEM_DETALHE}, CAST(K.CONTA AS VARCHAR(20)), NULL) AS SEM_DETALHE,
       IIF(K.ESPECIE = {SEM_ENTIDADE_DA_CONTA}, CAST(COALESCE(CAST(K.EMPRESA AS VARCHAR(20)), '') AS VARCHAR(20)), NULL)
           AS SEM_ENTIDADE,
       IIF(K.ESPECIE = {CADASTRADA_DEPOIS}, CAST(K.DT_INSERIR AS DATE), NULL) AS CADASTRADA_EM,
       IIF(K.ESPECIE = {ENCERRADA}, CAST(K.DATA_ENCERRA AS DATE), NULL) AS ENCERRADA_EM,
       CAST(SUM(ROUND(IIF(K.ESPECIE = {LINHA}, 0, ABS(COALESCE(K.CREDI,0)+COALESCE(K.DEBIT,0))), 2))
           OVER (PARTITION BY K.ESPECIE, K.CONTA_A) AS NUMERIC(18,2)) AS VALOR_ITENS,
       ROW_NUMBER() OVER (PARTITION BY K.ESPECIE, K.CONTA_A) AS LINHA_CONTA
  FROM (SELECT CASE WHEN B.CONTA IS NULL THEN IIF(A.GRUPO > 0, {SEM_CONTA}, NULL)
                    WHEN NOT {ABERTA_NO_PERIODO:B} THEN IIF(A.GRUPO > 0, {ENCERRADA}, NULL)
                    WHEN {SEM_ENTIDADE} THEN IIF(A.GRUPO > 0, {SEM_ENTIDADE_DA_CONTA}, NULL)
                    WHEN B.DT_INSERIR >= :DIASEGUINTE THEN IIF(A.GRUPO > 0, {CADASTRADA_DEPOIS}, NULL)
                    WHEN EXISTS (SELECT 1 FROM DESCON_DETALHE X WHERE X.CONTA = B.CONTA AND {ABERTA_NO_PERIODO:X})
                    THEN {LINHA}
                    WHEN A.GRUPO > 0 AND NOT EXISTS (SELECT 1 FROM DESCON_DETALHE X WHERE X.CONTA = B.CONTA)
                    THEN {SEM_DETALHE}
                    WHEN A.GRUPO > 0 THEN {DETALHES_ENCERRADOS}
               END AS ESPECIE,
               A.CONTA AS CONTA_A, A.GRUPO AS GRUPO_A, A.NOME, A.DTLAN AS DTLAN_A, A.CHEQN,
               A.CREDI, A.DEBIT, A.SALDO AS SALDO_A, B.EMPRESA, B.CONTA, B.BALCO, B.AGENCIA, B.BANCO, B.DT_INSERIR,
               B.DATA_ENCERRA,
               (SELECT FIRST 1 {TIPO} FROM DESCON_DETALHE X WHERE X.CONTA = B.CONTA AND {ABERTA_NO_PERIODO:X}
                 ORDER BY X.CONTAD) AS TIPOCONTA{CNPJ_DETALHE}
          FROM CONCILIA(:DATAFINAL) A
          LEFT JOIN DESCON B ON B.CONTA = A.CONTA{CADASTROS}
         WHERE A.GRUPO >= 0 AND A.GRUPO <= 4
           AND (B.CONTA IS NULL
                OR {SEM_ENTIDADE} OR (1 = 1{ENTIDADES}))) K
 WHERE K.ESPECIE IS NOT NULL) L
 WHERE L.ESPECIE = {LINHA} OR (L.LINHA_CONTA = 1 AND L.VALOR_ITENS <> 0)
 ORDER BY IIF(L.ESPECIE = {LINHA}, 0, 1), L.CONTA_ITENS, L.EMPRESA, L.CONTA, L.DTLAN, L.GRUPO DESC)SQL";
} // namespace

SqlText ConciliacaoBancariaFile::recordSource() const
{
    const bool cnpj = m_s.cnpj;
    SqlText t(kReconciliationSql);
    QStringList line{QStringLiteral("EMPRESA"), QStringLiteral("CONTA"),   QStringLiteral("NOME"),
                     QStringLiteral("CHEQN"),   QStringLiteral("BALCO"),   QStringLiteral("AGENCIA"),
                     QStringLiteral("BANCO"),   QStringLiteral("TIPOCONTA")};
    if (cnpj)
        line << QStringLiteral("CGCEMP") << QStringLiteral("CGCFDO");
    t.fill(QStringLiteral("DA_LINHA"), recordColumns(QStringLiteral("{LINHA}"), line));
    t.fill(QStringLiteral("CNPJ_DETALHE"), cnpj ? QStringLiteral(", E.CGC AS CGCEMP, C.CGC AS CGCFDO") : QString());
    t.fill(QStringLiteral("CADASTROS"), cnpj ? entityAndFundJoins(QStringLiteral("B")) : QString());
    t.fill(QStringLiteral("SEM_ENTIDADE"), withoutEntity(cnpj, QStringLiteral("B")));
    fillKinds(t, {{"LINHA", kReconciliationLine},
                  {"SEM_CONTA", kItemsWithoutRegister},
                  {"SEM_DETALHE", kItemsWithoutDetail},
                  {"SEM_ENTIDADE_DA_CONTA", kItemsWithoutEntity},
                  {"CADASTRADA_DEPOIS", kItemsOfLaterAccount},
                  {"ENCERRADA", kItemsOfClosedAccount},
                  {"DETALHES_ENCERRADOS", kItemsOfClosedDetails}});
    t.fill(QStringLiteral("TIPO"), typeCode(QStringLiteral("X.BALCO_TCE"), m_s.codes));
    t.fillEntities(QStringLiteral("ENTIDADES"), QStringLiteral("B"), run());
    t.bindPeriod(run());
    return t;
}

void ConciliacaoBancariaFile::prepare()
{
    m_twoTypes = accountsOfTwoTypes(dm(), typeCode(QStringLiteral("W.BALCO_TCE"), m_s.codes), true, run());
}

void ConciliacaoBancariaFile::checkRow(const Query& row, RowOutcome& out)
{
    const qint64 especie = row.value(QStringLiteral("ESPECIE")).asInt();
    if (especie == kItemsOfLaterAccount) {
        // The items of an account the court is not yet told of: named by
        // the account, the day it was registered and their amount, so that
        // the file is refused instead of sent without them.
        const QString conta = row.value(QStringLiteral("CONTA_ITENS")).asString().trimmed();
        const QString dia = BrazilianFormat::date(run().dataFinal);
        refuseAccountRegisteredLater(
            out, conta, QStringLiteral("OS ITENS PENDENTES DA CONCILIAÇÃO DA CONTA BANCÁRIA %1 EM %2").arg(conta, dia),
            QStringLiteral("A CONTA"), row.value(QStringLiteral("CADASTRADA_EM")).asDate(),
            QStringLiteral("ITENS NA CONCILIAÇÃO DE ") + dia, true, row.value(QStringLiteral("VALOR_ITENS")).asDecimal());
        return;
    }
    if (especie == kItemsOfClosedAccount || especie == kItemsOfClosedDetails) {
        // The items still pending of a closed account (or of one whose
        // details are all closed): named by the account and their amount.
        const QString conta = row.value(QStringLiteral("CONTA_ITENS")).asString().trimmed();
        const QString dia = BrazilianFormat::date(run().dataFinal);
        out.skip();
        const QString motivo =
            especie == kItemsOfClosedAccount
                ? QStringLiteral("CONTA ENCERRADA COM ITENS PENDENTES; A CONTA FOI ENCERRADA EM %1, ATÉ O FIM DO "
                                 "PERÍODO")
                      .arg(BrazilianFormat::date(row.value(QStringLiteral("ENCERRADA_EM")).asDate()))
                : QStringLiteral("OS DETALHAMENTOS DA CONTA BANCÁRIA ESTÃO ENCERRADOS, E O TIPO DE CONTA DOS ITENS "
                                 "NÃO PODE SER DADO");
        out.fail(QStringLiteral("CONTA: ") + conta,
                 QStringLiteral("OS ITENS PENDENTES DA CONCILIAÇÃO DA CONTA BANCÁRIA %1 EM %2: %3; OS REGISTROS NÃO "
                                "FORAM GRAVADOS")
                     .arg(conta, dia, motivo),
                 especie == kItemsOfClosedAccount
                     ? QStringLiteral("CONFIRA A DATA DE ENCERRAMENTO DA CONTA BANCÁRIA %1, OU BAIXE OS SEUS ITENS "
                                      "PENDENTES ANTES DE ENCERRÁ-LA.")
                           .arg(conta)
                     : QStringLiteral("CONFIRA A DATA DE ENCERRAMENTO DOS DETALHAMENTOS DA CONTA BANCÁRIA %1.").arg(conta),
                 row.value(QStringLiteral("VALOR_ITENS")).asDecimal());
        return;
    }
    if (especie != kReconciliationLine) {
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
    if (isCashLedgerAccount(row.value(QStringLiteral("BALCO"))))
        out.set(QStringLiteral("CONTA"), DbValue(QStringLiteral("0000000000000")));
    // The field cleans the name; one that cleaning leaves empty says
    // nothing to the court.
    const QString nome = text(row.value(QStringLiteral("NOME")));
    out.set(QStringLiteral("NOME"), DbValue(LimpaTexto(nome).isEmpty() ? QStringLiteral("SEM DESCRICAO") : nome));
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

} // namespace bank
