#include "generation/GeneratorDataModule.h"
#include "generation/TableCourtFile.h"
#include "generation/YearTable.h"
#include "generation/files/Fields.h"
#include "generation/files/MissingRegisters.h"
#include "generation/files/expenditure/ExpenditureFiles.h"
#include "generation/files/expenditure/ExpenditureSql.h"
#include "platform/db/Query.h"

// The retentions ("Retencao.txt") and their reversals
// ("EstornoRetencao.txt").

using namespace Fields;

namespace expenditure {

namespace {

// The reversed liquidation of the 2020 and 2021 reversals reads 1 when the
// posting names none.
void oneWhenEmpty(const Query& row, const QString& column, RowOutcome& out)
{
    const QString v = row.value(column).asString();
    out.set(column, DbValue(v.isEmpty() ? QStringLiteral("1") : v));
}

// -------------------------------------------------------------- retentions

// The retention record; the years differ in the year field (`ano`).
RecordLayout retencaoRecord(RecordField ano)
{
    return join({
        chaveDoEmpenho(std::move(ano)),
        {
            numero("número da liquidação", 7, coluna("NUMSUB"), KeyField),
            valor("valor retido", coluna("VAREC"), SumField),
            numero("tipo de retenção", 1, coluna("TIPO_RET"), KeyField),
            complemento("complemento"),
        },
    });
}

// 2022 to 2026: the commitment's year.
const RecordLayout kRetencao2022 = retencaoRecord(anoDe("ano do empenho", coluna("DATAE"), KeyField));

// 2020 and 2021: the exercise for the commitment's year.
const RecordLayout kRetencao2021 = retencaoRecord(exercicio("exercício", KeyField));

const YearTable<TableFileEdition> kRetencoes{"GerarRetencao", [] {
    using namespace ExpenditureSql;
    auto e = [](const char* label, const char* sql, const RecordLayout* record) {
        TableFileEdition ed;
        ed.label = label;
        ed.sql = sql;
        ed.record = record;
        return ed;
    };
    return std::vector<YearTable<TableFileEdition>::Group>{
        {2026, kLastLayoutYear, e("14. RETENCAO ", retentions2026(), &kRetencao2022)},
        {2024, 2025, e("14. RETENCAO ", retentions2025(), &kRetencao2022)},
        {2022, 2023, e("18. RETENCAO ", retentions2023(), &kRetencao2022)},
        {kFirstLayoutYear, 2021, e("18. RETENCAO ", retentions2021(), &kRetencao2021)},
    };
}()};

class RetencaoFile : public TableCourtFile<TableFileEdition> {
public:
    static std::vector<int> years() { return kRetencoes.years(); }
    // Each row is a share of a commitment's retentions (its entries of one
    // record, by the first of them, each named in LEDGER_KEYS): two
    // commitments' never add up.
    HostRows hostRows() const override
    {
        return {"RECEIT", {"EMPRESA", "PKEMP_LANCADO"}, {"NLANC"}, false, {}, "LEDGER_KEYS"};
    }

    explicit RetencaoFile(GeneratorDataModule& dm) : TableCourtFile(dm, kRetencoes.at(dm.year()), "C", "FICHA") {}

    void checkRow(const Query& row, RowOutcome& out) override
    {
        const QString retencao = MissingRegisters::liquidationOf(row, row.value(QStringLiteral("NUMSUB")).asString().trimmed())
                                 + QStringLiteral(" TIPO ")
                                 + row.value(QStringLiteral("TIPO_RET")).asString().trimmed();
        // A retention that names no liquidation is refused by its record
        // source (SEM_LIQUIDACAO), never written under liquidation 1.
        if (MissingRegisters::refuse(row, out, QStringLiteral("RETENÇÃO: ") + retencao,
                                     QStringLiteral("A RETENÇÃO DA LIQUIDAÇÃO ") + retencao,
                                     row.value(QStringLiteral("VAREC")).asDecimal()))
            // The carried-over retentions refuse it too.
            out.share(MissingRegisters::unplacedMovement(row, QStringLiteral("RETENÇÃO"),
                                                         row.value(QStringLiteral("PKEMP_LANCADO")),
                                                         row.value(QStringLiteral("NUMSUB"))));
    }
};

// ----------------------------------------------------- retention reversals

struct EstornoRetencaoEdition : TableFileEdition {
    // The reversed liquidation (NUMSUBA) reads 1 when the posting names none.
    bool liquidationOneWhenEmpty = false;
};

// The retention reversal record. The years differ in what names the
// liquidation (`liquidacao`) and the reversal (`estorno`).
RecordLayout estornoRetencaoRecord(RecordField liquidacao, RecordField estorno)
{
    return join({
        chaveDoEmpenho(exercicio("exercício", KeyField)),
        {
            std::move(liquidacao),  // número da liquidação
            numero("tipo de retenção", 1, coluna("TIPO_RET"), KeyField),
            std::move(estorno),  // número do estorno
            valor("valor estornado", coluna("VAREC"), SumField),
            complemento("complemento"),
        },
    });
}

// 2026: the reversed liquidation and the reversal's.
const RecordLayout kEstornoRetencao2026 =
    estornoRetencaoRecord(numero("número da liquidação", 7, coluna("NUMSUBA"), KeyField),
                          empenho("número do estorno", coluna("NUMSUB"), KeyField));

// 2022 to 2025: each retention reversed numbered by its entry.
const RecordLayout kEstornoRetencao2025 =
    estornoRetencaoRecord(numero("número da liquidação", 7, coluna("NUMSUB"), KeyField),
                          empenho("número do estorno", coluna("NUMRETENCAO"), KeyField));

// 2020 and 2021: the reversed liquidation, 1 when none.
const RecordLayout kEstornoRetencao2021 =
    estornoRetencaoRecord(numero("número da liquidação", 7, coluna("NUMSUBA"), KeyField),
                          empenho("número do estorno", coluna("NUMRETENCAO"), KeyField));

const YearTable<EstornoRetencaoEdition> kEstornosRetencao{"GerarEstornoRetencao", [] {
    using namespace ExpenditureSql;
    auto e = [](const char* label, const char* sql, const RecordLayout* record, bool oneWhenEmpty) {
        EstornoRetencaoEdition ed;
        ed.label = label;
        ed.sql = sql;
        ed.record = record;
        ed.liquidationOneWhenEmpty = oneWhenEmpty;
        return ed;
    };
    return std::vector<YearTable<EstornoRetencaoEdition>::Group>{
        {2026, kLastLayoutYear, e("15. ESTORNORETENCAO ", retentionReversals2026(), &kEstornoRetencao2026, false)},
        {2024, 2025, e("15. ESTORNORETENCAO ", retentionReversals2025(), &kEstornoRetencao2025, false)},
        {2022, 2023, e("38. ESTORNO RETENCAO ", retentionReversals2023(), &kEstornoRetencao2025, false)},
        {kFirstLayoutYear, 2021, e("38. ESTORNO RETENCAO ", retentionReversals2021(), &kEstornoRetencao2021, true)},
    };
}()};

class EstornoRetencaoFile : public TableCourtFile<EstornoRetencaoEdition> {
public:
    static std::vector<int> years() { return kEstornosRetencao.years(); }
    // Each row is a share of a commitment's retention reversals (its entries
    // of one record, by the first of them, each named in LEDGER_KEYS).
    HostRows hostRows() const override
    {
        return {"RECEIT", {"EMPRESA", "PKEMP_LANCADO"}, {"NLANC"}, false, {}, "LEDGER_KEYS"};
    }

    explicit EstornoRetencaoFile(GeneratorDataModule& dm) : TableCourtFile(dm, kEstornosRetencao.at(dm.year()), "C", "FICHA")
    {
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        const QString estorno = row.value(QStringLiteral("NEMPG")).asString().trimmed() + QStringLiteral(" LANÇAMENTO ")
                                + row.value(row.hasColumn(QStringLiteral("NUMRETENCAO")) ? QStringLiteral("NUMRETENCAO")
                                                                                        : QStringLiteral("NUMSUB"))
                                      .asString()
                                      .trimmed();
        if (MissingRegisters::refuse(row, out, QStringLiteral("ESTORNO DE RETENÇÃO: ") + estorno,
                                     QStringLiteral("O ESTORNO DE RETENÇÃO DO EMPENHO ") + estorno,
                                     row.value(QStringLiteral("VAREC")).asDecimal())) {
            // The carried-over reversals refuse it too (told by the
            // commitment alone: the two files read the liquidation
            // reversed each its own way).
            out.share(MissingRegisters::unplacedMovement(row, QStringLiteral("ESTORNO DE RETENÇÃO"),
                                                         row.value(QStringLiteral("PKEMP_LANCADO")), DbValue()));
            return;
        }
        if (m_edition.liquidationOneWhenEmpty)
            oneWhenEmpty(row, QStringLiteral("NUMSUBA"), out);
    }
};

} // namespace

void registerRetentionFiles(WriterRegistry& registry)
{
    registerCourtFile<RetencaoFile>(registry, QStringLiteral("GerarRetencao"));
    registerCourtFile<EstornoRetencaoFile>(registry, QStringLiteral("GerarEstornoRetencao"));
}

const std::vector<QString>& expenditureWriterIds()
{
    static const std::vector<QString> ids{
        QStringLiteral("GerarEmpenhos"),          QStringLiteral("GerarEstorno"),
        QStringLiteral("GerarLiquidacao"),        QStringLiteral("GerarEstornoLiquidacao"),
        QStringLiteral("GerarPagamentos"),        QStringLiteral("GerarEstornoPagamento"),
        QStringLiteral("GerarRetencao"),          QStringLiteral("GerarEstornoRetencao")};
    return ids;
}

} // namespace expenditure
