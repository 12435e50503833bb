#include "generation/userrun/UserRunSupport.h"

using namespace userrun;

namespace {

void ledger(int pk, int ug, const char* data, const char* balco, const char* debit, const char* credi)
{
    fixture().exec(QStringLiteral("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, DATAE, BALCO, DEBIT, CREDI) "
                                  "VALUES (:PK, :UG, :D, :B, :DE, :CR)"),
                   {{QStringLiteral("PK"), pk}, {QStringLiteral("UG"), ug},
                    {QStringLiteral("D"), QDate::fromString(QString::fromLatin1(data), Qt::ISODate)},
                    {QStringLiteral("B"), QString::fromLatin1(balco)},
                    {QStringLiteral("DE"), QString::fromLatin1(debit)}, {QStringLiteral("CR"), QString::fromLatin1(credi)}});
}

// A monthly run checks the month's commitments and revenue against the
// accounting ledger and the ledger's balance, and shows what differs in
// "Verificações" before the files are written; the run goes on.
TEST_F(UserRun, MonthlyRunComparesTheMonthWithTheLedger)
{
    for (const char* t : {"CONDIA_TCE", "RECEIT"})
        fixture().exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    fixture().exec(QStringLiteral("DELETE FROM RECDIS"));
    seedEntity();
    fixture().exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (1, 1, 'N')"));
    fixture().exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (2, 2, 'N')"));
    fixture().exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (3, 1, 'S')"));
    fixture().exec(QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM) VALUES (1, 1, '2026-03-10', 1500.00)"));
    fixture().exec(QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM) VALUES (2, 1, '2026-03-12', -250.50)"));
    fixture().exec(QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM) VALUES (3, 1, '2026-04-01', 999)"));
    fixture().exec(QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM) VALUES (4, 2, '2026-03-10', 999)"));
    fixture().exec(QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM) VALUES (5, 3, '2026-03-10', 999)"));
    fixture().exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA) VALUES (10, 1, 'N')"));
    fixture().exec(QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, VAREC, DTLAN) VALUES (1, 10, 300.00, '2026-03-05')"));
    // The ledger: commitments 1200,00 (not 1249,50), revenue 300,00, and
    // one side of an entry missing; another entity and another month apart.
    ledger(1, 1, "2026-03-10", "522920101", "1200.00", "0");
    ledger(2, 1, "2026-03-05", "621200000", "0", "300.00");
    ledger(3, 1, "2026-03-05", "111111900", "300.00", "0");
    ledger(4, 2, "2026-03-10", "522920101", "999", "0");
    ledger(5, 1, "2026-04-01", "522920101", "999", "0");

    ScopedWriters writers(2026);
    writers.add(QStringLiteral("GerarUnidadeOrcamentaria"));
    auto w = open();
    fill(*w, 4);
    tickOnly(*w, {0});
    gerar(*w);
    ASSERT_EQ(dialogs.verifications.size(), 1u);
    EXPECT_EQ(dialogs.verifications[0],
              (QStringList{QStringLiteral("V001: Total Empenhado R$ 1.249,50 diverge do total da Conta Contábil 52292xx "
                                          "R$ 1.200,00"),
                           QString(), QString(),
                           QStringLiteral("V003: Total da Débito menos o Total de Crédito do Diário Razão deve ser "
                                          "zero"),
                           QString(), QString()}));
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Arquivos Gerados Com Sucesso!")});

    // The ledger put right: nothing to show. The draft budget has no month
    // of execution to check.
    fixture().exec(QStringLiteral("UPDATE CONDIA_TCE SET DEBIT = 1249.50 WHERE SEQUENCIA = 1"));
    ledger(6, 1, "2026-03-10", "111111900", "0", "1249.50");
    ledger(8, 1, "2026-03-05", "621300000", "300.00", "300.00");
    for (int period : {4, 0}) {
        SCOPED_TRACE(period);
        dialogs.verifications.clear();
        combo(*w)->setCurrentIndex(period);
        tickOnly(*w, {0});
        gerar(*w);
        EXPECT_TRUE(dialogs.verifications.empty());
    }
    // The revenue apart from the ledger's.
    fixture().exec(QStringLiteral("UPDATE RECEIT SET VAREC = 310 WHERE NLANC = 1"));
    combo(*w)->setCurrentIndex(4);
    tickOnly(*w, {0});
    gerar(*w);
    ASSERT_EQ(dialogs.verifications.size(), 1u);
    EXPECT_EQ(dialogs.verifications[0].value(0), QStringLiteral("V002: Total da Receita Realizada R$ 310,00 diverge do "
                                                                "total da Conta Contábil 6212xx e 6213xx R$ 300,00"));
    for (const char* t : {"CONDIA_TCE", "RECEIT", "RECDIS"})
        fixture().exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
}

} // namespace
