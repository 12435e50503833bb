#include "reports/TdmAnexoRestos.h"

#include "generation/SqlText.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"
#include "reports/TdmAnexoEmpenhos.h"

using namespace ReportElements;

ClientDataSet& TdmAnexoRestos::consultaRestos(Report& report, const QString& colunas, const QString& condicaoDotacao,
                                              const QString& ordem)
{
    // One day for every column: the host's balance and what was committed,
    // annulled, liquidated and paid up to it.
    const QDate dia = dataPosicao();
    SqlParams p{{QStringLiteral("DIA_SEGUINTE"), DbValue(dia.addDays(1))},
                {QStringLiteral("DATA"), DbValue(dia.toString(QStringLiteral("dd.MM.yyyy")))},
                {QStringLiteral("DATAINICIAL"), DbValue(inicioExercicio())}};
    // The amount committed is the commitment's with its reinforcements, of
    // which the host's balance is made; the balance is the host's own.
    QString sql = QStringLiteral("SELECT X.*, X.VALOR_REFORCADO AS EMPENHADO FROM (") + colunas
                  + QStringLiteral(", IIF(EMP.EMPRESA IS NULL, 1, 0) AS SEM_ENTIDADE,"
                                   " TRIM(IIF(EMP.EMPRESA IS NULL, '%1 - %2', '')) AS ENTIDADE_GRUPO,")
                        .arg(semEntidade(), semEntidadeDescricao())
                  + TdmAnexoEmpenhos::colunasValores(QStringLiteral("R"))
                  + QStringLiteral(", CAST(COALESCE(R.APAGAR, 0) AS NUMERIC(18,2)) AS APAGAR");
    // R: the host's commitments still to pay with their amounts.
    sql += QStringLiteral(" FROM ") + TdmAnexoEmpenhos::valoresDosEmpenhos(true)
           + QStringLiteral(" R INNER JOIN DESPES A ON A.PKEMP = R.PKEMP");
    sql += TdmAnexoEmpenhos::juncoes();
    // Every commitment dated up to that day, of this exercise or carried
    // over from an earlier one, whatever its own amount (a commitment of
    // 0,00 that its reinforcements keep to pay is one); not one of the
    // exercise that the files hold in none of them, the commitments file
    // refusing it as carried over by its appropriation's account
    // ({EMPENHO_DO_EXERCICIO_EM_RESTOS}).
    sql += QStringLiteral(" WHERE A.DATAE < :DIA_SEGUINTE AND NOT {EMPENHO_DO_EXERCICIO_EM_RESTOS:A,B} ");
    sql += condicaoDotacao;
    sql += condicaoVinculo(QStringLiteral("A"), p);
    sql += condicaoEntidade(QStringLiteral("B.EMPRESA"), p);
    sql += QStringLiteral(") X ORDER BY X.SEM_ENTIDADE, ") + ordem;
    // The appropriations' marks are read by the court files' rule pieces.
    return report.setQuery(QString(), m_host, withRulePieces(sql), p);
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
                   // Budget appropriations (or one the database lacks), as
                   // the court files tell them: a mark 'n' or blank is one,
                   // 's' is not.
                   QStringLiteral(" AND {DOTACAO_ORDINARIA:B} "),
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
    // year (9.999.999.999,99 in a bold total: kCincoValores).
    ch.elements.push_back(text(0, 4.5, 13, 4, QStringLiteral("Nº Emp."), 7, true));
    ch.elements.push_back(text(14, 0.5, 15, 4, QStringLiteral("Data do"), 7, true));
    ch.elements.push_back(text(14, 4.5, 15, 4, QStringLiteral("Empenho"), 7, true));
    ch.elements.push_back(text(30, 4.5, 23.5, 4, QStringLiteral("Função"), 7, true));
    ch.elements.push_back(text(54.5, 4.5, 19, 4, QStringLiteral("Nat. Despesa"), 7, true));
    ch.elements.push_back(text(74.5, 4.5, 54, 4, QStringLiteral("Nome do Credor"), 7, true));
    ch.elements.push_back(text(129, 4.5, 14, 4, QStringLiteral("Nº Licit."), 7, true));
    titulosValores(ch, kCincoValores, kLarguraCinco, 0.5);
    ch.elements.push_back(hline(0, 9.2, w, 0.3));
    grupoSemEntidade(t);

    ReportBand& d = t.body.detail;
    d.height = 4;
    d.elements.push_back(field(0, 0, 13, 4, QStringLiteral("NEMPG")));
    d.elements.push_back(field(14, 0, 15, 4, QStringLiteral("DATAE"), 7, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")));
    d.elements.push_back(field(30, 0, 23.5, 4, QStringLiteral("CFPRO")));
    d.elements.push_back(field(54.5, 0, 19, 4, QStringLiteral("CATEC")));
    d.elements.push_back(field(74.5, 0, 54, 4, QStringLiteral("FORNECEDOR")));
    d.elements.push_back(field(129, 0, 14, 4, QStringLiteral("LICITACAO")));
    cincoValores(d, kCincoValores, kLarguraCinco, 0, false, true);

    ReportBand& s = t.body.summary;
    s.height = 8;
    s.elements.push_back(hline(0, 1, w, 0.4));
    linhaTotal(s, QStringLiteral("Total Geral"), 0, kCincoValores, kLarguraCinco, 2.5, 8);
    return t;
}
