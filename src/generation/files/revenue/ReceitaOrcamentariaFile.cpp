// "ReceitaOrcamentaria.txt": the budget revenue of the period, from 2024 per
// entry with its bank account, before per revenue code and source of funds.

#include "generation/files/revenue/RevenueWriters.h"

#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/SqlText.h"
#include "generation/files/Fields.h"
#include "generation/files/MissingRegisters.h"
#include "generation/files/revenue/RevenueRules.h"
#include "platform/db/Query.h"

#include <string>

using namespace Fields;

namespace revenue {
namespace {

// The text of every group of years is one shape: the budget revenue (the
// period's entries from 2024, before the revenue level of the host's
// procedure), then the deductions (the entries on the reference code,
// 9510...), and up to 2023 the entries of lines gone from the register. The
// pieces where the groups of years differ are named below; a slot filled with
// the writer's own slot ({HAVING}) is left to the writer.
const char* const kReceitaShape = R"SQL(
SELECT {UNIDADE},{LANCAMENTO}
       SUBSTRING(REPLACE(R.CODRE, '.', '') FROM 1 FOR 8) AS CODRE,
       substring(R.CODRE from 1 for 2) AS CODREVERIFICA,
{FONTES}       CASE WHEN R.CODRE LIKE '95%' THEN '3'
            WHEN R.CODRE LIKE '1328%' THEN '4'
            WHEN R.CODRE LIKE '9%' AND R.CODRE NOT LIKE '95%' THEN '5'
            ELSE '1' END AS TIPORECEITA,
{CODIGO_FONTE}{CONTA_RECEITA}       {VALOR_RECEITA} AS VAREC,
{MOVIMENTO_RECEITA}       MAX({LINHA_SEM_CODIGO}) AS SEM_RECEITA,
       MAX({SEM_TIPO}) AS FICHA_SEM_TIPO,
       {SEM_FICHA_RECEITA} AS SEM_FICHA_RECEITA,
       CAST(NULL AS VARCHAR(20)) AS SEM_FICHA_DEDUZIDA,
       CAST(NULL AS VARCHAR(20)) AS RECEITA_SEM_VALIDADE,
       CAST(NULL AS VARCHAR(20)) AS DEDUCAO_SEM_CODIGO_TCE,
       CAST(NULL AS VARCHAR(20)) AS FICHA_COM_DEDUCOES,
       MAX({SEM_ENTIDADE}) AS SEM_ENTIDADE,
       MAX({LINHA_SEM_ENTIDADE}) AS FICHA_SEM_ENTIDADE{FICHA_REPETIDA}{LANCAMENTOS_RECEITA},
       CAST(NULL AS VARCHAR(20)) AS DEDUCAO_CODIGO_INVALIDO
  FROM {RECEITAS} A
  {JUNCAO_FICHA} JOIN {REGISTRO:RECDIS} R ON R.FICHA = A.FICHA
  LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = R.EMPRESA
{JUNCOES_CONTA_RECEITA}{JUNCOES_FONTES} WHERE {CONDICAO_RECEITA}
   {ENTIDADES}
 GROUP BY {GRUPO}
{SOMA_NAO_NULA} UNION
SELECT {UNIDADE},{LANCAMENTO}
       CASE WHEN D.COD_TCE LIKE '95%' THEN substring(replace(D.codre, '.', '') from 1 for 8)
            ELSE {CODIGO_TCE} END AS CODRE,
       substring(D.COD_TCE from 1 for 2) AS CODREVERIFICA,
{FONTES}       CASE WHEN D.COD_TCE LIKE '95%' THEN '3'
            WHEN R.CODRE LIKE '1328%' AND A.TIPOLANC = 2 THEN '4'
            WHEN R.CODRE LIKE '9%' AND R.CODRE NOT LIKE '95%' THEN '5'
            ELSE '1' END AS TIPORECEITA,
{CODIGO_FONTE}{CONTA_DEDUCAO}       SUM(ROUND(A.VAREC, 2)) AS VAREC,
{MOVIMENTO_DEDUCAO}       MAX(IIF(D.FICHA IS NOT NULL AND T.CODRE IS NULL, COALESCE(D.CODRE, ''), NULL)) AS SEM_RECEITA,
       MAX({SEM_TIPO}) AS FICHA_SEM_TIPO,
       MAX({SEM_FICHA_DEDUZIDA_LINHA}) AS SEM_FICHA_RECEITA,
       MAX({SEM_DEDUCAO}) AS SEM_FICHA_DEDUZIDA,
       MAX({CODIGO_SEM_VALIDADE}) AS RECEITA_SEM_VALIDADE,
       MAX({DEDUCAO_SEM_CODIGO_TCE}) AS DEDUCAO_SEM_CODIGO_TCE,
       MAX({FICHA_COM_DEDUCOES}) AS FICHA_COM_DEDUCOES,
       MAX({SEM_ENTIDADE}) AS SEM_ENTIDADE,
       MAX({LINHA_SEM_ENTIDADE}) AS FICHA_SEM_ENTIDADE{FICHA_REPETIDA}{LANCAMENTOS_DEDUCAO},
       MAX({CODIGO_INVALIDO}) AS DEDUCAO_CODIGO_INVALIDO
  FROM RECEIT A
  LEFT JOIN {REGISTRO:RECDIS} L ON L.FICHA = A.FICHA
  LEFT JOIN {DEDUCOES} D ON D.FICHA = A.FICHADEDUZ
  LEFT JOIN {REGISTRO:RECDIS} R ON R.FICHA = A.FICHADEDUZ
  LEFT JOIN {REGISTRO:RECTAB} T ON T.CODRE = D.CODRE
  LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = R.EMPRESA
{JUNCOES_CONTA_DEDUCAO}{JUNCOES_FONTES} WHERE {ORCAMENTARIA}
   AND {DEDUCAO_L}
   AND (A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE)
   {ENTIDADES}
 GROUP BY {GRUPO}
{SOMA_NAO_NULA}{LINHAS_AUSENTES})SQL";

// From 2024, each entry with its bank account: the account's columns and
// registers, read through {CADASTRO} (the bank account register's alias in
// the branch: the deductions' D is the deduction).
const char* const kContaColunas = R"SQL(       A.DTLAN, A.CONTA, {CADASTRO}.AGENCIA, {CADASTRO}.BANCO,
       CASE WHEN DT.BALCO_TCE LIKE '111115%' OR DT.BALCO_TCE LIKE '1112103%' THEN 7 ELSE 1 END AS TIPOCONTA,
       E.CGC AS CGCEMP, F.CGC AS CGCFDO, DT.CONTA AS CONTADETALHE,
)SQL";
const char* const kContaJuncoes = R"SQL(  LEFT JOIN DESCON_DETALHE DT ON DT.CONTA = A.CONTA and DT.CONTAD = A.CONTAD
  LEFT JOIN DESCON{APELIDO} ON {CADASTRO}.CONTA = A.CONTA
  LEFT JOIN {REGISTRO:CADFUNDO} F ON F.FUNDO = {CADASTRO}.FUNDO
)SQL";

// Up to 2023: the entries of a line gone from the register (by the line; an
// entry that names no line, by its own number), {ENTRADAS_SEM_FICHA}, the
// writer's; then the revenue lines stored more than once: the revenue level
// comes from the host's procedure, which reads the lines' register as it
// stands, so a line stored twice under its number would come twice and its
// amount be counted twice. Such a line is out of the level ({FICHA_UNICA})
// and its entries of the period are refused here, by name (FICHA_REPETIDA).
// Every row names the entries it adds (LEDGER_KEYS, the last column) for
// the run's ledger.
const char* const kSemFicha = R"SQL(
 UNION
SELECT CAST(NULL AS INTEGER), CAST(MAX(IIF(A.FICHA IS NULL, A.NLANC, NULL)) AS VARCHAR(20)), CAST(NULL AS VARCHAR(2)),
       {FONTES_NULAS},
       SUM(ROUND(A.VAREC, 2)),{MOVIMENTO_NULO} CAST(NULL AS VARCHAR(20)), CAST(NULL AS VARCHAR(20)),
       COALESCE(CAST(A.FICHA AS VARCHAR(20)), ''), CAST(NULL AS VARCHAR(20)), CAST(NULL AS VARCHAR(20)), CAST(NULL AS VARCHAR(20)),
       CAST(NULL AS VARCHAR(20)), CAST(NULL AS VARCHAR(20)), CAST(NULL AS VARCHAR(20)),
       CAST(NULL AS VARCHAR(20)), LIST(A.NLANC), CAST(NULL AS VARCHAR(20))
{ENTRADAS_SEM_FICHA}
 GROUP BY A.FICHA, IIF(A.FICHA IS NULL, A.NLANC, NULL)
 UNION
SELECT E.CODAUDESP, SUBSTRING(REPLACE(R.CODRE, '.', '') FROM 1 FOR 8), SUBSTRING(R.CODRE FROM 1 FOR 2),
       {FONTES_NULAS},
       SUM(ROUND(A.VAREC, 2)),{MOVIMENTO_NULO} CAST(NULL AS VARCHAR(20)), CAST(NULL AS VARCHAR(20)),
       CAST(NULL AS VARCHAR(20)), CAST(NULL AS VARCHAR(20)), CAST(NULL AS VARCHAR(20)), CAST(NULL AS VARCHAR(20)),
       CAST(NULL AS VARCHAR(20)), CAST(NULL AS VARCHAR(20)), CAST(NULL AS VARCHAR(20)),
       CAST(A.FICHA AS VARCHAR(20)), LIST(A.NLANC), CAST(NULL AS VARCHAR(20))
  FROM RECEIT A
 INNER JOIN {REGISTRO:RECDIS} R ON R.FICHA = A.FICHA
  LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = R.EMPRESA
 WHERE {ORCAMENTARIA}
   AND NOT {FICHA_UNICA}
   AND (R.CODRE IS NULL OR SUBSTRING(R.CODRE FROM 1 FOR 4) <> '9510')
   AND (A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE)
   {ENTIDADES}
 GROUP BY E.CODAUDESP, R.CODRE, A.FICHA)SQL";

// The columns of the source of funds (or of the link) and of the movement
// where a row of the lines gone from the register or stored twice has none
// ({FONTES_NULAS}, {MOVIMENTO_NULO}):
// 2022 and 2023, then 2020 and 2021.
const char* const kFontesNulas = "CAST(NULL AS VARCHAR(1)), CAST(NULL AS VARCHAR(3)), '1', CAST(NULL AS VARCHAR(4))";
const char* const kMovimentoDaSoma = " IIF(SUM(ROUND(A.VAREC, 2))>0,1,2),";
const char* const kVinculoNulo = "CAST(NULL AS VARCHAR(4)), '1'";

// What the texts per entry (2024 to 2026) and of the revenue level (2020 to
// 2023) read differently.
struct Origem {
    const char* revenue;      // the revenue's rows: the entries, or the host's level of the period
    const char* lineJoin;     // the revenue line: looked up, or required by the level
    const char* condition;    // the revenue rows that are budget revenue
    const char* amount;       // their amount
    const char* lineMissing;  // the entry's line missing from its register
    const char* repeated;     // the column of the lines stored twice
};

const Origem kLancamentos{"RECEIT", "LEFT",
                          "(A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE)\n"
                          "   AND {ORCAMENTARIA}\n"
                          "   AND NOT {DEDUCAO}",
                          "SUM(ROUND(A.VAREC, 2))", "MAX({SEM_FICHA})", ""};
// The entries a row of the revenue level adds: those of its lines in the
// period, as the host's procedure sums them; a deduction's row, its own.
// A list is a text of its own: two rows alike in every other column are
// no longer taken for one by the UNION (the second was lost with its
// money).
const char* const kLancamentosDoNivel =
    ",\n       LIST((SELECT LIST(X.NLANC) FROM RECEIT X WHERE X.FICHA = A.FICHA"
    " AND X.DTLAN >= :DATAINICIAL AND X.DTLAN < :DIASEGUINTE)) AS LEDGER_KEYS";
const char* const kLancamentosDaDeducao = ",\n       LIST(A.NLANC) AS LEDGER_KEYS";

const Origem kNivel{"RECEITA_NIVEL(:DATAINICIAL, :DATAFINAL)", "INNER",
                    "{ORCAMENTARIA}\n"
                    "   AND (A.MES <> 0)\n"
                    "   AND {FICHA_UNICA}\n"
                    "   AND (R.CODRE IS NULL OR SUBSTRING(R.CODRE FROM 1 FOR 4) <> '9510')",
                    "SUM(ROUND(A.MES, 2))", "CAST(NULL AS VARCHAR(20))",
                    ",\n       CAST(NULL AS VARCHAR(20)) AS FICHA_REPETIDA"};

// A group of years' text: the court unit's column; the source of funds (or
// the link) before the revenue type and its code after it; the court code of
// a deduction not of 95...; the registers of the source of funds; the
// grouped columns; the condition on the sums after each grouping; and, of
// the revenue level, the sign of each sum (MOV: 2022 and 2023, per part)
// and the entries of lines gone from the register.
std::string receitaPorLancamento(const char* unit, const char* sources, const char* sourceCode,
                                 const char* deductionCode, const char* sourceJoins, const char* groups,
                                 const char* sumCondition)
{
    const QString account = SqlText(kContaColunas).fill(QStringLiteral("CADASTRO"), QStringLiteral("D")).sql;
    const QString deductionAccount =
        SqlText(kContaColunas).fill(QStringLiteral("CADASTRO"), QStringLiteral("DESCON")).sql;
    const QString joins = SqlText(kContaJuncoes).fill({{"APELIDO", " D"}, {"CADASTRO", "D"}}).sql;
    const QString deductionJoins = SqlText(kContaJuncoes).fill({{"APELIDO", ""}, {"CADASTRO", "DESCON"}}).sql;
    return SqlText(kReceitaShape)
        .fill({{"UNIDADE", unit}, {"LANCAMENTO", " A.NLANC,"}, {"FONTES", sources}, {"CODIGO_FONTE", sourceCode},
               {"CONTA_RECEITA", account}, {"CONTA_DEDUCAO", deductionAccount}, {"VALOR_RECEITA", kLancamentos.amount},
               {"MOVIMENTO_RECEITA", ""}, {"MOVIMENTO_DEDUCAO", ""}, {"SEM_FICHA_RECEITA", kLancamentos.lineMissing},
               {"FICHA_REPETIDA", kLancamentos.repeated}, {"RECEITAS", kLancamentos.revenue},
               {"JUNCAO_FICHA", kLancamentos.lineJoin}, {"JUNCOES_CONTA_RECEITA", joins},
               {"JUNCOES_CONTA_DEDUCAO", deductionJoins}, {"JUNCOES_FONTES", sourceJoins},
               {"CONDICAO_RECEITA", kLancamentos.condition}, {"GRUPO", groups}, {"SOMA_NAO_NULA", sumCondition},
               {"CODIGO_TCE", deductionCode}, {"LINHAS_AUSENTES", ""}, {"LANCAMENTOS_RECEITA", ""},
               {"LANCAMENTOS_DEDUCAO", ""}})
        .sql.toStdString();
}

std::string receitaDoNivel(const char* sources, const char* sourceCode, const char* sourceJoins, const char* groups,
                           const char* revenueSign, const char* deductionSign, const char* nullSources,
                           const char* nullSign)
{
    const QString withoutLine = SqlText(kSemFicha).fill({{"FONTES_NULAS", nullSources}, {"MOVIMENTO_NULO", nullSign}}).sql;
    return SqlText(kReceitaShape)
        .fill({{"UNIDADE", "E.CODAUDESP"}, {"LANCAMENTO", ""}, {"FONTES", sources}, {"CODIGO_FONTE", sourceCode},
               {"CONTA_RECEITA", ""}, {"CONTA_DEDUCAO", ""}, {"VALOR_RECEITA", kNivel.amount},
               {"MOVIMENTO_RECEITA", revenueSign}, {"MOVIMENTO_DEDUCAO", deductionSign},
               {"SEM_FICHA_RECEITA", kNivel.lineMissing}, {"FICHA_REPETIDA", kNivel.repeated},
               {"RECEITAS", kNivel.revenue}, {"JUNCAO_FICHA", kNivel.lineJoin}, {"JUNCOES_CONTA_RECEITA", ""},
               {"JUNCOES_CONTA_DEDUCAO", ""}, {"JUNCOES_FONTES", sourceJoins}, {"CONDICAO_RECEITA", kNivel.condition},
               {"GRUPO", groups}, {"SOMA_NAO_NULA", ""}, {"CODIGO_TCE", "D.COD_TCE"}, {"LINHAS_AUSENTES", withoutLine},
               {"LANCAMENTOS_RECEITA", kLancamentosDoNivel}, {"LANCAMENTOS_DEDUCAO", kLancamentosDaDeducao}})
        .sql.toStdString();
}

const char* const kFontesDoCadastro = "       FONINDUSO.FONINDUSO, FONGRUPO.FONGRUPO,\n";
const char* const kCodigoDoCadastro = "       FONCODIGO.FONCODIGO,\n";
const char* const kJuncoesFontes = R"SQL(  LEFT JOIN {REGISTRO:FONINDUSO} FONINDUSO ON FONINDUSO.FONINDUSO = R.FONINDUSO
  LEFT JOIN {REGISTRO:FONGRUPO} FONGRUPO ON FONGRUPO.FONGRUPO = R.FONGRUPO
  LEFT JOIN {REGISTRO:FONCODIGO} FONCODIGO ON FONCODIGO.FONCODIGO = R.FONCODIGO
)SQL";

// 2026: entries of the period per entity, the source of funds and its
// complementary code from the line's own STN codes.
const char* const kGrupoPorEntidade = "EMPRESA, NLANC, CODRE, CODREVERIFICA, FONINDUSO, FONGRUPO, TIPORECEITA, "
                                      "FONCODIGO,  DTLAN, CONTA, AGENCIA, BANCO, TIPOCONTA, CGCEMP, CGCFDO, DT.CONTA ";
const char* receita2026()
{
    static const std::string sql =
        receitaPorLancamento("R.EMPRESA", R"SQL(       substring(r.fonte_stn from 1 for 1) AS FONINDUSO,
       substring(r.fonte_stn from 3 for 3) AS FONGRUPO,
)SQL",
                             "       coalesce(r.compfr_stn,'0') AS FONCODIGO,\n",
                             "substring(replace(D.COD_TCE, '.', '') from 2 for 8)", "", kGrupoPorEntidade,
                             "HAVING SUM(ROUND(A.VAREC, 2)) <> 0");
    return sql.c_str();
}

// 2024 and 2025: per court unit and entry, the source of funds from the
// suite's tables; 2024 keeps the groups that add up to zero ({HAVING}).
const char* receita2024()
{
    static const std::string sql =
        receitaPorLancamento("E.CODAUDESP", kFontesDoCadastro, kCodigoDoCadastro, "D.COD_TCE", kJuncoesFontes,
                             "E.CODAUDESP, A.NLANC, CODRE, CODREVERIFICA, FONINDUSO.FONINDUSO, FONGRUPO.FONGRUPO, "
                             "TIPORECEITA, FONCODIGO.FONCODIGO,  DTLAN, CONTA, AGENCIA, BANCO, TIPOCONTA, CGCEMP, "
                             "CGCFDO, DT.CONTA ", "{HAVING}");
    return sql.c_str();
}

// 2022 and 2023: the revenue level of the period per revenue code and
// source of funds, positive and negative sums apart.
const char* receita2022()
{
    static const std::string sql = receitaDoNivel(
        kFontesDoCadastro, kCodigoDoCadastro, kJuncoesFontes,
        "E.CODAUDESP, CODRE, CODREVERIFICA, FONINDUSO.FONINDUSO, FONGRUPO.FONGRUPO, TIPORECEITA, FONCODIGO.FONCODIGO, MOV",
        "       IIF(A.MES>0,1,2) AS MOV,\n", "       IIF(A.VAREC>0,2,1) AS MOV,\n", kFontesNulas, kMovimentoDaSoma);
    return sql.c_str();
}

// 2020 and 2021: the revenue level per revenue code and the court code of
// the line's link, net.
const char* receita2020()
{
    static const std::string sql = receitaDoNivel(
        "       VINCODIGO.VINCODIGO_TCE,\n", "",
        "  LEFT JOIN {REGISTRO:VINCODIGO} VINCODIGO ON VINCODIGO.VINGRUPO = R.VINGRUPO AND VINCODIGO.VINCODIGO = "
        "R.VINCODIGO\n",
        "E.CODAUDESP, CODRE, CODREVERIFICA, VINCODIGO.VINCODIGO_TCE, TIPORECEITA", "", "", kVinculoNulo, "");
    return sql.c_str();
}

const std::vector<Fmt> kUnit{Fmt::FormataNumero};


// The fields from the revenue code to the value, 2020 to 2023.
RecordLayout olderRecord(bool withSourceOfFunds)
{
    RecordLayout r{{"unidade gestora", 6, kUnit, Src::col("CODAUDESP"), {}, KeyField},
                   campo("natureza da receita", 8, chain::numerals, "CODRE", KeyField),
                   // A return's movement ("2") is the sign of the code's
                   // level, which the value is written without.
                   literal("movimento", 1, "MOVIMENTO", KeyField | SignField)};
    if (withSourceOfFunds) {
        r.add(numero("indicador de uso da fonte", 1, "FONINDUSO"));
        r.add(numero("grupo da fonte", 3, "FONGRUPO", KeyField));
    } else {
        r.add(campo("fonte de recursos", 4, chain::numerals, "VINCODIGO_TCE", KeyField));
    }
    r.add(literal("tipo de receita", 1, "TIPORECEITA", KeyField));
    r.add(valor("valor", "VAREC", SumField));
    r.add(literal("mes e ano", 6, src::mesAno(), KeyField));
    if (withSourceOfFunds)
        r.add(numero("codigo complementar", 4, "FONCODIGO", KeyField | ZeroKeyField));
    else
        r.add(complemento("complemento"));
    return r;
}

RecordLayout perEntryRecord(FieldSource unit, const std::vector<Fmt>& unitChain)
{
    return {campo("unidade gestora", 6, unitChain, std::move(unit), KeyField),
            numero("numero do lancamento", 7, "NLANC", KeyField),
            campo("natureza da receita", 8, chain::numerals, "CODRE", KeyField),
            literal("movimento", 1, "MOVIMENTO", KeyField),
            numero("indicador de uso da fonte", 1, "FONINDUSO"),
            numero("grupo da fonte", 3, "FONGRUPO", KeyField),
            literal("tipo de receita", 1, "TIPORECEITA", KeyField),
            valor("valor", "VAREC", SumField),
            data("data do lancamento", "DTLAN", KeyField),
            numero("codigo complementar", 4, "FONCODIGO", KeyField | ZeroKeyField),
            numero("conta bancaria", 13, "CONTA", KeyField | ZeroKeyField),
            numero("banco", 3, "BANCO", KeyField | ZeroKeyField),
            numero("agencia", 6, "AGENCIA", KeyField | ZeroKeyField),
            verbatim("tipo de conta", 1, "TIPOCONTA", KeyField),
            cnpj("cnpj", src::cnpjOfAccount(), KeyField)};
}

// Made on first use: the chains they copy are constants of other files.
const RecordLayout& record2026()
{
    static const RecordLayout r = perEntryRecord(Src::unidadeGestora(QStringLiteral("EMPRESA")), Chain::raw);
    return r;
}
const RecordLayout& record2024()
{
    static const RecordLayout r = perEntryRecord(Src::col(QStringLiteral("CODAUDESP")), kUnit);
    return r;
}
const RecordLayout& record2022()
{
    static const RecordLayout r = olderRecord(true);
    return r;
}
const RecordLayout& record2020()
{
    static const RecordLayout r = olderRecord(false);
    return r;
}

struct Edition {
    FileEdition file;
    const char* sql;
    const RecordLayout& (*record)();
    // Groups that add up to zero are left out.
    bool withoutZeroSums;
    // The source of funds is checked against the complementary code.
    bool checksSourceOfFunds;
};

const YearTable<Edition> kEditions{"ReceitaOrcamentaria.txt", {
    {2026, kLastLayoutYear, {{"16. RECEITAORCAMENTARIA", 16, "RECEITAORCAMENTARIA"}, receita2026(), record2026, true, true}},
    {2025, 2025, {{"16. RECEITAORCAMENTARIA"}, receita2024(), record2024, true, false}},
    {2024, 2024, {{"16. RECEITAORCAMENTARIA"}, receita2024(), record2024, false, false}},
    {2022, 2023, {{"19. RECEITAORCAMENTARIA"}, receita2022(), record2022, true, false}},
    {kFirstLayoutYear, 2021, {{"19. RECEITAORCAMENTARIA"}, receita2020(), record2020, true, false}},
}};

class ReceitaOrcamentariaFile : public CourtFileWriter {
public:
    // Each row is the revenue of a code (of an entry, from 2024), made
    // distinct from its entries: its units and sources are its shares. The
    // run's ledger knows an entry's row by its number, a code's by the
    // entries it adds (LEDGER_KEYS).
    HostRows hostRows() const override
    {
        if (year() >= 2024)
            return {"RECEIT", {"CODRE"}, {}, true, {"NLANC"}};
        return {"RECEIT", {"CODRE"}, {}, true, {}, "LEDGER_KEYS"};
    }
    explicit ReceitaOrcamentariaFile(GeneratorDataModule& dm)
        : CourtFileWriter(dm, kEditions.at(dm.year()).file), m_e(kEditions.at(dm.year()))
    {
    }
    static std::vector<int> years() { return kEditions.years(); }

    const RecordLayout& record() const override { return m_e.record(); }

    SqlText recordSource() const override
    {
        SqlText s(m_e.sql);
        // The lines stored more than once, up to 2023 (see kSemFicha).
        if (s.sql.contains(QLatin1String("{FICHA_UNICA}")))
            s.fill(QStringLiteral("FICHA_UNICA"),
                   QStringLiteral("((SELECT COUNT(*) FROM RECDIS X WHERE X.FICHA = A.FICHA) = 1)"));
        if (s.sql.contains(QLatin1String("{HAVING}")))
            s.fill(QStringLiteral("HAVING"), m_e.withoutZeroSums ? QStringLiteral("HAVING SUM(ROUND(A.VAREC, 2)) <> 0") : QString());
        using namespace MissingRegisters::sql;
        const QString r = QStringLiteral("R");
        // Budget lines, and those that say neither kind, refused by name.
        s.fill(QStringLiteral("ORCAMENTARIA"), QStringLiteral("{RECEITA_ORCAMENTARIA:R}"));
        s.fill(QStringLiteral("SEM_TIPO"), revenueLineWithoutKind(r));
        s.fill(QStringLiteral("LINHA_SEM_CODIGO"), revenueLineWithoutCode(r));
        // A deduction is an entry on the line of the reference code
        // (9510...), or on a line gone from the register when it names the
        // line it deducts from: every entry is in one part of the
        // statement, the revenue's or the deductions', never in both or
        // in none.
        s.fill(QStringLiteral("DEDUCAO_L"), QStringLiteral("{DEDUCAO_DA_RECEITA:L,A}"));
        s.fill(QStringLiteral("SEM_FICHA_DEDUZIDA_LINHA"),
               QStringLiteral("IIF(A.FICHADEDUZ IS NOT NULL AND R.FICHA IS NULL, CAST(A.FICHADEDUZ AS VARCHAR(20)), NULL)"));
        // A deduction on a code that does not say whether it is valid, or
        // that is marked not valid, is kept and refused by name with its
        // amount, never left out of the file in silence.
        s.fill(QStringLiteral("CODIGO_SEM_VALIDADE"), revenueCodeWithout(QStringLiteral("T"), "VALIDO"));
        s.fill(QStringLiteral("CODIGO_INVALIDO"),
               QStringLiteral("IIF({MARCA:T.VALIDO} = 'N', CAST(T.CODRE AS VARCHAR(20)), NULL)"));
        s.fill(QStringLiteral("SEM_DEDUCAO"),
               QStringLiteral("IIF(D.FICHA IS NULL, COALESCE(CAST(A.FICHADEDUZ AS VARCHAR(20)), ''), NULL)"));
        // The deduction of the line an entry deducts from, one row per line:
        // the entry names the line, not the deduction, so a line with two
        // deductions of different codes would repeat it once per code; it
        // is refused with its amount instead (FICHA_COM_DEDUCOES). The
        // court's code is read as a code is compared ({CODIGO_COMPARADO}):
        // "0951711511" and " 951711511" are 95...'s, a deduction (sent as
        // one, not as revenue of a code "09..."), and one left blank or of
        // zeros names no code (refused as a NULL one is). The same
        // deduction stored twice, so written or not, is one.
        s.fill(QStringLiteral("DEDUCOES"),
               QStringLiteral("(SELECT C.FICHA, MIN(C.CODRE) AS CODRE, MIN(C.COD_TCE) AS COD_TCE,"
                              " COUNT(*) - COUNT(C.COD_TCE) AS SEM_COD_TCE,"
                              " COUNT(DISTINCT COALESCE(C.CODRE, '') || '|' || COALESCE(C.COD_TCE, '')) AS CODIGOS"
                              " FROM (SELECT X.FICHA, X.CODRE, {CODIGO_COMPARADO:X.COD_TCE} AS COD_TCE"
                              " FROM RECORC_DEDUCOES X) C GROUP BY C.FICHA)"));
        s.fill(QStringLiteral("FICHA_COM_DEDUCOES"),
               QStringLiteral("IIF(D.CODIGOS > 1, CAST(D.FICHA AS VARCHAR(20)), NULL)"));
        // A deduction without the court's code has no revenue code to be
        // written under, nor says it is a deduction: refused with its
        // amount, never written under a blank code as revenue.
        s.fill(QStringLiteral("DEDUCAO_SEM_CODIGO_TCE"),
               QStringLiteral("IIF(D.CODIGOS = 1 AND D.SEM_COD_TCE > 0, COALESCE(D.CODRE, ''), NULL)"));
        if (s.sql.contains(QLatin1String("{DEDUCAO}"))) {
            s.fill(QStringLiteral("DEDUCAO"), QStringLiteral("{DEDUCAO_DA_RECEITA:R,A}"));
            s.fill(QStringLiteral("SEM_FICHA"), revenueLineMissing(r, QStringLiteral("A.FICHA")));
        } else {
            // The revenue level reads only the lines of the register: the
            // entries of a line gone from it are named apart, by the line;
            // an entry that names no line, by its own number.
            s.fill(QStringLiteral("ENTRADAS_SEM_FICHA"),
                   QStringLiteral("  FROM RECEIT A\n  LEFT JOIN {REGISTRO:RECDIS} R ON R.FICHA = A.FICHA\n"
                                  " WHERE R.FICHA IS NULL AND A.FICHADEDUZ IS NULL\n"
                                  "   AND (A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE)"));
        }
        // An entry whose line is gone from its register, or whose line's
        // entity is gone from the entities' register, is in every entity's
        // run, refused with its amount.
        s.fill(QStringLiteral("SEM_ENTIDADE"),
               QStringLiteral("IIF(R.FICHA IS NOT NULL AND E.EMPRESA IS NULL, CAST(R.EMPRESA AS VARCHAR(20)), NULL)"));
        // A line that names no entity is in no entity's run of its own:
        // kept in every run and refused with its amounts, never left out.
        s.fill(QStringLiteral("LINHA_SEM_ENTIDADE"),
               QStringLiteral("CAST(%1 AS VARCHAR(20))").arg(MissingRegisters::sql::revenueLineWithoutEntity(QStringLiteral("R"))));
        s.fillEntitiesKeepingMissing(QStringLiteral("ENTIDADES"), r, QStringLiteral("E.EMPRESA"), run());
        s.bindPeriod(run());
        return s;
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        // A deduction whose revenue code is not registered, or an entry
        // whose line does not say it is budget revenue, is named with its
        // amount, never left out of the file.
        const bool perEntry = row.hasColumn(QStringLiteral("NLANC"));
        QString lancamento = perEntry ? row.value(QStringLiteral("NLANC")).asString().trimmed()
                                      : row.value(QStringLiteral("CODRE")).asString().trimmed();
        // The sums of a line gone from the register have no revenue code:
        // named by the line; an entry that names no line comes alone, with
        // its own number where the code would be.
        const DbValue semFicha = row.value(QStringLiteral("SEM_FICHA_RECEITA"));
        if (!perEntry && !semFicha.isNull() && semFicha.asString().trimmed().isEmpty())
            lancamento = QStringLiteral("LANÇAMENTO ") + lancamento;
        else if (lancamento.isEmpty() && !semFicha.isNull())
            lancamento = QStringLiteral("FICHA ") + semFicha.asString().trimmed();
        const QString oque = row.value(QStringLiteral("CODREVERIFICA")).asString() == QLatin1String("95")
                                 ? QStringLiteral("DEDUÇÃO DA RECEITA")
                                 : QStringLiteral("RECEITA");
        if (MissingRegisters::refuse(row, out, oque + QStringLiteral(": ") + lancamento,
                                     (perEntry ? QStringLiteral("A %1 DO LANÇAMENTO ") : QStringLiteral("A %1 ")).arg(oque)
                                         + lancamento,
                                     row.value(QStringLiteral("VAREC")).asDecimal())) {
            // The budget file, the extra-budget revenue and its reversals all
            // refuse an entry on a line of unknown kind: named once in the run.
            // A row of one entry (from 2024) holds one kind of movement; up
            // to 2023 a code's level of the period is its lines' net, of
            // incomes and reversals both.
            using MissingRegisters::Entries;
            const Entries which = !perEntry ? Entries::Both
                                      : row.value(QStringLiteral("VAREC")).asDecimal() < Decimal() ? Entries::Reversals
                                                                                                   : Entries::Incomes;
            out.share(MissingRegisters::revenueLineEntries(row, which));
            return;
        }
        // The movement: an income ("1") or its return ("2"); on a deduction
        // (95...) the other way round. The amount is written without sign.
        const bool positive = row.value(QStringLiteral("VAREC")).asDecimal() > Decimal();
        const bool deduction = row.value(QStringLiteral("CODREVERIFICA")).asString() == QLatin1String("95");
        out.set(QStringLiteral("MOVIMENTO"), DbValue(positive != deduction ? "1" : "2"));
        // An entry on an account without the detail of its sub-account
        // cannot say the account's type: logged by its number, never lost.
        if (row.hasColumn(QStringLiteral("CONTADETALHE")) && row.value(QStringLiteral("CONTADETALHE")).isNull()) {
            const QString conta = row.value(QStringLiteral("CONTA")).asString().trimmed();
            const Decimal valor = row.value(QStringLiteral("VAREC")).asDecimal();
            out.fail(QStringLiteral("LANÇAMENTO: %1 CONTA: %2").arg(row.value(QStringLiteral("NLANC")).asString(), conta),
                     QStringLiteral("A CONTA BANCÁRIA %1 DO LANÇAMENTO DE RECEITA %2 NÃO TEM O DETALHAMENTO DA "
                                    "SUBCONTA; O REGISTRO NÃO FOI GRAVADO")
                         .arg(conta, row.value(QStringLiteral("NLANC")).asString()),
                     QStringLiteral("INFORME O DETALHAMENTO (FONTE E CONTA CONTÁBIL) DA CONTA BANCÁRIA"), valor);
            out.skip();
            return;
        }
        if (m_e.checksSourceOfFunds) {
            const QString grupo = row.value(QStringLiteral("FONGRUPO")).asString();
            const QString co = row.value(QStringLiteral("FONCODIGO")).asString();
            if (!GeneratorDataModule::ValidarFonteCO(grupo, co))
                out.fail(grupo + u'-' + co, QStringLiteral("FONTE DE RECURSOS+CO INVÁLIDOS"), QString());
        }
    }

private:
    const Edition& m_e;
};

} // namespace

void registerReceitaOrcamentaria(WriterRegistry& registry)
{
    registerCourtFile<ReceitaOrcamentariaFile>(registry, QStringLiteral("GerarReceitaOrcamentaria"));
}

} // namespace revenue
