/*
 * Turns a plan state, a detail type and a mode into a list of field names or a fixed piece of SQL.
 * GetContaCorrente looks the state up in a map of builder functions; a state with no entry goes to
 * padraoSemRegras, which is not told the type. The PB and PR builders pass the question to a table
 * of their own, whose rows tie a type, and at times a band of years, to one text per mode. Map and
 * tables are filled on first use and are constant from then on.
 */
#include "pcasp/ContaCorrente.h"

#include "pcasp/ContaCorrenteEstados.h"
#include "pcasp/TabelaContaCorrente.h"

#include <map>

namespace {

using Construtor = bool (*)(const RegrasPCASP&, int, const QString&, QVariant&);

// The plan states with rules of their own; SP (the standard plan) and GO
// share one table.
const std::map<QString, Construtor>& construtores()
{
    // Keys are matched whole and with their case, so "pb" or an empty state finds nothing and gets
    // the default answer. A state added here loses that default for every type, even for those its
    // own table has no row for.
    static const std::map<QString, Construtor> m = {
        {QStringLiteral("AC"), GetContaCorrenteAC}, {QStringLiteral("AM"), GetContaCorrenteAM},
        {QStringLiteral("BA"), GetContaCorrenteBA}, {QStringLiteral("MT"), GetContaCorrenteMT},
        {QStringLiteral("MG"), GetContaCorrenteMG}, {QStringLiteral("MS"), GetContaCorrenteMS},
        {QStringLiteral("PA"), GetContaCorrentePA}, {QStringLiteral("PB"), GetContaCorrentePB},
        {QStringLiteral("PR"), GetContaCorrentePR}, {QStringLiteral("PE"), GetContaCorrentePE},
        {QStringLiteral("PI"), GetContaCorrentePI}, {QStringLiteral("RO"), GetContaCorrenteRO},
        {QStringLiteral("RR"), GetContaCorrenteRR}, {QStringLiteral("SE"), GetContaCorrenteSE},
        {QStringLiteral("SP"), GetContaCorrentePadrao}, {QStringLiteral("GO"), GetContaCorrentePadrao},
    };
    return m;
}

// Any other plan state: the entity, the account and the indicator, for
// every type.
void padraoSemRegras(const QString& modo, QVariant& r)
{
    // Any other mode, "GJ" for instance, leaves r as it came. The key is joined without
    // separators: UG '1', BALCO '111110100' and ISF 'F' give '1111110100F', and one null part
    // makes the whole key null. The alias stands in the select list alone, since a key is a bare
    // expression.
    if (modo == QLatin1String("A"))
        r = campos({"UG", "BALCO", "ISF"});
    else if (modo == QLatin1String("S"))
        r = QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, "
                           "CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF ");
    else if (modo == QLatin1String("G"))
        r = QStringLiteral("CONDIA_TCE.UG||CONDIA_TCE.BALCO||COALESCE(CONDIA_TCE.ISF, "
                           "CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)");
}

// PB's rows cover types 0 to 10. Type 4 from 2017 on also answers "J" and "GJ", which belong
// together: the "GJ" key reads RECEITA_CC, the alias that the "J" join creates, so a query cannot
// use the key without the join. A change to the "G" key of those years has to be made in this pair
// too.
const TabelaContaCorrente& tabelaPB()
{
    // The lambda fills a local t and returns it to initialise the static of the same name. This
    // runs once, on the first call, and other threads wait for it; the reference handed out stays
    // valid afterwards.
    static const TabelaContaCorrente t = [] {
        using namespace ContaCorrenteTextos;
                // CODLO is padded on the right: '12' becomes '1200000' and is cut to '12000'. A
                // null CODLO stays null through || and LEFT, and COALESCE then gives 'XXXXX', so
                // it does not turn the whole key null.
                const QString lotacao = QStringLiteral("COALESCE(LEFT(CONDIA_TCE.CODLO||'00000',5),'XXXXX')");
        TabelaContaCorrente t;
        t.linha(0)
            .A(campos({"UG", "BALCO"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO "))
            .G(QStringLiteral("'Sem conta corrente'"));
        t.linha(1)
            .A(campos({"UG", "BALCO", "ISF"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, ") + ISF + QStringLiteral(" AS ISF "))
            .G(ISF);
        // CODLO '12' with NDOC 345 gives '120000000345', five characters and seven. RIGHT keeps
        // the last seven, so a longer number loses its leading digits, and a null NDOC makes the
        // key null.
        t.linha(2)
            .A(campos({"UG", "BALCO", "CODLO", "NDOC", "ANO_DOC"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.CODLO, CONDIA_TCE.NDOC "))
            .G(lotacao + QStringLiteral("||RIGHT('0000000'||CONDIA_TCE.NDOC,7)"));
        t.linha(3)
            .A(campos({"UG", "BALCO", "VINGRUPO", "VINCODIGO"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO "));
        // Only the key of type 3 is banded; its names and select list hold for every year. The
        // older key puts '00' where VINCODIGO_TCE is null.
        t.linha(3, faixaDesde(2022)).G(QStringLiteral("CONDIA_TCE.FONCODIGO"));
        t.linha(3, faixaAte(2021)).G(QStringLiteral("COALESCE(VINCODIGO.VINCODIGO_TCE, '00')"));
        // Each mode has bands of its own: the names and select list of type 4 change at 2022, the
        // key at 2017. The year 2019 thus takes its names from the row below and its key from the
        // 2017 rows.
        t.linha(4, faixaDesde(2022))
            .A(campos({"UG", "BALCO", "CODRE", "FONCODIGO"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.CODRE, CONDIA_TCE.FONCODIGO"));
        t.linha(4, faixaAte(2021))
            .A(campos({"UG", "BALCO", "CODRE", "VINCODIGO_TCE"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.CODRE, VINCODIGO.VINCODIGO_TCE"));
        // Up to 2016 the key is the revenue code alone, without dots: '1112.04.31' gives
        // '11120431'.
        t.linha(4, faixaAte(2016)).G(QStringLiteral("REPLACE(CONDIA_TCE.CODRE,'.','') "));
        // The revenue code as the court knows it (a deduction's through its
        // court code, any other through the appropriation's), then the fund
        // code twice.
        t.linha(4, faixaDesde(2017))
            .G(QStringLiteral(
                "case  when CONDIA_TCE.CODRE like '95%' then (select first 1 "
                "left(replace(D.CODRE, '.', ''), 8) from RECORC_DEDUCOES D "
                "where D.COD_TCE = CONDIA_TCE.CODRE)                                         "
                "else coalesce((select first 1 RECDIS.COD_TCE from RECDIS "
                "inner join RECTAB on RECDIS.CODRE = RECTAB.CODRE "
                "where RECTAB.CODRENUMERO = CONDIA_TCE.CODRE), "
                "replace(left(CONDIA_TCE.CODRE, 8), '.', ''))      "
                "end || VINCODIGO.VINCODIGO_TCE || VINCODIGO.VINCODIGO_TCE"));
        // The same key over the revenue codes read once and joined ("J"),
        // for a query over many entries: the lookups above run for every
        // row and read RECTAB whole each time when CODRENUMERO has no
        // index. Where a code has several rows, the least court code
        // stands (the lookups above take whichever row comes first).
        // The lookups run once per distinct code of the entries (every code
        // of CONDIA_TCE, the null one included), and that small set is
        // joined to the rows by an inner join on the code, null matching
        // null: the engine hashes it, where an outer join to a grouped
        // derived table is computed again for every row (the first joined
        // form took as long as the lookups). Each row finds exactly one
        // code, so no entry is lost or doubled.
        t.linha(4, faixaDesde(2017))
            .modo(QStringLiteral("J"),
                  QStringLiteral("INNER JOIN (SELECT CODIGOS_CC.CODRE, RECEITA_TCE.COD_TCE, "
                                 "DEDUCAO_TCE.CODRE AS DEDUCAO FROM (SELECT DISTINCT CONDIA_TCE.CODRE FROM CONDIA_TCE) "
                                 "CODIGOS_CC LEFT JOIN (SELECT RECTAB.CODRENUMERO, MIN(RECDIS.COD_TCE) AS COD_TCE "
                                 "FROM RECDIS INNER JOIN RECTAB ON RECDIS.CODRE = RECTAB.CODRE "
                                 "GROUP BY RECTAB.CODRENUMERO) RECEITA_TCE "
                                 "ON RECEITA_TCE.CODRENUMERO = CODIGOS_CC.CODRE "
                                 "LEFT JOIN (SELECT D.COD_TCE, MIN(LEFT(REPLACE(D.CODRE, '.', ''), 8)) AS CODRE "
                                 "FROM RECORC_DEDUCOES D GROUP BY D.COD_TCE) DEDUCAO_TCE "
                                 "ON DEDUCAO_TCE.COD_TCE = CODIGOS_CC.CODRE) RECEITA_CC "
                                 "ON RECEITA_CC.CODRE IS NOT DISTINCT FROM CONDIA_TCE.CODRE "))
            .modo(QStringLiteral("GJ"),
                  QStringLiteral("case when CONDIA_TCE.CODRE like '95%' then RECEITA_CC.DEDUCAO "
                                 "else coalesce(RECEITA_CC.COD_TCE, replace(left(CONDIA_TCE.CODRE, 8), '.', '')) "
                                 "end || VINCODIGO.VINCODIGO_TCE || VINCODIGO.VINCODIGO_TCE"));
        t.linha(5)
            .A(campos({"UG", "BALCO", "CONTA", "ISF"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.CONTA,") + ISF + QStringLiteral(" AS ISF "));
        // Here the account keeps its dash within the thirteen places: '98765-4' becomes
        // '00000098765-4'. The 2017 row takes the dash out first and gives '0000000987654'.
        t.linha(5, faixaAte(2016))
            .G(QStringLiteral("RIGHT('0000000000000'||CONDIA_TCE.CONTA,13)||") + ISF + u' ');
        // BANCO '001', AGENCIA '1234-5', CONTA '98765-4', BALCO_TCE '111115001' and ISF 'F' give
        // '001', '012345', '0000000987654', '3' and 'F', run together. A BALCO_TCE outside the
        // list, null included, counts as 1. The key reads DESCON and DESCON_DETALHE, so the query
        // must bring both in.
        t.linha(5, faixaDesde(2017))
            .G(QStringLiteral("DESCON.BANCO||RIGHT('000000'||replace(DESCON.AGENCIA, '-', ''),6)||"
                              "RIGHT('0000000000000'||replace(CONDIA_TCE.CONTA, '-', ''),13)||"
                              "CASE DESCON_DETALHE.BALCO_TCE WHEN '111115000' THEN 2 WHEN '111115001' THEN 3 "
                              "WHEN '111115002' THEN 4 WHEN '111115003' THEN 5 WHEN '111115004' THEN 6 "
                              "WHEN '111115099' THEN 7 ELSE 1 END|| ")
               + ISF + u' ');
        // Both keys of type 6 start with this text, which ends in || and so needs something after
        // it. CODLO '02001', function 4, subfunction 122, programme 12 and project 2003 give
        // '020010412200122003'.
        const QString programatica = lotacao
            + QStringLiteral("||RIGHT('00'||CONDIA_TCE.CDFUNCAO,2)||RIGHT('000'||CONDIA_TCE.CDSUBFUNCAO,3)"
                             "||RIGHT('0000'||CONDIA_TCE.CDPROGRAMA,4)||RIGHT('0000'||CONDIA_TCE.CDPROJATIV,4)||");
        t.linha(6)
            .A(campos({"UG", "BALCO", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "CDCATEC",
                       "VINCODIGO_TCE"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.CODLO, CONDIA_TCE.CDFUNCAO, "
                              "CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, "
                              "CONDIA_TCE.CDCATEC, VINCODIGO.VINCODIGO_TCE "));
        // The REPLACE opened before programatica closes after CDCATEC, so dots leave the whole
        // run. The category goes in at full length: '3.3.90.30.00' ends as '33903000'.
        t.linha(6, faixaAte(2016))
            .G(QStringLiteral("REPLACE(") + programatica + QStringLiteral("CONDIA_TCE.CDCATEC,'.','') "));
        t.linha(6, faixaDesde(2017))
            .G(QStringLiteral("REPLACE(") + programatica
               + QStringLiteral("LEFT(CONDIA_TCE.CDCATEC,9),'.','')||VINCODIGO.VINCODIGO_TCE"));
        // A null FORN_IDENT gives fourteen zeros instead of a null key; a shorter one is filled on
        // the left, '12345678901' becoming '00012345678901'.
        t.linha(7)
            .A(campos({"UG", "BALCO", "FORN_IDENT", "ISF"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.FORN_IDENT,") + ISF
               + QStringLiteral(" AS ISF "))
            .G(QStringLiteral("COALESCE(RIGHT('00000000000000'||CONDIA_TCE.FORN_IDENT,14), '00000000000000')||")
               + ISF + u' ');
        // ANO_DOC 2023, CODLO '12', NDOC 345, NUMLIQ 2 and ISF 'P' give
        // '20231200000003450000002P'.
        t.linha(8)
            .A(campos({"UG", "BALCO", "CODLO", "NDOC", "NUMLIQ", "ISF"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.CODLO, CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC, "
                              "CONDIA_TCE.NUMLIQ,")
               + ISF + QStringLiteral(" AS ISF "))
            .G(QStringLiteral("CONDIA_TCE.ANO_DOC||") + lotacao
               + QStringLiteral("||RIGHT('0000000'||CONDIA_TCE.NDOC,7)||RIGHT('0000000'||CONDIA_TCE.NUMLIQ,7)||")
               + ISF);
        // CODLO is padded on the left here, unlike in lotacao: '12' gives '00012', not '12000'.
        // NDOC keeps its own length, so the width of the key varies.
        t.linha(9)
            .A(campos({"UG", "BALCO", "CODLO", "NDOC", "ANO_DOC"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.CODLO,CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC "))
            .G(QStringLiteral("COALESCE(RIGHT('00000'||CONDIA_TCE.CODLO,5),'XXXXX')||CONDIA_TCE.NDOC||"
                              "CONDIA_TCE.ANO_DOC "));
        t.linha(10)
            .A(campos({"UG", "BALCO", "CDPROGRAMA", "CDPROJATIV", "EXERC_COMPET"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.CDPROGRAMA,CONDIA_TCE.CDPROJATIV, "
                              "CONDIA_TCE.EXERC_COMPET"))
            .G(QStringLiteral("CONDIA_TCE.EXERC_COMPET||CONDIA_TCE.CDPROGRAMA||CONDIA_TCE.CDPROJATIV "));
        return t;
    }();
    return t;
}

// PR has rows for types 0, 2, 3, 9, 14 and 15, none banded by year. Only types 0 and 3 have a key;
// mode "G" of the others, like a type without a row, leaves Resultado as it was.
const TabelaContaCorrente& tabelaPR()
{
    static const TabelaContaCorrente t = [] {
        using namespace ContaCorrenteTextos;
                TabelaContaCorrente t;
        // Its keys are column lists, like its select lists.
        t.linha(0)
            .A(campos({"UG", "BALCO", "ISF"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO, ") + ISF
               + QStringLiteral(" AS ISF "))
            .G(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO, ") + ISF);
        t.linha(2)
            .A(campos({"UG", "BALCO", "BANCO", "AGENCIA", "CONTA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML",
                       "FONGRUPO", "VINGRUPO", "VINCODIGO"}))
            .S(selecao(QString(), {"UG", "BALCO", "BANCO", "AGENCIA", "CONTA", "DVAGENCIA", "CONTA_XML",
                                   "DVCONTA_XML", "FONGRUPO", "VINGRUPO", "VINCODIGO"},
                       ""));
        t.linha(3)
            .A(campos({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "VINGRUPO", "VINCODIGO", "ISF"}))
            .S(QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, "
                              "CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO, ")
               + ISF + QStringLiteral(" AS ISF"))
            .G(QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, "
                              "CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO, ")
               + ISF);
        t.linha(9)
            .A(campos({"UG", "BALCO", "CDCATEC", "CODLO", "UO", "UE", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                       "CDPROJATIV", "FONGRUPO", "VINGRUPO", "VINCODIGO", "DATA_XML", "ANO_DOC", "NDOC", "TPEM_NDOC",
                       "LICIT", "NUMLIC", "REGIMEDESPESA", "FORN_TIPO", "FORN_IDENT"}))
            .S(QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CDCATEC,CONDIA_TCE.CODLO,CONDIA_TCE.UO,"
                              "CONDIA_TCE.UE,CONDIA_TCE.CDFUNCAO,CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.CDPROGRAMA,"
                              "CONDIA_TCE.CDPROJATIV,CONDIA_TCE.FONGRUPO,CONDIA_TCE.VINGRUPO,CONDIA_TCE.VINCODIGO,"
                              "CONDIA_TCE.DATA_XML, CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC,CONDIA_TCE.TPEM_NDOC, "
                              "CONDIA_TCE.LICIT,CONDIA_TCE.NUMLIC,CONDIA_TCE.REGIMEDESPESA,CONDIA_TCE.FORN_TIPO,"
                              "CONDIA_TCE.FORN_IDENT "));
        t.linha(14)
            .A(campos({"UG", "BALCO", "UO", "UE", "DATA_XML", "ANO_DOC", "NDOC"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.UO,CONDIA_TCE.UE,CONDIA_TCE.DATA_XML,"
                              "CONDIA_TCE.ANO_DOC,CONDIA_TCE.NDOC "));
        t.linha(15)
            .A(campos({"UG", "BALCO", "CODLO", "UO", "UE", "DATA_XML", "ANO_DOC", "NDOC"}))
            .S(QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.CODLO,CONDIA_TCE.UO,CONDIA_TCE.UE,"
                              "CONDIA_TCE.DATA_XML,CONDIA_TCE.ANO_DOC,CONDIA_TCE.NDOC "));
        return t;
    }();
    return t;
}

} // namespace

bool GetContaCorrentePB(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado)
{
    return tabelaPB().responde(r, Tipo, Modo, Resultado);
}

bool GetContaCorrentePR(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado)
{
    return tabelaPR().responde(r, Tipo, Modo, Resultado);
}

// The builder's bool is dropped, so a caller sees that there was no answer only by finding
// Resultado unchanged, and has to clear it beforehand to tell. The default does not fill in for a
// state that has a builder: type 1 under PR leaves Resultado alone, while under a state outside
// the map it gives UG, BALCO and ISF.
void GetContaCorrente(const RegrasPCASP& regras, int Tipo, const QString& Modo, QVariant& Resultado)
{
    const auto& m = construtores();
    const auto it = m.find(regras.UF_PLANO);
    if (it != m.end())
        it->second(regras, Tipo, Modo, Resultado);
    else
        padraoSemRegras(Modo, Resultado);
}
