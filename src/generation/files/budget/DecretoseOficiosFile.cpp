#include "generation/files/budget/DecretoseOficiosFile.h"

#include "generation/GeneratorDataModule.h"
#include "platform/db/Query.h"

#include <algorithm>

namespace budget {

struct DecretoseOficiosFile::Settings {
    QString label = QStringLiteral("6. DECRETOSEOFICIOS");
    bool excludeKindP = true;
    int decreeDigits = 5;
    bool lawYear = true;        // a field of its own; else the exercise follows the law number
    QString decreeYearColumn = QStringLiteral("DATAPUB");
    int seq = 6;
    QString tipo = QStringLiteral("DECRETOSEOFICIOS");
    QString erro = QStringLiteral("NÚMERO DA LEI INVÁLIDO");
    QString solucao = QStringLiteral("INFORME NO MÓDULO LAVRIS MENU DESPESA, 6-MANUTENÇÃO DE DOTAÇÃO, 1-SUPLEMENTAÇÃO");
};

namespace {

using Settings = DecretoseOficiosFile::Settings;

Settings settingsFor(int year)
{
    Settings s;
    if (year <= 2025) {
        s.excludeKindP = false;
        s.decreeDigits = 4;
    }
    if (year <= 2024) {
        s.label = QStringLiteral("6. DECRETOSOFICIOS");
        s.lawYear = false;
        s.seq = 14;
        s.tipo = QStringLiteral("DECRETOS");
        s.erro = QStringLiteral("NUMERO DA LEI INVALIDO");
        s.solucao = QStringLiteral("INFORME NO MODULO LAVRIS MENU DESPESA, 6-MANUTENCAO DE DOTACAO, 1-SUPLEMENTACAO");
    }
    if (year <= 2023) {
        s.label = QStringLiteral("11. DECRETOS E OFICIOS");
        s.decreeYearColumn = QStringLiteral("DTLEI");
    }
    if (year <= 2021)
        s.decreeYearColumn = QStringLiteral("DATAPUB");
    return s;
}

const Settings& settings(int year)
{
    static const Settings table[] = {settingsFor(2020), settingsFor(2021), settingsFor(2022),
                                     settingsFor(2023), settingsFor(2024), settingsFor(2025),
                                     settingsFor(2026)};
    return table[std::clamp(year, 2020, 2026) - 2020];
}

RecordLayout makeRecord(const Settings& s)
{
    const int decreeWidth = s.decreeDigits + 4;
    std::vector<RecordField> t = {
        // Decrees belong to no entity: the run's court unit code.
        {"unidade gestora", 6, Chain::raw,
         [](const RecordContext& ctx) { return DbValue(ctx.dm ? ctx.dm->CodigoUnidadeGestora(0) : QString()); }},
        {"ano do decreto", 4, Chain::number, Src::col(QStringLiteral("ANODECRETO"))},
        {"número do decreto", decreeWidth, Chain::plain, numberWithExercise(QStringLiteral("DECRETO"), s.decreeDigits),
         {}, NumberField},
    };
    if (s.lawYear) {
        t.push_back({"número da lei", 4, Chain::number, Src::col(QStringLiteral("LEI"))});
        t.push_back({"ano da lei", 4, Chain::number, Src::col(QStringLiteral("ANOLEI"))});
    } else {
        t.push_back({"número da lei", 8, Chain::plain, numberWithExercise(QStringLiteral("LEI"), 4), {}, NumberField});
    }
    t.push_back({"data de publicação", 8, Chain::date, Src::col(QStringLiteral("DTLAN"))});
    t.push_back({"constante", 1, Chain::plain, Src::lit(QStringLiteral("1"))});
    t.push_back({"complemento", 6, Chain::plain, complement()});
    return RecordLayout(std::move(t));
}

} // namespace

DecretoseOficiosFile::DecretoseOficiosFile(int layoutYear) : BudgetWriter(layoutYear), m_s(settings(layoutYear)) {}

QString DecretoseOficiosFile::progressLabel() const { return m_s.label; }

const RecordLayout& DecretoseOficiosFile::record() const
{
    static const RecordLayout in2026 = makeRecord(settingsFor(2026));
    static const RecordLayout in2025 = makeRecord(settingsFor(2025));
    static const RecordLayout until2024 = makeRecord(settingsFor(2024));
    if (layoutYear() >= 2026)
        return in2026;
    return layoutYear() == 2025 ? in2025 : until2024;
}

SqlText DecretoseOficiosFile::recordSource(const RunVariables& run) const
{
    SqlText t;
    t.sql = QStringLiteral("SELECT DECRETONUM AS DECRETO, COALESCE(LEI, (SELECT LEI FROM PARAMORC)) AS LEI, ")
          + (m_s.lawYear ? QStringLiteral("extract(year from DTLEI) as anolei, ") : QString())
          + QStringLiteral("DATAPUB AS DTLAN, extract(year from ") + m_s.decreeYearColumn
          + QStringLiteral(") as anodecreto FROM CADDECRETO "
                           "WHERE (DTLAN >= :DATAINICIAL AND DTLAN <= :DATAFINAL)");
    if (m_s.excludeKindP)
        t.sql += QStringLiteral(" AND DECRETOTIPO <> 'P'");
    bindPeriod(run, t.params);
    return t;
}

void DecretoseOficiosFile::checkRow(const Query& row, const RunVariables&, RowOutcome& out)
{
    const DbValue& lei = row.value(QStringLiteral("LEI"));
    if (lei.isNull() || lei.asString().isEmpty())
        out.fail(m_s.seq, m_s.tipo, row.value(QStringLiteral("DECRETO")).asString(), m_s.erro, m_s.solucao);
}

} // namespace budget
