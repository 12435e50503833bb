/*
 * Builds a gradient strip with a bold white caption at its left.
 */
#include "reports/gui/HeadingBand.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

QFrame* makeHeadingBand(const QString& text, int pixelSize, QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("pnTitulo"));
    // The selector needs the object name set above: QLabel is itself a QFrame, so a bare QFrame
    // rule would paint the gradient on the caption too.
    panel->setStyleSheet(QStringLiteral(
        "QFrame#pnTitulo { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1f4e79, stop:1 #9dc3e6); }"));
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(8, 4, 8, 4);
    auto* caption = new QLabel(text, panel);
    caption->setObjectName(QStringLiteral("lblTitulo"));
    QFont f = caption->font();
    f.setBold(true);
    f.setPixelSize(pixelSize);
    caption->setFont(f);
    caption->setStyleSheet(QStringLiteral("color: white;"));
    h->addWidget(caption);
    h->addStretch();
    return panel;
}
