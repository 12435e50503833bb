#include "generation/files/budget/BudgetWriter.h"

#include "generation/GeneratorDataModule.h"
#include "generation/SqlText.h"
#include "generation/files/Fields.h"
#include "generation/files/MissingRegisters.h"
#include "platform/db/Query.h"

#include <algorithm>
#include <stdexcept>

using namespace Fields;

namespace budget {

namespace {
enum class Funds { StnCode, CodeTables, Combined };

struct Settings {
    FileEdition file{"5. ATUALIZACAOORCAMENTARIA "};
    int seq = 5;                   // error-log sequence: the file's number
    Funds funds = Funds::StnCode;
    bool defaultCredit = true;     // a line without credit kind reads "OR"
    bool splitBySign = false;      // increases and the rest summed apart
    int decreeDigits = 5;
    bool creditKind = true;        // the credit kind takes part in the kind code
    std::shared_ptr<const RecordLayout> record; // made from the settings above
};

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
        // A kind without the court's code comes out zeros: the writer
        // refuses it with its decree and kind, one error row, not the
        // frame's key from nothing.
        numero("tipo de atualização", 2, "TIPO_ATUALIZACAO", KeyField | ZeroKeyField),
        numero("categoria econômica", 1, "CATEGORIA", KeyField),
        numero("grupo de despesa", 1, "GRUPO", KeyField),
        numero("modalidade de aplicação", 2, "MODALIDADE", KeyField),
        numero("elemento de despesa", 2, "ELEMENTO", KeyField | ZeroKeyField),
    });
    if (s.funds == Funds::Combined) {
        t.push_back(numero("fonte de recursos", 4, "VINCODIGO_TCE", KeyField));
    } else {
        t.push_back(numero("indicador de uso da fonte", 1, "FONINDUSO", KeyField | ZeroKeyField));
        t.push_back(numero("grupo da fonte", 3, "FONGRUPO", KeyField));
    }
    t.push_back(valor("valor", "VALOR", SumField));
    t.push_back(complemento("complemento final"));
    return RecordLayout(std::move(t));
}

const YearTable<Settings>& editions()
{
    static const YearTable<Settings> table = editionsWithRecord<Settings>("GerarAtualizacaoOrcamentaria", kFirstLayoutYear, kLastLayoutYear, settingsFor, makeRecord);
    return table;
}

const Settings& settings(int year)
{
    return editions().at(year);
}

// The changes of the period by classification, decree and kind of
// update. The unit is the one the appropriation names, in every year: one
// missing from the unit register is still the appropriation's. A change
// whose appropriation line is not registered has no classification: it
// makes a group of its own (its line named in SEM_DOTACAO, grouped last so
// that the other groups keep their order) and an error row, never a change
// left out of the file; so does a change whose line names no budget unit
// (a key of the record) or no entity (no run would hold it otherwise).
// The credit kind ({CREDITO}), the source of funds ({FONTE}, with its
// registers {CODIGOS_DA_FONTE}), the increases told from the rest
// ({POR_SINAL}) and their names among the groups ({FONTE_NO_GRUPO}: every
// column before the sums is grouped) are those of the edition (queryShape).
const char* const kChangesSql = R"SQL(
SELECT C.EMPRESA, C.CODLO AS UNIDADE,
       C.FUNCAO, C.SUBFUNCAO, C.PROGRAMA, C.PROJATIV, {CREDITO},
       D.DECRETONUM AS DECRETO, B.IE, C.CATEGORIA, C.GRUPO, C.MODALIDADE, C.ELEMENTO,
       {FONTE}, {POR_SINAL}
       IIF(C.FICHA IS NULL, COALESCE(CAST(B.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO,
       IIF(COALESCE(TRIM(C.CODLO), '') = '' OR C.EMPRESA IS NULL, C.FICHA, NULL) AS FICHA_RECUSADA,
       {SEM_UNIDADE:C} AS SEM_UNIDADE,
       {DOTACAO_SEM_ENTIDADE:C} AS DOTACAO_SEM_ENTIDADE,
       SUM(ROUND(COALESCE(B.VALOR,0), 2)) AS VALOR, SUM(ROUND(COALESCE(C.DOTAC,0), 2)) AS DOTAC
  FROM DESALD B
  LEFT JOIN DESDIS C ON C.FICHA = B.FICHA
  LEFT JOIN CADDECRETO D ON D.DECRETO = B.DECRETO
  LEFT JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = C.EMPRESA{CODIGOS_DA_FONTE}
 WHERE (B.DTLAN >= :DATAINICIAL AND B.DTLAN < :DIASEGUINTE) {ENTIDADES}
 GROUP BY C.EMPRESA, C.CODLO, C.FUNCAO, C.SUBFUNCAO, C.PROGRAMA, C.PROJATIV, CREDITO, D.DECRETONUM, B.IE,
          C.CATEGORIA, C.GRUPO, C.MODALIDADE, C.ELEMENTO, {FONTE_NO_GRUPO}, SEM_DOTACAO, FICHA_RECUSADA, SEM_UNIDADE,
          DOTACAO_SEM_ENTIDADE
HAVING (SUM(ROUND(B.VALOR, 2)) <> 0))SQL";

// How an edition's source of funds and its increases reach the query:
// the edition's source of funds and whether it sums the increases apart;
// the columns of the source and the registers they are read from; the
// column that tells the increases from the rest (empty when the edition
// sums them together); the source's columns and that one by name, as they
// are grouped (a name of the select list stands for its expression, before
// a column of the same name).
struct QueryShape {
    Funds funds;
    bool splitBySign;
    const char *columns, *registers, *bySign, *groupBy;
};

const QueryShape& queryShape(const Settings& s)
{
    static const char* const kBySign = "CASE WHEN B.VALOR > 0 THEN 'SUP' ELSE 'ANU' END AS TIPO,";
    static const char* const kCodeTables =
        "\n  LEFT JOIN {REGISTRO:FONINDUSO} FONINDUSO ON FONINDUSO.FONINDUSO = C.FONINDUSO"
        "\n  LEFT JOIN {REGISTRO:FONGRUPO} FONGRUPO ON FONGRUPO.FONGRUPO = C.FONGRUPO";
    static const QueryShape shapes[] = {
        {Funds::StnCode, false,
         "SUBSTRING(C.FONTE_STN FROM 1 FOR 1) FONINDUSO, SUBSTRING(C.FONTE_STN FROM 3 FOR 3) FONGRUPO", "", "",
         "FONINDUSO, FONGRUPO"},
        {Funds::CodeTables, true, "FONINDUSO.FONINDUSO, FONGRUPO.FONGRUPO", kCodeTables, kBySign,
         "FONINDUSO.FONINDUSO, FONGRUPO.FONGRUPO, TIPO"},
        {Funds::CodeTables, false, "FONINDUSO.FONINDUSO, FONGRUPO.FONGRUPO", kCodeTables, "",
         "FONINDUSO.FONINDUSO, FONGRUPO.FONGRUPO"},
        {Funds::Combined, false, "VINCODIGO.VINCODIGO_TCE",
         "\n  LEFT JOIN {REGISTRO:VINCODIGO} VINCODIGO ON VINCODIGO.VINGRUPO = C.VINGRUPO"
         " AND VINCODIGO.VINCODIGO = C.VINCODIGO",
         "", "VINCODIGO.VINCODIGO_TCE"},
    };
    for (const QueryShape& shape : shapes) {
        if (shape.funds == s.funds && shape.splitBySign == s.splitBySign)
            return shape;
    }
    throw std::logic_error("the budget updates have no query for this edition's source of funds");
}

} // namespace



// File 05 (10 before 2024): the changes of the appropriations in the
// period, summed by classification, decree and kind of update.
using AtualizacaoOrcamentariaFile = BudgetFile<Settings, editions>;

// Each row is the total of the updates of one entity, classification,
// decree and kind (every column it is grouped by).
template <>
HostRows AtualizacaoOrcamentariaFile::hostRows() const
{
    // The updates of one classification by one decree are one whole: their
    // kinds, credit kinds, signs and entities add up.
    HostRows rows{"DESALD",
                  {"UNIDADE", "FUNCAO", "SUBFUNCAO", "PROGRAMA", "PROJATIV", "DECRETO", "CATEGORIA", "GRUPO",
                   "MODALIDADE", "ELEMENTO"},
                  {"EMPRESA", "CREDITO", "IE", "SEM_DOTACAO", "FICHA_RECUSADA", "SEM_UNIDADE", "DOTACAO_SEM_ENTIDADE"}};
    if (m_s.funds == Funds::Combined)
        rows.movement << QStringLiteral("VINCODIGO_TCE");
    else
        rows.movement << QStringLiteral("FONINDUSO") << QStringLiteral("FONGRUPO");
    if (m_s.splitBySign)
        rows.share << QStringLiteral("TIPO");
    return rows;
}

template <>
SqlText AtualizacaoOrcamentariaFile::recordSource() const
{
    const RunVariables& run = CourtFileWriter::run();
    const QueryShape& shape = queryShape(m_s);
    SqlText t(kChangesSql);
    t.fill(QStringLiteral("CREDITO"), m_s.defaultCredit ? QStringLiteral("COALESCE(C.CREDITO,'OR') CREDITO")
                                                        : QStringLiteral("C.CREDITO"));
    t.fill(QStringLiteral("FONTE"), QString::fromUtf8(shape.columns));
    t.fill(QStringLiteral("POR_SINAL"), QString::fromUtf8(shape.bySign));
    t.fill(QStringLiteral("CODIGOS_DA_FONTE"), QString::fromUtf8(shape.registers));
    t.fill(QStringLiteral("FONTE_NO_GRUPO"), QString::fromUtf8(shape.groupBy));
    // A change without its line, or whose line names no entity, has no
    // entity of its own: it stays in every entity's run, where its error
    // row names it.
    if (run.wEntidadeOutroTipo && !run.wConsolidado)
        t.fill(QStringLiteral("ENTIDADES"), QStringLiteral(" AND (C.FICHA IS NULL OR C.EMPRESA IS NULL OR E.TIPO IN (1,2)) "));
    else
        t.fillEntitiesKeepingUnplaced(QStringLiteral("ENTIDADES"), QStringLiteral("C"), run, QStringLiteral("FICHA"));
    t.bindPeriod(run);
    return t;
}

QString updateKindCode(int layoutYear, const Decimal& dotac, const QString& credito, int ie, const Decimal& valor)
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

template <>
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
    const QString code = updateKindCode(year(), row.value(QStringLiteral("DOTAC")).asDecimal(),
                                        row.value(QStringLiteral("CREDITO")).asString(),
                                        ie.isNull() ? 0 : static_cast<int>(ie.asInt()),
                                        row.value(QStringLiteral("VALOR")).asDecimal());
    out.set("TIPO_ATUALIZACAO", code);
    // A change whose decree is not in the register has no decree number to
    // send: an error row naming its appropriation, never a change dropped
    // without a word. The row names the record kept out (its source of
    // funds and kind of update beside the appropriation): the file writes
    // each record's amount without sign, so two records of one
    // appropriation (an increase and a reduction) named in one row would
    // net their amounts and name less than the file keeps out.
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
        const QString fonte = m_s.funds == Funds::Combined
                                  ? row.value(QStringLiteral("VINCODIGO_TCE")).asString().trimmed()
                                  : row.value(QStringLiteral("FONINDUSO")).asString().trimmed()
                                        + row.value(QStringLiteral("FONGRUPO")).asString().trimmed();
        const QString tipo = code.isEmpty() ? QStringLiteral("VAZIO") : code;
        out.fail(m_s.seq, QStringLiteral("ATUALIZACAOORCAMENTARIA"),
                 QStringLiteral("DOTAÇÃO: %1 FONTE %2 TIPO %3").arg(dotacao, fonte, tipo),
                 QStringLiteral("A ALTERAÇÃO DA DOTAÇÃO %1 (FONTE %2, TIPO DE ATUALIZAÇÃO %3) NÃO TEM DECRETO CADASTRADO")
                     .arg(dotacao, fonte, tipo),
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

void registerAtualizacaoOrcamentaria(WriterRegistry& registry)
{
    registerCourtFile<AtualizacaoOrcamentariaFile>(registry, QStringLiteral("GerarAtualizacaoOrcamentaria"));
}

} // namespace budget
