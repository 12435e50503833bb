#include "reports/TDMQuadroII.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"

using namespace ReportElements;

void TDMQuadroII::consulta(Report& report, const FleetFilter& filtro)
{
    // The plate's fuel issues in the same month as the row's.
    const QString mesmoMes = QStringLiteral(
        " FROM ICADREQ I2 INNER JOIN REQUI R2 ON R2.ID_REQUI = I2.ID_REQUI"
        " INNER JOIN CADEST C2 ON C2.CADPRO = I2.CADPRO"
        " WHERE I2.PLACA = V.PLACA AND R2.SAID = 'S' AND I2.KM > 0 AND C2.TIPOPRO = 'C'"
        " AND EXTRACT(YEAR FROM R2.DTPAG) = EXTRACT(YEAR FROM R.DTPAG)"
        " AND EXTRACT(MONTH FROM R2.DTPAG) = EXTRACT(MONTH FROM R.DTPAG)");
    SqlParams p;
    QString sql = QStringLiteral(
        "select distinct extract(year from R.DTPAG) as EXERCICIO, extract(month from R.DTPAG) as MES,"
        " V.MODELO AS VEICULO, VM.DESCRICAO_MAR AS MARCA, V.PLACA, V.CILINDRADAS, ");
    sql += nomeCombustivel(QStringLiteral("C.TIPOCOMB"), false) + QStringLiteral(" AS COMBUSTIVEL,");
    sql += QStringLiteral(
        " CASE WHEN COALESCE(V.INATIVO, '0') = '1' THEN 'Inativo'"
        "      WHEN COALESCE(V.BAIXADO, 'N') = 'S' THEN 'Baixado' ELSE 'Ativo' END AS SITUACAO,");
    sql += QStringLiteral(" COALESCE((SELECT MIN(I2.KM)") + mesmoMes + QStringLiteral("), V.KMINICIAL) AS KMINICIAL,");
    sql += QStringLiteral(" COALESCE((SELECT MAX(I2.KM)") + mesmoMes + QStringLiteral("), V.KMATUAL) AS KMFINAL,");
    sql += QStringLiteral(" COALESCE((SELECT SUM(I2.QUAN2)") + mesmoMes + QStringLiteral("), 0) AS QTD_ABASTECIDA,");
    sql += QStringLiteral(" (SELECT MIN(R2.RESPONSA)") + mesmoMes + QStringLiteral(") AS RESPONSAVEL_PREENCHIMENTO");
    sql += QStringLiteral(
        " FROM ICADREQ IR"
        " INNER JOIN REQUI R ON R.ID_REQUI = IR.ID_REQUI"
        " INNER JOIN VEICULO V ON V.PLACA = IR.PLACA"
        " INNER JOIN CADEST C ON C.CADPRO = IR.CADPRO"
        " LEFT JOIN VEICULO_MARCA VM ON VM.CODIGO_MAR = V.CODIGO_MARCA_VEI AND VM.CODIGO_TIP_MAR = V.CODIGO_TIPO_VEI"
        " WHERE R.SAID = 'S' AND IR.PLACA IS NOT NULL AND IR.KM > 0 AND C.TIPOPRO = 'C'");
    sql += filtro.sql(QStringLiteral("R.DTPAG"), p);
    sql += QStringLiteral(" Order by VEICULO ");
    ClientDataSet& t = report.setQuery(QString(), m_host, sql, p);
    t.setIndexFieldNames(QStringLiteral("VEICULO;PLACA"));
}

ReportTemplate TDMQuadroII::layoutPadrao() const
{
    ReportTemplate t = layoutComCabecalho(titulo());
    const double w = t.contentRectMm().width();
    struct Coluna {
        const char* titulo;
        const char* campo;
        double x, w;
        bool direita;
    };
    const Coluna cols[] = {
        {"Veículo - Modelo", "VEICULO", 0, 36, false},     {"Marca", "MARCA", 37, 24, false},
        {"Placa", "PLACA", 62, 14, false},                 {"Cilindrada", "CILINDRADAS", 77, 15, true},
        {"Combustível", "COMBUSTIVEL", 94, 19, false},     {"Situação", "SITUACAO", 114, 13, false},
        {"Km Inicial", "KMINICIAL", 128, 16, true},        {"Km Final", "KMFINAL", 145, 16, true},
        {"Quantidade abastecida", "QTD_ABASTECIDA", 162, 28, true},
    };
    ReportBand& ch = t.body.columnHeader;
    ch.height = 9;
    for (const Coluna& c : cols)
        ch.elements.push_back(memo(c.x, 0.5, c.w, 4, QString::fromUtf8(c.titulo), 6.5, true,
                                   c.direita ? Qt::AlignRight : Qt::AlignLeft));
    ch.elements.push_back(hline(0, 8.5, w, 0.3));
    ReportBand& d = t.body.detail;
    d.height = 4;
    for (const Coluna& c : cols)
        d.elements.push_back(field(c.x, 0, c.w, 4, QString::fromLatin1(c.campo), 6.5,
                                   c.direita ? Qt::AlignRight : Qt::AlignLeft,
                                   QString::fromLatin1(c.campo) == QLatin1String("QTD_ABASTECIDA")
                                       ? QStringLiteral("#,0.00;(#,0.00)")
                                       : QString()));
    t.pageFooter.height = 7;
    linhaResponsavel(t.pageFooter, w, 0.5);
    return t;
}
