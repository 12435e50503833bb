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
#include "generation/files/ContractingNature.h"
#include "generation/files/Fields.h"
#include "generation/files/registers/RegisterFiles.h"
#include "generation/files/registers/RegisterRules.h"
#include "platform/db/Query.h"
#include "shell/Funcoes.h"

using namespace Fields;

namespace registers {

namespace {

QString text(const Query& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).asString();
}

struct RelationEdition {
    FileEdition file;
    const char* sql;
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

// Each relation's commitments: positive, of the budget (not extra-budget),
// dated within the period, of the run's entities, by number: those the
// commitments file sends (not the reinforcement of a commitment of an
// earlier exercise).
SqlText commitmentsOfThePeriod(const char* sql, const RunVariables& run)
{
    SqlText t(sql);
    t.fillEntities(QStringLiteral("ENTIDADES"), QStringLiteral("B"), run);
    t.bindPeriod(run);
    return t;
}

// ------------------------------------------------------ contracting nature

const char* const kNature2025Sql = R"SQL(
SELECT B.CODLO AS UNIDADE, B.EMPRESA, A.NEMPG, A.DATAE, A.GRUPO, A.ELEMENTO, Y.COD_TCE,
       COALESCE(A.CONTRATO_TCE, '0') AS NATUREZA_TCE
  FROM DESPES A
 INNER JOIN DESDIS B ON B.FICHA = A.FICHA
 INNER JOIN {REGISTRO:TABCATEC} Y ON Y.CATEC = A.CATEC
 WHERE (A.VADEM > 0) AND {DOTACAO_ORDINARIA:B} AND {LINHA_DE_EMPENHO_DO_EXERCICIO:A} {ENTIDADES}
   AND (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE)
 ORDER BY A.NEMPG)SQL";

const char* const kNature2026Sql = R"SQL(
SELECT B.CODLO AS UNIDADE, B.EMPRESA, A.NEMPG, A.DATAE, A.GRUPO, A.ELEMENTO, Y.COD_TCE,
       COALESCE(A.CONTRATO_TCE, '0') AS NATUREZA_TCE
  FROM DESPES A
 INNER JOIN DESDIS B ON B.FICHA = A.FICHA
 INNER JOIN {REGISTRO:TABCATEC} Y ON Y.CATEC = A.CATEC
 WHERE (A.VADEM > 0) AND {DOTACAO_ORDINARIA:B} AND {LINHA_DE_EMPENHO_DO_EXERCICIO:A} {ENTIDADES}
   AND (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE)
 ORDER BY A.NEMPG)SQL";

const YearTable<RelationEdition> kNatureEditions{QStringLiteral("GerarRelacionamentoEmpenhoNaturezaContratacao"), {
    {2026, kLastLayoutYear, {{"37. RELACIONAMENTOEMPENHONATUREZACONTRATACAO ", 46, "EMPENHONATUREZA"}, kNature2026Sql}},
    {2025, 2025, {{"37. RELACIONAMENTOEMPENHONATUREZACONTRATACAO ", 46, "EMPENHONATUREZA"}, kNature2025Sql}},
}};

class NatureFile : public CourtFileWriter {
public:
    explicit NatureFile(GeneratorDataModule& dm)
        : CourtFileWriter(dm, kNatureEditions.at(dm.year()).file), m_e(kNatureEditions.at(dm.year()))
    {
    }
    static std::vector<int> years() { return kNatureEditions.years(); }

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

    SqlText recordSource() const override { return commitmentsOfThePeriod(m_e.sql, run()); }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        if (refusedWithoutUnit(row, out))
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

private:
    const RelationEdition& m_e;
};

// ------------------------------------------------------------------ bidding

// 2020: the purchasing module's modality code as the court's.
const char* const kBidding2020Sql = R"SQL(
SELECT B.CODLO AS UNIDADE, B.EMPRESA, A.NEMPG, L.MASCMOD, A.DATAE,
       CASE L.CODMOD
            WHEN 1 THEN '06' WHEN 2 THEN '03' WHEN 3 THEN '02' WHEN 4 THEN '01' WHEN 5 THEN '08'
            WHEN 6 THEN '05' WHEN 7 THEN '04' WHEN 8 THEN '11' WHEN 9 THEN '10' WHEN 10 THEN '10'
            ELSE '07'
       END AS TIPOLICI
  FROM DESPES A
 INNER JOIN DESDIS B ON B.FICHA = A.FICHA
 INNER JOIN DESFOR C ON C.CODIF = A.CODIF
 INNER JOIN {REGISTRO:VINCODIGO} V ON V.VINGRUPO = A.VINGRUPO AND V.VINCODIGO = A.VINCODIGO
 INNER JOIN {REGISTRO:TABCATEC} Y ON Y.CATEC = A.CATEC
  LEFT JOIN {REGISTRO:CADOBRA} O ON O.SEQUENCIAL = A.CODOBRA
 INNER JOIN {REGISTRO:CADLICITACAO} L ON L.NLICITACAO = A.NUMLIC
 WHERE (A.VADEM > 0) AND {DOTACAO_ORDINARIA:B} AND {LINHA_DE_EMPENHO_DO_EXERCICIO:A} {ENTIDADES}
   AND (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE)
 ORDER BY A.NEMPG)SQL";

// From 2021 the court's modality of the purchasing module's bidding.
const char* const kBidding2021Sql = R"SQL(
SELECT B.CODLO AS UNIDADE, B.EMPRESA, A.NEMPG, L.MASCMOD, A.DATAE,
       COALESCE(W.ESPECIETCE, 9) AS TIPOLICI
  FROM DESPES A
 INNER JOIN DESDIS B ON B.FICHA = A.FICHA
 INNER JOIN DESFOR C ON C.CODIF = A.CODIF
 INNER JOIN {REGISTRO:VINCODIGO} V ON V.VINGRUPO = A.VINGRUPO AND V.VINCODIGO = A.VINCODIGO
 INNER JOIN {REGISTRO:TABCATEC} Y ON Y.CATEC = A.CATEC
 INNER JOIN {REGISTRO:CADLICITACAO} L ON L.NLICITACAO = A.NUMLIC
  LEFT JOIN {REGISTRO:CADLIC} W ON W.NUMLIC = L.NUMLIC
  LEFT JOIN {REGISTRO:CADOBRA} O ON O.SEQUENCIAL = A.CODOBRA
 WHERE (A.VADEM > 0) AND {DOTACAO_ORDINARIA:B} AND {LINHA_DE_EMPENHO_DO_EXERCICIO:A} {ENTIDADES}
   AND (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE)
 ORDER BY A.NEMPG)SQL";

const char* const kBidding2022Sql = R"SQL(
SELECT B.CODLO AS UNIDADE, B.EMPRESA, A.NEMPG, L.MASCMOD, A.DATAE,
       COALESCE(W.ESPECIETCE, 9) AS TIPOLICI
  FROM DESPES A
 INNER JOIN DESDIS B ON B.FICHA = A.FICHA
 INNER JOIN DESFOR C ON C.CODIF = A.CODIF
 INNER JOIN {REGISTRO:TABCATEC} Y ON Y.CATEC = A.CATEC
 INNER JOIN {REGISTRO:CADLICITACAO} L ON L.NLICITACAO = A.NUMLIC
  LEFT JOIN {REGISTRO:CADLIC} W ON W.NUMLIC = L.NUMLIC
  LEFT JOIN {REGISTRO:CADOBRA} O ON O.SEQUENCIAL = A.CODOBRA
 WHERE (A.VADEM > 0) AND {DOTACAO_ORDINARIA:B} AND {LINHA_DE_EMPENHO_DO_EXERCICIO:A} {ENTIDADES}
   AND (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE)
 ORDER BY A.NEMPG)SQL";

// From 2023 the purchasing module's number first.
const char* const kBidding2023Sql = R"SQL(
SELECT B.CODLO AS UNIDADE, B.EMPRESA, A.NEMPG, COALESCE(W.MASCMOD, L.MASCMOD) AS MASCMOD, A.DATAE,
       COALESCE(W.ESPECIETCE, 9) AS TIPOLICI
  FROM DESPES A
 INNER JOIN DESDIS B ON B.FICHA = A.FICHA
 INNER JOIN DESFOR C ON C.CODIF = A.CODIF
 INNER JOIN {REGISTRO:TABCATEC} Y ON Y.CATEC = A.CATEC
 INNER JOIN {REGISTRO:CADLICITACAO} L ON L.NLICITACAO = A.NUMLIC
  LEFT JOIN {REGISTRO:CADLIC} W ON W.NUMLIC = L.NUMLIC
  LEFT JOIN {REGISTRO:CADOBRA} O ON O.SEQUENCIAL = A.CODOBRA
 WHERE (A.VADEM > 0) AND {DOTACAO_ORDINARIA:B} AND {LINHA_DE_EMPENHO_DO_EXERCICIO:A} {ENTIDADES}
   AND (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE)
 ORDER BY A.NEMPG)SQL";

// 2025 and 2026: without a mask, the bidding's number and the last two
// characters of its process; the process year follows unless the number
// already ends in a year of the list.
const char* const kBidding2025Sql = R"SQL(
SELECT B.CODLO AS UNIDADE, B.EMPRESA, A.NEMPG,
       COALESCE(W.MASCMOD, L.MASCMOD, L.LICITACAO || RIGHT(L.PROCLIC, 2))
       || CASE WHEN RIGHT(COALESCE(W.MASCMOD, L.MASCMOD, '25'), 2) IN ('20', '21', '22', '23', '24', '25') THEN ''
               ELSE RIGHT(COALESCE(W.PROCESSO_ANO, L.PROCESSO_ANO), 2) END AS MASCMOD,
       A.DATAE,
       COALESCE(W.ESPECIETCE, 9) AS TIPOLICI
  FROM DESPES A
 INNER JOIN DESDIS B ON B.FICHA = A.FICHA
 INNER JOIN DESFOR C ON C.CODIF = A.CODIF
 INNER JOIN {REGISTRO:CADLICITACAO} L ON L.NLICITACAO = A.NUMLIC
  LEFT JOIN {REGISTRO:CADLIC} W ON W.NUMLIC = L.NUMLIC
 WHERE (A.VADEM > 0) AND {DOTACAO_ORDINARIA:B} AND {LINHA_DE_EMPENHO_DO_EXERCICIO:A} {ENTIDADES}
   AND (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE)
 ORDER BY A.NEMPG)SQL";

const char* const kBidding2026Sql = R"SQL(
SELECT B.CODLO AS UNIDADE, B.EMPRESA, A.NEMPG,
       COALESCE(W.MASCMOD, L.MASCMOD, L.LICITACAO || RIGHT(L.PROCLIC, 2))
       || CASE WHEN RIGHT(COALESCE(W.MASCMOD, L.MASCMOD, '26'), 2) IN ('20', '21', '22', '23', '24', '25', '26') THEN ''
               ELSE RIGHT(COALESCE(W.PROCESSO_ANO, L.PROCESSO_ANO), 2) END AS MASCMOD,
       A.DATAE,
       COALESCE(W.ESPECIETCE, 9) AS TIPOLICI
  FROM DESPES A
 INNER JOIN DESDIS B ON B.FICHA = A.FICHA
 INNER JOIN DESFOR C ON C.CODIF = A.CODIF
 INNER JOIN {REGISTRO:CADLICITACAO} L ON L.NLICITACAO = A.NUMLIC
  LEFT JOIN {REGISTRO:CADLIC} W ON W.NUMLIC = L.NUMLIC
 WHERE (A.VADEM > 0) AND {DOTACAO_ORDINARIA:B} AND {LINHA_DE_EMPENHO_DO_EXERCICIO:A} {ENTIDADES}
   AND (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE)
 ORDER BY A.NEMPG)SQL";

// clang-format off
const YearTable<RelationEdition> kBiddingEditions{QStringLiteral("GerarRelacionamentoEmpenhoLicitacao"), {
    {2026, kLastLayoutYear, {{"38. RELACIONAMENTOEMPENHOLICITACAO "}, kBidding2026Sql}},
    {2025, 2025, {{"38. RELACIONAMENTOEMPENHOLICITACAO "}, kBidding2025Sql}},
    {2024, 2024, {{"38. RELACIONAMENTOEMPENHOLICITACAO "}, kBidding2023Sql}},
    {2023, 2023, {{"37. EMPENHO LICITAÇÃO "}, kBidding2023Sql}},
    {2022, 2022, {{"37. EMPENHO LICITAÇÃO "}, kBidding2022Sql}},
    {2021, 2021, {{"37. EMPENHO LICITAÇÃO "}, kBidding2021Sql}},
    {kFirstLayoutYear, 2020, {{"37. EMPENHO LICITAÇÃO "}, kBidding2020Sql}},
}};
// clang-format on

class BiddingFile : public CourtFileWriter {
public:
    explicit BiddingFile(GeneratorDataModule& dm)
        : CourtFileWriter(dm, kBiddingEditions.at(dm.year()).file), m_e(kBiddingEditions.at(dm.year()))
    {
    }
    static std::vector<int> years() { return kBiddingEditions.years(); }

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

    SqlText recordSource() const override { return commitmentsOfThePeriod(m_e.sql, run()); }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        if (refusedWithoutUnit(row, out))
            return;
        // The digits only, zeros in front, the last ones kept.
        out.set(QStringLiteral("NUMERO_LICITACAO"), CompletaZeros(text(row, "MASCMOD"), 9));
        out.set(QStringLiteral("MODALIDADE_LICITACAO"), CompletaZeros(text(row, "TIPOLICI"), 2));
    }

private:
    const RelationEdition& m_e;
};

// -------------------------------------------------------------------- works

const char* const kWorks2020Sql = R"SQL(
SELECT B.CODLO AS UNIDADE, B.EMPRESA, A.NEMPG, O.NUMEROTCE AS OBRA
  FROM DESPES A
 INNER JOIN DESDIS B ON B.FICHA = A.FICHA
 INNER JOIN DESFOR C ON C.CODIF = A.CODIF
 INNER JOIN {REGISTRO:VINCODIGO} V ON V.VINGRUPO = A.VINGRUPO AND V.VINCODIGO = A.VINCODIGO
 INNER JOIN {REGISTRO:TABCATEC} Y ON Y.CATEC = A.CATEC
 INNER JOIN {REGISTRO:CADOBRA} O ON O.SEQUENCIAL = A.CODOBRA
  LEFT JOIN {REGISTRO:CADLICITACAO} L ON L.NLICITACAO = A.NUMLIC
 WHERE (A.VADEM > 0) AND {DOTACAO_ORDINARIA:B} AND {LINHA_DE_EMPENHO_DO_EXERCICIO:A} {ENTIDADES}
   AND (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE)
 ORDER BY A.NEMPG)SQL";

const char* const kWorks2022Sql = R"SQL(
SELECT B.CODLO AS UNIDADE, B.EMPRESA, A.NEMPG, O.NUMEROTCE AS OBRA
  FROM DESPES A
 INNER JOIN DESDIS B ON B.FICHA = A.FICHA
 INNER JOIN DESFOR C ON C.CODIF = A.CODIF
 INNER JOIN {REGISTRO:TABCATEC} Y ON Y.CATEC = A.CATEC
 INNER JOIN {REGISTRO:CADOBRA} O ON O.SEQUENCIAL = A.CODOBRA
  LEFT JOIN {REGISTRO:CADLICITACAO} L ON L.NLICITACAO = A.NUMLIC
 WHERE (A.VADEM > 0) AND {DOTACAO_ORDINARIA:B} AND {LINHA_DE_EMPENHO_DO_EXERCICIO:A} {ENTIDADES}
   AND (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE)
 ORDER BY A.NEMPG)SQL";

const char* const kWorks2025Sql = R"SQL(
SELECT B.CODLO AS UNIDADE, B.EMPRESA, A.NEMPG, O.NUMEROTCE AS OBRA, A.DATAE
  FROM DESPES A
 INNER JOIN DESDIS B ON B.FICHA = A.FICHA
 INNER JOIN DESFOR C ON C.CODIF = A.CODIF
 INNER JOIN {REGISTRO:CADOBRA} O ON O.SEQUENCIAL = A.CODOBRA
  LEFT JOIN {REGISTRO:CADLICITACAO} L ON L.NLICITACAO = A.NUMLIC
 WHERE (A.VADEM > 0) AND {DOTACAO_ORDINARIA:B} AND {LINHA_DE_EMPENHO_DO_EXERCICIO:A} {ENTIDADES}
   AND (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE)
 ORDER BY A.NEMPG)SQL";

const char* const kWorks2026Sql = R"SQL(
SELECT B.CODLO AS UNIDADE, B.EMPRESA, A.NEMPG, O.NUMEROTCE AS OBRA, A.DATAE
  FROM DESPES A
 INNER JOIN DESDIS B ON B.FICHA = A.FICHA
 INNER JOIN DESFOR C ON C.CODIF = A.CODIF
 INNER JOIN {REGISTRO:CADOBRA} O ON O.SEQUENCIAL = A.CODOBRA
  LEFT JOIN {REGISTRO:CADLICITACAO} L ON L.NLICITACAO = A.NUMLIC
 WHERE (A.VADEM > 0) AND {DOTACAO_ORDINARIA:B} AND {LINHA_DE_EMPENHO_DO_EXERCICIO:A} {ENTIDADES}
   AND (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE)
 ORDER BY A.NEMPG)SQL";

struct WorksEdition {
    FileEdition file;
    const char* sql;
    // The record ends with the commitment's year (2025 on), not with the
    // complement.
    bool commitmentYear;
};

// clang-format off
const YearTable<WorksEdition> kWorksEditions{QStringLiteral("GerarRelacionamentoEmpenhoObra"), {
    {2026, kLastLayoutYear, {{"37. RELACIONAMENTOEMPENHOOBRA "}, kWorks2026Sql, true}},
    {2025, 2025, {{"37. RELACIONAMENTOEMPENHOOBRA "}, kWorks2025Sql, true}},
    {2024, 2024, {{"37. RELACIONAMENTOEMPENHOOBRA "}, kWorks2022Sql, false}},
    {2022, 2023, {{"36. EMPENHOS OBRA "}, kWorks2022Sql, false}},
    {kFirstLayoutYear, 2021, {{"36. EMPENHOS OBRA "}, kWorks2020Sql, false}},
}};
// clang-format on

class WorksFile : public CourtFileWriter {
public:
    explicit WorksFile(GeneratorDataModule& dm)
        : CourtFileWriter(dm, kWorksEditions.at(dm.year()).file), m_e(kWorksEditions.at(dm.year()))
    {
    }
    static std::vector<int> years() { return kWorksEditions.years(); }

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

    SqlText recordSource() const override { return commitmentsOfThePeriod(m_e.sql, run()); }

    void checkRow(const Query& row, RowOutcome& out) override { refusedWithoutUnit(row, out); }

private:
    const WorksEdition& m_e;
};

// ---------------------------------------------------------------- goal type

// ANO_RESTO: the year of a carried-over commitment, else a fixed year.
const char* const kGoal2020Sql = R"SQL(
SELECT B.CODLO AS UNIDADE, B.EMPRESA, V.FILTROPADRAO, COALESCE(A.ANO_RESTO, '2020') AS ANO_RESTO, B.FONCODIGO,
       A.CATEGORIA, A.GRUPO, A.MODALIDADE, A.ELEMENTO, A.DESDOBRO, Y.COD_TCE AS DESDOBRO_TCE, A.NEMPG
  FROM DESPES A
 INNER JOIN DESDIS B ON B.FICHA = A.FICHA
 INNER JOIN DESFOR C ON C.CODIF = A.CODIF
 INNER JOIN {REGISTRO:VINCODIGO} V ON V.VINGRUPO = A.VINGRUPO AND V.VINCODIGO = A.VINCODIGO
 INNER JOIN {REGISTRO:TABCATEC} Y ON Y.CATEC = A.CATEC
  LEFT JOIN {REGISTRO:CADOBRA} O ON O.SEQUENCIAL = A.CODOBRA
  LEFT JOIN {REGISTRO:CADLICITACAO} L ON L.NLICITACAO = A.NUMLIC
 WHERE (A.VADEM > 0) AND {DOTACAO_ORDINARIA:B} AND {LINHA_DE_EMPENHO_DO_EXERCICIO:A} {ENTIDADES}
   AND (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE)
 ORDER BY A.NEMPG)SQL";

const char* const kGoal2022Sql = R"SQL(
SELECT B.CODLO AS UNIDADE, B.EMPRESA, V.FILTROPADRAO, COALESCE(A.ANO_RESTO, '2021') AS ANO_RESTO, B.FONCODIGO,
       A.CATEGORIA, A.GRUPO, A.MODALIDADE, A.ELEMENTO, A.DESDOBRO, Y.COD_TCE AS DESDOBRO_TCE, A.NEMPG
  FROM DESPES A
 INNER JOIN DESDIS B ON B.FICHA = A.FICHA
 INNER JOIN DESFOR C ON C.CODIF = A.CODIF
 INNER JOIN {REGISTRO:TABCATEC} Y ON Y.CATEC = A.CATEC
 INNER JOIN {REGISTRO:VINCODIGO} V ON V.VINGRUPO = A.VINGRUPO AND V.VINCODIGO = A.VINCODIGO
  LEFT JOIN {REGISTRO:CADOBRA} O ON O.SEQUENCIAL = A.CODOBRA
  LEFT JOIN {REGISTRO:CADLICITACAO} L ON L.NLICITACAO = A.NUMLIC
 WHERE (A.VADEM > 0) AND {DOTACAO_ORDINARIA:B} AND {LINHA_DE_EMPENHO_DO_EXERCICIO:A} {ENTIDADES}
   AND (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE)
 ORDER BY A.NEMPG)SQL";

struct GoalEdition {
    FileEdition file;
    const char* sql;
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

class GoalTypeFile : public CourtFileWriter {
public:
    explicit GoalTypeFile(GeneratorDataModule& dm)
        : CourtFileWriter(dm, kGoalEditions.at(dm.year()).file), m_e(kGoalEditions.at(dm.year())),
          m_subElements(QStringLiteral("ELEMENTO;SUB"))
    {
    }
    static std::vector<int> years() { return kGoalEditions.years(); }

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

    SqlText recordSource() const override { return commitmentsOfThePeriod(m_e.sql, run()); }

    void prepare() override
    {
        m_subElements.load(dm().codeTablesFolder(), dm().layout().codeTables.subelementosDespesa);
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        if (refusedWithoutUnit(row, out))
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
    const GoalEdition& m_e;
    CourtCodeTable m_subElements;
};

// -------------------------------------------------- liquidation to payment

// The payment shares of the period, of the budget or carried over (extra
// with account 3211...), each with the liquidation its payment entry
// settles; ordered by the commitment number as text. {UNIDADE}: where the
// budget unit comes from. The liquidation is looked up by the key the
// payment entry names (FK_VIEWLIQ) among its own commitment's rows first,
// which the commitment's key finds at once: the view's key has no index,
// and a join on it alone read the whole view for every run, however few
// the period's payments. Only a payment naming a liquidation of another
// commitment is looked up by the key alone. A payment whose liquidation is
// not found has no record, as with the join.
const char* const kPaymentsSql = R"SQL(
SELECT DISTINCT P.UNIDADE, P.EMPRESA, P.DATAE, P.NEMPG, P.NUMSUBLQ, P.NUMSUBPG
  FROM (SELECT {UNIDADE} AS UNIDADE, C.EMPRESA, B.DATAE, A.NEMPG,
               COALESCE((SELECT FIRST 1 V.NUMSUB FROM VIEWLIQ V
                          WHERE V.PKEMP = S.PKEMP AND V.PK_VIEWLIQ = S.FK_VIEWLIQ),
                        IIF(S.FK_VIEWLIQ IS NULL, NULL,
                            (SELECT FIRST 1 V.NUMSUB FROM VIEWLIQ V WHERE V.PK_VIEWLIQ = S.FK_VIEWLIQ))) AS NUMSUBLQ,
               A.NUMSUB AS NUMSUBPG
          FROM RATEIO_PAGAMENTO A
         INNER JOIN DESPES B ON B.PKEMP = A.PKEMP
         INNER JOIN DESDIS C ON C.FICHA = B.FICHA
         INNER JOIN DESSUB S ON S.PKEMP = A.PKEMP AND S.NUMSUB = A.NUMSUB
         WHERE (A.VALOR > 0)
           AND ({DOTACAO_ORDINARIA:C} OR ({MARCA:C.EXTRA} = 'S' AND C.BALCO LIKE '3211%')) {ENTIDADES}
           AND (A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE)) P
 WHERE P.NUMSUBLQ IS NOT NULL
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
        t.fillEntities(QStringLiteral("ENTIDADES"), QStringLiteral("C"), run());
        t.bindPeriod(run());
        return t;
    }

    void checkRow(const Query& row, RowOutcome& out) override { refusedWithoutUnit(row, out); }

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
