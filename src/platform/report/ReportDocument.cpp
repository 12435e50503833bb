#include "platform/report/ReportDocument.h"

#include "platform/os/SafeSave.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <unordered_map>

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

namespace {

// The texts of a document, each laid out once per font: a report prints the
// same headings, labels and amounts ("0,00", a unit's name) page after page,
// and shaping a text is most of what drawing it costs. A text is drawn as
// QPainter::drawText(rect, flags, text) draws one line of it (no clipping):
// the line at the rect's left, or its right or centre by its advance, and
// the line's height placed in the rect as the vertical alignment says.
class TextLines {
public:
    // Sets the painter's font for the texts that follow: the font of a
    // report's font is made once per document, not again each time the
    // texts change from one font to another.
    void setFont(QPainter& p, const ReportFont& font)
    {
        m_current = nullptr;
        for (Font& f : m_fonts)   // a report uses a handful of fonts
            if (f.report == font)
                m_current = &f;
        if (m_current) {
            p.setFont(m_current->font);
            return;
        }
        p.setFont(reportQFont(font));
        // The font as the painter holds it (resolved for the device), by
        // which its texts are laid out.
        m_current = &m_fonts.emplace_back(Font{font, p.font(), {}});
    }

    void draw(QPainter& p, const QRectF& r, Qt::Alignment align, const QString& text)
    {
        const int flags = static_cast<int>(align) | Qt::TextSingleLine | Qt::TextDontClip;
        // What this way of drawing does not do the same is left to the painter:
        // right-to-left text, justification, texts of several variants, underlines.
        const Qt::LayoutDirection direction = p.layoutDirection();
        if (!m_current || direction == Qt::RightToLeft || (direction == Qt::LayoutDirectionAuto && text.isRightToLeft())
            || (align & (Qt::AlignJustify | Qt::AlignAbsolute))
            || text.isEmpty() || text.contains(QChar(0x9C)) || m_current->font.underline()
            || m_current->font.strikeOut() || m_current->font.overline()) {
            p.drawText(r, flags, text);
            return;
        }
        auto& lines = m_current->lines;
        if (lines.size() >= kMaxLines)
            lines.clear();   // a report of many distinct texts: kept in bounds
        auto it = lines.find(text);
        if (it == lines.end())
            it = lines.emplace(text, std::make_unique<Line>(text, m_current->font, direction)).first;
        const Line& l = *it->second;
        double yoff = 0;
        if (align & Qt::AlignBottom)
            yoff = r.height() - l.height;
        else if (align & Qt::AlignVCenter)
            yoff = (r.height() - l.height) / 2;
        double xoff = 0;
        if (align & Qt::AlignRight)
            xoff = r.width() - l.advance;
        else if (align & Qt::AlignHCenter)
            xoff = (r.width() - l.advance) / 2;
        l.layout.lineAt(0).draw(&p, QPointF(r.x() + xoff, r.y() + yoff));
    }

private:
    struct Line {
        Line(const QString& text, const QFont& font, Qt::LayoutDirection direction) : layout(oneLine(text), font)
        {
            QTextOption option;
            option.setTextDirection(direction);
            option.setAlignment(Qt::AlignLeft);
            layout.setTextOption(option);
            layout.setCacheEnabled(true);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(0x01000000);   // never broken
            line.setPosition(QPointF(0, 0));
            layout.endLayout();
            height = line.ascent() + line.descent();
            advance = line.horizontalAdvance();
        }
        // One line: breaks and tabs are spaces.
        static QString oneLine(QString text)
        {
            for (QChar& c : text)
                if (c == u'\r' || c == u'\n' || c == u'\t')
                    c = u' ';
            return text;
        }
        QTextLayout layout;
        double height = 0;
        double advance = 0;
    };
    static constexpr size_t kMaxLines = 20000;   // of one font
    struct Font {
        ReportFont report;
        QFont font;
        std::unordered_map<QString, std::unique_ptr<Line>> lines;
    };
    std::deque<Font> m_fonts;   // never moved: m_current points into it
    Font* m_current = nullptr;
};

void paintReportPage(const ReportPage& pg, QPainter& p, double pixelsPerMm, TextLines* lines)
{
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
            if (lines)
                lines->setFont(p, t.font);
            else
                p.setFont(reportQFont(t.font));
        }
        if (lines)
            lines->draw(p, scaled(t.rect), t.align, t.text);
        else
            p.drawText(scaled(t.rect), static_cast<int>(t.align) | Qt::TextSingleLine | Qt::TextDontClip, t.text);
    }
    p.restore();
}

} // namespace

void ReportDocument::paintPage(QPainter& p, int index, double pixelsPerMm) const
{
    if (index < 0 || index >= pageCount())
        return;
    paintReportPage(pages[static_cast<size_t>(index)], p, pixelsPerMm, nullptr);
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
    TextLines lines;
    for (int i = from; i <= to; ++i) {
        if (i > from)
            device.newPage();
        paintReportPage(pages[static_cast<size_t>(i)], painter, pxPerMm, &lines);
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
