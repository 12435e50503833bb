// The per-account-detail rules of BA: a table for the exercises up to 2015
// and another, with other type numbers, for the later ones. Only modes "A"
// and "S".

#include "pcasp/ContaCorrenteEstados.h"
#include "pcasp/TabelaContaCorrente.h"

namespace {

using namespace ContaCorrenteTextos;

// Built once, on the first call. It is also the source of most rows of desde2016, so editing types
// 0, 1, 2, 3, 5, 7, 28 or 99 here changes the later exercises too, mostly under another type
// number.
const TabelaContaCorrente& ate2015()
{
    static const TabelaContaCorrente t = [] {
        TabelaContaCorrente t;
        // Sets field names and select list only. No row of this table has a key list, in keeping
        // with the two modes BA answers.
        auto linha = [&t](int tipo, const QStringList& a, const QString& s, FaixaExercicio f = {}) {
            t.linha(tipo, f).A(a).S(s);
        };
        // For lists without a special start. The closing text is a blank unless the caller passes
        // an empty one, as types 4 and 99 do.
        auto regular = [](const ItensLista& i, const char* fim = " ") { return selecao(QString(), i, fim); };
        linha(0, campos({"UG", "BALCO", "ISF"}),
              QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, ") + ISF + QStringLiteral(" AS ISF "));
        linha(1, campos({"UG", "BALCO", "FONGRUPO", "VINGRUPO", "VINCODIGO"}),
              regular({"UG", "BALCO", "FONGRUPO", "VINGRUPO", "VINCODIGO"}));
        linha(2, campos({"UG", "BALCO", "BANCO", "AGENCIA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML"}),
              regular({"UG", "BALCO", "BANCO", "AGENCIA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML"}));
        linha(3, campos({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT"}), regular({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT"}));
        linha(4, campos({"UG", "BALCO", "CODRE"}), regular({"UG", "BALCO", "CODRE"}, ""));
        // Ends in a comma with no blank, so a column must follow directly. Types 5 and 6 share it
        // and differ only in MES.
        const QString receita = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE,");
        linha(5, campos({"UG", "BALCO", "CODRE", "FONGRUPO", "VINGRUPO", "VINCODIGO"}),
              receita + junto({"FONGRUPO", "VINGRUPO", "VINCODIGO"}) + u' ');
        linha(6, campos({"UG", "BALCO", "CODRE", "FONGRUPO", "VINGRUPO", "VINCODIGO", "MES"}),
              receita + junto({"FONGRUPO", "VINGRUPO", "VINCODIGO", "MES"}) + u' ');
        // Shared by types 7, 8 and 27: a name added here enters the field names of all three, and
        // their select lists must then be extended one by one.
        const QStringList despesa = campos({"UG", "BALCO", "CDCATEC", "CODLO", "UO", "UE", "CDFUNCAO", "CDSUBFUNCAO",
                                            "CDPROGRAMA", "CDPROJATIV", "FONGRUPO", "VINGRUPO", "VINCODIGO"});
        linha(7, despesa,
              QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CDCATEC,")
                  + junto({"CODLO", "UO", "UE", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "FONGRUPO",
                           "VINGRUPO", "VINCODIGO"})
                  + u' ');
        // The part of type 8's select list common to both of its rows; it stops after CDSUBFUNCAO,
        // at a comma.
        const QString inicio8 = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CDCATEC, CONDIA_TCE.CODLO, "
                                               "CONDIA_TCE.UO, CONDIA_TCE.UE, CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO,");
        // Up to 2013 the list ends at DATA_XML. The next row, for 2014 and 2015, adds NUMEROATO
        // and TIPOATO to the field names and the select list alike.
        linha(8, despesa + campos({"DATA_XML"}),
              inicio8 + junto({"CDPROGRAMA", "CDPROJATIV", "FONGRUPO", "VINGRUPO", "VINCODIGO", "DATA_XML"}) + u' ',
              faixaAte(2013));
        linha(8, despesa + campos({"DATA_XML", "NUMEROATO", "TIPOATO"}),
              inicio8
                  + junto({"CDPROGRAMA", "CDPROJATIV", "FONGRUPO", "VINGRUPO", "VINCODIGO", "DATA_XML", "NUMEROATO",
                           "TIPOATO"})
                  + u' ',
              faixaEntre(2014, 2015));
        // Head shared by types 19 and 20, which differ only in AD_PERIODO; type 21 repeats type
        // 20.
        const QString loUo = QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.UO,");
        linha(19,
              campos({"UG", "BALCO", "CODLO", "UO", "UE", "DATA_XML", "ANO_DOC", "NDOC", "FORN_TIPO", "FORN_IDENT",
                      "AD_PERIODO"}),
              loUo + junto({"UE", "DATA_XML", "ANO_DOC", "NDOC", "FORN_TIPO", "FORN_IDENT", "AD_PERIODO"}) + u' ');
        linha(20,
              campos({"UG", "BALCO", "CODLO", "UO", "UE", "DATA_XML", "ANO_DOC", "NDOC", "FORN_TIPO", "FORN_IDENT"}),
              loUo + junto({"UE", "DATA_XML", "ANO_DOC", "NDOC", "FORN_TIPO", "FORN_IDENT"}) + u' ');
        t.como(21, 20);
        linha(22, campos({"UG", "BALCO", "ANO_CONV", "NUMCONV", "DATA_XML", "FORN_TIPO", "FORN_IDENT"}),
              junto({"UG", "BALCO", "ANO_CONV", "NUMCONV", "DATA_XML", "FORN_TIPO", "FORN_IDENT"}) + u' ');
        t.como({23, 24}, 22);
        linha(25, campos({"UG", "BALCO", "ANO_CONTRATO", "NUMCONTRATO", "FORN_TIPO", "FORN_IDENT"}),
              QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, ")
                  + junto({"ANO_CONTRATO", "NUMCONTRATO", "FORN_TIPO", "FORN_IDENT"}) + u' ');
        // The same columns in the same order as type 7, only with the head built by junto instead
        // of written out.
        linha(27, despesa,
              junto({"UG", "BALCO", "CDCATEC", "CODLO", "UO", "UE", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                     "CDPROJATIV", "FONGRUPO", "VINGRUPO", "VINCODIGO"})
                  + u' ');
        linha(28, campos({"UG", "BALCO", "CODLO", "UO", "UE", "NDOC", "ANO_DOC"}),
              QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,  CONDIA_TCE.CODLO, CONDIA_TCE.UO,")
                  + junto({"UE", "NDOC", "ANO_DOC"}) + u' ');
        linha(29, campos({"UG", "BALCO", "CODLO", "UO", "UE", "DATA_XML", "ANO_DOC", "NDOC"}),
              junto({"UG", "BALCO", "CODLO", "UO", "UE", "DATA_XML", "ANO_DOC", "NDOC"}) + u' ');
        // Opens the lists of types 30 to 35. It ends in a comma and a blank, so it cannot stand as
        // a list by itself.
        const QString ugBalco = QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, ");
        linha(30, campos({"UG", "BALCO", "ORGAORECEBEDOR"}), ugBalco + QStringLiteral("CONDIA_TCE.ORGAORECEBEDOR "));
        linha(31,
              campos({"UG", "BALCO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "FONGRUPO", "VINGRUPO",
                      "VINCODIGO"}),
              ugBalco
                  + junto({"CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "FONGRUPO", "VINGRUPO", "VINCODIGO"})
                  + u' ');
        linha(32, campos({"UG", "BALCO", "ORGAOCONCESSOR"}), ugBalco + QStringLiteral("CONDIA_TCE.ORGAOCONCESSOR "));
        // Left without a closing blank because type 34 continues it with a comma and two more
        // columns, while type 33 closes it itself. The field names in a33 are extended in the same
        // way.
        const QString s33 =
            ugBalco + junto({"FONGRUPO", "VINGRUPO", "VINCODIGO", "ORGAOCONCESSOR", "ORGAORECEBEDOR", "MES"});
        const QStringList a33 =
            campos({"UG", "BALCO", "FONGRUPO", "VINGRUPO", "VINCODIGO", "ORGAOCONCESSOR", "ORGAORECEBEDOR", "MES"});
        linha(33, a33, s33 + u' ');
        linha(34, a33 + campos({"ANO_DOC", "CODCONTRIBUICAO"}),
              s33 + QStringLiteral(",CONDIA_TCE.ANO_DOC,CONDIA_TCE.CODCONTRIBUICAO "));
        linha(35,
              campos({"UG", "BALCO", "FONGRUPO", "VINGRUPO", "VINCODIGO", "ANO_CONTRATO", "NUMCONTRATO", "FORN_TIPO",
                      "FORN_IDENT", "DATA_XML"}),
              ugBalco
                  + junto({"FONGRUPO", "VINGRUPO", "VINCODIGO", "ANO_CONTRATO", "NUMCONTRATO", "FORN_TIPO",
                           "FORN_IDENT", "DATA_XML"})
                  + u' ');
        linha(99, campos({"UG", "BALCO", "FICHA_DES"}), regular({"UG", "BALCO", "FICHA_DES"}, ""));
        return t;
    }();
    return t;
}

// Calling ate2015 from the lambda makes sure the older table is complete before rows are taken
// from it. The dependency runs one way only; a call back from ate2015 would make the two
// initialisations wait on each other.
const TabelaContaCorrente& desde2016()
{
    static const TabelaContaCorrente t = [] {
        TabelaContaCorrente t;
        // Each copy reads from the older table, not from the one being filled. Old type 1 becomes
        // 3 below and old type 3 becomes 6 and 7, and neither disturbs the other, whatever the
        // order of the lines.
        t.copia(ate2015(), 0, {1});
        t.copia(ate2015(), 2, {2});
        t.copia(ate2015(), 1, {3});
        t.copia(ate2015(), 7, {4});
        // One old row serves three new numbers; types 2, 5 and 99 also keep their old number.
        t.copia(ate2015(), 5, {5, 17, 18});
        t.copia(ate2015(), 3, {6, 7});
        t.copia(ate2015(), 28, {8});
        t.copia(ate2015(), 99, {99});
        // Takes the entry's own ISF as it stands, without the account's value that type 1 falls
        // back to, so a null stays null.
        t.linha(9)
            .A(campos({"UG", "BALCO", "FONGRUPO", "ISF"}))
            .S(QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.ISF"));
        t.linha(10)
            .A(campos({"UG", "BALCO", "FONGRUPO"}))
            .S(QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONGRUPO "));
        // The same columns as type 10; the texts differ only in the closing blank.
        t.linha(11)
            .A(campos({"UG", "BALCO", "FONGRUPO"}))
            .S(QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONGRUPO"));
        t.linha(14)
            .A(campos({"UG", "BALCO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "EXERC_COMPET"}))
            .S(selecao(QString(), {"UG", "BALCO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "EXERC_COMPET"}));
        return t;
    }();
    return t;
}

} // namespace

bool GetContaCorrenteBA(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado)
{
    // The exercise picks the table, and with it the meaning of the number: type 3 lists FORN_TIPO
    // and FORN_IDENT in 2015 but FONGRUPO, VINGRUPO and VINCODIGO in 2016. A type number is
    // therefore meaningless without its exercise.
    const int ano = r.exercicio();
    return (ano > 2015 ? desde2016() : ate2015()).responde(r, Tipo, Modo, Resultado);
}
