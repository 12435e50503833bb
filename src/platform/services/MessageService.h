#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// Every message box, question and end-of-program request goes through here,
// so that logic never needs a window and tests never block on a dialog.

enum class MsgIcon { None, Information, Warning, Error, Question };

// Buttons as flags; an answer is one of them.
enum MsgButton : unsigned {
    BtnNone = 0,
    BtnOk = 1u << 0,
    BtnCancel = 1u << 1,
    BtnYes = 1u << 2,
    BtnNo = 1u << 3,
    BtnAbort = 1u << 4,
    BtnRetry = 1u << 5,
    BtnIgnore = 1u << 6,
    BtnAll = 1u << 7,
};

struct MessageRequest {
    QString title;
    QString text;
    MsgIcon icon = MsgIcon::Information;
    unsigned buttons = BtnOk;
    MsgButton defaultButton = BtnNone;
};

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows the message and returns the button pressed.
    virtual MsgButton show(const MessageRequest& request) = 0;
    // Asks for the end of the program: the message has been shown already;
    // the program closes in order once control is back in the event loop.
    virtual void endProgram(int exitCode) = 0;
    virtual bool endRequested() const = 0;

    // Shortcuts with the application's title.
    void information(const QString& text, const QString& title = QString());
    void warning(const QString& text, const QString& title = QString());
    void error(const QString& text, const QString& title = QString());
    // Yes/No question; true for Yes.
    bool confirm(const QString& text, const QString& title = QString(), MsgButton def = BtnYes);
    MsgButton ask(const QString& text, unsigned buttons, MsgIcon icon = MsgIcon::Question,
                  const QString& title = QString(), MsgButton def = BtnNone);
};

// The application title used when a message gives none.
QString applicationTitle();

// The service in force. Until one is installed, a scripted service that
// answers with each question's default is used, so nothing ever blocks.
MessageService& messages();
// Installs a service and returns the previous one (the caller keeps it alive).
std::shared_ptr<MessageService> setMessageService(std::shared_ptr<MessageService> service);

// A service that records every message and answers from a script. Tests use
// it; so does a program run without windows.
class ScriptedMessageService : public MessageService {
public:
    MsgButton show(const MessageRequest& request) override;
    void endProgram(int exitCode) override;
    bool endRequested() const override { return m_endRequested; }

    // Answers given in order to the next questions; when the script runs out
    // a question gets its default button, or the first of its buttons.
    void queueAnswer(MsgButton answer) { m_answers.push_back(answer); }

    const std::vector<MessageRequest>& shown() const { return m_shown; }
    QStringList texts() const;
    const MessageRequest* last() const { return m_shown.empty() ? nullptr : &m_shown.back(); }
    int exitCode() const { return m_exitCode; }
    void clear();

private:
    std::vector<MessageRequest> m_shown;
    std::vector<MsgButton> m_answers;
    size_t m_next = 0;
    bool m_endRequested = false;
    int m_exitCode = 0;
};

// Installs a scripted service for the life of the object (tests).
class ScopedScriptedMessages {
public:
    ScopedScriptedMessages();
    ~ScopedScriptedMessages();
    ScriptedMessageService& operator*() { return *m_service; }
    ScriptedMessageService* operator->() { return m_service.get(); }

private:
    std::shared_ptr<ScriptedMessageService> m_service;
    std::shared_ptr<MessageService> m_previous;
};
