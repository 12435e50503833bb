/*
 * Exercises ClientDataSet: moving through rows, the browse, edit and insert states, conversion of
 * typed text, error texts and the place of an inserted row. All tests but the range one start from
 * the table that defineCodes builds. A change begins with edit, append or insert, sets values, and
 * ends with post, with cancel or by moving to another row.
 */
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DesignMode.h"

#include <gtest/gtest.h>

namespace {

// A small code table: CODIGO (key by index), NOME, VALOR, DATA.
void defineCodes(ClientDataSet& ds)
{
    ds.addField(FieldDef::integer("CODIGO").withRequired());
    // The size of 10 is what cuts "nome longo demais" to "nome longo" in the editing test.
    ds.addField(FieldDef::text("NOME", 10));
    ds.addField(FieldDef::decimal("VALOR", 15, 2));
    ds.addField(FieldDef::date("DATA"));
    ds.createDataSet();
}

// Gives only CODIGO and NOME, so VALOR and DATA stay NULL.
void fill(ClientDataSet& ds, std::initializer_list<std::pair<int, const char*>> rows)
{
    for (const auto& [code, name] : rows)
        ds.appendRecord({code, QString::fromUtf8(name)});
}

// Moves the cursor: afterwards the dataset is at its end, on the last row.
QStringList names(ClientDataSet& ds)
{
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next())
        out << ds.fieldByName("NOME").asString();
    return out;
}

} // namespace

TEST(ClientDataSet, NavigationWalksRowsAndStopsAtTheEnds)
{
    ClientDataSet ds("cdsTeste");
    defineCodes(ds);
    // With no rows the cursor is at both ends at once.
    EXPECT_TRUE(ds.eof());
    EXPECT_TRUE(ds.bof());
    EXPECT_TRUE(ds.value("NOME").isNull()); // an empty table reads NULL
    fill(ds, {{1, "um"}, {2, "dois"}, {3, "três"}});
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(names(ds), (QStringList{"um", "dois", "três"}));
    EXPECT_TRUE(ds.eof());
    EXPECT_EQ(ds.fieldByName("CODIGO").asInteger(), 3); // stays on the last row
    ds.last();
    EXPECT_TRUE(ds.eof());
    // The end mark set by last() does not count as a step: from row 3 of 3, prior() goes to row 2.
    EXPECT_TRUE(ds.prior());
    EXPECT_EQ(ds.fieldByName("NOME").asString(), QStringLiteral("dois"));
    ds.first();
    EXPECT_TRUE(ds.bof());
    // A refused prior() leaves the cursor on the first row, which recNo counts as 1.
    EXPECT_FALSE(ds.prior());
    EXPECT_EQ(ds.recNo(), 1);
}

TEST(ClientDataSet, EditingStatesAndTypedValues)
{
    ClientDataSet ds("cdsTeste");
    defineCodes(ds);
    ds.append();
    EXPECT_EQ(ds.state(), DataSetState::Insert);
    ds.setValue("CODIGO", "12");
    ds.fieldByName("NOME").setValue(QStringLiteral("nome longo demais"));
    // The dot groups thousands and the comma starts the decimals, so this is 1234.50, held at
    // scale 2 as 123450 units. It is shown again without the dot.
    ds.fieldByName("VALOR").setValue(QStringLiteral("1.234,5"));
    ds.fieldByName("DATA").setValue(QStringLiteral("31/12/2026"));
    ds.post();
    EXPECT_EQ(ds.state(), DataSetState::Browse);
    EXPECT_EQ(ds.fieldByName("CODIGO").asInteger(), 12);
    EXPECT_EQ(ds.fieldByName("NOME").asString(), QStringLiteral("nome longo")); // cut to the size
    EXPECT_EQ(ds.fieldByName("VALOR").asDecimal(), Decimal(123450, 2));
    EXPECT_EQ(ds.fieldByName("VALOR").displayText(), QStringLiteral("1234,50"));
    EXPECT_EQ(ds.fieldByName("DATA").asDate(), QDate(2026, 12, 31));

    ds.edit();
    ds.setValue("NOME", QStringLiteral("outro"));
    ds.cancel();
    EXPECT_EQ(ds.fieldByName("NOME").asString(), QStringLiteral("nome longo"));

    EXPECT_THROW(ds.setValue("NOME", "x"), DataSetError); // not editing
    ds.edit();
    // The two failed conversions do not end the edit: VALOR is set and the row posted below
    // without another edit().
    EXPECT_THROW(ds.setValue("CODIGO", "abc"), ConversionError);
    EXPECT_THROW(ds.setValue("DATA", "32/13/2026"), ConversionError);
    // Empty text in a decimal field means NULL, not zero and not a conversion error.
    ds.setValue("VALOR", "");
    EXPECT_TRUE(ds.fieldByName("VALOR").isNull());
    ds.post();

    ds.deleteRecord();
    EXPECT_TRUE(ds.isEmpty());
    EXPECT_THROW(ds.deleteRecord(), DataSetError);
}

// The handler recognises these texts by fragment; they must stay exactly so.
TEST(ClientDataSet, ErrorsCarryThePlatformTexts)
{
    ClientDataSet ds("cdsempresa");
    // Returns the text of the error that f raises, or a marker that matches no expected text when
    // nothing is raised.
    auto message = [](auto&& f) -> QString {
        try {
            f();
        } catch (const AppError& e) {
            return e.message();
        }
        return QStringLiteral("(nothing raised)");
    };
    // Has to come before defineCodes, while the dataset is still closed. The checks after it
    // likewise need the table still empty.
    EXPECT_EQ(message([&] { ds.first(); }), QStringLiteral("Cannot perform this operation on a closed dataset"));
    defineCodes(ds);
    EXPECT_EQ(message([&] { ds.fieldByName("NOME2"); }), QStringLiteral("cdsempresa: Field 'NOME2' not found"));
    EXPECT_EQ(message([&] { ds.deleteRecord(); }), QStringLiteral("Cannot perform this operation on an empty dataset"));
    EXPECT_EQ(message([&] { ds.setValue("NOME", "x"); }), QStringLiteral("Dataset not in edit or insert mode"));
    ds.append();
    EXPECT_EQ(message([&] { ds.post(); }), QStringLiteral("Field 'CODIGO' must have a value"));
    // Drops the row whose post was refused, so that the key check below starts from an empty
    // table.
    ds.cancel();
    ds.fieldDef("CODIGO"); // exists
    // With this index on CODIGO, a second row of code 1 is refused.
    ds.addIndex({"IDX_CODIGO", "CODIGO", {}, {}, false, true});
    fill(ds, {{1, "a"}});
    EXPECT_EQ(message([&] { fill(ds, {{1, "b"}}); }), QStringLiteral("Key violation"));
    // The refused row is gone and the dataset is back in browse without a call to cancel.
    EXPECT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.state(), DataSetState::Browse);
}

TEST(ClientDataSet, RangeErrorNamesFieldAndLimits)
{
    ClientDataSet ds("cds");
    FieldDef perc = FieldDef::decimal("PercConsumo", 5, 0);
    perc.minValue = Decimal::fromInt(0);
    perc.maxValue = Decimal::fromInt(100);
    ds.addField(perc);
    ds.createDataSet();
    ds.append();
    try {
        // The limits are checked when the value is set, before any post. FAIL is reached only if
        // 150 is accepted against the range 0 to 100.
        ds.setValue("PercConsumo", 150);
        FAIL();
    } catch (const DataSetError& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("150 is not a valid value for field 'PercConsumo'. The allowed range is 0 to 100"));
    }
}

TEST(ClientDataSet, InsertGoesBeforeTheCurrentRow)
{
    ClientDataSet ds("cds");
    defineCodes(ds);
    fill(ds, {{1, "a"}, {3, "c"}});
    ds.first();
    // The cursor is now on "c", so the new row goes between "a" and "c" and stays current after
    // the post.
    ds.next();
    ds.insert();
    ds.setValue("CODIGO", 2);
    ds.setValue("NOME", "b");
    ds.post();
    EXPECT_EQ(ds.fieldByName("NOME").asString(), QStringLiteral("b"));
    EXPECT_EQ(names(ds), (QStringList{"a", "b", "c"}));
    // Moving away from an edit posts it.
    ds.first();
    ds.edit();
    ds.setValue("NOME", "A");
    ds.next();
    EXPECT_EQ(ds.state(), DataSetState::Browse);
    EXPECT_EQ(names(ds), (QStringList{"A", "b", "c"}));
}
