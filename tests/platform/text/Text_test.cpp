#include "platform/text/BrazilianFormat.h"
#include "platform/text/Cited.h"
#include "platform/text/Decimal.h"
#include "platform/text/Win1252.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

struct CodecCase {
    const char* text;  // UTF-8
    QByteArray bytes;  // Windows-1252
};

TEST(Win1252, EncodesTheCodePageAndFoldsTheRest)
{
    const CodecCase cases[] = {
        {"ABC 123", "ABC 123"},
        {"ção É ü", "\xE7\xE3o \xC9 \xFC"},
        {"€", "\x80"},
        {"‚ƒ„…†‡ˆ‰Š‹Œ", "\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C"},
        {"Ž‘’“”•–—˜™š›œžŸ", "\x8E\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F"},
        {"ő ř ś ț", "o r s t"},       // closest letter without the diacritic
        {"Łódź", "?\xF3" "dz"},       // no base letter for Ł
        {"中文", "??"},
        {"\xE2\x88\x92" "5", "-5"},   // minus sign
        {"😀", "?"},
        {"a\xEF\xAC\x81m", "afim"},  // a ligature becomes its two letters
        // Latin-1 text before and after what is not: every character in place.
        {"AB€ção😀x\xC2\x81", "AB\x80\xE7\xE3o?x\x81"},
        {"12 ő 3", "12 o 3"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(Win1252::encode(text), c.bytes) << c.text;
        EXPECT_FALSE(Win1252::encode(text).contains('\x1A')) << c.text;
    }
}

// Appending keeps what was there; half of a surrogate pair is no character.
TEST(Win1252, AppendsAfterWhatIsThere)
{
    QByteArray out("x;");
    QString text = QStringLiteral("São ");
    text.append(QChar(0xD83D));            // a lone high half
    text.append(QStringLiteral(" fim ﬁ "));
    text.append(QChar(0xDE00));            // a lone low half
    Win1252::appendEncoded(out, text);
    EXPECT_EQ(out, QByteArray("x;S\xE3o ? fim fi ?"));
    Win1252::appendEncoded(out, QString());
    EXPECT_EQ(out, QByteArray("x;S\xE3o ? fim fi ?"));
}

TEST(Win1252, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(Win1252::encode(Win1252::decode(all)), all);
    EXPECT_EQ(Win1252::decode("\x80\x93\x94\x96\x8C"), QStringLiteral("€“”–Œ"));
    EXPECT_TRUE(Win1252::canEncode(QStringLiteral("Ação €")));
    EXPECT_FALSE(Win1252::canEncode(QStringLiteral("Ł")));
}

// The exact encoding gives every byte back from its decoded text, and stops
// at the first character the code page lacks instead of replacing it: the
// C1 controls other than the five undefined bytes' are not in it, nor the
// halves of a surrogate pair.
TEST(Win1252, TheExactEncodingStopsAtTheFirstCharacterItLacks)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    QByteArray out("left over from before");
    EXPECT_EQ(Win1252::encodeExact(Win1252::decode(all), out), -1);
    EXPECT_EQ(out, all);
    EXPECT_EQ(Win1252::decode(all.constData() + 0x80, 2), QStringLiteral("€\u0081"));

    const struct {
        const char16_t* text;
        qsizetype missingAt;
    } cases[] = {
        {u"AÇÃO São João € – \u0081\u008D\u008F\u0090\u009D", -1},
        {u"", -1},
        {u"Pago ✓", 5},
        {u"Łódź", 0},
        {u"ok \u0080", 3},     // U+0080 is a control, not the euro sign
        {u"ok \u0098", 3},
        {u"a😀b", 1},          // the pair's first half
        {u"a\xDE00", 1},       // a lone low half
        {u"ção É ü\u2212", 7}, // the minus sign, not the hyphen
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(Win1252::encodeExact(text, out), c.missingAt);
        if (c.missingAt < 0) {
            EXPECT_EQ(out, Win1252::encode(text));
            EXPECT_EQ(Win1252::decode(out), text);
        }
    }
}

TEST(Decimal, ParsingRoundingAndArithmetic)
{
    struct Case { const char* in; int places; const char* out; };
    const Case cases[] = {
        {"1234.565", 2, "1234,57"}, {"-1234.565", 2, "-1234,57"}, {"0.005", 2, "0,01"},
        {"0.004", 2, "0,00"}, {"1.234,5", 2, "1234,50"}, {"12", 2, "12,00"},
        {"-0.001", 2, "0,00"}, {"99999999999999.99", 2, "99999999999999,99"}, {"7,5", 0, "8"},
    };
    for (const auto& c : cases) {
        auto d = Decimal::parse(QString::fromUtf8(c.in));
        ASSERT_TRUE(d.has_value()) << c.in;
        EXPECT_EQ(d->toString(c.places, u','), QString::fromUtf8(c.out)) << c.in;
    }
    for (const char* bad : {"", "abc", "1,2,3", "--1", "1e5", "12a"})
        EXPECT_FALSE(Decimal::parse(QString::fromUtf8(bad)).has_value()) << bad;
    EXPECT_EQ(Decimal(150, 2) + Decimal(5, 1), Decimal(2, 0));
    EXPECT_EQ((Decimal(333, 2) * Decimal(3, 0)).toString(), QStringLiteral("9.99"));
    EXPECT_EQ((Decimal(105, 2) * Decimal(5, 1)).toString(), QStringLiteral("0.53"));
    EXPECT_LT(Decimal(-1, 0), Decimal(1, 3));
}

TEST(BrazilianFormat, PinnedWhateverTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(BrazilianFormat::number(Decimal(123456789, 2), 2), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(BrazilianFormat::number(Decimal(-100000, 2), 2), QStringLiteral("-1.000,00"));
    EXPECT_EQ(BrazilianFormat::number(Decimal(123456789, 2), 2, false), QStringLiteral("1234567,89"));
    EXPECT_EQ(BrazilianFormat::date(QDate(2026, 3, 5)), QStringLiteral("05/03/2026"));
    EXPECT_EQ(BrazilianFormat::parseDate("5/3/2026"), QDate(2026, 3, 5));
    EXPECT_FALSE(BrazilianFormat::parseDate("31/02/2026").has_value());
    EXPECT_FALSE(BrazilianFormat::parseDate("2026-03-05").has_value());
    EXPECT_EQ(BrazilianFormat::parseNumber("1.234,56"), Decimal(123456, 2));
    EXPECT_EQ(BrazilianFormat::parseNumber("1.234"), Decimal(1234, 0));
    QLocale::setDefault(QLocale::c());
}

// What a message quotes of an outside value: whole when short, its ends
// when long (never megabytes), never a line break of its own.
TEST(Cited, ShortValuesWholeLongOnesByTheirEnds)
{
    EXPECT_EQ(cited(u"servidor"), QStringLiteral("servidor"));
    EXPECT_EQ(cited(u"a\r\nb\tc"), QStringLiteral("a  b c"));
    const QString path = QStringLiteral("S") + QString(8 * 1024 * 1024, u'x') + QStringLiteral(":/dados/ZOBE2026.FDB");
    const QString shown = cited(path);
    EXPECT_EQ(shown.size(), kCitedLimit);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Sxxx")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral(":/dados/ZOBE2026.FDB")));
    EXPECT_TRUE(shown.contains(QStringLiteral(" \u2026 ")));
    EXPECT_EQ(cited(QString(50, u'y'), 40).size(), 40);
    EXPECT_EQ(cited(QString(40, u'y'), 40), QString(40, u'y'));
    // A character beyond the 16-bit range is never cut in half.
    QString emoji;
    for (int i = 0; i < 60; ++i)
        emoji += QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString cut = cited(emoji, 41);
    for (qsizetype i = 0; i < cut.size(); ++i) {
        if (cut.at(i).isHighSurrogate()) {
            EXPECT_TRUE(i + 1 < cut.size() && cut.at(i + 1).isLowSurrogate());
        } else if (cut.at(i).isLowSurrogate()) {
            EXPECT_TRUE(i > 0 && cut.at(i - 1).isHighSurrogate());
        }
    }
}

} // namespace
