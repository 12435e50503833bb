#include "platform/services/ErrorSink.h"

#include "platform/services/Errors.h"
#include "platform/services/MessageService.h"

namespace {

ErrorSink& sink()
{
    static ErrorSink s;
    return s;
}

QString failureText(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Abort&) {
        return QString();
    } catch (const AppError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QString();
    }
}

} // namespace

void setErrorSink(ErrorSink s)
{
    sink() = std::move(s);
}

bool errorSinkInstalled()
{
    return static_cast<bool>(sink());
}

void reportUnhandled(std::exception_ptr failure)
{
    try {
        if (sink()) {
            sink()(failure);
            return;
        }
        const QString text = failureText(failure);
        if (!text.isEmpty())
            messages().error(text);
    } catch (...) {
    }
}
