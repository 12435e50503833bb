// "ReceitaExtra.txt": the extra-budget revenue entries of the period, with
// the court's code of the revenue and, for retentions (from 2022), the
// commitment they were withheld from. The file is given up when an
// allocation of the run's entities is not related to the court's codes.

#include "generation/files/revenue/RevenueWriters.h"

#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/CourtCodeTable.h"
#include "generation/files/Fields.h"
#include "generation/files/MissingRegisters.h"
#include "generation/files/revenue/ExtraBudgetRelation.h"
#include "generation/files/revenue/RevenueRules.h"
#include "platform/db/Query.h"
#include "shell/MenuRules.h"

#include <optional>

using namespace Fields;

namespace revenue {
namespace {

const char* const kSql2026 = R"SQL(
select distinct D.INSMF AS CPF_CNPJ_CONT, B.EMPRESA, A.NLANC AS NUMRECEITA, A.DTLAN AS DTLANCTO,
       substring(B.fonte_stn from 1 for 1) AS FONINDUSO,
       substring(B.fonte_stn from 3 for 3) AS FONGRUPO,
       E.BANCO, E.AGENCIA, E.CONTA, B.EXP_TCE,
       CASE WHEN EE.BALCO_TCE LIKE '111115%' OR EE.BALCO_TCE LIKE '1112103%' THEN 7 ELSE 1 END AS TIPOCONTA,
       coalesce(B.BALCO_TCE, X.BALCO_TCE) AS BALCO_TCE,
       A.HISTO AS HISTORICO, A.VAREC, B.COD_TCE, T.CGC AS CGCEMP, W.CGC AS CGCFDO,
       {UNIDADE_DO_EMPENHO:Y,Z} AS UNIDADE, coalesce(Y.NEMPG,0) AS NEMPG, Y.DATAE, A.NUMSUB,
       COALESCE({CODIGO:B.TIPO_RET_PB}, '5') AS TIPO_RET,
       {SEM_CLASSIFICACAO},
       {SEM_FICHA_RECEITA} AS SEM_FICHA_RECEITA,
       IIF(B.FICHA IS NOT NULL AND T.EMPRESA IS NULL, COALESCE(CAST(B.EMPRESA AS VARCHAR(20)), ''), NULL) AS SEM_ENTIDADE,
       {SEM_EXPORTACAO} AS FICHA_SEM_EXPORTACAO
  FROM RECEIT A
 LEFT JOIN {REGISTRO:RECDIS} B ON B.FICHA = A.FICHA
 LEFT JOIN {REGISTRO:EXTRA} X ON X.EXTRA = B.FICHA_EXTRA and X.EMPRESA = B.EMPRESA
 LEFT JOIN {REGISTRO:TABEMPRESA} T ON T.EMPRESA = B.EMPRESA
  LEFT JOIN DESPES Y ON Y.PKEMP = A.PKEMP
  LEFT JOIN DESDIS Z ON Z.FICHA = Y.FICHA
  LEFT JOIN DESFOR D ON D.CODIF = COALESCE(A.CODIF,X.CODIF)
  LEFT JOIN DESCON E ON E.CONTA = A.CONTA
  LEFT JOIN DESCON_DETALHE EE ON EE.CONTA = A.CONTA AND EE.CONTAD = A.CONTAD
  LEFT JOIN {REGISTRO:CADFUNDO} W ON W.FUNDO = E.FUNDO
 WHERE {DA_RECEITA_EXTRA}
   AND (A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE) 
   AND A.VAREC > 0 
   {ENTIDADES}
 ORDER BY NUMRECEITA)SQL";

// 2022 to 2025: per court unit, the source of funds from the suite's
// tables; the account type by the detail's plan account ({TIPOCONTA} and
// {DETALHE}: 2022 reads the account's own code).
const char* const kSql2022 = R"SQL(
select distinct D.INSMF AS CPF_CNPJ_CONT, T.CODAUDESP, A.NLANC AS NUMRECEITA, A.DTLAN AS DTLANCTO,
       FONINDUSO.FONINDUSO, FONGRUPO.FONGRUPO,
       E.BANCO, E.AGENCIA, E.CONTA, B.EXP_TCE,
       {TIPOCONTA} AS TIPOCONTA,
       coalesce(B.BALCO_TCE, X.BALCO_TCE) AS BALCO_TCE,
       A.HISTO AS HISTORICO, A.VAREC, B.COD_TCE, T.CGC AS CGCEMP, W.CGC AS CGCFDO,
       {UNIDADE_DO_EMPENHO:Y,Z} AS UNIDADE, coalesce(Y.NEMPG,0) AS NEMPG, Y.DATAE, A.NUMSUB,
       COALESCE({CODIGO:B.TIPO_RET_PB}, '5') AS TIPO_RET,
       IIF(F.CODRE IS NULL, COALESCE(CAST(B.CODRE AS VARCHAR(20)), ''), NULL) AS SEM_RECEITA,
       {SEM_CLASSIFICACAO},
       {SEM_FICHA_RECEITA} AS SEM_FICHA_RECEITA,
       IIF(B.FICHA IS NOT NULL AND T.EMPRESA IS NULL, COALESCE(CAST(B.EMPRESA AS VARCHAR(20)), ''), NULL) AS SEM_ENTIDADE,
       {SEM_EXPORTACAO} AS FICHA_SEM_EXPORTACAO
  FROM RECEIT A
 LEFT JOIN {REGISTRO:RECDIS} B ON B.FICHA = A.FICHA
 LEFT JOIN {REGISTRO:EXTRA} X ON X.EXTRA = B.FICHA_EXTRA and X.EMPRESA = B.EMPRESA
 LEFT JOIN {REGISTRO:TABEMPRESA} T ON T.EMPRESA = B.EMPRESA
  LEFT JOIN {REGISTRO:RECTAB} F ON F.CODRE = B.CODRE
  LEFT JOIN DESPES Y ON Y.PKEMP = A.PKEMP
  LEFT JOIN DESDIS Z ON Z.FICHA = Y.FICHA
  LEFT JOIN DESFOR D ON D.CODIF = A.CODIF
  LEFT JOIN DESCON E ON E.CONTA = A.CONTA{DETALHE}
  LEFT JOIN {REGISTRO:CADFUNDO} W ON W.FUNDO = E.FUNDO
  LEFT JOIN {REGISTRO:FONINDUSO} FONINDUSO ON FONINDUSO.FONINDUSO = B.FONINDUSO
  LEFT JOIN {REGISTRO:FONGRUPO} FONGRUPO ON FONGRUPO.FONGRUPO = B.FONGRUPO
 WHERE {DA_RECEITA_EXTRA}
   AND (A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE) 
   AND A.VAREC > 0 
   {ENTIDADES}
 ORDER BY NUMRECEITA)SQL";

const char* const kDetalhe = "\n  LEFT JOIN DESCON_DETALHE EE ON EE.CONTA = A.CONTA AND EE.CONTAD = A.CONTAD";
const char* const kTipoContaDetalhe =
    "CASE WHEN EE.BALCO_TCE LIKE '111115%' OR EE.BALCO_TCE LIKE '1112103%' THEN 7 ELSE 1 END";
const char* const kTipoConta2022 =
    "case E.BALCO_TCE when '111115000' then 5 when '111115001' then 3 when '111115002' then 4 when '111115003' "
    "then 5 when '111210300' then 5 when '111115004' then 6 when '111115099' then 7 else 1 end";

const char* const kSql2020 = R"SQL(
select distinct D.INSMF AS CPF_CNPJ_CONT, TABEMPRESA.CODAUDESP, A.NLANC AS NUMRECEITA, A.DTLAN AS DTLANCTO,
       coalesce(H.VINCODIGO_TCE, '0000') AS FONTE,
       E.BANCO, E.AGENCIA, E.CONTA, B.EXP_TCE,
       case E.BALCO_TCE when '111115000' then 2 when '111115001' then 3 when '111115002' then 4
                        when '111115003' then 5 when '111115004' then 6 when '111115099' then 7 else 1 end AS TIPOCONTA,
       coalesce(B.BALCO_TCE, X.BALCO_TCE) AS BALCO_TCE,
       A.HISTO AS HISTORICO, A.VAREC, B.COD_TCE,
       IIF(D.CODIF IS NULL, COALESCE(CAST(A.CODIF AS VARCHAR(20)), ''), NULL) AS SEM_FORNECEDOR,
       IIF(A.CONTA IS NOT NULL AND E.CONTA IS NULL, A.CONTA, NULL) AS SEM_CONTA,
       IIF(F.CODRE IS NULL, COALESCE(CAST(B.CODRE AS VARCHAR(20)), ''), NULL) AS SEM_RECEITA,
       IIF(E.CONTA IS NOT NULL AND H.VINCODIGO IS NULL, COALESCE(CAST(E.VINCODIGO AS VARCHAR(20)), ''), NULL)
           AS SEM_VINCULO,
       {SEM_CLASSIFICACAO},
       {SEM_FICHA_RECEITA} AS SEM_FICHA_RECEITA,
       IIF(B.FICHA IS NOT NULL AND TABEMPRESA.EMPRESA IS NULL, COALESCE(CAST(B.EMPRESA AS VARCHAR(20)), ''), NULL) AS SEM_ENTIDADE,
       {SEM_EXPORTACAO} AS FICHA_SEM_EXPORTACAO
  FROM RECEIT A
 LEFT JOIN {REGISTRO:RECDIS} B ON B.FICHA = A.FICHA
 LEFT JOIN {REGISTRO:EXTRA} X ON X.EXTRA = B.FICHA_EXTRA and X.EMPRESA = B.EMPRESA
 LEFT JOIN {REGISTRO:TABEMPRESA} TABEMPRESA ON TABEMPRESA.EMPRESA = B.EMPRESA
  LEFT JOIN DESFOR D ON D.CODIF = A.CODIF
  LEFT JOIN DESCON E ON E.CONTA = A.CONTA
  LEFT JOIN {REGISTRO:RECTAB} F ON F.CODRE = B.CODRE
  LEFT JOIN {REGISTRO:VINCODIGO} H ON (H.VINGRUPO = E.VINGRUPO and H.VINCODIGO = E.VINCODIGO)
 WHERE {DA_RECEITA_EXTRA}
   AND (A.DTLAN >= :DATAINICIAL AND A.DTLAN < :DIASEGUINTE) 
   AND A.VAREC > 0 
   {ENTIDADES}
 ORDER BY NUMRECEITA)SQL";

// Extra-budget allocations of the run's entities left without the court's
// code, whatever the period ({EXPORTADAS}: only those marked for the court,
// up to 2025). {ARELACIONAR}: the allocations the file needs related, the
// ones the relationship screen lists.
const char* const kUnrelated = R"SQL(SELECT COUNT(*) AS TOT FROM RECDIS B INNER JOIN {REGISTRO:RECTAB} RECTAB ON RECTAB.CODRE=B.CODRE
 WHERE {ARELACIONAR} {ENTIDADES}{EXPORTADAS}
   AND  (B.COD_TCE IS NULL) )SQL";

// Extra-budget lines marked for the court without a plan account, of any
// entity.
const char* const kLinesWithoutAccount =
    " SELECT DISTINCT RECDIS.FICHA  FROM RECDIS  WHERE ({MARCA:RECDIS.EXTRA} = 'S')    AND ({MARCA:RECDIS.EXP_TCE} = 'S')    AND"
    " ((RECDIS.BALCO_TCE IS NULL) or ( RECDIS.BALCO_TCE =''))";

enum class Shape {
    PerEntity2026,  // 643, the court units of the entity table
    PerUnit,        // 643, 2023 to 2025
    PerUnitSigned,  // 643, 2022
    Older           // 601, 2020 and 2021
};

bool retentionBlock(const RecordContext& c)
{
    return c.row.value(QStringLiteral("RETENCAO")).asBool();
}

bool noRetentionBlock(const RecordContext& c)
{
    return !retentionBlock(c);
}

RecordLayout makeRecord(Shape shape)
{
    const bool perEntity = shape == Shape::PerEntity2026;
    // The entity's court unit (2026), else the unit code the query gives.
    auto unidade = [perEntity](const char* name, unsigned marks) {
        return perEntity ? unidadeGestora(name, marks) : numero(name, 6, "CODAUDESP", marks);
    };
    const std::vector<Fmt> account{Fmt::LimpaTexto, Fmt::FormataNumero, Fmt::ZerosEsquerda};
    RecordLayout r{unidade("unidade gestora", KeyField),
                   campo("numero da receita", 7, chain::numberZeros, "NUMRECEITA", KeyField),
                   literal("conta contabil", 9, src::planAccount(QStringLiteral("BALCO_TCE"))),
                   data("data", "DTLANCTO"),
                   campo("cpf ou cnpj do contribuinte", 14, chain::digitsZeroFilled, "CPF_CNPJ_CONT")};
    if (shape == Shape::Older) {
        r.add(campo("fonte de recursos", 4, chain::numberZeros, "FONTE"));
    } else {
        r.add(numero("indicador de uso da fonte", 1, "FONINDUSO"));
        r.add(numero("grupo da fonte", 3, "FONGRUPO"));
    }
    r.add(campo("conta bancaria", 13, account, "CONTA"));
    r.add(numero("agencia", 6, "AGENCIA"));
    r.add(numero("banco", 3, "BANCO"));
    r.add(numero("tipo de conta", 1, "TIPOCONTA"));
    r.add(valorOuComSinal("valor", "VAREC", SumField, shape == Shape::PerUnitSigned || shape == Shape::Older));
    r.add(textoADireita("historico", 500, "HISTORICO"));
    r.add(campo("codigo da receita extra", 8, chain::codeRight, "COD_TCE"));
    if (shape == Shape::Older) {
        r.add(complemento("complemento"));
        return r;
    }
    r.add(campo("exercicio", 4, {Fmt::ZerosEsquerda}, Src::exercicio(), KeyField));
    r.add(writtenWhen(unidade("unidade gestora da retencao", NoMark), retentionBlock));
    r.add(writtenWhen(numero("unidade orcamentaria da retencao", 5, "UNIDADE"), retentionBlock));
    r.add(writtenWhen(literal("ano do empenho da retencao", 4, src::yearOrBlank(QStringLiteral("DATAE"))),
                      retentionBlock));
    r.add(writtenWhen(empenho("numero do empenho da retencao", "NEMPG"), retentionBlock));
    r.add(writtenWhen(numero("subempenho da retencao", 7, "NUMSUB"), retentionBlock));
    r.add(writtenWhen(numero("tipo de retencao", 1, "TIPO_RET"), retentionBlock));
    r.add(writtenWhen(literal("sem retencao", 30, Src::lit(QString())), noRetentionBlock));
    r.add(cnpj("cnpj", src::cnpjOfAccount()));
    return r;
}

// Made on first use: the chains they copy are constants of other files.
const RecordLayout& recordOf(Shape shape)
{
    static const RecordLayout tables[] = {makeRecord(Shape::PerEntity2026), makeRecord(Shape::PerUnit),
                                          makeRecord(Shape::PerUnitSigned), makeRecord(Shape::Older)};
    return tables[static_cast<int>(shape)];
}

struct Texts {
    const char* codeMissing;      // A
    const char* codeUnknown;      // B
    const char* accountMissing;   // C and D
    const char* solutionA;
    const char* solutionB;
    const char* solutionC;
    const char* solutionD;
};

const Texts kAccented{"CÓDIGO DA RECEITA EXTRA INVÁLIDO",
                      "CÓDIGO RELACIONADO DA RECEITA INVÁLIDO",
                      "",
                      "INFORME NO MÓDULO ATUAL > MENU RELACIONAMENTO SAGRES > 6 - RELACIONAMENTO RECEITA EXTRA",
                      "INFORME NO MÓDULO ATUAL > MENU RELACIONAMENTO SAGRES > 6 - RELACIONAMENTO DE RECEITA EXTRA",
                      "",
                      ""};
const Texts kPlain{"CODIGO DA RECEITA EXTRA INVALIDO",
                   "CODIGO RELACIONADO DA RECEITA INVALIDO",
                   "CODIGO DA CONTA CONTABIL INVALIDO",
                   "INFORME NO MODULO ATUAL MENU RELACIONAMENTO SAGRES > 6 - RELACIONAMENTO RECEITA EXTRA",
                   "INFORME NO MODULO ATUAL > MENU RELACIONAMENTO SAGRES > 6 - RELACIONAMENTO DE RECEITA EXTRA",
                   "INFORME NO MODULO ATUAL > MENU LATERAL RELACIONAMENTO SAGRES > 6 - RELACIONAMENTO RECEITA EXTRA",
                   "INFORME NO MODULO ATUAL > MENU RELACIONAMENTO SAGRES > 6 - RELACIONAMENTO RECEITA EXTRA"};

struct Edition {
    FileEdition file;
    Shape shape;
    bool countsOnlyExported;       // the count reads only lines marked for the court
    bool checksLinesWithoutAccount;
    bool skipsUnexported;          // lines not marked for the court make no record
    bool markAsStored;             // the plan's mark "S" exactly as stored
    bool plural;                   // the warning's wording
    const Texts* texts;
};

const char* const kLabel2024 = "19. RECEITAEXTRA";
const char* const kLabel2020 = "20. ReceitaExtra";
const char* const kTipo2025 = "RELRECEITAEXTRA";
const char* const kTipo2020 = "RELACIONAMENTO RECEITA EXTRA";

const YearTable<Edition> kEditions{"ReceitaExtra.txt", {
    {2026, kLastLayoutYear,
     {{kLabel2024, 19, kTipo2025}, Shape::PerEntity2026, false, false, false, false, true,
      &kAccented}},
    {2025, 2025,
     {{kLabel2024, 19, kTipo2025}, Shape::PerUnit, true, false, false, false, true,
      &kAccented}},
    {2024, 2024,
     {{kLabel2024, 9, kTipo2020}, Shape::PerUnit, true, true, false, false, false,
      &kPlain}},
    {2023, 2023,
     {{kLabel2020, 9, kTipo2020}, Shape::PerUnit, true, true, false, false, false,
      &kPlain}},
    {2022, 2022,
     {{kLabel2020, 9, kTipo2020}, Shape::PerUnitSigned, true, true, false, true, false,
      &kPlain}},
    {kFirstLayoutYear, 2021, {{kLabel2020, 9, kTipo2020}, Shape::Older, true, true, true, false, false, &kPlain}},
}};

class ReceitaExtraFile : public CourtFileWriter {
public:
    // Each row is an extra-budget revenue entry, by its number (the entry's
    // key).
    HostRows hostRows() const override { return {"RECEIT", {"NUMRECEITA"}, {}, true, {"NUMRECEITA"}}; }
    explicit ReceitaExtraFile(GeneratorDataModule& dm)
        : CourtFileWriter(dm, kEditions.at(dm.year()).file), m_e(kEditions.at(dm.year())),
          m_codes(QStringLiteral("CODIGO")), m_plan(QStringLiteral("Codigo"))
    {
    }
    static std::vector<int> years() { return kEditions.years(); }

    const RecordLayout& record() const override { return recordOf(m_e.shape); }

    bool begin() override
    {
        SqlText count(kUnrelated);
        count.fill(QStringLiteral("ARELACIONAR"), receitaExtraARelacionar(QStringLiteral("B")));
        count.fillEntities(QStringLiteral("ENTIDADES"), QStringLiteral("B"), run());
        count.fill(QStringLiteral("EXPORTADAS"),
                   m_e.countsOnlyExported ? QStringLiteral("\n   AND  ({MARCA:B.EXP_TCE} = 'S')") : QString());
        if (!warnsOfUnrelated(host(), count, "Receita Extra", MenuRules::ExtraRevenueEntry,
                              "Caso não tenha Relacionado ainda, será necessário relacionar...", m_e.plural))
            return true;
        giveUp(dm(), output());
        return false;
    }

    SqlText recordSource() const override
    {
        SqlText s(m_e.shape == Shape::PerEntity2026 ? kSql2026 : m_e.shape == Shape::Older ? kSql2020 : kSql2022);
        if (m_e.shape == Shape::PerUnit || m_e.shape == Shape::PerUnitSigned) {
            const bool detail = m_e.shape == Shape::PerUnit;
            s.fill(QStringLiteral("TIPOCONTA"), QString::fromLatin1(detail ? kTipoContaDetalhe : kTipoConta2022));
            s.fill(QStringLiteral("DETALHE"), detail ? QString::fromLatin1(kDetalhe) : QString());
        }
        // Only extra-budget lines, but the deposits (3237) and, from 2022,
        // 3222 (2020-2021: 3211); a line that says neither kind, lacks
        // its ledger account or its extra-budget register row is kept
        // and refused by name, as an entry whose line is missing.
        const QString b = QStringLiteral("B");
        s.fill(QStringLiteral("DA_RECEITA_EXTRA"), extraRevenueMovement(QStringLiteral("A"), b, year()));
        s.fill(QStringLiteral("SEM_CLASSIFICACAO"), extraBudgetLineGaps(b, QStringLiteral("X")));
        s.fill(QStringLiteral("SEM_FICHA_RECEITA"), MissingRegisters::sql::revenueLineMissing(b, QStringLiteral("A.FICHA")));
        // A line whose entity is gone from the register (or names none) is
        // in no entity's run: kept in every run and refused.
        const QString entity = m_e.shape == Shape::Older ? QStringLiteral("TABEMPRESA") : QStringLiteral("T");
        s.fillEntitiesKeepingMissing(QStringLiteral("ENTIDADES"), b, entity + QStringLiteral(".EMPRESA"), run());
        // Up to 2021 the lines not marked for the court make no record: one
        // that does not say is refused.
        s.fill(QStringLiteral("SEM_EXPORTACAO"), m_e.skipsUnexported ? MissingRegisters::sql::lineWithoutExportMark(b)
                                                                    : QStringLiteral("CAST(NULL AS VARCHAR(20))"));
        s.bindPeriod(run());
        return s;
    }

    void prepare() override
    {
        const QString folder = dm().codeTablesFolder();
        const CodeTableEditions& tables = dm().layout().codeTables;
        m_codes.load(folder, tables.receitaExtra);
        m_plan.load(folder, tables.planoContas);
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        // A line that does not say whether it is sent to the court is
        // refused by name below, never skipped as unexported.
        if (m_e.skipsUnexported && markOf(row.value(QStringLiteral("EXP_TCE"))) == QLatin1String("N")) {
            out.skip();
            return;
        }
        // An entry whose supplier, bank account or revenue code is not
        // registered is named in the log, never left out of the total.
        const QString receita = row.value(QStringLiteral("NUMRECEITA")).asString().trimmed();
        if (MissingRegisters::refuse(row, out, QStringLiteral("RECEITA EXTRA: ") + receita,
                                     QStringLiteral("A RECEITA EXTRA ") + receita,
                                     row.value(QStringLiteral("VAREC")).asDecimal())) {
            // The budget file, the extra-budget revenue and its reversals all
            // refuse an entry on a line of unknown kind: named once in the run.
            out.share(MissingRegisters::revenueLineEntries(row, MissingRegisters::Entries::Incomes));
            return;
        }
        const Texts& t = *m_e.texts;
        const QString account = row.value(QStringLiteral("BALCO_TCE")).asString();
        const QString code = row.value(QStringLiteral("COD_TCE")).asString().trimmed();
        if (code.isEmpty()) {
            if (m_e.checksLinesWithoutAccount) {
                const QString line = firstLineWithoutAccount();
                if (line.isEmpty())
                    out.fail(QString(), QString::fromUtf8(t.accountMissing), QString::fromUtf8(t.solutionD));
                else
                    out.fail(line, QString::fromUtf8(t.accountMissing), QString::fromUtf8(t.solutionC));
            }
            out.fail(account, QString::fromUtf8(t.codeMissing), QString::fromUtf8(t.solutionA));
        } else if (m_codes.isLoaded() && !m_codes.contains(funcoes_tce::SomenteNumeros(code))) {
            out.fail(account, QString::fromUtf8(t.codeUnknown), QString::fromUtf8(t.solutionB));
        }
        if (m_e.shape != Shape::Older) {
            // Only a retention withheld from a commitment names one.
            const bool commitment =
                funcoes_tce::SomenteNumeros(row.value(QStringLiteral("NEMPG")).asString()).toLongLong() != 0;
            const bool retention =
                commitment && planMark(m_plan, account, QStringLiteral("Retencao"), m_e.markAsStored);
            out.set(QStringLiteral("RETENCAO"), DbValue(retention));
            // The retention names the commitment by its key, of which the
            // budget unit is one: neither the commitment nor its
            // appropriation naming it, it would go out as 00000.
            if (retention && row.value(QStringLiteral("UNIDADE")).isNull()) {
                const QString empenho = row.value(QStringLiteral("NEMPG")).asString().trimmed();
                out.fail(QStringLiteral("RECEITA EXTRA: ") + receita,
                         QStringLiteral("A RECEITA EXTRA %1, RETIDA DO EMPENHO %2: A UNIDADE ORÇAMENTÁRIA NÃO FOI "
                                        "INFORMADA NO EMPENHO NEM NA SUA DOTAÇÃO; O REGISTRO NÃO FOI GRAVADO")
                             .arg(receita, empenho),
                         QStringLiteral("INFORME NO EMPENHO %1 A UNIDADE ORÇAMENTÁRIA DO EXERCÍCIO EM QUE FOI "
                                        "EMPENHADO, OU A UNIDADE ORÇAMENTÁRIA DA SUA DOTAÇÃO.")
                             .arg(empenho),
                         row.value(QStringLiteral("VAREC")).asDecimal());
                out.skip();
            }
        }
    }

private:
    // The register check does not depend on the row: asked once.
    QString firstLineWithoutAccount()
    {
        if (!m_lineWithoutAccount) {
            Query q(host(), withRulePieces(QString::fromLatin1(kLinesWithoutAccount)));
            q.open();
            m_lineWithoutAccount = q.eof() ? QString() : q.value(0).asString();
        }
        return *m_lineWithoutAccount;
    }

    const Edition& m_e;
    CourtCodeTable m_codes;
    CourtCodeTable m_plan;
    std::optional<QString> m_lineWithoutAccount;
};

} // namespace

void registerReceitaExtra(WriterRegistry& registry)
{
    registerCourtFile<ReceitaExtraFile>(registry, QStringLiteral("GerarReceitaExtra"));
}

} // namespace revenue
