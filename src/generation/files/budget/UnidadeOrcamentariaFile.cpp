/*
 * Writes the register of budget units that hold appropriations, one row per entity and unit, from
 * settings that vary by layout year. The year's settings choose the table of appropriations, the
 * joins and filters of the query, the record's last field and the wording of the errors. The
 * filled query yields the rows, and each row is then checked for an empty unit, name or secretary
 * detail. The check reuses a lookup statement that must have been prepared before the first row.
 */
#include "generation/files/budget/BudgetWriter.h"

#include "generation/GeneratorDataModule.h"
#include "generation/files/Fields.h"
#include "platform/db/Query.h"

#include <algorithm>

using namespace Fields;

namespace budget {

namespace {

enum class EntityJoin { None, Inner, Left };

// Null is tested first, so the text is read only from a value that is there.
bool isEmpty(const DbValue& v) { return v.isNull() || v.asString().isEmpty(); }

struct Settings {
    FileEdition file{"1. UNIDADEORCAMENTARIA"};
    // The appropriation table: switched to the draft budget's in the
    // draft-budget period, or fixed.
    bool draftSwitch = true;
    // Read only when draftSwitch is false; a year that turns the switch off must name a table
    // here, or the query's {DOTACOES} is filled with nothing.
    QString fixedTable;
    bool needsCourtCode = true;    // units without a court code are left out
    EntityJoin entityJoin = EntityJoin::None;
    // By period index: with this default a month such as index 3 carries the complement, while the
    // draft budget (0) and daily mode (-1) do not.
    When complement = When::IndexAtLeast1;
    int seq = 1;
    QString tipo = QStringLiteral("UNIDADEORCAMENTARIA");
    QString erro1 = QStringLiteral("CÓDIGO DA UNIDADE ORCAMENTÁRIA INVÁLIDO");
    QString sol1 = QStringLiteral("INFORME NO MÓDULO LAVRIS MENU CADASTRO AUXILIARES, TABELA DA DESPESA");
    QString erro2 = QStringLiteral("CÓDIGO DA UNIDADE ORÇAMENTÁRIA INEXISTENTE NO EXERCÍCIO ATUAL");
    QString sol2 = QStringLiteral("ALTERE OS EMPENHOS DE RESTOS A PAGAR INFORMANDO UMA UNIDADE EXISTENTE");
    QString erro3 = QStringLiteral("DENOMINAÇÃO DA UNIDADE ORCAMENTÁRIA INVÁLIDO");
    QString sol3 = QStringLiteral("INFORME OU CADASTRE-A NO MÓDULO LAVRIS MENU CADASTRO AUXILIARES, TABELA DA DESPESA");
    QString erro4 = QStringLiteral("NOME DO SECRETARIO DA UNIDADE ORÇAMENTÁRIA INVÁLIDO");
    QString erro5 = QStringLiteral("CPF DO SECRETARIO DA UNIDADE ORÇAMENTÁRIA INVÁLIDO");
    QString erro6 = QStringLiteral("INSTRUCAO NORMATIVA DO SECRETARIO DA UNIDADE ORÇAMENTÁRIA INVÁLIDO");
    QString erro7 = QStringLiteral("TIPO DA NATUREZA JURÍDICA DA UNIDADE ORÇAMENTÁRIA INVÁLIDO");
    QString sol4to7 = QStringLiteral("INFORME NESSE MÓDULO, NO MENU RELACIONAMENTO SAGRES, RELACIONAMENTO DAS "
                                     "UNIDADES ORÇAMENTÁRIAS (ZOBE - SAGRES)");
    std::shared_ptr<const RecordLayout> record; // made from the settings above
};

// The newest layout, then each earlier year as its differences from the
// next later one.
Settings settingsFor(int year)
{
    // The blocks add up from the newest year down, so their order matters: a later block
    // overwrites an earlier one. 2022 passes through all four, its entity join going from Inner to
    // Left and its table from DESDIS to DESORC; 2024 stops after two and keeps the Inner join and
    // the draft switch.
    Settings s;
    if (year <= 2025) {
        s.needsCourtCode = false;
        s.entityJoin = EntityJoin::Inner;
    }
    // Only the texts that differ are replaced: erro2, sol2 and sol4to7 keep their wording in every
    // year.
    if (year <= 2024) {
        s.seq = 2;
        s.tipo = QStringLiteral("UNIDADE ORCAMENTARIA");
        s.erro1 = QStringLiteral("CODIGO DA UNIDADE ORCAMENTARIA INVALIDO");
        s.sol1 = QStringLiteral("INFORME NO MODULO LAVRIS MENU CADASTRO AUXILIARES, TABELA DA DESPESA");
        s.erro3 = QStringLiteral("DENOMINACAO DA UNIDADE ORCAMENTARIA INVALIDO");
        s.sol3 = QStringLiteral("INFORME OU CADASTRE-A NO MODULO LAVRIS MENU CADASTRO AUXILIARES, TABELA DA DESPESA");
        s.erro4 = QStringLiteral("NOME DO SECRETARIO DA UNIDADE ORCAMENTARIA INVALIDO");
        s.erro5 = QStringLiteral("CPF DO SECRETARIO DA UNIDADE ORCAMENTARIA INVALIDO");
        s.erro6 = QStringLiteral("INSTRUCAO NORMATIVA DO SECRETARIO DA UNIDADE ORCAMENTARIA INVALIDO");
        s.erro7 = QStringLiteral("TIPO DA NATUREZA JURÍDICA DA UNIDADE ORCAMENTARIA INVALIDO");
    }
    if (year <= 2023) {
        s.file.label = "1. UNIDADE ORCAMENTARIA";
        s.draftSwitch = false;
        s.fixedTable = QStringLiteral("DESDIS");
        s.entityJoin = EntityJoin::Left;
        s.complement = When::IndexIs1;
    }
    if (year <= 2022)
        s.fixedTable = QStringLiteral("DESORC");
    return s;
}

RecordLayout makeRecord(const Settings& s)
{
    // The column names here are the aliases of the query's select list (CODLO is read as UNIDADE),
    // so renaming one side means renaming the other. Entity and unit together form the key, as in
    // hostRows.
    return {
        unidadeGestora("unidade gestora", KeyField),
        numero("unidade orçamentária", 5, "UNIDADE", KeyField),
        texto("denominação", 50, "NOME"),
        texto("nome do secretário", 60, "SAGRES_NOME"),
        numero("CPF do secretário", 11, "SAGRES_CPF"),
        literal("ato normativo", 1, "SAGRES_ATO"),
        literal("natureza jurídica", 1, "TIPO"),
        writtenWhen(complemento("complemento"), written(s.complement)),
    };
}

const YearTable<Settings>& editions()
{
    // Built on the first call and kept for the rest of the run, so the reference returned stays
    // valid.
    static const YearTable<Settings> table =
        editionsWithRecord<Settings>("GerarUnidadeOrcamentaria", kFirstLayoutYear, kLastLayoutYear, settingsFor, makeRecord);
    return table;
}

} // namespace

// The budget units of the appropriations ({DOTACOES}: the draft budget's or
// the budget's), with the entity register joined as the year joins it
// ({EMPRESAS}); {CODIGO_DO_TRIBUNAL} leaves out the units without a court
// code where the year does, {PERIODO} keeps a run that does not start in
// January to the units registered in it, and {CAMARA} keeps the chamber,
// exported on its own, to the chamber's and the city hall's units.
const char* const kUnidades = R"SQL(
 SELECT DISTINCT D.EMPRESA, A.CODLO AS UNIDADE, A.NOME, SUBSTRING(A.CODTCE FROM 1 FOR 1) AS TIPO,
        A.SAGRES_NOME, A.SAGRES_CPF, SUBSTRING(A.SAGRES_ATO FROM 1 FOR 1) AS SAGRES_ATO
   FROM TABUNIDADE A
  INNER JOIN {DOTACOES} D ON D.CODLO = A.CODLO
  {EMPRESAS}
  WHERE D.EMPRESA IS NOT NULL {CODIGO_DO_TRIBUNAL} {PERIODO} {CAMARA})SQL";

// File 01: the budget units that hold appropriations, with their secretary.
using UnidadeOrcamentariaFile = BudgetFile<Settings, editions>;

// Each row is a budget unit of an entity (a register: no amount).
template <>
HostRows UnidadeOrcamentariaFile::hostRows() const
{
    return {"TABUNIDADE", {"EMPRESA", "UNIDADE"}};
}

// Fills the query's placeholders from the year's settings and the run. The entity join adds no
// column: Inner drops the units whose entity is not in TABEMPRESA, Left keeps them.
template <>
SqlText UnidadeOrcamentariaFile::recordSource() const
{
    const RunVariables& run = CourtFileWriter::run();
    SqlText t(kUnidades);
    t.fill(QStringLiteral("DOTACOES"), !m_s.draftSwitch   ? m_s.fixedTable
                                       : isDraftBudget(run) ? QStringLiteral("DESORC")
                                                            : QStringLiteral("DESDIS"));
    t.fill(QStringLiteral("EMPRESAS"), m_s.entityJoin == EntityJoin::Inner
                                           ? QStringLiteral("INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA")
                                       : m_s.entityJoin == EntityJoin::Left
                                           ? QStringLiteral("LEFT JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA")
                                           : QString());
    t.fill(QStringLiteral("CODIGO_DO_TRIBUNAL"),
           m_s.needsCourtCode ? QStringLiteral("AND A.CODAUDESP IS NOT NULL") : QString());
    t.fill(QStringLiteral("PERIODO"), insertedInPeriod(run, QStringLiteral("A")));
    // A consolidated run is never narrowed, even when the entity is of the other type.
    t.fill(QStringLiteral("CAMARA"), !run.wConsolidado && run.wEntidadeOutroTipo
                                         ? QStringLiteral("AND SUBSTRING(A.CODTCE FROM 1 FOR 1) IN (1,2)")
                                         : QString());
    t.bindPeriod(run);
    return t;
}

// Prepares once the lookup that checkRow runs again for each row with another CODLO; checkRow uses
// m_lookup without testing it, so this must come first. PODER is read here because the main query
// does not select it.
template <>
void UnidadeOrcamentariaFile::prepare()
{
    Connection& connection = host();
    m_lookup = std::make_unique<Query>(
        connection, QStringLiteral("SELECT CODLO, NOME, PODER FROM TABUNIDADE WHERE CODLO = :CODLO"));
    m_lookup->prepare();
}

// Reports the empty fields of a row. The unit and its name give at most one error, since an empty
// unit ends that chain, while the four checks after it are independent: one row can collect up to
// five errors.
template <>
void UnidadeOrcamentariaFile::checkRow(const Query& row, RowOutcome& out)
{
    const Settings& s = m_s;
    const DbValue& unidade = row.value(QStringLiteral("UNIDADE"));
    if (isEmpty(unidade)) {
        out.fail(s.seq, s.tipo, QString(), s.erro1, s.sol1);
    } else {
        // Closed before the parameter changes, so that the statement opens afresh for this row's
        // unit.
        m_lookup->close();
        m_lookup->setParam(QStringLiteral("CODLO"), unidade.asString());
        m_lookup->open();
        if (m_lookup->eof()) {
            out.fail(s.seq, s.tipo, QString(), s.erro2, s.sol2);
        } else if (isEmpty(row.value(QStringLiteral("NOME")))) {
            // The name is missing, so the message identifies the unit by its power and the parts
            // of its code, leaving out the first character: PODER 2 with CODLO 02103 gives "(2)
            // (21) (03)".
            const QString codlo = m_lookup->value(QStringLiteral("CODLO")).asString();
            const QString id = QStringLiteral("(") + m_lookup->value(QStringLiteral("PODER")).asString()
                             + QStringLiteral(") (") + codlo.mid(1, 2) + QStringLiteral(") (")
                             + codlo.mid(3, 2) + QStringLiteral(")");
            out.fail(s.seq, s.tipo, id, s.erro3, s.sol3);
        }
        m_lookup->close();
    }
    // These run even when the unit itself was refused, so all the gaps of a row show up in one
    // pass.
    if (isEmpty(row.value(QStringLiteral("SAGRES_NOME"))))
        out.fail(s.seq, s.tipo, QString(), s.erro4, s.sol4to7);
    if (isEmpty(row.value(QStringLiteral("SAGRES_CPF"))))
        out.fail(s.seq, s.tipo, QString(), s.erro5, s.sol4to7);
    if (isEmpty(row.value(QStringLiteral("SAGRES_ATO"))))
        out.fail(s.seq, s.tipo, QString(), s.erro6, s.sol4to7);
    if (isEmpty(row.value(QStringLiteral("TIPO"))))
        out.fail(s.seq, s.tipo, QString(), s.erro7, s.sol4to7);
}

void registerUnidadeOrcamentaria(WriterRegistry& registry)
{
    // The name is the same one the table of editions is built with.
    registerCourtFile<UnidadeOrcamentariaFile>(registry, QStringLiteral("GerarUnidadeOrcamentaria"));
}

} // namespace budget
