// The per-account-detail rules of the standard national plan (SP), which GO
// shares: modes "A" and "S" only. CA_COMPLETO, named by many field lists,
// is in no select list.

#include "pcasp/ContaCorrenteEstados.h"
#include "pcasp/TabelaContaCorrente.h"

namespace {

using namespace ContaCorrenteTextos;

// Built on the first call and shared by all later ones, as a constant static. An edit to a row
// therefore takes effect for every caller of GetContaCorrentePadrao at once.
const TabelaContaCorrente& tabelaPadrao()
{
    static const TabelaContaCorrente t = [] {
        // A banded type reads the exercise before anything else.
        TabelaContaCorrente t(TabelaContaCorrente::Conversao::PorTipo);
        // Rows set no key list, only field names and a select list. Types whose columns change
        // over the years are added twice, with bands that meet without overlapping.
        auto linha = [&t](int tipo, const QStringList& a, const QString& s, FaixaExercicio f = {}) {
            t.linha(tipo, f).A(a).S(s);
        };
        // Columns with no blank after the commas, and one at the end.
        auto juntoFim = [](std::initializer_list<const char*> cols) { return junto(cols) + u' '; };
        // Nothing is put before the items, so the caller must list UG and BALCO itself.
        auto regular = [](const ItensLista& itens) { return selecao(QString(), itens); };

        linha(0, campos({"UG", "BALCO", "ISF"}),
              QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, ") + ISF + QStringLiteral(" AS ISF "));
        linha(1, campos({"UG", "BALCO", "FONGRUPO", "VINGRUPO", "VINCODIGO", "CA_COMPLETO"}),
              regular({"UG", "BALCO", "FONGRUPO", "VINGRUPO", "VINCODIGO"}));
        // From 2018 the bank account is also split by FONGRUPO, VINGRUPO and VINCODIGO. Exercise
        // 2017 still falls in the row below, which stops at the account's check digit.
        linha(2, campos({"UG", "BALCO", "BANCO", "AGENCIA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML", "FONGRUPO",
                         "VINGRUPO", "VINCODIGO", "CA_COMPLETO"}),
              regular({"UG", "BALCO", "BANCO", "AGENCIA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML", "FONGRUPO",
                       "VINGRUPO", "VINCODIGO"}),
              faixaDesde(2018));
        linha(2, campos({"UG", "BALCO", "BANCO", "AGENCIA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML"}),
              regular({"UG", "BALCO", "BANCO", "AGENCIA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML"}), faixaAte(2017));
        linha(3, campos({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT"}), regular({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT"}));
        linha(4, campos({"UG", "BALCO", "CODRE"}), QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE"));
        // Ends in a comma, so it is only valid with more columns after it. Type 4 needs just these
        // three and so writes the text again without the comma.
        const QString receita = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE,");
        linha(5, campos({"UG", "BALCO", "CODRE", "FONGRUPO", "VINGRUPO", "VINCODIGO", "CA_COMPLETO"}),
              receita + juntoFim({"FONGRUPO", "VINGRUPO", "VINCODIGO"}));
        linha(6, campos({"UG", "BALCO", "CODRE", "FONGRUPO", "VINGRUPO", "VINCODIGO", "CA_COMPLETO", "MES"}),
              receita + juntoFim({"FONGRUPO", "VINGRUPO", "VINCODIGO", "MES"}));
        // The thirteen budget columns start the select lists of types 7, 8 and 9. Types 26 and 27
        // select the same ones through despesaJunta with other spacing, so a new column has to be
        // added there as well.
        const ItensLista despesa = {"UG", "BALCO", "CDCATEC", "CODLO", "UO", "UE", "CDFUNCAO", "CDSUBFUNCAO",
                                    "CDPROGRAMA", "CDPROJATIV", "FONGRUPO", "VINGRUPO", "VINCODIGO"};
        // Holds the same thirteen names in the same order as despesa. Types 26 and 27 use it too,
        // so the names and both select forms must change together.
        const QStringList camposDespesa = campos({"UG", "BALCO", "CDCATEC", "CODLO", "UO", "UE", "CDFUNCAO",
                                                  "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "FONGRUPO", "VINGRUPO",
                                                  "VINCODIGO"});
        // The list is taken by value, so despesa itself is left alone and can be extended again
        // for the next type. With one extra column the result has fourteen items and despesa still
        // thirteen.
        auto mais = [](ItensLista i, std::initializer_list<const char*> m) {
            for (const char* c : m)
                i.emplace_back(c);
            return i;
        };
        linha(7, camposDespesa + campos({"CA_COMPLETO"}), regular(despesa));
        linha(8, camposDespesa + campos({"DATA_XML"}), regular(mais(despesa, {"DATA_XML"})), faixaAte(2013));
        // The names are written out because CA_COMPLETO stands before VINCODIGO here; adding to
        // camposDespesa would put it after. The select keeps the order of despesa.
        linha(8,
              campos({"UG", "BALCO", "CDCATEC", "CODLO", "UO", "UE", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                      "CDPROJATIV", "FONGRUPO", "VINGRUPO", "CA_COMPLETO", "VINCODIGO", "DATA_XML", "NUMEROATO",
                      "TIPOATO"}),
              regular(mais(despesa, {"DATA_XML", "NUMEROATO", "TIPOATO"})), faixaDesde(2014));
        // Both campos and mais read this list. It has to remain a named local, because the array
        // behind an initializer_list lives only as long as the variable it was initialised into.
        const std::initializer_list<const char*> empenho = {"DATA_XML", "ANO_DOC", "NDOC", "TPEM_NDOC", "LICIT",
                                                            "NUMLIC", "REGIMEDESPESA"};
        // The inner call adds the seven columns of empenho to the thirteen, and the outer one adds
        // four more, giving 24 selected columns. The names come to 25, the extra one being
        // CA_COMPLETO.
        linha(9,
              camposDespesa + campos({"CA_COMPLETO"}) + campos(empenho)
                  + campos({"CONVENIO_TIPO", "CONTRATO_TIPO", "FORN_TIPO", "FORN_IDENT"}),
              regular(mais(mais(despesa, empenho), {"CONVENIO_TIPO", "CONTRATO_TIPO", "FORN_TIPO", "FORN_IDENT"})),
              faixaDesde(2020));
        // Up to 2019 there are no agreement or contract kinds and no CA_COMPLETO, so names and
        // columns both come to 22.
        linha(9, camposDespesa + campos(empenho) + campos({"FORN_TIPO", "FORN_IDENT"}),
              regular(mais(mais(despesa, empenho), {"FORN_TIPO", "FORN_IDENT"})), faixaAte(2019));
        // Types 10, 11, 15, 16, 17 and 29 all share this text and the names below it. A column
        // meant for just one of them needs a row of its own.
        const QString documento = juntoFim({"UG", "BALCO", "CODLO", "UO", "UE", "DATA_XML", "ANO_DOC", "NDOC"});
        const QStringList camposDocumento = campos({"UG", "BALCO", "CODLO", "UO", "UE", "DATA_XML", "ANO_DOC", "NDOC"});
        linha(10, camposDocumento, documento);
        linha(11, camposDocumento, documento);
        linha(12, campos({"UG", "BALCO", "FONGRUPO", "VINGRUPO", "VINCODIGO", "CA_COMPLETO", "GRUPO_DES", "MES"}),
              juntoFim({"UG", "BALCO", "FONGRUPO", "VINGRUPO", "VINCODIGO", "GRUPO_DES", "MES"}));
        linha(13, campos({"UG", "BALCO"}), juntoFim({"UG", "BALCO"}));
        // Like the shared document columns but without CODLO, so it cannot reuse them.
        linha(14, campos({"UG", "BALCO", "UO", "UE", "DATA_XML", "ANO_DOC", "NDOC"}),
              juntoFim({"UG", "BALCO", "UO", "UE", "DATA_XML", "ANO_DOC", "NDOC"}));
        for (int tipo : {15, 16, 17})
            linha(tipo, camposDocumento, documento);
        linha(18, campos({"UG", "BALCO", "CODRE", "FONGRUPO", "VINGRUPO", "VINCODIGO", "CA_COMPLETO", "DATA_XML"}),
              juntoFim({"UG", "BALCO", "CODRE", "FONGRUPO", "VINGRUPO", "VINCODIGO", "DATA_XML"}));
        const QString ugBalco = QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, ");
        // Ends in a comma without a blank, so something must follow it. Types 19, 20 and 21 append
        // the rest, beginning with UE.
        const QString loUo = QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.UO,");
        // The same columns as types 20 and 21 plus AD_PERIODO at the end.
        linha(19,
              campos({"UG", "BALCO", "CODLO", "UO", "UE", "DATA_XML", "ANO_DOC", "NDOC", "FORN_TIPO", "FORN_IDENT",
                      "AD_PERIODO"}),
              loUo + juntoFim({"UE", "DATA_XML", "ANO_DOC", "NDOC", "FORN_TIPO", "FORN_IDENT", "AD_PERIODO"}));
        for (int tipo : {20, 21})
            linha(tipo,
                  campos({"UG", "BALCO", "CODLO", "UO", "UE", "DATA_XML", "ANO_DOC", "NDOC", "FORN_TIPO", "FORN_IDENT"}),
                  loUo + juntoFim({"UE", "DATA_XML", "ANO_DOC", "NDOC", "FORN_TIPO", "FORN_IDENT"}));
        // Each of the three types gets two rows, split between 2020 and 2021, so the loop adds six
        // in total.
        for (int tipo : {22, 23, 24}) {
            linha(tipo, campos({"UG", "BALCO", "ANO_CONV", "NUMCONV", "DATA_XML", "FORN_TIPO", "FORN_IDENT"}),
                  juntoFim({"UG", "BALCO", "ANO_CONV", "NUMCONV", "DATA_XML", "FORN_TIPO", "FORN_IDENT"}), faixaAte(2020));
            // Written out in full because blanks follow only some of its commas, a pattern junto
            // does not give. The new source columns stand between NUMCONV and DATA_XML.
            linha(tipo,
                  campos({"UG", "BALCO", "ANO_CONV", "NUMCONV", "FONGRUPO", "VINGRUPO", "VINCODIGO", "CA_COMPLETO",
                          "DATA_XML", "FORN_TIPO", "FORN_IDENT"}),
                  QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.ANO_CONV,CONDIA_TCE.NUMCONV,"
                                 "CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO, CONDIA_TCE.DATA_XML,"
                                 "CONDIA_TCE.FORN_TIPO,CONDIA_TCE.FORN_IDENT "),
                  faixaDesde(2021));
        }
        linha(25, campos({"UG", "BALCO", "ANO_CONTRATO", "NUMCONTRATO", "FORN_TIPO", "FORN_IDENT"}),
              ugBalco + juntoFim({"ANO_CONTRATO", "NUMCONTRATO", "FORN_TIPO", "FORN_IDENT"}));
        // Covers the first three budget columns and ends in a comma; despesaJunta supplies the
        // other ten.
        const QString inicioDespesa = QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.CDCATEC,");
        // Gives the thirteen budget columns, then those in m, then one blank. Only m varies
        // between the types that use it.
        auto despesaJunta = [&](std::initializer_list<const char*> m) {
            // The comma is added only when there are extra columns, so an empty m leaves no
            // dangling one: {} ends in VINCODIGO and a blank, while CONVENIO_TIPO follows
            // VINCODIGO after a comma. This local mais is a string and hides the lambda of that
            // name.
            const QString mais = m.size() ? u',' + junto(m) : QString();
            return inicioDespesa
                + junto({"CODLO", "UO", "UE", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "FONGRUPO",
                         "VINGRUPO", "VINCODIGO"})
                + mais + u' ';
        };
        linha(26, camposDespesa + campos({"CA_COMPLETO", "PROCESSO", "DATA_XML"}), despesaJunta({"PROCESSO", "DATA_XML"}));
        // Type 27 gains CONVENIO_TIPO and the name CA_COMPLETO from 2020. The row for 2019 and
        // before passes an empty list and selects the budget columns alone.
        linha(27, camposDespesa + campos({"CA_COMPLETO", "CONVENIO_TIPO"}), despesaJunta({"CONVENIO_TIPO"}),
              faixaDesde(2020));
        linha(27, camposDespesa, despesaJunta({}), faixaAte(2019));
        // The start is loUo with a second blank before CODLO, which is why that constant is not
        // used.
        linha(28, campos({"UG", "BALCO", "CODLO", "UO", "UE", "NDOC", "ANO_DOC"}),
              QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,  CONDIA_TCE.CODLO, CONDIA_TCE.UO,")
                  + juntoFim({"UE", "NDOC", "ANO_DOC"}));
        linha(29, camposDocumento, documento);
        // NATCONTRAPARTIDA is selected but is not a field name. Up to 2019 the row below selects
        // ORGAORECEBEDOR as its only column after UG and BALCO.
        linha(30, campos({"UG", "BALCO", "ORGAORECEBEDOR", "BALCOC", "DATA_XML"}),
              ugBalco + selecao(QString(), {"ORGAORECEBEDOR", "BALCOC", "NATCONTRAPARTIDA", "DATA_XML"}),
              faixaDesde(2020));
        linha(30, campos({"UG", "BALCO", "ORGAORECEBEDOR"}), ugBalco + QStringLiteral("CONDIA_TCE.ORGAORECEBEDOR "),
              faixaAte(2019));
        linha(31,
              campos({"UG", "BALCO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "FONGRUPO", "VINGRUPO",
                      "VINCODIGO", "CA_COMPLETO"}),
              ugBalco + juntoFim({"CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "FONGRUPO", "VINGRUPO", "VINCODIGO"}));
        linha(32, campos({"UG", "BALCO", "ORGAOCONCESSOR"}), ugBalco + QStringLiteral("CONDIA_TCE.ORGAOCONCESSOR "));
        linha(33,
              campos({"UG", "BALCO", "FONGRUPO", "VINGRUPO", "VINCODIGO", "CA_COMPLETO", "ORGAOCONCESSOR",
                      "ORGAORECEBEDOR", "MES"}),
              ugBalco + juntoFim({"FONGRUPO", "VINGRUPO", "VINCODIGO", "ORGAOCONCESSOR", "ORGAORECEBEDOR", "MES"}));
        // Type 33 with ANO_DOC and CODCONTRIBUICAO added at the end of both lists.
        linha(34,
              campos({"UG", "BALCO", "FONGRUPO", "VINGRUPO", "VINCODIGO", "CA_COMPLETO", "ORGAOCONCESSOR",
                      "ORGAORECEBEDOR", "MES", "ANO_DOC", "CODCONTRIBUICAO"}),
              ugBalco + juntoFim({"FONGRUPO", "VINGRUPO", "VINCODIGO", "ORGAOCONCESSOR", "ORGAORECEBEDOR", "MES",
                               "ANO_DOC", "CODCONTRIBUICAO"}));
        linha(35,
              campos({"UG", "BALCO", "FONGRUPO", "VINGRUPO", "VINCODIGO", "CA_COMPLETO", "ANO_CONTRATO",
                      "NUMCONTRATO", "FORN_TIPO", "FORN_IDENT", "DATA_XML"}),
              ugBalco + juntoFim({"FONGRUPO", "VINGRUPO", "VINCODIGO", "ANO_CONTRATO", "NUMCONTRATO", "FORN_TIPO",
                               "FORN_IDENT", "DATA_XML"}));
        // Follows the later band of type 30 without ORGAORECEBEDOR, and again NATCONTRAPARTIDA is
        // selected without a field name.
        linha(36, campos({"UG", "BALCO", "BALCOC", "DATA_XML"}),
              ugBalco + selecao(QString(), {"BALCOC", "NATCONTRAPARTIDA", "DATA_XML"}));
        linha(37,
              campos({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "CONTR_GESTAO", "ANO_CONTR_GESTAO", "NDOC", "ANO_DOC"}),
              ugBalco + selecao(QString(), {"FORN_TIPO", "FORN_IDENT", "CONTR_GESTAO", "ANO_CONTR_GESTAO", "NDOC",
                                            "ANO_DOC"}));
        // Type 37 with DATA_XML added last in names and select.
        linha(38,
              campos({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "CONTR_GESTAO", "ANO_CONTR_GESTAO", "NDOC", "ANO_DOC",
                      "DATA_XML"}),
              ugBalco + selecao(QString(), {"FORN_TIPO", "FORN_IDENT", "CONTR_GESTAO", "ANO_CONTR_GESTAO", "NDOC",
                                            "ANO_DOC", "DATA_XML"}));
        return t;
    }();
    return t;
}

} // namespace

// Unlike the PI rules, no type is answered ahead of the table, so every request goes through
// responde and its return value is passed on unchanged.
bool GetContaCorrentePadrao(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado)
{
    return tabelaPadrao().responde(r, Tipo, Modo, Resultado);
}
