#include "generation/files/budget/UnidadeOrcamentariaFile.h"

#include "generation/GeneratorDataModule.h"
#include "generation/files/Fields.h"
#include "platform/db/Query.h"

#include <algorithm>

using namespace Fields;

namespace budget {

namespace {

enum class EntityJoin { None, Inner, Left };

bool isEmpty(const DbValue& v) { return v.isNull() || v.asString().isEmpty(); }

} // namespace

struct UnidadeOrcamentariaFile::Settings {
    FileEdition file{"1. UNIDADEORCAMENTARIA"};
    // The appropriation table: switched to the draft budget's in the
    // draft-budget period, or fixed.
    bool draftSwitch = true;
    QString fixedTable;
    bool aliases = true;           // "A" and "D"; full table names otherwise
    bool needsCourtCode = true;    // units without a court code are left out
    EntityJoin entityJoin = EntityJoin::None;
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
};

namespace {

using Settings = UnidadeOrcamentariaFile::Settings;

// The newest layout, then each earlier year as its differences from the
// next later one.
Settings settingsFor(int year)
{
    Settings s;
    if (year <= 2025) {
        s.aliases = false;
        s.needsCourtCode = false;
        s.entityJoin = EntityJoin::Inner;
    }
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

const YearTable<Settings>& editions()
{
    static const YearTable<Settings> table = YearTable<Settings>::eachYear("GerarUnidadeOrcamentaria", 2020, 2026, settingsFor);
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
        numero("unidade orçamentária", 5, "UNIDADE", KeyField),
        texto("denominação", 50, "NOME"),
        texto("nome do secretário", 60, "SAGRES_NOME"),
        numero("CPF do secretário", 11, "SAGRES_CPF"),
        literal("ato normativo", 1, "SAGRES_ATO"),
        literal("natureza jurídica", 1, "TIPO"),
        writtenWhen(complemento("complemento"), written(tail)),
    };
}

} // namespace

UnidadeOrcamentariaFile::UnidadeOrcamentariaFile(GeneratorDataModule& dm)
    : CourtFileWriter(dm, settings(dm.year()).file), m_s(settings(dm.year()))
{
}

UnidadeOrcamentariaFile::~UnidadeOrcamentariaFile() = default;

std::vector<int> UnidadeOrcamentariaFile::years()
{
    return editions().years();
}


const RecordLayout& UnidadeOrcamentariaFile::record() const
{
    static const RecordLayout since2024 = makeRecord(When::IndexAtLeast1);
    static const RecordLayout until2023 = makeRecord(When::IndexIs1);
    return m_s.complement == When::IndexIs1 ? until2023 : since2024;
}

SqlText UnidadeOrcamentariaFile::recordSource() const
{
    const RunVariables& run = CourtFileWriter::run();
    SqlText t;
    const QString table = m_s.draftSwitch
        ? (isDraftBudget(run) ? QStringLiteral("DESORC") : QStringLiteral("DESDIS"))
        : m_s.fixedTable;
    const QString a = m_s.aliases ? QStringLiteral("A") : QStringLiteral("TABUNIDADE");
    const QString d = m_s.entityJoin == EntityJoin::Left ? table : QStringLiteral("D");

    QString& s = t.sql;
    s = QStringLiteral(" SELECT DISTINCT ") + d + QStringLiteral(".EMPRESA, ") + a
      + QStringLiteral(".CODLO AS UNIDADE, ") + a + QStringLiteral(".NOME, SUBSTRING(") + a
      + QStringLiteral(".CODTCE FROM 1 FOR 1) AS TIPO, ") + a + QStringLiteral(".SAGRES_NOME, ") + a
      + QStringLiteral(".SAGRES_CPF, SUBSTRING(") + a + QStringLiteral(".SAGRES_ATO FROM 1 FOR 1) AS SAGRES_ATO ")
      + QStringLiteral(" FROM TABUNIDADE ") + (m_s.aliases ? QStringLiteral("A ") : QString())
      + QStringLiteral(" INNER JOIN ") + table + (d == table ? QString() : QStringLiteral(" D"))
      + QStringLiteral(" ON ") + d + QStringLiteral(".CODLO = ") + a + QStringLiteral(".CODLO ");
    if (m_s.entityJoin == EntityJoin::Inner)
        s += QStringLiteral(" INNER JOIN TABEMPRESA E ON E.EMPRESA = ") + d + QStringLiteral(".EMPRESA ");
    else if (m_s.entityJoin == EntityJoin::Left)
        s += QStringLiteral(" LEFT JOIN TABEMPRESA E ON E.EMPRESA = ") + d + QStringLiteral(".EMPRESA ");
    s += QStringLiteral(" WHERE ") + d + QStringLiteral(".EMPRESA IS NOT NULL ");
    if (m_s.needsCourtCode)
        s += QStringLiteral(" AND ") + a + QStringLiteral(".CODAUDESP IS NOT NULL ");
    // Outside January only the units inserted within the period.
    if (!startsInJanuary(run)) {
        s += QStringLiteral(" AND (") + a + QStringLiteral(".DT_INSERIR >= :DATAINICIAL AND ") + a
           + QStringLiteral(".DT_INSERIR < :DIASEGUINTE)");
        t.bindPeriod(run);
    }
    // The chamber, exported on its own, sends the chamber and city-hall
    // units; otherwise every unit.
    if (!run.wConsolidado && run.wEntidadeOutroTipo)
        s += QStringLiteral(" AND SUBSTRING(") + a + QStringLiteral(".CODTCE FROM 1 FOR 1) IN (1,2) ");
    return t;
}

void UnidadeOrcamentariaFile::prepare()
{
    Connection& connection = host();
    m_unit = std::make_unique<Query>(
        connection, QStringLiteral("SELECT CODLO, NOME, PODER FROM TABUNIDADE WHERE CODLO = :CODLO"));
    m_unit->prepare();
}


void UnidadeOrcamentariaFile::checkRow(const Query& row, RowOutcome& out)
{
    const Settings& s = m_s;
    const DbValue& unidade = row.value(QStringLiteral("UNIDADE"));
    if (isEmpty(unidade)) {
        out.fail(s.seq, s.tipo, QString(), s.erro1, s.sol1);
    } else {
        m_unit->close();
        m_unit->setParam(QStringLiteral("CODLO"), unidade.asString());
        m_unit->open();
        if (m_unit->eof()) {
            out.fail(s.seq, s.tipo, QString(), s.erro2, s.sol2);
        } else if (isEmpty(row.value(QStringLiteral("NOME")))) {
            const QString codlo = m_unit->value(QStringLiteral("CODLO")).asString();
            const QString id = QStringLiteral("(") + m_unit->value(QStringLiteral("PODER")).asString()
                             + QStringLiteral(") (") + codlo.mid(1, 2) + QStringLiteral(") (")
                             + codlo.mid(3, 2) + QStringLiteral(")");
            out.fail(s.seq, s.tipo, id, s.erro3, s.sol3);
        }
        m_unit->close();
    }
    if (isEmpty(row.value(QStringLiteral("SAGRES_NOME"))))
        out.fail(s.seq, s.tipo, QString(), s.erro4, s.sol4to7);
    if (isEmpty(row.value(QStringLiteral("SAGRES_CPF"))))
        out.fail(s.seq, s.tipo, QString(), s.erro5, s.sol4to7);
    if (isEmpty(row.value(QStringLiteral("SAGRES_ATO"))))
        out.fail(s.seq, s.tipo, QString(), s.erro6, s.sol4to7);
    if (isEmpty(row.value(QStringLiteral("TIPO"))))
        out.fail(s.seq, s.tipo, QString(), s.erro7, s.sol4to7);
}

} // namespace budget
