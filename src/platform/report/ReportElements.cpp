#include "platform/report/ReportElements.h"

namespace ReportElements {

namespace {

ReportElement base(ReportElementKind kind, double x, double y, double w, double h)
{
    ReportElement e;
    e.kind = kind;
    e.rect = QRectF(x, y, w, h);
    return e;
}

ReportFont font(double size, bool bold)
{
    ReportFont f;
    f.size = size;
    f.bold = bold;
    return f;
}

} // namespace

ReportElement text(double x, double y, double w, double h, const QString& t, double size, bool bold,
                   Qt::Alignment align)
{
    ReportElement e = base(ReportElementKind::Text, x, y, w, h);
    e.text = t;
    e.font = font(size, bold);
    e.align = (align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    return e;
}

ReportElement field(double x, double y, double w, double h, const QString& f, double size, Qt::Alignment align,
                    const QString& format, bool bold)
{
    ReportElement e = base(ReportElementKind::Field, x, y, w, h);
    e.field = f;
    e.format = format;
    e.font = font(size, bold);
    e.align = (align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    return e;
}

ReportElement money(double x, double y, double w, double h, const QString& f, double size, bool bold,
                    bool blankWhenZero)
{
    ReportElement e = field(x, y, w, h, f, size, Qt::AlignRight, kMoney, bold);
    e.blankWhenZero = blankWhenZero;
    return e;
}

ReportElement sum(double x, double y, double w, double h, const QString& f, double size, bool bold,
                  const QString& format)
{
    ReportElement e = field(x, y, w, h, f, size, Qt::AlignRight, format, bold);
    e.kind = ReportElementKind::Sum;
    return e;
}

ReportElement memo(double x, double y, double w, double h, const QString& t, double size, bool bold,
                   Qt::Alignment align)
{
    ReportElement e = text(x, y, w, h, t, size, bold, align);
    e.wordWrap = true;
    return e;
}

ReportElement hline(double x, double y, double w, double width)
{
    ReportElement e = base(ReportElementKind::Line, x, y, w, 0);
    e.lineWidth = width;
    return e;
}

ReportElement vline(double x, double y, double h, double width)
{
    ReportElement e = base(ReportElementKind::Line, x, y, 0, h);
    e.lineWidth = width;
    return e;
}

ReportElement box(double x, double y, double w, double h, double width)
{
    ReportElement e = base(ReportElementKind::Box, x, y, w, h);
    e.lineWidth = width;
    return e;
}

ReportElement subReport(double x, double y, double w, double h, const QString& source, const QString& masterFields,
                        const QString& detailFields, std::shared_ptr<ReportSection> section)
{
    ReportElement e = base(ReportElementKind::SubReport, x, y, w, h);
    e.source = source;
    e.masterFields = masterFields;
    e.detailFields = detailFields;
    e.section = std::move(section);
    return e;
}

void clientHeading(ReportBand& band, double w, const QString& title)
{
    band.elements.push_back(text(0, 0, 60, 4, QStringLiteral("Exercício: ${EXERCICIO}"), 8, true));
    band.elements.push_back(text(w - 45, 0, 45, 4, QStringLiteral("Página ${PAGE} de ${PAGES}"), 7, false, Qt::AlignRight));
    band.elements.push_back(text(0, 4.5, w, 5.5, QStringLiteral("${CLIENTE}"), 11, true, Qt::AlignHCenter));
    band.elements.push_back(text(0, 10, w, 4, QStringLiteral("${ENDERECO}"), 8, false, Qt::AlignHCenter));
    band.elements.push_back(text(0, 14, w, 4, QStringLiteral("CNPJ: ${CNPJ}"), 8, false, Qt::AlignHCenter));
    band.elements.push_back(text(0, 19, w, 5, title, 10, true, Qt::AlignHCenter));
}

} // namespace ReportElements
