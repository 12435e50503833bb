// What every window shows of the program itself: its own icon (never the
// toolkit's logo) and, in a message box, its whole title.

#include "platform/gui/ProgramIcon.h"
#include "platform/gui/QtMessageService.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

// The application object gives every window the program's icon, at the
// sizes title bars and task bars ask for.
TEST(ProgramLook, EveryWindowShowsTheProgramsIcon)
{
    const QIcon icon = programIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 64})
        EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size)) << size;
    // The tile is the program's dark blue, not transparent nor the toolkit's green.
    const QImage image = icon.pixmap(64, 64).toImage();
    EXPECT_EQ(image.pixelColor(10, 32), QColor(0x1f, 0x4e, 0x79));
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), icon.cacheKey());
    QDialog dialog;
    EXPECT_EQ(dialog.windowIcon().cacheKey(), icon.cacheKey());
    QMessageBox box;
    EXPECT_EQ(box.windowIcon().cacheKey(), icon.cacheKey());
    const QByteArray dir = qgetenv("ZOBE_SHOT_DIR");
    if (!dir.isEmpty())
        for (int size : {16, 32, 128})
            icon.pixmap(size, size).save(QString::fromLocal8Bit(dir) + QStringLiteral("/icone-%1.png").arg(size));
}

// A box with a short message is still as wide as its title needs: the
// title is never cut to "TC…PB".
TEST(ProgramLook, AMessageBoxIsWideEnoughForItsTitle)
{
    for (const QString& title : {QStringLiteral("TCE-PB"), QStringLiteral("Layout em outro formato"),
                                 QStringLiteral("Relacionamento das Entidades Contábeis do Tribunal")}) {
        SCOPED_TRACE(title.toStdString());
        QMessageBox box;
        box.setWindowTitle(title);
        box.setText(QStringLiteral("OK"));
        box.addButton(QMessageBox::Ok);
        widenForTitle(box);
        box.show();
        QApplication::processEvents();
        EXPECT_GE(box.width(), titleFitWidth(title));
        const QByteArray dir = qgetenv("ZOBE_SHOT_DIR");
        if (!dir.isEmpty())
            box.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/caixa-%1.png").arg(title.size()));
        box.close();
    }
}
