/*
 * Gives the plan tests their shared databases, a rules struct, a row counter and a rules object.
 * The first call to planoFx builds the fixture, and linhas and objetoDoPlano both go through it,
 * while regras needs no database.
 */
#include "PlanoFixture.h"

#include "platform/db/DbError.h"
#include "shell/pcasp/TPCASP.h"
#include "shell/pcasp/TPCASPDataZOBE.h"

ExerciseFixture& planoFx()
{
    // Never deleted, so the connection addresses that objetoDoPlano hands to the data object stay
    // valid until the process ends.
    static ExerciseFixture* f = [] {
        auto* e = new ExerciseFixture(2026);
        static Connection keepHost(e->host().params()), keepPlan(e->pcasp().params());
        keepHost.open();
        keepPlan.open();
        return e;
    }();
    return *f;
}

RegrasPCASP regras(const QString& uf, const QString& exercicio, const QString& filtroFonte, int niveis)
{
    RegrasPCASP r;
    r.Estado = r.UF_RECEITA = r.UF_DESPESA = r.UF_PLANO = uf;
    r.Exercicio = exercicio;
    r.FiltroFonte = filtroFonte;
    r.NiveisConta = [niveis] { return niveis; };
    return r;
}

int linhas(const QString& sql, const SqlParams& params)
{
    Query q(planoFx().host(), sql);
    q.setParams(params);
    int n = 0;
    try {
        for (q.open(); !q.eof(); q.next())
            ++n;
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(e.what()) + "\nSQL: " + sql.toStdString());
    }
    return n;
}

std::shared_ptr<TPCASP> objetoDoPlano(const QString& uf, const QString& exercicio)
{
    ExerciseFixture& f = planoFx();
    return std::make_shared<TPCASP>(uf, exercicio, std::make_shared<TPCASPDataZOBE>(&f.host(), &f.pcasp()), -1);
}
