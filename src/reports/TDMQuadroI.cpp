#include "reports/TDMQuadroI.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"

#include <map>

using namespace ReportElements;

void TDMQuadroI::consulta(Report& report, const FleetFilter& filtro)
{
    // One row per item issued to a vehicle (or fuel issued without a
    // plate). An item with an odometer reading runs from the reading
    // before it; an item without one, or without a plate, shows no
    // odometer.
    SqlParams p;
    QString sql = QStringLiteral("select");
    sql += colunasVeiculo();
    sql += QStringLiteral(
        ", V.POTENCIA, V.CILINDRADAS, V.LOTACAO, VM.DESCRICAO_MAR as MARCA,"
        " V.ANO, V.RENAVAM, V.AQUISICAO, R.DTPAG AS DATA, ");
    sql += nomeCombustivel(QStringLiteral("V.COMBUSTIVEL"), true) + QStringLiteral(" AS COMBUSTIVEL,");
    sql += QStringLiteral(
        " (SELECT FIRST 1 PT.NOTA_PAT FROM PT_CADPAT PT WHERE PT.CODIGO_PAT = V.CODIGO_BEM_PAR) AS NF,"
        " CASE WHEN %1 THEN COALESCE(KA.KM_ANTERIOR, V.KMINICIAL) END AS KMINICIAL,"
        " CASE WHEN %1 THEN IR.KM END AS KMFINAL,"
        " CASE WHEN C.TIPOPRO = 'C' THEN COALESCE(IR.QUAN2, 0) ELSE 0 END AS QTD_ABASTECIDA,"
        " CASE WHEN C.TIPOPRO = 'N' THEN COALESCE(IR.VATO2, 0) ELSE 0 END AS PNEUS_SUBSTITUIDOS,"
        " CASE WHEN C.TIPOPRO = 'E' THEN COALESCE(IR.VATO2, 0) ELSE 0 END AS PECAS_APLICADAS,"
        " CASE WHEN C.TIPOPRO = 'S' THEN COALESCE(IR.VATO2, 0) ELSE 0 END AS SERVICO_REALIZADOS,"
        // Room for the names of everyone who filled the vehicle's
        // requisitions in (quemPreencheu).
        " CAST(R.RESPONSA AS VARCHAR(2000)) AS RESPONSAVEL_PREENCHIMENTO"
        " FROM ICADREQ IR"
        " INNER JOIN REQUI R ON R.PK_REQUI = IR.FK_REQUI")
               .arg(leitura(QStringLiteral("IR"), QStringLiteral("R")));
    sql += juncaoProduto(QStringLiteral("IR"), QStringLiteral("C"));
    sql += juncaoVeiculo();
    // The odometer before an item with a reading, else the vehicle's
    // initial one.
    sql += juncaoLeituraAnterior();
    sql += QStringLiteral(
        " LEFT JOIN VEICULO_MARCA VM ON VM.CODIGO_MAR = V.CODIGO_MARCA_VEI AND VM.CODIGO_TIP_MAR = V.CODIGO_TIPO_VEI"
        " WHERE");
    sql += itensDaFrota();
    sql += filtro.sql(QStringLiteral("R.DTPAG"), p);
    ClientDataSet& t = report.setQuery(QString(), m_host, sql, p);
    quemPreencheu(t);
    // Each vehicle's items together in date order, whoever filled its
    // requisitions in, so that a vehicle prints as one group (one box); the
    // plates without a record and the fuel issued without a plate after
    // the vehicles.
    t.setIndexFieldNames(QStringLiteral("ORDEM_VEICULO;PLACA;DATA;KMFINAL"));
}

void TDMQuadroI::quemPreencheu(ClientDataSet& t)
{
    // Every name that filled in a requisition of the vehicle (its plate;
    // the fuel issued without a plate is one group), each person once.
    auto chave = [&t]() {
        const DbValue& placa = t.value(QStringLiteral("PLACA"));
        return placa.isNull() ? QString() : placa.asString().trimmed();
    };
    std::map<QString, QStringList> nomes;
    for (t.first(); !t.eof(); t.next())
        nomes[chave()] << t.value(QStringLiteral("RESPONSAVEL_PREENCHIMENTO")).asString();
    std::map<QString, QString> juntos;
    for (const auto& [placa, lista] : nomes)
        juntos[placa] = nomesUmaVez(lista);
    for (t.first(); !t.eof(); t.next()) {
        const QString& todos = juntos[chave()];
        if (t.value(QStringLiteral("RESPONSAVEL_PREENCHIMENTO")).asString() == todos)
            continue;
        t.edit();
        t.setValue(QStringLiteral("RESPONSAVEL_PREENCHIMENTO"), todos.isEmpty() ? DbValue() : DbValue(todos));
        t.post();
    }
    t.first();
}

ReportTemplate TDMQuadroI::layoutPadrao() const
{
    ReportTemplate t = layoutComCabecalho(titulo());
    const double w = t.contentRectMm().width();
    const QString q = QStringLiteral("#,0.00;(#,0.00)");

    ReportGroup veiculo;
    veiculo.field = QStringLiteral("PLACA");
    veiculo.keepTogether = true;
    veiculo.reprintHeader = true;
    ReportBand& h = veiculo.header;
    h.height = 27;
    h.elements.push_back(box(0, 1, w, 17, 0.2));
    auto par = [&h](double x, double y, double wl, double wv, const QString& rotulo, const QString& valor) {
        h.elements.push_back(text(x, y, wl, 4, rotulo, 7, true));
        h.elements.push_back(text(x + wl, y, wv, 4, valor, 7));
    };
    par(2, 2, 14, 66, QStringLiteral("Veículo:"), QStringLiteral("${VEICULO}${CONTINUACAO}"));
    par(84, 2, 16, 22, QStringLiteral("Potência:"), QStringLiteral("${POTENCIA}"));
    par(124, 2, 16, 22, QStringLiteral("Cilidrada:"), QStringLiteral("${CILINDRADAS}"));
    par(2, 6, 20, 60, QStringLiteral("Lotado em:"), QStringLiteral("${LOTACAO}"));
    par(84, 6, 12, 40, QStringLiteral("Marca:"), QStringLiteral("${MARCA}"));
    par(140, 6, 10, 20, QStringLiteral("Ano:"), QStringLiteral("${ANO}"));
    par(2, 10, 22, 58, QStringLiteral("Combustível:"), QStringLiteral("${COMBUSTIVEL}"));
    par(84, 10, 16, 40, QStringLiteral("Renavam:"), QStringLiteral("${RENAVAM}"));
    par(140, 10, 12, 36, QStringLiteral("Placa:"), QStringLiteral("${PLACA}"));
    par(2, 14, 32, 40, QStringLiteral("Data de Aquisição:"), QStringLiteral("${AQUISICAO}"));
    par(84, 14, 12, 40, QStringLiteral("NF º:"), QStringLiteral("${NF}"));
    const double cols[7] = {0, 22, 44, 66, 97, 128, 159};
    const double wc = 31;
    const char* const titulos[] = {"Data", "Km Inicial", "Km Final", "Quantidade Abastecida", "Pneus Substituídos",
                                   "Peças Aplicadas", "Serviços Realizados"};
    for (int i = 0; i < 7; ++i)
        h.elements.push_back(memo(cols[i], 19, i < 3 ? 21 : wc, 4, QString::fromUtf8(titulos[i]), 6.5, true,
                                  i == 0 ? Qt::AlignLeft : Qt::AlignRight));
    h.elements.push_back(hline(0, 26.5, w, 0.2));
    veiculo.footer.height = 8;
    linhaResponsavel(veiculo.footer, w, 0.5, true);
    t.body.groups = {veiculo};

    ReportBand& d = t.body.detail;
    d.height = 4;
    d.elements.push_back(field(cols[0], 0, 21, 4, QStringLiteral("DATA"), 7, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")));
    d.elements.push_back(field(cols[1], 0, 21, 4, QStringLiteral("KMINICIAL"), 7, Qt::AlignRight));
    d.elements.push_back(field(cols[2], 0, 21, 4, QStringLiteral("KMFINAL"), 7, Qt::AlignRight));
    d.elements.push_back(field(cols[3], 0, wc, 4, QStringLiteral("QTD_ABASTECIDA"), 7, Qt::AlignRight, q));
    d.elements.push_back(field(cols[4], 0, wc, 4, QStringLiteral("PNEUS_SUBSTITUIDOS"), 7, Qt::AlignRight, q));
    d.elements.push_back(field(cols[5], 0, wc, 4, QStringLiteral("PECAS_APLICADAS"), 7, Qt::AlignRight, q));
    d.elements.push_back(field(cols[6], 0, wc, 4, QStringLiteral("SERVICO_REALIZADOS"), 7, Qt::AlignRight, q));
    return t;
}
