#include "reports/SagresListingReport.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"
#include "reports/SagresAnswerLoader.h"

#include <QFontMetricsF>
#include <algorithm>

using namespace ReportElements;

namespace {

constexpr double kFonte = 7;         // points, the rows
constexpr double kFonteTitulos = 7;  // the column headings
constexpr double kLinha = 3.8;       // mm, one printed line

// Millimetres a text takes in the report's font.
double largura(const QString& texto, double pontos, bool negrito)
{
    ReportFont f;
    f.size = pontos;
    f.bold = negrito;
    return QFontMetricsF(reportQFont(f)).horizontalAdvance(texto) / kReportUnitsPerMm;
}

// A sample of what a field holds at the least (never cut) and usually.
QString amostraMinima(const SagresField* f)
{
    if (!f)
        return QStringLiteral("00");
    switch (f->kind) {
    case SagresFieldKind::Text: return QString(std::min(f->width, 12), QLatin1Char('0'));
    case SagresFieldKind::Integer: return QStringLiteral("0000000000");
    case SagresFieldKind::Currency: return QStringLiteral("00.000.000,00");
    case SagresFieldKind::Date: return QStringLiteral("00/00/0000");
    case SagresFieldKind::Nested: break;
    }
    return QString();
}

QString amostraUsual(const SagresField* f)
{
    if (f && f->kind == SagresFieldKind::Text)
        return QString(std::min(f->width, 40), QLatin1Char('0'));
    return amostraMinima(f);
}

struct Coluna {
    const SagresReportColumn* spec = nullptr;
    std::vector<const SagresField*> campos; // nullptr where the listing has no such field
    double x = 0;
    double w = 0;
};

bool aDireita(const Coluna& c)
{
    return c.campos.size() == 1 && c.campos.front()
           && (c.campos.front()->kind == SagresFieldKind::Integer
               || c.campos.front()->kind == SagresFieldKind::Currency);
}

// A column aligned to the right leaves a wider blank before the next one,
// so that its numbers never touch the next column's text ("Ano Emp." and
// "Ordenador").
constexpr double kFolgaADireita = 1.5;

// Lays the columns side by side across `total` mm: each gets what its
// heading's longest word and its values need at the least (codes, numbers
// and amounts are never cut), and what is left goes to the columns whose
// values are usually longer (texts, which break into lines).
std::vector<Coluna> distribuir(const std::vector<SagresReportColumn>& specs,
                               const std::vector<SagresField>& fields, double x0, double total,
                               double pontosTitulo)
{
    constexpr double folga = 1.5;
    auto campo = [&fields](const QString& name) -> const SagresField* {
        for (const SagresField& f : fields)
            if (f.name == name)
                return &f;
        return nullptr;
    };
    std::vector<Coluna> out;
    std::vector<double> minimo;
    std::vector<double> titulo;
    std::vector<double> usual;
    for (const SagresReportColumn& s : specs) {
        Coluna c;
        c.spec = &s;
        QStringList minimas;
        QStringList usuais;
        for (const QString& name : s.fields) {
            c.campos.push_back(campo(name));
            minimas << amostraMinima(c.campos.back());
            usuais << amostraUsual(c.campos.back());
        }
        const double espaco = folga + (aDireita(c) ? kFolgaADireita : 0);
        double palavra = 0;
        for (const QString& p : s.heading.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            palavra = std::max(palavra, largura(p, pontosTitulo, true));
        minimo.push_back(std::max(palavra, largura(minimas.join(QLatin1Char('/')), kFonte, false)) + espaco);
        titulo.push_back(std::max(minimo.back(), largura(s.heading, pontosTitulo, true) + espaco));
        usual.push_back(std::max(titulo.back(), largura(usuais.join(QLatin1Char('/')), kFonte, false) + espaco));
        out.push_back(std::move(c));
    }
    // The widths grow in steps: what must never be cut, the heading on one
    // line, the usual value. A step the room allows is taken whole; the
    // last one in part, each column in proportion to what it still wants.
    std::vector<double> w = minimo;
    double usado = 0;
    for (double m : minimo)
        usado += m;
    if (usado > total) {
        for (double& v : w)
            v *= total / usado; // too many columns: all squeezed alike
        usado = total;
    }
    for (const std::vector<double>* nivel : {&titulo, &usual}) {
        double quer = 0;
        for (size_t i = 0; i < w.size(); ++i)
            quer += std::max(0.0, (*nivel)[i] - w[i]);
        const double dar = std::min(quer, total - usado);
        if (dar <= 0)
            break;
        for (size_t i = 0; i < w.size(); ++i)
            w[i] += dar * std::max(0.0, (*nivel)[i] - w[i]) / quer;
        usado += dar;
    }
    // Room left over spreads over every column.
    if (usado > 0 && usado < total)
        for (double& v : w)
            v *= total / usado;
    double x = x0;
    for (size_t i = 0; i < out.size(); ++i) {
        out[i].x = x;
        out[i].w = w[i];
        x += w[i];
    }
    return out;
}

// The width a column's texts take: what it has but a blank before the next
// column, a wider one after a column aligned to the right.
double util(const Coluna& c)
{
    return c.w - 1 - (aDireita(c) ? kFolgaADireita : 0);
}

// The headings of the columns, breaking into lines when long.
void titulos(ReportBand& band, const std::vector<Coluna>& colunas, double y)
{
    for (const Coluna& c : colunas) {
        ReportElement t = text(c.x, y, util(c), kLinha, c.spec->heading, kFonteTitulos, true,
                               aDireita(c) ? Qt::AlignRight : Qt::AlignLeft);
        t.wordWrap = true;
        band.elements.push_back(t);
    }
}

// One row: every column's value; long texts break into lines.
void valores(ReportBand& band, const std::vector<Coluna>& colunas, double y)
{
    for (const Coluna& c : colunas) {
        const double w = util(c);
        if (c.campos.size() > 1) {
            // A composite column (day/month/year): the parts with "/".
            QStringList partes;
            for (const QString& name : c.spec->fields)
                partes << QStringLiteral("${%1}").arg(name);
            band.elements.push_back(text(c.x, y, w, kLinha, partes.join(QLatin1Char('/')), kFonte));
            continue;
        }
        const SagresField* f = c.campos.empty() ? nullptr : c.campos.front();
        if (!f)
            continue; // a heading without a field of the listing prints nothing
        switch (f->kind) {
        case SagresFieldKind::Currency:
            band.elements.push_back(money(c.x, y, w, kLinha, f->name, kFonte));
            break;
        case SagresFieldKind::Integer:
            band.elements.push_back(field(c.x, y, w, kLinha, f->name, kFonte, Qt::AlignRight));
            break;
        case SagresFieldKind::Date:
            band.elements.push_back(field(c.x, y, w, kLinha, f->name, kFonte, Qt::AlignLeft,
                                          QStringLiteral("dd/mm/yyyy")));
            break;
        default: {
            // Texts break into lines rather than lose their end.
            ReportElement e = field(c.x, y, w, kLinha, f->name, kFonte);
            e.wordWrap = true;
            band.elements.push_back(e);
        }
        }
    }
}

const Coluna* colunaDe(const std::vector<Coluna>& colunas, const QString& field)
{
    for (const Coluna& c : colunas)
        if (c.spec->fields.size() == 1 && c.spec->fields.front() == field)
            return &c;
    return nullptr;
}

} // namespace

namespace SagresListingReport {

ReportTemplate layoutPadrao(const SagresListing& listing)
{
    const SagresReport& rep = listing.report;
    ReportTemplate t;
    t.name = rep.title;
    t.page.size = QPageSize::A4;
    t.page.orientation = QPageLayout::Portrait;
    t.page.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    const double w = t.contentRectMm().width();

    ReportBand& h = t.pageHeader;
    h.height = 25;
    clientHeading(h, w, rep.title);

    const std::vector<Coluna> colunas = distribuir(rep.columns, listing.fields, 0, w, kFonteTitulos);
    ReportBand& ch = t.body.columnHeader;
    ch.height = kLinha + 2;
    ch.elements.push_back(hline(0, 0.3, w, 0.3));
    titulos(ch, colunas, 1);
    ch.elements.push_back(hline(0, kLinha + 1.5, w, 0.3));

    ReportBand& d = t.body.detail;
    valores(d, colunas, 0);
    d.height = kLinha + 0.4;
    if (rep.subDataSet >= 0 && rep.subDataSet < static_cast<int>(listing.nested.size())) {
        // The nested rows of each row under it, indented, with their own headings.
        const SagresNested& n = listing.nested.at(static_cast<size_t>(rep.subDataSet));
        const double recuo = 8;
        const std::vector<Coluna> sub = distribuir(rep.subColumns, n.fields, recuo, w - recuo, 6.5);
        auto secao = std::make_shared<ReportSection>();
        secao->columnHeader.height = kLinha + 0.5;
        for (const Coluna& c : sub) {
            ReportElement e = text(c.x, 0.3, util(c), kLinha, c.spec->heading, 6.5, true,
                                   aDireita(c) ? Qt::AlignRight : Qt::AlignLeft);
            e.font.italic = true;
            e.wordWrap = true;
            secao->columnHeader.elements.push_back(e);
        }
        valores(secao->detail, sub, 0);
        secao->detail.height = kLinha;
        secao->summary.height = 1.5;
        d.elements.push_back(subReport(0, kLinha + 0.4, w, kLinha, n.dataSet, kSagresLinkField,
                                       kSagresLinkField, secao));
        d.height = 2 * kLinha + 0.8;
    }

    if (!rep.totalField.isEmpty()) {
        ReportBand& s = t.body.summary;
        s.height = kLinha + 3;
        s.elements.push_back(hline(0, 0.5, w, 0.3));
        const Coluna* c = colunaDe(colunas, rep.totalField);
        const double x = c ? c->x : w - 30;
        const double cw = c ? util(*c) : 30;
        s.elements.push_back(text(0, 1.5, std::max(20.0, x - 2), kLinha, QStringLiteral("Total:"), kFonte, true));
        s.elements.push_back(sum(x, 1.5, cw, kLinha, rep.totalField, kFonte));
    }

    ReportBand& f = t.pageFooter;
    f.height = 5;
    f.elements.push_back(hline(0, 0.5, w, 0.3));
    f.elements.push_back(text(0, 1, w, 4, QStringLiteral("Impresso em ${DATE} às ${TIME}"), 6.5));
    return t;
}

void preparar(Report& report, const ListingReportRequest& request)
{
    report.name = QStringLiteral("RELATORIO");
    report.setData(request.rows);
    if (request.subRows) {
        // A copy the report keeps: it may print again from the layout
        // manager after the request is gone.
        auto sub = std::make_unique<ClientDataSet>(request.subSource);
        sub->copyFrom(*request.subRows);
        report.adoptData(request.subSource, std::move(sub));
    }
    report.setVariable(QStringLiteral("EXERCICIO"), request.exercicio);
    report.setVariable(QStringLiteral("CLIENTE"), request.nomeEntidade);
    report.setVariable(QStringLiteral("ENDERECO"), request.enderecoEntidade);
    report.setVariable(QStringLiteral("CNPJ"), request.cnpjEntidade);
}

} // namespace SagresListingReport
