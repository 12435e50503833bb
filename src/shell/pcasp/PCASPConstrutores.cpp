#include "shell/pcasp/PCASPConstrutores.h"

namespace {

std::shared_ptr<IPCASPConstrutores>& atual()
{
    static std::shared_ptr<IPCASPConstrutores> c = construtoresDoPlano();
    return c;
}

} // namespace

IPCASPConstrutores& construtoresPCASP()
{
    return *atual();
}

void setConstrutoresPCASP(std::shared_ptr<IPCASPConstrutores> construtores)
{
    atual() = construtores ? std::move(construtores) : construtoresDoPlano();
}
