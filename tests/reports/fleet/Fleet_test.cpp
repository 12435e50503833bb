// The three fleet control tables on the fixture: their conditions (period
// on the payment date, month on the entry date, fuel bought on the entry
// date, the item's entity), what each prints and their PDFs.

#include "platform/report/Report.h"
#include "platform/services/MessageService.h"
#include "reports/EntitySelector.h"
#include "reports/FleetDataModule.h"
#include "reports/ReportsTestSupport.h"

#include <gtest/gtest.h>

using namespace reptest;

namespace {

void veiculo(int pk, const char* placa, const char* modelo, const char* combustivel, int kmInicial, int kmAtual,
             const char* inativo = "0", const char* baixado = "N")
{
    exec(QStringLiteral("INSERT INTO VEICULO (PK_VEICULO, PLACA, MODELO, POTENCIA, CILINDRADAS, LOTACAO, ANO, COMBUSTIVEL,"
                        " KMINICIAL, KMATUAL, INATIVO, BAIXADO, CODIGO_MARCA_VEI, CODIGO_TIPO_VEI)"
                        " VALUES (:PK, :P, :M, 80, 1400, 5, '2020', :C, :KI, :KA, :I, :B, 1, 1)"),
         {{QStringLiteral("PK"), DbValue(pk)}, {QStringLiteral("P"), DbValue(placa)}, {QStringLiteral("M"), DbValue(modelo)},
          {QStringLiteral("C"), DbValue(combustivel)}, {QStringLiteral("KI"), DbValue(kmInicial)},
          {QStringLiteral("KA"), DbValue(kmAtual)}, {QStringLiteral("I"), DbValue(inativo)},
          {QStringLiteral("B"), DbValue(baixado)}});
}

int g_item = 0;

// A requisition: issue ('S') or entry ('E'), its payment, entry and
// issue dates, and who filled it in.
void requisicao(int id, char tipo, const char* dtpag, const char* dtlan, const char* datae, const char* responsavel)
{
    auto d = [](const char* s) { return DbValue(QDate::fromString(QString::fromLatin1(s), Qt::ISODate)); };
    exec(QStringLiteral("INSERT INTO REQUI (PK_REQUI, ID_REQUI, SAID, ENTR, DTPAG, DTLAN, DATAE, RESPONSA)"
                        " VALUES (:ID, :ID, :S, :E, :P, :L, :D, :R)"),
         {{QStringLiteral("ID"), DbValue(id)}, {QStringLiteral("S"), DbValue(tipo == 'S' ? "S" : "N")},
          {QStringLiteral("E"), DbValue(tipo == 'E' ? "S" : "N")}, {QStringLiteral("P"), d(dtpag)},
          {QStringLiteral("L"), d(dtlan)}, {QStringLiteral("D"), d(datae)}, {QStringLiteral("R"), DbValue(responsavel)}});
}

void item(int requi, const char* placa, int km, const char* produto, const char* quan1, const char* quan2,
          const char* vato1, const char* vato2, int empresa = 1)
{
    exec(QStringLiteral("INSERT INTO ICADREQ (PK_ICADREQ, ID_REQUI, PLACA, KM, CADPRO, QUAN1, QUAN2, VATO1, VATO2, EMPRESA)"
                        " VALUES (:PK, :R, :P, :K, :C, :Q1, :Q2, :V1, :V2, :E)"),
         {{QStringLiteral("PK"), DbValue(++g_item)}, {QStringLiteral("R"), DbValue(requi)},
          {QStringLiteral("P"), placa ? DbValue(placa) : DbValue()}, {QStringLiteral("K"), km ? DbValue(km) : DbValue()},
          {QStringLiteral("C"), DbValue(produto)}, {QStringLiteral("Q1"), DbValue(*Decimal::parse(QString::fromLatin1(quan1)))},
          {QStringLiteral("Q2"), DbValue(*Decimal::parse(QString::fromLatin1(quan2)))},
          {QStringLiteral("V1"), DbValue(*Decimal::parse(QString::fromLatin1(vato1)))},
          {QStringLiteral("V2"), DbValue(*Decimal::parse(QString::fromLatin1(vato2)))}, {QStringLiteral("E"), DbValue(empresa)}});
}

// Two vehicles; issues of fuel, a tyre, parts and a service in March (one
// paid in April), an issue of February; fuel bought in March.
void seed()
{
    exec(QStringLiteral("INSERT INTO VEICULO_MARCA (CODIGO_MAR, CODIGO_TIP_MAR, DESCRICAO_MAR) VALUES (1, 1, 'FIAT')"));
    veiculo(1, "AAA1111", "UNO", "F", 1000, 5000);
    veiculo(2, "BBB2222", "GOL", "G", 2000, 9000, "0", "S");
    for (const auto& [cadpro, tipo, comb] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"GAS", "C", "G"}, {"DIE", "C", "D"}, {"PNEU", "N", nullptr}, {"PECA", "E", nullptr}, {"SERV", "S", nullptr}})
        exec(QStringLiteral("INSERT INTO CADEST (PK_CADEST, CADPRO, TIPOPRO, TIPOCOMB) VALUES (:PK, :C, :T, :F)"),
             {{QStringLiteral("PK"), DbValue(++g_item + 1000)}, {QStringLiteral("C"), DbValue(cadpro)},
              {QStringLiteral("T"), DbValue(tipo)}, {QStringLiteral("F"), comb ? DbValue(comb) : DbValue()}});
    requisicao(1, 'S', "2026-02-20", "2026-02-20", "2026-02-20", "ANA");
    item(1, "AAA1111", 1500, "GAS", "0", "20", "0", "120");
    requisicao(2, 'S', "2026-03-05", "2026-03-05", "2026-03-05", "ANA");
    item(2, "AAA1111", 1800, "GAS", "0", "30", "0", "180");
    item(2, "AAA1111", 1800, "PNEU", "0", "1", "0", "400");
    requisicao(3, 'S', "2026-03-25", "2026-03-25", "2026-03-25", "ANA");
    item(3, "AAA1111", 2100, "PECA", "0", "1", "0", "90");
    item(3, "BBB2222", 9100, "GAS", "0", "25", "0", "150", 150);
    // Entered in March, paid in April.
    requisicao(4, 'S', "2026-04-02", "2026-03-30", "2026-03-30", "BRUNO");
    item(4, "AAA1111", 2300, "SERV", "0", "1", "0", "60");
    // Fuel bought.
    requisicao(5, 'E', "2026-03-03", "2026-03-03", "2026-03-03", "CARLA");
    item(5, nullptr, 0, "GAS", "500", "0", "3000", "0");
    item(5, nullptr, 0, "DIE", "200", "0", "1300", "0");
    requisicao(6, 'E', "2026-03-17", "2026-03-17", "2026-03-17", "CARLA");
    item(6, nullptr, 0, "GAS", "100", "0", "610", "0");
}

const EntidadeItem kTodas{std::nullopt, QStringLiteral("00 - CONSOLIDADO"), QStringLiteral("CONSOLIDADO")};

ReportDocument gerar(int quadro, const FleetFilter& f)
{
    auto dm = FleetPrinting::criarQuadro(quadro, host());
    auto doc = dm->gerar(f);
    if (!doc)
        throw std::runtime_error("sem dados");
    return *doc;
}

FleetFilter mes(int m, std::optional<int> empresa = std::nullopt)
{
    FleetFilter f;
    f.mes = m;
    f.empresa = empresa;
    return f;
}

FleetFilter periodo(const QDate& a, const QDate& b)
{
    FleetFilter f;
    f.dataIni = a;
    f.dataFim = b;
    return f;
}

class FleetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clearRows();
        g_item = 0;
    }
    ScopedScriptedMessages msgs;
};

} // namespace

TEST_F(FleetTest, ConditionsAreBoundAndNameTheRightDateColumn)
{
    SqlParams p;
    FleetFilter f = periodo(QDate(2026, 3, 1), QDate(2026, 3, 31));
    f.empresa = 150;
    EXPECT_EQ(f.sql(QStringLiteral("R.DTPAG"), p),
              QStringLiteral(" AND  R.DTPAG >= :DATA_INI  AND  R.DTPAG <= :DATA_FIM  AND  IR.EMPRESA = :EMPRESA"));
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[2].second, DbValue(150));
    p.clear();
    // A month is its dates in the exercise, not the month of any year.
    FleetFilter marco = mes(3);
    marco.ano = 2026;
    EXPECT_EQ(marco.sql(QStringLiteral("R.DTLAN"), p),
              QStringLiteral(" AND  R.DTLAN >= :MES_INI  AND  R.DTLAN <= :MES_FIM"));
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].second, DbValue(QDate(2026, 3, 1)));
    EXPECT_EQ(p[1].second, DbValue(QDate(2026, 3, 31)));
    // Neither month nor period: the user is told and nothing is printed.
    EXPECT_FALSE(FleetPrinting::filtro(QDate(), QDate(2026, 3, 1), 0, kTodas));
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Informe o mês de referência ou o período!")});
    const auto porPeriodo = FleetPrinting::filtro(QDate(2026, 3, 1), QDate(2026, 3, 31), 5, kTodas);
    ASSERT_TRUE(porPeriodo);
    EXPECT_TRUE(porPeriodo->temPeriodo());
}

TEST_F(FleetTest, TableOnePrintsEveryItemOfEachVehicle)
{
    seed();
    // The month filters on the entry date: the service paid in April is in.
    const QStringList l = linhas(gerar(0, mes(3)));
    const QString tudo = l.join(u'\n');
    EXPECT_TRUE(tudo.contains(QStringLiteral("05/03/2026 | 1500 | 1800 | 30,00 | 0,00 | 0,00 | 0,00")));
    EXPECT_TRUE(tudo.contains(QStringLiteral("05/03/2026 | 1500 | 1800 | 0,00 | 400,00 | 0,00 | 0,00")));
    EXPECT_TRUE(tudo.contains(QStringLiteral("25/03/2026 | 1800 | 2100 | 0,00 | 0,00 | 90,00 | 0,00")));
    EXPECT_TRUE(tudo.contains(QStringLiteral("02/04/2026 | 2100 | 2300 | 0,00 | 0,00 | 0,00 | 60,00")));
    // The first item of a vehicle starts from its register's odometer.
    EXPECT_TRUE(tudo.contains(QStringLiteral("25/03/2026 | 2000 | 9100 | 25,00 | 0,00 | 0,00 | 0,00")));
    EXPECT_TRUE(tudo.contains(QStringLiteral("Responsável pelo preenchimento: | BRUNO")));
    EXPECT_FALSE(tudo.contains(QStringLiteral("20/02/2026")));
    // The period filters on the payment date: April's payment is out.
    const QString marco = linhas(gerar(0, periodo(QDate(2026, 3, 1), QDate(2026, 3, 31)))).join(u'\n');
    EXPECT_FALSE(marco.contains(QStringLiteral("02/04/2026")));
    EXPECT_TRUE(marco.contains(QStringLiteral("25/03/2026")));
    // The item's entity.
    const QString fundo = linhas(gerar(0, mes(3, 150))).join(u'\n');
    EXPECT_TRUE(fundo.contains(QStringLiteral("BBB2222")));
    EXPECT_FALSE(fundo.contains(QStringLiteral("AAA1111")));
}

TEST_F(FleetTest, TableTwoGivesEachVehiclesMonthAndState)
{
    seed();
    const QStringList l = linhas(gerar(1, mes(3)));
    EXPECT_TRUE(l.contains(QStringLiteral("UNO | FIAT | AAA1111 | 1400 | Gasolina | Ativo | 1800 | 1800 | 30,00")))
        << l.join(u'\n').toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("GOL | FIAT | BBB2222 | 1400 | Gasolina | Baixado | 9100 | 9100 | 25,00")));
    EXPECT_TRUE(l.join(u'\n').contains(QStringLiteral("Responsável pelo preenchimento: | ANA")));
}

TEST_F(FleetTest, TableThreeSumsTheFuelBoughtInTheMonth)
{
    seed();
    const QStringList l = linhas(gerar(2, mes(3)));
    EXPECT_TRUE(l.contains(QStringLiteral("03/2026 | Gasolina | 600,00 | 3.610,00"))) << l.join(u'\n').toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("03/2026 | Óleo Diesel | 200,00 | 1.300,00")));
    EXPECT_TRUE(l.contains(QStringLiteral("Responsável pelo preenchimento: | CARLA")));
    EXPECT_TRUE(l.contains(QStringLiteral("* - Quantidade de combustível adiquirida no mês")));
    // Its period is on the entry date too, and the sums are the period's.
    const QStringList p = linhas(gerar(2, periodo(QDate(2026, 3, 10), QDate(2026, 3, 31))));
    EXPECT_TRUE(p.contains(QStringLiteral("03/2026 | Gasolina | 100,00 | 610,00"))) << p.join(u'\n').toStdString();
    EXPECT_FALSE(p.join(u'\n').contains(QStringLiteral("Óleo Diesel")));
}

TEST_F(FleetTest, EmptyTablesSayThereIsNothingToPrintAndPdfsHoldTheirTexts)
{
    for (int i = 0; i < 3; ++i) {
        msgs->clear();
        FleetPrinting::criarQuadro(i, host())->Imprimir(mes(3));
        EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Nenhuma informação para imprimir!")}) << i;
    }
    if (!havePdfTools())
        GTEST_SKIP() << "pdftotext is not installed";
    seed();
    const char* const titulos[] = {"QUADRO I - Controle individualizado", "QUADRO II - Controle de quilometragem",
                                   "QUADRO III - Controle de Abastecimento"};
    const char* const valores[] = {"400,00", "Baixado", "3.610,00"};
    for (int i = 0; i < 3; ++i) {
        const QString text = pdfText(gerar(i, mes(3)));
        EXPECT_TRUE(text.contains(QString::fromUtf8(titulos[i]))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(valores[i]))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Exercício: 2026")));
    }
}

// Each row's figures come from the items the conditions select: a flex car
// fuelled with two fuels is one row with the litres it was given; a second
// record of a plate does not repeat its items; another entity's litres and
// the days outside the period are not the row's.
TEST_F(FleetTest, RowsAreMadeOfTheItemsTheConditionsSelect)
{
    exec(QStringLiteral("INSERT INTO VEICULO_MARCA (CODIGO_MAR, CODIGO_TIP_MAR, DESCRICAO_MAR) VALUES (1, 1, 'FIAT')"));
    veiculo(1, "FLX1234", "STRADA", "F", 1000, 5000);
    veiculo(2, "FLX1234", "STRADA", "F", 1000, 5000, "1");   // the plate's older, inactive record
    veiculo(3, "DSL9876", "ACCELO", "D", 8000, 9000);
    for (const auto& [cadpro, comb] : std::vector<std::pair<const char*, const char*>>{{"GAS", "G"}, {"ETA", "A"}, {"DIE", "D"}})
        exec(QStringLiteral("INSERT INTO CADEST (PK_CADEST, CADPRO, TIPOPRO, TIPOCOMB) VALUES (:PK, :C, 'C', :F)"),
             {{QStringLiteral("PK"), DbValue(++g_item + 1000)}, {QStringLiteral("C"), DbValue(cadpro)},
              {QStringLiteral("F"), DbValue(comb)}});
    requisicao(1, 'S', "2026-03-04", "2026-03-04", "2026-03-04", "ANA");
    item(1, "FLX1234", 1100, "GAS", "0", "40.50", "0", "240");
    item(1, "DSL9876", 8100, "DIE", "0", "100", "0", "600");
    requisicao(2, 'S', "2026-03-20", "2026-03-20", "2026-03-20", "ANA");
    item(2, "FLX1234", 1400, "ETA", "0", "70.20", "0", "300");
    item(2, "DSL9876", 8400, "DIE", "0", "80", "0", "480", 2);   // entity 2's
    // March of 2025: not this exercise's March.
    requisicao(3, 'S', "2025-03-10", "2025-03-10", "2025-03-10", "ANA");
    item(3, "FLX1234", 900, "GAS", "0", "35", "0", "200");
    // Fuel bought: entity 1 on the 2nd and the 16th, entity 2 on the 5th.
    requisicao(4, 'E', "2026-03-02", "2026-03-02", "2026-03-02", "CARLA");
    item(4, nullptr, 0, "DIE", "500", "0", "3000", "0");
    requisicao(5, 'E', "2026-03-16", "2026-03-16", "2026-03-16", "CARLA");
    item(5, nullptr, 0, "DIE", "300", "0", "1800", "0");
    requisicao(6, 'E', "2026-03-05", "2026-03-05", "2026-03-05", "CARLA");
    item(6, nullptr, 0, "DIE", "200", "0", "1200", "0", 2);

    FleetFilter marco = mes(3);
    marco.ano = 2026;
    // QUADRO II, the whole month, every entity.
    QStringList l = linhas(gerar(1, marco));
    EXPECT_EQ(l.filter(QStringLiteral("FLX1234")),
              QStringList{QStringLiteral("STRADA | FIAT | FLX1234 | 1400 | Flex | Ativo | 1100 | 1400 | 110,70")})
        << l.join(u'\n').toStdString();
    EXPECT_EQ(l.filter(QStringLiteral("DSL9876")),
              QStringList{QStringLiteral("ACCELO | FIAT | DSL9876 | 1400 | Óleo Diesel | Ativo | 8100 | 8400 | 180,00")});
    // Entity 1 only.
    marco.empresa = 1;
    l = linhas(gerar(1, marco));
    EXPECT_EQ(l.filter(QStringLiteral("DSL9876")),
              QStringList{QStringLiteral("ACCELO | FIAT | DSL9876 | 1400 | Óleo Diesel | Ativo | 8100 | 8100 | 100,00")});
    // The first ten days.
    l = linhas(gerar(1, periodo(QDate(2026, 3, 1), QDate(2026, 3, 10))));
    EXPECT_EQ(l.filter(QStringLiteral("FLX1234")),
              QStringList{QStringLiteral("STRADA | FIAT | FLX1234 | 1400 | Gasolina | Ativo | 1100 | 1100 | 40,50")});

    // QUADRO I: each item once, though the plate has two records.
    const QStringList i = linhas(gerar(0, mes(3)));
    EXPECT_EQ(i.filter(QStringLiteral("20/03/2026")).size(), 2) << i.join(u'\n').toStdString();
    EXPECT_EQ(i.filter(QStringLiteral("04/03/2026")).size(), 2);
    EXPECT_FALSE(i.join(u'\n').contains(QStringLiteral("2025")));

    // QUADRO III: the entity's and the period's purchases.
    FleetFilter entidade1 = mes(3, 1);
    entidade1.ano = 2026;
    EXPECT_TRUE(linhas(gerar(2, entidade1)).contains(QStringLiteral("03/2026 | Óleo Diesel | 800,00 | 4.800,00")));
    FleetFilter todas = mes(3);
    todas.ano = 2026;
    EXPECT_TRUE(linhas(gerar(2, todas)).contains(QStringLiteral("03/2026 | Óleo Diesel | 1.000,00 | 6.000,00")));
    EXPECT_TRUE(linhas(gerar(2, periodo(QDate(2026, 3, 1), QDate(2026, 3, 10))))
                    .contains(QStringLiteral("03/2026 | Óleo Diesel | 700,00 | 4.200,00")));
}
