#include "platform/gui/ProgramIcon.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

QPixmap tile(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF r(0.5, 0.5, size - 1.0, size - 1.0);
    const double radius = size * 0.18;
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    p.fillPath(path, QColor(0x1f, 0x4e, 0x79));
    p.setPen(QPen(QColor(0x14, 0x33, 0x50), qMax(1.0, size / 32.0)));
    p.drawPath(path);
    // The gold rule under the letters.
    const double ruleH = qMax(1.0, size * 0.08);
    p.fillRect(QRectF(size * 0.16, size * 0.74, size * 0.68, ruleH), QColor(0xe8, 0xb9, 0x3c));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(qMax(6, qRound(size * 0.46)));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, size * 0.08, size, size * 0.62), Qt::AlignCenter, QStringLiteral("PB"));
    return pm;
}

} // namespace

QIcon programIcon()
{
    static const QIcon icon = [] {
        QIcon i;
        for (int s : {16, 24, 32, 48, 64, 128, 256})
            i.addPixmap(tile(s));
        return i;
    }();
    return icon;
}

void installProgramIcon(QApplication& app)
{
    app.setWindowIcon(programIcon());
}
