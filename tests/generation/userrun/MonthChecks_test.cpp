#include "controls/TEvDateEdit.h"
#include "generation/userrun/UserRunSupport.h"

#include <QCheckBox>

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

// The movements no run sends, named in "Verificações": the runs of March
// and of the day 15/03 of entity 1 (with `consolidated`, of the consolidated
// export typed from entity 1) each show `named` (a heading and its
// movements, closed by a row of asterisks) and none of `quiet`;
// deleteMovements takes the rows a test added (numbered `keys`) away.
class MovementsInNoRun : public UserRun {
protected:
    void expectNamedInMonthAndDay(const QStringList& named, const QStringList& quiet, bool consolidated = false)
    {
        ScopedWriters writers(2026);
        writers.add(QStringLiteral("GerarUnidadeOrcamentaria"));
        auto w = open();
        for (bool daily : {false, true}) {
            SCOPED_TRACE(daily ? "dia" : "mês");
            SCOPED_TRACE(consolidated ? "consolidado" : "entidade 1");
            dialogs.verifications.clear();
            fill(*w, 4);
            auto* consolidado = qobject_cast<QCheckBox*>(w->control(QStringLiteral("chConsolidado")));
            ASSERT_NE(consolidado, nullptr);
            consolidado->setTristate(false);
            consolidado->setCheckState(consolidated ? Qt::Checked : Qt::Unchecked);
            if (daily) {
                qobject_cast<QCheckBox*>(w->control(QStringLiteral("CHECKDIARIO")))->setChecked(true);
                qobject_cast<TEvDateEdit*>(w->control(QStringLiteral("DATA")))->setDate(QDate(2026, 3, 15));
            }
            tickOnly(*w, {0});
            gerar(*w);
            ASSERT_EQ(dialogs.verifications.size(), 1u);
            const QStringList& shown = dialogs.verifications[0];
            const qsizetype at = shown.indexOf(named[0]);
            ASSERT_GE(at, 0) << shown.join(u'\n').toStdString();
            EXPECT_EQ(shown.mid(at, named.size()), named);
            EXPECT_EQ(shown.value(at + named.size()), QString(112, u'*'));
            for (const QString& q : quiet)
                EXPECT_FALSE(shown.join(u'\n').contains(q)) << q.toStdString();
        }
    }

    static void deleteMovements(const QString& keys)
    {
        for (const char* t : {"CONDIA_TCE WHERE SEQUENCIA", "TRANSFERENCIA WHERE NTRANSF", "DESALD WHERE PK_DESALD",
                              "TRANSFENTIDADE WHERE PK_TRANSFENTIDADE", "RECEIT WHERE NLANC", "RECDIS WHERE FICHA",
                              "RATEIO_PAGAMENTO WHERE ITEM", "DESSUB WHERE PKEMP", "DESPES WHERE PKEMP",
                              "DESDIS WHERE FICHA"})
            fixture().exec(QStringLiteral("DELETE FROM %1 IN (%2)").arg(QString::fromLatin1(t), keys));
    }
};

// A money movement without a date is in no period, so no file holds it:
// every monthly and daily run of its entity names it, with its amount, in
// "Verificações" (one check for every kind of movement the files read by
// date); those of another entity are not named, but the consolidated
// export, which sends every entity's movements, names every entity's, a
// transfer between two entities once.
TEST_F(MovementsInNoRun, WithoutADateAreNamedInEveryMonthAndDay)
{
    seedEntity();
    const QStringList rows{
        QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (9701, 1, 'N')"),
        QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (9702, 2, 'N')"),
        QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, VADEM) VALUES (9701, '9701', 9701, 1500.00)"),
        QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, VADEM) VALUES (9702, '9702', 9702, 999.00)"),
        QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, VADEM) VALUES (9701, 1, 700.00)"),
        QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NUMSUB, VALOR) VALUES (9701, 9701, 1, 650.00)"),
        QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA) VALUES (9701, 1, 'N')"),
        QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, VAREC) VALUES (9701, 9701, -120.00)"),
        QStringLiteral("INSERT INTO TRANSFENTIDADE (PK_TRANSFENTIDADE, ENTIDADEORIGEM, ENTIDADEDESTINO, VALOR)"
                       " VALUES (9701, 2, 1, 80.00)"),
        QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, VALOR) VALUES (9701, 9701, 300.00)"),
        QStringLiteral("INSERT INTO TRANSFERENCIA (NTRANSF, VALOR) VALUES (9701, 25000.00)"),
        QStringLiteral("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, DEBIT, CREDI) VALUES (9701, 1, 40.00, 0)"),
        QStringLiteral("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, DEBIT, CREDI) VALUES (9702, 2, 0, 40.00)")};
    for (const QString& r : rows)
        fixture().exec(r);
    const QStringList named{
        QStringLiteral("V007: Os Movimentos abaixo estão sem data e não constam de nenhum arquivo; informe a data "
                       "********************"),
        QStringLiteral("Empenho 9701: R$ 1.500,00"),
        QStringLiteral("Liquidação 9701/1: R$ 700,00"),
        QStringLiteral("Pagamento 9701/1: R$ 650,00"),
        QStringLiteral("Receita 9701: R$ -120,00"),
        QStringLiteral("Transferência entre entidades 9701: R$ 80,00"),
        QStringLiteral("Alteração orçamentária 9701: R$ 300,00"),
        QStringLiteral("Transferência entre contas 9701: R$ 25.000,00"),
        QStringLiteral("Lançamento contábil 9701: R$ 40,00")};

    expectNamedInMonthAndDay(named, {QStringLiteral("9702")});
    QStringList everyEntity = named;
    everyEntity.insert(2, QStringLiteral("Empenho 9702: R$ 999,00"));
    everyEntity << QStringLiteral("Lançamento contábil 9702: R$ 40,00");
    expectNamedInMonthAndDay(everyEntity, {}, true);
    deleteMovements(QStringLiteral("9701, 9702"));
}

// A money movement dated outside the exercise is in no run of it: every
// monthly and daily run of its entity names it, with its date and amount,
// in "Verificações", and the run goes on. Before the exercise, the
// commitments carried over and their liquidations, payments, retentions and
// reversals are the exercise's history of them, never named; the exercise's
// own movements are, a reinforcement or a reversal of one of its
// commitments among them (the exercise's reversals read their period, so
// such a reversal was in no file and named nowhere). The last second of the
// exercise is in it. The consolidated export names every entity's.
TEST_F(MovementsInNoRun, OutsideTheExerciseAreNamedInEveryMonthAndDay)
{
    seedEntity();
    const auto at = [](const char* when) {
        return DbValue(QDateTime::fromString(QString::fromLatin1(when), QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    };
    const auto row = [&](const char* sql, const char* when = nullptr) {
        fixture().exec(QString::fromLatin1(sql),
                       when ? SqlParams{{QStringLiteral("D"), at(when)}} : SqlParams{});
    };
    row("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (9711, 1, 'N')");
    row("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (9712, 2, 'N')");
    // The exercise's commitments: one of next year, one on the exercise's
    // last second, one of another entity next year.
    row("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM) VALUES (9711, '9711', 9711, :D, 1500.00)",
        "2027-01-05 09:30:00");
    row("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM) VALUES (9713, '9713', 9711, :D, 800.00)",
        "2026-12-31 23:59:59");
    row("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM) VALUES (9714, '9714', 9712, :D, 999.00)",
        "2027-01-05 00:00:00");
    // A commitment carried over, with its liquidation, payment and
    // retention of the year before: its history, not named.
    row("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM) VALUES (9712, '9712', 9711, :D, 600.00)",
        "2025-06-10 00:00:00");
    row("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES (9712, 1, :D, 600.00)", "2025-07-01 00:00:00");
    row("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (9712, 9712, 1, :D, 500.00)",
        "2025-08-01 00:00:00");
    row("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA) VALUES (9711, 1, 'N')");
    row("INSERT INTO RECEIT (NLANC, PKEMP, NUMSUB, FICHA, VAREC, DTLAN) VALUES (9712, 9712, 1, 9711, 10.00, :D)",
        "2025-08-01 00:00:00");
    // The exercise's commitment liquidated the year before and paid the
    // next; a revenue entry of 31/12 of the year before.
    row("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES (9713, 1, :D, 700.00)", "2025-12-31 00:00:00");
    row("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (9713, 9713, 1, :D, 650.00)",
        "2027-01-05 00:00:00");
    row("INSERT INTO RECEIT (NLANC, FICHA, VAREC, DTLAN) VALUES (9711, 9711, 120.00, :D)", "2025-12-31 00:00:00");
    // The exercise's commitment reinforced and reversed the year before;
    // the commitment carried over reversed in its own year (history).
    row("INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, DATAE, VADEM) VALUES (9715, 9713, '9713', 9711, :D, -400.00)",
        "2025-12-20 00:00:00");
    row("INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, DATAE, VADEM) VALUES (9716, 9712, '9712', 9711, :D, -100.00)",
        "2025-09-01 00:00:00");
    row("INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, DATAE, VADEM) VALUES (9717, 9713, '9717', 9711, :D, 200.00)",
        "2025-12-15 00:00:00");
    row("INSERT INTO TRANSFENTIDADE (PK_TRANSFENTIDADE, ENTIDADEORIGEM, ENTIDADEDESTINO, VALOR, DTLAN)"
        " VALUES (9711, 2, 1, 80.00, :D)",
        "2027-01-02 00:00:00");
    row("INSERT INTO DESALD (PK_DESALD, FICHA, VALOR, DTLAN) VALUES (9711, 9711, 300.00, :D)", "2025-12-30 00:00:00");
    row("INSERT INTO TRANSFERENCIA (NTRANSF, VALOR, DTLAN) VALUES (9711, 25000.00, :D)", "2027-01-03 00:00:00");
    row("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, DATAE, DEBIT, CREDI) VALUES (9711, 1, :D, 40.00, 0)",
        "2025-12-31 18:00:00");
    row("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, DATAE, DEBIT, CREDI) VALUES (9712, 2, :D, 0, 40.00)",
        "2025-12-31 18:00:00");
    const QStringList named{
        QStringLiteral("V008: Os Movimentos abaixo têm data fora do exercício de 2026 e não constam de nenhum "
                       "arquivo; corrija a data **"),
        QStringLiteral("Empenho 9711 de 05/01/2027: R$ 1.500,00"),
        QStringLiteral("Empenho 9717 de 15/12/2025: R$ 200,00"),
        QStringLiteral("Estorno de empenho 9713 de 20/12/2025: R$ -400,00"),
        QStringLiteral("Liquidação 9713/1 de 31/12/2025: R$ 700,00"),
        QStringLiteral("Pagamento 9713/1 de 05/01/2027: R$ 650,00"),
        QStringLiteral("Receita 9711 de 31/12/2025: R$ 120,00"),
        QStringLiteral("Transferência entre entidades 9711 de 02/01/2027: R$ 80,00"),
        QStringLiteral("Alteração orçamentária 9711 de 30/12/2025: R$ 300,00"),
        QStringLiteral("Transferência entre contas 9711 de 03/01/2027: R$ 25.000,00"),
        QStringLiteral("Lançamento contábil 9711 de 31/12/2025: R$ 40,00")};

    expectNamedInMonthAndDay(named, {QStringLiteral("9712"), QStringLiteral("9714"), QStringLiteral("31/12/2026"),
                                     QStringLiteral("01/09/2025")});
    QStringList everyEntity = named;
    everyEntity.insert(2, QStringLiteral("Empenho 9714 de 05/01/2027: R$ 999,00"));
    everyEntity << QStringLiteral("Lançamento contábil 9712 de 31/12/2025: R$ 40,00");
    expectNamedInMonthAndDay(everyEntity, {QStringLiteral("Empenho 9712"), QStringLiteral("31/12/2026"),
                                           QStringLiteral("01/09/2025")},
                             true);
    deleteMovements(QStringLiteral("9711, 9712, 9713, 9714, 9715, 9716, 9717"));
}

} // namespace
