/*
 * Builds the printed form of the error log in two halves. layout() describes the page and names
 * the columns and ${...} variables it shows; preparar() copies the log's rows into a table with
 * those columns and sets variables on the report. The halves meet only through these names, so a
 * column or variable renamed in one must be renamed in the other. The log is read, not changed.
 */
#include "generation/ErrorLogReport.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"
#include "platform/text/BrazilianFormat.h"

#include <algorithm>

using namespace ReportElements;

namespace ErrorLogReport {

ReportTemplate layout()
{
    ReportTemplate t;
    t.name = QStringLiteral("RELATORIO DE ERROS EXPORTAÇÃO SAGRES");
    t.page.margins = QMarginsF(10, 8, 10, 8);
    // Widths and right-hand positions below derive from this one, so the margins must be set
    // before it is taken.
    const double w = t.contentRectMm().width();

    ReportBand& h = t.pageHeader;
    h.height = 31;
    clientHeading(h, w, QStringLiteral("RELATORIO DE ERROS EXPORTAÇÃO SAGRES"));
    h.elements.push_back(text(0, 24.5, w / 2, 4, QStringLiteral("Período: ${PERIODO}"), 8, true));
    h.elements.push_back(text(w / 2, 24.5, w / 2, 4, QStringLiteral("Unidade Gestora: ${UNIDADE_GESTORA}"), 8, true,
                              Qt::AlignRight));
    h.elements.push_back(hline(0, 29.5, w, 0.4));

    ReportGroup arquivo;
    arquivo.field = QStringLiteral("ARQUIVO");
    arquivo.reprintHeader = true;
    arquivo.header.height = 8;
    arquivo.header.elements.push_back(text(0, 2, w - 40, 5, QStringLiteral("Arquivo: ${ARQUIVO}"), 9.5, true));
    // Made as a field with no column, then turned into a count. It takes the 40 at the right edge
    // that the title beside it leaves free.
    ReportElement quantos = ReportElements::field(w - 40, 2, 40, 5, QString(), 8, Qt::AlignRight);
    quantos.kind = ReportElementKind::Count;
    quantos.format = QStringLiteral("0 \"erro(s)\"");
    arquivo.header.elements.push_back(quantos);
    arquivo.header.elements.push_back(hline(0, 7.5, w, 0.3));
    arquivo.footer.height = 2;

    ReportGroup chave;
    // TIPO needs no group of its own: it is part of ARQUIVO's text, so a change of type already
    // changes the outer group's value.
    chave.field = QStringLiteral("ID");
    chave.keepTogether = true;
    chave.header.height = 7;
    chave.header.elements.push_back(box(0, 1, w, 5.5, 0.25));
    chave.header.elements.push_back(text(2, 1.5, 10, 4.5, QStringLiteral("Tipo:"), 8, true));
    chave.header.elements.push_back(ReportElements::field(12, 1.5, 70, 4.5, QStringLiteral("TIPO"), 8));
    chave.header.elements.push_back(text(84, 1.5, 8, 4.5, QStringLiteral("ID:"), 8, true));
    // Starting at 92 and w - 94 wide, it ends at w - 2, inside the box.
    chave.header.elements.push_back(ReportElements::field(92, 1.5, w - 94, 4.5, QStringLiteral("ID"), 8));
    chave.footer.height = 1.5;
    t.body.groups = {arquivo, chave};

    ReportBand& d = t.body.detail;
    // Two lines of 4, at 0.5 and 4.5, end at 8.5 within the band's 9.
    d.height = 9;
    d.elements.push_back(text(4, 0.5, 16, 4, QStringLiteral("Erro:"), 8, true));
    ReportElement erro = ReportElements::field(20, 0.5, w - 20, 4, QStringLiteral("ERRO"), 8);
    erro.wordWrap = true;
    d.elements.push_back(erro);
    d.elements.push_back(text(4, 4.5, 16, 4, QStringLiteral("Solução:"), 8, true));
    ReportElement solucao = ReportElements::field(20, 4.5, w - 20, 4, QStringLiteral("SOLUCAO"), 8);
    solucao.wordWrap = true;
    d.elements.push_back(solucao);

    t.pageFooter.height = 2;
    t.pageFooter.elements.push_back(hline(0, 1, w, 0.4));
    return t;
}

void preparar(Report& report, const ErrorLog& log, const ErrorLogRun& run, const ErrorLogClient& client)
{
    // A separate copy under the same name as the log's own table: STATUS is left out and ARQUIVO
    // added for the grouping.
    auto table = std::make_unique<ClientDataSet>(QStringLiteral("cdsXML_Erros"));
    table->setPlain(true);
    table->setFieldDefs({FieldDef::integer(QStringLiteral("SEQ")), FieldDef::text(QStringLiteral("ARQUIVO"), 80),
                         FieldDef::text(QStringLiteral("TIPO"), ErrorLog::TipoSize),
                         FieldDef::text(QStringLiteral("ID"), ErrorLog::IdSize),
                         FieldDef::text(QStringLiteral("ERRO"), ErrorLog::ErroSize),
                         FieldDef::memo(QStringLiteral("SOLUCAO"))});
    table->createDataSet();
    // In file order, and within a file each record's errors together, in
    // the order they were logged.
    const auto& rows = log.rows();
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorts positions, as the log's rows are const. SEQ compares as a number, so 9 comes before
    // 10; type and key compare with regard to case. Rows of one group end up adjacent, without
    // which a file's rows would be scattered among other files'.
    std::stable_sort(order.begin(), order.end(), [&rows](size_t a, size_t b) {
        const ErrorLogRow& x = rows[a];
        const ErrorLogRow& y = rows[b];
        if (x.seq != y.seq)
            return x.seq < y.seq;
        if (x.tipo != y.tipo)
            return x.tipo < y.tipo;
        return x.id < y.id;
    });
    for (size_t i : order) {
        const ErrorLogRow& r = rows[i];
        // The number is padded to at least two digits: 3 gives "03 - " and the type, while 100
        // stays whole. With a type of at most 60 characters the text fits the column's 80.
        const QString arquivo = QStringLiteral("%1 - %2").arg(r.seq, 2, 10, QLatin1Char('0')).arg(r.tipo.trimmed());
        // Values go by position, in the order of the field definitions above. Amounts and pointers
        // need no column, as the log writes them into the error's text.
        table->appendRecord({DbValue(r.seq), DbValue(arquivo), DbValue(r.tipo.trimmed()), DbValue(r.id.trimmed()),
                             DbValue(r.erro.trimmed()), DbValue(r.solucao)});
    }
    report.name = QStringLiteral("RELATORIO");
    // Ownership of the table passes to the report here, so it is filled first and not touched
    // afterwards.
    report.adoptData(QString(), std::move(table));
    report.setVariable(QStringLiteral("EXERCICIO"), run.exercicio);
    report.setVariable(QStringLiteral("CLIENTE"), client.nome);
    report.setVariable(QStringLiteral("ENDERECO"), client.endereco);
    report.setVariable(QStringLiteral("CNPJ"), client.cnpj);
    // A run whose first and last dates are equal shows that date once; otherwise both are shown,
    // joined by " a ".
    report.setVariable(QStringLiteral("PERIODO"),
                       run.dataInicial == run.dataFinal
                           ? BrazilianFormat::date(run.dataInicial)
                           : BrazilianFormat::date(run.dataInicial) + QStringLiteral(" a ")
                                 + BrazilianFormat::date(run.dataFinal));
    report.setVariable(QStringLiteral("UNIDADE_GESTORA"), run.unidadeGestora);
}

} // namespace ErrorLogReport
