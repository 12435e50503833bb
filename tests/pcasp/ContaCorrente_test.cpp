/*
 * Pins what GetContaCorrente writes for a state, year, type and mode, comparing SQL texts
 * character by character and field names in order. pede makes one request on a variable preset
 * with antes(), so a row that expects antes() says the rules have no answer and leave the caller's
 * variable alone. Two tests walk tables of Caso rows and a third counts the names of long lists.
 * The last two cover what a caller sees across calls: which requests fail on a year that is not a
 * number, what the variable holds after such a failure, and how an earlier answer survives a type
 * without one.
 */
#include "PlanoFixture.h"
#include "pcasp/ContaCorrente.h"
#include "platform/services/Errors.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// The entry's own value wins and the plan account's stands in when it is null. Keys use the
// expression bare, while select lists add \" AS ISF\". Rows whose text differs from this one even
// by a space or by letter case write it out instead, as RO 2016 type 1 and the PE keys do.
const QString ISF = QStringLiteral("COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)");
// The MG fund-source expression from 2023 and the one before.
const QString F23 = QStringLiteral(" CONDIA_TCE.fonINDUSO||CONDIA_TCE.fonGRUPO||CONDIA_TCE.foncodigo ");
// Pads, then cuts: foncodigo '5' becomes '05' and gives '5', vingrupo '12' becomes '012' and gives
// '12', so the result is '512'. An empty column turns into null through nullif, and || then makes
// the whole expression null.
const QString F22 = QStringLiteral("SUBSTRING(LPAD(nullif(CONDIA_TCE.foncodigo, ''), 2, '0') from 2 for 1) || "
                                   "SUBSTRING(LPAD(nullif(CONDIA_TCE.vingrupo, ''), 3, '0') from 2 for 2)");

// The fund-source expression is handed to the rules as text, and answers such as MG type 18
// \"TCES\" embed it unchanged, outer spaces included. The expected text therefore has to be built
// from the same constant that is passed here.
QVariant pede(const char* uf, const char* ano, int tipo, const char* modo, const QString& fonte = F23)
{
    // The preset tells \"no answer\" apart from an empty answer: AC type 0 \"S\" writes an empty
    // text over it, while AC type 10 \"S\" leaves it standing. If the call throws, this local is
    // lost, so tests that look at the variable after a failure call GetContaCorrente themselves.
    QVariant v = antes();
    GetContaCorrente(regras(QLatin1String(uf), QLatin1String(ano), fonte), tipo, QLatin1String(modo), v);
    return v;
}

// Builds the expected value of the modes that answer with field names. Both the order and repeated
// names count in the comparison: MS 2024 type 14 expects FORN_IDENT twice.
QVariant lista(std::initializer_list<const char*> nomes)
{
    QStringList l;
    for (const char* n : nomes)
        l << QLatin1String(n);
    return l;
}

// One request and its answer. New rows can be added freely, since each goes through pede on its
// own variable and does not depend on the row before it.
struct Caso {
    const char* uf;
    // Kept as text because that is how the rules receive it, which lets a row hold a year that is
    // not a number, such as \"20x5\" for MT.
    const char* ano;
    // May lie outside a state's types on purpose: RJ answers type 500 like the others, PB leaves
    // -1 unanswered, and MS answers -1 in 2023 but empties the variable in 2024.
    int tipo;
    // \"A\" asks for field names, \"S\" for a select list and \"G\" for a key. MG also takes
    // \"TCES\", \"TCEG\" and \"AP\", and MS takes \"A2\". Letter case matters: RJ answers \"S\"
    // but not \"s\".
    const char* modo;
    // Holds a name list, a text, an empty text when the rules clear the variable, or antes() when
    // they do not touch it. The last two are different outcomes for a caller and must not be
    // swapped.
    QVariant esperado;
};

} // namespace

// The key expressions that the accounting-entries file places in its query,
// type by type, for the court's own plan state.
TEST(ContaCorrente, ChavesDaParaiba)
{
    // Pads on the right, so CODLO '201' becomes '20100', and a null becomes 'XXXXX'. Type 9 pads
    // on the left instead, giving '00201', which is why its row spells the expression out rather
    // than using this constant.
    const QString lotacao = "COALESCE(LEFT(CONDIA_TCE.CODLO||'00000',5),'XXXXX')";
    // Pairs of years show where a key changes: type 3 takes VINCODIGO_TCE in 2021 and FONCODIGO in
    // 2022, and types 4, 5 and 6 differ between 2016 and 2021. Fixed widths come from RIGHT over a
    // run of zeros. For type 5 in 2021, agency '1234-5' gives '012345', account '12345-6' gives
    // '0000000123456', and BALCO_TCE '111115001' gives 3. In 2016 the dash stays in the account,
    // giving '00000012345-6'. For type 7, an eleven-digit FORN_IDENT gets three zeros in front to
    // reach 14.
    const Caso casos[] = {
        {"PB", "2021", 0, "G", "'Sem conta corrente'"},
        {"PB", "2021", 1, "G", ISF},
        {"PB", "2021", 2, "G", lotacao + "||RIGHT('0000000'||CONDIA_TCE.NDOC,7)"},
        {"PB", "2021", 3, "G", "COALESCE(VINCODIGO.VINCODIGO_TCE, '00')"},
        {"PB", "2022", 3, "G", "CONDIA_TCE.FONCODIGO"},
        {"PB", "2021", 4, "G",
         "case  when CONDIA_TCE.CODRE like '95%' then (select first 1 left(replace(D.CODRE, '.', ''), 8) from "
         "RECORC_DEDUCOES D where D.COD_TCE = CONDIA_TCE.CODRE)                                         else "
         "coalesce((select first 1 RECDIS.COD_TCE from RECDIS inner join RECTAB on RECDIS.CODRE = RECTAB.CODRE where "
         "RECTAB.CODRENUMERO = CONDIA_TCE.CODRE), replace(left(CONDIA_TCE.CODRE, 8), '.', ''))      end || "
         "VINCODIGO.VINCODIGO_TCE || VINCODIGO.VINCODIGO_TCE"},
        {"PB", "2016", 4, "G", "REPLACE(CONDIA_TCE.CODRE,'.','') "},
        {"PB", "2021", 5, "G",
         "DESCON.BANCO||RIGHT('000000'||replace(DESCON.AGENCIA, '-', ''),6)||RIGHT('0000000000000'||replace("
         "CONDIA_TCE.CONTA, '-', ''),13)||CASE DESCON_DETALHE.BALCO_TCE WHEN '111115000' THEN 2 WHEN '111115001' THEN "
         "3 WHEN '111115002' THEN 4 WHEN '111115003' THEN 5 WHEN '111115004' THEN 6 WHEN '111115099' THEN 7 ELSE 1 "
         "END|| "
             + ISF + " "},
        {"PB", "2016", 5, "G", "RIGHT('0000000000000'||CONDIA_TCE.CONTA,13)||" + ISF + " "},
        {"PB", "2021", 6, "G",
         "REPLACE(" + lotacao
             + "||RIGHT('00'||CONDIA_TCE.CDFUNCAO,2)||RIGHT('000'||CONDIA_TCE.CDSUBFUNCAO,3)||RIGHT('0000'||"
               "CONDIA_TCE.CDPROGRAMA,4)||RIGHT('0000'||CONDIA_TCE.CDPROJATIV,4)||LEFT(CONDIA_TCE.CDCATEC,9),'.','')||"
               "VINCODIGO.VINCODIGO_TCE"},
        {"PB", "2016", 6, "G",
         "REPLACE(" + lotacao
             + "||RIGHT('00'||CONDIA_TCE.CDFUNCAO,2)||RIGHT('000'||CONDIA_TCE.CDSUBFUNCAO,3)||RIGHT('0000'||"
               "CONDIA_TCE.CDPROGRAMA,4)||RIGHT('0000'||CONDIA_TCE.CDPROJATIV,4)||CONDIA_TCE.CDCATEC,'.','') "},
        {"PB", "2021", 7, "G", "COALESCE(RIGHT('00000000000000'||CONDIA_TCE.FORN_IDENT,14), '00000000000000')||" + ISF + " "},
        {"PB", "2021", 8, "G",
         "CONDIA_TCE.ANO_DOC||" + lotacao + "||RIGHT('0000000'||CONDIA_TCE.NDOC,7)||RIGHT('0000000'||CONDIA_TCE.NUMLIQ,7)||"
             + ISF},
        {"PB", "2021", 9, "G", "COALESCE(RIGHT('00000'||CONDIA_TCE.CODLO,5),'XXXXX')||CONDIA_TCE.NDOC||CONDIA_TCE.ANO_DOC "},
        {"PB", "2021", 10, "G", "CONDIA_TCE.EXERC_COMPET||CONDIA_TCE.CDPROGRAMA||CONDIA_TCE.CDPROJATIV "},
        {"PB", "2021", 11, "G", antes()},
        {"PB", "2021", -1, "A", antes()},
        {"PB", "2021", 2, "TCES", antes()},
        {"PB", "2016", 4, "A", lista({"UG", "BALCO", "CODRE", "VINCODIGO_TCE"})},
        {"PB", "2022", 4, "A", lista({"UG", "BALCO", "CODRE", "FONCODIGO"})},
        {"PB", "2022", 4, "S", "CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.CODRE, CONDIA_TCE.FONCODIGO"},
        {"PB", "2021", 8, "A", lista({"UG", "BALCO", "CODLO", "NDOC", "NUMLIQ", "ISF"})},
        {"PB", "2021", 8, "S",
         "CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.CODLO, CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC, CONDIA_TCE.NUMLIQ," + ISF
             + " AS ISF "},
        {"PB", "2021", 10, "S",
         "CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.CDPROGRAMA,CONDIA_TCE.CDPROJATIV, CONDIA_TCE.EXERC_COMPET"},
    };
    // The default fund-source expression serves here because no PB row expects one in its text.
    // EXPECT_EQ lets the loop go on after a mismatch, and the streamed fields name the row that
    // failed.
    for (const Caso& c : casos)
        EXPECT_EQ(pede(c.uf, c.ano, c.tipo, c.modo), c.esperado) << c.uf << " " << c.ano << " " << c.tipo << " " << c.modo;
}

// Rows are grouped by state, and within a group neighbouring years often sit on both sides of a
// change: PE type 3 in 2017 and 2018, RO type 4 in 2020 and 2021, PI type 15 in 2015 and 2016.
// When a band moves, both rows of such a pair need looking at, as one alone does not show where
// the change falls. Rows expecting antes() matter as much as the others, because a new answer
// there would replace what a caller still holds from an earlier type.
TEST(ContaCorrente, TextosPorEstadoEExercicio)
{
    // Has no space after its comma. Rows whose text has one write the two columns out, since the
    // comparison is exact: for MT type 0 the 2015 and 2016 select lists differ in nothing but that
    // space.
    const QString ugBalco = "CONDIA_TCE.UG,CONDIA_TCE.BALCO";
    // PE keys carry a code instead of the letter: 'F' gives '1', 'P' gives '2', and everything
    // else, null included, gives '99'. The select list of type 6 still returns the letter itself,
    // so only the keys use this. In the type 6 key it ends a run of padded parts: bank '1' becomes
    // '001', agency '1234' becomes '01234' and CONTA_XML '123456' becomes '00000123456'. RIGHT
    // also cuts from the left whatever is longer than its width.
    const QString isfPE = "CASE   WHEN coalesce(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'F' THEN '1'   "
                          "WHEN coalesce(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'P' THEN '2' ELSE '99' END";
    // PE type 3 shows how far a band can move a key. Take CODRE '1.1.1.2.50.0.1', VINGRUPO '1' and
    // VINCODIGO '001'. In 2017 the last 11 characters of the code plus '000' are '2.50.0.1000', so
    // the key is '250010001001'. In 2018 only the first 8 characters are padded, '1.1.1.2.000',
    // and the key is '11120001001'. In 2021 FONRO replaces the pair, so 15000000 gives
    // '111200015000000'. In MG type 20 for 2023, TIPORECURSO is '10000' when ANO_DOC is null or
    // equals the year in CADCLI, otherwise '2' before the year, as in '22021'; the 2024 row reads
    // a column instead.
    const Caso casos[] = {
        // A plan state without rules of its own: every type the same.
        {"RJ", "2025", -1, "A", lista({"UG", "BALCO", "ISF"})},
        {"RJ", "2025", 500, "S", ugBalco + ", " + ISF + " AS ISF "},
        {"RJ", "2025", 3, "G", "CONDIA_TCE.UG||CONDIA_TCE.BALCO||" + ISF},
        {"RJ", "2025", 3, "L", antes()},
        {"RJ", "2025", 3, "s", antes()},
        // PR: keys as column lists, few types.
        {"PR", "2024", 0, "G", ugBalco + ", CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO, " + ISF},
        {"PR", "2024", 1, "S", antes()},
        {"PR", "2024", 4, "A", antes()},
        {"PR", "2024", 2, "G", antes()},
        {"PR", "2024", 2, "S",
         "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, CONDIA_TCE.CONTA, "
         "CONDIA_TCE.DVAGENCIA, CONDIA_TCE.CONTA_XML, CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.FONGRUPO, "
         "CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO"},
        {"PR", "2024", 9, "A",
         lista({"UG", "BALCO", "CDCATEC", "CODLO", "UO", "UE", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV",
                "FONGRUPO", "VINGRUPO", "VINCODIGO", "DATA_XML", "ANO_DOC", "NDOC", "TPEM_NDOC", "LICIT", "NUMLIC",
                "REGIMEDESPESA", "FORN_TIPO", "FORN_IDENT"})},
        // AC: type 0 empties the caller's text.
        {"AC", "2024", 0, "A", lista({"UG", "BALCO"})},
        {"AC", "2024", 0, "S", QString("")},
        {"AC", "2024", 0, "G", QString("")},
        {"AC", "2024", 10, "S", antes()},
        {"AC", "2024", 7, "G",
         "CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.CODLO, CONDIA_TCE.CDFUNCAO, "
         "CONDIA_TCE.CDSUBFUNCAO,CONDIA_TCE.CDPROGRAMA,CONDIA_TCE.CDPROJATIV, CONDIA_TCE.CDCATEC, CONDIA_TCE.FONGRUPO, "
         "CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO "},
        // PA: "A" and "S" only; its lists carry the court's event and history.
        {"PA", "2024", 16, "A", antes()},
        {"PA", "2024", 3, "G", antes()},
        {"PA", "2024", 12, "S", "CONDIA_TCE.UG,CONDIA_TCE.BALCO "},
        {"PA", "2024", 12, "A", lista({"UG", "BALCO", "EVTCE", "HISTOTCE"})},
        {"PA", "2024", 4, "S",
         "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO,"
         "CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, CONDIA_TCE.CDCATEC||'.'||COALESCE(CONDIA_TCE.SUBDESDOBRO, "
         "'00') AS CDCATEC, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO "},
        {"PA", "2024", 7, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_IDENT"},
        // PE: single keys, banded by year.
        {"PE", "2014", 3, "G", "REPLACE((RIGHT(CONDIA_TCE.CODRE||'000',11)|| VINCODIGO.VINCODIGO_TCE), '.', '')"},
        {"PE", "2017", 3, "G",
         "REPLACE((RIGHT(CONDIA_TCE.CODRE||'000',11)||(CONDIA_TCE.VINGRUPO||CONDIA_TCE.VINCODIGO)), '.', '')"},
        {"PE", "2018", 3, "G",
         "REPLACE((RIGHT(substring(CONDIA_TCE.CODRE from 1 for 8)||'000',11)||(CONDIA_TCE.VINGRUPO||"
         "CONDIA_TCE.VINCODIGO)), '.', '')"},
        {"PE", "2021", 3, "G",
         "REPLACE((RIGHT(substring(CONDIA_TCE.CODRE from 1 for 8)||'000',11)||(CONDIA_TCE.FONRO)), '.', '')"},
        {"PE", "2020", 2, "A", lista({"UG", "BALCO", "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC", "VINGRUPO", "VINCODIGO"})},
        {"PE", "2021", 2, "A", lista({"UG", "BALCO", "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC", "FONRO"})},
        {"PE", "2015", 2, "G",
         "REPLACE((CONDIA_TCE.CDFUNCAO||CONDIA_TCE.CDSUBFUNCAO||SUBSTRING(CONDIA_TCE.CDCATEC from 1 for 9)||"
         "(CONDIA_TCE.VINGRUPO||CONDIA_TCE.VINCODIGO)),'.','') "},
        {"PE", "2021", 5, "S",
         ugBalco + ", CONDIA_TCE.ANO_DOC, CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.FONRO "},
        {"PE", "2021", 5, "A", lista({"UG", "BALCO", "ANO_DOC", "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC", "FONRO"})},
        {"PE", "2014", 5, "G",
         "REPLACE((CONDIA_TCE.CDFUNCAO||CONDIA_TCE.CDSUBFUNCAO||SUBSTRING(CONDIA_TCE.CDCATEC from 1 for 9)||"
         "VINCODIGO.VINCODIGO_TCE||CONDIA_TCE.ANO_DOC),'.','') "},
        {"PE", "2021", 0, "G", "CONDIA_TCE.UG||CONDIA_TCE.BALCO||" + isfPE},
        {"PE", "2021", 6, "S",
         "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, CONDIA_TCE.DVAGENCIA, "
         "CONDIA_TCE.CONTA_XML, CONDIA_TCE.DVCONTA_XML, " + ISF + " AS ISF  "},
        {"PE", "2021", 6, "G",
         "REPLACE(( RIGHT(('000'||CONDIA_TCE.BANCO),3)    || RIGHT(('000000'||CONDIA_TCE.AGENCIA),5) || "
         "RIGHT(('0'||CONDIA_TCE.DVAGENCIA),1) ||  RIGHT(('00000000000'||CONDIA_TCE.CONTA_XML),11) || "
         "RIGHT(('0'||CONDIA_TCE.DVCONTA_XML),1) || " + isfPE + "),'.','') "},
        {"PE", "2014", 7, "G", "VINCODIGO.VINCODIGO_TCE "},
        {"PE", "2021", 8, "A", antes()},
        // SE: keys are its lists without aliases.
        {"SE", "2024", 0, "G", antes()},
        {"SE", "2024", 1, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONRO, " + ISF + " AS ISF, CONDIA_TCE.IE "},
        {"SE", "2024", 1, "A", lista({"UG", "BALCO", "FONRO", "ISF"})},
        {"SE", "2024", 2, "G",
         "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, CONDIA_TCE.CONTA_XML, "
         "CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.CONTA, CASE   WHEN SUBSTRING(CONDIA_TCE.BALCO FROM 1 FOR 9) = "
         "'111110100' THEN '0'   ELSE CONDIA_TCE.CONTA_TIPO END,  " + ISF + ", CONDIA_TCE.IE "},
        {"SE", "2024", 21, "G", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, " + ISF},
        {"SE", "2024", 22, "A", antes()},
        // MG: three tables and the court's own modes.
        {"MG", "2023", 20, "TCES",
         "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CDCATEC, CONDIA_TCE.CODLO, CONDIA_TCE.CDFUNCAO, "
         "CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, COALESCE(NULLIF(CONDIA_TCE.CDACAO, ''), "
         "'0000') AS CDACAO, " + F23 + " AS FONTERECURSO, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, "
         "CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, CONDIA_TCE.VINGRUPO, "
         "COALESCE(CONDIA_TCE.FONRO,0) AS FONRO, CONDIA_TCE.ANO_DOC, CASE WHEN ((CONDIA_TCE.ANO_DOC = (SELECT FIRST 1 "
         "CADCLI.MEXER FROM CADCLI)) OR (CONDIA_TCE.ANO_DOC IS NULL)) THEN '10000' ELSE '2'||CONDIA_TCE.ANO_DOC END AS  "
         "TIPORECURSO "},
        {"MG", "2024", 20, "TCES",
         "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CDCATEC, CONDIA_TCE.CODLO, CONDIA_TCE.CDFUNCAO, "
         "CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, COALESCE(NULLIF(CONDIA_TCE.CDACAO, ''), "
         "'0000') AS CDACAO, " + F23 + " AS FONTERECURSO, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, "
         "CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, CONDIA_TCE.VINGRUPO, "
         "COALESCE(CONDIA_TCE.FONRO,0) AS FONRO, CONDIA_TCE.ANO_DOC, CONDIA_TCE.TIPO_RECURSO TIPORECURSO "},
        {"MG", "2023", 18, "TCES",
         "CONDIA_TCE.UG,CONDIA_TCE.BALCO, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, "
         "CONDIA_TCE.VINGRUPO, COALESCE(CONDIA_TCE.FONRO,0) AS FONRO," + F23 + " AS FONTERECURSO "},
        {"MG", "2024", 29, "A",
         lista({"UG", "BALCO", "DIVIDACONSOLIDADA", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO", "ISF"})},
        {"MG", "2025", 29, "A",
         lista({"UG", "BALCO", "DIVIDACONSOLIDADA", "PROCESSO", "DTREF", "NUMEROATO", "ATO_DATA", "FONINDUSO",
                "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO", "ISF"})},
        {"MG", "2023", 0, "G", antes()},
        {"MG", "2023", 0, "TCES", antes()},
        {"MG", "2023", 5, "S", antes()},
        {"MG", "2023", 33, "A", antes()},
        {"MG", "2023", 17, "AP", lista({"UG", "BALCO", "ISF", "CONTA"})},
        {"MG", "2023", 18, "AP", antes()},
        {"MG", "2023", 13, "TCES",
         "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, CONDIA_TCE.CDACAO "},
        {"MG", "2023", 24, "TCES", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO"},
        {"MG", "2023", 24, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO "},
        {"MG", "2023", 16, "TCEG",
         "CONDIA_TCE.UG,CONDIA_TCE.BALCO, " + ISF + ", CASE   WHEN " + ISF + " = 'F' THEN " + F23
             + "   ELSE NULL END, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, CONDIA_TCE.VINGRUPO, "
               "CASE WHEN COALESCE(CONDIA_TCE.FONRO,0) not IN (3110,3120,3210,3220,7000,7001) THEN 0 ELSE "
               "COALESCE(CONDIA_TCE.FONRO,0) end "},
        {"MG", "2022", 29, "A", lista({"UG", "BALCO", "FONCODIGO", "VINGRUPO", "ISF"})},
        {"MG", "2020", 29, "A", antes()},
        {"MG", "2022", 32, "A", antes()},
        {"MG", "2021", 22, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, " + ISF + " AS ISF "},
        {"MG", "2020", 22, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, " + ISF + " AS ISF, CONDIA_TCE.CONTA "},
        {"MG", "2022", 17, "AP", antes()},
        // MS: one answer up to 2023; from 2024 an empty text where there is none.
        {"MS", "2023", 7, "S", ugBalco},
        {"MS", "2023", -1, "S", ugBalco},
        {"MS", "2023", 1, "X", antes()},
        {"MS", "2024", 7, "S",
         ugBalco + ", CONDIA_TCE.UE, CONDIA_TCE.ANO_DOC,CONDIA_TCE.NDOC, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, "
                   "CONDIA_TCE.FONCODIGO "},
        {"MS", "2024", 20, "S", QString("")},
        {"MS", "2024", -1, "A", QString("")},
        {"MS", "2024", 1, "X", QString("")},
        {"MS", "2024", 1, "a", QString("")},
        {"MS", "2024", 14, "A",
         lista({"UG", "BALCO", "ANO_CONTRATO", "NUMCONTRATO", "FORN_IDENT", "FORN_TIPO", "FORN_IDENT", "TIPOATO"})},
        {"MS", "2024", 14, "A2",
         lista({"UG", "BALCO", "ANO_CONV", "NUMCONV", "FORN_IDENT", "FORN_TIPO", "FORN_IDENT", "TIPOATO"})},
        {"MS", "2024", 16, "G",
         ugBalco + ",CONDIA_TCE.EXERC_COMPET, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO "},
        {"MS", "2024", 9, "G",
         ugBalco + ", CONDIA_TCE.ORGAO_TIPO, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO "},
        // PI.
        {"PI", "2015", 15, "A", lista({"UG", "BALCO", "CODLO", "UO", "DATA_XML", "ANO_DOC", "NDOC", "NUMLIQ"})},
        {"PI", "2016", 15, "A",
         lista({"UG", "BALCO", "CODLO", "UO", "DATA_XML", "ANO_DOC", "NDOC", "NDOC_TIPO", "NUMLIQ"})},
        {"PI", "2021", 20, "A", lista({"UG", "BALCO", "ISF", "ANO_DOC", "DATA_XML", "NUMLIQ"})},
        {"PI", "2022", 20, "A",
         lista({"UG", "BALCO", "ISF", "ANO_DOC", "DATA_XML", "NUMLIQ", "TIPO_RECURSO", "FORN_IDENT"})},
        {"PI", "2022", 2, "S",
         "CONDIA_TCE.UG, CONDIA_TCE.FONINDUSO, CONDIA_TCE.BALCO, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, "
         "CONDIA_TCE.DVAGENCIA, CONDIA_TCE.CONTA_XML, CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.CONTA, CASE   WHEN "
         "SUBSTRING(CONDIA_TCE.BALCO FROM 1 FOR 9) = '111110100' THEN '0'   ELSE CONDIA_TCE.CONTA_TIPO END AS "
         "CONTA_TIPO, " + ISF + " AS ISF, CONDIA_TCE.FONRO, CAST(COALESCE(CONDIA_TCE.FONGRUPO,0) AS INTEGER) AS "
         "FONGRUPO, CONDIA_TCE.TIPO_MOV, CONDIA_TCE.IE "},
        {"PI", "2023", 2, "G",
         "CONDIA_TCE.UG, CONDIA_TCE.FONINDUSO, CONDIA_TCE.BALCO, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, "
         "CONDIA_TCE.DVAGENCIA, CONDIA_TCE.CONTA_XML, CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.CONTA, CASE     WHEN "
         "CONDIA_TCE.CONTA_TIPO = '5' THEN '1'     WHEN CONDIA_TCE.CONTA_TIPO = '6' THEN '2'     ELSE "
         "CONDIA_TCE.CONTA_TIPO   END AS CONTA_TIPO, " + ISF + ", CONDIA_TCE.FONRO, CAST(COALESCE(CONDIA_TCE.FONGRUPO,0) "
         "AS INTEGER), CONDIA_TCE.TIPO_MOV, CONDIA_TCE.IE "},
        {"PI", "2023", 1, "G",
         "CONDIA_TCE.UG, CONDIA_TCE.FONINDUSO, CONDIA_TCE.BALCO, CONDIA_TCE.FONRO, CAST(COALESCE(CONDIA_TCE.FONGRUPO,0) "
         "AS INTEGER), " + ISF + ", CONDIA_TCE.IE"},
        {"PI", "2023", 0, "G", antes()},
        {"PI", "2023", 22, "A", antes()},
        {"PI", "2023", -1, "S", antes()},
        // MT: the text "2015" alone picks its rows; "A" and "S" only.
        {"MT", "2015", 28, "A", antes()},
        {"MT", "2016", 28, "A", lista({"UG", "BALCO", "CODDIVIDA_FUNDADA", "PROCESSO"})},
        {"MT", "2014", 10, "S",
         "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, "
         "CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, CONDIA_TCE.CDCATEC||'.'||COALESCE(CONDIA_TCE.SUBDESDOBRO, '00') "
         "AS CDCATEC, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONRO, "
         "CONDIA_TCE.DECRETO_TIPOALT "},
        {"MT", "2016", 35, "A", antes()},
        {"MT", "2016", 67, "S", antes()},
        {"MT", "2016", 84, "A", antes()},
        {"MT", "2016", 3, "G", antes()},
        {"MT", "2015", 3, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_IDENT"},
        {"MT", "2016", 3, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT"},
        {"MT", "2015", 3, "A", lista({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT"})},
        {"MT", "2015", 0, "S", ugBalco + ", " + ISF + " AS ISF "},
        {"MT", "2016", 0, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, " + ISF + " AS ISF "},
        {"MT", "2016", 6, "S",
         "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, "
         "CONDIA_TCE.FONRO, ORGAORECEBEDOR, ORGAOCONCESSOR, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT"},
        {"MT", "20x5", 3, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT"},
        // AM.
        {"AM", "2024", 1, "S", " CONDIA_TCE.UG, CONDIA_TCE.FONCODIGO "},
        {"AM", "2025", 1, "S", " CONDIA_TCE.UG,  CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO "},
        {"AM", "2025", 1, "G", " CONDIA_TCE.UG, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO "},
        {"AM", "2024", 0, "G", antes()},
        {"AM", "2024", 0, "S", " CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, " + ISF + " AS ISF "},
        {"AM", "2024", 34, "S", antes()},
        {"AM", "2024", 5, "A", lista({"CODRE"})},
        {"AM", "2024", 13, "G",
         " CONDIA_TCE.UG, COALESCE(CONDIA_TCE.CONTRATO, CONDIA_TCE.NUMCONTRATO), CONDIA_TCE.ANO_CONTRATO, "
         "CONDIA_TCE.CONTRATO_ADIT, CONDIA_TCE.CONTRATO_ADIT_ANO, COALESCE(CONDIA_TCE.FORN_IDENT, "
         "DF_CONTR.AUDESP_NUMERO), COALESCE(CONDIA_TCE.FORN_TIPO, DF_CONTR.CODTIP), COALESCE(DESFOR.NOME, "
         "DF_CONTR.NOME) "},
        {"AM", "2024", 22, "S",
         " CONDIA_TCE.UG, CONDIA_TCE.ANO_CONV, CONDIA_TCE.NUMCONV, COALESCE(DESFOR.NOME, DF_CONC.NOME) AS DESFOR_NOME "},
        // The standard plan, for SP and GO alike.
        {"SP", "2024", 0, "G", antes()},
        {"SP", "2024", 39, "A", antes()},
        {"SP", "2024", 13, "A", lista({"UG", "BALCO"})},
        {"SP", "2017", 2, "A", lista({"UG", "BALCO", "BANCO", "AGENCIA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML"})},
        {"SP", "2018", 2, "A",
         lista({"UG", "BALCO", "BANCO", "AGENCIA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML", "FONGRUPO", "VINGRUPO",
                "VINCODIGO", "CA_COMPLETO"})},
        {"SP", "2019", 30, "S", ugBalco + ", CONDIA_TCE.ORGAORECEBEDOR "},
        {"SP", "2020", 30, "S",
         ugBalco + ", CONDIA_TCE.ORGAORECEBEDOR, CONDIA_TCE.BALCOC, CONDIA_TCE.NATCONTRAPARTIDA, CONDIA_TCE.DATA_XML "},
        {"GO", "2020", 30, "S",
         ugBalco + ", CONDIA_TCE.ORGAORECEBEDOR, CONDIA_TCE.BALCOC, CONDIA_TCE.NATCONTRAPARTIDA, CONDIA_TCE.DATA_XML "},
        {"SP", "2024", 5, "S",
         "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE,CONDIA_TCE.FONGRUPO,CONDIA_TCE.VINGRUPO,CONDIA_TCE.VINCODIGO "},
        {"SP", "2024", 28, "S",
         "CONDIA_TCE.UG,CONDIA_TCE.BALCO,  CONDIA_TCE.CODLO, CONDIA_TCE.UO,CONDIA_TCE.UE,CONDIA_TCE.NDOC,"
         "CONDIA_TCE.ANO_DOC "},
        // RO: four tables.
        {"RO", "2016", 1, "S",
         "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONGRUPO, COALESCE(CONDIA_TCE.FONCODIGO,'00')AS FONCODIGO,"
         "COALESCE(CONDIA_TCE.FONRO,0)AS FONRO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO, "
         "COALESCE(CONDIA_TCE.ISF,CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF "},
        {"RO", "2017", 1, "A", lista({"UG", "BALCO", "ISF"})},
        {"RO", "2017", 3, "A", lista({"UG", "BALCO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO", "VINCODIGO", "ISF"})},
        {"RO", "2018", 5, "A", antes()},
        {"RO", "2018", 12, "S", antes()},
        {"RO", "2020", 4, "A", lista({"UG", "BALCO", "CODRE", "ISF"})},
        {"RO", "2021", 4, "A", lista({"UG", "BALCO", "DESALD"})},
        {"RO", "2021", 1, "S",
         " CONDIA_TCE.UG,CONDIA_TCE.BALCO, " + ISF + " AS ISF,  CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, "
         "CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONRO,  CONDIA_TCE.CODRE"},
        {"RO", "2023", 18, "A", antes()},
        {"RO", "2024", 18, "A",
         lista({"UG", "BALCO", "NDOC", "ANO_DOC", "FONGRUPO", "FONCODIGO", "FONINDUSO", "FONRO", "DATA_XML"})},
        {"RO", "2024", 0, "G", antes()},
        {"RO", "2024", 1, "G",
         " CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONINDUSO, "
         "CONDIA_TCE.FONRO"},
        {"RO", "2024", 25, "A", antes()},
        {"RO", "2025", 25, "A",
         lista({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "PROCESSO", "ANO_CONV", "NUMCONV", "DTREF"})},
        {"RO", "2024", 28, "S", antes()},
        {"RO", "2024", 10, "S", antes()},
        {"RO", "2024", 44, "A", antes()},
        // RR.
        {"RR", "2018", 1, "A", lista({"UG", "BALCO", "FONGRUPO", "ISF"})},
        {"RR", "2019", 1, "A", lista({"UG", "BALCO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "ISF"})},
        {"RR", "2018", 1, "G",
         "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CAST(COALESCE(NULLIF(FONGRUPO.FONGRUPOTCE, ''), NULLIF(FONGRUPO.FONGRUPO, "
         "''), 0) AS INTEGER), " + ISF + " "},
        {"RR", "2019", 2, "A",
         lista({"UG", "FONINDUSO", "FONGRUPO", "FONCODIGO", "BALCO", "BANCO", "AGENCIA", "DVAGENCIA", "CONTA_XML",
                "DVCONTA_XML", "CONTA_TIPO", "ISF"})},
        {"RR", "2019", 15, "S",
         "CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.CODLO, CONDIA_TCE.UO, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, "
         "CONDIA_TCE.DATA_XML, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, CONDIA_TCE.DVAGENCIA, CONDIA_TCE.FORN_IDENT, "
         "CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, CONDIA_TCE.CONTA_XML, "
         "CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.CONTA_TIPO, CONDIA_TCE.ORDPGSEQ, CONDIA_TCE.NDOC_TIPO "},
        {"RR", "2019", 15, "G",
         "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.UO, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, "
         "CONDIA_TCE.DATA_XML, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, CONDIA_TCE.DVAGENCIA, CONDIA_TCE.FORN_IDENT, "
         "CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONINDUSO, CONDIA_TCE.CONTA_XML, "
         "CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.CONTA_TIPO, CONDIA_TCE.ORDPGSEQ, CONDIA_TCE.NDOC_TIPO "},
        {"RR", "2019", 0, "G", antes()},
        {"RR", "2019", 0, "A", lista({"UG", "BALCO"})},
        {"RR", "2019", 22, "S", antes()},
        // BA: two tables with their own type numbers.
        {"BA", "2015", 0, "A", lista({"UG", "BALCO", "ISF"})},
        {"BA", "2016", 0, "A", antes()},
        {"BA", "2016", 1, "A", lista({"UG", "BALCO", "ISF"})},
        {"BA", "2016", 8, "A", lista({"UG", "BALCO", "CODLO", "UO", "UE", "NDOC", "ANO_DOC"})},
        {"BA", "2015", 26, "A", antes()},
        {"BA", "2020", 12, "S", antes()},
        {"BA", "2015", 3, "G", antes()},
        {"BA", "2013", 8, "S",
         "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CDCATEC, CONDIA_TCE.CODLO, CONDIA_TCE.UO, CONDIA_TCE.UE, "
         "CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO,CONDIA_TCE.CDPROGRAMA,CONDIA_TCE.CDPROJATIV,CONDIA_TCE.FONGRUPO,"
         "CONDIA_TCE.VINGRUPO,CONDIA_TCE.VINCODIGO,CONDIA_TCE.DATA_XML "},
        {"BA", "2015", 34, "S",
         ugBalco + ", CONDIA_TCE.FONGRUPO,CONDIA_TCE.VINGRUPO,CONDIA_TCE.VINCODIGO,CONDIA_TCE.ORGAOCONCESSOR,"
                   "CONDIA_TCE.ORGAORECEBEDOR,CONDIA_TCE.MES,CONDIA_TCE.ANO_DOC,CONDIA_TCE.CODCONTRIBUICAO "},
        {"BA", "2016", 9, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.ISF"},
    };
    // MG rows before 2023 pass F22 and the others pass F23. Comparing the years as text works
    // because they have four digits, so \"2022\" sorts before \"2023\". The MG rows now in the
    // table for 2020 to 2022 expect no fund-source text, so the choice does not show in them; a
    // new row for those years that does expect one has to be written with F22.
    for (const Caso& c : casos)
        EXPECT_EQ(pede(c.uf, c.ano, c.tipo, c.modo, QLatin1String(c.uf) == QLatin1String("MG") && QString::fromLatin1(c.ano) < QStringLiteral("2023") ? F22 : F23),
                  c.esperado)
            << c.uf << " " << c.ano << " " << c.tipo << " " << c.modo;
}

// Covers long name lists by their length, which catches a dropped or added field but not a renamed
// or moved one. Some rows tie in with the tables above: PR type 9 has 22 names, the same list
// written out there, and BA type 8 in 2013 has 14, as many as the columns of its select list.
// Others mark a change of band, such as RR type 12 growing from 17 names in 2018 to 22 in 2019.
TEST(ContaCorrente, TamanhoDasListasDeCampos)
{
    const struct {
        const char* uf;
        const char* ano;
        int tipo;
        const char* modo;
        // Compared with the size of the answer read as a string list. An answer in the form of one
        // text would count as a single name, so a request that yields SQL instead of names cannot
        // meet these numbers.
        int nomes;
    } casos[] = {
        {"PA", "2024", 8, "A", 24}, {"MT", "2016", 66, "A", 18}, {"MT", "2016", 81, "A", 18},
        {"MT", "2016", 40, "A", 20}, {"MT", "2016", 70, "A", 20}, {"SP", "2013", 8, "A", 14},
        {"SP", "2014", 8, "A", 17}, {"SP", "2020", 22, "A", 7}, {"SP", "2021", 24, "A", 11},
        {"SP", "2019", 30, "A", 3}, {"SP", "2020", 30, "A", 5}, {"RR", "2018", 12, "A", 17},
        {"RR", "2019", 12, "A", 22}, {"BA", "2013", 8, "A", 14}, {"BA", "2014", 8, "A", 16},
        {"PR", "2024", 9, "A", 22},
    };
    for (const auto& c : casos)
        EXPECT_EQ(pede(c.uf, c.ano, c.tipo, c.modo).toStringList().size(), c.nomes) << c.uf << c.ano << c.tipo;
    // The SP table serves GO, its 2014 row of type 8 names CA_COMPLETO before VINCODIGO.
    const QStringList oito = pede("GO", "2014", 8, "A").toStringList();
    // Requires the two names to be neighbours in this order, not just both present. If neither
    // were in the list, the left side would be -1 + 1 = 0 against -1, so the check cannot pass on
    // two missing names.
    EXPECT_EQ(oito.indexOf("CA_COMPLETO") + 1, oito.indexOf("VINCODIGO"));
}

// Where the rules read the exercise as a number, a text that is not one
// raises the conversion error, each builder at its own point.
TEST(ContaCorrente, ExercicioQueNaoENumero)
{
    // Rows without a year never read it.
    EXPECT_EQ(pede("PB", "20x1", 0, "G"), QVariant("'Sem conta corrente'"));
    // The same type reads the year for its key but not for its field names, as the next line
    // shows. Whether a bad year raises therefore depends on the mode as well as the type, and
    // moving the conversion to the top of the PB rules would break the two requests here that must
    // succeed.
    EXPECT_THROW(pede("PB", "20x1", 3, "G"), ConversionError);
    EXPECT_NO_THROW(pede("PB", "20x1", 3, "A"));
    EXPECT_NO_THROW(pede("PE", "20X1", 6, "G"));
    // The field names of this type change between 2020 and 2021, from VINGRUPO and VINCODIGO to
    // FONRO, so the year is needed even for \"A\". The type 6 key above needs none.
    EXPECT_THROW(pede("PE", "20X1", 2, "A"), ConversionError);
    // RJ has no bands, so its year is not converted. MT is not in this test, but the table above
    // has it answering type 3 for \"20x5\" as it does for 2016, because it compares the year as
    // text.
    EXPECT_NO_THROW(pede("RJ", "20x5", 1, "S"));
    // Those that choose a table by the year read it on every request.
    for (const char* uf : {"MG", "MS", "AM", "RO", "BA"})
        EXPECT_THROW(pede(uf, "2O24", 44, "X"), ConversionError) << uf;
    // The standard plan reads it for its banded types only, before writing.
    EXPECT_NO_THROW(pede("SP", "x", 1, "A"));
    // Calls GetContaCorrente directly, since pede would lose its variable when the error is thrown
    // and the state left behind could not be checked.
    QVariant v = antes();
    EXPECT_THROW(GetContaCorrente(regras("SP", "x"), 2, "G", v), ConversionError);
    // The conversion comes before the first write, so a caller that catches the error still has
    // its earlier value.
    EXPECT_EQ(v, antes());
    // RR writes its answer up to 2018 first, and it stays.
    v = antes();
    // Here the order is the reverse: the text is assigned first and the year is converted
    // afterwards, to decide whether a later text should replace it. A caller that catches the
    // error finds a new answer in its variable and not the value it had before.
    EXPECT_THROW(GetContaCorrente(regras("RR", "x"), 5, "S", v), ConversionError);
    // The fund group in this text takes FONGRUPOTCE, falls back to FONGRUPO when that is null or
    // empty, and ends at 0 when both are. For an empty FONGRUPOTCE and FONGRUPO '500' the cast
    // gives 500.
    EXPECT_EQ(v.toString(),
              "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, CAST(COALESCE(NULLIF(FONGRUPO.FONGRUPOTCE, ''), "
              "NULLIF(FONGRUPO.FONGRUPO, ''), 0) AS INTEGER) AS FONGRUPO ");
    // Type 9 \"S\" has no year-dependent part in RR, so the same bad year goes unnoticed.
    EXPECT_NO_THROW(pede("RR", "x", 9, "S"));
    // PI writes the field names of type 2 and then reads the year.
    v = antes();
    // The 13 names counted below are in the variable although the call ended in an error, which
    // shows that the list is written before the conversion. Reading the year earlier would leave
    // antes() there and fail the count.
    EXPECT_THROW(GetContaCorrente(regras("PI", "x"), 2, "A", v), ConversionError);
    EXPECT_EQ(v.toStringList().size(), 13);
    EXPECT_NO_THROW(pede("PI", "x", 3, "S"));
    // \"X\" is not a mode that PI answers, and the error still comes: for type 15 the year is
    // converted before the mode is looked at. Type 3 above shows that other PI types do not
    // convert it at all.
    EXPECT_THROW(pede("PI", "x", 15, "X"), ConversionError);
}

// A caller that asks type after type keeps the last answer where a type
// has none, as the accounting-entries file does.
TEST(ContaCorrente, VariavelDoChamadorGuardaAUltimaResposta)
{
    // One set of rules serves the whole sequence, as with a caller that walks the types of a
    // single state and year.
    const RegrasPCASP pr = regras("PR", "2024");
    // Starts without a value and is deliberately not reset between calls, unlike the variable in
    // pede. A caller that needs to know whether a type had an answer must preset it before each
    // request.
    QVariant chave;
    GetContaCorrente(pr, 0, "G", chave);
    const QVariant tipo0 = chave;
    GetContaCorrente(pr, 1, "G", chave);
    // PR has no key for types 1 and 2, so after both calls the variable must still hold the key of
    // type 0. Clearing it at the start of GetContaCorrente, as a tidy-up might do, would break
    // this.
    GetContaCorrente(pr, 2, "G", chave);
    EXPECT_EQ(chave, tipo0);
    GetContaCorrente(pr, 3, "G", chave);
    // Type 3 has a key of its own and replaces the old one. Without this check the test would also
    // pass if calls after the first no longer wrote anything.
    EXPECT_NE(chave, tipo0);
}
