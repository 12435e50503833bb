#pragma once

// The fonts a window is checked in (GUI tests only): the usual one, and a
// desktop font a third larger, as a desktop set to larger text gives, where
// widths chosen in pixels for one font cut texts.

#include <QApplication>
#include <QFont>
#include <vector>

struct DesktopFont {
    const char* name;
    QFont font;
};

inline std::vector<DesktopFont> desktopFonts()
{
    const QFont usual = QApplication::font();
    QFont larger = usual;
    larger.setPointSizeF(usual.pointSizeF() * 1.35);
    return {{"the usual font", usual}, {"a larger desktop font", larger}};
}

// The application's font for a scope; the one before comes back after it.
class ScopedApplicationFont {
public:
    explicit ScopedApplicationFont(const QFont& font) : m_before(QApplication::font()) { QApplication::setFont(font); }
    ~ScopedApplicationFont() { QApplication::setFont(m_before); }
    ScopedApplicationFont(const ScopedApplicationFont&) = delete;
    ScopedApplicationFont& operator=(const ScopedApplicationFont&) = delete;

private:
    QFont m_before;
};
