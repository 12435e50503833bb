#include "reports/TdmAnexoRestosFornecedor.h"

#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"
#include "reports/TdmAnexoEmpenhos.h"

using namespace ReportElements;

namespace {
const double kValores[5] = {156, 180.5, 205, 229.5, 254};
constexpr double kLarguraValor = 23;
} // namespace

void TdmAnexoRestosFornecedor::consulta(Report& report)
{
    SqlParams p{{QStringLiteral("MES"), DbValue(mesReferencia())},
                {QStringLiteral("DATA"), DbValue(Tela.dtFim.toString(QStringLiteral("dd.MM.yyyy")))}};
    QString sql = QStringLiteral(
        "SELECT X.*, CAST(X.VALOR_REFORCADO - X.ANULADO - X.PAGO AS NUMERIC(18,2)) AS APAGAR FROM ("
        "SELECT   R.PKEMP,   C.NOME AS FORNECEDOR,   R.NEMPG,   A.DATAE, COALESCE(R.VADEM, 0) AS EMPENHADO,");
    sql += TdmAnexoEmpenhos::colunasValores(QStringLiteral("A"));
    sql += QStringLiteral(
        " FROM CALCULA_APAGAR(:DATA) R"
        " INNER JOIN DESPES A ON A.PKEMP = R.PKEMP"
        " INNER JOIN DESDIS B ON B.FICHA = A.FICHA"
        " INNER JOIN DESFOR C ON C.CODIF = A.CODIF"
        " INNER JOIN TABUNIDADE D ON D.PODER = B.PODER AND D.ORGAO = B.ORGAO AND D.UNIDADE = B.UNIDADE"
        " INNER JOIN TABPROJATIV E ON E.PROJATIV = B.PROJATIV"
        " WHERE EXTRACT(MONTH FROM A.DATAE) <= :MES AND A.VADEM > 0"
        " AND ((B.EXTRA = 'N') OR (B.EXTRA = 'S' AND B.BALCO LIKE '3211%')) ");
    sql += condicaoVinculo(QStringLiteral("A"), p);
    sql += condicaoEntidade(QStringLiteral("B.EMPRESA"), p);
    sql += QStringLiteral(") X ORDER BY X.FORNECEDOR");
    report.setQuery(QString(), m_host, sql, p);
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
    ch.elements.push_back(text(kValores[0], 0.5, kValores[3] + kLarguraValor - kValores[0], 4, QStringLiteral("Valor"), 7,
                               true, Qt::AlignHCenter));
    const char* const nomes[] = {"Empenhado", "Anulado", "Liquidado", "Pago"};
    for (int i = 0; i < 4; ++i)
        ch.elements.push_back(text(kValores[i], 4.5, kLarguraValor, 4, QString::fromUtf8(nomes[i]), 7, true, Qt::AlignRight));
    ch.elements.push_back(text(kValores[4], 0.5, kLarguraValor, 4, QStringLiteral("Saldo"), 7, true, Qt::AlignRight));
    ch.elements.push_back(text(kValores[4], 4.5, kLarguraValor, 4, QStringLiteral("à Pagar"), 7, true, Qt::AlignRight));
    ch.elements.push_back(hline(0, 9.2, w, 0.3));

    ReportBand& d = t.body.detail;
    d.height = 4;
    d.elements.push_back(field(0, 0, 100, 4, QStringLiteral("FORNECEDOR")));
    d.elements.push_back(field(101, 0, 15, 4, QStringLiteral("NEMPG")));
    d.elements.push_back(field(117, 0, 18, 4, QStringLiteral("DATAE"), 7, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")));
    cincoValores(d, kValores, kLarguraValor, 0, false, true);

    ReportBand& s = t.body.summary;
    s.height = 8;
    s.elements.push_back(hline(0, 1, w, 0.4));
    s.elements.push_back(text(0, 2.5, 100, 4.5, QStringLiteral("Total Geral"), 8, true));
    cincoValores(s, kValores, kLarguraValor, 2.8, true, false, 7.5);
    return t;
}
