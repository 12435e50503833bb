#include "reports/TdmAnexoRestos.h"

#include "generation/SqlText.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"
#include "reports/TdmAnexoEmpenhos.h"

using namespace ReportElements;

void TdmAnexoRestos::consultaRestos(Report& report, const QString& colunas, const QString& condicaoDotacao,
                                    const QString& ordem)
{
    // One day for every column: the host's balance and what was committed,
    // annulled, liquidated and paid up to it.
    const QDate dia = dataPosicao();
    SqlParams p{{QStringLiteral("DIASEGUINTE"), DbValue(dayAfter(dia))},
                {QStringLiteral("DATA"), DbValue(dia.toString(QStringLiteral("dd.MM.yyyy")))}};
    // The amount committed is the commitment's with its reinforcements, of
    // which the host's balance is made; the balance is the host's own.
    QString sql = QStringLiteral("SELECT X.*, X.VALOR_REFORCADO AS EMPENHADO FROM (") + colunas
                  + QStringLiteral(", IIF(EMP.EMPRESA IS NULL, 1, 0) AS SEM_ENTIDADE,"
                                   " TRIM(IIF(EMP.EMPRESA IS NULL, '%1 - %2', '')) AS ENTIDADE_GRUPO,")
                        .arg(semEntidade(), semEntidadeDescricao())
                  + TdmAnexoEmpenhos::colunasValores(QStringLiteral("A"))
                  + QStringLiteral(", CAST(COALESCE(R.APAGAR, 0) AS NUMERIC(18,2)) AS APAGAR");
    sql += QStringLiteral(" FROM CALCULA_APAGAR(:DATA) R INNER JOIN DESPES A ON A.PKEMP = R.PKEMP");
    sql += TdmAnexoEmpenhos::juncoes();
    // Every commitment dated up to that day, of this exercise or carried
    // over from an earlier one.
    sql += QStringLiteral(" WHERE A.DATAE < :DIASEGUINTE AND A.VADEM > 0 ");
    sql += condicaoDotacao;
    sql += condicaoVinculo(QStringLiteral("A"), p);
    sql += condicaoEntidade(QStringLiteral("B.EMPRESA"), p);
    sql += QStringLiteral(") X ORDER BY X.SEM_ENTIDADE, ") + ordem;
    report.setQuery(QString(), m_host, sql, p);
}

QString TdmAnexoRestos::referencia() const
{
    return QStringLiteral("POSIÇÃO EM ") + dataTexto(dataPosicao());
}

void TdmAnexoRestos::consulta(Report& report)
{
    consultaRestos(report,
                   QStringLiteral("SELECT   R.PKEMP,   A.NEMPG,   A.DATAE,   COALESCE(A.CFPRO_ANT, B.CFPRO) AS CFPRO,"
                                  " COALESCE(A.CODLO_ANT, B.CODLO) AS CODLO, B.PROJATIV,"
                                  " COALESCE(A.CATEC_ANT, A.CATEC) AS CATEC, COALESCE(C.NOME, 'CREDOR NÃO CADASTRADO') AS FORNECEDOR,"
                                  " A.PROCLIC AS LICITACAO"),
                   QStringLiteral(" AND (COALESCE(B.EXTRA, 'N') = 'N') "),
                   QStringLiteral("X.CODLO, X.PROJATIV, X.CATEC, X.DATAE, X.NEMPG"));
}

void TdmAnexoRestos::grupoSemEntidade(ReportTemplate& t)
{
    ReportGroup g;
    g.field = QStringLiteral("SEM_ENTIDADE");
    // Only the rows of no entity have a heading: the entities' rows start
    // under the column headings, without a blank line.
    g.header.height = 4.5;
    g.header.omitWhenBlank = true;
    g.header.elements.push_back(text(0, 0.5, 200, 4, QStringLiteral("${ENTIDADE_GRUPO}"), 7.5, true));
    t.body.groups = {g};
}

ReportTemplate TdmAnexoRestos::layoutPadrao() const
{
    ReportTemplate t = layoutComCabecalho(titulo(), true);
    const double w = t.contentRectMm().width();
    ReportBand& ch = t.body.columnHeader;
    ch.height = 10;
    // The texts' columns leave the five amounts the room of a capital's
    // year (999.999.999,99 in a bold total).
    ch.elements.push_back(text(0, 4.5, 14, 4, QStringLiteral("Nº Emp."), 7, true));
    ch.elements.push_back(text(15, 0.5, 16, 4, QStringLiteral("Data do"), 7, true));
    ch.elements.push_back(text(15, 4.5, 16, 4, QStringLiteral("Empenho"), 7, true));
    ch.elements.push_back(text(32, 4.5, 26, 4, QStringLiteral("Função"), 7, true));
    ch.elements.push_back(text(59, 4.5, 20, 4, QStringLiteral("Nat. Despesa"), 7, true));
    ch.elements.push_back(text(80, 4.5, 58, 4, QStringLiteral("Nome do Credor"), 7, true));
    ch.elements.push_back(text(139, 4.5, 15, 4, QStringLiteral("Nº Licit."), 7, true));
    titulosValores(ch, kCincoValores, kLarguraCinco, 0.5);
    ch.elements.push_back(hline(0, 9.2, w, 0.3));
    grupoSemEntidade(t);

    ReportBand& d = t.body.detail;
    d.height = 4;
    d.elements.push_back(field(0, 0, 14, 4, QStringLiteral("NEMPG")));
    d.elements.push_back(field(15, 0, 16, 4, QStringLiteral("DATAE"), 7, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")));
    d.elements.push_back(field(32, 0, 26, 4, QStringLiteral("CFPRO")));
    d.elements.push_back(field(59, 0, 20, 4, QStringLiteral("CATEC")));
    d.elements.push_back(field(80, 0, 58, 4, QStringLiteral("FORNECEDOR")));
    d.elements.push_back(field(139, 0, 15, 4, QStringLiteral("LICITACAO")));
    cincoValores(d, kCincoValores, kLarguraCinco, 0, false, true);

    ReportBand& s = t.body.summary;
    s.height = 8;
    s.elements.push_back(hline(0, 1, w, 0.4));
    linhaTotal(s, QStringLiteral("Total Geral"), 0, kCincoValores, kLarguraCinco, 2.5, 8);
    return t;
}
