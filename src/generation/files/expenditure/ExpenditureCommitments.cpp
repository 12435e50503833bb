#include "generation/CourtCodeTable.h"
#include "generation/FileWriter.h"
#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/TableCourtFile.h"
#include "generation/YearTable.h"
#include "generation/files/BiddingNumber.h"
#include "generation/files/CancellationRules.h"
#include "generation/files/ContractingNature.h"
#include "generation/files/Fields.h"
#include "generation/files/MissingRegisters.h"
#include "generation/files/expenditure/ExpenditureFiles.h"
#include "generation/files/expenditure/ExpenditureSql.h"
#include "platform/db/Query.h"
#include "shell/Funcoes.h"

#include <cstdint>
#include <map>
#include <vector>

// The commitments ("Empenhos.txt") and their reversals ("Estorno.txt",
// "Estornos.txt" in 2020).

using namespace Fields;
using funcoes_tce::FormataNumero;
using funcoes_tce::LimpaTexto;
using funcoes_tce::ZerosEsquerda;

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

// Each row of these files is a commitment or a reversal of its own (no join
// repeats one): a second one under the key of an earlier record, even one
// equal to it in every field (a row stored twice under another internal
// code), is a movement the court cannot receive under that key. It is
// refused, its error row naming it and its amount, never kept as one with
// the first nor written twice. `movimento`: "EMPENHO", "ESTORNO DE EMPENHO".
void explainRepeatedMovement(RepeatedKey& repeated, const QString& movimento)
{
    const RowAccess& row = *repeated.row;
    const QString nempg = row.value(QStringLiteral("NEMPG")).asString().trimmed();
    const Decimal valor = row.value(QStringLiteral("VADEM")).asDecimal();
    repeated.valor = valor;
    repeated.id = movimento + QStringLiteral(": ") + nempg + QStringLiteral(" (") + repeated.id + u')';
    repeated.erro = QStringLiteral("O %1 %2 TEM A CHAVE DE OUTRO REGISTRO DO ARQUIVO (%3)%4; O REGISTRO NÃO FOI "
                                   "GRAVADO")
                        .arg(movimento, nempg, repeated.keyNames.join(QStringLiteral(", ")),
                             repeated.differences.isEmpty()
                                 ? QStringLiteral(" E OS MESMOS DADOS")
                                 : QStringLiteral(" E DIFERE DELE EM: ") + repeated.differences.join(QStringLiteral(", ")));
    repeated.solucao = QStringLiteral("O TRIBUNAL RECEBE UM SÓ %1 POR NÚMERO. CORRIJA O NÚMERO DO %1 %2 OU EXCLUA O "
                                      "LANÇAMENTO EM DUPLICIDADE.")
                           .arg(movimento, nempg);
}

// ------------------------------------------------------------- commitments

// How the sub-element is read from the court's code of the classification
// (DESDOBRO_TCE, the client's DESDOBRO when it holds none there), written
// and searched in the court's table of sub-elements.
enum class SubElement {
    Two,           // two digits at position 11, searched with two ("99" the fallback)
    TwoSearched3,  // two digits at position 11, searched with three
    TwoWritten3,   // two digits at position 11, written and searched with three
    Three,         // three digits at position 11 (a code of three or fewer is the sub-element)
};

// The bidding modality and number.
enum class Bid {
    Modality2020,  // the modality mapped from the bid's mask; zeros for modality 09 or no process
    Type2021,      // the court's type of bid; zeros for type 09 or no process; a number needs its type
    Type2022,      // zeros for type 9 without process
    Type2023,      // zeros for type 6 or 9 without process
};

struct EmpenhosEdition : TableFileEdition {
    // Messages with accents and the nature of the contracting at position
    // 611 (2025 on); the goal type there before.
    bool accented = false;
    // The error rows' sequence of the element's check (0: the file's).
    int elementSeq = 0;
    SubElement subElement = SubElement::Three;
    Bid bid = Bid::Type2023;
    // The text's bid number is the slot {NUMERO_DA_LICITACAO}, made for the
    // run's layout year (biddingNumberWithYear; 2025 on).
    bool bidNumberOfTheYear = false;
    // 2020: the works number only for element 39 (sub-element 44 or 47) and
    // element 51, where it is required.
    bool worksByElement = false;
};

// The commitment record. The years differ in the bid's modality
// (`modalidade`), the source of funds before the authorizing officer
// (`fonte`) and what closes the record (`fim`).
RecordLayout empenhosRecord(RecordField modalidade, std::vector<RecordField> fonte, RecordField fim)
{
    return join({
        {
            unidadeGestora("unidade gestora", KeyField),
            anoDe("ano do empenho", coluna("DATAE"), KeyField),
            numero("unidade orçamentária", 5, coluna("UNIDADE"), KeyField),
            numero("função", 2, coluna("FUNCAO")),
            numero("subfunção", 3, coluna("SUBFUNCAO")),
            numero("programa", 4, coluna("PROGRAMA")),
            numero("ação (projeto/atividade)", 4, coluna("PROJATIV")),
            complemento("complemento da ação"),
            numero("categoria econômica", 1, coluna("CATEGORIA")),
            numero("grupo de natureza da despesa", 1, coluna("GRUPO")),
            numero("modalidade de aplicação", 2, coluna("MODALIDADE")),
            numero("elemento de despesa", 2, coluna("ELEMENTO")),
            literal("subelemento", 3, coluna("SUBELEMENTO"), NumberField),
            std::move(modalidade),  // modalidade da licitação
            literal("número da licitação", 9, coluna("LICITACAO"), NumberField),
            empenho("número do empenho", coluna("NEMPG"), KeyField),
            literal("tipo do empenho", 1, coluna("TIPOEMPENHO")),
            data("data do empenho", coluna("DATAE")),
            valor("valor do empenho", coluna("VADEM"), AmountField),
            parteDoTexto("histórico (primeira parte)", 255, 0, coluna("PRODU"), "NADA INFORMADO"),
            parteDoTexto("histórico (segunda parte)", 255, 1, coluna("PRODU"), "."),
            cnpj("CPF/CNPJ do credor", coluna("CREDOR")),
            // The nature of the contracting from 2025, the goal type before.
            literal("natureza da contratação ou tipo de meta", 1, coluna("POSICAO611"), NumberField),
            literal("número da obra", 8, coluna("OBRA"), NumberField),
        },
        std::move(fonte),
        {
            numero("CPF do ordenador da despesa", 11, coluna("ORDENADOR")),
            std::move(fim),
        },
    });
}

// 2022 to 2026: 638 characters; the source of funds in its use indicator,
// group and complement.
const RecordLayout kEmpenhos2022 =
    empenhosRecord(numero("modalidade da licitação", 2, coluna("TIPOLICI")),
                   {numero("indicador de uso da fonte", 1, coluna("FONINDUSO")),
                    numero("grupo da fonte", 3, coluna("FONGRUPO"))},
                   numero("complemento da fonte", 4, coluna("FONCODIGO")));
const RecordLayout kEmpenhos2022Signed = withSignedMoney(kEmpenhos2022);

// 2020 and 2021: 640 characters; the court's source of funds and the
// trailing period piece close the record, the amount with its sign.
const RecordLayout kEmpenhos2021 = withSignedMoney(empenhosRecord(
    literal("modalidade da licitação", 2, coluna("MODALIDADELIC"), NumberField),
    {literal("fonte de recursos", 4, coluna("VINCODIGO_TCE"), NumberField)},
    complemento("complemento")));

const YearTable<EmpenhosEdition> kEmpenhos{"GerarEmpenhos", [] {
    using namespace ExpenditureSql;
    // label, seq, tipo; query, record; accents, element seq, sub-element, bid, works
    auto e = [](const char* label, int seq, const char* sql, const RecordLayout* record, bool accented,
                int elementSeq, SubElement sub, Bid bid, bool works) {
        EmpenhosEdition ed;
        ed.label = label;
        ed.seq = seq;
        ed.tipo = "EMPENHOS";
        ed.sql = sql;
        ed.record = record;
        ed.accented = accented;
        ed.elementSeq = elementSeq;
        ed.subElement = sub;
        ed.bid = bid;
        ed.worksByElement = works;
        return ed;
    };
    auto withBidNumberOfTheYear = [](EmpenhosEdition ed) {
        ed.bidNumberOfTheYear = true;
        return ed;
    };
    using S = SubElement;
    return std::vector<YearTable<EmpenhosEdition>::Group>{
        {2026, kLastLayoutYear, withBidNumberOfTheYear(e("8. EMPENHOS ", 8, commitments2026(), &kEmpenhos2022, true, 0, S::Three, Bid::Type2023, false))},
        {2025, 2025, withBidNumberOfTheYear(e("8. EMPENHOS ", 8, commitments2025(), &kEmpenhos2022, true, 0, S::Three, Bid::Type2023, false))},
        {2024, 2024, e("8. EMPENHOS ", 15, commitments2024(), &kEmpenhos2022, false, 14, S::TwoWritten3, Bid::Type2023, false)},
        {2023, 2023, e("12. EMPENHOS ", 15, commitments2024(), &kEmpenhos2022, false, 14, S::TwoWritten3, Bid::Type2023, false)},
        {2022, 2022, e("12. EMPENHOS ", 15, commitments2022(), &kEmpenhos2022Signed, false, 14, S::TwoWritten3, Bid::Type2022, false)},
        {2021, 2021, e("12. EMPENHOS ", 15, commitments2021(), &kEmpenhos2021, false, 14, S::TwoSearched3, Bid::Type2021, false)},
        {kFirstLayoutYear, 2020, e("12. EMPENHOS ", 15, commitments2020(), &kEmpenhos2021, false, 14, S::Two, Bid::Modality2020, true)},
    };
}()};

class EmpenhosFile : public TableCourtFile<EmpenhosEdition> {
public:
    static std::vector<int> years() { return kEmpenhos.years(); }

    explicit EmpenhosFile(GeneratorDataModule& dm) : TableCourtFile(dm, kEmpenhos.at(dm.year()), "B", "FICHA") {}

    void fillSlots(SqlText& t) const override
    {
        if (m_edition.bidNumberOfTheYear)
            t.fill(QString::fromLatin1(kBiddingNumberSlot), biddingNumberWithYear(dm().year()));
    }

    void prepare() override
    {
        const QString folder = dm().codeTablesFolder();
        m_elements.load(folder, dm().layout().codeTables.elementosDespesa);
        m_subElements.load(folder, dm().layout().codeTables.subelementosDespesa);
        // The expense orderers, read once for every commitment (the register
        // has no index a commitment's entity or day could use): those of
        // one entity in the register's own order.
        m_orderers.clear();
        Query q(host(), QStringLiteral("SELECT UNIDADE, CODIGO, DTPRESTACAO, DTPRESTACAO_FIM FROM ZUDAZ_ORDENADOR"));
        for (q.open(); !q.eof(); q.next()) {
            const DbValue& unidade = q.value(QStringLiteral("UNIDADE"));
            const DbValue& desde = q.value(QStringLiteral("DTPRESTACAO"));
            const DbValue& ate = q.value(QStringLiteral("DTPRESTACAO_FIM"));
            if (unidade.isNull() || desde.isNull() || ate.isNull())
                continue;  // holds no day of any entity
            m_orderers[unidade.asInt()].push_back({desde.asDate(), ate.asDate(), q.value(QStringLiteral("CODIGO"))});
        }
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        const EmpenhosEdition& ed = m_edition;
        const bool accented = ed.accented;
        const int seqElement = ed.elementSeq ? ed.elementSeq : ed.seq;
        const QString despesa = accented ? QStringLiteral("INFORME NO MÓDULO LAVRIS MENU \"DESPESA\", 1-EMPENHOS")
                                         : QStringLiteral("INFORME NO MODULO LAVRIS MENU \"DESPESA\", 1-EMPENHOS");
        const QString nempg = text(row, "NEMPG");
        const QString elemento = text(row, "ELEMENTO");
        const QString desdobroTce = text(row, "DESDOBRO_TCE");
        const DbValue ordenador = ordererOf(row);
        out.set(QStringLiteral("ORDENADOR"), ordenador);

        // 0. The supplier, nature and application link the commitment
        // points at, looked up in their registers.
        if (MissingRegisters::refuse(row, out, QStringLiteral("EMPENHO: ") + nempg.trimmed(),
                                     QStringLiteral("O EMPENHO ") + nempg.trimmed(),
                                     row.value(QStringLiteral("VADEM")).asDecimal(), "NEMPG"))
            return;

        // 1. The creditor's document.
        const QString insmf = text(row, "INSMF");
        if (insmf.isEmpty())
            out.fail(text(row, "CODIF"),
                     accented ? QStringLiteral("CPF/CNPJ DO CREDOR INVÁLIDO") : QStringLiteral("CPF/CNPJ DO CREDOR INVALIDO"),
                     accented ? QStringLiteral("INFORME NO MÓDULO LAVRIS MENU CADASTROS AUXILIARES, 3-FORNECEDORES")
                              : QStringLiteral("INFORME NO MODULO LAVRIS MENU CADASTROS AUXILIARES, 3-FORNECEDORES"));

        // 2. Works number (2020 settles it last).
        const QString obra = text(row, "OBRA");
        QString numeroObra = CompletaZeros(QStringLiteral("0"), 8);
        if (!obra.isEmpty() && !ed.worksByElement)
            numeroObra = obra;

        // 3. Commitment type, a mark read as every mark is ("or" is "OR").
        const QString tpem = markOf(row.value(QStringLiteral("TPEM")));
        QString tipo;
        if (tpem == QLatin1String("OR") || tpem == QLatin1String("AD"))
            tipo = QStringLiteral("1");
        else if (tpem == QLatin1String("ES") || tpem == QLatin1String("RD"))
            tipo = QStringLiteral("2");
        else if (tpem == QLatin1String("GL"))
            tipo = QStringLiteral("3");
        // The court takes no blank type: a commitment whose type is not
        // recorded (NULL or blank), or has no court code, is refused with
        // its amount and the type as recorded; the file is refused.
        if (tipo.isEmpty()) {
            const Decimal valor = row.value(QStringLiteral("VADEM")).asDecimal();
            out.fail(nempg,
                     QStringLiteral("O EMPENHO %1: ").arg(nempg.trimmed())
                         + (accented ? QStringLiteral("TIPO DO EMPENHO NÃO INFORMADO OU INVÁLIDO - [")
                                     : QStringLiteral("TIPO DO EMPENHO NAO INFORMADO OU INVALIDO - ["))
                         + text(row, "TPEM").trimmed() + QStringLiteral("]; O REGISTRO NÃO FOI GRAVADO"),
                     despesa, valor);
            out.skip();
        }
        put(out, "TIPOEMPENHO", tipo);

        // 4 and 5. Sub-element, and its search in the court's table.
        const QString sub = subElement(row, desdobroTce, elemento, nempg, despesa, out);
        put(out, "SUBELEMENTO", sub);

        // 6. Nature of the contracting, or goal type.
        if (accented) {
            const QString natureza = text(row, "NATUREZA_TCE");
            if (natureza == QLatin1String("0") && contractingNatureRequired(text(row, "GRUPO"), elemento, sub))
                out.fail(nempg,
                         QStringLiteral("INFORME A NATUREZA DA CONTRATAÇÃO PARA O EMPENHO/ELEMENTO/NAT.CONTR. - [")
                             + nempg + u'/' + elemento + u'/' + natureza + QStringLiteral("] "),
                         despesa);
            put(out, "POSICAO611", natureza);
        } else {
            put(out, "POSICAO611", goalType(row, elemento, sub));
        }

        // 7. The description: its two fields clean and part it.

        // 8. Bidding modality and number.
        put(out, "LICITACAO", bidNumber(row, out));

        // 9. Element.
        if (m_elements.isLoaded() && !m_elements.contains(FormataNumero(elemento, 2)))
            out.fail(seqElement, QStringLiteral("EMPENHOS"), nempg,
                     QStringLiteral("ELEMENTO INFORMADO NO EMPENHO - [") + elemento + QStringLiteral("] ")
                         + QStringLiteral("NÃO É VÁLIDO"),
                     despesa);

        // 10. Expense orderer.
        if (ordenador.asString().isEmpty())
            out.fail(nempg,
                     (accented ? QStringLiteral("CPF DO ORDENADOR INVÁLIDO PARA ENTIDADE: ")
                               : QStringLiteral("CPF DO ORDENADOR INVALIDO PARA ENTIDADE: "))
                         + text(row, "EMPRESA"),
                     accented ? QStringLiteral("INFORME NESSE MÓDULO, MENU CADASTROS, CADASTRO DE ORDENADORES DE DESPESAS (POR UNIDADE ORÇAMENTÁRIA)")
                              : QStringLiteral("INFORME NESSE MODULO, MENU CADASTROS, >CADASTRO DE ORDENADORES DE DESPESAS (POR UNIDADE ORÇAMENTÁRIA)"));

        // 11. The court's sub-element of the classification.
        if (desdobroTce.isEmpty())
            out.fail(text(row, "CATEGORIA") + u'.' + text(row, "GRUPO") + u'.' + text(row, "MODALIDADE") + u'.'
                         + elemento,
                     accented ? QStringLiteral("SUBELEMENTO DO TCE NÃO INFORMADO")
                              : QStringLiteral("SUB ELEMENTO DO TCE NÃO INFORMADO"),
                     accented ? QStringLiteral("INFORME NESSE MÓDULO, MENU RELACIONAMENTO SAGRES > RELACIONAMENTO DOS SUBELEMENTOS DE DESPESA")
                              : QStringLiteral("INFORME NESSE MODULO, MENU RELACIONAMENTO SAGRES > RELACIONAMENTO DOS SUBELEMENTOS DE DESPESA"));

        // The creditor's document, or the creditor's code in its place, as
        // stored: the field takes its digits.
        put(out, "CREDOR", LimpaTexto(insmf).isEmpty() ? text(row, "CODIF") : insmf);

        // 2020: the works number is settled last, with a check of its own.
        if (ed.worksByElement) {
            if ((elemento == QLatin1String("39") && (sub == QLatin1String("44") || sub == QLatin1String("47")))
                || elemento == QLatin1String("51")) {
                if (!obra.trimmed().isEmpty())
                    numeroObra = CompletaZeros(obra, 8);
                else
                    out.fail(nempg,
                             QStringLiteral("PARA EMPENHAR NO ELEMENTO DE DESPESA \"39\" E NO SUBELEMENTO 44 OU 47 OU NO "
                                            "ELEMENTO DE DESPESA \"51\", DEVERÁ SER INFORMADO O Nº DA OBRA"),
                             despesa);
            }
        }
        put(out, "OBRA", numeroObra);
    }

    void explainRepeatedKey(RepeatedKey& repeated) override
    {
        explainRepeatedMovement(repeated, QStringLiteral("EMPENHO"));
    }
    // Each row is a commitment, by its key.
    HostRows hostRows() const override { return {"DESPES", {"EMPRESA", "PKEMP"}, {}, false, {"PKEMP"}}; }

private:
    QString subElement(const Query& row, const QString& desdobroTce, const QString& elemento, const QString& nempg,
                       const QString& despesa, RowOutcome& out) const
    {
        const SubElement form = m_edition.subElement;
        QString sub;
        if (form == SubElement::Three) {
            const QString t = desdobroTce.trimmed();
            if (t.size() > 3) {
                sub = desdobroTce.mid(10, 3).trimmed();
                if (sub.isEmpty())
                    sub = text(row, "DESDOBRO");
            } else {
                sub = t;
            }
        } else {
            sub = desdobroTce.mid(10, 2);
            if (sub.trimmed().isEmpty())
                sub = text(row, "DESDOBRO");
        }
        if (form == SubElement::Three || form == SubElement::TwoWritten3)
            // Written with three digits, as it is searched: "5" is "005".
            sub = ZerosEsquerda(3, Direita(QStringLiteral("0") + sub, 3));
        if (m_subElements.isLoaded()) {
            const QString key = form == SubElement::Three ? ZerosEsquerda(3, sub)
                                : form == SubElement::Two ? FormataNumero(sub, 2)
                                                          : FormataNumero(sub, 3);
            const QString fallback = form == SubElement::Two ? QStringLiteral("99") : QStringLiteral("099");
            if (!m_subElements.contains(elemento, key)) {
                const bool fallbackFound = m_subElements.contains(elemento, fallback);
                sub = QStringLiteral("099");
                if (!fallbackFound)
                    out.fail(nempg,
                             QStringLiteral("SUBELEMENTO INFORMADO NO EMPENHO - [") + QStringLiteral(" (") + sub
                                 + QStringLiteral(") ] ") + QStringLiteral("NÃO É VÁLIDO"),
                             despesa);
            }
        }
        return sub;
    }

    QString bidNumber(const Query& row, RowOutcome& out) const
    {
        static const QString kZeros = QStringLiteral("000000000");
        const QString numlic = text(row, "NUMLIC");
        const Bid bid = m_edition.bid;
        if (bid == Bid::Modality2020) {
            const QString modalidade = biddingModality2020(row);
            put(out, "MODALIDADELIC", modalidade);
            return (modalidade == QLatin1String("09") || numlic.isEmpty()) ? kZeros
                                                                            : CompletaZeros(text(row, "LICITACAO"), 9);
        }
        const QString tipolici = text(row, "TIPOLICI").trimmed();
        bool zeros = false;
        if (bid == Bid::Type2021)
            zeros = tipolici == QLatin1String("09") || numlic.isEmpty();
        else if (bid == Bid::Type2022)
            zeros = tipolici == QLatin1String("9") && numlic.isEmpty();
        else
            zeros = (tipolici == QLatin1String("6") || tipolici == QLatin1String("9")) && numlic.trimmed().isEmpty();
        const QString licitacao = zeros ? kZeros : CompletaZeros(text(row, "LICITACAO"), 9);
        if (bid == Bid::Type2021) {
            put(out, "MODALIDADELIC", FormataNumero(text(row, "TIPOLICI"), 2));
            if (licitacao != kZeros && tipolici.isEmpty())
                out.fail(21, QStringLiteral("LICITAÇÃO"), licitacao, QStringLiteral("MODALICADE DA LICITAÇÃO NÃO INFORMADA"),
                         QStringLiteral("INFORME NO MODULO VOSTRIM MENU \"LICITAÇÃO\", CAD. LICITAÇÃO, ABA 9.TRIBUNAL DE CONTAS."));
        }
        return licitacao;
    }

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
        if (markOf(row.value(QStringLiteral("CARONA"))) == QLatin1String("S"))
            return QStringLiteral("12");
        static const struct {
            const char* mask;
            const char* modality;
        } kMap[] = {{"CON4", "01"}, {"CON7", "01"}, {"TOM3", "02"}, {"TOM6", "02"}, {"CCO2", "03"},
                    {"CCO5", "03"}, {"CS01", "04"}, {"LEIL", "05"}, {"DI01", "13"}, {"DI02", "13"},
                    {"IN01", "08"}, {"PE01", "10"}, {"PP01", "11"}};
        const QString modlic = text(row, "MODLIC");
        for (const auto& m : kMap)
            if (modlic == QLatin1String(m.mask))
                return QString::fromLatin1(m.modality);
        return QStringLiteral("09");
    }

    // The commitment's expense orderer: the first of its entity whose
    // accountability period holds the commitment's day (a date that holds a
    // time of day is its day's); none (NULL) when no period holds it.
    DbValue ordererOf(const Query& row) const
    {
        const DbValue& empresa = row.value(QStringLiteral("EMPRESA"));
        const DbValue& datae = row.value(QStringLiteral("DATAE"));
        if (empresa.isNull() || datae.isNull())
            return DbValue();
        const auto found = m_orderers.find(empresa.asInt());
        if (found == m_orderers.end())
            return DbValue();
        const QDate dia = datae.asDate();
        for (const Orderer& o : found->second)
            if (o.desde <= dia && dia <= o.ate)
                return o.codigo;
        return DbValue();
    }

    struct Orderer {
        QDate desde;
        QDate ate;
        DbValue codigo;
    };

    CourtCodeTable m_elements{QStringLiteral("ELEMENTO")};
    CourtCodeTable m_subElements{QStringLiteral("ELEMENTO;SUB")};
    std::map<std::int64_t, std::vector<Orderer>> m_orderers;
};

// ---------------------------------------------------- commitment reversals

const RecordLayout kEstorno{
    unidadeGestora("unidade gestora", KeyField),
    exercicio("exercício", KeyField),
    numero("unidade orçamentária", 5, coluna("UNIDADE"), KeyField),
    numero("número do empenho estornado", 7, coluna("NUMEST"), KeyField),
    empenho("número do estorno", coluna("NEMPG"), KeyField),
    data("data do estorno", coluna("DATAE")),
    valor("valor estornado", coluna("VADEM"), AmountField),
    textoDeLinhas("motivo do estorno", 120, coluna("HISTORICO")),
    literal("estorno de empenho liquidado", 1, coluna("MARCALIQUIDACAO")),
    complemento("complemento"),
};

const YearTable<TableFileEdition> kEstornos{"GerarEstorno", [] {
    auto e = [](const char* label, const char* sql) {
        TableFileEdition ed;
        ed.label = label;
        ed.sql = sql;
        ed.record = &kEstorno;
        return ed;
    };
    return std::vector<YearTable<TableFileEdition>::Group>{
        {2026, kLastLayoutYear, e("9. ESTORNO ", ExpenditureSql::commitmentReversals2026())},
        {2024, 2025, e("9. ESTORNO ", ExpenditureSql::commitmentReversals2025())},
        {kFirstLayoutYear, 2023, e("13. ESTORNO ", ExpenditureSql::commitmentReversals2025())},
    };
}()};

class EstornoFile : public TableCourtFile<TableFileEdition> {
public:
    static std::vector<int> years() { return kEstornos.years(); }

    explicit EstornoFile(GeneratorDataModule& dm) : TableCourtFile(dm, kEstornos.at(dm.year()), "B", "FICHA") {}

    void checkRow(const Query& row, RowOutcome& out) override
    {
        if (CancellationRules::nothingAtTheCent(row.value(QStringLiteral("VADEM")))) {
            out.skip();
            return;
        }
        const QString nempg = text(row, "NEMPG").trimmed();
        if (MissingRegisters::refuse(row, out, QStringLiteral("ESTORNO DE EMPENHO: ") + nempg,
                                     QStringLiteral("O ESTORNO DE EMPENHO ") + nempg,
                                     row.value(QStringLiteral("VADEM")).asDecimal(), "NEMPG"))
            return;
        put(out, "HISTORICO", CancellationRules::reason(text(row, "PRODU")));
        put(out, "MARCALIQUIDACAO", CancellationRules::liquidatedMark(row.value(QStringLiteral("DTLIQ"))));
    }

    void explainRepeatedKey(RepeatedKey& repeated) override
    {
        explainRepeatedMovement(repeated, QStringLiteral("ESTORNO DE EMPENHO"));
    }
    // Each row is an annulment, a row of the commitments by its key.
    HostRows hostRows() const override { return {"DESPES", {"EMPRESA", "PKEMP"}, {}, false, {"PKEMP"}}; }

protected:
    // Only the reversals of suppliers with a document, when the run writes
    // only valid records.
    void fillSlots(SqlText& t) const override
    {
        t.fill(QStringLiteral("VALIDOS"),
               run().wApenasValidos ? QString::fromUtf8(ExpenditureSql::kOnlyValidSuppliers) : QString());
    }
};

} // namespace

void registerCommitmentFiles(WriterRegistry& registry)
{
    registerCourtFile<EmpenhosFile>(registry, QStringLiteral("GerarEmpenhos"));
    registerCourtFile<EstornoFile>(registry, QStringLiteral("GerarEstorno"));
}

} // namespace expenditure
