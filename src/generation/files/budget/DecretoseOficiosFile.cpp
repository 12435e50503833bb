#include "generation/files/budget/BudgetWriter.h"

#include "generation/GeneratorDataModule.h"
#include "generation/files/Fields.h"
#include "platform/db/Query.h"

#include <algorithm>

using namespace Fields;

namespace budget {

namespace {

struct Settings {
    FileEdition file{"6. DECRETOSEOFICIOS"};
    bool excludeKindP = true;
    int decreeDigits = 5;
    bool lawYear = true;        // a field of its own; else the exercise follows the law number
    QString decreeYearColumn = QStringLiteral("DATAPUB");
    int seq = 6;
    QString tipo = QStringLiteral("DECRETOSEOFICIOS");
    QString erro = QStringLiteral("NÚMERO DA LEI INVÁLIDO");
    QString solucao = QStringLiteral("INFORME NO MÓDULO LAVRIS MENU DESPESA, 6-MANUTENÇÃO DE DOTAÇÃO, 1-SUPLEMENTAÇÃO");
    std::shared_ptr<const RecordLayout> record; // made from the settings above
};

Settings settingsFor(int year)
{
    Settings s;
    if (year <= 2025) {
        s.excludeKindP = false;
        s.decreeDigits = 4;
    }
    if (year <= 2024) {
        s.file.label = "6. DECRETOSOFICIOS";
        s.lawYear = false;
        s.seq = 14;
        s.tipo = QStringLiteral("DECRETOS");
        s.erro = QStringLiteral("NUMERO DA LEI INVALIDO");
        s.solucao = QStringLiteral("INFORME NO MODULO LAVRIS MENU DESPESA, 6-MANUTENCAO DE DOTACAO, 1-SUPLEMENTACAO");
    }
    if (year <= 2023) {
        s.file.label = "11. DECRETOS E OFICIOS";
        s.decreeYearColumn = QStringLiteral("DTLEI");
    }
    if (year <= 2021)
        s.decreeYearColumn = QStringLiteral("DATAPUB");
    return s;
}

RecordLayout makeRecord(const Settings& s)
{
    const int decreeWidth = s.decreeDigits + 4;
    std::vector<RecordField> t = {
        // Decrees belong to no entity: the run's court unit code.
        verbatim("unidade gestora", 6, Src::fn([](const RecordContext& ctx) {
                     return DbValue(ctx.dm ? ctx.dm->CodigoUnidadeGestora(0) : QString());
                 }),
                 KeyField),
        numero("ano do decreto", 4, "ANODECRETO", KeyField),
        literal("número do decreto", decreeWidth, numberWithExercise(QStringLiteral("DECRETO"), s.decreeDigits),
                NumberField | KeyField),
    };
    if (s.lawYear) {
        t.push_back(numero("número da lei", 4, "LEI"));
        t.push_back(numero("ano da lei", 4, "ANOLEI"));
    } else {
        t.push_back(literal("número da lei", 8, numberWithExercise(QStringLiteral("LEI"), 4), NumberField));
    }
    t.push_back(data("data de publicação", "DTLAN"));
    t.push_back(constante("constante", "1"));
    t.push_back(complemento("complemento"));
    return RecordLayout(std::move(t));
}

const YearTable<Settings>& editions()
{
    static const YearTable<Settings> table =
        editionsWithRecord<Settings>("GerarDecretoseOficios", kFirstLayoutYear, kLastLayoutYear, settingsFor, makeRecord);
    return table;
}

} // namespace

// The decrees published in the period, with the year of their law where the
// year writes it ({ANO_DA_LEI}), the decree's year from the column the year
// reads ({ANO_DO_DECRETO}) and, where the year leaves them out, without the
// decrees of kind P ({TIPO_P}).
const char* const kDecretos = R"SQL(
 SELECT DECRETONUM AS DECRETO, COALESCE(LEI, (SELECT LEI FROM PARAMORC)) AS LEI, {ANO_DA_LEI}
        DATAPUB AS DTLAN, extract(year from {ANO_DO_DECRETO}) as anodecreto
   FROM CADDECRETO
  WHERE (DTLAN >= :DATAINICIAL AND DTLAN < :DIASEGUINTE) {TIPO_P})SQL";

// File 06 (11 before 2024): the decrees entered in the period.
using DecretoseOficiosFile = BudgetFile<Settings, editions>;

// Each row is a decree (a register: no amount).
template <>
HostRows DecretoseOficiosFile::hostRows() const
{
    return {"CADDECRETO", {"DECRETO", "LEI"}};
}

template <>
SqlText DecretoseOficiosFile::recordSource() const
{
    const RunVariables& run = CourtFileWriter::run();
    SqlText t(kDecretos);
    t.fill(QStringLiteral("ANO_DA_LEI"),
           m_s.lawYear ? QStringLiteral("extract(year from DTLEI) as anolei,") : QString());
    t.fill(QStringLiteral("ANO_DO_DECRETO"), m_s.decreeYearColumn);
    t.fill(QStringLiteral("TIPO_P"),
           m_s.excludeKindP ? QStringLiteral("AND {MARCA:CADDECRETO.DECRETOTIPO} <> 'P'") : QString());
    t.bindPeriod(run);
    return t;
}

template <>
void DecretoseOficiosFile::checkRow(const Query& row, RowOutcome& out)
{
    const DbValue& lei = row.value(QStringLiteral("LEI"));
    if (lei.isNull() || lei.asString().isEmpty())
        out.fail(m_s.seq, m_s.tipo, row.value(QStringLiteral("DECRETO")).asString(), m_s.erro, m_s.solucao);
}

void registerDecretoseOficios(WriterRegistry& registry)
{
    registerCourtFile<DecretoseOficiosFile>(registry, QStringLiteral("GerarDecretoseOficios"));
}

} // namespace budget
