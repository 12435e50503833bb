// The per-account-detail rules of RR: one table, seven types of which
// change their fund items from 2019. Its keys are column lists.

#include "pcasp/ContaCorrenteEstados.h"
#include "pcasp/TabelaContaCorrente.h"

namespace {

using namespace ContaCorrenteTextos;

// Rows for the types 0 to 21. Where RO switches tables, here a type that changed has two rows with
// different bands, and responde gets the rules object to choose between them. The table is built
// on the first call and shared afterwards.
const TabelaContaCorrente& tabela()
{
    static const TabelaContaCorrente t = [] {
        TabelaContaCorrente t;
        // A banded type writes its answer up to 2018 before it reads the
        // exercise, so that answer stays when the exercise cannot be read.
        t.setEscreveFaixaAnterior(true);
        // The two bands meet without gap or overlap: 2018 belongs to the first and 2019 to the
        // second. Moving one limit means moving the other.
        const FaixaExercicio ate2018 = faixaAte(2018), desde2019 = faixaDesde(2019);
        const ItemLista isf = comAlias(ISF, "ISF");
        // The source group's court code (or its own code) as a number; the
        // query joins the source-group table as FONGRUPO.
        const ItemLista fongrupo = comAlias(
            QStringLiteral("CAST(COALESCE(NULLIF(FONGRUPO.FONGRUPOTCE, ''), NULLIF(FONGRUPO.FONGRUPO, ''), 0) AS INTEGER)"),
            "FONGRUPO");
        // Makes S and G from the same items. S names a computed item by its alias, while G takes
        // the list through semAlias, so an expression such as fongrupo stands there in full. Both
        // texts must keep the same items, which is why they are not written apart.
        auto linha = [&t](int tipo, const QStringList& a, const QString& inicioS, const QString& inicioG,
                          const ItensLista& itens, FaixaExercicio f = {}, const char* fim = " ") {
            t.linha(tipo, f).A(a).S(selecao(inicioS, itens, fim)).G(semAlias(inicioG, itens, fim));
        };
        const QString ugBalco = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, ");
        // The usual case, in which S and G open with the same UG and BALCO text.
        auto simples = [&](int tipo, const QStringList& a, const ItensLista& itens, FaixaExercicio f = {},
                           const char* fim = " ") { linha(tipo, a, ugBalco, ugBalco, itens, f, fim); };

        t.linha(0).A(campos({"UG", "BALCO"})).S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO "));
        // Up to 2018 the fund is one number. With an empty FONGRUPOTCE and a FONGRUPO of '12' the
        // expression gives 12, and with both empty or null it gives 0.
        simples(1, campos({"UG", "BALCO", "FONGRUPO", "ISF"}), {fongrupo, isf}, ate2018);
        // The second row of the same type. From 2019 the four fund columns come straight from
        // CONDIA_TCE, without the cast, so FONGRUPO here is the account row's own column.
        simples(1, campos({"UG", "BALCO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "ISF"}),
                {"FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", isf}, desde2019);
        simples(2,
                campos({"UG", "FONINDUSO", "FONGRUPO", "FONCODIGO", "BALCO", "BANCO", "AGENCIA", "DVAGENCIA",
                        "CONTA_XML", "DVCONTA_XML", "CONTA_TIPO", "ISF"}),
                {"FONINDUSO", "FONGRUPO", "FONCODIGO", "BANCO", "AGENCIA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML",
                 "CONTA_TIPO", isf});
        // The empty band is passed only to reach the last argument, which makes the text stop
        // right after the ISF item.
        simples(3, campos({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "ISF"}), {"FORN_IDENT", isf}, {}, "");
        simples(4, campos({"UG", "BALCO", "CODRE", "FONGRUPO", "ISF"}), {"CODRE", fongrupo, isf}, ate2018);
        simples(4, campos({"UG", "BALCO", "CODRE", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "ISF"}),
                {"CODRE", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", isf}, desde2019);
        // Both types follow type 4 in each band, but without the ISF item.
        for (int tipo : {5, 6}) {
            simples(tipo, campos({"UG", "BALCO", "CODRE", "FONGRUPO"}), {"CODRE", fongrupo}, ate2018);
            simples(tipo, campos({"UG", "BALCO", "CODRE", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"}),
                    {"CODRE", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"}, desde2019);
        }
        // The seven expense items that types 7 and 8 share. UG and BALCO are absent because
        // simples writes them in front, whereas camposDespesa has them as its first two names.
        const ItensLista despesa = {"CDCATEC", "CODLO", "UO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV"};
        const QStringList camposDespesa =
            campos({"UG", "BALCO", "CDCATEC", "CODLO", "UO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV"});
        // Takes the first list by value, so despesa and banco stay as they are when a row extends
        // them.
        auto mais = [](ItensLista i, const ItensLista& m) {
            i.insert(i.end(), m.begin(), m.end());
            return i;
        };
        simples(7, camposDespesa + campos({"FONGRUPO"}), mais(despesa, {fongrupo}), ate2018);
        simples(7, camposDespesa + campos({"FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"}),
                mais(despesa, {"FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"}), desde2019);
        // NUMEROATO goes between BALCO and the expense names, so mid(2) drops the first two of the
        // nine names in camposDespesa and the remaining seven follow it. A then has 3 + 7 + 2 = 12
        // names.
        simples(8, campos({"UG", "BALCO", "NUMEROATO"}) + camposDespesa.mid(2) + campos({"FONGRUPO", "DECRETO_TIPOALT"}),
                mais(mais({"NUMEROATO"}, despesa), {fongrupo, "DECRETO_TIPOALT"}), ate2018);
        simples(8,
                campos({"UG", "BALCO", "NUMEROATO"}) + camposDespesa.mid(2)
                    + campos({"FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "DECRETO_TIPOALT"}),
                mais(mais({"NUMEROATO"}, despesa), {"FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "DECRETO_TIPOALT"}),
                desde2019);
        simples(9, campos({"UG", "BALCO", "CODLO", "UO", "NDOC", "ANO_DOC"}), {"CODLO", "UO", "NDOC"});
        simples(10, campos({"UG", "BALCO", "CODLO", "UO", "DATA_XML", "ANO_DOC", "NDOC"}),
                {"CODLO", "UO", "DATA_XML", "NDOC", "ANO_DOC"});
        simples(11, campos({"UG", "BALCO", "CODLO", "UO", "DATA_XML", "ANO_DOC", "NDOC", "NUMLIQ"}),
                {"CODLO", "UO", "DATA_XML", "NDOC", "NUMLIQ"});
        // The bank columns in two forms, items for the texts and names for A. Both rows of type 12
        // use them, so a change has to be made in each form.
        const ItensLista banco = {"DATA_XML", "BANCO", "AGENCIA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML", "CONTA_TIPO"};
        const QStringList camposBanco =
            campos({"DATA_XML", "BANCO", "AGENCIA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML", "CONTA_TIPO"});
        simples(12,
                campos({"UG", "BALCO", "CODLO", "UO", "NDOC", "ANO_DOC", "ORDPGSEQ", "FONGRUPO", "VINGRUPO",
                        "VINCODIGO"})
                    + camposBanco,
                mais({"CODLO", "UO", "NDOC", "ORDPGSEQ", fongrupo, "VINGRUPO", "VINCODIGO"}, banco), ate2018);
        // The inner call puts the bank items after VINCODIGO and the outer one adds NUMLIQ and
        // FORN_IDENT, which this type has from 2019 only.
        simples(12,
                campos({"UG", "BALCO", "CODLO", "UO", "NDOC", "ANO_DOC", "ORDPGSEQ", "FONINDUSO", "FONGRUPO",
                        "FONCODIGO", "FONRO", "VINGRUPO", "VINCODIGO"})
                    + camposBanco + campos({"NUMLIQ", "FORN_IDENT"}),
                mais(mais({"CODLO", "UO", "NDOC", "ORDPGSEQ", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO",
                           "VINGRUPO", "VINCODIGO"},
                          banco),
                     {"NUMLIQ", "FORN_IDENT"}),
                desde2019);
        simples(13, campos({"UG", "BALCO", "CODLO", "UO", "DTREF", "ANO_DOC", "NDOC", "NDOC_TIPO"}),
                {"CODLO", "UO", "DTREF", "NDOC", "ANO_DOC", "NDOC_TIPO"});
        simples(14, campos({"UG", "BALCO", "CODLO", "UO", "DATA_XML", "ANO_DOC", "NDOC", "TPEM_NDOC"}),
                {"CODLO", "UO", "DATA_XML", "NDOC", "ANO_DOC", "TPEM_NDOC"});
        {
            // Set by hand because S and G order the fund columns differently: FONINDUSO comes
            // first in S and last of the three in G. The items before and after them are common to
            // both texts.
            const QStringList a = campos({"UG", "BALCO", "CODLO", "UO", "NDOC", "ANO_DOC", "DATA_XML", "BANCO",
                                          "AGENCIA", "DVAGENCIA", "FORN_IDENT", "FONINDUSO", "FONGRUPO", "FONCODIGO",
                                          "CONTA_XML", "DVCONTA_XML", "CONTA_TIPO", "ORDPGSEQ", "NDOC_TIPO"});
            const ItensLista inicio = {"CODLO", "UO", "NDOC", "ANO_DOC", "DATA_XML", "BANCO", "AGENCIA", "DVAGENCIA",
                                       "FORN_IDENT"};
            const ItensLista fim = {"CONTA_XML", "DVCONTA_XML", "CONTA_TIPO", "ORDPGSEQ", "NDOC_TIPO"};
            t.linha(15)
                .A(a)
                .S(selecao(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,"),
                           mais(mais(inicio, {"FONINDUSO", "FONGRUPO", "FONCODIGO"}), fim)))
                .G(semAlias(ugBalco, mais(mais(inicio, {"FONGRUPO", "FONCODIGO", "FONINDUSO"}), fim)));
        }
        // All items are plain columns, so there is no alias to take off and selecao can write G as
        // well. Both texts end with two blanks.
        t.linha(16)
            .A(campos({"UG", "BALCO", "CODLO", "UO", "DATA_XML", "ANO_DOC", "NDOC", "NUMLIQ", "NDOC_TIPO"}))
            .S(selecao(ugBalco, {"CODLO", "UO", "DATA_XML", "NDOC", "ANO_DOC", "NUMLIQ", "NDOC_TIPO"}, "  "))
            .G(selecao(ugBalco, {"CODLO", "UO", "DATA_XML", "NDOC", "ANO_DOC", "NUMLIQ", "NDOC_TIPO"}, "  "));
        simples(17, campos({"UG", "BALCO", "CODLO", "UO", "DATA_XML", "ANO_DOC", "NDOC", "FORN_TIPO", "FORN_IDENT"}),
                {"CODLO", "UO", "DATA_XML", "NDOC", "FORN_IDENT", "ANO_DOC"});
        simples(18, campos({"UG", "BALCO", "ORGAORECEBEDOR"}), {"ORGAORECEBEDOR"});
        simples(19, campos({"UG", "BALCO", "ORGAOCONCESSOR"}), {"ORGAOCONCESSOR"});
        simples(20, campos({"UG", "BALCO", "ISF"}), {isf});
        // Same columns as type 20. It calls linha directly because its opening text has no blank
        // after the first comma, while simples would use ugBalco.
        linha(21, campos({"UG", "BALCO", "ISF"}), QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, "),
              QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, "), {isf});
        return t;
    }();
    return t;
}

} // namespace

// No table is chosen by year here; the exercise matters only inside responde, for the rows that
// have a band.
bool GetContaCorrenteRR(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado)
{
    return tabela().responde(r, Tipo, Modo, Resultado);
}
