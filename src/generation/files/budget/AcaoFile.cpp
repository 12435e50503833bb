#include "generation/files/budget/AcaoFile.h"

#include "platform/db/Query.h"

#include <algorithm>

namespace budget {

struct AcaoFile::Settings {
    QString label = QStringLiteral("3. ACAO");
    // 2026: the entity of the appropriations (in force or draft); before,
    // of the plan's actions in every period.
    bool fromAppropriations = true;
    When complement = When::IndexAtLeast1;
    int seq = 3;
    QString tipo = QStringLiteral("ACAO");
    QString erro = QStringLiteral("DENOMINAÇÃO DA AÇÃO INVÁLIDA");
    QString solucao = QStringLiteral("INFORME NO MÓDULO LAVRIS MENU CADASTRO AUXILIARES, TABELA DA DESPESA, ATIVIDADE");
};

namespace {

using Settings = AcaoFile::Settings;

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
        s.label = QStringLiteral("3. AÇÃO");
        s.complement = When::IndexIs1;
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

RecordTable makeRecord(When complement)
{
    return {
        {"unidade gestora", 6, Source::UnitCode, "EMPRESA", {}},
        {"ação", 4, Source::Column, "PROJATIV", {{Step::FormataNumero, 4}, {Step::AlinhaEsquerda, 4}}},
        {"denominação", 70, Source::Column, "NOME", {{Step::LimpaTexto}, {Step::AlinhaEsquerda, 70}}},
        {"tipo", 1, Source::Column, "TIPO", {{Step::AlinhaEsquerda, 1}}},
        {"indicador", 150, Source::Column, "DESCRI", {{Step::LimpaTexto}, {Step::AlinhaEsquerda, 150}}},
        {"unidade de medida", 50, Source::Column, "UNIDADE", {{Step::LimpaTexto}, {Step::AlinhaEsquerda, 50}}},
        {"complemento", 6, Source::Complement, "", {{Step::AlinhaEsquerda, 6}}, complement},
    };
}

} // namespace

AcaoFile::AcaoFile(int layoutYear) : BudgetWriter(layoutYear), m_s(settings(layoutYear)) {}

QString AcaoFile::fileName(const BudgetRun& run) const
{
    return run.isDraftBudget() ? QStringLiteral("PloaAcao.txt") : QStringLiteral("Acao.txt");
}

QString AcaoFile::progressLabel() const { return m_s.label; }

const RecordTable& AcaoFile::record() const
{
    static const RecordTable since2024 = makeRecord(When::IndexAtLeast1);
    static const RecordTable until2023 = makeRecord(When::IndexIs1);
    return m_s.complement == When::IndexIs1 ? until2023 : since2024;
}

SqlText AcaoFile::recordSource(const BudgetRun& run) const
{
    SqlText t;
    const QString a = m_s.fromAppropriations ? QStringLiteral("A") : QStringLiteral("TABPROJATIV");
    const QString e = m_s.fromAppropriations ? QStringLiteral("D") : QStringLiteral("W");
    QString& s = t.sql;
    s = QStringLiteral("SELECT DISTINCT ") + e + QStringLiteral(".EMPRESA, ") + a + QStringLiteral(".PROJATIV, ")
      + a + QStringLiteral(".NOME, CASE      WHEN ") + a + QStringLiteral(".TIPO = '1' THEN '1'      WHEN ") + a
      + QStringLiteral(".TIPO = '2' THEN '2'    ELSE '0' END AS TIPO, ") + a + QStringLiteral(".INDICADOR AS DESCRI, ")
      + a + QStringLiteral(".UNIDADE ");
    if (m_s.fromAppropriations)
        s += QStringLiteral("FROM TABPROJATIV A  INNER JOIN ")
           + (run.isDraftBudget() ? QStringLiteral("DESORC") : QStringLiteral("DESDIS"))
           + QStringLiteral(" D ON D.PROJATIV = A.PROJATIV ");
    else
        s += QStringLiteral("FROM TABPROJATIV INNER JOIN PPA_ACOES W ON W.PROJATIV = TABPROJATIV.PROJATIV ");
    s += QStringLiteral(" WHERE ") + a + QStringLiteral(".PROJATIV IS NOT NULL ");
    if (!run.startsInJanuary()) {
        s += QStringLiteral(" AND (") + a + QStringLiteral(".DT_INSERIR >= :DATAINICIAL AND ") + a
           + QStringLiteral(".DT_INSERIR <= :DATAFINAL)");
        t.params = {{QStringLiteral("DATAINICIAL"), run.first}, {QStringLiteral("DATAFINAL"), run.last}};
    }
    return t;
}

void AcaoFile::checkRow(const Query& row, const BudgetRun&, RowOutcome& out)
{
    const DbValue& nome = row.value(QStringLiteral("NOME"));
    if (nome.isNull() || nome.asString().isEmpty())
        out.fail(m_s.seq, m_s.tipo, row.value(QStringLiteral("PROJATIV")).asString(), m_s.erro, m_s.solucao);
}

} // namespace budget
