#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/PackedValues.h"
#include "platform/dataset/PacketFeed.h"
#include "platform/text/Cited.h"
#include "platform/text/Win1252.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <type_traits>
#include <random>
#include <cstring>
#include <iterator>
#include <string>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace {

// One field of every type the packets know.
void defineAllTypes(ClientDataSet& ds)
{
    ds.addField(FieldDef::integer("CODIGO").withRequired());
    ds.addField(FieldDef::text("NOME", 40));
    ds.addField(FieldDef::fixed("SIGLA", 2));
    ds.addField(FieldDef("UNI", FieldType::WideString, 20));
    ds.addField(FieldDef("PEQ", FieldType::SmallInt));
    ds.addField(FieldDef::largeInt("GRANDE"));
    ds.addField(FieldDef("REAL", FieldType::Float));
    ds.addField(FieldDef("DINHEIRO", FieldType::Currency));
    ds.addField(FieldDef::decimal("VALOR", 15, 2));
    FieldDef fmt("FMT", FieldType::FmtBcd);
    fmt.precision = 18;
    fmt.scale = 4;
    ds.addField(fmt);
    ds.addField(FieldDef::date("DATA"));
    ds.addField(FieldDef("HORA", FieldType::Time));
    ds.addField(FieldDef::dateTime("MOMENTO"));
    ds.addField(FieldDef::boolean("ATIVO"));
    ds.addField(FieldDef::memo("OBS"));
    ds.addField(FieldDef("BIN", FieldType::Blob));
    ds.addField(FieldDef("IMG", FieldType::Graphic));
    ds.createDataSet();
}

const QByteArray kBinary("\x00\x01\xff\x80zz", 6);

void fillAllTypes(ClientDataSet& ds)
{
    ds.appendRecord({1, QStringLiteral("São João – “Ação” € <&> \"aspas\""), QStringLiteral("PB"),
                     QStringLiteral("Ñandú ção"), -32768, 9007199254740993LL, 2.5, Decimal(-123456, 4),
                     Decimal(-1234567890123, 2), Decimal(12345678, 4), QDate(2024, 2, 29),
                     QTime(23, 59, 58, 120), QDateTime(QDate(2026, 12, 31), QTime(8, 5, 3, 7)), true,
                     QStringLiteral("linha 1\r\nlinha 2\ttab çã"), kBinary, QByteArray("\x89PNG", 4)});
    ds.appendRecord({2}); // every other field NULL
    ds.appendRecord({3, QString(), QString(), QString(), 0, 0, 0.0, Decimal(), Decimal(), Decimal(), QDate(),
                     QTime(), QDateTime(), false, QString(), QByteArray(), QByteArray()});
}

void expectSameRows(ClientDataSet& a, ClientDataSet& b)
{
    ASSERT_EQ(a.fieldCount(), b.fieldCount());
    for (int i = 0; i < a.fieldCount(); ++i) {
        EXPECT_EQ(a.fieldDefs()[i].name, b.fieldDefs()[i].name);
        EXPECT_EQ(a.fieldDefs()[i].type, b.fieldDefs()[i].type) << a.fieldDefs()[i].name.toStdString();
        EXPECT_EQ(a.fieldDefs()[i].size, b.fieldDefs()[i].size) << a.fieldDefs()[i].name.toStdString();
        EXPECT_EQ(a.fieldDefs()[i].scale, b.fieldDefs()[i].scale);
        EXPECT_EQ(a.fieldDefs()[i].required, b.fieldDefs()[i].required);
    }
    ASSERT_EQ(a.recordCount(), b.recordCount());
    for (int r = 0; r < a.recordCount(); ++r)
        for (int i = 0; i < a.fieldCount(); ++i)
            EXPECT_EQ(a.rowValues(r)[i], b.rowValues(r)[i])
                << "row " << r << " field " << a.fieldDefs()[i].name.toStdString() << ": "
                << a.rowValues(r)[i].asString().toStdString() << " / " << b.rowValues(r)[i].asString().toStdString();
}

QString loadError(const QByteArray& xml)
{
    ClientDataSet ds("cdsRuim");
    try {
        ds.loadFromXml(xml);
    } catch (const DataSetError& e) {
        EXPECT_FALSE(ds.isActive());
        EXPECT_EQ(ds.recordCount(), 0);
        return e.message();
    }
    return QString();
}

const char* kHead = "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                    "<FIELD attrname=\"CODIGO\" fieldtype=\"i4\"/><FIELD attrname=\"NOME\" fieldtype=\"string\" "
                    "WIDTH=\"20\"/></FIELDS><PARAMS/></METADATA><ROWDATA>";

} // namespace

TEST(DataPacket, EveryTypeRoundTripsWithNullsAndAccents)
{
    ClientDataSet ds("cdsTipos");
    defineAllTypes(ds);
    fillAllTypes(ds);
    ds.mergeChangeLog();
    QTemporaryDir dir;
    const QString path = dir.filePath("TIPOS.XML");
    ds.saveToFile(path);

    ClientDataSet back("cdsVolta");
    back.loadFromFile(path);
    expectSameRows(ds, back);
    EXPECT_EQ(back.changeCount(), 0);
    back.first();
    back.next();
    EXPECT_TRUE(back.fieldByName("NOME").isNull()); // missing attribute is NULL
    back.next();
    EXPECT_FALSE(back.fieldByName("NOME").isNull()); // empty text stays empty text
    EXPECT_EQ(back.fieldByName("NOME").asString(), QString());
}

TEST(DataPacket, WrittenFormIsThePlatformPacket)
{
    ClientDataSet ds("cds");
    ds.addField(FieldDef::integer("CODIGO").withRequired());
    ds.addField(FieldDef::text("NOME", 20));
    ds.addField(FieldDef::decimal("VALOR", 15, 2));
    ds.addField(FieldDef::date("DATA"));
    ds.addField(FieldDef::memo("OBS"));
    ds.createDataSet();
    ds.appendRecord({7, QStringLiteral("Ação"), Decimal(150, 2), QDate(2026, 3, 1)});
    ds.mergeChangeLog();
    const QString xml = QString::fromUtf8(ds.toXml());
    EXPECT_EQ(xml,
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                             "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                             "<FIELD attrname=\"CODIGO\" fieldtype=\"i4\" required=\"true\"/>"
                             "<FIELD attrname=\"NOME\" fieldtype=\"string\" WIDTH=\"20\"/>"
                             "<FIELD attrname=\"VALOR\" fieldtype=\"fixed\" DECIMALS=\"2\" WIDTH=\"15\"/>"
                             "<FIELD attrname=\"DATA\" fieldtype=\"date\"/>"
                             "<FIELD attrname=\"OBS\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\"/>"
                             "</FIELDS><PARAMS/></METADATA><ROWDATA>"
                             "<ROW CODIGO=\"7\" NOME=\"Ação\" VALOR=\"1.50\" DATA=\"20260301\"/>"
                             "</ROWDATA></DATAPACKET>\n"));
}

TEST(DataPacket, ReadsBothEncodings)
{
    const QString name = QStringLiteral("São José – Ação €");
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const QByteArray body = QByteArray("<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                                       "<FIELD attrname=\"NOME\" fieldtype=\"string\" WIDTH=\"40\"/>"
                                       "<FIELD attrname=\"DATA\" fieldtype=\"dateTime\"/></FIELDS><PARAMS/>"
                                       "</METADATA><ROWDATA><ROW NOME=\"@\" DATA=\"20250102T03:04:05006\"/>"
                                       "</ROWDATA></DATAPACKET>");
    auto with = [&](const char* decl, const QByteArray& encodedName) {
        QByteArray b = QByteArray(decl) + body;
        return b.replace("@", encodedName);
    };
    const Case cases[] = {
        {"declared utf-8", with("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>", name.toUtf8())},
        {"declared 1252", with("<?xml version=\"1.0\" encoding=\"windows-1252\"?>", Win1252::encode(name))},
        {"undeclared 1252", with("<?xml version=\"1.0\" standalone=\"yes\"?>", Win1252::encode(name))},
        {"undeclared utf-8", with("<?xml version=\"1.0\" standalone=\"yes\"?>", name.toUtf8())},
        {"utf-8 with BOM", QByteArray("\xEF\xBB\xBF") + with("<?xml version=\"1.0\"?>", name.toUtf8())},
    };
    for (const Case& c : cases) {
        ClientDataSet ds("cds");
        ds.loadFromXml(c.bytes);
        ds.first();
        EXPECT_EQ(ds.fieldByName("NOME").asString(), name) << c.what;
        EXPECT_EQ(ds.fieldByName("DATA").asDateTime(), QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5, 6))) << c.what;
        // Written back (UTF-8) it reads the same.
        ClientDataSet again("cds");
        again.loadFromXml(ds.toXml());
        again.first();
        EXPECT_EQ(again.fieldByName("NOME").asString(), name) << c.what;
    }
}

TEST(DataPacket, MalformedPacketsRaiseAndLeaveTheTableEmpty)
{
    const QByteArray head(kHead);
    struct Case {
        const char* what;
        QByteArray xml;
        const char* fragment; // expected in the message
    };
    const Case cases[] = {
        {"empty file", "", "vazio"},
        {"not xml", "isto não é xml", "Pacote de dados inválido: o texto não é um XML bem formado"},
        {"truncated", head + "<ROW CODIGO=\"1\" NOME=\"a\"/><ROW CODIGO=\"2\"", "Pacote de dados inválido: o "},
        {"tag cut short", head + "<ROW CODIGO=\"1\"", "Pacote de dados inválido: o "},
        {"no end tag", head + "<ROW CODIGO=\"1\"/></ROWDATA>", "Pacote de dados inválido: o "},
        {"tags out of order", head + "<ROW CODIGO=\"1\"/></DATAPACKET></ROWDATA>", "não é um XML bem formado (uma"},
        {"other root", "<?xml version=\"1.0\"?><TABELA/>", "DATAPACKET"},
        {"unknown type", "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"X\" fieldtype=\"blah\"/></FIELDS>"
                         "</METADATA><ROWDATA/></DATAPACKET>", "blah"},
        {"nested", "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"ITENS\" fieldtype=\"nested\"><FIELDS/>"
                   "</FIELD></FIELDS></METADATA><ROWDATA/></DATAPACKET>", "aninhada"},
        {"bad integer", head + "<ROW CODIGO=\"x1\"/></ROWDATA></DATAPACKET>", "CODIGO"},
        {"bad date", "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"D\" fieldtype=\"date\"/></FIELDS></METADATA>"
                     "<ROWDATA><ROW D=\"20230230\"/></ROWDATA></DATAPACKET>", "20230230"},
        {"unknown attribute", head + "<ROW CODIGO=\"1\" OUTRO=\"2\"/></ROWDATA></DATAPACKET>", "OUTRO"},
        {"rows without fields", "<DATAPACKET><ROWDATA><ROW A=\"1\"/></ROWDATA></DATAPACKET>", "campos"},
        {"modified without original", head + "<ROW RowState=\"8\" CODIGO=\"1\"/></ROWDATA></DATAPACKET>", "original"},
        {"declared utf-8 but 1252", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + head.mid(38) + "<ROW NOME=\"S\xe3o\"/>"
                                    "</ROWDATA></DATAPACKET>", "UTF-8"},
        {"unknown encoding", "<?xml version=\"1.0\" encoding=\"EBCDIC-XYZ\"?><DATAPACKET/>", "EBCDIC"},
    };
    // The XML reader's own reasons are English: never shown.
    const char* const english[] = {"Expected", "got", "Premature", "Unexpected", "Opening and ending", "document"};
    for (const Case& c : cases) {
        const QString msg = loadError(c.xml);
        EXPECT_TRUE(msg.contains(QString::fromUtf8(c.fragment))) << c.what << ": " << msg.toStdString();
        for (const char* word : english)
            EXPECT_FALSE(msg.contains(QLatin1String(word))) << c.what << ": " << msg.toStdString();
    }
}

// A packet is read a megabyte at a time and its rows are built as they
// come. Faults, and bytes that are not UTF-8, that turn up in a later piece
// still give what reading the whole file at once gave, and a failed load
// adds nothing.
TEST(DataPacket, LargePacketReadInPiecesReadsAsIfWhole)
{
    const QByteArray head(kHead); // no encoding declared
    const QByteArray utf8Head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + head.mid(38);
    const QByteArray tail("</ROWDATA></DATAPACKET>");
    const int n = 80000; // about 3 MB: several pieces
    QByteArray rows;
    for (int i = 0; i < n; ++i)
        rows += "<ROW CODIGO=\"" + QByteArray::number(i) + "\" NOME=\"S\xc3\xa3o " + QByteArray::number(i) + "\"/>";
    // The root closing exactly where the first piece ends.
    auto endingAtAPiece = [&](const QByteArray& after) {
        const QByteArray body = head + "<ROW CODIGO=\"1\"/><!--";
        const qsizetype pad = (1 << 20) - body.size() - 3 - tail.size();
        return body + QByteArray(pad, ' ') + "-->" + tail + after;
    };
    struct Case {
        const char* what;
        QByteArray xml;
        int rows;                           // -1: refused
        QString firstName;                  // when read
        std::vector<const char*> fragments; // when refused, each expected in the message
    };
    const std::vector<Case> cases = {
        {"whole and valid", head + rows + tail + "\n", n, QStringLiteral("São 0"), {}},
        {"a byte not UTF-8 in the last piece: the whole file is Windows-1252",
         head + rows + "<ROW CODIGO=\"-1\" NOME=\"\xe3\"/>" + tail, n + 1, Win1252::decode("S\xc3\xa3o 0"), {}},
        {"declared UTF-8, a bad number early and a bad byte late: the encoding is the fault",
         utf8Head + "<ROW CODIGO=\"x1\"/>" + rows + "<ROW NOME=\"\xe3\"/>" + tail, -1, {}, {"UTF-8"}},
        {"a bad number in the last piece", head + rows + "<ROW CODIGO=\"x9\"/>" + tail, -1, {}, {"x9", "CODIGO"}},
        {"cut short in a later piece", (head + rows).chopped(7), -1, {}, {"Pacote de dados inválido"}},
        {"an original row without its new values at the end", head + rows + "<ROW RowState=\"1\" CODIGO=\"1\"/>" + tail,
         -1, {}, {"original"}},
        {"the root ends with a piece, then another element", endingAtAPiece("<X/>"), -1, {}, {"Pacote de dados inválido"}},
        {"the root ends with a piece, then a comment", endingAtAPiece("<!-- fim -->\n"), 1, QString(), {}},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("GRANDE.XML"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.xml);
        f.close();
        if (c.rows >= 0) {
            ClientDataSet ds("cds");
            ds.loadFromXml(c.xml);
            ClientDataSet fromFile("cds");
            fromFile.loadFromFile(path);
            for (ClientDataSet* t : {&ds, &fromFile}) {
                EXPECT_EQ(t->recordCount(), c.rows);
                t->first();
                EXPECT_EQ(t->fieldByName("NOME").asString(), c.firstName);
            }
            continue;
        }
        const QString msg = loadError(c.xml);
        for (const char* fragment : c.fragments)
            EXPECT_TRUE(msg.contains(QString::fromUtf8(fragment))) << msg.toStdString();
        // A table with fields of its own keeps them and gets no row.
        ClientDataSet own("cdsProprio");
        own.addField(FieldDef::integer("CODIGO"));
        own.addField(FieldDef::text("NOME", 20));
        EXPECT_THROW(own.loadFromFile(path), DataSetError);
        EXPECT_FALSE(own.isActive());
        EXPECT_EQ(own.recordCount(), 0);
        EXPECT_EQ(own.fieldCount(), 2);
    }

    // A field of the table missing from the packet is reported only once the
    // packet has proved well formed: a malformed one is reported as such.
    ClientDataSet own("cdsProprio");
    own.addField(FieldDef::integer("CODIGO"));
    own.addField(FieldDef::integer("OUTRO"));
    try {
        own.loadFromXml((head + rows).chopped(7));
        ADD_FAILURE() << "loaded";
    } catch (const DataSetError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Pacote de dados inválido"))) << e.message().toStdString();
    }
    try {
        own.loadFromXml(head + rows + tail);
        ADD_FAILURE() << "loaded";
    } catch (const DataSetError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("OUTRO"))) << e.message().toStdString();
    }
    EXPECT_FALSE(own.isActive());
}

TEST(DataPacket, ChangeLogSurvivesTheFile)
{
    ClientDataSet ds("cds");
    ds.addField(FieldDef::integer("CODIGO"));
    ds.addField(FieldDef::text("NOME", 20));
    ds.createDataSet();
    for (int i = 1; i <= 4; ++i)
        ds.appendRecord({i, QStringLiteral("n%1").arg(i)});
    ds.mergeChangeLog();
    ds.first();              // 1: modified
    ds.edit();
    ds.setValue("NOME", QStringLiteral("novo"));
    ds.post();
    ds.next();               // 2: deleted
    ds.deleteRecord();
    ds.appendRecord({5, QStringLiteral("cinco")}); // inserted

    ClientDataSet back("cds");
    back.loadFromXml(ds.toXml());
    EXPECT_EQ(back.changeCount(), 3);
    EXPECT_EQ(back.recordCount(), 4);
    const auto log = back.changes();
    ASSERT_EQ(log.size(), 3u);
    int modified = 0, inserted = 0, deleted = 0;
    for (const ChangeEntry& c : log) {
        if (c.status == UpdateStatus::Modified) {
            ++modified;
            EXPECT_EQ(c.original[1].asString(), QStringLiteral("n1"));
            EXPECT_EQ(c.values[1].asString(), QStringLiteral("novo"));
        } else if (c.status == UpdateStatus::Inserted) {
            ++inserted;
        } else if (c.status == UpdateStatus::Deleted) {
            ++deleted;
            EXPECT_EQ(c.original[0].asInt(), 2);
        }
    }
    EXPECT_EQ(modified + inserted + deleted, 3);
    back.cancelUpdates();
    QStringList names;
    for (back.first(); !back.eof(); back.next())
        names << back.fieldByName("NOME").asString();
    EXPECT_EQ(names, (QStringList{"n1", "n2", "n3", "n4"}));
}

TEST(DataPacket, AppendedPacketIsCheckedBeforeAnyRowIsAdded)
{
    ClientDataSet ds("cds");
    ds.addField(FieldDef::integer("CODIGO"));
    ds.addField(FieldDef::text("NOME", 20));
    ds.createDataSet();
    ds.addIndex({"IDX_CODIGO", "CODIGO", {}, {}, true, true});
    ds.appendRecord({1, "a"});
    const QByteArray head(kHead);
    EXPECT_THROW(ds.appendDataPacket(head + "<ROW CODIGO=\"2\"/><ROW CODIGO=\"x\"/></ROWDATA></DATAPACKET>"),
                 DataSetError);
    EXPECT_EQ(ds.recordCount(), 1);
    ds.appendDataPacket(head + "<ROW CODIGO=\"2\" NOME=\"b\"/><ROW CODIGO=\"3\"/></ROWDATA></DATAPACKET>");
    EXPECT_EQ(ds.recordCount(), 3);
}

TEST(DataPacket, MissingFileAndFailedSaveAreReported)
{
    ClientDataSet ds("cds");
    EXPECT_THROW(ds.loadFromFile(QStringLiteral("/nao/existe/ZUDAZ.XML")), DataSetError);
    ds.addField(FieldDef::integer("CODIGO"));
    ds.createDataSet();
    QTemporaryDir dir;
    const QString path = dir.filePath("LOG.XML");
    ds.appendRecord({1});
    ds.saveToFile(path);
    const QByteArray before = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    EXPECT_THROW(ds.saveToFile(dir.filePath("nao/existe/LOG.XML")), DataSetError);
    ds.appendRecord({2});
    ds.saveToFile(path);
    ClientDataSet back("b");
    back.loadFromFile(path);
    EXPECT_EQ(back.recordCount(), 2);
    EXPECT_NE(before.size(), 0);
}

// The generator's error log: fixed texts cut to size, a memo, a field
// calculated from it, a case-insensitive look-up of (TIPO, ID), and the
// table's own file written when it closes.
TEST(DataPacket, ErrorLogStyleTableSavesItselfOnClose)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("LOG_ERROS.XML");
    {
        ClientDataSet log("cdsXML_Erros");
        log.addField(FieldDef::integer("SEQ"));
        log.addField(FieldDef::fixed("STATUS", 1));
        log.addField(FieldDef::fixed("TIPO", 60));
        log.addField(FieldDef::fixed("ID", 60));
        log.addField(FieldDef::fixed("ERRO", 256));
        log.addField(FieldDef::memo("SOLUCAO"));
        log.addField(FieldDef::text("CORRIGIR", 250).calculatedBy(
            [](const RecordView& r) { return DbValue(r["SOLUCAO"].asString().left(250)); }));
        log.setFileName(path);
        log.createDataSet();
        auto registrar = [&](int seq, const QString& tipo, const QString& id, const QString& erro,
                             const QString& solucao) {
            if (log.locate("TIPO;ID", {tipo, id}, LocateCaseInsensitive))
                return;
            log.appendRecord({seq, QStringLiteral("E"), tipo, id, erro, solucao});
        };
        registrar(12, "PAGAMENTOS", "EMPENHO: 1", QString(300, QLatin1Char('x')), QString(400, QLatin1Char('s')));
        registrar(12, "pagamentos", "empenho: 1", "outro erro", "outra");
        registrar(13, "PAGAMENTOS", "EMPENHO: 2", "erro", "solução");
        EXPECT_EQ(log.recordCount(), 2);
        log.first();
        EXPECT_EQ(log.fieldByName("ERRO").asString().size(), 256);
        EXPECT_EQ(log.fieldByName("SOLUCAO").asString().size(), 400);
        EXPECT_EQ(log.fieldByName("CORRIGIR").asString().size(), 250);
        EXPECT_THROW({ log.edit(); log.setValue("CORRIGIR", "x"); }, DataSetError);
        log.cancel();
        EXPECT_FALSE(QFile::exists(path));
    } // destroyed open: its rows reach the file
    ClientDataSet back("b");
    back.loadFromFile(path);
    EXPECT_EQ(back.recordCount(), 2);
    back.last();
    EXPECT_EQ(back.fieldByName("SOLUCAO").asString(), QStringLiteral("solução"));

    // Unchanged since it opened and the file exists: closing writes nothing.
    back.setFileName(path);
    QFile::remove(path);
    back.close();
    EXPECT_TRUE(QFile::exists(path)); // missing file: written
    const auto stamp = QFileInfo(path).lastModified();
    back.open();
    back.close();
    EXPECT_EQ(QFileInfo(path).lastModified(), stamp);
}

TEST(DataPacket, HostSuiteCodeTableReadsAsItIs)
{
    const QByteArray xml = Win1252::encode(QStringLiteral(
        "<?xml version=\"1.0\" standalone=\"yes\"?>\r\n<DATAPACKET Version=\"2.0\">\r\n<METADATA><FIELDS>"
        "<FIELD attrname=\"CODIGO\" fieldtype=\"string\" WIDTH=\"10\"/>"
        "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string.uni\" WIDTH=\"512\"/>"
        "<FIELD attrname=\"VALOR\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>"
        "<FIELD attrname=\"ID\" fieldtype=\"i4\" SUBTYPE=\"Autoinc\" readonly=\"true\">"
        "<PARAM Name=\"ORIGIN\" Value=\"TABELA.ID\"/></FIELD>"
        "</FIELDS><PARAMS DEFAULT_ORDER=\"1\" PRIMARY_KEY=\"1\" LCID=\"1046\"/></METADATA>\r\n<ROWDATA>"
        "<ROW CODIGO=\"31\" DESCRICAO=\"Pessoal e Encargos Sociais – Ação\" VALOR=\"1.5E3\" ID=\"1\"/>"
        "<ROW CODIGO=\"3190\" ID=\"2\"/>"
        "</ROWDATA>\r\n</DATAPACKET>\r\n"));
    ClientDataSet ds("cdsTabela");
    ds.loadFromXml(xml);
    ASSERT_EQ(ds.fieldCount(), 4);
    EXPECT_EQ(ds.fieldDefs()[1].type, FieldType::WideString);
    EXPECT_EQ(ds.fieldDefs()[1].size, 256);
    EXPECT_EQ(ds.fieldDefs()[2].type, FieldType::Currency);
    EXPECT_TRUE(ds.fieldDefs()[3].readOnly);
    ASSERT_EQ(ds.recordCount(), 2);
    ds.first();
    EXPECT_EQ(ds.fieldByName("DESCRICAO").asString(), QStringLiteral("Pessoal e Encargos Sociais – Ação"));
    EXPECT_EQ(ds.fieldByName("VALOR").asDecimal(), Decimal(1500, 0));
    ds.next();
    EXPECT_TRUE(ds.fieldByName("DESCRICAO").isNull());
    // Written back, it keeps its types and widths.
    const QString back = QString::fromUtf8(ds.toXml());
    EXPECT_TRUE(back.contains(QStringLiteral("<FIELD attrname=\"DESCRICAO\" fieldtype=\"string.uni\" WIDTH=\"512\"/>")));
    EXPECT_TRUE(back.contains(QStringLiteral("<FIELD attrname=\"VALOR\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>")));
    EXPECT_TRUE(back.contains(QStringLiteral("VALOR=\"1500.0000\"")));
}

// Values and markings that no packet of the platform holds are refused by
// name, never stored as something else nor dropped: an amount beyond what a
// money or fixed field can hold, one that is not a number, a scale the
// decimal type cannot carry, a row state the change log does not know, a
// file in UTF-16. Read from a file, the message names the file.
TEST(DataPacket, ValuesAndMarkingsOutsideThePlatformAreRefusedByName)
{
    const QByteArray money = "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                             "<FIELD attrname=\"DINHEIRO\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>"
                             "<FIELD attrname=\"VALOR\" fieldtype=\"fixed\" DECIMALS=\"2\" WIDTH=\"15\"/>"
                             "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    auto row = [&](const char* attrs) {
        return money + "<ROW " + attrs + "/></ROWDATA></DATAPACKET>";
    };
    const QByteArray utf16Body =
        "<?xml version=\"1.0\" encoding=\"UTF-16\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"A\" fieldtype=\"i4\"/></FIELDS></METADATA><ROWDATA/></DATAPACKET>";
    const QString text16 = QString::fromLatin1(utf16Body);
    QByteArray le(reinterpret_cast<const char*>(text16.utf16()), text16.size() * 2);
    QByteArray be;
    for (qsizetype i = 0; i < le.size(); i += 2)
        be.append(le[i + 1]).append(le[i]);
    struct Case {
        const char* what;
        QByteArray xml;
        std::vector<const char*> fragments; // each expected in the message
    };
    const std::vector<Case> cases = {
        {"money 1e300", row("DINHEIRO=\"1e300\""), {"1e300", "DINHEIRO", "fora"}},
        {"money -1e300", row("DINHEIRO=\"-1e300\""), {"-1e300", "DINHEIRO", "fora"}},
        {"money inf", row("DINHEIRO=\"inf\""), {"inf", "DINHEIRO", "não é um número"}},
        {"money nan", row("DINHEIRO=\"nan\""), {"nan", "DINHEIRO", "não é um número"}},
        {"fixed 1e300", row("VALOR=\"1e300\""), {"1e300", "VALOR", "fora"}},
        {"fixed -inf", row("VALOR=\"-inf\""), {"-inf", "VALOR", "não é um número"}},
        {"fixed beyond its scale", row("VALOR=\"123456789012345678\""), {"123456789012345678", "VALOR", "fora"}},
        {"scale beyond 18",
         "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"TAXA\" fieldtype=\"fixed\" DECIMALS=\"19\" WIDTH=\"20\"/>"
         "</FIELDS></METADATA><ROWDATA><ROW TAXA=\"0.5\"/></ROWDATA></DATAPACKET>",
         {"TAXA", "DECIMALS", "19", "18"}},
        {"unknown row state", row("RowState=\"16\" DINHEIRO=\"1\""), {"RowState", "16", "linha 1"}},
        {"deleted and inserted at once", row("RowState=\"6\" DINHEIRO=\"1\""), {"RowState", "6"}},
        {"utf-16 le with mark", QByteArray("\xFF\xFE", 2) + le, {"UTF-16"}},
        {"utf-16 be with mark", QByteArray("\xFE\xFF", 2) + be, {"UTF-16"}},
        {"utf-16 le without mark", le, {"UTF-16"}},
        {"utf-16 be without mark", be, {"UTF-16"}},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString msg = loadError(c.xml);
        for (const char* f : c.fragments)
            EXPECT_TRUE(msg.contains(QString::fromUtf8(f))) << msg.toStdString();
        EXPECT_FALSE(msg.contains(QStringLiteral("Decimal:"))) << msg.toStdString();

        // From a file the message names it.
        const QString path = dir.filePath(QStringLiteral("ZUDAZ_TABELA.XML"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.xml);
        f.close();
        ClientDataSet ds("cds");
        try {
            ds.loadFromFile(path);
            ADD_FAILURE() << "loaded";
        } catch (const DataSetError& e) {
            EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
        }
    }

    // A table with fields of its own: an amount that its field's scale cannot
    // hold is refused the same way.
    ClientDataSet own("cdsProprio");
    own.addField(FieldDef::decimal("VALOR", 18, 8));
    try {
        own.loadFromXml(row("VALOR=\"99999999999999.5\""));
        ADD_FAILURE() << "loaded";
    } catch (const DataSetError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("VALOR"))) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(QStringLiteral("Decimal:"))) << e.message().toStdString();
    }
    // The known states and amounts at the edge still read.
    ClientDataSet ok("cds");
    ok.loadFromXml(row("DINHEIRO=\"922337203685477.5807\" VALOR=\"-1.5E3\""));
    ok.first();
    EXPECT_EQ(ok.fieldByName("DINHEIRO").asDecimal(), Decimal(9223372036854775807LL, 4));
    EXPECT_EQ(ok.fieldByName("VALOR").asDecimal(), Decimal(-150000, 2));
}

// The decimal type refuses a double it cannot hold instead of storing
// whatever the conversion happens to give.
TEST(DataPacket, DecimalFromDoubleRefusesWhatItCannotHold)
{
    for (double v : {1e300, -1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                     1e15})
        EXPECT_THROW(Decimal::fromDouble(v, 4), std::overflow_error) << v;
    EXPECT_EQ(Decimal::fromDouble(-2.5, 2), Decimal(-250, 2));
    EXPECT_EQ(Decimal::fromDouble(9e14, 4), Decimal(9000000000000000000LL, 4));
}

TEST(DataPacket, DatesReadAsTheGeneralParserReadsThem)
{
    // Eight digits are read by a short path; what it gives must be what the
    // general parser gives, for days that exist and for those that do not.
    const char* texts[] = {"20260315", " 20260315 ", "20240229", "20230229", "20261301", "20260100", "20260132",
                           "00000101", "00010101", "99991231", "19000228", "20000229", "2026031",  "202603150",
                           "2026-3-15", "+2026031", "2026031a", ""};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const QByteArray xml = QByteArray("<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"DATA\" fieldtype=\"date\"/>"
                                          "</FIELDS></METADATA><ROWDATA><ROW DATA=\"")
                               + text + "\"/></ROWDATA></DATAPACKET>";
        const QDate expected =
            QDate::fromString(QString::fromLatin1(text).trimmed(), QStringLiteral("yyyyMMdd"));
        if (expected.isValid()) {
            ClientDataSet ds("cdsDatas");
            ds.loadFromXml(xml);
            ASSERT_EQ(ds.recordCount(), 1);
            EXPECT_EQ(ds.fieldByName("DATA").asDate(), expected);
        } else {
            const QString msg = loadError(xml);
            EXPECT_TRUE(msg.contains(QStringLiteral("DATA"))) << msg.toStdString();
        }
    }
}

// Loaded rows are held packed; every value must come back exactly as it
// went in: its type, a null text apart from an empty one, every UTF-16 unit
// (a lone surrogate too), the extremes of each number, a double's bits.
TEST(DataPacket, PackedValuesGiveBackExactlyWhatWasPacked)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::int64_t lo = std::numeric_limits<std::int64_t>::min();
    const std::int64_t hi = std::numeric_limits<std::int64_t>::max();
    const std::vector<DbValue> values = {
        DbValue(), QString(), QStringLiteral(""), QStringLiteral("ação º ª ÿ"),
        QStringLiteral("€ “x” 😀 ✓"), QString(QChar(0xD800)) + QStringLiteral("a"), QString(300, QLatin1Char('x')),
        DbValue(static_cast<long long>(lo)), DbValue(static_cast<long long>(hi)), 0, -1, 63, 64, -65,
        Decimal(lo, 4), Decimal(hi, 18), Decimal(-5, 0), Decimal(0, 2), -0.0, nan, 1e-310,
        std::numeric_limits<double>::infinity(), QDate(1, 1, 1), QDate(-5000, 6, 1), QDate(9999, 12, 31),
        QDate(2026, 3, 15), QTime(0, 0), QTime(23, 59, 59, 999), QDateTime(QDate(2026, 12, 31), QTime(8, 5, 3, 7)),
        QDateTime(QDate(1900, 1, 1), QTime(0, 0)), QByteArray(), QByteArray(""), kBinary, true, false};
    const PackedValues packed = PackedValues::pack(values);
    ASSERT_FALSE(packed.isEmpty());
    ASSERT_EQ(packed.count(), values.size());
    const std::vector<DbValue> back = packed.unpack();
    ASSERT_EQ(back.size(), values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(i);
        for (const DbValue& v : {back[i], packed.at(i)}) {
            ASSERT_EQ(v.type(), values[i].type());
            switch (v.type()) {
            case DbValue::Type::Double: {
                const double a = v.asDouble(), b = values[i].asDouble();
                EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
                break;
            }
            case DbValue::Type::Text:
                EXPECT_EQ(v.asString().isNull(), values[i].asString().isNull());
                EXPECT_EQ(v.asString().size(), values[i].asString().size());
                EXPECT_EQ(v, values[i]);
                break;
            case DbValue::Type::Bytes:
                EXPECT_EQ(v.asBytes().isNull(), values[i].asBytes().isNull());
                EXPECT_EQ(v, values[i]);
                break;
            case DbValue::Type::Decimal:
                EXPECT_EQ(v.asDecimal().units(), values[i].asDecimal().units());
                EXPECT_EQ(v.asDecimal().scale(), values[i].asDecimal().scale());
                break;
            case DbValue::Type::Timestamp:
                EXPECT_EQ(v.asDateTime().date(), values[i].asDateTime().date());
                EXPECT_EQ(v.asDateTime().time(), values[i].asDateTime().time());
                EXPECT_EQ(v.asDateTime().timeSpec(), values[i].asDateTime().timeSpec());
                break;
            default: EXPECT_EQ(v, values[i]);
            }
        }
    }
    EXPECT_TRUE(packed.at(values.size()).isNull()); // past the end
    // Values with no exact packed form leave the row as it is.
    EXPECT_TRUE(PackedValues::pack({1, QDateTime(QDate(2026, 1, 1), QTime(1, 0), Qt::UTC)}).isEmpty());
    EXPECT_TRUE(PackedValues::pack({1, DbValue(QDate())}).isEmpty());
    EXPECT_TRUE(PackedValues::pack({1, DbValue(QTime())}).isEmpty());
    // A short row takes a fraction of its values held one by one.
    EXPECT_LE(PackedValues::pack({1234567, QStringLiteral("Fornecedor nº 1234567"), Decimal(123456789, 2),
                                  QDate(2026, 3, 15), QStringLiteral("Pagamento da nota 12345")})
                  .byteSize(),
              70u);
}

// A loaded table answers every reading, search and change as the same table
// built row by row does, whether its rows are still packed or were unpacked
// by a reading that holds them, and writes the same packet either way.
TEST(DataPacket, LoadedTableReadsSearchesAndChangesAsTheBuiltOne)
{
    ClientDataSet built("cdsTipos");
    defineAllTypes(built);
    fillAllTypes(built);
    built.appendRecord({4, QStringLiteral("€ 😀 ÿ"), QStringLiteral("SP"), QStringLiteral("ÿ"),
                        7, std::numeric_limits<qint64>::min() + 1, -0.5, Decimal(1, 4), Decimal(-1, 2),
                        Decimal(0, 4), QDate(1, 1, 1), QTime(0, 0, 0, 1), QDateTime(QDate(1970, 1, 1), QTime(0, 0)),
                        false, QStringLiteral("ç"), QByteArray(""), QByteArray("\0", 1)});
    built.mergeChangeLog();
    const QByteArray xml = built.toXml();

    ClientDataSet fieldwise("cdsCampos"), whole("cdsLinhas");
    fieldwise.loadFromXml(xml);
    whole.loadFromXml(xml);
    ASSERT_EQ(fieldwise.recordCount(), built.recordCount());
    // Field by field (rows stay packed) against whole rows (unpacked).
    for (int r = 0; r < built.recordCount(); ++r) {
        fieldwise.moveTo(r);
        built.moveTo(r);
        for (int i = 0; i < built.fieldCount(); ++i) {
            SCOPED_TRACE(built.fieldDefs()[static_cast<size_t>(i)].name.toStdString() + " row " + std::to_string(r));
            const Field f = fieldwise.field(i);
            const DbValue& w = whole.rowValues(r)[static_cast<size_t>(i)];
            EXPECT_EQ(f.isNull(), w.isNull());
            EXPECT_EQ(f.asString(), w.asString());
            EXPECT_EQ(f.asString().isNull(), w.asString().isNull());
            EXPECT_EQ(f.displayText(), built.field(i).displayText());
            if (w.type() == DbValue::Type::Bytes) {
                EXPECT_EQ(f.asBytes(), w.asBytes());
            }
            EXPECT_EQ(f.oldValue(), built.field(i).oldValue());
        }
    }
    EXPECT_EQ(fieldwise.toXml(), xml); // written from packed rows
    EXPECT_EQ(whole.toXml(), xml);     // and from unpacked ones

    // Searches on packed rows (exact, partial, case-insensitive, lookup,
    // repeated locate through its map, an index) find what they find in
    // the built table.
    auto search = [](ClientDataSet& ds) {
        std::vector<QString> seen;
        auto at = [&]() { seen.push_back(ds.fieldByName("CODIGO").asString()); };
        seen.push_back(QString::number(ds.locate(QStringLiteral("SIGLA"), {QStringLiteral("sp")}, LocateCaseInsensitive)));
        at();
        seen.push_back(QString::number(ds.locate(QStringLiteral("NOME"), {QStringLiteral("São")}, LocatePartialKey)));
        at();
        seen.push_back(ds.lookup(QStringLiteral("CODIGO"), {4}, QStringLiteral("DATA")).asString());
        seen.push_back(ds.lookup(QStringLiteral("CODIGO"), {5}, QStringLiteral("DATA")).asString());
        for (int repeat = 0; repeat < 3; ++repeat) {
            seen.push_back(QString::number(ds.locate(QStringLiteral("CODIGO;SIGLA"), {4, QStringLiteral("SP")})));
            seen.push_back(QString::number(ds.currentRow()));
        }
        for (const char* index : {"GRANDE", "SIGLA;DATA", "REAL;NOME"}) {
            ds.setIndexFieldNames(QString::fromLatin1(index));
            for (ds.first(); !ds.eof(); ds.next())
                at();
        }
        ds.setIndexFieldNames(QString());
        return seen;
    };
    const std::vector<QString> expected = search(built);
    EXPECT_EQ(expected[0], QStringLiteral("1"));
    EXPECT_EQ(expected[1], QStringLiteral("4"));
    EXPECT_EQ(expected[3], QStringLiteral("1"));
    EXPECT_EQ(expected[4], QStringLiteral("01/01/0001"));
    EXPECT_EQ(expected[7], QStringLiteral("3"));
    EXPECT_EQ(search(fieldwise), expected);

    // Changes: an edit (its original kept for the log), a deletion, an
    // insertion; the packets written with their logs are the same.
    for (ClientDataSet* ds : {&built, &fieldwise}) {
        ds->first();
        ds->edit();
        ds->fieldByName("NOME").setValue(QStringLiteral("outro"));
        ds->post();
        ds->next();
        ds->deleteRecord();
        ds->appendRecord({9, QStringLiteral("novo")});
    }
    EXPECT_EQ(fieldwise.toXml(), built.toXml());
    const std::vector<ChangeEntry> a = built.changes(), b = fieldwise.changes();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].status, b[i].status);
        EXPECT_EQ(a[i].values, b[i].values);
        EXPECT_EQ(a[i].original, b[i].original);
    }
    ClientDataSet copy("cdsCopia");
    copy.copyFrom(fieldwise);
    EXPECT_EQ(copy.toXml(false), fieldwise.toXml(false));

    // A packet with its change log: inserted rows are held packed too.
    ClientDataSet logged("cdsLog");
    logged.loadFromXml(built.toXml());
    EXPECT_EQ(logged.toXml(), built.toXml());
    const std::vector<ChangeEntry> c = logged.changes();
    ASSERT_EQ(c.size(), a.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(c[i].status, a[i].status);
        EXPECT_EQ(c[i].values, a[i].values);
        EXPECT_EQ(c[i].original, a[i].original);
    }
    logged.last();
    EXPECT_EQ(logged.updateStatus(), UpdateStatus::Inserted);
    EXPECT_EQ(logged.fieldByName("NOME").asString(), QStringLiteral("novo"));
    logged.revertRecord();
    EXPECT_EQ(logged.changeCount(), 2);
}

namespace {

// The packet is written as Qt's XML stream writer writes it, byte for byte:
// texts with every character XML escapes or cannot carry (a text field's
// become blanks), characters of every length in UTF-8, names that are not
// ASCII.
TEST(DataPacket, TextsAreWrittenAsQtsXmlWriterWritesThem)
{
    QString all;
    for (char16_t u = 0; u < 0x100; ++u)
        all += QChar(u);
    const QString texts[] = {
        all,
        QStringLiteral("<a href=\"x\">&amp; 'b'</a>\t\r\n fim"),
        QStringLiteral("ação € – “aspas” 文档 ő ł 😀"),
        QStringLiteral("x") + QChar(0xFFFE) + QChar(0xFFFF) + QChar(0xFFFD),
        QString(),
        QStringLiteral(" "),
    };
    ClientDataSet ds("cds");
    ds.addField(FieldDef::text("DESCRIÇÃO", 300));
    ds.addField(FieldDef::memo("OBS"));
    ds.createDataSet();
    for (const QString& t : texts)
        ds.appendRecord({t, t});
    ds.mergeChangeLog();

    QByteArray expected;
    QXmlStreamWriter w(&expected);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeStartElement(QStringLiteral("DATAPACKET"));
    w.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
    w.writeStartElement(QStringLiteral("METADATA"));
    w.writeStartElement(QStringLiteral("FIELDS"));
    w.writeStartElement(QStringLiteral("FIELD"));
    w.writeAttribute(QStringLiteral("attrname"), QStringLiteral("DESCRIÇÃO"));
    w.writeAttribute(QStringLiteral("fieldtype"), QStringLiteral("string"));
    w.writeAttribute(QStringLiteral("WIDTH"), QStringLiteral("300"));
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("FIELD"));
    w.writeAttribute(QStringLiteral("attrname"), QStringLiteral("OBS"));
    w.writeAttribute(QStringLiteral("fieldtype"), QStringLiteral("bin.hex"));
    w.writeAttribute(QStringLiteral("SUBTYPE"), QStringLiteral("Text"));
    w.writeEndElement();
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("PARAMS"));
    w.writeEndElement();
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("ROWDATA"));
    for (QString t : texts) {
        // What XML 1.0 cannot carry is a blank in a text field.
        for (QChar& c : t) {
            const char16_t u = c.unicode();
            if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF)
                c = QLatin1Char(' ');
        }
        w.writeStartElement(QStringLiteral("ROW"));
        if (!t.isNull()) {
            w.writeAttribute(QStringLiteral("DESCRIÇÃO"), t);
            w.writeAttribute(QStringLiteral("OBS"), t);
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    EXPECT_EQ(ds.toXml(), expected);

    ClientDataSet back("back");
    back.loadFromXml(ds.toXml());
    ASSERT_EQ(back.recordCount(), static_cast<int>(std::size(texts)));
}

// A surrogate without its pair (no character of its own) is written as the
// replacement character; the rest of the packet is written whole (Qt's
// writer left every later name and value empty, an unreadable file).
TEST(DataPacket, ASurrogateWithoutItsPairIsWrittenAsTheReplacementCharacter)
{
    ClientDataSet ds("cds");
    ds.addField(FieldDef::text("NOME", 20));
    ds.addField(FieldDef::integer("CODIGO"));
    ds.createDataSet();
    ds.appendRecord({QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") + QChar(0xDC00), 7});
    ds.appendRecord({QStringLiteral("depois"), 8});
    ds.mergeChangeLog();
    const QByteArray xml = ds.toXml();
    EXPECT_TRUE(xml.contains("<ROW NOME=\"a\xEF\xBF\xBD" "b\xEF\xBF\xBD\" CODIGO=\"7\"/><ROW NOME=\"depois\" CODIGO=\"8\"/>"))
        << xml.constData();
    ClientDataSet back("back");
    back.loadFromXml(xml);
    ASSERT_EQ(back.recordCount(), 2);
    back.last();
    EXPECT_EQ(back.fieldByName("CODIGO").asInt(), 8);
}

// A saved change log: a deleted row where it stood, a modified row as its
// original and its new values, an inserted row; the log lists each
// changed row's position, its original's and its state.
TEST(DataPacket, AChangeLogIsWrittenAsItAlwaysWas)
{
    ClientDataSet ds("cds");
    ds.addField(FieldDef::integer("CODIGO"));
    ds.addField(FieldDef::text("NOME", 10));
    ds.createDataSet();
    for (int i = 1; i <= 3; ++i)
        ds.appendRecord({i, QStringLiteral("N%1").arg(i)});
    ds.mergeChangeLog();
    ds.first();
    ds.deleteRecord();
    ds.first();
    ds.edit();
    ds.fieldByName("NOME").setValue(QStringLiteral("Dois"));
    ds.post();
    ds.appendRecord({4, DbValue()});
    EXPECT_EQ(ds.toXml(),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                         "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                         "<FIELD attrname=\"CODIGO\" fieldtype=\"i4\"/>"
                         "<FIELD attrname=\"NOME\" fieldtype=\"string\" WIDTH=\"10\"/>"
                         "</FIELDS><PARAMS CHANGE_LOG=\"1 0 2 3 2 8 5 0 4\"/></METADATA><ROWDATA>"
                         "<ROW RowState=\"2\" CODIGO=\"1\" NOME=\"N1\"/>"
                         "<ROW RowState=\"1\" CODIGO=\"2\" NOME=\"N2\"/>"
                         "<ROW RowState=\"8\" CODIGO=\"2\" NOME=\"Dois\"/>"
                         "<ROW CODIGO=\"3\" NOME=\"N3\"/>"
                         "<ROW RowState=\"4\" CODIGO=\"4\"/>"
                         "</ROWDATA></DATAPACKET>\n"));
    // An empty table's rows are an empty element.
    ClientDataSet empty("vazio");
    empty.addField(FieldDef::integer("CODIGO"));
    empty.createDataSet();
    EXPECT_EQ(empty.toXml(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                                        "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                                        "<FIELD attrname=\"CODIGO\" fieldtype=\"i4\"/>"
                                        "</FIELDS><PARAMS/></METADATA><ROWDATA/></DATAPACKET>\n"));
}

} // namespace

namespace {

// What Qt's XML reader makes of a packet on its own: the first ROW's
// attributes, or the line and column of its first fault.
struct XmlReading {
    std::vector<std::pair<QString, QString>> attributes;
    bool rowRead = false; // its first ROW's start tag was read
    QString fault;        // "(linha L, coluna C)"
};

// The fields a row's attributes give: an attribute of a name given twice
// (in two namespaces) gives its field the last one's value.
std::map<QString, QString> fieldValues(const std::vector<std::pair<QString, QString>>& attributes)
{
    std::map<QString, QString> values;
    for (const auto& [name, value] : attributes)
        values[name] = value;
    return values;
}

XmlReading readByQt(const QByteArray& xml)
{
    XmlReading r;
    QXmlStreamReader reader(xml);
    bool taken = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"ROW" && !taken) {
            taken = true;
            r.rowRead = true;
            for (const QXmlStreamAttribute& a : reader.attributes())
                r.attributes.emplace_back(a.name().toString(), a.value().toString());
        }
    }
    if (reader.hasError())
        r.fault = QStringLiteral("(linha %1, coluna %2)").arg(reader.lineNumber()).arg(reader.columnNumber());
    return r;
}

// A packet whose first row carries `attributes` after forty plain ones, so
// many that the row is read as a tag of very many attributes is; its fields
// are the plain ones and `fields` (texts).
QByteArray manyAttributes(const QByteArray& attributes, const std::vector<QByteArray>& fields,
                          const QByteArray& declaration = "<?xml version=\"1.0\" standalone=\"yes\"?>",
                          const QByteArray& after = "</ROWDATA></DATAPACKET>")
{
    QByteArray head = declaration + "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
    QByteArray row = "<ROW";
    for (int i = 0; i < 40; ++i) {
        head += "<FIELD attrname=\"P" + QByteArray::number(i) + "\" fieldtype=\"i4\"/>";
        row += " P" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + "\"";
        if (i % 10 == 9)
            row += "\n";
    }
    for (const QByteArray& f : fields)
        head += "<FIELD attrname=\"" + f + "\" fieldtype=\"string\" WIDTH=\"200\"/>";
    return head + "</FIELDS><PARAMS/></METADATA><ROWDATA>" + row + attributes + "/>" + after;
}

// Whether some start tag of `xml` has its attributes read by the feed in
// one pass (the XML reader sees their place blank), the input given in
// pieces of `piece` bytes.
bool readByTheFeed(const QByteArray& xml, qsizetype piece = 1 << 20)
{
    PacketFeed<QByteArray> feed;
    qint64 tags = 0;
    for (qsizetype at = 0; at < xml.size(); at += piece)
        for (QByteArray given = feed.push(xml.mid(at, piece)); !given.isEmpty(); given = feed.more())
            tags += given.count('<');
    for (QByteArray given = feed.finish(); !given.isEmpty(); given = feed.more())
        tags += given.count('<');
    for (qint64 k = 1; k <= tags; ++k)
        if (feed.attributesOf(k))
            return true;
    return false;
}

} // namespace

// A row of very many attributes is read without the XML reader's own
// reading of them; what it reads, and what it refuses with the line and
// column of the fault, is what the XML reader gives.
TEST(DataPacket, ManyAttributesReadAsTheXmlReaderReadsThem)
{
    const std::vector<QByteArray> fields = {"A",   "B",    "C",          "AÇÃO",   "x.y-z", "_u",
                                            "Δ名", "a$b", "$c", "xmlA", "^d", "a~@`{}\\b", "\xF0\x9F\x98\x80" "e"};
    struct Case {
        const char* what;
        QByteArray xml;
        bool here = false; // read by the feed, not by the XML reader
    };
    const QByteArray ok = "</ROWDATA></DATAPACKET>";
    const std::vector<Case> cases = {
        {"entities and character references",
         manyAttributes(" A=\"&lt;&gt;&amp;&quot;&apos;\" B='&#65;&#x42;&#x1F600;&#10;&#9;&#13;' C=\"a>b\"", fields)},
        {"line ends, tabs and blanks inside values",
         manyAttributes(" A=\"um\r\ndois\rtres\nquatro\tcinco  seis\"", fields)},
        {"single quotes, blanks around the equals sign, a line end between attributes",
         manyAttributes("\n A = 'x\"y' \r\n B\t=\t\"z\"  ", fields)},
        {"accents in names and values, a character outside the basic plane",
         manyAttributes(" AÇÃO=\"São João – “ação” \xF0\x9F\x98\x80\" x.y-z=\"1\" _u=\"\" Δ名=\"2\"", fields)},
        {"a value with <", manyAttributes(" A=\"a<b\"", fields)},
        {"an unknown entity", manyAttributes(" A=\"&nbsp;\"", fields)},
        {"a reference to no character", manyAttributes(" A=\"&#0;\"", fields)},
        {"a reference to a surrogate", manyAttributes(" A=\"&#xD800;\"", fields)},
        {"a reference without its semicolon", manyAttributes(" A=\"&#65\"", fields)},
        {"a control character", manyAttributes(" A=\"a\x01" "b\"", fields)},
        {"no blank between attributes", manyAttributes(" A=\"1\"B=\"2\"", fields)},
        {"a value without quotes", manyAttributes(" A=1", fields)},
        {"a value not closed", manyAttributes(" A=\"1/>", fields)},
        {"a repeated attribute", manyAttributes(" A=\"1\" B=\"2\" A=\"3\"", fields)},
        {"a repeated plain attribute", manyAttributes(" P3=\"1\"", fields)},
        {"a name beginning with a digit", manyAttributes(" 1A=\"1\"", fields)},
        {"an attribute that is no field", manyAttributes(" D=\"1\"", fields)},
        {"a namespace declared and used", manyAttributes(" xmlns:p=\"urn:x\" p:A=\"1\"", fields), true},
        {"a namespace declared after its use", manyAttributes(" p:A=\"1\" xmlns:p=\"urn:x\"", fields), true},
        {"a namespace not declared", manyAttributes(" p:A=\"1\"", fields), true},
        {"an attribute repeated in one namespace under two prefixes",
         manyAttributes(" xmlns:p=\"urn:x\" xmlns:q=\"urn:x\" p:A=\"1\" q:A=\"2\"", fields), true},
        {"one name in two namespaces", manyAttributes(" xmlns:p=\"urn:x\" p:A=\"1\" A=\"2\"", fields), true},
        {"a prefix declared again later in the tag",
         manyAttributes(" xmlns:p=\"urn:x\" p:A=\"1\" xmlns:p=\"urn:y\" p:B=\"2\"", fields), true},
        {"a prefix declared by the enclosing element",
         manyAttributes(" p:A=\"1\" p:B=\"2\"", fields).replace("<ROWDATA>", "<ROWDATA xmlns:p=\"urn:x\">"), true},
        {"the prefix xml, declared of itself", manyAttributes(" xml:A=\"1\" xml:B=\"2\"", fields), true},
        {"an illegal namespace declaration", manyAttributes(" xmlns:p=\"\" p:A=\"1\"", fields), true},
        {"names with $ and other marks", manyAttributes(" a$b=\"1\" $c=\"2\" a~@`{}\\b=\"3\"", fields), true},
        {"names beginning with xml", manyAttributes(" xmlA=\"1\" xmlnsA=\"2\"", fields), true},
        {"a name beginning with ^", manyAttributes(" ^d=\"1\"", fields), true},
        {"a ^ inside a name", manyAttributes(" a^b=\"1\"", fields)},
        {"a prefix of a letter outside ASCII", manyAttributes(" xmlns:\xC2\xB7=\"urn:x\" \xC2\xB7:A=\"1\"", fields), true},
        {"a name ending in its prefix's colon", manyAttributes(" a:=\"1\"", fields)},
        {"a name of two colons", manyAttributes(" xmlns:a=\"urn:x\" a:b:c=\"1\"", fields)},
        {"a name with a character outside the basic plane", manyAttributes(" \xF0\x9F\x98\x80" "e=\"1\"", fields), true},
        {"a name of 4096 characters", manyAttributes(" " + QByteArray(4096, 'n') + "=\"1\"", fields), true},
        {"a name of 4097 characters", manyAttributes(" " + QByteArray(4097, 'n') + "=\"1\"", fields)},
        {"references with leading zeros",
         manyAttributes(" A=\"&#0000000000000065;&#x0000000000042;\" B=\"&#x0x43;&#x0X44;\"", fields), true},
        {"references the reader refuses", manyAttributes(" A=\"&#x0x;\"", fields)},
        {"a reference of a letter that is no digit", manyAttributes(" A=\"&#6\xE2\x82\xAC" "5;\"", fields)},
        {"a fault after the row, on a later line",
         manyAttributes(" A=\"ação\r\n\"\n B=\"2\"", fields, "<?xml version=\"1.0\"?>", "\n<ROW A=\"1\"</ROWDATA>")},
        {"a fault after the row, on its line", manyAttributes(" A=\"1\"", fields, "", "<ROW A=\"1\" A=\"2\"/>" + ok)},
        {"a fault after the row, on its line, after accents and a character outside the basic plane",
         manyAttributes(" A=\"ação \xF0\x9F\x98\x80\"", fields, "", "<ROW A=\"1\" A=\"2\"/>" + ok)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const XmlReading expected = readByQt(c.xml);
        // Whatever the XML reader takes is read by the feed.
        if (c.here || expected.rowRead) {
            EXPECT_TRUE(readByTheFeed(c.xml));
        }
        ClientDataSet ds("cds");
        QString refused;
        try {
            ds.loadFromXml(c.xml);
        } catch (const DataSetError& e) {
            refused = e.message();
        }
        if (!expected.fault.isEmpty()) {
            EXPECT_TRUE(refused.contains(QStringLiteral("não é um XML bem formado"))) << refused.toStdString();
            EXPECT_TRUE(refused.endsWith(expected.fault))
                << refused.toStdString() << " / " << expected.fault.toStdString();
            continue;
        }
        // An attribute that is no field is refused by its name.
        bool allFields = true;
        for (const auto& [name, value] : expected.attributes) {
            if (name.startsWith(u'P') || std::find(fields.begin(), fields.end(), name.toUtf8()) != fields.end())
                continue;
            {
                EXPECT_TRUE(refused.contains(QStringLiteral("\"%1\", que não é campo").arg(cited(name, 40))))
                    << refused.toStdString();
                allFields = false;
                break;
            }
        }
        if (!allFields)
            continue;
        ASSERT_TRUE(refused.isEmpty()) << refused.toStdString();
        ASSERT_EQ(ds.recordCount(), 1);
        ds.first();
        for (const auto& [name, value] : fieldValues(expected.attributes))
            EXPECT_EQ(ds.fieldByName(name).asString().toStdString(), value.toStdString()) << name.toStdString();
    }
}

// Shapes that once took time growing with the square of their size: a row
// of very many attributes, very many fields, a comment or a value of many
// megabytes (read a megabyte at a time). Each is read, or refused with the
// message it always had, in every encoding a packet comes in.
TEST(DataPacket, HostileShapesReadOrAreRefusedAsBefore)
{
    const QByteArray tail = "</ROWDATA></DATAPACKET>\n";
    auto head = [](const QByteArray& fields) {
        return "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>" + fields + "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    };
    auto fieldsNamed = [](int n) {
        QByteArray out;
        for (int i = 0; i < n; ++i)
            out += "<FIELD attrname=\"C" + QByteArray::number(i) + "\" fieldtype=\"string\" WIDTH=\"20\"/>";
        return out;
    };
    auto attributes = [](int n, bool reversed) {
        QByteArray out;
        for (int k = 0; k < n; ++k) {
            const int i = reversed ? n - 1 - k : k;
            out += " C" + QByteArray::number(i) + "=\"ç" + QByteArray::number(i) + "\"";
        }
        return out;
    };
    const QByteArray code = "<FIELD attrname=\"CODIGO\" fieldtype=\"i4\"/>"
                            "<FIELD attrname=\"NOME\" fieldtype=\"string\" WIDTH=\"20\"/>";
    // Begins in the input's first megabyte, ends in its second.
    const QByteArray big((1 << 20) + 4096, 'x');
    struct Case {
        const char* what;
        QByteArray body;            // after the declaration, in UTF-8
        int fields;                 // when read
        QString last;               // the last field's value when read
        std::vector<const char*> fragments; // when refused, each expected in the message
    };
    const std::vector<Case> cases = {
        {"a row of attributes that are no fields", head(code) + "<ROW" + attributes(2000, false) + "/>" + tail, 0, {},
         {"a linha 1 traz \"C0\", que não é campo do pacote"}},
        {"a row whose last attribute repeats the first",
         head(fieldsNamed(2000)) + "<ROW" + attributes(2000, false) + " C0=\"x\"/>" + tail, 0, {},
         {"não é um XML bem formado", "(linha 1, coluna "}},
        {"as many fields, a row of all of them in order",
         head(fieldsNamed(2000)) + "<ROW" + attributes(2000, false) + "/>" + tail, 2000, QStringLiteral("ç1999"), {}},
        {"as many fields, a row of all of them in reverse order",
         head(fieldsNamed(2000)) + "<ROW" + attributes(2000, true) + "/>" + tail, 2000, QStringLiteral("ç1999"), {}},
        {"a field repeated in other case", head(fieldsNamed(2000) + "<FIELD attrname=\"c0\" fieldtype=\"i4\"/>") + tail,
         0, {}, {"campo c0 repetido"}},
        {"a comment of two pieces", head(code) + "<ROW NOME=\"a\"/><!--" + big + "-->" + tail, 2,
         QStringLiteral("a"), {}},
        {"a comment never closed", head(code) + "<ROW NOME=\"a\"/><!--" + big + tail, 0, {},
         {"o arquivo termina no meio do pacote"}},
        {"a processing instruction of two pieces", head(code) + "<ROW NOME=\"a\"/><?x " + big + "?>" + tail, 2,
         QStringLiteral("a"), {}},
        {"character data of two pieces", head(code) + "<ROW NOME=\"a\"/><![CDATA[" + big + "]]>" + tail, 2,
         QStringLiteral("a"), {}},
        {"a value of two pieces", head(code) + "<ROW NOME=\"" + big + "\"/>" + tail, 2, QString::fromLatin1(big), {}},
        {"a value never closed", head(code) + "<ROW NOME=\"" + big + tail, 0, {}, {"Pacote de dados inválido: o "}},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("HOSTIL.XML"));
    for (const Case& c : cases) {
        // UTF-8 declared, Windows-1252 (read as text decoded first) and,
        // for the small shapes, UTF-8 with its byte-order mark.
        std::vector<QByteArray> forms = {
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + c.body,
            "<?xml version=\"1.0\" encoding=\"windows-1252\"?>" + Win1252::encode(QString::fromUtf8(c.body)),
        };
        if (c.body.size() < big.size())
            forms.push_back("\xEF\xBB\xBF<?xml version=\"1.0\"?>" + c.body);
        for (const QByteArray& xml : forms) {
            SCOPED_TRACE(std::string(c.what) + ", " + xml.left(44).toStdString());
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(xml);
            f.close();
            ClientDataSet ds("cds");
            try {
                ds.loadFromFile(path);
            } catch (const DataSetError& e) {
                EXPECT_TRUE(c.fields == 0) << e.message().toStdString();
                for (const char* fragment : c.fragments)
                    EXPECT_TRUE(e.message().contains(QString::fromUtf8(fragment))) << e.message().toStdString();
                continue;
            }
            ASSERT_NE(c.fields, 0) << "read";
            EXPECT_EQ(ds.fieldCount(), c.fields);
            ASSERT_EQ(ds.recordCount(), 1);
            ds.first();
            EXPECT_TRUE(ds.field(c.fields - 1).asString() == c.last);
        }
    }
}

// Rows of many attributes made at random (a fixed seed) from the pieces
// that are read differently: references, line ends, quotes, names of
// accented letters, namespaces, faults. Each reads as the XML reader reads
// it, or is refused at the line and column it gives; a row with an
// attribute that is no field is refused by that name (the reader stops
// there, before any fault further on).
TEST(DataPacket, RandomRowsOfManyAttributesReadAsTheXmlReaderReadsThem)
{
    const std::vector<QByteArray> fields = {"A", "B", "C", "Ç", "AÇÃO", "Δ名", "·×", "$x", "xmlA", "^y", "\xF0\x9F\x98\x80"};
    const char* tokens[] = {" Δ名=\"", " ·×='", "\xEF\xBF\xBE", " \xEF\xBF\xBD=\"", " A=\"", " B='", "\"", "'", "&lt;", "&#65;", "&#x1F600;", "&#0;", "&bogus;", "&", "<", ">",
                            "\r\n", "\r", "\n", "\t", " ", "=", "B", "Ç", "p:", " xmlns:p=\"u\"", "\x01", "ã",
                            "\xF0\x9F\x98\x80", "/", "1", ".", "-", " C='x'", " A", "&amp;", "&#13;", "&#xD;", "&#x;",
                            "&#65", " P1=\"2\"", "AÇÃO", "\xC3", "&quot;", " _u=\"", "]]>", "?", "!",
                            " $x=\"", " xmlA='", "$", "^", ":", " xmlns:q='u'", " xmlns:q=\"v\"", " q:A=\"", " xml:B='",
                            " xmlns=\"\"", "&#00000065;", "&#x0x41;", "&#x0X;", " ^y=\"", "\xF0\x9F\x98\x80", "xml"};
    std::mt19937 rng(12345);
    int faults = 0, reads = 0, refusals = 0, readHere = 0;
    for (int iter = 0; iter < 1500; ++iter) {
        QByteArray extra;
        if (iter % 2) {
            const int n = 1 + rng() % 8;
            for (int k = 0; k < n; ++k)
                extra += tokens[rng() % std::size(tokens)];
        } else {
            const char* names[] = {"A",    "B",  "C",    "Ç",   "AÇÃO", "P2",      "D",       "Δ名",
                                   "·×",   "\xEF\xB7\x90", "$x", "xmlA", "^y",     "xml:A",   "p:B",     "q:A",
                                   "\xF0\x9F\x98\x80", "xmlns:p", "xmlns:q", "a^b", "p:",  "p:q:A"};
            const char* values[] = {"x",        "&lt;",     "&#65;",      "&#x1F600;",  "&#10;",   "&#9;",
                                    "&#13;",    "\r\n",     "\r",         "\n",         "\t",      " ",
                                    "ã",        "\xF0\x9F\x98\x80", ">",    "'",          "&amp;&quot;&apos;",
                                    "&#0;",     "&#xFFFE;", "&#xFFFD;",   "&#x10FFFF;", "&#x110000;", "&#00065;",
                                    "&#X41;",   "&#x41", "&#0000000000000000065;", "&#x0x1F600;", "urn:u"};
            const char* spaces[] = {" ", "\n", "\r\n", "\t", "  "};
            const int n = 1 + rng() % 4;
            for (int k = 0; k < n; ++k) {
                extra += spaces[rng() % std::size(spaces)];
                extra += names[rng() % std::size(names)];
                if (rng() % 3 == 0)
                    extra += spaces[rng() % std::size(spaces)];
                extra += "=";
                if (rng() % 3 == 0)
                    extra += spaces[rng() % std::size(spaces)];
                const char q = rng() % 2 ? '"' : '\'';
                extra += q;
                const int m = rng() % 4;
                for (int j = 0; j < m; ++j)
                    extra += values[rng() % std::size(values)];
                extra += q;
            }
            if (rng() % 2)
                extra += spaces[rng() % std::size(spaces)];
        }
        const QByteArray xml =
            manyAttributes(extra, fields, "", rng() % 2 ? "</ROWDATA></DATAPACKET>" : "\n<ROW A=\"1\"</ROWDATA>");
        auto shown = [&] {
            QString text = QString::fromUtf8(extra);
            return text.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n")).toStdString();
        };
        const XmlReading expected = readByQt(xml);
        // Whatever row the XML reader takes is read by the feed.
        if (expected.rowRead) {
            ++readHere;
            EXPECT_TRUE(readByTheFeed(xml)) << shown();
        }
        ClientDataSet ds("cds");
        QString refused;
        try {
            ds.loadFromXml(xml);
        } catch (const DataSetError& e) {
            refused = e.message();
        }
        if (!expected.fault.isEmpty()) {
            ++faults;
            // Not UTF-8: read again as Windows-1252, as the XML reader alone
            // does not.
            if (QString::fromUtf8(xml).toUtf8() != xml)
                continue;
            // A row read whole, then refused for what it holds before the
            // reader gets to the fault further on.
            if (expected.rowRead
                && (refused.contains(QStringLiteral("que não é campo"))
                    || refused.contains(QStringLiteral("desconhecido"))))
                continue;
            EXPECT_TRUE(refused.endsWith(expected.fault))
                << refused.toStdString() << " / " << expected.fault.toStdString() << " :: " << shown();
            continue;
        }
        bool allFields = true;
        for (const auto& [name, value] : expected.attributes)
            if (!(name.startsWith(u'P') || std::find(fields.begin(), fields.end(), name.toUtf8()) != fields.end()))
                allFields = false;
        if (!allFields) {
            ++refusals;
            EXPECT_TRUE(refused.contains(QStringLiteral("que não é campo")))
                << refused.toStdString() << " :: " << shown();
            continue;
        }
        ++reads;
        ASSERT_TRUE(refused.isEmpty()) << refused.toStdString() << " :: " << shown();
        ds.first();
        for (const auto& [name, value] : fieldValues(expected.attributes))
            EXPECT_EQ(ds.fieldByName(name).asString().toStdString(), value.toStdString()) << shown();
    }
    // Each outcome is met many times.
    EXPECT_GT(faults, 300);
    EXPECT_GT(reads, 50);
    EXPECT_GT(refusals, 10);
    EXPECT_GT(readHere, 100);
}

namespace {

// A start tag of `n` attributes named by `name` (a number in it), the
// input given to a feed `piece` units at a time: the bytes the feed moved
// and the comparisons its check for repeated attributes made.
template <typename Text>
struct FeedWork {
    qint64 moved = 0;
    qint64 probes = 0;
    qsizetype size = 0;
    qsizetype attributes = -1; // read by the feed; -1 when not
};

template <typename Text>
FeedWork<Text> feedWork(const QString& head, const std::function<QString(int)>& attribute, int n, qsizetype piece)
{
    QString tag = head;
    for (int i = 0; i < n; ++i)
        tag += u' ' + attribute(i);
    tag += QStringLiteral("/>");
    Text input;
    if constexpr (std::is_same_v<Text, QByteArray>)
        input = tag.toUtf8();
    else
        input = tag;
    FeedWork<Text> w;
    w.size = input.size();
    PacketFeed<Text> feed;
    for (qsizetype at = 0; at < input.size(); at += piece)
        for (Text given = feed.push(input.mid(at, piece)); !given.isEmpty(); given = feed.more()) {
        }
    for (Text given = feed.finish(); !given.isEmpty(); given = feed.more()) {
    }
    w.moved = feed.moved();
    if (const std::optional<PacketAttributes> read = feed.attributesOf(1)) {
        w.attributes = read->size();
        const auto namespaceOf = [](QStringView prefix) -> std::optional<QString> {
            if (prefix == u"p")
                return QStringLiteral("urn:p");
            return std::nullopt;
        };
        EXPECT_TRUE(read->acceptable(namespaceOf, &w.probes));
    }
    return w;
}

} // namespace

// Whatever the attributes' names, a start tag of many of them is read by
// the feed in one pass, with work that grows with the tag, not with its
// square: a tag that spans many pieces is kept and scanned on where
// scanning stopped (not copied again with each piece), and a repeated
// attribute is looked for in a table of hashes (not by comparing each with
// every other). The work is counted, at two sizes sixteen times apart.
TEST(DataPacket, FeedWorkGrowsWithTheTagNotItsSquare)
{
    const QString head = QStringLiteral("<ROW xmlns:p=\"urn:p\"");
    struct Shape {
        const char* what;
        std::function<QString(int)> attribute;
    };
    const std::vector<Shape> shapes = {
        {"plain names", [](int i) { return QStringLiteral("C%1=\"%2\"").arg(i).arg(i % 10); }},
        {"names with $", [](int i) { return QStringLiteral("a$%1=\"x\"").arg(i); }},
        {"names beginning with xml", [](int i) { return QStringLiteral("xml%1='x'").arg(i); }},
        {"prefixed names", [](int i) { return QStringLiteral("p:C%1=\"x\"").arg(i); }},
        {"a character outside the basic plane",
         [](int i) { return QStringLiteral("\U0001F600%1=\"\U0001F600\"").arg(i); }},
        {"references with leading zeros", [](int i) { return QStringLiteral("C%1=\"&#000000000000000065;\"").arg(i); }},
        {"one long name, numbered at its end",
         [](int i) { return QString(200, u'n') + QString::number(i) + QStringLiteral("=\"\""); }},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.what);
        for (const qsizetype piece : {qsizetype(7), qsizetype(4096)}) {
            SCOPED_TRACE(piece);
            const FeedWork<QByteArray> small = feedWork<QByteArray>(head, shape.attribute, 1000, piece);
            const FeedWork<QByteArray> large = feedWork<QByteArray>(head, shape.attribute, 16000, piece);
            const FeedWork<QString> text = feedWork<QString>(head, shape.attribute, 16000, piece);
            EXPECT_EQ(small.attributes, 1000);
            EXPECT_EQ(large.attributes, 16000);
            EXPECT_EQ(text.attributes, 16000);
            // Each byte given once and blanked once, and what is kept
            // moved no more than what was given.
            EXPECT_LE(small.moved, 4 * small.size);
            EXPECT_LE(large.moved, 4 * large.size);
            EXPECT_LE(text.moved, 4 * text.size);
            // A table at most half full: about one comparison an attribute.
            EXPECT_LE(small.probes, 4 * 1000);
            EXPECT_LE(large.probes, 4 * 16000);
            EXPECT_LE(text.probes, 4 * 16000);
        }
    }
}

namespace {

// What a feed gives the XML reader for `input` cut in pieces of `piece`
// units, all of it, and the attributes it read of each start tag; the
// blanks of a tag read there given in slices of `slice` units.
template <typename Text>
std::pair<Text, std::vector<std::vector<std::pair<QString, QString>>>> fed(const Text& input, qsizetype piece,
                                                                            qsizetype slice = 1 << 20)
{
    PacketFeed<Text> feed(slice);
    Text given;
    for (qsizetype at = 0; at < input.size(); at += piece)
        for (Text more = feed.push(input.mid(at, piece)); !more.isEmpty(); more = feed.more())
            given += more;
    for (Text more = feed.finish(); !more.isEmpty(); more = feed.more())
        given += more;
    std::vector<std::vector<std::pair<QString, QString>>> read;
    for (qint64 k = 1; k <= 200; ++k) {
        std::vector<std::pair<QString, QString>> attributes;
        if (const std::optional<PacketAttributes> a = feed.attributesOf(k))
            for (qsizetype i = 0; i < a->size(); ++i)
                attributes.emplace_back(a->qualifiedName(i).toString(), a->value(i).toString());
        read.push_back(std::move(attributes));
    }
    return {given, read};
}

} // namespace

// However the input is cut into pieces, and however the blanks of a tag
// read by the feed are sliced, the feed gives the XML reader the same text
// and reads the same attributes: documents made at random (a
// fixed seed) of tags of few and of many attributes, comments, character
// data sections, instructions and text, cut at every size from one unit.
TEST(DataPacket, FeedGivesTheSameWhereverThePiecesEnd)
{
    std::mt19937 rng(2026);
    int readTags = 0;
    const char* items[] = {"<A x='1'>", "</A>", "<!-- a > b -- -->", "<![CDATA[ <x> ]] ]]>", "<?p a > b ?>",
                           "texto ç ", "\r\n", "<B/>", "<C y=\"a>b\" z='c\"d'/>", "<!DOCTYPE", "<D x='1' <E>",
                           "<F p:a=\"1\" xmlns:p='u'/>", "< G/>"};
    for (int iter = 0; iter < 300; ++iter) {
        QString doc;
        const int n = 1 + static_cast<int>(rng() % 12);
        for (int k = 0; k < n; ++k) {
            if (rng() % 3 == 0) {
                // A tag of many attributes, of names of every kind.
                const char* names[] = {"C", "a$", "xml", "p:C", "\xF0\x9F\x98\x80", "^", "xmlns:q"};
                doc += QStringLiteral("<ROW");
                const int m = 30 + static_cast<int>(rng() % 8);
                for (int j = 0; j < m; ++j)
                    doc += (rng() % 5 == 0 ? QStringLiteral("\n") : QStringLiteral(" "))
                           + QString::fromUtf8(names[rng() % std::size(names)]) + QString::number(j)
                           + QStringLiteral("=\"v&#0065;\u00E7\"");
                doc += rng() % 2 ? QStringLiteral("/>") : QStringLiteral(">");
            } else {
                doc += QString::fromUtf8(items[rng() % std::size(items)]);
            }
        }
        const QByteArray bytes = doc.toUtf8();
        const auto whole = fed(bytes, bytes.size());
        for (const auto& attributes : whole.second)
            readTags += attributes.empty() ? 0 : 1;
        const auto wholeText = fed(doc, doc.size());
        EXPECT_EQ(QString::fromUtf8(whole.first), wholeText.first);
        EXPECT_EQ(whole.second, wholeText.second);
        for (const qsizetype piece : {1, 2, 3, 5, 16, 100}) {
            SCOPED_TRACE(piece);
            EXPECT_EQ(fed(bytes, piece), whole) << doc.toStdString();
            EXPECT_EQ(fed(doc, piece), wholeText) << doc.toStdString();
            // Blanks given a few at a time.
            EXPECT_EQ(fed(bytes, piece, 1 + piece % 7), whole) << doc.toStdString();
            EXPECT_EQ(fed(doc, piece, 1 + piece % 7), wholeText) << doc.toStdString();
        }
    }
    EXPECT_GT(readTags, 100);
}

// A row of so many attributes that their blanks reach the XML reader in
// several slices, the row over several of the pieces the packet is read
// in: read whole (and refused by its first attribute, no field), or
// refused for an attribute repeated at its end at the line and column
// where the tag ends, as the XML reader alone refuses it; in UTF-8 and in
// Windows-1252.
TEST(DataPacket, ARowOfManySlicesIsReadOrRefusedWhereItEnds)
{
    QString row = QStringLiteral("<ROW");
    for (int i = 0; i < 200000; ++i)
        row += (i % 1000 == 999 ? QStringLiteral("\n") : QStringLiteral(" ")) + QStringLiteral("a$%1=\"ç\"").arg(i);
    ASSERT_GT(row.size(), 2 * PacketFeed<QString>::kSlice);
    const QString head = QStringLiteral("<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                                        "<FIELD attrname=\"CODIGO\" fieldtype=\"i4\"/></FIELDS><PARAMS/></METADATA>"
                                        "\n<ROWDATA>");
    const QString tail = QStringLiteral("</ROWDATA></DATAPACKET>\n");
    for (const bool win1252 : {false, true}) {
        SCOPED_TRACE(win1252 ? "windows-1252" : "UTF-8");
        const QString declaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n")
                                        .arg(win1252 ? QStringLiteral("windows-1252") : QStringLiteral("UTF-8"));
        auto refusal = [&](const QString& text) {
            ClientDataSet ds("cds");
            try {
                ds.loadFromXml(win1252 ? Win1252::encode(text) : text.toUtf8());
            } catch (const DataSetError& e) {
                return e.message();
            }
            return QString();
        };
        EXPECT_TRUE(refusal(declaration + head + row + QStringLiteral("/>") + tail)
                        .endsWith(QStringLiteral("a linha 1 traz \"a$0\", que não é campo do pacote")));
        const QString upToTheEnd = declaration + head + row + QStringLiteral(" a$0=\"x\"/>");
        const QString where = QStringLiteral("(linha %1, coluna %2)")
                                  .arg(upToTheEnd.count(u'\n') + 1)
                                  .arg(upToTheEnd.size() - upToTheEnd.lastIndexOf(u'\n') - 1);
        const QString refused = refusal(upToTheEnd + tail);
        EXPECT_TRUE(refused.contains(QStringLiteral("não é um XML bem formado"))) << refused.toStdString();
        EXPECT_TRUE(refused.endsWith(where)) << refused.toStdString() << " / " << where.toStdString();
    }
}
