// The per-account-detail rules of AC, PA, PE and SE.

#include "pcasp/ContaCorrenteEstados.h"
#include "pcasp/TabelaContaCorrente.h"

namespace {

using namespace ContaCorrenteTextos;

// AC's keys are its select lists.
const TabelaContaCorrente& tabelaAC()
{
    // The table is built inside the lambda, on its own t, and becomes constant once it initialises
    // the static; rows cannot be added after the first call.
    static const TabelaContaCorrente t = [] {
        TabelaContaCorrente t;
        // Writes one text as both select list and key, so the two cannot drift apart. A type whose
        // key has to differ from its select list must call t.linha directly. No band is passed, so
        // AC's answers are the same for every year.
        auto linha = [&t](int tipo, const QStringList& a, const QString& s) { t.linha(tipo).A(a).S(s).G(s); };
        linha(0, campos({"UG", "BALCO"}), QString(""));
        linha(1, campos({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT"}),
              QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT"));
        linha(2, campos({"UG", "BALCO", "CODRE"}), QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.CODRE"));
        linha(3,
              campos({"UG", "BALCO", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "CDCATEC",
                      "FONGRUPO"}),
              QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.CODLO, CONDIA_TCE.CDFUNCAO, "
                             "CONDIA_TCE.CDSUBFUNCAO,CONDIA_TCE.CDPROGRAMA,CONDIA_TCE.CDPROJATIV, CONDIA_TCE.CDCATEC, "
                             "CONDIA_TCE.FONGRUPO "));
        linha(4,
              campos({"UG", "BALCO", "NDOC", "ANO_DOC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                      "CDPROJATIV", "CDCATEC", "FONGRUPO", "FORN_IDENT", "FORN_TIPO"}),
              QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.CODLO, "
                             "CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO,CONDIA_TCE.CDPROGRAMA,"
                             "CONDIA_TCE.CDPROJATIV, CONDIA_TCE.CDCATEC, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FORN_IDENT, "
                             "CONDIA_TCE.FORN_TIPO "));
        // These names and the items given to selecao below are two separate lists in the same
        // order; a column added to one has to go into the same place in the other.
        const QStringList a5 = campos({"UG", "BALCO", "BANCO", "AGENCIA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML",
                                       "FONGRUPO", "VINGRUPO", "VINCODIGO"});
        linha(5, a5,
              selecao(QString(), {"UG", "BALCO", "BANCO", "AGENCIA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML",
                                  "FONGRUPO", "VINGRUPO", "VINCODIGO"}));
        linha(6, campos({"UG", "BALCO", "FONGRUPO", "VINGRUPO", "VINCODIGO"}),
              QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, "
                             "CONDIA_TCE.VINCODIGO "));
        // Type 7 answers with the texts of type 4, so an edit to type 4 above changes both. Type 9
        // depends on type 8 in the same way.
        t.como(7, 4);
        linha(8, campos({"UG", "BALCO", "CONTRATO", "ANO_CONTRATO"}),
              QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.CONTRATO, CONDIA_TCE.ANO_CONTRATO"));
        t.como(9, 8);
        return t;
    }();
    return t;
}

// PA answers "A" and "S" only; most of its field lists end with the court's
// event and history, which no select list holds.
const TabelaContaCorrente& tabelaPA()
{
    static const TabelaContaCorrente t = [] {
        TabelaContaCorrente t;
        // The list is taken by value because two names may be added to it. Type 0 thus answers "A"
        // with UG, BALCO, EVTCE and HISTOTCE but "S" with two columns, so code that pairs names
        // with columns must allow for the two extra names. Passing false leaves them out. No key
        // is set here, hence mode "G" leaves Resultado untouched.
        auto linha = [&t](int tipo, QStringList a, const QString& s, bool evento = true) {
            if (evento)
                a << QStringLiteral("EVTCE") << QStringLiteral("HISTOTCE");
            t.linha(tipo).A(a).S(s);
        };
        // The category is an expression, so it needs the alias for its column to come back under
        // the name CDCATEC used in the field lists. Types 4 and 13 share this one item.
        const ItemLista categoria = comAlias(CATEGORIA, "CDCATEC");
        linha(0, campos({"UG", "BALCO"}), QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO "));
        linha(1, campos({"UG", "BALCO", "ISF"}),
              QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, ") + ISF + QStringLiteral(" AS ISF "));
        linha(2, campos({"UG", "BALCO", "BANCO", "AGENCIA", "CONTA_XML"}),
              selecao(QString(), {"UG", "BALCO", "BANCO", "AGENCIA", "CONTA_XML"}));
        linha(3, campos({"UG", "BALCO", "BANCO", "AGENCIA", "CONTA_XML", "FONINDUSO", "FONGRUPO", "FONCODIGO"}),
              selecao(QString(), {"UG", "BALCO", "BANCO", "AGENCIA", "CONTA_XML", "FONINDUSO", "FONGRUPO",
                                  "FONCODIGO"}));
        // The select list is a literal joined to the output of selecao; the comma that closes the
        // literal is what separates the two halves.
        linha(4,
              campos({"UG", "BALCO", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "CDCATEC",
                      "SUBDESDOBRO", "FONINDUSO", "FONGRUPO", "FONCODIGO"}),
              QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.CDFUNCAO, "
                             "CONDIA_TCE.CDSUBFUNCAO,")
                  + selecao(QString(), {"CDPROGRAMA", "CDPROJATIV", categoria, "FONINDUSO", "FONGRUPO", "FONCODIGO"}));
        linha(5, campos({"UG", "BALCO", "CODRE", "FONINDUSO", "FONGRUPO", "FONCODIGO"}),
              selecao(QString(), {"UG", "BALCO", "CODRE", "FONINDUSO", "FONGRUPO", "FONCODIGO"}));
        linha(6, campos({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT"}),
              selecao(QString(), {"UG", "BALCO", "FORN_TIPO", "FORN_IDENT"}), false);
        // Two empty names stand where the neighbouring types name the event
        // and the history.
        linha(7, campos({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "", ""}),
              QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_IDENT"), false);
        // Without the two names that the helper adds, the field list has twenty-two entries, in
        // the same order as the twenty-two columns.
        linha(8,
              campos({"UG", "BALCO", "CDCATEC", "CODLO", "UO", "UE", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                      "CDPROJATIV", "FONINDUSO", "FONGRUPO", "FONCODIGO", "DATA_XML", "ANO_DOC", "NDOC", "TPEM_NDOC",
                      "LICIT", "NUMLIC", "REGIMEDESPESA", "FORN_TIPO", "FORN_IDENT"}),
              QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CDCATEC,CONDIA_TCE.CODLO,CONDIA_TCE.UO,"
                             "CONDIA_TCE.UE,CONDIA_TCE.CDFUNCAO,CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.CDPROGRAMA,"
                             "CONDIA_TCE.CDPROJATIV,CONDIA_TCE.FONINDUSO,CONDIA_TCE.FONGRUPO,CONDIA_TCE.FONCODIGO,"
                             "CONDIA_TCE.DATA_XML, CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC,CONDIA_TCE.TPEM_NDOC, "
                             "CONDIA_TCE.LICIT,CONDIA_TCE.NUMLIC,CONDIA_TCE.REGIMEDESPESA,CONDIA_TCE.FORN_TIPO,"
                             "CONDIA_TCE.FORN_IDENT "));
        linha(9, campos({"UG", "BALCO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "ISF"}),
              selecao(QString(), {"UG", "BALCO", "FONINDUSO", "FONGRUPO", "FONCODIGO", comAlias(ISF, "ISF")}));
        linha(10, campos({"UG", "BALCO", "FONINDUSO", "FONGRUPO", "FONCODIGO"}),
              selecao(QString(), {"UG", "BALCO", "FONINDUSO", "FONGRUPO", "FONCODIGO"}));
        // Types 11 and 12 repeat types 10 and 0, the added EVTCE and HISTOTCE names included.
        t.como(11, 10);
        t.como(12, 0);
        // Type 4 with MES and EXERC_COMPET put in after BALCO; a change to the classification
        // columns of one most likely concerns the other.
        linha(13,
              campos({"UG", "BALCO", "MES", "EXERC_COMPET", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                      "CDPROJATIV", "CDCATEC", "SUBDESDOBRO", "FONINDUSO", "FONGRUPO", "FONCODIGO"}),
              QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.MES, CONDIA_TCE.EXERC_COMPET, "
                             "CONDIA_TCE.CODLO, CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO,")
                  + selecao(QString(), {"CDPROGRAMA", "CDPROJATIV", categoria, "FONINDUSO", "FONGRUPO", "FONCODIGO"}));
        linha(14, campos({"UG", "BALCO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "EXERC_COMPET"}),
              selecao(QString(), {"UG", "BALCO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV",
                                  "EXERC_COMPET"}));
        // Type 16 is not in this list and has no row elsewhere in the table, so it gets no answer.
        t.como({15, 17, 18}, 1);
        return t;
    }();
    return t;
}

// PE's keys are single expressions, banded by year.
const TabelaContaCorrente& tabelaPE()
{
    static const TabelaContaCorrente t = [] {
        TabelaContaCorrente t;
        // The bands meet without gap or overlap: ate2014 and de2015a2020 together cover what
        // ate2020 covers. Names and select lists use the two wide bands and most keys the three
        // narrow ones, so 2018 takes its names from ate2020 and its key from de2015a2020. A new
        // boundary has to be set in every mode it touches.
        const FaixaExercicio ate2020 = faixaAte(2020), desde2021 = faixaDesde(2021);
        const FaixaExercicio ate2014 = faixaAte(2014), de2015a2020 = faixaEntre(2015, 2020);
        // The entry's own ISF comes first and the account's indicator stands in when it is null: a
        // null ISF with 'P' on the account gives '2'. Anything else, null on both sides included,
        // gives '99', so this part is one or two characters long but does not make a key null.
        const QString codigoIsf = QStringLiteral(
            "CASE   WHEN coalesce(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'F' THEN '1'   "
            "WHEN coalesce(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'P' THEN '2' ELSE '99' END");
        const QString classificacao = QStringLiteral(
            "CONDIA_TCE.CDFUNCAO||CONDIA_TCE.CDSUBFUNCAO||SUBSTRING(CONDIA_TCE.CDCATEC from 1 for 9)||");
        const QString vinculoAntigo = QStringLiteral("VINCODIGO.VINCODIGO_TCE");
        const QString vinculo = QStringLiteral("(CONDIA_TCE.VINGRUPO||CONDIA_TCE.VINCODIGO)");
        const QString fonte = QStringLiteral("(CONDIA_TCE.FONRO)");
        // Strips the dots from the whole key at once, after the cuts, which count on the dots
        // being there. Its argument must be a complete expression, with no || left open at the
        // end.
        auto troca = [](const QString& s) { return QStringLiteral("REPLACE((") + s + QStringLiteral("),'.','') "); };

        t.linha(0)
            .A(campos({"UG", "BALCO", "ISF"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,") + ISF + QStringLiteral(" AS ISF "))
            .G(QStringLiteral("CONDIA_TCE.UG||CONDIA_TCE.BALCO||") + codigoIsf);
        // The key is the indicator code alone, so the entries of type 1 fall under at most three
        // details: '1', '2' and '99'.
        t.linha(1)
            .A(campos({"UG", "BALCO", "ISF"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, ") + ISF + QStringLiteral(" AS ISF "))
            .G(codigoIsf);

        t.linha(2, ate2020)
            .A(campos({"UG", "BALCO", "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC", "VINGRUPO", "VINCODIGO"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, ")
               + selecao(QString(), {"CDFUNCAO", "CDSUBFUNCAO", "CDCATEC", "VINGRUPO", "VINCODIGO"}));
        // From 2021 on FONRO takes the place of the VINGRUPO and VINCODIGO pair, in the names, the
        // select list and the key alike.
        t.linha(2, desde2021)
            .A(campos({"UG", "BALCO", "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC", "FONRO"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, ")
               + selecao(QString(), {"CDFUNCAO", "CDSUBFUNCAO", "CDCATEC", "FONRO"}));
        // The oldest band reads the table VINCODIGO, which the query must therefore join; the
        // later keys of this type need CONDIA_TCE alone.
        t.linha(2, ate2014).G(troca(classificacao + vinculoAntigo));
        // Function '10', subfunction '301', category '3.3.90.30.00', VINGRUPO '1' and VINCODIGO
        // '500' give '103013390301500'. Function and subfunction are not padded, so the key relies
        // on their stored width.
        t.linha(2, de2015a2020).G(troca(classificacao + vinculo));
        t.linha(2, desde2021).G(troca(classificacao + fonte));

        t.linha(3, ate2020)
            .A(campos({"UG", "BALCO", "CODRE", "VINGRUPO", "VINCODIGO"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, ") + selecao(QString(), {"CODRE", "VINGRUPO", "VINCODIGO"}));
        t.linha(3, desde2021)
            .A(campos({"UG", "BALCO", "CODRE", "FONRO"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, ") + selecao(QString(), {"CODRE", "FONRO"}));
        // An eight-character code fills the eleven places exactly: '17180121' gives '17180121000',
        // and the fund code follows.
        t.linha(3, ate2014)
            .G(QStringLiteral("REPLACE((RIGHT(CONDIA_TCE.CODRE||'000',11)|| VINCODIGO.VINCODIGO_TCE), '.', '')"));
        t.linha(3, faixaEntre(2015, 2017))
            .G(QStringLiteral("REPLACE((RIGHT(CONDIA_TCE.CODRE||'000',11)||(CONDIA_TCE.VINGRUPO||CONDIA_TCE.VINCODIGO)), "
                              "'.', '')"));
        // Cutting the code to eight characters first keeps code and zeros within eleven, so RIGHT
        // removes nothing: '1718012110' gives '17180121000'. Without the cut, RIGHT would drop the
        // leading '17' and leave '18012110000'.
        t.linha(3, faixaEntre(2018, 2020))
            .G(QStringLiteral("REPLACE((RIGHT(substring(CONDIA_TCE.CODRE from 1 for 8)||'000',11)||"
                              "(CONDIA_TCE.VINGRUPO||CONDIA_TCE.VINCODIGO)), '.', '')"));
        t.linha(3, desde2021)
            .G(QStringLiteral("REPLACE((RIGHT(substring(CONDIA_TCE.CODRE from 1 for 8)||'000',11)||"
                              "(CONDIA_TCE.FONRO)), '.', '')"));

        const QString ano = QStringLiteral("CONDIA_TCE.ANO_DOC||");
        t.linha(4, ate2020)
            .A(campos({"UG", "BALCO", "ANO_DOC", "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC", "VINGRUPO", "VINCODIGO"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, ")
               + selecao(QString(), {"ANO_DOC", "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC", "VINGRUPO", "VINCODIGO"}));
        t.linha(4, desde2021)
            .A(campos({"UG", "BALCO", "ANO_DOC", "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC", "FONRO"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, ")
               + selecao(QString(), {"ANO_DOC", "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC", "FONRO"}));
        // The keys of type 4 are those of type 2 with the document's year in front, band by band.
        t.linha(4, ate2014).G(troca(ano + classificacao + vinculoAntigo));
        t.linha(4, de2015a2020).G(troca(ano + classificacao + vinculo));
        t.linha(4, desde2021).G(troca(ano + classificacao + fonte));

        // Only the field names are shared with type 4; the "A" keeps this line from touching the
        // select lists and keys, which type 5 sets for itself below.
        t.como(5, 4, QStringLiteral("A"));
        t.linha(5, ate2020)
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, ")
               + selecao(QString(), {"ANO_DOC", "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC", "VINGRUPO", "VINCODIGO"}));
        t.linha(5, desde2021)
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, ")
               + selecao(QString(), {"ANO_DOC", "CDFUNCAO", "CDSUBFUNCAO", "FONRO"}));
        const QString doAno = QStringLiteral("||CONDIA_TCE.ANO_DOC");
        // The year closes the key here, where type 4 opens with it: the parts '103013390301500'
        // and 2019 give '1030133903015002019' in type 5 and '2019103013390301500' in type 4.
        t.linha(5, ate2014).G(troca(classificacao + vinculoAntigo + doAno));
        t.linha(5, de2015a2020).G(troca(classificacao + vinculo + doAno));
        t.linha(5, desde2021).G(troca(classificacao + fonte + doAno));

        // Each part is padded on the left to a fixed width: BANCO '1', AGENCIA '1234', DVAGENCIA
        // '5', CONTA_XML '98765', DVCONTA_XML 'X' and ISF 'F' give '00101234500000098765X1'. Dots
        // go after the padding, so an account stored with dots yields a shorter key. A null in any
        // of the five bank fields makes the whole key null.
        t.linha(6)
            .A(campos({"UG", "BALCO", "BANCO", "AGENCIA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML", "ISF"}))
            .S(selecao(QString(), {"UG", "BALCO", "BANCO", "AGENCIA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML",
                                   comAlias(ISF, "ISF")},
                       "  "))
            .G(QStringLiteral("REPLACE(( RIGHT(('000'||CONDIA_TCE.BANCO),3)    || "
                              "RIGHT(('000000'||CONDIA_TCE.AGENCIA),5) || RIGHT(('0'||CONDIA_TCE.DVAGENCIA),1) ||  "
                              "RIGHT(('00000000000'||CONDIA_TCE.CONTA_XML),11) || "
                              "RIGHT(('0'||CONDIA_TCE.DVCONTA_XML),1) || ")
               + codigoIsf + QStringLiteral("),'.','') "));

        t.linha(7, ate2020)
            .A(campos({"UG", "BALCO", "VINGRUPO", "VINCODIGO"}))
            .S(selecao(QString(), {"UG", "BALCO", "VINGRUPO", "VINCODIGO"}));
        t.linha(7, desde2021).A(campos({"UG", "BALCO", "FONRO"})).S(selecao(QString(), {"UG", "BALCO", "FONRO"}));
        // The three keys of type 7 are the fund part alone. They do not pass through troca, so
        // dots in the stored codes remain.
        t.linha(7, ate2014).G(QStringLiteral("VINCODIGO.VINCODIGO_TCE "));
        t.linha(7, de2015a2020).G(QStringLiteral("(CONDIA_TCE.VINGRUPO||CONDIA_TCE.VINCODIGO) "));
        t.linha(7, desde2021).G(QStringLiteral("(CONDIA_TCE.FONRO) "));
        return t;
    }();
    return t;
}

// SE's keys are its select lists without their aliases.
const TabelaContaCorrente& tabelaSE()
{
    static const TabelaContaCorrente t = [] {
        TabelaContaCorrente t;
        const ItemLista isf = comAlias(ISF, "ISF");
        // Select list and key come from one list of items, so a column added there reaches both.
        // Taking the alias off matters for items such as isf, whose AS ISF would not be valid
        // inside an expression.
        auto linha = [&t](int tipo, const QStringList& a, const ItensLista& itens) {
            t.linha(tipo).A(a).S(selecao(QString(), itens)).G(semAlias(QString(), itens));
        };
        // No key is set for type 0, so mode "G" leaves Resultado as the caller had it.
        t.linha(0).A(campos({"UG", "BALCO"})).S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO "));
        t.linha(1)
            .A(campos({"UG", "BALCO", "FONRO", "ISF"}))
            .S(selecao(QString(), {"UG", "BALCO", "FONRO", isf, "IE"}))
            .G(semAlias(QString(), {"UG", "BALCO", "FONRO", isf, "IE"}, ""));
        // A BALCO that begins with '111110100' reports CONTA_TIPO as '0' whatever is stored;
        // '11111010000' is such a case. The key is written out by hand here, so a change to the
        // CASE has to be made in both texts or entries will be grouped by a value other than the
        // one shown. CONTA and IE are selected without being named in the field list.
        t.linha(2)
            .A(campos({"UG", "BALCO", "BANCO", "AGENCIA", "CONTA_XML", "DVCONTA_XML", "CONTA_TIPO", "ISF"}))
            .S(selecao(QString(),
                       {"UG", "BALCO", "BANCO", "AGENCIA", "CONTA_XML", "DVCONTA_XML", "CONTA",
                        comAlias(QStringLiteral("CASE   WHEN SUBSTRING(CONDIA_TCE.BALCO FROM 1 FOR 9) = '111110100' "
                                                "THEN '0'   ELSE CONDIA_TCE.CONTA_TIPO END"),
                                 "CONTA_TIPO"),
                        isf, "IE"}))
            .G(QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, "
                              "CONDIA_TCE.CONTA_XML, CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.CONTA, "
                              "CASE   WHEN SUBSTRING(CONDIA_TCE.BALCO FROM 1 FOR 9) = '111110100' THEN '0'   "
                              "ELSE CONDIA_TCE.CONTA_TIPO END,  ")
               + ISF + QStringLiteral(", CONDIA_TCE.IE "));
        t.linha(3)
            .A(campos({"UG", "BALCO", "FORN_IDENT", "ISF"}))
            .S(selecao(QString(), {"UG", "BALCO", "FORN_IDENT", isf}, ""))
            .G(semAlias(QString(), {"UG", "BALCO", "FORN_IDENT", isf}, ""));
        linha(4, campos({"UG", "IE", "BALCO", "CODRE", "FONRO", "ISF"}), {"UG", "IE", "BALCO", "CODRE", "FONRO", isf});
        linha(5, campos({"UG", "BALCO", "CODRE", "FONRO"}), {"UG", "BALCO", "CODRE", "FONRO"});
        t.como(6, 5);
        linha(7, campos({"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "FONRO"}),
              {"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "FONRO"});
        // The classification of type 7 with IE, NUMEROATO and DECRETO_TIPOALT added.
        linha(8,
              campos({"UG", "IE", "BALCO", "NUMEROATO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                      "CDPROJATIV", "DECRETO_TIPOALT", "FONRO"}),
              {"UG", "IE", "BALCO", "NUMEROATO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
               "CDPROJATIV", "DECRETO_TIPOALT", "FONRO"});
        linha(9, campos({"UG", "BALCO", "CODLO", "NDOC"}), {"UG", "BALCO", "CODLO", "NDOC"});
        linha(10, campos({"UG", "BALCO", "CODLO", "DATA_XML", "NDOC", "PKEMP"}),
              {"UG", "BALCO", "CODLO", "DATA_XML", "NDOC", "PKEMP"});
        // Types 9, 10 and 11 narrow step by step: the document, then its DATA_XML and PKEMP, then
        // NUMLIQ.
        linha(11, campos({"UG", "BALCO", "CODLO", "DATA_XML", "NDOC", "PKEMP", "NUMLIQ"}),
              {"UG", "BALCO", "CODLO", "DATA_XML", "NDOC", "PKEMP", "NUMLIQ"});
        linha(12,
              campos({"UG", "BALCO", "CODLO", "NDOC", "ORDPGSEQ", "DATA_XML", "BANCO", "AGENCIA", "CONTA_XML",
                      "DVCONTA_XML", "CONTA_TIPO", "CONTA", "FONRO", "PKEMP", "CDCATEC"}),
              {"UG", "BALCO", "CODLO", "NDOC", "ORDPGSEQ", "DATA_XML", "BANCO", "AGENCIA", "CONTA_XML", "DVCONTA_XML",
               "CONTA_TIPO", "CONTA", "FONRO", "PKEMP", "CDCATEC"});
        // Types 13 to 16 select and key NDOC_TIPO without naming it in the field list, so
        // documents that differ only in it stay apart.
        linha(13, campos({"UG", "BALCO", "CODLO", "DTREF", "NDOC", "ANO_DOC"}),
              {"UG", "BALCO", "CODLO", "DTREF", "NDOC", "ANO_DOC", "NDOC_TIPO"});
        linha(14, campos({"UG", "BALCO", "CODLO", "DATA_XML", "NDOC", "ANO_DOC"}),
              {"UG", "BALCO", "CODLO", "DATA_XML", "NDOC", "ANO_DOC", "NDOC_TIPO"});
        linha(15, campos({"UG", "BALCO", "CODLO", "DATA_XML", "NDOC", "ANO_DOC", "PKEMP", "NUMLIQ"}),
              {"UG", "BALCO", "CODLO", "DATA_XML", "NDOC", "ANO_DOC", "PKEMP", "NUMLIQ", "NDOC_TIPO"});
        // Names and columns must be matched by name, not by position: NDOC_TIPO stands before
        // PKEMP, which makes PKEMP the fourteenth name but the fifteenth column.
        linha(16,
              campos({"UG", "BALCO", "CODLO", "NDOC", "ANO_DOC", "DATA_XML", "BANCO", "AGENCIA", "CONTA_XML",
                      "DVCONTA_XML", "CONTA_TIPO", "ORDPGSEQ", "CONTA", "PKEMP", "CDCATEC"}),
              {"UG", "BALCO", "CODLO", "NDOC", "ANO_DOC", "DATA_XML", "BANCO", "AGENCIA", "CONTA_XML", "DVCONTA_XML",
               "CONTA_TIPO", "ORDPGSEQ", "CONTA", "NDOC_TIPO", "PKEMP", "CDCATEC"});
        linha(17, campos({"UG", "BALCO", "CODLO", "DATAE", "NDOC", "FORN_IDENT"}),
              {"UG", "BALCO", "CODLO", "DATAE", "NDOC", "FORN_IDENT"});
        linha(18, campos({"UG", "BALCO", "ORGAORECEBEDOR"}), {"UG", "BALCO", "ORGAORECEBEDOR"});
        linha(19, campos({"UG", "BALCO", "ORGAOCONCESSOR"}), {"UG", "BALCO", "ORGAOCONCESSOR"});
        linha(20, campos({"UG", "BALCO", "CODLO", "ISF", "NDOC"}), {"UG", "BALCO", "CODLO", isf, "NDOC"});
        t.linha(21)
            .A(campos({"UG", "BALCO", "ISF"}))
            .S(selecao(QString(), {"UG", "BALCO", isf}))
            .G(semAlias(QString(), {"UG", "BALCO", isf}, ""));
        return t;
    }();
    return t;
}

} // namespace

bool GetContaCorrenteAC(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado)
{
    return tabelaAC().responde(r, Tipo, Modo, Resultado);
}

// A false return stands for no answer, which for PA includes every request for mode "G".
bool GetContaCorrentePA(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado)
{
    return tabelaPA().responde(r, Tipo, Modo, Resultado);
}

// The dispatcher's map sends only "PE" here, so the test matters to code that calls this builder
// directly: under another state it returns false before the table is built or Resultado touched.
bool GetContaCorrentePE(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado)
{
    // Only PE's own plan state reads these rules.
    if (r.UF_PLANO != QLatin1String("PE"))
        return false;
    return tabelaPE().responde(r, Tipo, Modo, Resultado);
}

// SE's rows carry no year band, so the year does not change the text; the types run from 0 to 21.
bool GetContaCorrenteSE(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado)
{
    return tabelaSE().responde(r, Tipo, Modo, Resultado);
}
