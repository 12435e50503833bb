#include "pcasp/ConstrutoresPlano.h"
#include "shell/pcasp/PCASPConstrutores.h"

// The accounting-plan rules object's fragment builders, code lists and fund
// filters: those of src/pcasp.
std::shared_ptr<IPCASPConstrutores> construtoresDoPlano()
{
    return std::make_shared<ConstrutoresPlano>();
}
