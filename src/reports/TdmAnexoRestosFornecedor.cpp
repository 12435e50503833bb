#include "reports/TdmAnexoRestosFornecedor.h"

#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"

using namespace ReportElements;

namespace {
const double kValores[5] = {156, 180.5, 205, 229.5, 254};
constexpr double kLarguraValor = 23;
} // namespace

void TdmAnexoRestosFornecedor::consulta(Report& report)
{
    consultaRestos(report, QStringLiteral("SELECT   R.PKEMP,   COALESCE(C.NOME, 'CREDOR NÃO CADASTRADO') AS FORNECEDOR,   A.NEMPG,   A.DATAE"),
                   QStringLiteral(" AND ((COALESCE(B.EXTRA, 'N') = 'N') OR (B.EXTRA = 'S' AND B.BALCO LIKE '3211%')) "),
                   QStringLiteral("X.FORNECEDOR"));
}

ReportTemplate TdmAnexoRestosFornecedor::layoutPadrao() const
{
    ReportTemplate t = layoutComCabecalho(titulo(), true);
    const double w = t.contentRectMm().width();
    ReportBand& ch = t.body.columnHeader;
    ch.height = 10;
    ch.elements.push_back(text(0, 4.5, 100, 4, QStringLiteral("Nome do Credor"), 7, true));
    ch.elements.push_back(text(101, 4.5, 15, 4, QStringLiteral("Nº Emp."), 7, true));
    ch.elements.push_back(text(117, 0.5, 18, 4, QStringLiteral("Data do"), 7, true));
    ch.elements.push_back(text(117, 4.5, 18, 4, QStringLiteral("Empenho"), 7, true));
    titulosValores(ch, kValores, kLarguraValor, 0.5);
    ch.elements.push_back(hline(0, 9.2, w, 0.3));
    grupoSemEntidade(t);

    ReportBand& d = t.body.detail;
    d.height = 4;
    d.elements.push_back(field(0, 0, 100, 4, QStringLiteral("FORNECEDOR")));
    d.elements.push_back(field(101, 0, 15, 4, QStringLiteral("NEMPG")));
    d.elements.push_back(field(117, 0, 18, 4, QStringLiteral("DATAE"), 7, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")));
    cincoValores(d, kValores, kLarguraValor, 0, false, true);

    ReportBand& s = t.body.summary;
    s.height = 8;
    s.elements.push_back(hline(0, 1, w, 0.4));
    linhaTotal(s, QStringLiteral("Total Geral"), 0, kValores, kLarguraValor, 2.5, 8, 7.5);
    return t;
}
