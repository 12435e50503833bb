/*
 * Draws flat buttons, arrows, check marks, frames and header sections with QPainter. The small
 * helpers for colours, corners, gradients and frames are put together by drawArrowButton,
 * drawButtonFace and drawHeaderSection, which choose colours by state and paint from back to
 * front. Later steps repaint pixels of earlier ones, so their order matters. Coordinates are
 * inclusive: r.right() and r.bottom() are the last pixels inside the rectangle. Functions that set
 * a pen restore the painter before they return.
 */
#include "controls/FlatPainters.h"

#include "controls/TEvXPStyle.h"

#include <QPainter>
#include <QPolygon>

namespace FlatPainters {

QColor blendColor(const QColor& a, const QColor& b, int percent)
{
    // percent is the share of b: 0 gives a, 100 gives b. The division drops the fraction, so 0 to
    // 255 at 50 gives 127, and 255 to 0 gives 128. Nothing clamps percent, so callers keep it
    // within 0 to 100.
    auto mix = [percent](int x, int y) { return x + (y - x) * percent / 100; };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

void cornerPixels(QPainter& p, const QRect& r, const QColor& c1, const QColor& c2)
{
    const QColor c = blendColor(c1, c2, 50);
    p.save();
    p.setPen(c);
    p.drawPoint(r.left(), r.top());
    p.drawPoint(r.right(), r.top());
    p.drawPoint(r.left(), r.bottom());
    p.drawPoint(r.right(), r.bottom());
    p.restore();
}

void roundCorners(QPainter& p, const QRect& r, const QColor& c1, const QColor& c2)
{
    const QColor c = blendColor(c1, c2, 50);
    p.save();
    p.setPen(c);
    // Three pixels around each corner, mirrored by sign. The corner pixel itself, offset 0,0, is
    // left as it was.
    const int offsets[3][2] = {{0, 1}, {1, 1}, {1, 0}};
    for (const auto& o : offsets) {
        p.drawPoint(r.left() + o[0], r.top() + o[1]);
        p.drawPoint(r.right() - o[0], r.top() + o[1]);
        p.drawPoint(r.left() + o[0], r.bottom() - o[1]);
        p.drawPoint(r.right() - o[0], r.bottom() - o[1]);
    }
    p.restore();
}

void gradientFill(QPainter& p, const QRect& r, GradientKind kind, const QColor& from, const QColor& to)
{
    if (r.isEmpty())
        return;
    auto step = [&](int i) {
        return QColor(from.red() + (to.red() - from.red()) * i / 255,
                      from.green() + (to.green() - from.green()) * i / 255,
                      from.blue() + (to.blue() - from.blue()) * i / 255);
    };
    const int w = r.width();
    const int h = r.height();
    p.save();
    p.setPen(Qt::NoPen);
    if (kind == GradientVertical || kind == GradientHorizontal) {
        const int length = kind == GradientVertical ? h : w;
        for (int i = 0; i < 256; ++i) {
            // Neighbouring bands share a bound, so no row is skipped or painted twice. Steps that
            // round to nothing are passed over: at length 51, steps 0 to 3 are empty and step 4
            // paints row 0. From length 255 on, the last b passes the end and qMin cuts it.
            const int a = length * i / 255;
            const int b = length * (i + 1) / 255;
            if (b <= a)
                continue;
            const QRect band = kind == GradientVertical ? QRect(r.left(), r.top() + a, w, qMin(b, length) - a)
                                                        : QRect(r.left() + a, r.top(), qMin(b, length) - a, h);
            p.fillRect(band, step(i));
        }
    } else {
        // Other kinds run from the top left to the bottom right. The bands are worked out from 0,0
        // in a separate pixmap, which is then copied to r. The first 128 join the left edge to the
        // top edge, the rest the bottom edge to the right edge.
        QPixmap pm(w, h);
        QPainter q(&pm);
        q.setPen(Qt::NoPen);
        for (int i = 0; i < 256; ++i) {
            QPolygon band;
            if (i < 128)
                band << QPoint(0, h * i / 128) << QPoint(0, h * (i + 1) / 128) << QPoint(w * (i + 1) / 128, 0)
                     << QPoint(w * i / 128, 0);
            else
                band << QPoint(w * (i - 128) / 128, h) << QPoint(w * (i - 127) / 128, h)
                     << QPoint(w, h * (i - 127) / 128) << QPoint(w, h * (i - 128) / 128);
            q.setBrush(step(i));
            q.drawPolygon(band);
        }
        q.end();
        p.drawPixmap(r.topLeft(), pm);
    }
    p.restore();
}

void frame3D(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    p.save();
    p.setPen(topLeft);
    // These two lines stop one pixel short, so the top right and bottom left corners take the
    // second colour.
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(bottomRight);
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.restore();
}

void framePair(QPainter& p, const QRect& r, const FrameSet& set)
{
    // A set is ordered outer top left, inner top left, outer bottom right, inner bottom right.
    frame3D(p, r, bgr(set[0]), bgr(set[2]));
    frame3D(p, r.adjusted(1, 1, -1, -1), bgr(set[1]), bgr(set[3]));
}

void outline(QPainter& p, const QRect& r, const QColor& c)
{
    p.save();
    p.setPen(c);
    p.setBrush(Qt::NoBrush);
    // drawRect with a one-pixel pen reaches one pixel past the rectangle, so it is shrunk to stay
    // inside r.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}

void roundRect(QPainter& p, const QRect& r, int corner, const QColor& pen, const QColor& brush)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    if (brush.isValid()) {
        // The inside, leaving the corners to the outline.
        p.fillRect(r.adjusted(1, 1, -1, -1), brush);
    }
    p.setPen(pen);
    // How far the sides stay away from the corners. Corners 2 and 4, used below, both give 1: the
    // corner pixel is left out and the loop draws nothing. Corner 8 gives 3, with diagonal points
    // at 1,2 and 2,1.
    const int c = qMax(1, corner / 2 - 1);
    p.drawLine(r.left() + c, r.top(), r.right() - c, r.top());
    p.drawLine(r.left() + c, r.bottom(), r.right() - c, r.bottom());
    p.drawLine(r.left(), r.top() + c, r.left(), r.bottom() - c);
    p.drawLine(r.right(), r.top() + c, r.right(), r.bottom() - c);
    for (int i = 1; i < c; ++i) {
        // a small diagonal at each corner
        p.drawPoint(r.left() + i, r.top() + c - i);
        p.drawPoint(r.right() - i, r.top() + c - i);
        p.drawPoint(r.left() + i, r.bottom() - c + i);
        p.drawPoint(r.right() - i, r.bottom() - c + i);
    }
    p.restore();
}

void drawCheckMark(QPainter& p, const QRect& r, const QColor& c)
{
    p.save();
    p.setPen(c);
    // The same stroke drawn three times, one pixel lower each time, gives the thickness. The mark
    // covers pixels 2 to 8 both ways from the top left of r and does not scale with it.
    for (int i = 1; i <= 3; ++i) {
        p.drawLine(r.left() + 2, r.top() + i + 3, r.left() + 4, r.top() + i + 5);
        p.drawLine(r.left() + 4, r.top() + i + 5, r.left() + 8, r.top() + i + 1);
    }
    p.restore();
}

void drawArrow(QPainter& p, const QRect& r, Direction d, int size, const QColor& c)
{
    p.save();
    p.setPen(c);
    const QPoint centre = r.center();
    // Three nested chevrons, arms of size + 1 .. size + 3 pixels.
    const int arm = size + 3;
    for (int n = 0; n < 3; ++n) {
        // Length and shift grow together, so the arms of the three chevrons end on one line. For
        // Down with size 3 the tips lie 2, 3 and 4 pixels below the centre, and arms of 4, 5 and 6
        // points end one pixel above it.
        const int len = size + 1 + n;
        const int shift = n - 1;
        for (int i = 0; i < len; ++i) {
            switch (d) {
            case Down:
                p.drawPoint(centre.x() - i, centre.y() + arm / 2 - i + shift);
                p.drawPoint(centre.x() + i, centre.y() + arm / 2 - i + shift);
                break;
            case Up:
                p.drawPoint(centre.x() - i, centre.y() - arm / 2 + i - shift);
                p.drawPoint(centre.x() + i, centre.y() - arm / 2 + i - shift);
                break;
            case Right:
                p.drawPoint(centre.x() + arm / 2 - i + shift, centre.y() - i);
                p.drawPoint(centre.x() + arm / 2 - i + shift, centre.y() + i);
                break;
            case Left:
                p.drawPoint(centre.x() - arm / 2 + i - shift, centre.y() - i);
                p.drawPoint(centre.x() - arm / 2 + i - shift, centre.y() + i);
                break;
            }
        }
    }
    p.restore();
}

void drawSortArrow(QPainter& p, const QRect& r, Direction d, const QColor& c)
{
    p.save();
    p.setPen(c);
    const int cx = r.left() + r.width() / 2;
    const int top = r.top() + (r.height() - 4) / 2;
    for (int row = 0; row < 4; ++row) {
        // Rows are 7, 5, 3 and 1 pixels wide for Down; any other direction gives 1, 3, 5 and 7,
        // pointing up.
        const int half = d == Down ? 3 - row : row; // point at the bottom for Down
        p.drawLine(cx - half, top + row, cx + half, top + row);
    }
    p.restore();
}

void drawArrowButton(QPainter& p, const QRect& r, bool enabled, bool hot, bool pressed, Direction d, int size)
{
    using C = TEvXPStyle;
    const QColor face = !enabled ? C::color(C::clArrowBtnFaceDisable)
        : pressed                ? C::color(C::clArrowBtnFaceShadow)
        : hot                    ? C::color(C::clArrowBtnFaceLight)
                                 : C::color(C::clArrowBtnFace);
    const QColor border = !enabled ? C::color(C::clArrowBtnBorderDisable)
        : pressed                  ? C::color(C::clArrowBtnBorderShadow)
                                   : C::color(C::clArrowBtnBorder);
    roundRect(p, r, 2, border, face);
    // roundRect leaves the four corner pixels open; this fills them halfway between the border and
    // clWindow.
    cornerPixels(p, r, border, clWindow);
    const QRect in = r.adjusted(1, 1, -1, -1);
    framePair(p, in, !enabled ? ArrowDisabledSet : pressed ? ArrowPressedSet : hot ? ArrowHotSet : ArrowNormalSet);
    drawArrow(p, r, d, size, enabled ? C::color(C::clArrow) : C::color(C::clArrowDisable));
}

void drawButtonFace(QPainter& p, const QRect& r, bool hot, bool pressed, bool down, bool enabled, bool flat,
                    const QColor& back)
{
    using C = TEvXPStyle;
    QColor face;
    if (flat && !enabled)
        face = back;
    else if (pressed)
        face = blendColor(C::color(C::clBtnFaceShadow), C::color(C::clBtnFaceLight), 50);
    else if (down)
        face = C::color(C::clBtnFaceShadow);
    else if (hot || !flat)
        face = C::color(C::clBtnFaceLight);
    else
        face = back;
    QColor border;
    if (!flat)
        border = C::color(C::clBtnBorder);
    else if (!enabled)
        border = back;
    else if (hot)
        border = C::color(C::clBtnBorder);
    else if (down)
        border = C::color(C::clBtnGrayText);
    else
        border = back;
    // A flat button that is disabled or at rest has back as its face, so neither face nor border
    // is painted.
    if (face != back)
        roundRect(p, r, 4, border, face);
    // No bevel while pressed, down or disabled. A flat button gets one when hot; a normal one has
    // it at rest and changes to HotSet when hot.
    if (enabled && !pressed && !down) {
        if ((hot && flat) || (!hot && !flat))
            framePair(p, r.adjusted(1, 1, -1, -1), RaisedSet);
        else if (hot && !flat)
            framePair(p, r.adjusted(1, 1, -1, -1), HotSet);
    }
    // Comes last because its pixel at 1,1 lies on the corner of the bevel and the other two on the
    // border.
    if (!flat || (hot && enabled))
        roundCorners(p, r, C::color(C::clBtnBorder), back);
    else if (down && flat && enabled)
        roundCorners(p, r, C::color(C::clBtnGrayText), back);
}

void drawHeaderSection(QPainter& p, const QRect& r, const QColor& face, bool selected, bool pressed,
                       bool rightLine, bool leftLine)
{
    using C = TEvXPStyle;
    const int w = r.width();
    const int h = r.height();
    const QColor f = pressed ? blendColor(face, C::color(C::clGridHeaderBorder), 50) : face;
    // With a height of 20 the gradient takes rows 0 to 16, the plain fill rows 17 to 19 and the
    // lines below rows 16 to 18, so row 19 stays in the face colour. Up to height 3 the gradient
    // is empty and gradientFill returns at once.
    gradientFill(p, QRect(r.left(), r.top(), w, qMax(0, h - 3)), GradientVertical, blendColor(f, clWindow, 40), f);
    p.fillRect(QRect(r.left(), r.bottom() - 2, w, 3), f);
    const QColor c = selected ? C::color(C::clGridHeaderSelected) : C::color(C::clGridHeaderBorder);
    p.save();
    // The blends start from face, not f, so the shading stays the same while pressed.
    p.setPen(blendColor(face, c, 33));
    p.drawLine(r.left(), r.top() + h - 4, r.right(), r.top() + h - 4);
    p.setPen(blendColor(face, c, 66));
    p.drawLine(r.left(), r.top() + h - 3, r.right(), r.top() + h - 3);
    p.setPen(blendColor(face, c, 99));
    p.drawLine(r.left(), r.top() + h - 2, r.right(), r.top() + h - 2);
    if (leftLine) {
        p.setPen(blendColor(C::color(C::clGridHeaderBorder), clWindow, 90));
        p.drawLine(r.left(), r.top() + 2, r.left(), r.top() + h - 5);
    }
    if (rightLine) {
        p.setPen(C::color(C::clGridHeaderBorder));
        p.drawLine(r.left() + w - 2, r.top() + 2, r.left() + w - 2, r.top() + h - 5);
    }
    p.restore();
}

} // namespace FlatPainters
