#include "generation/WriterRegistry.h"
#include "generation/files/WriterFamilies.h"
#include "generation/files/bank/BankFiles.h"

// The bank-account and balance file writers, by layout year.
void registerBankWriters(WriterRegistry& registry)
{
    using namespace bank;
    registerCourtFile<CadastroContaBancariaFile>(registry, QStringLiteral("GerarCadastroContaBancaria"));
    registerCourtFile<RelacionamentoContaFonteFile>(registry,
                                                    QStringLiteral("GerarRelacionamentoCCorrenteFontePagadora"));
    registerCourtFile<SaldoInicialFile>(registry, QStringLiteral("GerarSaldoInicial"));
    registerCourtFile<SaldoMensalFile>(registry, QStringLiteral("GerarSaldoMensal"));
    registerCourtFile<SaldoMensalCoConciliadoFile>(registry, QStringLiteral("GerarSaldoMensalCoConciliado"));
    registerCourtFile<ConciliacaoBancariaFile>(registry, QStringLiteral("GerarConciliacaoBancaria"));
    registerCourtFile<MovimentacaoEntreContasFile>(registry, QStringLiteral("GerarMovimentacaoEntreContasBancarias"));
}
