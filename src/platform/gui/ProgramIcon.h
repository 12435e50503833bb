#pragma once

#include <QIcon>

class QApplication;

// The program's own icon: a dark blue tile with "PB" over a gold rule,
// drawn at the sizes a title bar, a task bar and a launcher ask for (no
// picture file to ship, nothing taken from the platform's themes).
QIcon programIcon();

// Makes it the icon of every window of the application (the toolkit's
// logo otherwise shows in the title bars).
void installProgramIcon(QApplication& app);
