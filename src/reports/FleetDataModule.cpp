#include "reports/FleetDataModule.h"

#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"
#include "platform/report/ReportPresenter.h"
#include "shell/Funcoes.h"

using namespace ReportElements;

QString FleetFilter::sql(const QString& colunaPeriodo, SqlParams& params) const
{
    QString out;
    if (temPeriodo()) {
        out += QStringLiteral(" AND  ") + colunaPeriodo + QStringLiteral(" >= :DATA_INI ");
        out += QStringLiteral(" AND  ") + colunaPeriodo + QStringLiteral(" <= :DATA_FIM ");
        params.emplace_back(QStringLiteral("DATA_INI"), DbValue(dataIni));
        params.emplace_back(QStringLiteral("DATA_FIM"), DbValue(dataFim));
    } else if (mes >= 1 && mes <= 12) {
        out += QStringLiteral(" AND  EXTRACT( MONTH FROM R.DTLAN) = :MES");
        params.emplace_back(QStringLiteral("MES"), DbValue(mes));
    }
    if (empresa) {
        out += QStringLiteral(" AND  IR.EMPRESA = :EMPRESA");
        params.emplace_back(QStringLiteral("EMPRESA"), DbValue(*empresa));
    }
    return out;
}

FleetDataModule::FleetDataModule(Connection& host, const QString& className) : m_host(host), m_className(className) {}

FleetDataModule::~FleetDataModule() = default;

QString FleetDataModule::nomeCombustivel(const QString& coluna, bool comFlex)
{
    return QStringLiteral("CASE TRIM(") + coluna
           + QStringLiteral(") WHEN 'A' THEN 'Etanol' WHEN 'D' THEN 'Óleo Diesel' WHEN 'G' THEN 'Gasolina' ")
           + (comFlex ? QStringLiteral("WHEN 'F' THEN 'Flex' ") : QString()) + QStringLiteral("END");
}

void FleetDataModule::preparar(Report& report, const FleetFilter& filtro)
{
    QString exercicio, cliente;
    Query cli(m_host, QStringLiteral("select * from cadcli"));
    cli.open();
    if (!cli.eof()) {
        exercicio = cli.value(QStringLiteral("MEXER")).asString().trimmed();
        cliente = cli.value(QStringLiteral("CLNT1")).asString().trimmed();
    }
    cli.close();
    report.name = m_className.toUpper();
    consulta(report, filtro);
    report.setVariable(QStringLiteral("CLIENTE"), cliente);
    report.setVariable(QStringLiteral("EXERCICIO"), exercicio);
    report.setVariable(QStringLiteral("TITULO"), titulo());
}

void FleetDataModule::Imprimir(const FleetFilter& filtro, const ReportTemplate* layout)
{
    Report report(layout ? *layout : layoutPadrao());
    preparar(report, filtro);
    if (report.isEmpty()) {
        MensagemOK(QStringLiteral("Nenhuma informação para imprimir!"), MsgIcon::Warning);
        return;
    }
    reportPresenter().preview(report.render(titulo()));
}

ReportTemplate FleetDataModule::layoutComCabecalho(const QString& titulo)
{
    ReportTemplate t;
    t.name = titulo;
    t.page.margins = QMarginsF(10, 8, 10, 8);
    const double w = t.contentRectMm().width();
    ReportBand& h = t.pageHeader;
    h.height = 20;
    h.elements.push_back(text(0, 0, w, 5.5, QStringLiteral("${CLIENTE}"), 10, true, Qt::AlignHCenter));
    h.elements.push_back(memo(0, 7, w, 5, titulo, 9, true, Qt::AlignHCenter));
    h.elements.push_back(text(0, 13.5, 60, 4, QStringLiteral("Exercício: ${EXERCICIO}"), 8, true));
    h.elements.push_back(text(w - 45, 13.5, 45, 4, QStringLiteral("Página ${PAGE} de ${PAGES}"), 7, false, Qt::AlignRight));
    h.elements.push_back(hline(0, 18.5, w, 0.4));
    return t;
}
