// The court's code tables that the extra-budget files check codes against,
// as the demo ships them: each loads as a data packet with the fields the
// files read and the keys they search by (digits only). And the reader
// takes nothing from outside the packet: no document type, no entity.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSetError.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString demoTable(const QString& name)
{
    return QStringLiteral(ZOBE_FIXTURES_DIR "/seed/demo/tables/") + name;
}

// The value of `field` in the row whose `key` is `code`, or "(none)".
QString valueOf(ClientDataSet& t, const QString& key, const QString& code, const QString& field)
{
    t.setIndexFieldNames(key);
    if (!t.findKey({DbValue(code)}))
        return QStringLiteral("(none)");
    return t.fieldByName(field).asString().trimmed().toUpper();
}

} // namespace

TEST(CourtCodeTables, ExtraBudgetCodeTablesHoldTheDemoCodes)
{
    struct Case {
        const char* file;
        QStringList present;
        QStringList absent;
    };
    const Case cases[] = {
        // The demo's revenue line 9103 carries 21889999, which the court lacks.
        {"ZUDAZ_RECEITAEXT_2014.XML", {"21881010", "21881030"}, {"21889999"}},
        {"ZUDAZ_DESPESAEXT_2014.XML", {"21881011", "21881012"}, {"21881010"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ClientDataSet t;
        t.loadFromFile(demoTable(QString::fromLatin1(c.file)));
        EXPECT_TRUE(t.hasField(QStringLiteral("CODIGO")));
        EXPECT_TRUE(t.hasField(QStringLiteral("DESCRICAO")));
        for (const QString& code : c.present)
            EXPECT_NE(valueOf(t, QStringLiteral("CODIGO"), code, QStringLiteral("CODIGO")), QStringLiteral("(none)")) << code.toStdString();
        for (const QString& code : c.absent)
            EXPECT_EQ(valueOf(t, QStringLiteral("CODIGO"), code, QStringLiteral("CODIGO")), QStringLiteral("(none)")) << code.toStdString();
    }
}

TEST(CourtCodeTables, EveryPlanOfAccountsMarksTheRetentionAndExtraBudgetAccounts)
{
    for (int edition : {2022, 2023, 2024, 2025}) {
        SCOPED_TRACE(edition);
        ClientDataSet t;
        t.loadFromFile(demoTable(QStringLiteral("ZUDAZ_PLANOCONTAS_%1.XML").arg(edition)));
        for (const char* f : {"Codigo", "Descricao", "Retencao", "Extra"})
            EXPECT_TRUE(t.hasField(QString::fromLatin1(f))) << f;
        const QString codigo = QStringLiteral("Codigo");
        // INSS retained: a retention account and an extra-budget one.
        EXPECT_EQ(valueOf(t, codigo, QStringLiteral("218810101"), QStringLiteral("Retencao")), QStringLiteral("S"));
        EXPECT_EQ(valueOf(t, codigo, QStringLiteral("218810101"), QStringLiteral("Extra")), QStringLiteral("S"));
        // Consignments and the return of deposits: neither.
        EXPECT_EQ(valueOf(t, codigo, QStringLiteral("218820101"), QStringLiteral("Retencao")), QStringLiteral("N"));
        EXPECT_EQ(valueOf(t, codigo, QStringLiteral("211110101"), QStringLiteral("Extra")), QStringLiteral("N"));
        EXPECT_EQ(valueOf(t, codigo, QStringLiteral("999999999"), QStringLiteral("Extra")), QStringLiteral("(none)"));
    }
}

TEST(CourtCodeTables, APacketNeverReadsAFileItNames)
{
    QTemporaryDir dir;
    const QString secret = dir.filePath(QStringLiteral("segredo.txt"));
    {
        QFile f(secret);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("CONTEUDO-SECRETO");
    }
    const QByteArray fields =
        "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"CODIGO\" fieldtype=\"string\" WIDTH=\"256\"/>"
        "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string\" WIDTH=\"256\"/></FIELDS><PARAMS/></METADATA><ROWDATA>";
    const QByteArray uri = QUrl::fromLocalFile(secret).toEncoded();
    const QByteArray packets[] = {
        // An external entity in an attribute and in content.
        "<?xml version=\"1.0\"?>\n<!DOCTYPE DATAPACKET [<!ENTITY x SYSTEM \"" + uri + "\">]>\n" + fields
            + "<ROW CODIGO=\"1\" DESCRICAO=\"&x;\"/></ROWDATA></DATAPACKET>",
        "<?xml version=\"1.0\"?>\n<!DOCTYPE DATAPACKET [<!ENTITY x SYSTEM \"" + uri + "\">]>\n" + fields
            + "<ROW CODIGO=\"1\" DESCRICAO=\"a\"/></ROWDATA>&x;</DATAPACKET>",
        // An external document type.
        "<?xml version=\"1.0\"?>\n<!DOCTYPE DATAPACKET SYSTEM \"" + uri + "\">\n" + fields
            + "<ROW CODIGO=\"1\" DESCRICAO=\"a\"/></ROWDATA></DATAPACKET>",
    };
    for (const QByteArray& p : packets) {
        SCOPED_TRACE(p.toStdString());
        ClientDataSet t;
        try {
            t.loadFromXml(p);
        } catch (const DataSetError&) {
            continue; // refused: nothing was read
        }
        for (t.first(); !t.eof(); t.next())
            for (const char* f : {"CODIGO", "DESCRICAO"})
                EXPECT_FALSE(t.fieldByName(QString::fromLatin1(f)).asString().contains(QStringLiteral("SECRETO")));
    }
}

TEST(CourtCodeTables, EntitiesDeclaredInsideAPacketAreNotExpanded)
{
    // A court table never declares entities; one that does (the classic
    // "billion laughs") must not be expanded into the table.
    const QByteArray p =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE DATAPACKET [<!ENTITY a \"AAAAAAAAAA\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>\n"
        "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"CODIGO\" fieldtype=\"string\" WIDTH=\"256\"/>"
        "</FIELDS><PARAMS/></METADATA><ROWDATA><ROW CODIGO=\"&d;\"/></ROWDATA></DATAPACKET>";
    ClientDataSet t;
    bool refused = false;
    try {
        t.loadFromXml(p);
    } catch (const DataSetError&) {
        refused = true;
    }
    if (!refused) {
        t.first();
        EXPECT_FALSE(t.fieldByName(QStringLiteral("CODIGO")).asString().contains(QStringLiteral("AAAA")));
    }
}

TEST(CourtCodeTables, APacketWithADocumentTypeIsRefused)
{
    // Court tables never carry a document type; the reader takes none, not
    // even entities declared inside the packet (today it expands them).
    const QByteArray p =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE DATAPACKET [<!ENTITY c \"21881010\">]>\n"
        "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"CODIGO\" fieldtype=\"string\" WIDTH=\"256\"/>"
        "</FIELDS><PARAMS/></METADATA><ROWDATA><ROW CODIGO=\"&c;\"/></ROWDATA></DATAPACKET>";
    ClientDataSet t;
    EXPECT_THROW(t.loadFromXml(p), DataSetError);
}
