// The per-account-detail rules of MG: three tables chosen by the exercise
// (up to 2020, 2021 and 2022, from 2023), with two modes of the state's own
// court beside the contract's: "TCES" (a select list that carries the
// entry's fund source as FONTERECURSO) and "TCEG" (its grouping form), and,
// for one type from 2023, "AP" (a shorter field-name list).

#include "pcasp/ContaCorrenteEstados.h"
#include "pcasp/TabelaContaCorrente.h"

namespace {

using namespace ContaCorrenteTextos;

// Where the rules object's fund-source expression goes; put in place when a
// text is answered.
const QString kFonte = QStringLiteral("[fonte]");

// A null FONRO becomes 0, so entries without one form a single group beside those that hold 0.
const QString kFonro = QStringLiteral("COALESCE(CONDIA_TCE.FONRO,0)");
// Replaces only a null action; an empty one stays empty and forms its own group.
const QString kAcao = QStringLiteral("COALESCE(CONDIA_TCE.CDACAO, '0000')");
// NULLIF first turns an empty action into null, so both '' and null give '0000', while '0012'
// stays '0012'. Choosing between this and kAcao changes how entries group, not just how they look.
const QString kAcaoNullif = QStringLiteral("COALESCE(NULLIF(CONDIA_TCE.CDACAO, ''), '0000')");
// FONRO when it is one of the amendment and transfer codes, 0 otherwise.
const QString kFonroSeis = QStringLiteral("CASE WHEN COALESCE(CONDIA_TCE.FONRO,0) not IN "
                                          "(3110,3120,3210,3220,7000,7001) THEN 0 ELSE COALESCE(CONDIA_TCE.FONRO,0) end");
// The fund source for financial entries only.
const QString kFonteF = QStringLiteral("CASE   WHEN COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'F' "
                                       "THEN ") + kFonte + QStringLiteral("   ELSE NULL END");
// '10000' for a document of the exercise (or none), '2' and its year otherwise.
const QString kTipoRecurso = QStringLiteral(
    "CASE WHEN ((CONDIA_TCE.ANO_DOC = (SELECT FIRST 1 CADCLI.MEXER FROM CADCLI)) OR (CONDIA_TCE.ANO_DOC IS NULL)) "
    "THEN '10000' ELSE '2'||CONDIA_TCE.ANO_DOC END");

// These items join an expression to its column name; selecao writes both and semAlias the
// expression alone, for grouping. Objects in one source file are initialised from top to bottom,
// so they must stay below the texts they are built from.
const ItemLista iIsf = comAlias(ISF, "ISF");
const ItemLista iFonro = comAlias(kFonro, "FONRO");
// Carries the same alias as iFonro, so the reader finds FONRO either way, but the values differ:
// 3110 stays 3110 in both, while 1500 stays 1500 in iFonro and becomes 0 here.
const ItemLista iFonroSeis = comAlias(kFonroSeis, "FONRO");
const ItemLista iFonte = comAlias(kFonte, "FONTERECURSO");
// The condition repeats the ISF expression, so an entry without an indicator is judged by its
// account's. Anything but 'F' gives a null source.
const ItemLista iFonteF = comAlias(kFonteF, "FONTERECURSO");
// With 2022 in CADCLI.MEXER, a document of 2020 gives '22020', and one of 2022 or without a year
// gives '10000'. Rows that select this item group by ANO_DOC instead, the only column of the entry
// it depends on.
const ItemLista iTipoRecurso(kTipoRecurso, QStringLiteral(" AS  TIPORECURSO"));
const ItemLista iTipoMov = comAlias(QStringLiteral("TIPO_MOV"), "TIPOEMP_RPPS");
// Has no blank after the first comma, unlike the local ugBalco texts further down; the SQL means
// the same, but the texts are not equal.
const QString kUgBalco = QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, ");

using Linha = TabelaContaCorrente::Linha;

// A row whose court lists are its own select list and key list.
void tceComoSG(Linha& l, const QString& s, const QString& g)
{
    // The row then answers four modes from two texts. The field names are left to the caller, as
    // they are in the two helpers below.
    l.S(s).G(g).modo(QStringLiteral("TCES"), s).modo(QStringLiteral("TCEG"), g);
}

// The court's lists given as items: the select form and the grouping form.
void tce(Linha& l, const QString& inicio, const ItensLista& itens)
{
    // Leaves S and G alone, because the court's columns usually differ from them. Both forms come
    // from the same items, so each column selected is also grouped by; iFonte, for one, becomes
    // the bare placeholder in the grouping form.
    l.modo(QStringLiteral("TCES"), selecao(inicio, itens)).modo(QStringLiteral("TCEG"), semAlias(inicio, itens));
}

// The counterpart of tce for lists already written out, or whose grouping form is not simply the
// select form without aliases, as in type 20 up to 2022. Keeping the two texts in step is up to
// the caller.
void tceTexto(Linha& l, const QString& s, const QString& g)
{
    l.modo(QStringLiteral("TCES"), s).modo(QStringLiteral("TCEG"), g);
}

// Built once, on the first call. The older tables copy several rows from it, so a change to types
// 0, 13, 15, 19 or 22 to 26 also reaches earlier exercises; type 22 reaches only 2021 and 2022.
const TabelaContaCorrente& desde2023()
{
    static const TabelaContaCorrente t = [] {
        TabelaContaCorrente t;
        t.linha(0).A(campos({"UG", "BALCO", "ISF"})).S(kUgBalco + ISF + QStringLiteral(" AS ISF "));
        {
            // One set of items feeds S and G, so the key list always matches the select list, with
            // FONRO grouped by its COALESCE rather than by the raw column.
            const ItensLista s = {"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                                  "CDPROJATIV", "CDACAO", "FONINDUSO", "FONGRUPO", "FONCODIGO", iFonro, "VINGRUPO",
                                  "VINCODIGO"};
            Linha l = t.linha(11);
            l.A(campos({"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV",
                        "CDACAO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO", "VINCODIGO"}))
                .S(selecao(QString(), s))
                .G(semAlias(QString(), s));
            // The court's lists take the unit's code from TABUNIDADE instead of CODLO, so the
            // query must provide that table for these modes. VINGRUPO and VINCODIGO are left out,
            // and entries that differ only in them fall together.
            tce(l, QString(),
                {"UG", "BALCO", "CDCATEC", "TABUNIDADE.CODTCE", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV",
                 "CDACAO", iFonte, "FONINDUSO", "FONGRUPO", "FONCODIGO", iFonro});
        }
        {
            Linha l = t.linha(12);
            l.A(campos({"UG", "BALCO", "CODRE", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO",
                        "VINCODIGO"}))
                .S(QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, CONDIA_TCE.FONINDUSO, "
                                  "CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, COALESCE(CONDIA_TCE.FONRO,0) AS FONRO, "
                                  "CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO "))
                .G(QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, CONDIA_TCE.FONINDUSO, "
                                  "CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, COALESCE(CONDIA_TCE.FONRO,0) , "
                                  "CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO "));
            // Stops right after the FONRO expression, before any alias: the select form goes on
            // with AS FONRO, the grouping form with the next comma. The same cut is used in types
            // 18, 21 and 28.
            const QString inicio = QStringLiteral(
                "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, "
                "CONDIA_TCE.FONCODIGO, COALESCE(CONDIA_TCE.FONRO,0)");
            tceTexto(l, inicio + QStringLiteral(" AS FONRO,  ") + kFonte + QStringLiteral(" AS FONTERECURSO "),
                     inicio + QStringLiteral(",  ") + kFonte);
        }
        {
            // No column here has an alias, so one text can serve as select list, key list and both
            // court lists.
            const QString s = QStringLiteral(
                "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, CONDIA_TCE.CDACAO ");
            Linha l = t.linha(13);
            l.A(campos({"UG", "BALCO", "CDPROGRAMA", "CDPROJATIV", "CDACAO"}));
            tceComoSG(l, s, s);
        }
        {
            Linha l = t.linha(14);
            // S and G hold the same seventeen columns, but G puts VINGRUPO and VINCODIGO before
            // the FON columns. The order has no effect on grouping; what must hold is that a
            // column added to one is added to the other.
            l.A(campos({"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV",
                        "CDACAO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO", "VINCODIGO", "NDOC",
                        "ANO_DOC"}))
                .S(selecao(QString(), {"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                                       "CDPROJATIV", comAlias(kAcao, "CDACAO"), "FONINDUSO", "FONGRUPO", "FONCODIGO",
                                       iFonro, "VINGRUPO", "VINCODIGO", "NDOC", "ANO_DOC"}))
                .G(semAlias(QString(), {"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                                        "CDPROJATIV", kAcao, "VINGRUPO", "VINCODIGO", "FONINDUSO", "FONGRUPO",
                                        "FONCODIGO", kFonro, "NDOC", "ANO_DOC"}));
            // Keeps VINGRUPO but drops VINCODIGO, and adds the fund source after FONRO.
            tce(l, QString(),
                {"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV",
                 comAlias(kAcao, "CDACAO"), "FONINDUSO", "FONGRUPO", "FONCODIGO", "VINGRUPO", iFonro, iFonte, "NDOC",
                 "ANO_DOC"});
        }
        {
            Linha l = t.linha(15);
            l.A(campos({"UG", "BALCO", "ISF"}));
            // Both lists use the same COALESCE, so an entry without its own ISF is grouped with
            // those that carry the account's value outright.
            tceComoSG(l, kUgBalco + ISF + QStringLiteral(" AS ISF, CONDIA_TCE.IE "),
                      kUgBalco + ISF + QStringLiteral(", CONDIA_TCE.IE "));
        }
        {
            Linha l = t.linha(16);
            // Again S and G have the same columns in a different order, which is why they are
            // given as two lists.
            l.A(campos({"UG", "BALCO", "ISF", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO", "VINCODIGO"}))
                .S(selecao(kUgBalco, {iIsf, "VINGRUPO", "VINCODIGO", "FONINDUSO", "FONGRUPO", "FONCODIGO", iFonro}))
                .G(semAlias(kUgBalco, {ISF, "FONINDUSO", "FONGRUPO", "FONCODIGO", kFonro, "VINCODIGO", "VINGRUPO"}));
            // The source is null for entries that are not financial, yet FONINDUSO, FONGRUPO and
            // FONCODIGO remain in the list and still keep such entries apart. FONRO is the reduced
            // form, so a code outside its six values is grouped with 0.
            tce(l, kUgBalco, {iIsf, iFonteF, "FONINDUSO", "FONGRUPO", "FONCODIGO", "VINGRUPO", iFonroSeis});
        }
        {
            const ItensLista s = {iIsf, "FONINDUSO", "FONGRUPO", "FONCODIGO", iFonro, "VINGRUPO", "VINCODIGO", "CONTA"};
            Linha l = t.linha(17);
            // The only row with an "AP" answer: the field names without the fund columns. S and G
            // group by CONTA, while the court's lists below leave it out and so bring the accounts
            // of one source together.
            l.A(campos({"UG", "BALCO", "ISF", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO", "VINCODIGO",
                        "CONTA"}))
                .modo(QStringLiteral("AP"), campos({"UG", "BALCO", "ISF", "CONTA"}))
                .S(selecao(kUgBalco, s))
                .G(semAlias(kUgBalco, s));
            tce(l, kUgBalco, {iIsf, iFonte, "FONINDUSO", "FONGRUPO", "FONCODIGO", "VINGRUPO", iFonroSeis});
        }
        {
            Linha l = t.linha(18);
            l.A(campos({"UG", "BALCO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO", "VINCODIGO"}))
                .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, "
                                  "CONDIA_TCE.FONCODIGO, COALESCE(CONDIA_TCE.FONRO,0) AS FONRO, CONDIA_TCE.VINGRUPO, "
                                  "CONDIA_TCE.VINCODIGO "))
                .G(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, "
                                  "CONDIA_TCE.FONCODIGO, COALESCE(CONDIA_TCE.FONRO,0), CONDIA_TCE.VINGRUPO, "
                                  "CONDIA_TCE.VINCODIGO "));
            // VINGRUPO is placed before FONRO here, whereas S and G have it after, so this start
            // cannot be cut from their text.
            const QString inicio = QStringLiteral(
                "CONDIA_TCE.UG,CONDIA_TCE.BALCO, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, "
                "CONDIA_TCE.VINGRUPO, COALESCE(CONDIA_TCE.FONRO,0)");
            tceTexto(l, inicio + QStringLiteral(" AS FONRO,") + kFonte + QStringLiteral(" AS FONTERECURSO "),
                     inicio + QStringLiteral(", ") + kFonte);
        }
        {
            const QString s = kUgBalco + QStringLiteral("CONDIA_TCE.FORN_IDENT ");
            Linha l = t.linha(19);
            l.A(campos({"UG", "BALCO", "FORN_IDENT", "FORN_TIPO"}));
            tceComoSG(l, s, s);
        }
        {
            const ItensLista s = {"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                                  "CDPROJATIV", comAlias(kAcaoNullif, "CDACAO"), "FONINDUSO", "FONGRUPO", "FONCODIGO",
                                  iFonro, "VINGRUPO", "VINCODIGO", "FORN_IDENT", "FORN_TIPO", "ANO_DOC", "TIPO_RECURSO"};
            // This row has no range and holds four modes: field names, S, G and "TCEG". The select
            // form "TCES" depends on the exercise and stands in the two ranged rows below.
            t.linha(20)
                .A(campos({"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV",
                           "CDACAO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO", "VINCODIGO",
                           "FORN_IDENT", "FORN_TIPO", "ANO_DOC", "TIPO_RECURSO"}))
                .S(selecao(QString(), s))
                .G(semAlias(QString(), s))
                .modo(QStringLiteral("TCEG"),
                      semAlias(QString(), {"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                                           "CDPROJATIV", kAcaoNullif, kFonte, "FORN_IDENT", "FORN_TIPO", "FONINDUSO",
                                           "FONGRUPO", "FONCODIGO", "VINGRUPO", kFonro, "ANO_DOC", "TIPO_RECURSO"}));
            // The columns common to both "TCES" forms. The list ends at ANO_DOC so that each form
            // can add its own last column.
            const ItensLista tces = {"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                                     "CDPROJATIV", comAlias(kAcaoNullif, "CDACAO"), iFonte, "FORN_IDENT", "FORN_TIPO",
                                     "FONINDUSO", "FONGRUPO", "FONCODIGO", "VINGRUPO", iFonro, "ANO_DOC"};
            // Two copies, each given one more item, so the shared part is written once. Up to 2023
            // TIPORECURSO is computed from the document's year; from 2024 it is the entry's
            // TIPO_RECURSO. The single grouping list holds both ANO_DOC and TIPO_RECURSO and so
            // covers either form.
            ItensLista ate2023 = tces, desde2024 = tces;
            ate2023.push_back(iTipoRecurso);
            // The alias is written without AS, which SQL allows; the column name the reader sees
            // is the same TIPORECURSO as up to 2023.
            desde2024.push_back(ItemLista(QStringLiteral("TIPO_RECURSO"), QStringLiteral(" TIPORECURSO")));
            t.linha(20, faixaAte(2023)).modo(QStringLiteral("TCES"), selecao(QString(), ate2023));
            t.linha(20, faixaDesde(2024)).modo(QStringLiteral("TCES"), selecao(QString(), desde2024));
        }
        {
            const ItensLista s = {"FORN_IDENT", "FORN_TIPO", "FONINDUSO", "FONGRUPO", "FONCODIGO", iFonro, "VINGRUPO"};
            Linha l = t.linha(21);
            l.A(campos({"UG", "BALCO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO", "FORN_IDENT",
                        "FORN_TIPO"}))
                .S(selecao(kUgBalco, s))
                .G(semAlias(kUgBalco, s));
            // Leaves out the VINGRUPO that S and G carry, so the court's lines can be coarser than
            // the plan's own.
            const QString inicio = QStringLiteral(
                "CONDIA_TCE.UG,CONDIA_TCE.BALCO, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO,CONDIA_TCE.FONINDUSO, "
                "CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, COALESCE(CONDIA_TCE.FONRO,0)");
            tceTexto(l, inicio + QStringLiteral(" AS FONRO, ") + kFonte + QStringLiteral(" AS FONTERECURSO "),
                     inicio + QStringLiteral(", ") + kFonte);
        }
        const QString ugBalco = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, ");
        {
            Linha l = t.linha(22);
            l.A(campos({"UG", "BALCO", "ISF", "CONTA"}));
            tceComoSG(l, ugBalco + ISF + QStringLiteral(" AS ISF "), ugBalco + ISF + u' ');
        }
        {
            const QString s = ugBalco + QStringLiteral("CONDIA_TCE.CODRE ");
            Linha l = t.linha(23);
            l.A(campos({"UG", "BALCO", "CODRE"}));
            tceComoSG(l, s, s);
        }
        {
            // Its court select list is its key list, without the blank that
            // ends the select list.
            const QString g = ugBalco + QStringLiteral("CONDIA_TCE.CODLO");
            t.linha(24).A(campos({"UG", "BALCO", "CODLO"})).S(g + u' ').G(g).modo(QStringLiteral("TCES"), g).modo(
                QStringLiteral("TCEG"), g);
        }
        {
            Linha l = t.linha(25);
            l.A(campos({"UG", "BALCO", "CODRE", "ISF"}));
            tceComoSG(l, ugBalco + QStringLiteral("CONDIA_TCE.CODRE, ") + ISF + QStringLiteral(" AS ISF "),
                      ugBalco + QStringLiteral("CONDIA_TCE.CODRE, ") + ISF + u' ');
        }
        {
            // Ends in a comma and a blank, ready for the ISF expression, which takes its alias
            // only in the select form.
            const QString f = QStringLiteral("CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, ");
            Linha l = t.linha(26);
            l.A(campos({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "ISF"}));
            tceComoSG(l, ugBalco + f + ISF + QStringLiteral(" AS ISF "), ugBalco + f + ISF + u' ');
        }
        {
            const ItensLista s = {"UG", "BALCO", "CODLO", "FONINDUSO", "FONGRUPO", "FONCODIGO", iFonro, "VINGRUPO", iIsf};
            Linha l = t.linha(27);
            l.A(campos({"UG", "BALCO", "CODLO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO", "ISF"}))
                .S(selecao(QString(), s))
                .G(semAlias(QString(), s));
            // The fund source goes in before ISF, and the other columns are those of S and G.
            tce(l, QString(), {"UG", "BALCO", "CODLO", "FONINDUSO", "FONGRUPO", "FONCODIGO", iFonro, "VINGRUPO",
                               iFonte, iIsf});
        }
        {
            Linha l = t.linha(28);
            l.A(campos({"UG", "BALCO", "CONTA", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO"}))
                .S(QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, "
                                  "CONDIA_TCE.FONCODIGO, COALESCE(CONDIA_TCE.FONRO,0) AS FONRO, CONDIA_TCE.VINGRUPO "))
                .G(QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, "
                                  "CONDIA_TCE.FONCODIGO, COALESCE(CONDIA_TCE.FONRO,0), CONDIA_TCE.VINGRUPO "));
            // VINGRUPO follows FONRO here, so it cannot be part of this start: the alias has to
            // come between them in the select form. Each of the two texts below therefore repeats
            // it.
            const QString inicio = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONINDUSO, "
                                                  "CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, COALESCE(CONDIA_TCE.FONRO,0)");
            tceTexto(l, inicio + QStringLiteral(" AS FONRO,CONDIA_TCE.VINGRUPO, ") + kFonte
                            + QStringLiteral(" AS FONTERECURSO "),
                     inicio + QStringLiteral(",CONDIA_TCE.VINGRUPO, ") + kFonte);
        }
        {
            const ItensLista s = {"UG", "BALCO", "DIVIDACONSOLIDADA", "FONINDUSO", "FONGRUPO", "FONCODIGO", iFonro,
                                  "VINGRUPO", iIsf};
            // Type 29 changes in 2025. Both of its rows are complete, with all five modes, so an
            // edit meant for every exercise has to be made twice.
            Linha l = t.linha(29, faixaAte(2024));
            l.A(campos({"UG", "BALCO", "DIVIDACONSOLIDADA", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO",
                        "ISF"}))
                .S(selecao(QString(), s))
                .G(semAlias(QString(), s));
            // DIVIDACONSOLIDADA is not passed on to the court, so entries that differ only in it
            // fall together in these two modes.
            tce(l, QString(), {"UG", "BALCO", "FONINDUSO", "FONGRUPO", "FONCODIGO", iFonro, "VINGRUPO", iFonte, iIsf});
        }
        {
            const ItensLista s = {"UG", "BALCO", "DIVIDACONSOLIDADA", "PROCESSO", "DTREF", "NUMEROATO", "ATO_DATA",
                                  "FONINDUSO", "FONGRUPO", "FONCODIGO", iFonro, "VINGRUPO", iIsf};
            // From 2025 PROCESSO, DTREF, NUMEROATO and ATO_DATA enter all the lists, the court's
            // included, so lines are split by them as well.
            Linha l = t.linha(29, faixaDesde(2025));
            l.A(campos({"UG", "BALCO", "DIVIDACONSOLIDADA", "PROCESSO", "DTREF", "NUMEROATO", "ATO_DATA", "FONINDUSO",
                        "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO", "ISF"}))
                .S(selecao(QString(), s))
                .G(semAlias(QString(), s));
            tce(l, QString(), {"UG", "BALCO", "PROCESSO", "DTREF", "NUMEROATO", "ATO_DATA", "FONINDUSO", "FONGRUPO",
                               "FONCODIGO", iFonro, "VINGRUPO", iFonte, iIsf});
        }
        {
            // The columns of type 11 plus TIPO_MOV. The field names call it TIPO_MOV, but the
            // select list returns it as TIPOEMP_RPPS, so a reader of the result must use the
            // second name.
            const ItensLista s = {"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                                  "CDPROJATIV", "CDACAO", "FONINDUSO", "FONGRUPO", "FONCODIGO", iFonro, "VINGRUPO",
                                  "VINCODIGO", iTipoMov};
            Linha l = t.linha(30);
            l.A(campos({"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV",
                        "CDACAO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO", "VINCODIGO", "TIPO_MOV"}))
                .S(selecao(QString(), s))
                .G(semAlias(QString(), s));
            // Like type 11's court lists, with TABUNIDADE's code for the unit, but VINGRUPO is
            // kept.
            tce(l, QString(),
                {"UG", "BALCO", "CDCATEC", "TABUNIDADE.CODTCE", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV",
                 "CDACAO", iFonte, "FONINDUSO", "FONGRUPO", "FONCODIGO", iFonro, "VINGRUPO", iTipoMov});
        }
        {
            const ItensLista s = {"UG", "BALCO", "CODRE", "FONINDUSO", "FONGRUPO", "FONCODIGO", iFonro, "VINGRUPO",
                                  "VINCODIGO", "COMPFR_STN"};
            Linha l = t.linha(31);
            l.A(campos({"UG", "BALCO", "CODRE", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO", "VINCODIGO",
                        "COMPFR_STN"}))
                .S(selecao(QString(), s))
                .G(semAlias(QString(), s));
            // Adds the contract columns, which S and G do not have, so the court's lines are split
            // by contract. FONRO is the reduced form here and the full one in S: an entry with
            // 1500 shows 0 in "TCES" and 1500 in S.
            tce(l, QString(), {"UG", "BALCO", "CODRE", "FONINDUSO", "FONGRUPO", "FONCODIGO", "VINGRUPO", iFonroSeis,
                               "NUMCONTRATO", "ano_contrato", "contrato", iFonte, "COMPFR_STN"});
        }
        {
            // Type 17's columns without CONTA. The court's lists are equal to type 17's.
            const ItensLista s = {iIsf, "FONINDUSO", "FONGRUPO", "FONCODIGO", iFonro, "VINGRUPO", "VINCODIGO"};
            Linha l = t.linha(32);
            l.A(campos({"UG", "BALCO", "ISF", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO", "VINCODIGO",
                        "CONTA"}))
                .S(selecao(kUgBalco, s))
                .G(semAlias(kUgBalco, s));
            tce(l, kUgBalco, {iIsf, iFonte, "FONINDUSO", "FONGRUPO", "FONCODIGO", "VINGRUPO", iFonroSeis});
        }
        return t;
    }();
    return t;
}

// The rows the tables up to 2022 share (types 11, 12, 14, 18, 21 and 27) and
// those in which the two differ only in the listed columns.
void ate2022(TabelaContaCorrente& t, bool ate2020)
{
    // None of these rows lists FONINDUSO, FONGRUPO, FONCODIGO or FONRO, the columns whose use
    // changes in 2023, so they hold for the earlier exercises as they are.
    t.copia(desde2023(), {0, 13, 15, 19, 23, 24, 25, 26});
    const QString ugBalco = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, ");
    {
        // Nothing in this list needs an alias, so the same text is both S and G.
        const QString s = selecao(QString(), {"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO",
                                              "CDPROGRAMA", "CDPROJATIV", "CDACAO", "FONCODIGO", "VINGRUPO",
                                              "VINCODIGO"});
        // Ends in a comma and a blank so that the source placeholder can follow. In these tables
        // the source stands in place of FONCODIGO, VINGRUPO and VINCODIGO in the court's lists.
        const QString inicio = QStringLiteral(
            "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CDCATEC, TABUNIDADE.CODTCE, CONDIA_TCE.CDFUNCAO, "
            "CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, CONDIA_TCE.CDACAO, ");
        Linha l = t.linha(11);
        l.A(campos({"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "CDACAO",
                    "FONCODIGO", "VINGRUPO", "VINCODIGO"}))
            .S(s)
            .G(s);
        tceTexto(l, inicio + kFonte + QStringLiteral(" AS FONTERECURSO "), inicio + kFonte);
    }
    {
        const QString s = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, CONDIA_TCE.FONCODIGO, "
                                         "CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO ");
        const QString inicio = ugBalco + QStringLiteral("CONDIA_TCE.CODRE, ");
        Linha l = t.linha(12);
        l.A(campos({"UG", "BALCO", "CODRE", "FONCODIGO", "VINGRUPO", "VINCODIGO"})).S(s).G(s);
        tceTexto(l, inicio + kFonte + QStringLiteral(" AS FONTERECURSO "), inicio + kFonte);
    }
    {
        Linha l = t.linha(14);
        // S and G again order the fund columns differently. A null action is grouped as '0000'
        // through kAcao, but an empty one is not.
        l.A(campos({"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "CDACAO",
                    "FONCODIGO", "VINGRUPO", "VINCODIGO", "NDOC", "ANO_DOC"}))
            .S(selecao(QString(), {"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                                   "CDPROJATIV", comAlias(kAcao, "CDACAO"), "FONCODIGO", "VINGRUPO", "VINCODIGO",
                                   "NDOC", "ANO_DOC"}))
            .G(semAlias(QString(), {"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                                    "CDPROJATIV", kAcao, "VINGRUPO", "VINCODIGO", "FONCODIGO", "NDOC", "ANO_DOC"}));
        tce(l, QString(), {"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV",
                           comAlias(kAcao, "CDACAO"), iFonte, "NDOC", "ANO_DOC"});
    }
    {
        Linha l = t.linha(16);
        l.A(campos({"UG", "BALCO", "ISF", "FONCODIGO", "VINGRUPO", "VINCODIGO"}))
            .S(kUgBalco + ISF
               + QStringLiteral(" AS ISF, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO, CONDIA_TCE.FONCODIGO "))
            .G(kUgBalco + ISF
               + QStringLiteral(", CONDIA_TCE.FONCODIGO, CONDIA_TCE.VINCODIGO, CONDIA_TCE.VINGRUPO "));
        // Up to 2020 each entry shows its source. In 2021 and 2022 only financial ones do: two
        // entries with ISF 'P' and different sources in the same UG and BALCO make two lines in
        // 2020 and one in 2021, since no other fund column keeps them apart.
        if (ate2020)
            tceTexto(l, kUgBalco + ISF + QStringLiteral(" AS ISF, ") + kFonte + QStringLiteral(" AS FONTERECURSO "),
                     kUgBalco + ISF + QStringLiteral(", ") + kFonte);
        else
            tce(l, kUgBalco, {iIsf, iFonteF});
    }
    {
        const QString fundos = QStringLiteral(", CONDIA_TCE.FONCODIGO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO");
        // Up to 2020 the lists go down to the account; afterwards only the closing blank is left.
        // The field names mention CONTA in both cases.
        const QString conta = ate2020 ? QStringLiteral(", CONDIA_TCE.CONTA ") : QStringLiteral(" ");
        Linha l = t.linha(17);
        l.A(campos({"UG", "BALCO", "ISF", "FONCODIGO", "VINGRUPO", "VINCODIGO", "CONTA"}))
            .S(kUgBalco + ISF + QStringLiteral(" AS ISF") + fundos + conta)
            .G(kUgBalco + ISF + fundos + conta);
        tceTexto(l,
                 kUgBalco + ISF + QStringLiteral(" AS ISF, ") + kFonte
                     + (ate2020 ? QStringLiteral(" AS FONTERECURSO, CONDIA_TCE.CONTA ")
                                : QStringLiteral(" AS FONTERECURSO ")),
                 kUgBalco + ISF + QStringLiteral(", ") + kFonte + (ate2020 ? QStringLiteral(", CONDIA_TCE.CONTA ")
                                                                            : QString()));
    }
    {
        const QString s = QStringLiteral(
            "CONDIA_TCE.UG,CONDIA_TCE.BALCO, CONDIA_TCE.FONCODIGO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO ");
        Linha l = t.linha(18);
        l.A(campos({"UG", "BALCO", "FONCODIGO", "VINGRUPO", "VINCODIGO"})).S(s).G(s);
        tceTexto(l, kUgBalco + kFonte + QStringLiteral(" AS FONTERECURSO "), kUgBalco + kFonte);
    }
    {
        // Up to 2020 the action is the plain column, so null and empty are separate groups; in
        // 2021 and 2022 both become '0000'. The one item feeds all four lists of the row, which
        // keeps them consistent.
        const ItemLista acao = ate2020 ? ItemLista("CDACAO") : comAlias(kAcaoNullif, "CDACAO");
        const ItensLista s = {"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV",
                              acao, "FONCODIGO", "VINGRUPO", "VINCODIGO", "FORN_IDENT", "FORN_TIPO", "ANO_DOC"};
        Linha l = t.linha(20);
        l.A(campos({"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "CDACAO",
                    "FONCODIGO", "VINGRUPO", "VINCODIGO", "FORN_IDENT", "FORN_TIPO", "ANO_DOC"}))
            .S(selecao(QString(), s))
            .G(semAlias(QString(), s));
        const ItensLista comuns = {"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                                   "CDPROJATIV", acao};
        // The two forms end differently: the select form shows the computed TIPORECURSO, the
        // grouping form has ANO_DOC. The computed value follows from ANO_DOC and one fixed year,
        // so it is constant within a group.
        ItensLista tces = comuns, tceg = comuns;
        tces.insert(tces.end(), {iFonte, "FORN_IDENT", "FORN_TIPO", iTipoRecurso});
        tceg.insert(tceg.end(), {iFonte, "FORN_IDENT", "FORN_TIPO", "ANO_DOC"});
        tceTexto(l, selecao(QString(), tces), semAlias(QString(), tceg));
    }
    {
        const QString s = QStringLiteral(
            "CONDIA_TCE.UG,CONDIA_TCE.BALCO, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FONCODIGO, "
            "CONDIA_TCE.VINGRUPO ");
        const QString inicio = QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, CONDIA_TCE.FORN_IDENT, "
                                              "CONDIA_TCE.FORN_TIPO, ");
        Linha l = t.linha(21);
        l.A(campos({"UG", "BALCO", "FONCODIGO", "VINGRUPO", "FORN_IDENT", "FORN_TIPO"})).S(s).G(s);
        tceTexto(l, inicio + kFonte + QStringLiteral(" AS FONTERECURSO "), inicio + kFonte);
    }
    if (ate2020) {
        // Up to 2020 type 22 selects and groups by CONTA as well. The row copied from the 2023
        // table for 2021 and 2022 stops at ISF, giving one line for all accounts with the same
        // indicator.
        Linha l = t.linha(22);
        l.A(campos({"UG", "BALCO", "ISF", "CONTA"}));
        tceComoSG(l, ugBalco + ISF + QStringLiteral(" AS ISF, CONDIA_TCE.CONTA "),
                  ugBalco + ISF + QStringLiteral(", CONDIA_TCE.CONTA "));
    } else {
        t.copia(desde2023(), {22});
    }
    {
        const QString inicio = ugBalco + QStringLiteral("CONDIA_TCE.CODLO, ");
        Linha l = t.linha(27);
        l.A(campos({"UG", "BALCO", "CODLO", "FONCODIGO", "VINGRUPO", "ISF"}))
            .S(inicio + QStringLiteral("CONDIA_TCE.FONCODIGO, CONDIA_TCE.VINGRUPO, ") + ISF + QStringLiteral(" AS ISF "))
            .G(inicio + QStringLiteral("CONDIA_TCE.FONCODIGO, CONDIA_TCE.VINGRUPO, ") + ISF + u' ');
        // ISF comes after the source here, so the placeholder stands in the middle of the text and
        // not at its end.
        tceTexto(l, inicio + kFonte + QStringLiteral(" AS FONTERECURSO, ") + ISF + QStringLiteral(" AS ISF "),
                 inicio + kFonte + QStringLiteral(", ") + ISF + u' ');
    }
    {
        // Empty from 2021 on, which drops CONTA from all four lists at once and joins the accounts
        // of one source.
        const QString conta = ate2020 ? QStringLiteral("CONDIA_TCE.CONTA, ") : QString();
        const QString s = ugBalco + conta + QStringLiteral("CONDIA_TCE.FONCODIGO, CONDIA_TCE.VINGRUPO ");
        Linha l = t.linha(28);
        l.A(campos({"UG", "BALCO", "CONTA", "FONCODIGO", "VINGRUPO"})).S(s).G(s);
        tceTexto(l, ugBalco + conta + kFonte + QStringLiteral(" AS FONTERECURSO "), ugBalco + conta + kFonte);
    }
}

// Calls the shared builder with true, which brings CONTA into types 17, 22 and 28, the plain
// source into type 16 and the plain action into type 20. Types 29, 30 and 31 have no row in this
// table.
const TabelaContaCorrente& ate2020()
{
    static const TabelaContaCorrente t = [] {
        TabelaContaCorrente t;
        ate2022(t, true);
        return t;
    }();
    return t;
}

// The shared builder with false, plus types 29, 30 and 31, which first appear in 2021.
const TabelaContaCorrente& de2021a2022()
{
    static const TabelaContaCorrente t = [] {
        TabelaContaCorrente t;
        ate2022(t, false);
        const QString ugBalco = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, ");
        {
            const QString inicio = ugBalco + QStringLiteral("CONDIA_TCE.FONCODIGO, CONDIA_TCE.VINGRUPO, ");
            Linha l = t.linha(29);
            // A shorter type 29 than from 2023 on, without DIVIDACONSOLIDADA.
            l.A(campos({"UG", "BALCO", "FONCODIGO", "VINGRUPO", "ISF"}))
                .S(inicio + ISF + QStringLiteral(" AS ISF "))
                .G(inicio + ISF + u' ');
            tceTexto(l, ugBalco + kFonte + QStringLiteral(" AS FONTERECURSO, ") + ISF + QStringLiteral(" AS ISF "),
                     ugBalco + kFonte + QStringLiteral(", ") + ISF + u' ');
        }
        {
            const ItensLista s = {"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                                  "CDPROJATIV", "CDACAO", "FONCODIGO", "VINGRUPO", "VINCODIGO", iTipoMov};
            Linha l = t.linha(30);
            l.A(campos({"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV",
                        "CDACAO", "FONCODIGO", "VINGRUPO", "VINCODIGO", "TIPO_MOV"}))
                .S(selecao(QString(), s))
                .G(semAlias(QString(), s));
            // The three fund columns of S give way to the source, and TIPO_MOV again comes out as
            // TIPOEMP_RPPS.
            tce(l, QString(), {"UG", "BALCO", "CDCATEC", "TABUNIDADE.CODTCE", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                               "CDPROJATIV", "CDACAO", iFonte, iTipoMov});
        }
        {
            const QString s = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, CONDIA_TCE.FONCODIGO, "
                                             "CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO, CONDIA_TCE.COMPFR_STN ");
            // The lower-case names are unquoted, so SQL reads them like the upper-case ones. The
            // text ends at a comma, and each form below supplies its own blanks before the
            // placeholder.
            const QString inicio = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, "
                                                  "CONDIA_TCE.NUMCONTRATO, CONDIA_TCE.ano_contrato, CONDIA_TCE.contrato,");
            Linha l = t.linha(31);
            l.A(campos({"UG", "BALCO", "CODRE", "FONCODIGO", "VINGRUPO", "VINCODIGO", "COMPFR_STN"})).S(s).G(s);
            tceTexto(l, inicio + QStringLiteral("  ") + kFonte + QStringLiteral(" AS FONTERECURSO, CONDIA_TCE.COMPFR_STN "),
                     inicio + QStringLiteral(" ") + kFonte + QStringLiteral(", CONDIA_TCE.COMPFR_STN "));
        }
        return t;
    }();
    return t;
}

} // namespace

// Picks the table, lets it answer and then puts the fund source in place. The tables are shared by
// all requests and hold only the placeholder, which is how one static table can serve rules
// objects with different sources.
bool GetContaCorrenteMG(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado)
{
    const int ano = r.exercicio();
    // The tests run upwards, so each needs only its upper bound: 2020 takes the first table, 2021
    // and 2022 the second, 2023 and later the third.
    const TabelaContaCorrente& t = ano <= 2020 ? ate2020() : ano <= 2022 ? de2021a2022() : desde2023();
    // The answer goes into a local first: Resultado stays untouched when there is none, and the
    // caller does not see a text with the placeholder still in it.
    QVariant v;
    if (!t.responde(r, Tipo, Modo, v))
        return false;
    // Only texts can hold the placeholder; field names are a string list and pass unchanged.
    // FiltroFonte goes in as it is, at every occurrence, so it must be a complete SQL expression
    // without an alias: it also lands in grouping lists and inside the CASE of kFonteF.
    if (v.typeId() == QMetaType::QString)
        v = v.toString().replace(kFonte, r.FiltroFonte);
    Resultado = v;
    return true;
}
