#include "reports/TdmAnexoExtraDetalhes.h"

#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"

using namespace ReportElements;

void TdmAnexoExtraDetalhes::consulta(Report& report)
{
    // By entity first, so that each entity prints as one group. SALDO is
    // the ledger's running balance, which a total must not add up:
    // SALDO_MOVIMENTO is what each entry leaves (opening balance, receipts
    // less payments), whose sum is the account's final balance. The
    // entries of one day keep the ledger's own order (ORDEM_RAZAO, the
    // order the balance ran in), so the balance runs on without a jump.
    consultaRazao(report,
                  QStringLiteral("SELECT    A.EMPRESA, ") + nomeEntidade() + QStringLiteral(" AS NEMPRESA, A.EXTRA, A.BALCO, A.TITCO, A.DTLAN, A.NOME,"
                                 " A.SALDO_INICIAL, A.CREDI, A.DEBIT, A.SALDO,"
                                 " COALESCE(A.SALDO_INICIAL, 0) + COALESCE(A.CREDI, 0) - COALESCE(A.DEBIT, 0)"
                                 " AS SALDO_MOVIMENTO"),
                  QStringLiteral("A.EMPRESA"), QStringLiteral(" ORDER BY A.EMPRESA, A.BALCO, A.DTLAN, A.ORDEM_RAZAO"));
}

ReportTemplate TdmAnexoExtraDetalhes::layoutPadrao() const
{
    ReportTemplate t = layoutComCabecalho(titulo(), true);
    const double w = t.contentRectMm().width();
    ReportBand& ch = t.body.columnHeader;
    ch.height = 6;
    ch.elements.push_back(text(0, 0.5, 13, 4, QStringLiteral("Ficha"), 7, true));
    ch.elements.push_back(text(14, 0.5, 18, 4, QStringLiteral("Data Lanç"), 7, true));
    ch.elements.push_back(text(33, 0.5, 110, 4, QStringLiteral("Descrição"), 7, true));
    titulosValores(ch, 0.5);
    ch.elements.push_back(hline(0, 5.2, w, 0.3));

    ReportGroup empresa;
    empresa.field = QStringLiteral("EMPRESA");
    // A page that continues an entity or an account (an account of a few
    // hundred entries runs over several) starts under their headings again.
    empresa.reprintHeader = true;
    empresa.header.height = 6;
    empresa.header.elements.push_back(field(0, 1, 13, 4, QStringLiteral("EMPRESA"), 8, Qt::AlignLeft, QStringLiteral("0000"), true));
    empresa.header.elements.push_back(text(14, 1, 132, 4, QStringLiteral("${NEMPRESA}${CONTINUACAO}"), 8, true));
    valoresExtra(empresa.header, QStringLiteral("CREDI"), 1, true, 7.5, QStringLiteral("SALDO_MOVIMENTO"));

    ReportGroup conta;
    conta.field = QStringLiteral("BALCO");
    conta.keepTogether = true;
    conta.reprintHeader = true;
    conta.header.height = 5;
    conta.header.elements.push_back(text(4, 0.5, 142, 4, QStringLiteral("${BALCO} - ${TITCO}${CONTINUACAO}"), 7.5, true));
    valoresExtra(conta.header, QStringLiteral("CREDI"), 0.5, true, 7, QStringLiteral("SALDO_MOVIMENTO"));
    conta.footer.height = 1.5;
    t.body.groups = {empresa, conta};

    ReportBand& d = t.body.detail;
    d.height = 4;
    d.elements.push_back(field(0, 0, 13, 4, QStringLiteral("EXTRA"), 7, Qt::AlignLeft, QStringLiteral("0000")));
    d.elements.push_back(field(14, 0, 18, 4, QStringLiteral("DTLAN"), 7, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")));
    ReportElement nome = field(33, 0, 115, 4, QStringLiteral("NOME"));
    nome.wordWrap = true;
    d.elements.push_back(nome);
    valoresExtra(d, QStringLiteral("CREDI"), 0, false);

    ReportBand& s = t.body.summary;
    s.height = 8;
    s.elements.push_back(hline(0, 1, w, 0.4));
    s.elements.push_back(text(0, 2.5, 100, 4.5, QStringLiteral("TOTAL"), 8, true));
    valoresExtra(s, QStringLiteral("CREDI"), 2.8, true, 7.5, QStringLiteral("SALDO_MOVIMENTO"));
    return t;
}
