// The box a later start shows when a copy of the program is open already
// on another exercise: the folders it names are never broken at a "/".

#include "platform/gui/QtMessageService.h"
#include "platform/os/SingleInstance.h"
#include "shell/SecondStart.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

const QChar kJoiner(0x2060);

// A later start asking the copy that listens under `name` to come forward.
SecondStart::Notice laterStart(const QString& name, const QString& exercise, const QString& home)
{
    SingleInstance later(name);
    SingleInstance::Running running = SingleInstance::Running::None;
    // The running copy answers from this thread's event loop: ask from another.
    QThread* asker = QThread::create([&] { running = later.activateRunning(10000); });
    QEventLoop wait;
    QObject::connect(asker, &QThread::finished, &wait, &QEventLoop::quit);
    asker->start();
    wait.exec();
    delete asker;
    return SecondStart::notice(running, later, exercise, home);
}

// The lines the label breaks its text into, as it lays it out, with the
// word joiners taken out.
QStringList labelLines(const QLabel& label)
{
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        lines << label.text().mid(line.textStart(), line.textLength()).remove(kJoiner);
    }
    layout.endLayout();
    return lines;
}

} // namespace

TEST(SecondStartBox, NamesEachFolderWholeOnOneLine)
{
    const QString name = QStringLiteral("zobetcepb-test-second-%1").arg(::getpid());
    const QString itsHome = QStringLiteral("/home/contador/Documentos/Contabilidade/Prefeitura/SAGRES-2026/");
    const QString ourHome = QStringLiteral("/home/contador/Documentos/Contabilidade/Prefeitura/SAGRES-2025/");
    SingleInstance first(name);
    first.setIdentity(QStringLiteral("2026"), itsHome);
    ASSERT_TRUE(first.listen());

    const SecondStart::Notice notice = laterStart(name, QStringLiteral("2025"), ourHome);
    ASSERT_TRUE(notice.box);
    // stderr's text names the folders as they are.
    EXPECT_TRUE(notice.text.contains(itsHome));
    EXPECT_TRUE(notice.text.contains(ourHome));
    EXPECT_FALSE(notice.text.contains(kJoiner));
    // The box's text is the same words, and no line may break inside a
    // folder's path.
    EXPECT_EQ(QString(notice.boxText).remove(kJoiner), notice.text);
    for (const QString& home : {itsHome, ourHome}) {
        const QString whole = SecondStart::unbroken(home);
        const qsizetype at = notice.boxText.indexOf(whole);
        ASSERT_GE(at, 0) << home.toStdString();
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, notice.boxText);
        for (qsizetype p = at + 1; p < at + whole.size(); ++p) {
            breaks.setPosition(p);
            EXPECT_FALSE(breaks.isAtBoundary()) << "a line may break at " << p << " in " << home.toStdString();
        }
    }

    // The real box, as a start shows it: each folder whole on one line.
    QStringList lines;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_TRUE(box);
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_TRUE(label);
        lines = labelLines(*label);
        box->close();
    });
    QtMessageService().information(notice.boxText);
    ASSERT_GT(lines.size(), 1) << "the text is long enough to be wrapped";
    for (const QString& home : {itsHome, ourHome}) {
        bool whole = false;
        for (const QString& line : std::as_const(lines))
            whole = whole || line.contains(home);
        EXPECT_TRUE(whole) << home.toStdString() << " broken over: " << lines.join(u'|').toStdString();
    }
}
