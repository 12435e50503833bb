/*
 * Pins down how values become fixed-width fields, first through the single formatting routines and
 * then through the record layout that chains them. The routine tests run tables of named cases
 * against written-out results. The layout tests build a small record, feed it a row through a
 * context and check both the text and the width, including fields left out by a condition and null
 * columns. The last two tests cover characters that would upset the width: control characters, and
 * characters that turn into several letters in the code page.
 */
#include "generation/Formatters.h"
#include "generation/RecordLayout.h"
#include "platform/services/Errors.h"
#include "platform/text/Win1252.h"

#include <functional>
#include <gtest/gtest.h>

using namespace funcoes_tce;

namespace {

// The call is kept as a function so that routines with different arguments can share one table.
struct Case {
    // Printed when the case fails, as the only sign of which row of the table it was.
    const char* what;
    std::function<QString()> run;
    QString expected;
};

QString u(const char* s) { return QString::fromUtf8(s); }

// A value through a chain of a given width, and the field it must give.
struct ChainCase {
    const char* what;
    // The formatters the value goes through; the width is applied as part of the same call.
    std::vector<Fmt> chain;
    int width;
    QString value;
    // Must be written with its padding, exactly as long as the width, because the loops check the
    // length as well as the text.
    QString expected;
};

} // namespace

// Every routine with its contract, including the edge cases the court's
// files depend on. Expected values are written out, never computed.
TEST(Formatters, RoutinesFollowTheirContract)
{
    // In the first case the hyphen vanishes, the apostrophe becomes a blank and the percent sign
    // becomes a word with a blank on each side, which is why two blanks stand before the
    // parenthesis. The cutting rules differ by routine: AlinhaDireita and ZerosEsquerda keep the
    // first characters of a long value, while PreencheZeros and FormataNumero never cut. The
    // number chain does cut, so "10%" is "10PORCENTO" from FormataNumero but "10PO" in a field of
    // 4. With ComSinal a minus found anywhere moves to the front and takes one place of the width:
    // "12-3" in 6 gives "-00123".
    const Case cases[] = {
        // LimpaTexto
        {"LimpaTexto example", [] { return LimpaTexto(u("Pró-reitoria 10% (d'água)\r\n")); },
         u("PROREITORIA 10 PORCENTO  (D AGUA)")},
        {"LimpaTexto blanks only", [] { return LimpaTexto(u(" \t\r\n  \t")); }, QString()},
        {"LimpaTexto quotes slashes", [] { return LimpaTexto(u("a\"b\\c/d'e")); }, u("A B C D E")},
        {"LimpaTexto squared", [] { return LimpaTexto(u("10m²")); }, u("10M QUADRADO")},
        {"LimpaTexto keeps unknown letters", [] { return LimpaTexto(u("øæß Ł")); }, u("øæß Ł")},
        {"LimpaTexto inner runs stay", [] { return LimpaTexto(u("  a   b  ")); }, u("A   B")},
        {"LimpaTexto ordinal", [] { return LimpaTexto(u("Nº 5ª")); }, u("N  5")},
        // RetiraAcentos
        {"RetiraAcentos table", [] { return RetiraAcentos(u("áâãàäåÁÂÃÀÄÅéêèëÉÊÈËíîìïÍÎÌÏóôõòöÓÔÕÒÖúûùüÚÛÙÜçÇñÑýÿÝ")); },
         u("aaaaaaAAAAAAeeeeEEEEiiiiIIIIoooooOOOOOuuuuUUUUcCnNyyY")},
        {"RetiraAcentos marks", [] { return RetiraAcentos(u("1ª 2º 3° d´água")); }, u("1  2  3  dagua")},
        // AlinhaEsquerda / AlinhaDireita / ZerosEsquerda / PreencheZeros
        {"AlinhaEsquerda cut", [] { return AlinhaEsquerda(5, u("ABCDEFG")); }, u("ABCDE")},
        {"AlinhaEsquerda pad", [] { return AlinhaEsquerda(5, u("AB")); }, u("AB   ")},
        {"AlinhaEsquerda zero", [] { return AlinhaEsquerda(0, u("AB")); }, QString()},
        {"AlinhaDireita pad", [] { return AlinhaDireita(5, u("AB")); }, u("   AB")},
        {"AlinhaDireita cut", [] { return AlinhaDireita(3, u("ABCDE")); }, u("ABC")},
        {"ZerosEsquerda pad", [] { return ZerosEsquerda(6, u("12")); }, u("000012")},
        {"ZerosEsquerda cut", [] { return ZerosEsquerda(3, u("12345")); }, u("123")},
        // A character beyond 16 bits counts as the one byte it becomes.
        {"AlinhaEsquerda wide char", [] { return AlinhaEsquerda(4, u("a\xF0\x9F\x98\x80" "bcd")); }, u("a?bc")},
        {"AlinhaDireita wide char", [] { return AlinhaDireita(4, u("\xF0\x9F\x98\x80" "b")); }, u("  ?b")},
        {"PreencheZeros never cuts", [] { return PreencheZeros(u("12345"), 3); }, u("12345")},
        {"PreencheZeros pad", [] { return PreencheZeros(u("7"), 3); }, u("007")},
        // FormataNumero
        {"FormataNumero code", [] { return FormataNumero(u("12.345-6"), 10); }, u("0000123456")},
        {"FormataNumero empty", [] { return FormataNumero(QString(), 4); }, u("0000")},
        {"FormataNumero empty 6", [] { return FormataNumero(QString(), 6); }, u("000000")},
        {"FormataNumero longer", [] { return FormataNumero(u("1234567"), 5); }, u("1234567")},
        {"FormataNumero letters", [] { return FormataNumero(u("ab/12"), 6); }, u("00AB12")},
        {"FormataNumero percent", [] { return FormataNumero(u("10%"), 4); }, u("10PORCENTO")},
        {"FormataNumero comma stays", [] { return FormataNumero(u("1234,50"), 16); }, u("0000000001234,50")},
        {"FormataNumero drops sign", [] { return FormataNumero(u("-0,75"), 16); }, u("0000000000000,75")},
        {"FormataNumero digits", [] { return FormataNumero(u("0042"), 6); }, u("000042")},
        {"FormataNumero blanks", [] { return FormataNumero(u(" 12 3\t"), 6); }, u("000123")},
        {"FormataNumero small letter", [] { return FormataNumero(u("1a2"), 4); }, u("01A2")},
        {"FormataNumero accent", [] { return FormataNumero(u("N\u00BA7"), 5); }, u("000N7")},
        // FormataNumeroComSinal
        {"ComSinal negative", [] { return FormataNumeroComSinal(u("-1234,50"), 16); }, u("-000000001234,50")},
        {"ComSinal positive", [] { return FormataNumeroComSinal(u("1234,50"), 16); }, u("0000000001234,50")},
        {"ComSinal sign inside", [] { return FormataNumeroComSinal(u("12-3"), 6); }, u("-00123")},
        // FormataDecimal: exact, comma, half away from zero
        {"FormataDecimal money", [] { return FormataDecimal(Decimal(12345, 1), 2); }, u("1234,50")},
        {"FormataDecimal zero", [] { return FormataDecimal(Decimal(), 2); }, u("0,00")},
        {"FormataDecimal negative", [] { return FormataDecimal(Decimal(-75, 2), 2); }, u("-0,75")},
        {"FormataDecimal rounds half up", [] { return FormataDecimal(Decimal(2675, 3), 2); }, u("2,68")},
        {"FormataDecimal rounds half away", [] { return FormataDecimal(Decimal(-2675, 3), 2); }, u("-2,68")},
        {"FormataDecimal big", [] { return FormataDecimal(Decimal(1234567890123456LL, 2), 2); }, u("12345678901234,56")},
        {"FormataDecimal double", [] { return FormataDecimal(1234.5, 2); }, u("1234,50")},
        // Dates
        {"FormataData", [] { return FormataData(QDate(2026, 3, 5)); }, u("05032026")},
        {"FormataData zero date", [] { return FormataData(QDate()); }, u("30121899")},
        // Line breaks and digits
        {"RetiraQuebraLinha", [] { return RetiraQuebraLinha(u("a\r\nb\nc\rd")); }, u("abcd")},
        {"SomenteNumeros", [] { return SomenteNumeros(u("12.345/0001-99 x")); }, u("12345000199")},
        {"SomenteNumeros none", [] { return SomenteNumeros(u("abc")); }, QString()},
        // The record layout's field chains
        {"text field", [] { return RecordLayout::apply(Chain::text, 12, u("Av. São José, n")); }, u("AV. SAO JOSE")},
        {"text field pad", [] { return RecordLayout::apply(Chain::text, 6, u("ação")); }, u("ACAO  ")},
        {"text right", [] { return RecordLayout::apply(Chain::textRight, 5, u("ab")); }, u("   AB")},
        {"number field", [] { return RecordLayout::apply(Chain::number, 7, u("1.234")); }, u("0001234")},
        {"number field cut", [] { return RecordLayout::apply(Chain::number, 4, u("10%")); }, u("10PO")},
        {"money field", [] { return RecordLayout::apply(Chain::money, 16, Decimal(12345, 1)); }, u("0000000001234,50")},
        {"money field zero", [] { return RecordLayout::apply(Chain::money, 16, Decimal()); }, u("0000000000000,00")},
        {"money field no sign", [] { return RecordLayout::apply(Chain::money, 16, Decimal(-75, 2)); }, u("0000000000000,75")},
        {"money field too big", [] { return RecordLayout::apply(Chain::money, 16, Decimal(1000000000000000LL, 2)); }, u("10000000000000,0")},
        {"signed money", [] { return RecordLayout::apply(Chain::signedMoney, 16, Decimal(-12345, 1)); }, u("-000000001234,50")},
        {"signed money positive", [] { return RecordLayout::apply(Chain::signedMoney, 16, Decimal(12345, 1)); }, u("0000000001234,50")},
        {"date field", [] { return RecordLayout::apply(Chain::date, 8, QDate(2026, 12, 31)); }, u("31122026")},
        {"cnpj field", [] { return RecordLayout::apply(Chain::cnpj, 14, u("12.345.678/0001-90")); }, u("12345678000190")},
        {"literal", [] { return RecordLayout::apply(Chain::plain, 6, u("000000")); }, u("000000")},
    };
    // Compared as UTF-8 strings so that a failure prints readable text.
    for (const Case& c : cases)
        EXPECT_EQ(c.run().toStdString(), c.expected.toStdString()) << c.what;
}

TEST(Formatters, DatesAndLastDayOfMonth)
{
    EXPECT_FALSE(ValidaData(QDate()));
    // The zero date, 30/12/1899, counts as no date just like a null one; the day after it is the
    // first valid date. A null date is written as this same day, "30121899".
    EXPECT_FALSE(ValidaData(QDate(1899, 12, 30)));
    EXPECT_TRUE(ValidaData(QDate(2024, 2, 29)));
    EXPECT_TRUE(ValidaData(QDate(1899, 12, 31)));

    // February covers the whole leap-year rule: 2028 divides by 4, 1900 divides by 100 but not by
    // 400 and has 28 days, 2000 divides by 400 and has 29.
    const struct { unsigned mes, ano; int last; } days[] = {
        {12, 2026, 31}, {2, 2028, 29}, {2, 2026, 28}, {2, 1900, 28}, {2, 2000, 29},
        {4, 2026, 30}, {1, 2026, 31},
    };
    for (const auto& d : days)
        EXPECT_EQ(Retorna_ultimo_dia_mes(d.mes, d.ano), d.last) << d.mes << "/" << d.ano;
    // The ends of the calendar raise an error instead of giving a day: December of 9999 here, and
    // year 0 below.
    EXPECT_THROW(Retorna_ultimo_dia_mes(12, 9999), ConversionError);
    EXPECT_THROW(Retorna_ultimo_dia_mes(5, 0), ConversionError);
}

TEST(Formatters, RoundingIsExact)
{
    EXPECT_EQ(Arredonda(Decimal(12345, 3), 2), Decimal(1235, 2));   // 12.345 -> 12.35
    // A half goes away from zero, so -12.345 gives -12.35 and not -12.34.
    EXPECT_EQ(Arredonda(Decimal(-12345, 3), 2), Decimal(-1235, 2));
    // 0.125 is exact in binary, so this is a true half for the double version too; 0.13 is not
    // exact, hence the tolerant comparison.
    EXPECT_DOUBLE_EQ(Arredonda(0.125, 2), 0.13);
}

// The record-table approach: a record is a list of fields, each a width, a
// chain of formatters and a source.
TEST(RecordLayout, FormatsFieldsInOrderAndAddsUpWidths)
{
    // VALOR is read twice on purpose, once by the money chain that drops the sign and once by the
    // one that keeps it. The last field carries a condition: when it is false the field is left
    // out of the record altogether, not written as blanks.
    const RecordLayout layout{
        {"codigo", 6, Chain::number, Src::col("CODIGO")},
        {"nome", 10, Chain::text, Src::col("NOME")},
        {"valor", 16, Chain::money, Src::col("VALOR")},
        {"data", 8, Chain::date, Src::col("DATA")},
        {"sinal", 16, Chain::signedMoney, Src::col("VALOR")},
        {"complemento", 6, Chain::plain, Src::lit("000000"),
         [](const RecordContext& ctx) { return ctx.row.value("COM").asBool(); }},
    };
    // Without a context no condition can be asked, so the conditional field counts: 6 + 10 + 16 +
    // 8 + 16 + 6 = 62.
    EXPECT_EQ(layout.width(), 62);

    // The name is longer than its 10 places and is cut after the accents are folded, giving "SAO
    // JOAO D". The code loses its point before the zeros are added, so "12.3" becomes "000123".
    MapRow row{{"CODIGO", "12.3"}, {"NOME", u("São João del-Rei, MG")},
               {"VALOR", Decimal(-123456, 2)}, {"DATA", QDate(2026, 1, 31)}, {"COM", true}};
    // The context sees later changes to the row: the same one is used again below after COM is
    // changed, so the row must outlive it.
    const RecordContext ctx{row};
    EXPECT_EQ(layout.format(ctx),
              u("000123") + u("SAO JOAO D") + u("0000000001234,56") + u("31012026")
                  + u("-000000001234,56") + u("000000"));
    EXPECT_EQ(layout.width(ctx), 62);

    row.set("COM", false);
    // 62 less the 6 of the field left out; the width taken with the context must agree with the
    // text produced.
    EXPECT_EQ(layout.format(ctx).size(), 56);
    EXPECT_EQ(layout.width(ctx), 56);
}

TEST(RecordLayout, NullsReadAsEmptyValues)
{
    const RecordLayout layout{
        {"codigo", 4, Chain::number, Src::col("C")},
        {"nome", 3, Chain::text, Src::col("N")},
        {"valor", 16, Chain::money, Src::col("V")},
        {"data", 8, Chain::date, Src::col("D")},
    };
    // Every column is present but null, which is how an empty database value reaches the layout.
    MapRow row{{"C", DbValue()}, {"N", DbValue()}, {"V", DbValue()}, {"D", DbValue()}};
    // A null still fills its field: zeros for the code, blanks for the name, "0,00" padded with
    // zeros for the amount and the zero date for the date. No field shrinks, so the ones after it
    // keep their places.
    EXPECT_EQ(layout.format(RecordContext{row}),
              u("0000") + u("   ") + u("0000000000000,00") + u("30121899"));
}

// Whatever a value holds (a line break pasted from a document, a tab, a
// control character of an old import), its field is one line of its width:
// every control character becomes a blank before the width is applied, in
// every chain; the rest of the chain works as it always has (the cleaner
// trims, capitals, folds accents; a number loses its blanks).
TEST(RecordLayout, ControlCharactersBecomeBlanksBeforeTheWidth)
{
    // The length is given because the text holds a NUL, which would otherwise end it after five
    // characters. The same 11 is the number of blanks expected wherever this text is used.
    const QString every = QString::fromUtf16(u"\r\n\n\r\t\u0000\u0001\u001A\u007F\u000B\u000C", 11);
    // Each control character gives one blank, so a CR LF pair gives two. The plain chains keep
    // those blanks, the text chains trim only the outer ones and the number chain removes them
    // all. In the trimming case the value turns into "  são  jo ", then "SAO  JO" with 7
    // characters, and one blank fills the width of 8. In the last case the two blanks count
    // towards the width, which leaves room for a single X.
    const ChainCase cases[] = {
        {"plain CR LF", Chain::plain, 10, u("AB\r\nCD"), u("AB  CD    ")},
        {"plain lone LF", Chain::plain, 6, u("AB\nCD"), u("AB CD ")},
        {"plain lone CR", Chain::plain, 6, u("AB\rCD"), u("AB CD ")},
        {"plain every control", Chain::plain, 14, u("A") + every + u("B"), u("A") + QString(11, u' ') + u("B ")},
        {"plain cut after the blanks", Chain::plain, 4, u("A\r\nBCDEF"), u("A  B")},
        {"plain right", Chain::plainRight, 6, u("A\tB"), u("   A B")},
        {"text trims and capitals", Chain::text, 8, u("\u0001 são\u007F\u001Ajo "), u("SAO  JO ")},
        {"text NUL inside", Chain::text, 5, QString::fromUtf16(u"a\u0000b", 3), u("A B  ")},
        {"text DEL at the end", Chain::text, 4, u("ab\u007F"), u("AB  ")},
        {"text right", Chain::textRight, 5, u("a\u000Bb"), u("  A B")},
        {"number loses the blanks", Chain::number, 6, u("12\u001A34"), u("001234")},
        {"number with a line break", Chain::number, 6, u("12\r\n3"), u("000123")},
        {"raw value as wide", Chain::raw, 4, u("A\u0001\u0002B"), u("A  B")},
        {"2,000 characters", Chain::text, 5, u("ab\r\n") + QString(2000, u'x'), u("AB  X")},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString field = RecordLayout::apply(c.chain, c.width, DbValue(c.value));
        EXPECT_EQ(field, c.expected);
        // Counting characters is enough here, since each result holds only characters of one byte.
        EXPECT_EQ(field.size(), c.width);
    }
    // The formatter on its own: one blank for one control character, and
    // a text without any is the same text.
    EXPECT_EQ(ControlesEmBranco(u("a") + every + u("b")), u("a") + QString(11, u' ') + u("b"));
    // Accents stay: this routine touches control characters only, and folding is left to the
    // cleaner.
    EXPECT_EQ(ControlesEmBranco(u("São João")), u("São João"));
}

// A character the code page lacks is written as its closest letters, which
// may be several ("ⅷ" is "viii", "ﬁ" is "fi", "№" is "No", "ǅ" is "Dz"):
// every chain counts the width on those, so that each field, and so each
// record, keeps its width in bytes; the cleaner sees the letters and makes
// them capitals like any other.
TEST(RecordLayout, CharactersWrittenAsSeveralLettersKeepTheWidth)
{
    // The letters are put in before the width is applied. In the first case "ⅷ ﬁm" becomes "viii
    // fim", 8 letters that are made capitals and padded to 10. Cutting can therefore fall inside
    // what was one character, as "VIII" cut to 3 gives "VII". The text and number chains make the
    // letters capitals, while the plain ones keep their case, so "№" stays "No". The last case
    // adds up to 4 + 2 + 2 + 2 = 10 letters and 2 blanks.
    const ChainCase cases[] = {
        {"text roman numeral and ligature", Chain::text, 10, u("ⅷ ﬁm"), u("VIII FIM  ")},
        {"text cut after the letters", Chain::text, 3, u("ⅷ"), u("VII")},
        {"text right", Chain::textRight, 6, u("ﬁ"), u("    FI")},
        {"plain numero sign", Chain::plain, 6, u("№ 5"), u("No 5  ")},
        {"plain titlecase digraph", Chain::plain, 4, u("ǅa"), u("Dza ")},
        {"plain at the width", Chain::plain, 4, u("ⅷ"), u("viii")},
        {"plain right", Chain::plainRight, 5, u("№"), u("   No")},
        {"raw value of its width", Chain::raw, 2, u("ﬁ"), u("fi")},
        {"number with a roman numeral", Chain::number, 6, u("1ⅷ"), u("01VIII")},
        {"every one of them", Chain::plain, 12, u("ⅷﬁ№ǅ"), u("viiifiNoDz  ")},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString field = RecordLayout::apply(c.chain, c.width, DbValue(c.value));
        EXPECT_EQ(field, c.expected);
        // Measured on the encoded bytes, because the character count would not show a character
        // that was left whole: "ⅷ" is one character in the string.
        EXPECT_EQ(Win1252::encode(field).size(), c.width);
    }
    // The routines that apply a width, on their own.
    EXPECT_EQ(AlinhaEsquerda(5, u("ⅷﬁ")), u("viiif"));
    // Padding counts the letters too: "No" takes two places, so two blanks go before it, not
    // three.
    EXPECT_EQ(AlinhaDireita(4, u("№")), u("  No"));
    // Zeros follow the same count, and the letters keep their case because no cleaner runs here.
    EXPECT_EQ(ZerosEsquerda(4, u("ǅ")), u("00Dz"));
}
