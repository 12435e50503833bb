#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/TableCourtFile.h"
#include "generation/YearTable.h"
#include "generation/files/Fields.h"
#include "generation/files/LiquidationChecks.h"
#include "generation/files/MissingRegisters.h"
#include "generation/files/expenditure/ExpenditureFiles.h"
#include "generation/files/expenditure/ExpenditureSql.h"
#include "platform/db/Query.h"
#include "shell/Funcoes.h"

#include <QSet>
#include <memory>

// The liquidations ("Liquidacao.txt") and their reversals
// ("EstornoLiquidacao.txt").

using namespace Fields;

namespace expenditure {

namespace {

// ------------------------------------------------------------ liquidations

// The condition that leaves out the liquidations and reversals the
// carried-over files send ({RESTOS}), in the years whose carried-over
// liquidations are on ordinary appropriations; nothing in the others.
void fillRestos(SqlText& t, const char* restos)
{
    t.fill(QStringLiteral("RESTOS"), QString::fromUtf8(restos));
}

struct LiquidacaoEdition : TableFileEdition {
    const char* restos = ""; // see fillRestos
    // Which table says the invoice number is required.
    LiquidationChecks::InvoiceTable invoiceTable = LiquidationChecks::InvoiceTable::Newer;
    // The checks' solution (with accents from 2025).
    const char* solucao = "";
};

const RecordLayout kLiquidacao = join({
    chaveDoEmpenho(exercicio("exercício", KeyField)),
    {
        numero("número da liquidação", 7, coluna("NUMSUB"), KeyField),
        data("data da liquidação", coluna("DATAE")),
        numero("tipo do documento fiscal", 2, coluna("TIPONOTA")),
        literal("chave de acesso da nota fiscal eletrônica", 44, coluna("CHAVENFE")),
        literal("número da nota fiscal", 15, coluna("NOTA"), NumberField),
        literal("série da nota fiscal", 12, coluna("SERIE")),
        literal("data da nota fiscal", 8, coluna("DATANOTA")),
        valor("valor da nota fiscal", coluna("VALOR")),
        valor("valor da liquidação", coluna("VADEM"), AmountField),
        numero("código de agrupamento da folha de pagamento", 10, coluna("FOLHA")),
        complemento("complemento"),
    },
});
const RecordLayout kLiquidacaoSigned = withSignedMoney(kLiquidacao);

const YearTable<LiquidacaoEdition> kLiquidacoes{"GerarLiquidacao", [] {
    using namespace ExpenditureSql;
    using LiquidationChecks::InvoiceTable;
    static const char* const kAccented = "INFORME NO MÓDULO LAVRIS MENU \"DESPESA\", 2-LIQUIDAÇÃO";
    static const char* const kPlain = "INFORME NO MODULO LAVRIS MENU \"DESPESA\", 2-LIQUIDAÇÃO";
    auto e = [](const char* label, int seq, const char* sql, const RecordLayout* record, InvoiceTable table,
                const char* solucao, const char* restos = "") {
        LiquidacaoEdition ed;
        ed.restos = restos;
        ed.label = label;
        ed.seq = seq;
        ed.tipo = "LIQUIDACAO";
        ed.sql = sql;
        ed.record = record;
        ed.invoiceTable = table;
        ed.solucao = solucao;
        return ed;
    };
    return std::vector<YearTable<LiquidacaoEdition>::Group>{
        {2026, kLastLayoutYear, e("10. LIQUIDACAO ", 10, kLiquidations2026, &kLiquidacao, InvoiceTable::Newer, kAccented)},
        {2025, 2025, e("10. LIQUIDACAO ", 10, kLiquidations2026, &kLiquidacao, InvoiceTable::Newer, kAccented)},
        {2024, 2024, e("10. LIQUIDACAO ", 16, kLiquidations2026, &kLiquidacao, InvoiceTable::Newer, kPlain)},
        {2023, 2023, e("14. LIQUIDACAO ", 16, kLiquidations2026, &kLiquidacao, InvoiceTable::Newer, kPlain)},
        {2022, 2022, e("14. LIQUIDACAO ", 16, kLiquidations2026, &kLiquidacaoSigned, InvoiceTable::Newer, kPlain)},
        {kFirstLayoutYear, 2021, e("14. LIQUIDACAO ", 16, kLiquidations2026, &kLiquidacaoSigned, InvoiceTable::Older, kPlain,
                       kNotCarriedOverReversals)},
    };
}()};

class LiquidacaoFile : public TableCourtFile<LiquidacaoEdition> {
public:
    static std::vector<int> years() { return kLiquidacoes.years(); }
    // Each row is a liquidation (of a day), by its commitment's key and its
    // number: two commitments of one number liquidated alike are two.
    HostRows hostRows() const override { return {"DESSUB", {"EMPRESA", "PKEMP", "NUMSUB"}, {}, false, {"PKEMP", "NUMSUB"}}; }

    explicit LiquidacaoFile(GeneratorDataModule& dm) : TableCourtFile(dm, kLiquidacoes.at(dm.year()), "B", "FICHA") {}

    void checkRow(const Query& row, RowOutcome& out) override
    {
        // The nature and supplier of its commitment, looked up in their
        // registers: the invoice and payroll rules read the nature.
        const QString liquidacao = row.value(QStringLiteral("NEMPG")).asString().trimmed() + u'/'
                                   + row.value(QStringLiteral("NUMSUB")).asString().trimmed();
        if (MissingRegisters::refuse(row, out, QStringLiteral("LIQUIDAÇÃO: ") + liquidacao,
                                     QStringLiteral("A LIQUIDAÇÃO ") + liquidacao,
                                     row.value(QStringLiteral("VADEM")).asDecimal(), "NEMPG")) {
            // The carried-over liquidations refuse it too.
            out.share(MissingRegisters::unplacedMovement(row, QStringLiteral("LIQUIDAÇÃO"),
                                                         row.value(QStringLiteral("PKEMP")),
                                                         row.value(QStringLiteral("NUMSUB"))));
            return;
        }
        if (refuseBeyondCommitment(row, out, liquidacao))
            return;
        const LiquidationChecks::Invoice invoice = LiquidationChecks::invoice(row);
        out.set(QStringLiteral("NOTA"), DbValue(invoice.numero));
        out.set(QStringLiteral("SERIE"), DbValue(invoice.serie));
        out.set(QStringLiteral("DATANOTA"), DbValue(invoice.data));

        // The invoice's series and number; the payroll grouping below, as a
        // value that holds only spaces is no grouping.
        LiquidationChecks::Rules rules;
        rules.table = m_edition.invoiceTable;
        rules.payroll = false;
        rules.seq = m_edition.seq;
        rules.tipo = m_edition.tipo;
        rules.solucao = m_edition.solucao;
        LiquidationChecks::check(row, invoice, rules, out);
        m_oneInvoice.check(row, invoice, rules, out);

        const QString catec = row.value(QStringLiteral("CATEC")).asString();
        if (LiquidationChecks::isPayroll(catec)) {
            const DbValue& folha = row.value(QStringLiteral("TCMCE_TIPOFOLHA"));
            out.set(QStringLiteral("FOLHA"), DbValue(folha.asString()));
            if (folha.isNull() || EmBranco(folha.asString())) {
                const QString nempg = row.value(QStringLiteral("NEMPG")).asString();
                out.fail(nempg,
                         QStringLiteral("INFORME O AGRUPAMENTO DA FOLHA DE PAGAMENTO PARA O EMPENHO/FICHA - [") + nempg
                             + u'/' + row.value(QStringLiteral("FICHA")).asString() + QStringLiteral("] "),
                         QString::fromUtf8(m_edition.solucao));
            }
        } else {
            out.set(QStringLiteral("FOLHA"), DbValue(QStringLiteral("0")));
        }
    }

    // A record kept out for something else than its key (a field that does
    // not fit, an entity without its court unit) names the liquidation's
    // amount, not the invoice's (the record carries both and adds up
    // neither).
    void explainRepeatedKey(RepeatedKey& repeated) override
    {
        if (repeated.misfit)
            repeated.valor = repeated.row->value(QStringLiteral("VADEM")).asDecimal();
    }

protected:
    void fillSlots(SqlText& t) const override { fillRestos(t, m_edition.restos); }

private:
    // A liquidation that takes its commitment's liquidations beyond what was
    // committed by its day (the commitment's amount, its reinforcements and
    // annulments up to that day): the court rejects it, and it went out
    // without a word. Refused by its amount; a further invoice row of it
    // names nothing again.
    bool refuseBeyondCommitment(const Query& row, RowOutcome& out, const QString& liquidacao)
    {
        const DbValue& liquidado = row.value(QStringLiteral("LIQUIDADO_ATE"));
        const DbValue& proprio = row.value(QStringLiteral("EMPENHO_VALOR"));
        if (liquidado.isNull() || proprio.isNull() || !(liquidado.asDecimal() > proprio.asDecimal()))
            return false;
        const QString chave = row.value(QStringLiteral("PKEMP")).asString() + u'|'
                              + row.value(QStringLiteral("NUMSUB")).asString();
        if (m_beyond.contains(chave)) {
            out.skip();
            return true;
        }
        const QDate dia = row.value(QStringLiteral("DATAE")).asDate();
        const Decimal empenhado = committedBy(row.value(QStringLiteral("PKEMP")), dia);
        if (!(liquidado.asDecimal() > empenhado))
            return false;
        m_beyond.insert(chave);
        const QString nempg = row.value(QStringLiteral("NEMPG")).asString().trimmed();
        // The amounts go in the solution: the error's text names only the
        // amount it keeps out, once, as the log writes it.
        out.fail(QStringLiteral("LIQUIDAÇÃO: ") + liquidacao,
                 QStringLiteral("A LIQUIDAÇÃO %1 DE %2 PASSA DO VALOR EMPENHADO: COM ELA, O EMPENHO %3 TEM MAIS "
                                "LIQUIDADO DO QUE EMPENHADO ATÉ O DIA; O REGISTRO NÃO FOI GRAVADO")
                     .arg(liquidacao, dia.toString(QStringLiteral("dd/MM/yyyy")), nempg),
                 QStringLiteral("CONFIRA O VALOR DA LIQUIDAÇÃO %1 (EMPENHADO ATÉ O DIA, COM REFORÇOS E ANULAÇÕES: "
                                "%2; LIQUIDADO COM ELA: %3), OU REFORCE O EMPENHO %4 ANTES DE LIQUIDÁ-LO.")
                     .arg(liquidacao, funcoes_tce::ValorEmReais(empenhado),
                          funcoes_tce::ValorEmReais(liquidado.asDecimal()), nempg),
                 row.value(QStringLiteral("VADEM")).asDecimal());
        out.skip();
        return true;
    }

    // What the commitment `pkemp` holds by the day `dia`: its own amount,
    // the reinforcements and annulments that point to it, and the
    // annulments of those reinforcements, dated up to that day.
    Decimal committedBy(const DbValue& pkemp, const QDate& dia)
    {
        // Prepared on the first liquidation beyond its commitment's own
        // amount (a reinforced commitment), then run for each such one.
        if (!m_committed)
            m_committed = std::make_unique<RowLookup>(
                host(), QStringLiteral("SELECT COALESCE(SUM(X.VADEM), 0) AS TOTAL FROM DESPES X"
                                       " WHERE X.PKEMP = :PKEMP"
                                       " OR ((X.PKEMPA = :PKEMPA OR X.PKEMPA IN (SELECT R.PKEMP FROM DESPES R"
                                       " WHERE R.PKEMPA = :PKEMPR AND R.VADEM > 0)) AND CAST(X.DATAE AS DATE) <= :DIA)"));
        if (!m_committed->find({{QStringLiteral("PKEMP"), pkemp},
                                {QStringLiteral("PKEMPA"), pkemp},
                                {QStringLiteral("PKEMPR"), pkemp},
                                {QStringLiteral("DIA"), DbValue(dia)}}))
            return Decimal();
        const DbValue total = m_committed->value(QStringLiteral("TOTAL"));
        return total.isNull() ? Decimal() : total.asDecimal();
    }

    LiquidationChecks::OneInvoicePerLiquidation m_oneInvoice;
    QSet<QString> m_beyond;
    std::unique_ptr<RowLookup> m_committed;
};

// --------------------------------------------------- liquidation reversals

const RecordLayout kEstornoLiquidacao = join({
    chaveDoEmpenho(exercicio("exercício", KeyField)),
    {
        numero("número da liquidação estornada", 7, coluna("NUMSUBA"), KeyField),
        numero("número do estorno", 7, coluna("NUMSUB"), KeyField),
        data("data do estorno", coluna("DTLIQ")),
        texto("histórico", 120, coluna("PRODU")),
        valor("valor estornado", coluna("VALOR"), AmountField),
        complemento("complemento"),
    },
});

struct EstornoLiquidacaoEdition : TableFileEdition {
    const char* restos = ""; // see fillRestos
};

const YearTable<EstornoLiquidacaoEdition> kEstornosLiquidacao{"GerarEstornoLiquidacao", [] {
    auto e = [](const char* label, const char* sql, const char* restos = "") {
        EstornoLiquidacaoEdition ed;
        ed.label = label;
        ed.sql = sql;
        ed.record = &kEstornoLiquidacao;
        ed.restos = restos;
        return ed;
    };
    using namespace ExpenditureSql;
    return std::vector<YearTable<EstornoLiquidacaoEdition>::Group>{
        {2026, kLastLayoutYear, e("11. ESTORNOLIQUIDACAO", liquidationReversals2026())},
        {2024, 2025, e("11. ESTORNOLIQUIDACAO", liquidationReversals2025())},
        {2022, 2023, e("15. ESTORNO LIQUIDACAO", liquidationReversals2025())},
        {kFirstLayoutYear, 2021, e("15. ESTORNO LIQUIDACAO", liquidationReversals2025(), kNotCarriedOverReversals)},
    };
}()};

class EstornoLiquidacaoFile : public TableCourtFile<EstornoLiquidacaoEdition> {
public:
    static std::vector<int> years() { return kEstornosLiquidacao.years(); }
    // Each row is a reversal (of a day), by its commitment's key and its number.
    HostRows hostRows() const override { return {"DESSUB", {"EMPRESA", "PKEMP_LANCADO", "NUMSUB"}, {}, false, {"PKEMP_LANCADO", "NUMSUB"}}; }

    explicit EstornoLiquidacaoFile(GeneratorDataModule& dm)
        : TableCourtFile(dm, kEstornosLiquidacao.at(dm.year()), "B", "FICHA")
    {
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        // A reversal whose commitment is gone is named by the commitment key
        // it points at and its day, never by a number built from nothing.
        QString estorno = MissingRegisters::commitmentOf(row) + u'/'
                          + row.value(QStringLiteral("NUMSUB")).asString().trimmed();
        if (row.value(QStringLiteral("NEMPG")).asString().trimmed().isEmpty())
            estorno += QStringLiteral(" DE ") + row.value(QStringLiteral("DTLIQ")).asDate().toString(QStringLiteral("dd/MM/yyyy"));
        if (MissingRegisters::refuse(row, out, QStringLiteral("ESTORNO DE LIQUIDAÇÃO: ") + estorno,
                                     QStringLiteral("O ESTORNO DE LIQUIDAÇÃO ") + estorno,
                                     row.value(QStringLiteral("VALOR")).asDecimal(), "NEMPG"))
            // The carried-over reversals refuse it too.
            out.share(MissingRegisters::unplacedMovement(row, QStringLiteral("ESTORNO DE LIQUIDAÇÃO"),
                                                         row.value(QStringLiteral("PKEMP_LANCADO")),
                                                         row.value(QStringLiteral("NUMSUB"))));
    }

protected:
    void fillSlots(SqlText& t) const override { fillRestos(t, m_edition.restos); }
};

} // namespace

void registerLiquidationFiles(WriterRegistry& registry)
{
    registerCourtFile<LiquidacaoFile>(registry, QStringLiteral("GerarLiquidacao"));
    registerCourtFile<EstornoLiquidacaoFile>(registry, QStringLiteral("GerarEstornoLiquidacao"));
}

} // namespace expenditure
