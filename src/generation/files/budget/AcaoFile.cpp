#include "generation/files/budget/BudgetWriter.h"

#include "generation/GeneratorDataModule.h"
#include "generation/files/Fields.h"
#include "platform/db/Query.h"

#include <algorithm>

using namespace Fields;

namespace budget {

namespace {

struct Settings {
    FileEdition file{"3. ACAO"};
    // 2026: the entity of the appropriations (in force or draft); before,
    // of the plan's actions in every period.
    bool fromAppropriations = true;
    When complement = When::IndexAtLeast1;
    int seq = 3;
    QString tipo = QStringLiteral("ACAO");
    QString erro = QStringLiteral("DENOMINAÇÃO DA AÇÃO INVÁLIDA");
    QString solucao = QStringLiteral("INFORME NO MÓDULO LAVRIS MENU CADASTRO AUXILIARES, TABELA DA DESPESA, ATIVIDADE");
    std::shared_ptr<const RecordLayout> record; // made from the settings above
};

Settings settingsFor(int year)
{
    Settings s;
    if (year <= 2025)
        s.fromAppropriations = false;
    if (year <= 2024) {
        s.seq = 4;
        s.erro = QStringLiteral("DENOMINACAO DA ACAO INVALIDA");
        s.solucao = QStringLiteral("INFORME NO MODULO LAVRIS MENU CADASTRO AUXILIARES, TABELA DA DESPESA, ATIVIDADE");
    }
    if (year <= 2023) {
        s.file.label = "3. AÇÃO";
        s.complement = When::IndexIs1;
    }
    return s;
}

RecordLayout makeRecord(const Settings& s)
{
    return {
        unidadeGestora("unidade gestora", KeyField),
        numero("ação", 4, "PROJATIV", KeyField),
        texto("denominação", 70, "NOME"),
        literal("tipo", 1, "TIPO"),
        texto("indicador", 150, "DESCRI"),
        texto("unidade de medida", 50, "UNIDADE"),
        writtenWhen(complemento("complemento"), written(s.complement)),
    };
}

const YearTable<Settings>& editions()
{
    static const YearTable<Settings> table = editionsWithRecord<Settings>("GerarAcao", kFirstLayoutYear, kLastLayoutYear, settingsFor, makeRecord);
    return table;
}

} // namespace

// The actions, with the entity of the table they come from ({ORIGEM}: the
// draft budget's or the budget's appropriations, or the plan's actions);
// {PERIODO} keeps a run that does not start in January to the actions
// registered in it. The pairs of entity and action are made distinct first,
// on those two columns alone: an action has one row per appropriation, and
// made distinct with its texts (some 800 characters) every appropriation
// went through the engine's sort at their width, up to its whole in-memory
// sort space for a large budget.
const char* const kAcoes = R"SQL(
 SELECT DISTINCT X.EMPRESA, A.PROJATIV, A.NOME,
        CASE WHEN A.TIPO = '1' THEN '1' WHEN A.TIPO = '2' THEN '2' ELSE '0' END AS TIPO,
        A.INDICADOR AS DESCRI, A.UNIDADE
   FROM TABPROJATIV A
  INNER JOIN (SELECT DISTINCT O.EMPRESA, O.PROJATIV FROM {ORIGEM} O) X ON X.PROJATIV = A.PROJATIV
  WHERE A.PROJATIV IS NOT NULL {PERIODO})SQL";

// File 03: the budget actions (projects, activities) that the entities use.
using AcaoFile = BudgetFile<Settings, editions>;

// Each row is an action of an entity (a register: no amount).
template <>
HostRows AcaoFile::hostRows() const
{
    return {"TABPROJATIV", {"EMPRESA", "PROJATIV"}};
}

template <>
SqlText AcaoFile::recordSource() const
{
    const RunVariables& run = CourtFileWriter::run();
    SqlText t(kAcoes);
    t.fill(QStringLiteral("ORIGEM"), !m_s.fromAppropriations ? QStringLiteral("PPA_ACOES")
                                     : isDraftBudget(run)     ? QStringLiteral("DESORC")
                                                              : QStringLiteral("DESDIS"));
    t.fill(QStringLiteral("PERIODO"), insertedInPeriod(run, QStringLiteral("A")));
    t.bindPeriod(run);
    return t;
}

template <>
void AcaoFile::checkRow(const Query& row, RowOutcome& out)
{
    const DbValue& nome = row.value(QStringLiteral("NOME"));
    if (nome.isNull() || nome.asString().isEmpty())
        out.fail(m_s.seq, m_s.tipo, row.value(QStringLiteral("PROJATIV")).asString(), m_s.erro, m_s.solucao);
}

void registerAcao(WriterRegistry& registry)
{
    registerCourtFile<AcaoFile>(registry, QStringLiteral("GerarAcao"));
}

} // namespace budget
