/*
 * Checks the SQL fragments that GetComplementosMSC and GetComplementosMSCPorTipo write for a
 * balances query: the select list (mode S), the joins (L) and the grouping (G). The first three
 * tests compare the text by exercise year, type, state and level count, and use the value of
 * antes() as a marker for an argument that was left untouched. The last test seeds rows, splices
 * the three fragments into one query and runs it, so that fragments which read well but do not fit
 * together also fail. Its seed has to be in place before any of those queries run.
 */
#include "PlanoFixture.h"
#include "pcasp/ComplementosMSC.h"
#include "platform/services/Errors.h"

#include <gtest/gtest.h>

namespace {

// Balances starting with 1 or 2 give '1' when the indicator is 'F' and '2' for anything else, a
// null indicator included; other balances give null. The row's own isf wins over the one joined as
// X.
const QString FP = "case when (a.balco like '1%' or a.balco like '2%') then (case coalesce(a.isf, "
                   "X.IDENTIFICADOR_SUP_FINAN) when 'F' then '1' else '2' end) else null end";
// The ELSE repeats the code of type 1, so a type such as 3, or a null one when the join finds no
// entity, still yields '10131'.
const QString POT = "CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN C.TIPO = 8 THEN '10132' "
                    "ELSE '10131' END";
// Takes characters 5 to 8 of FONRO: 15001001 gives '1001'. A null FONRO becomes '00000000', whose
// '0000' casts to 0 and ends as NULL. The empty-text branch has to come first, because a shorter
// FONRO leaves '' and casting that to INTEGER would fail.
const QString CO = "CASE   WHEN CAST(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4) AS varchar(4)) = '' THEN "
                   "NULL   WHEN CAST(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4) AS INTEGER) = 0 THEN NULL   "
                   "ELSE SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4) END";
const QString JC = " LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG ";
// Refers to alias D, so it can run only behind a join that defines D.
const QString JRE = " LEFT JOIN RECTAB RE ON RE.CODRE = D.CODRE_ORIGEM ";

// The argument is taken by value, written through the call's reference and returned, so one
// expression shows what became of it. A result equal to antes() means nothing was written.
QVariant msc(const RegrasPCASP& r, int tipo, const char* modo, QVariant v = antes())
{
    GetComplementosMSC(r, tipo, QLatin1String(modo), v);
    return v;
}

QVariant porTipo(const char* ano, int tipo, const char* modo)
{
    QVariant v = antes();
    GetComplementosMSCPorTipo(regras("PB", QLatin1String(ano)), tipo, QLatin1String(modo), v);
    return v;
}

// Without ufReceita, UF_RECEITA stays as regras() set it; passing it lets the revenue state differ
// from the entity's state.
RegrasPCASP comNiveis(const char* estado, const char* ano, int niveis, const char* ufReceita = nullptr)
{
    RegrasPCASP r = regras(QLatin1String(estado), QLatin1String(ano), QString(), niveis);
    if (ufReceita)
        r.UF_RECEITA = QLatin1String(ufReceita);
    return r;
}

} // namespace

TEST(ComplementosMSC, TextosPorFaixaDeExercicio)
{
    const RegrasPCASP r2018 = comNiveis("PB", "2018", 8), r2019 = comNiveis("PB", "2019", 8);
    const RegrasPCASP r2021 = comNiveis("PB", "2021", 8), r2023 = comNiveis("PB", "2023", 8);
    // Type 9 has no text in 2018 but does in 2019, so the year alone decides between untouched and
    // written.
    EXPECT_EQ(msc(r2018, 9, "S"), antes());
    EXPECT_EQ(msc(r2019, 9, "G"),
              QVariant(" ,C.CONTA_MATRIZ, E.CONTA_MATRIZ, A.FONTE_STN, A.CDCATEC_STN, CASE WHEN A.TIPO_MSC = 'ED' THEN "
                       "'1' WHEN A.TIPO_MSC = 'SD' THEN '2' END, A.ANO_DOC "));
    EXPECT_EQ(msc(r2019, 9, "L"), QVariant(" LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG LEFT JOIN TABFUNCAOSUBFUNCAO E "
                                           "ON E.FUNCAO = A.CDFUNCAO AND E.SUBFUNCAO = A.CDSUBFUNCAO "));
    EXPECT_EQ(msc(r2018, 1, "L"), QVariant(JC));
    // Type 0 expects an empty string rather than antes(): the type is known and simply adds
    // nothing. Type 10 below is out of range and leaves the argument alone.
    EXPECT_EQ(msc(r2023, 0, "S"), QVariant(QString("")));
    EXPECT_EQ(msc(r2023, 0, "L"), QVariant(QString("")));
    EXPECT_EQ(msc(r2023, 10, "S"), antes());
    EXPECT_EQ(msc(r2023, 3, "X"), antes());
    // Mode letters are case-sensitive: 's' is as unknown as 'X'.
    EXPECT_EQ(msc(r2023, 3, "s"), antes());
    // The years before 2018 and from 2022 share a band; the text is compared
    // whole, so " 2018" is not 2018.
    for (int tipo = 0; tipo <= 9; ++tipo)
        for (const char* modo : {"S", "G"})
            EXPECT_EQ(msc(comNiveis("PB", "2017", 8), tipo, modo), msc(r2023, tipo, modo)) << tipo << modo;
    EXPECT_EQ(msc(comNiveis("PB", " 2018", 8), 9, "S"), msc(r2023, 9, "S"));
    EXPECT_EQ(msc(r2021, 1, "S"), QVariant(" C.CONTA_MATRIZ AS PO, "));
    EXPECT_EQ(msc(r2023, 3, "G"), QVariant(" ,C.CONTA_MATRIZ, " + FP + " "));
    EXPECT_EQ(msc(r2021, 4, "S"), QVariant(" C.CONTA_MATRIZ AS PO, " + FP + " FP, A.FONTE_STN FR, "));
    EXPECT_EQ(msc(r2018, 8, "S"), QVariant(" C.CONTA_MATRIZ AS PO, " + FP + " FP, '0' AS DC, A.FONTE_STN AS FR, "));
    // The debt item of 2018 goes on with a comma, as every other item.
    EXPECT_EQ(msc(r2018, 3, "S"), QVariant(" C.CONTA_MATRIZ AS PO, " + FP + " FP, '0' DC, "));
    // JC ends in a space and the next piece starts with one, so one is chopped to match the single
    // space in the result.
    EXPECT_EQ(msc(r2018, 7, "L"), QVariant(JC.chopped(1) + " LEFT JOIN TABCATEC D ON D.CATEC = A.CDCATEC LEFT JOIN "
                                                           "TABFUNCAOSUBFUNCAO E ON E.FUNCAO = A.CDFUNCAO AND "
                                                           "E.SUBFUNCAO = A.CDSUBFUNCAO "));
}

TEST(ComplementosMSC, JuncaoDaNaturezaDaReceita)
{
    // PB's revenue table: deductions through their court code.
    EXPECT_EQ(msc(comNiveis("PB", "2019", 8), 6, "L"),
              QVariant(JC + "LEFT JOIN RECTAB D ON D.CODRENUMERO = (CASE WHEN A.CODRE LIKE '9%' AND A.CODRE NOT LIKE "
                            "'999%' THEN (SELECT FIRST 1 SUBSTRING(REPLACE(Z.CODRE, '.', '') FROM 1 FOR 8)||'00' FROM "
                            "RECORC_DEDUCOES Z WHERE Z.COD_TCE = A.CODRE) WHEN A.CODRE LIKE '999%' THEN A.CODRE ||'0' "
                            "ELSE substring(A.CODRE from 1 for 8)||'00' END) AND D.VALIDO = 'S' "));
    EXPECT_EQ(msc(comNiveis("SC", "2018", 10), 6, "L"),
              QVariant(JC + "LEFT JOIN RECTAB F ON F.CODRENUMERO = (substring(A.CODRE FROM 1 FOR 12)||'00') LEFT JOIN "
                            "RECTAB D ON D.CODRE = F.CODRE_ORIGEM "));
    // At nine levels the padded code is 12 characters wide in both states, but it is cut
    // differently: PA keeps 10 and adds '00', PB keeps 8 and adds '0000'.
    const QString pa = msc(comNiveis("PA", "2020", 9), 6, "L").toString();
    EXPECT_TRUE(pa.contains("ELSE substring(A.CODRE from 1 for 10)||'00' END")) << pa.toStdString();
    EXPECT_TRUE(pa.contains("F.CONTA_MATRIZ IS NOT NULL")) << pa.toStdString();
    const QString pb9 = msc(comNiveis("PB", "2020", 9), 6, "L").toString();
    EXPECT_TRUE(pb9.contains("ELSE substring(A.CODRE from 1 for 8)||'0000' END")) << pb9.toStdString();
    const QString ms = msc(comNiveis("MS", "2024", 10), 6, "L").toString();
    EXPECT_TRUE(ms.contains("substring(a.codre from 10 for 1) <> '' THEN substring(A.CODRE from 2 for 10)||'0000'"));
    EXPECT_TRUE(ms.endsWith(JRE));
    // Level 8 outside PB, from 2022: the numbered origin of the revenue code.
    const QString sp = msc(comNiveis("SP", "2024", 8, "SP"), 6, "L").toString();
    EXPECT_TRUE(sp.contains("WHEN A.CODRE LIKE '999%' THEN (SELECT (SELECT H.NUMERO FROM PEGA_NUMERO(Y.CODRE_ORIGEM) "
                            "H) FROM RECTAB Y WHERE Y.CODRENUMERO = A.CODRE)"));
    // A level count without a join: up to 2021 nothing, later the origin
    // join after what the caller had.
    EXPECT_EQ(msc(comNiveis("GO", "2020", 7), 6, "L"), antes());
    // The origin join is appended to the text passed in, not put in its place, so the caller's own
    // join must survive in front.
    EXPECT_EQ(msc(comNiveis("GO", "2024", 7), 6, "L", QString(" LEFT JOIN X ON 1=1")),
              QVariant(" LEFT JOIN X ON 1=1" + JRE));
}

TEST(ComplementosMSC, PorTipoDe2022EmDiante)
{
    for (int tipo = 0; tipo <= 9; ++tipo)
        EXPECT_EQ(porTipo("2021", tipo, "S"), antes()) << tipo;
    // In this function the fallback indicator comes from alias B instead of X. FP is copied first
    // because replace() changes the string it is called on.
    EXPECT_EQ(porTipo("2024", 2, "S"),
              QVariant(" " + POT + " AS PO, " + QString(FP).replace("X.IDENT", "B.IDENT") + " FP, "));
    // For the same type 2, 2025 adds the FR and CO columns that 2024 lacks.
    EXPECT_EQ(porTipo("2025", 2, "S"),
              QVariant(" " + POT + " AS PO, " + QString(FP).replace("X.IDENT", "B.IDENT")
                       + " FP, SUBSTRING(A.FONRO FROM 1 FOR 4) FR, " + CO + " AS CO, "));
    EXPECT_EQ(porTipo("2022", 7, "G"),
              QVariant(" ," + POT + ", A.CDFUNCAO, A.CDSUBFUNCAO, SUBSTRING(A.FONRO FROM 1 FOR 4), " + CO
                       + ", A.CDCATEC "));
    // Mode A yields a list of column names, not SQL text.
    EXPECT_EQ(porTipo("2022", 9, "A"),
              QVariant(QStringList{"UG", "BALCO", "CDCATEC", "CDFUNCAO", "CDSUBFUNCAO", "FONRO", "ANO_DOC", "NDOC"}));
    EXPECT_EQ(porTipo("2022", 0, "A"), QVariant(QStringList{"UG", "BALCO"}));
    EXPECT_EQ(porTipo("2022", 0, "G"), QVariant(QString("")));
    EXPECT_EQ(porTipo("2022", 5, "L"), QVariant(JC));
    EXPECT_EQ(porTipo("2022", 10, "S"), antes());
    EXPECT_EQ(porTipo("2022", -1, "S"), antes());
    // The year holds a letter O. Here it is converted to a number, so bad text throws, whereas
    // GetComplementosMSC compares it as text and falls into a band.
    EXPECT_THROW(porTipo("2O22", 1, "S"), ConversionError);
}

namespace {

// Seeds two balance rows that differ in SEQUENCIA and UG only, with entities of types 8 and 3, so
// that the two yield different PO codes.
void semeiaComplementos()
{
    ExerciseFixture& f = planoFx();
    f.exec("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CONTA_MATRIZ) VALUES (31, 'CAMARA', '8', '10132')");
    f.exec("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CONTA_MATRIZ) VALUES (32, 'FUNDO', '3', '10131')");
    f.exec("INSERT INTO CONPLA_TCE (BALCO, IDENTIFICADOR_SUP_FINAN, CONTA_MATRIZ) VALUES ('621310100', 'F', '62131')");
    // CODRENUMERO is what the eight-level PB join builds from the rows' CODRE: the 8 characters
    // '11125001' plus '00' give '1112500100'.
    f.exec("INSERT INTO RECTAB (CODRE, NOME, CODRENUMERO, VALIDO, CONTA_MATRIZ) VALUES ('1.1.1.2.50.0.1', 'IPTU', "
           "'1112500100', 'S', '11125001')");
    for (int i = 0; i < 2; ++i)
        f.exec("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, BALCO, CODRE, CDCATEC, CDFUNCAO, CDSUBFUNCAO, FONTE_STN, "
               "COMPFR_STN, CDCATEC_STN, TIPO_MSC, ANO_DOC, FONRO, NDOC, ISF) VALUES (:S, :U, '621310100', "
               "'11125001', '3.3.90.30.01', '12', '361', '1.500', '1001', '33903001', 'ED', '2024', 15001001, '8', 'F')",
               {{"S", 300 + i}, {"U", 31 + i}});
}

// The fragments are pasted in without separators. The select part must be empty or end in a comma,
// since COUNT(*) follows; the joins must start with a space, and the grouping with its own comma.
// CONPLA_TCE is joined as both X and B because the two functions use different aliases.
QString consultaComplementos(const QString& s, const QString& l, const QString& g)
{
    return "SELECT A.UG, A.BALCO," + s + " COUNT(*) AS N FROM CONDIA_TCE A LEFT JOIN CONPLA_TCE X ON X.BALCO = "
           "A.BALCO LEFT JOIN CONPLA_TCE B ON B.BALCO = A.BALCO" + l + " WHERE A.SEQUENCIA IN (300, 301) GROUP BY "
           "A.UG, A.BALCO" + g;
}

} // namespace

// The three fragments of every type, band and join variant run together in
// a balances query.
TEST(ComplementosMSC, RodamNumaConsultaDeSaldos)
{
    semeiaComplementos();
    const struct {
        const char* estado;
        const char* receita;
        int niveis;
    } variantes[] = {{"PB", "PB", 8}, {"SC", "SP", 8}, {"PA", "PA", 9}, {"BA", "BA", 10}, {"MS", "MS", 10},
                     {"RS", "RS", 11}, {"GO", "GO", 7}};
    for (const auto& v : variantes)
        for (const char* ano : {"2017", "2018", "2019", "2020", "2024"})
            for (int tipo = 0; tipo <= 9; ++tipo) {
                // Below eight levels the revenue-nature joins of type 6 are
                // not made (JuncaoDaNaturezaDaReceita): the caller's own.
                if (tipo == 6 && v.niveis == 7)
                    continue;
                const RegrasPCASP r = comNiveis(v.estado, ano, v.niveis, v.receita);
                // Starts from an empty string instead of antes(), because an untouched value goes
                // straight into the query and must add nothing, as with type 9 in 2018.
                const QVariant s = msc(r, tipo, "S", QString()), l = msc(r, tipo, "L", QString()),
                               g = msc(r, tipo, "G", QString());
                // Catching per combination records which state, year and type failed and lets the
                // loops go on; an escaping exception would end the test at the first bad query.
                try {
                    // Two rows, one for each UG: a join that matched several rows with different
                    // grouped values would split a group and raise the count.
                    EXPECT_EQ(linhas(consultaComplementos(s.toString(), l.toString(), g.toString())), 2);
                } catch (const std::exception& e) {
                    ADD_FAILURE() << v.estado << " " << ano << " " << tipo << ": " << e.what();
                }
            }
    for (const char* ano : {"2022", "2025"})
        for (int tipo = 0; tipo <= 9; ++tipo) {
            const QString s = porTipo(ano, tipo, "S").toString(), l = porTipo(ano, tipo, "L").toString(),
                          g = porTipo(ano, tipo, "G").toString();
            try {
                EXPECT_EQ(linhas(consultaComplementos(s, l, g)), 2);
            } catch (const std::exception& e) {
                ADD_FAILURE() << ano << " " << tipo << ": " << e.what();
            }
        }
    // The entity's kind gives the power and body code.
    Query q(planoFx().host(), consultaComplementos(porTipo("2022", 5, "S").toString(), porTipo("2022", 5, "L").toString(),
                                       porTipo("2022", 5, "G").toString())
                                  + " ORDER BY 1");
    // Sorting by the first column, UG, puts entity 31 before 32, which the checks below depend on.
    q.open();
    EXPECT_EQ(q.value("PO").asString(), "10132");
    // FONRO 15001001 splits into '1500' for FR and '1001' for CO.
    EXPECT_EQ(q.value("FR").asString(), "1500");
    EXPECT_EQ(q.value("CO").asString(), "1001");
    q.next();
    // Entity 32 has type 3, which has no branch of its own and takes the ELSE code.
    EXPECT_EQ(q.value("PO").asString(), "10131");
}
