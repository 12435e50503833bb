/*
 * Checks the plan's SQL filters twice over: by the exact text they return, and by running that
 * text against the fixture's database. Rule objects are built per state and exercise through
 * objetoDoPlano or regras, while semeiaPlano puts the classification rows in first, since the
 * filters for expense codes depend on what TABCATEC holds. Those rows stay on the shared
 * connection, so a row added for one test can change what another expects.
 */
#include "PlanoFixture.h"
#include "pcasp/FiltrosPlano.h"
#include "platform/services/Errors.h"
#include "shell/pcasp/TPCASP.h"

#include <gtest/gtest.h>

namespace {

void semeiaPlano()
{
    static bool feito = false;
    // Several tests need these rows on one shared connection and may run alone or together, so
    // each calls this and only the first call inserts. Repeating the inserts would upset the count
    // of one in the last test.
    if (feito)
        return;
    feito = true;
    Connection& p = planoFx().pcasp();
    const struct {
        const char* catec;
        const char* ano;
        const char* tipo;
    } linhas[] = {
        {"3.3.90.30.00", "2026", "A"}, {"3.3.90.39.00", "2026", "A"}, {"3.3.90.39.00", "2026", "S"},
        {"3.1.90.94.00", "2026", "A"}, {"3.3.20.01.01", "2021", "A"}, {"3.3.20.01.01", "2020", "A"},
        {"9.9.99.99.99", "2021", "A"}, {"4.4.90.51.00", "2021", "A"},
    };
    for (const auto& l : linhas) {
        // The table holds the code twice: whole without dots, and by level. 3.3.90.30.00 becomes
        // 33903000 plus 3, 3, 90, 30 and 00. A code with fewer than five parts would index past
        // the end of the list.
        const QStringList partes = QString::fromLatin1(l.catec).split(u'.');
        p.execute("INSERT INTO TABCATEC (CATEC, UF, ANO, TIPO, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO) "
                  "VALUES (:C, 'ZZ', :A, :T, :C1, :C2, :C3, :C4, :C5)",
                  {{"C", QString::fromLatin1(l.catec).remove(u'.')}, {"A", l.ano}, {"T", l.tipo},
                   {"C1", partes[0]}, {"C2", partes[1]}, {"C3", partes[2]}, {"C4", partes[3]}, {"C5", partes[4]}});
    }
    p.execute("INSERT INTO ARQ_AUX (NOMEARQ, CODIGO, DADOS) VALUES ('ANEXO', 1, :D)", {{"D", QByteArray("<anexo/>")}});
}

// The condition selects rows of the plan's classification table.
int classificacoes(const QString& condicao)
{
    // The text goes in after WHERE as it stands, so an empty filter would make the statement fail.
    return static_cast<int>(planoFx().pcasp().scalar("SELECT COUNT(*) FROM TABCATEC WHERE " + condicao).asInt());
}

} // namespace

TEST(FiltrosPlano, ArquivoAuxiliar)
{
    semeiaPlano();
    auto r = objetoDoPlano("PB", "2026");
    EXPECT_EQ(r->CarregaArqAux("anexo").toByteArray(), QByteArray("<anexo/>"));
    EXPECT_FALSE(r->CarregaArqAux("nenhum").isValid());
    // The name travels as a parameter: a quote in it finds nothing.
    EXPECT_FALSE(r->CarregaArqAux("anexo' or '1'='1").isValid());
}

TEST(FiltrosPlano, RecursoProprioPorEstado)
{
    const struct {
        const char* uf;
        const char* esperado;
    } casos[] = {
        {"PB", " ( CAST(F.FONCODIGO AS INTEGER) IN (00,001,111) ) "},
        {"RO", " ( CAST(F.FONCODIGO AS INTEGER) IN (00,01) ) "},
        {"PA", " ( CAST(F.FONGRUPO AS INTEGER) IN (1,3) ) "},
        {"MG", " ( CAST(F.VINGRUPO AS INTEGER) IN (000,001) ) "},
        {"SP", " ( CAST(F.FONGRUPO AS INTEGER) IN (1,4,91,94) ) "},
        {"GO", " ((CAST(F.FONCODIGO AS INTEGER) IN (0,5,16,17,89)) OR  (CAST(F.FONCODIGO AS INTEGER) IN "
               "(90,91,92,93) AND F.VINGRUPO IN ('024','028','032'))) "},
        {"SC", ""},
    };
    for (const auto& c : casos) {
        const QString filtro = GetFiltroRecursoProprio(regras(QLatin1String(c.uf), "2026"), "F");
        EXPECT_EQ(filtro, QLatin1String(c.esperado)) << c.uf;
        // For SC the filter is empty, which would leave WHERE without a condition, so the run is
        // skipped.
        if (!filtro.isEmpty()) {
            EXPECT_NO_THROW(linhas("SELECT 1 FROM CONDIA_TCE F WHERE " + filtro)) << c.uf;
        }
    }
    // Only a plain name reaches the SQL as the alias.
    EXPECT_THROW(GetFiltroRecursoProprio(regras("PB", "2026"), "F.X) OR (1=1"), AppError);
}

TEST(FiltrosPlano, ClassificacaoValida)
{
    semeiaPlano();
    auto r = objetoDoPlano("PB", "2026");
    // Only the analytic row 3.3.90.30.00 exists.
    EXPECT_FALSE(r->CatecValida("3.3.90.30", true));
    EXPECT_TRUE(r->CatecValida("3.3.90.30.00", true));
    EXPECT_TRUE(r->CatecValida("3.3.90.30.00", false));
    // This code has both an A and an S row in 2026 and still counts as valid.
    EXPECT_TRUE(r->CatecValida("3.3.90.39.00", false));
    EXPECT_FALSE(r->CatecValida("3.3.90.31.00", false));
    // An exercise without a national table.
    EXPECT_FALSE(objetoDoPlano("PB", "2019")->CatecValida("3.3.90.30.00", false));
}

TEST(FiltrosPlano, FiltroDaClassificacaoDeDespesa)
{
    semeiaPlano();
    auto pb2026 = objetoDoPlano("PB", "2026");
    auto pb2021 = objetoDoPlano("PB", "2021");
    // The code is shortened from the right until a prefix matches a row. In 2026, 3.3.90.35.01 has
    // no 339035 row, so it falls back to 3390, which 33903000 meets; 3.3.71 falls to 33 and 3.2 to
    // 3. A code starting with 5 matches at no level and gets -1, which no seeded code starts with.
    const struct {
        std::shared_ptr<TPCASP> regras;
        const char* catec;
        const char* desdobro;
        const char* esperado;
    } casos[] = {
        {pb2026, "3.3.90.30.01", "", " TABCATEC.CATEC LIKE '339030%' "},
        {pb2026, "3.3.90.35.01", "", " TABCATEC.CATEC LIKE '3390%' "},
        {pb2026, "3.3.71.35.01", "", " TABCATEC.CATEC LIKE '33%' "},
        {pb2026, "3.2.71.35.01", "", " TABCATEC.CATEC LIKE '3%' "},
        {pb2026, "5.2.71.35.01", "", " TABCATEC.CATEC LIKE '-1%' "},
        // The regrouping of GO finds the group-1 row.
        {objetoDoPlano("GO", "2026"), "3.3.90.94.00", "", " TABCATEC.CATEC LIKE '319094%' "},
        // From 2021 the consortia transfers are also taken.
        {pb2021, "3.3.20.01.01", "",
         " (( TABCATEC.CATEC LIKE '332001%' ) OR (TABCATEC.CATEC LIKE '339098%') OR (TABCATEC.CATEC LIKE "
         "'339198%')) "},
        {pb2021, "3.3.20.01", "01",
         " (( TABCATEC.CATEC LIKE '332001%' ) OR (TABCATEC.CATEC LIKE '339098%') OR (TABCATEC.CATEC LIKE "
         "'339198%')) "},
        {objetoDoPlano("PB", "2020"), "3.3.20.01.01", "", " TABCATEC.CATEC LIKE '332001%' "},
        {pb2021, "7.1.00.00.00", "", " TABCATEC.CATEC LIKE '99999999%' "},
        // Only digits found in the table reach the text.
        {pb2021, "4.4'; delete from tabcatec; --", "", " TABCATEC.CATEC LIKE '44%' "},
    };
    for (const auto& c : casos) {
        const QString filtro = c.regras->GetFiltroCatecDespesa(QLatin1String(c.catec), QLatin1String(c.desdobro));
        EXPECT_EQ(filtro, QLatin1String(c.esperado)) << c.catec;
        EXPECT_NO_THROW(classificacoes(filtro)) << c.catec;
    }
    // The condition names no exercise, so it is counted over the rows of every seeded year; just
    // 33903000 begins with 339030.
    EXPECT_EQ(classificacoes(pb2026->GetFiltroCatecDespesa("3.3.90.30.01")), 1);
    EXPECT_EQ(objetoDoPlano("PB", "2019")->GetFiltroCatecDespesa("3.3.90.30.01"), QString());
}
