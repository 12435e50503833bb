/*
 * Exercises ClientDataSet purely in memory: index order, key search, locate, filters, the change
 * log, the hooks and the Qt model on top. Most tests start from the six rows of defineTable, whose
 * insertion order is the expected order wherever no index is set. Those rows are appended, so they
 * count as inserts until mergeChangeLog makes them the baseline; tests of undo must merge first.
 * The helper column moves the cursor to the end, so code that needs a current row has to position
 * again after it.
 */
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/ClientDataSetModel.h"
#include "platform/dataset/FilterExpression.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Court-code-like rows: CODIGO text, NOME, GRUPO integer.
void defineTable(ClientDataSet& ds)
{
    ds.addField(FieldDef::text("CODIGO", 8));
    ds.addField(FieldDef::text("NOME", 30));
    ds.addField(FieldDef::integer("GRUPO"));
    ds.addField(FieldDef::decimal("VALOR", 15, 2));
    ds.createDataSet();
    struct R {
        const char* codigo;
        const char* nome;
        int grupo;
    };
    const R rows[] = {{"3190", "Pessoal", 1}, {"3390", "Outras despesas", 2}, {"319011", "Vencimentos", 1},
                      {"4490", "Investimentos", 3}, {"3391", "Ações diversas", 2}, {"339030", "Material", 2}};
    // Three values for four fields: VALOR stays NULL in every row, which the NULL searches and
    // filters rely on. The names hold accents and are read as UTF-8.
    for (const R& r : rows)
        ds.appendRecord({QString::fromLatin1(r.codigo), QString::fromUtf8(r.nome), r.grupo});
}

// Collects one field in the present order, skipping filtered rows.
QStringList column(ClientDataSet& ds, const char* field)
{
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next())
        out << ds.fieldByName(field).asString();
    return out;
}

} // namespace

TEST(Search, IndexOrdersAndFindsExactAndNearest)
{
    ClientDataSet ds("cdsCodigos");
    defineTable(ds);
    IndexDef idx;
    idx.name = "IDX_GRUPO_CODIGO";
    idx.fields = "GRUPO;CODIGO";
    // GRUPO runs downwards while CODIGO still runs upwards inside each group: group 3 gives 4490,
    // group 2 gives 3390, 339030, 3391, and group 1 gives 3190, 319011.
    idx.descFields = "GRUPO";
    ds.addIndex(idx);
    ds.setIndexName("IDX_GRUPO_CODIGO");
    EXPECT_EQ(column(ds, "CODIGO"), (QStringList{"4490", "3390", "339030", "3391", "3190", "319011"}));

    ds.setIndexFieldNames("CODIGO");
    // Codes compare as text, so 339030 comes before 3391: at the fourth character 0 is less than
    // 1.
    EXPECT_EQ(column(ds, "CODIGO"), (QStringList{"3190", "319011", "3390", "339030", "3391", "4490"}));
    struct Case {
        const char* key;
        bool found;
        const char* landsOn; // findNearest
    };
    // findNearest lands on the first key not less than the one asked for, or on the last row if
    // there is none. "33903" is greater than "3390" and less than "339030", so it lands on the
    // latter; "9" is beyond all keys and lands on 4490.
    const Case cases[] = {{"3390", true, "3390"}, {"33903", false, "339030"}, {"0", false, "3190"},
                          {"9", false, "4490"}, {"339030", true, "339030"}};
    for (const Case& c : cases) {
        // Puts the cursor back on the first row, so no case profits from where the last one ended.
        ds.first();
        EXPECT_EQ(ds.findKey({QString::fromLatin1(c.key)}), c.found) << c.key;
        if (c.found) {
            EXPECT_EQ(ds.fieldByName("CODIGO").asString(), QString::fromLatin1(c.key));
        }
        ds.findNearest({QString::fromLatin1(c.key)});
        EXPECT_EQ(ds.fieldByName("CODIGO").asString(), QString::fromLatin1(c.landsOn)) << c.key;
    }

    // Rows posted later take their place in the order.
    ds.appendRecord({QStringLiteral("3000"), QStringLiteral("Primeiro"), 9});
    EXPECT_EQ(ds.fieldByName("CODIGO").asString(), QStringLiteral("3000"));
    // "3000" sorts before "3190", so the new row is first, and the cursor stays on it.
    EXPECT_EQ(ds.recNo(), 1);
    // The last row is 4490. Its new code "1" sorts before "3000", so the post moves it to the
    // front and the cursor goes with it.
    ds.last();
    ds.edit();
    ds.setValue("CODIGO", "1");
    ds.post();
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_EQ(column(ds, "CODIGO").first(), QStringLiteral("1"));

    ds.setIndexFieldNames(QString());
    // findKey compares against the fields of the current index, so without one it raises.
    EXPECT_THROW(ds.findKey({1}), DataSetError);
}

TEST(Search, LocateAndLookupWithOptions)
{
    ClientDataSet ds("cds");
    defineTable(ds);
    struct Case {
        const char* fields;
        std::vector<DbValue> values;
        unsigned options;
        const char* found; // CODIGO, or nullptr
    };
    // By default the whole value must match, case included. LocatePartialKey accepts the start of
    // a text, so "Ações" finds "Ações diversas", and the options combine with a bitwise or.
    // Several fields are separated by semicolons and take their values in the same order.
    const Case cases[] = {
        {"NOME", {QStringLiteral("Material")}, LocateDefault, "339030"},
        {"NOME", {QStringLiteral("material")}, LocateDefault, nullptr},
        {"NOME", {QStringLiteral("material")}, LocateCaseInsensitive, "339030"},
        {"NOME", {QStringLiteral("Ações")}, LocateDefault, nullptr},
        {"NOME", {QStringLiteral("Ações")}, LocatePartialKey, "3391"},
        {"NOME", {QStringLiteral("AÇÕES")}, LocatePartialKey | LocateCaseInsensitive, "3391"},
        {"GRUPO;CODIGO", {2, QStringLiteral("3391")}, LocateDefault, "3391"},
        {"GRUPO", {QStringLiteral("3")}, LocateDefault, "4490"}, // converted to the field's type
        {"VALOR", {DbValue()}, LocateDefault, "3190"},            // NULL finds NULL
    };
    for (const Case& c : cases) {
        // Starts at the end to show that the search does not begin at the cursor: VALOR is NULL in
        // every row, yet the NULL case finds the first one.
        ds.last();
        const bool ok = ds.locate(QString::fromLatin1(c.fields), c.values, c.options);
        EXPECT_EQ(ok, c.found != nullptr) << c.fields << " " << c.values[0].asString().toStdString();
        if (c.found) {
            EXPECT_EQ(ds.fieldByName("CODIGO").asString(), QString::fromLatin1(c.found));
        }
    }
    ds.first();
    EXPECT_EQ(ds.lookup("CODIGO", {QStringLiteral("4490")}, "NOME").asString(), QStringLiteral("Investimentos"));
    EXPECT_TRUE(ds.lookup("CODIGO", {QStringLiteral("0")}, "NOME").isNull());
    EXPECT_EQ(ds.recNo(), 1); // lookup does not move
    EXPECT_THROW(ds.locate("NADA", {1}), DataSetError);
}

TEST(Search, FilterHidesRowsAndFollowsEdits)
{
    ClientDataSet ds("cds");
    defineTable(ds);
    ds.setFilter([](const RecordView& r) { return r["GRUPO"].asInt() == 2; });
    EXPECT_EQ(ds.recordCount(), 6); // not yet on
    ds.setFiltered(true);
    EXPECT_EQ(column(ds, "CODIGO"), (QStringList{"3390", "3391", "339030"}));
    // The first visible row is 3390. Once its group is 5 it drops out of the view on post, leaving
    // 3391 and 339030.
    ds.first();
    ds.edit();
    ds.setValue("GRUPO", 5); // leaves the filter
    ds.post();
    EXPECT_EQ(ds.recordCount(), 2);
    // Group 7 fails the filter, so the row is stored but not counted.
    ds.appendRecord({QStringLiteral("1"), QStringLiteral("fora"), 7});
    EXPECT_EQ(ds.recordCount(), 2);
    ds.appendRecord({QStringLiteral("2"), QStringLiteral("dentro"), 2});
    EXPECT_EQ(ds.recordCount(), 3);
    ds.setFiltered(false);
    // Six original rows and two appended: filtering hid rows but removed none.
    EXPECT_EQ(ds.recordCount(), 8);
}

TEST(ChangeLog, CancelRevertAndMerge)
{
    ClientDataSet ds("cds");
    defineTable(ds);
    // Without this the six rows would themselves be pending inserts, and cancelUpdates would take
    // them away.
    ds.mergeChangeLog();
    const QStringList original = column(ds, "NOME");
    ds.first();
    ds.edit();
    ds.setValue("NOME", "mudado");
    ds.post();
    // A second edit of the same row joins the first in the log. The old value therefore stays
    // "Pessoal", from before both edits, and not "mudado".
    ds.edit();
    ds.setValue("NOME", "de novo");
    ds.post();
    EXPECT_EQ(ds.updateStatus(), UpdateStatus::Modified);
    EXPECT_EQ(ds.fieldByName("NOME").oldValue().asString(), QStringLiteral("Pessoal"));
    ds.next();
    ds.deleteRecord();
    ds.appendRecord({QStringLiteral("9"), QStringLiteral("novo"), 1});
    ds.appendRecord({QStringLiteral("8"), QStringLiteral("novo e apagado"), 1});
    ds.deleteRecord(); // an inserted row deleted leaves no trace
    // One modified row, one deleted row and the insert "9" are left.
    EXPECT_EQ(ds.changeCount(), 3);

    ds.cancelUpdates();
    EXPECT_EQ(ds.changeCount(), 0);
    // The deleted row returns to its former place, not to the end.
    EXPECT_EQ(column(ds, "NOME"), original);

    ds.first();
    ds.edit();
    ds.setValue("NOME", "x");
    ds.post();
    ds.next();
    ds.edit();
    ds.setValue("NOME", "y");
    ds.post();
    // Undoes the current row alone: "y" goes back to "Outras despesas", while "x" on the first row
    // stays pending.
    ds.revertRecord();
    EXPECT_EQ(ds.changeCount(), 1);
    EXPECT_EQ(ds.fieldByName("NOME").asString(), QStringLiteral("Outras despesas"));
    ds.mergeChangeLog();
    EXPECT_EQ(ds.changeCount(), 0);
    ds.first();
    EXPECT_EQ(ds.fieldByName("NOME").asString(), QStringLiteral("x"));
    EXPECT_EQ(ds.updateStatus(), UpdateStatus::Unmodified);
}

TEST(Hooks, NewRecordBeforePostAndPostError)
{
    ClientDataSet ds("cds");
    defineTable(ds);
    QStringList calls;
    ds.setOnNewRecord([&](ClientDataSet& d) {
        calls << "new";
        d.setValue("GRUPO", 9);
    });
    // Runs before the row is checked and stored, so it can still fill in missing values.
    ds.setBeforePost([&](ClientDataSet& d) {
        calls << "before";
        if (d.value("NOME").isNull())
            d.setValue("NOME", "sem nome");
    });
    ds.setOnPostError([&](ClientDataSet&, const std::exception&) {
        calls << "error";
        return ClientDataSet::PostErrorAction::Abort;
    });
    ds.append();
    ds.setValue("CODIGO", "1");
    ds.post();
    EXPECT_EQ(ds.fieldByName("GRUPO").asInteger(), 9);
    EXPECT_EQ(ds.fieldByName("NOME").asString(), QStringLiteral("sem nome"));
    // Changed only after the first row is posted, so the second post is the one that fails, and
    // VALOR is its only missing value.
    ds.fieldDef("VALOR").required = true;
    ds.append();
    EXPECT_THROW(ds.post(), Abort); // the hook chose a silent end
    // A refused post keeps the row in insert state so that it can be corrected; here it has to be
    // cancelled.
    EXPECT_EQ(ds.state(), DataSetState::Insert);
    ds.cancel();
    // The first post succeeds and adds no "error". In the second, the error hook comes after the
    // before-post hook.
    EXPECT_EQ(calls, (QStringList{"new", "before", "new", "before", "error"}));
}

TEST(Model, ShowsEditsSortsAndColoursRows)
{
    ClientDataSet ds("cds");
    defineTable(ds);
    ds.fieldDef("NOME").displayLabel = QStringLiteral("Descrição");
    ds.fieldDef("VALOR").readOnly = true;
    ClientDataSetModel model(&ds);
    // Checks the model's consistency whenever it signals a change and, being Fatal, stops the run
    // at the first mismatch.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.rowCount(), 6);
    ASSERT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Descrição"));
    EXPECT_EQ(model.data(model.index(4, 1)).toString(), QStringLiteral("Ações diversas"));

    // setData edits and posts in one step, so the new text can be read back at once.
    EXPECT_TRUE(model.setData(model.index(0, 1), QStringLiteral("Pessoal civil")));
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("Pessoal civil"));
    // The rows were never merged, so editing an insert leaves it an insert.
    EXPECT_EQ(ds.updateStatus(), UpdateStatus::Inserted); // still an insert in the log
    EXPECT_FALSE(model.flags(model.index(0, 3)) & Qt::ItemIsEditable);

    QSignalSpy failed(&model, &ClientDataSetModel::editFailed);
    // GRUPO is an integer field. The bad text is reported by the signal instead of an exception,
    // and the edit is dropped, so the set is back in browse state.
    EXPECT_FALSE(model.setData(model.index(0, 2), QStringLiteral("abc")));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).toString(), QStringLiteral("'abc' is not a valid integer value"));
    EXPECT_EQ(ds.state(), DataSetState::Browse);

    model.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("4490"));
    // An invalid QColor stands for no colour and does not equal red.
    model.setRowColor([](const RecordView& r) { return r["GRUPO"].asInt() == 1 ? QColor(Qt::red) : QColor(); });
    for (int row = 0; row < model.rowCount(); ++row) {
        // The sort has moved the rows, so the expected colour is taken from the group shown in
        // each row and not from its position.
        const bool grupo1 = model.data(model.index(row, 2)).toString() == QStringLiteral("1");
        EXPECT_EQ(model.data(model.index(row, 0), ClientDataSetModel::RowColorRole).value<QColor>() == QColor(Qt::red),
                  grupo1);
    }

    // Appends, deletes and a close keep the model consistent (the tester checks).
    ds.appendRecord({QStringLiteral("0001"), QStringLiteral("novo"), 1});
    EXPECT_EQ(model.rowCount(), 7);
    ds.first();
    ds.deleteRecord();
    EXPECT_EQ(model.rowCount(), 6);
    ds.close();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(Search, FilterTexts)
{
    ClientDataSet ds("cdsDados");
    defineTable(ds);
    // Only 3190 gets a VALOR, so the tests on VALOR can tell a number from NULL.
    ds.first();
    ds.edit();
    ds.setValue("VALOR", Decimal(1050, 2));
    ds.post();
    struct Case {
        const char* text;
        QStringList codes; // CODIGO of the rows left, in order
    };
    // Rows are expected in insertion order. The groups are 1 to 3, so none exceeds 10 as a number,
    // though the text "2" would exceed "10". A NULL fails both > and <, and an underscore stands
    // for exactly one character, so '3_90' takes 3190 and 3390 but not 339030.
    const Case cases[] = {
        {" CODIGO like '339%'", {"3390", "3391", "339030"}},
        {" CODIGO like '339%' AND Upper(Descricao) like '%%'", {}}, // no such field: raises (below)
        {" CODIGO like '3%' AND Upper(NOME) like '%DESP%'", {"3390"}},
        {" Upper(NOME) like '%AÇÕES%'", {"3391"}},
        {"NOME like 'material'", {}},                    // LIKE keeps case
        {"CODIGO = '4490' OR (GRUPO >= 2 AND NOT NOME = 'Material')", {"3390", "4490", "3391"}},
        {"GRUPO <> 2", {"3190", "319011", "4490"}},
        {"GRUPO = '1'", {"3190", "319011"}},             // text read as the field's type
        {"GRUPO > '10'", {}},                            // compared as numbers, not texts
        {"VALOR IS NOT NULL", {"3190"}},
        {"VALOR = 10.5", {"3190"}},
        {"VALOR > 0 AND VALOR < 11", {"3190"}},
        {"VALOR IS NULL AND GRUPO IN (1, 3)", {"319011", "4490"}},
        {"CODIGO NOT LIKE '3%'", {"4490"}},
        {"CODIGO like '3_90'", {"3190", "3390"}},
        {"[NOME] = 'Pessoal'", {"3190"}},
        {"NOME = 'D''Ávila'", {}},
        {"Trim(' ' || CODIGO) = '3190'", {"3190"}},
        {"(GRUPO) = 3", {"4490"}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        // The fields already exist, so the text is compiled when it is set, and an unknown name
        // raises there and not while filtering.
        if (text.contains(QStringLiteral("Descricao"))) {
            EXPECT_THROW(ds.setFilterText(text), DataSetError);
            continue;
        }
        ds.setFilterText(text);
        ds.setFiltered(true);
        EXPECT_EQ(column(ds, "CODIGO"), c.codes) << c.text;
        ds.setFiltered(false);
    }
    // In turn: a missing operand, an open quote, an open bracket, a leftover value, an unknown
    // function and a stray character.
    for (const char* bad : {"CODIGO like", "CODIGO = 'aberto", "(GRUPO = 1", "GRUPO = 1 1", "FOO(CODIGO) = 1", "GRUPO ; 1"})
        EXPECT_THROW(ds.setFilterText(QString::fromLatin1(bad)), DataSetError) << bad;
    // quote doubles an inner apostrophe and adds the outer ones, giving a text literal the parser
    // reads back unchanged.
    EXPECT_EQ(FilterExpression::quote(QStringLiteral("D'Ávila")), QStringLiteral("'D''Ávila'"));

    // A text set before the fields exist is compiled when the table opens.
    ClientDataSet later("cds");
    later.setFilterText("GRUPO = 2");
    later.setFiltered(true);
    defineTable(later);
    EXPECT_EQ(later.recordCount(), 3);
}

// Repeated exact look-ups are answered from a map; it must follow every change.
TEST(Search, RepeatedLocateFollowsEditsDeletesAndUndo)
{
    ClientDataSet ds("cds");
    defineTable(ds);
    ds.mergeChangeLog();
    // Row numbers start at 1, so 0 can mean not found. A hit also moves the cursor, which the edit
    // and the delete below rely on.
    auto at = [&](const char* codigo) -> int {
        return ds.locate("CODIGO", {QString::fromLatin1(codigo)}) ? ds.recNo() : 0;
    };
    EXPECT_EQ(at("3390"), 2);
    ds.edit();
    ds.setValue("CODIGO", "7777");
    ds.post();
    // The old code must be gone and the new one known, at the same row number.
    EXPECT_EQ(at("3390"), 0);
    EXPECT_EQ(at("7777"), 2);
    ds.deleteRecord();
    EXPECT_EQ(at("7777"), 0);
    // Trailing blanks do not count in the comparison, so "3190" now matches two rows.
    ds.appendRecord({QStringLiteral("3190 "), QStringLiteral("repetido"), 1}); // trailing blank
    // "Pessoal" sorts before "repetido", so among equal matches it has to win.
    ds.setIndexFieldNames("NOME");
    ASSERT_TRUE(ds.locate("CODIGO", {QStringLiteral("3190")}));
    EXPECT_EQ(ds.fieldByName("NOME").asString(), QStringLiteral("Pessoal")); // first in the present order
    // Hides the first match, so the search must pass over it to the other row.
    ds.setFilterText("NOME <> 'Pessoal'");
    ds.setFiltered(true);
    ASSERT_TRUE(ds.locate("CODIGO", {QStringLiteral("3190")}));
    EXPECT_EQ(ds.fieldByName("NOME").asString(), QStringLiteral("repetido"));
    ds.setFiltered(false);
    ds.cancelUpdates();
    // In order of NOME, "Outras despesas" follows Ações, Investimentos and Material.
    EXPECT_EQ(at("3390"), 4); // back, in the order by NOME
    EXPECT_TRUE(ds.locate("NOME", {QStringLiteral("OUTRAS DESPESAS")}, LocateCaseInsensitive));
    // The case-insensitive hit just before must not be reused for an exact search of the same
    // text.
    EXPECT_FALSE(ds.locate("NOME", {QStringLiteral("OUTRAS DESPESAS")}));
}
