// The per-account-detail rules of MS: up to 2023 the entity and the account
// for every type; from 2024 a table of types 0 to 19, in which an unknown
// type or mode gives an empty text instead of nothing.

#include "pcasp/ContaCorrenteEstados.h"
#include "pcasp/TabelaContaCorrente.h"

namespace {

// The supplier's name: the first DESFOR row (in CODIF order) of the
// entry's supplier identification and kind.
const QString kNome = QStringLiteral(
    "(SELECT FIRST 1 X.NOME FROM DESFOR X WHERE X.AUDESP_NUMERO = (SELECT Z.NUMERO FROM "
    "PEGA_NUMERO(CONDIA_TCE.FORN_IDENT) Z) AND X.AUDESP_TIPO = CONDIA_TCE.FORN_TIPO ORDER BY X.CODIF)");

// Built once, on the first call, and shared read-only afterwards. Building it that late also lets
// the rows use kNome, which is set up when the program starts. A call from another file's static
// initialiser could come too early for that.
const TabelaContaCorrente& tabelaMSDesde2024()
{
    // The t inside the lambda is a separate, ordinary table that hides the static one. Only the
    // finished copy becomes the static table, so no caller sees it half filled.
    static const TabelaContaCorrente t = [] {
        TabelaContaCorrente t;
        // There is no closing comma, so this text stands alone as row 0 and the other rows have to
        // bring their own separator.
        const QString ugBalco = QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO");
        // Gives one text to both S and G, which works only while the select list holds nothing
        // that may not stand in a grouping. Rows 9, 16 and 19 need two different texts and
        // therefore call t.linha directly.
        auto linha = [&t](int tipo, const QStringList& a, const QString& s) { t.linha(tipo).A(a).S(s).G(s); };
        linha(0, campos({"UG", "BALCO"}), ugBalco);
        linha(1, campos({"UG", "BALCO", "CODRE", "FONINDUSO", "FONGRUPO", "FONCODIGO", "TIPO_MOV"}),
              ugBalco + QStringLiteral(",CONDIA_TCE.CODRE, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, "
                                       "CONDIA_TCE.FONCODIGO, CONDIA_TCE.TIPO_MOV"));
        // Has no leading comma and ends in a blank, so it goes last and the text before it must
        // end in a comma. Row 2 becomes "CONDIA_TCE.UG,CONDIA_TCE.BALCO, CONDIA_TCE.FONINDUSO,
        // CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO ".
        const QString fundos = QStringLiteral("CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO ");
        linha(2, campos({"UG", "BALCO", "FONINDUSO", "FONGRUPO", "FONCODIGO"}), ugBalco + QStringLiteral(", ") + fundos);
        linha(3, campos({"UG", "BALCO", "UE", "CDPROJATIV", "CDCATEC", "FONINDUSO", "FONGRUPO", "FONCODIGO"}),
              ugBalco + QStringLiteral(", CONDIA_TCE.UE, CONDIA_TCE.CDPROJATIV, CONDIA_TCE.CDCATEC, ") + fundos);
        linha(4, campos({"UG", "BALCO", "TIPO_RECURSO"}), ugBalco + QStringLiteral(", CONDIA_TCE.TIPO_RECURSO "));
        linha(5,
              campos({"UG", "BALCO", "BANCO", "AGENCIA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML", "FONINDUSO",
                      "FONGRUPO", "FONCODIGO"}),
              selecao(ugBalco + QStringLiteral(", "), {"BANCO", "AGENCIA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML",
                                                       "FONINDUSO", "FONGRUPO", "FONCODIGO"}));
        linha(6, campos({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT"}),
              ugBalco + QStringLiteral(", CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT "));
        linha(7, campos({"UG", "BALCO", "UE", "ANO_DOC", "NDOC", "FONINDUSO", "FONGRUPO", "FONCODIGO"}),
              ugBalco + QStringLiteral(", CONDIA_TCE.UE, CONDIA_TCE.ANO_DOC,CONDIA_TCE.NDOC, ") + fundos);
        linha(8, campos({"UG", "BALCO", "TIPO_MOV", "FONINDUSO", "FONGRUPO", "FONCODIGO"}),
              ugBalco + QStringLiteral(", CONDIA_TCE.TIPO_MOV, ") + fundos);
        // The S and G texts name the same columns and differ only by the blank after the first
        // added comma.
        t.linha(9)
            .A(campos({"UG", "BALCO", "ORGAO_TIPO", "FONINDUSO", "FONGRUPO", "FONCODIGO"}))
            .S(ugBalco + QStringLiteral(",CONDIA_TCE.ORGAO_TIPO, ") + fundos)
            .G(ugBalco + QStringLiteral(", CONDIA_TCE.ORGAO_TIPO, ") + fundos);
        linha(10, campos({"UG", "BALCO", "DIVIDA_ANO", "DIVIDA", "ORIGEM", "NATUREZA", "FORN_TIPO", "FORN_IDENT"}),
              ugBalco + QStringLiteral(",CONDIA_TCE.DIVIDA_ANO, CONDIA_TCE.DIVIDA, CONDIA_TCE.ORIGEM, "
                                       "CONDIA_TCE.NATUREZA, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT "));
        linha(11, campos({"UG", "BALCO", "ATO_ANO", "NUMEROATO", "ANO_CONTRATO", "NUMCONTRATO", "CODCONTRIBUICAO"}),
              ugBalco + QStringLiteral(",CONDIA_TCE.ATO_ANO, CONDIA_TCE.NUMEROATO, CONDIA_TCE.ANO_CONTRATO, "
                                       "CONDIA_TCE.NUMCONTRATO,CONDIA_TCE.CODCONTRIBUICAO "));
        // Names and columns are two separate lists. Here the names put FORN_TIPO before FORN_IDENT
        // and the select text has them the other way round, so a name's position does not give its
        // column's position.
        linha(12, campos({"UG", "BALCO", "ANO_DOC", "PROCESSO", "FORN_TIPO", "FORN_IDENT"}),
              ugBalco + QStringLiteral(",CONDIA_TCE.ANO_DOC, CONDIA_TCE.PROCESSO, CONDIA_TCE.FORN_IDENT, "
                                       "CONDIA_TCE.FORN_TIPO "));
        linha(13,
              campos({"UG", "BALCO", "ANO_CONTRATO", "NUMCONTRATO", "FORN_TIPO", "FORN_IDENT", "CDFUNCAO",
                      "CDSUBFUNCAO", "CDCATEC", "FONINDUSO", "FONGRUPO", "FONCODIGO"}),
              selecao(ugBalco + QStringLiteral(", "), {"ANO_CONTRATO", "NUMCONTRATO", "FORN_IDENT", "FORN_TIPO",
                                                       "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC", "FONINDUSO", "FONGRUPO",
                                                       "FONCODIGO"}));
        linha(14, campos({"UG", "BALCO", "ANO_CONTRATO", "NUMCONTRATO", "FORN_IDENT", "FORN_TIPO", "FORN_IDENT",
                          "TIPOATO"}),
              ugBalco + QStringLiteral(",CONDIA_TCE.ANO_CONTRATO, CONDIA_TCE.ANO_CONV, CONDIA_TCE.NUMCONTRATO, "
                                       "CONDIA_TCE.NUMCONV, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, "
                                       "CONDIA_TCE.TIPOATO "));
        // Adds a second list of names to the row filled just above, so it has to follow that call.
        // Mode "A" names ANO_CONTRATO and NUMCONTRATO, mode "A2" names ANO_CONV and NUMCONV. The
        // single select text carries both pairs and so serves either list.
        t.linha(14).modo(QStringLiteral("A2"), campos({"UG", "BALCO", "ANO_CONV", "NUMCONV", "FORN_IDENT",
                                                       "FORN_TIPO", "FORN_IDENT", "TIPOATO"}));
        linha(15, campos({"UG", "BALCO", "ATO_ANO", "NUMEROATO"}),
              ugBalco + QStringLiteral(",CONDIA_TCE.ATO_ANO, CONDIA_TCE.NUMEROATO "));
        // NOME is a subquery with an alias, so it appears in S and is left out of G. Grouping
        // still determines it, because the subquery depends only on FORN_IDENT and FORN_TIPO, and
        // both are grouped.
        t.linha(16)
            .A(campos({"UG", "BALCO", "EXERC_COMPET", "FORN_IDENT", "FORN_TIPO"}))
            .S(selecao(ugBalco + QStringLiteral(", "),
                       {"EXERC_COMPET", "FORN_IDENT", "FORN_TIPO", comAlias(kNome, "NOME")}))
            .G(ugBalco + QStringLiteral(",CONDIA_TCE.EXERC_COMPET, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO "));
        linha(17, campos({"UG", "BALCO", "CDPROJATIV"}), ugBalco + QStringLiteral(",CONDIA_TCE.CDPROJATIV "));
        linha(18, campos({"UG", "BALCO", "FORN_IDENT", "FORN_TIPO", "FONINDUSO", "FONGRUPO", "FONCODIGO"}),
              ugBalco + QStringLiteral(", CONDIA_TCE.FORN_IDENT,CONDIA_TCE.FORN_TIPO, ") + fundos);
        // Follows the pattern of row 16: the supplier's name is selected but neither grouped nor
        // listed among the A names. This time the alias is given as the plain suffix " NOME". A
        // column added to this row has to go into all three lists.
        t.linha(19)
            .A(campos({"UG", "BALCO", "ANO_DOC", "FORN_IDENT", "FORN_TIPO", "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC",
                       "FONINDUSO", "FONGRUPO", "FONCODIGO"}))
            .S(selecao(ugBalco + QStringLiteral(", "),
                       {"ANO_DOC", "FORN_IDENT", "FORN_TIPO", ItemLista(kNome, QStringLiteral(" NOME")), "CDFUNCAO",
                        "CDSUBFUNCAO", "CDCATEC", "FONINDUSO", "FONGRUPO", "FONCODIGO"}))
            .G(semAlias(ugBalco + QStringLiteral(", "), {"ANO_DOC", "FORN_IDENT", "FORN_TIPO", "CDFUNCAO",
                                                          "CDSUBFUNCAO", "CDCATEC", "FONINDUSO", "FONGRUPO",
                                                          "FONCODIGO"}));
        return t;
    }();
    return t;
}

} // namespace

// Resultado receives a list of names for mode "A" and a text for "S" or "G". The return value
// changes meaning with the exercise: up to 2023 an unknown mode gives false and leaves Resultado
// untouched, from 2024 the function returns true in every case.
bool GetContaCorrenteMS(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado)
{
    // Tipo is not looked at in this branch. In 2023 type 5 with "S" gives just the two columns,
    // while in 2024 it also gives the bank and fund columns.
    if (r.exercicio() <= 2023) {
        if (Modo == QLatin1String("A"))
            Resultado = campos({"UG", "BALCO"});
        else if (Modo == QLatin1String("S") || Modo == QLatin1String("G"))
            Resultado = QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO");
        else
            return false;
        return true;
    }
    // From 2024 an unanswered request empties the caller's text.
    Resultado = QString("");
    // The answer of responde is dropped on purpose, since the empty text set beforehand already
    // stands for "no row". Clearing Resultado after this call would wipe out a good answer.
    tabelaMSDesde2024().responde(r, Tipo, Modo, Resultado);
    return true;
}
