#include "shell/AppException.h"
#include "shell/ErrorHandlerInstall.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/services/ErrorSink.h"
#include "platform/services/MessageService.h"

#include <memory>

namespace {

HostConnectionProvider& hostConnectionProvider()
{
    static HostConnectionProvider provider;
    return provider;
}

std::unique_ptr<TfrmAppException>& handlerInstance()
{
    static std::unique_ptr<TfrmAppException> instance;
    return instance;
}

void showNotices(const ErrorReport& report)
{
    for (const ErrorNotice& n : report.notices)
        messages().show({n.title, n.text, n.icon, BtnOk, BtnOk});
}

} // namespace

QString describeConnectionTarget(const ConnectionParams& params)
{
    // "host:path" or "host/port:path" reaches a server; a drive letter
    // ("C:\...") or a plain path is a local file.
    const QString& db = params.database;
    const qsizetype colon = db.indexOf(u':');
    QString server;
    QString path = db;
    if (colon > 1) {
        server = db.left(colon);
        path = db.mid(colon + 1);
    }
    QStringList lines;
    if (!server.isEmpty())
        lines << QStringLiteral("Server=") + server;
    lines << QStringLiteral("Database=") + path;
    return lines.join(u'\r');
}

void setHostConnectionProvider(HostConnectionProvider provider)
{
    hostConnectionProvider() = std::move(provider);
}

void presentErrorReport(const ErrorReport& report)
{
    showNotices(report);
    if (report.followUp == ErrorFollowUp::None)
        return;
    Connection* host = hostConnectionProvider() ? hostConnectionProvider()() : nullptr;
    if (!host)
        return;
    if (report.followUp == ErrorFollowUp::ReconnectShowingConnection)
        messages().show({QStringLiteral("Atenção"), describeConnectionTarget(host->params()),
                         MsgIcon::Information, BtnOk, BtnOk});
    try {
        host->close();
        host->open();
    } catch (...) {
        // A failed reopening is reported like any other failure, once: it is
        // not retried from here.
        ErrorReport again = ErrorCatalogue::classify(std::current_exception());
        again.followUp = ErrorFollowUp::None;
        showNotices(again);
    }
}

void TfrmAppException::AppException(const QObject* /*sender*/, std::exception_ptr failure)
{
    presentErrorReport(ErrorCatalogue::classify(failure));
}

void InstalaTratadorExcecao()
{
    if (!handlerInstance())
        handlerInstance() = std::make_unique<TfrmAppException>();
    TfrmAppException* instance = handlerInstance().get();
    setApplicationExceptionHandler([instance](std::exception_ptr failure) { instance->AppException(nullptr, failure); });
    runErrorHandlerInstaller();
}

bool tratadorExcecaoInstalado()
{
    return handlerInstance() != nullptr && errorSinkInstalled();
}

void TrataErroInterbase(const DbError& error)
{
    if (auto text = ErrorCatalogue::engineMessageFor(error, SupportContact::load()))
        messages().show({QStringLiteral("Atenção"), *text, MsgIcon::Information, BtnOk, BtnOk});
}

void setApplicationExceptionHandler(ApplicationExceptionHandler handler)
{
    setErrorSink(std::move(handler));
}

void handleApplicationException(std::exception_ptr failure)
{
    reportUnhandled(failure);
}
