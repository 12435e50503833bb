/*
 * Builds the pick list of CO codes for a fund source and hands it to a user-interface component.
 * Each Preenche function calls its Monta function, which cuts the fund, nature and exercise into
 * an Entrada, runs the rules and collects texts and codes in a Montagem. From 2022 the rules that
 * hold add to one list in the order they stand, so moving a rule moves its items; before 2022 one
 * row decides and MontaListaCO2022 gives an empty list. MontaListaCO also weighs entry type,
 * nature, function and state, while MontaListaCO2022 goes by fund, exercise and selector.
 */
#include "pcasp/ListaCO.h"

#include "pcasp/ComponentesLista.h"
#include "shell/Funcoes.h"

#include <initializer_list>

namespace {

// ---- The CO vocabulary -------------------------------------------------

const char* const NAO_SE_APLICA = "0000-Não se Aplica";
// The first four characters of each text in this vocabulary are its code: adiciona cuts the code
// from there, so a text must keep its number in front.
const char* const C1001 = "1001-Identificação das despesas com manutenção e desenvolvimento do ensino";
const char* const C1002 = "1002-Identificação das despesas com ações e serviços públicos de saúde";
const char* const C1010 = "1010-Identificação das despesas custeadas com os recursos decorrentes da postergação do "
                          "pgto. da dívida com a União em razão de calamidade pública.";
const char* const C1070 = "1070-Identificação do percentual aplicado no pagamento da remuneração dos profissionais da "
                          "educação básica em efetivo exercício";
const char* const C1071 = "1071-Identificação do percentual aplicado na criação de matrículas em tempo integral na "
                          "educação básica em efetivo exercício";
const char* const C1072 = "1072-Identificação do percentual aplicado simultaneamente na remuneração dos profissionais "
                          "da educação básica em efetivo exercício e na criação de matrículas em tempo integral na "
                          "educação básica";
const char* const C1111 =
    "1111-Benefícios previdenciários - Poder Executivo – Fundo em Capitalização (Plano Previdenciário)";
const char* const C1121 =
    "1121-Benefícios previdenciários - Poder Legislativo – Fundo em Capitalização (Plano Previdenciário)";
const char* const C2111 = "2111-Benefícios previdenciários - Poder Executivo - Fundo em Repartição (Plano Financeiro)";
const char* const C2121 = "2121-Benefícios previdenciários - Poder Legislativo - Fundo em Repartição (Plano Financeiro)";
// The pension texts of the exercises before 2022.
const char* const A1111 = "1111-Plano Previdênciario - Poder Executivo";
const char* const A1121 = "1121-Plano Previdênciario - Poder Legislativo";
const char* const A1123 = "1123-Plano Previdênciario - Tribunal de Contas dos Municípios";
const char* const A2111 = "2111-Plano Financeiro - Poder Executivo";
const char* const A2121 = "2121-Plano Financeiro - Poder Legislativo";
const char* const A2123 = "2123-Plano Financeiro - Tribunal de Contas dos Municípios";
// MontaListaCO2022 offers all ten of these. From 2022 MontaListaCO offers only the first two,
// C1111 and C1121, and both lists use the same constants so that the texts agree.
const char* const CAPITALIZACAO_10[] = {
    C1111,
    C1121,
    "1122-Benefícios previdenciários - Tribunal de Contas – Fundo em Capitalização (Plano Previdenciário)",
    "1123-Benefícios previdenciários - Tribunal de Contas dos Municípios – Fundo em Capitalização (Plano "
    "Previdenciário)",
    "1124-Benefícios previdenciários - Ministério Público de Contas – Fundo em Capitalização (Plano Previdenciário)",
    "1125-Benefícios previdenciários - Ministério Público de Contas dos Municípios – Fundo em Capitalização (Plano "
    "Previdenciário)",
    "1131-Benefícios previdenciários - Tribunal de Justiça – Fundo em Capitalização (Plano Previdenciário)",
    "1132-Benefícios previdenciários - Tribunal de Justiça Militar – Fundo em Capitalização (Plano Previdenciário)",
    "1141-Benefícios previdenciários - Ministério Público – Fundo em Capitalização (Plano Previdenciário)",
    "1151-Benefícios previdenciários - Defensoria Pública - Fundo em Capitalização (Plano Previdenciário)",
};
const char* const REPARTICAO_10[] = {
    C2111,
    C2121,
    "2122-Benefícios previdenciários - Tribunal de Contas - Fundo em Repartição (Plano Financeiro)",
    "2123-Benefícios previdenciários - Tribunal de Contas dos Municípios - Fundo em Repartição (Plano Financeiro)",
    "2124-Benefícios previdenciários - Ministério Público de Contas - Fundo em Repartição (Plano Financeiro)",
    "2125-Benefícios previdenciários - Ministério Público de Contas dos Municípios - Fundo em Repartição (Plano "
    "Financeiro)",
    "2131-Benefícios previdenciários - Tribunal de Justiça - Fundo em Repartição (Plano Financeiro)",
    "2132-Benefícios previdenciários - Tribunal de Justiça Militar - Fundo em Repartição (Plano Financeiro)",
    "2141-Benefícios previdenciários - Ministério Público - Fundo em Repartição (Plano Financeiro)",
    "2151-Benefícios previdenciários - Defensoria Pública - Fundo em Repartição (Plano Financeiro)",
};
const char* const C2211 = "2211-Benefícios previdenciários -Militares SPSM.";
const char* const PROPAG[] = {
    "2301-Identificação das despesas com implementação e expansão de matrículas da educação profissional técnica de "
    "nível médio – Propag",
    "2302-Identificação dos investimentos em infraestrutura para universalização do ensino infantil – Propag",
    "2303-Identificação dos investimentos em infraestrutura para universalização da educação em tempo integral – "
    "Propag",
    "2304-Identificação dos investimentos em adaptação às mudanças climáticas – Propag ",
    "2305-Identificação dos investimentos em universidades estaduais – Propag",
    "2306-Identificação dos investimentos em saneamento – Propag",
    "2307-Identificação dos investimentos em habitação – Propag",
    "2308-Identificação dos investimentos em transportes – Propag",
    "2309-Identificação dos investimentos em segurança pública – Propag ",
};
const char* const C3101 = "3101-Identificação das transferências da União para enfrentamento à calamidade pública.";
const char* const C3110 = "3110-Transf.União Emenda Parlam. individual";
const char* const C3111 = "3111-Transf.União Emenda Parlam. individual-Calamidade Pública";
const char* const C3120 = "3120-Transf.União Emenda Parlam. bancada";
const char* const C3121 = "3121-Transf.União Emenda Parlam. bancada-Calamidade Pública";
const char* const C3130 = "3130-Transf.União Emenda Parlam. comissão";
const char* const C3140 = "3140-Transf.União Emenda Parlam. relator";
const char* const C3201 = "3201-Identificação das transferências do Estado para enfrentamento à calamidade pública.";
const char* const C3202 = "3202-Identificação das transferências de municípios e de demais instituições para "
                          "enfrentamento à calamidade pública.";
const char* const C3210 = "3210-Transf.Estados Emenda Parlam. individual";
// Differs from C3211 only in the blanks around the hyphen. Revenue lists show this text and the
// other lists show C3211; the code cut from either is 3211.
const char* const C3211_RECEITA = "3211-Transf.Estados Emenda Parlam. individual - Calamidade Pública";
const char* const C3211 = "3211-Transf.Estados Emenda Parlam. individual-Calamidade Pública";
const char* const C3220 = "3220-Transf.Estados Emenda Parlam. bancada";
const char* const C3221 = "3221-Transf.Estados Emenda Parlam. bancada-Calamidade Pública";
const char* const C5001 = "5001-Identificação das receitas de compensação de precatórios com dívida ativa - Art. 105 "
                          "ADCT - CF, de 1988.";

// The funds that take neither kind of amendment.
const std::initializer_list<const char*> EXCLUSOES_UNIAO = {
    "500", "501", "502", "540", "541", "542", "543", "544", "545", "546", "550", "551", "552", "553", "571", "572", "574",
    "576", "621", "622", "632", "633", "634", "701", "702", "705", "710", "718", "748", "750", "751", "753", "754",
    "755", "756", "757", "758", "760", "762", "800", "801", "802", "803", "804", "860", "861", "862", "869", "880"};
// The two levels differ: fund 706 is barred here but not in EXCLUSOES_UNIAO, and 621 the other way
// round. In regrasReceita some barred funds are let in again for particular natures.
const std::initializer_list<const char*> EXCLUSOES_ESTADO = {
    "500", "501", "502", "540", "541", "542", "543", "544", "545", "546", "550", "551", "552", "553", "570", "572",
    "574", "600", "601", "602", "603", "604", "622", "631", "633", "662", "700", "702", "704", "706", "707", "708",
    "709", "712", "713", "714", "718", "747", "750", "751", "752", "753", "755", "756", "757", "758", "760", "762",
    "800", "801", "802", "803", "804", "860", "861", "862", "869", "880", "898"};
// Used by MontaListaCO2022. Against EXCLUSOES_UNIAO it lacks 545, 546 and 762 and adds 722 and
// 863, so a change to one list does not carry over to the other.
const std::initializer_list<const char*> EXCLUSOES_UNIAO_2022 = {
    "500", "501", "502", "540", "541", "542", "543", "544", "550", "551", "552", "553", "571", "572", "574", "576",
    "621", "622", "632", "633", "634", "701", "702", "705", "710", "718", "722", "748", "750", "751", "753", "754",
    "755", "756", "757", "758", "760", "800", "801", "802", "803", "804", "860", "861", "862", "863", "869", "880"};
// Stands to EXCLUSOES_ESTADO as the list above stands to EXCLUSOES_UNIAO: without 545, 546 and
// 762, with 722 and 863.
const std::initializer_list<const char*> EXCLUSOES_ESTADO_2022 = {
    "500", "501", "502", "540", "541", "542", "543", "544", "550", "551", "552", "553", "570", "572", "574", "600",
    "601", "602", "603", "604", "622", "631", "633", "662", "700", "702", "704", "706", "707", "708", "709", "712",
    "713", "714", "718", "722", "747", "750", "751", "752", "753", "755", "756", "757", "758", "760", "800", "801",
    "802", "803", "804", "860", "861", "862", "863", "869", "880", "898"};

// Compares whole strings, so "50" does not match "500". The list is passed by value, which copies
// only a view of the array and not its elements.
bool umDe(const QString& v, std::initializer_list<const char*> lista)
{
    for (const char* s : lista)
        if (v == QLatin1String(s))
            return true;
    return false;
}

// Compares prefixes, so a shorter entry covers more natures: "171" takes in everything that "1715"
// does. An empty v matches no non-empty prefix.
bool comecaCom(const QString& v, std::initializer_list<const char*> lista)
{
    for (const char* s : lista)
        if (v.startsWith(QLatin1String(s)))
            return true;
    return false;
}

// What the rules read of an entry. The set tests compare the codes with
// every non-digit removed; the single-value tests with the points removed.
struct Entrada {
    // Cuts the fund and nature once so that the rules only compare strings. Reading the exercise
    // can throw, and then no Entrada exists.
    Entrada(const RegrasPCASP& r, const QString& fonte, const QString& natureza)
        : estado(r.Estado), E(r.exercicio())
    {
        QString f = fonte;
        f.remove(u'.');
        // The cuts below count from the start of the text, so a leading blank would shift all of
        // them by one place.
        f = f.trimmed();
        // Position 0 is skipped, since the fund's three digits follow a leading one: "1.500.0000"
        // becomes "15000000", giving F "500", F2 "50" and F1 "5". On a fund that is too short, mid
        // gives a shorter or empty string and does not fail.
        F = f.mid(1, 3);
        F2 = f.mid(1, 2);
        F1 = f.mid(1, 1);
        // The same cuts on digits alone. They differ from F and F2 only when the fund holds
        // something besides digits and points: "1-500" gives F "-50" but Fd "500".
        const QString fd = SomenteNumeros(fonte);
        Fd = fd.mid(1, 3);
        F2d = fd.mid(1, 2);
        N = natureza;
        N.remove(u'.');
        Nd = SomenteNumeros(natureza);
    }
    QString estado;
    int E;
    // F, F2 and F1 are the first three, two and one characters of the fund after its leading one;
    // Fd and F2d are the same cuts without non-digits. N and Nd are the nature in those two forms,
    // both empty when MontaListaCO2022 builds the entry.
    QString F, F2, F1, Fd, F2d, N, Nd;
};

// Collects the list while the rules run. Items enter through adiciona alone, which keeps itens and
// codigos at the same positions; mais also sets achou, naoSeAplica does not.
class Montagem {
public:
    ListaCO lista;
    // Appends items and marks the list as specific.
    void mais(std::initializer_list<const char*> textos)
    {
        for (const char* t : textos)
            adiciona(t);
        lista.achou = true;
    }
    // Takes the named arrays such as PROPAG, which do not convert to an initializer_list.
    template <std::size_t N>
    void mais(const char* const (&textos)[N])
    {
        for (const char* t : textos)
            adiciona(t);
        lista.achou = true;
    }
    // Leaves achou alone, so a list holding just this item still counts as having no specific
    // code. Rows that pass NAO_SE_APLICA to mais do set achou.
    void naoSeAplica() { adiciona(NAO_SE_APLICA); }
    // The Union's amendment codes: four up to 2024, and from 2025 also 3130 and 3140. The caller
    // decides whether the fund admits them.
    void emendasUniao(int E)
    {
        mais({C3110, C3111, C3120, C3121});
        if (E >= 2025)
            mais({C3130, C3140});
    }

private:
    void adiciona(const char* t)
    {
        // The literals hold accents and long dashes in UTF-8, so they need fromUtf8; a Latin-1
        // conversion would garble them.
        const QString texto = QString::fromUtf8(t);
        lista.itens << texto;
        // "1001-Identificação..." gives the code "1001", while the "0000" text gives "0" and not
        // its four digits.
        lista.codigos << (texto.startsWith(QLatin1String("0000")) ? QStringLiteral("0") : texto.left(4));
    }
};

// With selector 8, funds 500, 501 and 502 are treated like 800 and 801 in the pension rules. Those
// rules test this separately for each of the two plans, so such a fund can get the codes of both.
bool previdenciaExtendida(const Entrada& e, int seletor)
{
    return seletor == 8 && umDe(e.F, {"500", "501", "502"});
}

// Rules for revenue from 2022 on. A rule without a year test holds from 2022, because MontaListaCO
// handles earlier exercises itself. Most often both the fund and the nature's prefix must fit.
void regrasReceita(const Entrada& e, const QString& estado, int seletor, Montagem& m)
{
    const int E = e.E;
    if (E >= 2025 && e.F == QLatin1String("722"))
        m.mais(PROPAG);
    // Takes the funds 800 to 809 except 804, which gets the four pension codes below instead. Fund
    // 802 gets both.
    if (E >= 2025 && e.F2d == QLatin1String("80") && e.F != QLatin1String("804"))
        m.mais({C2211});
    if (E >= 2025 && umDe(e.F, {"802", "804"}))
        m.mais({C1111, C1121, C2111, C2121});
    if (E >= 2025 && comecaCom(e.Nd, {"1715", "1751", "171956"}) && e.Fd == QLatin1String("545"))
        m.mais({C5001});
    // The nature prefix tells the payer: 171 and 241 lead to the Union's code 3101, 172 and 242 to
    // the State's 3201, 173 and 243 to 3202. Prefix 1321 is in all three rules, so in 2024 fund
    // 759 with nature 13210101 gets all three codes. Natures under 132104 are kept out of this
    // rule only.
    if (E >= 2024 && !e.Nd.startsWith(QLatin1String("132104"))
        && umDe(e.Fd, {"503", "551", "552", "600", "601", "602", "603", "660", "631", "700", "706", "711", "747", "749",
                       "759"})
        && comecaCom(e.Nd, {"171", "241", "249", "1321"}))
        m.mais({C3101});
    // For the state MS nature 19220111 is also accepted, which none of the prefixes above covers.
    if (E >= 2025 && estado == QLatin1String("MS") && e.N.startsWith(QLatin1String("19220111"))
        && umDe(e.Fd, {"602", "660"}))
        m.mais({C3101});
    if (E >= 2025 && e.N.startsWith(QLatin1String("242150")) && e.Fd == QLatin1String("706"))
        m.mais({C3101});
    if (E >= 2024 && comecaCom(e.Nd, {"172", "242", "1321"})
        && umDe(e.Fd, {"576", "621", "632", "661", "701", "710", "748", "749", "759"}))
        m.mais({C3201});
    if (E >= 2024 && comecaCom(e.Nd, {"173", "243", "1321"})
        && umDe(e.Fd, {"501", "622", "633", "662", "702", "703", "749", "759"}))
        m.mais({C3202});
    if (comecaCom(e.Nd, {"1715", "1751", "1321"}) && umDe(e.Fd, {"540", "541", "542"}))
        m.mais({C1070});
    if (E >= 2025 && e.N.startsWith(QLatin1String("192251")) && e.Fd == QLatin1String("540"))
        m.mais({C1070});
    const bool naturezaFundeb =
        comecaCom(e.Nd, {"171553", "132999", "192251"}) || e.N.startsWith(QLatin1String("1321"));
    // The exercise 2025 keeps code 1070 for these natures; from 2026 the next rule gives 1071 and
    // 1072 instead, and fund 543 is no longer in it.
    if (E == 2025 && naturezaFundeb && umDe(e.Fd, {"540", "543", "546"}))
        m.mais({C1070});
    if (E >= 2026 && naturezaFundeb && umDe(e.Fd, {"540", "546"}))
        m.mais({C1071, C1072});
    // The first line is the general rule: a transfer nature and a fund that is not barred. The
    // others are single pairs of nature and fund that widen it. For example, nature 2411519 with
    // fund 621 fails the first line because 621 is barred, but passes through its own line from
    // 2023.
    const bool uniao =
        (comecaCom(e.N, {"171", "241", "249", "1321"}) && !umDe(e.F, EXCLUSOES_UNIAO))
        || (e.N.startsWith(QLatin1String("132")) && e.F == QLatin1String("700"))
        || (e.N.startsWith(QLatin1String("2411519")) && e.F == QLatin1String("621") && E >= 2023)
        || (comecaCom(e.N, {"1321020", "1321010"}) && e.F == QLatin1String("706") && E >= 2023)
        || (e.N.startsWith(QLatin1String("1321010")) && e.F == QLatin1String("660") && E >= 2023)
        || (e.N.startsWith(QLatin1String("192299")) && e.F == QLatin1String("600") && E >= 2025)
        || (estado == QLatin1String("MS") && E >= 2025 && e.N.startsWith(QLatin1String("19220111"))
            && umDe(e.Fd, {"602", "660"}))
        || (e.N.startsWith(QLatin1String("242150")) && e.F == QLatin1String("706") && E >= 2025);
    if (uniao)
        m.emendasUniao(E);
    // Built like the Union's condition. Fund 706 is barred by EXCLUSOES_ESTADO, so it gets in only
    // through natures 1321020 and 1321010.
    const bool estadual =
        (comecaCom(e.N, {"172", "242", "1321"}) && !umDe(e.F, EXCLUSOES_ESTADO))
        || (e.N.startsWith(QLatin1String("172350")) && e.F == QLatin1String("621") && E >= 2024)
        || (e.N.startsWith(QLatin1String("2421500")) && e.F == QLatin1String("621"))
        || (comecaCom(e.N, {"1321020", "1321010"}) && e.F == QLatin1String("706"))
        || (e.N.startsWith(QLatin1String("1321020")) && e.F == QLatin1String("710"))
        || (comecaCom(e.N, {"1321020", "1321010"}) && e.F == QLatin1String("621"));
    // The year test stands here and so covers every alternative above; in 2022 revenue gets none
    // of the State's amendment codes.
    if (E >= 2023 && estadual)
        m.mais({C3210, C3211_RECEITA, C3220, C3221});
    // A chain, unlike the rules before it: only its first matching branch adds codes. Fund 711
    // takes the first branch whatever the nature, and the pension codes 1111 and 1121 are reached
    // only when neither education nor health branch holds.
    if ((comecaCom(e.N, {"111", "95", "171151", "171152", "172953", "172150", "172151", "172152", "132101"})
         && umDe(e.Fd, {"500", "502"}))
        || e.F == QLatin1String("711"))
        m.mais({C1001, C1002});
    else if (comecaCom(e.N, {"171961", "171962"}) && umDe(e.Fd, {"500", "502", "718"})) {
        // Fund 718 gets 1001 alone; 500 and 502 get 1002 as well.
        m.mais({C1001});
        if (umDe(e.Fd, {"500", "502"}))
            m.mais({C1002});
    } else if (e.F == QLatin1String("800") || previdenciaExtendida(e, seletor))
        m.mais({C1111, C1121});
    if (estado == QLatin1String("MS") && E >= 2024 && e.F == QLatin1String("500")
        && e.N.startsWith(QLatin1String("19229901")))
        m.mais({C1002});
    if (estado == QLatin1String("RN") && E >= 2025 && e.F == QLatin1String("500")
        && e.N.startsWith(QLatin1String("192299")))
        m.mais({C1002});
    if (E >= 2024 && umDe(e.Fd, {"500", "501", "880"}))
        m.mais({C1010});
    // Stands outside the chain above, so these codes do not depend on which of its branches was
    // taken.
    if (e.F == QLatin1String("801") || previdenciaExtendida(e, seletor))
        m.mais({C2111, C2121});
    // Adds the single code 3110 and not the whole Union group, for the state MS in exercise 2024
    // alone.
    if (estado == QLatin1String("MS") && E == 2024 && e.F == QLatin1String("660") && e.N.startsWith(QLatin1String("1922")))
        m.mais({C3110});
}

// Rules for expense from 2022 on. They do not read the nature: the fund decides, and for funds
// 500, 502 and 718 the function too.
void regrasDespesa(const Entrada& e, const QString& funcao, int seletor, Montagem& m)
{
    const int E = e.E;
    // Only the first two characters of the function count, so a longer code that starts with "12"
    // is still function 12.
    const QString fn = funcao.left(2);
    if (E >= 2025 && e.F == QLatin1String("722"))
        m.mais(PROPAG);
    if (E >= 2025 && e.F2d == QLatin1String("80") && e.F != QLatin1String("804"))
        m.mais({C2211});
    if (E >= 2025 && umDe(e.F, {"802", "804"}))
        m.mais({C1111, C1121, C2111, C2121});
    if (E >= 2025 && e.Fd == QLatin1String("545"))
        m.mais({C5001});
    // For 500 and 502 the function picks the code: 12 gives education's 1001, 10 gives health's
    // 1002, and other functions give neither. Fund 711 below gets both without a function test.
    if (umDe(e.F, {"500", "502"}) && fn == QLatin1String("12"))
        m.mais({C1001});
    if (umDe(e.F, {"500", "502"}) && fn == QLatin1String("10"))
        m.mais({C1002});
    if (e.F == QLatin1String("718") && fn == QLatin1String("12"))
        m.mais({C1001});
    if (e.F == QLatin1String("711"))
        m.mais({C1001, C1002});
    if (umDe(e.F, {"540", "541", "542", "543"}))
        m.mais({C1070});
    if (E == 2025 && e.F == QLatin1String("546"))
        m.mais({C1070});
    // Replaces 1070 for fund 546 from 2026. Fund 540 keeps 1070 from the rule for 540 to 543 and
    // gets 1071 and 1072 besides.
    if (E >= 2026 && umDe(e.Fd, {"540", "546"}))
        m.mais({C1071, C1072});
    if (E >= 2024 && umDe(e.Fd, {"500", "501", "880"}))
        m.mais({C1010});
    // Without a nature to tell the payer apart, a fund named in several of these three rules gets
    // each code: 749 and 759 get 3101, 3201 and 3202.
    if (E >= 2024
        && umDe(e.Fd, {"503", "551", "552", "553", "569", "660", "700", "706", "711", "747", "749", "759", "600", "601",
                       "602", "603"}))
        m.mais({C3101});
    if (E >= 2024 && umDe(e.Fd, {"576", "621", "632", "661", "701", "710", "748", "749", "759"}))
        m.mais({C3201});
    if (E >= 2024 && umDe(e.Fd, {"501", "622", "633", "662", "702", "703", "749", "759"}))
        m.mais({C3202});
    if (e.F == QLatin1String("800") || previdenciaExtendida(e, seletor))
        m.mais({C1111, C1121});
    if (e.F == QLatin1String("801") || previdenciaExtendida(e, seletor))
        m.mais({C2111, C2121});
    // EXCLUSOES_UNIAO does not name 722 and 863, so expense bars them here. Adding them to the
    // shared list would change the revenue rules too.
    if (!umDe(e.F, EXCLUSOES_UNIAO) && !umDe(e.F, {"722", "863"}))
        m.emendasUniao(E);
    if (E >= 2023 && !umDe(e.F, EXCLUSOES_ESTADO) && !umDe(e.F, {"722", "863"}))
        m.mais({C3210, C3211, C3220, C3221});
}

// Points do not count as content, so " . . " is blank as well. Both Monta functions and both
// Preenche functions use this test, which keeps their idea of an empty fund the same.
bool fonteEmBranco(const QString& fonte)
{
    QString f = fonte;
    f.remove(u'.');
    return f.trimmed().isEmpty();
}

} // namespace

ListaCO MontaListaCO(const RegrasPCASP& regras, const QString& Fonte, const QString& TipoLancamento,
                     const QString& Funcao, const QString& Natureza, int Seletor)
{
    Montagem m;
    // Comes before the Entrada, so a blank fund gives an empty list even when the exercise cannot
    // be read as a number.
    if (fonteEmBranco(Fonte))
        return m.lista;
    const Entrada e(regras, Fonte, Natureza);
    // Before 2022 entry type, function, nature and selector play no part. In effect only the funds
    // 97x get nothing: 970 matches no row and leaves the list empty with achou false, while a fund
    // such as 110 falls to the last row. That row and those of 410 and 420 include "0000" through
    // mais, so it counts as found there.
    if (e.E < 2022) {
        // The first row that holds decides.
        if (e.F == QLatin1String("410"))
            m.mais({A1111, A1121, A1123, NAO_SE_APLICA});
        else if (e.F == QLatin1String("420"))
            m.mais({A2111, A2121, A2123, NAO_SE_APLICA});
        else if (e.F == QLatin1String("550"))
            m.mais({C3110});
        else if (e.F == QLatin1String("940") || (regras.Estado == QLatin1String("RS") && e.F1 == QLatin1String("2"))
                 || e.F2 != QLatin1String("97"))
            m.mais({NAO_SE_APLICA, C3110, C3120});
        return m.lista;
    }
    // Any type other than exactly "R" or "D" gets an empty list from 2022 on.
    const bool receita = TipoLancamento == QLatin1String("R"), despesa = TipoLancamento == QLatin1String("D");
    // Must run before the rules so that "0000" is the first item. Expense on fund 722 gets no such
    // item: from 2025 it offers just the nine Propag codes, and from 2022 to 2024 nothing.
    if (receita || (despesa && e.F != QLatin1String("722")))
        m.naoSeAplica();
    if (receita)
        regrasReceita(e, regras.Estado, Seletor, m);
    else if (despesa)
        regrasDespesa(e, Funcao, Seletor, m);
    return m.lista;
}

ListaCO MontaListaCO2022(const RegrasPCASP& regras, const QString& Fonte, int Seletor)
{
    Montagem m;
    if (fonteEmBranco(Fonte))
        return m.lista;
    // The empty nature is never read, as the rules below test only fund, exercise and selector.
    const Entrada e(regras, Fonte, QString());
    const int E = e.E;
    if (E < 2022)
        return m.lista;
    // Unlike MontaListaCO this has no exception for fund 722, so a list built from here on starts
    // with "0000".
    m.naoSeAplica();
    if (E >= 2026 && e.F == QLatin1String("722"))
        m.mais(PROPAG);
    if (E >= 2025 && e.F2d == QLatin1String("80") && e.F != QLatin1String("804"))
        m.mais({C2211});
    if (E >= 2025 && e.F == QLatin1String("804"))
        m.mais({C1111, C1121, C2111, C2121});
    if (E >= 2025 && e.Fd == QLatin1String("545"))
        m.mais({C5001});
    if (E >= 2024 && umDe(e.Fd, {"500", "501", "880"}))
        m.mais({C1010});
    if (E >= 2024
        && umDe(e.Fd, {"551", "552", "660", "700", "706", "711", "747", "749", "759", "600", "601", "602", "603"}))
        m.mais({C3101});
    if (E >= 2024 && umDe(e.Fd, {"576", "621", "632", "661", "701", "710", "748", "749", "759"}))
        m.mais({C3201});
    if (E >= 2024 && umDe(e.Fd, {"501", "622", "633", "662", "702", "703", "749", "759"}))
        m.mais({C3202});
    // There is no function to choose by, so 500 and 502 get both the education and the health
    // code, where MontaListaCO gives an expense at most one.
    if (umDe(e.F, {"500", "502", "711"}))
        m.mais({C1001, C1002});
    if (e.F == QLatin1String("718"))
        m.mais({C1001});
    if (umDe(e.F, {"540", "541", "542", "543"}))
        m.mais({C1070});
    if (E == 2025 && e.Fd == QLatin1String("546"))
        m.mais({C1070});
    if (E >= 2026 && umDe(e.Fd, {"540", "546"}))
        m.mais({C1071, C1072});
    // Offers the full set of ten codes per plan. Fund 800 gets the first set and 801 the second;
    // with selector 8, funds 500 to 502 get both, twenty codes.
    if (e.F == QLatin1String("800") || previdenciaExtendida(e, Seletor))
        m.mais(CAPITALIZACAO_10);
    if (e.F == QLatin1String("801") || previdenciaExtendida(e, Seletor))
        m.mais(REPARTICAO_10);
    // This list already names 722 and 863, so no extra test is needed as in regrasDespesa.
    if (!umDe(e.F, EXCLUSOES_UNIAO_2022))
        m.emendasUniao(E);
    if (E >= 2023 && !umDe(e.F, EXCLUSOES_ESTADO_2022))
        m.mais({C3210, C3211, C3220, C3221});
    return m.lista;
}

bool PreencheListaCO(const RegrasPCASP& regras, QObject* Componente, const QString& Fonte,
                     const QString& TipoLancamento, const QString& Funcao, const QString& Natureza, int Seletor)
{
    try {
        if (fonteEmBranco(Fonte))
            return false;
        // Built in full before the component is touched, so an exercise that does not convert
        // leaves the old choices in place. An empty result is still written and clears them.
        const ListaCO l = MontaListaCO(regras, Fonte, TipoLancamento, Funcao, Natureza, Seletor);
        // qobject_cast gives null for another type and for a null Componente, so at most the
        // fitting branches run and the result still tells whether a specific code was found.
        if (auto* combo = qobject_cast<CodeComboModel*>(Componente))
            combo->substitui(l.itens, l.codigos);
        if (auto* grade = qobject_cast<GridColumns*>(Componente)) {
            for (GridColumns::Coluna& c : grade->colunas) {
                const QString campo = c.campo.toUpper();
                // Field names are compared in upper case. The search stops at the first of either
                // column, so if a grid has both, the later one keeps its choices.
                if (campo == QLatin1String("COMPFR_STN") || campo == QLatin1String("DESC_COMPFR_STN")) {
                    c.escolhas = l.itens;
                    break;
                }
            }
        }
        if (auto* textos = qobject_cast<TextList*>(Componente))
            textos->textos = l.codigos;
        return l.achou;
    } catch (...) {
        // The list is an aid to the user: a failure leaves it as it is.
        return false;
    }
}

bool PreencheListaCO2022(const RegrasPCASP& regras, QObject* Componente, const QString& Fonte, int Seletor)
{
    try {
        if (fonteEmBranco(Fonte))
            return false;
        const ListaCO l = MontaListaCO2022(regras, Fonte, Seletor);
        if (auto* combo = qobject_cast<CodeComboModel*>(Componente))
            combo->substitui(l.itens, l.codigos);
        // This model takes the texts alone; the codes are not passed to it.
        if (auto* itens = qobject_cast<ComboItemsModel*>(Componente))
            itens->setStringList(l.itens);
        if (auto* grade = qobject_cast<GridColumns*>(Componente)) {
            for (GridColumns::Coluna& c : grade->colunas) {
                // Only COMPFR_STN is filled here; a DESC_COMPFR_STN column stays as it is.
                if (c.campo.toUpper() == QLatin1String("COMPFR_STN")) {
                    c.escolhas = l.itens;
                    break;
                }
            }
        }
        return l.achou;
    } catch (...) {
        // The caller cannot tell this from a list without a specific code, as both give false.
        return false;
    }
}
