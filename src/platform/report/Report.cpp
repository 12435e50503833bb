#include "platform/report/Report.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSetProvider.h"
#include "platform/db/DatabaseSettings.h"
#include "platform/db/Query.h"
#include "platform/ini/IniFile.h"
#include "platform/report/ReportFormat.h"

#include <QDate>
#include <QFontMetricsF>
#include <QHash>
#include <QTime>
#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <tuple>
#include <stdexcept>
#include <unordered_map>

// ---- limits ----------------------------------------------------------------------

ReportLimits ReportLimits::load()
{
    ReportLimits l;
    const IniFile ini(DatabaseSettings::settingsFilePath());
    // Read as wide numbers and kept within reason: a typo never makes the
    // limit negative or beyond what the program can count.
    bool ok = false;
    const qint64 pages = ini.readString(QStringLiteral("Report"), QStringLiteral("MaxPages")).trimmed().toLongLong(&ok);
    if (ok && pages > 0)
        l.maxPages = static_cast<int>(qMin<qint64>(pages, 1000000));
    const qint64 bands = ini.readString(QStringLiteral("Report"), QStringLiteral("MaxBands")).trimmed().toLongLong(&ok);
    if (ok && bands > 0)
        l.maxBands = qMin<qint64>(bands, 100000000);
    return l;
}

// ---- data ------------------------------------------------------------------------

Report::Report() = default;
Report::Report(ReportTemplate layout) : m_layout(std::move(layout)) {}
Report::~Report() = default;

void Report::setData(const QString& source, ClientDataSet* table)
{
    const QString key = source.toUpper();
    m_owned.erase(key);
    m_queries.erase(key);
    if (table)
        m_tables[key] = table;
    else
        m_tables.erase(key);
}

ClientDataSet& Report::adoptData(const QString& source, std::unique_ptr<ClientDataSet> table)
{
    ClientDataSet& ref = *table;
    const QString key = source.toUpper();
    m_queries.erase(key);
    m_owned[key] = std::move(table);
    m_tables[key] = &ref;
    return ref;
}

ClientDataSet& Report::setQuery(const QString& source, Connection& connection, const QString& sql,
                                const SqlParams& params, const std::vector<FieldDef>& calculated)
{
    auto table = std::make_unique<ClientDataSet>(source.isEmpty() ? QStringLiteral("Dados") : source);
    table->setPlain(true);
    Query q(connection, sql);
    q.setParams(params);
    q.open();
    if (!calculated.empty()) {
        std::vector<FieldDef> defs = fieldDefsFromColumns(q.columns());
        defs.insert(defs.end(), calculated.begin(), calculated.end());
        table->setFieldDefs(defs);
    }
    table->loadFromQuery(q);
    q.close();
    ClientDataSet& out = adoptData(source, std::move(table));
    m_queries[source.toUpper()] = {sql, params};
    return out;
}

const Report::SourceQuery* Report::sourceQuery(const QString& source) const
{
    const auto it = m_queries.find(source.toUpper());
    return it == m_queries.end() ? nullptr : &it->second;
}

ClientDataSet* Report::data(const QString& source) const
{
    const auto it = m_tables.find(source.toUpper());
    return it == m_tables.end() ? nullptr : it->second;
}

QStringList Report::sources() const
{
    QStringList out;
    for (const auto& [k, t] : m_tables)
        out << k;
    return out;
}

QStringList Report::fieldNames(const QString& source) const
{
    QStringList out;
    if (const ClientDataSet* t = data(source))
        for (const FieldDef& d : t->fieldDefs())
            out << d.name;
    return out;
}

void Report::setVariable(const QString& name, const QString& value)
{
    m_variables.insert(name.toUpper(), value);
}

QString Report::variable(const QString& name) const
{
    return m_variables.value(name.toUpper());
}

bool Report::isEmpty() const
{
    const ClientDataSet* t = data();
    return !t || !t->isActive() || t->recordCount() == 0;
}

// ---- layout engine ---------------------------------------------------------------

namespace {

const QChar kPagesMarker(0xE000);   // stands for the page count until it is known

// What a band stands for: rows of a table (positions into `rows`), the
// current one for field values, and the scope it is nested in.
struct Scope {
    const ClientDataSet* table = nullptr;
    const std::vector<int>* rows = nullptr;
    int first = 0;   // positions in rows, inclusive
    int last = -1;
    int current = -1;
    const Scope* parent = nullptr;

    int row() const
    {
        return rows && current >= 0 && current < static_cast<int>(rows->size()) ? (*rows)[static_cast<size_t>(current)]
                                                                                 : -1;
    }
};

// A band laid out for one scope, relative to its own top left corner.
struct Placed {
    double height = 0;
    ReportPage items;
};

// A font's measures, kept for a whole rendering: the advance of each
// character is measured once per font, so laying out a text costs time in
// proportion to its length, not to a shaping of the whole string per try.
struct FontMeasure {
    explicit FontMeasure(const ReportFont& f)
        : font(f), fm(reportQFont(f)), space(fm.horizontalAdvance(QLatin1Char(' '))), height(fm.height())
    {
        std::fill(std::begin(latin1), std::end(latin1), -1.0);
    }
    // The advance of the character at `i` (`n` code units: 2 for a pair).
    double advance(const QString& text, qsizetype i, qsizetype n, char32_t code)
    {
        if (code < kLatin1) {   // nearly every character of a report: a table
            double& a = latin1[code];
            if (a < 0)
                a = fm.horizontalAdvance(text.mid(i, n));
            return a;
        }
        auto it = advances.constFind(code);
        if (it == advances.constEnd())
            it = advances.insert(code, fm.horizontalAdvance(text.mid(i, n)));
        return *it;
    }
    static constexpr char32_t kLatin1 = 256;
    ReportFont font;
    QFontMetricsF fm;
    double space;
    double height;
    double latin1[kLatin1];
    QHash<char32_t, double> advances;
};

class Engine {
public:
    Engine(const Report& report, const ReportTemplate& layout, const ReportLimits& limits)
        : r(report), t(layout), lim(limits)
    {
    }

    ReportDocument run(const QString& title);

private:
    // -- values --
    const DbValue* fieldValue(const Scope& s, const QString& name, const FieldDef** def) const;
    QString expand(const QString& text, const Scope& s) const;
    // A text of the layout cut into its literal parts and its ${...}, read
    // once per rendering (by the text's address: the layout's texts stay
    // where they are while it is laid out).
    struct Piece {
        enum Kind { Literal, Page, Continuation, Date, Time, Field } kind = Literal;
        QString text;   // the literal, or the ${...} as written
        QString name;   // the name inside
        QString mask;
    };
    const std::vector<Piece>& pieces(const QString& text) const;
    QString elementText(const ReportElement& e, const Scope& s, bool* numeric) const;

    // -- bands --
    Placed layoutBand(const ReportBand& band, const Scope& s) const;
    void emitBand(const ReportBand& band, const Scope& s);
    void place(Placed p);
    void append(Placed& p, const QPointF& at);
    void emitWithSubReports(const ReportBand& band, const Scope& s);
    static bool blank(const Placed& p);

    // -- sections --
    void runSection(const ReportSection& sec, const Scope& scope);
    void runGroups(const ReportSection& sec, size_t level, const Scope& scope);
    double measure(const std::function<void()>& f);
    double leadHeight(const ReportSection& sec, size_t level, const Scope& grp);

    // -- pages --
    void ensurePage();
    void newPage();
    void closePage();
    void fillPageCount();

    // The layout's name for messages.
    QString layoutName() const;
    // Raises ReportRenderError for a value of `e` that cannot be shown.
    [[noreturn]] void unshowable(const ReportElement& e) const;
    FontMeasure& metrics(const ReportFont& font) const;
    // The index of a table's field by name (as findField), looked up once
    // per name: every element of every row asks for its field.
    int fieldIndex(const ClientDataSet* table, const QString& name) const;

    const Report& r;
    const ReportTemplate& t;
    const ReportLimits lim;
    qint64 bands = 0;
    mutable std::vector<std::unique_ptr<FontMeasure>> fontMeasures;
    mutable std::unordered_map<const ClientDataSet*, QHash<QString, int>> fieldIndexes;
    mutable std::unordered_map<const QString*, std::vector<Piece>> parsedTexts;
    // Per band of the layout, read once: its elements from top to bottom,
    // the font measures of each, and whether its height is its own (no
    // element wraps, so laying it out never makes it taller).
    struct BandPlan {
        std::vector<size_t> order;
        std::vector<FontMeasure*> fonts;
        bool fixedHeight = true;
    };
    mutable std::unordered_map<const ReportBand*, BandPlan> bandPlans;
    const BandPlan& plan(const ReportBand& band) const;
    // The rows of a sub-report's table whose field `field` links to the
    // value `want` of its master (equal, or printed alike), in the table's
    // order; each table is indexed by the field once per rendering, instead
    // of read whole for every master row.
    std::vector<int> linkedRows(const ClientDataSet* table, int field, const DbValue& want);
    struct LinkIndex {
        QHash<QString, std::vector<int>> byText;                          // the value as printed, trimmed
        std::map<std::pair<std::int64_t, int>, std::vector<int>> byDecimal; // a decimal by its value
    };
    std::map<std::pair<const ClientDataSet*, int>, LinkIndex> linkIndexes;
    // The parts of bands cut around their sub-reports (emitWithSubReports).
    std::map<std::tuple<const ReportBand*, double, double>, std::unique_ptr<ReportBand>> bandSlices;
    ReportDocument doc;
    QRectF content;
    double y = 0;
    double limit = 0;
    double bodyTop = 0;
    bool pageOpen = false;
    bool measuring = false;
    bool reprinting = false;   // laying out a heading again on a new page
    bool withoutTotals = false;   // ... a group's heading: its sums and counts left out
    double measured = 0;
    int pageNo = 0;

    struct Continuation {
        const ReportBand* band;
        Scope scope;
        bool groupHeader = false;
    };
    std::vector<Continuation> continuations;

    // The main table's rows and the rows at the current page's edges.
    std::vector<int> mainRows;
    Scope mainScope;
    int mainCurrent = -1;
    int mainLastOnPage = -1;
    // Tables of sub-reports are filtered into row lists kept alive here.
    std::vector<std::unique_ptr<std::vector<int>>> rowLists;
};

const DbValue* Engine::fieldValue(const Scope& s, const QString& name, const FieldDef** def) const
{
    for (const Scope* sc = &s; sc; sc = sc->parent) {
        if (!sc->table)
            continue;
        const int f = fieldIndex(sc->table, name);
        if (f < 0)
            continue;
        if (def)
            *def = &sc->table->fieldDefs()[static_cast<size_t>(f)];
        const int row = sc->row();
        if (row < 0)
            return nullptr;
        return &sc->table->rowValues(row)[static_cast<size_t>(f)];
    }
    return nullptr;
}

const std::vector<Engine::Piece>& Engine::pieces(const QString& text) const
{
    const auto it = parsedTexts.find(&text);
    if (it != parsedTexts.end())
        return it->second;
    std::vector<Piece> out;
    qsizetype last = 0;
    for (qsizetype open = text.indexOf(QLatin1String("${")); open >= 0;
         open = text.indexOf(QLatin1String("${"), last)) {
        const qsizetype close = text.indexOf(u'}', open + 2);
        if (close < 0)
            break;
        if (open > last)
            out.push_back({Piece::Literal, text.mid(last, open - last), {}, {}});
        last = close + 1;
        // ${NAME:mask}: the mask of a field, the page number or the date.
        const QString inner = text.mid(open + 2, close - open - 2);
        const qsizetype colon = inner.indexOf(QLatin1Char(':'));
        Piece p;
        p.text = text.mid(open, close + 1 - open);
        p.name = (colon < 0 ? inner : inner.left(colon)).trimmed();
        p.mask = colon < 0 ? QString() : inner.mid(colon + 1);
        const QString up = p.name.toUpper();
        // The report's variables do not change while it is laid out.
        if (r.variables().contains(up)) {
            p.kind = Piece::Literal;
            p.text = r.variables().value(up);
        } else if (up == QLatin1String("PAGE")) {
            p.kind = Piece::Page;
        } else if (up == QLatin1String("CONTINUACAO")) {
            p.kind = Piece::Continuation;
        } else if (up == QLatin1String("PAGES")) {
            p.kind = Piece::Literal;
            p.text = QString(kPagesMarker);
        } else if (up == QLatin1String("DATE")) {
            p.kind = Piece::Date;
        } else if (up == QLatin1String("TIME")) {
            p.kind = Piece::Time;
        } else {
            p.kind = Piece::Field;
        }
        out.push_back(std::move(p));
    }
    if (last < text.size())
        out.push_back({Piece::Literal, text.mid(last), {}, {}});
    return parsedTexts.emplace(&text, std::move(out)).first->second;
}

QString Engine::expand(const QString& text, const Scope& s) const
{
    if (!text.contains(QLatin1String("${")))
        return text;
    QString out;
    for (const Piece& p : pieces(text)) {
        switch (p.kind) {
        case Piece::Literal: out += p.text; break;
        case Piece::Page:
            out += p.mask.isEmpty() ? QString::number(pageNo) : ReportFormat::number(Decimal::fromInt(pageNo), p.mask);
            break;
        case Piece::Continuation:
            if (reprinting)
                out += QStringLiteral(" (continuação)");
            break;
        case Piece::Date:
            out += p.mask.isEmpty() ? QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))
                                    : ReportFormat::dateTime(QDateTime::currentDateTime(), p.mask);
            break;
        case Piece::Time:
            out += p.mask.isEmpty() ? QTime::currentTime().toString(QStringLiteral("hh:mm"))
                                    : ReportFormat::dateTime(QDateTime::currentDateTime(), p.mask);
            break;
        case Piece::Field: {
            const FieldDef* def = nullptr;
            bool known = false;
            for (const Scope* sc = &s; sc && !known; sc = sc->parent)
                known = sc->table && fieldIndex(sc->table, p.name) >= 0;
            if (!known) {
                out += p.text;   // left as written, so a misspelt name shows
                break;
            }
            if (const DbValue* v = fieldValue(s, p.name, &def))
                out += ReportFormat::value(*v, def, p.mask, false);
            break;
        }
        }
    }
    return out;
}

QString Engine::elementText(const ReportElement& e, const Scope& s, bool* numeric) const
{
    *numeric = false;
    switch (e.kind) {
    case ReportElementKind::Text:
        return expand(e.text, s);
    case ReportElementKind::Field: {
        const FieldDef* def = nullptr;
        const DbValue* v = fieldValue(s, e.field, &def);
        if (!v)
            return QString();
        *numeric = ReportFormat::isNumeric(*v);
        return ReportFormat::value(*v, def, e.format, e.blankWhenZero);
    }
    case ReportElementKind::Sum: {
        *numeric = true;
        if (!s.table || !s.rows)
            return QString();
        const int f = fieldIndex(s.table, e.field);
        if (f < 0)
            return QString();
        Decimal total;
        bool floating = false;
        for (int i = s.first; i <= s.last; ++i) {
            const DbValue& v = s.table->rowValues((*s.rows)[static_cast<size_t>(i)])[static_cast<size_t>(f)];
            floating = floating || v.type() == DbValue::Type::Double;
            total += ReportFormat::toDecimal(v);
        }
        if (floating && e.format.isEmpty())
            total = total.rescaled(2);
        return ReportFormat::value(DbValue(total), nullptr, e.format, e.blankWhenZero);
    }
    case ReportElementKind::Count: {
        *numeric = true;
        const int n = s.rows ? qMax(0, s.last - s.first + 1) : 0;
        return ReportFormat::value(DbValue(n), nullptr, e.format, e.blankWhenZero);
    }
    default:
        return QString();
    }
}

// The advance of each character of a text, measured once: a line's width
// is then a difference of running sums, so wrapping and cutting cost time
// in proportion to the text, however long its words are. (Kerning is off
// in report fonts, so a line is as wide as its characters together.)
class Advances {
public:
    Advances(const QString& text, FontMeasure& fm) : m_sum(static_cast<size_t>(text.size()) + 1, 0.0)
    {
        for (qsizetype i = 0; i < text.size();) {
            // A character outside the basic plane is two code units: it is
            // measured whole and its width given to its first unit.
            const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
            const qsizetype n = pair ? 2 : 1;
            const char32_t code = pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
            const size_t at = static_cast<size_t>(i);
            m_sum[at + 1] = m_sum[at] + fm.advance(text, i, n, code);
            if (pair)
                m_sum[at + 2] = m_sum[at + 1];
            i += n;
        }
    }
    // Width of the characters from..to (code unit positions, end excluded).
    double width(qsizetype from, qsizetype to) const
    {
        return m_sum[static_cast<size_t>(to)] - m_sum[static_cast<size_t>(from)];
    }
    // The furthest end (> from unless from == to) such that from..end fits
    // in `room`; at least one whole character, so that a character wider
    // than the box still takes its own line.
    qsizetype fit(const QString& text, qsizetype from, qsizetype to, double room) const
    {
        qsizetype lo = from, hi = to;
        while (lo < hi) {   // running sums only grow: search them
            const qsizetype mid = (lo + hi + 1) / 2;
            if (width(from, mid) <= room)
                lo = mid;
            else
                hi = mid - 1;
        }
        if (lo > from && lo < to && text.at(lo).isLowSurrogate())
            --lo;   // never split a surrogate pair
        if (lo == from && from < to)
            lo = from + ((text.at(from).isHighSurrogate() && from + 1 < to) ? 2 : 1);
        return lo;
    }

private:
    std::vector<double> m_sum;   // m_sum[i]: width of the first i code units
};

// Greedy word wrap within `width` (units); a word longer than a line is
// broken between characters, and a character wider than the line takes a
// line of its own, so the wrap always ends. A box with no width shows
// nothing (as a text cut to it would).
QStringList wrapText(const QString& text, FontMeasure& fm, double width)
{
    QStringList lines;
    if (!(width > 0))
        return lines;
    const QString all = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    const Advances adv(all, fm);
    const double space = fm.space;
    const qsizetype size = all.size();
    qsizetype w = 0;   // start of the current word
    // The current line is all[lineStart, lineEnd), lineWidth wide.
    qsizetype lineStart = 0, lineEnd = 0;
    double lineWidth = 0;
    while (true) {
        qsizetype wEnd = w;
        while (wEnd < size && all.at(wEnd) != u' ' && all.at(wEnd) != u'\n')
            ++wEnd;
        double wordWidth = adv.width(w, wEnd);
        const bool empty = lineEnd == lineStart;
        const double candidate = empty ? wordWidth : lineWidth + space + wordWidth;
        if (candidate <= width || (empty && w == wEnd)) {
            if (empty)
                lineStart = w;
            lineEnd = wEnd;
            lineWidth = candidate;
        } else {
            if (!empty)
                lines << all.mid(lineStart, lineEnd - lineStart);
            qsizetype from = w;
            while (from < wEnd && wordWidth > width) {
                const qsizetype cut = adv.fit(all, from, wEnd, width);
                lines << all.mid(from, cut - from);
                from = cut;
                wordWidth = adv.width(from, wEnd);
            }
            lineStart = from;
            lineEnd = wEnd;
            lineWidth = wordWidth;
        }
        if (wEnd >= size || all.at(wEnd) == u'\n') {   // end of a paragraph
            lines << all.mid(lineStart, lineEnd - lineStart);
            if (wEnd >= size)
                break;
            lineStart = lineEnd = wEnd + 1;
            lineWidth = 0;
        }
        w = wEnd + 1;
    }
    return lines;
}

// The text cut to fit the width (units), ending with "…" so that a
// reader sees that it goes on: a name cut silently at a column's edge reads
// as another, shorter name. A box too narrow for the mark holds what fits.
QString clipToWidth(const QString& text, FontMeasure& fm, double width)
{
    if (!(width > 0))
        return QString();
    // Most texts fit: summed character by character, without keeping the
    // running sums, until the end or the box's edge.
    double sum = 0;
    for (qsizetype i = 0; i < text.size() && sum <= width; ++i) {
        const QChar c = text.at(i);
        if (c.isSurrogate()) {
            sum = width + 1;   // measured whole below
            break;
        }
        sum += fm.advance(text, i, 1, c.unicode());
    }
    if (sum <= width)
        return text;
    const Advances adv(text, fm);
    if (adv.width(0, text.size()) <= width)
        return text;
    static const QString kMark(QChar(0x2026));
    const double mark = fm.advance(kMark, 0, 1, 0x2026);
    if (mark < width) {
        qsizetype n = adv.fit(text, 0, text.size(), width - mark);
        if (adv.width(0, n) > width - mark)
            n = 0;
        while (n > 0 && text.at(n - 1).isSpace())
            --n;   // "SILVA …" reads as a whole word and a mark
        return text.left(n) + kMark;
    }
    qsizetype n = adv.fit(text, 0, text.size(), width);
    if (n > 0 && adv.width(0, n) > width)
        n = 0;   // not even the first character fits: nothing shows
    return text.left(n);
}

Placed Engine::layoutBand(const ReportBand& band, const Scope& s) const
{
    Placed p;
    const double k = kReportUnitsPerMm;
    const BandPlan& bp = plan(band);

    struct Grown {
        double bottom;   // designed bottom
        double push;     // how far what lies below it moves
    };
    std::vector<Grown> grown;
    double extra = 0;
    for (size_t idx : bp.order) {
        const ReportElement& e = band.elements[idx];
        if (e.isSubReport())
            continue;
        if (withoutTotals && (e.kind == ReportElementKind::Sum || e.kind == ReportElementKind::Count))
            continue;
        double shift = 0;
        for (const Grown& g : grown)
            if (e.rect.top() >= g.bottom - 0.01)
                shift = qMax(shift, g.push);
        QRectF rect = e.rect.translated(0, shift);

        if (e.kind == ReportElementKind::Line) {
            QLineF line = e.rect.width() >= e.rect.height()
                              ? QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y())
                              : QLineF(rect.center().x(), rect.top(), rect.center().x(), rect.bottom());
            p.items.lines.push_back({line, e.lineWidth});
            extra = qMax(extra, shift);
            continue;
        }
        if (e.kind == ReportElementKind::Box) {
            p.items.boxes.push_back({rect, e.lineWidth});
            extra = qMax(extra, shift);
            continue;
        }

        bool numeric = false;
        QString text;
        try {
            text = elementText(e, s, &numeric);
        } catch (const std::overflow_error&) {
            unshowable(e);
        }
        FontMeasure& fm = *bp.fonts[idx];
        const double width = rect.width() * k;
        double growth = 0;
        if (e.wordWrap) {
            const QStringList lines = wrapText(text, fm, width);
            const double lineH = fm.height / k;
            const double needed = lines.size() * lineH;
            growth = qMax(0.0, needed - rect.height());
            const Qt::Alignment h = e.align & Qt::AlignHorizontal_Mask;
            // Lines that fit in the box sit in it as its alignment says.
            double top = rect.top();
            if (growth <= 0 && (e.align & Qt::AlignVCenter))
                top += (rect.height() - needed) / 2;
            else if (growth <= 0 && (e.align & Qt::AlignBottom))
                top += rect.height() - needed;
            for (int i = 0; i < lines.size(); ++i) {
                if (lines[i].isEmpty())
                    continue;
                p.items.texts.push_back(
                    {QRectF(rect.left(), top + i * lineH, rect.width(), lineH), lines[i], e.font, h | Qt::AlignVCenter});
            }
        } else if (!text.isEmpty()) {
            // Numbers are never cut (a cut amount reads as another amount).
            const QString shown = numeric ? text : clipToWidth(text, fm, width);
            p.items.texts.push_back({rect, shown, e.font, e.align});
        }
        if (e.frame)
            p.items.boxes.push_back({QRectF(rect.left(), rect.top(), rect.width(), rect.height() + growth), e.lineWidth});
        if (growth > 0)
            grown.push_back({e.rect.bottom(), shift + growth});
        extra = qMax(extra, shift + growth);
    }
    p.height = band.height + extra;
    return p;
}

QString Engine::layoutName() const
{
    if (!t.name.trimmed().isEmpty())
        return t.name.trimmed();
    return r.name.trimmed().isEmpty() ? QStringLiteral("(sem nome)") : r.name.trimmed();
}

void Engine::unshowable(const ReportElement& e) const
{
    QString what;
    switch (e.kind) {
    case ReportElementKind::Field: what = QStringLiteral("o campo %1").arg(e.field); break;
    case ReportElementKind::Sum: what = QStringLiteral("a soma de %1").arg(e.field); break;
    case ReportElementKind::Count: what = QStringLiteral("a contagem de registros"); break;
    default: {
        const QString shown = e.text.size() > 40 ? e.text.left(37) + QStringLiteral("...") : e.text;
        what = QStringLiteral("o texto \"%1\"").arg(shown);
    }
    }
    QString msg = QStringLiteral("O relatório \"%1\" não pode ser impresso: %2 tem um valor grande demais para ser "
                                 "mostrado")
                      .arg(layoutName(), what);
    if (!e.format.isEmpty())
        msg += QStringLiteral(" com a máscara \"%1\"").arg(e.format);
    throw ReportRenderError(msg + QStringLiteral(".\rConfira o layout do relatório."));
}

const Engine::BandPlan& Engine::plan(const ReportBand& band) const
{
    const auto it = bandPlans.find(&band);
    if (it != bandPlans.end())
        return it->second;
    BandPlan bp;
    bp.order.resize(band.elements.size());
    for (size_t i = 0; i < bp.order.size(); ++i)
        bp.order[i] = i;
    std::stable_sort(bp.order.begin(), bp.order.end(), [&band](size_t a, size_t b) {
        return band.elements[a].rect.top() < band.elements[b].rect.top();
    });
    for (const ReportElement& e : band.elements) {
        const bool drawn = e.kind == ReportElementKind::Line || e.kind == ReportElementKind::Box || e.isSubReport();
        bp.fonts.push_back(drawn ? nullptr : &metrics(e.font));
        bp.fixedHeight = bp.fixedHeight && !e.wordWrap;
    }
    return bandPlans.emplace(&band, std::move(bp)).first->second;
}

int Engine::fieldIndex(const ClientDataSet* table, const QString& name) const
{
    QHash<QString, int>& known = fieldIndexes[table];
    const auto it = known.constFind(name);
    if (it != known.constEnd())
        return *it;
    const int f = table->findField(name);
    known.insert(name, f);
    return f;
}

FontMeasure& Engine::metrics(const ReportFont& f) const
{
    for (const auto& m : fontMeasures)   // a report uses a handful of fonts
        if (m->font == f)
            return *m;
    fontMeasures.push_back(std::make_unique<FontMeasure>(f));
    return *fontMeasures.back();
}

void Engine::place(Placed p)
{
    if (++bands > lim.maxBands)
        throw ReportRenderError(
            QStringLiteral("O relatório \"%1\" passou do limite de %2 faixas impressas e foi interrompido. "
                           "Confira o layout (sub-relatórios sem campos de ligação repetem as suas linhas "
                           "a cada registro) ou o limite MaxBands da seção [Report] das configurações.")
                .arg(layoutName())
                .arg(lim.maxBands));
    if (measuring) {
        measured += p.height;
        return;
    }
    ensurePage();
    if (y + p.height > limit + 0.01 && y > bodyTop + 0.01)
        newPage();
    append(p, QPointF(content.left(), y));
    y += p.height;
}

void Engine::append(Placed& p, const QPointF& at)
{
    // The band's items move onto the page (texts are the bulk of a report).
    ReportPage& page = doc.pages.back();
    for (ReportBoxItem& b : p.items.boxes) {
        b.rect.translate(at);
        page.boxes.push_back(b);
    }
    for (ReportLineItem& l : p.items.lines) {
        l.line.translate(at);
        page.lines.push_back(l);
    }
    for (ReportTextItem& tx : p.items.texts) {
        tx.rect.translate(at);
        page.texts.push_back(std::move(tx));
    }
}

void Engine::emitBand(const ReportBand& band, const Scope& s)
{
    if (band.isEmpty())
        return;
    bool hasSub = false;
    for (const ReportElement& e : band.elements)
        hasSub = hasSub || e.isSubReport();
    if (hasSub) {
        emitWithSubReports(band, s);
        return;
    }
    if (measuring && !band.omitWhenBlank && plan(band).fixedHeight) {
        // Only its height counts, and it is the band's own.
        Placed p;
        p.height = band.height;
        place(std::move(p));
        return;
    }
    if (!measuring)
        ensurePage();
    Placed p = layoutBand(band, s);
    if (band.omitWhenBlank && blank(p))
        return;
    place(std::move(p));
}

bool Engine::blank(const Placed& p)
{
    for (const ReportTextItem& tx : p.items.texts)
        if (!tx.text.trimmed().isEmpty())
            return false;
    return true;
}

// A band holding sub-reports prints in slices: what lies above a sub-report,
// then the sub-report's rows (across pages when needed), then what follows.
void Engine::emitWithSubReports(const ReportBand& band, const Scope& s)
{
    std::vector<const ReportElement*> subs;
    for (const ReportElement& e : band.elements)
        if (e.isSubReport())
            subs.push_back(&e);
    std::stable_sort(subs.begin(), subs.end(),
                     [](const ReportElement* a, const ReportElement* b) { return a->rect.top() < b->rect.top(); });
    double from = 0;
    auto slice = [&](double top, double bottom) {
        // The part of the band between two sub-reports, made once per
        // rendering (layouts are kept by band).
        auto& kept = bandSlices[std::make_tuple(&band, top, bottom)];
        if (!kept) {
            kept = std::make_unique<ReportBand>();
            kept->height = qMax(0.0, bottom - top);
            for (const ReportElement& e : band.elements)
                if (!e.isSubReport() && e.rect.top() >= top - 0.01 && e.rect.top() < bottom - 0.01) {
                    ReportElement c = e;
                    c.rect.translate(0, -top);
                    kept->elements.push_back(std::move(c));
                }
        }
        const ReportBand& part = *kept;
        if (!part.elements.empty() || part.height > 0)
            place(layoutBand(part, s));
    };
    for (const ReportElement* sub : subs) {
        slice(from, sub->rect.top());
        from = sub->rect.bottom();
        const ClientDataSet* table = r.data(sub->source);
        if (!table || !table->isActive() || !sub->section)
            continue;
        const QStringList master = sub->masterFields.split(u';', Qt::SkipEmptyParts);
        const QStringList detail = sub->detailFields.split(u';', Qt::SkipEmptyParts);
        std::vector<int> detailIdx;
        std::vector<DbValue> want;
        for (int i = 0; i < master.size() && i < detail.size(); ++i) {
            const int d = table->findField(detail[i].trimmed());
            const DbValue* v = fieldValue(s, master[i].trimmed(), nullptr);
            if (d < 0)
                continue;
            detailIdx.push_back(d);
            want.push_back(v ? *v : DbValue());
        }
        auto rows = std::make_unique<std::vector<int>>();
        if (detailIdx.size() == 1) {
            if (!want[0].isNull())
                *rows = linkedRows(table, detailIdx[0], want[0]);
        } else {
            for (int row = 0; row < table->recordCount(); ++row) {
                const std::vector<DbValue>& vals = table->rowValues(row);
                bool match = true;
                for (size_t j = 0; j < detailIdx.size() && match; ++j) {
                    const DbValue& a = vals[static_cast<size_t>(detailIdx[j])];
                    match = !a.isNull() && !want[j].isNull()
                            && (a == want[j] || ReportFormat::value(a, nullptr, QString(), false).trimmed()
                                                    == ReportFormat::value(want[j], nullptr, QString(), false).trimmed());
                }
                if (match)
                    rows->push_back(row);
            }
        }
        if (rows->empty())
            continue;
        Scope child;
        child.table = table;
        child.rows = rows.get();
        child.first = 0;
        child.last = static_cast<int>(rows->size()) - 1;
        child.current = 0;
        child.parent = &s;
        rowLists.push_back(std::move(rows));
        runSection(*sub->section, child);
    }
    slice(from, qMax(from, band.height));
}

namespace {

// A decimal with no trailing zeros in its places, so that equal values
// share a key whatever their scale.
std::pair<std::int64_t, int> decimalKey(Decimal d)
{
    std::int64_t units = d.units();
    int scale = d.scale();
    while (scale > 0 && units % 10 == 0) {
        units /= 10;
        --scale;
    }
    return {units, scale};
}

QString linkText(const DbValue& v)
{
    return ReportFormat::value(v, nullptr, QString(), false).trimmed();
}

} // namespace

std::vector<int> Engine::linkedRows(const ClientDataSet* table, int field, const DbValue& want)
{
    const auto key = std::make_pair(table, field);
    auto it = linkIndexes.find(key);
    if (it == linkIndexes.end()) {
        LinkIndex index;
        for (int row = 0; row < table->recordCount(); ++row) {
            const DbValue& v = table->rowValues(row)[static_cast<size_t>(field)];
            if (v.isNull())
                continue;
            index.byText[linkText(v)].push_back(row);
            if (v.type() == DbValue::Type::Decimal)
                index.byDecimal[decimalKey(v.asDecimal())].push_back(row);
        }
        it = linkIndexes.emplace(key, std::move(index)).first;
    }
    const LinkIndex& index = it->second;
    // Printed alike; or equal, which for every kind of value but a decimal
    // (equal at another scale) prints alike too.
    std::vector<int> rows = index.byText.value(linkText(want));
    if (want.type() == DbValue::Type::Decimal) {
        const auto d = index.byDecimal.find(decimalKey(want.asDecimal()));
        if (d != index.byDecimal.end()) {
            std::vector<int> both;
            std::set_union(rows.begin(), rows.end(), d->second.begin(), d->second.end(), std::back_inserter(both));
            rows = std::move(both);
        }
    }
    return rows;
}

void Engine::runSection(const ReportSection& sec, const Scope& scope)
{
    Scope all = scope;
    all.current = scope.first;
    emitBand(sec.title, all);
    const size_t mark = continuations.size();
    if (!sec.columnHeader.isEmpty()) {
        emitBand(sec.columnHeader, all);
        if (!measuring)
            continuations.push_back({&sec.columnHeader, all, false});
    }
    runGroups(sec, 0, scope);
    Scope end = scope;
    end.current = scope.last;
    // The summary that falls on a new page has the column headings over
    // it: a grand total is never read alone, without them.
    emitBand(sec.summary, end);
    if (!measuring)
        continuations.resize(mark);
}

void Engine::runGroups(const ReportSection& sec, size_t level, const Scope& scope)
{
    const bool isMain = scope.table == mainScope.table && scope.rows == mainScope.rows;
    if (level >= sec.groups.size()) {
        for (int i = scope.first; i <= scope.last; ++i) {
            Scope row = scope;
            row.first = row.last = row.current = i;
            if (isMain && !measuring)
                mainCurrent = i;
            emitBand(sec.detail, row);
            if (isMain && !measuring)
                mainLastOnPage = i;
        }
        return;
    }
    const ReportGroup& g = sec.groups[level];
    const int f = scope.table ? scope.table->findField(g.field) : -1;
    int start = scope.first;
    while (start <= scope.last) {
        int end = start;
        if (f >= 0) {
            const DbValue& key = scope.table->rowValues((*scope.rows)[static_cast<size_t>(start)])[static_cast<size_t>(f)];
            while (end + 1 <= scope.last
                   && scope.table->rowValues((*scope.rows)[static_cast<size_t>(end + 1)])[static_cast<size_t>(f)] == key)
                ++end;
        } else {
            end = scope.last;   // an unknown field makes one group of everything
        }
        Scope grp = scope;
        grp.first = start;
        grp.last = end;
        grp.current = start;
        if (isMain && !measuring)
            mainCurrent = start;
        if (!measuring) {
            if (g.newPage && pageOpen && y > bodyTop + 0.01)
                newPage();
            else if (g.keepTogether && pageOpen) {
                const double h = measure([&] {
                    emitBand(g.header, grp);
                    runGroups(sec, level + 1, grp);
                    Scope last = grp;
                    last.current = end;
                    emitBand(g.footer, last);
                });
                if (y + h > limit + 0.01 && h <= limit - bodyTop && y > bodyTop + 0.01)
                    newPage();
            }
            // A heading is never left alone at a page's foot: it starts the
            // next page when its first row does not fit under it.
            if (pageOpen && !g.header.isEmpty() && y > bodyTop + 0.01) {
                const double h = leadHeight(sec, level, grp);
                if (y + h > limit + 0.01 && h <= limit - bodyTop)
                    newPage();
            }
        }
        emitBand(g.header, grp);
        const size_t mark = continuations.size();
        if (g.reprintHeader && !measuring && !g.header.isEmpty())
            continuations.push_back({&g.header, grp, true});
        runGroups(sec, level + 1, grp);
        // A group's total that falls on the next page has its heading
        // again over it, whether or not the heading repeats over its rows.
        if (!g.reprintHeader && !measuring && !g.header.isEmpty() && !g.footer.elements.empty())
            continuations.push_back({&g.header, grp, true});
        Scope last = grp;
        last.current = end;
        emitBand(g.footer, last);
        if (!measuring)
            continuations.resize(mark);
        start = end + 1;
    }
}

double Engine::measure(const std::function<void()>& f)
{
    const bool wasMeasuring = measuring;
    const double wasMeasured = measured;
    measuring = true;
    measured = 0;
    f();
    const double h = measured;
    measuring = wasMeasuring;
    measured = wasMeasured;
    return h;
}

// The height of a group's heading with what must print under it on the same
// page: the headings of the groups it opens and its first row.
double Engine::leadHeight(const ReportSection& sec, size_t level, const Scope& grp)
{
    return measure([&] {
        Scope first = grp;
        first.current = grp.first;
        emitBand(sec.groups[level].header, grp);
        for (size_t k = level + 1; k < sec.groups.size(); ++k)
            emitBand(sec.groups[k].header, first);
        Scope row = grp;
        row.first = row.last = row.current = grp.first;
        emitBand(sec.detail, row);
    });
}

void Engine::ensurePage()
{
    if (!pageOpen)
        newPage();
}

void Engine::newPage()
{
    if (pageOpen)
        closePage();
    if (pageNo >= lim.maxPages)
        throw ReportRenderError(
            QStringLiteral("O relatório \"%1\" passou do limite de %2 páginas e foi interrompido. "
                           "Confira o layout (sub-relatórios sem campos de ligação repetem as suas linhas "
                           "a cada registro) ou o limite MaxPages da seção [Report] das configurações.")
                .arg(layoutName())
                .arg(lim.maxPages));
    doc.pages.emplace_back();
    if (doc.pages.size() >= 2) {
        // A page holds about as much as the one before: its lists are made
        // that large at once instead of growing item by item.
        const ReportPage& before = doc.pages[doc.pages.size() - 2];
        ReportPage& page = doc.pages.back();
        page.texts.reserve(before.texts.size());
        page.lines.reserve(before.lines.size());
        page.boxes.reserve(before.boxes.size());
    }
    ++pageNo;
    pageOpen = true;
    y = content.top();
    limit = content.bottom() - t.pageFooter.height;
    bodyTop = y;
    if (!t.pageHeader.isEmpty()) {
        Scope s = mainScope;
        s.current = mainCurrent >= 0 ? mainCurrent : mainScope.first;
        Placed p = layoutBand(t.pageHeader, s);
        append(p, QPointF(content.left(), y));
        y += p.height;
    }
    // The column headers and the group headers that repeat, marked as a
    // continuation where the layout says so (${CONTINUACAO}). A group's
    // heading comes again without its sums and counts: the group's total
    // is printed once, where the group starts, and a reader adding a
    // page's figures never meets it twice.
    reprinting = true;
    for (const Continuation& c : continuations) {
        withoutTotals = c.groupHeader;
        Placed p = layoutBand(*c.band, c.scope);
        withoutTotals = false;
        if (c.band->omitWhenBlank && blank(p))
            continue;
        append(p, QPointF(content.left(), y));
        y += p.height;
    }
    reprinting = false;
    bodyTop = y;
}

void Engine::closePage()
{
    if (!pageOpen)
        return;
    if (!t.pageFooter.isEmpty()) {
        Scope s = mainScope;
        s.current = mainLastOnPage >= 0 ? mainLastOnPage : (mainCurrent >= 0 ? mainCurrent : mainScope.first);
        Placed p = layoutBand(t.pageFooter, s);
        append(p, QPointF(content.left(), content.bottom() - p.height));
    }
    pageOpen = false;
    mainLastOnPage = -1;
}

void Engine::fillPageCount()
{
    const QString count = QString::number(doc.pageCount());
    for (ReportPage& p : doc.pages)
        for (ReportTextItem& tx : p.texts)
            if (tx.text.contains(kPagesMarker))
                tx.text.replace(kPagesMarker, count);
}

ReportDocument Engine::run(const QString& title)
{
    doc.title = title.isEmpty() ? t.name : title;
    doc.page = t.page;
    content = t.contentRectMm();
    const ClientDataSet* main = r.data();
    if (main && main->isActive()) {
        mainRows.resize(static_cast<size_t>(main->recordCount()));
        for (size_t i = 0; i < mainRows.size(); ++i)
            mainRows[i] = static_cast<int>(i);
    }
    mainScope.table = main && main->isActive() ? main : nullptr;
    mainScope.rows = &mainRows;
    mainScope.first = 0;
    mainScope.last = static_cast<int>(mainRows.size()) - 1;
    mainScope.current = mainRows.empty() ? -1 : 0;
    doc.hasData = !mainRows.empty();

    runSection(t.body, mainScope);
    ensurePage();
    closePage();
    fillPageCount();
    return std::move(doc);
}

} // namespace

ReportDocument Report::render(const QString& title) const
{
    Engine engine(*this, m_layout, m_limits ? *m_limits : ReportLimits::load());
    return engine.run(title);
}
