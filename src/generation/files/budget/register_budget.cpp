#include "generation/WriterRegistry.h"
#include "generation/files/WriterFamilies.h"
#include "generation/files/budget/BudgetWriter.h"

// The budget-planning file writers, each for the layout years of its
// editions, in box order.
void registerBudgetWriters(WriterRegistry& registry)
{
    using namespace budget;
    for (const auto registerFile : {registerUnidadeOrcamentaria, registerProgramas, registerAcao, registerDotacao,
                                    registerAtualizacaoOrcamentaria, registerDecretoseOficios, registerReceitaPrevista})
        registerFile(registry);
}
