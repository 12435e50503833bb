/*
 * Passes one shared registry through six registration functions in turn, and separately offers a
 * fixed list of writer ids, which is written out by hand and not read back from the registry.
 */
#include "generation/WriterRegistry.h"
#include "generation/files/WriterFamilies.h"
#include "generation/files/registers/RegisterFiles.h"

// The register, relationship, fleet, pharmacy and payroll file writers, by
// layout year (each writer registers itself for the years its editions
// cover).
void registerRegisterWriters(WriterRegistry& registry)
{
    registers::registerSupplierFiles(registry);
    registers::registerBudgetLawFiles(registry);
    registers::registerCommitmentRelationFiles(registry);
    registers::registerFleetFiles(registry);
    registers::registerPharmacyFiles(registry);
    registers::registerPayrollFiles(registry);
}

namespace registers {

// Callers get a read-only reference to one shared vector, so repeated calls neither rebuild nor
// copy the list.
const std::vector<QString>& registerWriterIds()
{
    // Built on the first call, so code that asks for it during another file's static
    // initialisation still finds it filled; the language also makes concurrent first calls wait
    // for that one construction.
    static const std::vector<QString> ids{
        QStringLiteral("GerarFornecedores"),
        QStringLiteral("GerarOrdenador"),
        QStringLiteral("GerarRelacionamentoEmpenhoObra"),
        QStringLiteral("GerarRelacionamentoEmpenhoLicitacao"),
        QStringLiteral("GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento"),
        QStringLiteral("GerarRelacionamentoEmpenhoNaturezaContratacao"),
        QStringLiteral("GerarRelacionamentoEmpenhoTipoMeta"),
        QStringLiteral("GerarResponsavelSiafic"),
        QStringLiteral("GerarAlteracaoLoa"),
        QStringLiteral("GerarNormasOrcamentarias"),
        QStringLiteral("GerarProprietarioFrota"),
        QStringLiteral("GerarLocadorPrestador"),
        QStringLiteral("GerarVeiculos"),
        QStringLiteral("GerarMaquinas"),
        QStringLiteral("GerarSituacaoFrota"),
        QStringLiteral("GerarAbastecimento"),
        QStringLiteral("GerarFarmacia"),
        QStringLiteral("GerarEstoqueFarmacia"),
        QStringLiteral("GerarRelacionamentoLiquidacaoPagamento"),
        QStringLiteral("GerarCodigoAgrupamentoFolhaPagamento"),
    };
    // The reference outlives the call because the vector is static, and stays valid until static
    // objects are destroyed at exit.
    return ids;
}

} // namespace registers
