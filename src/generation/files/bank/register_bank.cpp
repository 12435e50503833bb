/*
 * Ties each bank file writer class to the id it is registered under. The ids are kept in one
 * ordered list, built on the first call and shared by reference, and registration reads it by
 * position.
 */
#include "generation/WriterRegistry.h"
#include "generation/files/WriterFamilies.h"
#include "generation/files/bank/BankFiles.h"

// The bank-account and balance file writers, by layout year.
void registerBankWriters(WriterRegistry& registry)
{
    using namespace bank;
    const std::vector<QString>& ids = bankWriterIds();
    // Class and id are paired by position alone, so a change of order in the list must be made
    // here too: ids[2], GerarSaldoInicial, goes to SaldoInicialFile.
    registerCourtFile<CadastroContaBancariaFile>(registry, ids[0]);
    registerCourtFile<RelacionamentoContaFonteFile>(registry, ids[1]);
    registerCourtFile<SaldoInicialFile>(registry, ids[2]);
    registerCourtFile<SaldoMensalFile>(registry, ids[3]);
    registerCourtFile<SaldoMensalCoConciliadoFile>(registry, ids[4]);
    registerCourtFile<ConciliacaoBancariaFile>(registry, ids[5]);
    registerCourtFile<MovimentacaoEntreContasFile>(registry, ids[6]);
}

const std::vector<QString>& bank::bankWriterIds()
{
    static const std::vector<QString> ids{
        QStringLiteral("GerarCadastroContaBancaria"),     QStringLiteral("GerarRelacionamentoCCorrenteFontePagadora"),
        QStringLiteral("GerarSaldoInicial"),              QStringLiteral("GerarSaldoMensal"),
        QStringLiteral("GerarSaldoMensalCoConciliado"),   QStringLiteral("GerarConciliacaoBancaria"),
        QStringLiteral("GerarMovimentacaoEntreContasBancarias")};
    return ids;
}
