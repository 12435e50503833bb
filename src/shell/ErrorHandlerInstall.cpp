#include "shell/ErrorHandlerInstall.h"

#include <utility>

namespace {
std::function<void()>& installer()
{
    static std::function<void()> f;
    return f;
}
} // namespace

void InstalaTratadorExcecao()
{
    if (installer())
        installer()();
}

void setErrorHandlerInstaller(std::function<void()> f)
{
    installer() = std::move(f);
}
