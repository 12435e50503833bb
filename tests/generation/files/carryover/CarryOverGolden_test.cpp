// Every carried-over commitment file of the 2026 layout and of the 2023
// layout (with the 2024 layout for the three files that begin there),
// written from the demo's carried-over commitments for March and for the
// day 15/03, compared record by record with the court's layout spelled out
// field by field. The rows the court rejects are taken away here; their
// checks are in CarryOverChecks_test.cpp.
//
// The seed (tests/fixtures/seed/demo/host/940_carryover.sql) dates
// everything from the exercise: the commitments of the 2026 exercise were
// made in 2025 and 2024, those of the 2023 exercise in 2022 and 2021.

#include "CarryOverRun.h"

#include <gtest/gtest.h>

namespace {

// The CNPJ of the health fund that owns account 6101, and of the city hall
// (written for the account without fund and for the cash account, whose
// fund has no CNPJ).
const QString kFundo = QStringLiteral("12345678000195");
const QString kPrefeitura = QStringLiteral("09012345000167");
// Fields 12 to 15 of the payments file: 11, 3, 6 and 13 zeros.
const QString kZeros = QStringLiteral("00000000000" "000" "000000" "0000000000000");

// ----------------------------------------------------------------- 2026

QStringList pagamentos2026(bool month)
{
    QStringList l = {
        // The second lot: two shares of one order, liquidation and account
        // summed; the cheque of the order (its "DESCON" row passed over),
        // zeros on the left; the account of the fund (type 7).
        QStringLiteral("201001" "2025" "03001" "0000101" "0000001" "15032026" "0000000001000,00" "0000000006101" "012345"
                       "001" "004567") + kZeros + QStringLiteral("1" "500" "7" "1001") + kFundo + QStringLiteral("201001"),
        // The same order on another liquidation: a record of its own.
        QStringLiteral("201001" "2025" "03001" "0000101" "0000002" "15032026" "0000000000150,00" "0000000006101" "012345"
                       "001" "004567") + kZeros + QStringLiteral("1" "500" "7" "1001") + kFundo + QStringLiteral("201001"),
        // A discount share from an account that is not cash: read. The
        // commitment's treasury source 1.540 and complement 1070; a blank
        // cheque gives zeros; no fund: the entity's CNPJ.
        QStringLiteral("201001" "2024" "03001" "0000102" "0000002" "15032026" "0000000000045,50" "0000000006102" "000042"
                       "104" "000000") + kZeros + QStringLiteral("1" "540" "1" "1070") + kPrefeitura + QStringLiteral("201001"),
    };
    if (month)
        l += {
            // The unit of the earlier exercise without a TABUNIDADE row:
            // read, with the commitment's own unit.
            QStringLiteral("201001" "2025" "03009" "0000103" "0000001" "02032026" "0000000000075,00" "0000000006102"
                           "000042" "104" "004321") + kZeros + QStringLiteral("1" "500" "1" "1001") + kPrefeitura
                + QStringLiteral("201001"),
            // The cash account (ledger 3111): thirteen zeros as account,
            // its discount share left out; no cheque row.
            QStringLiteral("201001" "2024" "03001" "0000102" "0000001" "20032026" "0000000000300,00" "0000000000000"
                           "000000" "000" "000000") + kZeros + QStringLiteral("1" "540" "1" "1070") + kPrefeitura
                + QStringLiteral("201001"),
        };
    return l;
}

std::vector<Golden> golden2026(bool month)
{
    return {
        {"GerarPagamentosRestos", 143, pagamentos2026(month)},
        {"GerarEstornoPagamentoRestos",
         187,
         {// The reversal share of the order that annuls the first: its item,
          // the commitment's text, the value without sign.
          QStringLiteral("201001" "2025" "03001" "0000101" "0000001" "0006010" "15032026")
              + pad(QStringLiteral("AQUISICAO DE MATERIAL ESCOLAR  2  LOTE"), 120)
              + QStringLiteral("S" "0000000000150,00" "201001")}},
        {"GerarCancelamentoRestos",
         180,
         {// Year and number of the cancelled commitment; the cancellation's
          // text with its line break removed (no blank) and its hyphen
          // dropped; the cancelled commitment was liquidated.
          QStringLiteral("201001" "2025" "03001" "0000101" "0000111" "15032026" "0000000000250,00")
              + pad(QStringLiteral("SALDO NAO PAGOPARCIAL  ANULADO"), 120) + QStringLiteral("S" "201001"),
          // No text; a commitment made in 2024 and never liquidated.
          QStringLiteral("201001" "2024" "03001" "0000102" "0000113" "15032026" "0000000001234,56")
              + pad(QStringLiteral("NAO INFORMADO"), 120) + QStringLiteral("N" "201001")}},
        {"GerarRetencaoRestos",
         52,
         [month] {
             // Summed per commitment, liquidation and type: the ISS (type 2
             // from the court ledger code 2188_0104) twice, and the type the
             // user related to the other account (3), which wins over its
             // revenue code 1114.51.
             QStringList l = {QStringLiteral("201001" "2025" "03001" "0000101" "0000001" "0000000000042,50" "2" "201001"),
                              QStringLiteral("201001" "2025" "03001" "0000101" "0000001" "0000000000020,00" "3" "201001")};
             if (month)
                 l << QStringLiteral("201001" "2025" "03009" "0000103" "0000001" "0000000000010,00" "2" "201001");
             return l;
         }(),
         true},
        {"GerarEstornoRetencaoRestos",
         187,
         {// The transport's ISS reversed on the 15th (retained on the 2nd):
          // the liquidation row has no NUMSUBA, so the liquidation whose
          // retention is reversed is the entry's own (never zeros), then
          // type 2, the entry's own liquidation number and history,
          // right-aligned.
          QStringLiteral("201001" "2025" "03009" "0000103" "0000001" "2" "0000001" "15032026")
              + right(QStringLiteral("ESTORNO DA RETENCAO DE ISS"), 120) + QStringLiteral("0000000000010,00" "201001")}},
        {"GerarRestosInscritos",
         3338,
         {QStringLiteral("201001" "2025" "02001" "0000201" "201001" "0000000001234,50" "0000000001000,00"
                         "0000000000234,50")
              + right(QStringLiteral("PREFEITURA MUNICIPAL DE SAO JOAO DO EXEMPLO"), 250)
              + right(QStringLiteral("SECRETARIA DE ADMINISTRACAO"), 250) + QStringLiteral("04")
              + right(QStringLiteral("ADMINISTRACAO"), 100) + QStringLiteral("122")
              + right(QStringLiteral("ADMINISTRACAO GERAL"), 100) + QStringLiteral("0001")
              + right(QStringLiteral("GESTAO ADMINISTRATIVA"), 300) + QStringLiteral("2001")
              + right(QStringLiteral("MANUTENCAO DA SECRETARIA DE ADMINISTRACAO"), 500) + QStringLiteral("339039" "3")
              + right(QStringLiteral("DESPESAS CORRENTES"), 50) + QStringLiteral("3")
              + right(QStringLiteral("OUTRAS DESPESAS CORRENTES"), 50) + QStringLiteral("90")
              + right(QStringLiteral("APLICACOES DIRETAS"), 100) + QStringLiteral("39")
              + right(QStringLiteral("OUTROS SERVICOS DE TERCEIROS  PESSOA JURIDICA"), 100)
              // The register's code 3.3.90.39.05: sub-element 005, in the table.
              + QStringLiteral("005") + right(QStringLiteral("SERVICOS TECNICOS PROFISSIONAIS"), 100)
              + QStringLiteral("05082025" "00012345678909") + right(QStringLiteral("JOSE DA SILVA MECANICA"), 150)
              + QStringLiteral("1" "500" "1001") + right(QStringLiteral("RECURSOS NAO VINCULADOS DE IMPOSTOS"), 150)
              + right(QStringLiteral("SERVICOS DE MANUTENCAO PREVENTIVA E CORRETIVA DOS VEICULOS DA FROTA MUNICIPAL"),
                      1000)
              + QStringLiteral("1" "500"),
          // The payroll: the appropriation's nature, the register's
          // three-digit code 001, no document, no complement ("0").
          QStringLiteral("201001" "2024" "02001" "0000202" "201001" "0000000000800,00" "0000000000800,00"
                         "0000000000000,00")
              + right(QStringLiteral("PREFEITURA MUNICIPAL DE SAO JOAO DO EXEMPLO"), 250)
              + right(QStringLiteral("SECRETARIA DE ADMINISTRACAO"), 250) + QStringLiteral("04")
              + right(QStringLiteral("ADMINISTRACAO"), 100) + QStringLiteral("122")
              + right(QStringLiteral("ADMINISTRACAO GERAL"), 100) + QStringLiteral("0001")
              + right(QStringLiteral("GESTAO ADMINISTRATIVA"), 300) + QStringLiteral("2001")
              + right(QStringLiteral("MANUTENCAO DA SECRETARIA DE ADMINISTRACAO"), 500) + QStringLiteral("319011" "3")
              + right(QStringLiteral("DESPESAS CORRENTES"), 50) + QStringLiteral("1")
              + right(QStringLiteral("PESSOAL E ENCARGOS SOCIAIS"), 50) + QStringLiteral("90")
              + right(QStringLiteral("APLICACOES DIRETAS"), 100) + QStringLiteral("11")
              + right(QStringLiteral("VENCIMENTOS E VANTAGENS FIXAS  PESSOAL CIVIL"), 100) + QStringLiteral("001")
              + right(QStringLiteral("VENCIMENTOS E SALARIOS"), 100) + QStringLiteral("20122024" "00000000000000")
              + right(QStringLiteral("SERVIDORES MUNICIPAIS"), 150) + QStringLiteral("1" "500" "0000")
              + right(QStringLiteral("RECURSOS NAO VINCULADOS DE IMPOSTOS"), 150) + right(QStringLiteral("FOLHA"), 1000)
              + QStringLiteral("1" "500")}},
        {"GerarLiquidacaoRestos",
         156,
         {// With its electronic invoice: type 01, key, number, series, date.
          QStringLiteral("201001" "2025" "03001" "0000101" "0000001" "15032026" "01"
                         "35250312345678000190550010000045671000045679" "000000000004567")
              + pad(QStringLiteral("A1"), 12) + QStringLiteral("14032026" "0000000001000,00" "0000000001000,00" "201001"),
          // Without invoice (not required for 39.41).
          QStringLiteral("201001" "2024" "03001" "0000102" "0000002" "15032026" "00") + blanks(44 + 15 + 12 + 8)
              + QStringLiteral("0000000000000,00" "0000000000300,00" "201001"),
          // Appropriation 9640, read from 2025 on; an invoice numbered 0000
          // is no invoice, but its value is written.
          QStringLiteral("201001" "2025" "03001" "0000104" "0000001" "15032026" "00") + blanks(44 + 15 + 12 + 8)
              + QStringLiteral("0000000000500,00" "0000000000500,00" "201001")}},
        {"GerarEstornoLiquidacaoRestos",
         186,
         {QStringLiteral("201001" "2025" "03001" "0000101" "0000001" "0000004" "15032026")
              + pad(QStringLiteral("ESTORNO  DEVOLUCAO AJUSTE"), 120) + QStringLiteral("0000000000100,00" "000000")}},
    };
}

// ----------------------------------------------------------------- 2023

// The register's record of the 2023 and 2024 layouts, for the two
// commitments still to pay; `year1` and `year2` are the years they were made.
QStringList restosInscritos2023Style(const QString& year1, const QString& year2, const QString& nomeFonte2)
{
    const QString head = QStringLiteral("201001") + right(QStringLiteral("PREFEITURA MUNICIPAL DE SAO JOAO DO EXEMPLO"), 250);
    const QString functional = QStringLiteral("02001") + right(QStringLiteral("SECRETARIA DE ADMINISTRACAO"), 250)
                               + QStringLiteral("04") + right(QStringLiteral("ADMINISTRACAO"), 100) + QStringLiteral("122")
                               + right(QStringLiteral("ADMINISTRACAO GERAL"), 100) + QStringLiteral("0001")
                               + right(QStringLiteral("GESTAO ADMINISTRATIVA"), 300) + QStringLiteral("2001")
                               + right(QStringLiteral("MANUTENCAO DA SECRETARIA DE ADMINISTRACAO"), 500);
    return {
        head + year1 + functional + QStringLiteral("339039" "3") + right(QStringLiteral("DESPESAS CORRENTES"), 50)
            + QStringLiteral("3") + right(QStringLiteral("OUTRAS DESPESAS CORRENTES"), 50) + QStringLiteral("90")
            + right(QStringLiteral("APLICACOES DIRETAS"), 100) + QStringLiteral("39")
            + right(QStringLiteral("OUTROS SERVICOS DE TERCEIROS  PESSOA JURIDICA"), 100)
            // Characters 11 to 13 of the register's code: "05", never looked up.
            + QStringLiteral("005") + right(QStringLiteral("SERVICOS TECNICOS PROFISSIONAIS"), 100)
            + QStringLiteral("0000201") + QStringLiteral("0508") + year1
            // A creditor of kind 01: the digits of its CPF.
            + QStringLiteral("00012345678909") + right(QStringLiteral("JOSE DA SILVA MECANICA"), 150)
            + QStringLiteral("0500") + right(QStringLiteral("RECURSOS ORDINARIOS"), 150)
            + right(QStringLiteral("SERVICOS DE MANUTENCAO PREVENTIVA E CORRETIVA DOS VEICULOS DA FROTA MUNICIPAL"), 1000)
            + QStringLiteral("0000000001234,50" "0000000001000,00" "0000000000234,50" "201001" "500" "1001"),
        head + year2 + functional + QStringLiteral("319011" "3") + right(QStringLiteral("DESPESAS CORRENTES"), 50)
            + QStringLiteral("1") + right(QStringLiteral("PESSOAL E ENCARGOS SOCIAIS"), 50) + QStringLiteral("90")
            + right(QStringLiteral("APLICACOES DIRETAS"), 100) + QStringLiteral("11")
            + right(QStringLiteral("VENCIMENTOS E VANTAGENS FIXAS  PESSOAL CIVIL"), 100) + QStringLiteral("001")
            + right(QStringLiteral("VENCIMENTOS E SALARIOS"), 100) + QStringLiteral("0000202") + QStringLiteral("2012")
            + year2
            // Payroll (3.1.90.11): fourteen zeros whatever the creditor.
            + QStringLiteral("00000000000000") + right(QStringLiteral("SERVIDORES MUNICIPAIS"), 150)
            // No source on the appropriation: the commitment's 540 and 1070.
            + QStringLiteral("0540") + right(nomeFonte2, 150)
            // A short description gets NAO INFORMADO appended.
            + right(QStringLiteral("FOLHA NAO INFORMADO"), 1000)
            + QStringLiteral("0000000000800,00" "0000000000800,00" "0000000000000,00" "201001" "540" "1070"),
    };
}

std::vector<Golden> golden2023(bool month)
{
    QStringList pagamentos = {
        QStringLiteral("201001" "2022" "03001" "0000101" "0000001" "15032023" "0000000001000,00" "0000000006101" "012345"
                       "001" "004567") + kZeros + QStringLiteral("500" "7" "1001") + kFundo,
        QStringLiteral("201001" "2022" "03001" "0000101" "0000002" "15032023" "0000000000150,00" "0000000006101" "012345"
                       "001" "004567") + kZeros + QStringLiteral("500" "7" "1001") + kFundo,
        // The commitment's own FRG and FRC (its treasury source is 2026's).
        QStringLiteral("201001" "2021" "03001" "0000102" "0000002" "15032023" "0000000000045,50" "0000000006102" "000042"
                       "104" "000000") + kZeros + QStringLiteral("500" "1" "1001") + kPrefeitura,
    };
    QStringList retencoes = {
        // One record per payment and type (the court's key), the entries
        // of one type added up; the related type, 5 when there is none.
        QStringLiteral("201001" "2022" "03001" "0000101" "0000001" "0000000000042,50" "5" "000000"),
        QStringLiteral("201001" "2022" "03001" "0000101" "0000001" "0000000000020,00" "3" "000000"),
    };
    if (month) {
        // The transport (unit without TABUNIDADE row) is read, with the
        // commitment's own unit; and the cash payment.
        pagamentos << QStringLiteral("201001" "2022" "03009" "0000103" "0000001" "02032023" "0000000000075,00"
                                     "0000000006102" "000042" "104" "004321") + kZeros
                          + QStringLiteral("500" "1" "1001") + kPrefeitura;
        pagamentos << QStringLiteral("201001" "2021" "03001" "0000102" "0000001" "20032023" "0000000000300,00"
                                     "0000000000000" "000000" "000" "000000") + kZeros
                          + QStringLiteral("500" "1" "1001") + kPrefeitura;
        retencoes << QStringLiteral("201001" "2022" "03009" "0000103" "0000001" "0000000000010,00" "5" "000000");
    }
    return {
        {"GerarPagamentosRestos", 136, pagamentos},
        {"GerarRetencaoRestos", 52, retencoes},
        {"GerarEstornoRetencaoRestos",
         193,
         {// The commitment's unit, as its retention and payment carry it
          // (it has no TABUNIDADE row); the type on seven digits; the item
          // of the liquidation's payment share; the commitment's history.
          QStringLiteral("201001" "2022" "03009" "0000103" "0000001" "0000005" "0000004" "15032023")
              + right(QStringLiteral("TRANSPORTE ESCOLAR  ROTA 2"), 120) + QStringLiteral("0000000000010,00" "000000")}},
        {"GerarRestosInscritos", 3337,
         restosInscritos2023Style(QStringLiteral("2022"), QStringLiteral("2021"), QStringLiteral("RECURSOS DO FUNDEB"))},
        {"GerarLiquidacaoRestos",
         156,
         {QStringLiteral("201001" "2022" "03001" "0000101" "0000001" "15032023" "01"
                         "35250312345678000190550010000045671000045679" "000000000004567")
              + pad(QStringLiteral("A1"), 12) + QStringLiteral("14032023" "0000000001000,00" "0000000001000,00" "000000"),
          // Appropriation 9640 is outside 8000-8999: not read.
          QStringLiteral("201001" "2021" "03001" "0000102" "0000002" "15032023" "00") + blanks(44 + 15 + 12 + 8)
              + QStringLiteral("0000000000000,00" "0000000000300,00" "000000")}},
    };
}

// ----------------------------------------------------------------- 2024

std::vector<Golden> golden2024()
{
    return {
        {"GerarEstornoPagamentoRestos",
         187,
         {// The 2024 layout takes the order's sequence as the item.
          QStringLiteral("201001" "2023" "03001" "0000101" "0000001" "0000005" "15032024")
              + pad(QStringLiteral("AQUISICAO DE MATERIAL ESCOLAR  2  LOTE"), 120)
              + QStringLiteral("S" "0000000000150,00" "201001")}},
        {"GerarCancelamentoRestos",
         180,
         {QStringLiteral("201001" "2023" "03001" "0000101" "0000111" "15032024" "0000000000250,00")
              + pad(QStringLiteral("SALDO NAO PAGOPARCIAL  ANULADO"), 120) + QStringLiteral("S" "201001"),
          QStringLiteral("201001" "2022" "03001" "0000102" "0000113" "15032024" "0000000001234,56")
              + pad(QStringLiteral("NAO INFORMADO"), 120) + QStringLiteral("N" "201001")}},
        {"GerarRetencaoRestos",
         52,
         {// The revenue code decides before the related type: 1113 gives 2,
          // 1114 gives 1 though the user related type 3.
          // Two entries of type 2 on one payment: one record, added up.
          QStringLiteral("201001" "2023" "03001" "0000101" "0000001" "0000000000042,50" "2" "201001"),
          QStringLiteral("201001" "2023" "03001" "0000101" "0000001" "0000000000020,00" "1" "201001"),
          QStringLiteral("201001" "2023" "03009" "0000103" "0000001" "0000000000010,00" "2" "201001")}},
        {"GerarEstornoRetencaoRestos",
         187,
         {// The liquidation of the annulled order's retention, the payment
          // share's item and the annulling order's text.
          QStringLiteral("201001" "2023" "03009" "0000103" "0000001" "2" "0000004" "15032024")
              + right(QStringLiteral("ANULACAO DA ORDEM DE PAGAMENTO  RETENCAO INDEVIDA"), 120)
              + QStringLiteral("0000000000010,00" "201001")}},
        {"GerarRestosInscritos", 3337,
         // The 2024 source name comes from the appropriation's FONCODIGO,
         // which the payroll's appropriation lacks.
         restosInscritos2023Style(QStringLiteral("2023"), QStringLiteral("2022"), QString())},
        {"GerarEstornoLiquidacaoRestos",
         186,
         {// Element 30 needs an invoice only for sub-element 13 here.
          QStringLiteral("201001" "2023" "03001" "0000101" "0000001" "0000004" "15032024")
              + pad(QStringLiteral("ESTORNO  DEVOLUCAO AJUSTE"), 120) + QStringLiteral("0000000000100,00" "000000")}},
    };
}

} // namespace

TEST(CarryOverGolden, MonthOf2026)
{
    CarryOverRun run(2026);
    checkGolden(run, golden2026(true));
    // The file name: court unit, month and year of the period, the name.
    run.run(QStringLiteral("GerarPagamentosRestos"));
    EXPECT_TRUE(run.fileExists(QStringLiteral("GerarPagamentosRestos")));
    EXPECT_TRUE(run.path(QStringLiteral("GerarPagamentosRestos")).endsWith(QLatin1String("/201001032026PagamentosRestos.txt")));
}

TEST(CarryOverGolden, DayOf2026)
{
    CarryOverRun run(2026);
    run.setDay(15);
    checkGolden(run, golden2026(false));
    // In daily mode: court unit and the day.
    run.run(QStringLiteral("GerarRestosInscritos"));
    EXPECT_TRUE(run.fileExists(QStringLiteral("GerarRestosInscritos")));
    EXPECT_TRUE(run.path(QStringLiteral("GerarRestosInscritos")).endsWith(QLatin1String("/20100115032026RestosInscritos.txt")));
}

TEST(CarryOverGolden, MonthOf2023)
{
    CarryOverRun run(2023);
    checkGolden(run, golden2023(true));
}

TEST(CarryOverGolden, DayOf2023)
{
    CarryOverRun run(2023);
    run.setDay(15);
    checkGolden(run, golden2023(false));
}

TEST(CarryOverGolden, MonthOf2024)
{
    CarryOverRun run(2024);
    checkGolden(run, golden2024());
}

TEST(CarryOverGolden, ALongChequeNumberKeepsItsFirstSixDigits)
{
    // The payments file writes the first six characters of a longer cheque
    // number, as the court's layout takes them (not a number too long for
    // its field: the file is not refused for it).
    CarryOverRun run(2026);
    run.exec(QStringLiteral("UPDATE CHEQORD SET CHEQN = '12345678' WHERE PK_CHEQORD = 6002"));
    run.setDay(15);
    const QStringList lines = run.run(QStringLiteral("GerarPagamentosRestos"));
    ASSERT_EQ(lines.size(), 3);
    for (const QString& l : lines) {
        if (l.mid(15, 7) == QLatin1String("0000101")) {
            EXPECT_EQ(l.mid(75, 6).toStdString(), "123456");
        }
    }
    EXPECT_TRUE(run.errors().empty());
}

TEST(CarryOverGolden, TheRecordsEndWithCrLfInWindows1252)
{
    CarryOverRun run(2026);
    run.run(QStringLiteral("GerarCancelamentoRestos"));
    const QByteArray data = run.bytes(QStringLiteral("GerarCancelamentoRestos"));
    EXPECT_EQ(data.size(), 2 * (180 + 2));
    EXPECT_EQ(data.count("\r\n"), 2);
    EXPECT_TRUE(data.endsWith("\r\n"));
}

TEST(CarryOverGolden, NothingInThePeriod)
{
    // February has nothing carried over: every file is there, empty, and
    // "Nenhuma Informação" (the register lists what is still to pay at the
    // period's end, so it has lines whatever the month).
    CarryOverRun run(2026);
    run.setMonth(2);
    for (const char* w : {"GerarPagamentosRestos", "GerarEstornoPagamentoRestos", "GerarCancelamentoRestos",
                          "GerarRetencaoRestos", "GerarEstornoRetencaoRestos", "GerarLiquidacaoRestos",
                          "GerarEstornoLiquidacaoRestos"}) {
        SCOPED_TRACE(w);
        const QString writer = QString::fromLatin1(w);
        EXPECT_TRUE(run.run(writer).isEmpty());
        EXPECT_TRUE(run.fileExists(writer));
        EXPECT_EQ(run.bytes(writer).size(), 0);
        ASSERT_NE(run.statusRow(writer), nullptr);
        EXPECT_EQ(run.statusRow(writer)->state, TStatusArquivo::stNenhumaInformacao);
    }
    EXPECT_EQ(run.run(QStringLiteral("GerarRestosInscritos")).size(), 2);
}

TEST(CarryOverGolden, OtherCourtUnitAndConsolidatedExport)
{
    // The chamber's court unit has no carried-over commitment; the
    // consolidated export reads every entity whatever the unit typed.
    CarryOverRun run(2026);
    run.setCourtUnit(QStringLiteral("201002"), {2});
    const char* writers[] = {"GerarPagamentosRestos", "GerarEstornoPagamentoRestos", "GerarCancelamentoRestos",
                             "GerarRetencaoRestos", "GerarEstornoRetencaoRestos", "GerarRestosInscritos",
                             "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"};
    for (const char* w : writers) {
        SCOPED_TRACE(w);
        EXPECT_TRUE(run.run(QString::fromLatin1(w)).isEmpty());
    }
    run.setConsolidated(true);
    const std::vector<Golden> all = golden2026(true);
    for (const Golden& g : all) {
        SCOPED_TRACE(g.writer);
        // The records carry the entity's own court unit code, not the one typed.
        EXPECT_EQ(sorted(run.run(QString::fromLatin1(g.writer))), sorted(g.lines));
    }
}
