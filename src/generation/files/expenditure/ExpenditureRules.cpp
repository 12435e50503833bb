/*
 * Works out the record values that a plain column copy cannot give, and logs the rows whose data
 * is incomplete. makeRowRules picks one rules object for a file and year; its start runs before
 * the first row, and its apply then takes each row, puts the results into DerivedValues by name
 * and sends complaints through RecordChecks to the writer's error log. A complaint does not end
 * apply: the value is still filled in, and false comes back just for a payment record whose amount
 * rounds to nothing. Most rules look at one row alone, but the payment rules carry a running
 * remainder, so a single object must see the rows in payment order.
 */
#include "generation/files/expenditure/ExpenditureRules.h"

#include "generation/FileWriter.h"
#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/files/CancellationRules.h"
#include "generation/files/LiquidationChecks.h"
#include "generation/files/ContractingNature.h"
#include "generation/files/expenditure/ExpenditureSql.h"
#include "generation/CourtCodeTable.h"
#include "platform/db/Query.h"

#include <optional>

using namespace funcoes_tce;

// ------------------------------------------------------------------ helpers

namespace ExpenditureText {

// Pads on the left with zeros and keeps the last n characters, so the result has exactly n: "123"
// with n 8 gives "00000123", while a ten-digit number with n 8 loses its first two digits without
// any report.
QString CompletaZeros(const QString& texto, int n)
{
    const QString digits = SomenteNumeros(texto);
    const QString padded = digits.size() < n ? QString(n - digits.size(), u'0') + digits : digits;
    return padded.right(n);
}

// The last n characters. A text of n or fewer comes back whole, so the result can be shorter than
// n and the caller has to pad it.
QString Direita(const QString& texto, int n)
{
    return texto.size() <= n ? texto : texto.right(n);
}

// Only the plain space counts as blank, unlike trimmed().isEmpty(), which also drops tabs and
// other white space. An empty text is blank, since the loop never runs.
bool EmBranco(const QString& texto)
{
    for (QChar c : texto)
        if (c != u' ')
            return false;
    return true;
}

} // namespace ExpenditureText

using namespace ExpenditureText;

namespace {

// A whole number, or nothing for a text that is not one.
std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

QString text(const Query& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).asString();
}

// Two values of one column are the same when their texts are: a missing
// value reads as an empty text.
bool sameValue(const DbValue& a, const DbValue& b)
{
    // A null on either side is compared through the texts, so two nulls match. A payment whose key
    // has a null column therefore stays one payment across its rows instead of restarting at each.
    if (a.isNull() || b.isNull())
        return a.asString() == b.asString();
    return a == b;
}

} // namespace

// ----------------------------------------------------------- record checks

void RecordChecks::fail(const QString& id, const QString& erro, const QString& solucao)
{
    // Only logs. The rules carry on after it, so one row can raise several errors and still be
    // kept.
    m_writer.logError(id, erro, solucao);
}

// For checks that give their own sequence number and type, such as the 2021 bidding modality check
// with 21 and "LICITAÇÃO".
void RecordChecks::fail(int seq, const QString& tipo, const QString& id, const QString& erro,
                        const QString& solucao)
{
    m_writer.logError(seq, tipo, id, erro, solucao);
}

// The default for rules that need nothing before the first row; CommitmentRules overrides it to
// load its code tables.
void RowRules::start(GeneratorDataModule&, const Query&) {}

namespace {

// ------------------------------------------------------------- commitments

class CommitmentRules : public RowRules {
public:
    explicit CommitmentRules(int year) : m_year(year) {}

    // Must run before apply. A table that is not loaded turns its check off: the element goes
    // unchecked, and the sub-element is written as read, with no fallback.
    void start(GeneratorDataModule& dm, const Query&) override
    {
        const QString folder = dm.codeTablesFolder();
        m_elements.load(folder, dm.layout().codeTables.elementosDespesa);
        m_subElements.load(folder, dm.layout().codeTables.subelementosDespesa);
    }

    // The order of the steps matters: the sub-element must be final, fallback included, before the
    // nature of the contracting, the goal type and the 2020 works number are decided from it.
    bool apply(const Query& row, DerivedValues& d, RecordChecks& checks) override
    {
        const bool recent = m_year >= 2025; // messages with accents, nature of the contracting
        const int seqElement = recent ? checks.seq() : 14;
        const QString despesa = recent ? QStringLiteral("INFORME NO MÓDULO LAVRIS MENU \"DESPESA\", 1-EMPENHOS")
                                       : QStringLiteral("INFORME NO MODULO LAVRIS MENU \"DESPESA\", 1-EMPENHOS");
        const QString nempg = text(row, "NEMPG");
        const QString elemento = text(row, "ELEMENTO");
        const QString desdobroTce = text(row, "DESDOBRO_TCE");

        // 1. The creditor's document.
        const QString insmf = text(row, "INSMF");
        if (insmf.isEmpty())
            checks.fail(text(row, "CODIF"),
                        recent ? QStringLiteral("CPF/CNPJ DO CREDOR INVÁLIDO") : QStringLiteral("CPF/CNPJ DO CREDOR INVALIDO"),
                        recent ? QStringLiteral("INFORME NO MÓDULO LAVRIS MENU CADASTROS AUXILIARES, 3-FORNECEDORES")
                               : QStringLiteral("INFORME NO MODULO LAVRIS MENU CADASTROS AUXILIARES, 3-FORNECEDORES"));

        // 2. Works number.
        const QString obra = text(row, "OBRA");
        QString numeroObra = CompletaZeros(QStringLiteral("0"), 8);
        // For 2020 the eight zeros stand for now, because that year's number depends on the
        // sub-element and is settled at the end.
        if (!obra.isEmpty() && m_year != 2020)
            numeroObra = obra;

        // 3. Commitment type.
        const QString tpem = text(row, "TPEM");
        // Stays empty for a TPEM outside the five codes below.
        QString tipo;
        if (tpem == QLatin1String("OR") || tpem == QLatin1String("AD"))
            tipo = QStringLiteral("1");
        else if (tpem == QLatin1String("ES") || tpem == QLatin1String("RD"))
            tipo = QStringLiteral("2");
        else if (tpem == QLatin1String("GL"))
            tipo = QStringLiteral("3");
        d.insert(QStringLiteral("TIPOEMPENHO"), tipo);

        // 4 and 5. Sub-element, and its search in the court's table.
        QString sub;
        // From 2025 a DESDOBRO_TCE of up to three characters is the sub-element itself. A longer
        // one is read as a full classification, with the sub-element at characters 11 to 13:
        // "3.3.90.39.005" gives "005". When nothing stands there, DESDOBRO is used.
        if (m_year >= 2025) {
            const QString t = desdobroTce.trimmed();
            if (t.size() > 3) {
                sub = desdobroTce.mid(10, 3).trimmed();
                if (sub.isEmpty())
                    sub = text(row, "DESDOBRO");
            } else {
                sub = t;
            }
        } else {
            // Before 2025 the text is always read as a full classification and two characters are
            // taken: "3.3.90.39.44" gives "44".
            sub = desdobroTce.mid(10, 2);
            if (sub.trimmed().isEmpty())
                sub = text(row, "DESDOBRO");
        }
        // The zero in front and the cut to three work together: "44" becomes "044", while "123"
        // becomes "0123" and is cut back to "123".
        if (m_year >= 2022)
            // Written with three digits, as it is searched: "5" is "005".
            sub = ZerosEsquerda(3, Direita(QStringLiteral("0") + sub, 3));
        if (m_subElements.isLoaded()) {
            // The key's width follows the year: two digits in 2020, three from 2021. In 2021 only
            // the key is formatted to three; the sub-element itself stays as read unless the
            // search fails.
            const QString key = m_year >= 2025 ? ZerosEsquerda(3, sub)
                                : m_year >= 2021 ? FormataNumero(sub, 3)
                                                 : FormataNumero(sub, 2);
            const QString fallback = m_year == 2020 ? QStringLiteral("99") : QStringLiteral("099");
            // A sub-element the table does not have for this element is replaced by "099", and
            // every later step sees the replacement. It is an error only when the element has no
            // fallback entry either.
            if (!m_subElements.contains(elemento, key)) {
                const bool fallbackFound = m_subElements.contains(elemento, fallback);
                sub = QStringLiteral("099");
                if (!fallbackFound)
                    checks.fail(nempg,
                                QStringLiteral("SUBELEMENTO INFORMADO NO EMPENHO - [") + QStringLiteral(" (") + sub
                                    + QStringLiteral(") ] ") + QStringLiteral("NÃO É VÁLIDO"),
                                despesa);
            }
        }
        d.insert(QStringLiteral("SUBELEMENTO"), sub);

        // 6. Nature of the contracting (2025, 2026) or goal type (before).
        if (recent) {
            const QString natureza = text(row, "NATUREZA_TCE");
            // Just the text "0" sets off the check, and whether a nature is required is judged on
            // the final sub-element. The value is written either way.
            if (natureza == QLatin1String("0") && contractingNatureRequired(text(row, "GRUPO"), elemento, sub))
                checks.fail(nempg,
                            QStringLiteral("INFORME A NATUREZA DA CONTRATAÇÃO PARA O EMPENHO/ELEMENTO/NAT.CONTR. - [")
                                + nempg + u'/' + elemento + u'/' + natureza + QStringLiteral("] "),
                            despesa);
            d.insert(QStringLiteral("POSICAO611"), natureza);
        } else {
            d.insert(QStringLiteral("POSICAO611"), goalType(row, elemento, sub));
        }

        // 7. Description in two parts.
        const QString historico = LimpaTexto(RetiraQuebraLinha(RetiraAcentos(text(row, "PRODU"))));
        // The cleaned text is cut at 255 and 510 characters, and anything beyond is dropped: 300
        // characters give parts of 255 and 45.
        const QString parte1 = historico.mid(0, 255);
        const QString parte2 = historico.mid(255, 255);
        // Neither part is left empty. A text of 255 characters or fewer has no second part, so
        // HISTORICO2 becomes ".".
        d.insert(QStringLiteral("HISTORICO1"), parte1.isEmpty() ? QStringLiteral("NADA INFORMADO") : parte1);
        d.insert(QStringLiteral("HISTORICO2"), parte2.isEmpty() ? QStringLiteral(".") : parte2);

        // 8. Bidding modality (2020) and number.
        const QString numlic = text(row, "NUMLIC");
        QString licitacao;
        if (m_year == 2020) {
            // "09" is what biddingModality2020 answers when it recognises no modality, so such a
            // commitment gets nine zeros even if NUMLIC is filled.
            const QString modalidade = biddingModality2020(row);
            d.insert(QStringLiteral("MODALIDADELIC"), modalidade);
            licitacao = (modalidade == QLatin1String("09") || numlic.isEmpty())
                            ? QStringLiteral("000000000")
                            : CompletaZeros(text(row, "LICITACAO"), 9);
        } else {
            const QString tipolici = text(row, "TIPOLICI").trimmed();
            // The test for "no bidding" changes with the year. In 2021 either sign is enough, the
            // type "09" or an empty NUMLIC; from 2022 both must hold, and the type is compared as
            // "9", joined by "6" from 2023. So type "1" with an empty NUMLIC gives zeros in 2021,
            // but from 2022 takes its number from LICITACAO.
            bool zeros = false;
            if (m_year == 2021)
                zeros = tipolici == QLatin1String("09") || numlic.isEmpty();
            else if (m_year == 2022)
                zeros = tipolici == QLatin1String("9") && numlic.isEmpty();
            else
                zeros = (tipolici == QLatin1String("6") || tipolici == QLatin1String("9"))
                        && numlic.trimmed().isEmpty();
            licitacao = zeros ? QStringLiteral("000000000") : CompletaZeros(text(row, "LICITACAO"), 9);
            if (m_year == 2021) {
                d.insert(QStringLiteral("MODALIDADELIC"), FormataNumero(text(row, "TIPOLICI"), 2));
                // Only a commitment that carries a bidding number needs a modality; nine zeros
                // pass without one.
                if (licitacao != QLatin1String("000000000") && tipolici.isEmpty())
                    checks.fail(21, QStringLiteral("LICITAÇÃO"), licitacao,
                                QStringLiteral("MODALICADE DA LICITAÇÃO NÃO INFORMADA"),
                                QStringLiteral("INFORME NO MODULO VOSTRIM MENU \"LICITAÇÃO\", CAD. LICITAÇÃO, ABA 9.TRIBUNAL DE CONTAS."));
            }
        }
        d.insert(QStringLiteral("LICITACAO"), licitacao);

        // 9. Element.
        if (m_elements.isLoaded() && !m_elements.contains(FormataNumero(elemento, 2)))
            checks.fail(seqElement, QStringLiteral("EMPENHOS"), nempg,
                        QStringLiteral("ELEMENTO INFORMADO NO EMPENHO - [") + elemento + QStringLiteral("] ")
                            + QStringLiteral("NÃO É VÁLIDO"),
                        despesa);

        // 10. Expense orderer.
        if (text(row, "ORDENADOR").isEmpty())
            checks.fail(nempg,
                        (recent ? QStringLiteral("CPF DO ORDENADOR INVÁLIDO PARA ENTIDADE: ")
                                : QStringLiteral("CPF DO ORDENADOR INVALIDO PARA ENTIDADE: "))
                            + text(row, "EMPRESA"),
                        recent ? QStringLiteral("INFORME NESSE MÓDULO, MENU CADASTROS, CADASTRO DE ORDENADORES DE DESPESAS (POR UNIDADE ORÇAMENTÁRIA)")
                               : QStringLiteral("INFORME NESSE MODULO, MENU CADASTROS, >CADASTRO DE ORDENADORES DE DESPESAS (POR UNIDADE ORÇAMENTÁRIA)"));

        // 11. The court's sub-element of the classification.
        if (desdobroTce.isEmpty())
            checks.fail(text(row, "CATEGORIA") + u'.' + text(row, "GRUPO") + u'.' + text(row, "MODALIDADE") + u'.'
                            + elemento,
                        recent ? QStringLiteral("SUBELEMENTO DO TCE NÃO INFORMADO")
                               : QStringLiteral("SUB ELEMENTO DO TCE NÃO INFORMADO"),
                        recent ? QStringLiteral("INFORME NESSE MÓDULO, MENU RELACIONAMENTO SAGRES > RELACIONAMENTO DOS SUBELEMENTOS DE DESPESA")
                               : QStringLiteral("INFORME NESSE MODULO, MENU RELACIONAMENTO SAGRES > RELACIONAMENTO DOS SUBELEMENTOS DE DESPESA"));

        // The creditor's document, or the creditor's code in its place.
        d.insert(QStringLiteral("CREDOR"), LimpaTexto(insmf).isEmpty()
                                               ? FormataNumero(LimpaTexto(text(row, "CODIF")), 14)
                                               : FormataNumero(LimpaTexto(insmf), 14));

        // 2020: the works number is settled last, with a check of its own.
        if (m_year == 2020) {
            // In 2020 the works number is written only for element 51, or for element 39 with
            // sub-element 44 or 47. An OBRA of "123" gives "00000123" under element 51 but stays
            // "00000000" under element 30. Where it is required and blank, the error is logged and
            // the zeros remain.
            if ((elemento == QLatin1String("39") && (sub == QLatin1String("44") || sub == QLatin1String("47")))
                || elemento == QLatin1String("51")) {
                if (!obra.trimmed().isEmpty())
                    numeroObra = CompletaZeros(obra, 8);
                else
                    checks.fail(nempg,
                                QStringLiteral("PARA EMPENHAR NO ELEMENTO DE DESPESA \"39\" E NO SUBELEMENTO 44 OU 47 OU NO "
                                               "ELEMENTO DE DESPESA \"51\", DEVERÁ SER INFORMADO O Nº DA OBRA"),
                                despesa);
            }
        }
        d.insert(QStringLiteral("OBRA"), numeroObra);
        // No commitment is held back here, whatever was logged for it.
        return true;
    }

private:
    // The first rule that matches wins: a TIPO_META on the row, then the source codes 991 and 992,
    // then the COVID19 filter, and last the element. Moving a step changes results: element 30
    // under COVID19 is "9", not "5" or "7".
    static QString goalType(const Query& row, const QString& elemento, const QString& sub)
    {
        const QString meta = text(row, "TIPO_META");
        if (!meta.isEmpty())
            return meta;
        const QString foncodigo = text(row, "FONCODIGO");
        auto in = [&](std::initializer_list<const char*> list) {
            for (const char* s : list)
                if (elemento == QLatin1String(s))
                    return true;
            return false;
        };
        // Every path in this branch returns, so a row with these source codes never reaches the
        // COVID19 or element rules: element 51 gives "0" here and "4" under other sources without
        // the filter.
        if (foncodigo == QLatin1String("991") || foncodigo == QLatin1String("992")) {
            if (in({"35", "36", "39"}))
                return QStringLiteral("1");
            if (elemento == QLatin1String("52"))
                return QStringLiteral("3");
            return QStringLiteral("0");
        }
        if (text(row, "FILTROPADRAO") == QLatin1String("COVID19"))
            return QStringLiteral("9");
        if (in({"01", "03", "04", "05", "11", "16", "34"}))
            return QStringLiteral("6");
        if (elemento == QLatin1String("30"))
            return sub == QLatin1String("001") ? QStringLiteral("5") : QStringLiteral("7");
        if (elemento == QLatin1String("51"))
            return QStringLiteral("4");
        return QStringLiteral("7");
    }

    static QString biddingModality2020(const Query& row)
    {
        // Checked before MODLIC, so a row marked "S" is "12" whatever its MODLIC says.
        if (text(row, "CARONA") == QLatin1String("S"))
            return QStringLiteral("12");
        static const struct {
            const char* mask;
            const char* modality;
        } kMap[] = {{"CON4", "01"}, {"CON7", "01"}, {"TOM3", "02"}, {"TOM6", "02"}, {"CCO2", "03"},
                    {"CCO5", "03"}, {"CS01", "04"}, {"LEIL", "05"}, {"DI01", "13"}, {"DI02", "13"},
                    {"IN01", "08"}, {"PE01", "10"}, {"PP01", "11"}};
        // Compared whole and untrimmed; the masks are exact codes, not patterns.
        const QString modlic = text(row, "MODLIC");
        for (const auto& m : kMap)
            if (modlic == QLatin1String(m.mask))
                return QString::fromLatin1(m.modality);
        // Also the answer for an empty MODLIC. The caller takes "09" to mean that there is no
        // bidding number to write.
        return QStringLiteral("09");
    }

    int m_year;
    CourtCodeTable m_elements{QStringLiteral("ELEMENTO")};
    // Searched by element and sub-element together, so the same sub-element can be valid under one
    // element and missing under another.
    CourtCodeTable m_subElements{QStringLiteral("ELEMENTO;SUB")};
};

// ---------------------------------------------------- commitment reversals

class CommitmentReversalRules : public RowRules {
public:
    bool apply(const Query& row, DerivedValues& d, RecordChecks&) override
    {
        const QString produ = text(row, "PRODU");
        d.insert(QStringLiteral("HISTORICO"), CancellationRules::reason(produ));
        // DTLIQ goes in as the raw value and not through text(), so a null date is still a null
        // when it arrives.
        d.insert(QStringLiteral("MARCALIQUIDACAO"), CancellationRules::liquidatedMark(row.value(QStringLiteral("DTLIQ"))));
        return true;
    }
};

// ------------------------------------------------------------ liquidations

class LiquidationRules : public RowRules {
public:
    explicit LiquidationRules(int year) : m_year(year) {}

    bool apply(const Query& row, DerivedValues& d, RecordChecks& checks) override
    {
        const QString nempg = text(row, "NEMPG");
        const QString ficha = text(row, "FICHA");
        const QString catec = text(row, "CATEC");
        const QString solucao = m_year >= 2025 ? QStringLiteral("INFORME NO MÓDULO LAVRIS MENU \"DESPESA\", 2-LIQUIDAÇÃO")
                                               : QStringLiteral("INFORME NO MODULO LAVRIS MENU \"DESPESA\", 2-LIQUIDAÇÃO");

        // Number, series and date are taken from one invoice result, so the checks below judge the
        // same values that are written.
        const LiquidationChecks::Invoice invoice = LiquidationChecks::invoice(row);
        const QString& nota = invoice.numero;
        const QString& serie = invoice.serie;
        const QString& data = invoice.data;
        d.insert(QStringLiteral("NOTA"), nota);
        d.insert(QStringLiteral("SERIE"), serie);
        d.insert(QStringLiteral("DATANOTA"), data);

        // A series is demanded only where there is an invoice number; a missing number is the next
        // check's concern.
        if (!nota.trimmed().isEmpty() && EmBranco(serie))
            checks.fail(nempg,
                        QStringLiteral("INFORME A SÉRIE DA NOTA FISCAL PARA O EMPENHO/FICHA - [") + nempg + u'/' + ficha
                            + QStringLiteral("] "),
                        solucao);
        if (LiquidationChecks::invoiceRequired(catec, m_year <= 2021 ? LiquidationChecks::InvoiceTable::Older
                                                                     : LiquidationChecks::InvoiceTable::Newer,
                                               true)
            && nota.trimmed().isEmpty())
            checks.fail(nempg,
                        QStringLiteral("INFORME O NÚMERO DA NOTA FISCAL PARA O EMPENHO/FICHA/ELEMENTO - [") + nempg + u'/'
                            + ficha + u'/' + catec.mid(7, 2) + QStringLiteral("] "),
                        solucao);
        // Only payroll liquidations carry a payroll grouping, and a blank one is logged but still
        // written as it stands. The others get "0" and no check.
        if (LiquidationChecks::isPayroll(catec)) {
            const DbValue& folha = row.value(QStringLiteral("TCMCE_TIPOFOLHA"));
            d.insert(QStringLiteral("FOLHA"), folha.asString());
            if (folha.isNull() || EmBranco(folha.asString()))
                checks.fail(nempg,
                            QStringLiteral("INFORME O AGRUPAMENTO DA FOLHA DE PAGAMENTO PARA O EMPENHO/FICHA - [") + nempg
                                + u'/' + ficha + QStringLiteral("] "),
                            solucao);
        } else {
            d.insert(QStringLiteral("FOLHA"), QStringLiteral("0"));
        }
        return true;
    }

private:
    int m_year;
};

// ---------------------------------------------------------------- payments

class PaymentRules : public RowRules {
public:
    explicit PaymentRules(int year) : m_year(year) {}

    bool apply(const Query& row, DerivedValues& d, RecordChecks& checks) override
    {
        // Must be called once for every row, before any return: it counts the payment's records
        // and lowers the remainder, so a skipped call would shift the amounts of the records that
        // follow.
        const Decimal valor = recordValue(row);
        // The test is on the amount rounded to cents: 0.004 rounds to 0.00 and gives no record,
        // 0.01 does. The value handed on below is the unrounded one.
        if (!(Arredonda(valor, 2) > Decimal()))
            return false;
        d.insert(QStringLiteral("VALOR"), valor.toString());

        const QString id = QStringLiteral("EMPENHO: ") + text(row, "NEMPG");
        // From 2022 the source of funds is checked in two columns, FONINDUSO and FONGRUPO, and a
        // CNPJ is written. Earlier years use the single VINCODIGO_TCE instead.
        if (m_year >= 2022) {
            const QString solucao1 = m_year == 2026 ? QStringLiteral("INFORME NA FICHA DO EMPENHO A FONTE STN.")
                                                    : QStringLiteral("INFORME NA FICHA DO EMPENHO A FONTE IDUSO.");
            const QString solucao2 = m_year == 2026 ? QStringLiteral("INFORME NA FICHA DO EMPENHO A FONTE STN.")
                                                    : QStringLiteral("INFORME NA FICHA DO EMPENHO A FONTE GRUPO.");
            if (SomenteNumeros(text(row, "FONINDUSO")).trimmed().isEmpty())
                checks.fail(id, QStringLiteral("EXERCÍCIO DA FONTE DE RECURSO NÃO PREENCHIDO"), solucao1);
            if (SomenteNumeros(text(row, "FONGRUPO")).trimmed().isEmpty())
                checks.fail(id, QStringLiteral("CÓDIGO DA FONTE DE RECURSO NÃO PREENCHIDO"), solucao2);
            // The fund's number comes first; CGCEMP replaces it only when CGCFDO is null, not when
            // it is an empty text.
            const DbValue& fundo = row.value(QStringLiteral("CGCFDO"));
            d.insert(QStringLiteral("CNPJ"),
                     FormataNumero(RetiraAcentos(LimpaTexto(fundo.isNull() ? text(row, "CGCEMP") : fundo.asString())),
                                   14));
        } else {
            const QString vinculo = text(row, "VINCODIGO_TCE");
            if (SomenteNumeros(vinculo).trimmed().isEmpty())
                checks.fail(id, QStringLiteral("RELACIONAMENTO DOS VINCULOS DE APLICAÇÃO NÃO PREENCHIDOS"),
                            QStringLiteral("INFORME NESSE MÓDULO NO MENU \"RELACIONAMENTO SAGRES\"> \"RELACIONAMENTO "
                                           "DOS VINCULOS DE APLICAÇÃO\""));
            // An empty code is written as "9999" although the check above has already logged it.
            d.insert(QStringLiteral("VINCULO"), vinculo.isEmpty() ? QStringLiteral("9999") : FormataNumero(vinculo, 4));
        }

        // Numbers formatted whole: one longer than its field is refused by
        // the frame, never cut.
        d.insert(QStringLiteral("CONTA"), text(row, "BALCO_TCE").left(9) == QLatin1String("111110100")
                                              ? QStringLiteral("0000000000000")
                                              : FormataNumero(text(row, "CONTA").trimmed(), 13));
        const QString cheque = text(row, "CHEQN").trimmed();
        d.insert(QStringLiteral("CHEQUE"), cheque.isEmpty() ? QStringLiteral("000000") : FormataNumero(cheque, 6));
        return true;
    }

private:
    // The payment's total is given out over its records: each record its
    // own split rows, never more than what remains, and the last record of
    // the payment its own and what no record stands for. The record source
    // delivers each record's part, and the total on the payment's first
    // record.
    Decimal recordValue(const Query& row)
    {
        // The rows come ordered by payment: a new key starts a new payment.
        const DbValue key[] = {row.value(m_colEmpresa), row.value(m_colCodlo), row.value(m_colNempg),
                               row.value(m_colNumsub)};
        // False before the first row, so that row always opens a payment, even if its key is all
        // nulls like the unset m_paymentKey.
        bool same = m_hasPayment;
        for (int i = 0; same && i < 4; ++i)
            same = sameValue(key[i], m_paymentKey[i]);
        if (!same) {
            for (int i = 0; i < 4; ++i)
                m_paymentKey[i] = key[i];
            m_hasPayment = true;
            m_recordsGiven = 0;
            // The total is read only here, on the row that opens the payment. Rows out of order
            // would reopen a payment and start again from whatever total that row holds.
            m_remaining = row.value(m_colTotal).asDecimal();
        }
        ++m_recordsGiven;
        const std::int64_t partes = row.value(m_colPartes).asInt();
        Decimal value;
        // The last record takes all that remains, which absorbs rounding and unassigned amounts: a
        // total of 100.00 in three parts of 30.00 gives 30.00, 30.00 and 40.00. With PARTES of 1
        // or less the first record takes the whole total, and further rows of that payment get
        // zero.
        if (m_recordsGiven >= partes) {
            value = m_remaining;
        } else {
            value = row.value(m_colPart).asDecimal();
            // Parts that exceed the total are cut to what is left. For a total of 100.00 with
            // parts 40.00, 70.00 and 10.00, the records get 40.00, 60.00 and 0.00, and apply
            // leaves the last one out.
            if (value > m_remaining)
                value = m_remaining;
        }
        // Keeps the rule that the amounts given plus m_remaining equal the payment's total.
        m_remaining -= value;
        return value;
    }

    int m_year;
    const QString m_colEmpresa = QStringLiteral("EMPRESA");
    const QString m_colCodlo = QStringLiteral("CODLO_DOT");
    const QString m_colNempg = QStringLiteral("NEMPG");
    const QString m_colNumsub = QStringLiteral("NUMSUB");
    const QString m_colTotal = QStringLiteral("VALOR_PAGAMENTO");
    const QString m_colPart = QStringLiteral("VALOR_PARTE");
    const QString m_colPartes = QStringLiteral("PARTES");
    // Key of the payment in progress, in the order EMPRESA, CODLO_DOT, NEMPG, NUMSUB; it has
    // meaning only once m_hasPayment is true.
    DbValue m_paymentKey[4];
    bool m_hasPayment = false;
    // Counts every row of the current payment, including those apply then leaves out, because
    // PARTES is compared with it.
    std::int64_t m_recordsGiven = 0;
    Decimal m_remaining;
};

// -------------------------------------------------------------- retentions

// The liquidation number of a retention (or of the reversed liquidation in
// the 2020 and 2021 reversals) reads 1 when the posting names none.
class OneWhenEmptyRules : public RowRules {
public:
    // Keeps the pointers, not copies, so both texts must outlive the object; makeRowRules passes
    // string literals.
    OneWhenEmptyRules(const char* column, const char* derived) : m_column(column), m_derived(derived) {}
    bool apply(const Query& row, DerivedValues& d, RecordChecks&) override
    {
        const QString v = text(row, m_column);
        // Only an empty text becomes "1"; a value made of spaces is passed on unchanged.
        d.insert(QString::fromLatin1(m_derived), v.isEmpty() ? QStringLiteral("1") : v);
        return true;
    }

private:
    const char* m_column;
    const char* m_derived;
};

// Derives nothing and keeps every row, so that files without rules still get a real object and the
// caller needs no null check.
class NoRules : public RowRules {
public:
    bool apply(const Query&, DerivedValues&, RecordChecks&) override { return true; }
};

} // namespace

// Each call makes a new object that the caller owns. The payment rules start with no payment in
// progress, so an object should serve one pass over the rows and not be shared between runs.
std::unique_ptr<RowRules> makeRowRules(ExpenditureFile file, int year)
{
    switch (file) {
    case ExpenditureFile::Commitments:
        return std::make_unique<CommitmentRules>(year);
    case ExpenditureFile::CommitmentReversals:
        return std::make_unique<CommitmentReversalRules>();
    case ExpenditureFile::Liquidations:
        return std::make_unique<LiquidationRules>(year);
    case ExpenditureFile::Payments:
        return std::make_unique<PaymentRules>(year);
    case ExpenditureFile::Retentions:
        return std::make_unique<OneWhenEmptyRules>("NUMSUB", "NUMSUB");
    case ExpenditureFile::RetentionReversals:
        // Only the reversals up to 2021 get a derived NUMSUBA; a later year's table cannot count
        // on finding that name among the derived values.
        if (year <= 2021)
            return std::make_unique<OneWhenEmptyRules>("NUMSUBA", "NUMSUBA");
        return std::make_unique<NoRules>();
    default:
        return std::make_unique<NoRules>();
    }
}
