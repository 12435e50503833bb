#include "reports/TdmAnexoDecretos.h"

#include "generation/SqlText.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSetProvider.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"
#include "platform/report/ReportFormat.h"
#include "reports/CadastroEmMemoria.h"
#include "shell/Funcoes.h"

#include <QHash>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace ReportElements;

namespace {

// The entries of the period's acts, linked to their act by DECRETO.
const char* const kAtosDoPeriodo = "(SELECT C.DECRETO FROM CADDECRETO C WHERE C.DTLAN >= :INI AND C.DTLAN < :DIASEGUINTE)";

QString consultaDotacoes(bool positivas)
{
    // Every name an entry prints is found in memory (nomes()): the unit's
    // and the category's, whose columns are not a key of their registers
    // (looked up by the engine for every entry they read the whole register
    // each time), and the sources', the link's, the power's, the organ's and
    // the program's, seven more lookups an entry that a year's 80,000
    // entries made twice the engine's work of reading them.
    return QStringLiteral(
               "SELECT D.DECRETO, DD.FONINDUSO, DD.FONGRUPO, DD.FONCODIGO, D.FICHA, DD.VINGRUPO, DD.VINCODIGO,"
               " DD.PODER, DD.ORGAO, DD.UNIDADE, DD.PROGRAMA, DD.CFPRO,"
               " DD.CATEGORIA, DD.GRUPO, DD.MODALIDADE, DD.ELEMENTO, DD.DESDOBRO, D.VALOR,"
               " D.NLANC, D.PK_DESALD, DD.FICHA AS FICHA_DOTACAO, DD.DOTAC, DD.CREDITO"
               " FROM DESALD D"
               " LEFT JOIN DESDIS DD ON DD.FICHA = D.FICHA"
               " WHERE D.DECRETO IN %1 AND %2"
               // The category follows from the appropriation (FICHA).
               " ORDER BY D.DECRETO, DD.PODER, DD.ORGAO, DD.UNIDADE, %3")
        .arg(QLatin1String(kAtosDoPeriodo),
             // Every entry that takes from an appropriation is an annulment
             // of that appropriation, whatever its kind of update: it is
             // listed here, with the appropriation it reduces, and nowhere
             // else in the second article.
             positivas ? QStringLiteral("D.VALOR > 0") : QStringLiteral("D.VALOR < 0"),
             positivas ? QStringLiteral("DD.PROGRAMA, D.FICHA, DD.CFPRO, D.VALOR")
                       : QStringLiteral("D.FICHA, DD.PROGRAMA, DD.CFPRO, D.VALOR"));
}

std::vector<DbValue> partesDe(const RecordView& r, const QStringList& campos)
{
    std::vector<DbValue> partes;
    partes.reserve(static_cast<size_t>(campos.size()));
    for (const QString& c : campos)
        partes.push_back(r.value(c));
    return partes;
}

// The name (NOME) a register gives its key, read once, as the calculated
// field `campo` of the entries: their columns of the key's names find it as
// a join by the register's key (its primary key) would, the field of the
// very type and size the register's column has.
FieldDef nomeDoCadastro(Connection& host, const QString& campo, const QString& cadastro, const QStringList& chaves)
{
    auto nomes = std::make_shared<const CadastroEmMemoria>(
        host, QStringLiteral("SELECT %1, NOME AS %2 FROM %3").arg(chaves.join(QStringLiteral(", ")), campo, cadastro));
    FieldDef d = fieldDefsFromColumns({nomes->coluna()}).front();
    d.required = false;
    d.calculatedBy([nomes, chaves](const RecordView& r) { return nomes->valor(partesDe(r, chaves)); });
    return d;
}

// The names the entries print, from the unit and category registers read
// once: the first unit (by code) of each power, organ and unit, and the
// first category (by code) of each classification. Calculated fields of
// the entries' tables: the unit's name and heading (power.organ.unit and
// its name, or "(sem unidade)" for an appropriation that has none), and
// the category's code and name.
std::vector<FieldDef> nomes(Connection& host)
{
    auto unidades = AnnexDataModule::unidadesPorPartes(host);
    // The category's code and name, of one row.
    auto categorias = std::make_shared<const CadastroEmMemoria>(
        host,
        QStringLiteral("SELECT T.CATEGORIA, T.GRUPO, T.MODALIDADE, T.ELEMENTO, T.DESDOBRO, T.CATEC, T.NOME FROM TABCATEC T"
                       " ORDER BY T.CATEC"),
        2);
    const QStringList unidade = {QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("UNIDADE")};
    const QStringList classificacao = {QStringLiteral("CATEGORIA"), QStringLiteral("GRUPO"), QStringLiteral("MODALIDADE"),
                                       QStringLiteral("ELEMENTO"), QStringLiteral("DESDOBRO")};
    const auto nomeUnidade = [unidades, unidade](const RecordView& r) {
        return unidades->valor(partesDe(r, unidade));
    };
    FieldDef unidadeNome = FieldDef::text(QStringLiteral("UNIDADE_NOME"), 120);
    unidadeNome.calculatedBy(nomeUnidade);
    FieldDef titulo = FieldDef::text(QStringLiteral("UNIDADE_TITULO"), 140);
    titulo.calculatedBy([nomeUnidade](const RecordView& r) -> DbValue {
        const QString poder = r.value(QStringLiteral("PODER")).asString().trimmed();
        const QString orgao = r.value(QStringLiteral("ORGAO")).asString().trimmed();
        const QString unidade = r.value(QStringLiteral("UNIDADE")).asString().trimmed();
        if (poder.isEmpty() && orgao.isEmpty() && unidade.isEmpty())
            return QStringLiteral("(sem unidade)");
        const DbValue nome = nomeUnidade(r);
        return poder + u'.' + orgao + u'.' + unidade
               + (nome.isNull() ? QString() : QStringLiteral(" - ") + nome.asString().trimmed());
    });
    FieldDef catec = FieldDef::text(QStringLiteral("CATEC"), 20);
    catec.calculatedBy([categorias, classificacao](const RecordView& r) {
        return categorias->valor(partesDe(r, classificacao));
    });
    FieldDef nome = FieldDef::text(QStringLiteral("NOME"), 200);
    nome.calculatedBy([categorias, classificacao](const RecordView& r) {
        return categorias->valor(partesDe(r, classificacao), DbValue(), 1);
    });
    return {unidadeNome,
            titulo,
            catec,
            nome,
            nomeDoCadastro(host, QStringLiteral("FONINDUSODESCR"), QStringLiteral("FONINDUSO"), {QStringLiteral("FONINDUSO")}),
            nomeDoCadastro(host, QStringLiteral("FONGRUPODESCR"), QStringLiteral("FONGRUPO"), {QStringLiteral("FONGRUPO")}),
            nomeDoCadastro(host, QStringLiteral("FONCODIGODESCR"), QStringLiteral("FONCODIGO"), {QStringLiteral("FONCODIGO")}),
            nomeDoCadastro(host, QStringLiteral("VINCODIGODESCR"), QStringLiteral("VINCODIGO"),
                           {QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO")}),
            nomeDoCadastro(host, QStringLiteral("PODER_NOME"), QStringLiteral("TABPODER"), {QStringLiteral("PODER")}),
            nomeDoCadastro(host, QStringLiteral("ORGAO_NOME"), QStringLiteral("TABORGAO"),
                           {QStringLiteral("PODER"), QStringLiteral("ORGAO")}),
            nomeDoCadastro(host, QStringLiteral("PROGRAMA_NOME"), QStringLiteral("TABPROGRAMA"), {QStringLiteral("PROGRAMA")})};
}

// The appropriations of one act, increased or annulled, by budget unit.
std::shared_ptr<ReportSection> secaoDotacoes(const QString& tituloSecao, double w)
{
    auto s = std::make_shared<ReportSection>();
    if (!tituloSecao.isEmpty()) {
        s->title.height = 6;
        s->title.elements.push_back(text(0, 1, 60, 4.5, tituloSecao, 8, true));
    }
    ReportGroup poder;
    poder.field = QStringLiteral("PODER");
    ReportGroup orgao;
    orgao.field = QStringLiteral("ORGAO");
    ReportGroup unidade;
    unidade.field = QStringLiteral("UNIDADE");
    unidade.keepTogether = true;
    unidade.header.height = 5;
    unidade.header.elements.push_back(
        text(0, 0.5, w, 4.5, QStringLiteral("${UNIDADE_TITULO}"), 7.5, true));
    unidade.footer.height = 1.5;
    s->groups = {poder, orgao, unidade};
    ReportBand& d = s->detail;
    d.height = 12.5;
    d.elements.push_back(text(3, 0, 14, 4, QStringLiteral("Ficha:"), 7));
    d.elements.push_back(field(12, 0, 12, 4, QStringLiteral("FICHA"), 7, Qt::AlignLeft, QStringLiteral("0000"), true));
    d.elements.push_back(field(26, 0, 38, 4, QStringLiteral("CFPRO"), 7));
    d.elements.push_back(field(65, 0, 95, 4, QStringLiteral("PROGRAMA_NOME"), 7));
    d.elements.push_back(money(160, 0, w - 160, 4, QStringLiteral("VALOR"), 7.5, true));
    d.elements.push_back(field(26, 4, 38, 4, QStringLiteral("CATEC"), 7));
    d.elements.push_back(field(65, 4, 95, 4, QStringLiteral("NOME"), 7));
    d.elements.push_back(text(26, 8, w - 26, 4,
                              QStringLiteral("F.R. Grupo: ${FONGRUPO} - ${FONINDUSO} ${FONGRUPODESCR}   Fonte: "
                                             "${FONCODIGO}   Vínculo: ${VINGRUPO}.${VINCODIGO} ${VINCODIGODESCR}"),
                              6.5));
    return s;
}

} // namespace

QString TdmAnexoDecretos::tipoCredito(bool encontrada, const Decimal& dotacao, const QString& credito)
{
    if (!encontrada)
        return QStringLiteral(" especial ");
    if (dotacao > Decimal())
        return QStringLiteral(" suplementar ");
    const QString c = credito.trimmed().toUpper();
    if (c == QLatin1String("OR"))
        return QStringLiteral(" suplementar ");
    if (c == QLatin1String("EX"))
        return QStringLiteral(" extraordinário ");
    return QStringLiteral(" especial ");
}

void TdmAnexoDecretos::consulta(Report& report)
{
    // Decree or ordinance, by the type of the client's entity.
    const bool decreto =
        m_host
            .scalar(QStringLiteral("SELECT TABEMPRESA.TIPO FROM TABEMPRESA WHERE TABEMPRESA.EMPRESA = "
                                   "(SELECT CADCLI.EMPRESA FROM CADCLI)"))
            .asString()
            .trimmed()
        == QLatin1String("1");
    QString cidade, prefeito, cargo;
    {
        Query cli(m_host, QStringLiteral("select * from cadcli"));
        cli.open();
        if (!cli.eof()) {
            cidade = cli.value(QStringLiteral("CID")).asString().trimmed();
            prefeito = cli.value(QStringLiteral("PREN")).asString().trimmed();
            cargo = cli.value(QStringLiteral("PRE")).asString().trimmed();
        }
    }
    const SqlParams periodo{{QStringLiteral("INI"), DbValue(Tela.dtIni)},
                            {QStringLiteral("DIASEGUINTE"), DbValue(dayAfter(Tela.dtFim))}};

    // The entries of the period's acts: those that add (the first
    // article's lines) and those that annul (the second's), each read once
    // into the report's tables, with the appropriation's names.
    const std::vector<FieldDef> calculados = nomes(m_host);
    const ClientDataSet& positivas =
        report.setQuery(QStringLiteral("POSITIVO"), m_host, consultaDotacoes(true), periodo, calculados);
    const ClientDataSet& negativas =
        report.setQuery(QStringLiteral("NEGATIVO"), m_host, consultaDotacoes(false), periodo, calculados);

    // Each act's amount (its positive entries, every one of them, as the
    // lines under the first article list them, each at the cent as its line
    // prints it and the budget-update file sends it: three entries of a
    // third with parts of a cent are an act of what the three lines add up
    // to, not of their sum rounded once) and the appropriation of its
    // first entry (by entry number, one without a number first, then by
    // key), which gives the credit type. The entries are those of the two
    // tables (every entry of a non-zero amount, once: every join of their
    // statement is by a key) and the acts' entries of no amount, read
    // apart; the first is chosen as they come, without a sort.
    struct Ato {
        Decimal valor;
        bool temLancamentos = false;
        std::optional<qint64> nlanc;   // the first entry's number and key
        qint64 pk = 0;
        // The first entry's appropriation, when registered.
        bool dotacaoEncontrada = false;
        Decimal dotacao;
        QString credito;
    };
    std::map<qint64, Ato> atos;
    // An entry's act, amount, number and key, and its appropriation as
    // joined to it (FICHA is the appropriations' key: a NULL one is none).
    const auto lancamento = [&atos](const DbValue& decreto, const DbValue& valor, const DbValue& numero,
                                    const DbValue& chaveLancamento, const DbValue& fichaDotacao,
                                    const DbValue& dotacao, const DbValue& credito) {
        Ato& a = atos[decreto.asInt()];
        const std::optional<qint64> nlanc = numero.isNull() ? std::nullopt : std::optional<qint64>(numero.asInt());
        const qint64 pk = chaveLancamento.asInt();
        // std::optional orders "none" before any number.
        if (!a.temLancamentos || std::pair(nlanc, pk) < std::pair(a.nlanc, a.pk)) {
            a.nlanc = nlanc;
            a.pk = pk;
            a.dotacaoEncontrada = !fichaDotacao.isNull();
            a.dotacao = ReportFormat::toDecimal(dotacao);
            a.credito = credito.asString();
        }
        a.temLancamentos = true;
        const Decimal v = ReportFormat::toDecimal(valor).rescaled(2);
        if (v > Decimal())
            a.valor += v;
    };
    for (const ClientDataSet* t : {&positivas, &negativas}) {
        std::vector<size_t> campos;
        for (const char* nome : {"DECRETO", "VALOR", "NLANC", "PK_DESALD", "FICHA_DOTACAO", "DOTAC", "CREDITO"})
            campos.push_back(static_cast<size_t>(t->findField(QLatin1String(nome))));
        for (int row = 0; row < t->recordCount(); ++row) {
            const std::vector<DbValue>& v = t->rowValues(row);
            lancamento(v[campos[0]], v[campos[1]], v[campos[2]], v[campos[3]], v[campos[4]], v[campos[5]],
                       v[campos[6]]);
        }
    }
    {
        Query q(m_host, QStringLiteral("SELECT D.DECRETO, D.VALOR, D.NLANC, D.PK_DESALD, DD.FICHA, DD.DOTAC,"
                                       " DD.CREDITO FROM DESALD D LEFT JOIN DESDIS DD ON DD.FICHA = D.FICHA"
                                       " WHERE D.DECRETO IN %1 AND (D.VALOR = 0 OR D.VALOR IS NULL)")
                            .arg(QLatin1String(kAtosDoPeriodo)));
        q.setParams(periodo);
        for (q.open(); !q.eof(); q.next())
            lancamento(q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5), q.value(6));
    }

    auto tabela = std::make_unique<ClientDataSet>(QStringLiteral("cdsImprimir"));
    tabela->setPlain(true);
    tabela->setFieldDefs({FieldDef::integer(QStringLiteral("NUMDEC")), FieldDef::text(QStringLiteral("NUMERO"), 20),
                          FieldDef::date(QStringLiteral("DTLAN")),
                          FieldDef::text(QStringLiteral("LEI"), 20), FieldDef::text(QStringLiteral("CABECALHO"), 200),
                          FieldDef::text(QStringLiteral("TIPO_CREDITO"), 20),
                          FieldDef::decimal(QStringLiteral("VALOR_ATO"), 18, 2),
                          FieldDef::text(QStringLiteral("VALOR_TEXTO"), 40),
                          FieldDef::text(QStringLiteral("LOCAL_DATA"), 120)});
    tabela->createDataSet();
    // DECRETO is the register's key, which the entries name; the act is
    // printed with its number (DECRETONUM), the one the budget-update and
    // decree files send to the court.
    Query q(m_host, QStringLiteral("SELECT DISTINCT DECRETO AS NUMDEC, DTLAN, LEI, DECRETONUM FROM CADDECRETO"
                                   " WHERE (DTLAN >= :INI AND DTLAN < :DIASEGUINTE) ORDER BY DECRETO"));
    q.setParams(periodo);
    for (q.open(); !q.eof(); q.next()) {
        const qint64 chave = q.value(0).asInt();
        const auto it = atos.find(chave);
        // An act without a key or without entries has nothing to print.
        if (chave <= 0 || it == atos.end())
            continue;
        const Ato& ato = it->second;
        const QDate data = q.value(1).asDate();
        const QString lei = q.value(2).asString().trimmed();
        // An act registered without a number says so ("S/N", sem número)
        // rather than show the register's key as if it were its number.
        QString numero = q.value(3).asString().trimmed();
        if (numero.isEmpty())
            numero = QStringLiteral("S/N");
        const QString cabecalho = (decreto ? QStringLiteral("DECRETO Nº ") : QStringLiteral("PORTARIA Nº "))
                                  + numero + QStringLiteral(" , DE ")
                                  + ReportFormat::date(data, QStringLiteral("DD \"DE\" MMMM \"DE\" YYYY"))
                                  + QStringLiteral(" - LEI N.") + lei;
        tabela->appendRecord({
            DbValue(chave),
            DbValue(numero),
            DbValue(data),
            DbValue(lei),
            DbValue(cabecalho.toUpper()),
            DbValue(tipoCredito(ato.dotacaoEncontrada, ato.dotacao, ato.credito)),
            DbValue(ato.valor),
            DbValue(QStringLiteral("R$") + CompletaEspacos(ReportFormat::number(ato.valor, QStringLiteral("###,###,##0.00")), 17)),
            DbValue(cidade + QStringLiteral(", ") + ReportFormat::date(data, QStringLiteral("DD \"de\" mmmm \"de\" yyyy"))),
        });
    }
    report.adoptData(QString(), std::move(tabela));
    // The other sources: what the act adds under each kind of update other
    // than 1 (whose additions the annulments listed below cover), one line
    // per kind, named by it. The annulments are not summed here: each is
    // listed once, under "Anulação:", with its appropriation. Each entry is
    // added at the cent, as the act's amount adds it.
    report.setQuery(QStringLiteral("OUTRAS_FONTES"), m_host,
                    QStringLiteral("SELECT DECRETO, IE, CAST(SUM(ROUND(VALOR, 2)) AS DOUBLE PRECISION) AS TOTAL"
                                   " FROM DESALD WHERE DECRETO IN %1 AND IE <> 1 AND VALOR > 0 GROUP BY DECRETO, IE")
                        .arg(QLatin1String(kAtosDoPeriodo)),
                    periodo);

    report.setVariable(QStringLiteral("ATO"), decreto ? QStringLiteral("DECRETO") : QStringLiteral("PORTARIA"));
    report.setVariable(QStringLiteral("DECRETA"), decreto ? QStringLiteral(" DECRETA:") : QStringLiteral(" resolve:"));
    report.setVariable(QStringLiteral("ESTE_ATO"), decreto ? QStringLiteral("e decreto") : QStringLiteral("a portaria"));
    report.setVariable(QStringLiteral("CIDADE"), cidade);
    report.setVariable(QStringLiteral("PREFEITO"), prefeito);
    report.setVariable(QStringLiteral("CARGO"), cargo);
}

ReportTemplate TdmAnexoDecretos::layoutPadrao() const
{
    ReportTemplate t;
    t.name = titulo();
    t.page.size = QPageSize::Letter;
    t.page.margins = QMarginsF(12, 10, 12, 10);
    const double w = t.contentRectMm().width();
    ReportBand& h = t.pageHeader;
    h.height = 19;
    h.elements.push_back(text(0, 0, w, 5.5, QStringLiteral("${CLIENTE}"), 11, true, Qt::AlignHCenter));
    h.elements.push_back(text(w - 40, 0, 40, 4, QStringLiteral("Página ${PAGE} de ${PAGES}"), 7, false, Qt::AlignRight));
    h.elements.push_back(text(0, 6, w, 4.5, QStringLiteral("PRESTAÇÃO DE CONTAS DO EXERCÍCIO DE ${EXERCICIO}"), 9,
                              false, Qt::AlignHCenter));
    h.elements.push_back(text(0, 12, w / 2, 4, QStringLiteral("${ENTIDADE}"), 8, true));
    h.elements.push_back(text(w / 2, 12, w / 2, 4, QStringLiteral("${REFERENCIA}"), 8, true, Qt::AlignRight));
    h.elements.push_back(hline(0, 17.5, w, 0.4));

    ReportGroup ato;
    ato.field = QStringLiteral("NUMDEC");
    ato.newPage = true;
    ato.footer.height = 58;
    ReportBand& f = ato.footer;
    f.elements.push_back(memo(0, 4, w, 5,
                              QStringLiteral("Artigo 3o.- Est${ESTE_ATO} entra em vigor na data de sua publicação."), 9));
    f.elements.push_back(field(0, 16, w, 5, QStringLiteral("LOCAL_DATA"), 9, Qt::AlignRight));
    f.elements.push_back(hline(w / 2 - 40, 38, 80, 0.3));
    f.elements.push_back(text(0, 39, w, 5, QStringLiteral("${PREFEITO}"), 9, true, Qt::AlignHCenter));
    f.elements.push_back(text(0, 44, w, 5, QStringLiteral("${CARGO}"), 9, false, Qt::AlignHCenter));
    f.elements.push_back(text(0, 53, 80, 4, QStringLiteral("DADOS DE ENCERRAMENTO"), 6));
    t.body.groups = {ato};

    ReportBand& d = t.body.detail;
    d.height = 82;
    d.elements.push_back(field(0, 2, w, 6, QStringLiteral("CABECALHO"), 11, Qt::AlignHCenter, QString(), true));
    d.elements.push_back(memo(w / 2, 12, w / 2, 5,
                              QStringLiteral("Abre no orçamento vigente crédito adicional${TIPO_CREDITO}e da outras "
                                             "providências"),
                              9, false, Qt::AlignLeft));
    d.elements.push_back(memo(0, 24, w, 5,
                              QStringLiteral("O(A) PREFEITO(A) MUNICIPAL DE ${CIDADE}, no uso de suas atribuições legais."),
                              9));
    d.elements.push_back(text(0, 31, w, 5, QStringLiteral("${DECRETA}"), 9, true));
    d.elements.push_back(memo(0, 38, w, 5,
                              QStringLiteral("Artigo 1o.- Fica aberto no orçamento vigente, um crédito "
                                             "adicional${TIPO_CREDITO}na importância de ${VALOR_TEXTO} distribuídos as "
                                             "seguintes dotações:"),
                              9));
    d.elements.push_back(subReport(0, 46, w, 8, QStringLiteral("POSITIVO"), QStringLiteral("NUMDEC"),
                                   QStringLiteral("DECRETO"), secaoDotacoes(QString(), w)));
    d.elements.push_back(memo(0, 56, w, 5,
                              QStringLiteral("Artigo 2o.- O crédito aberto na forma do artigo anterior será coberto com "
                                             "recursos provenientes de: "),
                              9));
    auto outras = std::make_shared<ReportSection>();
    outras->detail.height = 4.5;
    outras->detail.elements.push_back(
        text(3, 0, 150, 4.5, QStringLiteral("Outros recursos - tipo de atualização ${IE}:"), 8));
    outras->detail.elements.push_back(money(160, 0, w - 160, 4.5, QStringLiteral("TOTAL"), 8, false, true));
    d.elements.push_back(subReport(0, 63, w, 6, QStringLiteral("OUTRAS_FONTES"), QStringLiteral("NUMDEC"),
                                   QStringLiteral("DECRETO"), outras));
    d.elements.push_back(subReport(0, 71, w, 8, QStringLiteral("NEGATIVO"), QStringLiteral("NUMDEC"),
                                   QStringLiteral("DECRETO"), secaoDotacoes(QStringLiteral("Anulação:"), w)));
    return t;
}
