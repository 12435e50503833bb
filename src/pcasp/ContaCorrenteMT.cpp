// The per-account-detail rules of MT: one table for the exercise "2015"
// (compared as text) and another for every other exercise. No key
// expressions: only modes "A" and "S".

#include "pcasp/ContaCorrenteEstados.h"
#include "pcasp/TabelaContaCorrente.h"

namespace {

using namespace ContaCorrenteTextos;

// The alias returns the CATEGORIA text under the name CDCATEC, the name the rows list for mode
// "A". The version without alias serves type 24 in both tables, and type 82 through it.
const ItemLista kCategoria = comAlias(CATEGORIA, "CDCATEC");
const ItemLista kCategoriaSemAlias = ItemLista(CATEGORIA);

// A row: its field names and its select list, items separated by ", ", with
// or without the closing blank.
void linha(TabelaContaCorrente& t, int tipo, const QStringList& a, const ItensLista& s, const char* fim = " ")
{
    // The prefix is empty, so UG and BALCO must be among the items of s. The orcamentaria helper
    // further down works the other way and passes them as the prefix.
    t.linha(tipo).A(a).S(selecao(QString(), s, fim));
}

// Derives the names from the expressions by keeping what follows the last dot: in "CONDIA_TCE.UG"
// the dot is at index 10, so mid(11) gives "UG". This suits plain columns only. For
// "COALESCE(CONDIA_TCE.FONINDUSO, 0)" the result would begin "FONINDUSO, 0)", so rows with
// computed items spell out their names and go through linha.
QStringList nomes(const ItensLista& itens)
{
    QStringList n;
    // Without a dot lastIndexOf gives -1, and mid(0) keeps the whole text, so an expression with
    // no table prefix is its own name.
    for (const ItemLista& i : itens)
        n << i.expr.mid(i.expr.lastIndexOf(u'.') + 1);
    return n;
}

// A row whose field names are the columns of its select list.
void simples(TabelaContaCorrente& t, int tipo, const ItensLista& s, const char* fim = " ")
{
    // Names and columns come from the same list, so they agree in number and order, and a new
    // column is added in one place. Use linha when the two must differ or when an item is
    // computed.
    linha(t, tipo, nomes(s), s, fim);
}

// Fills types 0 to 34, 37, 40 to 44, 47 to 50, 55 to 66 and 68 to 83; the numbers between have no
// row. It is built once, on first use. The 2015 table copies fourteen of these rows, so a change
// to one of those reaches 2015 as well.
const TabelaContaCorrente& outrosExercicios()
{
    static const TabelaContaCorrente t = [] {
        TabelaContaCorrente t;
        t.linha(0)
            .A(campos({"UG", "BALCO", "ISF"}))
            .S(QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, ") + ISF + QStringLiteral(" AS ISF "));
        simples(t, 1, {"UG", "BALCO", "BANCO", "AGENCIA", "CONTA_XML", "CONTA_TIPO"});
        simples(t, 2, {"UG", "BALCO", "BANCO", "AGENCIA", "CONTA_XML", "CONTA_TIPO", "FONINDUSO", "FONGRUPO",
                       "FONCODIGO", "FONRO"});
        simples(t, 3, {"UG", "BALCO", "FORN_TIPO", "FORN_IDENT"}, "");
        simples(t, 4, {"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"}, "");
        simples(t, 5, {"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "MES", "EXERC_COMPET"}, "");
        simples(t, 6, {"UG", "BALCO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", semTabela("ORGAORECEBEDOR"),
                       semTabela("ORGAOCONCESSOR"), "FORN_TIPO", "FORN_IDENT"},
                "");
        simples(t, 7, {"UG", "BALCO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "GRUPO_DES", "MES", "EXERC_COMPET"},
                "");
        simples(t, 8, {"UG", "BALCO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"}, "");
        simples(t, 9, {"UG", "BALCO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "GRUPO_DES"}, "");
        // The names and the items differ, so simples does not fit: SUBDESDOBRO is named but is not
        // an item of its own, which makes 14 names against 13 items. Other rows with kCategoria
        // and SUBDESDOBRO follow the same pattern.
        linha(t, 10,
              campos({"UG", "BALCO", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "CDCATEC",
                      "SUBDESDOBRO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "DECRETO_TIPOALT"}),
              {"UG", "BALCO", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", kCategoria, "FONINDUSO",
               "FONGRUPO", "FONCODIGO", "FONRO", "DECRETO_TIPOALT"});
        // Row 10 without DECRETO_TIPOALT. Type 71 reuses it.
        linha(t, 11,
              campos({"UG", "BALCO", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "CDCATEC",
                      "SUBDESDOBRO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"}),
              {"UG", "BALCO", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", kCategoria, "FONINDUSO",
               "FONGRUPO", "FONCODIGO", "FONRO"});
        simples(t, 12, {"UG", "BALCO", "CODLO", "NDOC", "ANO_DOC"});
        simples(t, 13, {"UG", "BALCO", "CODRE"});
        simples(t, 14, {"UG", "BALCO", "CODRE", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "MES"});
        // Here the select list is the longer one. CODRE is selected but not named, and simples
        // would have added it to the names. Row 16 does the same with CONTRATO.
        linha(t, 15, campos({"UG", "BALCO", "GRUPO_PAT", "CHAPA_PAT"}), {"UG", "BALCO", "CODRE", "GRUPO_PAT", "CHAPA_PAT"});
        linha(t, 16,
              campos({"UG", "BALCO", "NUMCONTRATO", "ANO_CONTRATO", "CONTRATO_TIPO", "CONTRATO_XML", "CONTRATO_ADIT",
                      "CONTRATO_ADIT_ANO"}),
              {"UG", "BALCO", "CONTRATO", "NUMCONTRATO", "ANO_CONTRATO", "CONTRATO_TIPO", "CONTRATO_XML",
               "CONTRATO_ADIT", "CONTRATO_ADIT_ANO"});
        simples(t, 17, {"UG", "BALCO", "NUMCONV", "ANO_CONV", "CONVENIO_ADIT", "CONVENIO_ADIT_ANO"});
        simples(t, 18, {"UG", "BALCO", "DOC_FIN", "DOC_FIN_TIPO", "ORDPGSEQ"}, "");
        simples(t, 19, {"UG", "BALCO", "CODLO", "NDOC", "ANO_DOC"}, "");
        simples(t, 20, {"UG", "BALCO", "CODLO", "NDOC", "ANO_DOC", "EXERC_COMPET", "MES"});
        simples(t, 21, {"UG", "BALCO", "GRUPO_PAT", "CHAPA_PAT"});
        simples(t, 22, {"UG", "BALCO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "EXERC_COMPET"});
        simples(t, 23, {"UG", "BALCO", "OBRA_NUMERO", "OBRA_ANO"});
        // Differs from row 25 in two ways: the category item has no alias, and FONRO is selected
        // without being named. Merging the two rows would change what type 24, and type 82 with
        // it, answers.
        linha(t, 24,
              campos({"UG", "BALCO", "NDOC", "ANO_DOC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV",
                      "CDCATEC", "SUBDESDOBRO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FORN_TIPO", "FORN_IDENT"}),
              {"UG", "BALCO", "NDOC", "ANO_DOC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV",
               kCategoriaSemAlias, "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "FORN_TIPO", "FORN_IDENT"});
        linha(t, 25,
              campos({"UG", "BALCO", "NDOC", "ANO_DOC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV",
                      "CDCATEC", "SUBDESDOBRO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "FORN_TIPO",
                      "FORN_IDENT"}),
              {"UG", "BALCO", "NDOC", "ANO_DOC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV",
               kCategoria, "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "FORN_TIPO", "FORN_IDENT"});
        linha(t, 26,
              campos({"UG", "BALCO", "MES", "EXERC_COMPET", "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC", "FORN_TIPO",
                      "FORN_IDENT", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"}),
              {"UG", "BALCO", "MES", "EXERC_COMPET", "CDFUNCAO", "CDSUBFUNCAO", kCategoria, "FORN_TIPO", "FORN_IDENT",
               "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"});
        // Gives type 27 the answers of type 4. Each como call in this function stands below the
        // line that fills its source row; keep that order when adding one.
        t.como(27, 4);
        simples(t, 28, {"UG", "BALCO", "CODDIVIDA_FUNDADA", "PROCESSO"}, "");
        simples(t, 29, {"UG", "BALCO", "CODDIVIDA_FUNDADA"}, "");
        // Used as the prefix of a longer list, so the closing comma is required. The extra blank
        // means nothing in SQL.
        const QString ugBalco = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO,  ");
        // Eleven names go with the ten items of itensOrcamento, because SUBDESDOBRO has no item of
        // its own. A change to one list usually needs the matching change in the other.
        const QStringList orcamento = campos({"CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "CDCATEC",
                                              "SUBDESDOBRO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"});
        const ItensLista itensOrcamento = {"CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", kCategoria,
                                           "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"};
        // Builds a row from the shared budget part plus extra columns. Each extra goes to the end
        // of both lists, so the added names and items stay in step, and working on copies leaves
        // the shared lists intact for the next row. Type 32 gets 2 + 11 + 4 = 17 names and 10 + 4
        // = 14 items, with UG and BALCO coming from the prefix.
        auto orcamentaria = [&](int tipo, std::initializer_list<const char*> mais) {
            QStringList a = campos({"UG", "BALCO"}) + orcamento;
            ItensLista s = itensOrcamento;
            for (const char* m : mais) {
                a << QLatin1String(m);
                s.emplace_back(m);
            }
            t.linha(tipo).A(a).S(selecao(ugBalco, s));
        };
        orcamentaria(30, {"NUMEROATO", "DECRETO", "DECRETO_TIPOALT"});
        // With no extras the loop does not run, and the row is just the shared part: 13 names and
        // 10 items.
        orcamentaria(31, {});
        orcamentaria(32, {"NDOC", "ANO_DOC", "FORN_TIPO", "FORN_IDENT"});
        simples(t, 33, {"UG", "BALCO", "NDOC", "ANO_DOC"}, "");
        linha(t, 34,
              campos({"UG", "BALCO", "MES", "EXERC_COMPET", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                      "CDPROJATIV", "CDCATEC", "SUBDESDOBRO", "FORN_TIPO", "FORN_IDENT", "FONINDUSO", "FONGRUPO",
                      "FONCODIGO", "FONRO"}),
              {"UG", "BALCO", "MES", "EXERC_COMPET", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV",
               kCategoria, "FORN_TIPO", "FORN_IDENT", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"});
        simples(t, 37, {"UG", "BALCO"}, "");
        orcamentaria(40, {"NUMEROATO", "DECRETO", "DECRETO_TIPOALT", "TIPOATO", "DECRETO_DATA", "TIPO_RECURSO",
                          "TIPO_ALTERACAO_LOA"});
        simples(t, 41, {"UG", "BALCO", "CODRE", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "MES", "NDOC_TIPO"}, "");
        simples(t, 42, {"UG", "BALCO", "CODRE", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"}, "");
        simples(t, 43, {"UG", "BALCO", "CODRE"}, "");
        t.como(44, 43);
        // A null FONINDUSO is read as 0, so null and 0 give the same value, and the alias restores
        // the column's name. It applies to rows 47 and 48 and to types 49, 57 and 77, which follow
        // 48. Other rows select the column as it is stored.
        const ItemLista induso = comAlias(QStringLiteral("COALESCE(CONDIA_TCE.FONINDUSO, 0)"), "FONINDUSO");
        linha(t, 47, campos({"UG", "BALCO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"}),
              {"UG", "BALCO", induso, "FONGRUPO", "FONCODIGO", "FONRO"});
        linha(t, 48, campos({"UG", "BALCO", "CODLO", "NDOC", "ANO_DOC", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"}),
              {"UG", "BALCO", "CODLO", "NDOC", "ANO_DOC", induso, "FONGRUPO", "FONCODIGO", "FONRO"});
        t.como(49, 48);
        // Written out as text, with no blank after the CDSUBFUNCAO comma and none at the end.
        // Going through simples could change that spacing, though not the columns.
        t.linha(50)
            .A(campos({"UG", "BALCO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "EXERC_COMPET", "NUMEROATO"}))
            .S(QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO,"
                              "CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.EXERC_COMPET, CONDIA_TCE.NUMEROATO"));
        simples(t, 55, {"UG", "BALCO", "BANCO", "AGENCIA", "CONTA_XML", "CONTA_TIPO", "FONINDUSO", "FONGRUPO",
                        "FONCODIGO", "FONRO", "TIPO_MOV", "FORN_TIPO", "FORN_IDENT"});
        simples(t, 56, {"UG", "BALCO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "TIPO_MOV"}, "");
        t.como(57, 48);
        // These four types answer like 43, with UG, BALCO and CODRE, as type 44 does. An edit to
        // row 43 therefore changes six types.
        t.como({58, 59, 60, 61}, 43);
        // Names and items match one to one here. The names are still spelled out so that CDCATEC
        // does not depend on cutting up the CATEGORIA text.
        linha(t, 62,
              campos({"UG", "BALCO", "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC", "FONINDUSO", "FONGRUPO", "FONCODIGO",
                      "FONRO", "TIPO_MSC"}),
              {"UG", "BALCO", "CDFUNCAO", "CDSUBFUNCAO", kCategoria, "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO",
               "TIPO_MSC"});
        // The category comes after the fund columns in this row, in the names and the items alike.
        // Row 64 is the shorter form without the funds, and type 73 follows this one.
        linha(t, 63,
              campos({"UG", "BALCO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "CDCATEC", "DIVIDACONSOLIDADA"}),
              {"UG", "BALCO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", kCategoria, "DIVIDACONSOLIDADA"});
        linha(t, 64, campos({"UG", "BALCO", "CDCATEC", "DIVIDACONSOLIDADA"}),
              {"UG", "BALCO", kCategoria, "DIVIDACONSOLIDADA"}, "");
        t.como(65, 19);
        // The contract columns of row 16, followed by supplier, function, category and fund
        // columns. As in row 16, CONTRATO is selected but not named. Type 81 follows this row.
        linha(t, 66,
              campos({"UG", "BALCO", "NUMCONTRATO", "ANO_CONTRATO", "CONTRATO_TIPO", "CONTRATO_XML", "CONTRATO_ADIT",
                      "CONTRATO_ADIT_ANO", "FORN_TIPO", "FORN_IDENT", "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC", "FONINDUSO",
                      "FONGRUPO", "FONCODIGO", "FONRO", "TIPO_MSC"}),
              {"UG", "BALCO", "CONTRATO", "NUMCONTRATO", "ANO_CONTRATO", "CONTRATO_TIPO", "CONTRATO_XML",
               "CONTRATO_ADIT", "CONTRATO_ADIT_ANO", "FORN_TIPO", "FORN_IDENT", "CDFUNCAO", "CDSUBFUNCAO", kCategoria,
               "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "TIPO_MSC"});
        // Types 68 to 83 have no lists of their own and repeat earlier rows. Before editing a
        // source row, look for its number here and in the como calls above: row 4 also serves 27
        // and 74, and row 48 serves 49, 57 and 77. A type that has to diverge needs its own row
        // instead of its como.
        t.como(68, 8);
        t.como(69, 6);
        t.como(70, 40);
        t.como(71, 11);
        t.como(72, 32);
        t.como(73, 63);
        t.como(74, 4);
        t.como(75, 25);
        t.como(76, 56);
        t.como(77, 48);
        t.como(78, 41);
        t.como(79, 42);
        t.como(80, 55);
        t.como(81, 66);
        t.como(82, 24);
        t.como(83, 10);
        return t;
    }();
    return t;
}

// Covers types 0 to 27 without a gap and nothing above. Fourteen rows are copied, and the other
// fourteen are filled below because their columns, or just their spacing, differ from the general
// table.
const TabelaContaCorrente& exercicio2015()
{
    static const TabelaContaCorrente t = [] {
        TabelaContaCorrente t;
        // Calling outrosExercicios here builds the general table first if nobody has asked for it
        // yet. That table must never call back into this one, or the two static initialisations
        // would wait on each other.
        t.copia(outrosExercicios(), {1, 2, 7, 8, 9, 13, 15, 17, 18, 19, 20, 21, 22, 23});
        t.linha(0)
            .A(campos({"UG", "BALCO", "ISF"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, ") + ISF + QStringLiteral(" AS ISF "));
        // The supplier's kind is named but not selected.
        linha(t, 3, campos({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT"}), {"UG", "BALCO", "FORN_IDENT"}, "");
        // Eight names against seven items. Type 27 takes its answers from this row at the end of
        // the function.
        linha(t, 4, campos({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"}),
              {"UG", "BALCO", "FORN_IDENT", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"}, "");
        linha(t, 5, campos({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "MES", "EXERC_COMPET"}),
              {"UG", "BALCO", "FORN_IDENT", "MES", "EXERC_COMPET"}, "");
        // The general row 6 without the two supplier columns. With those gone, names and items
        // still agree, so simples does.
        simples(t, 6, {"UG", "BALCO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", semTabela("ORGAORECEBEDOR"),
                       semTabela("ORGAOCONCESSOR")},
                "");
        // In 2015 type 10 has the fund, GRUPO_DES, MES and EXERC_COMPET columns of type 7, not the
        // budget columns it has in the general table. Row 7 comes from the copia call above, so
        // this has to stay after it.
        t.como(10, 7);
        linha(t, 11,
              campos({"UG", "BALCO", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "CDCATEC",
                      "SUBDESDOBRO"}),
              {"UG", "BALCO", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", kCategoria});
        linha(t, 12, campos({"UG", "BALCO", "NDOC", "ANO_DOC", "FORN_TIPO", "FORN_IDENT"}),
              {"UG", "BALCO", "NDOC", "ANO_DOC", "FORN_IDENT", "FORN_TIPO"});
        simples(t, 14, {"UG", "BALCO", "CODRE", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"});
        // CONTRATO and CONTRATO_XML are absent here. Since CONTRATO was the one column selected
        // without a name, the row can use simples, unlike the general row 16.
        simples(t, 16, {"UG", "BALCO", "NUMCONTRATO", "ANO_CONTRATO", "CONTRATO_TIPO", "CONTRATO_ADIT",
                        "CONTRATO_ADIT_ANO"});
        // Shared by rows 24 and 25, whose select lists differ only in the category's alias.
        // Neither has the fund columns that the general table selects for these types.
        const QStringList orcamento = campos({"UG", "BALCO", "NDOC", "ANO_DOC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO",
                                              "CDPROGRAMA", "CDPROJATIV", "CDCATEC", "SUBDESDOBRO", "FORN_TIPO",
                                              "FORN_IDENT"});
        linha(t, 24, orcamento,
              {"UG", "BALCO", "NDOC", "ANO_DOC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV",
               kCategoriaSemAlias, "FORN_TIPO", "FORN_IDENT"});
        linha(t, 25, orcamento,
              {"UG", "BALCO", "NDOC", "ANO_DOC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV",
               kCategoria, "FORN_TIPO", "FORN_IDENT"});
        // The same names and items as type 34 of the general table. The general type 26 is
        // shorter: it lacks CODLO, CDPROGRAMA, CDPROJATIV and SUBDESDOBRO.
        linha(t, 26,
              campos({"UG", "BALCO", "MES", "EXERC_COMPET", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                      "CDPROJATIV", "CDCATEC", "SUBDESDOBRO", "FORN_TIPO", "FORN_IDENT", "FONINDUSO", "FONGRUPO",
                      "FONCODIGO", "FONRO"}),
              {"UG", "BALCO", "MES", "EXERC_COMPET", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV",
               kCategoria, "FORN_TIPO", "FORN_IDENT", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"});
        // The source is the row 4 filled in this function, which does not select FORN_TIPO, and
        // not the general one. Adding 27 to the copia list instead would bring that column back.
        t.como(27, 4);
        return t;
    }();
    return t;
}

} // namespace

// An exercise text such as "2015 " with a trailing blank, or an empty one, gets the general table.
// Both tables are shared constants, so a call changes nothing but Resultado.
bool GetContaCorrenteMT(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado)
{
    // Only this very text selects the 2015 rows; the exercise is never read
    // as a number here.
    const TabelaContaCorrente& t = r.Exercicio == QLatin1String("2015") ? exercicio2015() : outrosExercicios();
    // The return value of responde goes straight to the caller, and Resultado is not cleared
    // beforehand. GetContaCorrenteMS differs on both points from 2024 on.
    return t.responde(r, Tipo, Modo, Resultado);
}
