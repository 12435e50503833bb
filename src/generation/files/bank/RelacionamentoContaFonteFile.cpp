#include "generation/files/bank/BankFiles.h"

#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/RunVariables.h"
#include "generation/files/Fields.h"
#include "platform/db/Query.h"

namespace bank {

using namespace funcoes_tce;
using namespace Fields;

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
    {2026, kLastLayoutYear, {kRelation2024, SourceOf::StnSource, PairsOf::FirstMoved, TypeCodes::Prefix}},
    {2025, 2025, {kRelation2024, SourceOf::SourceTables, PairsOf::JanuaryOrFirstMoved, TypeCodes::Prefix}},
    {2024, 2024, {kRelation2024, SourceOf::SourceTables, PairsOf::Entered, TypeCodes::Prefix}},
    {2023, 2023, {kRelation2020, SourceOf::SourceTables, PairsOf::Entered, TypeCodes::Prefix}},
    {2022, 2022, {kRelation2020, SourceOf::SourceTables, PairsOf::Entered, TypeCodes::Exact2022}},
    {kFirstLayoutYear, 2021, {kRelation2020, SourceOf::LinkCode, PairsOf::Entered, TypeCodes::Exact2020}},
}};

RecordLayout relationRecord(bool withCnpj)
{
    RecordLayout r{
        unidadeGestora("unidade gestora", KeyField),
        numero("conta", 13, "CONTA", KeyField | ZeroKeyField),
        numero("agencia", 6, "AGENCIA", KeyField | ZeroKeyField),
        numero("banco", 3, "BANCO", KeyField | ZeroKeyField),
    };
    if (withCnpj) {
        r.add(numero("identificador de uso", 1, "FONINDUSO", KeyField | ZeroKeyField));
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

namespace {

// Each account's pairs of source and type ({FONTE}: the detail's source as
// the edition reads it, with its registers {CADASTROS}), in a set order, so
// that the opening record's CNPJ is the lowest entity's and the file comes
// out the same at every run. The pairs that first moved in the period are
// those whose first movement ({MOVIMENTOS}, {PRIMEIRO_MOVIMENTO}) falls in
// it ({DO_PRIMEIRO_MOVIMENTO}); the others the period's condition
// ({PERIODO}) picks.
const char* const kRelationSql = R"SQL(
{MOVIMENTOS}SELECT DISTINCT DESCON.EMPRESA, DESCON.CONTA, DESCON.AGENCIA, DESCON.BANCO, {FONTE}
  FROM DESCON_DETALHE
 INNER JOIN DESCON ON DESCON.CONTA = DESCON_DETALHE.CONTA{CADASTROS}{PRIMEIRO_MOVIMENTO}
 WHERE (1 = 1){PERIODO}{ENTIDADES}{DO_PRIMEIRO_MOVIMENTO}
 ORDER BY DESCON.EMPRESA, DESCON.CONTA, DESCON.AGENCIA, DESCON.BANCO, {FONTE_NA_ORDEM})SQL";

const char* const kFirstMovements =
    "WITH RECURSIVE MOV AS (SELECT FK_DESCON_DETALHE, MIN(CAST(DTLAN AS DATE)) AS PRIMEIRO"
    " FROM ORDCAI WHERE NOME NOT LIKE 'Saldo de Balanco' GROUP BY FK_DESCON_DETALHE) ";
const char* const kFirstMovementJoin = " INNER JOIN MOV ON MOV.FK_DESCON_DETALHE = DESCON_DETALHE.PK_DESCON_DETALHE";
const char* const kFirstMovementInPeriod =
    " GROUP BY DESCON.EMPRESA, DESCON.CONTA, DESCON.AGENCIA, DESCON.BANCO, {FONTE_NO_GRUPO}"
    " HAVING MIN(MOV.PRIMEIRO) >= :DATAINICIAL AND MIN(MOV.PRIMEIRO) < :DIASEGUINTE";

// The source of an account's detail: its columns, the registers they are
// read from, and the same columns by name, all of them as grouped and the
// first two as the pairs are ordered (a name of the select list stands for
// its expression, before a column of the same name).
struct SourcePieces {
    const char* columns;
    const char* registers;
    const char* grouped;
    const char* ordered;
};

const SourcePieces& sourcePieces(SourceOf source)
{
    static const SourcePieces linkCode{
        "COALESCE(VINCODIGO.VINCODIGO_TCE, '0000') AS FONTE, {TIPO} AS TIPOCONTA",
        " LEFT JOIN {REGISTRO:VINCODIGO} VINCODIGO ON VINCODIGO.VINGRUPO = DESCON_DETALHE.VINGRUPO"
        " AND VINCODIGO.VINCODIGO = DESCON_DETALHE.VINCODIGO",
        "FONTE, TIPOCONTA", "FONTE, TIPOCONTA"};
    static const SourcePieces sourceTables{
        "FONINDUSO.FONINDUSO, FONGRUPO.FONGRUPO, {TIPO} AS TIPOCONTA, B.CGC CGCEMP, C.CGC CGCFDO",
        " INNER JOIN {REGISTRO:TABEMPRESA} B ON B.EMPRESA = DESCON.EMPRESA"
        " LEFT JOIN {REGISTRO:FONINDUSO} FONINDUSO ON FONINDUSO.FONINDUSO = DESCON_DETALHE.FONINDUSO"
        " LEFT JOIN {REGISTRO:FONGRUPO} FONGRUPO ON FONGRUPO.FONGRUPO = DESCON_DETALHE.FONGRUPO"
        " LEFT JOIN {REGISTRO:CADFUNDO} C ON C.FUNDO = DESCON.FUNDO",
        "FONINDUSO.FONINDUSO, FONGRUPO.FONGRUPO, TIPOCONTA, CGCEMP, CGCFDO", "FONINDUSO.FONINDUSO, FONGRUPO.FONGRUPO"};
    static const SourcePieces stnSource{
        "SUBSTRING(DESCON_DETALHE.FONTE_STN FROM 1 FOR 1) FONINDUSO,"
        " SUBSTRING(DESCON_DETALHE.FONTE_STN FROM 3 FOR 3) FONGRUPO,"
        " {TIPO} AS TIPOCONTA, B.CGC CGCEMP, C.CGC CGCFDO",
        " INNER JOIN {REGISTRO:TABEMPRESA} B ON B.EMPRESA = DESCON.EMPRESA"
        " LEFT JOIN {REGISTRO:CADFUNDO} C ON C.FUNDO = DESCON.FUNDO",
        "FONINDUSO, FONGRUPO, TIPOCONTA, CGCEMP, CGCFDO", "FONINDUSO, FONGRUPO"};
    switch (source) {
    case SourceOf::LinkCode:
        return linkCode;
    case SourceOf::SourceTables:
        return sourceTables;
    case SourceOf::StnSource:
        break;
    }
    return stnSource;
}

} // namespace

SqlText RelacionamentoContaFonteFile::recordSource() const
{
    const RunVariables& r = run();
    const bool firstMoved =
        m_s.pairs == PairsOf::FirstMoved || (m_s.pairs == PairsOf::JanuaryOrFirstMoved && r.mesInicial() != QLatin1String("01"));
    const SourcePieces& source = sourcePieces(m_s.source);
    SqlText t(kRelationSql);
    t.fill(QStringLiteral("FONTE"), QString::fromUtf8(source.columns));
    t.fill(QStringLiteral("CADASTROS"), QString::fromUtf8(source.registers));
    t.fill(QStringLiteral("MOVIMENTOS"), firstMoved ? QString::fromUtf8(kFirstMovements) : QString());
    t.fill(QStringLiteral("PRIMEIRO_MOVIMENTO"), firstMoved ? QString::fromUtf8(kFirstMovementJoin) : QString());
    t.fill(QStringLiteral("DO_PRIMEIRO_MOVIMENTO"), firstMoved ? QString::fromUtf8(kFirstMovementInPeriod) : QString());
    if (firstMoved)
        t.fill(QStringLiteral("FONTE_NO_GRUPO"), QString::fromUtf8(source.grouped));
    t.fill(QStringLiteral("FONTE_NA_ORDEM"), QString::fromUtf8(source.ordered));
    if (firstMoved) {
        t.fill(QStringLiteral("PERIODO"), QString());
        t.bindPeriod(r);
    } else if (m_s.pairs == PairsOf::Entered) {
        enteredInPeriod(t, r);
    } else {
        t.fill(QStringLiteral("PERIODO"), QString());
    }
    t.fill(QStringLiteral("TIPO"), typeCode(QStringLiteral("DESCON_DETALHE.BALCO_TCE"), m_s.codes));
    t.fillEntities(QStringLiteral("ENTIDADES"), QStringLiteral("DESCON"), r);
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

} // namespace bank
