// The records the court would reject in the revenue and extra-budget files:
// each check's error rows (sequence, type, key, error, solution) and the
// file's fate, the rules that change a field from one layout year to the
// next, and the values a field cannot hold.

#include "RevenueRun.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace {

struct Row {
    int seq;
    const char* tipo;
    const char* id;
    const char* erro;
    const char* solucao;
};

struct ErrorCase {
    const char* name;
    int year;
    const char* writer;
    QStringList sql;
    int lines;               // lines the status list shows for the deleted file
    std::vector<Row> rows;   // in the order they are logged
    bool removeRevenueCodes = false;
    // Records whose key field (the source group) came out zeros: kept out
    // of the file by the frame, one row each naming the field and amount.
    int keysFromNothing = 0;
};

// An extra-budget revenue line of entity 1 with one entry on 15/03; the
// court code and plan account vary.
QStringList revenueLine(const char* codTce, const char* balcoTce)
{
    return {QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, FICHA_EXTRA, EXP_TCE, COD_TCE, BALCO, BALCO_TCE,"
                           " FONTE_STN, FONINDUSO, FONGRUPO) VALUES (8103, 1, '2188.01.01', 'S', 1, 'S', %1, '2188101', %2,"
                           " '1.500', '1', '500')")
                .arg(codTce ? QStringLiteral("'%1'").arg(QString::fromLatin1(codTce)) : QStringLiteral("NULL"),
                     balcoTce ? QStringLiteral("'%1'").arg(QString::fromLatin1(balcoTce)) : QStringLiteral("NULL")),
            QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC, CONTA, CONTAD, CODIF, HISTO)"
                           " VALUES (2010, 8103, ZZ_DIA(3, 15), 20.00, '77', '1', 7, 'Outra retenção')")};
}

// An extra-budget allocation of entity 1 (unit `codlo`) with one payment of
// 60,00 on 16/03 from account 77.
QStringList expenseAllocation(const char* codTce, const char* balcoTce, const char* codlo = "02001")
{
    auto quoted = [](const char* v) {
        return v ? QStringLiteral("'%1'").arg(QString::fromLatin1(v)) : QStringLiteral("NULL");
    };
    return {QStringLiteral("INSERT INTO EXTRA (EXTRA, EMPRESA, NOME, BALCO_TCE, CODIF) VALUES (3, 1, 'SEM CONTA', NULL, 9)"),
            QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, EXP_TCE, COD_TCE, BALCO, BALCO_TCE, FICHA_EXTRA,"
                           " FONTE_STN, FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO)"
                           " VALUES (8502, 1, %3, 'S', 'S', %1, '2188102', %2, 3, '1.500', '1', '500', '1001', '1', '001')")
                .arg(quoted(codTce), quoted(balcoTce), quoted(codlo)),
            QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, TPEM, DATAE, VADEM, PRODU)"
                           " VALUES (402, '402', 8502, 8, 'OR', ZZ_DIA(3, 1), 60.00, 'Repasse')"),
            QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, PRODU) VALUES (402, 1, ZZ_DIA(3, 16), 60.00, 'Repasse')"),
            QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ) VALUES (903, 10)"),
            QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, PKEMP, NUMSUB, DTLAN, VALOR, CHEQN, ORDPG, ORDPGSEQ)"
                           " VALUES (9004, 34, 402, 1, ZZ_DIA(3, 16), 60.00, '558', 903, 10)"),
            QStringLiteral("INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (903, 402, 1)"),
            QStringLiteral("INSERT INTO CHEQORD (PK_CHEQORD, ORDPG, CONTA, CONTAD, CHEQN) VALUES (4, 903, '77', '1', '558')")};
}

// A budget revenue line of entity 1 with the given source and complementary
// code, and two entries on account 77.
QStringList budgetLine(const char* fonteStn, const char* co)
{
    auto quoted = [](const char* v) {
        return v ? QStringLiteral("'%1'").arg(QString::fromLatin1(v)) : QStringLiteral("NULL");
    };
    return {QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, FONTE_STN, COMPFR_STN, TOTOR)"
                           " VALUES (5, 1, '1112.50.02.00', 'N', %1, %2, 0)")
                .arg(quoted(fonteStn), quoted(co)),
            QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC, TIPOLANC, CONTA, CONTAD) VALUES (1010, 5, ZZ_DIA(3, 15), 100.00, 1, '77', '1')"),
            QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC, TIPOLANC, CONTA, CONTAD) VALUES (1011, 5, ZZ_DIA(3, 16), 50.00, 1, '77', '1')")};
}

// Runs a statement list with the date helper of the seed.
void seedWithDayHelper(RevenueRun& run, const QStringList& sql)
{
    run.exec(QStringLiteral("CREATE FUNCTION ZZ_DIA (MES INTEGER, DIA INTEGER) RETURNS DATE AS BEGIN"
                            " RETURN CAST((SELECT FIRST 1 MEXER FROM CADCLI) || '-' || MES || '-' || DIA AS DATE); END"));
    for (const QString& s : sql)
        run.exec(s);
    run.exec(QStringLiteral("DROP FUNCTION ZZ_DIA"));
}

// The line's two entries kept out, named with their amounts (100,00 and 50,00).
const char* const kFonteCo = "FONTE DE RECURSOS+CO INVÁLIDOS; VALOR FORA DO ARQUIVO: R$ 150,00 = R$ 100,00 + R$ 50,00";
const char* const kRE2020A = "INFORME NO MODULO ATUAL MENU RELACIONAMENTO SAGRES > 6 - RELACIONAMENTO RECEITA EXTRA";
const char* const kDE2026BC = "INFORME NO MÓDULO ATUAL > MENU LATERAL RELACIONAMENTO SAGRES > 7. RELACIONAMENTO DE DESPESA EXTRA";
const char* const kDE2020BC = "INFORME NO MODULO ATUAL > MENU LATERAL RELACIONAMENTO SAGRES > 7. RELACIONAMENTO DE DESPESA EXTRA";

std::vector<ErrorCase> errorCases()
{
    QStringList twoExtraLines = revenueLine("", "218810102");
    // The register's account of line 8102 is set, so no extra-budget line
    // marked for export is left without a court plan account.
    QStringList noLineWithoutAccount = twoExtraLines;
    noLineWithoutAccount << QStringLiteral("UPDATE RECDIS SET BALCO_TCE = '218820101' WHERE FICHA = 8102");
    return {
        // Budget revenue, 2026: the source of funds against the complementary code.
        {"fonte e CO recusados", 2026, "GerarReceitaOrcamentaria", budgetLine("1.540.0000", "1002"), 6,
         {{16, "RECEITAORCAMENTARIA", "540-1002", kFonteCo, ""}}},
        {"CO ilegível", 2026, "GerarReceitaOrcamentaria", budgetLine("1.500.0000", "X1"), 6,
         {{16, "RECEITAORCAMENTARIA", "500-X1", kFonteCo, ""}}},
        {"grupo vazio com CO que nomeia grupos", 2026, "GerarReceitaOrcamentaria", budgetLine(nullptr, "1001"), 6,
         // The check keeps both entries out first, naming them once: no key
         // from nothing is left to name.
         {{16, "RECEITAORCAMENTARIA", "-1001", kFonteCo, ""}}, false, 0},

        // Extra-budget revenue, 2026.
        {"receita extra sem código (A)", 2026, "GerarReceitaExtra", revenueLine("", "218810102"), 2,
         {{19, "RELRECEITAEXTRA", "218810102", "CÓDIGO DA RECEITA EXTRA INVÁLIDO; VALOR FORA DO ARQUIVO: R$ 20,00",
           "INFORME NO MÓDULO ATUAL > MENU RELACIONAMENTO SAGRES > 6 - RELACIONAMENTO RECEITA EXTRA"}}},
        {"receita extra com código fora da tabela (B)", 2026, "GerarReceitaExtra", revenueLine("99999999", "218810103"), 2,
         {{19, "RELRECEITAEXTRA", "218810103", "CÓDIGO RELACIONADO DA RECEITA INVÁLIDO; VALOR FORA DO ARQUIVO: R$ 20,00",
           "INFORME NO MÓDULO ATUAL > MENU RELACIONAMENTO SAGRES > 6 - RELACIONAMENTO DE RECEITA EXTRA"}}},

        // Extra-budget revenue, 2021: the register check comes first.
        {"receita extra sem código, linha sem conta (C, A)", 2021, "GerarReceitaExtra", twoExtraLines, 2,
         {{9, "RELACIONAMENTO RECEITA EXTRA", "8102", "CODIGO DA CONTA CONTABIL INVALIDO; VALOR FORA DO ARQUIVO: R$ 20,00",
           "INFORME NO MODULO ATUAL > MENU LATERAL RELACIONAMENTO SAGRES > 6 - RELACIONAMENTO RECEITA EXTRA"},
          {9, "RELACIONAMENTO RECEITA EXTRA", "218810102", "CODIGO DA RECEITA EXTRA INVALIDO", kRE2020A}}},
        {"receita extra sem código, todas com conta (D, A)", 2021, "GerarReceitaExtra", noLineWithoutAccount, 2,
         {{9, "RELACIONAMENTO RECEITA EXTRA", "", "CODIGO DA CONTA CONTABIL INVALIDO; VALOR FORA DO ARQUIVO: R$ 20,00",
           "INFORME NO MODULO ATUAL > MENU RELACIONAMENTO SAGRES > 6 - RELACIONAMENTO RECEITA EXTRA"},
          {9, "RELACIONAMENTO RECEITA EXTRA", "218810102", "CODIGO DA RECEITA EXTRA INVALIDO", kRE2020A}}},
        {"receita extra com código fora da tabela, 2021 (B)", 2021, "GerarReceitaExtra", revenueLine("99999999", "218810103"), 2,
         {{9, "RELACIONAMENTO RECEITA EXTRA", "218810103", "CODIGO RELACIONADO DA RECEITA INVALIDO; VALOR FORA DO ARQUIVO: R$ 20,00",
           "INFORME NO MODULO ATUAL > MENU RELACIONAMENTO SAGRES > 6 - RELACIONAMENTO DE RECEITA EXTRA"}}},

        // Extra-budget expense, 2026 (a missing code only warns from 2023).
        {"despesa extra sem conta contábil (A)", 2026, "GerarDespesaExtra", expenseAllocation("21881011", nullptr), 2,
         {{20, "RELDESPESAEXTRA", "", "CÓDIGO DA CONTA CONTÁBIL INVÁLIDO; VALOR FORA DO ARQUIVO: R$ 60,00",
           "INFORME NO MÓDULO LAVRIS > MANUTENÇÃO DA FICHA DA DESPESA > O CAMPO CONTA CONTÁBIL PCASP"}}},
        {"despesa extra sem código (B)", 2026, "GerarDespesaExtra", expenseAllocation(nullptr, "218810102"), 2,
         {{20, "RELDESPESAEXTRA", "218810102", "CÓDIGO DA DESPESA EXTRA INVÁLIDO; VALOR FORA DO ARQUIVO: R$ 60,00", kDE2026BC}}},
        {"despesa extra com código fora da tabela (C)", 2026, "GerarDespesaExtra", expenseAllocation("99999999", "218810102"), 2,
         {{20, "RELDESPESAEXTRA", "218810102", "CÓDIGO RELACIONADO DA DESPESA INVÁLIDO; VALOR FORA DO ARQUIVO: R$ 60,00", kDE2026BC}}},

        // Extra-budget expense, 2021 (a unit outside the unit register
        // escapes the count that would abandon the file).
        {"despesa extra sem conta contábil, 2021 (A)", 2021, "GerarDespesaExtra", expenseAllocation("21881011", nullptr), 3,
         {{10, "RELACIONAMENTO DESPESA EXTRA", "", "CODIGO DA CONTA CONTABIL INVALIDO; VALOR FORA DO ARQUIVO: R$ 60,00",
           "INFORME NO MODULO LAVRIS > MANUTENÇÃO DA FICHA DA DESPESA > O CAMPO CONTA CONTÁBIL PCASP"}}},
        {"despesa extra sem código, 2021 (B)", 2021, "GerarDespesaExtra", expenseAllocation(nullptr, "218810102", "09999"), 3,
         {{10, "RELACIONAMENTO DESPESA EXTRA", "218810102", "CODIGO DA DESPESA EXTRA INVALIDO; VALOR FORA DO ARQUIVO: R$ 60,00", kDE2020BC}}},
        {"despesa extra com código fora da tabela, 2021 (C)", 2021, "GerarDespesaExtra", expenseAllocation("99999999", "218810102"), 3,
         {{10, "RELACIONAMENTO DESPESA EXTRA", "218810102", "CODIGO RELACIONADO DA DESPESA INVALIDO; VALOR FORA DO ARQUIVO: R$ 60,00", kDE2020BC}}},
    };
}

} // namespace

TEST(RevenueChecks, EachCheckLogsItsRows)
{
    for (const ErrorCase& c : errorCases()) {
        SCOPED_TRACE(c.name);
        RevenueRun run(c.year);
        seedWithDayHelper(run, c.sql);
        const QString writer = QString::fromLatin1(c.writer);
        run.run(writer);
        const StatusRow* row = run.statusRow(writer);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->state, TStatusArquivo::stDadosIncorretos);
        EXPECT_EQ(row->linhas, QString::number(c.lines));
        EXPECT_FALSE(run.fileExists(writer));
        std::vector<ErrorLogRow> got;
        Decimal named;
        int fromNothing = 0;
        for (const ErrorLogRow& e : run.errors()) {
            if (!e.erro.contains(QStringLiteral("DA CHAVE DO REGISTRO, NÃO FOI INFORMADO NA ORIGEM"))) {
                got.push_back(e);
                continue;
            }
            ++fromNothing;
            ASSERT_TRUE(e.valor.has_value()) << e.erro.toStdString();
            named += *e.valor;
        }
        EXPECT_EQ(fromNothing, c.keysFromNothing);
        // The two entries of the line, 100,00 and 50,00.
        if (c.keysFromNothing > 0) {
            EXPECT_EQ(named, Decimal(15000, 2));
        }
        ASSERT_EQ(got.size(), c.rows.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].seq, c.rows[i].seq);
            EXPECT_EQ(got[i].status, QStringLiteral("E"));
            EXPECT_EQ(got[i].tipo.toStdString(), c.rows[i].tipo);
            EXPECT_EQ(got[i].id.toStdString(), c.rows[i].id);
            EXPECT_EQ(got[i].erro.toStdString(), c.rows[i].erro);
            EXPECT_EQ(got[i].solucao.toStdString(), c.rows[i].solucao);
        }
        EXPECT_TRUE(run.dm().vars().wGerouErros);
    }
}

TEST(RevenueChecks, WithoutTheCourtTableTheCodeIsNotChecked)
{
    // A code the court's table lacks passes when the table file is absent;
    // the missing code (A) is still an error.
    for (int year : {2021, 2026}) {
        SCOPED_TRACE(year);
        RevenueRun run(year);
        run.removeCodeTable(QStringLiteral("ZUDAZ_RECEITAEXT_2014.XML"));
        run.removeCodeTable(QStringLiteral("ZUDAZ_DESPESAEXT_2014.XML"));
        seedWithDayHelper(run, revenueLine("99999999", "218810103"));
        seedWithDayHelper(run, expenseAllocation("99999999", "218810102"));
        EXPECT_EQ(run.run(QStringLiteral("GerarReceitaExtra")).size(), 3);
        EXPECT_EQ(run.run(QStringLiteral("GerarDespesaExtra")).size(), year == 2021 ? 4 : 3);
        EXPECT_TRUE(run.errors().empty());
        EXPECT_EQ(run.statusRow(QStringLiteral("GerarReceitaExtra"))->state, TStatusArquivo::stGeradoComSucesso);
    }
}

TEST(RevenueChecks, RetentionBlock)
{
    // Positions 600 to 629 of the extra-budget revenue record of entry 2001
    // (a retention account, commitment 45, sub-item 1, retention type 1).
    struct Case {
        const char* name;
        int year;
        const char* mark;        // the plan's Retencao of 218810101; nullptr: account not in the plan
        bool commitment;
        bool planFile;
        bool filled;
    };
    const Case cases[] = {
        {"marcada", 2026, "S", true, true, true},
        {"marca com branco e minúscula", 2026, " s", true, true, true},
        {"sem empenho: em branco, nunca 1899", 2026, "S", false, true, false},
        {"conta fora do plano", 2026, nullptr, true, true, false},
        {"sem o arquivo do plano", 2026, "S", true, false, false},
        {"2023, marca com branco", 2023, " s", true, true, true},
        {"2023 sem empenho", 2023, "S", false, true, false},
        {"2022 marcada", 2022, "S", true, true, true},
        {"2022 marca com branco não vale", 2022, " s", true, true, false},
        {"2022 sem empenho", 2022, "S", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RevenueRun run(c.year);
        std::vector<RevenueRun::PlanRow> plan = RevenueRun::defaultPlan();
        for (RevenueRun::PlanRow& r : plan)
            if (r.codigo == QLatin1String("218810101"))
                r.retencao = QString::fromLatin1(c.mark ? c.mark : "S");
        if (!c.mark)
            plan.erase(std::remove_if(plan.begin(), plan.end(),
                                      [](const RevenueRun::PlanRow& r) { return r.codigo == QLatin1String("218810101"); }),
                       plan.end());
        run.writeCodeTables({QStringLiteral("21881010"), QStringLiteral("21881030")},
                            {QStringLiteral("21881011"), QStringLiteral("21881012")}, plan);
        if (!c.planFile)
            run.removeCodeTable(RevenueRun::planFile(c.year));
        if (!c.commitment)
            run.exec(QStringLiteral("UPDATE RECEIT SET PKEMP = NULL WHERE NLANC = 2001"));
        const QStringList lines = run.run(QStringLiteral("GerarReceitaExtra"));
        QString line;
        for (const QString& l : lines)
            if (l.mid(6, 7) == QLatin1String("0002001"))
                line = l;
        ASSERT_EQ(line.size(), 643);
        const QString year = QString::number(c.year);
        const QString want = c.filled ? QStringLiteral("201001" "02001") + year + QStringLiteral("0000045" "0000001" "1")
                                      : blanks(30);
        EXPECT_EQ(line.mid(599, 30).toStdString(), want.toStdString());
    }
}

TEST(RevenueChecks, AccountTypeOfTheBankAccountByYear)
{
    // Position 71 of the extra-budget revenue and expense records of the
    // INSS entry and payment (bank account 77), by the account's court
    // plan code: the account detail's from 2023, the account's own before,
    // with nine-character codes in 2022 too.
    struct Case {
        int year;
        const char* balcoTce;   // DESCON and DESCON_DETALHE of account 77
        char revenue;
        char expense;
    };
    const Case cases[] = {
        {2026, "111115001", '7', '7'}, {2026, "111210399", '7', '7'}, {2026, "111111900", '1', '1'},
        {2023, "111115003", '7', '7'},
        {2022, "111115000", '5', '2'}, {2022, "111115001", '3', '3'}, {2022, "111210300", '5', '1'},
        {2022, "111115099", '7', '7'}, {2022, "111111900", '1', '1'},
        {2021, "111115000", '2', '2'}, {2021, "111115004", '6', '6'}, {2021, "111210300", '1', '1'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << " " << c.balcoTce);
        RevenueRun run(c.year);
        run.exec(QStringLiteral("UPDATE DESCON SET BALCO_TCE = '%1' WHERE CONTA = '77'").arg(QString::fromLatin1(c.balcoTce)));
        run.exec(QStringLiteral("UPDATE DESCON_DETALHE SET BALCO_TCE = '%1' WHERE CONTA = '77'").arg(QString::fromLatin1(c.balcoTce)));
        auto typeOf = [&run](const char* writer, const char* number) {
            for (const QString& l : run.run(QString::fromLatin1(writer)))
                if (l.mid(6, 7) == QLatin1String(number))
                    return l.at(70).toLatin1();
            return '?';
        };
        EXPECT_EQ(typeOf("GerarReceitaExtra", "0002001"), c.revenue);
        // The payment's number: its share's ID from 2023, the share's
        // retention number plus 9000000 in 2022, key and sub-item before.
        const char* payment = c.year >= 2023 ? "0000031" : c.year == 2022 ? "9000061" : "0004001";
        EXPECT_EQ(typeOf("GerarDespesaExtra", payment), c.expense);
    }
}

TEST(RevenueChecks, ValueOfThePaymentShare)
{
    // The extra-budget expense writes what the share paid from its account
    // (150,00), whatever the retention it pays over: writing the retention
    // when it was smaller left the rest of the payment in no file. A share
    // that pays two retentions is still one record of its value.
    struct Case {
        int year;
        const char* retention;  // DESSUB_RETENCAO.VALOR of the share 400/1 (150,00)
        bool second;            // a second retention of 50,00 paid by the same share
    };
    const Case cases[] = {{2026, "100.00", false}, {2026, "150.00", false}, {2026, "0", false},
                          {2026, "100.00", true},  {2024, "100.00", true},  {2022, "100.00", false},
                          {2022, "100.00", true},  {2021, "100.00", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << " " << c.retention << (c.second ? " + 50.00" : ""));
        RevenueRun run(c.year);
        run.exec(QStringLiteral("UPDATE DESSUB_RETENCAO SET VALOR = %1").arg(QString::fromLatin1(c.retention)));
        if (c.second)
            run.exec(QStringLiteral("INSERT INTO DESSUB_RETENCAO (CODRETENCAO, PKEMP, NUMSUB, CODRETPAGO, VALOR, RECEIT)"
                                    " VALUES (72, 400, 1, 61, 50.00, 2002)"));
        QStringList values;
        for (const QString& l : run.run(QStringLiteral("GerarDespesaExtra")))
            if (l.mid(13, 9) == QLatin1String("218810101") && l.mid(22, 4) == QLatin1String("1503"))
                values << l.mid(71, 16);
        EXPECT_EQ(values, QStringList{QStringLiteral("0000000000150,00")});
        EXPECT_TRUE(run.errors().empty());
    }
}

TEST(RevenueChecks, RelatedRevenueFields)
{
    // Positions 607 to 623 of the INSS payment (an extra-budget account
    // whose share pays the retention of entry 2001).
    struct Case {
        int year;
        const char* extraMark;
        const char* fields;
    };
    const Case cases[] = {
        {2026, "S", "201001" "2025" "0002001"},
        {2026, " s", "201001" "2025" "0002001"},
        {2026, "N", "                 "},
        {2023, "S", "201001" "2022" "0002001"},
        // 2022: the number only for a revenue of 2022 itself.
        {2022, "S", "201001" "2021" "       "},
        {2022, " s", "                 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << " '" << c.extraMark << "'");
        RevenueRun run(c.year);
        std::vector<RevenueRun::PlanRow> plan = RevenueRun::defaultPlan();
        for (RevenueRun::PlanRow& r : plan)
            if (r.codigo == QLatin1String("218810101"))
                r.extra = QString::fromLatin1(c.extraMark);
        run.writeCodeTables({QStringLiteral("21881010"), QStringLiteral("21881030")},
                            {QStringLiteral("21881011"), QStringLiteral("21881012")}, plan);
        QString fields;
        for (const QString& l : run.run(QStringLiteral("GerarDespesaExtra")))
            if (l.mid(13, 9) == QLatin1String("218810101"))
                fields = l.mid(606, 17);
        EXPECT_EQ(fields.toStdString(), c.fields);
    }
}

TEST(RevenueChecks, MoneyThatDoesNotFit)
{
    // 10^13 or more cannot be written in sixteen positions with its cents:
    // the record is refused and the file deleted, never cut.
    {
        RevenueRun run(2026);
        for (int i = 0; i < 2; ++i)
            run.exec(QStringLiteral("INSERT INTO TRANSFENTIDADE (PK_TRANSFENTIDADE, ENTIDADEORIGEM, ENTIDADEDESTINO, VALOR, DTLAN,"
                                    " CONTAORIGEM, CONTADORIGEM, CONTADESTINO, CONTADDESTINO)"
                                    " VALUES (%1, 3, 1, 6000000000000.00, '2026-03-18', '99', '1', '77', '1')")
                         .arg(20 + i));
        run.run(QStringLiteral("GerarTransfRecebida"));
        const StatusRow* row = run.statusRow(QStringLiteral("GerarTransfRecebida"));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->state, TStatusArquivo::stDadosIncorretos);
        EXPECT_FALSE(run.fileExists(QStringLiteral("GerarTransfRecebida")));
        // Its sequence and texts are the frame's (the field that overflowed).
        EXPECT_EQ(run.errors().size(), 1u);
    }
    {
        RevenueRun run(2021);
        for (int i = 0; i < 2; ++i)
            run.exec(QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC, TIPOLANC, CONTA, CONTAD)"
                                    " VALUES (%1, 1, '2021-03-18', 6000000000000.00, 1, '77', '1')")
                         .arg(1100 + i));
        run.run(QStringLiteral("GerarReceitaOrcamentaria"));
        EXPECT_EQ(run.statusRow(QStringLiteral("GerarReceitaOrcamentaria"))->state, TStatusArquivo::stDadosIncorretos);
        EXPECT_FALSE(run.fileExists(QStringLiteral("GerarReceitaOrcamentaria")));
        EXPECT_EQ(run.errors().size(), 1u);
    }
}

TEST(RevenueChecks, TransferUnitIsBound)
{
    // The court unit typed for the run reaches the transfer query as a
    // value: text that is not a unit code selects nothing and changes
    // nothing in the query.
    RevenueRun run(2026);
    run.setCourtUnit(QStringLiteral("0) OR (1=1"), {1});
    try {
        run.run(QStringLiteral("GerarTransfRecebida"));
    } catch (const std::exception&) {
        // Refused with a message is fine too; what matters is below.
    }
    EXPECT_TRUE(run.lines(QStringLiteral("GerarTransfRecebida")).isEmpty());
}

TEST(RevenueChecks, ExpenseCountOnlyWarnsFrom2023)
{
    // An extra-budget allocation of entity 1 without court code and without
    // payments: from 2023 the writer warns and writes its file.
    RevenueRun run(2026);
    run.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, EXP_TCE, COD_TCE, BALCO, FICHA_EXTRA)"
                            " VALUES (8503, 1, '02001', 'S', 'S', NULL, '2188109', 1)"));
    EXPECT_EQ(run.run(QStringLiteral("GerarDespesaExtra")).size(), 2);
    EXPECT_EQ(run.statusRow(QStringLiteral("GerarDespesaExtra"))->state, TStatusArquivo::stGeradoComSucesso);
    ASSERT_EQ(run.messages().size(), 1);
    EXPECT_TRUE(run.messages().front().startsWith(QStringLiteral("Existem Registros Sem Relacionamento de Despesa Extra \r")));
}
