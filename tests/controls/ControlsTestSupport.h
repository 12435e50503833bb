#pragma once

#include <QApplication>
#include <QImage>
#include <QString>
#include <QTest>
#include <QWidget>

// Shows a top-level window and waits until it is the active one, so that
// focus moves inside it as it does for a user.
inline bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// Types text, sending characters outside ASCII as text events.
inline void typeText(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Types as a user does: each key goes to whatever has the focus then (the
// first key in a grid opens the cell's editor, the others go to it).
inline void typeHere(const QString& text)
{
    for (const QChar c : text)
        typeText(QApplication::focusWidget(), QString(c));
}

// Saves a grab of the widget when ZOBE_SCREENSHOTS names a folder (for
// looking at the controls by eye), and returns it as an image.
inline QImage grabImage(QWidget* w, const QString& name)
{
    const QImage image = w->grab().toImage();
    const QByteArray folder = qgetenv("ZOBE_SCREENSHOTS");
    if (!folder.isEmpty()) {
        // ZOBE_SCREENSHOTS_ZOOM=n also saves the picture n times larger.
        const int zoom = qEnvironmentVariableIntValue("ZOBE_SCREENSHOTS_ZOOM");
        const QImage saved = zoom > 1 ? image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                      : image;
        saved.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    return image;
}
