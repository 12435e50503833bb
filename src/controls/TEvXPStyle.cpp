/*
 * A proxy style that paints buttons, edits, combo and spin boxes, tabs, headers, progress bars and
 * menus itself and leaves the rest to the base style. The measuring and drawing overrides ask
 * styled() first and pass the widget on if it says no; the helpers they call rely on that.
 * Measuring and painting are tied together: pixelMetric(), subControlRect() and sizeFromContents()
 * reserve the pixels that the painting code fills, so a change to one side needs the other.
 * Colours come from one table shared by all instances, loaded on first use and changed by name.
 */
#include "controls/TEvXPStyle.h"

#include "controls/FlatPainters.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>

using namespace FlatPainters;

namespace {

struct ColorEntry {
    const char* name;
    unsigned start; // 0x00BBGGRR
};

// Entries must stand in the order of ColorId, since color() and colorName() use the id as an
// index. Leaving one out would shift the later colours, and the last slot would hold a null name
// and a zero value.
const ColorEntry kColorTable[TEvXPStyle::ColorCount] = {
    {"clEditBorder", 0xC39D75},
    {"clBtnFaceShadow", 0xDBE3E3},
    {"clBtnFaceLight", 0xEEF4F4},
    {"clBtnBorder", 0x743C00},
    {"clBtnGrayText", 0x92A1A1},
    {"clBtnFaceSilver", 0xDFCCCD},
    {"clCheckBorder", 0x80511C},
    {"clCheckMark", 0x21A121},
    {"clCheckMarkGrayed", 0x72C173},
    {"clGroupBoxBorder", 0x99A8AC},
    {"clGroupBoxTitle", 0xA64D28},
    {"clProgressBorder", 0x686868},
    {"clProgressBackground", 0xFFFFFF},
    {"clProgressBar", 0x0BAB16},
    {"clArrowBtnBorder", 0xE7B9A5},
    {"clArrowBtnBorderShadow", 0xD99285},
    {"clArrowBtnBorderDisable", 0xDBE5E5},
    {"clArrowBtnFace", 0xFBD3C1},
    {"clArrowBtnFaceLight", 0xFEEAD2},
    {"clArrowBtnFaceShadow", 0xF2AC93},
    {"clArrowBtnFaceDisable", 0xE6EDED},
    {"clArrow", 0x85644D},
    {"clArrowDisable", 0xC2C9C9},
    {"clPageControlBorder", 0x9C9B91},
    {"clPageControlFace", 0xF6F7F8},
    {"clPageControlTabBorder", 0xB4A791},
    {"clStatusBarBorder", 0x859395},
    {"clGridHeaderFace", 0xD9E5E7},
    {"clGridHeaderBorder", 0xA7B1B3},
    {"clGridHeaderSelected", 0x0097E5},
};

QColor g_colors[TEvXPStyle::ColorCount];
bool g_colorsReady = false;

// Loads the starting values once. color() and changeColor() call it before they touch g_colors, so
// a colour set by name is not overwritten by a later first load.
void ensureColors()
{
    if (g_colorsReady)
        return;
    for (int i = 0; i < TEvXPStyle::ColorCount; ++i)
        g_colors[i] = bgr(kColorTable[i].start);
    g_colorsReady = true;
}

QColor C(TEvXPStyle::ColorId id)
{
    return TEvXPStyle::color(id);
}

// The background of the control's parent (the corners of rounded faces show it).
QColor parentBack(const QStyleOption* opt, const QWidget* w)
{
    if (w && w->parentWidget())
        return w->parentWidget()->palette().color(QPalette::Window);
    return opt->palette.color(QPalette::Window);
}

bool enabledIn(const QStyleOption* opt)
{
    return opt->state & QStyle::State_Enabled;
}

bool hotIn(const QStyleOption* opt)
{
    return (opt->state & QStyle::State_MouseOver) && enabledIn(opt);
}

// Each pixel of a disabled menu picture becomes grey: the average of its
// red, green and blue plus 20, at most 246.
QPixmap greyed(const QPixmap& source)
{
    // This format keeps colour and alpha apart; in a premultiplied one, half-transparent pixels
    // would already be scaled down and come out too dark.
    QImage img = source.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = line[x];
            // For red 90, green 100 and blue 110 the average is 100 and the result 120; white
            // would give 275 and is cut to 246. Alpha is kept, so the picture's outline stays.
            const int g = qMin(246, (qRed(px) + qGreen(px) + qBlue(px)) / 3 + 20);
            line[x] = qRgba(g, g, g, qAlpha(px));
        }
    }
    return QPixmap::fromImage(img);
}

} // namespace

// A null base falls back to Fusion, and the proxy style takes ownership of the base it is given.
// m_styled starts equal to m_active, so a style built active skips the widget refresh in
// setActive().
TEvXPStyle::TEvXPStyle(QStyle* base, bool active)
    : QProxyStyle(base ? base : QStyleFactory::create(QStringLiteral("Fusion")))
    , m_active(active)
    , m_styled(active)
{
    ensureColors();
}

QColor TEvXPStyle::color(ColorId id)
{
    ensureColors();
    return g_colors[id];
}

QString TEvXPStyle::colorName(ColorId id)
{
    return QString::fromLatin1(kColorTable[id].name);
}

// The name is compared exactly, case included, and an unknown one is ignored. Nothing is repainted
// here; widgets show the new colour when they next paint.
void TEvXPStyle::changeColor(const QString& id, const QColor& value)
{
    ensureColors();
    for (int i = 0; i < ColorCount; ++i) {
        if (id == QLatin1String(kColorTable[i].name)) {
            g_colors[i] = value;
            return;
        }
    }
}

void TEvXPStyle::resetColors()
{
    // Clearing the flag is what makes ensureColors() copy the table again, dropping the changes
    // made by name.
    g_colorsReady = false;
    ensureColors();
}

// Switching on for the first time a style that was built inactive has to refresh the widgets that
// already exist. After that m_styled stays set, and further calls only store the flag.
void TEvXPStyle::setActive(bool on)
{
    m_active = on;
    if (!on || m_styled)
        return;
    m_styled = true;
    for (QWidget* w : QApplication::allWidgets()) {
        // The event lets a widget work out its sizes again, since the metrics here can differ from
        // the base style's; a repaint alone would leave old layouts. It is sent, not posted, so an
        // object on the stack is enough.
        QEvent change(QEvent::StyleChange);
        QApplication::sendEvent(w, &change);
        w->update();
    }
}

// A tag set on a container covers everything inside it, because the search climbs from the widget
// through its parents. A skip tag of 0 means that nothing is skipped.
bool TEvXPStyle::isSkipped(const QWidget* w) const
{
    if (m_skipTag == 0)
        return false;
    for (const QWidget* x = w; x; x = x->parentWidget()) {
        const QVariant tag = x->property("tag");
        if (tag.isValid() && tag.toInt() == m_skipTag)
            return true;
    }
    return false;
}

void TEvXPStyle::polish(QWidget* w)
{
    QProxyStyle::polish(w);
    // With this attribute Qt repaints the widget when the mouse enters or leaves; without it the
    // hot look would appear or vanish late.
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)
        || qobject_cast<QTabBar*>(w) || qobject_cast<QHeaderView*>(w) || qobject_cast<QGroupBox*>(w))
        w->setAttribute(Qt::WA_Hover, true);
}

// These numbers have to agree with the painting: drawCheckBox() uses a 13 pixel square,
// drawRadio() a 14 pixel one, and drawEditBorder() covers two pixels on each side.
int TEvXPStyle::pixelMetric(PixelMetric m, const QStyleOption* opt, const QWidget* w) const
{
    if (styled(w)) {
        switch (m) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return 13;
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return 14;
        case PM_ComboBoxFrameWidth:
        case PM_SpinBoxFrameWidth:
            return 2;
        case PM_DefaultFrameWidth:
            if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w))
                return 2;
            break;
        default:
            break;
        }
    }
    return QProxyStyle::pixelMetric(m, opt, w);
}

namespace {
// A combo box's face: a frame of two pixels, the arrow button inside it on
// the right, and the text field between them with a pixel on each side.
constexpr int kComboFrame = 2;
constexpr int kComboThumb = 17;
// A menu item: the picture column, and the caption's margin on each side.
constexpr int kMenuPicture = 24;
constexpr int kMenuTextMargin = 6;
} // namespace

// An item 200 pixels wide at left 0 gives text from 30 to 193: 24 for the picture column and 6 of
// margin at either end.
QRect TEvXPStyle::menuItemTextRect(const QRect& item)
{
    return QRect(item.left() + kMenuPicture, item.top(), item.width() - kMenuPicture, item.height())
        .adjusted(kMenuTextMargin, 0, -kMenuTextMargin, 0);
}

QRect TEvXPStyle::subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                                 const QWidget* w) const
{
    if (styled(w) && cc == CC_ComboBox && sc == SC_ComboBoxListBoxPopup) {
        // The list opens at least as wide as its widest item as this style
        // draws it (items, their view's frame and the list's own frame),
        // however narrow the box itself is.
        QRect r = QProxyStyle::subControlRect(cc, opt, sc, w);
        const auto* combo = qobject_cast<const QComboBox*>(w);
        if (combo && combo->view()) {
            const QAbstractItemView* view = combo->view();
            // The column hint covers the items alone, so the frames and margins around them are
            // added one by one. A hint of 180 with a view frame of 1 makes 182 before the
            // container's own margins.
            int widest = view->sizeHintForColumn(combo->modelColumn());
            widest += view->frameWidth() * 2;
            if (const QWidget* box = view->parentWidget()) {
                const QMargins m = box->contentsMargins();
                widest += m.left() + m.right();
                if (box->layout()) {
                    const QMargins lm = box->layout()->contentsMargins();
                    widest += lm.left() + lm.right();
                }
            }
            if (widest > r.width())
                r.setWidth(widest);
        }
        return r;
    }
    // A box 100 by 22 at the origin has its inside from 2 to 97. The arrow takes 81 to 97 and the
    // edit field 3 to 79, which leaves one free pixel on each side of the field.
    if (styled(w) && cc == CC_ComboBox) {
        const QRect r = opt->rect;
        const QRect in = r.adjusted(kComboFrame, kComboFrame, -kComboFrame, -kComboFrame);
        const int thumb = kComboThumb;
        const QRect arrow(in.right() - thumb + 1, in.top(), thumb, in.height());
        switch (sc) {
        case SC_ComboBoxFrame:
            return r;
        case SC_ComboBoxArrow:
            return arrow;
        case SC_ComboBoxEditField:
            return QRect(in.left() + 1, in.top(), arrow.left() - in.left() - 2, in.height());
        default:
            break;
        }
    }
    // For a box 80 by 23 at the origin the inside is 76 by 19. The buttons take 62 to 77; the
    // upper one gets 9 rows and the lower one the remaining 10, so an odd height leaves no gap.
    // The field runs from 3 to 60.
    if (styled(w) && cc == CC_SpinBox) {
        const auto* sb = qstyleoption_cast<const QStyleOptionSpinBox*>(opt);
        const QRect r = opt->rect;
        const QRect in = r.adjusted(2, 2, -2, -2);
        const bool buttons = sb && sb->buttonSymbols != QAbstractSpinBox::NoButtons;
        const int bw = buttons ? 16 : 0;
        const int half = in.height() / 2;
        switch (sc) {
        case SC_SpinBoxFrame:
            return r;
        case SC_SpinBoxUp:
            return buttons ? QRect(in.right() - bw + 1, in.top(), bw, half) : QRect();
        case SC_SpinBoxDown:
            return buttons ? QRect(in.right() - bw + 1, in.top() + half, bw, in.height() - half) : QRect();
        case SC_SpinBoxEditField:
            return QRect(in.left() + 1, in.top(), in.width() - bw - 2, in.height());
        default:
            break;
        }
    }
    return QProxyStyle::subControlRect(cc, opt, sc, w);
}

QSize TEvXPStyle::sizeFromContents(ContentsType ct, const QStyleOption* opt, const QSize& size,
                                   const QWidget* w) const
{
    // The extras come to 26: a text of 74 pixels asks for a box of 100, in which subControlRect()
    // gives a 77 pixel field, three more than the text. The height is the base style's.
    if (styled(w) && ct == CT_ComboBox) {
        // The text field of subControlRect, which the label is drawn in a
        // pixel from each side of, and the frame and arrow around it.
        const int around = 2 * kComboFrame + 1 + 2 + kComboThumb + 2;
        const QSize base = QProxyStyle::sizeFromContents(ct, opt, size, w);
        int text = size.width();
        // A box sized to its items is given their ink's width; the label
        // needs their advance, which can be a pixel or two more.
        const auto* combo = qobject_cast<const QComboBox*>(w);
        // The policy excluded here asks for a width that does not depend on the items. Items with
        // an icon are not measured, as their text alone would leave out the icon.
        if (combo && combo->sizeAdjustPolicy() != QComboBox::AdjustToMinimumContentsLengthWithIcon)
            for (int i = 0; i < combo->count(); ++i)
                if (combo->itemIcon(i).isNull())
                    text = qMax(text, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
        return QSize(text + around, base.height());
    }
    if (styled(w) && ct == CT_MenuItem && (qobject_cast<const QMenu*>(w) || qobject_cast<const QComboBox*>(w))) {
        if (const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(opt)) {
            if (mi->menuItemType == QStyleOptionMenuItem::Separator)
                return QSize(size.width(), 7);
            const QFontMetrics fm(mi->font);
            // Caption and shortcut share one string with a tab between them: "Open", a tab and
            // "Ctrl+O" are split here. Without a tab the shortcut is empty.
            const QString caption = mi->text.section(QLatin1Char('\t'), 0, 0);
            const QString shortcut = mi->text.section(QLatin1Char('\t'), 1);
            // The caption in menuItemTextRect, and room for a sub-menu's arrow.
            int width = kMenuPicture + kMenuTextMargin + fm.horizontalAdvance(caption) + kMenuTextMargin + 20;
            // So far a caption of 80 pixels has 24 + 6 + 80 + 6 + 20 = 136. A shortcut of 50 adds
            // 74, its text and the gap before it, which makes 210.
            if (!shortcut.isEmpty())
                width += fm.horizontalAdvance(shortcut) + 24;
            return QSize(qMax(width, size.width()), qMax(fm.height() + 9, 22));
        }
    }
    return QProxyStyle::sizeFromContents(ct, opt, size, w);
}

// The inner line takes the field's own colour, so the eye sees a one-pixel border, while two
// pixels are used up as pixelMetric() promises.
void TEvXPStyle::drawEditBorder(QPainter* p, const QRect& r, const QColor& own) const
{
    outline(*p, r, C(clEditBorder));
    outline(*p, r.adjusted(1, 1, -1, -1), own);
}

// ---------------------------------------------------------------- primitives

void TEvXPStyle::drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const
{
    // Calls qualified with QProxyStyle go to the base style; an unqualified call with the same
    // arguments would come back to this function without end.
    if (!styled(w))
        return QProxyStyle::drawPrimitive(pe, opt, p, w);
    switch (pe) {
    case PE_PanelLineEdit: {
        const QColor base = opt->palette.color(QPalette::Base);
        const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(opt);
        // A line width of 0 marks an edit without a frame, such as the one inside a combo or spin
        // box, whose outer control draws the border. It gets only its fill.
        if (f && f->lineWidth > 0) {
            p->fillRect(opt->rect.adjusted(1, 1, -1, -1), base);
            drawEditBorder(p, opt->rect, base);
        } else {
            p->fillRect(opt->rect, base);
        }
        return;
    }
    case PE_FrameLineEdit:
        drawEditBorder(p, opt->rect, opt->palette.color(QPalette::Base));
        return;
    case PE_IndicatorCheckBox:
        drawCheckBox(opt, p);
        return;
    case PE_IndicatorRadioButton:
        drawRadio(opt, p);
        return;
    case PE_FrameTabWidget:
        p->fillRect(opt->rect, C(clPageControlFace));
        outline(*p, opt->rect, C(clPageControlBorder));
        return;
    // Handled with an empty body so that the base style adds no line under the tabs; the page
    // outline above already gives the edge.
    case PE_FrameTabBarBase:
        return;
    case PE_PanelStatusBar: {
        const QColor bar = opt->palette.color(QPalette::Window);
        const QRect r = opt->rect;
        p->fillRect(r, bar);
        p->save();
        p->setPen(blendColor(C(clStatusBarBorder), bar, 0));
        p->drawLine(r.left(), r.top(), r.right(), r.top());
        p->setPen(blendColor(C(clStatusBarBorder), bar, 38));
        p->drawLine(r.left(), r.top() + 1, r.right(), r.top() + 1);
        p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p->setPen(blendColor(C(clStatusBarBorder), bar, 76));
        p->drawLine(r.left(), r.top() + 2, r.right(), r.top() + 2);
        p->drawLine(r.left(), r.bottom() - 1, r.right(), r.bottom() - 1);
        p->restore();
        return;
    }
    case PE_FrameStatusBarItem: {
        // A sunken separator after each item.
        const QColor bar = opt->palette.color(QPalette::Window);
        const QRect r = opt->rect;
        // Starts one pixel past the item's right edge, so it lies outside the item. An item 20
        // high gets 16 rows; below 4 the height stops at 0 and does not go negative.
        const QRect sep(r.right() + 1, r.top() + 2, 2, qMax(0, r.height() - 4));
        frame3D(*p, sep, blendColor(C(clStatusBarBorder), bar, 50), clWindow);
        return;
    }
    case PE_IndicatorHeaderArrow:
        if (const auto* h = qstyleoption_cast<const QStyleOptionHeader*>(opt)) {
            drawSortArrow(*p, opt->rect, h->sortIndicator == QStyleOptionHeader::SortDown ? Down : Up,
                          bgr(0xC9A164));
            return;
        }
        break;
    case PE_PanelMenu:
    case PE_FrameMenu:
        // Widgets that are not a QMenu go to the base style; with no widget a menu is assumed.
        // PE_FrameMenu gets the outline alone, so what is already painted inside stays.
        if (qobject_cast<const QMenu*>(w) || !w) {
            if (pe == PE_PanelMenu)
                p->fillRect(opt->rect, clWindow);
            outline(*p, opt->rect, QColor(0x97, 0x97, 0x97));
            return;
        }
        break;
    case PE_PanelMenuBar:
        p->fillRect(opt->rect, clWindow);
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(pe, opt, p, w);
}

void TEvXPStyle::drawCheckBox(const QStyleOption* opt, QPainter* p) const
{
    const bool enabled = enabledIn(opt);
    const bool hot = hotIn(opt);
    const bool pressed = opt->state & State_Sunken;
    // Centred in height only: in a rectangle 20 high the 13 pixel box starts 3 rows down. A wider
    // rectangle leaves the box at the left.
    const QRect box(opt->rect.left(), opt->rect.top() + (opt->rect.height() - 13) / 2, 13, 13);
    const QColor face = !enabled ? clWindow : pressed ? C(clBtnFaceShadow) : C(clBtnFaceLight);
    p->fillRect(box, face);
    outline(*p, box, enabled ? C(clCheckBorder) : clBtnShadow);
    const QRect in = box.adjusted(1, 1, -1, -1);
    // Hover wins over pressed for the inner frame, while the face colour still shows the press; a
    // pressed box that is not hot has no inner frame.
    if (enabled) {
        if (hot)
            framePair(*p, in, HotSet);
        else if (!pressed)
            framePair(*p, in, SunkenSet);
    }
    if (opt->state & State_NoChange)
        p->fillRect(in.adjusted(2, 2, -2, -2), hot ? C(clCheckMark) : C(clCheckMarkGrayed));
    else if (opt->state & State_On)
        drawCheckMark(*p, in, enabled ? bgr(0x21A121) : clBtnShadow);
}

void TEvXPStyle::drawRadio(const QStyleOption* opt, QPainter* p) const
{
    const bool enabled = enabledIn(opt);
    const bool hot = hotIn(opt);
    const bool pressed = opt->state & State_Sunken;
    const QRect r(opt->rect.left(), opt->rect.top() + (opt->rect.height() - 14) / 2, 14, 14);
    // The half-pixel shift and the width of 12 put the one-pixel pen exactly on pixels 0 to 12; on
    // whole coordinates antialiasing would smear the line over two pixels.
    const QRectF circle = QRectF(r).adjusted(0.5, 0.5, -1.5, -1.5);
    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    p->setPen(enabled ? bgr(0x815421) : clBtnShadow);
    p->setBrush(!enabled ? clWindow : pressed ? C(clBtnFaceShadow) : C(clBtnFaceLight));
    p->drawEllipse(circle);
    // The circle has a radius of 6 and its border reaches in to 5.5. The ring, radius 4.5 and two
    // wide, covers 3.5 to 5.5 and so touches the border without hiding it.
    if (hot) {
        p->setPen(QPen(bgr(HotSet[3]), 2));
        p->setBrush(Qt::NoBrush);
        p->drawEllipse(circle.adjusted(1.5, 1.5, -1.5, -1.5));
    }
    if (opt->state & State_On) {
        p->setPen(Qt::NoPen);
        p->setBrush(enabled ? bgr(0x21A121) : clBtnShadow);
        p->drawEllipse(circle.center(), 2.6, 2.6);
    }
    p->restore();
}

// ---------------------------------------------------------------- controls

void TEvXPStyle::drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p, const QWidget* w) const
{
    if (!styled(w))
        return QProxyStyle::drawControl(ce, opt, p, w);
    switch (ce) {
    case CE_PushButton:
        // Face, label and focus rectangle are all drawn here, because taking over CE_PushButton
        // means the base style no longer draws those parts. Flat buttons break out to the base
        // style.
        if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(opt)) {
            if (b->features & QStyleOptionButton::Flat)
                break;
            drawPushButton(opt, p, w);
            QStyleOptionButton label(*b);
            label.rect = subElementRect(SE_PushButtonContents, b, w);
            if (!enabledIn(opt))
                label.palette.setColor(QPalette::ButtonText, C(clBtnGrayText));
            QProxyStyle::drawControl(CE_PushButtonLabel, &label, p, w);
            if (opt->state & State_HasFocus) {
                QStyleOptionFocusRect focus;
                focus.QStyleOption::operator=(*opt);
                focus.rect = opt->rect.adjusted(3, 3, -3, -3);
                QProxyStyle::drawPrimitive(PE_FrameFocusRect, &focus, p, w);
            }
            return;
        }
        break;
    case CE_PushButtonBevel:
        if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(opt);
            b && !(b->features & QStyleOptionButton::Flat)) {
            drawPushButton(opt, p, w);
            return;
        }
        break;
    case CE_ShapedFrame:
        if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(opt);
            f && qobject_cast<const QAbstractScrollArea*>(w) && f->frameShape != QFrame::NoFrame
            && f->frameShape != QFrame::HLine && f->frameShape != QFrame::VLine) {
            drawEditBorder(p, opt->rect, opt->palette.color(QPalette::Base));
            return;
        }
        break;
    case CE_ProgressBarGroove: {
        const QColor back = parentBack(opt, w);
        const QRect r = opt->rect;
        outline(*p, r, back);
        roundRect(*p, r, 4, C(clProgressBorder), C(clProgressBackground));
        framePair(*p, r.adjusted(1, 1, -1, -1), SunkenSet);
        roundCorners(*p, r, C(clProgressBorder), back);
        return;
    }
    case CE_ProgressBarContents:
        if (const auto* pb = qstyleoption_cast<const QStyleOptionProgressBar*>(opt)) {
            const bool horizontal = pb->state & State_Horizontal;
            // A bar without a range (maximum not above minimum) would divide by zero below; it and
            // vertical bars go to the base style.
            if (pb->maximum <= pb->minimum || !horizontal)
                break;
            const QRect area = pb->rect.adjusted(3, 3, -3, -3);
            const qint64 span = qint64(pb->maximum) - pb->minimum;
            // Clamped to the range, and worked in 64 bits so that neither a wide range nor the
            // product can overflow. With an area of 194, minimum 0, maximum 200 and progress 50
            // the bar is 194 * 50 / 200 = 48 pixels.
            const qint64 done = qBound<qint64>(0, qint64(pb->progress) - pb->minimum, span);
            const int width = int(area.width() * done / span);
            if (width > 0) {
                QRect bar(area.left(), area.top(), width, area.height());
                if (pb->invertedAppearance)
                    bar.moveRight(area.right());
                p->fillRect(bar, C(clProgressBar));
            }
            return;
        }
        break;
    case CE_TabBarTabShape:
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(opt);
            tab && (tab->shape == QTabBar::RoundedNorth || tab->shape == QTabBar::TriangularNorth)) {
            drawTab(opt, p, w);
            return;
        }
        break;
    case CE_HeaderSection:
        drawHeader(opt, p, w);
        return;
    case CE_HeaderEmptyArea:
        if (opt->rect.width() > 2)
            drawHeaderSection(*p, opt->rect, C(clGridHeaderFace), false, false, false, true);
        else
            p->fillRect(opt->rect, C(clGridHeaderFace));
        return;
    case CE_SizeGrip: {
        const QColor bar = opt->palette.color(QPalette::Window);
        const int right = opt->rect.right() + 1;
        const int bottom = opt->rect.bottom() + 1;
        // Builds a triangle of dots: three in the lowest row (n = 3, y = bottom - 3), two at
        // bottom - 7, one at bottom - 11, lined up on the right in steps of 4. Each is a pair of
        // squares, the second shifted one pixel up and left over the first.
        for (int n = 3; n >= 1; --n) {
            for (int k = 1; k <= n; ++k) {
                const int x = right - 4 * k + 1;
                const int y = bottom + 4 * n - 15;
                p->fillRect(QRect(x, y, 2, 2), clWindow);
                p->fillRect(QRect(x - 1, y - 1, 2, 2), blendColor(C(clStatusBarBorder), bar, 50));
            }
        }
        return;
    }
    case CE_MenuItem:
        drawMenuItem(opt, p, w);
        return;
    case CE_MenuBarItem:
        drawMenuBarItem(opt, p, w);
        return;
    case CE_MenuBarEmptyArea:
    case CE_MenuEmptyArea:
        p->fillRect(opt->rect, clWindow);
        return;
    default:
        break;
    }
    QProxyStyle::drawControl(ce, opt, p, w);
}

void TEvXPStyle::drawPushButton(const QStyleOption* opt, QPainter* p, const QWidget* w) const
{
    const auto* b = qstyleoption_cast<const QStyleOptionButton*>(opt);
    const QRect r = opt->rect;
    const QColor back = parentBack(opt, w);
    const bool hot = hotIn(opt);
    const bool pressed = opt->state & (State_Sunken | State_On);
    outline(*p, r, back);
    // The gradient covers the lower part only. At a height of 24 it starts at row 6, or at row 12
    // when hot and not pressed; the rows above keep the solid fill.
    const int gradientTop = (hot && !pressed) ? r.height() / 2 : r.height() / 4;
    const QRect g(r.left(), r.top() + gradientTop, r.width(), r.height() - gradientTop);
    if (pressed) {
        p->fillRect(r, C(clBtnFaceSilver));
        gradientFill(*p, g, GradientVertical, C(clBtnFaceSilver), QColor(0xFF, 0xFF, 0xFF));
    } else {
        p->fillRect(r, QColor(0xFF, 0xFF, 0xFF));
        gradientFill(*p, g, GradientVertical, C(clBtnFaceLight), C(clBtnFaceSilver));
    }
    roundRect(*p, r, 4, C(clBtnBorder), QColor());
    const QRect in = r.adjusted(1, 1, -1, -1);
    if (!pressed && enabledIn(opt)) {
        // The default button gives up its mark while a push button has the focus, so that two
        // buttons do not carry the frame at once; the focused one gets it from State_HasFocus.
        const bool isDefault = b && (b->features & QStyleOptionButton::DefaultButton)
            && !qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (hot)
            framePair(*p, in, HotSet);
        else if ((opt->state & State_HasFocus) || isDefault)
            framePair(*p, in, FocusSet);
    }
    // Must be last: the square fills above also covered the four corners, which have to show the
    // parent's colour.
    roundCorners(*p, r, C(clBtnBorder), back);
}

// ---------------------------------------------------------------- complex controls

void TEvXPStyle::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                                    const QWidget* w) const
{
    if (!styled(w))
        return QProxyStyle::drawComplexControl(cc, opt, p, w);
    switch (cc) {
    case CC_ComboBox:
        drawComboBox(opt, p, w);
        return;
    case CC_SpinBox:
        drawSpinBox(opt, p, w);
        return;
    case CC_ToolButton:
        drawToolButton(opt, p, w);
        return;
    case CC_GroupBox:
        // The cast is checked here because drawGroupBox() uses its own result without a test. Flat
        // boxes go to the base style.
        if (const auto* gb = qstyleoption_cast<const QStyleOptionGroupBox*>(opt);
            gb && !(gb->features & QStyleOptionFrame::Flat)) {
            drawGroupBox(opt, p, w);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawComplexControl(cc, opt, p, w);
}

void TEvXPStyle::drawComboBox(const QStyleOptionComplex* opt, QPainter* p, const QWidget* w) const
{
    const auto* cb = qstyleoption_cast<const QStyleOptionComboBox*>(opt);
    const QRect r = opt->rect;
    const QColor base = opt->palette.color(QPalette::Base);
    p->fillRect(r.adjusted(1, 1, -1, -1), base);
    drawEditBorder(p, r, base);
    if (!cb || !(opt->subControls & SC_ComboBoxArrow))
        return;
    const QRect button = subControlRect(CC_ComboBox, opt, SC_ComboBoxArrow, w);
    bool hot = hotIn(opt);
    // State_MouseOver speaks for the whole widget. In an editable box the text field is a place to
    // type, so only a cursor over the arrow makes the arrow hot; otherwise the whole box does.
    if (hot && cb->editable && w)
        hot = button.contains(w->mapFromGlobal(QCursor::pos()));
    const bool pressed = opt->state & State_Sunken;
    drawArrowButton(*p, button, enabledIn(opt), hot, pressed, Down, 1);
}

void TEvXPStyle::drawSpinBox(const QStyleOptionComplex* opt, QPainter* p, const QWidget* w) const
{
    const auto* sb = qstyleoption_cast<const QStyleOptionSpinBox*>(opt);
    const QRect r = opt->rect;
    const QColor base = opt->palette.color(QPalette::Base);
    p->fillRect(r.adjusted(1, 1, -1, -1), base);
    if (!sb || sb->frame)
        drawEditBorder(p, r, base);
    if (!sb || sb->buttonSymbols == QAbstractSpinBox::NoButtons)
        return;
    const bool enabled = enabledIn(opt);
    const bool sunken = opt->state & State_Sunken;
    struct Half {
        SubControl sc;
        QAbstractSpinBox::StepEnabledFlag step;
        Direction dir;
    };
    for (const Half& h : {Half{SC_SpinBoxUp, QAbstractSpinBox::StepUpEnabled, Up},
                          Half{SC_SpinBoxDown, QAbstractSpinBox::StepDownEnabled, Down}}) {
        const QRect rect = subControlRect(CC_SpinBox, opt, h.sc, w);
        // activeSubControls names the part in use, so only that button looks hot or pressed. At
        // the maximum, without wrapping, StepUpEnabled is missing and the upper arrow is drawn
        // disabled while the lower one is not.
        const bool on = opt->activeSubControls & h.sc;
        drawArrowButton(*p, rect, enabled && (sb->stepEnabled & h.step), hotIn(opt) && on, sunken && on, h.dir, 0);
    }
}

void TEvXPStyle::drawToolButton(const QStyleOptionComplex* opt, QPainter* p, const QWidget* w) const
{
    const auto* tb = qstyleoption_cast<const QStyleOptionToolButton*>(opt);
    if (!tb)
        return QProxyStyle::drawComplexControl(CC_ToolButton, opt, p, w);
    const bool enabled = enabledIn(opt);
    const bool hot = hotIn(opt);
    const bool pressed = opt->state & State_Sunken;
    const bool down = opt->state & State_On;
    const bool flat = opt->state & State_AutoRaise;
    drawButtonFace(*p, opt->rect, hot, pressed, down, enabled, flat, parentBack(opt, w));
    QStyleOptionToolButton label(*tb);
    label.rect = opt->rect.adjusted(3, 3, -3, -3);
    if (!enabled)
        label.palette.setColor(QPalette::ButtonText, C(clBtnGrayText));
    // Moves picture and text by one pixel for a checked button or one pressed under the mouse; a
    // press without hover leaves them in place.
    if (down || (hot && pressed))
        label.rect.translate(1, 1);
    label.state &= ~(State_Sunken | State_On); // no shift of the base style on top of ours
    QProxyStyle::drawControl(CE_ToolButtonLabel, &label, p, w);
}

void TEvXPStyle::drawGroupBox(const QStyleOptionComplex* opt, QPainter* p, const QWidget* w) const
{
    const auto* gb = qstyleoption_cast<const QStyleOptionGroupBox*>(opt);
    const QFontMetrics fm = w ? w->fontMetrics() : opt->fontMetrics;
    QRect frame = opt->rect;
    // Half the title's height is left above the frame, so its top line runs through the middle of
    // the title: with a font 16 high the frame starts 8 lower.
    if (!gb->text.isEmpty() || (opt->subControls & SC_GroupBoxCheckBox))
        frame.setTop(frame.top() + fm.height() / 2);
    if (opt->subControls & SC_GroupBoxFrame)
        roundRect(*p, frame.adjusted(1, 1, -1, -1), 6, C(clGroupBoxBorder), QColor());
    if ((opt->subControls & SC_GroupBoxLabel) && !gb->text.isEmpty()) {
        const QRect label = subControlRect(CC_GroupBox, opt, SC_GroupBoxLabel, w);
        // Wipes the frame line behind the title, so the frame has to be drawn before it.
        p->fillRect(label, opt->palette.color(QPalette::Window));
        QPalette pal = opt->palette;
        // A box with a font of its own keeps its text colour from the palette; the style's title
        // colour is for boxes with an inherited font.
        if (w && !w->testAttribute(Qt::WA_SetFont))
            pal.setColor(QPalette::WindowText, C(clGroupBoxTitle));
        drawItemText(p, label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, pal, enabledIn(opt),
                     gb->text, QPalette::WindowText);
    }
    if (opt->subControls & SC_GroupBoxCheckBox) {
        QStyleOptionButton box;
        box.QStyleOption::operator=(*opt);
        box.rect = subControlRect(CC_GroupBox, opt, SC_GroupBoxCheckBox, w);
        drawPrimitive(PE_IndicatorCheckBox, &box, p, w);
    }
}

void TEvXPStyle::drawTab(const QStyleOption* opt, QPainter* p, const QWidget* w) const
{
    const bool selected = opt->state & State_Selected;
    const bool hot = hotIn(opt);
    const QColor back = parentBack(opt, w);
    QRect t = opt->rect;
    if (!selected)
        t.setTop(t.top() + 2);
    p->fillRect(t, back);
    // For a 60 by 22 tab at the origin the shape runs from 0 to 58 across. Unselected it spans
    // rows 2 to 20, selected rows 0 to 21, down to the edge of the page.
    const QRect o = t.adjusted(0, 0, -1, selected ? 0 : -1);
    roundRect(*p, o, 4, C(clPageControlTabBorder), selected ? C(clPageControlFace) : C(clBtnFaceLight));
    if (!selected)
        framePair(*p, o.adjusted(2, 2, -2, -2), TabSet);
    if (selected || hot) {
        const QRect strip(o.left() + 1, o.top(), o.width() - 2, 3);
        p->fillRect(strip, bgr(0x3BB7F9));
        frame3D(*p, strip, bgr(0x0097E5), bgr(0x89D8FD));
        roundCorners(*p, o, bgr(0x0097E5), C(clPageControlFace));
    } else {
        roundCorners(*p, o, C(clPageControlTabBorder), back);
    }
    // Comes after the outline, because it overwrites the bottom border row between the side lines.
    if (selected) {
        // The active tab opens onto its page.
        p->fillRect(QRect(o.left() + 1, o.bottom(), o.width() - 2, 1), C(clPageControlFace));
        if (opt->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*opt);
            focus.rect = o.adjusted(3, 3, -3, -3);
            QProxyStyle::drawPrimitive(PE_FrameFocusRect, &focus, p, w);
        }
    }
}

void TEvXPStyle::drawHeader(const QStyleOption* opt, QPainter* p, const QWidget* w) const
{
    const auto* h = qstyleoption_cast<const QStyleOptionHeader*>(opt);
    const QColor face = C(clGridHeaderFace);
    const QRect r = opt->rect;
    if (h && h->orientation == Qt::Vertical) {
        // The row indicator: a diagonal shade, the current row lighter and marked.
        const bool current = opt->state & State_On;
        const QColor mid = blendColor(face, clWindow, 50);
        gradientFill(*p, r, GradientDiagonal, current ? clWindow : mid, current ? mid : face);
        frame3D(*p, r, face, C(clGridHeaderBorder));
        if (current)
            drawArrow(*p, QRect(r.right() - 12, r.top(), 10, r.height()), Right, 1, C(clArrow));
        return;
    }
    // State_Sunken alone is not enough: the left button must also be down at the time of painting.
    const bool pressed = (opt->state & State_Sunken) && (QGuiApplication::mouseButtons() & Qt::LeftButton);
    const bool selected = (opt->state & State_On) != 0;
    const bool first = !h || h->position == QStyleOptionHeader::Beginning
        || h->position == QStyleOptionHeader::OnlyOneSection;
    Q_UNUSED(w);
    drawHeaderSection(*p, r, face, selected, pressed, true, !first);
}

// Paints in layers: background, picture column, highlight, check square, icon, text, sub-menu
// arrow. The highlight therefore covers the column's shading, and an icon is painted over the
// check mark.
void TEvXPStyle::drawMenuItem(const QStyleOption* opt, QPainter* p, const QWidget* w) const
{
    const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(opt);
    if (!mi)
        return QProxyStyle::drawControl(CE_MenuItem, opt, p, w);
    const QRect r = opt->rect;
    const bool enabled = enabledIn(opt);
    const bool selected = opt->state & State_Selected;
    p->fillRect(r, clWindow);
    const QRect picture(r.left(), r.top(), kMenuPicture, r.height());
    gradientFill(*p, picture, GradientHorizontal, clWindow, bgr(0xE4AD87));
    const QRect text(r.left() + kMenuPicture, r.top(), r.width() - kMenuPicture, r.height());
    if (mi->menuItemType == QStyleOptionMenuItem::Separator) {
        p->save();
        p->setPen(bgr(0xCB8C6A));
        const int y = text.top() + text.height() / 2;
        p->drawLine(text.left() + 6, y, text.right(), y);
        p->restore();
        return;
    }
    if (selected) {
        outline(*p, r, clNavy);
        p->fillRect(r.adjusted(1, 1, -1, -1), bgr(0xC2EEFF));
    }
    if (mi->checkType != QStyleOptionMenuItem::NotCheckable && mi->checked) {
        const QRect square = picture.adjusted(3, 3, -3, -3);
        p->fillRect(square, selected ? bgr(0x3E80FE) : bgr(0x6FC0FF));
        outline(*p, square, clNavy);
        const QRect mark(square.left() + (square.width() - 9) / 2 - 1, square.top() + (square.height() - 10) / 2 - 1,
                         11, 11);
        drawCheckMark(*p, mark, Qt::black);
    }
    if (!mi->icon.isNull()) {
        QPixmap pm = mi->icon.pixmap(16, 16);
        if (!enabled)
            pm = greyed(pm);
        // On a high-resolution screen the pixmap holds more pixels than the units it covers;
        // centring by its raw size would shift it up and left.
        const QSize size = pm.deviceIndependentSize().toSize();
        p->drawPixmap(picture.left() + (picture.width() - size.width()) / 2,
                      picture.top() + (picture.height() - size.height()) / 2, pm);
    }
    const QString caption = mi->text.section(QLatin1Char('\t'), 0, 0);
    const QString shortcut = mi->text.section(QLatin1Char('\t'), 1);
    QFont font = mi->font;
    // Sets the weight either way, so bold marks the default item only, even if the menu's font is
    // bold.
    font.setBold(mi->menuItemType == QStyleOptionMenuItem::DefaultItem);
    p->save();
    p->setFont(font);
    p->setPen(enabled ? clMenuText : clGrayText);
    const QRect area = menuItemTextRect(r);
    p->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, caption);
    // Ends 14 pixels before the caption's right limit, clear of the arrow: in an item with right
    // edge 199 the text stops at 179 and the arrow's rectangle starts at 185. There is no mnemonic
    // flag, so an ampersand is shown as it is.
    if (!shortcut.isEmpty())
        p->drawText(area.adjusted(0, 0, -14, 0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, shortcut);
    p->restore();
    if (mi->menuItemType == QStyleOptionMenuItem::SubMenu)
        drawArrow(*p, QRect(r.right() - 14, r.top(), 10, r.height()), Right, 0, enabled ? clMenuText : clGrayText);
}

void TEvXPStyle::drawMenuBarItem(const QStyleOption* opt, QPainter* p, const QWidget* w) const
{
    const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(opt);
    if (!mi)
        return QProxyStyle::drawControl(CE_MenuBarItem, opt, p, w);
    const QRect r = opt->rect;
    const bool enabled = enabledIn(opt);
    p->fillRect(r, clWindow);
    // Only an enabled entry lights up. State_Sunken picks the other end colour, for an entry whose
    // menu is open, and the gradient starts from a mix of that colour with clWindow.
    if ((opt->state & State_Selected) && enabled) {
        const bool open = opt->state & State_Sunken;
        outline(*p, r, clNavy);
        const QColor to = open ? bgr(0xE4AD87) : bgr(0x97D4FF);
        gradientFill(*p, r.adjusted(1, 1, -1, -1), GradientVertical, blendColor(clWindow, to, 25), to);
    }
    p->save();
    p->setPen(enabled ? clMenuText : clGrayText);
    p->setFont(mi->font);
    p->drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, mi->text);
    p->restore();
}
