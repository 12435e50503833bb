// The per-account-detail rules of RO: four tables, one per band of
// exercises, each with its own type numbers; from 2024 the keys are the
// select lists.

#include "pcasp/ContaCorrenteEstados.h"
#include "pcasp/TabelaContaCorrente.h"

namespace {

using namespace ContaCorrenteTextos;

// Rows for the exercises before 2017, types 0 to 4, none of which sets a G text. The table is
// built on the first call and later calls get the same object by reference. The next band is
// copied from it, so a change to a row here also changes the answers for 2017 to 2020.
const TabelaContaCorrente& ate2016()
{
    // The lambda is called on the spot and its own local t becomes the static one when it returns.
    // A function-local static is initialised once, even when several threads arrive together.
    static const TabelaContaCorrente t = [] {
        TabelaContaCorrente t;
        // This text already carries its alias, so rows append it as it stands, while the shared
        // ISF gets its AS ISF from each row. When CONDIA_TCE.ISF is null the plan table's column
        // answers instead, so a query that uses this text needs CONPLA_TCE among its tables.
        const QString isfSemBranco = QStringLiteral("COALESCE(CONDIA_TCE.ISF,CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF ");
        t.linha(0)
            .A(campos({"UG", "BALCO", "ISF"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, ") + ISF + QStringLiteral(" AS ISF "));
        // A null FONCODIGO comes out as '00' and a null FONRO as 0, while the other columns keep
        // their nulls. Each COALESCE is aliased back to its column name, so the names in A still
        // fit the result.
        t.linha(1)
            .A(campos({"UG", "BALCO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO", "VINCODIGO", "ISF"}))
            .S(QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONGRUPO, "
                              "COALESCE(CONDIA_TCE.FONCODIGO,'00')AS FONCODIGO,COALESCE(CONDIA_TCE.FONRO,0)AS FONRO, "
                              "CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO, ")
               + isfSemBranco);
        // The last argument closes the list with a comma because the ISF expression follows
        // directly; with only a blank there, the two parts would not form one select list.
        t.linha(2)
            .A(campos({"UG", "BALCO", "BANCO", "AGENCIA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML", "ISF"}))
            .S(selecao(QString(), {"UG", "BALCO", "BANCO", "AGENCIA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML"}, ", ")
               + isfSemBranco);
        t.linha(3)
            .A(campos({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "ISF"}))
            .S(selecao(QString(), {"UG", "BALCO", "FORN_TIPO", "FORN_IDENT"}, ", ") + isfSemBranco);
        t.linha(4)
            .A(campos({"UG", "BALCO", "CODRE", "ISF"}))
            .S(QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, ") + ISF + QStringLiteral(" AS ISF"));
        return t;
    }();
    return t;
}

// 2017 to 2020: the rows of the first band under other numbers.
const TabelaContaCorrente& de2017a2020()
{
    // Asking for ate2016 builds that table first if nothing has used it yet. The dependency runs
    // one way only, since a static that needed itself while being built would be an error.
    static const TabelaContaCorrente t = [] {
        TabelaContaCorrente t;
        // The second argument is the type number in the first band, and the list holds the numbers
        // that row gets here: old type 0 answers as both 0 and 1.
        t.copia(ate2016(), 0, {0, 1});
        t.copia(ate2016(), 2, {2});
        // Old type 1, the row with the fund columns, serves five numbers. Since old type 3 goes to
        // 6, the numbers 5, 7, 8 and 12 are left without a row in this band.
        t.copia(ate2016(), 1, {3, 9, 10, 11, 13});
        t.copia(ate2016(), 4, {4});
        t.copia(ate2016(), 3, {6});
        return t;
    }();
    return t;
}

// Rows for 2021 to 2023, covering the types 0 to 17 without a gap. They are written afresh instead
// of copied, because the fund columns now include FONINDUSO. As in the earlier bands, no row sets
// a G text.
const TabelaContaCorrente& de2021a2023()
{
    static const TabelaContaCorrente t = [] {
        TabelaContaCorrente t;
        // No blank or comma follows the alias here, so each row adds the character that its next
        // part needs.
        const QString isf = ISF + QStringLiteral(" AS ISF");
        const QString ugBalco = QStringLiteral(" CONDIA_TCE.UG,CONDIA_TCE.BALCO, ");
        // The four fund columns start with blanks and end without a comma. A row therefore puts a
        // comma before them and another after them if more columns follow.
        const QString fundos = QStringLiteral("  CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, "
                                              "CONDIA_TCE.FONRO");
        // Writes the same A and S to every type in the list, so types that share an answer are
        // stated once and cannot drift apart.
        auto linha = [&t](std::initializer_list<int> tipos, const QStringList& a, const QString& s) {
            for (int tipo : tipos)
                t.linha(tipo).A(a).S(s);
        };
        linha({0}, campos({"UG", "BALCO", "ISF"}), ugBalco + isf + u' ');
        // The pieces join as UG, BALCO, the ISF expression, a comma, the four fund columns and
        // then CODRE, whose leading comma is in its own literal.
        linha({1}, campos({"UG", "BALCO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "CODRE"}),
              ugBalco + isf + u',' + fundos + QStringLiteral(",  CONDIA_TCE.CODRE"));
        linha({2}, campos({"UG", "BALCO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"}),
              ugBalco + isf + u',' + fundos + u' ');
        // CODLO stands before the ISF expression and the other two expense columns after it, so
        // this row cannot use the plain join of type 2.
        linha({3}, campos({"UG", "BALCO", "CODLO", "CDCATEC", "CDPROJATIV", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"}),
              ugBalco + QStringLiteral("CONDIA_TCE.CODLO, ") + isf
                  + QStringLiteral(",  CONDIA_TCE.CDCATEC, CONDIA_TCE.CDPROJATIV,") + fundos + u' ');
        // Despite its name this is just the blank that opens the select list; the UG column itself
        // comes from the items.
        const QString ug = QStringLiteral(" ");
        // For rows made only of plain columns. The columns are passed twice, once as names for A
        // and once as items for the select list, so both must be edited together.
        auto regular = [&ug](const ItensLista& i) { return selecao(ug, i); };
        linha({4}, campos({"UG", "BALCO", "DESALD"}), regular({"UG", "BALCO", "DESALD"}));
        linha({5}, campos({"UG", "BALCO", "BANCO", "AGENCIA", "CONTA", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"}),
              regular({"UG", "BALCO", "BANCO", "AGENCIA", "CONTA", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"}));
        linha({6}, campos({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT"}), regular({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT"}));
        linha({7}, campos({"UG", "BALCO", "NDOC", "ANO_DOC"}), regular({"UG", "BALCO", "NDOC", "ANO_DOC"}));
        linha({8}, campos({"UG", "BALCO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "TIPO_MOV"}),
              ugBalco + isf + u',' + fundos + QStringLiteral(",  CONDIA_TCE.TIPO_MOV "));
        // These three types are told apart by number alone; they share the two columns that open
        // every row of this band.
        linha({9, 13, 15}, campos({"UG", "BALCO"}), regular({"UG", "BALCO"}));
        linha({10, 11}, campos({"UG", "BALCO", "DIVIDA"}), regular({"UG", "BALCO", "DIVIDA"}));
        linha({12}, campos({"UG", "BALCO", "ATO_DATA", "NUMEROATO", "FORN_TIPO", "FORN_IDENT"}),
              regular({"UG", "BALCO", "ATO_DATA", "NUMEROATO", "FORN_TIPO", "FORN_IDENT"}));
        // Written by hand because two columns are renamed: ANO_CONTRATO comes out as
        // ANO_CONTRATO_TCE and ANO_CONV as ANO_CONVENIO_TCE. Code that reads the result has to use
        // those aliases.
        linha({14}, campos({"UG", "BALCO", "CONTRATO", "CONVENIO", "FORN_TIPO", "FORN_IDENT"}),
              QStringLiteral(" CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CONTRATO, CONDIA_TCE.ANO_CONTRATO AS "
                             "ANO_CONTRATO_TCE,  CONDIA_TCE.CONVENIO, CONDIA_TCE.ANO_CONV AS ANO_CONVENIO_TCE, "
                             "CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT "));
        linha({16}, campos({"UG", "BALCO", "ANO_DOC", "FORN_TIPO", "FORN_IDENT"}),
              regular({"UG", "BALCO", "ANO_DOC", "FORN_TIPO", "FORN_IDENT"}));
        linha({17}, campos({"UG", "BALCO", "CDPROJATIV"}), regular({"UG", "BALCO", "CDPROJATIV"}));
        return t;
    }();
    return t;
}

// Rows for 2024 onwards, with types up to 43 and gaps in the numbering: 10, 16, 21, 22, 23, 31, 33
// and 37 have no row. Some rows also carry a band of their own, so a type can start later than the
// table does.
const TabelaContaCorrente& tabelaRODesde2024()
{
    static const TabelaContaCorrente t = [] {
        TabelaContaCorrente t;
        // Every type but 0 answers "G" with its select list.
        auto linha = [&t](std::initializer_list<int> tipos, const QStringList& a, const QString& s,
                          FaixaExercicio f = {}) {
            // One text serves both S and G, so a column added to a select list also enters the
            // keys. The lists passed here hold bare columns without an AS alias, and a renamed
            // column would need a separate G text.
            for (int tipo : tipos)
                t.linha(tipo, f).A(a).S(s).G(s);
        };
        // The list opens with a blank and ends with fim. Passing an empty fim makes the text stop
        // right after the last column, as types 1, 34 and 36 do.
        auto lista = [](std::initializer_list<const char*> cols, const char* fim = " ") {
            return selecao(QStringLiteral(" "), itens(cols), fim);
        };
        const QStringList ugBalco = campos({"UG", "BALCO"});
        // Set directly and not through linha, because its ISF expression has an alias and the row
        // is to have no G text.
        t.linha(0)
            .A(campos({"UG", "BALCO", "ISF"}))
            .S(QStringLiteral(" CONDIA_TCE.UG, CONDIA_TCE.BALCO, ") + ISF + QStringLiteral(" AS ISF "));
        // The order differs from the 2021 band: FONINDUSO was first there and is third here. The
        // names and the select text below list the four columns in the same order.
        const QStringList fundos = campos({"FONGRUPO", "FONCODIGO", "FONINDUSO", "FONRO"});
        // There is no blank in front and no comma behind, so the row supplies both. A row ending
        // with these columns adds a blank, and one that goes on starts its next literal with a
        // comma.
        const QString sFundos = QStringLiteral("CONDIA_TCE.FONGRUPO,  CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONINDUSO, "
                                               "CONDIA_TCE.FONRO");
        linha({1}, ugBalco + fundos, lista({"UG", "BALCO", "FONGRUPO", "FONCODIGO", "FONINDUSO", "FONRO"}, ""));
        // Appending the lists gives two, three and four names, so nine in A, matching the nine
        // columns of the select text.
        linha({2}, ugBalco + campos({"BANCO", "AGENCIA", "CONTA"}) + fundos,
              QStringLiteral(" CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, CONDIA_TCE.CONTA,  ")
                  + sFundos + u' ');
        linha({3}, ugBalco + campos({"FORN_TIPO", "FORN_IDENT"}) + fundos,
              QStringLiteral(" CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, ")
                  + sFundos + u' ');
        linha({4}, ugBalco + campos({"CODRE"}), QStringLiteral("  CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE"));
        // Ends with a comma, ready for the fund columns. Types 5 and 6 both start with it, and
        // type 5 differs from type 6 only by MES at the end.
        const QString receita = QStringLiteral(" CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, ");
        linha({5}, ugBalco + campos({"CODRE"}) + fundos + campos({"MES"}),
              receita + sFundos + QStringLiteral(", CONDIA_TCE.MES "));
        linha({6}, ugBalco + campos({"CODRE"}) + fundos, receita + sFundos + u' ');
        // Both numbers get the same twelve columns: UG and BALCO, six of the expense
        // classification and four of the fund.
        linha({7, 13},
              ugBalco + campos({"CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "CDCATEC"}) + fundos,
              QStringLiteral(" CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.CDFUNCAO, "
                             "CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, CONDIA_TCE.CDCATEC,  ")
                  + sFundos + u' ');
        {
            // The braces give each long list its own cols. The deduced type is an initializer_list
            // of const char pointers, whose array lives as long as cols, so it must be used up
            // inside the block. Feeding one list to both campos and lista keeps A and the select
            // text in step.
            const auto cols = {"UG", "BALCO", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "CDCATEC",
                               "FONGRUPO", "FONCODIGO", "FONINDUSO", "FONRO", "TIPOATO", "TIPO_MOV", "DATA_XML",
                               "DECRETO", "DTREF", "TIPO", "ATO_DATA", "NDOC", "DECRETO_DATA"};
            linha({8}, campos(cols), lista(cols));
        }
        {
            const auto cols = {"UG", "BALCO", "ANO_DOC", "NDOC", "TPEM_NDOC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO",
                               "CDPROGRAMA", "CDPROJATIV", "CDCATEC", "FONGRUPO", "FONCODIGO", "FONINDUSO", "FONRO",
                               "FORN_TIPO", "FORN_IDENT", "DATA_XML", "MES", "EXERC_COMPET", "REGIMEDESPESA"};
            linha({9}, campos(cols), lista(cols));
        }
        linha({11}, campos({"UG", "BALCO", "NDOC", "DATA_XML", "ANO_DOC"}),
              lista({"UG", "BALCO", "NDOC", "DATA_XML", "ANO_DOC"}));
        {
            // The process number takes the place that NDOC has in type 9, and the supplier columns
            // are left out.
            const auto cols = {"UG", "BALCO", "ANO_DOC", "PROCESSO", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                               "CDPROJATIV", "CDCATEC", "FONGRUPO", "FONCODIGO", "FONINDUSO", "FONRO", "DATA_XML"};
            linha({12}, campos(cols), lista(cols));
        }
        linha({14}, campos({"UG", "BALCO", "NDOC", "ANO_DOC"}), lista({"UG", "BALCO", "NDOC", "ANO_DOC"}));
        linha({15}, campos({"UG", "BALCO", "NDOC", "NUMLIQ", "ANO_DOC", "DATA_XML", "VENCIMENTO"}),
              lista({"UG", "BALCO", "NDOC", "NUMLIQ", "ANO_DOC", "DATA_XML", "VENCIMENTO"}));
        // The shared start of types 17, 18 and 20; it ends with a comma, so a column must follow.
        const QString ndocAno = QStringLiteral(" CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, ");
        linha({17},
              ugBalco + campos({"NDOC", "ANO_DOC"}) + fundos
                  + campos({"NUMLIQ", "EXERC_COMPET", "DATA_XML", "VENCIMENTO"}),
              ndocAno + sFundos
                  + QStringLiteral(", CONDIA_TCE.NUMLIQ, CONDIA_TCE.EXERC_COMPET, CONDIA_TCE.DATA_XML, "
                                   "CONDIA_TCE.VENCIMENTO "));
        linha({18}, ugBalco + campos({"NDOC", "ANO_DOC"}) + fundos + campos({"DATA_XML"}),
              ndocAno + sFundos + QStringLiteral(", CONDIA_TCE.DATA_XML "));
        linha({19},
              campos({"UG", "BALCO", "NDOC", "ANO_DOC", "NUMLIQ", "EXERC_COMPET", "DTREF", "VENCIMENTO", "DATA_XML"}),
              lista({"UG", "BALCO", "NDOC", "ANO_DOC", "NUMLIQ", "EXERC_COMPET", "DTREF", "VENCIMENTO", "DATA_XML"}));
        // Same columns in the same order as type 18; the select texts differ by one blank.
        linha({20}, ugBalco + campos({"NDOC", "ANO_DOC"}) + fundos + campos({"DATA_XML"}),
              ndocAno + u' ' + sFundos + QStringLiteral(", CONDIA_TCE.DATA_XML "));
        const QString convenio = QStringLiteral(" CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_TIPO, "
                                                "CONDIA_TCE.FORN_IDENT, CONDIA_TCE.PROCESSO,  CONDIA_TCE.ANO_CONV,  "
                                                "CONDIA_TCE.NUMCONV, CONDIA_TCE.DTREF ");
        // Kept beside the select text because types 24, 25 and 26 share both. A new column has to
        // go into the two of them.
        const QStringList camposConvenio =
            campos({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "PROCESSO", "ANO_CONV", "NUMCONV", "DTREF"});
        linha({24, 26}, camposConvenio, convenio);
        // Types 25 and 28 answer from 2025 only.
        linha({25}, camposConvenio, convenio, faixaDesde(2025));
        // The agreement columns of type 24 without FORN_TIPO and FORN_IDENT.
        linha({27}, campos({"UG", "BALCO", "PROCESSO", "ANO_CONV", "NUMCONV", "DTREF"}),
              QStringLiteral(" CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.PROCESSO,  CONDIA_TCE.ANO_CONV,  "
                             "CONDIA_TCE.NUMCONV, CONDIA_TCE.DTREF "));
        // A lists NUMEROATO before ATO_ANO and the select text has them the other way round, so
        // the two are to be matched by name and not by position.
        linha({28},
              campos({"UG", "BALCO", "CONTRATO_PNCP", "NUMEROATO", "ATO_ANO", "TIPO_MOV", "NUMCONTRATO", "ANO_CONTRATO",
                      "PROCESSO", "FORN_TIPO", "FORN_IDENT"}),
              QStringLiteral(" CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CONTRATO_PNCP,  CONDIA_TCE.ATO_ANO,  "
                             "CONDIA_TCE.NUMEROATO, CONDIA_TCE.TIPO_MOV, CONDIA_TCE.NUMCONTRATO, "
                             "CONDIA_TCE.ANO_CONTRATO, CONDIA_TCE.PROCESSO, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT"),
              faixaDesde(2025));
        linha({29, 30}, campos({"UG", "BALCO", "CODLO"}), lista({"UG", "BALCO", "CODLO"}));
        {
            const auto cols = {"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "FONGRUPO", "FONCODIGO", "FONINDUSO", "FONRO",
                               "ANO_DOC", "PROCESSO", "ANO_CONTRATO", "NUMCONTRATO", "DATA_XML"};
            linha({32}, campos(cols), lista(cols));
        }
        {
            // The only long list that ends with its last column.
            const auto cols = {"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "TIPO_RECURSO", "CDFUNCAO", "CDSUBFUNCAO",
                               "CDCATEC", "TIPO_MOV", "FONGRUPO", "FONCODIGO", "FONINDUSO", "FONRO", "EXERC_COMPET"};
            linha({34}, campos(cols), lista(cols, ""));
        }
        // The columns are those of type 3 in the same order, but this text ends without a blank.
        linha({35}, ugBalco + campos({"FORN_TIPO", "FORN_IDENT"}) + fundos,
              QStringLiteral(" CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT,  "
                             "CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONRO"));
        linha({36},
              campos({"UG", "BALCO", "TIPO_MOV", "EXERC_COMPET", "MES", "ESTORNO", "CODCONTRIBUICAO", "FONGRUPO",
                      "FONCODIGO", "FONINDUSO", "FONRO", "DIVIDACONSOLIDADA"}),
              lista({"UG", "BALCO", "TIPO_MOV", "EXERC_COMPET", "MES", "ESTORNO", "CODCONTRIBUICAO", "FONGRUPO",
                     "FONCODIGO", "FONINDUSO", "FONRO", "DIVIDACONSOLIDADA"},
                    ""));
        // Shares its first six columns with type 43 and then takes CODCONTRIBUICAO before CODRE,
        // where type 43 has CODRE and the fund columns.
        linha({38},
              campos({"UG", "BALCO", "EXERC_COMPET", "MES", "ESTORNO", "TIPO_MOV", "CODCONTRIBUICAO", "CODRE"}),
              QStringLiteral(" CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.EXERC_COMPET, CONDIA_TCE.MES,  "
                             "CONDIA_TCE.ESTORNO,  CONDIA_TCE.TIPO_MOV, CONDIA_TCE.CODCONTRIBUICAO, CONDIA_TCE.CODRE "));
        // This is type 19 with the four fund columns inserted after ANO_DOC.
        linha({39},
              campos({"UG", "BALCO", "NDOC", "ANO_DOC", "FONGRUPO", "FONCODIGO", "FONINDUSO", "FONRO", "NUMLIQ",
                      "EXERC_COMPET", "DTREF", "VENCIMENTO", "DATA_XML"}),
              lista({"UG", "BALCO", "NDOC", "ANO_DOC", "FONGRUPO", "FONCODIGO", "FONINDUSO", "FONRO", "NUMLIQ",
                     "EXERC_COMPET", "DTREF", "VENCIMENTO", "DATA_XML"}));
        linha({40}, ugBalco + fundos + campos({"DIVIDACONSOLIDADA"}),
              lista({"UG", "BALCO", "FONGRUPO", "FONCODIGO", "FONINDUSO", "FONRO", "DIVIDACONSOLIDADA"}));
        // The literal ends with a comma and selecao starts from an empty text, so the parts join
        // into one list of ten columns.
        linha({41},
              campos({"UG", "BALCO", "TIPO_MOV", "FORN_IDENT", "FORN_TIPO", "FONGRUPO", "FONCODIGO", "FONINDUSO",
                      "FONRO", "DIVIDACONSOLIDADA"}),
              QStringLiteral(" CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.TIPO_MOV,")
                  + selecao(QString(), {"FORN_IDENT", "FORN_TIPO", "FONGRUPO", "FONCODIGO", "FONINDUSO", "FONRO",
                                        "DIVIDACONSOLIDADA"}));
        // The same seven columns as type 6, built from items instead of the shared texts.
        linha({42}, ugBalco + campos({"CODRE"}) + fundos,
              lista({"UG", "BALCO", "CODRE", "FONGRUPO", "FONCODIGO", "FONINDUSO", "FONRO"}));
        linha({43},
              campos({"UG", "BALCO", "EXERC_COMPET", "MES", "ESTORNO", "TIPO_MOV", "CODRE", "FONGRUPO", "FONCODIGO",
                      "FONINDUSO", "FONRO"}),
              lista({"UG", "BALCO", "EXERC_COMPET", "MES", "ESTORNO", "TIPO_MOV", "CODRE", "FONGRUPO", "FONCODIGO",
                     "FONINDUSO", "FONRO"}));
        return t;
    }();
    return t;
}

} // namespace

// Picks the table by exercise and leaves the lookup of type and mode to it. Only the tables that
// are needed get built: an exercise of 2024 never touches the older ones.
bool GetContaCorrenteRO(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado)
{
    // The band is chosen before the type is looked at.
    const int ano = r.exercicio();
    // The tests run upwards, so each needs only its upper limit: 2016 stops at the first, 2020 at
    // the second, 2023 at the third and 2024 falls through to the last. Any lower number, zero
    // included, takes the first table.
    const TabelaContaCorrente& t = ano < 2017 ? ate2016() : ano <= 2020 ? de2017a2020() : ano <= 2023 ? de2021a2023()
                                                                                                     : tabelaRODesde2024();
    // The result of the lookup goes back unchanged, including the one for a number without a row
    // in the chosen band.
    return t.responde(r, Tipo, Modo, Resultado);
}
