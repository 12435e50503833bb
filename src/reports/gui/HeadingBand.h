#pragma once

#include <QString>

class QFrame;
class QWidget;

// The heading band of the consultation windows: bold white text on a blue
// gradient, as the generator window's title.
QFrame* makeHeadingBand(const QString& text, int pixelSize, QWidget* parent);
