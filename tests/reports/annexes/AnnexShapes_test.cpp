// Annexes I to V against the database, one data shape at a time: a period
// that ends mid-month, a reinforced commitment, a carried-over commitment
// paid with a discount share, the cancellation of a commitment of the
// earlier exercise, a commitment whose appropriation is missing, one whose
// appropriation has no entity, one whose appropriation has only a unit code,
// an extra-budget commitment and an asset of no entity. Each printed figure is compared with one computed by a query
// written here from the movement tables (and, for the balance still to pay,
// with the host's CALCULA_APAGAR), never by the annex's own query.

#include "platform/dataset/ClientDataSet.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/report/ReportFormat.h"
#include "platform/services/MessageService.h"
#include "reports/AnnexPrinting.h"
#include "reports/ReportTotals.h"
#include "reports/ReportsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

using namespace reptest;

namespace {

QDate diaDaForma(const char* iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

void empenhoDaForma(int pk, int pka, int ficha, int codif, const char* data, const char* valor, const char* reforco = nullptr)
{
    exec(QStringLiteral("INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, CATEC, DATAE, VADEM, VINGRUPO, REFORCO, PROCLIC)"
                        " VALUES (:PK, :PKA, :N, :F, :C, '339030', :D, :V, '1', :R, :L)"),
         {{QStringLiteral("PK"), DbValue(pk)},
          {QStringLiteral("PKA"), pka ? DbValue(pka) : DbValue()},
          {QStringLiteral("N"), DbValue(QString::number(pk))},
          {QStringLiteral("F"), DbValue(ficha)},
          {QStringLiteral("C"), DbValue(codif)},
          {QStringLiteral("D"), DbValue(diaDaForma(data))},
          {QStringLiteral("V"), DbValue(*Decimal::parse(QString::fromLatin1(valor)))},
          {QStringLiteral("R"), reforco ? DbValue(reforco) : DbValue()},
          {QStringLiteral("L"), DbValue(QStringLiteral("L%1").arg(pk))}});
}

void liquidacao(int pk, int numsub, const char* data, const char* valor)
{
    exec(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES (:P, :N, :D, :V)"),
         {{QStringLiteral("P"), DbValue(pk)}, {QStringLiteral("N"), DbValue(numsub)},
          {QStringLiteral("D"), DbValue(diaDaForma(data))}, {QStringLiteral("V"), DbValue(*Decimal::parse(QString::fromLatin1(valor)))}});
}

void pagamento(int item, int pk, const char* data, const char* valor, const char* cheque = "CH1")
{
    exec(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, DTLAN, VALOR, CHEQN) VALUES (:I, :P, :D, :V, :C)"),
         {{QStringLiteral("I"), DbValue(item)}, {QStringLiteral("P"), DbValue(pk)},
          {QStringLiteral("D"), DbValue(diaDaForma(data))}, {QStringLiteral("V"), DbValue(*Decimal::parse(QString::fromLatin1(valor)))},
          {QStringLiteral("C"), DbValue(cheque)}});
}

// The host's balance of a commitment still to pay, from `desde` to `ate`
// (either open).
void aPagar(int pk, const char* vadem, const char* apagar, const char* desde = nullptr, const char* ate = nullptr)
{
    exec(QStringLiteral("INSERT INTO STUB_CALCULA_APAGAR (PKEMP, DESDE, ATE, VADEM, APAGAR) VALUES (:P, :DE, :ATE, :V, :A)"),
         {{QStringLiteral("P"), DbValue(pk)},
          {QStringLiteral("DE"), desde ? DbValue(diaDaForma(desde)) : DbValue()},
          {QStringLiteral("ATE"), ate ? DbValue(diaDaForma(ate)) : DbValue()},
          {QStringLiteral("V"), DbValue(*Decimal::parse(QString::fromLatin1(vadem)))},
          {QStringLiteral("A"), DbValue(*Decimal::parse(QString::fromLatin1(apagar)))}});
}

// Two entities' budget units and actions, the appropriations of each, an
// extra-budget one of accounts 3211, one without entity and one of the
// entity with a unit code but no power, organ, unit or action (as a
// carried-over one); a plain commitment of each entity.
void seedBase()
{
    exec(QStringLiteral("INSERT INTO TABPODER (PODER, NOME) VALUES ('02', 'EXECUTIVO')"));
    exec(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME, PODER, ORGAO, UNIDADE) VALUES ('02001', 'SECRETARIA A', '02', '02', '001')"));
    exec(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME, PODER, ORGAO, UNIDADE) VALUES ('02002', 'SECRETARIA B', '02', '02', '002')"));
    exec(QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO) VALUES ('2001', 'ATIVIDADE A', '2')"));
    exec(QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO) VALUES ('1001', 'PROJETO B', '1')"));
    exec(QStringLiteral("INSERT INTO TABCATEC (CATEC, NOME) VALUES ('339030', 'MATERIAL DE CONSUMO')"));
    const char* dotacoes[] = {
        "(1, 1, '02001', '02', '02', '001', '2001', '04.122.0001.2001', 'N', NULL)",
        "(2, 150, '02002', '02', '02', '002', '1001', '10.301.0002.1001', 'N', NULL)",
        "(3, 1, '02001', '02', '02', '001', '2001', '04.122.0001.2001', 'S', '321100001')",
        "(5, NULL, '02001', '02', '02', '001', '2001', '04.122.0001.2001', 'N', NULL)",
        "(6, 1, '02001', NULL, NULL, NULL, NULL, NULL, 'N', NULL)",
    };
    for (const char* d : dotacoes)
        exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, PODER, ORGAO, UNIDADE, PROJATIV, CFPRO, EXTRA, BALCO)"
                            " VALUES ")
             + QString::fromLatin1(d));
    exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (1, 'CREDOR UM')"));
    exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (2, 'CREDOR DOIS')"));
    empenhoDaForma(10, 0, 1, 1, "2026-02-10", "1000.00");
    liquidacao(10, 1, "2026-02-15", "600.00");
    pagamento(10, 10, "2026-02-20", "400.00");
    aPagar(10, "1000.00", "600.00");
    empenhoDaForma(20, 0, 2, 2, "2026-01-20", "2000.00");
    aPagar(20, "2000.00", "2000.00");
}

// The host's balance of a commitment, from its movements at the day asked.
void aPagarDosMovimentos(int pk)
{
    exec(QStringLiteral("INSERT INTO STUB_CALCULA_APAGAR (PKEMP, MOVIMENTOS) VALUES (:P, 'S')"), {{QStringLiteral("P"), DbValue(pk)}});
}

// A commitment of 2025 on a budget appropriation with its liquidation and
// payment, reinforced in March 2026 (no spending of this exercise: annexes I
// and V; part of what the commitment has still to pay: II, III); the host
// answers from its movements.
void reforcoDeAnterior()
{
    empenhoDaForma(1100, 0, 1, 1, "2025-08-05", "5000.00");
    empenhoDaForma(1101, 1100, 1, 1, "2026-03-03", "350.00", "S");
    liquidacao(1100, 1, "2025-10-20", "4765.50");
    pagamento(1100, 1100, "2025-11-10", "3765.50");
    aPagarDosMovimentos(1100);
}

struct Forma {
    const char* nome;
    std::function<void()> semear;
    QDate ini, fim;   // the period typed with March chosen (none: March's)
    bool saldoDoHost = true;   // the host's balance is the movements' own
};

// The shapes, each on the base.
std::vector<Forma> formas()
{
    return {
        {"período no meio do mês",
         [] {
             // Owed on the 15th; liquidated and paid afterwards.
             empenhoDaForma(100, 0, 1, 1, "2026-03-02", "1000.00");
             liquidacao(100, 1, "2026-03-18", "1000.00");
             pagamento(100, 100, "2026-03-20", "1000.00");
             aPagar(100, "1000.00", "1000.00", nullptr, "2026-03-19");
         },
         QDate(2026, 3, 1), QDate(2026, 3, 15), true},
        {"empenho reforçado",
         [] {
             empenhoDaForma(200, 0, 1, 2, "2026-01-12", "12000.00");
             empenhoDaForma(201, 200, 1, 2, "2026-02-05", "2000.00", "S");
             empenhoDaForma(202, 200, 1, 2, "2026-02-26", "-1500.00");
             liquidacao(200, 1, "2026-02-10", "4000.00");
             pagamento(200, 200, "2026-02-12", "4000.00");
             aPagar(200, "12000.00", "8500.00");
         },
         QDate(), QDate(), true},
        {"restos com parcela de desconto",
         [] {
             // Carried over on an extra-budget appropriation of 3211; its
             // order holds a discount share. The host's balance is what it
             // is; the annex prints it.
             empenhoDaForma(300, 0, 3, 1, "2025-05-10", "2000.00");
             empenhoDaForma(301, 300, 3, 1, "2026-03-02", "-1234.56");
             liquidacao(300, 1, "2026-03-15", "800.00");
             pagamento(300, 300, "2026-03-15", "800.00");
             pagamento(301, 300, "2026-03-15", "24.00", "DESCONTO");
             aPagar(300, "2000.00", "1200.00");
         },
         QDate(), QDate(), false},
        {"cancelamento de empenho do exercício anterior",
         [] {
             empenhoDaForma(400, 0, 6, 1, "2025-06-15", "1000.00");
             empenhoDaForma(401, 400, 6, 1, "2026-03-05", "-1000.00");
         },
         QDate(), QDate(), true},
        {"empenho sem dotação",
         [] {
             empenhoDaForma(500, 0, 77, 2, "2026-03-10", "700.00");
             aPagar(500, "700.00", "700.00");
         },
         QDate(), QDate(), true},
        {"dotação sem entidade",
         [] {
             empenhoDaForma(600, 0, 5, 2, "2026-03-11", "300.00");
             empenhoDaForma(601, 600, 5, 2, "2026-03-12", "-50.00");
             aPagar(600, "300.00", "250.00");
         },
         QDate(), QDate(), true},
        {"dotação sem poder nem ação",
         [] {
             empenhoDaForma(800, 0, 6, 1, "2026-03-08", "120.00");
             aPagar(800, "120.00", "120.00");
         },
         QDate(), QDate(), true},
        {"dotação sem marca de extraorçamentária",
         [] {
             // EXTRA NULL is a budget appropriation, as the court files
             // take it.
             exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, PODER, ORGAO, UNIDADE, PROJATIV, CFPRO, EXTRA)"
                                 " VALUES (7, 1, '02001', '02', '02', '001', '2001', '04.122.0001.2001', NULL)"));
             empenhoDaForma(1000, 0, 7, 1, "2026-03-09", "330.00");
             empenhoDaForma(1001, 1000, 7, 1, "2026-03-10", "-30.00");
             aPagar(1000, "330.00", "300.00");
         },
         QDate(), QDate(), true},
        {"reforço de empenho do exercício anterior", reforcoDeAnterior, QDate(), QDate(), true},
        {"empenho de 0,00 liquidado e pago",
         [] {
             // Its liquidation and payment are the exercise's spending of
             // a commitment as any other; the commitment is listed.
             empenhoDaForma(900, 0, 1, 1, "2026-03-04", "0.00");
             liquidacao(900, 1, "2026-03-06", "110.00");
             pagamento(900, 900, "2026-03-09", "110.00");
         },
         QDate(), QDate(), true},
        {"empenho extraorçamentário",
         [] {
             empenhoDaForma(700, 0, 3, 2, "2026-03-12", "215.00");
             aPagar(700, "215.00", "215.00");
         },
         QDate(), QDate(), true},
    };
}

AnnexTela tela(const Forma& f, std::optional<int> empresa = std::nullopt)
{
    AnnexTela t;
    t.mes = 3;
    t.dtIni = f.ini.isValid() ? f.ini : QDate(2026, 3, 1);
    t.dtFim = f.fim.isValid() ? f.fim : QDate(2026, 3, 31);
    t.empresa = empresa;
    t.entidadeNome = empresa ? QStringLiteral("ENTIDADE %1").arg(*empresa) : QString();
    return t;
}

std::optional<ReportDocument> gerarForma(int anexo, const AnnexTela& t)
{
    auto dm = AnnexPrinting::criarAnexo(anexo, host());
    dm->Tela = t;
    return dm->gerar();
}

// The sum a query of the test computes (zero for none), with those of the
// parameters that it names.
Decimal soma(const QString& sql, const SqlParams& p)
{
    SqlParams usados;
    for (const auto& par : p)
        if (sql.contains(QLatin1Char(':') + par.first))
            usados.push_back(par);
    return ReportFormat::toDecimal(host().scalar(sql, usados));
}

// What the test computes for a commitment at a day, from the movement
// tables: committed with its reinforcements, annulled, liquidated and paid
// (on itself and its rows), and the balance these leave.
struct Figuras {
    Decimal empenhado, anulado, liquidado, pago, saldo;
};

Figuras figuras(int pk, const QDate& ate, bool comReforco)
{
    const SqlParams p{{QStringLiteral("P"), DbValue(pk)}, {QStringLiteral("D"), DbValue(ate)}};
    const Decimal valor = soma(QStringLiteral("SELECT SUM(VADEM) FROM DESPES WHERE PKEMP = :P"), p);
    const Decimal reforco =
        soma(QStringLiteral("SELECT SUM(VADEM) FROM DESPES WHERE PKEMPA = :P AND REFORCO = 'S' AND DATAE < CAST(:D AS DATE) + 1"), p);
    Figuras f;
    f.empenhado = comReforco ? valor + reforco : valor;
    f.anulado = Decimal() - soma(QStringLiteral("SELECT SUM(VADEM) FROM DESPES WHERE PKEMPA = :P AND VADEM < 0 AND DATAE < CAST(:D AS DATE) + 1"), p);
    f.liquidado = soma(QStringLiteral("SELECT SUM(S.VADEM) FROM DESSUB S WHERE S.DATAE < CAST(:D AS DATE) + 1 AND (S.PKEMP = :P"
                                      " OR S.PKEMP IN (SELECT PKEMP FROM DESPES WHERE PKEMPA = :P))"),
                       p);
    f.pago = soma(QStringLiteral("SELECT SUM(R.VALOR) FROM RATEIO_PAGAMENTO R WHERE R.DTLAN < CAST(:D AS DATE) + 1 AND (R.PKEMP = :P"
                                 " OR R.PKEMP IN (SELECT PKEMP FROM DESPES WHERE PKEMPA = :P))"),
                  p);
    f.saldo = valor + reforco - f.anulado - f.pago;
    return f;
}

// The exercise's budget spending from 1 January to `ate`, of an entity or
// of all: every commitment row (commitment, reinforcement, annulment) on an
// appropriation that is not extra-budget, whose commitment is of this
// exercise.
Decimal despesa(const QDate& ate, std::optional<int> empresa)
{
    SqlParams p{{QStringLiteral("I"), DbValue(QDate(ate.year(), 1, 1))}, {QStringLiteral("D"), DbValue(ate)}};
    QString sql = QStringLiteral(
        "SELECT SUM(D.VADEM) FROM DESPES D LEFT JOIN DESDIS F ON F.FICHA = D.FICHA"
        " WHERE D.DATAE >= :I AND D.DATAE < CAST(:D AS DATE) + 1 AND (F.EXTRA IS NULL OR F.EXTRA <> 'S')"
        " AND (D.PKEMPA IS NULL OR (SELECT C.DATAE FROM DESPES C WHERE C.PKEMP = D.PKEMPA) >= :I)");
    if (empresa) {
        sql += QStringLiteral(" AND F.EMPRESA = :E");
        p.emplace_back(QStringLiteral("E"), DbValue(*empresa));
    }
    return soma(sql, p);
}

// The same spending of the rows of no entity of the exercise.
Decimal despesaSemEntidade(const QDate& ate)
{
    return soma(QStringLiteral(
                    "SELECT SUM(D.VADEM) FROM DESPES D LEFT JOIN DESDIS F ON F.FICHA = D.FICHA"
                    " WHERE D.DATAE >= :I AND D.DATAE < CAST(:D AS DATE) + 1 AND (F.EXTRA IS NULL OR F.EXTRA <> 'S')"
                    " AND (D.PKEMPA IS NULL OR (SELECT C.DATAE FROM DESPES C WHERE C.PKEMP = D.PKEMPA) >= :I)"
                    " AND NOT EXISTS (SELECT 1 FROM TABEMPRESA T WHERE T.EMPRESA = F.EMPRESA)"),
                {{QStringLiteral("I"), DbValue(QDate(ate.year(), 1, 1))}, {QStringLiteral("D"), DbValue(ate)}});
}

// Every group heading ("code - name") has both.
void headingsHaveNames(const ReportDocument& doc, const QString& onde)
{
    for (const QString& l : linhas(doc)) {
        const QString primeiro = l.section(QStringLiteral(" | "), 0, 0);
        EXPECT_FALSE(primeiro.endsWith(QStringLiteral(" -")) || primeiro.startsWith(QStringLiteral(" -"))
                     || primeiro.trimmed() == QStringLiteral("-"))
            << qPrintable(onde) << ": " << qPrintable(l);
    }
}

class AnnexShapes : public ::testing::Test {
protected:
    void SetUp() override { clearRows(); }
    ScopedScriptedMessages msgs;
};

} // namespace

// Annex I: each commitment's five figures; the spending (committed less
// annulled) is the exercise's budget spending; the rows of no entity are
// under their heading, and the consolidated total is the entities' plus
// theirs; every heading has its name.
TEST_F(AnnexShapes, AnnexOneAgainstTheMovements)
{
    for (const Forma& f : formas()) {
        SCOPED_TRACE(f.nome);
        clearRows();
        seedBase();
        f.semear();
        const AnnexTela t = tela(f);
        const QDate ref(2026, 3, 31);   // annex I counts to the month's end
        const auto doc = gerarForma(0, t);
        ASSERT_TRUE(doc);
        headingsHaveNames(*doc, QString::fromUtf8(f.nome));
        const Colunas col(*doc, kCinco);
        ASSERT_EQ(col.porBorda.size(), 5u);
        // The commitments of the exercise on budget appropriations.
        Query q(host(), QStringLiteral("SELECT D.PKEMP FROM DESPES D LEFT JOIN DESDIS F ON F.FICHA = D.FICHA"
                                       " WHERE D.DATAE BETWEEN '2026-01-01' AND '2026-03-31' AND D.VADEM >= 0"
                                       " AND D.PKEMPA IS NULL AND (F.EXTRA IS NULL OR F.EXTRA <> 'S')"));
        for (q.open(); !q.eof(); q.next()) {
            const int pk = static_cast<int>(q.value(0).asInt());
            const auto l = linhaDoEmpenho(*doc, QString::number(pk));
            EXPECT_TRUE(l) << pk;
            if (!l)
                continue;
            const Figuras e = figuras(pk, ref, false);
            const auto v = col.valores(*l);
            EXPECT_EQ(v.at(QStringLiteral("Empenhado")), e.empenhado) << pk;
            EXPECT_EQ(v.at(QStringLiteral("Anulado")), e.anulado) << pk;
            EXPECT_EQ(v.at(QStringLiteral("Liquidado")), e.liquidado) << pk;
            EXPECT_EQ(v.at(QStringLiteral("Pago")), e.pago) << pk;
            EXPECT_EQ(v.at(QStringLiteral("à Pagar")), e.saldo) << pk;
        }
        // Nothing else is listed but their reinforcements.
        for (int pk : {300, 400, 700, 1100, 1101})
            EXPECT_FALSE(linhaDoEmpenho(*doc, QString::number(pk))) << pk;
        // Committed less annulled is the exercise's spending.
        const Decimal empenhado = totalDe(*doc, QStringLiteral("TOTAL GERAL"), QStringLiteral("Empenhado"), kCinco);
        const Decimal anulado = totalDe(*doc, QStringLiteral("TOTAL GERAL"), QStringLiteral("Anulado"), kCinco);
        EXPECT_EQ(empenhado - anulado, despesa(ref, std::nullopt));
        // The consolidated total is the entities' and that of no entity.
        Decimal entidades;
        for (int e : {1, 150}) {
            const auto d = gerarForma(0, tela(f, e));
            if (!d)
                continue;
            entidades += totalDe(*d, QStringLiteral("TOTAL GERAL"), QStringLiteral("Empenhado"), kCinco)
                         - totalDe(*d, QStringLiteral("TOTAL GERAL"), QStringLiteral("Anulado"), kCinco);
            EXPECT_EQ(linhas(*d).filter(QStringLiteral("SEM ENTIDADE")).size(), 0);
        }
        const Decimal semEntidade = despesaSemEntidade(ref);
        EXPECT_EQ(empenhado - anulado, entidades + semEntidade);
        const QStringList l = linhas(*doc);
        const qsizetype cabecalho =
            l.indexOf(QStringLiteral("SEM ENTIDADE - FICHAS QUE NÃO PERTENCEM A NENHUMA ENTIDADE"));
        EXPECT_EQ(cabecalho >= 0, !(semEntidade == Decimal())) << qPrintable(l.join(u'\n'));
    }
}

// Annex V: the whole table and each entity's are the exercise's spending
// computed here; the rows of no entity are under their heading; annex I
// reports the same spending.
TEST_F(AnnexShapes, AnnexFiveAgainstTheMovementsAndAnnexOne)
{
    const QStringList quatro{QStringLiteral("Projeto"), QStringLiteral("Atividade"), QStringLiteral("Op. Especial"),
                             QStringLiteral("TOTAL")};
    for (const Forma& f : formas()) {
        SCOPED_TRACE(f.nome);
        clearRows();
        seedBase();
        f.semear();
        const QDate ref(2026, 3, 31);
        const auto doc = gerarForma(4, tela(f));
        ASSERT_TRUE(doc);
        headingsHaveNames(*doc, QString::fromUtf8(f.nome));
        const Decimal total = totalDe(*doc, QStringLiteral("TOTAL"), QStringLiteral("TOTAL"), quatro);
        EXPECT_EQ(total, despesa(ref, std::nullopt));
        // Annex I's committed less annulled.
        const auto um = gerarForma(0, tela(f));
        ASSERT_TRUE(um);
        EXPECT_EQ(total, totalDe(*um, QStringLiteral("TOTAL GERAL"), QStringLiteral("Empenhado"), kCinco)
                             - totalDe(*um, QStringLiteral("TOTAL GERAL"), QStringLiteral("Anulado"), kCinco));
        for (int e : {1, 150}) {
            const auto d = gerarForma(4, tela(f, e));
            ASSERT_TRUE(d) << e;
            EXPECT_EQ(totalDe(*d, QStringLiteral("TOTAL"), QStringLiteral("TOTAL"), quatro), despesa(ref, e)) << e;
        }
        const Decimal semEntidade = despesaSemEntidade(ref);
        const auto cabecalho = linhaQueComeca(*doc, QStringLiteral("SEM ENTIDADE - "));
        ASSERT_EQ(cabecalho.has_value(), !(semEntidade == Decimal()));
        if (cabecalho) {
            EXPECT_EQ(Colunas(*doc, quatro).valores(*cabecalho).at(QStringLiteral("TOTAL")), semEntidade);
        }
        // Every total the annex prints is the sum of its rows.
        const QStringList erros = conferirTotais(*doc, [](const LinhaValores& l) { return classeAnexo(4, l); });
        EXPECT_TRUE(erros.isEmpty()) << qPrintable(erros.join(u'\n'));
    }
}

// Annexes II and III: each commitment the host says is still to pay at the
// period's end prints the host's balance, never negative, and the amounts
// counted to that same day; where the host's balance is the movements' own
// the row adds up.
TEST_F(AnnexShapes, AnnexesTwoAndThreeAgainstTheHostAndTheMovements)
{
    for (int anexo : {1, 2}) {
        for (const Forma& f : formas()) {
            SCOPED_TRACE(std::string(f.nome) + (anexo == 1 ? " (II)" : " (III)"));
            clearRows();
            seedBase();
            f.semear();
            const AnnexTela t = tela(f);
            const auto doc = gerarForma(anexo, t);
            ASSERT_TRUE(doc);
            const Colunas col(*doc, kCinco);
            ASSERT_EQ(col.porBorda.size(), 5u);
            // The host's commitments at the period's end, on the
            // appropriations the annex takes.
            const QString dotacao = anexo == 1 ? QStringLiteral("(F.EXTRA IS NULL OR F.EXTRA = 'N')")
                                               : QStringLiteral("(F.EXTRA IS NULL OR F.EXTRA = 'N' OR F.BALCO LIKE '3211%')");
            Query q(host(), QStringLiteral("SELECT R.PKEMP, R.APAGAR FROM CALCULA_APAGAR(:D) R"
                                           " INNER JOIN DESPES A ON A.PKEMP = R.PKEMP"
                                           " LEFT JOIN DESDIS F ON F.FICHA = A.FICHA WHERE ")
                                + dotacao);
            q.setParam(QStringLiteral("D"), DbValue(t.dtFim));
            Decimal totalAPagar;
            int vistos = 0;
            for (q.open(); !q.eof(); q.next()) {
                const int pk = static_cast<int>(q.value(0).asInt());
                const Decimal doHost = ReportFormat::toDecimal(q.value(1));
                const auto l = linhaDoEmpenho(*doc, QString::number(pk));
                EXPECT_TRUE(l) << pk;
                if (!l)
                    continue;
                ++vistos;
                const auto v = col.valores(*l);
                const Figuras e = figuras(pk, t.dtFim, true);
                EXPECT_EQ(v.at(QStringLiteral("à Pagar")), doHost) << pk;
                EXPECT_GE(v.at(QStringLiteral("à Pagar")), Decimal()) << pk;
                EXPECT_EQ(v.at(QStringLiteral("Empenhado")), e.empenhado) << pk;
                EXPECT_EQ(v.at(QStringLiteral("Anulado")), e.anulado) << pk;
                EXPECT_EQ(v.at(QStringLiteral("Liquidado")), e.liquidado) << pk;
                EXPECT_EQ(v.at(QStringLiteral("Pago")), e.pago) << pk;
                if (f.saldoDoHost) {
                    EXPECT_EQ(v.at(QStringLiteral("Empenhado")) - v.at(QStringLiteral("Anulado"))
                                  - v.at(QStringLiteral("Pago")),
                              v.at(QStringLiteral("à Pagar")))
                        << pk;
                }
                totalAPagar += doHost;
            }
            EXPECT_GE(vistos, 2);
            EXPECT_EQ(totalDe(*doc, QStringLiteral("Total Geral"), QStringLiteral("à Pagar"), kCinco), totalAPagar);
            // A row of no entity is under its heading.
            const QStringList l = linhas(*doc);
            EXPECT_EQ(l.contains(QStringLiteral("SEM ENTIDADE - FICHAS QUE NÃO PERTENCEM A NENHUMA ENTIDADE")),
                      linhaDoEmpenho(*doc, QStringLiteral("500")).has_value() || linhaDoEmpenho(*doc, QStringLiteral("600")).has_value())
                << qPrintable(l.join(u'\n'));
        }
    }
}

// Annex IV: an asset whose department belongs to no entity prints in the
// consolidated annex under its own group, so that the consolidated total is
// the entities' and that group's.
TEST_F(AnnexShapes, AnnexFourAssetsOfNoEntity)
{
    exec(QStringLiteral("INSERT INTO PT_CADPATD (CODIGO_DES, EMPRESA_DES) VALUES (1, 1)"));
    exec(QStringLiteral("INSERT INTO PT_CADPATD (CODIGO_DES, EMPRESA_DES) VALUES (2, 150)"));
    exec(QStringLiteral("INSERT INTO PT_CADPATD (CODIGO_DES, EMPRESA_DES) VALUES (3, NULL)"));
    exec(QStringLiteral("INSERT INTO PT_CADPATS (CODIGO_SET, CODIGO_DES_SET) VALUES (10, 1)"));
    exec(QStringLiteral("INSERT INTO PT_CADPATS (CODIGO_SET, CODIGO_DES_SET) VALUES (20, 2)"));
    exec(QStringLiteral("INSERT INTO PT_CADPATS (CODIGO_SET, CODIGO_DES_SET) VALUES (30, 3)"));
    const struct {
        int codigo;
        std::optional<int> setor;
        int valor;
    } bens[] = {{1, 10, 1000}, {2, 20, 400}, {3, 30, 640}, {4, std::nullopt, 90}};
    for (const auto& b : bens) {
        exec(QStringLiteral("INSERT INTO PT_CADPAT (CODIGO_PAT, BALCO_PAT, DISCR_PAT, CODIGO_SET_ATU_PAT) VALUES (:C, '331110101', :N, :S)"),
             {{QStringLiteral("C"), DbValue(b.codigo)}, {QStringLiteral("N"), DbValue(QStringLiteral("BEM %1").arg(b.codigo))},
              {QStringLiteral("S"), b.setor ? DbValue(*b.setor) : DbValue()}});
        exec(QStringLiteral("INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, VALOR_MOV) VALUES (:C, :C, '2026-03-05', 'A', :V)"),
             {{QStringLiteral("C"), DbValue(b.codigo)}, {QStringLiteral("V"), DbValue(b.valor)}});
    }
    AnnexTela t;
    t.mes = 3;
    t.dtIni = QDate(2026, 3, 1);
    t.dtFim = QDate(2026, 3, 31);
    const QStringList valor{QStringLiteral("Valor")};
    auto total = [&](const std::optional<int>& e) {
        AnnexTela x = t;
        x.empresa = e;
        const auto d = gerarForma(3, x);
        return d ? totalDe(*d, QStringLiteral("TOTAL GERAL"), QStringLiteral("Valor"), valor) : Decimal();
    };
    const Decimal semEntidade =
        soma(QStringLiteral("SELECT SUM(M.VALOR_MOV) FROM PT_MOVBEM M INNER JOIN PT_CADPAT P ON P.CODIGO_PAT = M.CODIGO_PAT_MOV"
                            " LEFT JOIN PT_CADPATS S ON S.CODIGO_SET = P.CODIGO_SET_ATU_PAT"
                            " LEFT JOIN PT_CADPATD D ON D.CODIGO_DES = S.CODIGO_DES_SET"
                            " WHERE NOT EXISTS (SELECT 1 FROM TABEMPRESA E WHERE E.EMPRESA = D.EMPRESA_DES)"),
             {});
    EXPECT_EQ(semEntidade, Decimal::fromInt(730));
    EXPECT_EQ(total(std::nullopt), total(1) + total(150) + semEntidade);
    const auto doc = gerarForma(3, t);
    ASSERT_TRUE(doc);
    const QStringList l = linhas(*doc);
    EXPECT_TRUE(l.contains(QStringLiteral("TOTAL DO GRUPO: BENS MÓVEIS - SEM ENTIDADE | 730,00"))) << qPrintable(l.join(u'\n'));
    EXPECT_TRUE(l.contains(QStringLiteral("TOTAL DO GRUPO: BENS MÓVEIS | 1.400,00"))) << qPrintable(l.join(u'\n'));
}

namespace {

// A figure a case expects: on the line of commitment `empenho` (its
// number), or on the first line starting with `rotulo`, under `coluna`.
struct Figura {
    const char* empenho;
    const char* rotulo;
    const char* coluna;
    const char* valor;
};

// An extra-budget ledger entry of entity 1 (a NULL amount where null).
void razao(int extra, const char* data, const char* inicial, const char* credito, const char* debito,
           const char* saldo)
{
    auto valor = [](const char* v) { return v ? DbValue(*Decimal::parse(QString::fromLatin1(v))) : DbValue(); };
    exec(QStringLiteral("INSERT INTO STUB_RAZAO_EXTRA (EMPRESA, EXTRA, BALCO, TITCO, DTLAN, NOME, SALDO_INICIAL, CREDI,"
                        " DEBIT, SALDO) VALUES (1, :X, '218810', 'CONSIGNAÇÕES', :D, 'LANÇAMENTO', :I, :C, :DB, :S)"),
         {{QStringLiteral("X"), DbValue(extra)}, {QStringLiteral("D"), DbValue(diaDaForma(data))},
          {QStringLiteral("I"), valor(inicial)}, {QStringLiteral("C"), valor(credito)},
          {QStringLiteral("DB"), valor(debito)}, {QStringLiteral("S"), valor(saldo)}});
}

// A payment share drawn on an account (`conta`, registered with its
// ledger account `balco`).
void parcela(int item, int pk, int numsub, const char* data, const char* valor, const char* cheque, const char* conta)
{
    exec(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NUMSUB, DTLAN, VALOR, CHEQN, CONTA)"
                        " VALUES (:I, :P, :N, :D, :V, :C, :CT)"),
         {{QStringLiteral("I"), DbValue(item)}, {QStringLiteral("P"), DbValue(pk)}, {QStringLiteral("N"), DbValue(numsub)},
          {QStringLiteral("D"), DbValue(diaDaForma(data))}, {QStringLiteral("V"), DbValue(*Decimal::parse(QString::fromLatin1(valor)))},
          {QStringLiteral("C"), DbValue(cheque)}, {QStringLiteral("CT"), DbValue(conta)}});
}

// A commitment with a reinforcement and an annulment that points to the
// reinforcement, partly liquidated and paid.
void anulacaoDoReforco()
{
    empenhoDaForma(900, 0, 1, 1, "2026-01-12", "12000.00");
    empenhoDaForma(901, 900, 1, 1, "2026-01-20", "2000.00", "S");
    empenhoDaForma(902, 901, 1, 1, "2026-02-01", "-100.00");
    liquidacao(900, 1, "2026-02-10", "4000.00");
    pagamento(900, 900, "2026-02-12", "4000.00");
}

// A commitment and a positive row pointing to it without the reinforcement
// mark, each liquidated and paid; the host owes the commitment's balance.
void linhaSemMarca()
{
    empenhoDaForma(910, 0, 1, 1, "2026-01-12", "10000.00");
    empenhoDaForma(911, 910, 1, 1, "2026-02-03", "250.00");
    liquidacao(910, 1, "2026-02-10", "4000.00");
    pagamento(910, 910, "2026-02-12", "4000.00");
    liquidacao(911, 1, "2026-02-11", "250.00");
    pagamento(911, 911, "2026-02-13", "250.00");
    aPagar(910, "10000.00", "6000.00");
}

// An extra-budget account whose first entry has no payment amount (NULL).
void razaoComValorNulo()
{
    razao(10, "2026-03-02", "1000.00", "600.00", nullptr, "1600.00");
    razao(10, "2026-03-05", "0.00", "3508.00", "600.00", "4508.00");
}

const QStringList kQuatroV{QStringLiteral("Projeto"), QStringLiteral("Atividade"), QStringLiteral("Op. Especial"),
                           QStringLiteral("TOTAL")};
const QStringList kQuatroVI{QStringLiteral("Saldo Balanço"), QStringLiteral("Receitas"), QStringLiteral("Pagamentos"),
                            QStringLiteral("Saldo Final")};

} // namespace

// Figures written here, by hand, for shapes where a share could be counted
// twice or dropped: each expected amount is the arithmetic of the rows the
// case inserts (on the base's two commitments: 1.000,00 of entity 1 with
// 400,00 paid, 2.000,00 of entity 150).
TEST_F(AnnexShapes, EachShareIsCountedOnce)
{
    AnnexTela marco;
    marco.mes = 3;
    marco.dtIni = QDate(2026, 3, 1);
    marco.dtFim = QDate(2026, 3, 31);
    AnnexTela virada;   // a period past the exercise's end, no month
    virada.dtIni = QDate(2026, 12, 1);
    virada.dtFim = QDate(2027, 1, 15);
    const struct {
        const char* nome;
        std::function<void()> semear;
        AnnexTela tela;
        int anexo;
        std::vector<Figura> figuras;
    } casos[] = {
        {"anulação que aponta para o reforço (I)",
         anulacaoDoReforco,
         marco, 0,
         {{"900", nullptr, "Empenhado", "12000.00"},
          {"900", nullptr, "Anulado", "100.00"},
          {"900", nullptr, "Pago", "4000.00"},
          {"900", nullptr, "à Pagar", "9900.00"},
          {nullptr, "TOTAL GERAL", "Empenhado", "17000.00"},
          {nullptr, "TOTAL GERAL", "Anulado", "100.00"}}},
        {"anulação que aponta para o reforço (V)",
         anulacaoDoReforco,
         marco, 4, {{nullptr, "TOTAL", "TOTAL", "16900.00"}}},
        {"linha positiva sem marca de reforço (I)",
         linhaSemMarca,
         marco, 0,
         {{"910", nullptr, "Liquidado", "4000.00"},
          {"910", nullptr, "Pago", "4000.00"},
          {"910", nullptr, "à Pagar", "6000.00"},
          {"911", nullptr, "Empenhado", "250.00"},
          {"911", nullptr, "Pago", "250.00"},
          {"911", nullptr, "à Pagar", "0.00"},
          {nullptr, "TOTAL GERAL", "Pago", "4650.00"},
          {nullptr, "TOTAL GERAL", "à Pagar", "8600.00"}}},
        {"linha positiva sem marca de reforço (II)",
         linhaSemMarca,
         marco, 1, {{"910", nullptr, "Pago", "4000.00"}, {"910", nullptr, "Liquidado", "4000.00"}}},
        {"reforço de empenho do exercício anterior (I)", reforcoDeAnterior, marco, 0,
         {{nullptr, "TOTAL GERAL", "Empenhado", "3000.00"}, {nullptr, "TOTAL GERAL", "à Pagar", "2600.00"}}},
        {"reforço de empenho do exercício anterior (V)", reforcoDeAnterior, marco, 4,
         {{nullptr, "TOTAL", "TOTAL", "3000.00"}}},
        {"reforço de empenho do exercício anterior (II)", reforcoDeAnterior, marco, 1,
         {{"1100", nullptr, "Empenhado", "5350.00"},
          {"1100", nullptr, "Liquidado", "4765.50"},
          {"1100", nullptr, "Pago", "3765.50"},
          {"1100", nullptr, "à Pagar", "1584.50"}}},
        {"período que passa do fim do exercício (I)", [] {}, virada, 0,
         {{nullptr, "TOTAL GERAL", "Empenhado", "3000.00"}, {nullptr, "TOTAL GERAL", "Pago", "400.00"}}},
        {"período que passa do fim do exercício (V)", [] {}, virada, 4, {{nullptr, "TOTAL", "TOTAL", "3000.00"}}},
        {"razão extraorçamentário com valor nulo (VI)",
         razaoComValorNulo,
         marco, 5,
         {{nullptr, "TOTAL", "Saldo Balanço", "1000.00"},
          {nullptr, "TOTAL", "Receitas", "4108.00"},
          {nullptr, "TOTAL", "Pagamentos", "600.00"},
          {nullptr, "TOTAL", "Saldo Final", "4508.00"}}},
        {"razão extraorçamentário com valor nulo (VII)",
         razaoComValorNulo,
         marco, 6, {{nullptr, "TOTAL", "Saldo Final", "4508.00"}}},
        {"restos pagos de conta caixa e de banco com parcela de desconto (II)",
         [] {
             // A discount share settles the commitment as any other: "Pago"
             // counts it whatever the account the order draws on.
             exec(QStringLiteral("INSERT INTO DESCON (CONTA, BALCO, EMPRESA) VALUES ('CX1', '311110100', 1)"));
             exec(QStringLiteral("INSERT INTO DESCON (CONTA, BALCO, EMPRESA) VALUES ('BB1', '111110600', 1)"));
             empenhoDaForma(930, 0, 1, 1, "2025-06-10", "1500.00");
             parcela(931, 930, 1, "2026-03-10", "900.00", "CH9", "CX1");
             parcela(932, 930, 1, "2026-03-10", "100.00", "DESCONTO", "CX1");
             aPagar(930, "1500.00", "500.00");
             empenhoDaForma(940, 0, 1, 1, "2025-06-11", "1500.00");
             parcela(941, 940, 1, "2026-03-11", "900.00", "CH8", "BB1");
             parcela(942, 940, 1, "2026-03-11", "100.00", "DESCONTO", "BB1");
             aPagar(940, "1500.00", "500.00");
         },
         marco, 1,
         {{"930", nullptr, "Pago", "1000.00"},
          {"930", nullptr, "à Pagar", "500.00"},
          {"940", nullptr, "Pago", "1000.00"},
          {"940", nullptr, "à Pagar", "500.00"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        clearRows();
        exec(QStringLiteral("DELETE FROM DESCON"));
        seedBase();
        c.semear();
        const auto doc = gerarForma(c.anexo, c.tela);
        EXPECT_TRUE(doc);
        if (!doc)
            continue;
        const QStringList titulos = c.anexo == 4 ? kQuatroV : c.anexo >= 5 ? kQuatroVI : kCinco;
        for (const Figura& f : c.figuras) {
            const Decimal esperado = *Decimal::parse(QString::fromLatin1(f.valor));
            if (f.empenho) {
                const auto l = linhaDoEmpenho(*doc, QString::fromLatin1(f.empenho));
                ASSERT_TRUE(l) << f.empenho << "\n" << qPrintable(linhas(*doc).join(u'\n'));
                EXPECT_EQ(Colunas(*doc, titulos).valores(*l).at(QString::fromUtf8(f.coluna)), esperado)
                    << f.empenho << " " << f.coluna << "\n" << qPrintable(linhas(*doc).join(u'\n'));
            } else {
                EXPECT_EQ(totalDe(*doc, QString::fromUtf8(f.rotulo), QString::fromUtf8(f.coluna), titulos), esperado)
                    << f.rotulo << " " << f.coluna << "\n" << qPrintable(linhas(*doc).join(u'\n'));
            }
        }
    }
}

// A commitment whose creditor is not registered prints the creditor's
// place as "CREDOR NÃO CADASTRADO" in annexes I to III, never a blank.
TEST_F(AnnexShapes, AMissingCreditorIsNamed)
{
    for (int anexo : {0, 1, 2}) {
        SCOPED_TRACE(anexo);
        clearRows();
        seedBase();
        empenhoDaForma(950, 0, 1, 99, "2026-03-04", "450.00");
        aPagar(950, "450.00", "450.00");
        AnnexTela t;
        t.mes = 3;
        t.dtIni = QDate(2026, 3, 1);
        t.dtFim = QDate(2026, 3, 31);
        const auto doc = gerarForma(anexo, t);
        ASSERT_TRUE(doc);
        const auto l = linhaDoEmpenho(*doc, QStringLiteral("950"));
        ASSERT_TRUE(l) << qPrintable(linhas(*doc).join(u'\n'));
        EXPECT_TRUE(l->texto.contains(QStringLiteral("CREDOR NÃO CADASTRADO"))) << qPrintable(l->texto);
    }
}

// Annex I's headings and creditors name what the registers call the codes,
// as a join by key (and, for a unit, the first unit by code of the
// appropriation's power, organ and unit) finds them: a unit code the
// register lacks or holds without a name, two units of one power, organ
// and unit, a code with a blank at its end, an action or an appropriation
// the database lacks, a creditor without a name or missing, a row of no
// entity.
TEST_F(AnnexShapes, AnnexOneNamesWhatTheRegistersCallTheCodes)
{
    clearRows();
    seedBase();
    exec(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME, PODER, ORGAO, UNIDADE) VALUES ('02003', 'SECRETARIA B2', '02', '02', '002')"));
    exec(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME, PODER, ORGAO, UNIDADE) VALUES ('02004', NULL, '02', '02', '001')"));
    for (const char* d : {"(7, 1, '09009', '02', '02', '002', '2001')", "(8, 1, '02004', '02', '02', '001', '1001')",
                          "(9, 1, '09999', '07', '07', '007', '9999')"})
        exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, PODER, ORGAO, UNIDADE, PROJATIV) VALUES ")
             + QString::fromLatin1(d));
    exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (3, NULL)"));
    empenhoDaForma(971, 0, 7, 1, "2026-03-02", "10.00");
    empenhoDaForma(972, 0, 8, 3, "2026-03-02", "20.00");
    empenhoDaForma(973, 0, 9, 99, "2026-03-02", "30.00");
    empenhoDaForma(974, 0, 77, 2, "2026-03-02", "40.00");
    empenhoDaForma(975, 0, 1, 2, "2026-03-02", "50.00");
    exec(QStringLiteral("UPDATE DESPES SET CODLO_ANT = '02002 ' WHERE PKEMP = 975"));
    empenhoDaForma(976, 0, 5, 1, "2026-03-02", "60.00");

    const auto r = anexoDeMarcoLido(0);
    ClientDataSet* t = r->data();
    ASSERT_NE(t, nullptr);
    std::map<qint64, QStringList> impressos;
    for (t->first(); !t->eof(); t->next())
        impressos[t->value(QStringLiteral("PKEMP")).asInt()] = {t->value(QStringLiteral("NOME_UNIDADE")).asString(),
                                                                 t->value(QStringLiteral("NOME_PROJETO")).asString(),
                                                                 t->value(QStringLiteral("FORNECEDOR")).asString()};
    std::map<qint64, QStringList> pelaJuncao;
    Query q(host(), QStringLiteral(
                        "SELECT A.PKEMP, IIF(EMP.EMPRESA IS NULL, 'FICHAS QUE NÃO PERTENCEM A NENHUMA ENTIDADE',"
                        " COALESCE(D.NOME, (SELECT FIRST 1 U.NOME FROM TABUNIDADE U WHERE U.PODER = B.PODER"
                        " AND U.ORGAO = B.ORGAO AND U.UNIDADE = B.UNIDADE ORDER BY U.CODLO), 'UNIDADE NÃO CADASTRADA')),"
                        " COALESCE(E.NOME, IIF(B.FICHA IS NULL, 'DOTAÇÃO NÃO CADASTRADA', 'PROJETO/ATIVIDADE NÃO CADASTRADO')),"
                        " COALESCE(C.NOME, 'CREDOR NÃO CADASTRADO')"
                        " FROM DESPES A LEFT JOIN DESDIS B ON B.FICHA = A.FICHA"
                        " LEFT JOIN TABEMPRESA EMP ON EMP.EMPRESA = B.EMPRESA LEFT JOIN DESFOR C ON C.CODIF = A.CODIF"
                        " LEFT JOIN TABUNIDADE D ON D.CODLO = COALESCE(A.CODLO_ANT, B.CODLO)"
                        " LEFT JOIN TABPROJATIV E ON E.PROJATIV = B.PROJATIV"
                        " WHERE A.DATAE >= '2026-01-01' AND A.DATAE < '2026-04-01' AND A.VADEM > 0"
                        " AND A.FICHA IS DISTINCT FROM 3"));
    for (q.open(); !q.eof(); q.next())
        pelaJuncao[q.value(0).asInt()] = {q.value(1).asString(), q.value(2).asString(), q.value(3).asString()};
    EXPECT_EQ(impressos, pelaJuncao);
    // What the join finds, so that the comparison says something.
    const std::map<qint64, QStringList> formas = {
        {971, {QStringLiteral("SECRETARIA B"), QStringLiteral("ATIVIDADE A"), QStringLiteral("CREDOR UM")}},
        {972, {QStringLiteral("SECRETARIA A"), QStringLiteral("PROJETO B"), QStringLiteral("CREDOR NÃO CADASTRADO")}},
        {973, {QStringLiteral("UNIDADE NÃO CADASTRADA"), QStringLiteral("PROJETO/ATIVIDADE NÃO CADASTRADO"),
               QStringLiteral("CREDOR NÃO CADASTRADO")}},
        {974, {QStringLiteral("FICHAS QUE NÃO PERTENCEM A NENHUMA ENTIDADE"),
               QStringLiteral("DOTAÇÃO NÃO CADASTRADA").leftJustified(32), QStringLiteral("CREDOR DOIS")}},
        {975, {QStringLiteral("SECRETARIA B"), QStringLiteral("ATIVIDADE A"), QStringLiteral("CREDOR DOIS")}},
        {976, {QStringLiteral("FICHAS QUE NÃO PERTENCEM A NENHUMA ENTIDADE"), QStringLiteral("ATIVIDADE A"),
               QStringLiteral("CREDOR UM")}},
    };
    for (const auto& [pk, nomes] : formas)
        EXPECT_EQ(pelaJuncao[pk], nomes) << pk;
}
