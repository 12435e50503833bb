// The conditions of the sixteen fund groups. Each covers the entries of the
// main table A (its function and sub-function in CFPRO, FUNCAO, SUBFUNCAO)
// and, when a second alias P is given, the rows of P (function and
// sub-function in CFPRO_ANT) that count only where A's ledger account is of
// group 3211.

#include "pcasp/GrupoFonte.h"
#include "pcasp/GrupoFonteTextos.h"

using namespace GrupoFonteTextos;

namespace {

// Joins the non-empty pieces with " AND ".
QString e(std::initializer_list<QString> partes)
{
    // Dropping empty pieces lets callers pass optional tests without checking them: an empty
    // ledger test, "x" and "y" give "x AND y". A piece holding an OR must bring its own
    // parentheses, because AND binds tighter.
    QStringList l;
    for (const QString& p : partes)
        if (!p.isEmpty())
            l << p;
    return l.join(QStringLiteral(" AND "));
}

// A test written on A (`anterior` false) or on P (true): CFPRO becomes
// CFPRO_ANT, a function test a prefix of CFPRO_ANT, a sub-function test its
// characters 4 to 6, and "any function" no test at all.
struct Lado {
    // Goes into the SQL as it stands, so it must be a name already checked, as FiltroGrupoFonte16
    // does before building conditions.
    QString alias;
    // Selects the column and the form of every test below; false reads FUNCAO and SUBFUNCAO, true
    // cuts both out of CFPRO_ANT.
    bool anterior;

    QString col(const char* nome) const { return alias + u'.' + QLatin1String(nome); }
    QString cfpro() const { return col(anterior ? "CFPRO_ANT" : "CFPRO"); }
    // The alternatives are joined by OR without an outer pair of parentheses, so whoever adds an
    // AND has to wrap the result first, as `escopo` does.
    QString cfproComo(std::initializer_list<const char*> padroes) const
    {
        QStringList l;
        for (const char* p : padroes)
            l << u'(' + cfpro() + QStringLiteral(" LIKE '") + QLatin1String(p) + QStringLiteral("')");
        return l.join(QStringLiteral(" OR "));
    }
    // For "12" the A side gives FUNCAO = '12' and the P side CFPRO_ANT LIKE '12%'.
    QString funcao(const char* f) const
    {
        return anterior ? cfpro() + QStringLiteral(" LIKE '") + QLatin1String(f) + QStringLiteral("%'")
                        : col("FUNCAO") + QStringLiteral(" = '") + QLatin1String(f) + u'\'';
    }
    // `lista` is pasted between the parentheses, so it must come with its SQL quotes and commas.
    // On the P side, 12.365 has "365" at characters 4 to 6. With `fora` the test is turned round
    // to NOT IN.
    QString subfuncao(const char* lista, bool fora = false) const
    {
        const QString c = anterior ? QStringLiteral("SUBSTRING(") + cfpro() + QStringLiteral(" FROM 4 FOR 3)")
                                   : col("SUBFUNCAO");
        return c + (fora ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN (")) + QLatin1String(lista) + u')';
    }
    // The empty text on the P side is dropped later by the joiner, leaving the ledger and fund
    // tests to decide.
    QString qualquerFuncao() const { return anterior ? QString() : col("FUNCAO") + QStringLiteral(" IS NOT NULL"); }
};

// The function and school-level part of a group, kept apart from its fund part so that groups
// differing only in fund can share it: 0, 4 and 7 all use Creche.
enum class Escopo { Creche, PreEscola, Fundamental, Saude, Qualquer };

// Turns a scope into SQL for one side. Inside it the parameter `e` hides the joiner of the same
// name, so that function can't be called here.
QString escopo(Escopo e, const Lado& x)
{
    switch (e) {
    case Escopo::Creche:
    case Escopo::PreEscola:
        // Sub-function alone can't tell the two levels apart, as both use the same five prefixes;
        // TIPO_ZOBE does. A 12.365 row with 'PE' counts for the pre-school scope and not for the
        // creche one.
        return QStringLiteral("((") + x.cfproComo({"12.365%", "12.367%", "12.368%", "12.122%", "12.272%"})
            + QStringLiteral(") AND ") + x.col("TIPO_ZOBE")
            + (e == Escopo::Creche ? QStringLiteral(" IN ('CR'))") : QStringLiteral(" IN ('PE'))"));
    case Escopo::Fundamental:
        // 361 and 366 belong to this level whatever TIPO_ZOBE says. The four prefixes shared with
        // the other levels need 'EF', so a 12.122 row is counted at one level only.
        return QStringLiteral("(") + x.cfproComo({"12.361%", "12.366%"}) + QStringLiteral(" OR ((")
            + x.cfproComo({"12.367%", "12.368%", "12.122%", "12.272%"}) + QStringLiteral(") AND ") + x.col("TIPO_ZOBE")
            + QStringLiteral(" = 'EF'))");
    case Escopo::Saude:
        return x.funcao("10");
    case Escopo::Qualquer:
        return x.qualquerFuncao();
    }
    return QString();
}

QString complemento(const QString& alias, const char* teste)
{
    // A NULL complement is read as 0. Without that, tests such as "<> 1070" or "= 0" would be
    // unknown for NULL and silently drop the row.
    return QStringLiteral("COALESCE(") + alias + QStringLiteral(".COMPFR_STN,0) ") + QLatin1String(teste);
}

// The fund clause of a group on one alias.
QString fundo(int grupo, int ano, const QString& x)
{
    switch (grupo) {
    case 0:
    case 1:
    case 2:
        // Groups 0 to 2 have the same fund clause and differ only in their scope.
        if (ano >= 2022)
            return u'(' + fontes(x, {QStringLiteral("_.500%"), QStringLiteral("_.502%"), QStringLiteral("_.503%")})
                + QStringLiteral(" AND ") + complemento(x, "= 1001") + u')';
        // In 2020 and 2021 source 111 needs first digit 1, but source 001 with 'ED' is taken with
        // any first digit.
        return QStringLiteral("((") + x + QStringLiteral(".FONTE_STN LIKE '")
            + (ano >= 2020 ? QStringLiteral("1.111%") : QStringLiteral("_.111%")) + QStringLiteral("') OR (") + x
            + QStringLiteral(".FONTE_STN LIKE '_.001%' AND ") + x + QStringLiteral(".TIPO_MSC = 'ED'))");
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        // One source pattern serves all six groups and the complement separates them: 4 to 6 ask
        // for 1070, 7 and 8 for none (NULL or 0), 9 for anything except 1070.
        if (ano >= 2022)
            return QStringLiteral("((") + x + QStringLiteral(".FONTE_STN LIKE '_.54%') AND ")
                + complemento(x, grupo <= 6 ? "= 1070" : grupo == 9 ? "<> 1070" : "= 0") + u')';
        return fontes(x, fundeb(grupo <= 6, ano));
    case 11: {
        if (ano >= 2022)
            return u'(' + fontes(x, {QStringLiteral("1.500%"), QStringLiteral("1.502%"), QStringLiteral("1.503%")})
                + QStringLiteral(" AND ") + complemento(x, "= 1002") + u')';
        // From 2020 only first digit 1 counts: 1.211 is accepted in 2021 and 2.211 is left to
        // group 12.
        const QString g = ano >= 2020 ? QStringLiteral("1") : QStringLiteral("_");
        return QStringLiteral("((") + x + QStringLiteral(".FONTE_STN LIKE '") + g + QStringLiteral(".211%') OR (") + x
            + QStringLiteral(".FONTE_STN LIKE '") + g + QStringLiteral(".001%' AND ") + x
            + QStringLiteral(".tipo_msc = 'SD'))");
    }
    case 13:
        // These rows must carry no special mark: the complement is NULL or '0' from 2022, and
        // TIPO_MSC is NULL or 'N' before that.
        if (ano >= 2022)
            return u'(' + fontes(x, {QStringLiteral("_.50_%"), QStringLiteral("_.880%")}) + QStringLiteral(" AND (") + x
                + QStringLiteral(".compfr_stn IS NULL OR ") + x + QStringLiteral(".compfr_stn = '0'))");
        return u'(' + fontes(x, {QStringLiteral("_.001%"), QStringLiteral("_.090%"), QStringLiteral("_.910%")})
            + QStringLiteral(" AND (") + x + QStringLiteral(".tipo_msc IS NULL OR ") + x
            + QStringLiteral(".tipo_msc = 'N'))");
    // Groups 14 and 15 ignore `ano`, which is why CondicaoGrupoFonte16 may pass 0 for them.
    case 14:
        return x + QStringLiteral(".compfr_stn = '3110'");
    case 15:
        return x + QStringLiteral(".compfr_stn = '3120'");
    // Groups 3, 10 and 12 have builders of their own and don't come here from
    // CondicaoGrupoFonte16.
    default:
        return QString();
    }
}

// Group 12 (health tied to transfers): the P side takes one source more
// in its pairs from 2022 and not the 560 source in 2020 and 2021.
QString fundoSaudeVinculada(int ano, const QString& x, bool anterior)
{
    if (ano >= 2022) {
        const QStringList lista = {"_.600%", "_.601%", "_.602%", "_.603%", "_.621%", "_.622%", "_.631%", "_.632%",
                                   "_.633%", "_.634%", "_.635%", "_.636%", "_.659%", "_.707%", "_.604%"};
        const QStringList par1 = anterior ? QStringList{"_.500%", "_.502%", "_.503%"} : QStringList{"_.500%", "_.502%"};
        const QStringList par2 = anterior ? QStringList{"2.500%", "_.502%", "_.503%"} : QStringList{"2.500%", "2.502%"};
        // Three ways in: a source of the list whatever its complement, the first pair with no
        // complement, or the second with 1002. On the A side 2.500 with 1002 enters by the last
        // way, while 1.500 with 1002 does not and is left to group 11.
        return u'(' + fontes(x, lista) + QStringLiteral(" OR (") + fontes(x, par1) + QStringLiteral(" AND ")
            + complemento(x, "= 0") + QStringLiteral(") OR (") + fontes(x, par2) + QStringLiteral(" AND ")
            + complemento(x, "= 1002") + QStringLiteral("))");
    }
    if (ano < 2020)
        return fontes(x, saudeVinculada());
    // A NULL TIPO_MSC counts as 'N', so unmarked 001 rows are accepted with any first digit. Those
    // marked 'SD' need first digit 2, since group 11 takes the ones with 1.
    return u'(' + fontes(x, saudeVinculada()) + QStringLiteral(" OR (") + x
        + QStringLiteral(".FONTE_STN LIKE '_.001%' AND COALESCE(") + x + QStringLiteral(".tipo_msc,'N') = 'N') OR (")
        + x + QStringLiteral(".FONTE_STN LIKE '2.211%')")
        + (anterior ? QString() : QStringLiteral(" OR (") + x + QStringLiteral(".FONTE_STN LIKE '_.560%')"))
        + QStringLiteral(" OR (") + x + QStringLiteral(".FONTE_STN LIKE '2.001%' AND ") + x
        + QStringLiteral(".tipo_msc = 'SD'))");
}

// Sources of group 3 up to 2021; from 2022 `ensinoVinculado` uses a list written in place.
const QStringList kEnsinoVinculadoAntigo = {"_.120%", "_.121%", "_.122%", "_.272%", "_.123%", "_.124%",
                                            "_.125%", "_.130%", "_.140%", "_.150%", "_.190%"};

// Group 3 (education tied to transfers) on one side; `teste3211` is the
// ledger-group test the P side puts in front where the year wants it.
QString ensinoVinculado(int ano, const Lado& x, const QString& teste3211)
{
    // Before 2020 function, source and the optional ledger test are enough; sub-function and
    // school level play no part.
    if (ano < 2020)
        return u'(' + e({teste3211, x.funcao("12"), fontes(x.alias, kEnsinoVinculadoAntigo)}) + u')';
    if (ano == 2020) {
        // In 2020 the ledger test goes into this first alternative only; the next two stand
        // without it.
        const QString a = u'(' + e({teste3211, x.funcao("12"), fontes(x.alias, kEnsinoVinculadoAntigo)}) + u')';
        // The excluded sub-functions are the ones the scopes of groups 0 to 2 take. A 1.111 row
        // under 12.364 therefore lands here, and one under 12.361 does not.
        const QString b = u'(' + e({x.funcao("12"), x.subfuncao("'361','365','366','367','368','122','272'", true),
                                    x.col("FONTE_STN") + QStringLiteral(" LIKE '1.111%'")})
            + u')';
        const QString c = QStringLiteral("(") + x.col("FONTE_STN") + QStringLiteral(" LIKE '1.001%' AND ")
            + x.col("TIPO_MSC") + QStringLiteral(" = 'ED')");
        return u'(' + a + QStringLiteral(" OR ") + b + QStringLiteral(" OR ") + c + u')';
    }
    // From 2021 the school level matters too, and `teste3211` is no longer used. The fund clause
    // built here goes only into the first of the three alternatives.
    QString fundos;
    if (ano >= 2022)
        fundos = u'(' + fontes(x.alias, {"_.550%", "_.551%", "_.552%", "_.553%", "_.569%", "_.570%", "_.571%", "_.572%",
                                         "_.573%", "_.574%", "_.575%", "_.576%", "_.599%"})
            + QStringLiteral(" OR (") + fontes(x.alias, {"_.500%", "_.502%", "_.503%"}) + QStringLiteral(" AND ")
            + complemento(x.alias, "= 0") + QStringLiteral("))");
    else
        fundos = u'(' + fontes(x.alias, kEnsinoVinculadoAntigo) + QStringLiteral(" OR (") + x.col("FONTE_STN")
            + QStringLiteral(" LIKE '_.001%' AND (") + x.col("TIPO_MSC") + QStringLiteral(" IS NULL OR ")
            + x.col("TIPO_MSC") + QStringLiteral(" = 'N')))");
    const QString a = u'(' + e({x.funcao("12"), x.subfuncao("'365','367','368','122','272','306'"),
                                x.col("TIPO_ZOBE") + QStringLiteral(" IN ('CR', 'PE', 'EF')"), fundos})
        + u')';
    // No fund test: 362, 363 and 364 count whatever their source.
    const QString b = u'(' + e({x.funcao("12"), x.subfuncao("'362','363','364'")}) + u')';
    // 122, 272 and 306 also appear in the first alternative. There they need a basic-school level
    // and a listed fund; here the level EM, ES or EP is enough.
    const QString c = u'(' + e({x.funcao("12"), x.subfuncao("'122','272','306'"),
                                x.col("TIPO_ZOBE") + QStringLiteral(" IN ('EM', 'ES', 'EP')")})
        + u')';
    return u'(' + a + QStringLiteral(" OR ") + b + QStringLiteral(" OR ") + c + u')';
}

// The entry's event pair is marked as COVID-19.
QString eventoMarcado(const QString& p)
{
    // Reads evgrupo and evcodigo from the given alias, so that table must have both columns; the
    // callers pass only P.
    return QStringLiteral("exists(select zX.evgrupo from evcodigo zX where zX.evgrupo = ") + p
        + QStringLiteral(".evgrupo and zX.evcodigo = ") + p
        + QStringLiteral(".evcodigo and upper(zX.filtropadrao) = 'COVID19')");
}

QString parMarcado16(const QString& x)
{
    // The same SQL as parMarcado in GrupoFonte.cpp, which is local to that file; a change to the
    // marking rule has to be made in both.
    return QStringLiteral("exists (select z.vingrupo from vincodigo z where z.vingrupo = ") + x
        + QStringLiteral(".vingrupo and z.vincodigo = ") + x
        + QStringLiteral(".vincodigo and upper(filtropadrao) = 'COVID19')");
}

// Group 10 (COVID-19), by the client's state and the aliases given.
QString covid(const RegrasPCASP& r, const QString& a, const QString& p, bool temA, bool temP)
{
    // This group reads no year and adds no function or ledger test, so with no alias at all there
    // is nothing to build.
    if (!temA && !temP)
        return QString();
    if (r.Estado == QLatin1String("MT")) {
        // With both aliases the fund of P wins and A's is used only where P's is NULL.
        const QString f = temA && temP ? QStringLiteral("COALESCE(") + p + QStringLiteral(".FONRO, ") + a
                                             + QStringLiteral(".FONRO)")
                                       : (temP ? p : a) + QStringLiteral(".FONRO");
        // Five funds count by number alone. 77000 and 80000 also need the mark in fonro, so a P
        // row without a fund whose A row has 77000 counts only if that fund is marked. The mark
        // must be in capitals here, as no upper() is applied.
        QString c = f + QStringLiteral(" IN (72000,73000,74000,75000,76000) OR (") + f
            + QStringLiteral(" IN (77000,80000) AND exists(select xf.fonro from fonro xf where xf.fonro = ") + f
            + QStringLiteral(" and xf.filtropadrao = 'COVID19'))");
        if (temP && !temA)
            c += QStringLiteral(" OR ") + eventoMarcado(p);
        return u'(' + c + u')';
    }
    if (r.Estado == QLatin1String("RS")) {
        if (temA && temP)
            return QStringLiteral("(COALESCE(") + p + QStringLiteral(".FONRO, ") + a
                + QStringLiteral(".FONRO) IN (3140,3150,3160) OR exists(select z.evgrupo from evcodigo z where "
                                 "z.evgrupo = ")
                + p + QStringLiteral(".evgrupo and z.evcodigo = ") + p
                + QStringLiteral(".evcodigo and upper(z.filtropadrao) = 'COVID19' and upper(z.filtropadrao) = "
                                 "'COVID19'))");
        return u'(' + (temP ? p : a) + QStringLiteral(".FONRO IN (3140,3150,3160))");
    }
    // With both aliases only P is tested on the fund pair; A is used when P is not given.
    const QString x = temP ? p : a;
    QString c = parMarcado16(x);
    if (r.Estado == QLatin1String("SP"))
        c += QStringLiteral(" OR ") + x + QStringLiteral(".vingrupo = '312'");
    else if (r.Estado == QLatin1String("RN"))
        c += QStringLiteral(" OR ") + x + (temP ? QStringLiteral(".foncodigo = '919'") : QStringLiteral(".FONCODIGO = '919'"));
    if (temP)
        c += QStringLiteral(" OR ") + eventoMarcado(p);
    return u'(' + c + u')';
}

} // namespace

QString CondicaoGrupoFonte16(const RegrasPCASP& r, const QString& a, const QString& p, int grupo)
{
    // Tested before anything else, so a number outside the set gives an empty text without reading
    // the exercise.
    if (grupo < 0 || grupo > 15)
        return QString();
    // A blank alias means that side is not wanted, and its half of the condition is left out.
    const bool temA = !a.trimmed().isEmpty(), temP = !p.trimmed().isEmpty();
    if (grupo == 10)
        return covid(r, a, p, temA, temP);
    if (!temA && !temP)
        return QString();
    // Groups 14 and 15 don't depend on the year; using 0 avoids reading the exercise, which could
    // raise an error for a value they don't need.
    const int ano = grupo == 14 || grupo == 15 ? 0 : r.exercicio();
    const Lado ladoA{a, false}, ladoP{p, true};
    // The account comes from A even inside P's half, so the caller's query must have both tables
    // in reach.
    const QString teste3211 = a + QStringLiteral(".BALCO LIKE '3211%'");

    QString parteA, parteP;
    // Group 3 can't be split into one scope and one fund clause, because its alternatives pair
    // them differently by year.
    if (grupo == 3) {
        if (temA)
            parteA = ensinoVinculado(ano, ladoA, QString());
        // The ledger test is asked for up to 2020; from 2021 an empty text is passed instead.
        if (temP)
            parteP = ensinoVinculado(ano, ladoP, ano <= 2020 ? teste3211 : QString());
    } else {
        Escopo esc;
        switch (grupo) {
        case 0: case 4: case 7: esc = Escopo::Creche; break;
        case 1: case 5: case 8: esc = Escopo::PreEscola; break;
        case 2: case 6: case 9: esc = Escopo::Fundamental; break;
        case 11: case 12: esc = Escopo::Saude; break;
        // Groups 13 to 15: any function, which on A still requires FUNCAO to be filled in.
        default: esc = Escopo::Qualquer; break;
        }
        // Group 12 is the only one here whose fund clause differs between the two sides, so it
        // needs to know which side it is on.
        auto fundoDe = [&](const Lado& x) {
            return grupo == 12 ? fundoSaudeVinculada(ano, x.alias, x.anterior) : fundo(grupo, ano, x.alias);
        };
        // For group 0 in 2023 this gives the creche scope AND sources 500, 502 or 503 with
        // complement 1001, all in one pair of parentheses.
        if (temA)
            parteA = u'(' + e({escopo(esc, ladoA), fundoDe(ladoA)}) + u')';
        if (temP) {
            if (grupo == 2 && ano >= 2022) {
                // The ledger-group test binds the 361 and 366 sub-functions
                // only, not the fundamental-school level.
                const QString esc2 = QStringLiteral("((") + teste3211 + QStringLiteral(" AND (")
                    + ladoP.cfproComo({"12.361%", "12.366%"}) + QStringLiteral(")) OR ((")
                    + ladoP.cfproComo({"12.367%", "12.368%", "12.122%", "12.272%"}) + QStringLiteral(") AND ")
                    + ladoP.col("TIPO_ZOBE") + QStringLiteral(" = 'EF'))");
                parteP = u'(' + e({esc2, fundoDe(ladoP)}) + u')';
            } else {
                // The general form for P: ledger test, scope and fund must all hold. For groups 13
                // to 15 the scope is empty and drops out.
                parteP = u'(' + e({teste3211, escopo(esc, ladoP), fundoDe(ladoP)}) + u')';
            }
        }
    }
    // Each half has its own parentheses, but the two joined by OR have none around them. `filtro`
    // adds them; a direct caller has to wrap the text before putting an AND beside it.
    QString c = parteA;
    if (temP)
        c += (parteA.isEmpty() ? QString() : QStringLiteral(" OR ")) + parteP;
    return c;
}
