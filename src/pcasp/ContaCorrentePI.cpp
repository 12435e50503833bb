// The per-account-detail rules of PI. Its keys are column lists like its
// select lists, mostly without their aliases.

#include "pcasp/ContaCorrenteEstados.h"
#include "pcasp/TabelaContaCorrente.h"

namespace {

using namespace ContaCorrenteTextos;

// The field names of type 2, the same in both of its bands.
QStringList camposTipo2()
{
    // The order is fixed by hand and differs from the select lists, which put CONTA_TIPO ahead of
    // ISF but also carry CONTA and IE. The table row of type 2 and the early return in
    // GetContaCorrentePI both take their names from here, so a change reaches both.
    return campos({"UG", "FONINDUSO", "BALCO", "BANCO", "AGENCIA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML",
                   "CONTA_TIPO", "ISF", "FONRO", "FONGRUPO", "TIPO_MOV"});
}

// The table is a function-local static: the first call runs the lambda once, and later calls get a
// reference to the same constant object. The language guards that first run when threads call at
// the same time.
const TabelaContaCorrente& tabelaPI()
{
    static const TabelaContaCorrente t = [] {
        // The banded types read the exercise before any mode is looked at.
        TabelaContaCorrente t(TabelaContaCorrente::Conversao::PorTipo);
                // A NULL FONGRUPO counts as 0, so NULL and 0 give the same value in the lists that
                // use this expression. Types 7 and 16 list the plain column instead and keep NULL
                // apart.
                const QString fongrupo = QStringLiteral("CAST(COALESCE(CONDIA_TCE.FONGRUPO,0) AS INTEGER)");
        // The aliased items are for select lists. A key that is not passed through semAlias takes
        // the bare ISF and fongrupo instead.
        const ItemLista iIsf = comAlias(ISF, "ISF");
        const ItemLista iFongrupo = comAlias(fongrupo, "FONGRUPO");
        const QString ugBalco = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, ");
        const QString ugFonte = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.FONINDUSO, ");
        // A row whose key lists the select list's items without aliases.
        auto linha = [&t](int tipo, const QStringList& a, const QString& inicioS, const QString& inicioG,
                          const ItensLista& itens, FaixaExercicio f = {}, const char* fim = " ") {
            // One item list feeds both texts, so select and key cannot drift apart in columns or
            // order. The two starts are passed separately, and the same ending closes both.
            t.linha(tipo, f).A(a).S(selecao(inicioS, itens, fim)).G(semAlias(inicioG, itens, fim));
        };
        // Here the key text is stored as the caller gives it, so a caller whose select list has
        // aliases must build a key without them.
        auto literal = [&t](int tipo, const QStringList& a, const QString& s, const QString& g,
                            FaixaExercicio f = {}) { t.linha(tipo, f).A(a).S(s).G(g); };

        // Type 0 sets field names and a select list but no key list.
        t.linha(0).A(campos({"UG", "BALCO"})).S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO "));
        // The two texts are built apart because their endings differ: the key asks for an empty
        // one, the select takes the default. IE is selected and is part of the key, though it is
        // not a field name.
        t.linha(1)
            .A(campos({"UG", "FONINDUSO", "BALCO", "FONRO", "FONGRUPO", "ISF"}))
            .S(selecao(QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.FONINDUSO , "),
                       {"BALCO", "FONRO", iFongrupo, iIsf, "IE"}))
            .G(semAlias(ugFonte, {"BALCO", "FONRO", fongrupo, ISF, "IE"}, ""));

        // Type 2: the field names are the same in both bands; the key lists
        // of the later one keep the account kind's alias.
        t.linha(2).A(camposTipo2());
        // These columns open the lists of both bands. Each band copies them and appends its own
        // account kind expression, so an edit here changes every exercise of type 2.
        const ItensLista contas = {"BALCO", "BANCO", "AGENCIA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML", "CONTA"};
        {
            ItensLista s = contas;
            // Accounts whose BALCO begins with 111110100 get kind '0' whatever CONTA_TIPO holds.
            // With BALCO 111110100000000 and CONTA_TIPO '2' the result is '0'; with a BALCO
            // starting 111111001 it stays '2'.
            s.insert(s.end(), {comAlias(QStringLiteral("CASE   WHEN SUBSTRING(CONDIA_TCE.BALCO FROM 1 FOR 9) = "
                                                       "'111110100' THEN '0'   ELSE CONDIA_TCE.CONTA_TIPO END"),
                                        "CONTA_TIPO"),
                               iIsf, "FONRO", iFongrupo, "TIPO_MOV", "IE"});
            t.linha(2, faixaAte(2022)).S(selecao(ugFonte, s)).G(semAlias(ugFonte, s));
        }
        {
            // From 2023 kinds '5' and '6' are folded into '1' and '2', and the BALCO test is gone.
            // A stored '6' gives '2' here, while '3' or NULL falls to the ELSE and passes
            // unchanged.
            const QString tipo56 = QStringLiteral("CASE     WHEN CONDIA_TCE.CONTA_TIPO = '5' THEN '1'     WHEN "
                                                  "CONDIA_TCE.CONTA_TIPO = '6' THEN '2'     ELSE CONDIA_TCE.CONTA_TIPO   END");
            ItensLista s = contas, g = contas;
            s.insert(s.end(), {comAlias(tipo56, "CONTA_TIPO"), iIsf, "FONRO", iFongrupo, "TIPO_MOV", "IE"});
            // The key needs its own list because only CONTA_TIPO keeps an alias. It goes through
            // selecao, as semAlias would drop that one too, so ISF and fongrupo are put in bare.
            // Keep s and g in the same order when adding a column.
            g.insert(g.end(), {comAlias(tipo56, "CONTA_TIPO"), ISF, "FONRO", fongrupo, "TIPO_MOV", "IE"});
            t.linha(2, faixaDesde(2023)).S(selecao(ugFonte, s)).G(selecao(ugFonte, g));
        }
        literal(3, campos({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "ISF"}),
                ugBalco + QStringLiteral("CONDIA_TCE.FORN_IDENT, ") + ISF + QStringLiteral(" AS ISF"),
                ugBalco + QStringLiteral("CONDIA_TCE.FORN_IDENT, ") + ISF);
        linha(4, campos({"UG", "FONINDUSO", "IE", "BALCO", "CODRE", "FONRO", "FONGRUPO", "ISF"}), ugFonte, ugFonte,
              {"IE", "BALCO", "CODRE", "FONRO", iFongrupo, iIsf});
        // Types 5 and 6 get separate rows with equal content, so one can later change without the
        // other.
        for (int tipo : {5, 6})
            linha(tipo, campos({"UG", "FONINDUSO", "BALCO", "CODRE", "FONRO", "FONGRUPO"}), ugFonte, ugFonte,
                  {"BALCO", "CODRE", "FONRO", iFongrupo});
        {
            // No item has an alias, so one string serves as both select and key.
            const QString s = selecao(ugBalco, {"CDCATEC", "CODLO", "UO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                                                "CDPROJATIV", "FONRO", "FONGRUPO", "FONINDUSO"});
            literal(7, campos({"UG", "BALCO", "CDCATEC", "CODLO", "UO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                               "CDPROJATIV", "FONRO", "FONGRUPO", "FONINDUSO"}),
                    s, s);
        }
        {
            // IE comes right after UG in this type, so neither shared start fits.
            const QString ugIe = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.IE, ");
            linha(8, campos({"UG", "IE", "BALCO", "NUMEROATO", "CDCATEC", "CODLO", "UO", "FONINDUSO", "CDFUNCAO",
                             "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "FONRO", "FONGRUPO", "DECRETO_TIPOALT"}),
                  ugIe, ugIe,
                  {"BALCO", "NUMEROATO", "CDCATEC", "CODLO", "UO", "FONINDUSO", "CDFUNCAO", "CDSUBFUNCAO",
                   "CDPROGRAMA", "CDPROJATIV", "FONRO", iFongrupo, "DECRETO_TIPOALT"});
        }
        // For plain columns only: the result is used as select and as key alike, and an alias
        // would end up in the key. The name itens means the conversion function here, while inside
        // linha it is the parameter that hides it.
        auto lista = [&ugBalco](std::initializer_list<const char*> resto) { return selecao(ugBalco, itens(resto)); };
        {
            const QString s = lista({"CODLO", "UO", "NDOC"});
            literal(9, campos({"UG", "BALCO", "CODLO", "UO", "NDOC", "ANO_DOC"}), s, s);
        }
        {
            const QString s = lista({"CODLO", "UO", "DATA_XML", "NDOC", "NDOCA", "TIPO_MOV"});
            literal(10, campos({"UG", "BALCO", "CODLO", "UO", "DATA_XML", "ANO_DOC", "NDOC", "NDOCA", "TIPO_MOV"}), s, s);
        }
        {
            // GRUPO takes part in the key without being a field name, so rows that differ only in
            // GRUPO have different keys.
            const QString s = lista({"CODLO", "UO", "DATA_XML", "NDOC", "NUMLIQ", "GRUPO"});
            literal(11, campos({"UG", "BALCO", "CODLO", "UO", "DATA_XML", "ANO_DOC", "NDOC", "NUMLIQ"}), s, s);
        }
        // The empty braces stand for the default band and are needed only to reach the last
        // argument, which gives both texts an empty ending. GRUPO again has no field name.
        linha(12,
              campos({"UG", "BALCO", "CODLO", "UO", "NDOC", "ANO_DOC", "ORDPGSEQ", "FONRO", "FONGRUPO", "VINGRUPO",
                      "VINCODIGO", "DATA_XML", "BANCO", "AGENCIA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML",
                      "CONTA_TIPO", "FORN_IDENT", "NUMLIQ", "CONTA", "FONINDUSO"}),
              ugBalco, ugBalco,
              {"CODLO", "UO", "NDOC", "ORDPGSEQ", "FONRO", iFongrupo, "VINGRUPO", "VINCODIGO", "DATA_XML", "BANCO",
               "AGENCIA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML", "CONTA_TIPO", "FORN_IDENT", "NUMLIQ", "CONTA",
               "FONINDUSO", "GRUPO"},
              {}, "");
        {
            // Types 13 and 14 differ only in their date column, DTREF here and DATA_XML there. In
            // both, NDOC_TIPO is in the key but not among the field names.
            const QString s = lista({"CODLO", "UO", "DTREF", "NDOC", "ANO_DOC", "NDOC_TIPO", "NUMLIQ"});
            literal(13, campos({"UG", "BALCO", "CODLO", "UO", "DTREF", "ANO_DOC", "NDOC", "NUMLIQ"}), s, s);
        }
        {
            const QString s = lista({"CODLO", "UO", "DATA_XML", "NDOC", "ANO_DOC", "NDOC_TIPO", "NUMLIQ"});
            literal(14, campos({"UG", "BALCO", "CODLO", "UO", "DATA_XML", "ANO_DOC", "NDOC", "NUMLIQ"}), s, s);
        }
        {
            const QString s = lista({"CODLO", "UO", "DATA_XML", "NDOC", "ANO_DOC"});
            literal(15, campos({"UG", "BALCO", "CODLO", "UO", "DATA_XML", "ANO_DOC", "NDOC", "NUMLIQ"}), s, s,
                    faixaAte(2015));
            // From 2016 the key also holds NDOC_TIPO and NUMLIQ. Two rows alike in all but NUMLIQ
            // share a key in 2015 and have separate ones in 2016.
            const QString s2 = lista({"CODLO", "UO", "DATA_XML", "NDOC", "ANO_DOC", "NDOC_TIPO", "NUMLIQ"});
            literal(15, campos({"UG", "BALCO", "CODLO", "UO", "DATA_XML", "ANO_DOC", "NDOC", "NDOC_TIPO", "NUMLIQ"}),
                    s2, s2, faixaDesde(2016));
        }
        {
            // This start differs from ugBalco only by the blank after the first comma, so select
            // and key name the same columns but are not equal strings.
            const QString inicioS = QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, ");
            const ItensLista ate = {"CODLO", "UO", "NDOC", "ANO_DOC", "DATA_XML", "BANCO", "AGENCIA", "DVAGENCIA",
                                    "CONTA_XML", "DVCONTA_XML", "CONTA_TIPO", "ORDPGSEQ"};
            literal(16, campos({"UG", "BALCO", "CODLO", "UO", "NDOC", "ANO_DOC", "DATA_XML", "BANCO", "AGENCIA",
                                "DVAGENCIA", "CONTA_XML", "DVCONTA_XML", "CONTA_TIPO", "ORDPGSEQ"}),
                    selecao(inicioS, ate), selecao(ugBalco, ate), faixaAte(2015));
            // The later band adds the source, settlement and creditor columns to the earlier one.
            // ATO_DATA and FORN_IDENT are selected and part of the key but are not field names.
            const ItensLista desde = {"CODLO", "UO", "NDOC", "ANO_DOC", "DATA_XML", "BANCO", "AGENCIA", "DVAGENCIA",
                                      "NUMLIQ", "FONRO", "FONGRUPO", "ATO_DATA", "CONTA_XML", "DVCONTA_XML",
                                      "CONTA_TIPO", "ORDPGSEQ", "NDOC_TIPO", "FORN_IDENT", "CONTA", "FONINDUSO"};
            literal(16, campos({"UG", "BALCO", "CODLO", "UO", "NDOC", "NDOC_TIPO", "ANO_DOC", "DATA_XML", "BANCO",
                                "AGENCIA", "DVAGENCIA", "NUMLIQ", "FONRO", "FONGRUPO", "CONTA_XML", "DVCONTA_XML",
                                "CONTA_TIPO", "ORDPGSEQ", "CONTA", "FONINDUSO"}),
                    selecao(inicioS, desde), selecao(ugBalco, desde), faixaDesde(2016));
        }
        {
            const QString s = lista({"CODLO", "UO", "DATA_XML", "DATAE", "NDOC", "FORN_IDENT"});
            literal(17, campos({"UG", "BALCO", "CODLO", "UO", "DATA_XML", "DATAE", "ANO_DOC", "NDOC", "FORN_TIPO",
                                "FORN_IDENT"}),
                    s, s);
        }
        literal(18, campos({"UG", "BALCO", "ORGAORECEBEDOR"}), lista({"ORGAORECEBEDOR"}), lista({"ORGAORECEBEDOR"}));
        literal(19, campos({"UG", "BALCO", "ORGAOCONCESSOR"}), lista({"ORGAOCONCESSOR"}), lista({"ORGAOCONCESSOR"}));
        // The select puts FORN_IDENT before IE and the key puts it after, so linha, which uses one
        // order for both, cannot build this row.
        t.linha(20, faixaDesde(2022))
            .A(campos({"UG", "BALCO", "ISF", "ANO_DOC", "DATA_XML", "NUMLIQ", "TIPO_RECURSO", "FORN_IDENT"}))
            .S(selecao(ugBalco, {iIsf, "NDOC", "ANO_DOC", "CODLO", "ANO_DOC", "DATA_XML", "NUMLIQ", "FORN_IDENT", "IE",
                                 "TIPO_RECURSO"}))
            .G(semAlias(ugBalco, {ISF, "NDOC", "ANO_DOC", "CODLO", "ANO_DOC", "DATA_XML", "NUMLIQ", "IE", "FORN_IDENT",
                                  "TIPO_RECURSO"}));
        // Up to 2021 the type has neither TIPO_RECURSO nor FORN_IDENT, and both texts get an empty
        // ending. Exercise 2021 belongs to this row and 2022 to the one above.
        linha(20, campos({"UG", "BALCO", "ISF", "ANO_DOC", "DATA_XML", "NUMLIQ"}), ugBalco, ugBalco,
              {iIsf, "NDOC", "ANO_DOC", "CODLO", "ANO_DOC", "DATA_XML", "NUMLIQ", "IE"}, faixaAte(2021), "");
        t.linha(21)
            .A(campos({"UG", "BALCO", "ISF"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, ") + ISF + QStringLiteral(" AS ISF "))
            .G(ugBalco + ISF);
        // The helper lambdas refer to this local table, so they can be used only while it is being
        // filled.
        return t;
    }();
    return t;
}

} // namespace

// Returns true for the names of type 2; for any other request the result is whatever the table's
// responde reports.
bool GetContaCorrentePI(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado)
{
    // Type 2 writes its field names before it reads the exercise.
    if (Tipo == 2 && Modo == QLatin1String("A")) {
        // The result is set first, so if reading the exercise throws, Resultado already holds the
        // names. The value read is not used, since the names do not depend on it.
        Resultado = camposTipo2();
        r.exercicio();
        return true;
    }
    return tabelaPI().responde(r, Tipo, Modo, Resultado);
}
