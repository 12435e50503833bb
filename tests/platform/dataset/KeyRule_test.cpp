/*
 * Checks, without a database, how the command-line switch and the column names decide which fields
 * are required, unique or filled in on a new row. DesignMode turns the arguments into two flags,
 * and field definitions, indexes and posts then read them, so a test must set the mode before it
 * builds its data set. The temporary-key tests look at what append fills in before anything is
 * posted. The flags and the client database source are process-wide, hence the two guard classes
 * that undo them when a scope ends, even after a failed ASSERT.
 */
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSetProvider.h"
#include "platform/dataset/DesignMode.h"
#include "platform/services/MessageService.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Sets the command-line switch for one test and puts it back afterwards.
class ScopedDesignMode {
public:
    // The initialisers save both flags before the body applies the arguments; the other way round,
    // the destructor would restore the test's own mode.
    explicit ScopedDesignMode(const QStringList& args)
        : m_design(DesignMode::design()), m_ignore(DesignMode::ignorePk())
    {
        DesignMode::setArguments(args);
    }
    ~ScopedDesignMode() { DesignMode::set(m_design, m_ignore); }

private:
    bool m_design, m_ignore;
};

// Makes every data set see one fixed client database. The destructor clears the source and does
// not bring back an earlier one, so two of these must not be nested.
class ScopedClientDb {
public:
    explicit ScopedClientDb(std::int64_t db) { ClientDataSet::setClientDbSource([db] { return db; }); }
    ~ScopedClientDb() { ClientDataSet::setClientDbSource(nullptr); }
};

// Describes an integer column as a query would, so the rules can be tested on names and
// nullability alone.
DbColumn column(const char* name, bool nullable)
{
    DbColumn c;
    c.name = QString::fromLatin1(name);
    c.field = c.name;
    c.relation = QStringLiteral("CONFIG_ZOBE");
    c.kind = DbColumn::Kind::Integer;
    c.nullable = nullable;
    return c;
}

} // namespace

TEST(DesignSwitch, ArgumentsAreComparedExactly)
{
    struct Case {
        QStringList args;
        bool design, ignore, relaxed;
    };
    // In each row relaxed equals "not design, or ignore". The word design counts only at index 2
    // and ignorapk only at index 3, in exactly this case, and each works without the other, as the
    // last row shows.
    const Case cases[] = {
        {{"zobetcepb"}, false, false, true},
        {{"zobetcepb", "1", "design"}, true, false, false},
        {{"zobetcepb", "1", "design", "ignorapk"}, true, true, true},
        {{"zobetcepb", "design"}, false, false, true}, // the first argument is not the switch
        {{"zobetcepb", "1", "Design"}, false, false, true},
        {{"zobetcepb", "1", "design", "IGNORAPK"}, true, false, false},
        {{"zobetcepb", "1", "x", "ignorapk"}, false, true, true},
    };
    for (const Case& c : cases) {
        // Lives for one pass, so each case starts from the flags that held before the loop.
        ScopedDesignMode mode(c.args);
        EXPECT_EQ(DesignMode::design(), c.design) << c.args.join(' ').toStdString();
        EXPECT_EQ(DesignMode::ignorePk(), c.ignore) << c.args.join(' ').toStdString();
        EXPECT_EQ(DesignMode::relaxedKeys(), c.relaxed) << c.args.join(' ').toStdString();
    }
}

// Which NOT NULL columns become required fields, in each mode.
TEST(DesignSwitch, RequiredMarksOfSurrogateAndDbColumns)
{
    // pk_minusculo shows that the key prefix is matched in either case. PKX and DBX are near
    // misses: without the underscore, or with a letter more, they are ordinary columns.
    const std::vector<DbColumn> cols = {column("PK_CONFIG_ZOBE", false), column("pk_minusculo", false),
                                        column("DB", false), column("NOME", false), column("OBS", true),
                                        column("PKX", false), column("DBX", false)};
    struct Case {
        QStringList args;
        std::vector<bool> required; // per column above
    };
    // In strict mode every NOT NULL column is required. Relaxed keys release only the PK_ columns
    // and DB, so NOME, PKX and DBX stay required; OBS is nullable and never is.
    const Case cases[] = {
        {{"p"}, {false, false, false, true, false, true, true}},
        {{"p", "1", "design"}, {true, true, true, true, false, true, true}},
        {{"p", "1", "design", "ignorapk"}, {false, false, false, true, false, true, true}},
    };
    for (const Case& c : cases) {
        ScopedDesignMode mode(c.args);
        const auto defs = fieldDefsFromColumns(cols);
        for (size_t i = 0; i < cols.size(); ++i)
            EXPECT_EQ(defs[i].required, c.required[i]) << c.args.join(' ').toStdString() << " "
                                                       << cols[i].name.toStdString();
    }
}

TEST(DesignSwitch, IndexNamedAfterTheKeyIsUniqueOnlyInStrictMode)
{
    for (bool strict : {false, true}) {
        ScopedDesignMode mode(strict ? QStringList{"p", "1", "design"} : QStringList{"p"});
        ClientDataSet ds("cdsAutorcam");
        ds.addField(FieldDef::integer("PK_AUTORCAM"));
        ds.addField(FieldDef::integer("OUTRO"));
        ds.createDataSet();
        IndexDef idx;
        idx.name = QStringLiteral("PK_AUTORCAM");
        idx.fields = QStringLiteral("PK_AUTORCAM");
        // The index asks to be primary in both modes. In relaxed mode addIndex drops that mark,
        // which is why the definition is read back below.
        idx.primary = true;
        ds.addIndex(idx);
        EXPECT_EQ(ds.indexDefs().back().unique, strict);
        EXPECT_EQ(ds.indexDefs().back().primary, strict);
        // Key 5 is now taken, so the second row with 5 tests whether uniqueness is enforced.
        ds.appendRecord({5, 1});
        if (strict)
            EXPECT_THROW(ds.appendRecord({5, 2}), DataSetError);
        else
            EXPECT_NO_THROW(ds.appendRecord({5, 2}));
        ds.cancel();
    }
}

TEST(TemporaryKey, NewRowsGetAFreeNegativeKeyAndTheClientDb)
{
    ScopedClientDb clientDb(3);
    ClientDataSet ds("cdsReg");
    ds.addField(FieldDef::integer("PK_REG"));
    ds.addField(FieldDef::integer("DB"));
    ds.addField(FieldDef::text("NOME", 20));
    ds.createDataSet();
    EXPECT_EQ(ds.keyField(), QStringLiteral("PK_REG"));
    EXPECT_EQ(ds.dbField(), QStringLiteral("DB"));
    std::set<std::int64_t> keys;
    for (int i = 0; i < 200; ++i) {
        ds.append();
        // Key and DB are read before the post, so append itself must have filled them.
        const std::int64_t k = ds.fieldByName("PK_REG").asInteger();
        EXPECT_LT(k, 0);
        // The key has to fit a 32-bit INTEGER column.
        EXPECT_GE(k, std::numeric_limits<std::int32_t>::min());
        EXPECT_EQ(ds.fieldByName("DB").asInteger(), 3);
        ds.post();
        keys.insert(k);
    }
    // A set drops duplicates, so 200 entries prove that no key was given twice.
    EXPECT_EQ(keys.size(), 200u);

    // What the new-record hook assigns: 0 or more stays; a negative value
    // stays unless another row already has it.
    struct Case {
        DbValue assigned;
        bool keeps;
    };
    // Occupies -7, the value that the last case then tries to assign.
    ds.appendRecord({-7, 1, "sete"});
    const Case cases[] = {{42, true}, {0, true}, {-9, true}, {-7, false}};
    for (const Case& c : cases) {
        // Replaces the hook of the previous case. It holds a reference to c, so it must not run
        // after this pass.
        ds.setOnNewRecord([&](ClientDataSet& d) { d.setValue("PK_REG", c.assigned); });
        ds.append();
        if (c.keeps)
            EXPECT_EQ(ds.fieldByName("PK_REG").value(), c.assigned);
        else {
            EXPECT_LT(ds.fieldByName("PK_REG").asInteger(), 0);
            EXPECT_NE(ds.fieldByName("PK_REG").asInteger(), -7);
        }
        // Drops the row, so the assigned key is not taken when the next case runs.
        ds.cancel();
    }
}

TEST(TemporaryKey, DbIsMinusOneWithoutAClientDbAndKeptWhenSet)
{
    ClientDataSet ds("cds");
    ds.addField(FieldDef::integer("PK_X"));
    ds.addField(FieldDef::integer("db"));
    ds.createDataSet();
    ds.append();
    // The field was added as "db" and is found as "DB": names are matched without regard to case.
    // With no source set, -1 stands in for the client database.
    EXPECT_EQ(ds.fieldByName("DB").asInteger(), -1);
    ds.cancel();
    ds.setOnNewRecord([](ClientDataSet& d) { d.setValue("DB", 8); });
    ds.append();
    // The hook's value wins over the default.
    EXPECT_EQ(ds.fieldByName("DB").asInteger(), 8);
}

TEST(TemporaryKey, ExcludedKeyNamesGiveNoKeyField)
{
    ClientDataSet ds("cds");
    ds.addField(FieldDef::integer("PK_AD_REQ"));
    ds.addField(FieldDef::integer("pk_origem"));
    ds.addField(FieldDef::text("NOME", 5));
    ds.createDataSet();
    // Both names start with PK_ yet are not taken as the key. With no key field, append has
    // nowhere to put a temporary key and both stay NULL.
    EXPECT_EQ(ds.keyField(), QString());
    ds.append();
    EXPECT_TRUE(ds.fieldByName("PK_AD_REQ").isNull());
    EXPECT_TRUE(ds.fieldByName("PK_ORIGEM").isNull());
}

TEST(DesignSwitch, DesignModeReportsEmptyRequiredFieldsBeforeSaving)
{
    // The report depends on the design flag alone: ignorapk relaxes the keys but does not silence
    // it.
    for (const QStringList& args :
         {QStringList{"p", "1", "design"}, QStringList{"p", "1", "design", "ignorapk"}, QStringList{"p"}}) {
        ScopedDesignMode mode(args);
        ScopedScriptedMessages shown;
        ClientDataSet ds("cdsCliente");
        ds.addField(FieldDef::text("CLNT1", 10).withRequired());
        ds.addField(FieldDef::text("CLNT2", 10).withRequired());
        ds.addField(FieldDef::text("OBS", 10));
        ds.createDataSet();
        ds.append();
        // Leaves CLNT1 as the only required field without a value. OBS is empty too but not
        // required, so the report must not name it.
        ds.setValue("CLNT2", "x");
        EXPECT_THROW(ds.post(), DataSetError); // the platform's own check still refuses
        if (DesignMode::design()) {
            ASSERT_EQ(shown->shown().size(), 1u) << args.join(' ').toStdString();
            EXPECT_EQ(shown->last()->text,
                      QStringLiteral("** ANALISE APENAS EM DESIGN        **\r** CAMPOS REQUERIDOS SEM PREENCHER **\r"
                                     "**cdsCliente**\rCLNT1()\r"));
        } else {
            EXPECT_TRUE(shown->shown().empty());
        }
    }
}

TEST(TemporaryKey, PlainTablesGetNoDefaults)
{
    // Strict mode is on, so the silence checked below is due to setPlain and not to the switch.
    ScopedDesignMode mode({"p", "1", "design"});
    ScopedScriptedMessages shown;
    ClientDataSet ds("cdsLista");
    ds.setPlain(true);
    ds.addField(FieldDef::integer("PK_X"));
    ds.addField(FieldDef::integer("DB"));
    ds.addField(FieldDef::text("NOME", 5).withRequired());
    ds.createDataSet();
    ds.append();
    EXPECT_TRUE(ds.fieldByName("PK_X").isNull());
    EXPECT_TRUE(ds.fieldByName("DB").isNull());
    // A plain table still refuses an empty required field; it just shows no report first.
    EXPECT_THROW(ds.post(), DataSetError);
    EXPECT_TRUE(shown->shown().empty());
}
