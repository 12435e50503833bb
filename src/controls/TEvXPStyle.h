#pragma once

#include <QColor>
#include <QProxyStyle>

// The flat, light look of every window: one application style that paints
// edits, combo boxes, spin boxes, push, tool, check and radio buttons, group
// boxes, progress bars, tab widgets, status bars, headers and menus with its
// own colours and hot, pressed, focused and disabled faces. Everything else
// (and the inside of each control) keeps the base style.
//
// A widget whose integer property "tag" equals SkipTag keeps the base look,
// and so does everything inside it; menus alike.
class TEvXPStyle : public QProxyStyle {
    Q_OBJECT
public:
    // The colour table. Names are those that changeColor() accepts.
    enum ColorId {
        clEditBorder,
        clBtnFaceShadow,
        clBtnFaceLight,
        clBtnBorder,
        clBtnGrayText,
        clBtnFaceSilver,
        clCheckBorder,
        clCheckMark,
        clCheckMarkGrayed,
        clGroupBoxBorder,
        clGroupBoxTitle,
        clProgressBorder,
        clProgressBackground,
        clProgressBar,
        clArrowBtnBorder,
        clArrowBtnBorderShadow,
        clArrowBtnBorderDisable,
        clArrowBtnFace,
        clArrowBtnFaceLight,
        clArrowBtnFaceShadow,
        clArrowBtnFaceDisable,
        clArrow,
        clArrowDisable,
        clPageControlBorder,
        clPageControlFace,
        clPageControlTabBorder,
        clStatusBarBorder,
        clGridHeaderFace,
        clGridHeaderBorder,
        clGridHeaderSelected,
        ColorCount
    };

    // Over the Fusion style unless another base is given (the style takes
    // it). Created inactive, it paints nothing of its own until switched on.
    explicit TEvXPStyle(QStyle* base = nullptr, bool active = true);

    bool active() const { return m_active; }
    // Switching on styles every window at once; switching off only stores
    // the value (what is styled stays styled).
    void setActive(bool on);
    int skipTag() const { return m_skipTag; }
    void setSkipTag(int tag) { m_skipTag = tag; }
    // Whether a widget keeps the base look (itself or a parent tagged).
    bool isSkipped(const QWidget* w) const;

    // Where a menu item (of a menu or of a combo box's list) draws its
    // caption within the item's rectangle: after the picture column, with
    // a margin on each side. Item sizes are measured from it, so a caption
    // is never cut ("01 - Orçament").
    static QRect menuItemTextRect(const QRect& item);

    static QColor color(ColorId id);
    static QString colorName(ColorId id);
    // Sets the entry named `id` (exact name); any other name is ignored.
    // Nothing is repainted.
    static void changeColor(const QString& id, const QColor& value);
    // The starting colours again (tests).
    static void resetColors();

    void polish(QWidget* w) override;
    void polish(QPalette& pal) override { QProxyStyle::polish(pal); }
    void polish(QApplication* app) override { QProxyStyle::polish(app); }
    int pixelMetric(PixelMetric m, const QStyleOption* opt = nullptr, const QWidget* w = nullptr) const override;
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* w = nullptr) const override;
    QSize sizeFromContents(ContentsType ct, const QStyleOption* opt, const QSize& size,
                           const QWidget* w = nullptr) const override;
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p,
                       const QWidget* w = nullptr) const override;
    void drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p,
                     const QWidget* w = nullptr) const override;
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w = nullptr) const override;

private:
    bool styled(const QWidget* w) const { return m_styled && !isSkipped(w); }
    void drawEditBorder(QPainter* p, const QRect& r, const QColor& own) const;
    void drawPushButton(const QStyleOption* opt, QPainter* p, const QWidget* w) const;
    void drawCheckBox(const QStyleOption* opt, QPainter* p) const;
    void drawRadio(const QStyleOption* opt, QPainter* p) const;
    void drawComboBox(const QStyleOptionComplex* opt, QPainter* p, const QWidget* w) const;
    void drawSpinBox(const QStyleOptionComplex* opt, QPainter* p, const QWidget* w) const;
    void drawToolButton(const QStyleOptionComplex* opt, QPainter* p, const QWidget* w) const;
    void drawGroupBox(const QStyleOptionComplex* opt, QPainter* p, const QWidget* w) const;
    void drawTab(const QStyleOption* opt, QPainter* p, const QWidget* w) const;
    void drawHeader(const QStyleOption* opt, QPainter* p, const QWidget* w) const;
    void drawMenuItem(const QStyleOption* opt, QPainter* p, const QWidget* w) const;
    void drawMenuBarItem(const QStyleOption* opt, QPainter* p, const QWidget* w) const;

    bool m_active = true;
    bool m_styled = true;
    int m_skipTag = 0;
};
