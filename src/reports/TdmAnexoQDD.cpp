#include "reports/TdmAnexoQDD.h"

#include "generation/SqlText.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"

using namespace ReportElements;

namespace {

const double kValores[4] = {150, 182, 214, 246};
constexpr double kLarguraValor = 31;

// The amount in the column of the action's type (1 project, 2 activity, 3
// and 4 special operations); empty in the others and for any other type.
FieldDef colunaPorTipo(const QString& nome, std::initializer_list<int> tipos)
{
    std::vector<int> aceitos(tipos);
    FieldDef f(nome, FieldType::Float);
    f.calculatedBy([aceitos](const RecordView& r) -> DbValue {
        bool ok = false;
        const int tipo = r.value(QStringLiteral("TIPO")).asString().trimmed().toInt(&ok);
        if (!ok || std::find(aceitos.begin(), aceitos.end(), tipo) == aceitos.end())
            return DbValue();
        return r.value(QStringLiteral("VADEM"));
    });
    return f;
}

void quatroValores(ReportBand& band, double y, bool soma, double tamanho = 7)
{
    static const char* const campos[] = {"VAL_PROJETO", "VAL_ATIVIDADE", "VAL_OPESPECIAL", "VADEM"};
    for (int i = 0; i < 4; ++i) {
        const QString campo = QString::fromLatin1(campos[i]);
        band.elements.push_back(soma ? sum(kValores[i], y, kLarguraValor, 4, campo, tamanho)
                                     : money(kValores[i], y, kLarguraValor, 4, campo, tamanho, false, true));
    }
}

} // namespace

void TdmAnexoQDD::consulta(Report& report)
{
    SqlParams p{{QStringLiteral("DIA_SEGUINTE"), DbValue(dataReferencia().addDays(1))},
                {QStringLiteral("INICIO"), DbValue(inicioExercicio())},
                {QStringLiteral("DATAINICIAL"), DbValue(inicioExercicio())}};
    // The rows of no entity (their appropriation missing, without an
    // entity or naming one the exercise lacks) come last, under their own
    // power heading; a commitment whose appropriation is missing is under
    // "FICHA n" - "DOTAÇÃO NÃO CADASTRADA". Every heading has its name.
    QString sql = QStringLiteral(
        "SELECT X.FICHA, X.PODER, X.NPODER, X.CODLO, X.LOCAL, X.CFPRO, X.NOME, X.PROJATIV, X.CATEC, X.CATEGORIA,"
        " X.TIPO, SUM(ROUND(X.VADEM, 2)) AS VADEM FROM ("
        "SELECT DP.FICHA, IIF(EMP.EMPRESA IS NULL, 1, 0) AS SEM_ENTIDADE,"
        " IIF(EMP.EMPRESA IS NULL, '%1', COALESCE(DD.PODER, 'SEM PODER')) AS PODER,"
        " IIF(EMP.EMPRESA IS NULL, '%2', COALESCE(PD.NOME, 'PODER NÃO CADASTRADO')) AS NPODER,"
        " COALESCE(DD.CODLO, 'SEM UNIDADE') AS CODLO,"
        " %3 AS LOCAL,"
        " COALESCE(DD.CFPRO, IIF(DD.FICHA IS NULL, 'FICHA ' || DP.FICHA, 'SEM PROGRAMA')) AS CFPRO,"
        " COALESCE(TP.NOME, IIF(DD.FICHA IS NULL, 'DOTAÇÃO NÃO CADASTRADA', 'PROJETO/ATIVIDADE NÃO CADASTRADO'))"
        " AS NOME,"
        " TP.PROJATIV, DP.CATEC, CT.NOME AS CATEGORIA, TP.TIPO, DP.VADEM"
        " FROM DESPES DP"
        " LEFT JOIN DESDIS DD ON DD.FICHA = DP.FICHA"
        " LEFT JOIN TABEMPRESA EMP ON EMP.EMPRESA = DD.EMPRESA"
        // Names are looked up without dropping or repeating a row: the unit
        // by its code, else by power, organ and unit, which is not a key.
        " LEFT JOIN TABUNIDADE TC ON TC.CODLO = DD.CODLO"
        " LEFT JOIN TABPROJATIV TP ON TP.PROJATIV = DD.PROJATIV"
        " LEFT JOIN TABCATEC CT ON CT.CATEC = DP.CATEC"
        " LEFT JOIN TABPODER PD ON PD.PODER = DD.PODER"
        // The exercise's spending up to the reference month's end: budget
        // appropriations (or one the database lacks) by the court files'
        // rule piece, the rows annex I counts; not a commitment the
        // commitments file refuses as carried over by its appropriation's
        // account, nor a row of one ({EMPENHO_DO_EXERCICIO_EM_RESTOS}).
        " WHERE DP.DATAE >= :INICIO AND DP.DATAE < :DIA_SEGUINTE AND {DOTACAO_ORDINARIA:DD}"
        " AND NOT {EMPENHO_DO_EXERCICIO_EM_RESTOS:DP,DD} AND ")
                      .arg(semEntidade(), semEntidadeDescricao(), nomeDaUnidade(QStringLiteral("TC"), QStringLiteral("DD")));
    sql += daDespesaDoExercicio(QStringLiteral("DP"));
    sql += condicaoEntidade(QStringLiteral("DD.EMPRESA"), p);
    sql += QStringLiteral(
        ") X GROUP BY X.SEM_ENTIDADE, X.FICHA, X.PODER, X.NPODER, X.CODLO, X.LOCAL, X.CFPRO, X.NOME, X.PROJATIV,"
        " X.CATEC, X.CATEGORIA, X.TIPO"
        " ORDER BY X.SEM_ENTIDADE, X.PODER, X.CODLO, X.CFPRO, X.CATEC, X.FICHA");
    report.setQuery(QString(), m_host, withRulePieces(sql), p,
                    {colunaPorTipo(QStringLiteral("VAL_PROJETO"), {1}),
                     colunaPorTipo(QStringLiteral("VAL_ATIVIDADE"), {2}),
                     colunaPorTipo(QStringLiteral("VAL_OPESPECIAL"), {3, 4})});
}

ReportTemplate TdmAnexoQDD::layoutPadrao() const
{
    ReportTemplate t = layoutComCabecalho(titulo(), true);
    const double w = t.contentRectMm().width();
    ReportBand& ch = t.body.columnHeader;
    ch.height = 6;
    ch.elements.push_back(text(0, 0.5, 12, 4, QStringLiteral("Ficha"), 7, true));
    ch.elements.push_back(text(13, 0.5, 22, 4, QStringLiteral("Código"), 7, true));
    ch.elements.push_back(text(36, 0.5, 110, 4, QStringLiteral("ESPECIFICAÇÃO"), 7, true));
    const char* const nomes[] = {"Projeto", "Atividade", "Op. Especial", "TOTAL"};
    for (int i = 0; i < 4; ++i)
        ch.elements.push_back(text(kValores[i], 0.5, kLarguraValor, 4, QString::fromUtf8(nomes[i]), 7, true, Qt::AlignRight));
    ch.elements.push_back(hline(0, 5.2, w, 0.3));

    auto grupo = [&](const QString& campo, const QString& cabecalho, double recuo, double tamanho) {
        ReportGroup g;
        g.field = campo;
        // A page that continues a group starts under its headings again.
        g.reprintHeader = true;
        g.header.height = 5;
        g.header.elements.push_back(text(recuo, 0.5, 146 - recuo, 4, cabecalho, tamanho, true));
        quatroValores(g.header, 0.5, true, tamanho);
        return g;
    };
    ReportGroup poder = grupo(QStringLiteral("PODER"), QStringLiteral("${PODER} - ${NPODER}${CONTINUACAO}"), 0, 8);
    poder.header.height = 6;
    // A blank line before the next power's header.
    poder.footer.height = 4;
    ReportGroup unidade = grupo(QStringLiteral("CODLO"), QStringLiteral("${CODLO} - ${LOCAL}${CONTINUACAO}"), 3, 7.5);
    ReportGroup programa = grupo(QStringLiteral("CFPRO"), QStringLiteral("${CFPRO} - ${NOME}${CONTINUACAO}"), 6, 7);
    t.body.groups = {poder, unidade, programa};

    ReportBand& d = t.body.detail;
    d.height = 4;
    d.elements.push_back(field(0, 0, 12, 4, QStringLiteral("FICHA"), 7, Qt::AlignLeft, QStringLiteral("0000")));
    d.elements.push_back(field(13, 0, 22, 4, QStringLiteral("CATEC")));
    d.elements.push_back(field(36, 0, 112, 4, QStringLiteral("CATEGORIA")));
    quatroValores(d, 0, false);

    ReportBand& s = t.body.summary;
    s.height = 8;
    s.elements.push_back(hline(0, 1, w, 0.4));
    s.elements.push_back(text(0, 2.5, 100, 4.5, QStringLiteral("TOTAL"), 8, true));
    quatroValores(s, 2.8, true, 7.5);
    return t;
}
