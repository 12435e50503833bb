#include "shell/pcasp/PCASPConstrutores.h"

#include "platform/services/Errors.h"
#include "shell/pcasp/TPCASP.h"

namespace {

std::shared_ptr<IPCASPConstrutores>& atual()
{
    static std::shared_ptr<IPCASPConstrutores> c = std::make_shared<PCASPConstrutoresBasicos>();
    return c;
}

[[noreturn]] void indisponivel(const char* operacao)
{
    throw AppError(QStringLiteral("A operação \"%1\" do plano de contas ainda não está disponível nesta versão.")
                       .arg(QLatin1String(operacao)));
}

} // namespace

IPCASPConstrutores& construtoresPCASP()
{
    return *atual();
}

void setConstrutoresPCASP(std::shared_ptr<IPCASPConstrutores> construtores)
{
    atual() = construtores ? std::move(construtores) : std::make_shared<PCASPConstrutoresBasicos>();
}

QVariant PCASPConstrutoresBasicos::CarregaArqAux(TPCASP& pcasp, const QString& NomeArquivo)
{
    const PCASPDados d = PCASPDados::fromPacket(pcasp.DataAccess().GetDadosPCASP(
        QStringLiteral("select dados from arq_aux where nomearq = :NOME"),
        {{QStringLiteral("NOME"), NomeArquivo.toUpper()}}));
    if (d.vazio() || d.valor(0, 0).isNull())
        return QVariant();
    return QVariant(d.valor(0, 0).asBytes());
}

QVariant PCASPConstrutoresBasicos::GetContaCorrente(TPCASP&, int, const QString&) { indisponivel("GetContaCorrente"); }
QVariant PCASPConstrutoresBasicos::GetComplementosMSC(TPCASP&, int, const QString&) { indisponivel("GetComplementosMSC"); }
QVariant PCASPConstrutoresBasicos::GetComplementosMSCPorTipo(TPCASP&, int, const QString&)
{
    indisponivel("GetComplementosMSCPorTipo");
}
QString PCASPConstrutoresBasicos::GetFiltroRecursoProprio(TPCASP&, const QString&) { indisponivel("GetFiltroRecursoProprio"); }
bool PCASPConstrutoresBasicos::CatecValida(TPCASP&, const QString&, bool) { indisponivel("CatecValida"); }
QString PCASPConstrutoresBasicos::GetFiltroCatecDespesa(TPCASP&, const QString&, const QString&)
{
    indisponivel("GetFiltroCatecDespesa");
}
QString PCASPConstrutoresBasicos::FiltroGrupoFonteEmendas(TPCASP&, const QString&, short, QObject*)
{
    indisponivel("FiltroGrupoFonteEmendas");
}
QString PCASPConstrutoresBasicos::FiltroGrupoFonte(TPCASP&, const QString&, short, QObject*) { indisponivel("FiltroGrupoFonte"); }
QString PCASPConstrutoresBasicos::FiltroGrupoFonte16(TPCASP&, const QString&, const QString&, short, QObject*)
{
    indisponivel("FiltroGrupoFonte16");
}
bool PCASPConstrutoresBasicos::PossuiMovimento(TPCASP&, int, const QString&) { indisponivel("PossuiMovimento"); }
bool PCASPConstrutoresBasicos::PreencheListaCO(TPCASP&, QObject*, const QString&, const QString&, const QString&,
                                               const QString&, bool)
{
    indisponivel("PreencheListaCO");
}
bool PCASPConstrutoresBasicos::PreencheListaCO2022(TPCASP&, QObject*, const QString&, int)
{
    indisponivel("PreencheListaCO2022");
}
