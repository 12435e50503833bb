#include "generation/files/budget/AtualizacaoOrcamentariaFile.h"

#include "platform/db/Query.h"

#include <algorithm>

namespace budget {

namespace {
enum class Funds { StnCode, CodeTables, Combined };
} // namespace

struct AtualizacaoOrcamentariaFile::Settings {
    QString label = QStringLiteral("5. ATUALIZACAOORCAMENTARIA ");
    Funds funds = Funds::StnCode;
    bool unitFromRegister = false; // the unit of TABUNIDADE (left join)
    bool defaultCredit = true;     // a line without credit kind reads "OR"
    bool splitBySign = false;      // increases and the rest summed apart
    int decreeDigits = 5;
    bool creditKind = true;        // the credit kind takes part in the kind code
};

namespace {

using Settings = AtualizacaoOrcamentariaFile::Settings;

Settings settingsFor(int year)
{
    Settings s;
    if (year <= 2025) {
        s.unitFromRegister = true;
        s.defaultCredit = false;
        s.funds = Funds::CodeTables;
        s.splitBySign = true;
        s.decreeDigits = 4;
    }
    if (year <= 2023) {
        s.label = QStringLiteral("10. ATUALIZACAO ORCAMENTARIA ");
        s.splitBySign = false;
        s.creditKind = false;
    }
    if (year <= 2021)
        s.funds = Funds::Combined;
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
        {"unidade gestora", 6, Chain::raw, Src::unidadeGestora(QStringLiteral("EMPRESA"))},
        {"exercício", 4, Chain::plain, exercise()},
        {"unidade orçamentária", 5, Chain::number, Src::col(QStringLiteral("UNIDADE"))},
        {"função", 2, Chain::number, Src::col(QStringLiteral("FUNCAO"))},
        {"subfunção", 3, Chain::number, Src::col(QStringLiteral("SUBFUNCAO"))},
        {"programa", 4, Chain::number, Src::col(QStringLiteral("PROGRAMA"))},
        {"ação", 4, Chain::number, Src::col(QStringLiteral("PROJATIV"))},
        {"complemento", 6, Chain::plain, complement()},
        {"decreto", decreeWidth, Chain::plain, numberWithExercise(QStringLiteral("DECRETO"), s.decreeDigits)},
        {"constante", 1, Chain::plain, Src::lit(QStringLiteral("1"))},
        {"tipo de atualização", 2, Chain::number, Src::col(QStringLiteral("TIPO_ATUALIZACAO"))},
        {"categoria econômica", 1, Chain::number, Src::col(QStringLiteral("CATEGORIA"))},
        {"grupo de despesa", 1, Chain::number, Src::col(QStringLiteral("GRUPO"))},
        {"modalidade de aplicação", 2, Chain::number, Src::col(QStringLiteral("MODALIDADE"))},
        {"elemento de despesa", 2, Chain::number, Src::col(QStringLiteral("ELEMENTO"))},
    };
    if (s.funds == Funds::Combined) {
        t.push_back({"fonte de recursos", 4, Chain::number, Src::col(QStringLiteral("VINCODIGO_TCE"))});
    } else {
        t.push_back({"indicador de uso da fonte", 1, Chain::number, Src::col(QStringLiteral("FONINDUSO"))});
        t.push_back({"grupo da fonte", 3, Chain::number, Src::col(QStringLiteral("FONGRUPO"))});
    }
    t.push_back({"valor", 16, Chain::money, Src::col(QStringLiteral("VALOR"))});
    t.push_back({"complemento final", 6, Chain::plain, complement()});
    return RecordLayout(std::move(t));
}

} // namespace

AtualizacaoOrcamentariaFile::AtualizacaoOrcamentariaFile(int layoutYear)
    : BudgetWriter(layoutYear), m_s(settings(layoutYear))
{
}

QString AtualizacaoOrcamentariaFile::progressLabel() const { return m_s.label; }

const RecordLayout& AtualizacaoOrcamentariaFile::record() const
{
    static const RecordLayout since2026 = makeRecord(settingsFor(2026));
    static const RecordLayout from2022 = makeRecord(settingsFor(2025));
    static const RecordLayout until2021 = makeRecord(settingsFor(2021));
    if (layoutYear() >= 2026)
        return since2026;
    return m_s.funds == Funds::Combined ? until2021 : from2022;
}

SqlText AtualizacaoOrcamentariaFile::recordSource(const RunVariables& run) const
{
    SqlText t;
    QString& s = t.sql;
    s = QStringLiteral(" SELECT C.EMPRESA, ")
      + (m_s.unitFromRegister ? QStringLiteral("T.CODLO AS UNIDADE, ") : QStringLiteral("C.CODLO AS UNIDADE, "))
      + QStringLiteral("C.FUNCAO, C.SUBFUNCAO, C.PROGRAMA, C.PROJATIV, ")
      + (m_s.defaultCredit ? QStringLiteral("COALESCE(C.CREDITO,'OR') CREDITO, ") : QStringLiteral("C.CREDITO, "))
      + QStringLiteral("D.DECRETONUM AS DECRETO, B.IE, C.CATEGORIA, C.GRUPO, C.MODALIDADE, C.ELEMENTO, ");
    int grouped = 13;
    switch (m_s.funds) {
    case Funds::StnCode:
        s += QStringLiteral("SUBSTRING(C.FONTE_STN FROM 1 FOR 1) FONINDUSO, SUBSTRING(C.FONTE_STN FROM 3 FOR 3) FONGRUPO, ");
        grouped += 2;
        break;
    case Funds::CodeTables:
        s += QStringLiteral("FONINDUSO.FONINDUSO, FONGRUPO.FONGRUPO, ");
        grouped += 2;
        break;
    case Funds::Combined:
        s += QStringLiteral("VINCODIGO.VINCODIGO_TCE, ");
        grouped += 1;
        break;
    }
    if (m_s.splitBySign) {
        s += QStringLiteral("CASE WHEN B.VALOR > 0 THEN 'SUP' ELSE 'ANU' END AS TIPO, ");
        grouped += 1;
    }
    s += QStringLiteral("SUM(COALESCE(B.VALOR,0)) AS VALOR, SUM(COALESCE(C.DOTAC,0)) AS DOTAC "
                        " FROM DESDIS C "
                        " INNER JOIN DESALD B ON B.FICHA = C.FICHA "
                        " INNER JOIN CADDECRETO D ON D.DECRETO = B.DECRETO "
                        " INNER JOIN TABEMPRESA E ON E.EMPRESA = C.EMPRESA ");
    if (m_s.unitFromRegister)
        s += QStringLiteral(" LEFT JOIN TABUNIDADE T ON T.CODLO = C.CODLO ");
    if (m_s.funds == Funds::CodeTables)
        s += QStringLiteral(" LEFT JOIN FONINDUSO ON FONINDUSO.FONINDUSO = C.FONINDUSO "
                            " LEFT JOIN FONGRUPO ON FONGRUPO.FONGRUPO = C.FONGRUPO ");
    else if (m_s.funds == Funds::Combined)
        s += QStringLiteral(" LEFT JOIN VINCODIGO ON VINCODIGO.VINGRUPO = C.VINGRUPO AND VINCODIGO.VINCODIGO = C.VINCODIGO ");
    s += QStringLiteral(" WHERE (B.DTLAN >= :DATAINICIAL AND B.DTLAN <= :DATAFINAL) ");
    bindPeriod(run, t.params);
    if (!run.wConsolidado) {
        if (run.wEntidadeOutroTipo)
            s += QStringLiteral(" AND E.TIPO IN (1,2) ");
        else
            s += entityListFilter(QStringLiteral("C"), run.empresas, t.params);
    }
    QStringList positions;
    for (int i = 1; i <= grouped; ++i)
        positions << QString::number(i);
    s += QStringLiteral(" GROUP BY ") + positions.join(u',') + QStringLiteral("  HAVING (SUM(B.VALOR) <> 0)");
    return t;
}

QString AtualizacaoOrcamentariaFile::kindCode(int layoutYear, const Decimal& dotac, const QString& credito,
                                              int ie, const Decimal& valor)
{
    const Settings& s = settings(layoutYear);
    const QString credit = credito.trimmed();
    const bool noInitialAmount = s.creditKind
        ? dotac.isZero() && (credit == QLatin1String("ES") || credit.isEmpty())
        : dotac.isZero();
    const bool positive = valor > Decimal();
    // Every row starts without a code: a kind with no court code never
    // takes the code of the row before it.
    QString code;
    switch (ie) {
    case 1:
        if (!positive)
            code = QStringLiteral("11");
        else if (noInitialAmount)
            code = QStringLiteral("8");
        else
            code = s.creditKind && credit == QLatin1String("EX") ? QStringLiteral("10") : QStringLiteral("4");
        break;
    case 2: code = noInitialAmount ? QStringLiteral("9") : QStringLiteral("3"); break;
    case 3: code = noInitialAmount ? QStringLiteral("7") : QStringLiteral("2"); break;
    case 4: code = noInitialAmount ? QStringLiteral("6") : QStringLiteral("1"); break;
    case 5: code = QStringLiteral("2"); break;
    case 8:
    case 9:
        if (positive)
            code = QStringLiteral("13");
        else if (valor < Decimal())
            code = QStringLiteral("12");
        break;
    default: break;
    }
    return code;
}

void AtualizacaoOrcamentariaFile::checkRow(const Query& row, const RunVariables&, RowOutcome& out)
{
    out.set("TIPO_ATUALIZACAO",
            kindCode(layoutYear(), row.value(QStringLiteral("DOTAC")).asDecimal(),
                     row.value(QStringLiteral("CREDITO")).asString(),
                     static_cast<int>(row.value(QStringLiteral("IE")).asInt()),
                     row.value(QStringLiteral("VALOR")).asDecimal()));
}

} // namespace budget
