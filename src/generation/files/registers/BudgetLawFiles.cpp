// Budget-law amendments ("AlteracaoLoa.txt", 2024) and budget norms
// ("NormasOrcamentarias.txt", 2025 on): the laws of the budget (TIPOLEI
// 'LOA') of the period, with their kind of credit, court protocol, kind of
// authorization and amount. A law whose kind is not given is sent when it
// shows itself a law of the budget (the budget law, or a law its decrees
// name), and refused with its amount otherwise ({LEI_DO_ORCAMENTO},
// {LEI_SEM_TIPO}, SqlText.h).

#include "generation/CourtFileWriter.h"
#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/RunVariables.h"
#include "generation/files/Fields.h"
#include "generation/files/MissingRegisters.h"
#include "generation/files/registers/RegisterFiles.h"
#include "generation/files/registers/RegisterRules.h"
#include "platform/db/Query.h"

using namespace Fields;

namespace registers {

namespace {

struct BudgetLawEdition {
    FileEdition file;
    const char* sql;
    // The budget law itself goes in every January period, whatever its date
    // of effect.
    bool budgetLawInJanuary;
    const char* solution;
};

// The entity of a law is that of the client row of its database
// ({ENTIDADE_DO_CLIENTE}), looked up rather than joined: a client row
// stored twice made every law two records of one key, its amount added up
// twice (a law of 5,00 sent as 10,00, and one of 0,00 added up to nothing
// and left out). Client rows of one database that name different entities
// cannot say whose the law is: the law is refused with its amount
// ({CLIENTE_DUPLICADO}: the database's number). A law that names no
// database ({SEM_CLIENTE}) has no entity of its own: it is kept in the run
// of the database's first client and refused there with its amount, where
// an inner join left it out of every run in silence. A law of a database
// no client row names with its entity (the client row gone, or not saying
// its database or its entity) is still this file's when an entity of the
// register names that database (TABEMPRESA.DB): it is kept in the run of
// that entity and refused with its amount ({CLIENTE_SEM_ENTIDADE}: the
// database's number), where it was left out of every run in silence. (A
// law of a database neither a client row nor an entity names is another
// database's, and no law of this one.)
const char* const kClientEntity = "COALESCE((SELECT MIN(K.EMPRESA) FROM CADCLI K WHERE K.DB = A.DB),"
                                  " IIF(A.DB IS NULL, (SELECT MIN(K.EMPRESA) FROM CADCLI K), NULL),"
                                  " (SELECT MIN(T.EMPRESA) FROM TABEMPRESA T WHERE T.DB = A.DB))";
const char* const kClientDuplicate =
    "IIF((SELECT COUNT(DISTINCT K.EMPRESA) FROM CADCLI K WHERE K.DB = A.DB) > 1, A.DB, NULL)";
const char* const kNoClient = "IIF(A.DB IS NULL, '', CAST(NULL AS VARCHAR(20)))";
const char* const kClientWithoutEntity =
    "IIF(A.DB IS NOT NULL AND NOT EXISTS(SELECT 1 FROM CADCLI K WHERE K.DB = A.DB AND K.EMPRESA IS NOT NULL),"
    " CAST(A.DB AS VARCHAR(20)), NULL)";
// The entity's register row is looked up with a left join: a law whose
// entity (the client's) is missing from it is kept and refused with its
// amount ({SEM_ENTIDADE}: the entity's code), where an inner join left it out
// of the file, which ended "Nenhuma Informação" without the law's amount.
// An entity whose register row does not say its database (DB NULL) does not
// contradict the client's: the law is sent, never left out in silence.
const char* const kEntityMissing = "IIF(E.EMPRESA IS NULL, CAST({ENTIDADE_DO_CLIENTE} AS VARCHAR(20)), NULL)";

// The sum of the decrees of each law ({SOMA_DECRETOS}), made once for the
// statement: no index ties a decree to its law nor a change of an
// appropriation to its decree, so a sum per law read every change of the
// exercise again for each law. The changes are summed per decree in one
// reading, then the decrees' sums per law. Every law has its group (zero
// without decrees), so the join keeps each one; a law without number is
// matched to a group of its own, never to decrees without law. Each law's
// decrees are counted once however many laws of other entities share its
// number.
const char* const kDecreeSums = R"SQL( INNER JOIN (SELECT T.CHAVE, SUM(ROUND(T.VALOR, 2)) AS VALOR
               FROM (SELECT COALESCE('L' || L.LEI, '') AS CHAVE, CAST(0 AS NUMERIC(15,2)) AS VALOR FROM AUTORCAM L
                     UNION ALL
                     SELECT 'L' || CC.LEI, D.VALOR
                       FROM (SELECT DD.DECRETO, SUM(ROUND(DD.VALOR, 2)) AS VALOR FROM DESALD DD GROUP BY DD.DECRETO) D
                      INNER JOIN (SELECT DISTINCT K.DECRETO, K.LEI FROM CADDECRETO K) CC ON CC.DECRETO = D.DECRETO) T
              GROUP BY T.CHAVE) S ON S.CHAVE = COALESCE('L' || A.LEI, '')
)SQL";

// 2024: the laws published in the period. A law with a percentage
// authorizes by percentage (kind 1, the percentage as amount); one without
// authorizes its decrees (kind 0, their sum). A law that does not say when
// it was published is in no period of its own: it is kept in every run and
// refused with its amount (LEI_SEM_PUBLICACAO), never left out in silence.
const char* const kAmendments2024Sql = R"SQL(
SELECT {ENTIDADE_DO_CLIENTE} AS EMPRESA, A.LEI, A.DTPUB, {CLIENTE_DUPLICADO} AS CLIENTE_DUPLICADO,
       {SEM_CLIENTE} AS SEM_CLIENTE, {CLIENTE_SEM_ENTIDADE} AS CLIENTE_SEM_ENTIDADE, {SEM_ENTIDADE} AS SEM_ENTIDADE,
       {LEI_SEM_TIPO:A} AS LEI_SEM_TIPO, COALESCE(A.TIPOCREDITO, 1) AS TIPOCREDITO,
       IIF(A.DTPUB IS NULL, COALESCE(CAST(A.LEI AS VARCHAR(20)), ''), NULL) AS LEI_SEM_PUBLICACAO,
       COALESCE(A.CODTCE, '/') AS CODTCE,
       CASE WHEN COALESCE(A.AUTPERC, 0) > 0 THEN 1 ELSE 0 END AS TIPO,
       CASE WHEN COALESCE(A.AUTPERC, 0) > 0 THEN A.AUTPERC
            ELSE S.VALOR
       END AS VALOR
  FROM AUTORCAM A
  LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = {ENTIDADE_DO_CLIENTE}
{SOMA_DECRETOS} WHERE ((A.DTPUB >= :DATAINICIAL AND A.DTPUB < :DIASEGUINTE) OR A.DTPUB IS NULL)
   AND {ENTIDADE_DO_CLIENTE} IS NOT NULL AND (E.EMPRESA IS NULL OR E.DB IS NULL OR E.DB = A.DB OR A.DB IS NULL)
   AND {LEI_DO_ORCAMENTO:A} {ENTIDADES})SQL";

// 2025 on: the laws in force from within the period. A law that does not say
// when it comes into force is refused with its amount (LEI_SEM_VIGENCIA) in
// the period of its publication, or in every run when it says neither. The
// budget law (LEI_ORCAMENTO 'S') is of credit kind 0 and kind of
// authorization 0, its amount the budget's total (zero when the budget has
// no appropriation).
const char* const kNorms2025Sql = R"SQL(
SELECT {ENTIDADE_DO_CLIENTE} AS EMPRESA, A.LEI, A.DTLEI, A.DTPUB, {CLIENTE_DUPLICADO} AS CLIENTE_DUPLICADO,
       {SEM_CLIENTE} AS SEM_CLIENTE, {CLIENTE_SEM_ENTIDADE} AS CLIENTE_SEM_ENTIDADE, {SEM_ENTIDADE} AS SEM_ENTIDADE,
       {LEI_SEM_TIPO:A} AS LEI_SEM_TIPO,
       CASE WHEN COALESCE({MARCA:A.LEI_ORCAMENTO}, 'N') = 'S' THEN 0 ELSE COALESCE(A.TIPOCREDITO, 1) END AS TIPOCREDITO,
       COALESCE(A.CODTCE, '/') AS CODTCE,
       CASE WHEN COALESCE(A.AUTPERC, 0) > 0 AND COALESCE({MARCA:A.LEI_ORCAMENTO}, 'N') <> 'S' THEN 1 ELSE 0 END AS TIPO,
       CASE WHEN COALESCE(A.AUTPERC, 0) > 0 AND COALESCE({MARCA:A.LEI_ORCAMENTO}, 'N') <> 'S' THEN A.AUTPERC
            WHEN COALESCE(A.AUTPERC, 0) > 0 THEN (SELECT COALESCE(SUM(ROUND(O.DOTAC, 2)), 0) FROM DESORC O)
            ELSE S.VALOR
       END AS VALOR, A.LEI_ORCAMENTO,
       IIF(A.DTVIG IS NULL, COALESCE(CAST(A.LEI AS VARCHAR(20)), ''), NULL) AS LEI_SEM_VIGENCIA
  FROM AUTORCAM A
  LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = {ENTIDADE_DO_CLIENTE}
{SOMA_DECRETOS} WHERE ((A.DTVIG >= :DATAINICIAL AND A.DTVIG < :DIASEGUINTE)
        OR (A.DTVIG IS NULL AND (A.DTPUB IS NULL OR (A.DTPUB >= :DATAINICIAL AND A.DTPUB < :DIASEGUINTE))) {LEI_ORCAMENTO})
   AND {ENTIDADE_DO_CLIENTE} IS NOT NULL
   AND {LEI_DO_ORCAMENTO:A} {ENTIDADES})SQL";

const YearTable<BudgetLawEdition> kAmendmentEditions{QStringLiteral("GerarAlteracaoLoa"), {
    {2024, 2024, {{"49. ALTERACAOLOA", 49, "ALTERACAO LOA"}, kAmendments2024Sql, false,
                  "INFORME NESTE MODULO, MENU LATERAL, RELACIONAMENTO ALTERAÇÕES DA LOA"}},
}};

const YearTable<BudgetLawEdition> kNormEditions{QStringLiteral("GerarNormasOrcamentarias"), {
    {2025, kLastLayoutYear, {{"49. NORMASORCAMENTARIAS", 49, "NORMASORCAMENTARIAS"}, kNorms2025Sql, true,
                  "INFORME NESTE MÓDULO, MENU LATERAL, RELACIONAMENTO ALTERAÇÕES DA LOA"}},
}};

// The law number and the exercise (2024).
const RecordLayout& amendmentRecord()
{
    static const RecordLayout r{
        unidadeGestora("unidade gestora", KeyField),
        exercicio("exercício", KeyField),
        numero("número da lei", 5, "LEI", KeyField),
        exercicio("exercício da lei", KeyField),
        data("data de publicação", "DTPUB", KeyField),
        // The court's table of 2024 keys no field: every field but the
        // amount is the key, so that two records differing in nothing else
        // are one; codes that may be 0 or blank are values here.
        numero("tipo de crédito", 1, "TIPOCREDITO", KeyField | ZeroKeyField),
        literal("protocolo TCE", 9, "CODTCE", NumberField | KeyField | ZeroKeyField),
        numero("tipo de autorização", 1, "TIPO", KeyField | ZeroKeyField),
        valor("valor", "VALOR", SumField),
    };
    return r;
}

// The law number and the law's own year (2025 on).
const RecordLayout& normRecord()
{
    static const RecordLayout r{
        unidadeGestora("unidade gestora", KeyField),
        exercicio("exercício", KeyField),
        numero("número da lei", 5, "LEI", KeyField),
        anoDe("ano da lei", "DTLEI", KeyField),
        data("data de publicação", "DTPUB", KeyField),
        numero("tipo de crédito", 1, "TIPOCREDITO"),
        literal("protocolo TCE", 9, "CODTCE", NumberField),
        numero("tipo de autorização", 1, "TIPO"),
        valor("valor", "VALOR", SumField),
    };
    return r;
}

class BudgetLawFile : public CourtFileWriter {
public:
    // Each row is a law of an entity's database, made distinct from the
    // law's rows (its kind of credit among them).
    HostRows hostRows() const override { return {"AUTORCAM", {"EMPRESA", "LEI"}, {}, true}; }
    BudgetLawFile(GeneratorDataModule& dm, const YearTable<BudgetLawEdition>* editions)
        : CourtFileWriter(dm, editions->at(dm.year()).file), m_e(editions->at(dm.year()))
    {
    }

    const RecordLayout& record() const override
    {
        return m_e.budgetLawInJanuary ? normRecord() : amendmentRecord();
    }

    SqlText recordSource() const override
    {
        SqlText t(m_e.sql);
        if (m_e.budgetLawInJanuary)
            t.fill(QStringLiteral("LEI_ORCAMENTO"), startsInJanuary(run())
                                                        ? QStringLiteral("OR (COALESCE({MARCA:A.LEI_ORCAMENTO}, 'N') = 'S')")
                                                        : QString());
        t.fill(QStringLiteral("SOMA_DECRETOS"), QString::fromLatin1(kDecreeSums));
        // The run's entities on the client's entity, not on its register
        // row: a law whose entity's row is gone stays in its entity's run,
        // where it is refused with its amount (SEM_ENTIDADE).
        t.fill(QStringLiteral("ENTIDADES"),
               run().wConsolidado ? QString()
                                  : QStringLiteral(" AND (%1) ")
                                        .arg(entityInList(QStringLiteral("{ENTIDADE_DO_CLIENTE}"), run().empresas, t.params)));
        t.fill(QStringLiteral("SEM_ENTIDADE"), QString::fromLatin1(kEntityMissing));
        t.fill(QStringLiteral("ENTIDADE_DO_CLIENTE"), QString::fromLatin1(kClientEntity));
        t.fill(QStringLiteral("CLIENTE_DUPLICADO"), QString::fromLatin1(kClientDuplicate));
        t.fill(QStringLiteral("SEM_CLIENTE"), QString::fromLatin1(kNoClient));
        t.fill(QStringLiteral("CLIENTE_SEM_ENTIDADE"), QString::fromLatin1(kClientWithoutEntity));
        t.bindPeriod(run());
        return t;
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        const QString lei = row.value(QStringLiteral("LEI")).asString().trimmed();
        // The law's number is the record's court key: a law without one is
        // refused with its amount, never written under a blank key.
        if (lei.isEmpty()) {
            const Decimal valor = row.value(QStringLiteral("VALOR")).asDecimal();
            const QString publicada = row.value(QStringLiteral("DTPUB")).asDate().toString(QStringLiteral("dd/MM/yyyy"));
            out.fail(QStringLiteral("LEI: SEM NÚMERO %1").arg(publicada),
                     QStringLiteral("A LEI PUBLICADA EM %1 NÃO INFORMA O SEU NÚMERO; O REGISTRO NÃO FOI GRAVADO")
                         .arg(publicada),
                     QStringLiteral("INFORME O NÚMERO DA LEI PUBLICADA EM %1.").arg(publicada), valor);
            out.skip();
            return;
        }
        if (MissingRegisters::refuse(row, out, QStringLiteral("LEI: %1").arg(lei), QStringLiteral("A LEI %1").arg(lei),
                                     row.value(QStringLiteral("VALOR")).asDecimal()))
            return;
        // Whether the law is the budget law decides its kinds and amount: a
        // mark that says neither S nor N (blank or NULL: not the budget law)
        // is refused with the law's amount, never read as either.
        const QString budgetLaw = row.hasColumn(QStringLiteral("LEI_ORCAMENTO"))
                                      ? markOf(row.value(QStringLiteral("LEI_ORCAMENTO")))
                                      : QString();
        if (!budgetLaw.isEmpty() && budgetLaw != QLatin1String("S") && budgetLaw != QLatin1String("N")) {
            const Decimal valor = row.value(QStringLiteral("VALOR")).asDecimal();
            out.fail(QStringLiteral("LEI: ") + lei,
                     QStringLiteral("A LEI %1 INFORMA \"%2\" NO CAMPO LEI ORÇAMENTÁRIA, QUE ACEITA SÓ S "
                                    "OU N; O REGISTRO NÃO FOI GRAVADO")
                         .arg(lei, row.value(QStringLiteral("LEI_ORCAMENTO")).asString().trimmed()),
                     QStringLiteral("INFORME NA LEI %1 SE ELA É A LEI ORÇAMENTÁRIA (S OU N).").arg(lei), valor);
            out.skip();
            return;
        }
        if (row.value(QStringLiteral("CODTCE")).asString().trimmed() == QLatin1String("/"))
            out.fail(row.value(QStringLiteral("EMPRESA")).asString(), QStringLiteral("PROTOCOLO TCE NÃO INFORMADO "),
                     QString::fromUtf8(m_e.solution));
    }

private:
    const BudgetLawEdition& m_e;
};

class AmendmentsFile : public BudgetLawFile {
public:
    explicit AmendmentsFile(GeneratorDataModule& dm) : BudgetLawFile(dm, &kAmendmentEditions) {}
    static std::vector<int> years() { return kAmendmentEditions.years(); }
};

class NormsFile : public BudgetLawFile {
public:
    explicit NormsFile(GeneratorDataModule& dm) : BudgetLawFile(dm, &kNormEditions) {}
    static std::vector<int> years() { return kNormEditions.years(); }
};

} // namespace

void registerBudgetLawFiles(WriterRegistry& registry)
{
    registerCourtFile<AmendmentsFile>(registry, QStringLiteral("GerarAlteracaoLoa"));
    registerCourtFile<NormsFile>(registry, QStringLiteral("GerarNormasOrcamentarias"));
}

} // namespace registers
