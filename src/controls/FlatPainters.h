#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <array>

class QPainter;
class QFont;

// Drawing routines of the flat look. Colours of the look are written as the
// host platform stores them (0x00BBGGRR) and converted with bgr().
namespace FlatPainters {

inline QColor bgr(unsigned value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// Four colours: outer top-left, inner top-left, outer bottom-right, inner bottom-right.
using FrameSet = std::array<unsigned, 4>;
inline constexpr FrameSet FocusSet{0xF6D4BC, 0xF6D4BC, 0xEE8269, 0xEBBB9D};
inline constexpr FrameSet HotSet{0x95DDFE, 0x89D8FD, 0x0097E5, 0x3BB7F9};
inline constexpr FrameSet TabSet{0xFFFFFF, 0xEAF5F5, 0xC4D0D5, 0xD6DFE2};
inline constexpr FrameSet RaisedSet{0xFFFFFF, 0xEAF5F5, 0xD6E1E4, 0xE8F0F0};
inline constexpr FrameSet SunkenSet{0xD6DFE2, 0xEAF0F0, 0xEAF5F5, 0xEAF5F5};
inline constexpr FrameSet ArrowNormalSet{0xFCD8C9, 0xFCD8C9, 0xFBCDB2, 0xFBD1B6};
inline constexpr FrameSet ArrowHotSet{0xFEF0DD, 0xFDEDDC, 0xFCE2C2, 0xFEE8C4};
inline constexpr FrameSet ArrowPressedSet{0xF0A47C, 0xF4A683, 0xEEB2A2, 0xEEA797};
inline constexpr FrameSet ArrowDisabledSet{0xECF1F1, 0xEAF0F0, 0xE3EBEB, 0xE4ECEC};

// System colours of the host platform the look mixes with.
inline const QColor clWindow = QColor(0xFF, 0xFF, 0xFF);
inline const QColor clBtnShadow = QColor(0xA0, 0xA0, 0xA0);
inline const QColor clMenuText = QColor(0x00, 0x00, 0x00);
inline const QColor clGrayText = QColor(0x6D, 0x6D, 0x6D);
inline const QColor clNavy = QColor(0x00, 0x00, 0x80);

// Per component: a + (b - a) * percent / 100, truncating.
QColor blendColor(const QColor& a, const QColor& b, int percent);
// One pixel of each corner of r set to the blend of c1 and c2.
void cornerPixels(QPainter& p, const QRect& r, const QColor& c1, const QColor& c2);
// The three pixels next to each corner of a frame on r, blended.
void roundCorners(QPainter& p, const QRect& r, const QColor& c1, const QColor& c2);
enum GradientKind { GradientVertical = 1, GradientDiagonal = 2, GradientHorizontal = 3 };
void gradientFill(QPainter& p, const QRect& r, GradientKind kind, const QColor& from, const QColor& to);
// Top and left lines in `topLeft`, bottom and right in `bottomRight`.
void frame3D(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight);
// Two nested 3D frames from a colour set; r is the outer one.
void framePair(QPainter& p, const QRect& r, const FrameSet& set);
// A rounded rectangle as the host platform draws it: corner is the
// ellipse's size; an invalid brush colour leaves the inside alone.
void roundRect(QPainter& p, const QRect& r, int corner, const QColor& pen, const QColor& brush);
// A one-pixel outline of r.
void outline(QPainter& p, const QRect& r, const QColor& c);
void drawCheckMark(QPainter& p, const QRect& r, const QColor& c);
enum Direction { Down = 0, Up = 1, Right = 2, Left = 3 };
void drawArrow(QPainter& p, const QRect& r, Direction d, int size, const QColor& c);
void drawSortArrow(QPainter& p, const QRect& r, Direction d, const QColor& c);
void drawArrowButton(QPainter& p, const QRect& r, bool enabled, bool hot, bool pressed, Direction d, int size);
// The face of a speed button (tool button): the picture and caption are
// drawn afterwards by the caller.
void drawButtonFace(QPainter& p, const QRect& r, bool hot, bool pressed, bool down, bool enabled, bool flat,
                    const QColor& back);
// One header cell (grid titles, list headers).
void drawHeaderSection(QPainter& p, const QRect& r, const QColor& face, bool selected, bool pressed,
                       bool rightLine, bool leftLine);

} // namespace FlatPainters
