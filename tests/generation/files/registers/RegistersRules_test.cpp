// The rule tables of the family, each as a table of cases run through its
// writer: the goal type, the 2020 bidding modality, the bidding number of
// 2025 and 2026, the contracting nature, the fleet situation, the fuel code,
// the registration-date filter of the fleet, the payroll prefix and grouping
// code, the January rule of the budget laws and the date rule of the
// suppliers.

#include "RegistersRun.h"
#include "registers_golden.h"

#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

using namespace registers;
using namespace registers::golden;

namespace {

QString q(const char* v)
{
    return v ? QStringLiteral("'") + QString::fromUtf8(v) + QStringLiteral("'") : QStringLiteral("NULL");
}

// A commitment of the city hall dated 10/03/2026 on its own appropriation
// (source-of-funds code), resource link (standard filter) and expense
// category (court code); NEMPG is the number given.
void commitment(RegistersExercise& ex, int n, const char* foncodigo, const char* grupo, const char* elemento,
                const char* codTce, const char* desdobro, const char* filtro = nullptr, const char* natureza = "1",
                const char* numlic = nullptr)
{
    const QString N = QString::number(n);
    ex.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, EMPRESA, CODLO, EXTRA, FONCODIGO) VALUES (%1, %1, 1, '02001', 'N', %2)")
                .arg(N, q(foncodigo)));
    ex.exec(QStringLiteral("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, FILTROPADRAO) VALUES ('9', '%1', %2)").arg(N, q(filtro)));
    ex.exec(QStringLiteral("INSERT INTO TABCATEC (CATEC, COD_TCE) VALUES ('C%1', %2)").arg(N, q(codTce)));
    ex.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, FK_DESDIS, CODIF, DATAE, VADEM, CATEC, CATEGORIA, GRUPO,"
                           " MODALIDADE, ELEMENTO, DESDOBRO, CONTRATO_TCE, NUMLIC, VINGRUPO, VINCODIGO)"
                           " VALUES (%1, '%1', %1, %1, 1, '2026-03-10', 10.00, 'C%1', '3', %2, '90', %3, %4, %5, %6, '9', '%1')")
                .arg(N, q(grupo), q(elemento), q(desdobro), q(natureza), numlic ? QString::fromLatin1(numlic) : QStringLiteral("NULL")));
}

// The records of a run by the commitment number in positions from..to.
QMap<QString, QString> byNumber(const Result& r, int from, int to, int keyFrom, int keyTo)
{
    QMap<QString, QString> m;
    for (const QString& line : r.lines)
        m.insert(field(line, keyFrom, keyTo), field(line, from, to));
    return m;
}

QString number7(int n)
{
    return QString::number(n).rightJustified(7, u'0');
}

} // namespace

TEST(RegistersRules, GoalType)
{
    RegistersExercise ex(RegistersExercise::Seed::Base);
    // No sub-element table: the sub-element is the court code's (characters
    // 11 and 12) or, when that code is shorter, the commitment's own.
    const struct {
        const char* foncodigo;
        const char* elemento;
        const char* codTce;
        const char* desdobro;
        const char* filtro;
        const char* goal;
    } cases[] = {
        {"991", "35", "3.3.90.35.01", "01", nullptr, "1"},
        {"992", "36", "3.3.90.36.01", "01", nullptr, "1"},
        {"991", "39", "3.3.90.39.05", "05", "COVID19", "1"},
        {"991", "52", "4.4.90.52.01", "01", nullptr, "3"},
        {"992", "52", "4.4.90.52.01", "01", nullptr, "3"},
        {"992", "30", "3.3.90.30.01", "01", nullptr, "0"},
        {"991", "93", "3.3.90.93.01", "01", "COVID19", "0"},
        {"1500", "01", "3.1.90.01.01", "01", nullptr, "6"},
        {"1500", "03", "3.1.90.03.01", "01", nullptr, "6"},
        {"1500", "04", "3.1.90.04.01", "01", nullptr, "6"},
        {"1500", "05", "3.1.90.05.01", "01", nullptr, "6"},
        {"1500", "11", "3.1.90.11.01", "01", nullptr, "6"},
        {"1500", "16", "3.1.90.16.01", "01", nullptr, "6"},
        {"1500", "34", "3.1.90.34.01", "01", nullptr, "6"},
        {"1500", "35", "3.3.90.35.01", "01", nullptr, "7"},
        {"1500", "36", "3.3.90.36.01", "01", nullptr, "7"},
        {"1500", "39", "3.3.90.39.05", "05", "COVID19", "7"}, // the listed elements win over the filter
        {"1500", "30", "3.3.90.30", "001", nullptr, "5"},     // the commitment's own sub-element "001"
        {"1500", "30", "3.3.90.30.01", "01", nullptr, "7"},   // the court's sub-element "01"
        {"1500", "52", "4.4.90.52.01", "01", nullptr, "7"},
        {"1500", "51", "4.4.90.51.01", "01", nullptr, "4"},
        {"1500", "93", "3.3.90.93.01", "01", "COVID19", "9"},
        {"1500", "93", "3.3.90.93.01", "01", nullptr, "7"},
        {"1500", "14", "3.3.90.14.01", "01", "OUTRO", "7"},
    };
    int n = 100;
    for (const auto& c : cases)
        commitment(ex, ++n, c.foncodigo, "3", c.elemento, c.codTce, c.desdobro, c.filtro);
    const Result r = ex.run(2024, QStringLiteral("GerarRelacionamentoEmpenhoTipoMeta"), kMarch);
    EXPECT_TRUE(r.errors.empty());
    const QMap<QString, QString> goal = byNumber(r, 23, 23, 16, 22);
    n = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.foncodigo << " " << c.elemento << " " << c.codTce);
        EXPECT_EQ(goal.value(number7(++n)).toStdString(), c.goal);
    }
}

TEST(RegistersRules, BiddingModality2020)
{
    RegistersExercise ex(RegistersExercise::Seed::Base);
    const struct {
        const char* codmod;
        const char* written;
    } cases[] = {{"1", "06"}, {"2", "03"}, {"3", "02"}, {"4", "01"}, {"5", "08"}, {"6", "05"}, {"7", "04"},
                 {"8", "11"}, {"9", "10"}, {"10", "10"}, {"0", "07"}, {"11", "07"}, {nullptr, "07"}};
    int n = 200;
    for (const auto& c : cases) {
        const QString N = QString::number(++n);
        ex.exec(QStringLiteral("INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, MASCMOD, CODMOD) VALUES (%1, %1, '%1/2020', %2)")
                    .arg(N, c.codmod ? QString::fromLatin1(c.codmod) : QStringLiteral("NULL")));
        commitment(ex, n, "1500", "3", "39", "3.3.90.39.05", "05", nullptr, "1", qPrintable(N));
    }
    const Result r = ex.run(2020, QStringLiteral("GerarRelacionamentoEmpenhoLicitacao"), kMarch);
    const QMap<QString, QString> modality = byNumber(r, 34, 35, 12, 18);
    n = 200;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codmod ? c.codmod : "NULL");
        EXPECT_EQ(modality.value(number7(++n)).toStdString(), c.written);
    }
}

TEST(RegistersRules, BiddingNumber2025And2026)
{
    RegistersExercise ex(RegistersExercise::Seed::Base);
    const struct {
        const char* wMascmod;
        const char* wProcessoAno;
        const char* lMascmod;
        const char* licitacao;
        const char* proclic;
        const char* lProcessoAno;
        const char* in2025;
        const char* in2026;
    } cases[] = {
        {"00012/2024", "2024", nullptr, nullptr, nullptr, nullptr, "000122024", "000122024"},
        {"00007/2019", "2019", nullptr, nullptr, nullptr, nullptr, "007201919", "007201919"},
        {nullptr, nullptr, "33/2025", nullptr, nullptr, nullptr, "000332025", "000332025"},
        {"00005/2026", "2026", nullptr, nullptr, nullptr, nullptr, "005202626", "000052026"},
        {nullptr, nullptr, nullptr, "45", "0107/2019", "2019", "000004519", "000004519"},
        {nullptr, nullptr, nullptr, "45", nullptr, nullptr, "000000000", "000000000"},
    };
    int n = 300;
    for (const auto& c : cases) {
        const QString N = QString::number(++n);
        if (c.wMascmod)
            ex.exec(QStringLiteral("INSERT INTO CADLIC (NUMLIC, MASCMOD, ESPECIETCE, PROCESSO_ANO) VALUES (%1, %2, '1', %3)")
                        .arg(N, q(c.wMascmod), q(c.wProcessoAno)));
        ex.exec(QStringLiteral("INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, MASCMOD, LICITACAO, PROCLIC, PROCESSO_ANO)"
                               " VALUES (%1, %1, %2, %3, %4, %5)")
                    .arg(N, q(c.lMascmod), q(c.licitacao), q(c.proclic), q(c.lProcessoAno)));
        commitment(ex, n, "1500", "3", "39", "3.3.90.39.05", "05", nullptr, "1", qPrintable(N));
    }
    for (int year : {2025, 2026}) {
        const Result r = ex.run(year, QStringLiteral("GerarRelacionamentoEmpenhoLicitacao"), kMarch);
        const QMap<QString, QString> number = byNumber(r, 25, 33, 12, 18);
        n = 300;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << year << " case " << (n + 1 - 300));
            EXPECT_EQ(number.value(number7(++n)).toStdString(), year == 2025 ? c.in2025 : c.in2026);
        }
    }
}

TEST(RegistersRules, ContractingNatureRequired)
{
    RegistersExercise ex(RegistersExercise::Seed::Base);
    const struct {
        const char* grupo;
        const char* elemento;
        const char* codTce;
        const char* natureza;
        bool fails;
    } cases[] = {
        {"3", "30", "3.3.90.30.01", nullptr, true},  {"3", "39", "3.3.90.39.05", "0", true},
        {"3", "33", "3.3.90.33.01", nullptr, true},  {"4", "51", "4.4.90.51.01", nullptr, true},
        {"4", "52", "4.4.90.52.01", nullptr, true},  {"3", "92", "3.3.90.92.107", nullptr, false},
        {"3", "92", "3.3.90.92.105", nullptr, true}, {"4", "93", "4.4.90.93.110", nullptr, false},
        {"3", "93", "3.3.90.93", nullptr, true},     // no sub-element: taken as 099
        {"3", "92", "3.3.90.92.AB", nullptr, true},  // not a number: fails, the run goes on
        {"1", "92", "3.1.90.92.105", nullptr, false}, {"3", "14", "3.3.90.14.01", nullptr, false},
        {"3", "40", "3.3.90.40.01", nullptr, false}, {"3", "39", "3.3.90.39.05", "2", false},
    };
    int n = 400;
    QSet<QString> failing;
    for (const auto& c : cases) {
        commitment(ex, ++n, "1500", c.grupo, c.elemento, c.codTce, "01", nullptr, c.natureza);
        if (c.fails)
            failing.insert(QString::number(n));
    }
    const Result r = ex.run(2026, QStringLiteral("GerarRelacionamentoEmpenhoNaturezaContratacao"), kMarch);
    EXPECT_EQ(r.linhas, QString::number(std::size(cases)));
    QSet<QString> logged;
    for (const ErrorLogRow& e : r.errors)
        logged.insert(e.id);
    EXPECT_EQ(logged, failing);
}

TEST(RegistersRules, FleetSituation)
{
    RegistersExercise ex(RegistersExercise::Seed::Base);
    const struct {
        const char* plate;
        const char* baixado;
        const char* dtbaixa;
        const char* inativo;
        const char* written; // date and situation, or nullptr when not sent
    } cases[] = {
        {"SIT0A01", "N", nullptr, "0", "301218991"},
        {"SIT0A02", nullptr, nullptr, "0", "301218991"},
        {"SIT0A03", "N", nullptr, "3", "301218992"},
        {"SIT0A04", "N", nullptr, nullptr, nullptr},
        {"SIT0A05", "S", nullptr, "0", nullptr},
        {"SIT0A06", "S", "2026-03-31", "0", "310320263"},
        {"SIT0A07", "S", "2026-04-01", "0", "301218991"},
        {"SIT0A08", "S", "2026-04-01", "3", "301218992"},
        {"SIT0A09", "X", "2026-03-10", "0", "100320263"},
        {"SIT0A10", "X", nullptr, "0", nullptr},
        {"SIT0A11", "S", "2026-02-28", "0", nullptr},
    };
    int n = 500;
    for (const auto& c : cases)
        ex.exec(QStringLiteral("INSERT INTO VEICULO (PK_VEICULO, PLACA, RENAVAM, VINCULO_TCE, VINCULO, DESTINO, DB, TIPO_MARCADOR,"
                               " BAIXADO, DTBAIXA, INATIVO) VALUES (%1, '%2', '12345678901', '1', 'PROPRIO', 1, 1, 'KM', %3, %4, %5)")
                    .arg(QString::number(++n), QString::fromLatin1(c.plate), q(c.baixado), q(c.dtbaixa),
                         c.inativo ? QString::fromLatin1(c.inativo) : QStringLiteral("NULL")));
    const Result r = ex.run(2026, QStringLiteral("GerarSituacaoFrota"), kMarch);
    const QMap<QString, QString> situation = byNumber(r, 7, 15, 17, 23);
    EXPECT_EQ(situation.size(), r.lines.size()); // one record per item
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plate);
        if (c.written)
            EXPECT_EQ(situation.value(QString::fromLatin1(c.plate)).toStdString(), c.written);
        else
            EXPECT_FALSE(situation.contains(QString::fromLatin1(c.plate)));
    }
}

TEST(RegistersRules, FuelCode)
{
    RegistersExercise ex(RegistersExercise::Seed::Base);
    const struct {
        const char* plate;
        const char* letter; // nullptr: the stock item has no letter
        bool stockItem;
        const char* code;
    } cases[] = {{"FUE0A01", "G", true, "1"}, {"FUE0A02", "D", true, "2"}, {"FUE0A03", "E", true, "3"},
                 {"FUE0A04", "A", true, "4"}, {"FUE0A05", "g", true, "4"}, {"FUE0A06", nullptr, true, "4"},
                 {"FUE0A07", nullptr, false, "4"}};
    int n = 600;
    for (const auto& c : cases) {
        const QString N = QString::number(++n);
        if (c.stockItem)
            ex.exec(QStringLiteral("INSERT INTO CADEST (PK_CADEST, DB, CADPRO, TIPOCOMB) VALUES (%1, 1, 'P%1', %2)").arg(N, q(c.letter)));
        ex.exec(QStringLiteral("INSERT INTO VEICULO (PK_VEICULO, PLACA, RENAVAM, VINCULO_TCE, VINCULO, DESTINO, DB, TIPO_MARCADOR,"
                               " BAIXADO, INATIVO, CADPRO) VALUES (%1, '%2', '12345678901', '1', 'PROPRIO', 1, 1, 'KM', 'N', 0, 'P%1')")
                    .arg(N, QString::fromLatin1(c.plate)));
    }
    const Result r = ex.run(2026, QStringLiteral("GerarAbastecimento"), kMarch);
    const QMap<QString, QString> code = byNumber(r, 29, 29, 31, 37);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plate);
        EXPECT_EQ(code.value(QString::fromLatin1(c.plate)).toStdString(), c.code);
    }
}

TEST(RegistersRules, FuellingOfAProductCodeInTwoStockGroups)
{
    // The petrol code also exists in a second stock group, as diesel. Each
    // item is still one record, with the fuel of its own group and its
    // quantity once; a code only the other group has is still read.
    RegistersExercise ex(RegistersExercise::Seed::Golden);
    const Result before = ex.run(2026, QStringLiteral("GerarAbastecimento"), kMarch);
    ex.exec(QStringLiteral("INSERT INTO CADEST (PK_CADEST, DB, CADPRO, TIPOCOMB) VALUES (901, 2, 'GAS', 'D')"));
    ex.exec(QStringLiteral("INSERT INTO CADEST (PK_CADEST, DB, CADPRO, TIPOCOMB) VALUES (902, 2, 'ALC', 'E')"));
    ex.exec(QStringLiteral("UPDATE VEICULO SET CADPRO = 'ALC' WHERE PK_VEICULO = 4"));
    const Result r = ex.run(2026, QStringLiteral("GerarAbastecimento"), kMarch);
    ASSERT_EQ(r.lines.size(), before.lines.size());
    QMap<QString, QString> fuel;
    for (const QString& line : r.lines) {
        const QString plate = field(line, 31, 37).trimmed();
        EXPECT_FALSE(fuel.contains(plate)) << plate.toStdString();
        fuel.insert(plate, field(line, 29, 29));
    }
    EXPECT_EQ(fuel.value(QStringLiteral("QFX1A23")), QStringLiteral("1"));
    EXPECT_EQ(fuel.value(QStringLiteral("JAN2B22")), QStringLiteral("3"));
    for (const QString& line : before.lines) {
        if (field(line, 31, 37).trimmed() != QLatin1String("JAN2B22")) {
            EXPECT_TRUE(r.lines.contains(line)) << line.toStdString();
        }
    }
}

TEST(RegistersRules, FleetRegistrationDate)
{
    // January sends every item registered up to the period's end; another
    // month or a day only those registered within it; undated items always.
    RegistersExercise ex(RegistersExercise::Seed::Golden);
    const struct {
        const char* name;
        Period period;
        QStringList plates;
    } cases[] = {
        {"January", kJanuary, {"JAN2B22", "OLD9X99", "QFX1A23"}},
        {"March", kMarch, {"ABC1D23", "QFX1A23"}},
        {"15/03", kDay, {"OLD9X99", "QFX1A23"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = ex.run(2026, QStringLiteral("GerarVeiculos"), c.period);
        QStringList plates;
        for (const QString& line : r.lines)
            plates << field(line, 7, 13);
        plates.sort();
        EXPECT_EQ(plates, c.plates);
    }
}

TEST(RegistersRules, PayrollPrefixAndGroupingCode)
{
    RegistersExercise ex(RegistersExercise::Seed::Base);
    // Liquidations of 10/01 and 10/12 of a salary commitment, with the
    // grouping code 42; the code registered from 10/01.
    ex.exec({"INSERT INTO TABCATEC (CATEC, COD_TCE) VALUES ('319011', '3.1.90.11.01')",
             "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, CATEC) VALUES (1, '1', 1, 1, '2026-01-05', 100, '319011')",
             "INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, TCMCE_TIPOFOLHA) VALUES (1, 1, '2026-01-10', 50, '0000000042')",
             "INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, TCMCE_TIPOFOLHA) VALUES (1, 2, '2026-12-10', 50, '0000000042')",
             "INSERT INTO ZUDAZ_TIPOFOLHA (PK_ZUDAZ_TIPOFOLHA, CODIGO, DESCRICAO, DATACAD, EMPRESA) "
             "VALUES (1, '0000000042', 'Folha', '2026-01-10', 1)"});
    const struct {
        const char* name;
        Period period;
        const char* code;
    } cases[] = {
        {"01 - PLOA", kPloa, "0100000042"},         {"01 - Orçamento", kBudget, "0200000042"},
        {"01 - Janeiro", kJanuary, "0300000042"},   {"day 10/01", day(2026, 1, 10), "0000000042"},
        {"12 - Dezembro", kDecember, "1400000042"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result relation = ex.run(2026, QStringLiteral("GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento"), c.period);
        ASSERT_EQ(relation.lines.size(), 1);
        EXPECT_EQ(field(relation.lines[0], 26, 35).toStdString(), c.code);
        const Result codes = ex.run(2021, QStringLiteral("GerarCodigoAgrupamentoFolhaPagamento"), c.period);
        // Codes in force from 10/01 are sent from a period whose first day is not later.
        if (c.period.first <= QDate(2026, 1, 10)) {
            ASSERT_EQ(codes.lines.size(), 1);
            EXPECT_EQ(field(codes.lines[0], 7, 16).toStdString(), c.code);
        } else {
            EXPECT_TRUE(codes.lines.isEmpty());
        }
    }

    // The grouping code goes with the personnel elements and modality 91.
    const struct {
        const char* codTce;
        const char* written;
    } elements[] = {
        {"3.1.90.01.01", "0500000042"}, {"3.1.90.03.01", "0500000042"}, {"3.1.90.04.01", "0500000042"},
        {"3.1.90.05.01", "0500000042"}, {"3.1.90.11.01", "0500000042"}, {"3.1.90.16.01", "0500000042"},
        {"3.1.90.34.01", "0500000042"}, {"3.1.90.13.01", "0000000000"}, {"3.3.90.39.05", "0000000000"},
        {"3.3.91.39.00", "0500000042"}, {"4.4.91.52.00", "0500000042"}, {"3.1.91.11.01", "0500000042"},
    };
    int n = 700;
    for (const auto& e : elements) {
        const QString N = QString::number(++n);
        ex.exec(QStringLiteral("INSERT INTO TABCATEC (CATEC, COD_TCE) VALUES ('C%1', '%2')").arg(N, QString::fromLatin1(e.codTce)));
        ex.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, CATEC) "
                               "VALUES (%1, '%1', 1, 1, '2026-03-01', 100, 'C%1')").arg(N));
        ex.exec(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, TCMCE_TIPOFOLHA) "
                               "VALUES (%1, 1, '2026-03-10', 50, '0000000042')").arg(N));
    }
    const Result r = ex.run(2026, QStringLiteral("GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento"), kMarch);
    const QMap<QString, QString> code = byNumber(r, 26, 35, 12, 18);
    n = 700;
    for (const auto& e : elements) {
        SCOPED_TRACE(e.codTce);
        EXPECT_EQ(code.value(number7(++n)).toStdString(), e.written);
    }
}

TEST(RegistersRules, BudgetLawInJanuary)
{
    // 2025 and 2026: the budget law is sent in every January period
    // whatever its date of effect (31/12 of the year before here).
    RegistersExercise ex(RegistersExercise::Seed::Golden);
    const struct {
        const char* name;
        Period period;
        bool sent;
    } cases[] = {
        {"01 - PLOA", kPloa, true},           {"01 - Orçamento", kBudget, true}, {"01 - Janeiro", kJanuary, true},
        {"day 10/01", day(2026, 1, 10), true}, {"02 - Fevereiro", kFebruary, false}, {"03 - Março", kMarch, false},
    };
    for (int year : {2025, 2026})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << year << " " << c.name);
            const Result r = ex.run(year, QStringLiteral("GerarNormasOrcamentarias"), c.period);
            EXPECT_EQ(r.lines.contains(N1), c.sent);
        }
    // 2024 has no such rule: the laws published in the period.
    EXPECT_TRUE(ex.run(2024, QStringLiteral("GerarAlteracaoLoa"), kJanuary).lines.isEmpty());
}

TEST(RegistersRules, SuppliersOfTheFirstDay)
{
    // A month sends the suppliers registered on its first day; a period
    // starting on 2 January every one registered up to that day.
    RegistersExercise ex(RegistersExercise::Seed::Golden);
    const struct {
        const char* name;
        int year;
        Period period;
        QStringList lines;
    } cases[] = {
        {"2 January, 2022", 2022, day(2026, 1, 2), {S507, S508}},
        {"1 January, 2022", 2022, kJanuary, {}},
        {"day 16/03, 2022", 2022, day(2026, 3, 16), {}},
        // From 2023 a supplier needs a movement of the entity as well.
        {"2 January, 2026", 2026, day(2026, 1, 2), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList got = ex.run(c.year, QStringLiteral("GerarFornecedores"), c.period).lines;
        got.sort();
        QStringList want = c.lines;
        want.sort();
        EXPECT_EQ(got, want);
    }
}
