#include "controls/LookAndFeel.h"

#include "controls/FlatPainters.h"
#include "controls/TEvFocusColor.h"
#include "controls/TEvXPStyle.h"

#include <QApplication>

LookAndFeel installLookAndFeel(QApplication& app)
{
    constexpr int skipTag = 99;
    LookAndFeel lf;
    lf.style = new TEvXPStyle();
    lf.style->setSkipTag(skipTag);
    QApplication::setStyle(lf.style);

    lf.focusColor = new TEvFocusColor(&app);
    lf.focusColor->setColor(FlatPainters::bgr(0xC0DCC0)); // money green
    lf.focusColor->setChangeFont(false);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    lf.focusColor->setFont(font);
    lf.focusColor->setSkipTag(skipTag);
    return lf;
}
