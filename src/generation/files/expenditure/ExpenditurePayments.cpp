#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/TableCourtFile.h"
#include "generation/YearTable.h"
#include "generation/files/Fields.h"
#include "generation/files/MissingRegisters.h"
#include "generation/files/PaymentShares.h"
#include "generation/files/expenditure/ExpenditureFiles.h"
#include "generation/files/expenditure/ExpenditureSql.h"
#include "platform/db/Query.h"

// The payments ("Pagamentos.txt") and their reversals
// ("EstornoPagamento.txt").

using namespace Fields;
using funcoes_tce::Arredonda;
using funcoes_tce::FormataNumero;
using funcoes_tce::SomenteNumeros;
using funcoes_tce::ValorEmReais;

namespace expenditure {

namespace {

QString text(const Query& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).asString();
}

void put(RowOutcome& out, const char* name, const QString& value)
{
    out.set(QString::fromLatin1(name), DbValue(value));
}

// Two values of one column are the same when their texts are: a missing
// value reads as an empty text.
bool sameValue(const DbValue& a, const DbValue& b)
{
    if (a.isNull() || b.isNull())
        return a.asString() == b.asString();
    return a == b;
}

// ---------------------------------------------------------------- payments

// What the payment's source of funds is checked and written by.
enum class PaymentSource {
    Link,      // 2020 and 2021: the commitment's application link (VINCODIGO_TCE)
    UseGroup,  // 2022 to 2025: the source's use indicator and group, and the account holder's CNPJ
    Stn,       // 2026: the same, read from the STN source
};

struct PagamentosEdition : TableFileEdition {
    PaymentSource source = PaymentSource::UseGroup;
};

// The court's key is the payment: unit, exercise, budget unit, commitment
// and payment number. Records of one payment (two cheques of one day and
// account) are one record, their values added up (the rules give each
// record its own part of the payment) and the first cheque kept; records of
// one payment on two accounts, dates or sources are refused by the frame
// with an error row. The value is never negative, so the signed form of
// 2020 to 2022 gives the same characters.
constexpr unsigned K = KeyField;
constexpr unsigned N = NumberField;

// The payment record. The years differ in the source of funds (`fonte`,
// before the account type) and what closes the record (`fim`).
RecordLayout pagamentosRecord(std::vector<RecordField> fonte, RecordField fim)
{
    return join({
        chaveDoEmpenho(exercicio("exercício", K)),
        {
            numero("número da liquidação", 7, coluna("NUMSUB"), K),
            data("data do pagamento", coluna("DTLAN")),
            valor("valor pago", coluna("VALOR"), SumField),  // the record's part, see PagamentosFile
            literal("conta bancária", 13, coluna("CONTA"), N),
            numero("agência", 6, coluna("AGENCIA")),
            numero("banco", 3, coluna("BANCO")),
            literal("número do cheque", 6, coluna("CHEQUE"), N | FirstKeptField),  // the first of the payment
            constante("constante", "00000000000"),  // CPF/CNPJ do beneficiário (not written)
            constante("constante", "000"),  // banco do beneficiário (not written)
            constante("constante", "000000"),  // agência do beneficiário (not written)
            constante("constante", "0000000000000"),  // conta do beneficiário (not written)
        },
        std::move(fonte),
        {
            verbatim("tipo de conta", 1, coluna("TIPOCONTA")),
            std::move(fim),
        },
    });
}

// 2022 to 2026: 133 characters; the source's use indicator and group, and
// the CNPJ of the account's holder.
const RecordLayout kPagamentos2022 =
    pagamentosRecord({numero("indicador de uso da fonte", 1, coluna("FONINDUSO")),
                      numero("grupo da fonte", 3, coluna("FONGRUPO"))},
                     cnpj("CNPJ do titular da conta", coluna("CNPJ")));

// 2020 and 2021: 125 characters; the court's source of funds and the
// trailing period piece.
const RecordLayout kPagamentos2021 =
    pagamentosRecord({literal("fonte de recursos", 4, coluna("VINCULO"), N)}, complemento("complemento"));

const YearTable<PagamentosEdition> kPagamentos{"GerarPagamentos", [] {
    using namespace ExpenditureSql;
    auto e = [](const char* label, int seq, const char* sql, const RecordLayout* record, PaymentSource source) {
        PagamentosEdition ed;
        ed.label = label;
        ed.seq = seq;
        ed.tipo = "PAGAMENTOS";
        ed.sql = sql;
        ed.record = record;
        ed.source = source;
        return ed;
    };
    using P = PaymentSource;
    return std::vector<YearTable<PagamentosEdition>::Group>{
        {2026, kLastLayoutYear, e("12. PAGAMENTOS ", 12, payments2026(), &kPagamentos2022, P::Stn)},
        {2025, 2025, e("12. PAGAMENTOS ", 12, payments2025(), &kPagamentos2022, P::UseGroup)},
        {2024, 2024, e("12. PAGAMENTOS ", 17, payments2025(), &kPagamentos2022, P::UseGroup)},
        {2023, 2023, e("16. PAGAMENTOS ", 17, payments2023(), &kPagamentos2022, P::UseGroup)},
        {2022, 2022, e("16. PAGAMENTOS ", 17, payments2022(), &kPagamentos2022, P::UseGroup)},
        {kFirstLayoutYear, 2021, e("16. PAGAMENTOS ", 17, payments2021(), &kPagamentos2021, P::Link)},
    };
}()};

class PagamentosFile : public TableCourtFile<PagamentosEdition> {
public:
    static std::vector<int> years() { return kPagamentos.years(); }
    // Each row is a share of a payment (the split rows of one day, account
    // and cheque, by the first of them) of a commitment's liquidation: the
    // cheques of one payment add up, two commitments' payments never.
    // LEDGER_KEYS lists the split rows whose money the record carries: its
    // own positive ones, and on the payment's last record the discounts
    // its total counts that make no record of their own.
    HostRows hostRows() const override
    {
        return {"RATEIO_PAGAMENTO", {"EMPRESA", "PKEMP", "NUMSUB"}, {"ITEM_RATEIO"}, false, {}, "LEDGER_KEYS"};
    }

    explicit PagamentosFile(GeneratorDataModule& dm)
        : TableCourtFile(dm, kPagamentos.at(dm.year()), "C", "FICHA"), m_shares(dm.host(), dm.vars(), "N", "CONTA_DEBITADA")
    {
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        if (row.value(QStringLiteral("ESTORNO_POSITIVO")).asInt() == 1) {
            refusePositiveReversal(row, out);
            return;
        }
        const Decimal valor = recordValue(row);
        // A record that stands for no amount of its own and is given none
        // of its payment's total is no payment. One whose split rows hold
        // money is never skipped: refused, its error row names that money.
        const Decimal parte = row.value(m_colPart).asDecimal();
        const bool semValor = !(Arredonda(valor, 2) > Decimal());
        if (semValor && !(Arredonda(parte, 2) > Decimal())) {
            out.skip();
            return;
        }
        const Decimal nomeado = semValor ? parte : valor;
        if (MissingRegisters::refuseAccount(row, out, nomeado))
            return;
        const QString pagamento = MissingRegisters::shareOf(row);
        if (MissingRegisters::refuse(row, out, QStringLiteral("PAGAMENTO: ") + pagamento,
                                     QStringLiteral("O PAGAMENTO ") + pagamento, nomeado)) {
            // The carried-over and extra-budget payments refuse it too.
            out.share(MissingRegisters::unplacedPayment(row, row.value(QStringLiteral("PKEMP")),
                                                        row.value(QStringLiteral("NUMSUB")),
                                                        row.value(QStringLiteral("DTLAN")).asDate()));
            return;
        }
        if (const DbValue& liquidada = row.value(QStringLiteral("LIQUIDADA_DEPOIS")); !liquidada.isNull()) {
            // Paid before it was liquidated: the court rejects the payment.
            const QString data = row.value(QStringLiteral("DTLAN")).asDate().toString(QStringLiteral("dd/MM/yyyy"));
            out.fail(QStringLiteral("PAGAMENTO: ") + pagamento,
                     QStringLiteral("O PAGAMENTO %1 DE %2 É ANTERIOR À SUA LIQUIDAÇÃO, DE %3; O REGISTRO NÃO FOI "
                                    "GRAVADO")
                         .arg(pagamento, data, liquidada.asDate().toString(QStringLiteral("dd/MM/yyyy"))),
                     QStringLiteral("CONFIRA A DATA DO PAGAMENTO %1 E A DA SUA LIQUIDAÇÃO: UM PAGAMENTO SÓ PODE SER "
                                    "FEITO DEPOIS DE LIQUIDADA A DESPESA.")
                         .arg(pagamento),
                     nomeado);
            out.skip();
            return;
        }
        if (semValor) {
            out.fail(QStringLiteral("PAGAMENTO: ") + pagamento,
                     QStringLiteral("O PAGAMENTO %1 NÃO ENTRA NO TOTAL DO SEU PAGAMENTO NO PERÍODO (AS PARCELAS DO "
                                    "REGISTRO SOMAM %2); O REGISTRO NÃO FOI GRAVADO")
                         .arg(pagamento, ValorEmReais(nomeado)),
                     QStringLiteral("CONFIRA AS PARCELAS DO PAGAMENTO %1 (EMPENHO, LIQUIDAÇÃO E DOTAÇÃO DE CADA "
                                    "PARCELA).")
                         .arg(pagamento));
            out.skip();
            return;
        }
        put(out, "VALOR", valor.toString());

        const QString id = QStringLiteral("EMPENHO: ") + text(row, "NEMPG");
        if (m_edition.source != PaymentSource::Link) {
            const bool stn = m_edition.source == PaymentSource::Stn;
            const QString solucao1 = stn ? QStringLiteral("INFORME NA FICHA DO EMPENHO A FONTE STN.")
                                         : QStringLiteral("INFORME NA FICHA DO EMPENHO A FONTE IDUSO.");
            const QString solucao2 = stn ? QStringLiteral("INFORME NA FICHA DO EMPENHO A FONTE STN.")
                                         : QStringLiteral("INFORME NA FICHA DO EMPENHO A FONTE GRUPO.");
            if (SomenteNumeros(text(row, "FONINDUSO")).trimmed().isEmpty())
                out.fail(id, QStringLiteral("EXERCÍCIO DA FONTE DE RECURSO NÃO PREENCHIDO"), solucao1);
            if (SomenteNumeros(text(row, "FONGRUPO")).trimmed().isEmpty())
                out.fail(id, QStringLiteral("CÓDIGO DA FONTE DE RECURSO NÃO PREENCHIDO"), solucao2);
            const DbValue& fundo = row.value(QStringLiteral("CGCFDO"));
            // The fund's CNPJ, else the entity's, as stored: the field takes
            // its digits.
            put(out, "CNPJ", fundo.isNull() ? text(row, "CGCEMP") : fundo.asString());
        } else {
            const QString vinculo = text(row, "VINCODIGO_TCE");
            if (SomenteNumeros(vinculo).trimmed().isEmpty())
                out.fail(id, QStringLiteral("RELACIONAMENTO DOS VINCULOS DE APLICAÇÃO NÃO PREENCHIDOS"),
                         QStringLiteral("INFORME NESSE MÓDULO NO MENU \"RELACIONAMENTO SAGRES\"> \"RELACIONAMENTO "
                                        "DOS VINCULOS DE APLICAÇÃO\""));
            put(out, "VINCULO", vinculo.isEmpty() ? QStringLiteral("9999") : FormataNumero(vinculo, 4));
        }

        // Numbers formatted whole: one longer than its field is refused by
        // the frame, never cut.
        put(out, "CONTA_DEBITADA", text(row, "CONTA").trimmed());
        put(out, "CONTA", text(row, "BALCO_TCE").left(9) == QLatin1String("111110100")
                              ? QStringLiteral("0000000000000")
                              : FormataNumero(text(row, "CONTA").trimmed(), 13));
        const QString cheque = text(row, "CHEQN").trimmed();
        put(out, "CHEQUE", cheque.isEmpty() ? QStringLiteral("000000") : FormataNumero(cheque, 6));
    }

    // One payment entry paid from two accounts or on two days: the error
    // row lists its shares and says to record one entry per account and day,
    // and names the amount of the record refused (its own part of the
    // payment, in no other record).
    void explainRepeatedKey(RepeatedKey& repeated) override
    {
        m_shares.explain(repeated);
        repeated.valor = repeated.recordAmount;
    }

private:
    // A share of a payment order that annuls another, stored with a
    // positive amount: a reversal is negative, so it is neither the
    // reversal the order says it is nor a payment of the commitment. A
    // day's run sent it as a payment, the month's refused it with the
    // payment's other shares: every run refuses it alone, by its amount
    // (its own record, kept out of its payment's total), and writes the
    // payment's other shares as they are.
    void refusePositiveReversal(const Query& row, RowOutcome& out)
    {
        const QString pagamento = MissingRegisters::shareOf(row);
        const QString data = row.value(QStringLiteral("DTLAN")).asDate().toString(QStringLiteral("dd/MM/yyyy"));
        const QString ordem = text(row, "ORDPG_ESTORNO").trimmed();
        const QString anulada = text(row, "ORDPG_ANULADA").trimmed();
        out.fail(QStringLiteral("PAGAMENTO: ") + pagamento,
                 QStringLiteral("A PARCELA DO PAGAMENTO %1 DE %2 É DA ORDEM DE PAGAMENTO %3, QUE ANULA A ORDEM %4, "
                                "MAS TEM VALOR POSITIVO: NÃO É UM ESTORNO NEM UM PAGAMENTO; O REGISTRO NÃO FOI "
                                "GRAVADO")
                     .arg(pagamento, data, ordem, anulada),
                 QStringLiteral("LANCE O ESTORNO DA ORDEM DE PAGAMENTO %1 COM VALOR NEGATIVO, OU, SE FOR UM "
                                "PAGAMENTO, RETIRE DA ORDEM %1 A ORDEM QUE ELA ANULA (%2).")
                     .arg(ordem, anulada),
                 row.value(m_colPart).asDecimal());
        out.skip();
    }

    // The payment's total is given out over its records: each record its
    // own split rows, never more than what remains, and the last record of
    // the payment its own and what no record stands for. The record source
    // delivers each record's part, and the total on the payment's first
    // record.
    Decimal recordValue(const Query& row)
    {
        // The rows come ordered by payment: a new key starts a new payment.
        const DbValue key[kKeyColumns] = {row.value(m_colEmpresa), row.value(m_colCodlo), row.value(m_colNempg),
                                          row.value(m_colPkemp), row.value(m_colNumsub)};
        bool same = m_hasPayment;
        for (int i = 0; same && i < kKeyColumns; ++i)
            same = sameValue(key[i], m_paymentKey[i]);
        if (!same) {
            for (int i = 0; i < kKeyColumns; ++i)
                m_paymentKey[i] = key[i];
            m_hasPayment = true;
            m_remaining = row.value(m_colTotal).asDecimal();
        }
        Decimal value;
        if (row.value(m_colLast).asInt() == 1) {
            value = m_remaining;
        } else {
            value = row.value(m_colPart).asDecimal();
            if (value > m_remaining)
                value = m_remaining;
        }
        m_remaining -= value;
        return value;
    }

    const QString m_colEmpresa = QStringLiteral("EMPRESA");
    const QString m_colCodlo = QStringLiteral("CODLO_DOT");
    const QString m_colNempg = QStringLiteral("NEMPG");
    const QString m_colPkemp = QStringLiteral("PKEMP");
    const QString m_colNumsub = QStringLiteral("NUMSUB");
    const QString m_colTotal = QStringLiteral("VALOR_PAGAMENTO");
    const QString m_colPart = QStringLiteral("VALOR_PARTE");
    const QString m_colLast = QStringLiteral("ULTIMA");
    PaymentShares m_shares;
    // A payment: its entity, budget unit, commitment and payment number.
    static constexpr int kKeyColumns = 5;
    DbValue m_paymentKey[kKeyColumns];
    bool m_hasPayment = false;
    Decimal m_remaining;
};

// ------------------------------------------------------- payment reversals

// The payment reversal record. The years differ in what names the payment
// reversed (`estornado`) and the reversal (`estorno`).
RecordLayout estornoPagamentoRecord(RecordField estornado, RecordField estorno)
{
    return join({
        chaveDoEmpenho(anoDe("ano do empenho", coluna("DTEMP"), KeyField)),
        {
            std::move(estornado),  // número do pagamento estornado
            data("data do estorno", coluna("DTLAN")),
            texto("histórico", 120, coluna("PRODU")),
            constante("constante", "S"),  // estorno de pagamento
            valor("valor estornado", coluna("VALOR"), SumField),
            std::move(estorno),  // número do estorno
        },
    });
}

// 2026: the number of the payment reversed (NUMSUBA) and the reversal's.
const RecordLayout kEstornoPagamento2026 =
    estornoPagamentoRecord(numero("número do pagamento estornado", 7, coluna("NUMSUBA"), KeyField),
                           numero("número do estorno", 7, coluna("NUMSUB"), KeyField));

// 2023 to 2025: the split row's item and the order's sequence.
const RecordLayout kEstornoPagamento2025 =
    estornoPagamentoRecord(numero("número do pagamento estornado", 7, coluna("ITEM"), KeyField),
                           numero("número do estorno", 7, coluna("ORDPGSEQ"), KeyField));

// 2020 to 2022: the liquidation and the order's sequence.
const RecordLayout kEstornoPagamento2022 =
    estornoPagamentoRecord(numero("número do pagamento estornado", 7, coluna("NUMSUB"), KeyField),
                           numero("número do estorno", 7, coluna("ORDPGSEQ"), KeyField));

struct EstornoPagamentoEdition : TableFileEdition {
    // The record names the payment reversed by the order its order annuls
    // (NUMSUBA): a reversal whose order annuls none of the commitment's
    // payments cannot name it.
    bool namesAnnulledPayment = false;
};

const YearTable<EstornoPagamentoEdition> kEstornosPagamento{"GerarEstornoPagamento", [] {
    using namespace ExpenditureSql;
    auto e = [](const char* label, const char* sql, const RecordLayout* record, bool annulled) {
        EstornoPagamentoEdition ed;
        ed.label = label;
        ed.sql = sql;
        ed.record = record;
        ed.namesAnnulledPayment = annulled;
        return ed;
    };
    return std::vector<YearTable<EstornoPagamentoEdition>::Group>{
        {2026, kLastLayoutYear, e("13. ESTORNOPAGAMENTO", kPaymentReversals2026, &kEstornoPagamento2026, true)},
        {2024, 2025, e("13. ESTORNOPAGAMENTO", paymentReversals2025(), &kEstornoPagamento2025, false)},
        {2023, 2023, e("17. ESTORNO DE PAGAMENTO", paymentReversals2025(), &kEstornoPagamento2025, false)},
        {2022, 2022, e("17. ESTORNO DE PAGAMENTO", paymentReversals2022(), &kEstornoPagamento2022, false)},
        {kFirstLayoutYear, 2021, e("17. ESTORNO DE PAGAMENTO", paymentReversals2021(), &kEstornoPagamento2022, false)},
    };
}()};

class EstornoPagamentoFile : public TableCourtFile<EstornoPagamentoEdition> {
public:
    static std::vector<int> years() { return kEstornosPagamento.years(); }
    // Each row is a share of a payment reversal (its split rows of one day, by
    // the first of them) of a commitment's liquidation; LEDGER_KEYS lists
    // every split row the record adds up.
    HostRows hostRows() const override
    {
        return {"RATEIO_PAGAMENTO", {"EMPRESA", "PKEMP_LANCADO", "NUMSUB"}, {"ITEM_RATEIO"}, false, {}, "LEDGER_KEYS"};
    }

    explicit EstornoPagamentoFile(GeneratorDataModule& dm)
        : TableCourtFile(dm, kEstornosPagamento.at(dm.year()), "C", "FICHA")
    {
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        // A share that names neither its commitment's number nor its key is
        // told by its order and liquidation.
        const QString estorno = MissingRegisters::shareOf(row);
        const QString data = row.value(QStringLiteral("DTLAN")).asDate().toString(QStringLiteral("dd/MM/yyyy"));
        const Decimal valor = row.value(QStringLiteral("VALOR")).asDecimal();
        if (MissingRegisters::refuse(row, out, QStringLiteral("ESTORNO DE PAGAMENTO: %1 DE %2").arg(estorno, data),
                                     QStringLiteral("O ESTORNO DE PAGAMENTO %1 DE %2").arg(estorno, data), valor)) {
            // The carried-over and extra-budget reversals refuse it too.
            out.share(MissingRegisters::unplacedMovement(row, QStringLiteral("ESTORNO DE PAGAMENTO"),
                                                         row.value(QStringLiteral("PKEMP_LANCADO")), DbValue()));
            return;
        }
        if (row.hasColumn(m_colRepeated) && !row.value(m_colRepeated).isNull()) {
            // Two commitments the court knows by one key: each reversal
            // would reach the court as the other's commitment's.
            const QString empenho = text(row, "NEMPG").trimmed();
            out.fail(QStringLiteral("ESTORNO DE PAGAMENTO: %1 DE %2").arg(estorno, data),
                     QStringLiteral("O ESTORNO DE PAGAMENTO %1 DE %2 É DO EMPENHO %3, CUJO NÚMERO, ANO E UNIDADE "
                                    "ORÇAMENTÁRIA OUTRO EMPENHO DA MESMA UNIDADE GESTORA TAMBÉM TEM (CHAVES %4 E %5 NA "
                                    "ORIGEM): O TRIBUNAL NÃO OS DISTINGUE; O REGISTRO NÃO FOI GRAVADO")
                         .arg(estorno, data, empenho, text(row, "PKEMP_LANCADO").trimmed(),
                              text(row, "EMPENHO_REPETIDO").trimmed()),
                     QStringLiteral("DÊ A CADA EMPENHO SEU PRÓPRIO NÚMERO, OU EXCLUA O EMPENHO %1 LANÇADO EM "
                                    "DUPLICIDADE, E GERE OS ARQUIVOS NOVAMENTE.")
                         .arg(empenho),
                     valor);
            out.skip();
            return;
        }
        if (m_edition.namesAnnulledPayment && row.value(QStringLiteral("NUMSUBA")).isNull()) {
            // The court's record names the payment reversed: a reversal
            // whose order names no annulled order, or one that did not pay
            // the commitment, is refused with an error row, not dropped.
            const QString ordem = text(row, "ORDPG").trimmed();
            const QString anulada = text(row, "ORDPG_ANULA").trimmed();
            const QString falta =
                anulada.isEmpty()
                    ? QStringLiteral("A ORDEM DE PAGAMENTO %1 NÃO INDICA A ORDEM QUE ANULA").arg(ordem)
                    : QStringLiteral("A ORDEM ANULADA %1 NÃO PAGOU ESTE EMPENHO").arg(anulada);
            out.fail(QStringLiteral("ESTORNO DE PAGAMENTO: %1 DE %2").arg(estorno, data),
                     QStringLiteral("O ESTORNO DE PAGAMENTO %1 DE %2 NÃO INDICA O PAGAMENTO ESTORNADO: %3; O "
                                    "REGISTRO NÃO FOI GRAVADO")
                         .arg(estorno, data, falta),
                     QStringLiteral("INFORME NA ORDEM DE PAGAMENTO %1 DO ESTORNO A ORDEM DE PAGAMENTO DO EMPENHO %2 "
                                    "QUE ELA ANULA.")
                         .arg(ordem, text(row, "NEMPG").trimmed()),
                     valor);
            out.skip();
        }
    }

    // A reversal of one key on two days: the record refused keeps its own
    // amount out of the file, and its error row names it.
    void explainRepeatedKey(RepeatedKey& repeated) override { repeated.valor = repeated.recordAmount; }

private:
    const QString m_colRepeated = QStringLiteral("EMPENHO_REPETIDO");
};

} // namespace

void registerPaymentFiles(WriterRegistry& registry)
{
    registerCourtFile<PagamentosFile>(registry, QStringLiteral("GerarPagamentos"));
    registerCourtFile<EstornoPagamentoFile>(registry, QStringLiteral("GerarEstornoPagamento"));
}

} // namespace expenditure
