// The three fleet control tables on the fixture: their conditions (the
// issues' month and period on the date they print, the payment date; the
// fuel bought's on its entry date; the item's entity), what each prints,
// their PDFs, and the figures of each checked against a query of the test
// on the shapes a real exercise holds.

#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/report/ReportFormat.h"
#include "platform/services/MessageService.h"
#include "reports/EntitySelector.h"
#include "reports/FleetDataModule.h"
#include "reports/ReportTotals.h"
#include "reports/ReportsTestSupport.h"

#include <gtest/gtest.h>
#include <functional>
#include <limits>
#include <map>
#include <set>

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
// issue dates, and who filled it in. Its number (ID_REQUI) is its key
// unless told: the number is not a key, two requisitions may share it.
void requisicao(int id, char tipo, const char* dtpag, const char* dtlan, const char* datae, const char* responsavel,
                int numero = 0)
{
    auto d = [](const char* s) { return DbValue(QDate::fromString(QString::fromLatin1(s), Qt::ISODate)); };
    exec(QStringLiteral("INSERT INTO REQUI (PK_REQUI, ID_REQUI, SAID, ENTR, DTPAG, DTLAN, DATAE, RESPONSA)"
                        " VALUES (:ID, :N, :S, :E, :P, :L, :D, :R)"),
         {{QStringLiteral("ID"), DbValue(id)}, {QStringLiteral("N"), DbValue(numero ? numero : id)}, {QStringLiteral("S"), DbValue(tipo == 'S' ? "S" : "N")},
          {QStringLiteral("E"), DbValue(tipo == 'E' ? "S" : "N")}, {QStringLiteral("P"), d(dtpag)},
          {QStringLiteral("L"), d(dtlan)}, {QStringLiteral("D"), d(datae)}, {QStringLiteral("R"), DbValue(responsavel)}});
}

// A requisition item of the stock group `db` (the client's, 1, unless told),
// of the requisition whose key is `requi` (and with its number, as the
// host stores both).
void item(int requi, const char* placa, int km, const char* produto, const char* quan1, const char* quan2,
          const char* vato1, const char* vato2, int empresa = 1, int db = 1)
{
    exec(QStringLiteral("INSERT INTO ICADREQ (PK_ICADREQ, FK_REQUI, ID_REQUI, DB, PLACA, KM, CADPRO, QUAN1, QUAN2, VATO1,"
                        " VATO2, EMPRESA) SELECT :PK, :R, (SELECT RQ.ID_REQUI FROM REQUI RQ WHERE RQ.PK_REQUI = :R), :DB, :P, :K,"
                        " :C, :Q1, :Q2, :V1, :V2, :E FROM RDB$DATABASE"),
         {{QStringLiteral("PK"), DbValue(++g_item)}, {QStringLiteral("R"), DbValue(requi)}, {QStringLiteral("DB"), DbValue(db)},
          {QStringLiteral("P"), placa ? DbValue(placa) : DbValue()}, {QStringLiteral("K"), km ? DbValue(km) : DbValue()},
          {QStringLiteral("C"), DbValue(produto)}, {QStringLiteral("Q1"), DbValue(*Decimal::parse(QString::fromLatin1(quan1)))},
          {QStringLiteral("Q2"), DbValue(*Decimal::parse(QString::fromLatin1(quan2)))},
          {QStringLiteral("V1"), DbValue(*Decimal::parse(QString::fromLatin1(vato1)))},
          {QStringLiteral("V2"), DbValue(*Decimal::parse(QString::fromLatin1(vato2)))}, {QStringLiteral("E"), DbValue(empresa)}});
}

// A stock item: its group, code, kind (C fuel, N tyre, E part, S service)
// and fuel.
void produto(int db, const char* cadpro, const char* tipo, const char* comb)
{
    exec(QStringLiteral("INSERT INTO CADEST (PK_CADEST, DB, CADPRO, TIPOPRO, TIPOCOMB) VALUES (:PK, :DB, :C, :T, :F)"),
         {{QStringLiteral("PK"), DbValue(++g_item + 1000)}, {QStringLiteral("DB"), DbValue(db)},
          {QStringLiteral("C"), DbValue(cadpro)}, {QStringLiteral("T"), DbValue(tipo)},
          {QStringLiteral("F"), comb ? DbValue(comb) : DbValue()}});
}

void produtos(int db)
{
    for (const auto& [cadpro, tipo, comb] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"GAS", "C", "G"}, {"DIE", "C", "D"}, {"PNEU", "N", nullptr}, {"PECA", "E", nullptr}, {"SERV", "S", nullptr}})
        produto(db, cadpro, tipo, comb);
}

// Two vehicles; issues of fuel, a tyre, parts and a service in March (one
// entered in March and paid in April), an issue of February; fuel bought
// in March.
void seed()
{
    exec(QStringLiteral("INSERT INTO VEICULO_MARCA (CODIGO_MAR, CODIGO_TIP_MAR, DESCRICAO_MAR) VALUES (1, 1, 'FIAT')"));
    veiculo(1, "AAA1111", "UNO", "F", 1000, 5000);
    veiculo(2, "BBB2222", "GOL", "G", 2000, 9000, "0", "S");
    produtos(1);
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
              QStringLiteral(" AND  R.DTPAG >= :DATA_INI  AND  R.DTPAG < :DIASEGUINTE  AND  IR.EMPRESA = :EMPRESA"));
    ASSERT_EQ(p.size(), 3u);
    // The last day whole: a requisition's date holds its time of day.
    EXPECT_EQ(p[1].second, DbValue(QDate(2026, 4, 1)));
    EXPECT_EQ(p[2].second, DbValue(150));
    p.clear();
    // A month is its dates in the exercise, not the month of any year.
    FleetFilter marco = mes(3);
    marco.ano = 2026;
    EXPECT_EQ(marco.sql(QStringLiteral("R.DTPAG"), p),
              QStringLiteral(" AND  R.DTPAG >= :MES_INI  AND  R.DTPAG < :DIASEGUINTE"));
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].second, DbValue(QDate(2026, 3, 1)));
    EXPECT_EQ(p[1].second, DbValue(QDate(2026, 4, 1)));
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
    // The month is read on the date the items print, the payment date: the
    // service entered in March and paid in April is April's.
    const QStringList l = linhas(gerar(0, mes(3)));
    const QString tudo = l.join(u'\n');
    EXPECT_TRUE(tudo.contains(QStringLiteral("05/03/2026 | 1500 | 1800 | 30,00 | 0,00 | 0,00 | 0,00")));
    EXPECT_TRUE(tudo.contains(QStringLiteral("05/03/2026 | 1500 | 1800 | 0,00 | 400,00 | 0,00 | 0,00")));
    EXPECT_TRUE(tudo.contains(QStringLiteral("25/03/2026 | 1800 | 2100 | 0,00 | 0,00 | 90,00 | 0,00")));
    // The first item of a vehicle starts from its register's odometer.
    EXPECT_TRUE(tudo.contains(QStringLiteral("25/03/2026 | 2000 | 9100 | 25,00 | 0,00 | 0,00 | 0,00")));
    EXPECT_FALSE(tudo.contains(QStringLiteral("02/04/2026")));
    EXPECT_FALSE(tudo.contains(QStringLiteral("BRUNO")));
    EXPECT_FALSE(tudo.contains(QStringLiteral("20/02/2026")));
    // The period is on the payment date too: March and April.
    const QString marcoAbril = linhas(gerar(0, periodo(QDate(2026, 3, 1), QDate(2026, 4, 30)))).join(u'\n');
    EXPECT_TRUE(marcoAbril.contains(QStringLiteral("02/04/2026 | 2100 | 2300 | 0,00 | 0,00 | 0,00 | 60,00")));
    // The Uno is one box, filled in by ANA in March and BRUNO in April.
    EXPECT_TRUE(marcoAbril.contains(QStringLiteral("Responsável pelo preenchimento: | ANA, BRUNO")));
    EXPECT_TRUE(marcoAbril.contains(QStringLiteral("25/03/2026")));
    // The item's entity.
    const QString fundo = linhas(gerar(0, mes(3, 150))).join(u'\n');
    EXPECT_TRUE(fundo.contains(QStringLiteral("BBB2222")));
    EXPECT_FALSE(fundo.contains(QStringLiteral("AAA1111")));
}

// A vehicle is one box of QUADRO I, whoever filled its requisitions in:
// ANA, BRUNO and Álvaro filled the Uno's of March and April in, between
// them; its box holds its items in date order and names the three at its
// foot. Ordered by who filled them in first, the Uno printed as three boxes.
TEST_F(FleetTest, TableOneIsOneBoxPerVehicleWhoeverFilledItIn)
{
    seed();
    requisicao(7, 'S', "2026-03-10", "2026-03-10", "2026-03-10", "Álvaro");
    item(7, "AAA1111", 1900, "GAS", "0", "10", "0", "60");
    const ReportDocument doc = gerar(0, periodo(QDate(2026, 3, 1), QDate(2026, 4, 30)));
    const QStringList l = linhas(doc);
    const QString tudo = l.join(u'\n');
    EXPECT_EQ(l.filter(QStringLiteral("Veículo: | UNO")).size(), 1) << qPrintable(tudo);
    EXPECT_EQ(l.filter(QStringLiteral("Veículo: | GOL")).size(), 1) << qPrintable(tudo);
    // The Uno's box: its items in date order, then who filled them in.
    const qsizetype uno = l.indexOf(l.filter(QStringLiteral("Veículo: | UNO")).value(0));
    QStringList datas;
    qsizetype pe = -1;
    for (qsizetype i = uno + 1; i < l.size() && pe < 0; ++i) {
        if (l[i].startsWith(QStringLiteral("Responsável pelo preenchimento:")))
            pe = i;
        else if (QRegularExpression(QStringLiteral("^\\d{2}/\\d{2}/\\d{4} \\|")).match(l[i]).hasMatch())
            datas << l[i].left(10);
    }
    EXPECT_EQ(datas, (QStringList{"05/03/2026", "05/03/2026", "10/03/2026", "25/03/2026", "02/04/2026"})) << qPrintable(tudo);
    ASSERT_GE(pe, 0) << qPrintable(tudo);
    EXPECT_EQ(l[pe], QStringLiteral("Responsável pelo preenchimento: | Álvaro, ANA, BRUNO"));
    // The Gol was filled in by ANA alone.
    EXPECT_TRUE(l.contains(QStringLiteral("Responsável pelo preenchimento: | ANA"))) << qPrintable(tudo);
    EXPECT_TRUE(overlappingTexts(doc).isEmpty());
}

TEST_F(FleetTest, TableTwoGivesEachVehiclesMonthAndState)
{
    seed();
    const QStringList l = linhas(gerar(1, mes(3)));
    // The month runs from February's last reading to its own last one
    // (the part's, on the 25th), as QUADRO I's items do.
    EXPECT_TRUE(l.contains(QStringLiteral("03/2026 | UNO | FIAT | AAA1111 | 1400 | Gasolina | Ativo | 1500 | 2100 | 30,00")))
        << l.join(u'\n').toStdString();
    // A first reading runs from the register's odometer.
    EXPECT_TRUE(l.contains(QStringLiteral("03/2026 | GOL | FIAT | BBB2222 | 1400 | Gasolina | Baixado | 2000 | 9100 | 25,00")));
    EXPECT_TRUE(l.join(u'\n').contains(QStringLiteral("Responsável pelo preenchimento: | ANA")));
}

// The requisitions keep a typed name: one person typed "ANA", "Ana " and
// "ana" is one filler. QUADRO I's box names each person once; QUADRO II,
// over more vehicles than a page holds, names everyone who filled its rows
// in once, under its last row, and not one filler at the foot of each page.
TEST_F(FleetTest, FootersNameEachFillerOnce)
{
    seed();
    requisicao(7, 'S', "2026-03-12", "2026-03-12", "2026-03-12", "Ana ");
    item(7, "AAA1111", 1950, "GAS", "0", "10", "0", "60");
    requisicao(8, 'S', "2026-03-13", "2026-03-13", "2026-03-13", "ana");
    item(8, "BBB2222", 9200, "GAS", "0", "10", "0", "60");
    // Sixty more vehicles, the last of them filled in by DORA.
    for (int v = 0; v < 60; ++v) {
        const QByteArray placa = QStringLiteral("ZZZ%1").arg(v, 4, 10, QLatin1Char('0')).toLatin1();
        veiculo(100 + v, placa.constData(), "VAN", "D", 100, 900);
        requisicao(100 + v, 'S', "2026-03-20", "2026-03-20", "2026-03-20", v == 59 ? "DORA" : "ANA");
        item(100 + v, placa.constData(), 200, "DIE", "0", "5", "0", "30");
    }
    FleetFilter marco = mes(3);
    marco.ano = 2026;

    const QStringList um = linhas(gerar(0, marco));
    const QStringList pesUm = um.filter(QStringLiteral("Responsável pelo preenchimento:"));
    EXPECT_TRUE(pesUm.contains(QStringLiteral("Responsável pelo preenchimento: | ANA"))) << pesUm.join(u'\n').toStdString();
    for (const QString& pe : pesUm)
        EXPECT_FALSE(pe.contains(QStringLiteral("Ana")) || pe.contains(QStringLiteral("ana"))) << pe.toStdString();

    const ReportDocument dois = gerar(1, marco);
    ASSERT_GE(dois.pageCount(), 2);
    const QStringList pesDois = linhas(dois).filter(QStringLiteral("Responsável pelo preenchimento:"));
    EXPECT_EQ(pesDois, QStringList{QStringLiteral("Responsável pelo preenchimento: | ANA, DORA")});
    EXPECT_TRUE(linhas(dois.pages.back()).contains(pesDois.value(0)));
    EXPECT_TRUE(overlappingTexts(dois).isEmpty());
    if (!havePdfTools())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString pdf = pdfText(dois);
    EXPECT_EQ(pdf.count(QStringLiteral("Responsável pelo preenchimento:")), 1) << pdf.toStdString();
    EXPECT_EQ(pdf.count(QStringLiteral("ANA, DORA")), 1);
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
        produto(1, cadpro, "C", comb);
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
              QStringList{QStringLiteral("03/2026 | STRADA | FIAT | FLX1234 | 1400 | Flex | Ativo | 900 | 1400 | 110,70")})
        << l.join(u'\n').toStdString();
    EXPECT_EQ(l.filter(QStringLiteral("DSL9876")),
              QStringList{QStringLiteral("03/2026 | ACCELO | FIAT | DSL9876 | 1400 | Óleo Diesel | Ativo | 8000 | 8400 | 180,00")});
    // Entity 1 only.
    marco.empresa = 1;
    l = linhas(gerar(1, marco));
    EXPECT_EQ(l.filter(QStringLiteral("DSL9876")),
              QStringList{QStringLiteral("03/2026 | ACCELO | FIAT | DSL9876 | 1400 | Óleo Diesel | Ativo | 8000 | 8100 | 100,00")});
    // The first ten days.
    l = linhas(gerar(1, periodo(QDate(2026, 3, 1), QDate(2026, 3, 10))));
    EXPECT_EQ(l.filter(QStringLiteral("FLX1234")),
              QStringList{QStringLiteral("03/2026 | STRADA | FIAT | FLX1234 | 1400 | Gasolina | Ativo | 900 | 1100 | 40,50")});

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

namespace {

// What the tables should print, computed from the requisition items by the
// test's own queries (each item's stock item looked up by its group and
// code), as sorted keys of the printed figures.
QString impresso(const QString& s)
{
    const auto v = valorImpresso(s);
    return v ? v->rescaled(2).toString() : QStringLiteral("?") + s;
}

QString nomeCombustivel(const QString& c)
{
    static const std::map<QString, QString> nomes{{QStringLiteral("A"), QStringLiteral("Etanol")},
                                                  {QStringLiteral("D"), QStringLiteral("Óleo Diesel")},
                                                  {QStringLiteral("G"), QStringLiteral("Gasolina")},
                                                  {QStringLiteral("F"), QStringLiteral("Flex")}};
    const auto it = nomes.find(c.trimmed());
    return it == nomes.end() ? QString() : it->second;
}

SqlParams datas(const QDate& a, const QDate& b)
{
    return {{QStringLiteral("A"), DbValue(a)}, {QStringLiteral("B"), DbValue(b)}};
}

// A table's rows as printed: the lines `linha` matches, cut into their
// texts (`completar` may mend a row first), each made into the key
// `campos` gives; a row of another width is kept whole, so that a failure
// shows it.
QStringList impressas(const ReportDocument& doc, const QRegularExpression& linha, qsizetype textos,
                      const std::function<QStringList(const QStringList&)>& campos,
                      const std::function<void(QStringList&)>& completar = {})
{
    QStringList out;
    for (const QString& l : linhas(doc).filter(linha)) {
        QStringList c = l.split(QStringLiteral(" | "));
        if (completar)
            completar(c);
        out << (c.size() == textos ? campos(c).join(u'|') : l);
    }
    out.sort();
    return out;
}

// Every issue item of the database (all dates, entities and kinds), read
// without the tables' joins: its payment date, plate (blank for none), kind,
// odometer, litres and value, and the starting odometer of its plate's
// vehicle record.
struct Saida {
    QDate data;
    QString placa;
    QString tipo;
    qint64 km = 0;
    Decimal litros, valor;
    QString combustivel;   // the fuel's kind (of a fuel)
    std::optional<qint64> kmVeiculo;
    QString combustivelVeiculo;
    bool veiculo = false;   // the plate has a vehicle record
    int empresa = 0;
};

std::vector<Saida> saidas()
{
    Query q(host(), QStringLiteral(
                        "SELECT (SELECT R.DTPAG FROM REQUI R WHERE R.PK_REQUI = IR.FK_REQUI AND R.SAID = 'S'),"
                        " TRIM(IR.PLACA), (SELECT C.TIPOPRO FROM CADEST C WHERE C.DB = IR.DB AND C.CADPRO = IR.CADPRO),"
                        " IR.KM, IR.QUAN2, IR.VATO2, IR.EMPRESA,"
                        " (SELECT C.TIPOCOMB FROM CADEST C WHERE C.DB = IR.DB AND C.CADPRO = IR.CADPRO) FROM ICADREQ IR"));
    std::vector<Saida> out;
    for (q.open(); !q.eof(); q.next()) {
        if (q.value(0).isNull())
            continue;   // an entry, not an issue
        Saida x;
        x.data = q.value(0).asDate();
        x.placa = q.value(1).asString();
        x.tipo = q.value(2).asString().trimmed();
        x.km = q.value(3).isNull() ? 0 : q.value(3).asInt();
        x.litros = ReportFormat::toDecimal(q.value(4));
        x.valor = ReportFormat::toDecimal(q.value(5));
        x.empresa = static_cast<int>(q.value(6).asInt());
        x.combustivel = q.value(7).asString().trimmed();
        out.push_back(x);
    }
    for (Saida& x : out) {
        if (x.placa.isEmpty())
            continue;
        Query v(host(), QStringLiteral("SELECT V.KMINICIAL, V.COMBUSTIVEL FROM VEICULO V WHERE V.PLACA = :P"
                                       " ORDER BY COALESCE(V.INATIVO, '0'), V.PK_VEICULO DESC"));
        v.setParam(QStringLiteral("P"), DbValue(x.placa));
        v.open();
        x.veiculo = !v.eof();
        if (!v.eof() && !v.value(0).isNull())
            x.kmVeiculo = v.value(0).asInt();
        if (!v.eof())
            x.combustivelVeiculo = v.value(1).asString().trimmed();
    }
    return out;
}

bool daFrota(const Saida& x)
{
    return (x.tipo == u'C' || x.tipo == u'N' || x.tipo == u'E' || x.tipo == u'S') && (!x.placa.isEmpty() || x.tipo == u'C');
}

bool temLeitura(const Saida& x)
{
    return !x.placa.isEmpty() && x.km > 0 && daFrota(x);
}

// The odometer before an item: the plate's reading just before it (an
// earlier day, or the same day with a lower reading), else its vehicle's
// starting odometer.
std::optional<qint64> kmAntes(const std::vector<Saida>& todas, const Saida& x)
{
    std::optional<std::pair<QDate, qint64>> melhor;
    for (const Saida& y : todas)
        if (temLeitura(y) && y.placa == x.placa && std::pair(y.data, y.km) < std::pair(x.data, x.km)
            && (!melhor || *melhor < std::pair(y.data, y.km)))
            melhor = std::pair(y.data, y.km);
    return melhor ? std::optional<qint64>(melhor->second) : x.kmVeiculo;
}

QString km(const std::optional<qint64>& v)
{
    return v ? QString::number(*v) : QString();
}

// QUADRO I: one line per item of the period (date, starting and final
// odometer where it was read, litres, tyres, parts, services).
QStringList esperadoQuadroI(const QDate& a, const QDate& b)
{
    const std::vector<Saida> todas = saidas();
    QStringList out;
    for (const Saida& x : todas) {
        if (!daFrota(x) || x.data < a || x.data > b)
            continue;
        const QString zero = QStringLiteral("0.00");
        const auto duas = [](const Decimal& d) { return d.rescaled(2).toString(); };
        out << QStringList{x.data.toString(QStringLiteral("dd/MM/yyyy")), temLeitura(x) ? km(kmAntes(todas, x)) : QString(),
                           temLeitura(x) ? QString::number(x.km) : QString(),
                           x.tipo == u'C' ? duas(x.litros) : zero, x.tipo == u'N' ? duas(x.valor) : zero,
                           x.tipo == u'E' ? duas(x.valor) : zero, x.tipo == u'S' ? duas(x.valor) : zero}
                   .join(u'|');
    }
    out.sort();
    return out;
}

// A table's rows as printed, read by where each text stands: the lines
// whose first column `linha` matches, each made of the texts of the
// columns that start at `colunas` (mm from the page's content edge; blank
// where the row prints none), made into the key `campos` gives.
QStringList porColunas(const ReportDocument& doc, const std::vector<double>& colunas, const QRegularExpression& linha,
                       const std::function<QStringList(const QStringList&)>& campos)
{
    QStringList out;
    for (const ReportPage& page : doc.pages) {
        std::vector<std::vector<const ReportTextItem*>> linhasDaPagina;
        double y = -1000;
        for (const ReportTextItem* t : inReadingOrder(page)) {
            if (linhasDaPagina.empty() || qAbs(t->rect.center().y() - y) > kSameLine) {
                linhasDaPagina.emplace_back();
                y = t->rect.center().y();
            }
            linhasDaPagina.back().push_back(t);
        }
        for (const auto& l : linhasDaPagina) {
            QStringList c(static_cast<qsizetype>(colunas.size()));
            bool fora = false;
            for (const ReportTextItem* t : l) {
                const double x = t->rect.left() - doc.page.margins.left();
                const auto it = std::find_if(colunas.begin(), colunas.end(), [x](double k) { return qAbs(k - x) < 0.3; });
                if (it == colunas.end())
                    fora = true;
                else
                    c[it - colunas.begin()] = t->text;
            }
            if (!fora && linha.match(c[0]).hasMatch())
                out << campos(c).join(u'|');
        }
    }
    out.sort();
    return out;
}

QStringList impressoQuadroI(const ReportDocument& doc)
{
    static const QRegularExpression data(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    return porColunas(doc, {0, 22, 44, 66, 97, 128, 159}, data, [](const QStringList& c) {
        return QStringList{c[0], c[1], c[2], impresso(c[3]), impresso(c[4]), impresso(c[5]), impresso(c[6])};
    });
}

// QUADRO II: one line per vehicle (plate, blank for none) and month: its
// fuel, the odometer before the month's first reading and its last
// reading, the litres.
QStringList esperadoQuadroII(const QDate& a, const QDate& b)
{
    const std::vector<Saida> todas = saidas();
    struct Mes {
        std::optional<std::pair<QDate, qint64>> primeira, ultima;
        const Saida* inicio = nullptr;
        Decimal litros;
        std::set<QString> combustiveis;
        const Saida* alguma = nullptr;
    };
    std::map<std::pair<QString, QString>, Mes> meses;
    for (const Saida& x : todas) {
        if (!daFrota(x) || x.data < a || x.data > b)
            continue;
        Mes& m = meses[{x.data.toString(QStringLiteral("MM/yyyy")), x.placa}];
        m.alguma = &x;
        if (temLeitura(x)) {
            const std::pair leitura(x.data, x.km);
            if (!m.primeira || leitura < *m.primeira) {
                m.primeira = leitura;
                m.inicio = &x;
            }
            if (!m.ultima || *m.ultima < leitura)
                m.ultima = leitura;
        }
        if (x.tipo == u'C') {
            m.litros += x.litros;
            m.combustiveis.insert(x.combustivel);
        }
    }
    QStringList out;
    for (const auto& [chave, m] : meses) {
        // The fuel issued, when one; else the vehicle's own.
        QString combustivel = m.combustiveis.size() == 1 ? nomeCombustivel(*m.combustiveis.begin()) : QString();
        if (m.combustiveis.size() != 1 && m.alguma->veiculo) {
            combustivel = nomeCombustivel(m.alguma->combustivelVeiculo);
            if (combustivel.isEmpty())
                combustivel = QStringLiteral("Diversos");
        }
        out << QStringList{chave.first, chave.second, combustivel, m.inicio ? km(kmAntes(todas, *m.inicio)) : QString(),
                           m.ultima ? QString::number(m.ultima->second) : QString(), m.litros.rescaled(2).toString()}
                   .join(u'|');
    }
    out.sort();
    return out;
}

QStringList impressoQuadroII(const ReportDocument& doc)
{
    static const QRegularExpression mes(QStringLiteral("^\\d{2}/\\d{4}$"));
    return porColunas(doc, {0, 13, 45, 67, 81, 98, 116, 129, 145, 161}, mes, [](const QStringList& c) {
        return QStringList{c[0], c[3], c[5], c[7], c[8], impresso(c[9])};
    });
}

// QUADRO III: one line per month of entry and fuel (litres, amount).
QStringList esperadoQuadroIII(const QDate& a, const QDate& b)
{
    Query q(host(), QStringLiteral(
                        "SELECT X.DATAE, X.QUAN1, X.VATO1, X.COMBUSTIVEL FROM (SELECT"
                        " (SELECT R.DATAE FROM REQUI R WHERE R.PK_REQUI = IR.FK_REQUI AND R.ENTR = 'S') AS DATAE,"
                        " IR.QUAN1, IR.VATO1,"
                        " (SELECT C.TIPOCOMB FROM CADEST C WHERE C.DB = IR.DB AND C.CADPRO = IR.CADPRO"
                        "   AND C.TIPOPRO = 'C') AS COMBUSTIVEL"
                        " FROM ICADREQ IR) X"
                        " WHERE X.DATAE BETWEEN :A AND :B"));
    q.setParams(datas(a, b));
    std::map<std::pair<QString, QString>, std::pair<Decimal, Decimal>> somas;
    for (q.open(); !q.eof(); q.next()) {
        if (q.value(3).isNull())
            continue;
        auto& s = somas[{q.value(0).asDate().toString(QStringLiteral("MM/yyyy")), nomeCombustivel(q.value(3).asString())}];
        s.first += ReportFormat::toDecimal(q.value(1));
        s.second += ReportFormat::toDecimal(q.value(2));
    }
    QStringList out;
    for (const auto& [chave, s] : somas)
        out << QStringList{chave.first, chave.second, s.first.rescaled(2).toString(), s.second.rescaled(2).toString()}
                   .join(u'|');
    out.sort();
    return out;
}

QStringList impressoQuadroIII(const ReportDocument& doc)
{
    static const QRegularExpression mes(QStringLiteral("^\\d{2}/\\d{4} \\| "));
    return impressas(doc, mes, 4,
                     [](const QStringList& c) { return QStringList{c[0], c[1], impresso(c[2]), impresso(c[3])}; });
}

void frota()
{
    exec(QStringLiteral("INSERT INTO VEICULO_MARCA (CODIGO_MAR, CODIGO_TIP_MAR, DESCRICAO_MAR) VALUES (1, 1, 'VW')"));
    veiculo(1, "GAS1A11", "GOL", "G", 60000, 70000);
    veiculo(2, "DSL2B22", "ACCELO", "D", 90000, 99000);
    veiculo(3, "FLX3C33", "STRADA", "F", 30000, 40000);
}

// A product code that another stock group also has (with another fuel):
// each item is its own group's product, counted once.
void codigoEmDoisGrupos()
{
    frota();
    produtos(1);
    produto(2, "GAS", "C", "A");
    produto(2, "DIE", "C", "D");
    produto(2, "PNEU", "E", nullptr);
    requisicao(1, 'S', "2026-03-05", "2026-03-05", "2026-03-05", "ANA");
    item(1, "GAS1A11", 61000, "GAS", "0", "35", "0", "210");
    item(1, "DSL2B22", 91000, "DIE", "0", "100", "0", "600");
    item(1, "GAS1A11", 61000, "PNEU", "0", "1", "0", "450");
    requisicao(2, 'S', "2026-03-20", "2026-03-20", "2026-03-20", "ANA");
    item(2, "GAS1A11", 61400, "GAS", "0", "45.70", "0", "275");
    // The other group's item: its "GAS" is ethanol.
    item(2, "FLX3C33", 31000, "GAS", "0", "20", "0", "100", 1, 2);
    requisicao(3, 'E', "2026-03-02", "2026-03-02", "2026-03-02", "CARLA");
    item(3, nullptr, 0, "DIE", "800", "0", "4952", "0");
    item(3, nullptr, 0, "GAS", "500", "0", "3095", "0");
}

// Requisitions posted (DTLAN) in one month and paid (DTPAG) or entered
// (DATAE) in the next: each is the month of the date it prints.
void viradaDoMes()
{
    frota();
    produtos(1);
    requisicao(1, 'S', "2026-04-02", "2026-03-30", "2026-03-30", "ANA");
    item(1, "GAS1A11", 62000, "GAS", "0", "30", "0", "180");
    item(1, "GAS1A11", 62000, "PECA", "0", "1", "0", "95");
    requisicao(2, 'S', "2026-03-02", "2026-02-27", "2026-02-27", "ANA");
    item(2, "DSL2B22", 92000, "DIE", "0", "90", "0", "540");
    requisicao(3, 'S', "2026-03-15", "2026-03-15", "2026-03-15", "ANA");
    item(3, "GAS1A11", 61500, "GAS", "0", "25", "0", "150");
    requisicao(4, 'E', "2026-02-27", "2026-02-27", "2026-03-01", "CARLA");
    item(4, nullptr, 0, "DIE", "800", "0", "4952", "0");
    requisicao(5, 'E', "2026-03-31", "2026-03-31", "2026-04-01", "CARLA");
    item(5, nullptr, 0, "GAS", "400", "0", "2480", "0");
    requisicao(6, 'E', "2026-03-10", "2026-03-10", "2026-03-10", "CARLA");
    item(6, nullptr, 0, "GAS", "100", "0", "620", "0");
}

// The same vehicles fuelled in February, March and April.
void variosMeses()
{
    frota();
    produtos(1);
    const char* const dias[] = {"2026-02-10", "2026-03-10", "2026-04-10"};
    for (int i = 0; i < 3; ++i) {
        requisicao(i + 1, 'S', dias[i], dias[i], dias[i], "ANA");
        item(i + 1, "GAS1A11", 61000 + 500 * i, "GAS", "0", "30", "0", "180");
        item(i + 1, "GAS1A11", 61200 + 500 * i, "GAS", "0", "12.5", "0", "75");
        item(i + 1, "DSL2B22", 91000 + 800 * i, "DIE", "0", "100", "0", "600");
        requisicao(i + 11, 'E', dias[i], dias[i], dias[i], "CARLA");
        item(i + 11, nullptr, 0, "DIE", "300", "0", "1800", "0");
    }
}

// Two requisitions of each kind that share a number (ID_REQUI is the
// number the user sees, not the key): each item is its own requisition's,
// at its own date.
void mesmoNumero()
{
    frota();
    produtos(1);
    requisicao(1, 'S', "2026-03-04", "2026-03-04", "2026-03-04", "ANA", 7);
    item(1, "GAS1A11", 61000, "GAS", "0", "55", "0", "330");
    requisicao(2, 'S', "2026-03-18", "2026-03-18", "2026-03-18", "ANA", 7);
    item(2, "GAS1A11", 61700, "GAS", "0", "65.01", "0", "390");
    item(2, "DSL2B22", 91000, "DIE", "0", "100", "0", "600");
    requisicao(3, 'E', "2026-03-02", "2026-03-02", "2026-03-02", "CARLA", 9);
    item(3, nullptr, 0, "GAS", "500", "0", "3095", "0");
    requisicao(4, 'E', "2026-03-20", "2026-03-20", "2026-03-20", "CARLA", 9);
    item(4, nullptr, 0, "DIE", "800", "0", "4952", "0");
}

// Fuel issued to machines without a plate (one typed blank), a plate no
// vehicle record has, a tyre issued without an odometer reading, a part
// issued without a plate (no vehicle's), over February to April.
void semPlacaESemCadastro()
{
    frota();
    produtos(1);
    requisicao(1, 'S', "2026-02-25", "2026-02-25", "2026-02-25", "ANA");
    item(1, "GAS1A11", 60500, "GAS", "0", "20", "0", "120");
    requisicao(2, 'S', "2026-03-03", "2026-03-03", "2026-03-03", "ANA");
    item(2, nullptr, 0, "GAS", "0", "50", "0", "300");
    item(2, "ZZZ9Z99", 12000, "DIE", "0", "40", "0", "240");
    item(2, "GAS1A11", 0, "PNEU", "0", "1", "0", "380");
    item(2, nullptr, 0, "PECA", "0", "1", "0", "77");
    requisicao(3, 'S', "2026-03-12", "2026-03-12", "2026-03-12", "ANA");
    item(3, "GAS1A11", 61000, "GAS", "0", "30", "0", "180");
    item(3, "ZZZ9Z99", 12400, "DIE", "0", "35", "0", "210");
    item(3, nullptr, 0, "DIE", "0", "15", "0", "90");
    item(3, "   ", 0, "GAS", "0", "5", "0", "30");
    requisicao(4, 'S', "2026-04-08", "2026-04-08", "2026-04-08", "ANA");
    item(4, "GAS1A11", 61600, "SERV", "0", "1", "0", "120");
    item(4, "ZZZ9Z99", 12900, "DIE", "0", "30", "0", "180");
    requisicao(5, 'E', "2026-03-01", "2026-03-01", "2026-03-01", "CARLA");
    item(5, nullptr, 0, "DIE", "500", "0", "3100", "0");
}

// The litres of fuel issued in a period, every issue item of a fuel, with
// or without a plate or a reading, computed without the tables' joins.
Decimal litrosEmitidos(const QDate& a, const QDate& b)
{
    return ReportFormat::toDecimal(host().scalar(
        QStringLiteral("SELECT SUM(IR.QUAN2) FROM ICADREQ IR WHERE"
                       " EXISTS (SELECT 1 FROM REQUI R WHERE R.PK_REQUI = IR.FK_REQUI AND R.SAID = 'S'"
                       "   AND CAST(R.DTPAG AS DATE) BETWEEN :A AND :B)"
                       " AND EXISTS (SELECT 1 FROM CADEST C WHERE C.DB = IR.DB AND C.CADPRO = IR.CADPRO AND C.TIPOPRO = 'C')"),
        datas(a, b)));
}

// The sum of a column of a table's rows, read by where the column stands.
Decimal somaDaColuna(const QStringList& chaves, int coluna)
{
    Decimal total;
    for (const QString& k : chaves)
        total += *Decimal::parse(k.section(u'|', coluna, coluna));
    return total;
}

} // namespace

// Each table's figures are those the test's own queries compute from the
// requisition items, on the shapes a real exercise holds.
TEST_F(FleetTest, PrintedFiguresAreTheItemsOfTheirStockGroupAndDate)
{
    FleetFilter marco = mes(3);
    marco.ano = 2026;
    const struct {
        const char* forma;
        void (*semear)();
        FleetFilter filtro;
        QDate ini, fim;
    } casos[] = {
        {"código de produto em dois grupos de estoque", codigoEmDoisGrupos, marco, QDate(2026, 3, 1), QDate(2026, 3, 31)},
        {"virada do mês, mês", viradaDoMes, marco, QDate(2026, 3, 1), QDate(2026, 3, 31)},
        {"virada do mês, período", viradaDoMes, periodo(QDate(2026, 3, 1), QDate(2026, 3, 31)), QDate(2026, 3, 1),
         QDate(2026, 3, 31)},
        {"vários meses", variosMeses, periodo(QDate(2026, 2, 1), QDate(2026, 4, 30)), QDate(2026, 2, 1),
         QDate(2026, 4, 30)},
        {"duas requisições com o mesmo número", mesmoNumero, marco, QDate(2026, 3, 1), QDate(2026, 3, 31)},
        {"sem placa e placa sem cadastro, mês", semPlacaESemCadastro, marco, QDate(2026, 3, 1), QDate(2026, 3, 31)},
        {"sem placa e placa sem cadastro, três meses", semPlacaESemCadastro,
         periodo(QDate(2026, 2, 1), QDate(2026, 4, 30)), QDate(2026, 2, 1), QDate(2026, 4, 30)},
    };
    for (const auto& c : casos) {
        clearRows();
        g_item = 0;
        c.semear();
        const QStringList i = esperadoQuadroI(c.ini, c.fim);
        const QStringList ii = esperadoQuadroII(c.ini, c.fim);
        const QStringList iii = esperadoQuadroIII(c.ini, c.fim);
        ASSERT_FALSE(i.isEmpty() || ii.isEmpty() || iii.isEmpty()) << c.forma;
        EXPECT_EQ(impressoQuadroI(gerar(0, c.filtro)), i) << c.forma;
        EXPECT_EQ(impressoQuadroII(gerar(1, c.filtro)), ii) << c.forma;
        EXPECT_EQ(impressoQuadroIII(gerar(2, c.filtro)), iii) << c.forma;
        // The litres issued are every fuel issue's, once, in both tables.
        const Decimal litros = litrosEmitidos(c.ini, c.fim);
        EXPECT_EQ(somaDaColuna(i, 3), litros) << c.forma;
        EXPECT_EQ(somaDaColuna(ii, 5), litros) << c.forma;
    }
}

// What a user sees of the fuel issued without a plate and of a plate no
// vehicle record has: their own group in QUADRO I and their own row in
// QUADRO II, named for what they are, with no odometer or situation that
// is not known; the tyre issued without a reading prints without one.
TEST_F(FleetTest, MachinesWithoutPlateAndUnregisteredPlatesPrintAsSuch)
{
    semPlacaESemCadastro();
    FleetFilter marco = mes(3);
    marco.ano = 2026;
    const QStringList i = linhas(gerar(0, marco));
    const QString tudo = i.join(u'\n');
    EXPECT_TRUE(i.contains(QStringLiteral("Veículo: | SEM PLACA | Potência: | Cilidrada:"))) << qPrintable(tudo);
    EXPECT_TRUE(i.contains(QStringLiteral("Veículo: | NÃO CADASTRADO | Potência: | Cilidrada:")));
    EXPECT_TRUE(i.contains(QStringLiteral("03/03/2026 | 50,00 | 0,00 | 0,00 | 0,00")));
    EXPECT_TRUE(i.contains(QStringLiteral("12/03/2026 | 5,00 | 0,00 | 0,00 | 0,00")));
    EXPECT_TRUE(i.contains(QStringLiteral("03/03/2026 | 0,00 | 380,00 | 0,00 | 0,00")));
    EXPECT_TRUE(i.contains(QStringLiteral("03/03/2026 | 12000 | 40,00 | 0,00 | 0,00 | 0,00")));
    EXPECT_TRUE(i.contains(QStringLiteral("12/03/2026 | 12000 | 12400 | 35,00 | 0,00 | 0,00 | 0,00")));
    EXPECT_FALSE(tudo.contains(QStringLiteral("77,00")));   // a part issued without a plate is no vehicle's
    const QStringList ii = linhas(gerar(1, marco));
    EXPECT_TRUE(ii.contains(QStringLiteral("03/2026 | SEM PLACA | 70,00"))) << qPrintable(ii.join(u'\n'));
    EXPECT_TRUE(ii.contains(QStringLiteral("03/2026 | NÃO CADASTRADO | ZZZ9Z99 | Óleo Diesel | 12400 | 75,00")));
    EXPECT_TRUE(ii.contains(QStringLiteral("03/2026 | GOL | VW | GAS1A11 | 1400 | Gasolina | Ativo | 60500 | 61000 | 30,00")));
    EXPECT_EQ(ii.filter(QStringLiteral("Ativo")).size(), 1);
}

// Nothing prints blank where the register lacks a name or an amount: a
// fuel of an unknown kind prints its code, a quantity or value the item
// leaves empty prints 0,00, as the other rows do.
TEST_F(FleetTest, MissingNamesAndAmountsAreNeverBlank)
{
    frota();
    produtos(1);
    produto(1, "GNV", "C", "N");
    requisicao(1, 'S', "2026-03-05", "2026-03-05", "2026-03-05", "ANA");
    item(1, "GAS1A11", 61000, "GNV", "0", "12", "0", "90");
    exec(QStringLiteral("INSERT INTO ICADREQ (PK_ICADREQ, FK_REQUI, ID_REQUI, DB, PLACA, KM, CADPRO, EMPRESA)"
                        " VALUES (900, 1, 1, 1, 'DSL2B22', 91000, 'DIE', 1)"));
    exec(QStringLiteral("INSERT INTO ICADREQ (PK_ICADREQ, FK_REQUI, ID_REQUI, DB, PLACA, KM, CADPRO, EMPRESA)"
                        " VALUES (901, 1, 1, 1, 'DSL2B22', 91000, 'PNEU', 1)"));
    requisicao(2, 'E', "2026-03-02", "2026-03-02", "2026-03-02", "CARLA");
    item(2, nullptr, 0, "GNV", "300", "0", "1500", "0");
    exec(QStringLiteral("INSERT INTO ICADREQ (PK_ICADREQ, FK_REQUI, ID_REQUI, DB, CADPRO, EMPRESA)"
                        " VALUES (902, 2, 2, 1, 'DIE', 1)"));
    FleetFilter marco = mes(3);
    marco.ano = 2026;
    const QStringList i = linhas(gerar(0, marco));
    EXPECT_TRUE(i.contains(QStringLiteral("05/03/2026 | 90000 | 91000 | 0,00 | 0,00 | 0,00 | 0,00"))) << i.join(u'\n').toStdString();
    const QStringList ii = linhas(gerar(1, marco));
    EXPECT_EQ(ii.filter(QStringLiteral("GAS1A11")),
              QStringList{QStringLiteral("03/2026 | GOL | VW | GAS1A11 | 1400 | N | Ativo | 60000 | 61000 | 12,00")})
        << ii.join(u'\n').toStdString();
    EXPECT_EQ(ii.filter(QStringLiteral("DSL2B22")),
              QStringList{QStringLiteral("03/2026 | ACCELO | VW | DSL2B22 | 1400 | Óleo Diesel | Ativo | 90000 | 91000 | 0,00")})
        << ii.join(u'\n').toStdString();
    const QStringList iii = linhas(gerar(2, marco));
    EXPECT_TRUE(iii.contains(QStringLiteral("03/2026 | N | 300,00 | 1.500,00"))) << iii.join(u'\n').toStdString();
    EXPECT_TRUE(iii.contains(QStringLiteral("03/2026 | Óleo Diesel | 0,00 | 0,00"))) << iii.join(u'\n').toStdString();
}

// Every table says, on every page, which entity and which month or period
// it covers.
TEST_F(FleetTest, EachTableNamesItsEntityAndItsMonthOrPeriod)
{
    seed();
    FleetFilter marco1 = mes(3, 1);
    marco1.ano = 2026;
    const struct {
        const char* nome;
        FleetFilter filtro;
        const char* entidade;
        const char* referencia;
    } casos[] = {
        {"mês e entidade", marco1, "ENTIDADE: 01 - PREFEITURA", "REFERÊNCIA: MARÇO DE 2026"},
        {"período consolidado", periodo(QDate(2026, 3, 1), QDate(2026, 3, 31)), "ENTIDADE: CONSOLIDADO",
         "PERÍODO: 01/03/2026 A 31/03/2026"},
    };
    for (const auto& c : casos)
        for (int quadro : {0, 1, 2}) {
            SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(quadro));
            const ReportDocument doc = gerar(quadro, c.filtro);
            for (const ReportPage& p : doc.pages) {
                EXPECT_TRUE(p.contains(QString::fromUtf8(c.entidade))) << p.readingOrder().join(u'\n').toStdString();
                EXPECT_TRUE(p.contains(QString::fromUtf8(c.referencia))) << p.readingOrder().join(u'\n').toStdString();
            }
        }
}
