// The commitments' relations with the court's registers: contracting nature
// ("RelacionamentoEmpenhoNaturezaContratacao.txt"), bidding
// ("RelacionamentoEmpenhoLicitacao.txt"), works ("RelacionamentoEmpenhoObra.txt"),
// goal type ("RelacionamentoEmpenhoTipoMeta.txt") and the payments of each
// liquidation ("RelacionamentoLiquidacaoPagamento.txt").

#include "generation/CourtCodeTable.h"
#include "generation/CourtFileWriter.h"
#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/RunVariables.h"
#include "generation/files/BiddingNumber.h"
#include "generation/files/ContractingNature.h"
#include "generation/files/Fields.h"
#include "generation/files/MissingRegisters.h"
#include "generation/files/registers/RegisterFiles.h"
#include "generation/files/registers/RegisterRules.h"
#include "platform/db/Query.h"
#include "shell/Funcoes.h"

#include <QStringList>

#include <initializer_list>

using namespace Fields;

namespace registers {

namespace {

QString text(const Query& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).asString();
}

struct RelationEdition {
    FileEdition file;
    QString sql;
};

// The commitment's fields that every relation begins with.
RecordField courtUnit()
{
    return unidadeGestora("unidade gestora", KeyField);
}
RecordField budgetUnit()
{
    return numero("unidade orçamentária", 5, "UNIDADE", KeyField);
}
RecordField commitmentNumber()
{
    return empenho("número do empenho", "NEMPG", KeyField);
}

// A commitment's relation is keyed by the budget unit of its appropriation,
// as the commitments' file writes it (a unit missing from the unit register
// included). An appropriation that names no unit (NULL or blank) has its
// commitment refused there: its relation is refused too, never sent under
// a unit of blanks or zeros.
bool refusedWithoutUnit(const Query& row, RowOutcome& out)
{
    if (!text(row, "UNIDADE").trimmed().isEmpty())
        return false;
    const QString nempg = text(row, "NEMPG").trimmed();
    out.fail(nempg,
             QStringLiteral("A DOTAÇÃO DO EMPENHO %1 NÃO INFORMA A UNIDADE ORÇAMENTÁRIA; O REGISTRO NÃO FOI GRAVADO").arg(nempg),
             QStringLiteral("INFORME A UNIDADE ORÇAMENTÁRIA DA DOTAÇÃO DO EMPENHO %1 NO CADASTRO DE DOTAÇÕES DA DESPESA.")
                 .arg(nempg));
    out.skip();
    return true;
}

// A commitment whose relation cannot be sent: a register row it points at
// missing (its appropriation, supplier, nature of expense, application
// link, or the bidding or works the relation is of), its appropriation of no
// entity, its number not given, or its appropriation without a unit. The
// error row names the commitment and what is missing, and the relation has
// no record, as the commitments file refuses the commitment itself: never
// left out in silence, never sent for a commitment the court does not get.
bool refused(const Query& row, RowOutcome& out)
{
    const QString nempg = text(row, "NEMPG").trimmed();
    if (MissingRegisters::refuseRelation(row, out, QStringLiteral("EMPENHO: ") + nempg,
                                         QStringLiteral("O EMPENHO ") + nempg, "NEMPG"))
        return true;
    return refusedWithoutUnit(row, out);
}

// Each relation's commitments: the commitment lines the commitments file
// sends ({LINHA_DE_EMPENHO}: a commitment of 0,00 included), of the budget
// (not extra-budget), dated within the period, of the run's entities, by
// number; not the reinforcement of a commitment of an earlier exercise. A
// commitment whose appropriation is missing or names no entity is of no
// entity's run: it is kept in every run, where its error row names it.
SqlText commitmentsOfThePeriod(const QString& sql, const RunVariables& run)
{
    SqlText t(sql);
    t.fillEntitiesKeepingUnplaced(QStringLiteral("ENTIDADES"), QStringLiteral("B"), run);
    t.bindPeriod(run);
    return t;
}

// Every relation of a commitment is one shape: the commitment (A) with its
// appropriation (B), the relation's columns ({COLUNAS}) and the registers
// it is joined to ({JUNCOES}), each layout year's joins in its own order.
// Every register is looked up with a left join: what the commitment points
// at and the register lacks comes in a column of its own ({FALTAS},
// MissingRegisters), and the relation is refused by its error row (refused)
// instead of leaving the commitment out in silence. A relation of a
// register the commitment names none of (no bidding, no works) is none:
// {CONDICOES} keeps the commitments that name one.
const char* const kRelationShape = R"SQL(
SELECT B.CODLO AS UNIDADE, B.EMPRESA, {COLUNAS}, A.FICHA,
       IIF(B.FICHA IS NULL, COALESCE(CAST(A.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO,
       {DOTACAO_SEM_ENTIDADE:B} AS DOTACAO_SEM_ENTIDADE{FALTAS}
  FROM DESPES A
  LEFT JOIN DESDIS B ON B.FICHA = A.FICHA
{JUNCOES} WHERE {LINHA_DE_EMPENHO:A} AND {DOTACAO_ORDINARIA:B} AND {LINHA_DE_EMPENHO_DO_EXERCICIO:A}{CONDICOES} {ENTIDADES}
   AND (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE)
 ORDER BY A.NEMPG)SQL";

// A register a relation is joined to: the join, the column that names the
// register row the commitment points at when it is missing (none for a
// register read only when it is there), and the condition that the
// commitment names a row of it at all (for the register the relation is
// of).
struct Join {
    const char* join;
    const char* missing = nullptr;
    const char* names = nullptr;
};

const Join kSupplier{"  LEFT JOIN DESFOR C ON C.CODIF = A.CODIF\n",
                     "IIF(C.CODIF IS NULL, COALESCE(CAST(A.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR"};
const Join kLink{"  LEFT JOIN {REGISTRO:VINCODIGO} V ON V.VINGRUPO = A.VINGRUPO AND V.VINCODIGO = A.VINCODIGO\n",
                 "IIF(V.VINGRUPO IS NULL, IIF(A.VINGRUPO IS NULL AND A.VINCODIGO IS NULL, '',\n"
                 "           COALESCE(A.VINGRUPO, '') || '.' || COALESCE(A.VINCODIGO, '')), NULL) AS SEM_VINCULO"};
const Join kSubElement{"  LEFT JOIN {REGISTRO:TABCATEC} Y ON Y.CATEC = A.CATEC\n",
                       "IIF(Y.CATEC IS NULL, COALESCE(A.CATEC, ''), NULL) AS SEM_NATUREZA"};
// The works relation is keyed by the number the court gave the works: a
// works without it (NULL, blank or zeros) is named too, never sent under
// a number of zeros.
const Join kWork{"  LEFT JOIN {REGISTRO:CADOBRA} O ON O.SEQUENCIAL = A.CODOBRA\n",
                 "IIF(O.SEQUENCIAL IS NULL, CAST(A.CODOBRA AS VARCHAR(20)), NULL) AS SEM_OBRA,\n"
                 "       IIF(O.SEQUENCIAL IS NOT NULL AND COALESCE(TRIM(LEADING '0' FROM TRIM(O.NUMEROTCE)), '') = '',\n"
                 "           CAST(O.SEQUENCIAL AS VARCHAR(20)), NULL) AS OBRA_SEM_NUMERO_TCE",
                 "A.CODOBRA IS NOT NULL"};
const Join kAnyWork{"  LEFT JOIN {REGISTRO:CADOBRA} O ON O.SEQUENCIAL = A.CODOBRA\n"};
const Join kBidding{"  LEFT JOIN {REGISTRO:CADLICITACAO} L ON L.NLICITACAO = A.NUMLIC\n",
                    "IIF(L.NLICITACAO IS NULL, CAST(A.NUMLIC AS VARCHAR(20)), NULL) AS SEM_LICITACAO",
                    "A.NUMLIC IS NOT NULL"};
const Join kAnyBidding{"  LEFT JOIN {REGISTRO:CADLICITACAO} L ON L.NLICITACAO = A.NUMLIC\n"};
const Join kPurchasingBidding{"  LEFT JOIN {REGISTRO:CADLIC} W ON W.NUMLIC = L.NUMLIC\n"};

// A relation's text: the shape with its columns and its joins, in order.
QString relationSql(const QString& columns, std::initializer_list<Join> joins)
{
    QString joined;
    QString missing;
    QString conditions;
    for (const Join& join : joins) {
        joined += QString::fromLatin1(join.join);
        if (join.missing)
            missing += QStringLiteral(",\n       ") + QString::fromLatin1(join.missing);
        if (join.names)
            conditions += QStringLiteral(" AND ") + QString::fromLatin1(join.names);
    }
    return SqlText(kRelationShape)
        .fill({{"COLUNAS", columns}, {"FALTAS", missing}, {"JUNCOES", joined}, {"CONDICOES", conditions}})
        .sql;
}

// A relation's writer: the edition of the run's layout year from its table
// (the file and its text), the period's commitments of the text, and a
// commitment whose relation cannot be sent refused (refused).
template <class Edition, const YearTable<Edition>& kEditions>
class RelationFile : public CourtFileWriter {
public:
    // Each row is a commitment's relation (a register: no amount).
    HostRows hostRows() const override { return {"DESPES", {"EMPRESA", "NEMPG"}}; }
    explicit RelationFile(GeneratorDataModule& dm)
        : CourtFileWriter(dm, kEditions.at(dm.year()).file), m_e(kEditions.at(dm.year()))
    {
    }
    static std::vector<int> years() { return kEditions.years(); }

    SqlText recordSource() const override { return commitmentsOfThePeriod(m_e.sql, run()); }

    void checkRow(const Query& row, RowOutcome& out) override { refused(row, out); }

protected:
    const Edition& m_e;
};

// ------------------------------------------------------ contracting nature

const QString kNatureSql = relationSql(QStringLiteral("A.NEMPG, A.DATAE, A.GRUPO, A.ELEMENTO, Y.COD_TCE,\n"
                                                      "       COALESCE(A.CONTRATO_TCE, '0') AS NATUREZA_TCE"),
                                       {kSubElement});

const YearTable<RelationEdition> kNatureEditions{QStringLiteral("GerarRelacionamentoEmpenhoNaturezaContratacao"), {
    {2026, kLastLayoutYear, {{"37. RELACIONAMENTOEMPENHONATUREZACONTRATACAO ", 46, "EMPENHONATUREZA"}, kNatureSql}},
    {2025, 2025, {{"37. RELACIONAMENTOEMPENHONATUREZACONTRATACAO ", 46, "EMPENHONATUREZA"}, kNatureSql}},
}};

class NatureFile : public RelationFile<RelationEdition, kNatureEditions> {
public:
    using RelationFile::RelationFile;

    const RecordLayout& record() const override
    {
        static const RecordLayout r{
            courtUnit(),
            budgetUnit(),
            anoDe("ano do empenho", "DATAE", KeyField),
            commitmentNumber(),
            numero("natureza da contratação", 1, "NATUREZA_TCE", KeyField),
        };
        return r;
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        if (refused(row, out))
            return;
        // Only a nature not informed ("0") is checked; one that cannot be
        // read as a number counts as not informed.
        const QString nature = text(row, "NATUREZA_TCE");
        int n = 0;
        if (readWholeNumber(nature, n) && n != 0)
            return;
        QString sub = text(row, "COD_TCE").mid(10, 3).trimmed();
        if (sub.isEmpty())
            sub = QStringLiteral("099");
        const QString elemento = text(row, "ELEMENTO");
        if (!contractingNatureRequired(text(row, "GRUPO"), elemento, sub))
            return;
        const QString nempg = text(row, "NEMPG");
        out.fail(nempg,
                 QStringLiteral("INFORME A NATUREZA DA CONTRATAÇÃO PARA O EMPENHO/ELEMENTO/NATUREZA CONTRATAÇÃO - [")
                     + nempg + u'/' + elemento + u'/' + nature + QStringLiteral("] "),
                 QStringLiteral("INFORME NO MÓDULO LAVRIS MENU \"DESPESA\", 1-EMPENHOS"));
    }
};

// ------------------------------------------------------------------ bidding

// The bidding's number (MASCMOD) and the court's modality (TIPOLICI).
QString biddingColumns(const QString& number, const QString& modality)
{
    return QStringLiteral("A.NEMPG, %1, A.DATAE,\n       %2 AS TIPOLICI").arg(number, modality);
}

// 2020: the purchasing module's modality code as the court's.
const char* const kModality2020 = R"SQL(CASE L.CODMOD
            WHEN 1 THEN '06' WHEN 2 THEN '03' WHEN 3 THEN '02' WHEN 4 THEN '01' WHEN 5 THEN '08'
            WHEN 6 THEN '05' WHEN 7 THEN '04' WHEN 8 THEN '11' WHEN 9 THEN '10' WHEN 10 THEN '10'
            ELSE '07'
       END)SQL";
// From 2021 the court's modality of the purchasing module's bidding.
const char* const kModality = "COALESCE(W.ESPECIETCE, 9)";

const QString kBidding2020Sql =
    relationSql(biddingColumns(QStringLiteral("L.MASCMOD"), QString::fromLatin1(kModality2020)),
                {kSupplier, kLink, kSubElement, kAnyWork, kBidding});
const QString kBidding2021Sql = relationSql(biddingColumns(QStringLiteral("L.MASCMOD"), QString::fromLatin1(kModality)),
                                            {kSupplier, kLink, kSubElement, kBidding, kPurchasingBidding, kAnyWork});
const QString kBidding2022Sql = relationSql(biddingColumns(QStringLiteral("L.MASCMOD"), QString::fromLatin1(kModality)),
                                            {kSupplier, kSubElement, kBidding, kPurchasingBidding, kAnyWork});
// From 2023 the purchasing module's number first.
const QString kBidding2023Sql =
    relationSql(biddingColumns(QStringLiteral("COALESCE(W.MASCMOD, L.MASCMOD) AS MASCMOD"), QString::fromLatin1(kModality)),
                {kSupplier, kSubElement, kBidding, kPurchasingBidding, kAnyWork});
// 2025 on: the number made of the mask, or of the number and the process,
// with the process year where it has no layout year of its own
// (biddingNumberWithYear, for the run's layout year).
const QString kBidding2025Sql =
    relationSql(biddingColumns(QStringLiteral("{NUMERO_DA_LICITACAO} AS MASCMOD"), QString::fromLatin1(kModality)),
                {kSupplier, kBidding, kPurchasingBidding});

struct BiddingEdition {
    FileEdition file;
    QString sql;
    // The text's bidding number is the slot {NUMERO_DA_LICITACAO}.
    bool numberOfTheYear = false;
};

// clang-format off
const YearTable<BiddingEdition> kBiddingEditions{QStringLiteral("GerarRelacionamentoEmpenhoLicitacao"), {
    {2025, kLastLayoutYear, {{"38. RELACIONAMENTOEMPENHOLICITACAO "}, kBidding2025Sql, true}},
    {2024, 2024, {{"38. RELACIONAMENTOEMPENHOLICITACAO "}, kBidding2023Sql}},
    {2023, 2023, {{"37. EMPENHO LICITAÇÃO "}, kBidding2023Sql}},
    {2022, 2022, {{"37. EMPENHO LICITAÇÃO "}, kBidding2022Sql}},
    {2021, 2021, {{"37. EMPENHO LICITAÇÃO "}, kBidding2021Sql}},
    {kFirstLayoutYear, 2020, {{"37. EMPENHO LICITAÇÃO "}, kBidding2020Sql}},
}};
// clang-format on

class BiddingFile : public RelationFile<BiddingEdition, kBiddingEditions> {
public:
    using RelationFile::RelationFile;

    SqlText recordSource() const override
    {
        SqlText t = RelationFile::recordSource();
        if (m_e.numberOfTheYear)
            t.fill(QString::fromLatin1(kBiddingNumberSlot), biddingNumberWithYear(dm().year()));
        return t;
    }

    const RecordLayout& record() const override
    {
        static const RecordLayout r{
            courtUnit(),
            budgetUnit(),
            commitmentNumber(),
            unidadeGestora("unidade gestora da licitação", KeyField),
            verbatim("número da licitação", 9, "NUMERO_LICITACAO", KeyField),
            verbatim("modalidade da licitação", 2, "MODALIDADE_LICITACAO", KeyField),
            complemento("complemento"),
        };
        return r;
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        if (refused(row, out))
            return;
        // The digits only, zeros in front, the last ones kept.
        out.set(QStringLiteral("NUMERO_LICITACAO"), CompletaZeros(text(row, "MASCMOD"), 9));
        out.set(QStringLiteral("MODALIDADE_LICITACAO"), CompletaZeros(text(row, "TIPOLICI"), 2));
    }
};

// -------------------------------------------------------------------- works

const QString kWorks2020Sql =
    relationSql(QStringLiteral("A.NEMPG, O.NUMEROTCE AS OBRA"), {kSupplier, kLink, kSubElement, kWork, kAnyBidding});
const QString kWorks2022Sql =
    relationSql(QStringLiteral("A.NEMPG, O.NUMEROTCE AS OBRA"), {kSupplier, kSubElement, kWork, kAnyBidding});
const QString kWorks2025Sql =
    relationSql(QStringLiteral("A.NEMPG, O.NUMEROTCE AS OBRA, A.DATAE"), {kSupplier, kWork, kAnyBidding});

struct WorksEdition {
    FileEdition file;
    QString sql;
    // The record ends with the commitment's year (2025 on), not with the
    // complement.
    bool commitmentYear;
};

// clang-format off
const YearTable<WorksEdition> kWorksEditions{QStringLiteral("GerarRelacionamentoEmpenhoObra"), {
    {2026, kLastLayoutYear, {{"37. RELACIONAMENTOEMPENHOOBRA "}, kWorks2025Sql, true}},
    {2025, 2025, {{"37. RELACIONAMENTOEMPENHOOBRA "}, kWorks2025Sql, true}},
    {2024, 2024, {{"37. RELACIONAMENTOEMPENHOOBRA "}, kWorks2022Sql, false}},
    {2022, 2023, {{"36. EMPENHOS OBRA "}, kWorks2022Sql, false}},
    {kFirstLayoutYear, 2021, {{"36. EMPENHOS OBRA "}, kWorks2020Sql, false}},
}};
// clang-format on

class WorksFile : public RelationFile<WorksEdition, kWorksEditions> {
public:
    using RelationFile::RelationFile;

    const RecordLayout& record() const override
    {
        auto make = [](RecordField last) {
            return RecordLayout{
                courtUnit(),
                budgetUnit(),
                commitmentNumber(),
                unidadeGestora("unidade gestora da obra", KeyField),
                numero("número da obra no TCE", 8, "OBRA", KeyField),
                last,
            };
        };
        static const RecordLayout withComplement = make(complemento("complemento"));
        static const RecordLayout withYear = make(anoDe("ano do empenho", "DATAE", KeyField));
        return m_e.commitmentYear ? withYear : withComplement;
    }
};

// ---------------------------------------------------------------- goal type

// ANO_RESTO: the year of a carried-over commitment, else a fixed year.
QString goalColumns(const char* fixedYear)
{
    return QStringLiteral("V.FILTROPADRAO, COALESCE(A.ANO_RESTO, '%1') AS ANO_RESTO, B.FONCODIGO,\n"
                          "       A.CATEGORIA, A.GRUPO, A.MODALIDADE, A.ELEMENTO, A.DESDOBRO, Y.COD_TCE AS DESDOBRO_TCE, A.NEMPG")
        .arg(QLatin1String(fixedYear));
}

const QString kGoal2020Sql = relationSql(goalColumns("2020"), {kSupplier, kLink, kSubElement, kAnyWork, kAnyBidding});
const QString kGoal2022Sql = relationSql(goalColumns("2021"), {kSupplier, kSubElement, kLink, kAnyWork, kAnyBidding});

struct GoalEdition {
    FileEdition file;
    QString sql;
    // The court's sub-element table (the layout's edition): the width of
    // its sub-elements and the element's catch-all sub-element.
    int subWidth;
    const char* catchAll;
};

// The error rows go with the commitments file's (sequence 15, "EMPENHOS").
// clang-format off
const YearTable<GoalEdition> kGoalEditions{QStringLiteral("GerarRelacionamentoEmpenhoTipoMeta"), {
    {2024, 2024, {{"46. RELACIONAMENTOEMPENHOTIPOMETA", 15, "EMPENHOS"}, kGoal2022Sql, 3, "099"}},
    {2022, 2023, {{"44. RELACIONAMENTO EMPENHO/TIPO META", 15, "EMPENHOS"}, kGoal2022Sql, 3, "099"}},
    {2021, 2021, {{"43. RELACIONAMENTO EMPENHO/TIPO META", 15, "EMPENHOS"}, kGoal2020Sql, 3, "099"}},
    {kFirstLayoutYear, 2020, {{"43. RELACIONAMENTO EMPENHO/TIPO META", 15, "EMPENHOS"}, kGoal2020Sql, 2, "99"}},
}};
// clang-format on

class GoalTypeFile : public RelationFile<GoalEdition, kGoalEditions> {
public:
    explicit GoalTypeFile(GeneratorDataModule& dm) : RelationFile(dm), m_subElements(QStringLiteral("ELEMENTO;SUB")) {}

    const RecordLayout& record() const override
    {
        static const RecordLayout r{
            courtUnit(),
            budgetUnit(),
            literal("ano do empenho", 4, "ANO", NumberField | KeyField),
            commitmentNumber(),
            literal("tipo de meta", 1, "TIPO_META", KeyField),
        };
        return r;
    }

    void prepare() override
    {
        m_subElements.load(dm().codeTablesFolder(), dm().layout().codeTables.subelementosDespesa);
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        if (refused(row, out))
            return;
        const QString elemento = text(row, "ELEMENTO");
        const QString courtCode = text(row, "DESDOBRO_TCE");
        // The court classification's sub-element (characters 11 and 12), or
        // the commitment's own when the classification is shorter.
        QString sub = courtCode.size() >= 11 ? courtCode.mid(10, 2) : text(row, "DESDOBRO");
        if (m_subElements.isLoaded()
            && !m_subElements.contains(elemento, funcoes_tce::FormataNumero(sub, m_e.subWidth))) {
            const bool catchAll = m_subElements.contains(elemento, QString::fromLatin1(m_e.catchAll));
            sub = QStringLiteral("099");
            if (!catchAll)
                out.fail(text(row, "NEMPG"),
                         QStringLiteral("SUBELEMENTO INFORMADO NO EMPENHO - [") + QStringLiteral(" (") + sub
                             + QStringLiteral(") ] ") + QStringLiteral("NÃO É VÁLIDO"),
                         QStringLiteral("INFORME NO MODULO LAVRIS MENU \"DESPESA\", 1-EMPENHOS"));
        }
        out.set(QStringLiteral("TIPO_META"),
                goalType(text(row, "FONCODIGO"), elemento, sub, text(row, "FILTROPADRAO")));
        out.set(QStringLiteral("ANO"), funcoes_tce::FormataNumero(text(row, "ANO_RESTO"), 2));
        if (courtCode.isEmpty())
            out.fail(text(row, "CATEGORIA") + u'.' + text(row, "GRUPO") + u'.' + text(row, "MODALIDADE") + u'.' + elemento,
                     QStringLiteral("SUB ELEMENTO DO TCE NÃO INFORMADO"),
                     QStringLiteral("INFORME NESSE MODULO, MENU RELACIONAMENTO SAGRES > RELACIONAMENTO DOS SUBELEMENTOS DE DESPESA"));
    }

private:
    CourtCodeTable m_subElements;
};

// -------------------------------------------------- liquidation to payment

// The payment shares of the period, of the budget or carried over (extra
// with account 3211...), each with the liquidation its payment entry
// settles, under the commitment's own number ({NUMERO_DO_EMPENHO}, as every
// file sends it); ordered by the commitment number as text. {UNIDADE}: where the
// budget unit comes from. The liquidation is looked up by the key the
// payment entry names (FK_VIEWLIQ) among its own commitment's rows first,
// which the commitment's key finds at once: the view's key has no index,
// and a join on it alone read the whole view for every run, however few
// the period's payments. Only a payment naming a liquidation of another
// commitment is looked up by the key alone. A payment entry that names no
// liquidation relates none and has no record.
// The commitment, its appropriation and the payment's entry are looked up
// with left joins: a share whose row of one of them is missing, or whose
// entry names a liquidation that is not there, cannot be related, and is
// kept to be refused by its error row (SEM_EMPENHO, SEM_DOTACAO,
// SEM_LIQUIDACAO, SEM_LIQUIDACAO_PAGA), never dropped in silence. A share
// without appropriation or entity is kept in every run.
const char* const kPaymentsSql = R"SQL(
SELECT DISTINCT P.UNIDADE, P.EMPRESA, P.DATAE, P.NEMPG, P.NUMSUBLQ, P.NUMSUBPG, P.SEM_EMPENHO, P.SEM_DOTACAO,
       P.DOTACAO_SEM_ENTIDADE, P.SEM_LIQUIDACAO,
       IIF(P.NUMSUBLQ IS NULL, CAST(P.FK_VIEWLIQ AS VARCHAR(20)), NULL) AS SEM_LIQUIDACAO_PAGA
  FROM (SELECT {UNIDADE} AS UNIDADE, C.EMPRESA, B.DATAE, {NUMERO_DO_EMPENHO:A,B} AS NEMPG,
               COALESCE((SELECT FIRST 1 V.NUMSUB FROM VIEWLIQ V
                          WHERE V.PKEMP = S.PKEMP AND V.PK_VIEWLIQ = S.FK_VIEWLIQ),
                        IIF(S.FK_VIEWLIQ IS NULL, NULL,
                            (SELECT FIRST 1 V.NUMSUB FROM VIEWLIQ V WHERE V.PK_VIEWLIQ = S.FK_VIEWLIQ))) AS NUMSUBLQ,
               A.NUMSUB AS NUMSUBPG, S.FK_VIEWLIQ,
               IIF(B.PKEMP IS NULL, COALESCE(CAST(A.PKEMP AS VARCHAR(20)), ''), NULL) AS SEM_EMPENHO,
               IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO,
               {DOTACAO_SEM_ENTIDADE:C} AS DOTACAO_SEM_ENTIDADE,
               IIF(S.PKEMP IS NULL, COALESCE(CAST(A.NUMSUB AS VARCHAR(20)), ''), NULL) AS SEM_LIQUIDACAO
          FROM RATEIO_PAGAMENTO A
          LEFT JOIN DESPES B ON B.PKEMP = A.PKEMP
          LEFT JOIN DESDIS C ON C.FICHA = B.FICHA
          LEFT JOIN DESSUB S ON S.PKEMP = A.PKEMP AND S.NUMSUB = A.NUMSUB
         WHERE (A.VALOR > 0)
           AND ({DOTACAO_ORDINARIA:C} OR ({MARCA:C.EXTRA} = 'S' AND {CONTA_DE_RESTOS:C})) {ENTIDADES}
           AND (A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE)) P
 WHERE P.NUMSUBLQ IS NOT NULL OR P.FK_VIEWLIQ IS NOT NULL OR P.SEM_EMPENHO IS NOT NULL OR P.SEM_LIQUIDACAO IS NOT NULL
 ORDER BY P.NEMPG)SQL";

// The budget unit of the commitment's exercise, else the appropriation's,
// as the payments' files write it (2025 took it from the units' register:
// a unit missing there was keyed 00000).
struct PaymentsEdition {
    FileEdition file;
    const char* unit;
};

const YearTable<PaymentsEdition> kPaymentEditions{QStringLiteral("GerarRelacionamentoLiquidacaoPagamento"), {
    {2025, kLastLayoutYear, {{"58. RELACIONAMENTOLIQUIDACAOPAGAMENTO"}, "COALESCE({CODIGO:B.CODLO_ANT}, C.CODLO)"}},
}};

class PaymentsFile : public CourtFileWriter {
public:
    // Each row relates a payment to its liquidation (a register: no amount).
    HostRows hostRows() const override { return {"RATEIO_PAGAMENTO", {"EMPRESA", "NEMPG", "NUMSUBLQ", "NUMSUBPG"}}; }
    explicit PaymentsFile(GeneratorDataModule& dm)
        : CourtFileWriter(dm, kPaymentEditions.at(dm.year()).file), m_e(kPaymentEditions.at(dm.year()))
    {
    }
    static std::vector<int> years() { return kPaymentEditions.years(); }

    const RecordLayout& record() const override
    {
        static const RecordLayout r{
            courtUnit(),
            anoDe("ano do empenho", "DATAE", KeyField),
            budgetUnit(),
            commitmentNumber(),
            numero("número da liquidação", 7, "NUMSUBLQ", KeyField),
            numero("número do pagamento", 7, "NUMSUBPG", KeyField),
        };
        return r;
    }

    SqlText recordSource() const override
    {
        SqlText t(kPaymentsSql);
        t.fill(QStringLiteral("UNIDADE"), QString::fromLatin1(m_e.unit));
        t.fillEntitiesKeepingUnplaced(QStringLiteral("ENTIDADES"), QStringLiteral("C"), run());
        t.bindPeriod(run());
        return t;
    }

    // A share that cannot be related (a row it points at missing) is
    // refused by its error row, named by its commitment and payment.
    void checkRow(const Query& row, RowOutcome& out) override
    {
        const QString pagamento =
            MissingRegisters::commitmentOf(row) + u'/' + text(row, "NUMSUBPG").trimmed();
        if (MissingRegisters::refuseRelation(row, out, QStringLiteral("PAGAMENTO: ") + pagamento,
                                             QStringLiteral("O PAGAMENTO ") + pagamento, "NEMPG"))
            return;
        refusedWithoutUnit(row, out);
    }

private:
    const PaymentsEdition& m_e;
};

} // namespace

void registerCommitmentRelationFiles(WriterRegistry& registry)
{
    registerCourtFile<NatureFile>(registry, QStringLiteral("GerarRelacionamentoEmpenhoNaturezaContratacao"));
    registerCourtFile<BiddingFile>(registry, QStringLiteral("GerarRelacionamentoEmpenhoLicitacao"));
    registerCourtFile<WorksFile>(registry, QStringLiteral("GerarRelacionamentoEmpenhoObra"));
    registerCourtFile<GoalTypeFile>(registry, QStringLiteral("GerarRelacionamentoEmpenhoTipoMeta"));
    registerCourtFile<PaymentsFile>(registry, QStringLiteral("GerarRelacionamentoLiquidacaoPagamento"));
}

} // namespace registers
