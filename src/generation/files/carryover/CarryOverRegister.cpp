#include "generation/CourtCodeTable.h"
#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/RunVariables.h"
#include "generation/files/Fields.h"
#include "generation/files/MissingRegisters.h"
#include "generation/files/carryover/CarryOverFile.h"
#include "generation/files/carryover/CarryOverSql.h"
#include "generation/layouts/LayoutTable.h"
#include "platform/db/Query.h"

#include <QFileInfo>
#include <map>
#include <memory>

// The register of commitments carried over ("RestosInscritos.txt"), 2020 to
// 2026: one record per commitment still to pay, with the whole budget
// classification and, up to 2024, the checks of the creditor, the orderer,
// the functional codes, the sub-element and the sources of funds against
// the court's tables.

using namespace funcoes_tce;
using namespace Fields;

namespace {

QString text(const Query& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).asString();
}

// The court's source tables a year checks against, by file name in the
// code-table folder (empty: no such check).
struct SourceTables {
    // Searched for FONTE_RECURSO.
    const char* first = "";
    // Loaded for FONTE_STN, and the file whose presence turns that check on.
    const char* second = "";
    const char* secondGate = "";
};

struct InscritosEdition : CarryOverEdition {
    enum class Rules { None, Register, SubElement };
    Rules rules = Rules::None;
    // 2020 and 2021: the appropriations read ({EXTRA}).
    const char* extra = "";
    // The sub-element's digits (two in 2020, where "99" stands for "099").
    int subWidth = 3;
    SourceTables sources{};
    // The year of the second source table in its message ("(2022)").
    const char* secondYear = "";
    // 2022: the query and sources of a period that starts in January.
    const char* januarySql = nullptr;
    SourceTables januarySources{};
    // 2020: the ledger account alone tells a carried-over extra-budget
    // appropriation (3211) from the other extra-budget ones, so one that
    // names none is read and refused with its amount, never left out.
    bool ledgerDecides = false;
};

const char* const kEmpenhos = "INFORME NO MODULO LAVRIS MENU \"DESPESA\", 1-EMPENHOS";
const char* const kTipo = "RESTOS INSCRITOS";

// The court unit code cut to six characters.
RecordField unidadeGestora6(unsigned marks = NoMark)
{
    return literal("unidade gestora", 6, Src::fn([](const RecordContext& ctx) {
                       return DbValue(GeneratorDataModule::ZerosEsquerda(
                           6, ctx.dm->CodigoUnidadeGestora(ctx.row.value(QStringLiteral("EMPRESA")).asInt())));
                   }),
                   marks);
}

// The nature's first six digits (category, group, modality, element).
RecordField natureza()
{
    return literal("natureza da despesa", 6, Src::fn([](const RecordContext& ctx) {
                       return DbValue(GeneratorDataModule::ZerosEsquerda(
                           6, ctx.row.value(QStringLiteral("CATEC")).asString().remove(u'.')));
                   }),
                   NumberField);
}

std::vector<RecordField> classification(int subWidth)
{
    return {
        textoADireita("nome da unidade orçamentária", 250, "NOME_UNID_ORCAMENTARIA"),
        numero("função", 2, "FUNCAO"),
        textoADireita("nome da função", 100, "NOME_FUNCAO"),
        numero("subfunção", 3, "SUBFUNCAO"),
        textoADireita("nome da subfunção", 100, "NOME_SUBFUNCAO"),
        numero("programa", 4, "PROGRAMA"),
        textoADireita("nome do programa", 300, "NOME_PROGRAMA"),
        numero("ação", 4, "PROJATIV"),
        textoADireita("nome da ação", 500, "NOME_PROJATIV"),
        natureza(),
        numero("categoria econômica", 1, "CATEGORIA"),
        textoADireita("nome da categoria", 50, "NOME_CATEGORIA_E"),
        numero("grupo de natureza", 1, "GRUPO"),
        textoADireita("nome do grupo", 50, "NOME_NATUREZA_DESP"),
        numero("modalidade", 2, "MODALIDADE"),
        textoADireita("nome da modalidade", 100, "NOME_MODALIDADE"),
        numero("elemento", 2, "ELEMENTO"),
        textoADireita("nome do elemento", 100, "NOME_ELEMENTO"),
        numero("subelemento", subWidth, "SUBELEMENTO"),
        textoADireita("nome do subelemento", 100, "NOME_SUBELEMENTO"),
    };
}

// 2020 to 2024: the entity, the commitment's classification and creditor,
// its description and its amounts.
std::vector<RecordField> register2024(int subWidth)
{
    return join({{unidadeGestora6(KeyField), textoADireita("nome da unidade gestora", 250, "NOME_UNID_GESTORA"),
                  anoDe("ano do empenho", "DATAE", NumberField | KeyField),
                  numero("unidade orçamentária", 5, "UNIDADE", KeyField)},
                 classification(subWidth),
                 {numero("número do empenho", 7, "NEMPG", KeyField), data("data do empenho", "DATAE"),
                  cnpj("documento do credor", "DOCUMENTO"), textoADireita("nome do credor", 150, "NOME_CREDOR"),
                  numero("fonte de recurso", 4, "FONTE_RECURSO"),
                  textoADireita("nome da fonte de recurso", 150, "NOME_FONTE_REC"),
                  textoADireita("descrição do empenho", 1000, "DESCRICAO"), valor("valor inscrito", "INSCRITO", AmountField),
                  valor("valor processado", "PROCESSADO"), valor("valor não processado", "NPROCESSADO")}})
        .fields();
}

class RestosInscritosFile : public CarryOverFile<InscritosEdition> {
public:
    // Each row is a commitment carried over, by its key.
    HostRows hostRows() const override { return {"DESPES", {"EMPRESA", "PKEMP_INSCRITO"}}; }
    static const YearTable<InscritosEdition>& editions()
    {
        using R = InscritosEdition::Rules;
        static const RecordLayout r2020 = join({register2024(2), {complemento("complemento")}});
        static const RecordLayout r2021 = join({register2024(3), {complemento("complemento")}});
        static const RecordLayout r2024 =
            join({register2024(3),
                  {unidadeGestora6(), numero("fonte de recurso STN", 3, "FONTE_STN"),
                   numero("complemento da fonte", 4, "COMPFR")}});
        static const std::vector<RecordField> amounts{unidadeGestora6(KeyField),
                                                      anoDe("ano do empenho", "DATAE", NumberField | KeyField),
                                                      numero("unidade orçamentária", 5, "UNIDADE", KeyField),
                                                      numero("número do empenho", 7, "NEMPG", KeyField),
                                                      unidadeGestora6(),
                                                      valor("valor inscrito", "INSCRITO", AmountField),
                                                      valor("valor processado", "PROCESSADO"),
                                                      valor("valor não processado", "NPROCESSADO")};
        static const RecordLayout r2025(amounts);
        static const RecordLayout r2026 = join(
            {amounts,
             {textoADireita("nome da unidade gestora", 250, "NOME_UNID_GESTORA")},
             classification(3),
             {data("data do empenho", "DATAE"), cnpj("CPF/CNPJ do credor", "INSMF"),
              textoADireita("nome do credor", 150, "NOME_CREDOR"), numero("indicador de uso", 1, "IDUSO"),
              numero("fonte de recurso", 3, "FONTE_STN"), numero("complemento da fonte", 4, "COMPFR"),
              textoADireita("nome da fonte de recurso", 150, "NOME_FONTE_REC"),
              textoADireita("descrição do empenho", 1000, "PRODU"), numero("indicador de uso", 1, "IDUSO"),
              numero("fonte de recurso", 3, "FONTE_STN")}});
        static const YearTable<InscritosEdition> t{
            "GerarRestosInscritos",
            {
                {2026, kLastLayoutYear, {{{"40. RESTOSINSCRITOS "}, CarryOverSql::inscritos2026(), &r2026}, R::SubElement}},
                {2025, 2025, {{{"40. RESTOSINSCRITOS "}, CarryOverSql::inscritos2025(), &r2025}, R::None}},
                {2024, 2024,
                 {{{"40. RESTOSINSCRITOS "}, CarryOverSql::inscritos2024(), &r2024},
                  R::Register,
                  "",
                  3,
                  {"ZUDAZ_FONTE_RECURSO_2024.XML", "ZUDAZ_FONTE_RECURSO_2024.XML", "ZUDAZ_FONTE_RECURSO_2024.XML"},
                  "(2024)"}},
                {2023, 2023,
                 {{{"43. RESTOS INSCRITOS "}, CarryOverSql::inscritos2025(), &r2024},
                  R::Register,
                  "",
                  3,
                  {"ZUDAZ_FONTE_RECURSO_2023.XML", "ZUDAZ_FONTE_RECURSO_2024.XML", "ZUDAZ_FONTE_RECURSO_2024.XML"},
                  "(2024)"}},
                {2022, 2022,
                 {{{"43. RESTOS INSCRITOS "}, CarryOverSql::inscritos2022(), &r2024},
                  R::Register,
                  "",
                  3,
                  {"ZUDAZ_FONTE_RECURSO_2022.XML", "ZUDAZ_FONTE_RECURSO_2022.XML", "ZUDAZ_FONTE_RECURSO_2023.XML"},
                  "(2022)",
                  CarryOverSql::inscritos2022Janeiro(),
                  {"ZUDAZ_FONTE_RECURSO_2019.XML", "ZUDAZ_FONTE_RECURSO_2022.XML", "ZUDAZ_FONTE_RECURSO_2022.XML"}}},
                {2021, 2021,
                 {{{"17. RESTOS INSCRITOS "}, CarryOverSql::inscritos2021(), &r2021},
                  R::Register,
                  "({DOTACAO_EXTRA:B} or {CONTA_DE_RESTOS:B})",
                  3,
                  {"ZUDAZ_FONTE_RECURSO_2019.XML"}}},
                {kFirstLayoutYear, 2020,
                 {{{"17. RESTOS INSCRITOS "}, CarryOverSql::inscritos2021(), &r2020},
                  R::Register,
                  "({DOTACAO_ORDINARIA:B} or {CONTA_DE_RESTOS:B} or {CONTA_CONTABIL_NAO_INFORMADA:B})",
                  2,
                  {"ZUDAZ_FONTE_RECURSO_2019.XML"},
                  "",
                  nullptr,
                  {},
                  true}},
            }};
        return t;
    }
    static std::vector<int> years() { return editions().years(); }

    explicit RestosInscritosFile(GeneratorDataModule& dm)
        : CarryOverFile(dm, editions().at(dm.year()), "B")
    {
    }

    SqlText recordSource() const override
    {
        SqlText t(QString::fromUtf8(january() ? m_edition.januarySql : m_edition.sql));
        fillSlots(t);
        // A commitment still to pay whose appropriation is not registered,
        // or names no entity, has no entity of its own: it stays in every
        // entity's run, where its error row names it and its amount,
        // instead of leaving the register smaller in silence.
        t.fillEntitiesKeepingUnplaced(QStringLiteral("ENTIDADES"), QStringLiteral("B"), run());
        bindPeriod(t);
        return t;
    }

    void prepare() override
    {
        if (m_edition.rules == InscritosEdition::Rules::None)
            return;
        const QString folder = dm().codeTablesFolder();
        m_subElements.load(folder, dm().layout().codeTables.subelementosDespesa);
        if (m_edition.rules == InscritosEdition::Rules::SubElement)
            return;
        const SourceTables& s = january() ? m_edition.januarySources : m_edition.sources;
        m_firstSources.load(folder, QString::fromLatin1(s.first));
        // The second check runs when its gate file is there, on the table
        // loaded from its own file (when that one is missing, there is no
        // table to search and the check is passed over).
        if (*s.second && QFileInfo::exists(folder + QString::fromLatin1(s.secondGate)))
            m_secondSources.load(folder, QString::fromLatin1(s.second));
        m_orderer = std::make_unique<RowLookup>(host(), QString::fromUtf8(CarryOverSql::kOrdenador));
    }

    // A commitment's record refused (a value that does not fit its field, a
    // key another record has): its amount still to pay, in no other
    // record, is named with the error row.
    void explainRepeatedKey(RepeatedKey& refused) override
    {
        refused.valor = refused.row->value(QStringLiteral("INSCRITO")).asDecimal();
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        // A commitment whose creditor or appropriation is not registered
        // cannot be told to the court; its amount still to pay is named in
        // an error row, never left out of the register. Nor is a commitment
        // without its number, the record's key (never 0000000). A
        // commitment missing from its register is told by its internal code.
        QString nempg = text(row, "NEMPG").trimmed();
        const QString gone = QStringLiteral("SEM_EMPENHO");
        if (nempg.isEmpty() && row.hasColumn(gone) && !row.value(gone).isNull())
            nempg = QStringLiteral("DE CÓDIGO INTERNO ") + text(row, "SEM_EMPENHO").trimmed();
        if (MissingRegisters::refuse(row, out, QStringLiteral("RESTOS INSCRITOS: ") + nempg,
                                     QStringLiteral("O EMPENHO INSCRITO EM RESTOS A PAGAR ") + nempg,
                                     row.value(QStringLiteral("INSCRITO")).asDecimal(), "NEMPG"))
            return;
        // The appropriation is there but names no entity: the commitment is
        // of no entity's register, and is never sent under the court unit
        // of the run that reads it.
        if (row.value(QStringLiteral("EMPRESA")).isNull()) {
            out.fail(QStringLiteral("RESTOS INSCRITOS: ") + nempg,
                     QStringLiteral("O EMPENHO INSCRITO EM RESTOS A PAGAR %1: A DOTAÇÃO DO EMPENHO NÃO INFORMA A "
                                    "ENTIDADE; O REGISTRO NÃO FOI GRAVADO")
                         .arg(nempg),
                     QStringLiteral("INFORME A ENTIDADE DA DOTAÇÃO DO EMPENHO %1 NO CADASTRO DE DOTAÇÕES DA DESPESA.")
                         .arg(nempg),
                     row.value(QStringLiteral("INSCRITO")).asDecimal());
            out.skip();
            return;
        }
        // An amount still to pay below zero (the host's procedure counts
        // every payment share as it is stored: one stored twice, or a
        // payment beyond the commitment) is no amount to inscribe: the
        // field has no sign, and it went to the court as money still to
        // pay. The commitment is refused with the amount as the host gives it.
        const Decimal inscrito = row.value(QStringLiteral("INSCRITO")).asDecimal();
        if (inscrito.isNegative()) {
            out.fail(QStringLiteral("RESTOS INSCRITOS: ") + nempg,
                     QStringLiteral("O EMPENHO INSCRITO EM RESTOS A PAGAR %1 TEM VALOR A PAGAR NEGATIVO: FOI PAGO "
                                    "MAIS DO QUE O EMPENHADO; O REGISTRO NÃO FOI GRAVADO")
                         .arg(nempg),
                     QStringLiteral("VERIFIQUE OS PAGAMENTOS DO EMPENHO %1 (UMA PARCELA GRAVADA DUAS VEZES, UM "
                                    "PAGAMENTO DE OUTRO EMPENHO) E CORRIJA-OS.")
                         .arg(nempg),
                     inscrito);
            out.skip();
            return;
        }
        switch (m_edition.rules) {
        case InscritosEdition::Rules::None:
            break;
        case InscritosEdition::Rules::SubElement:
            subElement2026(row, out);
            break;
        case InscritosEdition::Rules::Register:
            registerRules(row, out);
            break;
        }
    }

protected:
    void fillSlots(SqlText& t) const override
    {
        if (*m_edition.extra) {
            t.fill(QStringLiteral("EXTRA"), QString::fromLatin1(m_edition.extra));
            t.fill(QStringLiteral("SEM_CONTA_CONTABIL"), m_edition.ledgerDecides
                                                               ? appropriationWithoutLedgerAccount(QStringLiteral("B"))
                                                               : QStringLiteral("CAST(NULL AS VARCHAR(20))"));
        }
        if (t.sql.contains(QLatin1String("{NOMES}")))
            t.fill(QStringLiteral("NOMES"), QString::fromUtf8(CarryOverSql::kInscritosNomes));
    }

private:
    bool january() const { return m_edition.januarySql != nullptr && run().dataInicial.month() == 1; }

    // Whether the entity has an orderer whose term covers the whole period
    // (asked once per entity).
    bool hasOrderer(const DbValue& empresa)
    {
        const qint64 key = empresa.asInt();
        auto it = m_orderers.find(key);
        if (it == m_orderers.end())
            it = m_orderers
                     .emplace(key, m_orderer->find({{QStringLiteral("DATAINICIAL"), run().dataInicial},
                                                    {QStringLiteral("DATAFINAL"), run().dataFinal},
                                                    {QStringLiteral("EMPRESA"), empresa}}))
                     .first;
        return it->second;
    }

    void registerRules(const Query& row, RowOutcome& out)
    {
        const QString nempg = text(row, "NEMPG");
        const QString categoria = text(row, "CATEGORIA");
        const QString grupo = text(row, "GRUPO");
        const QString elemento = text(row, "ELEMENTO");
        const QString tipo = QString::fromLatin1(kTipo);
        const QString empenhos = QString::fromUtf8(kEmpenhos);
        const bool orderer = hasOrderer(row.value(QStringLiteral("EMPRESA")));

        // The creditor's document: none for payroll natures and a few
        // others, nor for creditors that are not persons or companies.
        static const QStringList kPayroll = {"01", "03", "04", "05", "10", "11", "13", "16", "92"};
        static const QStringList kOthers = {"18", "46", "48"};
        const QString codtip = text(row, "CODTIP");
        QString documento = QStringLiteral("00000000000000");
        if ((categoria == u'3' && grupo == u'1' && kPayroll.contains(elemento))
            || (categoria == u'3' && grupo == u'3' && kOthers.contains(elemento))
            || (codtip != QLatin1String("01") && codtip != QLatin1String("02"))) {
        } else if (!text(row, "INSMF").isEmpty()) {
            documento = SomenteNumeros(text(row, "INSMF")).trimmed();
        } else {
            out.fail(17, tipo, text(row, "CODIF"), QStringLiteral("CPF/CNPJ CREDOR INVALIDO"),
                     QStringLiteral("INFORME NO MODULO LAVRIS MENU CADASTROS AUXILIARES > 3. FORNECEDORES > FORNECEDORES"));
            documento = SomenteNumeros(text(row, "CODIF")).trimmed();
        }
        out.set(QStringLiteral("DOCUMENTO"), documento);

        if (!orderer)
            out.fail(18, tipo, text(row, "CODLO"), QStringLiteral("UNIDADE ORÇ. SEM ORDENADOR DE DESPESA"),
                     QStringLiteral("INFORME NESSE MÓDULO NO MENU CADASTROS AUXILIARES > CADASTRO DE ORDENADORES POR UNIDADE"));
        for (const char* c : {"FUNCAO", "SUBFUNCAO", "PROGRAMA", "PROJATIV"}) {
            if (text(row, c).isEmpty()) {
                out.fail(17, tipo, nempg, QStringLiteral("EMPENHO - FUNCAO, SUB, PROG, PROJATIV IVALIDO"),
                         QStringLiteral("INFORME NO MODULO LAVRIS CADASTRO DE EMPENHO -> FUNCIONAL"));
                break;
            }
        }

        // The description: said to be missing when it is short.
        QString descricao = LimpaTexto(RetiraQuebraLinha(RetiraAcentos(text(row, "PRODU"))));
        if (descricao.isEmpty())
            descricao = QStringLiteral(" NÃO INFORMADO ");
        if (descricao.size() < 50)
            descricao += QStringLiteral(" NÃO INFORMADO ");
        out.set(QStringLiteral("DESCRICAO"), descricao);

        // The sub-element: the court's code of the nature, else the
        // commitment's own when the court's table has it (or "099").
        const int w = m_edition.subWidth;
        const QString courts = text(row, "DESDOBRO_TCE").mid(10, w).trimmed();
        const QString desdobro = text(row, "DESDOBRO");
        QString sub = courts.isEmpty() ? desdobro : courts;
        if (courts.isEmpty() && m_subElements.isLoaded()
            && !m_subElements.contains(elemento, FormataNumero(desdobro, w))) {
            const QString other = w == 2 ? QStringLiteral("99") : QStringLiteral("099");
            if (m_subElements.contains(elemento, other))
                sub = other;
            else
                out.fail(17, tipo, nempg,
                         QStringLiteral("SUBELEMENTO INFORMADO NO EMPENHO - [") + categoria + u'.' + grupo + u'.'
                             + text(row, "MODALIDADE") + u'.' + elemento + QStringLiteral(" (") + desdobro
                             + QStringLiteral(") ] NÃO É VÁLIDO"),
                         empenhos);
        }
        out.set(QStringLiteral("SUBELEMENTO"), sub);

        if (m_firstSources.isLoaded() && !m_firstSources.contains(text(row, "FONTE_RECURSO")))
            out.fail(17, tipo, nempg,
                     QStringLiteral("FONTE DE RECURSO INFORMADA NO EMPENHO - [") + text(row, "FONTE_RECURSO")
                         + QStringLiteral("] NÃO É VÁLIDO"),
                     empenhos);
        if (m_secondSources.isLoaded() && !m_secondSources.contains(text(row, "FONTE_STN")))
            out.fail(17, tipo, nempg,
                     QStringLiteral("FONTE DE RECURSO ") + QString::fromLatin1(m_edition.secondYear)
                         + QStringLiteral(" INFORMADA NO EMPENHO - [") + text(row, "FONTE_STN")
                         + QStringLiteral("] NÃO É VÁLIDO"),
                     empenhos);
    }

    // 2026: the court's code of the commitment's object or nature, three
    // digits, "099" when the court's table does not have it.
    void subElement2026(const Query& row, RowOutcome& out)
    {
        const QString tce = text(row, "DESDOBRO_TCE");
        const QString s = tce.trimmed();
        QString code = s;
        if (s.size() > 3) {
            code = tce.mid(10, 3).trimmed();
            if (code.isEmpty())
                code = text(row, "DESDOBRO");
        }
        code = (QStringLiteral("0") + code).right(3);
        const QString elemento = text(row, "ELEMENTO");
        if (m_subElements.isLoaded() && !m_subElements.contains(elemento, FormataNumero(code, 3))) {
            if (!m_subElements.contains(elemento, QStringLiteral("099"))) {
                const QString nempg = text(row, "NEMPG");
                out.fail(40, QString::fromLatin1(kTipo), nempg,
                         QStringLiteral("SUBELEMENTO INFORMADO NO EMPENHO - [") + text(row, "CATEGORIA") + u'.'
                             + text(row, "GRUPO") + u'.' + text(row, "MODALIDADE") + u'.' + elemento
                             + QStringLiteral(" (") + FormataNumero(code, 3) + QStringLiteral(") ] NÃO É VÁLIDO"),
                         QStringLiteral("INFORME NO MÓDULO LAVRIS MENU \"DESPESA\", 1-EMPENHOS"));
            }
            code = QStringLiteral("099");
        }
        out.set(QStringLiteral("SUBELEMENTO"), code);
    }

    CourtCodeTable m_subElements{QStringLiteral("ELEMENTO;SUB")};
    CourtCodeTable m_firstSources{QStringLiteral("CODIGO")};
    CourtCodeTable m_secondSources{QStringLiteral("CODIGO")};
    std::unique_ptr<RowLookup> m_orderer;
    std::map<qint64, bool> m_orderers;
};

} // namespace

void registerCarryOverRegister(WriterRegistry& registry)
{
    registerCourtFile<RestosInscritosFile>(registry, QStringLiteral("GerarRestosInscritos"));
}
