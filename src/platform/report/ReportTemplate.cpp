/*
 * Turns a report layout into versioned JSON and back, makes deep copies of it, and works out page
 * geometry. Writing and reading are mirrored pairs of helpers that follow the nesting of the data:
 * section, group, band, element, font. They call themselves again where a sub-report element
 * carries a section of its own. The writers leave out many values that equal the reader's
 * fallback, so a writer and its reader have to change together. fromBytes checks the tag and the
 * version before it builds anything, and a refusal leaves it as a ReportLayoutError.
 */
#include "platform/report/ReportTemplate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Both isOwnFormat and fromBytes compare with this exact text, so changing it would make each
// layout already stored unreadable.
const char* const FormatTag = "zobetcepb-report-layout";

// ---- names of the stored form ------------------------------------------

struct KindName {
    ReportElementKind kind;
    const char* name;
};
// Read in both directions, by kindName and kindFromName. A new kind needs a row here: without one
// it would be written as "text" and come back as a fixed text element.
const KindName kKinds[] = {
    {ReportElementKind::Text, "text"},   {ReportElementKind::Field, "field"},
    {ReportElementKind::Sum, "sum"},     {ReportElementKind::Count, "count"},
    {ReportElementKind::Line, "line"},   {ReportElementKind::Box, "box"},
    {ReportElementKind::SubReport, "subreport"},
};

struct SizeName {
    QPageSize::PageSizeId id;
    const char* name;
};
// The paper sizes that survive a save. toBytes writes a size without a row here as "A4", and
// fromBytes keeps the default paper for a name it does not find.
const SizeName kSizes[] = {
    {QPageSize::A4, "A4"}, {QPageSize::Letter, "Letter"}, {QPageSize::Legal, "Legal"}, {QPageSize::A3, "A3"},
};

QString kindName(ReportElementKind k)
{
    for (const auto& n : kKinds)
        if (n.kind == k)
            return QString::fromLatin1(n.name);
    return QStringLiteral("text");
}

// Unlike kindName, which falls back to "text", this refuses a name it does not know, so the whole
// layout fails to open rather than losing or changing an element. The comparison is
// case-sensitive.
ReportElementKind kindFromName(const QString& s)
{
    for (const auto& n : kKinds)
        if (s == QLatin1String(n.name))
            return n.kind;
    throw ReportLayoutError(QStringLiteral("O layout tem um elemento de tipo desconhecido (\"%1\").").arg(s));
}

// Writes a horizontal and a vertical word, such as "right middle" for AlignRight with
// AlignVCenter. Flags that match nothing fall to left and middle, which alignFromName also assumes
// when the words are absent.
QString alignName(Qt::Alignment a)
{
    QString h = (a & Qt::AlignRight) ? QStringLiteral("right")
                : (a & Qt::AlignHCenter) ? QStringLiteral("center") : QStringLiteral("left");
    QString v = (a & Qt::AlignTop) ? QStringLiteral("top")
                : (a & Qt::AlignBottom) ? QStringLiteral("bottom") : QStringLiteral("middle");
    return h + QLatin1Char(' ') + v;
}

// Looks for the words in any order, so "top right" and "right top" give the same flags. An empty
// string gives left and vertically centred, which is also the default of a new ReportElement.
Qt::Alignment alignFromName(const QString& s)
{
    Qt::Alignment a;
    const QStringList parts = s.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    a |= parts.contains(QStringLiteral("right")) ? Qt::AlignRight
         : parts.contains(QStringLiteral("center")) ? Qt::AlignHCenter : Qt::AlignLeft;
    a |= parts.contains(QStringLiteral("top")) ? Qt::AlignTop
         : parts.contains(QStringLiteral("bottom")) ? Qt::AlignBottom : Qt::AlignVCenter;
    return a;
}

QJsonArray rectToJson(const QRectF& r)
{
    return QJsonArray{r.x(), r.y(), r.width(), r.height()};
}

// The order is x, y, width, height, as rectToJson writes it. Anything but an array of four gives
// an empty rectangle at the origin instead of an error.
QRectF rectFromJson(const QJsonValue& v)
{
    const QJsonArray a = v.toArray();
    if (a.size() != 4)
        return QRectF();
    return QRectF(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble());
}

QJsonObject fontToJson(const ReportFont& f)
{
    QJsonObject o{{QStringLiteral("family"), f.family}, {QStringLiteral("size"), f.size}};
    if (f.bold)
        o.insert(QStringLiteral("bold"), true);
    if (f.italic)
        o.insert(QStringLiteral("italic"), true);
    if (f.underline)
        o.insert(QStringLiteral("underline"), true);
    return o;
}

// The name of the layout being read, for the reasons of a refusal.
thread_local QString readingLayout;

// A missing font object leaves the defaults of ReportFont, which is the normal case for lines,
// boxes and sub-reports because elementToJson writes no font for them.
ReportFont fontFromJson(const QJsonValue& v)
{
    ReportFont f;
    const QJsonObject o = v.toObject();
    if (o.contains(QStringLiteral("family")))
        f.family = o.value(QStringLiteral("family")).toString();
    if (o.contains(QStringLiteral("size"))) {
        const QJsonValue size = o.value(QStringLiteral("size"));
        f.size = size.toDouble(0.0);
        // A size of 0 (or none) is the default; anything but a number of
        // sensible points is refused, never drawn (nor turned into pixels).
        if (f.size == 0.0 && !size.isString())
            f.size = 8.0;
        else if (!size.isDouble() || !(f.size >= kReportMinFontSize && f.size <= kReportMaxFontSize))
            throw ReportLayoutError(
                QStringLiteral("O layout \"%1\" tem um elemento com fonte de tamanho %2, fora dos tamanhos "
                               "aceitos (de %3 a %4 pontos), e não pode ser aberto.\rCorrija o tamanho da fonte "
                               "no layout gravado.")
                    .arg(readingLayout.isEmpty() ? QStringLiteral("(sem nome)") : readingLayout,
                         size.isDouble() ? QString::number(size.toDouble(), 'g', 6) : QStringLiteral("inválido"))
                    .arg(kReportMinFontSize)
                    .arg(kReportMaxFontSize));
    }
    f.bold = o.value(QStringLiteral("bold")).toBool();
    f.italic = o.value(QStringLiteral("italic")).toBool();
    f.underline = o.value(QStringLiteral("underline")).toBool();
    return f;
}

// Declared ahead because elements and sections contain each other: a sub-report element stores a
// section, whose bands store elements.
QJsonObject sectionToJson(const ReportSection& s);
ReportSection sectionFromJson(const QJsonObject& o);

QJsonObject elementToJson(const ReportElement& e)
{
    QJsonObject o{{QStringLiteral("kind"), kindName(e.kind)}, {QStringLiteral("rect"), rectToJson(e.rect)}};
    auto put = [&o](const char* key, const QString& v) {
        if (!v.isEmpty())
            o.insert(QLatin1String(key), v);
    };
    put("text", e.text);
    put("field", e.field);
    put("format", e.format);
    if (e.blankWhenZero)
        o.insert(QStringLiteral("blankWhenZero"), true);
    if (e.kind != ReportElementKind::Line && e.kind != ReportElementKind::Box && !e.isSubReport()) {
        o.insert(QStringLiteral("font"), fontToJson(e.font));
        o.insert(QStringLiteral("align"), alignName(e.align));
    }
    if (e.wordWrap)
        o.insert(QStringLiteral("wordWrap"), true);
    if (e.frame)
        o.insert(QStringLiteral("frame"), true);
    if (e.kind == ReportElementKind::Line || e.kind == ReportElementKind::Box || e.frame)
        o.insert(QStringLiteral("lineWidth"), e.lineWidth);
    if (e.isSubReport()) {
        put("source", e.source);
        put("masterFields", e.masterFields);
        put("detailFields", e.detailFields);
        if (e.section)
            o.insert(QStringLiteral("section"), sectionToJson(*e.section));
    }
    return o;
}

// A missing kind reads as text, but an unknown one throws. Absent strings and flags come back
// empty and false, matching what elementToJson leaves out.
ReportElement elementFromJson(const QJsonObject& o)
{
    ReportElement e;
    e.kind = kindFromName(o.value(QStringLiteral("kind")).toString(QStringLiteral("text")));
    e.rect = rectFromJson(o.value(QStringLiteral("rect")));
    e.text = o.value(QStringLiteral("text")).toString();
    e.field = o.value(QStringLiteral("field")).toString();
    e.format = o.value(QStringLiteral("format")).toString();
    e.blankWhenZero = o.value(QStringLiteral("blankWhenZero")).toBool();
    e.font = fontFromJson(o.value(QStringLiteral("font")));
    e.align = alignFromName(o.value(QStringLiteral("align")).toString());
    e.wordWrap = o.value(QStringLiteral("wordWrap")).toBool();
    e.frame = o.value(QStringLiteral("frame")).toBool();
    e.lineWidth = o.value(QStringLiteral("lineWidth")).toDouble(0.2);
    e.source = o.value(QStringLiteral("source")).toString();
    e.masterFields = o.value(QStringLiteral("masterFields")).toString();
    e.detailFields = o.value(QStringLiteral("detailFields")).toString();
    // A sub-report gets a section even when the stored object has none, so code that walks
    // sub-reports read from bytes finds a section, possibly with empty bands.
    if (e.isSubReport())
        e.section = std::make_shared<ReportSection>(sectionFromJson(o.value(QStringLiteral("section")).toObject()));
    return e;
}

QJsonObject bandToJson(const ReportBand& b)
{
    QJsonArray items;
    for (const ReportElement& e : b.elements)
        items.append(elementToJson(e));
    QJsonObject o{{QStringLiteral("height"), b.height}, {QStringLiteral("elements"), items}};
    if (b.omitWhenBlank)
        o.insert(QStringLiteral("omitWhenBlank"), true);
    return o;
}

// A missing band reads as height 0 with no elements, which isEmpty reports as absent. That is why
// the writers can skip empty bands. A negative height is raised to 0.
ReportBand bandFromJson(const QJsonValue& v)
{
    ReportBand b;
    const QJsonObject o = v.toObject();
    b.height = qMax(0.0, o.value(QStringLiteral("height")).toDouble());
    b.omitWhenBlank = o.value(QStringLiteral("omitWhenBlank")).toBool();
    for (const QJsonValue& e : o.value(QStringLiteral("elements")).toArray())
        b.elements.push_back(elementFromJson(e.toObject()));
    return b;
}

QJsonObject sectionToJson(const ReportSection& s)
{
    QJsonObject o;
    auto putBand = [&o](const char* key, const ReportBand& b) {
        if (!b.isEmpty())
            o.insert(QLatin1String(key), bandToJson(b));
    };
    putBand("title", s.title);
    putBand("columnHeader", s.columnHeader);
    QJsonArray groups;
    for (const ReportGroup& g : s.groups) {
        QJsonObject go{{QStringLiteral("field"), g.field}};
        if (!g.header.isEmpty())
            go.insert(QStringLiteral("header"), bandToJson(g.header));
        if (!g.footer.isEmpty())
            go.insert(QStringLiteral("footer"), bandToJson(g.footer));
        if (g.newPage)
            go.insert(QStringLiteral("newPage"), true);
        if (g.keepTogether)
            go.insert(QStringLiteral("keepTogether"), true);
        if (g.reprintHeader)
            go.insert(QStringLiteral("reprintHeader"), true);
        groups.append(go);
    }
    if (!groups.isEmpty())
        o.insert(QStringLiteral("groups"), groups);
    putBand("detail", s.detail);
    putBand("summary", s.summary);
    return o;
}

ReportSection sectionFromJson(const QJsonObject& o)
{
    ReportSection s;
    s.title = bandFromJson(o.value(QStringLiteral("title")));
    s.columnHeader = bandFromJson(o.value(QStringLiteral("columnHeader")));
    for (const QJsonValue& gv : o.value(QStringLiteral("groups")).toArray()) {
        const QJsonObject go = gv.toObject();
        ReportGroup g;
        g.field = go.value(QStringLiteral("field")).toString();
        g.header = bandFromJson(go.value(QStringLiteral("header")));
        g.footer = bandFromJson(go.value(QStringLiteral("footer")));
        g.newPage = go.value(QStringLiteral("newPage")).toBool();
        g.keepTogether = go.value(QStringLiteral("keepTogether")).toBool();
        g.reprintHeader = go.value(QStringLiteral("reprintHeader")).toBool();
        s.groups.push_back(std::move(g));
    }
    s.detail = bandFromJson(o.value(QStringLiteral("detail")));
    s.summary = bandFromJson(o.value(QStringLiteral("summary")));
    return s;
}

} // namespace

// ---- copies ----------------------------------------------------------------

ReportElement ReportElement::clone() const
{
    // The plain copy shares the sub-report's section through the shared_ptr; replacing it with a
    // clone keeps an edit of one copy out of the other. Nested sub-reports are copied on the way
    // down, since ReportSection::clone comes back here for each element.
    ReportElement e = *this;
    if (section)
        e.section = std::make_shared<ReportSection>(section->clone());
    return e;
}

ReportBand ReportBand::clone() const
{
    // Copied member by member, because copying the vector would share the sections of its
    // sub-reports. A new member of ReportBand has to be added here too.
    ReportBand b;
    b.height = height;
    b.omitWhenBlank = omitWhenBlank;
    for (const ReportElement& e : elements)
        b.elements.push_back(e.clone());
    return b;
}

ReportGroup ReportGroup::clone() const
{
    ReportGroup g = *this;
    g.header = header.clone();
    g.footer = footer.clone();
    return g;
}

ReportSection ReportSection::clone() const
{
    ReportSection s;
    s.title = title.clone();
    s.columnHeader = columnHeader.clone();
    for (const ReportGroup& g : groups)
        s.groups.push_back(g.clone());
    s.detail = detail.clone();
    s.summary = summary.clone();
    return s;
}

// The copy constructor assigns through here as well, so both kinds of copy are deep. A member
// added to ReportTemplate must be listed here or copies lose it. Moves are defaulted and hand the
// sections over.
ReportTemplate& ReportTemplate::operator=(const ReportTemplate& o)
{
    if (this == &o)
        return *this;
    name = o.name;
    page = o.page;
    pageHeader = o.pageHeader.clone();
    pageFooter = o.pageFooter.clone();
    body = o.body.clone();
    return *this;
}

// ---- geometry ----------------------------------------------------------------

QSizeF ReportTemplate::pageSizeMm() const
{
    // Sizes are given for upright paper and swapped for landscape: A4 is 210 x 297 mm, so
    // landscape gives 297 x 210.
    const QSizeF s = QPageSize(page.size).size(QPageSize::Millimeter);
    return page.orientation == QPageLayout::Landscape ? s.transposed() : s;
}

// For upright A4 with margins of 10 mm this is 190 x 277 mm at (10, 10). Margins wider than the
// paper are not limited here and give a negative size, which callers have to allow for.
QRectF ReportTemplate::contentRectMm() const
{
    const QSizeF s = pageSizeMm();
    return QRectF(page.margins.left(), page.margins.top(), s.width() - page.margins.left() - page.margins.right(),
                  s.height() - page.margins.top() - page.margins.bottom());
}

// ---- stored form ---------------------------------------------------------------

QByteArray ReportTemplate::toBytes() const
{
    QString sizeName = QStringLiteral("A4");
    for (const auto& s : kSizes)
        if (s.id == page.size)
            sizeName = QString::fromLatin1(s.name);
    QJsonObject pg{
        {QStringLiteral("size"), sizeName},
        {QStringLiteral("orientation"),
         page.orientation == QPageLayout::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait")},
        {QStringLiteral("margins"),
         QJsonArray{page.margins.left(), page.margins.top(), page.margins.right(), page.margins.bottom()}},
    };
    QJsonObject root{
        {QStringLiteral("format"), QString::fromLatin1(FormatTag)},
        {QStringLiteral("version"), CurrentVersion},
        {QStringLiteral("name"), name},
        {QStringLiteral("page"), pg},
        {QStringLiteral("body"), sectionToJson(body)},
    };
    if (!pageHeader.isEmpty())
        root.insert(QStringLiteral("pageHeader"), bandToJson(pageHeader));
    if (!pageFooter.isEmpty())
        root.insert(QStringLiteral("pageFooter"), bandToJson(pageFooter));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// The quick path looks for the tag in the first 200 bytes and does not parse, so true means only
// that the tag was seen; fromBytes may still refuse the same bytes as damaged or newer.
bool ReportTemplate::isOwnFormat(const QByteArray& bytes)
{
    const QByteArray head = bytes.left(200);
    if (!head.trimmed().startsWith('{') || !head.contains(FormatTag)) {
        // The tag may come later in a file written by hand; parse to be sure.
        const QJsonDocument doc = QJsonDocument::fromJson(bytes);
        return doc.isObject()
               && doc.object().value(QStringLiteral("format")).toString() == QLatin1String(FormatTag);
    }
    return true;
}

ReportTemplate ReportTemplate::fromBytes(const QByteArray& bytes)
{
    const QByteArray trimmed = bytes.trimmed();
    if (trimmed.isEmpty())
        throw ReportLayoutError(QStringLiteral("O layout está vazio."));
    // The host suite's report designer keeps its layouts as a binary
    // component stream ("TPF0") or as its text form ("object pp...").
    if (trimmed.startsWith("TPF0") || trimmed.startsWith("\xff\x0a") || trimmed.startsWith("object ")
        || trimmed.startsWith("inherited "))
        throw ReportLayoutError(QStringLiteral(
            "Este layout foi gravado pelo gerador de relatórios do sistema original e não pode ser "
            "aberto por este programa.\rEle foi mantido como está."));
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()
        || doc.object().value(QStringLiteral("format")).toString() != QLatin1String(FormatTag))
        throw ReportLayoutError(QStringLiteral(
            "Este layout não está no formato deste programa e não pode ser aberto.\rEle foi mantido como está."));
    const QJsonObject root = doc.object();
    // A missing version, or one that is not a whole number, reads as 0 and is refused below. With
    // CurrentVersion at 1, version 1 passes and 2 is reported as newer.
    const int version = root.value(QStringLiteral("version")).toInt(0);
    if (version < 1)
        throw ReportLayoutError(QStringLiteral("O layout não informa a sua versão e não pode ser aberto."));
    if (version > CurrentVersion)
        throw ReportLayoutError(
            QStringLiteral("Este layout foi gravado por uma versão mais nova do programa (formato %1) e não pode "
                           "ser aberto por esta versão.\rEle foi mantido como está.")
                .arg(version));

    ReportTemplate t;
    t.name = root.value(QStringLiteral("name")).toString();
    // Set before any band is read, so that fontFromJson can name the layout when it refuses a font
    // size.
    readingLayout = t.name.trimmed();
    const QJsonObject pg = root.value(QStringLiteral("page")).toObject();
    const QString size = pg.value(QStringLiteral("size")).toString(QStringLiteral("A4"));
    for (const auto& s : kSizes)
        if (size == QLatin1String(s.name))
            t.page.size = s.id;
    t.page.orientation = pg.value(QStringLiteral("orientation")).toString() == QLatin1String("landscape")
                             ? QPageLayout::Landscape
                             : QPageLayout::Portrait;
    // Left, top, right, bottom, as toBytes writes them. Any other count keeps the default margins
    // of 10 mm.
    const QJsonArray m = pg.value(QStringLiteral("margins")).toArray();
    if (m.size() == 4)
        t.page.margins = QMarginsF(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble());
    t.pageHeader = bandFromJson(root.value(QStringLiteral("pageHeader")));
    t.pageFooter = bandFromJson(root.value(QStringLiteral("pageFooter")));
    t.body = sectionFromJson(root.value(QStringLiteral("body")).toObject());
    return t;
}
