#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/RunVariables.h"
#include "generation/files/Fields.h"
#include "generation/files/carryover/CarryOverFile.h"
#include "generation/files/carryover/CarryOverSql.h"
#include "generation/files/CancellationRules.h"
#include "generation/files/LiquidationChecks.h"
#include "generation/files/MissingRegisters.h"
#include "generation/files/PaymentShares.h"
#include "platform/db/Query.h"

#include <QHash>

#include <memory>

// The carried-over commitment files but the register (CarryOverRegister.cpp):
// payments and their reversals, cancellations, retentions and their
// reversals, liquidations and their reversals, 2020 to 2026. Each file is
// one writer class whose editions hold, per group of layout years, the
// label, the query text and the record table; what a year does apart is a
// flag of its edition.

using namespace funcoes_tce;
using namespace Fields;

namespace {

QString text(const Query& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).asString();
}

// ---------------------------------------------------------------- payments

struct PagamentosEdition : CarryOverEdition {
    // The record ends with the CNPJ of the account's holder.
    bool cnpj = true;
};

class PagamentosRestosFile : public CarryOverFile<PagamentosEdition> {
public:
    // Each row is a share of a commitment's payments (its split rows of one
    // record, by the first of them): two commitments' never add up.
    // LEDGER_KEYS lists every split row the record adds up.
    HostRows hostRows() const override
    {
        return {"RATEIO_PAGAMENTO", {"EMPRESA", "PKEMP_PAGO"}, {"ITEM_RATEIO"}, false, {}, "LEDGER_KEYS"};
    }
    static const YearTable<PagamentosEdition>& editions()
    {
        // The payment's fields up to the zeros of the layouts, keyed by
        // `payment`: the order's sequence in 2020 and 2021, the
        // liquidation's number from 2022.
        const auto paid = [](RecordField payment) {
            return std::vector<RecordField>{unidadeGestora("unidade gestora", KeyField),
                                            anoDe("ano do empenho", "DATAE", NumberField | KeyField),
                                            numero("unidade orçamentária", 5, "UNIDADE", KeyField),
                                            empenho("número do empenho", "NEMPG", KeyField),
                                            std::move(payment),
                                            data("data do pagamento", "DTLAN"),
                                            valor("valor pago", "VALOR", SumField),
                                            numero("conta bancária", 13, "CONTA"),
                                            numero("agência", 6, "AGENCIA"),
                                            numero("banco", 3, "BANCO"),
                                            literal("número do cheque", 6, "CHEQUE", FirstKeptField),
                                            zeros("zeros", 11),
                                            zeros("zeros", 3),
                                            zeros("zeros", 6),
                                            zeros("zeros", 13)};
        };
        // 2020 and 2021: the court's source of the account's link and the
        // period piece, the amount with its sign.
        static const RecordLayout r2021 = withSignedMoney(
            join({paid(numero("sequência do pagamento", 7, "ID", KeyField)),
                  {numero("fonte de recurso", 4, "VINCODIGO_TCE"), literal("tipo de conta", 1, "TIPOCONTA"),
                   complemento("complemento")}}));
        // 2022 and 2023: the commitment's source and complement and the
        // CNPJ of the account's holder; 2024 the unit code at the end; from
        // 2025 the source's use indicator.
        static const std::vector<RecordField> head = paid(numero("número da liquidação", 7, "NUMSUB", KeyField));
        static const std::vector<RecordField> source{
            numero("fonte de recurso", 3, "FRG"), literal("tipo de conta", 1, "TIPOCONTA"),
            numero("complemento da fonte", 4, "FRC"), cnpj("CNPJ do titular da conta", "CNPJ", KeyField)};
        static const RecordLayout r2023 = join({head, source});
        static const RecordLayout r2022 = withSignedMoney(r2023);
        static const RecordLayout r2024 = join({head, source, {unidadeGestora("unidade gestora")}});
        static const RecordLayout r2026 =
            join({head, {numero("indicador de uso da fonte", 1, "FRI")}, source, {unidadeGestora("unidade gestora")}});
        static const YearTable<PagamentosEdition> t{
            "GerarPagamentosRestos",
            {
                {2026, kLastLayoutYear, {{{"28. PAGAMENTORESTOS"}, CarryOverSql::pagamentos2026(), &r2026}}},
                {2025, 2025, {{{"28. PAGAMENTORESTOS"}, CarryOverSql::pagamentos2025(), &r2026}}},
                {2024, 2024, {{{"28. PAGAMENTORESTOS"}, CarryOverSql::pagamentos2025(), &r2024}}},
                {2023, 2023, {{{"25. PAGAMENTOSRESTOS"}, CarryOverSql::pagamentos2025(), &r2023}}},
                {2022, 2022, {{{"25. PAGAMENTOSRESTOS"}, CarryOverSql::pagamentos2022(), &r2022}}},
                {kFirstLayoutYear, 2021, {{{"25. PAGAMENTOSRESTOS"}, CarryOverSql::pagamentos2021(), &r2021}, false}},
            }};
        return t;
    }
    static std::vector<int> years() { return editions().years(); }

    explicit PagamentosRestosFile(GeneratorDataModule& dm)
        : CarryOverFile(dm, editions().at(dm.year()), "C", "FICHA"),
          m_shares(dm.host(), dm.vars(), "S", "CONTA", !editions().at(dm.year()).cnpj)
    {
    }

    // One payment entry paid from two accounts or on two days: the error
    // row lists its shares and says to record one entry per account and day.
    void explainRepeatedKey(RepeatedKey& repeated) override { m_shares.explain(repeated); }

    void prepare() override { m_cheque = std::make_unique<RowLookup>(host(), withRulePieces(QString::fromUtf8(CarryOverSql::kCheque))); }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        // A record whose shares name no bank account, or one missing from
        // its register, or whose commitment's appropriation is not
        // registered, is refused with an error row, never dropped.
        const Decimal valor = row.value(QStringLiteral("VALOR")).asDecimal();
        if (MissingRegisters::refuseAccount(row, out, valor))
            return;
        const QString pagamento = MissingRegisters::shareOf(row);
        const QString data = row.value(QStringLiteral("DTLAN")).asDate().toString(QStringLiteral("dd/MM/yyyy"));
        if (MissingRegisters::refuse(row, out, QStringLiteral("PAGAMENTO DE RESTOS: %1 DE %2").arg(pagamento, data),
                                     QStringLiteral("O PAGAMENTO DE RESTOS A PAGAR %1 DE %2").arg(pagamento, data),
                                     valor)) {
            // The budget and extra-budget payments refuse it too.
            out.share(MissingRegisters::unplacedPayment(row, row.value(QStringLiteral("PKEMP_PAGO")),
                                                        row.value(QStringLiteral("NUMSUB")),
                                                        row.value(QStringLiteral("DTLAN")).asDate()));
            return;
        }
        // The appropriation is there but names no entity (the text keeps
        // such a payment in every run): never sent under the court unit of
        // the run that reads it. Told by the entity the row carries, which
        // is the appropriation's.
        if (row.value(QStringLiteral("EMPRESA")).isNull()) {
            out.fail(QStringLiteral("PAGAMENTO DE RESTOS: %1 DE %2").arg(pagamento, data),
                     QStringLiteral("O PAGAMENTO DE RESTOS A PAGAR %1 DE %2: A DOTAÇÃO DO EMPENHO NÃO INFORMA A "
                                    "ENTIDADE; O REGISTRO NÃO FOI GRAVADO")
                         .arg(pagamento, data),
                     QStringLiteral("INFORME A ENTIDADE DA DOTAÇÃO DO EMPENHO %1 NO CADASTRO DE DOTAÇÕES DA DESPESA.")
                         .arg(MissingRegisters::commitmentOf(row)),
                     valor);
            out.skip();
            return;
        }
        // The order's first cheque that is not a discount; a number longer
        // than the field keeps its first six digits.
        QString cheque;
        if (m_cheque->find({{QStringLiteral("ORDPG"), row.value(QStringLiteral("ORDPG"))}}))
            cheque = m_cheque->value(QStringLiteral("CHEQN")).asString().trimmed();
        out.set(QStringLiteral("CHEQUE"),
                cheque.isEmpty() ? QStringLiteral("000000") : AlinhaEsquerda(6, FormataNumero(cheque, 6)));
        // The fund's CNPJ, else the account's entity's.
        if (m_edition.cnpj) {
            const DbValue fundo = row.value(QStringLiteral("CGCFDO"));
            out.set(QStringLiteral("CNPJ"), fundo.isNull() ? row.value(QStringLiteral("CGCEMP")) : fundo);
        }
    }

private:
    std::unique_ptr<RowLookup> m_cheque;
    PaymentShares m_shares;
};

// ------------------------------------------------------- payment reversals

class EstornoPagamentoRestosFile : public CarryOverFile<CarryOverEdition> {
public:
    // Each row is a split row of a commitment's payment reversals.
    HostRows hostRows() const override { return {"RATEIO_PAGAMENTO", {"EMPRESA", "PKEMP_LANCADO"}, {"ITEM"}, false, {"ITEM"}}; }
    static const YearTable<CarryOverEdition>& editions()
    {
        // 2020 and 2021: the exercise of the run, the share's number, the
        // order's sequence and text.
        static const RecordLayout r2021{
            unidadeGestora("unidade gestora", KeyField), exercicio("exercício", NumberField | KeyField),
            numero("unidade orçamentária", 5, "UNIDADE", KeyField), empenho("número do empenho", "NEMPG", KeyField),
            numero("número do pagamento", 7, "ID", KeyField), numero("sequência do pagamento", 7, "ORDPGSEQ", KeyField),
            data("data do estorno", "DTLAN"), texto("histórico", 120, "PRODU"), constante("marca", "S"),
            valor("valor estornado", oposto("VALOR"), SumField), complemento("complemento")};
        static const std::vector<RecordField> head{
            unidadeGestora("unidade gestora", KeyField), numero("ano do empenho", 4, "ANOEMP", KeyField),
            numero("unidade orçamentária", 5, "UNIDADE", KeyField), empenho("número do empenho", "NEMPG", KeyField),
            numero("número da liquidação", 7, "NUMSUB", KeyField)};
        static const std::vector<RecordField> tail{data("data do estorno", "DTLAN"),
                                                   texto("histórico do empenho", 120, "PRODU"), constante("marca", "S"),
                                                   valor("valor estornado", oposto("VALOR"), SumField)};
        static const RecordLayout r2023 = join(
            {head, {numero("sequência do pagamento", 7, "ORDPGSEQ", KeyField)}, tail, {complemento("complemento")}});
        static const RecordLayout r2024 = join({head,
                                                {numero("sequência do pagamento", 7, "ORDPGSEQ", KeyField)},
                                                tail,
                                                {unidadeGestora("unidade gestora")}});
        static const RecordLayout r2026 =
            join({head, {numero("item", 7, "ITEM", KeyField)}, tail, {unidadeGestora("unidade gestora")}});
        static const YearTable<CarryOverEdition> t{
            "GerarEstornoPagamentoRestos",
            {
                {2025, kLastLayoutYear, {{"29. ESTORNOPAGAMENTORESTOS "}, CarryOverSql::estornoPagamento2026(), &r2026}},
                {2024, 2024, {{"29. ESTORNOPAGAMENTORESTOS "}, CarryOverSql::estornoPagamento2024(), &r2024}},
                {2022, 2023, {{"26. ESTORNO PAGAMENTOS RESTOS "}, CarryOverSql::estornoPagamento2024(), &r2023}},
                {kFirstLayoutYear, 2021, {{"26. ESTORNO PAGAMENTOS RESTO "}, CarryOverSql::estornoPagamento2021(), &r2021}},
            }};
        return t;
    }
    static std::vector<int> years() { return editions().years(); }

    explicit EstornoPagamentoRestosFile(GeneratorDataModule& dm)
        : CarryOverFile(dm, editions().at(dm.year()), "C", "FICHA")
    {
    }

    // A reversal whose creditor, bank account or commitment's appropriation
    // is missing from its register (or that names no account) is an error
    // row naming it and its amount, never dropped. The share holds the
    // reversal as a negative value, which the record writes negated: the
    // amount kept out is named as the record would have sent it. A share
    // that names neither its commitment's number nor its key is told by its
    // order and liquidation.
    void checkRow(const Query& row, RowOutcome& out) override
    {
        const QString estorno = MissingRegisters::shareOf(row);
        const QString data = row.value(QStringLiteral("DTLAN")).asDate().toString(QStringLiteral("dd/MM/yyyy"));
        if (MissingRegisters::refuse(row, out, QStringLiteral("ESTORNO DE PAGAMENTO: %1 DE %2").arg(estorno, data),
                                     QStringLiteral("O ESTORNO DE PAGAMENTO %1 DE %2").arg(estorno, data),
                                     -row.value(QStringLiteral("VALOR")).asDecimal()))
            // The budget and extra-budget reversals refuse it too.
            out.share(MissingRegisters::unplacedMovement(row, QStringLiteral("ESTORNO DE PAGAMENTO"),
                                                         row.value(QStringLiteral("PKEMP_LANCADO")), DbValue()));
    }
};

// ----------------------------------------------------------- cancellations

class CancelamentoRestosFile : public CarryOverFile<CarryOverEdition> {
public:
    // Each row is a cancellation, a row of the commitments by its key.
    HostRows hostRows() const override { return {"DESPES", {"EMPRESA", "PKEMP"}, {}, false, {"PKEMP"}}; }
    static const YearTable<CarryOverEdition>& editions()
    {
        // A cancellation whose commitment is gone is refused by checkRow
        // ("EMPENHO CANCELADO NÃO ENCONTRADO"), its record kept out with its
        // amount before it is built; a cancelled commitment whose number
        // or year comes out zeros or blank otherwise (a number stored as
        // '0000') is refused by the frame's key rule, with its amount,
        // never sent under a key built from nothing.
        static const std::vector<RecordField> head{unidadeGestora("unidade gestora", KeyField),
                                                   literal("ano do empenho cancelado", 4, "ANOCANCELADO", KeyField),
                                                   numero("unidade orçamentária", 5, "UNIDADE", KeyField),
                                                   numero("número do empenho cancelado", 7, "NUMEST", KeyField),
                                                   empenho("número do empenho", "NEMPG", KeyField),
                                                   data("data do cancelamento", "DATAEST"),
                                                   valor("valor cancelado", "VADEM", AmountField),
                                                   textoDeLinhas("motivo", 120, "MOTIVO"),
                                                   literal("liquidado", 1, "LIQUIDADO")};
        static const RecordLayout r2023 = join({head, {complemento("complemento")}});
        static const RecordLayout r2024 = join({head, {unidadeGestora("unidade gestora")}});
        static const YearTable<CarryOverEdition> t{
            "GerarCancelamentoRestos",
            {
                {2024, kLastLayoutYear, {{"30. CANCELAMENTORESTOS"}, CarryOverSql::kCancelamento, &r2024}},
                {kFirstLayoutYear, 2023, {{"24. CANCELAMENTORESTO"}, CarryOverSql::kCancelamento, &r2023}},
            }};
        return t;
    }
    static std::vector<int> years() { return editions().years(); }

    explicit CancelamentoRestosFile(GeneratorDataModule& dm)
        : CarryOverFile(dm, editions().at(dm.year()), "B", "FICHA")
    {
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        // A cancellation whose appropriation is missing from its register,
        // or that names no number, or whose cancelled commitment has no
        // number or no date (keys of the record), is an error row naming it
        // and its amount, never dropped nor written under a zero key.
        if (CancellationRules::nothingAtTheCent(row.value(QStringLiteral("VADEM")))) {
            out.skip();
            return;
        }
        const QString cancelamento = text(row, "NEMPG").trimmed();
        const QString data = row.value(QStringLiteral("DATAEST")).asDate().toString(QStringLiteral("dd/MM/yyyy"));
        if (MissingRegisters::refuse(row, out, QStringLiteral("CANCELAMENTO DE RESTOS: %1 DE %2").arg(cancelamento, data),
                                     QStringLiteral("O CANCELAMENTO DE RESTOS A PAGAR %1 DE %2").arg(cancelamento, data),
                                     row.value(QStringLiteral("VADEM")).asDecimal(), "NEMPG"))
            return;
        out.set(QStringLiteral("MOTIVO"), CancellationRules::reason(text(row, "PRODU")));
        out.set(QStringLiteral("LIQUIDADO"), CancellationRules::liquidatedMark(row.value(QStringLiteral("DTLIQ"))));
        // A cancellation whose commitment is missing has no exercise: zeros
        // and a row of the log, never the year of an empty date.
        const QDate cancelado = row.value(QStringLiteral("DATAE")).asDate();
        out.set(QStringLiteral("ANOCANCELADO"),
                cancelado.isValid() ? QString::number(cancelado.year()) : QStringLiteral("0000"));
        if (!cancelado.isValid()) {
            const QString nempg = text(row, "NEMPG");
            out.fail(nempg, QStringLiteral("EMPENHO CANCELADO NÃO ENCONTRADO PARA O CANCELAMENTO - [") + nempg
                                + QStringLiteral("] "),
                     QStringLiteral("INFORME NO MÓDULO LAVRIS MENU \"DESPESA\", 1-EMPENHOS"));
        }
    }
};

// -------------------------------------------------------------- retentions

struct RetencaoEdition : CarryOverEdition {
    // The sequence of the retained share is looked up (2020 and 2021).
    bool sequenceLookup = false;
};

class RetencaoRestosFile : public CarryOverFile<RetencaoEdition> {
public:
    // Each row is a share of a commitment's retentions (its entries of one
    // record, by the first of them): from 2026 the entries summed, each
    // named in LEDGER_KEYS; before, one entry.
    HostRows hostRows() const override
    {
        if (year() >= 2026)
            return {"RECEIT", {"EMPRESA", "PKEMP_LANCADO"}, {"NLANC_LANCADO"}, false, {}, "LEDGER_KEYS"};
        return {"RECEIT", {"EMPRESA", "PKEMP_LANCADO"}, {"NLANC_LANCADO"}, false, {"NLANC_LANCADO"}};
    }
    static const YearTable<RetencaoEdition>& editions()
    {
        static const std::vector<RecordField> head{
            unidadeGestora("unidade gestora", KeyField), anoDe("ano do empenho", "DATAE", NumberField | KeyField),
            numero("unidade orçamentária", 5, "UNIDADE", KeyField), empenho("número do empenho", "NEMPG", KeyField)};
        static const std::vector<RecordField> tail{valor("valor retido", "VAREC", SumField),
                                                   numero("tipo de retenção", 1, "TIPO_RET", KeyField)};
        static const RecordLayout r2021 =
            join({head, {numero("sequência do pagamento", 7, "ID", KeyField)}, tail, {complemento("complemento")}});
        static const RecordLayout r2023 =
            join({head, {numero("número da liquidação", 7, "NUMSUB", KeyField)}, tail, {complemento("complemento")}});
        static const RecordLayout r2024 = join(
            {head, {numero("número da liquidação", 7, "NUMSUB", KeyField)}, tail, {unidadeGestora("unidade gestora")}});
        static const YearTable<RetencaoEdition> t{
            "GerarRetencaoRestos",
            {
                {2026, kLastLayoutYear, {{{"33. RETENCAORESTOS"}, CarryOverSql::retencao2026(), &r2024}}},
                {2024, 2025, {{{"33. RETENCAORESTOS"}, CarryOverSql::retencao2025(), &r2024}}},
                {2022, 2023, {{{"27. RETENCAO RESTOS"}, CarryOverSql::retencao2023(), &r2023}}},
                {kFirstLayoutYear, 2021, {{{"27. RETENCAO RESTOS"}, CarryOverSql::retencao2021(), &r2021}, true}},
            }};
        return t;
    }
    static std::vector<int> years() { return editions().years(); }

    explicit RetencaoRestosFile(GeneratorDataModule& dm)
        : CarryOverFile(dm, editions().at(dm.year()), "C", "FICHA")
    {
    }

    void prepare() override
    {
        if (!m_edition.sequenceLookup)
            return;
        // The period's 'DESCONTO' shares, read once (a query per retention
        // cost more than the file), by commitment in the order the database
        // gives them.
        SqlText shares(CarryOverSql::kRetencaoSequencias);
        shares.bindPeriod(run());
        Query q(host(), shares.sql);
        q.setParams(shares.params);
        for (q.open(); !q.eof(); q.next()) {
            if (q.value("PKEMP").isNull() || q.value("VALOR").isNull())
                continue;
            m_shares[q.value("PKEMP").asInt()].push_back({q.value("VALOR").asDecimal(), q.value("ID").asString()});
        }
        m_lookup = true;
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        // A retention whose register rows are missing is an error row
        // naming it and its amount, never dropped.
        const QString retencao = MissingRegisters::liquidationOf(row, text(row, "NUMSUB").trimmed())
                                 + QStringLiteral(" TIPO ") + text(row, "TIPO_RET").trimmed();
        if (MissingRegisters::refuse(row, out, QStringLiteral("RETENÇÃO DE RESTOS: ") + retencao,
                                     QStringLiteral("A RETENÇÃO DE RESTOS A PAGAR DA LIQUIDAÇÃO ") + retencao,
                                     row.value(QStringLiteral("VAREC")).asDecimal(), "NEMPG")) {
            // The exercise's retentions refuse it too.
            out.share(MissingRegisters::unplacedMovement(row, QStringLiteral("RETENÇÃO"),
                                                         row.value(QStringLiteral("PKEMP_LANCADO")),
                                                         row.value(QStringLiteral("NUMSUB"))));
            return;
        }
        if (!m_lookup)
            return;
        // The first share of the commitment with the retained amount,
        // compared as a number.
        QString id;
        const DbValue& pkemp = row.value(QStringLiteral("PKEMP"));
        const DbValue& valor = row.value(QStringLiteral("VAREC"));
        if (!pkemp.isNull() && !valor.isNull()) {
            const auto found = m_shares.constFind(pkemp.asInt());
            if (found != m_shares.constEnd()) {
                const Decimal amount = valor.asDecimal();
                for (const auto& [shareAmount, shareId] : found.value()) {
                    if (shareAmount == amount) {
                        id = shareId;
                        break;
                    }
                }
            }
        }
        // No discount share of its amount: the first share of its
        // liquidation, as its reversal takes it; a retention of a
        // liquidation never paid names no payment and is refused with its
        // amount, never written under sequence 0000000.
        if (id.trimmed().isEmpty())
            id = text(row, "ORDPGSEQ").trimmed();
        if (id.isEmpty()) {
            out.fail(QStringLiteral("RETENÇÃO DE RESTOS: ") + retencao,
                     QStringLiteral("A RETENÇÃO DE RESTOS A PAGAR DA LIQUIDAÇÃO %1 NÃO TEM PAGAMENTO: NENHUMA "
                                    "PARCELA DE PAGAMENTO DA LIQUIDAÇÃO A INFORMA; O REGISTRO NÃO FOI GRAVADO")
                         .arg(retencao),
                     QStringLiteral("INFORME O PAGAMENTO DA LIQUIDAÇÃO EM QUE O VALOR FOI RETIDO."), valor.asDecimal());
            out.skip();
            return;
        }
        out.set(QStringLiteral("ID"), id);
    }

private:
    bool m_lookup = false;
    QHash<qint64, std::vector<std::pair<Decimal, QString>>> m_shares;
};

// ----------------------------------------------------- retention reversals

struct EstornoRetencaoEdition : CarryOverEdition {
    // The revenue-code type of the commitment is looked up (2020 and 2021).
    bool codeLookup = false;
};

class EstornoRetencaoRestosFile : public CarryOverFile<EstornoRetencaoEdition> {
public:
    // Each row is a share of a commitment's retention reversals (its entries
    // of one record, by the first of them, each named in LEDGER_KEYS).
    HostRows hostRows() const override
    {
        return {"RECEIT", {"EMPRESA", "PKEMP_LANCADO"}, {"NLANC_LANCADO"}, false, {}, "LEDGER_KEYS"};
    }
    static const YearTable<EstornoRetencaoEdition>& editions()
    {
        static const std::vector<RecordField> head{
            unidadeGestora("unidade gestora", KeyField), anoDe("ano do empenho", "DATAE", NumberField | KeyField),
            numero("unidade orçamentária", 5, "UNIDADE", KeyField), empenho("número do empenho", "NEMPG", KeyField)};
        static const std::vector<RecordField> tail{data("data do estorno", "DTLAN"),
                                                   textoADireita("histórico", 120, "HISTORICO"),
                                                   valor("valor estornado", "VAREC", SumField)};
        static const RecordLayout r2021 =
            join({head,
                  {empenho("sequência do pagamento", "ORDPGSEQ", KeyField),
                   numero("tipo de retenção", 7, "TIPO_RET", KeyField), literal("tipo da receita", 1, "TIPORECEITA")},
                  tail,
                  {complemento("complemento")}});
        static const RecordLayout r2023 = join({head,
                                                {numero("número da liquidação", 7, "NUMSUB", KeyField),
                                                 numero("tipo de retenção", 7, "TIPO_RET", KeyField),
                                                 numero("sequência do pagamento", 7, "ORDPGSEQ", KeyField)},
                                                tail,
                                                {complemento("complemento")}});
        static const RecordLayout r2024 = join({head,
                                                {numero("número da liquidação", 7, "NUMSUB", KeyField),
                                                 numero("tipo de retenção", 1, "TIPO_RET", KeyField),
                                                 numero("sequência do pagamento", 7, "ORDPGSEQ", KeyField)},
                                                tail,
                                                {unidadeGestora("unidade gestora")}});
        static const RecordLayout r2026 = join(
            {head,
             {numero("liquidação estornada", 7, "NUMSUBA", KeyField),
              numero("tipo de retenção", 1, "TIPO_RET", KeyField), numero("número do estorno", 7, "NUMSUB", KeyField)},
             tail,
             {unidadeGestora("unidade gestora")}});
        static const YearTable<EstornoRetencaoEdition> t{
            "GerarEstornoRetencaoRestos",
            {
                {2026, kLastLayoutYear, {{{"34. ESTORNORETENCAORESTOS"}, CarryOverSql::estornoRetencao2026(), &r2026}}},
                {2024, 2025, {{{"34. ESTORNORETENCAORESTOS"}, CarryOverSql::estornoRetencao2025(), &r2024}}},
                {2022, 2023, {{{"39. ESTORNO RETENCAO RESTOS"}, CarryOverSql::estornoRetencao2023(), &r2023}}},
                {kFirstLayoutYear, 2021,
                 {{{"39. ESTORNO RETENCAO RESTOS"}, CarryOverSql::estornoRetencao2021(), &r2021}, true}},
            }};
        return t;
    }
    static std::vector<int> years() { return editions().years(); }

    explicit EstornoRetencaoRestosFile(GeneratorDataModule& dm)
        : CarryOverFile(dm, editions().at(dm.year()), "C", "FICHA")
    {
    }

    void prepare() override
    {
        if (m_edition.codeLookup)
            m_code = std::make_unique<RowLookup>(host(), withRulePieces(QString::fromUtf8(CarryOverSql::kEstornoRetencaoCodigo)));
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        // A reversal whose register rows are missing is an error row naming
        // it and its amount, never dropped.
        QString estorno = MissingRegisters::commitmentOf(row);
        if (row.hasColumn(QStringLiteral("NUMSUB")))
            estorno += u'/' + text(row, "NUMSUB").trimmed();
        estorno += QStringLiteral(" TIPO ") + text(row, "TIPO_RET").trimmed();
        const QString data = row.value(QStringLiteral("DTLAN")).asDate().toString(QStringLiteral("dd/MM/yyyy"));
        if (MissingRegisters::refuse(row, out, QStringLiteral("ESTORNO DE RETENÇÃO DE RESTOS: %1 DE %2").arg(estorno, data),
                                     QStringLiteral("O ESTORNO DE RETENÇÃO DE RESTOS A PAGAR %1 DE %2").arg(estorno, data),
                                     row.value(QStringLiteral("VAREC")).asDecimal(), "NEMPG")) {
            // The exercise's reversals refuse it too.
            out.share(MissingRegisters::unplacedMovement(row, QStringLiteral("ESTORNO DE RETENÇÃO"),
                                                         row.value(QStringLiteral("PKEMP_LANCADO")), DbValue()));
            return;
        }
        if (!m_code)
            return;
        // The revenue code of the commitment's first revenue entry.
        QString codre;
        if (m_code->find({{QStringLiteral("PKEMP"), row.value(QStringLiteral("PKEMP"))}}))
            codre = m_code->value(QStringLiteral("CODRE")).asString().left(7);
        QString tipo = QStringLiteral("5");
        if (codre == QLatin1String("1113.05"))
            tipo = QStringLiteral("1");
        else if (codre == QLatin1String("1112.04"))
            tipo = QStringLiteral("2");
        else if (codre == QLatin1String("1210.29"))
            tipo = QStringLiteral("4");
        out.set(QStringLiteral("TIPORECEITA"), tipo);
    }

private:
    std::unique_ptr<RowLookup> m_code;
};

// ------------------------------------------------------------ liquidations

// The liquidation checks of a layout year: which table says the invoice is
// required, how the message names the nature, the rows' sequence and type.
struct LiquidacaoEdition : CarryOverEdition {
    bool checks = true;
    LiquidationChecks::Rules rules{};
};

const LiquidationChecks::Rules kLiquidacao2021Rules{LiquidationChecks::InvoiceTable::Older, false, true, 16,
                                                   "LIQUIDACAO",
                                                   "INFORME NO MODULO LAVRIS MENU \"DESPESA\", 2-LIQUIDAÇÃO"};

class LiquidacaoRestosFile : public CarryOverFile<LiquidacaoEdition> {
public:
    // Each row is a liquidation (of a day), by its commitment's key and its
    // number.
    HostRows hostRows() const override { return {"DESSUB", {"EMPRESA", "PKEMP", "NUMSUB"}, {}, false, {"PKEMP", "NUMSUB"}}; }
    static const YearTable<LiquidacaoEdition>& editions()
    {
        static const std::vector<RecordField> head{
            unidadeGestora("unidade gestora", KeyField), numero("ano do empenho", 4, "ANOEMP", KeyField),
            numero("unidade orçamentária", 5, "UNIDADE", KeyField), empenho("número do empenho", "NEMPG", KeyField)};
        static const std::vector<RecordField> body{
            numero("número da liquidação", 7, "NUMSUB", KeyField), data("data da liquidação", "DATAE"),
            numero("tipo da nota", 2, "TIPONOTA"), literal("chave de acesso", 44, "CHAVENFE"),
            literal("número da nota", 15, "NOTAFISCAL"), literal("série", 12, "SERIENOTA"),
            literal("data da nota", 8, "DATANOTA"), valor("valor da nota", "VALOR"), valor("valor liquidado", "VADEM", AmountField)};
        static const RecordLayout r2021 = withSignedMoney(join(
            {{unidadeGestora("unidade gestora", KeyField), exercicio("exercício", NumberField | KeyField),
              numero("unidade orçamentária", 5, "UNIDADE", KeyField), empenho("número do empenho", "NEMPG", KeyField)},
             body,
             {complemento("complemento")}}));
        static const RecordLayout r2023 = join({head, body, {complemento("complemento")}});
        static const RecordLayout r2022 = withSignedMoney(r2023);
        static const RecordLayout r2024 = join({head, body, {unidadeGestora("unidade gestora")}});
        using namespace LiquidationChecks;
        static const Rules k2022{InvoiceTable::Newer, false, true, 16, "LIQUIDACAO",
                                 "INFORME NO MODULO LAVRIS MENU \"DESPESA\", 2-LIQUIDAÇÃO"};
        static const Rules k2024{InvoiceTable::Newer, true, true, 16, "LIQUIDACAO",
                                 "INFORME NO MODULO LAVRIS MENU \"DESPESA\", 2-LIQUIDAÇÃO"};
        static const Rules k2026{InvoiceTable::Newer, true, false, 31, "LIQUIDACAORESTOS",
                                 "INFORME NO MÓDULO LAVRIS MENU \"DESPESA\", 2-LIQUIDAÇÃO"};
        static const YearTable<LiquidacaoEdition> t{
            "GerarLiquidacaoRestos",
            {
                {2026, kLastLayoutYear, {{{"31. LIQUIDACAORESTOS "}, CarryOverSql::liquidacao2026(), &r2024}, true, k2026}},
                {2025, 2025, {{{"31. LIQUIDACAORESTOS "}, CarryOverSql::liquidacao2025(), &r2024}, true, k2026}},
                {2024, 2024, {{{"31. LIQUIDACAORESTOS "}, CarryOverSql::liquidacao2024(), &r2024}, true, k2024}},
                {2023, 2023, {{{"40. LIQUIDACAORESTOS "}, CarryOverSql::liquidacao2024(), &r2023}, true, k2024}},
                {2022, 2022, {{{"40. LIQUIDACAORESTOS "}, CarryOverSql::liquidacao2024(), &r2022}, true, k2022}},
                {kFirstLayoutYear, 2021,
                 {{{"39. LIQUIDACAORESTOS "}, CarryOverSql::liquidacao2021(), &r2021}, true, kLiquidacao2021Rules}},
            }};
        return t;
    }
    static std::vector<int> years() { return editions().years(); }

    explicit LiquidacaoRestosFile(GeneratorDataModule& dm)
        : CarryOverFile(dm, editions().at(dm.year()), "B", "FICHA")
    {
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        const QString liquidacao = MissingRegisters::commitmentOf(row) + u'/'
                                   + row.value(QStringLiteral("NUMSUB")).asString().trimmed();
        if (MissingRegisters::refuse(row, out, QStringLiteral("LIQUIDAÇÃO DE RESTOS: ") + liquidacao,
                                     QStringLiteral("A LIQUIDAÇÃO DE RESTOS A PAGAR ") + liquidacao,
                                     row.value(QStringLiteral("VADEM")).asDecimal(), "NEMPG")) {
            // The exercise's liquidations refuse it too.
            out.share(MissingRegisters::unplacedMovement(row, QStringLiteral("LIQUIDAÇÃO"),
                                                         row.value(QStringLiteral("PKEMP")),
                                                         row.value(QStringLiteral("NUMSUB"))));
            return;
        }
        const LiquidationChecks::Invoice nota = LiquidationChecks::invoice(row);
        out.set(QStringLiteral("NOTAFISCAL"), nota.numero);
        out.set(QStringLiteral("SERIENOTA"), nota.serie);
        out.set(QStringLiteral("DATANOTA"), nota.data);
        if (m_edition.checks)
            LiquidationChecks::check(row, nota, m_edition.rules, out);
        m_oneInvoice.check(row, nota, m_edition.rules, out);
    }

private:
    LiquidationChecks::OneInvoicePerLiquidation m_oneInvoice;
};

// ---------------------------------------------------- liquidation reversals

class EstornoLiquidacaoRestosFile : public CarryOverFile<LiquidacaoEdition> {
public:
    // Each row is a liquidation reversal (of a day), by its commitment's key
    // and its number.
    HostRows hostRows() const override { return {"DESSUB", {"EMPRESA", "PKEMP", "NUMSUB"}, {}, false, {"PKEMP", "NUMSUB"}}; }
    static const YearTable<LiquidacaoEdition>& editions()
    {
        static const RecordLayout r2021{unidadeGestora("unidade gestora", KeyField),
                                        exercicio("exercício", NumberField | KeyField),
                                        numero("unidade orçamentária", 5, "UNIDADE", KeyField),
                                        empenho("número do empenho", "NEMPG", KeyField),
                                        numero("número do estorno", 7, "NUMSUB", KeyField),
                                        data("data do estorno", "DATAE"),
                                        texto("motivo", 120, "MOTIVO"),
                                        valor("valor estornado", "VADEM", AmountField),
                                        complemento("complemento")};
        static const RecordLayout r2022{unidadeGestora("unidade gestora", KeyField),
                                        numero("ano do empenho", 4, "ANOEMP", KeyField),
                                        numero("unidade orçamentária", 5, "UNIDADE", KeyField),
                                        empenho("número do empenho", "NEMPG", KeyField),
                                        numero("liquidação estornada", 7, "NUMSUBA", KeyField),
                                        numero("número do estorno", 7, "NUMSUB", KeyField),
                                        data("data do estorno", "DATAE"),
                                        texto("motivo", 120, "MOTIVO"),
                                        valor("valor estornado", "VADEM", AmountField),
                                        complemento("complemento")};
        // Every year that checks takes the older invoice table.
        static const YearTable<LiquidacaoEdition> t{
            "GerarEstornoLiquidacaoRestos",
            {
                {2026, kLastLayoutYear,
                 {{{"32. ESTORNOLIQUIDACAORESTOS "}, CarryOverSql::estornoLiquidacao2026(), &r2022}, false}},
                {2025, 2025,
                 {{{"32. ESTORNOLIQUIDACAORESTOS "}, CarryOverSql::estornoLiquidacao2025(), &r2022}, false}},
                {2024, 2024,
                 {{{"32. ESTORNOLIQUIDACAORESTOS "}, CarryOverSql::estornoLiquidacao2024(), &r2022},
                  true,
                  kLiquidacao2021Rules}},
                {2022, 2023,
                 {{{"41. ESTORNO LIQUIDACAO RESTOS "}, CarryOverSql::estornoLiquidacao2024(), &r2022},
                  true,
                  kLiquidacao2021Rules}},
                {kFirstLayoutYear, 2021,
                 {{{"40. ESTORNOLIQUIDACAORESTOS "}, CarryOverSql::estornoLiquidacao2021(), &r2021},
                  true,
                  kLiquidacao2021Rules}},
            }};
        return t;
    }
    static std::vector<int> years() { return editions().years(); }

    explicit EstornoLiquidacaoRestosFile(GeneratorDataModule& dm)
        : CarryOverFile(dm, editions().at(dm.year()), "B", "FICHA")
    {
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        const QString estorno = MissingRegisters::commitmentOf(row) + u'/'
                                + row.value(QStringLiteral("NUMSUB")).asString().trimmed();
        if (MissingRegisters::refuse(row, out, QStringLiteral("ESTORNO DE LIQUIDAÇÃO DE RESTOS: ") + estorno,
                                     QStringLiteral("O ESTORNO DE LIQUIDAÇÃO DE RESTOS A PAGAR ") + estorno,
                                     row.value(QStringLiteral("VADEM")).asDecimal(), "NEMPG")) {
            // The exercise's reversals refuse it too.
            out.share(MissingRegisters::unplacedMovement(row, QStringLiteral("ESTORNO DE LIQUIDAÇÃO"),
                                                         row.value(QStringLiteral("PKEMP")),
                                                         row.value(QStringLiteral("NUMSUB"))));
            return;
        }
        if (m_edition.checks)
            LiquidationChecks::check(row, LiquidationChecks::invoice(row), m_edition.rules, out);
    }
};

} // namespace

void registerCarryOverRegister(WriterRegistry& registry);

void registerCarryOverFiles(WriterRegistry& registry)
{
    registerCourtFile<PagamentosRestosFile>(registry, QStringLiteral("GerarPagamentosRestos"));
    registerCourtFile<EstornoPagamentoRestosFile>(registry, QStringLiteral("GerarEstornoPagamentoRestos"));
    registerCourtFile<CancelamentoRestosFile>(registry, QStringLiteral("GerarCancelamentoRestos"));
    registerCourtFile<RetencaoRestosFile>(registry, QStringLiteral("GerarRetencaoRestos"));
    registerCourtFile<EstornoRetencaoRestosFile>(registry, QStringLiteral("GerarEstornoRetencaoRestos"));
    registerCourtFile<LiquidacaoRestosFile>(registry, QStringLiteral("GerarLiquidacaoRestos"));
    registerCourtFile<EstornoLiquidacaoRestosFile>(registry, QStringLiteral("GerarEstornoLiquidacaoRestos"));
    registerCarryOverRegister(registry);
}
