/*
 * Builds the SQL texts that sort entries into fund groups, and fills or reads the checklist from
 * which groups are picked. Each public filter checks its alias and then hands `filtro` a group
 * count, a caption function and a condition function; `filtro` decides from the type number
 * whether to fill, compose or build one group. Captions and conditions are tied by position alone,
 * so row i of a filled list stands for case i of the matching switch. The codes tested depend on
 * the exercise and, for COVID-19, on the state. No SQL is run here and nothing is kept between
 * calls.
 */
#include "pcasp/GrupoFonte.h"

#include "pcasp/AliasSql.h"
#include "pcasp/ComponentesLista.h"
#include "pcasp/GrupoFonteTextos.h"

#include <functional>

using namespace GrupoFonteTextos;

namespace {

// The index is the group number used by the switch in CondicaoGrupoFonte (index 4 is COVID-19, as
// is case 4), so a caption can't move without its case. The accented texts are read with fromUtf8,
// so the source must stay in UTF-8.
const char* const kLegendas8[] = {
    "Ensino R.Próprios (25%)", "Ensino Vinculado (100%)", "Fundeb Magistério", "Fundeb Outros", "COVID-19",
    "Saúde R.Próprios (15%)", "Saúde Vínculado (100%)", "Recurso não Vinculado",
};

// Same order as the cases of CondicaoGrupoFonteEmendas: 0, 1 and 2.
const char* const kLegendasEmendas[] = {
    "COVID-19", "Transf.União Emenda Parlam. individual", "Transf.União Emenda Parlam. bancada",
};

// Follows the order of TGrupoFonte. NomeGrupoFonte guards this table with a literal 16, which has
// to change together with the number of entries.
const char* const kLegendas16[] = {
    "Ensino Infantil - Creche (R.Próprios-25%)",
    "Ensino Infantil - Pré-Escola (R.Próprios-25%)",
    "Ensino Fundamental (R.Próprios-25%)",
    "Ensino Vinculado (100%)",
    "Fundeb Prof. Educação Básica - Infantil - Creche",
    "Fundeb Prof. Educação Básica - Infantil - Pré-Escola",
    "Fundeb Prof .Educação Básica - Fundamental",
    "Fundeb Outros - Infantil - Creche",
    "Fundeb Outros - Infantil - Pré-Escola",
    "Fundeb Outros - Fundamental",
    "COVID-19",
    "Saúde (R.Próprios-15%)",
    "Saúde Vínculado(100%)",
    "Recurso não Vinculado",
    "Transf.União Emenda Parlam. individual",
    "Transf.União Emenda Parlam. bancada",
};

// The three jobs of a fund-group operation over `n` groups.
QString filtro(int n, int tipo, QObject* lista, const std::function<QString(int)>& legenda,
               const std::function<QString(int)>& condicao)
{
    QString texto;
    // qobject_cast gives null for a null pointer or another class; filling then does nothing, and
    // composing goes on to try the number list.
    auto* checklist = qobject_cast<CheckListModel*>(lista);
    if (tipo == n + 1) {
        if (checklist) {
            checklist->limpa();
            // The loop runs past the last group on purpose of no harm: the caption function
            // answers empty for n and n + 1, and empty captions are not added. The n rows
            // therefore land at positions 0 to n - 1, which the compose branch relies on.
            for (int i = 0; i <= n + 1; ++i)
                if (!legenda(i).isEmpty())
                    checklist->adiciona(legenda(i));
        }
        return QString();
    }
    if (tipo == n) {
        if (checklist) {
            // The row position is taken as the group number, so the list must still hold the rows
            // in the order the fill job gave them. With rows 1 and 3 ticked, the text becomes
            // condition 1, " OR ", condition 3.
            for (int i = 0; i < checklist->quantidade(); ++i) {
                if (!checklist->marcado(i))
                    continue;
                const QString c = condicao(i);
                texto = texto.trimmed().isEmpty() ? c : texto + QStringLiteral(" OR ") + c;
            }
        } else if (auto* numeros = qobject_cast<GroupNumberList*>(lista); numeros && n == 16) {
            // A number list is accepted only for the sixteen groups; with the smaller sets it
            // gives an empty text. The loop runs over its own copy of the numbers.
            const QList<int> copia = numeros->grupos;
            for (int v : copia) {
                // Only the low byte counts as the group: 259 (0x103) gives 3. A result of 16 or
                // more has no caption and is skipped, so it can't leave a dangling " OR ".
                const int grupo = v & 0xFF;
                if (legenda(grupo).isEmpty())
                    continue;
                const QString c = condicao(grupo);
                texto = texto.isEmpty() ? c : texto + QStringLiteral(" OR ") + c;
            }
        }
    } else {
        // Every other number is taken as a single group; one outside the set gets an empty
        // condition and so an empty result, without parentheses.
        texto = condicao(tipo);
    }
    // The outer parentheses let a caller put the result beside an AND without its inner ORs
    // escaping.
    return texto.trimmed().isEmpty() ? QString() : u'(' + texto + u')';
}

// The fund pair of the entry (vingrupo, vincodigo) is marked as COVID-19.
QString parMarcado(const QString& a)
{
    // The mark is compared in capitals, so its letter case in vincodigo does not matter.
    return QStringLiteral("exists (select z.vingrupo from vincodigo z where z.vingrupo = ") + a
        + QStringLiteral(".vingrupo and z.vincodigo = ") + a
        + QStringLiteral(".vincodigo and upper(filtropadrao) = 'COVID19')");
}

// From 2022 the COVID-19 condition also takes the sources 602 and 603.
QString covidDesde2022(const RegrasPCASP& r, const QString& a, const QString& c)
{
    // Before 2022 the condition goes back unchanged and unwrapped. From 2022 it gets its own
    // parentheses before the two sources are added; the leading `_` in a pattern stands for any
    // one character, so both 1.602 and 2.602 match.
    if (r.exercicio() < 2022)
        return c;
    return QStringLiteral("((") + c + QStringLiteral(") OR ") + a + QStringLiteral(".FONTE_STN LIKE '_.602%' OR ") + a
        + QStringLiteral(".FONTE_STN LIKE '_.603%' )");
}

} // namespace

QString NomeGrupoFonte(int grupo)
{
    // The empty answer outside 0 to 15 is what makes `filtro` skip the compose and fill numbers,
    // 16 and 17.
    return grupo >= 0 && grupo < 16 ? QString::fromUtf8(kLegendas16[grupo]) : QString();
}

QString CondicaoGrupoFonte(const RegrasPCASP& r, const QString& a, int grupo)
{
    switch (grupo) {
    case 0:
        // Up to 2021 source 001 is shared between groups, and TIPO_MSC tells them apart: 'ED' puts
        // it here, 'SD' in health, and NULL or 'N' in group 7. From 2022 the complement code
        // COMPFR_STN does that work for sources 500, 502 and 503.
        if (r.exercicio() < 2022)
            return QStringLiteral(" ((") + a + QStringLiteral(".FONTE_STN LIKE '_.111%') OR (") + a
                + QStringLiteral(".FONTE_STN LIKE '_.001%' AND ") + a + QStringLiteral(".TIPO_MSC = 'ED'))");
        return QStringLiteral("(") + fontes(a, {"_.500%", "_.502%", "_.503%"}) + QStringLiteral(" AND ") + a
            + QStringLiteral(".COMPFR_STN = '1001')");
    case 1:
        if (r.exercicio() < 2022)
            return fontes(a, {"_.120%", "_.121%", "_.122%", "_.123%", "_.124%", "_.125%", "_.130%", "_.140%", "_.150%",
                              "_.190%"});
        return fontes(a, {"_.550%", "_.551%", "_.552%", "_.553%", "_.569%", "_.570%", "_.571%", "_.572%", "_.574%",
                          "_.573%", "_.599%"});
    case 2:
    case 3: {
        const int ano = r.exercicio();
        const bool magisterio = grupo == 2;
        // From 2022 both groups read the same sources, and complement 1070 splits them. A missing
        // complement counts as 0, so a 1.540 row without one goes to group 3, while one with 1070
        // goes to group 2; no row falls in both.
        if (ano >= 2022)
            return QStringLiteral("((") + a + QStringLiteral(".FONTE_STN LIKE '_.54%') AND ")
                + (magisterio ? u'(' + a + QStringLiteral(".COMPFR_STN = '1070'))")
                              : QStringLiteral("(COALESCE(") + a + QStringLiteral(".COMPFR_STN,0) <> 1070))"));
        return fontes(a, fundeb(magisterio, ano));
    }
    case 4: {
        QString c;
        // MT and RS know the funds by number, without looking at vincodigo. SP and RN use the
        // marked pair and add one fixed code of their own; the other states use the marked pair
        // alone.
        if (r.Estado == QLatin1String("MT"))
            c = a + QStringLiteral(".FONRO IN (72000,73000,74000,75000,76000,77000,80000)");
        else if (r.Estado == QLatin1String("RS"))
            c = a + QStringLiteral(".FONRO IN (3140,3150,3160)");
        else if (r.Estado == QLatin1String("SP"))
            c = parMarcado(a) + QStringLiteral(" OR ") + a + QStringLiteral(".VINGRUPO = '312'");
        else if (r.Estado == QLatin1String("RN"))
            c = parMarcado(a) + QStringLiteral(" OR ") + a + QStringLiteral(".FONCODIGO = '919'");
        else
            c = parMarcado(a);
        return covidDesde2022(r, a, c);
    }
    case 5: {
        const int ano = r.exercicio();
        if (ano >= 2022)
            return QStringLiteral("(((") + a + QStringLiteral(".FONTE_STN LIKE '1.500%') OR (") + a
                + QStringLiteral(".FONTE_STN LIKE '1.502%')  OR (") + a + QStringLiteral(".FONTE_STN LIKE '1.503%') ")
                + QStringLiteral("AND COALESCE(") + a + QStringLiteral(".COMPFR_STN,0) = 1002)) ");
        // From 2020 the first digit must be 1: in 2021 a 1.211 row counts here and a 2.211 row in
        // group 6. In 2019 the pattern `_.211%` takes both.
        const QString g = ano >= 2020 ? QStringLiteral("1") : QStringLiteral("_");
        return QStringLiteral("((") + a + QStringLiteral(".FONTE_STN LIKE '") + g + QStringLiteral(".211%') OR (") + a
            + QStringLiteral(".FONTE_STN LIKE '") + g + QStringLiteral(".001%' AND ") + a
            + QStringLiteral(".tipo_msc = 'SD'))");
    }
    case 6: {
        const int ano = r.exercicio();
        // Sources 500, 502 and 503 enter only with first digit 2 and complement 1002; a NULL
        // complement is read as '0' and fails the test.
        if (ano >= 2022)
            return QStringLiteral("(") + fontes(a, {"_.622%", "_.621%", "_.600%", "_.601%", "_.631%", "_.632%", "_.633%",
                                                    "_.634%", "_.635%", "_.659%", "_.707%"})
                + QStringLiteral(" OR (") + fontes(a, {"2.500%", "2.502%", "2.503%"}) + QStringLiteral(" AND COALESCE(")
                + a + QStringLiteral(".COMPFR_STN,'0') = '1002'))");
        const QString nove = fontes(a, saudeVinculada());
        if (ano < 2020)
            return nove;
        // The additions for 2020 and 2021 take the 2.211 and 2.001 rows that group 5 leaves out
        // once it asks for first digit 1.
        return QStringLiteral("(") + nove + QStringLiteral(" OR (") + a + QStringLiteral(".FONTE_STN LIKE '2.211%') OR (")
            + a + QStringLiteral(".FONTE_STN LIKE '_.560%') OR (") + a + QStringLiteral(".FONTE_STN LIKE '2.001%' AND ")
            + QStringLiteral("COALESCE(") + a + QStringLiteral(".tipo_msc,'N') = 'SD'))");
    }
    case 7:
        if (r.exercicio() < 2022)
            return QStringLiteral("(") + a + QStringLiteral(".CONTA IS NOT NULL AND ")
                + fontes(a, {"_.001%", "_.090%", "_.910%"}) + QStringLiteral(" AND (") + a
                + QStringLiteral(".tipo_msc IS NULL OR ") + a + QStringLiteral(".tipo_msc = 'N'))");
        // The second `_` in `_.50_%` covers 500 to 509 in one pattern. The complement test keeps
        // out rows such as 1.500 with 1001, which belong to group 0.
        return QStringLiteral("(") + a + QStringLiteral(".CONTA IS NOT NULL AND ") + fontes(a, {"_.50_%", "_.880%"})
            + QStringLiteral(" AND (") + a + QStringLiteral(".compfr_stn IS NULL OR ") + a
            + QStringLiteral(".compfr_stn = '0'))");
    default:
        return QString();
    }
}

QString CondicaoGrupoFonteEmendas(const RegrasPCASP& r, const QString& a, int grupo)
{
    switch (grupo) {
    case 0: {
        const QString marcado = QStringLiteral(" (") + parMarcado(a) + QStringLiteral(") ");
        QString c = marcado;
        const bool comAlias = !a.trimmed().isEmpty();
        // MT and RS replace the marked-pair test with their fund numbers, while SP and RN below
        // extend it. The state has one value, so at most one of the four ifs applies.
        if (r.Estado == QLatin1String("MT") && comAlias)
            c = u'(' + a + QStringLiteral(".FONRO IN (72000,73000,74000,75000,76000,77000,80000) )");
        if (r.Estado == QLatin1String("RS") && comAlias)
            c = u'(' + a + QStringLiteral(".FONRO IN (3140,3150,3160) )");
        if (r.Estado == QLatin1String("SP"))
            c = marcado + QStringLiteral(" OR (") + a + QStringLiteral(".vingrupo = '312') ");
        if (r.Estado == QLatin1String("RN"))
            c = marcado + QStringLiteral(" OR (") + a + QStringLiteral(".FONCODIGO = '919') ");
        return covidDesde2022(r, a, c);
    }
    case 1:
        // Complement alone decides the two amendment groups. The exercise is not read, so unlike
        // the COVID-19 group they work even when it is not a number.
        return QStringLiteral(" (") + a + QStringLiteral(".compfr_stn = '3110') ");
    case 2:
        return QStringLiteral(" (") + a + QStringLiteral(".compfr_stn = '3120') ");
    default:
        return QString();
    }
}

QString FiltroGrupoFonte(const RegrasPCASP& regras, const QString& Alias, int Tipo, QObject* Lista)
{
    const QString a = aliasVerificado(Alias);
    // The count 8 also fixes compose as 8 and fill as 9, so adding a group shifts both values for
    // the callers. The lambdas hold references to locals, which is sound because `filtro` uses
    // them only during this call.
    return filtro(
        8, Tipo, Lista, [](int i) { return i >= 0 && i < 8 ? QString::fromUtf8(kLegendas8[i]) : QString(); },
        [&](int i) { return CondicaoGrupoFonte(regras, a, i); });
}

QString FiltroGrupoFonteEmendas(const RegrasPCASP& regras, const QString& Alias, int Tipo, QObject* Lista)
{
    const QString a = aliasVerificado(Alias);
    return filtro(
        3, Tipo, Lista, [](int i) { return i >= 0 && i < 3 ? QString::fromUtf8(kLegendasEmendas[i]) : QString(); },
        [&](int i) { return CondicaoGrupoFonteEmendas(regras, a, i); });
}

QString FiltroGrupoFonte16(const RegrasPCASP& regras, const QString& Alias, const QString& AliasAnterior, int Tipo,
                           QObject* Lista)
{
    const QString a = aliasVerificado(Alias);
    const QString p = aliasVerificado(AliasAnterior);
    // Both aliases reach every condition, since a group's text may cover either table or both.
    return filtro(16, Tipo, Lista, NomeGrupoFonte, [&](int i) { return CondicaoGrupoFonte16(regras, a, p, i); });
}
