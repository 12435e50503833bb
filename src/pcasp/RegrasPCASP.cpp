/*
 * Gathers the settings that the rules need from a TPCASP into one RegrasPCASP.
 */
#include "pcasp/RegrasPCASP.h"

#include "shell/pcasp/PCASPTipos.h"
#include "shell/pcasp/TPCASP.h"

RegrasPCASP RegrasPCASP::de(TPCASP& pcasp)
{
    RegrasPCASP r;
    r.Estado = pcasp.Estado();
    r.Exercicio = pcasp.Exercicio();
    r.UF_RECEITA = pcasp.GetUF_RECEITA();
    r.UF_DESPESA = pcasp.GetUF_DESPESA();
    r.UF_PLANO = pcasp.GetUF_PLANO();
    r.FiltroFonte = pcasp.FiltroFonte();
    // Captures pcasp by reference and asks it at each call, so pcasp must outlive the returned
    // object.
    r.NiveisConta = [&pcasp] { return pcasp.GetNiveisConta(); };
    return r;
}

int RegrasPCASP::exercicio() const
{
    return ExercicioInteiro(Exercicio);
}
