/*
 * Checks the accounting-plan rules against real databases: seeded rows go in through the fixture,
 * a rules object is built over a provider holding the host and plan connections, and its answers
 * are compared with tables of expected values by state and year. The cases share one fixture, so a
 * case that adds a client row, changes the settings variable or swaps the builders must undo it
 * before it ends. The last groups of cases test the data provider and the code-parsing types
 * directly, without a rules object.
 */
#include "fixtures/ExerciseFixture.h"
#include "platform/db/DbError.h"
#include "platform/services/Errors.h"
#include "platform/dataset/ClientDataSet.h"
#include "pcasp/ConstrutoresPlano.h"
#include "shell/pcasp/PCASPConstrutores.h"
#include "shell/pcasp/TPCASP.h"
#include "shell/pcasp/TPCASPDataZOBE.h"

#include "platform/ini/IniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One exercise for the program, with the accounting-plan rows the cases read.
ExerciseFixture& fx()
{
    // Built on the first call and never deleted, so the fixture is still alive while the static
    // connections opened inside it are torn down at exit.
    static ExerciseFixture* f = [] {
        auto* e = new ExerciseFixture(2026);
        Connection& p = e->pcasp();
        // The flags are deliberately mixed. RS starts only in 2017, GO carries a lower-case flag,
        // and TO has no row, which gives the cases a late start, an inexact flag and an absent
        // state.
        const char* estados[] = {
            // UF, receita, despesa, plano, exercício inicial
            "('PB', 'S', 'S', 'S', '2015')", "('MA', 'N', 'N', 'N', '2015')", "('RJ', 'S', 'S', 'S', '2015')",
            "('PE', 'S', 'N', 'N', '2015')", "('SP', 'S', 'S', 'S', '2015')", "('RS', 'N', 'N', 'N', '2017')",
            "('BA', 'N', 'N', 'N', '2015')", "('GO', 's', 'N', 'N', '2015')",
        };
        for (const char* v : estados)
            p.execute(QStringLiteral("INSERT INTO ESTADOS_PCASP (UF, UTILIZA_RECEITA_PADRAO, UTILIZA_DESPESA_PADRAO, "
                                     "UTILIZA_PLANO_PADRAO, EXERC_INICIAL) VALUES ")
                      + QLatin1String(v));
        p.execute("INSERT INTO VERSAO (NROVERSAOEVENTO) VALUES (4)");
        p.execute("INSERT INTO TABCATEC (CATEC, UF, ANO, DESCRICAO, TIPO, EMPENHO_DEBITO, EMPENHO_CREDITO, "
                  "CONTA_VARIACAO, CONTA_COMPETEN) VALUES ('3390300100', 'SP', '2026', 'MATERIAL', 'A', "
                  "'/*CONTA*/.CONTA = 1 OR /*CONTA*/.X = 2', 'C', '331110100', '213110100')");
        // Of the three ZZ rows, the two of 2026 are what the standard list must return. The 2025
        // row is there to be left out.
        p.execute("INSERT INTO TABCATEC (CATEC, UF, ANO, DESCRICAO, TIPO) VALUES ('3', 'ZZ', '2026', 'CORRENTES', 'S')");
        p.execute("INSERT INTO TABCATEC (CATEC, UF, ANO, DESCRICAO, TIPO) VALUES ('33', 'ZZ', '2026', 'PESSOAL', 'S')");
        p.execute("INSERT INTO TABCATEC (CATEC, UF, ANO, DESCRICAO, TIPO) VALUES ('4', 'ZZ', '2025', 'CAPITAL', 'S')");
        p.execute("INSERT INTO TABRECEITA (CODRE, UF, ANO, FILTRO_VARIACAO, FILTRO_COMPETEN, CONTA_VARIACAO, "
                  "CONTA_COMPETEN) VALUES ('1112500100', 'SP', '2026', '/*CONTA*/.A', '/*CONTA*/.B', '4111', '1121')");
        const char* grupos[] = {
            "('01', '2110', 'C')", "('02', '2120', 'D')", "('03', '2130', 'C')", "('04', '2140', 'D')",
        };
        for (const char* g : grupos) {
            // Turns the SQL-looking text into three bind values: "('01', '2110', 'C')" loses its
            // brackets, then its quotes, and splits on comma and blank into 01, 2110 and C. The
            // separator must stay exactly one comma and one blank.
            const QStringList v = QString::fromLatin1(g).mid(1).chopped(1).remove(u'\'').split(QStringLiteral(", "));
            // The rows carry the year 2025 while the counterpart case builds its rules for 2026,
            // and that case still expects to find them.
            p.execute("INSERT INTO GRUPO (GRUPO, CONTA, D_C, EVENTO, ANO, UF) VALUES (:G, :C, :D, '8.13-22', '2025', 'SP')",
                      {{"G", v[0]}, {"C", v[1]}, {"D", v[2]}});
        }
        p.execute("INSERT INTO ARQ_AUX (NOMEARQ, DADOS) VALUES ('MODELO.XML', :D)", {{"D", QByteArray("<x/>")}});
        // The PCASP flag is what the active-plan check and the PA case read. The CGC reduces to
        // the digits 11111111000111, the value the Minas Gerais case writes to the settings, so
        // the two must change together.
        e->exec("UPDATE CADCLI SET PCASP = 'S', CGC = '11.111.111/0001-11'");
        // Attachments held for the whole run keep both databases loaded in
        // the engine, so that the rules object's disconnect and reconnect
        // stay cheap.
        static Connection keepHost(e->host().params()), keepPlan(e->pcasp().params());
        keepHost.open();
        keepPlan.open();
        // The client's own sub-item, with code 99, has no counterpart in TABCATEC. A result for it
        // can therefore only come from this table.
        e->exec("INSERT INTO TABCATEC_SUB (PK_TABCATEC_SUB, CATECSUB, VALIDO, IMPORTADO, EMPENHO_DEBITO, "
                "CONTA_VARIACAO) VALUES (1, '3.3.90.30.99', 'S', 'N', '/*CONTA*/.D', '3319')");
        return e;
    }();
    return *f;
}

std::shared_ptr<TPCASPDataZOBE> provider()
{
    return std::make_shared<TPCASPDataZOBE>(&fx().host(), &fx().pcasp());
}

// Each call makes a new provider over the same two connections. The default of -1 stands for no
// database number given, which is accepted only while the client table holds a single database.
std::shared_ptr<TPCASP> rules(const QString& uf, const QString& year, int db = -1)
{
    return std::make_shared<TPCASP>(uf, year, provider(), db);
}

} // namespace

// Each lookup (revenue, expense, plan) resolves either to the state itself or to SP, the standard.
// In these cases the standard-plan answer is true exactly when the plan state is SP.
TEST(PCASPRules, StateResolution)
{
    // The year can overrule the table row. MA is flagged N throughout, yet 2019 gives SP and 2020
    // gives MA; RJ is flagged S, yet 2025 gives RJ. PE changes only its plan between 2013 and
    // 2014, so the three answers must be worked out separately.
    struct Case {
        const char* uf;
        const char* year;
        const char* receita;
        const char* despesa;
        const char* plano;
        bool padrao;
    } cases[] = {
        {"MA", "2019", "SP", "SP", "SP", true},  {"MA", "2020", "MA", "MA", "MA", false},
        {"RJ", "2024", "SP", "SP", "SP", true},  {"RJ", "2025", "RJ", "RJ", "RJ", false},
        {"PE", "2013", "SP", "PE", "SP", true},  {"PE", "2014", "SP", "PE", "PE", false},
        {"PB", "2013", "SP", "SP", "SP", true},  {"PB", "2026", "SP", "SP", "SP", true},
        {"RS", "2013", "RS", "RS", "RS", false}, {"TO", "2026", "TO", "TO", "TO", false},
        // A flag counts only when it is exactly "S".
        {"GO", "2026", "GO", "GO", "GO", false},
    };
    for (const auto& c : cases) {
        auto r = rules(QLatin1String(c.uf), QLatin1String(c.year));
        EXPECT_EQ(r->GetUF_RECEITA(), QLatin1String(c.receita)) << c.uf << c.year;
        EXPECT_EQ(r->GetUF_DESPESA(), QLatin1String(c.despesa)) << c.uf << c.year;
        EXPECT_EQ(r->GetUF_PLANO(), QLatin1String(c.plano)) << c.uf << c.year;
        EXPECT_EQ(r->GetUtilizaPlanoPadrao(), c.padrao) << c.uf << c.year;
        // Building it closed both connections.
        EXPECT_FALSE(fx().host().isOpen());
        EXPECT_FALSE(fx().pcasp().isOpen());
    }
}

TEST(PCASPRules, FundExpressionOfMinasGerais)
{
    // The one client with the older expression is named in the settings.
    QTemporaryDir dir;
    // The variable belongs to the whole process, so its value is kept here and put back at the end
    // of the test. A failed EXPECT does not stop the test, so the restoring line is still reached.
    const QByteArray old = qgetenv("ZOBE_SETTINGS");
    const QString settings = dir.path() + "/zobetcepb.ini";
    IniFile(settings).writeString("Shell", "MgLegacyFundClient", "11111111000111");
    qputenv("ZOBE_SETTINGS", settings.toLocal8Bit());
    struct Case {
        const char* year;
        const char* expression;
    } cases[] = {
        {"2017", " CONDIA_TCE.fongrupo || CONDIA_TCE.foncodigo "},
        {"2018", "SUBSTRING(LPAD(nullif(CONDIA_TCE.foncodigo, ''), 2, '0') from 2 for 1) || "
                 "SUBSTRING(LPAD(nullif(CONDIA_TCE.vingrupo, ''), 3, '0') from 2 for 2)"},
        {"2023", " CONDIA_TCE.fonINDUSO||CONDIA_TCE.fonGRUPO||CONDIA_TCE.foncodigo "},
    };
    // The legacy client gets the older expression only for 2017. For 2018 the same client already
    // gets the expression by exercise, and 2023 brings a third one.
    for (const auto& c : cases)
        EXPECT_EQ(rules("MG", QLatin1String(c.year))->FiltroFonte(), QLatin1String(c.expression)) << c.year;
    // Outside MG no expression is built, and the answer is empty text rather than an error.
    EXPECT_EQ(rules("PB", "2017")->FiltroFonte(), "");
    // Any other client gets the expression of its exercise.
    IniFile(settings).writeString("Shell", "MgLegacyFundClient", "22222222000122");
    // With another client named in the settings, 2017 falls to the same expression as 2018, hence
    // the comparison with the second case of the table.
    EXPECT_EQ(rules("MG", "2017")->FiltroFonte(), QLatin1String(cases[1].expression));
    qputenv("ZOBE_SETTINGS", old);
}

// A state plan counts only once it is in force: RS uses its own plan in 2016 but starts in 2017,
// so both answers are false for 2016 and true for 2017. PB is in force but on the standard plan,
// so its second answer is false.
TEST(PCASPRules, PlanInForceAndStateLists)
{
    struct Case {
        const char* uf;
        const char* year;
        bool emVigor;
        bool estadual;
    } cases[] = {
        {"RS", "2016", false, false}, {"RS", "2017", true, true}, {"PB", "2026", true, false},
        {"TO", "2010", true, true}, // not in the table: compared with the empty text
        {"PA", "2014", true, true}, // the client row's plan flag decides
    };
    for (const auto& c : cases) {
        auto r = rules(QLatin1String(c.uf), QLatin1String(c.year));
        EXPECT_EQ(r->GetUtilizaPcasp(), c.emVigor) << c.uf << c.year;
        EXPECT_EQ(r->UtilizaPcaspEstadual(), c.estadual) << c.uf << c.year;
    }
}

TEST(PCASPRules, LevelsStructureAndMasks)
{
    // The level count and the mask must agree: the first four digits are one level each and every
    // later group is one more. RS in 2024 has seven groups after 0000, giving 4 + 7 = 11; GO in
    // 2017 has three, giving 7. The new structure shows in the third and fourth groups, which have
    // one digit instead of two, as TO does between 2018 and 2019.
    struct Case {
        const char* uf;
        const char* year;
        int levels;
        bool nova;
        const char* mask;
    } cases[] = {
        {"RS", "2024", 11, true, "0000\\.00\\.0\\.0\\.00\\.00\\.00\\.00;1;_"},
        {"BA", "2024", 10, true, "0000\\.00\\.0\\.0\\.00\\.00\\.00;1;_"},
        {"MS", "2021", 10, true, "0000\\.00\\.0\\.0\\.00\\.00\\.00;1;_"},
        {"MS", "2020", 8, true, "0000\\.00\\.0\\.0\\.00;1;_"},
        {"AC", "2019", 9, true, "0000\\.00\\.0\\.0\\.00\\.00;1;_"},
        {"PB", "2019", 9, true, "0000\\.00\\.0\\.0\\.00\\.00;1;_"}, // revenue table of SP
        {"PB", "2018", 8, true, "0000\\.00\\.0\\.0\\.00;1;_"},
        {"TO", "2018", 11, false, "0000\\.00\\.00\\.00\\.00\\.00\\.00\\.00;1;_"},
        {"TO", "2019", 11, true, "0000\\.00\\.0\\.0\\.00\\.00\\.00\\.00;1;_"},
        {"RO", "2017", 10, false, "0000\\.00\\.00\\.00\\.00\\.00\\.00;1;_"},
        {"PR", "2017", 9, false, "0000\\.00\\.00\\.00\\.00\\.00;1;_"},
        {"PA", "2017", 8, false, "0000\\.00\\.00\\.00\\.00;1;_"},
        {"GO", "2017", 7, false, "0000\\.00\\.00\\.00;1;_"},
    };
    for (const auto& c : cases) {
        auto r = rules(QLatin1String(c.uf), QLatin1String(c.year));
        EXPECT_EQ(r->GetNiveisConta(), c.levels) << c.uf << c.year;
        EXPECT_EQ(r->GetNovaEstrutura(), c.nova) << c.uf << c.year;
        EXPECT_EQ(r->GetMascaraConta(), QLatin1String(c.mask)) << c.uf << c.year;
    }
    // The years sit on the edges of the range with the longer mask: 2019 and 2021 have it, 2018
    // and 2022 do not.
    struct Fonte {
        const char* year;
        const char* mask;
    } fontes[] = {{"2018", "9.999;1;"}, {"2019", "9.999.9999;1;"}, {"2021", "9.999.9999;1;"}, {"2022", "9.999;1;"}};
    for (const auto& f : fontes)
        EXPECT_EQ(rules("PB", QLatin1String(f.year))->GetMascaraFonte(), QLatin1String(f.mask)) << f.year;

    auto pb = rules("PB", "2026");
    EXPECT_EQ(pb->GetTamanhoSubdesdobro("PB"), 2);
    // The state is matched without regard to case, and an unknown one gives 0 rather than an
    // error. These widths match the zero padding that the classification code receives in the type
    // tests below.
    EXPECT_EQ(pb->GetTamanhoSubdesdobro("pr"), 4);
    EXPECT_EQ(pb->GetTamanhoSubdesdobro("RS"), 6);
    EXPECT_EQ(pb->GetTamanhoSubdesdobro("AL"), 8);
    EXPECT_EQ(pb->GetTamanhoSubdesdobro("XX"), 0);
    // Both the year and the state matter: PB answers false for 2021, and BA answers false even for
    // 2026.
    EXPECT_TRUE(pb->UtilizaPadrao2022());
    EXPECT_FALSE(rules("PB", "2021")->UtilizaPadrao2022());
    EXPECT_FALSE(rules("BA", "2026")->UtilizaPadrao2022());

    // A year that is not a number is refused while the object is being built, so no half-built
    // rules object reaches the caller.
    EXPECT_THROW(rules("PB", "20X6"), ConversionError);
}

TEST(PCASPRules, ConstructionAndDisconnectionFailures)
{
    // The accounting-plan tables are missing (the host file in their place):
    // the error comes through and both connections are closed all the same.
    Connection wrong(fx().host().params());
    // The provider keeps pointers to the connections. The wrong connection is declared before it
    // and so outlives it.
    auto bad = std::make_shared<TPCASPDataZOBE>(&fx().host(), &wrong);
    try {
        TPCASP r("PB", "2026", bad, -1);
        FAIL() << "built";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.hasCode(DbCode::RelationUnknown) || e.hasCode(DbCode::DsqlError));
    }
    EXPECT_FALSE(fx().host().isOpen());
    EXPECT_FALSE(wrong.isOpen());

    // Several client databases and no number given.
    fx().exec("INSERT INTO CADCLI (PK_CADCLI, DB, MEXER, EST, CGC) VALUES (9, 9, '2026', 'PB', '2')");
    try {
        rules("PB", "2026");
        FAIL() << "built";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), "Necessário informar o DB no construtor da classe “TPCASP” do Projeto!");
    }
    // With a number the client row of that database is read.
    EXPECT_FALSE(rules("PB", "2026", 9)->PCASPAtivo());
    // Number 1 is the fixture's own client, flagged S. Client 9 was inserted without the flag and
    // reads as inactive, which shows that the given number selects the row.
    EXPECT_TRUE(rules("PB", "2026", 1)->PCASPAtivo());
    EXPECT_EQ(rules("PB", "2026", 9)->FiltraDB("A", "WHERE"), "  WHERE A.DB = 9 ");
    // The extra client has to go. While it exists, building rules without a database number fails,
    // and the provider test expects exactly one client row.
    fx().exec("DELETE FROM CADCLI WHERE PK_CADCLI = 9");
}

TEST(PCASPRules, EventVersion)
{
    // The seeded version is 4 and the minimum is inclusive, so 4 passes and 5 does not.
    auto r = rules("PB", "2026");
    EXPECT_EQ(r->GetVersaoEvento(), 4);
    EXPECT_TRUE(r->VersaoEventoMinima(4));
    EXPECT_FALSE(r->VersaoEventoMinima(5));
    // Any failure while asking answers false: here the accounting-plan
    // connection is pointed at a database without the table.
    Connection plan(fx().pcasp().params());
    auto broken = std::make_shared<TPCASP>("PB", "2026", std::make_shared<TPCASPDataZOBE>(&fx().host(), &plan), -1);
    EXPECT_TRUE(broken->VersaoEventoMinima(1));
    plan.close();
    // The same object answered true for version 1 just before. After the switch the direct
    // question throws and the minimum check turns false, so the version is asked again and not
    // remembered from the first answer.
    plan.setDatabase(fx().hostDatabasePath());
    EXPECT_THROW(broken->GetVersaoEvento(), DbError);
    EXPECT_FALSE(broken->VersaoEventoMinima(1));
}

TEST(PCASPRules, ClassificationAndRevenueLookups)
{
    auto pb = rules("PB", "2026");
    auto d = pb->ConsultaCatec("3.3.90.30.01");
    EXPECT_EQ(d->GetFiltroDebito(), "BALCO.CONTA = 1 OR BALCO.X = 2");
    EXPECT_EQ(d->GetFiltroCredito(), "C");
    EXPECT_EQ(d->GetContaDebito(), "331110100");
    EXPECT_EQ(d->GetContaCredito(), "213110100");
    // Absent: empty values; for RS the client's own sub-items are looked up.
    auto none = pb->ConsultaCatec("3.3.90.39.01");
    EXPECT_EQ(none->GetContaDebito(), "");
    EXPECT_EQ(none->GetFiltroDebito(), "");
    auto rs = rules("RS", "2026")->ConsultaCatec("3.3.90.30.99");
    EXPECT_EQ(rs->GetFiltroDebito(), "BALCO.D");
    EXPECT_EQ(rs->GetContaDebito(), "3319");
    // The same code asked for BA stays empty, so the fallback to the client's sub-items does not
    // apply to every state.
    EXPECT_EQ(rules("BA", "2026")->ConsultaCatec("3.3.90.30.99")->GetContaDebito(), "");

    auto rec = pb->ConsultaCodre("1.1.1.2.50.0.1.00");
    // PB's revenue state is SP, yet nothing is found. TCodre writes this code as 11125001 for PB,
    // while the seeded row holds the ten-digit 1112500100 that SP finds just below.
    EXPECT_EQ(rec->GetCONTA_BALCO_PATRIM_V(), "");
    auto sp = rules("SP", "2026")->ConsultaCodre("1.1.1.2.50.0.1.00");
    EXPECT_EQ(sp->GetFILTRO_BALCO_PATRIM_V(), "BALCO.A");
    EXPECT_EQ(sp->GetFILTRO_BALCO_PATRIM_C(), "BALCO.B");
    EXPECT_EQ(sp->GetCONTA_BALCO_PATRIM_V(), "4111");
    EXPECT_EQ(sp->GetCONTA_BALCO_PATRIM_C(), "1121");

    // Account 2120 of group 02 is paired with 2130 of group 03, while 2140 of the last group
    // answers with itself. Both 2110, which is in the table, and 9999, which is not, give empty
    // text.
    struct Contra {
        const char* conta;
        const char* contra;
    } contras[] = {{"2110", ""}, {"2120", "2130"}, {"2140", "2140"}, {"9999", ""}};
    auto spPlan = rules("SP", "2026");
    for (const auto& c : contras)
        EXPECT_EQ(spPlan->GetContraPartida(QLatin1String(c.conta)), QLatin1String(c.contra)) << c.conta;

    // The list is a data packet another in-memory table takes.
    ClientDataSet lista;
    lista.loadFromXml(pb->GetListaCatecPadrao().toByteArray());
    // The field and record counts are asserted, not just expected, because the lines after them
    // index into the fields and read the first record.
    ASSERT_EQ(lista.fieldCount(), 3);
    EXPECT_EQ(lista.fieldDefs()[0].name, "CATEC");
    EXPECT_EQ(lista.fieldDefs()[2].name, "TIPO");
    ASSERT_EQ(lista.recordCount(), 2);
    lista.first();
    EXPECT_EQ(lista.fieldByName("DESCRICAO").asString(), "CORRENTES");
}

// Modality and element must both be accepted. Element 32 passes only for MT in 2020 with modality
// 90: with 71, in 2019 or for PB it fails. Element 30 passes for PB with modality 90 but not with
// 71 or 50.
TEST(PCASPRules, ModalityTest)
{
    struct Case {
        const char* uf;
        const char* year;
        const char* catec;
        bool ok;
    } cases[] = {
        {"PB", "2026", "3.3.90.30.01", true},  {"PB", "2026", "3.3.71.30.01", false},
        {"PB", "2026", "3.3.50.30.01", false}, {"PB", "2026", "3.3.90.32.01", false},
        {"MT", "2020", "3.3.90.32.01", true},  {"MT", "2019", "3.3.90.32.01", false},
        {"MT", "2020", "3.3.71.32.01", false}, {"PB", "2026", "3.3.90.39.01", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules(QLatin1String(c.uf), QLatin1String(c.year))->VerificaModalidadeCatec(QLatin1String(c.catec)),
                  c.ok)
            << c.uf << c.year << c.catec;
}

// The copy is handed back through the reference argument. It must be a distinct object with the
// same answers while using the very same data provider, so no new one is created for it.
TEST(PCASPRules, AssignSharesTheProviderAndAnswersTheSame)
{
    auto r = rules("RS", "2024");
    std::shared_ptr<IPCASP> copy;
    r->Assign(copy);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), r.get());
    EXPECT_EQ(copy->GetUF_PLANO(), "RS");
    EXPECT_EQ(copy->GetNiveisConta(), 11);
    EXPECT_EQ(copy->GetUtilizaPlanoPadrao(), r->GetUtilizaPlanoPadrao());
    // The cast is to a reference, so a copy of some other class would throw here instead of
    // comparing a null pointer.
    EXPECT_EQ(dynamic_cast<TPCASP&>(*copy).DataAccessRef(), r->DataAccessRef());
}

TEST(PCASPRules, BuilderOperationsAnswerAndCanBeReplaced)
{
    auto r = rules("TO", "2026");
    // The file is stored as MODELO.XML and asked for in lower case, so the name is matched without
    // regard to case. An absent file gives a null value, not an exception.
    EXPECT_EQ(r->CarregaArqAux("modelo.xml").toByteArray(), QByteArray("<x/>"));
    EXPECT_TRUE(r->CarregaArqAux("outro.xml").isNull());
    // A plan state without rules of its own: the entity, the account and the
    // indicator; a mode without an answer keeps the caller's value.
    QVariant v = QStringLiteral("antes");
    // The last argument is both input and output. It is filled beforehand so that an unanswered
    // mode can be told from one that clears it.
    r->GetContaCorrente(7, "L", v);
    EXPECT_EQ(v.toString(), "antes");
    r->GetContaCorrente(7, "G", v);
    EXPECT_EQ(v.toString(), "CONDIA_TCE.UG||CONDIA_TCE.BALCO||COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)");
    EXPECT_EQ(r->GetFiltroRecursoProprio("F"), " ( CAST(F.FONCODIGO AS INTEGER) IN (00) ) ");

    // Other builders can be put in their place, and taken out again.
    struct Fonte : ConstrutoresPlano {
        QString GetFiltroRecursoProprio(TPCASP& p, const QString& alias) override
        {
            return alias + QStringLiteral(".UF = '") + p.Estado() + u'\'';
        }
    };
    // The builders are global to the program, not held by the rules object: r was built earlier
    // and still uses the new ones at once. Only one operation is overridden; the rest come from
    // the base class.
    setConstrutoresPCASP(std::make_shared<Fonte>());
    EXPECT_EQ(r->GetFiltroRecursoProprio("F"), "F.UF = 'TO'");
    // A null pointer brings the built-in builders back. Without this step, rules objects in later
    // tests would go on using the replacement.
    setConstrutoresPCASP(nullptr);
    EXPECT_EQ(r->GetFiltroRecursoProprio("F"), " ( CAST(F.FONCODIGO AS INTEGER) IN (00) ) ");
}

TEST(PCASPProvider, RowsAndDisconnection)
{
    TPCASPDataZOBE p(&fx().host(), &fx().pcasp());
    // A query without rows still carries its column names, so an empty result keeps its structure,
    // and reading a value from it gives null instead of failing.
    const PCASPDados vazio = PCASPDados::fromPacket(
        p.GetDadosPCASP("SELECT UF, EXERC_INICIAL FROM ESTADOS_PCASP WHERE UF = :UF", {{"UF", "XX"}}));
    EXPECT_TRUE(vazio.vazio());
    EXPECT_EQ(vazio.colunas, (QStringList{"UF", "EXERC_INICIAL"}));
    EXPECT_TRUE(vazio.valor(0, "UF").isNull());
    const PCASPDados host = PCASPDados::fromPacket(p.GetDados("SELECT MEXER FROM CADCLI"));
    // Column names are found without regard to case.
    EXPECT_EQ(host.valor(0, "mexer").asString(), "2026");
    EXPECT_TRUE(fx().host().isOpen());
    EXPECT_TRUE(fx().pcasp().isOpen());
    p.Desconectar();
    EXPECT_FALSE(fx().host().isOpen());
    EXPECT_FALSE(fx().pcasp().isOpen());
    // Disconnecting is not final: the next query opens the host connection again by itself, and it
    // stays open afterwards.
    EXPECT_EQ(PCASPDados::fromPacket(p.GetDados("SELECT MEXER FROM CADCLI")).quantidade(), 1);
    EXPECT_TRUE(fx().host().isOpen());
}

TEST(PCASPTypes, ClassificationAndRevenueCode)
{
    TCatec c("3.3.90.30.01.02");
    EXPECT_EQ(c.Categoria, "3");
    EXPECT_EQ(c.Grupo, "3");
    EXPECT_EQ(c.Modalidade, "90");
    EXPECT_EQ(c.Elemento, "30");
    EXPECT_EQ(c.Desdobro, "01");
    EXPECT_EQ(c.Subdesdobro, "02");
    EXPECT_EQ(c.ToString(), "3.3.90.30.01.02");
    EXPECT_EQ(c.ToString(TPCASPUF::UfPB, "2026"), "3390300102");

    TCatec curto("3.3.90.30");
    EXPECT_EQ(curto.Desdobro, "");
    EXPECT_EQ(curto.Subdesdobro, "");
    // Trailing parts that are empty are left out with their dots. The first four are always
    // written, which is why an empty code becomes three bare dots.
    EXPECT_EQ(curto.ToString(), "3.3.90.30");
    // Parts after the sixth are joined to the sub-item; blanks also separate.
    EXPECT_EQ(TCatec("3.3.90.30.01.02.03").Subdesdobro, "0203");
    EXPECT_EQ(TCatec("3 3.90").Modalidade, "90");
    EXPECT_EQ(TCatec("").ToString(), "...");

    // The sub-item is filled with zeros to the width of the state. 3.3.90.30.01 gives the eight
    // digits 33903001, followed by 2 zeros for PB, 4 for PR, 6 for RS and 8 for TO.
    struct Sufixo {
        TPCASPUF uf;
        const char* text;
    } sufixos[] = {{TPCASPUF::UfPB, "3390300100"}, {TPCASPUF::UfPR, "339030010000"},
                   {TPCASPUF::UfRS, "33903001000000"}, {TPCASPUF::UfTO, "3390300100000000"}};
    for (const auto& s : sufixos)
        EXPECT_EQ(TCatec("3.3.90.30.01").ToString(s.uf, "2026"), QLatin1String(s.text));

    // The full code has ten digits, 1112500100, and the short form drops the last two. SP moves to
    // the full form in 2019 and MA in 2021, while PB still uses the short one in 2026.
    struct Codre {
        TPCASPUF uf;
        const char* year;
        const char* text;
    } codres[] = {
        {TPCASPUF::UfPB, "2017", "11125001"}, {TPCASPUF::UfPB, "2026", "11125001"},
        {TPCASPUF::UfSP, "2018", "11125001"}, {TPCASPUF::UfSP, "2019", "1112500100"},
        {TPCASPUF::UfMA, "2020", "11125001"}, {TPCASPUF::UfMA, "2021", "1112500100"},
        {TPCASPUF::UfTO, "2026", "1112500100"}, // shorter code kept whole
    };
    for (const auto& c : codres)
        EXPECT_EQ(TCodre("1.1.1.2.50.0.1.00").ToString(c.uf, QLatin1String(c.year)), QLatin1String(c.text)) << c.year;

    // The index is zero-based, from AC at 0 to TO at 26, and ignores case. Callers must check for
    // -1, the answer for an unknown state, before using it as a position.
    EXPECT_EQ(IndiceUF("PB"), 14);
    EXPECT_EQ(IndiceUF("pb"), 14);
    EXPECT_EQ(IndiceUF("AC"), 0);
    EXPECT_EQ(IndiceUF("TO"), 26);
    EXPECT_EQ(IndiceUF("XX"), -1);
    EXPECT_EQ(SomenteNumeros("1.2-3a4"), "1234");
}
