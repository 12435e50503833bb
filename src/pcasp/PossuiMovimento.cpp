/*
 * Asks the host database whether a month has any movement, or for month 0 whether an entity is
 * open. Each query fetches at most one row, and only its presence counts. The month queries run in
 * turn until one finds a row, so a later one runs only when those before it found nothing.
 */
#include "pcasp/PossuiMovimento.h"

#include "shell/pcasp/PCASPDados.h"
#include "shell/pcasp/PCASPTipos.h"
#include "shell/pcasp/TPCASP.h"

#include <QDate>

bool PossuiMovimento(TPCASP& pcasp, int Mes, const QString& Empresa)
{
    if (Mes < 0 || Mes > 12)
        return false;
    const bool todas = Empresa.trimmed().isEmpty();
    // Holds every value a query may name; EMPRESA joins only when one entity is asked for.
    SqlParams params = {{QStringLiteral("INICIO"), QDate(ExercicioInteiro(pcasp.Exercicio()), 1, 1)}};
    if (!todas)
        params.emplace_back(QStringLiteral("EMPRESA"), Empresa);
    // Must agree with params: for all entities it returns empty text, so no query names :EMPRESA
    // when that value is missing. The blanks at both ends keep the pieces of SQL apart.
    auto filtro = [todas](const char* coluna) {
        return todas ? QString() : QStringLiteral("and ") + QLatin1String(coluna) + QStringLiteral("  = :EMPRESA ");
    };
    auto temLinha = [&](const QString& sql, const SqlParams& p) {
        return !PCASPDados::fromPacket(pcasp.DataAccess().GetDados(sql, p)).vazio();
    };

    if (Mes == 0)
        // An entity whose journal is open, not closed before the first day of
        // the exercise and started by that day.
        return temLinha(QStringLiteral("select first 1 a.empresa from tabempresa a where coalesce(a.abertura_diario, "
                                       "'S') = 'S'  and (cast(a.data_ext as date) >= :INICIO or a.data_ext is null) "
                                       "and (cast(a.data_inicio as date) <= :INICIO or a.data_inicio is null) ")
                            + filtro("a.empresa"),
                        params);

    // Added after the month 0 branch, whose query does not name :MES and passes params whole.
    params.emplace_back(QStringLiteral("MES"), Mes);
    // Only the journal lines are restricted to the exercise (those of its
    // first day not counted); the host database holds one exercise.
    const QString consultas[] = {
        QStringLiteral("select first 1 a.reg from ordcai a inner join descon_detalhe b on b.conta = a.conta and "
                       "b.contad = a.contad inner join descon c on c.conta = a.conta where a.dtlan > :INICIO ")
            + filtro("c.empresa")
            + QStringLiteral("and (cast(a.debit as numeric(14,2)) > 0  or cast(a.credi as numeric(14,2)) > 0) "
                             "and extract(month from a.dtlan) = :MES"),
        QStringLiteral("select first 1 a.pkemp from despes a inner join desdis b on b.ficha = a.ficha where "
                       "b.extra = 'N' and cast(a.vadem as numeric(14,2)) > 0 and extract(month from a.datae) = :MES ")
            + filtro("b.empresa"),
        QStringLiteral("select first 1 v.pkemp from viewliq v inner join despes a on a.pkemp = v.pkemp inner join "
                       "desdis b on b.ficha = a.ficha where b.extra = 'N' and cast(v.vadem as numeric(14,2)) > 0 and "
                       "extract(month from v.datae) = :MES ")
            + filtro("b.empresa"),
        QStringLiteral("select first 1 a.nlanc from desald a inner join desdis b on b.ficha = a.ficha where "
                       "b.extra = 'N' and cast(a.valor as numeric(14,2)) > 0 and extract(month from a.dtlan) = :MES ")
            + filtro("b.empresa"),
        QStringLiteral("select first 1 a.nlanc from recalp a inner join recdis b on b.ficha = a.ficha where "
                       "b.extra = 'N' and cast(a.valor as numeric(14,2)) > 0 and extract(month from a.dtlan) = :MES ")
            + filtro("b.empresa"),
    };
    for (const QString& sql : consultas) {
        // Each query binds only the parameters it names.
        SqlParams p;
        // For one entity in March, the journal query gets INICIO, EMPRESA and MES = 3; the other
        // four do not name :INICIO and get just EMPRESA and MES.
        for (const auto& par : params)
            if (sql.contains(u':' + par.first))
                p.push_back(par);
        if (temLinha(sql, p))
            return true;
    }
    return false;
}
