// The bank-account register and the account-to-source relation: the error
// rows of the register, its closing indicator, the account type code of
// each layout year, and which accounts and pairs each layout year lists in
// which period.

#include "BankGolden.h"

#include <gtest/gtest.h>
#include <algorithm>

using namespace bankgolden;

namespace {

const QString kCadastro = QStringLiteral("GerarCadastroContaBancaria");
const QString kRelacao = QStringLiteral("GerarRelacionamentoCCorrenteFontePagadora");

// The register's record of an account (by its 13-digit number).
QString recordOf(const QStringList& lines, const char* account)
{
    for (const QString& l : lines)
        if (l.mid(6, 13) == QLatin1String(account))
            return l;
    return {};
}

struct Expected {
    int seq;
    const char* tipo;
    const char* id;
    const char* erro;
    const char* solucao;
};

} // namespace

TEST(BankRegister, EachCheckLogsItsRows)
{
    const char* const kSolucaoAscii = "INFORME NO MODULO LAVRIS MENU CONTAS CORRENTES, MANUTENCAO";
    const char* const kSolucao = "INFORME NO MÓDULO LAVRIS MENU CONTAS CORRENTES, MANUTENÇÃO";
    const struct Case {
        const char* name;
        int year;
        const char* change;
        std::vector<Expected> rows;
    } cases[] = {
        {"banco zerado", 2026, "UPDATE DESCON SET BANCO = '000' WHERE CONTA = '88'",
         {{23, "CADASTROCONTABANCARIA", "0000000000088", "NÚMERO DO BANCO INVÁLIDO", kSolucao}}},
        {"título curto", 2025, "UPDATE DESCON SET RECUR = 'Cx 1' WHERE CONTA = '66'",
         {{23, "CADASTROCONTABANCARIA", "0000000000066", "TITULO DA CONTA INVÁLIDO", kSolucao}}},
        {"banco zerado 2024", 2024, "UPDATE DESCON SET BANCO = '0' WHERE CONTA = '88'",
         {{7, "CADASTRO DE CONTA BANCARIA", "0000000000088", "NUMERO DO BANCO INVALIDO", kSolucaoAscii}}},
        {"título vazio 2022", 2022, "UPDATE DESCON SET RECUR = '' WHERE CONTA = '66'",
         {{7, "CADASTRO DE CONTA BANCARIA", "66", "TITULO DA CONTA INVALIDO", kSolucaoAscii}}},
        {"título nulo e banco zerado em duas contas 2021", 2021,
         "UPDATE DESCON SET RECUR = NULL, BANCO = CASE CONTA WHEN '88' THEN '00' ELSE BANCO END"
         " WHERE CONTA IN ('66', '88')",
         {{7, "CADASTRO DE CONTA BANCARIA", "88", "NUMERO DO BANCO INVALIDO", kSolucaoAscii},
          {7, "CADASTRO DE CONTA BANCARIA", "66", "TITULO DA CONTA INVALIDO", kSolucaoAscii}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BankRun run(c.year);
        run.exec(QString::fromUtf8(c.change));
        run.run(kCadastro);
        // Both records were written, then the file was deleted.
        EXPECT_FALSE(run.fileExists(kCadastro));
        const StatusRow* row = run.statusRow(kCadastro);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->state, TStatusArquivo::stDadosIncorretos);
        EXPECT_EQ(row->linhas, QStringLiteral("2"));
        EXPECT_TRUE(run.dm().vars().wGerouErros);
        // The query sets no order: the rows are compared by identifier.
        std::vector<ErrorLogRow> got = run.errors();
        std::sort(got.begin(), got.end(), [](const ErrorLogRow& a, const ErrorLogRow& b) { return a.id > b.id; });
        ASSERT_EQ(got.size(), c.rows.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].seq, c.rows[i].seq);
            EXPECT_EQ(got[i].status, QStringLiteral("E"));
            EXPECT_EQ(got[i].tipo, QString::fromUtf8(c.rows[i].tipo));
            EXPECT_EQ(got[i].id, QString::fromUtf8(c.rows[i].id));
            EXPECT_EQ(got[i].erro, QString::fromUtf8(c.rows[i].erro));
            EXPECT_EQ(got[i].solucao, QString::fromUtf8(c.rows[i].solucao));
        }
    }
}

TEST(BankRegister, WhatTheChecksLetThrough)
{
    // A bank and a title both bad on one account show the bank's row only
    // (one row per type and identifier); a bank of zeros on a cash account,
    // or with no digits at all, logs nothing.
    BankRun run(2026);
    run.exec(QStringLiteral("UPDATE DESCON SET BANCO = '000', RECUR = 'AB' WHERE CONTA = '88'"));
    run.run(kCadastro);
    ASSERT_EQ(run.errors().size(), 1u);
    EXPECT_EQ(run.errors()[0].erro, QStringLiteral("NÚMERO DO BANCO INVÁLIDO"));

    BankRun clean(2026);
    clean.exec(QStringLiteral("UPDATE DESCON SET BANCO = '' WHERE CONTA = '88'"));
    clean.setMonth(1);
    const QStringList all = clean.run(kCadastro);
    EXPECT_TRUE(clean.errors().empty());
    EXPECT_EQ(all.size(), 7); // January: every account of the unit, cash included
    EXPECT_EQ(recordOf(all, "0000000000088").mid(20, 3).toStdString(), "000");
    EXPECT_EQ(recordOf(all, "0000000000901").mid(20, 9).toStdString(), "000" "000000");
}

TEST(BankRegister, ClosingIndicatorComparesDates)
{
    // "1" when the account is open or was closed on or before the period's
    // first day, "0" when it was closed later.
    const struct {
        const char* closed;
        bool daily;
        char indicator;
    } cases[] = {{nullptr, false, '1'},     {"2026-02-28", false, '1'}, {"2026-03-01", false, '1'},
                 {"2026-03-02", false, '0'}, {"2026-12-31", false, '0'}, {"2026-03-15", true, '1'},
                 {"2026-03-16", true, '0'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closed ? c.closed : "aberta");
        BankRun run(2026);
        run.exec(c.closed ? QStringLiteral("UPDATE DESCON SET DT_INSERIR = '2026-03-15', DATA_ENCERRA = '%1'"
                                           " WHERE CONTA = '88'")
                                .arg(QLatin1String(c.closed))
                          : QStringLiteral("UPDATE DESCON SET DT_INSERIR = '2026-03-15' WHERE CONTA = '88'"));
        if (c.daily)
            run.setDay(3, 15);
        const QString record = recordOf(run.run(kCadastro), "0000000000088");
        ASSERT_FALSE(record.isEmpty());
        EXPECT_EQ(record[19], QLatin1Char(c.indicator));
    }
}

TEST(BankRegister, AccountTypeCodeByLayoutYear)
{
    // The court ledger code of 88's detail and the type code each layout
    // year writes for it: exact codes up to 2022, prefixes from 2023.
    const struct {
        const char* code;
        char y2021, y2022, y2023;
    } cases[] = {{"111115000", '2', '5', '7'}, {"111115001", '3', '3', '7'}, {"111115002", '4', '4', '7'},
                 {"111115003", '5', '5', '7'}, {"111115004", '6', '6', '7'}, {"111115099", '7', '7', '7'},
                 {"111210300", '1', '5', '7'}, {"111115777", '1', '1', '7'}, {"111210399", '1', '1', '7'},
                 {"111111900", '1', '1', '1'}};
    for (int year : {2020, 2021, 2022, 2023, 2026}) {
        BankRun run(year);
        run.exec(QStringLiteral("DELETE FROM DESCON_DETALHE WHERE CONTA = '88' AND CONTAD = '2'"));
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << year << " " << c.code);
            run.exec(QStringLiteral("UPDATE DESCON_DETALHE SET BALCO_TCE = '%1' WHERE CONTA = '88'")
                         .arg(QLatin1String(c.code)));
            const QString record = recordOf(run.run(kCadastro), "0000000000088");
            ASSERT_FALSE(record.isEmpty());
            EXPECT_EQ(record[89], QLatin1Char(year <= 2021 ? c.y2021 : year == 2022 ? c.y2022 : c.y2023));
        }
    }
}

TEST(BankRegister, WhichPairsTheRelationListsByYearAndPeriod)
{
    // Up to 2024: every pair in January, the pairs of the accounts entered
    // in the period otherwise. 2025: every pair in January, the pairs whose
    // first treasury movement is in the period otherwise. 2026: the pairs
    // whose first movement is in the period, January included; a pair whose
    // only entries are opening balances never.
    const struct {
        int year;
        int month;
        int pairs; // data records; the file has one more, the fixed record
    } cases[] = {{2024, 1, 8}, {2024, 2, 0}, {2024, 3, 3}, {2025, 1, 8},
                 {2025, 2, 0}, {2025, 3, 4}, {2026, 1, 2}, {2026, 3, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
        BankRun run(c.year);
        run.setMonth(c.month);
        const QStringList lines = run.run(kRelacao);
        ASSERT_EQ(lines.size(), c.pairs == 0 ? 0 : c.pairs + 1);
        EXPECT_EQ(run.statusRow(kRelacao)->state,
                  c.pairs == 0 ? TStatusArquivo::stNenhumaInformacao : TStatusArquivo::stGeradoComSucesso);
    }

    // 2022 to 2025 take use and group from their tables: a group missing
    // from its table is written "000"; 2026 reads them from FONTE_STN.
    BankRun run(2025);
    const QStringList lines = run.run(kRelacao);
    EXPECT_TRUE(lines.contains(QStringLiteral("201001" "0000000000066" "012345" "001" "1" "000" "7") + kPrefeitura));
    // The consolidated export adds the chamber's pair of March.
    run.setConsolidated(true);
    EXPECT_TRUE(run.run(kRelacao).contains(QStringLiteral("201002" "0000000000099" "000042" "104" "1" "500" "1")
                                           + kCamara));
}

TEST(BankRegister, AccountsEqualOnceZeroFilledShareOneTitle)
{
    // From 2023 an account stored as '66' and as '0066' is one account to the
    // court: one record, carrying one of the two titles, in every year; an
    // account alone keeps its own title.
    for (int year : {2023, 2024, 2026}) {
        SCOPED_TRACE(year);
        BankRun run(year);
        run.exec(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, RECUR, BANCO, AGENCIA, BALCO, BALCO_TCE, FUNDO,"
                                " DT_INSERIR, DTLAN, DATA_ENCERRA, FONGRUPO, FONCODIGO)"
                                " SELECT '0066', EMPRESA, 'Zeros à esquerda', BANCO, AGENCIA, BALCO, BALCO_TCE, FUNDO,"
                                " DT_INSERIR, DTLAN, DATA_ENCERRA, FONGRUPO, FONCODIGO FROM DESCON WHERE CONTA = '66'"));
        run.exec(QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, BALCO_TCE)"
                                " SELECT '0066', CONTAD, PK_DESCON_DETALHE + 1000, BALCO_TCE"
                                " FROM DESCON_DETALHE WHERE CONTA = '66'"));
        run.setMonth(1);
        const QStringList lines = run.run(kCadastro);
        const auto of66 = std::count_if(lines.begin(), lines.end(), [](const QString& l) {
            return l.mid(6, 13) == QLatin1String("0000000000066");
        });
        EXPECT_EQ(of66, 1);
        const QString title = recordOf(lines, "0000000000066").mid(29, 60).trimmed();
        EXPECT_TRUE(title == QLatin1String("CONVENIO ENCERRADO") || title == QLatin1String("ZEROS A ESQUERDA"))
            << title.toStdString();
        EXPECT_EQ(recordOf(lines, "0000000000088").mid(29, 60).trimmed(), QStringLiteral("CONTA ARRECADACAO"));
    }
}
