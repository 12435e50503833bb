#include "platform/services/MessageService.h"

#include <QCoreApplication>

namespace {
std::shared_ptr<MessageService>& currentService()
{
    static std::shared_ptr<MessageService> s = std::make_shared<ScriptedMessageService>();
    return s;
}
} // namespace

QString applicationTitle()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("TCE-PB") : name;
}

MessageService& messages()
{
    return *currentService();
}

std::shared_ptr<MessageService> setMessageService(std::shared_ptr<MessageService> service)
{
    auto previous = currentService();
    currentService() = std::move(service);
    return previous;
}

void MessageService::information(const QString& text, const QString& title)
{
    show({title.isEmpty() ? applicationTitle() : title, text, MsgIcon::Information, BtnOk, BtnOk});
}

void MessageService::warning(const QString& text, const QString& title)
{
    show({title.isEmpty() ? applicationTitle() : title, text, MsgIcon::Warning, BtnOk, BtnOk});
}

void MessageService::error(const QString& text, const QString& title)
{
    show({title.isEmpty() ? applicationTitle() : title, text, MsgIcon::Error, BtnOk, BtnOk});
}

bool MessageService::confirm(const QString& text, const QString& title, MsgButton def)
{
    return show({title.isEmpty() ? applicationTitle() : title, text, MsgIcon::Question,
                 BtnYes | BtnNo, def}) == BtnYes;
}

MsgButton MessageService::ask(const QString& text, unsigned buttons, MsgIcon icon,
                              const QString& title, MsgButton def)
{
    return show({title.isEmpty() ? applicationTitle() : title, text, icon, buttons, def});
}

MsgButton ScriptedMessageService::show(const MessageRequest& request)
{
    m_shown.push_back(request);
    if (m_next < m_answers.size())
        return m_answers[m_next++];
    if (request.defaultButton != BtnNone)
        return request.defaultButton;
    for (unsigned b = 1; b <= BtnAll; b <<= 1)
        if (request.buttons & b)
            return static_cast<MsgButton>(b);
    return BtnOk;
}

void ScriptedMessageService::endProgram(int exitCode)
{
    m_endRequested = true;
    m_exitCode = exitCode;
}

QStringList ScriptedMessageService::texts() const
{
    QStringList out;
    for (const auto& m : m_shown)
        out << m.text;
    return out;
}

void ScriptedMessageService::clear()
{
    m_shown.clear();
    m_answers.clear();
    m_next = 0;
    m_endRequested = false;
    m_exitCode = 0;
}

ScopedScriptedMessages::ScopedScriptedMessages()
    : m_service(std::make_shared<ScriptedMessageService>())
{
    m_previous = setMessageService(m_service);
}

ScopedScriptedMessages::~ScopedScriptedMessages()
{
    setMessageService(m_previous);
}
