#pragma once

class QApplication;
class TEvFocusColor;
class TEvXPStyle;

// The application's look: the flat style over every window, and the focus
// colour (money green) on the focused edit, memo, combo box or list. Both
// leave alone widgets whose property "tag" is 99. main() calls this once,
// after creating the application and before the first window.
struct LookAndFeel {
    TEvXPStyle* style = nullptr;          // owned by the application
    TEvFocusColor* focusColor = nullptr;  // child of the application
};

LookAndFeel installLookAndFeel(QApplication& app);
