/*
 * Runs ClientDataSet against a real database. Rows come in through a query or a DataSetProvider,
 * are edited in memory, and go back through applyUpdates; the tests then compare the change log
 * with what the table really holds. The tests share one connection, and each recreates the tables
 * it uses, so none relies on rows left by another. The client database source and the design mode
 * are process-wide, so the test that sets them also resets them.
 */
#include "fixtures/ExerciseFixture.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSetProvider.h"
#include "platform/dataset/DesignMode.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

namespace {

ExerciseFixture& fixture()
{
    // Built on the first call and shared by all tests here, so the fixture is set up once and
    // lives until the program ends.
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
    // The field marks come from the column declarations: NOME VARCHAR(30) NOT NULL gives a
    // required string of size 30, and NUMERIC(15,2) gives a Bcd of scale 2.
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
    // Loaded rows are the baseline, not edits, so the log starts empty.
    EXPECT_EQ(ds.changeCount(), 0);
    ds.next();
    EXPECT_TRUE(ds.fieldByName("VALOR").isNull());
    EXPECT_EQ(ds.keyField(), QStringLiteral("PK_T_LOAD"));
    EXPECT_EQ(ds.dbField(), QStringLiteral("DB"));
}

namespace {

// Leaves three rows, (1, "nome 1", 1.00) to (3, "nome 3", 3.00), all with DB 1. The table name is
// pasted into the SQL because identifiers cannot be bound, while the values are parameters.
// RECREATE replaces an existing table, so a loop can call this again with the same name.
void makeApplyTable(const QString& name)
{
    db().executeRaw(QStringLiteral("RECREATE TABLE %1 (PK_%1 INTEGER NOT NULL PRIMARY KEY, DB INTEGER, "
                                   "NOME VARCHAR(20) NOT NULL UNIQUE, VALOR NUMERIC(15,2))").arg(name));
    for (int i = 1; i <= 3; ++i)
        db().execute(QStringLiteral("INSERT INTO %1 VALUES (:K, 1, :N, :V)").arg(name),
                     {{"K", i}, {"N", QStringLiteral("nome %1").arg(i)}, {"V", Decimal(i * 100, 2)}});
}

// Reads the table itself, not the data set, as "key|name|value" texts ordered by key. A NULL value
// leaves nothing after the last bar.
QStringList tableRows(const QString& name)
{
    QStringList out;
    Query q(db(), QStringLiteral("SELECT PK_%1, NOME, VALOR FROM %1 ORDER BY PK_%1").arg(name));
    for (q.open(); !q.eof(); q.next())
        out << q.value(0).asString() + "|" + q.value(1).asString() + "|" + q.value(2).asString();
    return out;
}

} // namespace

TEST(DataSetDb, ApplyWithARefusedRowCommitsNothingAndReportsThatRow)
{
    // Nobody else touches the rows here, so the outcome must be the same whichever columns the
    // mode compares.
    for (UpdateMode mode : {UpdateMode::WhereAll, UpdateMode::WhereKeyOnly, UpdateMode::WhereChanged}) {
        const QString t = QStringLiteral("T_APPLY");
        makeApplyTable(t);
        const QStringList before = tableRows(t);
        DataSetProvider dsp(db(), QStringLiteral("SELECT * FROM T_APPLY ORDER BY PK_T_APPLY"));
        dsp.setUpdateMode(mode);
        ClientDataSet ds("cdsApply");
        ds.setProvider(&dsp);
        ds.open();
        ASSERT_EQ(ds.recordCount(), 3);
        // Queues one change of each kind: row 1 is modified, row 2 deleted and a new row inserted.
        ds.first();
        ds.edit();
        ds.setValue("VALOR", Decimal(999, 2));
        ds.post();
        ds.next();
        ds.deleteRecord();
        ds.append();
        ds.setValue("NOME", QStringLiteral("nome 3")); // repeats a unique name
        ds.post();
        // The data set gave the new row a negative key of its own. It is kept because it
        // identifies the row in the error report and in the later locate.
        const std::int64_t tempKey = ds.fieldByName("PK_T_APPLY").asInteger();
        EXPECT_LT(tempKey, 0);

        ApplyResult r = ds.applyUpdates(-1);
        EXPECT_EQ(r.errorCount, 1);
        ASSERT_EQ(r.errors.size(), 1u);
        EXPECT_EQ(r.errors[0].kind, UpdateStatus::Inserted);
        // The first value is the key column, which ties the error to the row still held in memory.
        EXPECT_EQ(r.errors[0].values[0].asInt(), tempKey);
        EXPECT_FALSE(r.errors[0].engineCodes.empty());
        EXPECT_FALSE(r.committed);
        EXPECT_EQ(tableRows(t), before);   // nothing committed
        EXPECT_EQ(ds.changeCount(), 3);    // the log is kept for a retry
        EXPECT_FALSE(db().inTransaction());

        // The screen corrects the row and saves again.
        ASSERT_TRUE(ds.locate("PK_T_APPLY", {static_cast<long long>(tempKey)}));
        // The refused row is still an insert in the log, so correcting it changes that entry, and
        // the retry sends all three changes again.
        ds.edit();
        ds.setValue("NOME", QStringLiteral("nome novo"));
        ds.post();
        r = ds.applyUpdates(-1);
        EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors[0].message.toStdString());
        EXPECT_TRUE(r.committed && r.merged);
        EXPECT_EQ(ds.changeCount(), 0);
        // The temporary key is stored as it is and, being negative, sorts before 1. Row 2 is gone,
        // and 999 at scale 2 reads as 9.99.
        EXPECT_EQ(tableRows(t), (QStringList{QString::number(tempKey) + "|nome novo|", "1|nome 1|9.99",
                                             "3|nome 3|3.00"}));
    }
}

TEST(DataSetDb, ChangedRowIsReportedAndInsideACallerTransactionNothingIsMerged)
{
    makeApplyTable("T_APPLY2");
    DataSetProvider dsp(db(), QStringLiteral("SELECT * FROM T_APPLY2 ORDER BY PK_T_APPLY2"));
    ClientDataSet ds("cds");
    ds.setProvider(&dsp);
    ds.open();
    ds.first();
    ds.edit();
    ds.setValue("NOME", QStringLiteral("meu"));
    ds.post();
    // Someone else changes the row meanwhile.
    db().execute("UPDATE T_APPLY2 SET VALOR = 5 WHERE PK_T_APPLY2 = 1");
    // The mode is still the default, which compares more than the key and the edited NOME. VALOR
    // was 1.00 when loaded and is 5 now, so the update matches no row.
    ApplyResult r = ds.applyUpdates();
    ASSERT_EQ(r.errorCount, 1);
    EXPECT_EQ(r.errors[0].message, QStringLiteral("Record not found or changed by another user"));

    // By key alone the change goes through, in the caller's transaction.
    dsp.setUpdateMode(UpdateMode::WhereKeyOnly);
    // The refused change is still in the log, so it is sent again. With a transaction already
    // open, applyUpdates leaves both the commit and the merge to the caller.
    db().startTransaction();
    r = ds.applyUpdates();
    EXPECT_TRUE(r.ok());
    EXPECT_FALSE(r.committed);
    EXPECT_FALSE(r.merged);
    EXPECT_EQ(ds.changeCount(), 1);
    db().commit();
    // Merge only after the commit: a rollback after an early merge would lose the change from the
    // log.
    ds.mergeChangeLog();
    EXPECT_EQ(db().scalar("SELECT NOME FROM T_APPLY2 WHERE PK_T_APPLY2 = 1").asString(), QStringLiteral("meu"));
}

TEST(DataSetDb, DbParameterAndKeyMarksFollowTheSwitch)
{
    makeApplyTable("T_PARAM");
    // Client database 2 now owns just row 2, whereas the parameter value 1 would give two rows.
    db().execute("UPDATE T_PARAM SET DB = 2 WHERE PK_T_PARAM = 2");
    ClientDataSet::setClientDbSource([] { return 2; });
    DataSetProvider dsp(db(), QStringLiteral("SELECT * FROM T_PARAM WHERE DB = :DB"));
    ClientDataSet ds("cds");
    ds.setProvider(&dsp);
    ds.setParam("DB", 1); // the current client database wins
    ds.open();
    // The source is static and would otherwise reach later tests. The open has already used it.
    ClientDataSet::setClientDbSource(nullptr);
    ASSERT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.fieldByName("PK_T_PARAM").asInteger(), 2);
    // Relaxed (no switch): the surrogate key is neither required, key nor unique.
    const FieldDef& pk = ds.fieldDef("PK_T_PARAM");
    // The column is declared NOT NULL PRIMARY KEY, so these cleared marks come from the mode and
    // not from the table.
    EXPECT_FALSE(pk.required);
    EXPECT_FALSE(pk.providerFlags.inKey);
    EXPECT_FALSE(pk.unique);

    // Field marks are worked out on opening, so the set is reopened under the strict mode and the
    // definition is fetched anew.
    DesignMode::set(true, false);
    ds.close();
    ds.open();
    DesignMode::set(false, false);
    const FieldDef& strictPk = ds.fieldDef("PK_T_PARAM");
    EXPECT_TRUE(strictPk.required);
    EXPECT_TRUE(strictPk.providerFlags.inKey);
    EXPECT_TRUE(strictPk.unique);
}

TEST(DataSetDb, ReconcileHookCancelsRefusedDeletionsAndKeepsCorrections)
{
    makeApplyTable("T_RECON");
    db().executeRaw("RECREATE TABLE T_RECON_FILHO (ID INTEGER NOT NULL PRIMARY KEY, "
                    "PAI INTEGER REFERENCES T_RECON (PK_T_RECON))");
    db().execute("INSERT INTO T_RECON_FILHO VALUES (1, 2)");
    DataSetProvider dsp(db(), QStringLiteral("SELECT * FROM T_RECON ORDER BY PK_T_RECON"));
    dsp.setUpdateMode(UpdateMode::WhereKeyOnly);
    ClientDataSet ds("cds");
    ds.setProvider(&dsp);
    ds.open();
    std::vector<UpdateStatus> asked;
    // Asked for each refused change. Cancel takes the change back and restores the row; Correct
    // leaves it pending in the log.
    ds.setOnReconcileError([&](ClientDataSet&, const ReconcileError& e) {
        asked.push_back(e.kind);
        return e.kind == UpdateStatus::Deleted ? ClientDataSet::ReconcileAction::Cancel
                                               : ClientDataSet::ReconcileAction::Correct;
    });
    ASSERT_TRUE(ds.locate("PK_T_RECON", {2}));
    ds.deleteRecord(); // a child row still points at it
    ds.appendRecord({DbValue(), DbValue(), QStringLiteral("nome 1")}); // repeats a name
    const ApplyResult r = ds.applyUpdates(-1);
    EXPECT_EQ(r.errorCount, 2);
    EXPECT_EQ(asked, (std::vector<UpdateStatus>{UpdateStatus::Deleted, UpdateStatus::Inserted}));
    EXPECT_EQ(ds.changeCount(), 1); // the deletion was undone, the insert waits for a correction
    // Three loaded rows, the deleted one among them again, plus the pending insert make four,
    // while the table still has three.
    EXPECT_EQ(ds.recordCount(), 4);
    EXPECT_TRUE(ds.locate("PK_T_RECON", {2}));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM T_RECON").asInt(), 3);
}
