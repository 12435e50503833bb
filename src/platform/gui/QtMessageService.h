#pragma once

#include "platform/services/MessageService.h"

#include <QString>

class QMessageBox;

// The width a window needs for its title to show whole in its title bar.
int titleFitWidth(const QString& title);
// Makes a message box at least that wide for its own title.
void widenForTitle(QMessageBox& box);

// Message boxes on screen; the end of the program is asked of the event
// loop, so that windows close in order.
class QtMessageService : public MessageService {
public:
    MsgButton show(const MessageRequest& request) override;
    void endProgram(int exitCode) override;
    bool endRequested() const override { return m_endRequested; }

private:
    bool m_endRequested = false;
};
