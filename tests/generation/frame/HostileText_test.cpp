// Text columns hold what users paste into them: a line break copied from a
// document, a tab, a control character from an old import, a text far
// longer than any field. The court reads a file line by line, so every
// record must stay one line of its width, ended by CR LF, with no control
// byte inside, in every file of every layout year.

#include "fixtures/ExerciseFixture.h"
#include "generation/GeneratorDataModule.h"
#include "generation/GeneratorTestSupport.h"
#include "generation/WriterRegistry.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/db/Query.h"
#include "platform/services/MessageService.h"
#include "shell/LayoutYears.h"
#include "shell/pcasp/TPCASP.h"
#include "shell/pcasp/TPCASPDataZOBE.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// What is put into the text columns: each value gets one of these, picked
// by the value itself, so that a value repeated in another table (a plate,
// a name a join compares) becomes the same text there.
struct Hostile {
    const char* name;
    QString inside;     // put in the middle of the value
    QString around;     // put at both ends
    bool longText;      // the value followed by blanks and letters up to 2,000 characters
};

const Hostile kHostile[] = {
    {"CR LF", QStringLiteral("\r\n"), {}, false},
    {"LF", QStringLiteral("\n"), {}, false},
    {"CR", QStringLiteral("\r"), {}, false},
    {"TAB", QStringLiteral("\t"), {}, false},
    {"NUL", QString(QChar(0)), {}, false},
    {"0x01", QString(QChar(1)), {}, false},
    {"0x1A", QString(QChar(0x1A)), {}, false},
    {"DEL", QString(QChar(0x7F)), {}, false},
    {"VT FF", QStringLiteral("\v\f"), {}, false},
    {"all of them", QString::fromUtf16(u"\r\n\n\r\t\u0000\u0001\u001A\u007F\u000B\u000C", 11), {}, false},
    {"blanks around", {}, QStringLiteral("  "), false},
    {"line breaks around", {}, QStringLiteral("\r\n"), false},
    {"2,000 characters", {}, {}, true},
};

QString hostile(const QString& value, int length)
{
    const Hostile& h = kHostile[qHash(value) % std::size(kHostile)];
    QString s = value;
    if (h.longText) {
        // Only in the long texts (histories, descriptions), which no join
        // compares.
        if (length < 100)
            return value;
        s += QStringLiteral("  ");
        while (s.size() < std::min(length, 2000))
            s += QStringLiteral("TEXTO LONGO ");
        return s.left(std::min(length, 2000));
    }
    s.insert(s.size() / 2, h.inside);
    s = h.around + s + h.around;
    return s.size() <= length ? s : value;
}

// Every text column of the host database gets a hostile text in its values
// that hold a letter (names, histories, e-mails, plates, models), but for
// the kinds the queries compare with constants: numeric codes, one-letter
// switches and one-word kinds in capitals ("LOCADO"). Returns how many
// values were changed.
int scribble(Connection& c)
{
    Query columns(c, QStringLiteral(
                         "SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE,"
                         " COALESCE(F.RDB$CHARACTER_LENGTH, 32000)"
                         " FROM RDB$RELATION_FIELDS RF"
                         " JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"
                         " JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME"
                         " WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL"
                         " AND F.RDB$COMPUTED_BLR IS NULL"
                         " AND (F.RDB$FIELD_TYPE IN (14, 37) OR (F.RDB$FIELD_TYPE = 261 AND F.RDB$FIELD_SUB_TYPE = 1))"
                         " ORDER BY 1, 2"));
    struct Column {
        QString table, name;
        bool blob;
        int length;
    };
    std::vector<Column> list;
    for (columns.open(); !columns.eof(); columns.next())
        list.push_back({columns.value(0).asString(), columns.value(1).asString(), columns.value(2).asInt() == 261,
                         static_cast<int>(columns.value(3).asInt())});
    columns.close();
    static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
    static const QRegularExpression kind(QStringLiteral("^[A-Z_]+$"));
    int changed = 0;
    for (const Column& col : list) {
        if (col.length < 7)
            continue;
        const QString quoted = QStringLiteral("\"%1\"").arg(col.name);
        Query values(c, QStringLiteral("SELECT DISTINCT %1 FROM \"%2\" WHERE %1 IS NOT NULL")
                            .arg(col.blob ? QStringLiteral("CAST(%1 AS VARCHAR(8000))").arg(quoted) : quoted,
                                 col.table));
        QStringList found;
        for (values.open(); !values.eof(); values.next())
            found << values.value(0).asString();
        values.close();
        for (const QString& stored : found) {
            QString v = stored;
            while (v.endsWith(u' '))
                v.chop(1);
            if (!v.contains(letter) || kind.match(v).hasMatch())
                continue;
            const QString h = hostile(v, col.length);
            if (h == v)
                continue;
            c.execute(QStringLiteral("UPDATE \"%1\" SET %2 = :NOVO WHERE %3 = :VELHO")
                          .arg(col.table, quoted,
                               col.blob ? QStringLiteral("CAST(%1 AS VARCHAR(8000))").arg(quoted) : quoted),
                      {{QStringLiteral("NOVO"), DbValue(h)}, {QStringLiteral("VELHO"), DbValue(stored)}});
            ++changed;
        }
    }
    return changed;
}

// One run of every file of the layout year over the exercise.
struct Generated {
    std::map<QString, QByteArray> files;            // by name, without unit and period
    std::map<QString, TStatusArquivo> states;
    std::map<QString, QString> lines;               // as the status list shows them
    QString errorLogPath;
};

Generated generate(ExerciseFixture& fx, int year, const QString& folder, const gentest::RunSetup& period)
{
    registerAllWriters();
    gentest::LabelRecorder view;
    ScopedScriptedMessages messages;
    auto dm = createGeneratorDataModule(year, fx.host());
    dm->setView(&view);
    dm->setDataFolder(folder);
    dm->setCodeTablesFolder(fx.tablesFolder());
    const QString state = fx.host().scalar(QStringLiteral("SELECT FIRST 1 EST FROM CADCLI")).asString().trimmed();
    dm->setPlanRules(std::make_shared<TPCASP>(state, QString::number(year),
                                              std::make_shared<TPCASPDataZOBE>(&fx.host(), &fx.pcasp()), -1));
    gentest::prepareRun(*dm, period);
    dm->resetErrorLog();
    std::set<int> boxes;
    for (int b = 0; b < dm->layout().boxCount(); ++b)
        if (!dm->layout().box(b)->writer.isEmpty())
            boxes.insert(b);
    dm->runWriters(boxes);
    dm->errorLog().save();
    Generated g;
    g.errorLogPath = dm->errorLog().filePath();
    const QString prefix = dm->vars().wPrefixo;
    for (const QString& name : gentest::filesIn(folder)) {
        if (!name.startsWith(prefix))
            continue;
        g.files[name.mid(prefix.size())] = gentest::fileBytes(QDir(folder).filePath(name));
    }
    for (const StatusRow& r : dm->statusList().rows()) {
        g.states[r.caption.mid(prefix.size()).toLower()] = r.state;
        g.lines[r.caption.mid(prefix.size()).toLower()] = r.linhas;
    }
    dm->setView(nullptr);
    return g;
}

// The records of a file that are not one line of `width` characters ended
// by CR LF with no control byte inside, and the width of its first record.
QStringList faultsOf(const QByteArray& bytes, int& width)
{
    QStringList faults;
    if (!bytes.isEmpty() && !bytes.endsWith("\r\n"))
        faults << QStringLiteral("the file does not end with CR LF");
    int line = 0;
    qsizetype at = 0;
    while (at < bytes.size()) {
        ++line;
        qsizetype end = bytes.indexOf("\r\n", at);
        if (end < 0)
            end = bytes.size();
        const QByteArray record = bytes.mid(at, end - at);
        if (width < 0)
            width = static_cast<int>(record.size());
        if (record.size() != width)
            faults << QStringLiteral("record %1: %2 bytes instead of %3").arg(line).arg(record.size()).arg(width);
        for (const char ch : record) {
            const auto b = static_cast<unsigned char>(ch);
            if (b < 0x20 || b == 0x7F) {
                faults << QStringLiteral("record %1: control byte 0x%2").arg(line).arg(b, 2, 16, QLatin1Char('0'));
                break;
            }
        }
        at = end + 2;
    }
    return faults;
}

class HostileText : public ::testing::TestWithParam<int> {};

TEST_P(HostileText, EveryRecordStaysOneLineOfItsWidth)
{
    const int year = GetParam();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // The software supplier's identification of the settings, with a tab
    // and the old end-of-file mark inside.
    const QString settings = tmp.filePath(QStringLiteral("zobetcepb.ini"));
    {
        QFile f(settings);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Siafic]\nFornecedorCnpj=12345678000195\nFornecedorRazaoSocial=Sistemas\tPublicos\x1A Ltda\n"
                "FornecedorTelefone=83322211000\nFornecedorEmail=suporte\x1A@sistemas.com.br\n"
                "FornecedorProduto=Conta\tbilidade\x01 Publica\n");
    }
    const QByteArray previous = qgetenv("ZOBE_SETTINGS");
    qputenv("ZOBE_SETTINGS", settings.toLocal8Bit());
    struct Restore {
        QByteArray previous;
        ~Restore() { qputenv("ZOBE_SETTINGS", previous); }
    } restore{previous};

    ExerciseFixture fx(year, tmp.filePath(QStringLiteral("demo")));
    fx.seedDemo();
    const gentest::RunSetup march = gentest::month({}, year, 3);
    const gentest::RunSetup ploa = [&] {
        gentest::RunSetup s = march;
        s.first = QDate(year, 1, 1);
        s.last = QDate(year, 1, 31);
        s.index = 0;
        return s;
    }();
    std::map<QString, Generated> clean;
    for (const auto& [name, period] : {std::pair{"marco", march}, std::pair{"ploa", ploa}}) {
        gentest::RunSetup s = period;
        s.folder = tmp.filePath(QStringLiteral("limpo_%1/").arg(QLatin1String(name)));
        QDir().mkpath(s.folder);
        clean[QLatin1String(name)] = generate(fx, year, s.folder, s);
    }

    ASSERT_GT(scribble(fx.host()), 100);

    for (const auto& [name, period] : {std::pair{"marco", march}, std::pair{"ploa", ploa}}) {
        SCOPED_TRACE(name);
        gentest::RunSetup s = period;
        s.folder = tmp.filePath(QStringLiteral("hostil_%1/").arg(QLatin1String(name)));
        QDir().mkpath(s.folder);
        const Generated g = generate(fx, year, s.folder, s);
        const Generated& before = clean[QLatin1String(name)];
        ASSERT_FALSE(g.files.empty());
        for (const auto& [file, bytes] : g.files) {
            SCOPED_TRACE(file.toStdString());
            int width = -1;
            // The width of the file's records before the texts were changed.
            if (const auto c = before.files.find(file); c != before.files.end() && !c->second.isEmpty())
                width = static_cast<int>(c->second.indexOf("\r\n"));
            const QStringList faults = faultsOf(bytes, width);
            EXPECT_TRUE(faults.isEmpty()) << faults.mid(0, 5).join(u'\n').toStdString();
        }
        // No file the clean exercise writes is lost to the texts, and no
        // file, those refused for their data too (which leave no file to
        // read), has more lines than before: no record split. (A changed
        // text that a query compares may leave a record out.)
        for (const auto& [file, state] : before.states) {
            SCOPED_TRACE(file.toStdString());
            const auto now = g.states.find(file);
            ASSERT_NE(now, g.states.end());
            if (state == TStatusArquivo::stGeradoComSucesso) {
                EXPECT_EQ(now->second, TStatusArquivo::stGeradoComSucesso);
            }
            EXPECT_LE(g.lines.at(file).toInt(), before.lines.at(file).toInt());
        }
        // The error log reads back.
        ClientDataSet log(QStringLiteral("LOG"));
        EXPECT_NO_THROW(log.loadFromFile(g.errorLogPath));
    }
}

INSTANTIATE_TEST_SUITE_P(LayoutYears, HostileText, ::testing::Range(kFirstLayoutYear, kLastLayoutYear + 1));

} // namespace
