// The listing loader on answers as the court's service gives them (the
// sample server's, which take the court's forms), and on odd or hostile
// answers: a member the grid cannot show, numbers beyond 64 bits, amounts
// beyond what a money field holds.

#include "platform/dataset/ClientDataSet.h"
#include "platform/services/Errors.h"
#include "reports/SagresAnswerLoader.h"
#include "reports/SagresListingCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

struct Tables {
    ClientDataSet main{QStringLiteral("CDS")};
    std::vector<std::unique_ptr<ClientDataSet>> nestedOwned;
    std::vector<ClientDataSet*> nested;

    explicit Tables(const SagresListing& l)
    {
        defineSagresFields(main, l.fields);
        main.createDataSet();
        for (const SagresNested& n : l.nested) {
            auto t = std::make_unique<ClientDataSet>(n.dataSet);
            defineSagresFields(*t, n.fields);
            t->createDataSet();
            nested.push_back(t.get());
            nestedOwned.push_back(std::move(t));
        }
    }
};

// Loads `body` into fresh tables of listing `index`; the error's message
// when it fails.
QString load(int index, const QByteArray& body, Tables& t)
{
    try {
        SagresAnswerLoader(*sagresListing(index), t.main, t.nested).load(body);
        return QString();
    } catch (const AppError& e) {
        return e.message();
    }
}

// The script in the source tree: found from this file's path, which the
// build gives either whole or from the build folder (the test program's
// parent folder), or by walking up from the program.
QString sampleServer()
{
    const QString script = QStringLiteral("scripts/sagres_sample_server.py");
    const QString self = QStringLiteral(__FILE__);
    const QString appDir = QCoreApplication::applicationDirPath();
    QStringList candidates;
    if (QFileInfo(self).isAbsolute())
        candidates << QFileInfo(self).dir().absoluteFilePath(QStringLiteral("../../../") + script);
    else
        candidates << QDir(appDir + QStringLiteral("/..")).absoluteFilePath(QFileInfo(self).path()
                                                                          + QStringLiteral("/../../../") + script);
    for (QDir d(appDir); !d.isRoot(); d.cdUp())
        candidates << d.absoluteFilePath(script);
    for (const QString& c : candidates)
        if (QFileInfo::exists(c))
            return QFileInfo(c).canonicalFilePath();
    return candidates.first();
}

} // namespace

// Every listing reads the sample server's answer whole: the court's member
// names and types, dates and competences as yyyy-MM-dd, an invoice as one
// record.
TEST(SagresAnswers, TheSampleServerAnswersInTheCourtsFormsAndEveryListingReadsThem)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    // Every answer from one run of the server: a line each, the resource, a
    // tab and the answer's bytes.
    QProcess p;
    p.start(python, {sampleServer(), QStringLiteral("--respostas")});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    std::map<QString, QByteArray> answers;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        if (line.isEmpty())
            continue;
        const qsizetype tab = line.indexOf('\t');
        ASSERT_GT(tab, 0) << line.left(80).toStdString();
        const QString resource = QString::fromUtf8(line.left(tab));
        EXPECT_FALSE(answers.contains(resource)) << "answered twice: " << resource.toStdString();
        answers[resource] = line.mid(tab + 1);
    }
    for (const SagresListing& l : sagresListings()) {
        SCOPED_TRACE(l.resource.toStdString());
        ASSERT_TRUE(answers.contains(l.resource)) << "the server has no answer for the listing";
        const QByteArray body = answers.at(l.resource);
        static const QRegularExpression otherDate(QStringLiteral("\"(\\d\\d/)?\\d\\d/\\d{4}"));
        EXPECT_FALSE(QString::fromUtf8(body).contains(otherDate)) << "a date in another form than yyyy-MM-dd";
        Tables t(l);
        const QString error = load(l.index, body, t);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        ASSERT_EQ(t.main.recordCount(), 20);
        t.main.first();
        // Every member the listing has was answered, under its own name or
        // the court's.
        for (const FieldDef& d : t.main.fieldDefs()) {
            if (d.name == kSagresLinkField)
                continue;
            EXPECT_FALSE(t.main.value(d.name).isNull()) << d.name.toStdString();
        }
        if (const int f = t.main.findField(QStringLiteral("competencia")); f >= 0) {
            const DbValue v = t.main.value(QStringLiteral("competencia"));
            if (v.type() == DbValue::Type::Date)
                EXPECT_EQ(v.asDate(), QDate(2026, 1, 1));
            else
                EXPECT_EQ(v.asString(), QStringLiteral("01/01/2026"));
        }
        for (ClientDataSet* n : t.nested)
            EXPECT_GE(n->recordCount(), 20) << n->name().toStdString();
    }
}

// A day the service writes in its own form ("2026-03-01") in a text member
// is kept as a Brazilian reads it, with its time when it has one; any other
// text, an impossible day among them, as it came.
TEST(SagresAnswers, DaysInTextMembersAreShownTheBrazilianWay)
{
    const struct {
        const char* sent;
        const char* kept;
    } cases[] = {
        {"2026-03-01", "01/03/2026"},
        {"2026-12-31T14:05:09", "31/12/2026 14:05:09"},
        {"2026-02-30", "2026-02-30"},
        {"01/2019", "01/2019"},
        {"2026-03-01 e mais", "2026-03-01 e mais"},
        {"março", "março"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        Tables t(*sagresListing(1));
        const QByteArray body = QByteArray(R"([{"numero": 1, "competencia": ")") + c.sent + R"(", "valor": 1}])";
        const QString error = load(1, body, t);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        ASSERT_EQ(t.main.recordCount(), 1);
        t.main.first();
        EXPECT_EQ(t.main.value(QStringLiteral("competencia")).asString(), QString::fromUtf8(c.kept));
    }
}

// A member whose form the grid cannot show (the court describes tipoMeta
// only as an object) is empty, never failing the listing; a number beyond
// 64 bits in a text member keeps its digits; an amount beyond what a money
// field holds is refused naming the listing, the row and the member.
TEST(SagresAnswers, OddMembersLongNumbersAndHugeAmounts)
{
    const int commitments = 9;
    {
        Tables t(*sagresListing(commitments));
        const QString error = load(commitments, R"([
            {"numero": 1, "tipoMeta": {}, "historico": {}, "valor": 10},
            {"numero": 2, "tipoMeta": {"codigo": 3}, "historico": ["a", 1], "valor": 20},
            {"numero": 3, "tipoMeta": [], "cpfOrdenador": 1180591620717411303424, "numeroObra": 12345678901234567890123,
             "valor": 999999999999.99}
        ])", t);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        ASSERT_EQ(t.main.recordCount(), 3);
        t.main.first();
        EXPECT_TRUE(t.main.value(QStringLiteral("tipoMeta")).isNull());
        EXPECT_TRUE(t.main.value(QStringLiteral("historico")).isNull());
        t.main.next();
        EXPECT_TRUE(t.main.value(QStringLiteral("tipoMeta")).isNull());
        EXPECT_EQ(t.main.value(QStringLiteral("historico")).asString(), QStringLiteral("[\"a\",1]"));
        t.main.next();
        EXPECT_EQ(t.main.value(QStringLiteral("cpfOrdenador")).asString(), QStringLiteral("1180591620717411303424"));
        EXPECT_EQ(t.main.value(QStringLiteral("numeroObra")).asString(), QStringLiteral("12345678901234567890123"));
        EXPECT_EQ(t.main.value(QStringLiteral("valor")).asDecimal(), Decimal(99999999999999LL, 2));
    }
    // Amounts a money field cannot hold (four places in 64 bits), as a
    // number and as text, and an integer member beyond 64 bits.
    struct Case {
        const char* body;
        const char* member;
    };
    for (const Case& c : {Case{R"([{"numero": 1, "valor": 1}, {"numero": 2, "valor": 1000000000000000}])", "valor"},
                          Case{R"([{"numero": 1}, {"numero": 2, "valor": "1000000000000000"}])", "valor"},
                          Case{R"([{"numero": 1}, {"numero": 2, "valor": 999999999999999.9}])", "valor"},
                          Case{R"([{"numero": 1}, {"numero": 1180591620717411303424}])", "numero"}}) {
        SCOPED_TRACE(c.body);
        Tables t(*sagresListing(commitments));
        t.main.appendRecord(std::vector<DbValue>(t.main.fieldDefs().size()));
        const QString error = load(commitments, c.body, t);
        EXPECT_TRUE(error.startsWith(QStringLiteral("Listagem de empenhos: "))) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("registro 2"))) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("campo %1").arg(QString::fromUtf8(c.member)))) << error.toStdString();
        EXPECT_FALSE(error.contains(QStringLiteral("Decimal"))) << error.toStdString();
        EXPECT_EQ(t.main.recordCount(), 1) << "the listing was changed by a failed load";
    }
}
