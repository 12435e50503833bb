// The fleet: vehicles ("Veiculos.txt"), machines ("Maquinas.txt"), their
// owners ("ProprietarioFrota.txt") and lessors ("LocadorPrestador.txt"),
// their situation ("SituacaoFrota.txt") and fuelling ("Abastecimento.txt").
//
// An item (VEICULO) is a machine when its marker is an hour meter
// (TIPO_MARCADOR "HOR..."), a vehicle otherwise. Its entity is that of its
// cost centre, else of its destination, else that of the client row of its
// own database (in every layout year); the entity filter reads the cost
// centre's or the destination's. {CADASTRO} is the registration-date
// condition (fleetRegistrationCondition).

#include "generation/CourtFileWriter.h"
#include "generation/GeneratorDataModule.h"
#include "generation/RunVariables.h"
#include "generation/files/Fields.h"
#include "generation/files/registers/RegisterFiles.h"
#include "generation/files/registers/RegisterRules.h"
#include "platform/db/Query.h"

#include <initializer_list>
#include <utility>

using namespace Fields;

namespace registers {

namespace {

// Trimmed of blanks and control characters.
QString trimmed(const Query& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).asString().trimmed();
}

struct FleetEdition {
    FileEdition file;
    // The record ends with the lessor's CPF/CNPJ (2025 on).
    bool lessorField = false;
};

// The pieces every fleet text reads an item by:
//  - {ITENS}: the items (V) with the lessor (D, a supplier), the cost
//    centre (C), the destination (T), the register of the entity they name
//    and the client row of the item's own database (CADCLI), itemsFrom;
//  - {ENTIDADE_DO_ITEM}: the item's entity;
//  - {EM_SERVICO}: in service at the period's end (not written off, or
//    written off after it);
//  - {TIPO_DE_FROTA} and {PLACA_OU_SEQUENCIA}: 2 a machine, identified by
//    its sequence; 1 a vehicle, by its plate.
const char* const kItemEntity = "COALESCE(C.EMPRESA, T.EMPRESA, CADCLI.EMPRESA) AS EMPRESA";
const char* const kInService =
    "(COALESCE({MARCA:V.BAIXADO}, 'N') = 'N' OR (COALESCE({MARCA:V.BAIXADO}, 'N') = 'S' AND V.DTBAIXA >= :DIASEGUINTE))";
const char* const kFleetKind = "CASE WHEN UPPER(V.TIPO_MARCADOR) LIKE 'HOR%' THEN 2 ELSE 1 END AS TIPOFROTA";
const char* const kPlateOrSequence =
    "CASE WHEN UPPER(V.TIPO_MARCADOR) LIKE 'HOR%' THEN CAST(V.SEQUENCIA AS VARCHAR(20)) ELSE V.PLACA END AS PLACA";

// {ITENS}: the lessor joined as `supplierJoin` ("LEFT", or "INNER" for the
// leased items alone), the entity's register as `entityAlias`.
QString itemsFrom(const char* supplierJoin, const char* entityAlias)
{
    return QStringLiteral("  FROM VEICULO V\n"
                          " %1 JOIN DESFOR D ON D.CODIF = V.CODIF_TERCEIRO\n"
                          "  LEFT JOIN CENTROCUSTO C ON C.FK_VEICULO = V.PK_VEICULO\n"
                          "  LEFT JOIN DESTINO T ON T.COD = V.DESTINO\n"
                          "  LEFT JOIN {REGISTRO:TABEMPRESA} %2 ON %2.EMPRESA = COALESCE(C.EMPRESA, T.EMPRESA)\n"
                          "  LEFT JOIN CADCLI ON CADCLI.DB = V.DB\n")
        .arg(QLatin1String(supplierJoin), QLatin1String(entityAlias));
}

// A fleet text: the shape with its own pieces, then the fleet's pieces it
// names (an own piece may name them too).
QString fleetSql(const char* shape, std::initializer_list<std::pair<const char*, QString>> own)
{
    SqlText t(shape);
    t.fill(own);
    const std::pair<const char*, const char*> common[] = {{"ENTIDADE_DO_ITEM", kItemEntity},
                                                          {"EM_SERVICO", kInService},
                                                          {"TIPO_DE_FROTA", kFleetKind},
                                                          {"PLACA_OU_SEQUENCIA", kPlateOrSequence}};
    for (const auto& [slot, piece] : common)
        if (t.sql.contains(QLatin1Char('{') + QLatin1String(slot) + QLatin1Char('}')))
            t.fill(QString::fromLatin1(slot), QString::fromLatin1(piece));
    return t.sql;
}

// The statement with the run's entities (on `alias`) and period; the items
// registered within the period, or up to its end.
SqlText fleetSource(const QString& sql, const char* alias, const RunVariables& run, bool upToPeriodEnd)
{
    SqlText t(sql);
    t.fillEntities(QStringLiteral("ENTIDADES"), QString::fromLatin1(alias), run);
    t.fill(QStringLiteral("CADASTRO"), fleetRegistrationCondition(upToPeriodEnd));
    // The period's first day only where the statement reads it (not in the
    // vehicles' and machines' January form).
    t.bindPeriod(run);
    return t;
}

// ------------------------------------------------------ vehicles, machines

// Items in service at the period's end: ownership 2 leased (the lessor's
// document), 1 owned (the entity's, else the client's). Vehicles and
// machines differ by their columns and by which items they take.
const char* const kItemsShape = R"SQL(
SELECT {ENTIDADE_DO_ITEM}, {COLUNAS},
       CASE WHEN {MARCA:V.VINCULO} = 'LOCADO' THEN 2 ELSE 1 END AS TIPOFROTA,
       CASE WHEN {MARCA:V.VINCULO} = 'LOCADO' THEN D.INSMF ELSE COALESCE(E.CGC, CADCLI.CGC) END AS CPFCNPJ
{ITENS} WHERE {MAQUINA}
   AND {EM_SERVICO}
       {ENTIDADES}{CADASTRO})SQL";

const QString kVehiclesSql = fleetSql(kItemsShape, {{"COLUNAS", "V.PLACA, V.ANOMOD, V.RENAVAM, V.VINCULO_TCE"},
                                                    {"MAQUINA", "NOT (UPPER(V.TIPO_MARCADOR) LIKE 'HOR%')"},
                                                    {"ITENS", itemsFrom("LEFT", "E")}});
const QString kMachinesSql = fleetSql(kItemsShape, {{"COLUNAS", "V.SEQUENCIA, V.ANO, V.MODELO"},
                                                    {"MAQUINA", "(UPPER(V.TIPO_MARCADOR) LIKE 'HOR%')"},
                                                    {"ITENS", itemsFrom("LEFT", "E")}});

const YearTable<FleetEdition> kVehicleEditions{QStringLiteral("GerarVeiculos"), {
    {2025, kLastLayoutYear, {{"52. VEICULOS", 52, "VEICULOS"}, true}},
    {2024, 2024, {{"50. VEICULOS", 50, "FROTA"}, false}},
}};

const YearTable<FleetEdition> kMachineEditions{QStringLiteral("GerarMaquinas"), {
    {2025, kLastLayoutYear, {{"53. MAQUINAS", 53, "MAQUINAS"}, true}},
    {2024, 2024, {{"51. MAQUINAS", 51, "MAQUINAS"}, false}},
}};

// A vehicle or a machine: its statement, the record's fields before the
// lessor's, the identifier of its error rows and its checks.
struct FleetItemKind {
    const YearTable<FleetEdition>& editions;
    const QString& sql;
    std::vector<RecordField> (*fields)();
    const char* id;
    bool checksRenavam;
    // Where the user puts each fault right: the lessor on this program's
    // relationship screen of the kind, the RENAVAM in the host suite's own
    // vehicle register (no screen of this program edits it).
    const char* lessorSolution;
    const char* renavamSolution;
};

std::vector<RecordField> vehicleFields()
{
    return {
        unidadeGestora("unidade gestora", KeyField),
        literal("placa", 7, "PLACA", KeyField),
        numero("ano do modelo", 4, "ANOMOD", KeyField),
        numero("renavam", 11, coluna("RENAVAM"), KeyField),
        numero("modelo TCE", 6, "VINCULO_TCE"),
        numero("tipo de frota", 1, "TIPOFROTA"),
        numero("CPF/CNPJ do proprietário ou locador", 14, "CPFCNPJ", KeyField),
    };
}

std::vector<RecordField> machineFields()
{
    return {
        unidadeGestora("unidade gestora", KeyField),
        literal("sequência", 7, "SEQUENCIA", KeyField),
        numero("ano", 4, "ANO", KeyField),
        literal("modelo", 50, "MODELO"),
        numero("tipo de frota", 1, "TIPOFROTA"),
        numero("CPF/CNPJ do proprietário ou locador", 14, "CPFCNPJ", KeyField),
    };
}

const FleetItemKind kVehicles{
    kVehicleEditions, kVehiclesSql, vehicleFields, "PLACA", true,
    "INFORME O PROPRIETÁRIO NESTE MÓDULO, EM \"Relacionamentos SAGRES\" > \"10 - Relacionamento Veículos\", E O "
    "CPF/CNPJ DELE NO CADASTRO DE FORNECEDORES",
    "INFORME O RENAVAM NO CADASTRO DO VEÍCULO, NO MÓDULO DE FROTA DO SISTEMA (ESTE MÓDULO NÃO O ALTERA)"};
const FleetItemKind kMachines{
    kMachineEditions, kMachinesSql, machineFields, "SEQUENCIA", false,
    "INFORME O PROPRIETÁRIO NESTE MÓDULO, EM \"Relacionamentos SAGRES\" > \"11 - Relacionamento Máquinas\", E O "
    "CPF/CNPJ DELE NO CADASTRO DE FORNECEDORES",
    ""};

class FleetItemsFile : public CourtFileWriter {
public:
    FleetItemsFile(GeneratorDataModule& dm, const FleetItemKind& kind)
        : CourtFileWriter(dm, kind.editions.at(dm.year()).file), m_kind(kind)
    {
        std::vector<RecordField> fields = kind.fields();
        // From 2025 the lessor's document again: zeros for an owned item.
        if (kind.editions.at(dm.year()).lessorField)
            fields.push_back(numero("CPF/CNPJ do locador", 14, "LOCADOR", KeyField | ZeroKeyField));
        m_record = RecordLayout(std::move(fields));
    }

    const RecordLayout& record() const override { return m_record; }

    SqlText recordSource() const override
    {
        return fleetSource(m_kind.sql, "E", run(), startsInJanuary(run()));
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        const bool leased = trimmed(row, "TIPOFROTA") == QLatin1String("2");
        out.set(QStringLiteral("LOCADOR"), leased ? row.value(QStringLiteral("CPFCNPJ")) : DbValue("0"));
        const QString id = row.value(QString::fromLatin1(m_kind.id)).asString();
        if (m_kind.checksRenavam && trimmed(row, "RENAVAM").isEmpty())
            out.fail(id, QStringLiteral("RENAVAM NÃO INFORMADO "), QString::fromUtf8(m_kind.renavamSolution));
        if (leased && trimmed(row, "CPFCNPJ").isEmpty())
            out.fail(id, QStringLiteral("LOCADOR NÃO INFORMADO "), QString::fromUtf8(m_kind.lessorSolution));
    }

private:
    const FleetItemKind& m_kind;
    RecordLayout m_record;
};

class VehiclesFile : public FleetItemsFile {
public:
    // Each row is a vehicle (a register: no amount).
    HostRows hostRows() const override { return {"VEICULO", {"EMPRESA", "PLACA"}}; }
    explicit VehiclesFile(GeneratorDataModule& dm) : FleetItemsFile(dm, kVehicles) {}
    static std::vector<int> years() { return kVehicleEditions.years(); }
};

class MachinesFile : public FleetItemsFile {
public:
    // Each row is a machine (a register: no amount).
    HostRows hostRows() const override { return {"VEICULO", {"EMPRESA", "SEQUENCIA"}}; }
    explicit MachinesFile(GeneratorDataModule& dm) : FleetItemsFile(dm, kMachines) {}
    static std::vector<int> years() { return kMachineEditions.years(); }
};

// ---------------------------------------------------------- owners, lessors

// The entities with an item in one of their cost centres, every period.
const char* const kOwnersSql = R"SQL(
SELECT E.EMPRESA, E.CGC, E.NOME
  FROM TABEMPRESA E
 WHERE E.EMPRESA IN (SELECT C.EMPRESA FROM CENTROCUSTO C WHERE C.FK_VEICULO IS NOT NULL) {ENTIDADES})SQL";

// One row per lessor (a registered supplier) of the leased items, however
// many items it leases: the court keys the file by unit and lessor.
const QString kLessorsSql = fleetSql(R"SQL(
SELECT DISTINCT {ENTIDADE_DO_ITEM}, D.INSMF, D.NOME
{ITENS} WHERE {MARCA:V.VINCULO} = 'LOCADO' {ENTIDADES}{CADASTRO})SQL",
                                     {{"ITENS", itemsFrom("INNER", "E")}});

const YearTable<FileEdition> kOwnerEditions{QStringLiteral("GerarProprietarioFrota"), {
    {2025, kLastLayoutYear, {"50. PROPRIETARIOFROTA"}},
    {2024, 2024, {"54. PROPRIETARIOFROTA"}},
}};

const YearTable<FileEdition> kLessorEditions{QStringLiteral("GerarLocadorPrestador"), {
    {2025, kLastLayoutYear, {"51. LOCADORPRESTADOR"}},
    {2024, 2024, {"55. LOCADORPRESTADOR"}},
}};

RecordLayout personRecord(const char* document)
{
    return {
        unidadeGestora("unidade gestora", KeyField),
        numero("CPF/CNPJ", 14, Src::col(QString::fromLatin1(document)), KeyField),
        literal("nome", 80, "NOME"),
    };
}

class OwnersFile : public CourtFileWriter {
public:
    // Each row is an owner of the fleet (a register: no amount).
    HostRows hostRows() const override { return {"VEICULO", {"EMPRESA", "CGC"}}; }
    explicit OwnersFile(GeneratorDataModule& dm) : CourtFileWriter(dm, kOwnerEditions.at(dm.year())) {}
    static std::vector<int> years() { return kOwnerEditions.years(); }

    const RecordLayout& record() const override
    {
        static const RecordLayout r = personRecord("CGC");
        return r;
    }

    SqlText recordSource() const override
    {
        SqlText t(kOwnersSql);
        t.fillEntities(QStringLiteral("ENTIDADES"), QStringLiteral("E"), run());
        return t;
    }
};

class LessorsFile : public CourtFileWriter {
public:
    // Each row is a lessor of the fleet (a register: no amount).
    HostRows hostRows() const override { return {"VEICULO", {"EMPRESA", "INSMF"}}; }
    explicit LessorsFile(GeneratorDataModule& dm) : CourtFileWriter(dm, kLessorEditions.at(dm.year())) {}
    static std::vector<int> years() { return kLessorEditions.years(); }

    const RecordLayout& record() const override
    {
        static const RecordLayout r = personRecord("INSMF");
        return r;
    }

    SqlText recordSource() const override
    {
        return fleetSource(kLessorsSql, "E", run(), startsInJanuary(run()));
    }
};

// ---------------------------------------------------------------- situation

// 1 in service and active, 2 in service and inactive (INATIVO 3), 3 written
// off within the period (with its date). Kind 2 a machine (its sequence as
// identifier), 1 a vehicle (its plate).
const char* const kSituationShape = R"SQL(
WITH TEMP AS ({ATIVOS}
UNION{INATIVOS}
UNION{BAIXADOS})
SELECT DISTINCT EMPRESA, DATASITUACAO, SITUACAO, TIPOFROTA, PLACA FROM TEMP)SQL";

// One situation's items.
const char* const kSituationBranch = R"SQL(
SELECT {ENTIDADE_DO_ITEM}, {DATA} AS DATASITUACAO, {SITUACAO} AS SITUACAO,
       {TIPO_DE_FROTA},
       {PLACA_OU_SEQUENCIA}
{ITENS} WHERE {CONDICAO} {ENTIDADES}{CADASTRO})SQL";

QString situationBranch(const char* date, const char* situation, const char* condition)
{
    return fleetSql(kSituationBranch, {{"DATA", QString::fromLatin1(date)},
                                       {"SITUACAO", QString::fromLatin1(situation)},
                                       {"CONDICAO", QString::fromLatin1(condition)},
                                       {"ITENS", itemsFrom("LEFT", "E")}});
}

const QString kSituationSql = SqlText(kSituationShape)
                                  .fill({{"ATIVOS", situationBranch("CAST(NULL AS DATE)", "1",
                                                                    "{EM_SERVICO}\n   AND V.INATIVO <> 3")},
                                         {"INATIVOS", situationBranch("CAST(NULL AS DATE)", "2",
                                                                      "{EM_SERVICO}\n   AND V.INATIVO = 3")},
                                         {"BAIXADOS", situationBranch("V.DTBAIXA", "3",
                                                                      "V.DTBAIXA >= :DATAINICIAL AND V.DTBAIXA < :DIASEGUINTE\n"
                                                                      "   AND COALESCE({MARCA:V.BAIXADO}, 'N') <> 'N'")}})
                                  .sql;

const YearTable<FileEdition> kSituationEditions{QStringLiteral("GerarSituacaoFrota"), {
    {2024, kLastLayoutYear, {"52. SITUACAOFROTA"}},
}};

class SituationFile : public CourtFileWriter {
public:
    // Each row is a vehicle's situation (a register: no amount).
    HostRows hostRows() const override { return {"VEICULO", {"EMPRESA", "PLACA", "DATASITUACAO"}}; }
    explicit SituationFile(GeneratorDataModule& dm) : CourtFileWriter(dm, kSituationEditions.at(dm.year())) {}
    static std::vector<int> years() { return kSituationEditions.years(); }

    const RecordLayout& record() const override
    {
        static const RecordLayout r{
            unidadeGestora("unidade gestora", KeyField),
            data("data da situação", "DATASITUACAO", KeyField),
            numero("situação", 1, "SITUACAO", KeyField),
            numero("tipo de frota", 1, "TIPOFROTA", KeyField),
            literal("placa ou sequência", 7, "PLACA", KeyField),
        };
        return r;
    }

    SqlText recordSource() const override
    {
        return fleetSource(kSituationSql, "E", run(), startsInJanuary(run()));
    }
};

// ----------------------------------------------------------------- fuelling

// Every item in service or written off within the period, with the
// quantity issued in the period to the cost centres of its plate; fuel 1
// petrol (G), 2 diesel (D), 3 ethanol (E), 4 any other. A product code can
// exist in several stock groups: the fuel is read from one stock item, the
// item's own group's first, so an item is never written twice with its
// quantity.
const QString kFuellingSql = fleetSql(R"SQL(
SELECT {ENTIDADE_DO_ITEM},
       {TIPO_DE_FROTA},
       {PLACA_OU_SEQUENCIA},
       CASE (SELECT FIRST 1 E.TIPOCOMB FROM CADEST E WHERE E.CADPRO = V.CADPRO
              ORDER BY CASE WHEN E.DB = V.DB THEN 0 ELSE 1 END, E.DB)
            WHEN 'D' THEN '2' WHEN 'G' THEN '1' WHEN 'E' THEN '3' ELSE '4' END AS TIPOCOMB,
       (SELECT COALESCE(SUM(ROUND(I.QUAN2, 2)), 0)
          FROM ICADREQ I
         INNER JOIN REQUI R ON R.PK_REQUI = I.FK_REQUI
         INNER JOIN CENTROCUSTO CC ON CC.PK_CENTROCUSTO = R.FK_CENTROCUSTO
         WHERE ({MARCA:R.SAID} = 'S') AND (R.DTPAG >= :DATAINICIAL AND R.DTPAG < :DIASEGUINTE)
           AND CC.PLACA = V.PLACA) AS QUANTIDADE
{ITENS} WHERE ((V.DTBAIXA >= :DATAINICIAL AND V.DTBAIXA < :DIASEGUINTE AND COALESCE({MARCA:V.BAIXADO}, 'N') <> 'N')
        OR (COALESCE({MARCA:V.BAIXADO}, 'N') = 'N')) {ENTIDADES}{CADASTRO})SQL",
                                      {{"ITENS", itemsFrom("LEFT", "X")}});

const YearTable<FileEdition> kFuellingEditions{QStringLiteral("GerarAbastecimento"), {
    {2025, kLastLayoutYear, {"55. ABASTECIMENTO"}},
    {2024, 2024, {"53. ABASTECIMENTO"}},
}};

class FuellingFile : public CourtFileWriter {
public:
    // Each row is a vehicle's fuelling of a fuel in the period (no amount).
    HostRows hostRows() const override { return {"REQUI", {"EMPRESA", "PLACA", "TIPOCOMB"}}; }
    explicit FuellingFile(GeneratorDataModule& dm) : CourtFileWriter(dm, kFuellingEditions.at(dm.year())) {}
    static std::vector<int> years() { return kFuellingEditions.years(); }

    const RecordLayout& record() const override
    {
        static const RecordLayout r{
            unidadeGestora("unidade gestora", KeyField),
            exercicio("exercício", KeyField),
            literal("mês", 2, periodMonth(), KeyField),
            valor("quantidade", "QUANTIDADE"),
            numero("tipo de combustível", 1, "TIPOCOMB", KeyField),
            numero("tipo de frota", 1, "TIPOFROTA", KeyField),
            literal("placa ou sequência", 7, "PLACA", KeyField),
        };
        return r;
    }

    // Every item registered up to the period's end, whatever the month.
    SqlText recordSource() const override { return fleetSource(kFuellingSql, "X", run(), true); }
};

} // namespace

void registerFleetFiles(WriterRegistry& registry)
{
    registerCourtFile<VehiclesFile>(registry, QStringLiteral("GerarVeiculos"));
    registerCourtFile<MachinesFile>(registry, QStringLiteral("GerarMaquinas"));
    registerCourtFile<OwnersFile>(registry, QStringLiteral("GerarProprietarioFrota"));
    registerCourtFile<LessorsFile>(registry, QStringLiteral("GerarLocadorPrestador"));
    registerCourtFile<SituationFile>(registry, QStringLiteral("GerarSituacaoFrota"));
    registerCourtFile<FuellingFile>(registry, QStringLiteral("GerarAbastecimento"));
}

} // namespace registers
