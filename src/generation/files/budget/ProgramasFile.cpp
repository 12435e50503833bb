#include "generation/files/budget/ProgramasFile.h"

#include "platform/db/Query.h"

#include <algorithm>

namespace budget {

namespace {
enum class ActionJoin { None, Inner, Left };
bool isEmpty(const DbValue& v) { return v.isNull() || v.asString().isEmpty(); }
} // namespace

struct ProgramasFile::Settings {
    // 2026: the entity of the appropriations (in force or draft); before,
    // of the programme's actions in every period.
    bool fromAppropriations = true;
    ActionJoin actionJoin = ActionJoin::None;
    bool planObjective = false; // the plan's OBJETIVOS instead of the register's
    int nameLength = 70;
    When complement = When::IndexAtLeast1;
    int seq = 2;
    QString tipo = QStringLiteral("PROGRAMAS");
    QString erro1 = QStringLiteral("DENOMINAÇÃO DO PROGRAMA INVÁLIDO");
    QString sol1 = QStringLiteral("INFORME NO MÓDULO DORVANE MENU CADASTRO, TABELA DE PROGRAMAS");
    QString erro2 = QStringLiteral("OBJETIVO DO MILÊNIO INVÁLIDO");
    QString sol2 = QStringLiteral("INFORME NO MENU \"RELACIONAMENTO SAGRES\", "
                                  "\"RELACIONAMENTO OBEJETIVO DO MILÊNIO / PROGRAMAS DO PPA\"");
};

namespace {

using Settings = ProgramasFile::Settings;

Settings settingsFor(int year)
{
    Settings s;
    if (year <= 2025) {
        s.fromAppropriations = false;
        s.actionJoin = ActionJoin::Inner;
    }
    if (year <= 2024) {
        s.seq = 3;
        s.erro1 = QStringLiteral("DENOMINACAO DO PROGRAMA INVALIDO");
        s.sol1 = QStringLiteral("INFORME NO MODULO DORVANE MENU CADASTRO, TABELA DE PROGRAMAS");
        s.erro2 = QStringLiteral("OBJETIVO DO MILÊNIO INVALIDO");
    }
    if (year <= 2023)
        s.complement = When::IndexIs1;
    if (year <= 2022) {
        s.actionJoin = ActionJoin::Left;
        s.nameLength = 69;
    }
    if (year <= 2021) {
        s.planObjective = true;
    }
    return s;
}

const Settings& settings(int year)
{
    static const Settings table[] = {settingsFor(2020), settingsFor(2021), settingsFor(2022),
                                     settingsFor(2023), settingsFor(2024), settingsFor(2025),
                                     settingsFor(2026)};
    return table[std::clamp(year, 2020, 2026) - 2020];
}

RecordLayout makeRecord(int nameLength, When tail)
{
    return {
        {"unidade gestora", 6, Chain::raw, Src::unidadeGestora(QStringLiteral("EMPRESA"))},
        {"programa", 4, Chain::number, Src::col(QStringLiteral("PROGRAMA"))},
        {"denominação", 70, Chain::plain, cleanedAndCut(QStringLiteral("NOME"), nameLength)},
        {"objetivo", 150, Chain::plain, cleanedAndCut(QStringLiteral("OBJETIVO"), 150)},
        {"objetivo do milênio", 2, Chain::number, Src::col(QStringLiteral("OBJ_MILENIO"))},
        {"complemento", 6, Chain::plain, complement(), written(tail)},
    };
}

} // namespace

ProgramasFile::ProgramasFile(int layoutYear) : BudgetWriter(layoutYear), m_s(settings(layoutYear)) {}

const RecordLayout& ProgramasFile::record() const
{
    static const RecordLayout since2024 = makeRecord(70, When::IndexAtLeast1);
    static const RecordLayout in2023 = makeRecord(70, When::IndexIs1);
    static const RecordLayout until2022 = makeRecord(69, When::IndexIs1);
    if (m_s.nameLength == 69)
        return until2022;
    return m_s.complement == When::IndexIs1 ? in2023 : since2024;
}

SqlText ProgramasFile::recordSource(const RunVariables& run) const
{
    SqlText t;
    QString& s = t.sql;
    if (m_s.fromAppropriations) {
        s = QStringLiteral(" SELECT DISTINCT D.EMPRESA, A.PROGRAMA, A.NOME, A.OBJETIVO, A.OBJ_MILENIO "
                           " FROM TABPROGRAMA A  INNER JOIN ")
          + (isDraftBudget(run) ? QStringLiteral("DESORC") : QStringLiteral("DESDIS"))
          + QStringLiteral(" D ON D.PROGRAMA = A.PROGRAMA ");
    } else {
        s = QStringLiteral(" SELECT DISTINCT W.EMPRESA, A.PROGRAMA, A.NOME, ")
          + (m_s.planObjective ? QStringLiteral("B.OBJETIVOS") : QStringLiteral("A.OBJETIVO"))
          + QStringLiteral(", A.OBJ_MILENIO  FROM TABPROGRAMA A ")
          + (m_s.actionJoin == ActionJoin::Left ? QStringLiteral(" LEFT JOIN") : QStringLiteral(" INNER JOIN"))
          + QStringLiteral(" TABPROGRAMAACAO W ON W.PROGRAMA = A.PROGRAMA "
                           " LEFT JOIN PPATABPROGRAMAS B ON B.PROGRAMA = A.PROGRAMA ");
    }
    s += QStringLiteral(" WHERE A.PROGRAMA IS NOT NULL ");
    if (!startsInJanuary(run)) {
        s += QStringLiteral(" AND (A.DT_INSERIR >= :DATAINICIAL AND A.DT_INSERIR <= :DATAFINAL)");
        bindPeriod(run, t.params);
    }
    return t;
}

void ProgramasFile::checkRow(const Query& row, const RunVariables&, RowOutcome& out)
{
    const Settings& s = m_s;
    const DbValue& nome = row.value(QStringLiteral("NOME"));
    if (isEmpty(nome))
        out.fail(s.seq, s.tipo, nome.asString(), s.erro1, s.sol1);
    const DbValue& objetivo =
        row.value(s.planObjective ? QStringLiteral("OBJETIVOS") : QStringLiteral("OBJETIVO"));
    out.set("OBJETIVO", isEmpty(objetivo) ? DbValue(QStringLiteral("NADA INFORMADO")) : objetivo);
    if (row.value(QStringLiteral("OBJ_MILENIO")).isNull())
        out.fail(s.seq, s.tipo, nome.asString(), s.erro2, s.sol2);
}

} // namespace budget
