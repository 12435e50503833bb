// The report layer without a database: formats, the page model built from
// bands over an in-memory table (groups, sums, page breaks, growing texts,
// sub-reports), the stored layout form and the PDF.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/report/ReportFormat.h"
#include "platform/report/ReportTemplate.h"

#include <QDate>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds a fixed text for a band. The position is in millimetres from the band's own corner, so
// the same element lands wherever the band is printed. A ${NAME} inside the text is left as it is
// here and filled in when the report is rendered.
ReportElement text(double x, double y, double w, double h, const QString& t)
{
    ReportElement e;
    e.kind = ReportElementKind::Text;
    e.rect = QRectF(x, y, w, h);
    e.text = t;
    return e;
}

// Like text(), but what it prints comes from the column named by f in the current row. Without a
// format the mask stays empty and the value prints in its plain form.
ReportElement field(double x, double y, double w, double h, const QString& f, const QString& format = QString())
{
    ReportElement e;
    e.kind = ReportElementKind::Field;
    e.rect = QRectF(x, y, w, h);
    e.field = f;
    e.format = format;
    return e;
}

// Starts from field() and changes the kind, so column and mask are set in one place. What is added
// up depends on the band that holds the element: in a group's header or footer it is that group's
// rows, in the summary all the rows, in a sub-report the linked rows.
ReportElement sum(double x, double y, double w, double h, const QString& f, const QString& format)
{
    ReportElement e = field(x, y, w, h, f, format);
    e.kind = ReportElementKind::Sum;
    e.align = Qt::AlignRight | Qt::AlignVCenter;
    return e;
}

// Units and amounts: UNIDADE, NOME, VALOR (exact, two places).
void fill(ClientDataSet& t, const std::vector<std::tuple<QString, QString, Decimal>>& rows)
{
    t.setPlain(true);
    // The values appended below are matched to these columns by position, so the tuple's order and
    // this list must stay the same. VALOR holds two places: Decimal(100000, 2) is 1000.00.
    t.setFieldDefs({FieldDef::text(QStringLiteral("UNIDADE"), 10), FieldDef::text(QStringLiteral("NOME"), 200),
                    FieldDef::decimal(QStringLiteral("VALOR"), 15, 2)});
    // The columns must be defined before the table is created, and the table created before rows
    // go in. With no rows the table is left created and empty, which the empty-report test depends
    // on.
    t.createDataSet();
    for (const auto& [u, n, v] : rows)
        t.appendRecord({DbValue(u), DbValue(n), DbValue(v)});
}

// One group on UNIDADE with a total in its heading, its footer and the summary. Several tests work
// out page breaks from these heights: 6 for a group heading, 5 a row, 6 a group footer, 6 the
// summary. Changing one here moves the rows at which those tests expect a new page.
ReportTemplate groupedLayout()
{
    ReportTemplate t;
    t.name = QStringLiteral("Teste");
    t.pageHeader.height = 10;
    t.pageHeader.elements.push_back(text(0, 0, 100, 5, QStringLiteral("RELAÇÃO DE ${OBJETO}")));
    t.pageHeader.elements.push_back(text(100, 0, 90, 5, QStringLiteral("Página ${PAGE} de ${PAGES}")));
    t.pageFooter.height = 6;
    // A column named in the page footer takes its value from the last row printed on that page, so
    // this text also shows where a page stopped.
    t.pageFooter.elements.push_back(text(0, 0, 100, 5, QStringLiteral("Última: ${NOME}")));
    ReportGroup g;
    g.field = QStringLiteral("UNIDADE");
    g.header.height = 6;
    g.header.elements.push_back(field(0, 0, 30, 5, QStringLiteral("UNIDADE")));
    // A total in the heading is printed before the rows it adds up, so the engine has to know it
    // ahead of them. The footer below holds the same sum, and the two must agree.
    g.header.elements.push_back(sum(150, 0, 40, 5, QStringLiteral("VALOR"), QStringLiteral("#,0.00;-#,0.00")));
    g.footer.height = 6;
    g.footer.elements.push_back(text(0, 0, 60, 5, QStringLiteral("TOTAL DA UNIDADE")));
    g.footer.elements.push_back(sum(150, 0, 40, 5, QStringLiteral("VALOR"), QStringLiteral("#,0.00;-#,0.00")));
    t.body.groups.push_back(g);
    t.body.detail.height = 5;
    t.body.detail.elements.push_back(field(5, 0, 100, 5, QStringLiteral("NOME")));
    // Negative amounts take parentheses in the rows and a minus sign in the totals. The two masks
    // differ so that a test can tell from the text whether the right one was used, as with
    // "(25,50)".
    t.body.detail.elements.push_back(field(150, 0, 40, 5, QStringLiteral("VALOR"), QStringLiteral("#,0.00;(#,0.00)")));
    // back() is the element pushed just above, so this line has to follow that push directly;
    // another element pushed in between would get the alignment instead.
    t.body.detail.elements.back().align = Qt::AlignRight | Qt::AlignVCenter;
    t.body.summary.height = 6;
    t.body.summary.elements.push_back(text(0, 0, 60, 5, QStringLiteral("TOTAL GERAL")));
    t.body.summary.elements.push_back(sum(150, 0, 40, 5, QStringLiteral("VALOR"), QStringLiteral("#,0.00;-#,0.00")));
    return t;
}

} // namespace

// A mask has up to three parts split by semicolons: positive, negative and zero. With one part, a
// negative number takes the same mask with a minus sign. The comma and point in the mask are
// written the English way and come out swapped, so 123450 at two places gives "1.234,50".
TEST(ReportFormat, NumbersByMaskInBrazilianForm)
{
    // Decimal takes the digits and the number of places: Decimal(1005, 3) is 1.005, which two
    // places turn into "1,01", and Decimal(5, 1) is 0.5, which no places turn into "1". A # prints
    // a digit only where there is one, so "0.##" gives "1,5", while "0000" pads to "0005" but does
    // not cut 12345.
    struct Case {
        Decimal value;
        const char* mask;
        const char* expected;
    } cases[] = {
        {Decimal(123450, 2), "#,0.00;-#,0.00", "1.234,50"},
        {Decimal(-123450, 2), "#,0.00;-#,0.00", "-1.234,50"},
        {Decimal(-123450, 2), "#,0.00;(#,0.00)", "(1.234,50)"},
        {Decimal(-123450, 2), "#,0.00", "-1.234,50"},
        {Decimal(123456789, 2), "#,0.00", "1.234.567,89"},
        {Decimal(5, 0), "0000", "0005"},
        {Decimal(12345, 0), "0000", "12345"},
        {Decimal(15, 1), "0.##", "1,5"},
        {Decimal(-1, 3), "#,0.00;-#,0.00", "0,00"},        // rounds to zero: no sign
        {Decimal(0, 2), "#,0.00;-#,0.00;\"zero\"", "zero"},
        {Decimal(1005, 3), "#,0.00", "1,01"},               // half away from zero
        {Decimal(5, 1), "#,##0", "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportFormat::number(c.value, QString::fromUtf8(c.mask)), QString::fromUtf8(c.expected))
            << c.mask << " " << c.value.toString().toStdString();
}

TEST(ReportFormat, DatesAndBlankZeros)
{
    // Day and month differ and are both below ten, so a swapped order or a lost leading zero shows
    // in the results. An empty mask falls back to day/month/year.
    const QDate d(2026, 3, 5);
    EXPECT_EQ(ReportFormat::date(d, QString()), QStringLiteral("05/03/2026"));
    EXPECT_EQ(ReportFormat::date(d, QStringLiteral("dd \"de\" mmmm \"de\" yyyy")), QStringLiteral("05 de março de 2026"));
    // The case of the mask's letters decides the case of the month's name: mmmm gives "março",
    // MMMM gives "MARÇO". Words in quotes are copied as they stand.
    EXPECT_EQ(ReportFormat::date(d, QStringLiteral("DD \"DE\" MMMM \"DE\" YYYY")), QStringLiteral("05 DE MARÇO DE 2026"));
    // Minutes are written nn, because mm is already the month.
    EXPECT_EQ(ReportFormat::dateTime(QDateTime(d, QTime(14, 7)), QStringLiteral("dd/mm/yyyy hh:nn")),
              QStringLiteral("05/03/2026 14:07"));
    EXPECT_EQ(ReportFormat::value(DbValue(Decimal(0, 2)), nullptr, QStringLiteral("#,0.00"), true), QString());
    // Blanking a zero goes by what would be printed, not by the stored value: 0.001 is not zero,
    // but two places make it "0,00", so it is left blank as well.
    EXPECT_EQ(ReportFormat::value(DbValue(0.001), nullptr, QStringLiteral("#,0.00"), true), QString());
    EXPECT_EQ(ReportFormat::value(DbValue(Decimal(0, 2)), nullptr, QStringLiteral("#,0.00"), false), QStringLiteral("0,00"));
    // Spaces at the end of a text are dropped, as a padded column would bring them.
    EXPECT_EQ(ReportFormat::value(DbValue(QStringLiteral("ABC   ")), nullptr, QString(), false), QStringLiteral("ABC"));
    // A null value prints as nothing even where zeros are to be shown, so it is not taken for
    // zero.
    EXPECT_EQ(ReportFormat::value(DbValue(), nullptr, QStringLiteral("#,0.00"), false), QString());
}

TEST(ReportEngine, GroupsSumsAndPageNumbers)
{
    ClientDataSet t(QStringLiteral("cds"));
    // Rows of one unit stand together. Group 01 comes to 1000.00 - 25.50 = 974.50, group 02 to
    // 1234.56, and the whole to 2209.06. The negative row makes a sum that ignored signs visible.
    fill(t, {{"01", "A", Decimal(100000, 2)}, {"01", "B", Decimal(-2550, 2)}, {"02", "C", Decimal(123456, 2)}});
    Report r(groupedLayout());
    r.setData(&t);
    // The name is given in small letters while the layout asks for ${OBJETO}: variables are found
    // whatever the case.
    r.setVariable(QStringLiteral("objeto"), QStringLiteral("EMPENHOS"));
    const ReportDocument doc = r.render();
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_TRUE(doc.hasData);
    // The texts come from top to bottom and, on one line, from left to right, which is why each
    // row's name is followed by its amount. Comparing the whole list also catches a band printed
    // twice or left out.
    const QStringList texts = doc.pages[0].readingOrder();
    // Header, group 01 (sum computed ahead in its header), its rows and
    // footer, group 02, the grand total, the page footer.
    const QStringList expected{
        "RELAÇÃO DE EMPENHOS", "Página 1 de 1",
        "01", "974,50", "A", "1.000,00", "B", "(25,50)", "TOTAL DA UNIDADE", "974,50",
        "02", "1.234,56", "C", "1.234,56", "TOTAL DA UNIDADE", "1.234,56",
        "TOTAL GERAL", "2.209,06", "Última: C",
    };
    EXPECT_EQ(texts, expected);
}

TEST(ReportEngine, TextsGiveMasksToPageNumbersFieldsAndTheDate)
{
    ClientDataSet t(QStringLiteral("cds"));
    fill(t, {{"01", "A", Decimal(123456, 2)}});
    ReportTemplate l;
    l.pageHeader.height = 6;
    // After a colon, a ${NAME} carries its own mask, the same kind a field element uses: page 1
    // under "00" gives "01".
    l.pageHeader.elements.push_back(text(0, 0, 60, 5, QStringLiteral("pag ${PAGE:00}")));
    l.pageHeader.elements.push_back(text(100, 0, 90, 5, QStringLiteral("${DATE:yyyy}")));
    l.body.detail.height = 6;
    // Four cases in one text: a column with a mask, the same column without one (decimal comma, no
    // thousands point), an empty mask that counts as none, and a name nobody defined, which stays
    // in the text complete with its mask.
    l.body.detail.elements.push_back(
        text(0, 0, 120, 5, QStringLiteral("${NOME}: ${VALOR:#,0.00} | ${VALOR} | ${UNIDADE:} | ${NADA:00}")));
    Report r(l);
    r.setData(&t);
    const QStringList texts = r.render().pages[0].readingOrder();
    const QStringList expected{"pag 01", QString::number(QDate::currentDate().year()),
                               "A: 1.234,56 | 1234,56 | 01 | ${NADA:00}"};
    EXPECT_EQ(texts, expected);
}

TEST(ReportEngine, PageBreaksRepeatHeadersAndCountPages)
{
    ClientDataSet t(QStringLiteral("cds"));
    std::vector<std::tuple<QString, QString, Decimal>> rows;
    // Sixty rows of 5 mm are 300 mm, more than the 256 mm a page leaves under the column headings,
    // so group 01 is sure to run on to the second page. The numbering lets the order and the count
    // be checked at the end.
    for (int i = 0; i < 120; ++i)
        rows.emplace_back(i < 60 ? QStringLiteral("01") : QStringLiteral("02"), QStringLiteral("LINHA %1").arg(i + 1),
                          Decimal(100, 2));
    fill(t, rows);
    ReportTemplate layout = groupedLayout();
    layout.body.columnHeader.height = 5;
    layout.body.columnHeader.elements.push_back(text(5, 0, 50, 5, QStringLiteral("Nome do Credor")));
    // Without this a group's heading is not asked for again at the top of a page in the middle of
    // the group, and the check for "01" on page 2 has nothing to find.
    layout.body.groups[0].reprintHeader = true;
    Report r(layout);
    r.setData(&t);
    const ReportDocument doc = r.render();
    // A4 portrait, 10 mm margins: 277 mm of which 10 header and 6 footer;
    // 120 rows of 5 mm cannot fit on two pages.
    ASSERT_GE(doc.pageCount(), 3);
    for (int p = 0; p < doc.pageCount(); ++p) {
        const ReportPage& page = doc.pages[static_cast<size_t>(p)];
        // The total number of pages is known only after the last row is placed, yet it has to be
        // right in the header of the first page too.
        EXPECT_TRUE(page.contains(QStringLiteral("Página %1 de %2").arg(p + 1).arg(doc.pageCount()))) << p;
        EXPECT_TRUE(page.contains(QStringLiteral("Nome do Credor"))) << p;
        // Nothing is printed below the page footer's top.
        for (const ReportTextItem& item : page.texts) {
            // The page footer's own text is the one thing allowed below this limit. The sheet is
            // 297 mm high, less 10 for the margin and 6 for the footer, so the bands must end by
            // 281 mm; the 0.01 is room for rounding.
            if (!item.text.startsWith(QStringLiteral("Última"))) {
                EXPECT_LE(item.rect.bottom(), 297 - 10 - 6 + 0.01) << item.text.toStdString();
            }
        }
    }
    // Rows keep their order across the pages, each printed once.
    QStringList names;
    for (const QString& s : doc.allTexts())
        if (s.startsWith(QStringLiteral("LINHA ")))
            names << s;
    // An assertion that stops the test, because first() and last() below may not be called on an
    // empty list. A row lost or printed twice at a page break changes the count.
    ASSERT_EQ(names.size(), 120);
    EXPECT_EQ(names.first(), QStringLiteral("LINHA 1"));
    EXPECT_EQ(names.last(), QStringLiteral("LINHA 120"));
    // The page holding the second group's first rows after a break repeats
    // the group header: page 2 starts inside group 01 and shows "01".
    EXPECT_TRUE(doc.pages[1].readingOrder().contains(QStringLiteral("01")));
    // The footer shows the last row of its page.
    const QStringList first = doc.pages[0].readingOrder();
    // Keeps overwriting the result while walking down the page, so what remains is the last row on
    // it. The footer is then held against what was really printed, not against a row number worked
    // out by hand.
    const QString lastRowOnFirst = [&] {
        QString l;
        for (const QString& s : first)
            if (s.startsWith(QStringLiteral("LINHA ")))
                l = s;
        return l;
    }();
    EXPECT_TRUE(doc.pages[0].contains(QStringLiteral("Última: ") + lastRowOnFirst));
}

TEST(ReportEngine, GroupsOnNewPagesAndKeptTogether)
{
    ClientDataSet t(QStringLiteral("cds"));
    std::vector<std::tuple<QString, QString, Decimal>> rows;
    // Group 01 takes 6 + 40 x 5 + 6 = 212 mm of the 261 mm, leaving 49. That is room for the start
    // of group 02 but not for all of it, and the three renders below differ in what they do with
    // that space.
    for (int i = 0; i < 40; ++i)
        rows.emplace_back(QStringLiteral("01"), QStringLiteral("A%1").arg(i), Decimal(1, 0));
    for (int i = 0; i < 20; ++i)
        rows.emplace_back(QStringLiteral("02"), QStringLiteral("B%1").arg(i), Decimal(1, 0));
    fill(t, rows);

    ReportTemplate layout = groupedLayout();
    layout.body.groups[0].newPage = true;
    Report r(layout);
    r.setData(&t);
    ReportDocument doc = r.render();
    // Two pages, not three: a group that asks for a new page does not leave an empty one before
    // the first group.
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.pagesContaining(QStringLiteral("B0")), std::vector<int>{1});

    // Kept together: group 02 (20 rows, about 112 mm) does not fit below
    // group 01 on the first page (40 rows) and moves whole to page 2.
    layout.body.groups[0].newPage = false;
    layout.body.groups[0].keepTogether = true;
    // A changed layout is given to the report before it renders again. The data stays set, and a
    // new render prints the table from its first row, so one report serves all three cases.
    r.setLayout(layout);
    doc = r.render();
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.pagesContaining(QStringLiteral("B0")), std::vector<int>{1});
    EXPECT_EQ(doc.pagesContaining(QStringLiteral("B19")), std::vector<int>{1});
    // Without the option, the group starts on the first page.
    layout.body.groups[0].keepTogether = false;
    r.setLayout(layout);
    doc = r.render();
    // In the 49 mm left there is room for the heading and eight rows (6 + 8 x 5 = 46), so B0 stays
    // on the first page and the group is split.
    EXPECT_EQ(doc.pagesContaining(QStringLiteral("B0")), std::vector<int>{0});
}

TEST(ReportEngine, WrappedTextGrowsTheBandAndPushesWhatIsBelow)
{
    ClientDataSet t(QStringLiteral("cds"));
    // Sixty short words in a box 60 mm wide cannot fit on one line, and each wrapped line starts
    // with a whole word, which is how the lines are counted below.
    const QString longText = QString(QStringLiteral("palavra ")).repeated(60).trimmed();
    fill(t, {{"01", longText, Decimal(1, 0)}, {"01", "curto", Decimal(2, 0)}});
    ReportTemplate layout;
    layout.body.detail.height = 10;
    ReportElement memo = field(0, 0, 60, 5, QStringLiteral("NOME"));
    memo.wordWrap = true;
    layout.body.detail.elements.push_back(memo);
    // Drawn exactly where the memo's 5 mm end, so it has to move when the memo grows. The next
    // element starts level with the memo and must keep its place.
    layout.body.detail.elements.push_back(text(0, 5, 60, 5, QStringLiteral("abaixo")));
    layout.body.detail.elements.push_back(text(100, 0, 30, 5, QStringLiteral("ao lado")));
    Report r(layout);
    r.setData(&t);
    const ReportDocument doc = r.render();
    ASSERT_EQ(doc.pageCount(), 1);
    const ReportPage& p = doc.pages[0];
    int memoLines = 0;
    // Each wrapped line is a text item of its own on the page, so counting items that start with
    // the word counts lines.
    for (const ReportTextItem& item : p.texts)
        if (item.text.startsWith(QStringLiteral("palavra")))
            ++memoLines;
    EXPECT_GT(memoLines, 3);
    std::vector<double> below;
    for (const ReportTextItem& item : p.texts)
        if (item.text == QLatin1String("abaixo"))
            below.push_back(item.rect.top());
    ASSERT_EQ(below.size(), 2u);
    // The first row's "abaixo" moved down past the memo's lines; the
    // second row starts after the grown band.
    EXPECT_GT(below[0], 10 + 5 + 3 * 3.0);
    const ReportTextItem* side = p.find(QStringLiteral("ao lado"));
    ASSERT_NE(side, nullptr);
    EXPECT_NEAR(side->rect.top(), 10, 0.01);   // beside the memo: not moved
    const ReportTextItem* shortRow = p.find(QStringLiteral("curto"));
    ASSERT_NE(shortRow, nullptr);
    EXPECT_GT(shortRow->rect.top(), below[0]);
}

TEST(ReportEngine, TextThatDoesNotFitIsCutButNumbersNeverAre)
{
    ClientDataSet t(QStringLiteral("cds"));
    // The amount is 1234567890.12 and its box is only 8 mm wide, far too narrow for the sixteen
    // characters it prints as.
    fill(t, {{"01", "UM NOME DE CREDOR MUITO MAIS LONGO QUE A SUA COLUNA", Decimal(123456789012, 2)}});
    ReportTemplate layout;
    layout.body.detail.height = 5;
    layout.body.detail.elements.push_back(field(0, 0, 20, 5, QStringLiteral("NOME")));
    layout.body.detail.elements.push_back(field(30, 0, 8, 5, QStringLiteral("VALOR"), QStringLiteral("#,0.00")));
    Report r(layout);
    r.setData(&t);
    const ReportDocument doc = r.render();
    const QStringList texts = doc.pages[0].readingOrder();
    ASSERT_EQ(texts.size(), 2);
    // Cut where the column ends, with a mark that it goes on.
    ASSERT_TRUE(texts[0].endsWith(QChar(0x2026))) << texts[0].toStdString();
    // Without its last character, the mark, what is shown must be the beginning of the name,
    // unchanged. The next check asks that no space be left between the last letter and the mark.
    EXPECT_TRUE(QStringLiteral("UM NOME DE CREDOR MUITO MAIS LONGO QUE A SUA COLUNA").startsWith(texts[0].chopped(1)));
    EXPECT_FALSE(texts[0].chopped(1).endsWith(u' '));
    EXPECT_LT(texts[0].size(), 20);
    // A number runs over its box instead of being cut: part of an amount would read as another,
    // smaller amount.
    EXPECT_EQ(texts[1], QStringLiteral("1.234.567.890,12"));
}

// A text that fits prints as it is; one that does not is cut with "…"
// inside its box; a box too narrow even for the mark shows what fits.
TEST(ReportEngine, ACutTextEndsWithAnEllipsisInsideItsBox)
{
    struct Case {
        const char* texto;
        double largura;   // mm
        bool inteiro;
    } casos[] = {{"CREDOR UM", 40, true},
                 {"CONSTRUTORA NORDESTE LTDA", 15, false},
                 {"CONSTRUTORA NORDESTE LTDA", 1.2, false}};
    for (const Case& c : casos) {
        SCOPED_TRACE(c.largura);
        ClientDataSet t(QStringLiteral("cds"));
        fill(t, {{"01", c.texto, Decimal(1, 2)}});
        ReportTemplate layout;
        layout.body.detail.height = 5;
        layout.body.detail.elements.push_back(field(0, 0, c.largura, 5, QStringLiteral("NOME")));
        Report r(layout);
        r.setData(&t);
        const ReportDocument doc = r.render();
        const QStringList texts = doc.pages[0].readingOrder();
        const QString texto = QString::fromUtf8(c.texto);
        if (c.inteiro) {
            EXPECT_EQ(texts, QStringList{texto});
            continue;
        }
        // A box too narrow for a single letter may leave no text item at all. value(0) then gives
        // an empty string, which passes the checks that follow, while indexing the list would not
        // be allowed.
        ASSERT_LE(texts.size(), 1);
        const QString shown = texts.value(0);
        EXPECT_NE(shown, texto);
        const QString sem = shown.endsWith(QChar(0x2026)) ? shown.chopped(1) : shown;
        EXPECT_TRUE(texto.startsWith(sem)) << shown.toStdString();
        // At 15 mm there is room for letters and the mark, so the mark is required; at 1.2 mm
        // there may not be, and only the width and the beginning of the text are checked.
        if (c.largura > 5) {
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        }
        // Never wider than its box, mark included.
        const QFontMetricsF fm(reportQFont(layout.body.detail.elements[0].font));
        EXPECT_LE(fm.horizontalAdvance(shown) / kReportUnitsPerMm, c.largura + 0.01) << shown.toStdString();
    }
}

TEST(ReportEngine, SubReportPrintsTheLinkedRowsOfItsTable)
{
    ClientDataSet acts(QStringLiteral("atos"));
    acts.setPlain(true);
    acts.setFieldDefs({FieldDef::integer(QStringLiteral("NUMDEC"))});
    acts.createDataSet();
    acts.appendRecord({DbValue(7)});
    acts.appendRecord({DbValue(9)});
    ClientDataSet entries(QStringLiteral("lanc"));
    fill(entries, {});
    // The table is closed before it gets other columns and is then created again. The three rows
    // below are for acts 9, 7 and 9, so a sub-report that did not pick its rows by act would show
    // the wrong ones on either page.
    entries.close();
    entries.setFieldDefs({FieldDef::integer(QStringLiteral("DECRETO")), FieldDef::text(QStringLiteral("NOME"), 40),
                          FieldDef::decimal(QStringLiteral("VALOR"), 15, 2)});
    entries.createDataSet();
    entries.appendRecord({DbValue(9), DbValue(QStringLiteral("nove-a")), DbValue(Decimal(100, 2))});
    entries.appendRecord({DbValue(7), DbValue(QStringLiteral("sete-a")), DbValue(Decimal(200, 2))});
    entries.appendRecord({DbValue(9), DbValue(QStringLiteral("nove-b")), DbValue(Decimal(300, 2))});

    ReportTemplate layout;
    ReportGroup g;
    g.field = QStringLiteral("NUMDEC");
    // Each act begins a page, so what belongs to it can be checked as one page's list.
    g.newPage = true;
    layout.body.groups.push_back(g);
    layout.body.detail.height = 25;
    layout.body.detail.elements.push_back(text(0, 0, 80, 5, QStringLiteral("ATO ${NUMDEC}")));
    ReportElement sub;
    sub.kind = ReportElementKind::SubReport;
    // The box is 10 mm high, but title, rows and summary need 15 mm for act 7 and 20 mm for act 9.
    // The closing text of the band, drawn at 20 mm, still has to come after them.
    sub.rect = QRectF(0, 5, 190, 10);
    sub.source = QStringLiteral("LANCAMENTOS");
    // The link: NUMDEC in the current row of the main table picks the rows whose DECRETO has the
    // same value. The columns need not share a name.
    sub.masterFields = QStringLiteral("NUMDEC");
    sub.detailFields = QStringLiteral("DECRETO");
    // The section is held by pointer and has to exist before its bands are filled in.
    sub.section = std::make_shared<ReportSection>();
    sub.section->title.height = 5;
    // NUMDEC is not a column of the sub-report's table; a name not found there is taken from the
    // row of the report around it.
    sub.section->title.elements.push_back(text(0, 0, 50, 5, QStringLiteral("Dotações do ato ${NUMDEC}:")));
    sub.section->detail.height = 5;
    sub.section->detail.elements.push_back(field(0, 0, 50, 5, QStringLiteral("NOME")));
    sub.section->summary.height = 5;
    sub.section->summary.elements.push_back(sum(60, 0, 30, 5, QStringLiteral("VALOR"), QStringLiteral("#,0.00")));
    layout.body.detail.elements.push_back(sub);
    layout.body.detail.elements.push_back(text(0, 20, 80, 5, QStringLiteral("fim do ato ${NUMDEC}")));

    Report r(layout);
    r.setData(&acts);
    // The name ties this table to the element's source, and here too the case does not matter. For
    // act 9 the linked rows add up to 1.00 + 3.00 = "4,00", and the 2.00 of act 7 stays out.
    r.setData(QStringLiteral("lancamentos"), &entries);
    const ReportDocument doc = r.render();
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.pages[0].readingOrder(),
              (QStringList{"ATO 7", "Dotações do ato 7:", "sete-a", "2,00", "fim do ato 7"}));
    EXPECT_EQ(doc.pages[1].readingOrder(),
              (QStringList{"ATO 9", "Dotações do ato 9:", "nove-a", "nove-b", "4,00", "fim do ato 9"}));
}

TEST(ReportEngine, EmptyTablePrintsHeadersAndSaysSo)
{
    ClientDataSet t(QStringLiteral("cds"));
    fill(t, {});
    Report r(groupedLayout());
    r.setData(&t);
    EXPECT_TRUE(r.isEmpty());
    const ReportDocument doc = r.render();
    // No rows still gives one page, with its header and summary, and hasData lets the caller tell
    // such a page from a real report.
    EXPECT_FALSE(doc.hasData);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_TRUE(doc.pages[0].contains(QStringLiteral("TOTAL GERAL")));
    EXPECT_TRUE(doc.pages[0].contains(QStringLiteral("${OBJETO}")));   // an unknown name shows as written
}

TEST(ReportTemplate, StoredFormRoundTripsAndNamesItsVersion)
{
    ReportTemplate t = groupedLayout();
    t.page.orientation = QPageLayout::Landscape;
    // Four different margins, so that two sides exchanged on reading would change the bytes
    // written the second time.
    t.page.margins = QMarginsF(8, 7, 6, 5);
    t.body.groups[0].keepTogether = true;
    t.body.detail.elements[0].font = ReportFont{QStringLiteral("DejaVu Serif"), 9.5, true, true, false};
    t.body.detail.elements[0].wordWrap = true;
    t.body.detail.elements[1].blankWhenZero = true;
    const QByteArray bytes = t.toBytes();
    EXPECT_TRUE(bytes.contains("\"version\": 1"));
    EXPECT_TRUE(ReportTemplate::isOwnFormat(bytes));
    const ReportTemplate back = ReportTemplate::fromBytes(bytes);
    // Writing again what was read covers whatever the stored form holds. It cannot show something
    // that was never written, so a few values are also checked one by one below.
    EXPECT_EQ(back.toBytes(), bytes);
    EXPECT_EQ(back.page.orientation, QPageLayout::Landscape);
    EXPECT_EQ(back.body.detail.elements[0].font.family, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(back.body.detail.elements[1].align, Qt::AlignRight | Qt::AlignVCenter);
}

TEST(ReportTemplate, ForeignOrDamagedLayoutsAreRefusedWithTheReason)
{
    struct Case {
        QByteArray bytes;
        const char* fragment;
    } cases[] = {
        {QByteArray("TPF0\x0bTppReport\x08Relatorio", 22), "gerador de relatórios do sistema original"},
        {QByteArray("object ppReport1: TppReport\r\n  AutoStop = False\r\nend\r\n"), "sistema original"},
        {QByteArray("{\"format\": \"zobetcepb-report-layout\", \"version\": 7}"), "versão mais nova"},
        {QByteArray("{\"format\": \"outro\"}"), "não está no formato deste programa"},
        {QByteArray("{\"format\": \"zobetcepb-report-layout\", \"version\""), "não está no formato deste programa"},
        {QByteArray(), "vazio"},
    };
    // These indexes follow the order of the table above: the two layouts of the other generator
    // and the JSON that names another format. A new case put in the middle would shift them.
    EXPECT_FALSE(ReportTemplate::isOwnFormat(cases[0].bytes));
    EXPECT_FALSE(ReportTemplate::isOwnFormat(cases[1].bytes));
    EXPECT_FALSE(ReportTemplate::isOwnFormat(cases[3].bytes));
    for (const Case& c : cases) {
        try {
            ReportTemplate::fromBytes(c.bytes);
            // Reached only when the layout was accepted, which is the failure here. A refusal has
            // to come as ReportLayoutError with the expected words somewhere in its message, since
            // the message is what tells the reasons apart.
            ADD_FAILURE() << c.bytes.toStdString();
        } catch (const ReportLayoutError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.fragment))) << e.message().toStdString();
        }
    }
}

// A PDF draws each text where the painter's own drawText puts it, in every
// alignment, with spaces, tabs and breaks, in several fonts, and on every
// page where it comes again: the file is the same, byte for byte (its
// date aside), as one painted page by page.
TEST(ReportDocument, PdfDrawsEachTextWhereThePainterPutsIt)
{
    // The pages are filled by hand, without the engine, so only the drawing is compared. Three
    // fonts, eight texts and nine alignments give 216 texts on a page, and the second page repeats
    // them all.
    ReportDocument doc;
    doc.title = QStringLiteral("Alinhamentos");
    ReportFont normal;
    ReportFont negrito = normal;
    negrito.bold = true;
    negrito.size = 11;
    ReportFont sublinhado = normal;
    sublinhado.underline = true;
    const QString textos[] = {QStringLiteral("0,00"), QStringLiteral("  COM ESPAÇOS À ESQUERDA"),
                              QStringLiteral("COM ESPAÇOS À DIREITA   "), QStringLiteral("TAB\tNO MEIO"),
                              QStringLiteral("QUEBRA\nE RETORNO\r"), QStringLiteral("AÇÃO – “ASPAS” €"),
                              QStringLiteral("UM TEXTO MUITO MAIS LARGO QUE A SUA CAIXA ESTREITA"), QString()};
    const Qt::Alignment horizontais[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    const Qt::Alignment verticais[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    for (int pagina = 0; pagina < 2; ++pagina) {
        ReportPage& pg = doc.pages.emplace_back();
        double y = 5;
        for (const ReportFont& f : {normal, negrito, sublinhado})
            for (const QString& t : textos)
                for (const Qt::Alignment h : horizontais)
                    for (const Qt::Alignment v : verticais) {
                        // Each text starts 1.1 mm below the one before, so the 4.5 mm boxes
                        // overlap. That does not matter, as nobody reads the pages: the two files
                        // are only compared with each other.
                        pg.texts.push_back({QRectF(10 + (y > 280 ? 100 : 0), std::fmod(y, 280.0), 40, 4.5), t, f, h | v});
                        y += 1.1;
                    }
    }
    QTemporaryDir dir;
    const QString escrito = dir.filePath(QStringLiteral("a.pdf"));
    doc.writePdf(escrito);
    const QString pintado = dir.filePath(QStringLiteral("b.pdf"));
    {
        // The inner block ends the painter and then the writer, which completes the file before it
        // is read below. Title, creator, resolution, page size and margins all go into the bytes,
        // so they must match what writePdf uses.
        QPdfWriter writer(pintado);
        writer.setTitle(doc.title);
        writer.setCreator(QStringLiteral("zobetcepb"));
        writer.setResolution(600);
        writer.setPageSize(QPageSize(doc.page.size));
        writer.setPageOrientation(doc.page.orientation);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        QPainter p(&writer);
        for (int i = 0; i < doc.pageCount(); ++i) {
            // The writer begins with a page already open; a call before the first one would put a
            // blank page in front.
            if (i > 0)
                writer.newPage();
            // The scale is dots per millimetre: at 600 dots an inch, 600 / 25.4 is about 23.6.
            doc.paintPage(p, i, writer.logicalDpiX() / 25.4);
        }
    }
    // Two files written one after the other can carry different times, so the date is removed from
    // both. Reading as Latin-1 turns each byte into one character, so the compressed parts are
    // compared without loss.
    auto semData = [](const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromLatin1(f.readAll()).remove(QRegularExpression(QStringLiteral("/CreationDate \\([^)]*\\)")));
    };
    const QString a = semData(escrito);
    const QString b = semData(pintado);
    // Two files that both failed to be written would also be equal; the size rules that out.
    EXPECT_GT(a.size(), 1000);
    // Compared as a plain condition, so a failure does not print both files in full.
    EXPECT_TRUE(a == b);
}

TEST(ReportDocument, PdfHoldsThePagesText)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    ClientDataSet t(QStringLiteral("cds"));
    std::vector<std::tuple<QString, QString, Decimal>> rows;
    for (int i = 0; i < 70; ++i)
        rows.emplace_back(QStringLiteral("01"), QStringLiteral("CREDOR Nº %1 AÇÃO").arg(i + 1), Decimal(123456, 2));
    fill(t, rows);
    Report r(groupedLayout());
    r.setData(&t);
    r.setVariable(QStringLiteral("OBJETO"), QStringLiteral("EMPENHOS"));
    const ReportDocument doc = r.render(QStringLiteral("Relação"));
    ASSERT_EQ(doc.pageCount(), 2);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    doc.writePdf(pdf);
    QProcess p;
    // The dash sends the text to standard output, where it is read back, and -layout keeps what
    // stands on one line together.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("RELAÇÃO DE EMPENHOS")));
    EXPECT_TRUE(out.contains(QStringLiteral("Página 1 de 2")));
    EXPECT_TRUE(out.contains(QStringLiteral("Página 2 de 2")));
    EXPECT_TRUE(out.contains(QStringLiteral("CREDOR Nº 70 AÇÃO")));
    EXPECT_TRUE(out.contains(QStringLiteral("86.419,20")));   // 70 × 1.234,56
    // pdftotext ends each page with a form feed, so their number is the number of pages.
    EXPECT_EQ(out.count(QChar(u'\f')), 2);                     // two pages
}

// What falls at a page's foot: a group heading goes to the next page with
// its first row; a group's total pushed to the next page has its heading
// again over it, marked "(continuação)" where the layout asks; a grand
// total pushed alone to the next page has the column headings over it; a
// heading that would print blank is left out. (A4 portrait, 10 mm
// margins: the body runs from 20 mm to 281 mm, 261 mm for the bands.)
TEST(ReportEngine, WhatFallsAtAPagesFootKeepsItsHeadings)
{
    const struct {
        const char* nome;
        int primeiros;   // rows of group 01
        bool cabecalhoColunas;
        const char* texto;   // a text that must be on the page
        int pagina;
    } casos[] = {
        // 6 + 48 x 5 + 6 = 252 mm: group 02's heading (6) fits below, its
        // first row (5) does not.
        {"cabeçalho no pé da página", 48, false, "02", 1},
        // 6 + 50 x 5 = 256 mm: the group's total (6) does not fit.
        {"total do grupo na página seguinte", 50, false, "01 (continuação)", 1},
        // Column headings 5, then 6 + 48 x 5 + 6 = 252 mm of the 256 left:
        // the grand total (6) goes alone to the next page.
        {"total geral com os títulos das colunas", 48, true, "Nome do Credor", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ClientDataSet t(QStringLiteral("cds"));
        std::vector<std::tuple<QString, QString, Decimal>> rows;
        for (int i = 0; i < c.primeiros; ++i)
            rows.emplace_back(QStringLiteral("01"), QStringLiteral("A%1").arg(i), Decimal(1, 0));
        // Group 02 is there only in the first two cases. In the third, group 01 must be the last,
        // so that nothing but the grand total is left for the next page.
        if (c.cabecalhoColunas == false)
            for (int i = 0; i < 3; ++i)
                rows.emplace_back(QStringLiteral("02"), QStringLiteral("B%1").arg(i), Decimal(1, 0));
        fill(t, rows);
        ReportTemplate layout = groupedLayout();
        // CONTINUACAO is empty when a group starts and "(continuação)" when its heading is printed
        // again, so this one text gives "01" or "01 (continuação)".
        layout.body.groups[0].header.elements[0] = text(0, 0, 60, 5, QStringLiteral("${UNIDADE}${CONTINUACAO}"));
        if (c.cabecalhoColunas) {
            layout.body.columnHeader.height = 5;
            layout.body.columnHeader.elements.push_back(text(5, 0, 50, 5, QStringLiteral("Nome do Credor")));
        }
        Report r(layout);
        r.setData(&t);
        const ReportDocument doc = r.render();
        // Stops the test when the page is missing, since the next line indexes it.
        ASSERT_GT(doc.pageCount(), c.pagina);
        const QStringList pagina = doc.pages[static_cast<size_t>(c.pagina)].readingOrder();
        EXPECT_TRUE(pagina.contains(QString::fromUtf8(c.texto))) << pagina.join(u'\n').toStdString();
        // Every page that prints a total prints, above it, what it totals.
        for (const ReportPage& p : doc.pages) {
            const QStringList l = p.readingOrder();
            const qsizetype total = l.indexOf(QStringLiteral("TOTAL DA UNIDADE"));
            if (total >= 0 && !c.cabecalhoColunas) {
                // Looks among the texts above the total for one that starts with the group's code,
                // which both the plain and the continued heading do. The rows, A0 or B0 with
                // "1,00", do not match.
                EXPECT_TRUE(l.mid(0, total).filter(QRegularExpression(QStringLiteral("^0[12]"))).size() > 0)
                    << l.join(u'\n').toStdString();
            }
            EXPECT_FALSE(l.contains(QStringLiteral("TOTAL GERAL")) && c.cabecalhoColunas
                         && !l.contains(QStringLiteral("Nome do Credor")));
        }
        // A heading is never the last thing on a page.
        for (const ReportPage& p : doc.pages) {
            const QStringList l = p.readingOrder();
            // The last row on the page. On a page without rows this is -1, so a plain heading
            // standing there alone fails the comparison below.
            const qsizetype ultimo = l.lastIndexOf(QRegularExpression(QStringLiteral("^[AB]\\d+$")));
            for (const QString& cab : {QStringLiteral("01"), QStringLiteral("02")}) {
                // Compares whole texts, so a continued heading, which may stand over a total
                // without any row, is not counted here.
                const qsizetype i = l.lastIndexOf(cab);
                if (i >= 0) {
                    EXPECT_LT(i, ultimo) << cab.toStdString() << "\n" << l.join(u'\n').toStdString();
                }
            }
        }
    }
}

// A group heading with its total, printed again at the top of each page
// the group runs on to: it says it continues and leaves its total out, so
// the group's total prints once where the group starts (and once in its
// footer), and a page's figures are only its own rows'.
TEST(ReportEngine, AHeadingPrintedAgainLeavesItsTotalOut)
{
    ClientDataSet t(QStringLiteral("cds"));
    std::vector<std::tuple<QString, QString, Decimal>> rows;
    for (int i = 0; i < 120; ++i)
        rows.emplace_back(QStringLiteral("01"), QStringLiteral("A%1").arg(i), Decimal(1, 0));
    fill(t, rows);
    ReportTemplate layout = groupedLayout();
    layout.body.groups[0].header.elements[0] = text(0, 0, 60, 5, QStringLiteral("${UNIDADE}${CONTINUACAO}"));
    layout.body.groups[0].reprintHeader = true;
    Report r(layout);
    r.setData(&t);
    const ReportDocument doc = r.render();
    ASSERT_GE(doc.pageCount(), 3);
    // Starts at the second page: the first holds the group's own heading, with its total.
    for (int p = 1; p < doc.pageCount(); ++p) {
        const QStringList l = doc.pages[static_cast<size_t>(p)].readingOrder();
        const qsizetype cabecalho = l.indexOf(QStringLiteral("01 (continuação)"));
        ASSERT_GE(cabecalho, 0) << p;
        // In reading order the heading's total would come right after its text. Finding a row's
        // name there shows that the total was left out; value() gives an empty string past the
        // end, which fails instead of crashing.
        EXPECT_TRUE(l.value(cabecalho + 1).startsWith(u'A')) << p << ": " << l.value(cabecalho + 1).toStdString();
    }
    std::vector<QString> totais;
    for (const QString& s : doc.allTexts())
        if (s == QStringLiteral("120,00"))
            totais.push_back(s);
    EXPECT_EQ(totais.size(), 3u);   // the heading, the footer and the grand total
}

// A band marked to be left out when blank takes no room where its texts
// come out empty, and prints where they do not.
TEST(ReportEngine, ABlankHeadingMarkedSoTakesNoRoom)
{
    ClientDataSet t(QStringLiteral("cds"));
    fill(t, {{QString(), QStringLiteral("A0"), Decimal(1, 0)},
             {QString(), QStringLiteral("A1"), Decimal(1, 0)},
             {QStringLiteral("02"), QStringLiteral("B0"), Decimal(1, 0)}});
    ReportTemplate layout = groupedLayout();
    // A reference into the layout, so what is set through it must be set before the report
    // receives the layout.
    ReportGroup& g = layout.body.groups[0];
    // The sum is dropped along with the field: it would print an amount and the heading would not
    // be blank.
    g.header.elements = {text(0, 0, 60, 5, QStringLiteral("${UNIDADE}"))};
    // An empty footer takes no height, so the positions below depend on headings and rows alone.
    g.footer = ReportBand();
    g.header.omitWhenBlank = true;
    Report r(layout);
    r.setData(&t);
    ReportDocument doc = r.render();
    // The top of the first item with this text, or -1 when it was not printed, which none of the
    // expected positions can match.
    auto topo = [&doc](const QString& s) {
        for (const ReportTextItem& i : doc.pages[0].texts)
            if (i.text == s)
                return i.rect.top();
        return -1.0;
    };
    // The margin (10) and the page header (10) end at 20 mm, and the first row starts right there,
    // with no 6 mm gap for the blank heading. Two rows of 5 bring the heading "02" to 30, and its
    // own 6 mm bring B0 to 36.
    EXPECT_NEAR(topo(QStringLiteral("A0")), 20.0, 0.01);
    EXPECT_NEAR(topo(QStringLiteral("02")), 30.0, 0.01);
    EXPECT_NEAR(topo(QStringLiteral("B0")), 36.0, 0.01);
    // The stored form keeps the mark.
    const ReportTemplate lido = ReportTemplate::fromBytes(layout.toBytes());
    EXPECT_TRUE(lido.body.groups[0].header.omitWhenBlank);
    // The mark belongs to one band, so the footer beside it must come back without it.
    EXPECT_FALSE(lido.body.groups[0].footer.omitWhenBlank);
}
