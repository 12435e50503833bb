#include "generation/files/budget/AtualizacaoOrcamentariaFile.h"

#include "generation/GeneratorDataModule.h"
#include "generation/files/Fields.h"
#include "generation/files/MissingRegisters.h"
#include "platform/db/Query.h"

#include <algorithm>

using namespace Fields;

namespace budget {

namespace {
enum class Funds { StnCode, CodeTables, Combined };
} // namespace

struct AtualizacaoOrcamentariaFile::Settings {
    FileEdition file{"5. ATUALIZACAOORCAMENTARIA "};
    int seq = 5;                   // error-log sequence: the file's number
    Funds funds = Funds::StnCode;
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
        s.defaultCredit = false;
        s.funds = Funds::CodeTables;
        s.splitBySign = true;
        s.decreeDigits = 4;
    }
    if (year <= 2023) {
        s.file.label = "10. ATUALIZACAO ORCAMENTARIA ";
        s.seq = 10;
        s.splitBySign = false;
        s.creditKind = false;
    }
    if (year <= 2021)
        s.funds = Funds::Combined;
    return s;
}

const YearTable<Settings>& editions()
{
    static const YearTable<Settings> table = YearTable<Settings>::eachYear("GerarAtualizacaoOrcamentaria", 2020, 2026, settingsFor);
    return table;
}

const Settings& settings(int year)
{
    return editions().at(year);
}

// The court's key is the whole classification, decree and kind of update:
// two groups of the record source that come to the same key (kinds of
// update 3 and 5 of an existing line, credit kinds "OR" and "EX" of one
// classification, the increases and the rest of one group in 2024 and 2025)
// are one record, their net values added up.
RecordLayout makeRecord(const Settings& s)
{
    const int decreeWidth = s.decreeDigits + 4;
    std::vector<RecordField> t = functionalKey();
    t.insert(t.end(), {
        complemento("complemento"),
        literal("decreto", decreeWidth, numberWithExercise(QStringLiteral("DECRETO"), s.decreeDigits),
                KeyField | NumberField),
        constante("constante", "1"),
        numero("tipo de atualização", 2, "TIPO_ATUALIZACAO", KeyField),
        numero("categoria econômica", 1, "CATEGORIA", KeyField),
        numero("grupo de despesa", 1, "GRUPO", KeyField),
        numero("modalidade de aplicação", 2, "MODALIDADE", KeyField),
        numero("elemento de despesa", 2, "ELEMENTO", KeyField),
    });
    if (s.funds == Funds::Combined) {
        t.push_back(numero("fonte de recursos", 4, "VINCODIGO_TCE", KeyField));
    } else {
        t.push_back(numero("indicador de uso da fonte", 1, "FONINDUSO", KeyField));
        t.push_back(numero("grupo da fonte", 3, "FONGRUPO", KeyField));
    }
    t.push_back(valor("valor", "VALOR", SumField));
    t.push_back(complemento("complemento final"));
    return RecordLayout(std::move(t));
}

} // namespace

AtualizacaoOrcamentariaFile::AtualizacaoOrcamentariaFile(GeneratorDataModule& dm)
    : CourtFileWriter(dm, settings(dm.year()).file), m_s(settings(dm.year()))
{
}
std::vector<int> AtualizacaoOrcamentariaFile::years()
{
    return editions().years();
}



const RecordLayout& AtualizacaoOrcamentariaFile::record() const
{
    static const RecordLayout since2026 = makeRecord(settingsFor(2026));
    static const RecordLayout from2022 = makeRecord(settingsFor(2025));
    static const RecordLayout until2021 = makeRecord(settingsFor(2021));
    if (year() >= 2026)
        return since2026;
    return m_s.funds == Funds::Combined ? until2021 : from2022;
}

SqlText AtualizacaoOrcamentariaFile::recordSource() const
{
    const RunVariables& run = CourtFileWriter::run();
    SqlText t;
    QString& s = t.sql;
    s = QStringLiteral(" SELECT C.EMPRESA, ")
      // The unit as the appropriation names it, in every year: one missing
      // from the unit register is still the appropriation's (five zeros
      // before).
      + QStringLiteral("C.CODLO AS UNIDADE, ")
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
    // A change whose appropriation line is not registered has no
    // classification: it makes a group of its own (its line named in
    // SEM_DOTACAO, grouped last so that the other groups keep their order)
    // and an error row, never a change left out of the file.
    s += QStringLiteral("IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO, ");
    // So does a change whose line names no budget unit (a key of the
    // record) or no entity (no run would hold it otherwise).
    s += QStringLiteral("IIF(COALESCE(TRIM(C.CODLO), '') = '' OR C.EMPRESA IS NULL, C.FICHA, NULL) AS FICHA_RECUSADA, ")
         + appropriationWithoutUnit(QStringLiteral("C")) + QStringLiteral(" AS SEM_UNIDADE, ")
         + MissingRegisters::sql::appropriationWithoutEntity(QStringLiteral("C"))
         + QStringLiteral(" AS DOTACAO_SEM_ENTIDADE, ");
    grouped += 4;
    s += QStringLiteral("SUM(ROUND(COALESCE(B.VALOR,0), 2)) AS VALOR, SUM(ROUND(COALESCE(C.DOTAC,0), 2)) AS DOTAC "
                        " FROM DESALD B "
                        " LEFT JOIN DESDIS C ON C.FICHA = B.FICHA "
                        " LEFT JOIN CADDECRETO D ON D.DECRETO = B.DECRETO "
                        " LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = C.EMPRESA ");
    if (m_s.funds == Funds::CodeTables)
        s += QStringLiteral(" LEFT JOIN {REGISTRO:FONINDUSO} FONINDUSO ON FONINDUSO.FONINDUSO = C.FONINDUSO "
                            " LEFT JOIN {REGISTRO:FONGRUPO} FONGRUPO ON FONGRUPO.FONGRUPO = C.FONGRUPO ");
    else if (m_s.funds == Funds::Combined)
        s += QStringLiteral(" LEFT JOIN {REGISTRO:VINCODIGO} VINCODIGO ON VINCODIGO.VINGRUPO = C.VINGRUPO AND VINCODIGO.VINCODIGO = C.VINCODIGO ");
    s += QStringLiteral(" WHERE (B.DTLAN >= :DATAINICIAL AND B.DTLAN < :DIASEGUINTE) ");
    t.bindPeriod(run);
    // A change without its line, or whose line names no entity, has no
    // entity of its own: it stays in every entity's run, where its error
    // row names it.
    if (!run.wConsolidado) {
        if (run.wEntidadeOutroTipo)
            s += QStringLiteral(" AND (C.FICHA IS NULL OR C.EMPRESA IS NULL OR E.TIPO IN (1,2)) ");
        else
            s += QStringLiteral(" AND (C.FICHA IS NULL OR C.EMPRESA IS NULL OR ")
                 + entityInList(QStringLiteral("C.EMPRESA"), run.empresas, t.params) + QStringLiteral(") ");
    }
    QStringList positions;
    for (int i = 1; i <= grouped; ++i)
        positions << QString::number(i);
    s += QStringLiteral(" GROUP BY ") + positions.join(u',') + QStringLiteral("  HAVING (SUM(ROUND(B.VALOR, 2)) <> 0)");
    t.sql = withRulePieces(t.sql);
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

void AtualizacaoOrcamentariaFile::checkRow(const Query& row, RowOutcome& out)
{
    // A change whose appropriation line is not registered, or names no
    // unit or entity: an error row naming the change (its line, decree and
    // kind) and its amount.
    const DbValue& recusada = row.value(QStringLiteral("FICHA_RECUSADA"));
    if (!row.value(QStringLiteral("SEM_DOTACAO")).isNull() || !recusada.isNull()) {
        const DbValue decreeNumber = row.value(QStringLiteral("DECRETO"));
        const QString decreto = decreeNumber.isNull() ? QStringLiteral("SEM DECRETO") : decreeNumber.asString().trimmed();
        const DbValue kind = row.value(QStringLiteral("IE"));
        const QString tipo = kind.isNull() ? QStringLiteral("VAZIO") : kind.asString().trimmed();
        const QString ficha = (recusada.isNull() ? row.value(QStringLiteral("SEM_DOTACAO")) : recusada).asString().trimmed();
        MissingRegisters::refuse(row, out, QStringLiteral("ALTERAÇÃO: FICHA %1 DECRETO %2 TIPO %3").arg(ficha, decreto, tipo),
                                 QStringLiteral("A ALTERAÇÃO ORÇAMENTÁRIA DA FICHA %1, DECRETO %2, TIPO DE ATUALIZAÇÃO %3,")
                                     .arg(ficha, decreto, tipo),
                                 row.value(QStringLiteral("VALOR")).asDecimal());
        return;
    }
    const DbValue ie = row.value(QStringLiteral("IE"));
    const QString code = kindCode(year(), row.value(QStringLiteral("DOTAC")).asDecimal(),
                                  row.value(QStringLiteral("CREDITO")).asString(),
                                  ie.isNull() ? 0 : static_cast<int>(ie.asInt()),
                                  row.value(QStringLiteral("VALOR")).asDecimal());
    out.set("TIPO_ATUALIZACAO", code);
    // A change whose decree is not in the register has no decree number to
    // send: an error row naming its appropriation, never a change dropped
    // without a word.
    if (row.value(QStringLiteral("DECRETO")).isNull()) {
        const QString dotacao = QStringLiteral("%1.%2.%3.%4.%5%6%7%8")
                                    .arg(row.value(QStringLiteral("UNIDADE")).asString().trimmed(),
                                         row.value(QStringLiteral("FUNCAO")).asString().trimmed(),
                                         row.value(QStringLiteral("SUBFUNCAO")).asString().trimmed(),
                                         row.value(QStringLiteral("PROGRAMA")).asString().trimmed(),
                                         row.value(QStringLiteral("PROJATIV")).asString().trimmed(),
                                         row.value(QStringLiteral("CATEGORIA")).asString().trimmed(),
                                         row.value(QStringLiteral("GRUPO")).asString().trimmed(),
                                         row.value(QStringLiteral("MODALIDADE")).asString().trimmed())
                                + row.value(QStringLiteral("ELEMENTO")).asString().trimmed();
        out.fail(m_s.seq, QStringLiteral("ATUALIZACAOORCAMENTARIA"), QStringLiteral("DOTAÇÃO: %1").arg(dotacao),
                 QStringLiteral("A ALTERAÇÃO DA DOTAÇÃO %1 NÃO TEM DECRETO CADASTRADO").arg(dotacao),
                 QStringLiteral("INFORME O DECRETO DA ALTERAÇÃO ORÇAMENTÁRIA DA DOTAÇÃO %1.").arg(dotacao));
        return;
    }
    // A kind of update that the court has no code for: the record would
    // carry "00", which the court refuses.
    if (code.isEmpty()) {
        const QString decreto = row.value(QStringLiteral("DECRETO")).asString().trimmed();
        const QString kind = ie.isNull() ? QStringLiteral("VAZIO") : ie.asString().trimmed();
        out.fail(m_s.seq, QStringLiteral("ATUALIZACAOORCAMENTARIA"),
                 QStringLiteral("DECRETO: %1 TIPO: %2").arg(decreto, kind),
                 QStringLiteral("O TIPO DE ATUALIZAÇÃO %1 DAS ALTERAÇÕES DO DECRETO %2 NÃO TEM CÓDIGO NO LEIAUTE DO "
                                "TRIBUNAL")
                     .arg(kind, decreto),
                 QStringLiteral("CORRIJA O TIPO DE ATUALIZAÇÃO DAS ALTERAÇÕES ORÇAMENTÁRIAS DO DECRETO %1: O "
                                "TRIBUNAL RECEBE OS TIPOS 1 A 5, 8 E 9.")
                     .arg(decreto));
    }
}

} // namespace budget
