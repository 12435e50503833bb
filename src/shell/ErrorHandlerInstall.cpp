#include "shell/ErrorHandlerInstall.h"

#include <utility>

namespace {
std::function<void()>& installer()
{
    static std::function<void()> f;
    return f;
}
} // namespace

// InstalaTratadorExcecao itself belongs to the global error handler's
// module; it runs the registered function after installing the handler.
void runErrorHandlerInstaller()
{
    if (installer())
        installer()();
}

void setErrorHandlerInstaller(std::function<void()> f)
{
    installer() = std::move(f);
}

namespace {
std::function<void(const QString&)>& interpreter()
{
    static std::function<void(const QString&)> f;
    return f;
}
} // namespace

void interpretaErroGravacao(const QString& mensagem)
{
    if (interpreter())
        interpreter()(mensagem);
}

void setSaveErrorInterpreter(std::function<void(const QString&)> f)
{
    interpreter() = std::move(f);
}
