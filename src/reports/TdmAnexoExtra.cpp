#include "reports/TdmAnexoExtra.h"

#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"

using namespace ReportElements;

void valoresExtra(ReportBand& band, const QString& credito, double y, bool soma, double tamanho, const QString& saldo)
{
    const QString campos[] = {QStringLiteral("SALDO_INICIAL"), credito, QStringLiteral("DEBIT"), saldo};
    for (int i = 0; i < 4; ++i)
        band.elements.push_back(soma ? sum(TdmAnexoExtra::kValores[i], y, TdmAnexoExtra::kLarguraValor, 4, campos[i], tamanho)
                                     : money(TdmAnexoExtra::kValores[i], y, TdmAnexoExtra::kLarguraValor, 4, campos[i],
                                             tamanho));
}

void TdmAnexoExtra::consultaRazao(Report& report, const QString& colunas, const QString& colunaEntidade,
                                  const QString& final)
{
    SqlParams p{{QStringLiteral("INI"), DbValue(Tela.dtIni.toString(QStringLiteral("dd.MM.yyyy")))},
                {QStringLiteral("FIM"), DbValue(Tela.dtFim.toString(QStringLiteral("dd.MM.yyyy")))}};
    // A ledger row of an entity the register lacks is still money of the
    // consolidated print: it is kept, under a heading that says so. Each
    // row carries its place in the ledger (ORDEM_RAZAO): a sort by account
    // and date alone leaves the entries of one day in no fixed order.
    QString sql = colunas
                  + QStringLiteral(" FROM (SELECT L.*, ROW_NUMBER() OVER () AS ORDEM_RAZAO"
                                   " FROM RAZAO_EXTRA('%', '%', :INI, :FIM) L) A"
                                   " LEFT JOIN TABEMPRESA E ON A.EMPRESA = E.EMPRESA"
                                   " WHERE A.EXTRA IS NOT NULL ");
    sql += condicaoEntidade(colunaEntidade, p);
    sql += final;
    report.setQuery(QString(), m_host, sql, p);
}

QString TdmAnexoExtra::nomeEntidade()
{
    return QStringLiteral("COALESCE(E.NOME, 'ENTIDADE NÃO CADASTRADA')");
}

void TdmAnexoExtra::titulosValores(ReportBand& band, double y)
{
    const char* const nomes[] = {"Saldo Balanço", "Receitas", "Pagamentos", "Saldo Final"};
    for (int i = 0; i < 4; ++i)
        band.elements.push_back(text(kValores[i], y, kLarguraValor, 4, QString::fromUtf8(nomes[i]), 7, true, Qt::AlignRight));
}

void TdmAnexoExtra::consulta(Report& report)
{
    consultaRazao(report,
                  QStringLiteral("SELECT     A.EMPRESA, ") + nomeEntidade() + QStringLiteral(" AS NOME, A.EXTRA, A.TITCO AS DESCRICAO,"
                                 " SUM(A.SALDO_INICIAL) AS SALDO_INICIAL, SUM(A.CREDI) AS CREDIT, SUM(A.DEBIT) AS DEBIT,"
                                 " SUM(COALESCE(A.SALDO_INICIAL, 0) + COALESCE(A.CREDI, 0) - COALESCE(A.DEBIT, 0)) AS SALDO"),
                  QStringLiteral("A.EMPRESA"),
                  QStringLiteral(" GROUP BY A.EMPRESA, E.NOME, A.EXTRA, A.TITCO ORDER BY A.EMPRESA, A.TITCO"));
}

ReportTemplate TdmAnexoExtra::layoutPadrao() const
{
    ReportTemplate t = layoutComCabecalho(titulo(), true);
    const double w = t.contentRectMm().width();
    ReportBand& ch = t.body.columnHeader;
    ch.height = 6;
    ch.elements.push_back(text(0, 0.5, 15, 4, QStringLiteral("Ficha"), 7, true));
    ch.elements.push_back(text(16, 0.5, 130, 4, QStringLiteral("Descrição"), 7, true));
    titulosValores(ch, 0.5);
    ch.elements.push_back(hline(0, 5.2, w, 0.3));

    ReportGroup empresa;
    empresa.field = QStringLiteral("EMPRESA");
    empresa.header.height = 6;
    empresa.header.elements.push_back(field(0, 1, 15, 4, QStringLiteral("EMPRESA"), 8, Qt::AlignLeft, QStringLiteral("0000"), true));
    empresa.header.elements.push_back(text(16, 1, 130, 4, QStringLiteral("${NOME}${CONTINUACAO}"), 8, true));
    valoresExtra(empresa.header, QStringLiteral("CREDIT"), 1, true, 7.5);
    t.body.groups = {empresa};

    ReportBand& d = t.body.detail;
    d.height = 4;
    d.elements.push_back(field(0, 0, 15, 4, QStringLiteral("EXTRA"), 7, Qt::AlignLeft, QStringLiteral("0000")));
    d.elements.push_back(field(16, 0, 132, 4, QStringLiteral("DESCRICAO")));
    valoresExtra(d, QStringLiteral("CREDIT"), 0, false);

    ReportBand& s = t.body.summary;
    s.height = 8;
    s.elements.push_back(hline(0, 1, w, 0.4));
    s.elements.push_back(text(0, 2.5, 100, 4.5, QStringLiteral("TOTAL"), 8, true));
    valoresExtra(s, QStringLiteral("CREDIT"), 2.8, true, 7.5);
    return t;
}
