#include "PlanoFixture.h"
#include "shell/pcasp/TPCASP.h"

#include <gtest/gtest.h>

namespace {

void semeia()
{
    ExerciseFixture& f = planoFx();
    // Entities: open; journal closed; started after the first day; closed
    // before it.
    f.exec("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (41, 'ABERTA')");
    f.exec("INSERT INTO TABEMPRESA (EMPRESA, NOME, ABERTURA_DIARIO) VALUES (42, 'FECHADA', 'N')");
    f.exec("INSERT INTO TABEMPRESA (EMPRESA, NOME, DATA_INICIO) VALUES (43, 'NOVA', '2026-02-01')");
    f.exec("INSERT INTO TABEMPRESA (EMPRESA, NOME, DATA_EXT) VALUES (44, 'EXTINTA', '2025-12-31')");
    // A regular commitment of March for 41, an extra-budget one for 45.
    f.exec("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (4101, 41, 'N')");
    f.exec("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (4501, 45, 'S')");
    f.exec("INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM) VALUES (4101, 4101, '2026-03-05', 100)");
    f.exec("INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM) VALUES (4501, 4501, '2026-03-05', 100)");
    // Journal lines of 46 on the first day, of 47 on the second.
    f.exec("INSERT INTO DESCON (CONTA, EMPRESA) VALUES ('46-1', 46)");
    f.exec("INSERT INTO DESCON (CONTA, EMPRESA) VALUES ('47-1', 47)");
    f.exec("INSERT INTO DESCON_DETALHE (CONTA, CONTAD) VALUES ('46-1', '1')");
    f.exec("INSERT INTO DESCON_DETALHE (CONTA, CONTAD) VALUES ('47-1', '1')");
    f.exec("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI) VALUES (1, '46-1', '1', '2026-01-01', 5, 0)");
    f.exec("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI) VALUES (2, '47-1', '1', '2026-01-02', 0, 5)");
    // A liquidation of May (its commitment of February), a cancellation of
    // June and a revenue collection of July for 48.
    f.exec("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (4801, 48, 'N')");
    f.exec("INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM) VALUES (4801, 4801, '2026-02-10', 50)");
    f.exec("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES (4801, 1, '2026-05-10', 50)");
    f.exec("INSERT INTO DESALD (PK_DESALD, NLANC, FICHA, VALOR, DTLAN) VALUES (4801, 4801, 4801, 10, '2026-06-10')");
    f.exec("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA) VALUES (4801, 48, 'N')");
    f.exec("INSERT INTO RECALP (NLANC, FICHA, VALOR, DTLAN) VALUES (4801, 4801, 20, '2026-07-10')");
}

} // namespace

TEST(PossuiMovimento, EntidadeAbertaEMovimentoDoMes)
{
    semeia();
    auto r = objetoDoPlano("PB", "2026");
    const struct {
        int mes;
        const char* empresa;
        bool movimento;
    } casos[] = {
        {0, "", true},    {0, "41", true},  {0, "42", false}, {0, "43", false}, {0, "44", false},
        {0, "99", false}, {3, "41", true},  {3, "45", false}, {4, "41", false}, {3, "", true},
        {1, "46", false}, {1, "47", true},  {2, "48", true},  {5, "48", true},  {6, "48", true},
        {7, "48", true},  {8, "48", false}, {13, "41", false}, {14, "", false}, {15, "", false},
        {-1, "", false},  {3, "041", true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(r->PossuiMovimento(c.mes, QLatin1String(c.empresa)), c.movimento) << c.mes << " " << c.empresa;
    // The entity travels as a parameter: a quote in it cannot widen the
    // search, the engine refuses the text as an entity number.
    EXPECT_ANY_THROW(r->PossuiMovimento(3, "45' or '1'='1"));
}
