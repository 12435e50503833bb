#include "reports/TdmAnexoBens.h"

#include "generation/SqlText.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"

using namespace ReportElements;

void TdmAnexoBens::consulta(Report& report)
{
    // One line per asset incorporated in the period (and not written off
    // in it), with the amount its incorporations of the period add and the
    // date of the first of them. An asset whose department belongs to no
    // entity of the exercise (sector or department missing, or an entity
    // the exercise lacks) prints only in the consolidated annex, in its own
    // group after the others ("BENS MÓVEIS - SEM ENTIDADE").
    SqlParams p{{QStringLiteral("INI"), DbValue(Tela.dtIni)}, {QStringLiteral("DIASEGUINTE"), DbValue(dayAfter(Tela.dtFim))}};
    QString sql = QStringLiteral(
        "SELECT X.TIPO, MIN(X.DATA_MOV) AS DATA_MOV, X.BALCO_PAT, X.CODIGO_PAT_MOV, X.DISCR_PAT, X.CHAPA_PAT,"
        " SUM(X.VALOR_MOV) AS VALOR FROM ("
        "SELECT     TRIM(CASE SUBSTRING(P.BALCO_PAT FROM 1 FOR 4)"
        "   WHEN '3312' THEN 'BENS IMÓVEIS' ELSE 'BENS MÓVEIS' END"
        "   || IIF(EMP.EMPRESA IS NULL, ' - %1', '')) AS TIPO, IIF(EMP.EMPRESA IS NULL, 1, 0) AS SEM_ENTIDADE,"
        " M.DATA_MOV, P.BALCO_PAT, P.CODIGO_PAT AS CODIGO_PAT_MOV, P.DISCR_PAT, P.CHAPA_PAT,"
        " COALESCE(M.VALOR_MOV, 0) AS VALOR_MOV"
        " FROM PT_MOVBEM M"
        " INNER JOIN PT_CADPAT P ON P.CODIGO_PAT = M.CODIGO_PAT_MOV"
        " LEFT JOIN PT_CADPATS SP ON SP.CODIGO_SET = P.CODIGO_SET_ATU_PAT"
        " LEFT JOIN PT_CADPATD SD ON SD.CODIGO_DES = SP.CODIGO_DES_SET"
        " LEFT JOIN TABEMPRESA EMP ON EMP.EMPRESA = SD.EMPRESA_DES"
        " WHERE M.TIPO_MOV = 'A' AND M.DATA_MOV >= :INI AND M.DATA_MOV < :DIASEGUINTE"
        " AND NOT EXISTS (SELECT 1 FROM PT_MOVBEM B WHERE B.CODIGO_PAT_MOV = P.CODIGO_PAT AND B.TIPO_MOV = 'B'"
        "   AND B.DATA_MOV >= :INI AND B.DATA_MOV < :DIASEGUINTE) ")
                      .arg(semEntidade());
    sql += condicaoEntidade(QStringLiteral("SD.EMPRESA_DES"), p);
    sql += QStringLiteral(") X GROUP BY X.SEM_ENTIDADE, X.TIPO, X.BALCO_PAT, X.CODIGO_PAT_MOV, X.DISCR_PAT, X.CHAPA_PAT"
                          " ORDER BY X.SEM_ENTIDADE, 1, 2, 4");
    report.setQuery(QString(), m_host, sql, p);
}

ReportTemplate TdmAnexoBens::layoutPadrao() const
{
    ReportTemplate t = layoutComCabecalho(titulo(), true);
    const double w = t.contentRectMm().width();
    ReportBand& ch = t.body.columnHeader;
    ch.height = 6;
    ch.elements.push_back(text(0, 0.5, 200, 4, QStringLiteral("ESPECIFICAÇÃO DO BEM"), 7, true));
    ch.elements.push_back(text(205, 0.5, 30, 4, QStringLiteral("Data de Aquisição"), 7, true));
    ch.elements.push_back(text(240, 0.5, 37, 4, QStringLiteral("Valor"), 7, true, Qt::AlignRight));
    ch.elements.push_back(hline(0, 5.2, w, 0.3));

    ReportGroup tipo;
    tipo.field = QStringLiteral("TIPO");
    tipo.keepTogether = true;
    tipo.header.height = 6;
    tipo.header.elements.push_back(text(0, 1, 120, 4.5, QStringLiteral("${TIPO}${CONTINUACAO}"), 8, true));
    tipo.footer.height = 7;
    tipo.footer.elements.push_back(hline(200, 0.5, w - 200, 0.2));
    tipo.footer.elements.push_back(text(100, 1.5, 130, 4.5, QStringLiteral("TOTAL DO GRUPO: ${TIPO}"), 7.5, true,
                                        Qt::AlignRight));
    tipo.footer.elements.push_back(sum(240, 1.5, 37, 4.5, QStringLiteral("VALOR"), 7.5));
    t.body.groups = {tipo};

    ReportBand& d = t.body.detail;
    d.height = 4;
    ReportElement descricao = field(4, 0, 196, 4, QStringLiteral("DISCR_PAT"));
    descricao.wordWrap = true;
    d.elements.push_back(descricao);
    d.elements.push_back(field(205, 0, 30, 4, QStringLiteral("DATA_MOV"), 7, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")));
    d.elements.push_back(money(240, 0, 37, 4, QStringLiteral("VALOR"), 7, false, true));

    ReportBand& s = t.body.summary;
    s.height = 8;
    s.elements.push_back(hline(0, 1, w, 0.4));
    s.elements.push_back(text(0, 2.5, 100, 4.5, QStringLiteral("TOTAL GERAL"), 8, true));
    s.elements.push_back(sum(240, 2.5, 37, 4.5, QStringLiteral("VALOR"), 8));
    return t;
}
