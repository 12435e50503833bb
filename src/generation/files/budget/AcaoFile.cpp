#include "generation/files/budget/AcaoFile.h"

#include "generation/GeneratorDataModule.h"
#include "generation/files/Fields.h"
#include "platform/db/Query.h"

#include <algorithm>

using namespace Fields;

namespace budget {

struct AcaoFile::Settings {
    FileEdition file{"3. ACAO"};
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
        s.file.label = "3. AÇÃO";
        s.complement = When::IndexIs1;
    }
    return s;
}

const YearTable<Settings>& editions()
{
    static const YearTable<Settings> table = YearTable<Settings>::eachYear("GerarAcao", 2020, 2026, settingsFor);
    return table;
}

const Settings& settings(int year)
{
    return editions().at(year);
}

RecordLayout makeRecord(When tail)
{
    return {
        unidadeGestora("unidade gestora", KeyField),
        numero("ação", 4, "PROJATIV", KeyField),
        texto("denominação", 70, "NOME"),
        literal("tipo", 1, "TIPO"),
        texto("indicador", 150, "DESCRI"),
        texto("unidade de medida", 50, "UNIDADE"),
        writtenWhen(complemento("complemento"), written(tail)),
    };
}

} // namespace

AcaoFile::AcaoFile(GeneratorDataModule& dm)
    : CourtFileWriter(dm, settings(dm.year()).file), m_s(settings(dm.year())) {}

std::vector<int> AcaoFile::years()
{
    return editions().years();
}


const RecordLayout& AcaoFile::record() const
{
    static const RecordLayout since2024 = makeRecord(When::IndexAtLeast1);
    static const RecordLayout until2023 = makeRecord(When::IndexIs1);
    return m_s.complement == When::IndexIs1 ? until2023 : since2024;
}

SqlText AcaoFile::recordSource() const
{
    const RunVariables& run = CourtFileWriter::run();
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
           + (isDraftBudget(run) ? QStringLiteral("DESORC") : QStringLiteral("DESDIS"))
           + QStringLiteral(" D ON D.PROJATIV = A.PROJATIV ");
    else
        s += QStringLiteral("FROM TABPROJATIV INNER JOIN PPA_ACOES W ON W.PROJATIV = TABPROJATIV.PROJATIV ");
    s += QStringLiteral(" WHERE ") + a + QStringLiteral(".PROJATIV IS NOT NULL ");
    if (!startsInJanuary(run)) {
        s += QStringLiteral(" AND (") + a + QStringLiteral(".DT_INSERIR >= :DATAINICIAL AND ") + a
           + QStringLiteral(".DT_INSERIR < :DIASEGUINTE)");
        t.bindPeriod(run);
    }
    return t;
}

void AcaoFile::checkRow(const Query& row, RowOutcome& out)
{
    const DbValue& nome = row.value(QStringLiteral("NOME"));
    if (nome.isNull() || nome.asString().isEmpty())
        out.fail(m_s.seq, m_s.tipo, row.value(QStringLiteral("PROJATIV")).asString(), m_s.erro, m_s.solucao);
}

} // namespace budget
