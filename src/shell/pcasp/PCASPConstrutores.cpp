#include "shell/pcasp/PCASPConstrutores.h"

#include "pcasp/ConstrutoresPlano.h"

namespace {

std::shared_ptr<IPCASPConstrutores>& atual()
{
    static std::shared_ptr<IPCASPConstrutores> c = std::make_shared<ConstrutoresPlano>();
    return c;
}

} // namespace

IPCASPConstrutores& construtoresPCASP()
{
    return *atual();
}

void setConstrutoresPCASP(std::shared_ptr<IPCASPConstrutores> construtores)
{
    atual() = construtores ? std::move(construtores) : std::make_shared<ConstrutoresPlano>();
}
