// Stored layouts and values that once hung, overflowed or failed in English:
// every one of them now ends, with a Portuguese message naming the layout
// where it cannot be shown.

#include "platform/dataset/ClientDataSet.h"
#include "platform/ini/IniFile.h"
#include "platform/report/Report.h"
#include "platform/report/ReportFormat.h"
#include "platform/report/ReportTemplate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

QJsonObject element(const QString& kind, const QJsonValue& rect, const QJsonObject& more = {})
{
    QJsonObject e = more;
    e.insert(QStringLiteral("kind"), kind);
    if (!rect.isUndefined())
        e.insert(QStringLiteral("rect"), rect);
    return e;
}

QJsonArray rect(double x, double y, double w, double h)
{
    return QJsonArray{x, y, w, h};
}

QByteArray layoutBytes(const QString& name, const QJsonObject& body)
{
    QJsonObject root{{QStringLiteral("format"), QStringLiteral("zobetcepb-report-layout")},
                     {QStringLiteral("version"), 1},
                     {QStringLiteral("name"), name},
                     {QStringLiteral("body"), body}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

QJsonObject detailOf(const QJsonArray& elements, double height = 5)
{
    return QJsonObject{{QStringLiteral("detail"),
                        QJsonObject{{QStringLiteral("height"), height}, {QStringLiteral("elements"), elements}}}};
}

// A section whose detail holds a sub-report over the same table with no
// link fields, `depth` levels down: every level repeats every row.
QJsonObject unlinkedNesting(int depth)
{
    QJsonArray elements{element(QStringLiteral("field"), rect(0, 0, 50, 4), {{QStringLiteral("field"), "NOME"}})};
    if (depth > 0)
        elements.append(element(QStringLiteral("subreport"), rect(0, 4, 100, 1),
                                {{QStringLiteral("source"), "DADOS"},
                                 {QStringLiteral("section"), unlinkedNesting(depth - 1)}}));
    return detailOf(elements);
}

struct Outcome {
    bool rendered = false;
    QString message;
    ReportDocument doc;
};

// Reads the stored bytes and renders them over `rows` rows of NOME, VALOR
// and FLUTUANTE, with small limits so that a runaway layout stops soon.
Outcome readAndRender(const QByteArray& bytes, const QString& nome, const DbValue& valor, const DbValue& flutuante,
                      int rows = 3)
{
    Outcome out;
    ClientDataSet table(QStringLiteral("DADOS"));
    table.setPlain(true);
    table.setFieldDefs({FieldDef::memo(QStringLiteral("NOME")), FieldDef::decimal(QStringLiteral("VALOR"), 18, 2),
                        FieldDef(QStringLiteral("FLUTUANTE"), FieldType::Float)});
    table.createDataSet();
    for (int i = 0; i < rows; ++i)
        table.appendRecord({DbValue(nome), valor, flutuante});
    try {
        Report r(ReportTemplate::fromBytes(bytes));
        r.setData(&table);
        r.setData(QStringLiteral("DADOS"), &table);
        r.setLimits(ReportLimits{200, 20000});
        out.doc = r.render();
        out.rendered = true;
    } catch (const AppError& e) {
        out.message = e.message();
    }
    return out;
}

} // namespace

// Each hostile layout ends: it renders (what cannot fit shows nothing or
// one character a line) or stops with a message that names the layout.
TEST(HostileLayouts, EveryOneEndsWithPagesOrAMessageNamingTheLayout)
{
    const QJsonObject wrap{{QStringLiteral("field"), "NOME"}, {QStringLiteral("wordWrap"), true}};
    struct Case {
        const char* what;
        QByteArray bytes;
        DbValue valor;
        DbValue flutuante;
        bool renders;
        QStringList messageHolds;   // for a refusal
        std::function<void(const ReportDocument&)> check;
    };
    const DbValue someMoney(Decimal(123450, 2));
    const std::vector<Case> cases = {
        {"wrapping element of width 0", layoutBytes("Largura zero", detailOf({element("field", rect(0, 0, 0, 4), wrap)})),
         someMoney, DbValue(1.5), true, {},
         [](const ReportDocument& d) { EXPECT_FALSE(d.allTexts().join("").contains("ab")); }},
        {"wrapping element without rect", layoutBytes("Sem retângulo", detailOf({element("field", QJsonValue::Undefined, wrap)})),
         someMoney, DbValue(1.5), true, {}, [](const ReportDocument&) {}},
        {"0.5 mm box: each character on its own line",
         layoutBytes("Caixa estreita", detailOf({element("field", rect(0, 0, 0.5, 4), wrap)})), someMoney, DbValue(1.5),
         true, {},
         [](const ReportDocument& d) {
             const QStringList t = d.allTexts();
             EXPECT_EQ(t.count("a"), 3);
             EXPECT_EQ(t.count("b"), 3);
         }},
        {"font of 1e300 points",
         layoutBytes("Fonte enorme",
                     detailOf({element("text", rect(0, 0, 50, 4),
                                       {{"text", "x"}, {"font", QJsonObject{{"family", "DejaVu Sans"}, {"size", 1e300}}}})})),
         someMoney, DbValue(1.5), false, QStringList{"\"Fonte enorme\"", "1e+300"}, {}},
        {"font of -3 points",
         layoutBytes("Fonte negativa",
                     detailOf({element("text", rect(0, 0, 50, 4),
                                       {{"text", "x"}, {"font", QJsonObject{{"family", "DejaVu Sans"}, {"size", -3}}}})})),
         someMoney, DbValue(1.5), false, QStringList{"\"Fonte negativa\"", "-3"}, {}},
        {"mask of 19 decimals shows every place",
         layoutBytes("Máscara longa",
                     detailOf({element("field", rect(0, 0, 190, 4), {{"field", "VALOR"}, {"format", "#,0.0000000000000000000"}})})),
         someMoney, DbValue(1.5), true, {},
         [](const ReportDocument& d) { EXPECT_TRUE(d.allTexts().contains("1.234,5000000000000000000")); }},
        {"float of 9.3e12 under a mask",
         layoutBytes("Flutuante", detailOf({element("field", rect(0, 0, 190, 4), {{"field", "FLUTUANTE"}, {"format", "#,0.00"}})})),
         someMoney, DbValue(9.3e12), true, {},
         [](const ReportDocument& d) { EXPECT_TRUE(d.allTexts().contains("9.300.000.000.000,00")); }},
        {"float beyond 64 bits",
         layoutBytes("Flutuante enorme",
                     detailOf({element("field", rect(0, 0, 190, 4), {{"field", "FLUTUANTE"}, {"format", "#,0.00"}})})),
         someMoney, DbValue(1e20), false, QStringList{"\"Flutuante enorme\"", "o campo FLUTUANTE", "#,0.00"}, {}},
        {"sum that overflows",
         layoutBytes("Soma enorme",
                     QJsonObject{{"summary", QJsonObject{{"height", 5},
                                                         {"elements", QJsonArray{element("sum", rect(0, 0, 190, 4),
                                                                                         {{"field", "VALOR"}})}}}}}),
         DbValue(Decimal(std::numeric_limits<std::int64_t>::max() / 2, 2)), DbValue(1.5), false,
         QStringList{"\"Soma enorme\"", "a soma de VALOR"}, {}},
        {"deep unlinked nesting", layoutBytes("Aninhado", unlinkedNesting(12)), someMoney, DbValue(1.5), false,
         QStringList{"\"Aninhado\"", "limite"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = readAndRender(c.bytes, QStringLiteral("ab"), c.valor, c.flutuante);
        EXPECT_EQ(o.rendered, c.renders) << o.message.toStdString();
        if (c.renders && o.rendered) {
            c.check(o.doc);
        } else if (!c.renders) {
            for (const QString& fragment : c.messageHolds)
                EXPECT_TRUE(o.message.contains(fragment)) << fragment.toStdString() << " / " << o.message.toStdString();
            EXPECT_FALSE(o.message.contains("Decimal")) << o.message.toStdString();
        }
    }
}

// The wrap ends and keeps every character, whatever the box and the text:
// long unbroken words, blanks, line breaks, characters outside the basic
// plane.
TEST(HostileLayouts, WrapKeepsEveryCharacterOfLongWords)
{
    const QString word(3000, u'W');
    const QString text = word + QStringLiteral("  fim\r\n\n") + QString::fromUtf8("𝄞𝄞𝄞 ") + QString(500, u'i');
    for (double width : {0.5, 3.0, 10.0, 80.0}) {
        SCOPED_TRACE(width);
        const QJsonObject wrap{{QStringLiteral("field"), "NOME"}, {QStringLiteral("wordWrap"), true}};
        const Outcome o = readAndRender(layoutBytes("Longo", detailOf({element("field", rect(0, 0, width, 4), wrap)})),
                                        text, DbValue(Decimal()), DbValue(0.0), 1);
        ASSERT_TRUE(o.rendered) << o.message.toStdString();
        QString joined = o.doc.allTexts().join(QString());
        QString expected = text;
        expected.remove(u' ').remove(u'\r').remove(u'\n');
        joined.remove(u' ');
        EXPECT_EQ(joined, expected);
    }
}

// The limits come from the settings file, read as wide numbers; nonsense
// keeps the defaults.
TEST(HostileLayouts, LimitsFromTheSettings)
{
    QTemporaryDir dir;
    const QByteArray old = qgetenv("ZOBE_SETTINGS");
    const QString settings = dir.path() + "/zobetcepb.ini";
    qputenv("ZOBE_SETTINGS", settings.toLocal8Bit());
    EXPECT_EQ(ReportLimits::load().maxPages, ReportLimits().maxPages);
    IniFile(settings).writeString("Report", "MaxPages", "3");
    IniFile(settings).writeString("Report", "MaxBands", "99999999999999999999");
    EXPECT_EQ(ReportLimits::load().maxPages, 3);
    EXPECT_EQ(ReportLimits::load().maxBands, ReportLimits().maxBands);

    // A report of 10 pages stops at the third, naming its layout.
    ClientDataSet t(QStringLiteral("T"));
    t.setPlain(true);
    t.setFieldDefs({FieldDef::text(QStringLiteral("NOME"), 10)});
    t.createDataSet();
    for (int i = 0; i < 10; ++i)
        t.appendRecord({DbValue(QStringLiteral("x"))});
    ReportTemplate layout;
    layout.name = QStringLiteral("Dez Páginas");
    layout.body.detail.height = 280;
    Report r(layout);
    r.setData(&t);
    try {
        r.render();
        ADD_FAILURE() << "rendered past its limit";
    } catch (const ReportRenderError& e) {
        EXPECT_TRUE(e.message().contains("\"Dez Páginas\"")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("3 páginas")) << e.message().toStdString();
    }
    qputenv("ZOBE_SETTINGS", old);
}
