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
    //
    // The issues are grouped once, by month, plate and vehicle record:
    // the month's first and last readings are the least and the greatest
    // of a text made of the issue's day and time (a timestamp of fixed
    // width) and its reading (eleven digits), with the reading before the
    // first one after it, so that no window sorts the period's issues.
    // The vehicle's own columns (model, make, fuel, state) are joined to
    // the grouped rows, one per vehicle and month, not carried with every
    // issue.
    SqlParams p;
    const QString chave = QStringLiteral("CAST(CAST(W.DTPAG AS TIMESTAMP) AS VARCHAR(24)) || LPAD(W.KM, 11, '0')");
    QString sql = QStringLiteral("SELECT G.EXERCICIO, G.MES,");
    sql += colunasVeiculo(QStringLiteral("G"));
    sql += QStringLiteral(", VM.DESCRICAO_MAR AS MARCA, V.CILINDRADAS,"
                          " CASE WHEN G.TIPOCOMB_MIN = G.TIPOCOMB_MAX THEN ");
    sql += nomeCombustivel(QStringLiteral("G.TIPOCOMB_MIN"), false) + QStringLiteral(" ELSE COALESCE(");
    sql += nomeCombustivel(QStringLiteral("V.COMBUSTIVEL"), true)
           + QStringLiteral(", IIF(V.PK_VEICULO IS NULL, NULL, 'Diversos')) END AS COMBUSTIVEL,");
    sql += QStringLiteral(
        " CASE WHEN V.PK_VEICULO IS NULL THEN NULL"
        "      WHEN COALESCE(V.INATIVO, '0') = '1' THEN 'Inativo'"
        "      WHEN COALESCE(V.BAIXADO, 'N') = 'S' THEN 'Baixado' ELSE 'Ativo' END AS SITUACAO,"
        // The month starts at the reading before its first one, else at
        // the vehicle's starting odometer.
        " CASE WHEN G.LEITURA = 1 THEN COALESCE(G.KM_ANTERIOR, V.KMINICIAL) END AS KMINICIAL,"
        " G.KMFINAL, G.QTD_ABASTECIDA, G.RESPONSAVEL_PREENCHIMENTO FROM ("
        "SELECT W.EXERCICIO, W.MES, W.PLACA, W.PK_VEICULO, MIN(W.TIPOCOMB) AS TIPOCOMB_MIN,"
        " MAX(W.TIPOCOMB) AS TIPOCOMB_MAX, MAX(W.LEITURA) AS LEITURA,"
        " CAST(NULLIF(SUBSTRING(MIN(CASE WHEN W.LEITURA = 1 THEN %1 || COALESCE(LPAD(W.KM_ANTERIOR, 11, '0'), '') END)"
        "   FROM 36), '') AS INTEGER) AS KM_ANTERIOR,"
        " CAST(SUBSTRING(MAX(CASE WHEN W.LEITURA = 1 THEN %1 END) FROM 25 FOR 11) AS INTEGER) AS KMFINAL,"
        " COALESCE(SUM(W.QUAN2), 0) AS QTD_ABASTECIDA,"
        // Everyone who filled in a requisition of the vehicle's month, one
        // name a line (made into a list once each below).
        " CAST(LIST(DISTINCT TRIM(W.RESPONSA), ASCII_CHAR(10)) AS VARCHAR(4000)) AS RESPONSAVEL_PREENCHIMENTO FROM ("
        "SELECT EXTRACT(YEAR FROM R.DTPAG) AS EXERCICIO, EXTRACT(MONTH FROM R.DTPAG) AS MES, R.DTPAG,"
        " VP.PK_VEICULO, NULLIF(TRIM(IR.PLACA), '') AS PLACA,"
        " CASE WHEN C.TIPOPRO = 'C' THEN TRIM(C.TIPOCOMB) END AS TIPOCOMB,"
        " CASE WHEN %2 THEN 1 ELSE 0 END AS LEITURA, IR.KM, KA.KM_ANTERIOR,"
        " CASE WHEN C.TIPOPRO = 'C' THEN IR.QUAN2 END AS QUAN2, R.RESPONSA"
        " FROM ICADREQ IR"
        " INNER JOIN REQUI R ON R.PK_REQUI = IR.FK_REQUI")
               .arg(chave, leitura(QStringLiteral("IR"), QStringLiteral("R")));
    sql += juncaoProduto(QStringLiteral("IR"), QStringLiteral("C"));
    sql += escolhaVeiculo();
    sql += juncaoLeituraAnterior();
    sql += QStringLiteral(" WHERE");
    sql += itensDaFrota();
    sql += filtro.sql(QStringLiteral("R.DTPAG"), p);
    sql += QStringLiteral(
        ") W GROUP BY W.EXERCICIO, W.MES, W.PLACA, W.PK_VEICULO) G"
        " LEFT JOIN VEICULO V ON V.PK_VEICULO = G.PK_VEICULO"
        " LEFT JOIN VEICULO_MARCA VM ON VM.CODIGO_MAR = V.CODIGO_MARCA_VEI AND VM.CODIGO_TIP_MAR = V.CODIGO_TIPO_VEI"
        " ORDER BY VEICULO");
    ClientDataSet& t = report.setQuery(QString(), m_host, sql, p, {campoMesAno()});
    // A row names its month's fillers; the table's foot names everyone who
    // filled in any of its rows, each person once.
    QStringList todos;
    for (t.first(); !t.eof(); t.next()) {
        const QStringList nomes = t.value(QStringLiteral("RESPONSAVEL_PREENCHIMENTO")).asString().split(u'\n');
        todos << nomes;
        const QString linha = nomesUmaVez(nomes);
        t.edit();
        t.setValue(QStringLiteral("RESPONSAVEL_PREENCHIMENTO"), linha.isEmpty() ? DbValue() : DbValue(linha));
        t.post();
    }
    report.setVariable(QStringLiteral("RESPONSAVEIS_PREENCHIMENTO"), nomesUmaVez(todos));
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
    // Who filled the controls in, under the table's last row: a page's
    // foot would name only its own last row's filler.
    t.body.summary.height = 7;
    linhaResponsavel(t.body.summary, w, 0.5, true, QStringLiteral("${RESPONSAVEIS_PREENCHIMENTO}"));
    return t;
}
