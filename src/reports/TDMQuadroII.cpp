#include "reports/TDMQuadroII.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"

using namespace ReportElements;

void TDMQuadroII::consulta(Report& report, const FleetFilter& filtro)
{
    // One row per vehicle and month, made of the fuel issues the conditions
    // select (the entity's, the period's): the smallest and largest
    // odometer, the litres issued and who filled the control in. A vehicle
    // fuelled with more than one fuel in the month (a flex car) shows its
    // own fuel. Over a period of several months a vehicle has one row per
    // month, each headed by its month: the control is kept month by month,
    // as the fuel bought is (QUADRO III), and a month's odometer readings
    // are not run together with another's.
    SqlParams p;
    QString sql = QStringLiteral(
        "SELECT X.EXERCICIO, X.MES, X.VEICULO, X.MARCA, X.PLACA, X.CILINDRADAS,"
        " CASE WHEN MIN(X.TIPOCOMB) = MAX(X.TIPOCOMB) THEN MIN(X.NOME_COMBUSTIVEL) ELSE X.COMBUSTIVEL_VEICULO END"
        " AS COMBUSTIVEL, X.SITUACAO, MIN(X.KM) AS KMINICIAL, MAX(X.KM) AS KMFINAL,"
        " COALESCE(SUM(X.QUAN2), 0) AS QTD_ABASTECIDA, MIN(X.RESPONSA) AS RESPONSAVEL_PREENCHIMENTO FROM ("
        "select extract(year from R.DTPAG) as EXERCICIO, extract(month from R.DTPAG) as MES,"
        " V.PK_VEICULO, V.MODELO AS VEICULO, VM.DESCRICAO_MAR AS MARCA, IR.PLACA, V.CILINDRADAS, TRIM(C.TIPOCOMB) AS TIPOCOMB, ");
    sql += nomeCombustivel(QStringLiteral("C.TIPOCOMB"), false) + QStringLiteral(" AS NOME_COMBUSTIVEL, COALESCE(");
    sql += nomeCombustivel(QStringLiteral("V.COMBUSTIVEL"), true) + QStringLiteral(", 'Diversos') AS COMBUSTIVEL_VEICULO,");
    sql += QStringLiteral(
        " CASE WHEN COALESCE(V.INATIVO, '0') = '1' THEN 'Inativo'"
        "      WHEN COALESCE(V.BAIXADO, 'N') = 'S' THEN 'Baixado' ELSE 'Ativo' END AS SITUACAO,"
        " IR.KM, IR.QUAN2, R.RESPONSA"
        " FROM ICADREQ IR"
        " INNER JOIN REQUI R ON R.PK_REQUI = IR.FK_REQUI");
    sql += juncaoProduto(QStringLiteral("IR"), QStringLiteral("C"));
    sql += juncaoVeiculo();
    sql += QStringLiteral(
        " LEFT JOIN VEICULO_MARCA VM ON VM.CODIGO_MAR = V.CODIGO_MARCA_VEI AND VM.CODIGO_TIP_MAR = V.CODIGO_TIPO_VEI"
        " WHERE R.SAID = 'S' AND IR.PLACA IS NOT NULL AND IR.KM > 0 AND C.TIPOPRO = 'C'");
    sql += filtro.sql(QStringLiteral("R.DTPAG"), p);
    sql += QStringLiteral(
        ") X GROUP BY X.EXERCICIO, X.MES, X.PK_VEICULO, X.VEICULO, X.MARCA, X.PLACA, X.CILINDRADAS,"
        " X.COMBUSTIVEL_VEICULO, X.SITUACAO"
        " Order by X.VEICULO ");
    ClientDataSet& t = report.setQuery(QString(), m_host, sql, p, {campoMesAno()});
    t.setIndexFieldNames(QStringLiteral("VEICULO;PLACA;EXERCICIO;MES"));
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
        {"Mês/Ano", "MES_ANO", 0, 12, false},              {"Veículo - Modelo", "VEICULO", 13, 31, false},
        {"Marca", "MARCA", 45, 21, false},                 {"Placa", "PLACA", 67, 13, false},
        {"Cilindrada", "CILINDRADAS", 81, 15, true},       {"Combustível", "COMBUSTIVEL", 98, 17, false},
        {"Situação", "SITUACAO", 116, 12, false},          {"Km Inicial", "KMINICIAL", 129, 15, true},
        {"Km Final", "KMFINAL", 145, 15, true},            {"Quantidade abastecida", "QTD_ABASTECIDA", 161, 29, true},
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
