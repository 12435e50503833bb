// The payroll grouping code of each liquidation
// ("RelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento.txt") and the
// grouping codes themselves ("CodigoAgrupamentoFolhaPagamento.txt", 2020
// and 2021). A code is sent as the period's prefix (payrollPrefix) and the
// last eight characters of the code registered.

#include "generation/CourtFileWriter.h"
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

QString prefixedCode(const RunVariables& run, const Query& row)
{
    return payrollPrefix(run.wIndicePeriodo) + row.value(QStringLiteral("CODIGO")).asString();
}

// The liquidations of the period with a grouping code, of the budget's
// commitments (not carried over). One shape; the layout years differ by
// what counts as a code ({COM_CODIGO}) and where the budget unit comes
// from ({UNIDADE}, {JUNCAO_UNIDADE}). The commitment, its nature of expense
// and its appropriation are looked up with left joins: a liquidation whose
// row of one of them is missing cannot be related, and is kept to be
// refused by its error row (SEM_EMPENHO, SEM_NATUREZA, SEM_DOTACAO), never
// dropped in silence; one without appropriation or entity in every run.
const char* const kLiquidationsShape = R"SQL(
SELECT DISTINCT A.NUMSUB, RIGHT(A.TCMCE_TIPOFOLHA, 8) AS CODIGO, B.NEMPG, D.EMPRESA, {UNIDADE} AS UNIDADE,
       C.COD_TCE AS CATEC,
       IIF(B.PKEMP IS NULL, COALESCE(CAST(A.PKEMP AS VARCHAR(20)), ''), NULL) AS SEM_EMPENHO,
       IIF(C.CATEC IS NULL, COALESCE(B.CATEC, ''), NULL) AS SEM_NATUREZA,
       IIF(D.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO,
       {DOTACAO_SEM_ENTIDADE:D} AS DOTACAO_SEM_ENTIDADE
  FROM VIEWLIQ A
  LEFT JOIN DESPES B ON B.PKEMP = A.PKEMP
  LEFT JOIN {REGISTRO:TABCATEC} C ON C.CATEC = B.CATEC
  LEFT JOIN DESDIS D ON D.FICHA = B.FICHA
{JUNCAO_UNIDADE} WHERE ({COM_CODIGO})
   AND (A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE)
   AND {DOTACAO_ORDINARIA:D} AND NOT {CONTA_DE_RESTOS:D}
   AND (A.VADEM > 0) {ENTIDADES})SQL";

// Up to 2025 the unit as the units' register holds it.
const char* const kRegisteredUnitJoin = "  LEFT JOIN {REGISTRO:TABUNIDADE} E ON E.CODLO = D.CODLO\n";

QString liquidationsSql(const char* unit, const char* unitJoin, const char* withCode)
{
    return SqlText(kLiquidationsShape)
        .fill({{"UNIDADE", QString::fromLatin1(unit)},
               {"JUNCAO_UNIDADE", QString::fromLatin1(unitJoin)},
               {"COM_CODIGO", QString::fromLatin1(withCode)}})
        .sql;
}

const QString kLiquidations2020Sql = liquidationsSql("E.CODLO", kRegisteredUnitJoin, "A.TCMCE_TIPOFOLHA IS NOT NULL");
// 2025: an empty code is no code.
const QString kLiquidations2025Sql =
    liquidationsSql("E.CODLO", kRegisteredUnitJoin, "COALESCE(A.TCMCE_TIPOFOLHA, '') <> ''");
// 2026: the appropriation's own budget unit.
const QString kLiquidations2026Sql = liquidationsSql("D.CODLO", "", "COALESCE(A.TCMCE_TIPOFOLHA, '') <> ''");

struct LiquidationEdition {
    FileEdition file;
    QString sql;
};

// The status list shows the file's name with ".TXT".
constexpr const char* kRelationCaption = "RelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento.TXT";
// clang-format off
const YearTable<LiquidationEdition> kLiquidationEditions{QStringLiteral("GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento"), {
    {2026, kLastLayoutYear, {{"39. RELACIONAMENTOLIQUIDACAOCODIGOAGRUPAMENTOFOLHAPAGAMENTO", 0, "", kRelationCaption}, kLiquidations2026Sql}},
    {2025, 2025, {{"39. RELACIONAMENTOLIQUIDACAOCODIGOAGRUPAMENTOFOLHAPAGAMENTO", 0, "", kRelationCaption}, kLiquidations2025Sql}},
    {2024, 2024, {{"39. RELACIONAMENTOLIQUIDACAOCODIGOAGRUPAMENTOFOLHAPAGAMENTO", 0, "", kRelationCaption}, kLiquidations2020Sql}},
    {2022, 2023, {{"42. RELACIONAMENTO LIQUIDACAO AGRUP FOLHA PAGAMENTO", 0, "", kRelationCaption}, kLiquidations2020Sql}},
    {kFirstLayoutYear, 2021, {{"41. RELACIONAMENTO LIQUIDACAO AGRUP FOLHA PAGAMENTO", 0, "", kRelationCaption}, kLiquidations2020Sql}},
}};
// clang-format on

class LiquidationCodesFile : public CourtFileWriter {
public:
    // Each row is a liquidation's payroll grouping (a register: no amount).
    HostRows hostRows() const override { return {"DESSUB", {"EMPRESA", "NEMPG", "NUMSUB"}}; }
    explicit LiquidationCodesFile(GeneratorDataModule& dm)
        : CourtFileWriter(dm, kLiquidationEditions.at(dm.year()).file), m_e(kLiquidationEditions.at(dm.year()))
    {
    }
    static std::vector<int> years() { return kLiquidationEditions.years(); }

    const RecordLayout& record() const override
    {
        static const RecordLayout r{
            unidadeGestora("unidade gestora", KeyField),
            numero("unidade orçamentária", 5, "UNIDADE", KeyField),
            empenho("número do empenho", "NEMPG", KeyField),
            numero("número da liquidação", 7, "NUMSUB", KeyField),
            numero("código de agrupamento", 10, "CODIGO_AGRUPAMENTO", KeyField),
            complemento("complemento"),
        };
        return r;
    }

    SqlText recordSource() const override
    {
        SqlText t(m_e.sql);
        t.fillEntitiesKeepingUnplaced(QStringLiteral("ENTIDADES"), QStringLiteral("D"), run());
        t.bindPeriod(run());
        return t;
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        // A liquidation that cannot be related (a row it points at missing)
        // is refused by its error row, named by its commitment.
        const QString liquidacao =
            MissingRegisters::commitmentOf(row) + u'/' + row.value(QStringLiteral("NUMSUB")).asString().trimmed();
        if (MissingRegisters::refuseRelation(row, out, QStringLiteral("LIQUIDAÇÃO: ") + liquidacao,
                                             QStringLiteral("A LIQUIDAÇÃO ") + liquidacao, "NEMPG"))
            return;
        out.set(QStringLiteral("CODIGO_AGRUPAMENTO"),
                payrollGroupingCode(row.value(QStringLiteral("CATEC")).asString(), prefixedCode(run(), row)));
    }

private:
    const LiquidationEdition& m_e;
};

// The codes registered from the period's first day on.
const char* const kCodesSql = R"SQL(
SELECT DISTINCT RIGHT(F.CODIGO, 8) AS CODIGO, F.DESCRICAO
  FROM ZUDAZ_TIPOFOLHA F
 WHERE (F.DATACAD >= :DATAINICIAL))SQL";

const YearTable<FileEdition> kCodeEditions{QStringLiteral("GerarCodigoAgrupamentoFolhaPagamento"), {
    {kFirstLayoutYear, 2021, {"35. CÓDIGO AGRUPAMENTO FOLHA PAGAMENTO "}},
}};

class GroupingCodesFile : public CourtFileWriter {
public:
    // Each row is a payroll grouping code (a register: no amount).
    HostRows hostRows() const override { return {"TCMCE_TIPOFOLHA", {"CODIGO"}}; }
    explicit GroupingCodesFile(GeneratorDataModule& dm) : CourtFileWriter(dm, kCodeEditions.at(dm.year())) {}
    static std::vector<int> years() { return kCodeEditions.years(); }

    const RecordLayout& record() const override
    {
        static const RecordLayout r{
            numero("unidade gestora", 6, Src::fn([](const RecordContext& ctx) {
                       return DbValue(ctx.vars ? ctx.vars->wUnidadeGestora : QString());
                   })),
            numero("código de agrupamento", 10, "CODIGO_AGRUPAMENTO"),
            texto("descrição", 80, "DESCRICAO"),
            complemento("complemento"),
        };
        return r;
    }

    SqlText recordSource() const override
    {
        SqlText t(kCodesSql);
        t.bind(QStringLiteral("DATAINICIAL"), run().dataInicial);
        return t;
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        out.set(QStringLiteral("CODIGO_AGRUPAMENTO"), prefixedCode(run(), row));
    }
};

} // namespace

void registerPayrollFiles(WriterRegistry& registry)
{
    registerCourtFile<LiquidationCodesFile>(registry,
                                            QStringLiteral("GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento"));
    registerCourtFile<GroupingCodesFile>(registry, QStringLiteral("GerarCodigoAgrupamentoFolhaPagamento"));
}

} // namespace registers
