#include "reports/TDMQuadroII.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"

using namespace ReportElements;

void TDMQuadroII::consulta(Report& report, const FleetFilter& filtro)
{
    // One row per vehicle and month, made of the issues QUADRO I prints
    // (the entity's, the period's): the odometer the month starts from (the
    // reading before its first one, as QUADRO I starts that item) and the
    // one it ends at (its last reading), the litres issued and who filled
    // the control in. A vehicle fuelled with more than one fuel in the month
    // (a flex car) shows its own fuel. Over a period of several months a
    // vehicle has one row per month, each headed by its month: the control
    // is kept month by month, as the fuel bought is (QUADRO III). The fuel
    // issued without a plate is one row per month, without an odometer.
    SqlParams p;
    QString sql = QStringLiteral(
        "SELECT X.EXERCICIO, X.MES, X.VEICULO, X.MARCA, X.PLACA, X.CILINDRADAS,"
        " CASE WHEN MIN(X.TIPOCOMB) = MAX(X.TIPOCOMB) THEN MIN(X.NOME_COMBUSTIVEL) ELSE X.COMBUSTIVEL_VEICULO END"
        " AS COMBUSTIVEL, X.SITUACAO, X.ORDEM_VEICULO, MAX(X.KM_INICIO) AS KMINICIAL, MAX(X.KM_FIM) AS KMFINAL,"
        " COALESCE(SUM(X.QUAN2), 0) AS QTD_ABASTECIDA, MIN(X.RESPONSA) AS RESPONSAVEL_PREENCHIMENTO FROM ("
        // The month's first and last readings of each vehicle: it starts
        // at the reading before its first one.
        "SELECT Y.*,"
        " CASE WHEN Y.PRIMEIRA = 1 AND Y.LEITURA = 1 THEN");
    sql += kmAnterior(QStringLiteral("Y.PLACA_ITEM"), QStringLiteral("Y.DTPAG"), QStringLiteral("Y.KM"),
                      QStringLiteral("Y.KM_VEICULO"));
    sql += QStringLiteral(
        " END AS KM_INICIO,"
        " CASE WHEN Y.ULTIMA = 1 AND Y.LEITURA = 1 THEN Y.KM END AS KM_FIM FROM ("
        "SELECT W.*,"
        " ROW_NUMBER() OVER (PARTITION BY W.EXERCICIO, W.MES, W.PLACA, W.PK_VEICULO"
        "   ORDER BY W.LEITURA DESC, W.DTPAG, W.KM) AS PRIMEIRA,"
        " ROW_NUMBER() OVER (PARTITION BY W.EXERCICIO, W.MES, W.PLACA, W.PK_VEICULO"
        "   ORDER BY W.LEITURA DESC, W.DTPAG DESC, W.KM DESC) AS ULTIMA FROM ("
        "select extract(year from R.DTPAG) as EXERCICIO, extract(month from R.DTPAG) as MES, R.DTPAG,"
        " V.PK_VEICULO, ");
    sql += colunasVeiculo();
    sql += QStringLiteral(", VM.DESCRICAO_MAR AS MARCA, V.CILINDRADAS,"
                          " CASE WHEN C.TIPOPRO = 'C' THEN TRIM(C.TIPOCOMB) END AS TIPOCOMB, ");
    sql += nomeCombustivel(QStringLiteral("CASE WHEN C.TIPOPRO = 'C' THEN C.TIPOCOMB END"), false)
           + QStringLiteral(" AS NOME_COMBUSTIVEL, COALESCE(");
    sql += nomeCombustivel(QStringLiteral("V.COMBUSTIVEL"), true)
           + QStringLiteral(", IIF(V.PK_VEICULO IS NULL, NULL, 'Diversos')) AS COMBUSTIVEL_VEICULO,");
    sql += QStringLiteral(
        " CASE WHEN V.PK_VEICULO IS NULL THEN NULL"
        "      WHEN COALESCE(V.INATIVO, '0') = '1' THEN 'Inativo'"
        "      WHEN COALESCE(V.BAIXADO, 'N') = 'S' THEN 'Baixado' ELSE 'Ativo' END AS SITUACAO,"
        " CASE WHEN IR.KM > 0 AND NULLIF(TRIM(IR.PLACA), '') IS NOT NULL THEN 1 ELSE 0 END AS LEITURA,"
        " IR.KM, IR.PLACA AS PLACA_ITEM, V.KMINICIAL AS KM_VEICULO,"
        " CASE WHEN C.TIPOPRO = 'C' THEN IR.QUAN2 END AS QUAN2, R.RESPONSA"
        " FROM ICADREQ IR"
        " INNER JOIN REQUI R ON R.PK_REQUI = IR.FK_REQUI");
    sql += juncaoProduto(QStringLiteral("IR"), QStringLiteral("C"));
    sql += juncaoVeiculo();
    sql += QStringLiteral(
        " LEFT JOIN VEICULO_MARCA VM ON VM.CODIGO_MAR = V.CODIGO_MARCA_VEI AND VM.CODIGO_TIP_MAR = V.CODIGO_TIPO_VEI"
        " WHERE");
    sql += itensDaFrota();
    sql += filtro.sql(QStringLiteral("R.DTPAG"), p);
    sql += QStringLiteral(
        ") W) Y) X GROUP BY X.EXERCICIO, X.MES, X.PK_VEICULO, X.VEICULO, X.MARCA, X.PLACA, X.CILINDRADAS,"
        " X.COMBUSTIVEL_VEICULO, X.SITUACAO, X.ORDEM_VEICULO"
        " Order by X.VEICULO ");
    ClientDataSet& t = report.setQuery(QString(), m_host, sql, p, {campoMesAno()});
    t.setIndexFieldNames(QStringLiteral("ORDEM_VEICULO;VEICULO;PLACA;EXERCICIO;MES"));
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
