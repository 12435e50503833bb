#include "fixtures/ExerciseFixture.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSetProvider.h"
#include "platform/dataset/DesignMode.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

namespace {

ExerciseFixture& fixture()
{
    static ExerciseFixture f(2026);
    return f;
}

Connection& db()
{
    return fixture().host();
}

} // namespace

TEST(DataSetDb, LoadsFieldsAndRowsFromAQuery)
{
    db().executeRaw("RECREATE TABLE T_LOAD (PK_T_LOAD INTEGER NOT NULL PRIMARY KEY, DB INTEGER NOT NULL, "
                    "NOME VARCHAR(30) NOT NULL, VALOR NUMERIC(15,2), DATA DATE, FIXO CHAR(3), OBS BLOB SUB_TYPE TEXT)");
    db().execute("INSERT INTO T_LOAD VALUES (1, 1, 'João', 10.5, '2026-01-31', 'AB', 'memo')");
    db().execute("INSERT INTO T_LOAD (PK_T_LOAD, DB, NOME) VALUES (2, 1, 'Zé')");
    Query q(db(), "SELECT * FROM T_LOAD ORDER BY PK_T_LOAD");
    ClientDataSet ds("cdsLoad");
    ds.loadFromQuery(q);
    ASSERT_EQ(ds.fieldCount(), 7);
    EXPECT_EQ(ds.fieldDefs()[2].type, FieldType::String);
    EXPECT_EQ(ds.fieldDefs()[2].size, 30);
    EXPECT_TRUE(ds.fieldDefs()[2].required);
    EXPECT_EQ(ds.fieldDefs()[3].type, FieldType::Bcd);
    EXPECT_EQ(ds.fieldDefs()[3].scale, 2);
    EXPECT_EQ(ds.fieldDefs()[5].type, FieldType::FixedString);
    EXPECT_EQ(ds.fieldDefs()[6].type, FieldType::Memo);
    ASSERT_EQ(ds.recordCount(), 2);
    ds.first();
    EXPECT_EQ(ds.fieldByName("NOME").asString(), QStringLiteral("João"));
    EXPECT_EQ(ds.fieldByName("VALOR").asDecimal(), Decimal(1050, 2));
    EXPECT_EQ(ds.fieldByName("DATA").asDate(), QDate(2026, 1, 31));
    EXPECT_EQ(ds.fieldByName("OBS").asString(), QStringLiteral("memo"));
    EXPECT_EQ(ds.changeCount(), 0);
    ds.next();
    EXPECT_TRUE(ds.fieldByName("VALOR").isNull());
    EXPECT_EQ(ds.keyField(), QStringLiteral("PK_T_LOAD"));
    EXPECT_EQ(ds.dbField(), QStringLiteral("DB"));
}
