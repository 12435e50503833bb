#include "generation/files/budget/BudgetWriter.h"

#include "generation/GeneratorDataModule.h"
#include "generation/files/Fields.h"
#include "platform/db/Query.h"

#include <algorithm>

using namespace Fields;

namespace budget {

namespace {
enum class ActionJoin { None, Inner, Left };
bool isEmpty(const DbValue& v) { return v.isNull() || v.asString().isEmpty(); }

// The checks' texts: with accents from 2025, without before.
struct Messages {
    const char* nomeInvalido;
    const char* nomeSolucao;
    const char* objetivoInvalido;
};
const Messages kAccented{"DENOMINAÇÃO DO PROGRAMA INVÁLIDO",
                         "INFORME NO MÓDULO DORVANE MENU CADASTRO, TABELA DE PROGRAMAS",
                         "OBJETIVO DO MILÊNIO INVÁLIDO"};
const Messages kPlain{"DENOMINACAO DO PROGRAMA INVALIDO",
                      "INFORME NO MODULO DORVANE MENU CADASTRO, TABELA DE PROGRAMAS",
                      "OBJETIVO DO MILÊNIO INVALIDO"};
constexpr const char* kTipo = "PROGRAMAS";
constexpr const char* kObjetivoSolucao =
    "INFORME NO MENU \"RELACIONAMENTO SAGRES\", \"RELACIONAMENTO OBEJETIVO DO MILÊNIO / PROGRAMAS DO PPA\"";

// What one group of layout years writes differently.
struct Settings {
    FileEdition file;
    // The entity of the appropriations (in force or draft); otherwise of
    // the programme's actions, joined so.
    bool fromAppropriations;
    ActionJoin actionJoin;
    bool planObjective;  // the plan's OBJETIVOS instead of the register's
    int nameLength;      // the name's characters in its field of 70
    When complement;     // when the last field is written
    int seq;             // the error rows' sequence
    Messages messages;
};

const FileEdition kFile{"2. PROGRAMAS"};

const YearTable<Settings> kEditions{"GerarProgramas", {
    //                                file   appropr. action join         plan   name  last field           seq  texts
    {2026,             kLastLayoutYear, {kFile, true,  ActionJoin::None,  false, 70,   When::IndexAtLeast1, 2,   kAccented}},
    {2025,             2025,            {kFile, false, ActionJoin::Inner, false, 70,   When::IndexAtLeast1, 2,   kAccented}},
    {2024,             2024,            {kFile, false, ActionJoin::Inner, false, 70,   When::IndexAtLeast1, 3,   kPlain}},
    {2023,             2023,            {kFile, false, ActionJoin::Inner, false, 70,   When::IndexIs1,      3,   kPlain}},
    {2022,             2022,            {kFile, false, ActionJoin::Left,  false, 69,   When::IndexIs1,      3,   kPlain}},
    {kFirstLayoutYear, 2021,            {kFile, false, ActionJoin::Left,  true,  69,   When::IndexIs1,      3,   kPlain}},
}};

const YearTable<Settings>& editions()
{
    return kEditions;
}

RecordLayout makeRecord(int nameLength, When tail)
{
    return {
        unidadeGestora("unidade gestora", KeyField),
        numero("programa", 4, "PROGRAMA", KeyField),
        textoCortado("denominação", 70, nameLength, "NOME"),
        texto("objetivo", 150, "OBJETIVO"),
        numero("objetivo do milênio", 2, "OBJ_MILENIO"),
        writtenWhen(complemento("complemento"), written(tail)),
    };
}

// The record of a group of years, by the name's length and when the last
// field is written.
const RecordLayout& recordOf(const Settings& s)
{
    static const RecordLayout since2024 = makeRecord(70, When::IndexAtLeast1);
    static const RecordLayout in2023 = makeRecord(70, When::IndexIs1);
    static const RecordLayout until2022 = makeRecord(69, When::IndexIs1);
    if (s.nameLength == 69)
        return until2022;
    return s.complement == When::IndexIs1 ? in2023 : since2024;
}

} // namespace

// The programmes of the budget's appropriations ({DOTACOES}: the draft
// budget's or the budget's), or those of the actions ({OBJETIVO} the
// register's or the plan's); {PERIODO} keeps a run
// that does not start in January to the programmes registered in it.
const char* const kProgramasDasDotacoes = R"SQL(
 SELECT DISTINCT D.EMPRESA, A.PROGRAMA, A.NOME, A.OBJETIVO, A.OBJ_MILENIO
   FROM TABPROGRAMA A
  INNER JOIN {DOTACOES} D ON D.PROGRAMA = A.PROGRAMA
  WHERE A.PROGRAMA IS NOT NULL {PERIODO})SQL";
const char* const kProgramasDasAcoes = R"SQL(
 SELECT DISTINCT W.EMPRESA, A.PROGRAMA, A.NOME, {OBJETIVO}, A.OBJ_MILENIO
   FROM TABPROGRAMA A
  INNER JOIN TABPROGRAMAACAO W ON W.PROGRAMA = A.PROGRAMA
   LEFT JOIN PPATABPROGRAMAS B ON B.PROGRAMA = A.PROGRAMA
  WHERE A.PROGRAMA IS NOT NULL {PERIODO})SQL";
// The same with the programmes without an action, once each with no
// entity. The links to the actions have no index on the programme: a left
// join would read all of them again for every programme, so they are read
// once, beside one row of no link per programme, and a programme's row of
// no link is kept only when it has no link (LIGACOES).
const char* const kProgramasComOuSemAcoes = R"SQL(
 SELECT DISTINCT L.EMPRESA, A.PROGRAMA, A.NOME, {OBJETIVO}, A.OBJ_MILENIO
   FROM (SELECT V.EMPRESA, V.PROGRAMA, V.LIGACAO,
                COUNT(V.LIGACAO) OVER (PARTITION BY V.PROGRAMA) AS LIGACOES
           FROM (SELECT W.EMPRESA, W.PROGRAMA, 1 AS LIGACAO FROM TABPROGRAMAACAO W
                 UNION ALL
                 SELECT NULL, P.PROGRAMA, NULL FROM TABPROGRAMA P) V) L
  INNER JOIN TABPROGRAMA A ON A.PROGRAMA = L.PROGRAMA
   LEFT JOIN PPATABPROGRAMAS B ON B.PROGRAMA = A.PROGRAMA
  WHERE (L.LIGACAO IS NOT NULL OR L.LIGACOES = 0) AND A.PROGRAMA IS NOT NULL {PERIODO})SQL";

// File 02: the programmes of the multi-year plan that the entities use.
using ProgramasFile = BudgetFile<Settings, editions>;

// Each row is a programme of an entity (a register: no amount).
template <>
HostRows ProgramasFile::hostRows() const
{
    return {"TABPROGRAMA", {"EMPRESA", "PROGRAMA"}};
}

template <>
SqlText ProgramasFile::recordSource() const
{
    const RunVariables& run = CourtFileWriter::run();
    SqlText t(m_s.fromAppropriations                ? kProgramasDasDotacoes
              : m_s.actionJoin == ActionJoin::Left ? kProgramasComOuSemAcoes
                                                   : kProgramasDasAcoes);
    if (m_s.fromAppropriations) {
        t.fill(QStringLiteral("DOTACOES"), isDraftBudget(run) ? QStringLiteral("DESORC") : QStringLiteral("DESDIS"));
    } else {
        t.fill(QStringLiteral("OBJETIVO"),
               m_s.planObjective ? QStringLiteral("B.OBJETIVOS") : QStringLiteral("A.OBJETIVO"));
    }
    t.fill(QStringLiteral("PERIODO"), insertedInPeriod(run, QStringLiteral("A")));
    t.bindPeriod(run);
    return t;
}

template <>
void ProgramasFile::checkRow(const Query& row, RowOutcome& out)
{
    const Settings& s = m_s;
    const DbValue& nome = row.value(QStringLiteral("NOME"));
    if (isEmpty(nome))
        out.fail(s.seq, kTipo, nome.asString(), s.messages.nomeInvalido, s.messages.nomeSolucao);
    const DbValue& objetivo =
        row.value(s.planObjective ? QStringLiteral("OBJETIVOS") : QStringLiteral("OBJETIVO"));
    out.set("OBJETIVO", isEmpty(objetivo) ? DbValue(QStringLiteral("NADA INFORMADO")) : objetivo);
    if (row.value(QStringLiteral("OBJ_MILENIO")).isNull())
        out.fail(s.seq, kTipo, nome.asString(), s.messages.objetivoInvalido, kObjetivoSolucao);
}

void registerProgramas(WriterRegistry& registry)
{
    registerCourtFile<ProgramasFile>(registry, QStringLiteral("GerarProgramas"));
}

} // namespace budget
