// The recipe for the next layout year (docs/generation-writer-frame.md,
// "Adding the next layout year"), proved on the year after the last: this
// program alone adds it at run time as the recipe's first two steps add it
// in the source, a copy of the last year's layout table with its own year,
// caption and title (addNextLayoutYear), and nothing else. Every year table
// whose row reaches kLastLayoutYear must then cover it by itself: the
// writers are registered for it, and the demo exercise moved to it writes
// the files the demo of the last year writes, with the same records but
// for the year, each bidding number made by the rule of the new year.

#include "fixtures/ExerciseFixture.h"
#include "generation/ErrorLog.h"
#include "generation/GeneratorDataModule.h"
#include "generation/GeneratorTestSupport.h"
#include "generation/WriterRegistry.h"
#include "generation/layouts/LayoutTable.h"
#include "shell/LayoutYears.h"
#include "shell/MenuRules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

constexpr int kNextYear = kLastLayoutYear + 1;

// The next year as the recipe's steps 1 and 2 make it: the last year's
// table with the year's own year, window caption and title. Once per
// program, before the writers are registered.
void addTheNextYear()
{
    static const bool added = [] {
        LayoutTable next = *layoutForYear(kLastLayoutYear);
        next.year = kNextYear;
        next.windowCaption = QStringLiteral("frmGeraArquivoTXT_%1").arg(kNextYear);
        QString spaced;
        for (QChar c : QString::number(kNextYear))
            spaced += QStringLiteral(" ") + c;
        next.designTitle = QStringLiteral("S A G R E S  - ") + spaced;
        addNextLayoutYear(next);
        registerAllWriters();
        return true;
    }();
    (void)added;
}

// One month of the demo exercise of a year, every file of its layout
// ticked: what each file holds (its records, by name; a file not written
// is absent) and the error rows, as "TIPO ID: ERRO".
struct DemoMonth {
    std::map<QString, QStringList> files;
    QStringList errors;
};

DemoMonth marchOfTheDemo(int year)
{
    QTemporaryDir root;
    ExerciseFixture fx(year, root.path());
    fx.seedDemo();
    auto dm = createGeneratorDataModule(year, fx.host());
    dm->setCodeTablesFolder(fx.tablesFolder());
    QTemporaryDir out;
    gentest::RunSetup setup;
    setup.folder = out.path() + u'/';
    gentest::prepareRun(*dm, gentest::month(setup, year, 3));
    std::set<int> boxes;
    for (int b = 0; b < dm->layout().boxCount(); ++b)
        if (!dm->layout().box(b)->writer.isEmpty())
            boxes.insert(b);
    dm->resetErrorLog();
    EXPECT_EQ(dm->runWriters(boxes), GeneratorDataModule::RunOutcome::Finished);
    DemoMonth month;
    for (int b : boxes) {
        const QString name = dm->layout().box(b)->fileName;
        const QString path = dm->vars().wCaminhoPrefixo + name;
        if (QFile::exists(path))
            month.files[name] = gentest::crlfRecordsOf(gentest::fileBytes(path));
    }
    for (const ErrorLogRow& r : dm->errorLog().rows())
        month.errors << r.tipo.trimmed() + u' ' + r.id.trimmed() + QStringLiteral(": ") + r.erro.trimmed();
    fx.closeConnections();
    return month;
}

// Whether a text of the next year's demo says what the same text of the
// last year's demo says, one year on: the demo's dates and years are the
// exercise's and the years before it, so each year written in it (four
// digits, alone or in a date) is one more, and every other character is the
// same. A number made of a year (a bidding's) is one year on as a whole, or
// it is not the same number.
bool isOneYearOn(const QString& last, const QString& next)
{
    if (last.size() != next.size())
        return false;
    auto yearAt = [](const QString& text, qsizetype at) {
        bool ok = false;
        const int y = text.mid(at, 4).toInt(&ok);
        return ok && text.mid(at, 4).size() == 4 && y >= 2000 && y < 2100 ? y : 0;
    };
    for (qsizetype i = 0; i < last.size();) {
        if (last[i] == next[i]) {
            ++i;
            continue;
        }
        bool year = false;
        for (qsizetype s = std::max<qsizetype>(0, i - 3); s <= i && !year; ++s) {
            const int y = yearAt(last, s);
            if (y != 0 && yearAt(next, s) == y + 1 && last.mid(s, i - s) == next.mid(s, i - s)) {
                i = s + 4;
                year = true;
            }
        }
        if (!year)
            return false;
    }
    return true;
}

void expectOneYearOn(const QStringList& last, const QStringList& next)
{
    ASSERT_EQ(next.size(), last.size());
    for (qsizetype i = 0; i < last.size(); ++i)
        EXPECT_TRUE(isOneYearOn(last[i], next[i])) << "\n  " << last[i].toStdString() << "\n  "
                                                   << next[i].toStdString();
}

TEST(NextLayoutYear, IsALayoutYearWithEveryWriterOfTheLast)
{
    addTheNextYear();
    EXPECT_EQ(lastLayoutYear(), kNextYear);
    EXPECT_TRUE(isLayoutYear(kNextYear));
    EXPECT_FALSE(isLayoutYear(kNextYear + 1));
    EXPECT_EQ(layoutYears().back(), kNextYear);
    EXPECT_TRUE(MenuRules::generatorAvailable(kNextYear));
    const LayoutTable* next = layoutForYear(kNextYear);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->year, kNextYear);
    EXPECT_EQ(next->windowCaption, QStringLiteral("frmGeraArquivoTXT_%1").arg(kNextYear));
    // Every writer of the last year writes the next one, and no other.
    EXPECT_EQ(WriterRegistry::instance().writers(kNextYear), WriterRegistry::instance().writers(kLastLayoutYear));
    for (int b = 0; b < next->boxCount(); ++b) {
        const FileBox& box = *next->box(b);
        SCOPED_TRACE(box.caption.toStdString());
        if (!box.writer.isEmpty()) {
            EXPECT_TRUE(WriterRegistry::instance().contains(kNextYear, box.writer));
        }
    }
    // The year after it is no layout year: nothing was added for it.
    EXPECT_EQ(layoutForYear(kNextYear + 1), nullptr);
    EXPECT_TRUE(WriterRegistry::instance().writers(kNextYear + 1).empty());
    // A year out of turn is refused.
    LayoutTable later = *next;
    later.year = kNextYear + 2;
    EXPECT_THROW(addNextLayoutYear(later), std::logic_error);
}

// March of the demo moved to the next year writes what March of the demo
// of the last year writes, record by record one year on, and the same
// error rows: nothing in the program keeps a year of its own
// where the recipe says a table reaches the last one.
TEST(NextLayoutYear, TheDemoWritesTheLastYearsFilesForItsOwnYear)
{
    addTheNextYear();
    const DemoMonth last = marchOfTheDemo(kLastLayoutYear);
    const DemoMonth next = marchOfTheDemo(kNextYear);
    ASSERT_GT(last.files.size(), 40u);
    QStringList lastNames, nextNames;
    for (const auto& [name, records] : last.files)
        lastNames << name;
    for (const auto& [name, records] : next.files)
        nextNames << name;
    EXPECT_EQ(nextNames, lastNames);
    for (const auto& [name, records] : next.files) {
        SCOPED_TRACE(name.toStdString());
        const auto theLast = last.files.find(name);
        if (theLast != last.files.end())
            expectOneYearOn(theLast->second, records);
    }
    {
        SCOPED_TRACE("error rows");
        expectOneYearOn(last.errors, next.errors);
    }

    // The demo's purchasing bid 00012/<year> ends in a layout year of the
    // run: its number is sent as it stands, never followed by the process
    // year as a number of another year would be.
    const QString bid = QStringLiteral("00012%1").arg(kNextYear);
    for (const char* file : {"RelacionamentoEmpenhoLicitacao.txt", "Empenhos.txt"}) {
        SCOPED_TRACE(file);
        const auto f = next.files.find(QString::fromLatin1(file));
        if (f == next.files.end())
            continue;
        EXPECT_FALSE(f->second.filter(bid).isEmpty());
    }
    ASSERT_TRUE(next.files.count(QStringLiteral("RelacionamentoEmpenhoLicitacao.txt")));
}

} // namespace
