#include "platform/report/ReportDocument.h"

#include "platform/os/SafeSave.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

QFont reportQFont(const ReportFont& f)
{
    QFont font(f.family);
    // A pixel size in 1/100 mm: 1 pt = 25.4/72 mm.
    // Sizes outside the accepted range (a layout built in code) are held
    // to it: an unbounded size would overflow the pixel size.
    const double points = std::isfinite(f.size) ? std::clamp(f.size, kReportMinFontSize, kReportMaxFontSize) : 8.0;
    font.setPixelSize(qMax(1, qRound(points * 25.4 / 72.0 * kReportUnitsPerMm)));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::ForceOutline);
    font.setKerning(false);
    return font;
}

// ---- page ------------------------------------------------------------------

QStringList ReportPage::readingOrder() const
{
    std::vector<const ReportTextItem*> sorted;
    for (const ReportTextItem& t : texts)
        sorted.push_back(&t);
    std::stable_sort(sorted.begin(), sorted.end(), [](const ReportTextItem* a, const ReportTextItem* b) {
        if (qAbs(a->rect.top() - b->rect.top()) > 0.5)
            return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    QStringList out;
    for (const ReportTextItem* t : sorted)
        out << t->text;
    return out;
}

bool ReportPage::contains(const QString& fragment) const
{
    return find(fragment) != nullptr;
}

const ReportTextItem* ReportPage::find(const QString& fragment) const
{
    for (const ReportTextItem& t : texts)
        if (t.text.contains(fragment))
            return &t;
    return nullptr;
}

// ---- document -----------------------------------------------------------------

QSizeF ReportDocument::pageSizeMm() const
{
    const QSizeF s = QPageSize(page.size).size(QPageSize::Millimeter);
    return page.orientation == QPageLayout::Landscape ? s.transposed() : s;
}

QStringList ReportDocument::allTexts() const
{
    QStringList out;
    for (const ReportPage& p : pages)
        out << p.readingOrder();
    return out;
}

std::vector<int> ReportDocument::pagesContaining(const QString& fragment) const
{
    std::vector<int> out;
    for (int i = 0; i < pageCount(); ++i)
        if (pages[static_cast<size_t>(i)].contains(fragment))
            out.push_back(i);
    return out;
}

void ReportDocument::paintPage(QPainter& p, int index, double pixelsPerMm) const
{
    if (index < 0 || index >= pageCount())
        return;
    const ReportPage& pg = pages[static_cast<size_t>(index)];
    const double k = kReportUnitsPerMm;
    p.save();
    p.scale(pixelsPerMm / k, pixelsPerMm / k);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setBrush(Qt::NoBrush);
    auto scaled = [k](const QRectF& r) { return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k); };
    // A page holds thousands of items in a few pens and fonts: each is set
    // when it changes, not made again for every item.
    double penWidth = -1;
    for (const ReportBoxItem& b : pg.boxes) {
        if (b.width != penWidth) {
            penWidth = b.width;
            p.setPen(QPen(Qt::black, qMax(1.0, b.width * k), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        }
        p.drawRect(scaled(b.rect));
    }
    penWidth = -1;
    for (const ReportLineItem& l : pg.lines) {
        if (l.width != penWidth) {
            penWidth = l.width;
            p.setPen(QPen(Qt::black, qMax(1.0, l.width * k), Qt::SolidLine, Qt::FlatCap));
        }
        p.drawLine(QLineF(l.line.p1() * k, l.line.p2() * k));
    }
    p.setPen(Qt::black);
    const ReportFont* font = nullptr;
    for (const ReportTextItem& t : pg.texts) {
        if (!font || !(t.font == *font)) {
            font = &t.font;
            p.setFont(reportQFont(t.font));
        }
        p.drawText(scaled(t.rect), static_cast<int>(t.align) | Qt::TextSingleLine | Qt::TextDontClip, t.text);
    }
    p.restore();
}

void ReportDocument::paintTo(QPagedPaintDevice& device, int from, int to) const
{
    if (pages.empty())
        return;
    if (to < 0 || to >= pageCount())
        to = pageCount() - 1;
    from = std::clamp(from, 0, to);
    QPainter painter;
    if (!painter.begin(&device))
        throw AppError(QStringLiteral("Não foi possível iniciar a impressão."));
    const double pxPerMm = device.logicalDpiX() / 25.4;
    for (int i = from; i <= to; ++i) {
        if (i > from)
            device.newPage();
        paintPage(painter, i, pxPerMm);
    }
    painter.end();
}

void ReportDocument::writePdf(const QString& path) const
{
    // Written as it is made into a new file beside the old one, which takes
    // its name only when whole: a full disk never leaves half a document
    // under the name, and a long report is never held whole in memory.
    const QString failed = SafeSave::write(path, [this](QIODevice& file) {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("zobetcepb"));
        writer.setResolution(600);
        writer.setPageSize(QPageSize(page.size));
        writer.setPageOrientation(page.orientation);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        if (pages.empty()) {
            QPainter p(&writer);   // one blank page rather than an invalid file
        } else {
            paintTo(writer);
        }
    });
    if (!failed.isEmpty())
        throw AppError(failed);
}
