#include "reports/TDMQuadroIII.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"

using namespace ReportElements;

void TDMQuadroIII::consulta(Report& report, const FleetFilter& filtro)
{
    // One row per fuel and month of entry, made of the entries the
    // conditions select (the entity's, the period's).
    SqlParams p;
    QString sql = QStringLiteral(
        "SELECT X.EXERCICIO, X.MES, X.COMBUSTIVEL, COALESCE(SUM(X.QUAN1), 0) AS QTD_ADQUIRIDA,"
        " COALESCE(SUM(X.VATO1), 0) AS VALOR, MIN(X.RESPONSA) AS RESPONSAVEL_PREENCHIMENTO FROM ("
        "SELECT EXTRACT(YEAR FROM R.DATAE) AS EXERCICIO, EXTRACT(MONTH FROM R.DATAE) AS MES, ");
    sql += nomeCombustivel(QStringLiteral("C.TIPOCOMB"), false) + QStringLiteral(" AS COMBUSTIVEL,");
    sql += QStringLiteral(
        " IR.QUAN1, IR.VATO1, R.RESPONSA"
        " FROM ICADREQ IR"
        " INNER JOIN REQUI R ON R.PK_REQUI = IR.FK_REQUI");
    sql += juncaoProduto(QStringLiteral("IR"), QStringLiteral("C"));
    sql += QStringLiteral(" WHERE R.ENTR = 'S' AND C.TIPOPRO = 'C'");
    // The fuel bought is dated and grouped by its entry date (DATAE): the
    // month and the period are read on it, not on the posting date, so that
    // a purchase never prints under another month than the one asked for.
    sql += filtro.sql(QStringLiteral("R.DATAE"), p);
    sql += QStringLiteral(") X GROUP BY X.EXERCICIO, X.MES, X.COMBUSTIVEL");
    ClientDataSet& t = report.setQuery(QString(), m_host, sql, p, {campoMesAno()});
    t.setIndexFieldNames(QStringLiteral("RESPONSAVEL_PREENCHIMENTO;EXERCICIO;MES;COMBUSTIVEL"));
}

ReportTemplate TDMQuadroIII::layoutPadrao() const
{
    ReportTemplate t = layoutComCabecalho(titulo());
    const double w = t.contentRectMm().width();
    const QString q = QStringLiteral("#,0.00;(#,0.00)");

    ReportGroup responsavel;
    responsavel.field = QStringLiteral("RESPONSAVEL_PREENCHIMENTO");
    responsavel.keepTogether = true;
    ReportBand& h = responsavel.header;
    h.height = 7;
    h.elements.push_back(text(0, 2, 20, 4, QStringLiteral("Mês/Ano"), 7, true));
    h.elements.push_back(text(22, 2, 50, 4, QStringLiteral("Combustível"), 7, true));
    h.elements.push_back(text(80, 2, 45, 4, QStringLiteral("Quantidade Adquirida *"), 7, true, Qt::AlignRight));
    h.elements.push_back(text(130, 2, 45, 4, QStringLiteral("Valor"), 7, true, Qt::AlignRight));
    h.elements.push_back(hline(0, 6.5, w, 0.2));
    ReportBand& f = responsavel.footer;
    f.height = 9;
    linhaResponsavel(f, w, 0.5);
    t.body.groups = {responsavel};

    ReportBand& d = t.body.detail;
    d.height = 4;
    d.elements.push_back(field(0, 0, 20, 4, QStringLiteral("MES_ANO"), 7));
    d.elements.push_back(field(22, 0, 50, 4, QStringLiteral("COMBUSTIVEL"), 7));
    d.elements.push_back(field(80, 0, 45, 4, QStringLiteral("QTD_ADQUIRIDA"), 7, Qt::AlignRight, q));
    d.elements.push_back(field(130, 0, 45, 4, QStringLiteral("VALOR"), 7, Qt::AlignRight, q));

    t.pageFooter.height = 6;
    t.pageFooter.elements.push_back(text(0, 1.5, w, 4, QStringLiteral("* - Quantidade de combustível adiquirida no mês"), 6.5));
    return t;
}
