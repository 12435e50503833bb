// Pharmacies ("Farmacia.txt") and their stock ("EstoqueFarmacia.txt"): the
// cost centres that issue medicines (stock items of the court's accounts
// 1156105... in and 3311108... out).

#include "generation/CourtFileWriter.h"
#include "generation/GeneratorDataModule.h"
#include "generation/RunVariables.h"
#include "generation/files/Fields.h"
#include "generation/files/registers/RegisterFiles.h"
#include "generation/files/registers/RegisterRules.h"
#include "platform/db/Query.h"
#include "shell/Cpf.h"
#include "shell/Funcoes.h"

using namespace Fields;

namespace registers {

namespace {

struct PharmacyEdition {
    FileEdition file;
};

const YearTable<PharmacyEdition> kPharmacyEditions{QStringLiteral("GerarFarmacia"), {
    {2025, kLastLayoutYear, {{"56. FARMACIA", 56, "FARMACIA"}}},
    {2024, 2024, {{"57. FARMACIA", 46, "FARMÁCIA"}}},
}};

// The pharmacies with the entity's address and their pharmacist: the cost
// centres of the requisitions of medicines. The medicines' requisition
// items are found once, and their cost centres made distinct, before the
// cost centres are read: asked for each cost centre, the engine read the
// whole stock register again for every one of them (the items name their
// stock row by columns no index covers).
const char* const kPharmaciesSql = R"SQL(
SELECT C.EMPRESA, C.CODCCUSTO, C.DESCR, T.ENDERECO, C.RESPONSA, C.RESPONSA_CPF, C.RESPONSA_DOC
  FROM CENTROCUSTO C
 INNER JOIN {REGISTRO:TABEMPRESA} T ON T.EMPRESA = C.EMPRESA
 INNER JOIN (SELECT DISTINCT R.FK_CENTROCUSTO
               FROM (SELECT DISTINCT I.FK_REQUI
                       FROM CADEST E
                      INNER JOIN ICADREQ I ON I.DB = E.DB AND I.CADPRO = E.CADPRO
                      WHERE E.BALCO_TCE LIKE '1156105%' AND E.BALCO_TCE_SAIDA LIKE '3311108%') X
              INNER JOIN REQUI R ON R.PK_REQUI = X.FK_REQUI) F ON F.FK_CENTROCUSTO = C.PK_CENTROCUSTO
 WHERE (1 = 1){ENTIDADES})SQL";

class PharmaciesFile : public CourtFileWriter {
public:
    // Each row is a pharmacy (a register: no amount).
    HostRows hostRows() const override { return {"CENTROCUSTO", {"EMPRESA", "CODCCUSTO"}}; }
    explicit PharmaciesFile(GeneratorDataModule& dm) : CourtFileWriter(dm, kPharmacyEditions.at(dm.year()).file) {}
    static std::vector<int> years() { return kPharmacyEditions.years(); }

    const RecordLayout& record() const override
    {
        static const RecordLayout r{
            unidadeGestora("unidade gestora", KeyField),
            numero("código do centro de custo", 7, "CODCCUSTO", KeyField),
            literal("nome da farmácia", 60, "DESCR"),
            literal("endereço", 120, "ENDERECO"),
            literal("farmacêutico responsável", 120, "RESPONSA"),
            numero("CPF do responsável", 11, "RESPONSA_CPF"),
            numero("CRF do responsável", 10, "RESPONSA_DOC"),
        };
        return r;
    }

    SqlText recordSource() const override
    {
        SqlText t(kPharmaciesSql);
        t.fillEntities(QStringLiteral("ENTIDADES"), QStringLiteral("T"), run());
        return t;
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        const QString entity = row.value(QStringLiteral("EMPRESA")).asString();
        const QString solution = QStringLiteral("INFORME NESTE MÓDULO, RELACIONAMENTO SAGRES\" > \"Relacionamento Farmácias\"");
        // A CPF typed in part or with a wrong check digit would reach the
        // court padded with zeros as another person's: refused, named.
        const QString cpf = row.value(QStringLiteral("RESPONSA_CPF")).asString().trimmed();
        if (cpf.isEmpty())
            out.fail(entity, QStringLiteral("CPF DO RESPONSAVEL NÃO INFORMADO "), solution);
        else if (!CPFValido(cpf))
            out.fail(entity,
                     QStringLiteral("CPF DO RESPONSAVEL INVÁLIDO: %1 (FARMÁCIA %2) ")
                         .arg(cpf, row.value(QStringLiteral("CODCCUSTO")).asString().trimmed()),
                     solution);
        if (row.value(QStringLiteral("RESPONSA_DOC")).asString().trimmed().isEmpty())
            out.fail(entity, QStringLiteral("CRF DO RESPONSAVEL NÃO INFORMADO "), solution);
    }
};

const YearTable<FileEdition> kStockEditions{QStringLiteral("GerarEstoqueFarmacia"), {
    {2025, kLastLayoutYear, {"57. ESTOQUE FARMACIA"}},
    {2024, 2024, {"56. ESTOQUE FARMACIA"}},
}};

// Each medicine's balance in each pharmacy at the period's end: what came
// in less what went out, every movement up to that day.
const char* const kStockSql = R"SQL(
SELECT C.EMPRESA, C.CODCCUSTO, E.CODBARRA, E.DISC1, E.UNID1,
       SUM(ROUND(COALESCE(I.QUAN1 - I.QUAN2, 0), 2)) AS QUANTIDADE
  FROM ICADREQ I
 INNER JOIN REQUI R ON R.PK_REQUI = I.FK_REQUI
 INNER JOIN CENTROCUSTO C ON C.PK_CENTROCUSTO = R.FK_CENTROCUSTO
 INNER JOIN CADEST E ON E.DB = I.DB AND E.CADPRO = I.CADPRO
 INNER JOIN {REGISTRO:TABEMPRESA} T ON T.EMPRESA = C.EMPRESA
 WHERE (R.DTPAG < :DIASEGUINTE)
   AND (E.BALCO_TCE LIKE '1156105%' AND E.BALCO_TCE_SAIDA LIKE '3311108%') {ENTIDADES}
 GROUP BY C.EMPRESA, C.CODCCUSTO, E.CODBARRA, E.DISC1, E.UNID1)SQL";

class StockFile : public CourtFileWriter {
public:
    // Each row is a pharmacy's stock of a product (a register: no amount).
    HostRows hostRows() const override { return {"CADEST", {"EMPRESA", "CODCCUSTO", "CODBARRA"}}; }
    explicit StockFile(GeneratorDataModule& dm) : CourtFileWriter(dm, kStockEditions.at(dm.year())) {}
    static std::vector<int> years() { return kStockEditions.years(); }

    const RecordLayout& record() const override
    {
        // A negative balance is written without its sign (the court's field
        // has none).
        static const RecordLayout r{
            unidadeGestora("unidade gestora", KeyField),
            literal("mês", 2, periodMonth(), KeyField),
            numero("código do centro de custo", 7, "CODCCUSTO", KeyField),
            numero("código de barras", 14, "CODBARRA", KeyField),
            literal("descrição", 60, "DISC1"),
            literal("unidade", 10, "UNID1"),
            valor("saldo", "QUANTIDADE"),
        };
        return r;
    }

    SqlText recordSource() const override
    {
        SqlText t(kStockSql);
        t.fillEntities(QStringLiteral("ENTIDADES"), QStringLiteral("T"), run());
        t.bindPeriod(run());
        return t;
    }
};

} // namespace

void registerPharmacyFiles(WriterRegistry& registry)
{
    registerCourtFile<PharmaciesFile>(registry, QStringLiteral("GerarFarmacia"));
    registerCourtFile<StockFile>(registry, QStringLiteral("GerarEstoqueFarmacia"));
}

} // namespace registers
