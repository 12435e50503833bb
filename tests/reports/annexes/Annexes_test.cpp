// The eight annexes on the fixture database: their figures (cumulative
// amounts, totals, grouping, page breaks), their filters (entity, link
// group, extra-budget appropriations, the period), the decree texts, the
// window's period rules and the PDF of each.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/services/MessageService.h"
#include "reports/AnnexPrinting.h"
#include "platform/report/ReportFormat.h"
#include "reports/ReportTotals.h"
#include "reports/ReportsTestSupport.h"
#include "reports/TdmAnexoDecretos.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <map>

using namespace reptest;

namespace {

// Declared ahead of its definition because seedCommitments and seedExtraBudget, both above it,
// call it. A pka of 0 means no parent commitment; a null vingrupo or reforco is stored as NULL.
void inserirEmpenho(int pk, int pka, int ficha, int codif, const char* catec, const char* data, const char* valor,
                    const char* vingrupo, const char* reforco);

// Two budget units of two entities (1 and 150), an activity and a
// project, and commitments of January to April with an annulment, a
// reinforcement, liquidations and payments.
void seedCommitments()
{
    // CODLO is the code the unit headings print, as in "02001 - SECRETARIA A"; the appropriations
    // below repeat it together with the three parts PODER, ORGAO and UNIDADE.
    exec(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME, PODER, ORGAO, UNIDADE) VALUES ('02001', 'SECRETARIA A', '02', '02', '001')"));
    exec(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME, PODER, ORGAO, UNIDADE) VALUES ('02002', 'SECRETARIA B', '02', '02', '002')"));
    exec(QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO) VALUES ('2001', 'ATIVIDADE A', '2')"));
    exec(QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO) VALUES ('1001', 'PROJETO B', '1')"));
    // The appropriation carries the entity, the unit and the action, and a commitment reaches all
    // three through its FICHA. Appropriation 1 belongs to entity 1 and appropriation 2 to entity
    // 150, so an entity filter has rows to keep and rows to leave out.
    exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, PODER, ORGAO, UNIDADE, PROJATIV, CFPRO, EXTRA)"
                        " VALUES (1, 1, '02001', '02', '02', '001', '2001', '04.122.0001.2001', 'N')"));
    exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, PODER, ORGAO, UNIDADE, PROJATIV, CFPRO, EXTRA)"
                        " VALUES (2, 150, '02002', '02', '02', '002', '1001', '10.301.0002.1001', 'N')"));
    exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (1, 'CREDOR UM')"));
    exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (2, 'CREDOR DOIS')"));
    // One row of DESPES. pka holds the key of the commitment that the row annuls or reinforces,
    // and 0 for a commitment of its own; an annulment has a negative amount and a reinforcement
    // has reforco "S". Amounts stay as text so that they become exact decimals and not
    // floating-point values.
    struct C {
        int pk;
        int pka;
        int ficha;
        int codif;
        const char* catec;
        const char* data;
        const char* valor;
        const char* vingrupo;
        const char* reforco;
    } rows[] = {
        {10, 0, 1, 1, "339030", "2026-01-10", "1000.00", "1", nullptr},
        {11, 10, 1, 1, "339030", "2026-02-01", "-100.00", "1", nullptr},   // annulled in February
        {12, 10, 1, 1, "339030", "2026-04-02", "-50.00", "1", nullptr},    // annulled in April
        {13, 10, 1, 1, "339030", "2026-03-05", "300.00", "1", "S"},        // reinforced in March
        {20, 0, 1, 2, "339039", "2026-03-15", "500.00", "1", nullptr},
        {30, 0, 2, 1, "449051", "2026-02-10", "2000.00", "1", nullptr},
        {40, 0, 1, 1, "339030", "2026-04-10", "700.00", "1", nullptr},     // after the month
        {50, 0, 1, 2, "339039", "2026-01-20", "999.00", nullptr, nullptr}, // no link group: listed too
    };
    for (const C& c : rows)
        inserirEmpenho(c.pk, c.pka, c.ficha, c.codif, c.catec, c.data, c.valor, c.vingrupo, c.reforco);
    // Both liquidations are of commitment 10, on either side of the end of March: a print to March
    // shows 600 and one to April 700.
    exec(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES (10, 1, '2026-02-15', 600)"));
    exec(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES (10, 2, '2026-04-01', 100)"));
    // The payments sum to 1,900 and both fall by March. With them commitment 10 has 1,000 + 300 -
    // 100 - 400 = 800 left to pay and commitment 30 has 2,000 - 1,500 = 500.
    exec(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, DTLAN, VALOR) VALUES (1, 10, '2026-03-01', 400)"));
    exec(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, DTLAN, VALOR) VALUES (2, 30, '2026-02-20', 1500)"));
}

// Commitments on extra-budget appropriations: one of accounts 3211, one not.
void seedExtraBudget()
{
    // Appropriations 3 and 4 differ in key and in account (BALCO) alone, so whatever separates
    // their commitments in a print comes from the account.
    exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, PODER, ORGAO, UNIDADE, PROJATIV, CFPRO, EXTRA, BALCO)"
                        " VALUES (3, 1, '02001', '02', '02', '001', '2001', '04.122.0001.2001', 'S', '321100001')"));
    exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, PODER, ORGAO, UNIDADE, PROJATIV, CFPRO, EXTRA, BALCO)"
                        " VALUES (4, 1, '02001', '02', '02', '001', '2001', '04.122.0001.2001', 'S', '111100001')"));
    // Positive, of February and with a link group, both commitments meet the other conditions of a
    // March print; the appropriation decides whether they are listed.
    inserirEmpenho(60, 0, 3, 2, "339039", "2026-02-11", "250.00", "1", nullptr);
    inserirEmpenho(70, 0, 4, 2, "339039", "2026-02-12", "270.00", "1", nullptr);
}

// Inserts one commitment whose printed number (NEMPG) is its key and whose PROCLIC is "L" plus the
// key, so that a line such as "10 | ... | L10" can be traced back to its row. data must be an ISO
// date and valor a number that Decimal::parse accepts, since the parsed result is dereferenced
// without a check.
void inserirEmpenho(int pk, int pka, int ficha, int codif, const char* catec, const char* data, const char* valor,
                    const char* vingrupo, const char* reforco)
{
    exec(QStringLiteral("INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, CATEC, DATAE, VADEM, VINGRUPO, REFORCO, PROCLIC)"
                        " VALUES (:PK, :PKA, :N, :F, :C, :CAT, :D, :V, :VG, :R, :L)"),
         {{QStringLiteral("PK"), DbValue(pk)},
          {QStringLiteral("PKA"), pka ? DbValue(pka) : DbValue()},
          {QStringLiteral("N"), DbValue(QString::number(pk))},
          {QStringLiteral("F"), DbValue(ficha)},
          {QStringLiteral("C"), DbValue(codif)},
          {QStringLiteral("CAT"), DbValue(catec)},
          {QStringLiteral("D"), DbValue(QDate::fromString(QString::fromLatin1(data), Qt::ISODate))},
          {QStringLiteral("V"), DbValue(*Decimal::parse(QString::fromLatin1(valor)))},
          {QStringLiteral("VG"), vingrupo ? DbValue(vingrupo) : DbValue()},
          {QStringLiteral("R"), reforco ? DbValue(reforco) : DbValue()},
          {QStringLiteral("L"), DbValue(QStringLiteral("L%1").arg(pk))}});
}

// Builds the window's choices for March 2026. Without arguments there is no entity, which the
// annexes print as consolidated; for one entity the code and the name are passed separately,
// because the code filters the rows and the name goes to the heading.
AnnexTela marco(std::optional<int> empresa = std::nullopt, const QString& nome = QString())
{
    AnnexTela t;
    t.mes = 3;
    t.dtIni = QDate(2026, 3, 1);
    t.dtFim = QDate(2026, 3, 31);
    t.empresa = empresa;
    t.entidadeNome = nome;
    return t;
}

// Generates an annex from its index, which starts at 0: 0 is annex I, 6 is annex VII and 7 the
// decrees. Each call creates a new data module, so nothing of an earlier print stays in it, and a
// second call sees the rows inserted since the first.
ReportDocument gerar(int anexo, const AnnexTela& tela)
{
    auto dm = AnnexPrinting::criarAnexo(anexo, host());
    // The choices must be in place before gerar(), which takes no arguments and has no other way
    // to learn the month, the period or the entity.
    dm->Tela = tela;
    auto doc = dm->gerar();
    // An annex without rows gives no document. Throwing here makes the calling test fail at once,
    // before an empty result is dereferenced; the empty case has its own test, which goes through
    // Imprime.
    if (!doc)
        throw std::runtime_error("sem dados");
    return *doc;
}

// GoogleTest builds a new fixture object for each test, so the message recorder starts afresh too.
// The rows live in the database and outlast the object, which is why SetUp clears them: the tests
// insert the same fixed keys again and again.
class AnnexTest : public ::testing::Test {
protected:
    void SetUp() override { clearRows(); }
    // Takes the messages the annexes and the window show, so that a test can read their texts
    // instead of waiting for somebody to close a dialog.
    ScopedScriptedMessages msgs;
};

} // namespace

// The five amounts of a line are committed, annulled, liquidated, paid and still to pay.
// Annulments, liquidations and payments have no line of their own: they are added up to the end of
// the month in the line of their commitment, while a reinforcement has its own line.
TEST_F(AnnexTest, CommitmentsAreCumulativeToTheMonthWithTotalsByUnitActionAndElement)
{
    seedCommitments();
    const ReportDocument doc = gerar(0, marco());
    // With a single page no heading is repeated, so the body can be compared line by line below.
    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList l = linhas(doc);
    // Drops the page header and keeps the rest to the end, so the comparison also fails if a line
    // follows the grand total.
    const QStringList corpo = l.mid(l.indexOf(QStringLiteral("02001 - SECRETARIA A")));
    // The order is part of the expectation: unit, action, element, and within the element 50 of 20
    // January before 20 of 15 March. Commitment 40 and annulment 12, both of April, are absent.
    // Balances add upwards: 800 + 1,499 = 2,299 for unit A, and 2,299 + 500 = 2,799 overall.
    const QStringList esperado{
        "02001 - SECRETARIA A",
        "2001 - ATIVIDADE A",
        "CREDOR UM | 10 | 10/01/2026 | 339030 | 1.000,00 | 100,00 | 600,00 | 400,00 | 800,00",
        // The reinforcement adds its amount; its balance is the commitment's.
        "CREDOR UM | 13 | 05/03/2026 | 339030 | 300,00 | 0,00 | 0,00 | 0,00 | 0,00",
        "TOTAL DO ELEMENTO | 1.300,00 | 100,00 | 600,00 | 400,00 | 800,00",
        // A commitment without a link group is listed like the others.
        "CREDOR DOIS | 50 | 20/01/2026 | 339039 | 999,00 | 0,00 | 0,00 | 0,00 | 999,00",
        "CREDOR DOIS | 20 | 15/03/2026 | 339039 | 500,00 | 0,00 | 0,00 | 0,00 | 500,00",
        "TOTAL DO ELEMENTO | 1.499,00 | 0,00 | 0,00 | 0,00 | 1.499,00",
        "TOTAL DO PROJETO ATIVIDADE | 2.799,00 | 100,00 | 600,00 | 400,00 | 2.299,00",
        "TOTAL DA UNIDADE ORÇAMENTÁRIA | 2.799,00 | 100,00 | 600,00 | 400,00 | 2.299,00",
        "02002 - SECRETARIA B",
        "1001 - PROJETO B",
        "CREDOR UM | 30 | 10/02/2026 | 449051 | 2.000,00 | 0,00 | 0,00 | 1.500,00 | 500,00",
        "TOTAL DO ELEMENTO | 2.000,00 | 0,00 | 0,00 | 1.500,00 | 500,00",
        "TOTAL DO PROJETO ATIVIDADE | 2.000,00 | 0,00 | 0,00 | 1.500,00 | 500,00",
        "TOTAL DA UNIDADE ORÇAMENTÁRIA | 2.000,00 | 0,00 | 0,00 | 1.500,00 | 500,00",
        "TOTAL GERAL | 4.799,00 | 100,00 | 600,00 | 1.900,00 | 2.799,00",
    };
    EXPECT_EQ(corpo, esperado);
    EXPECT_TRUE(l.contains(QStringLiteral("ENTIDADE: CONSOLIDADO | REFERÊNCIA : MARÇO DE 2026")));
    EXPECT_TRUE(doc.pages[0].contains(QStringLiteral("Página 1 de 1")));

    // In April the April annulment, liquidation and commitment count too.
    AnnexTela abril = marco();
    abril.mes = 4;
    const QStringList a = linhas(gerar(0, abril));
    // Annulled 100 + 50 = 150, liquidated 600 + 100 = 700, and left to pay 1,000 + 300 - 150 - 400
    // = 750.
    EXPECT_TRUE(a.contains(QStringLiteral(
        "CREDOR UM | 10 | 10/01/2026 | 339030 | 1.000,00 | 150,00 | 700,00 | 400,00 | 750,00")));
    EXPECT_TRUE(a.join(u'\n').contains(QStringLiteral("REFERÊNCIA : ABRIL DE 2026")));
}

// Commitment 30 is the one seeded row of entity 150, so the grand total must be its figures: 2,000
// committed, 1,500 paid, 500 left.
TEST_F(AnnexTest, AnEntityCodeAboveNinetyNineFiltersItsOwnRows)
{
    seedCommitments();
    // The name goes in with mixed case and the heading is expected in capitals, so the conversion
    // is the annex's work.
    const ReportDocument doc = gerar(0, marco(150, QStringLiteral("Fundo de Saúde")));
    const QStringList l = linhas(doc);
    EXPECT_TRUE(l.contains(QStringLiteral("ENTIDADE: FUNDO DE SAÚDE | REFERÊNCIA : MARÇO DE 2026")));
    EXPECT_FALSE(l.join(u'\n').contains(QStringLiteral("SECRETARIA A")));
    EXPECT_TRUE(l.contains(QStringLiteral("TOTAL GERAL | 2.000,00 | 0,00 | 0,00 | 1.500,00 | 500,00")));
}

TEST_F(AnnexTest, ManyCommitmentsBreakIntoNumberedPagesWithTheirHeaders)
{
    seedCommitments();
    // The keys start at 1000 to stay clear of the seeded ones, and one parameter fills both the
    // key and the printed number. The rows add 140 x 10 = 1,400 to unit A, taking the grand total
    // from 4,799 to 6,199 and the balance from 2,799 to 4,199.
    for (int i = 0; i < 140; ++i)
        exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, CATEC, DATAE, VADEM, VINGRUPO)"
                            " VALUES (:PK, :PK, 1, 2, '339039', '2026-03-20', 10, '1')"),
             {{QStringLiteral("PK"), DbValue(1000 + i)}});
    const ReportDocument doc = gerar(0, marco());
    // At least three pages are needed so that the second one falls inside unit A. The exact number
    // is left open because it depends on the layout; the ASSERT also guards the access to pages[1]
    // below.
    ASSERT_GE(doc.pageCount(), 3);
    for (int p = 0; p < doc.pageCount(); ++p) {
        const QStringList l = linhas(doc.pages[static_cast<size_t>(p)]);
        // Pages are indexed from 0 and numbered from 1. Each must also show the final page count,
        // which is not known until the last row has been placed.
        EXPECT_TRUE(l.join(u'\n').contains(QStringLiteral("Página %1 de %2").arg(p + 1).arg(doc.pageCount()))) << p;
        EXPECT_TRUE(l.join(u'\n').contains(QStringLiteral("Nome do Credor"))) << p;
    }
    // The unit's header comes again on the page that continues it, marked
    // as a continuation.
    EXPECT_TRUE(linhas(doc.pages[1]).contains(QStringLiteral("02001 - SECRETARIA A (continuação)")));
    const QStringList ultima = linhas(doc.pages.back());
    EXPECT_TRUE(ultima.contains(QStringLiteral("TOTAL GERAL | 6.199,00 | 100,00 | 600,00 | 1.900,00 | 4.199,00")));
}

// Annexes II and III take the commitments to list from the amounts in STUB_CALCULA_APAGAR, unlike
// annex I, which needs no row there. The appropriation then decides: 60 belongs in annex III alone
// and 70 in neither, although both are given as still to pay.
TEST_F(AnnexTest, CarriedOverCommitmentsAndByCreditorTakeTheRightAppropriations)
{
    seedCommitments();
    seedExtraBudget();
    // The host's commitments still to pay at the period's end (amount
    // committed, balance): not the reinforcement, nor those paid in full.
    for (const auto& [pk, vadem, apagar] : std::vector<std::tuple<int, int, int>>{
             {10, 1000, 800}, {20, 500, 500}, {30, 2000, 500}, {60, 250, 250}, {70, 270, 270}})
        exec(QStringLiteral("INSERT INTO STUB_CALCULA_APAGAR (PKEMP, VADEM, APAGAR) VALUES (:P, :V, :A)"),
             {{QStringLiteral("P"), DbValue(pk)}, {QStringLiteral("V"), DbValue(vadem)}, {QStringLiteral("A"), DbValue(apagar)}});
    // Annex II: budget appropriations only, the balance at the period's end;
    // the amount committed holds the reinforcement the balance holds.
    QStringList l = linhas(gerar(1, marco()));
    // The amount is 1,000 + 300 of the reinforcement, although the row in STUB_CALCULA_APAGAR says
    // 1000: the 800 given as balance already includes those 300, and 1,300 - 100 - 400 = 800 holds
    // only with them.
    EXPECT_TRUE(l.contains(QStringLiteral(
        "10 | 10/01/2026 | 04.122.0001.2001 | 339030 | CREDOR UM | L10 | 1.300,00 | 100,00 | 600,00 | 400,00 | 800,00")));
    EXPECT_TRUE(l.contains(QStringLiteral("30 | 10/02/2026 | 10.301.0002.1001 | 449051 | CREDOR UM | L30 | 2.000,00 | 1.500,00 | 500,00")))
        << l.join(u'\n').toStdString();
    // The commitment number is the first cell, and the " |" after it keeps longer numbers that
    // begin with 60 or 70 from matching.
    for (const QString& s : l)
        EXPECT_FALSE(s.startsWith(QStringLiteral("60 |")) || s.startsWith(QStringLiteral("70 |"))) << s.toStdString();
    // Sums 10, 20 and 30: 1,300 + 500 + 2,000 = 3,800 committed, 400 + 1,500 = 1,900 paid and 800
    // + 500 + 500 = 1,800 left.
    EXPECT_TRUE(l.contains(QStringLiteral("Total Geral | 3.800,00 | 100,00 | 600,00 | 1.900,00 | 1.800,00")));

    // Annex III: by creditor's name, with the extra-budget ones of 3211;
    // each row names its entity.
    l = linhas(gerar(2, marco()));
    QStringList credores, empenhos;
    // Both seeded creditors' names begin with CREDOR in capitals, which tells their rows from
    // headings and totals. The cells are then the name, the entity and the commitment number.
    for (const QString& s : l)
        if (s.startsWith(QStringLiteral("CREDOR"))) {
            credores << s.section(QStringLiteral(" | "), 0, 0);
            empenhos << s.section(QStringLiteral(" | "), 2, 2);
            // Of the four commitments, 30 alone is on an appropriation of entity 150. The other
            // rows must show entity 1 as "01", padded to two digits.
            EXPECT_EQ(s.section(QStringLiteral(" | "), 1, 1), s.section(QStringLiteral(" | "), 2, 2) == QStringLiteral("30")
                                                                  ? QStringLiteral("150") : QStringLiteral("01"));
        }
    // Compared as read, so this checks the order by name: DOIS comes before UM. The commitment
    // numbers are sorted first, because their order within one creditor is not what is being
    // tested.
    EXPECT_EQ(credores, (QStringList{"CREDOR DOIS", "CREDOR DOIS", "CREDOR UM", "CREDOR UM"}));
    empenhos.sort();
    EXPECT_EQ(empenhos, (QStringList{"10", "20", "30", "60"}));
}

// An asset has no entity of its own: it points to a sector, the sector to a department
// (PT_CADPATD) and the department to the entity. Sector 10 leads to entity 1 and sector 20 to
// entity 150.
TEST_F(AnnexTest, IncorporatedAssetsLeaveOutThoseWrittenOffInThePeriod)
{
    exec(QStringLiteral("INSERT INTO PT_CADPATD (CODIGO_DES, EMPRESA_DES) VALUES (1, 1)"));
    exec(QStringLiteral("INSERT INTO PT_CADPATD (CODIGO_DES, EMPRESA_DES) VALUES (2, 150)"));
    exec(QStringLiteral("INSERT INTO PT_CADPATS (CODIGO_SET, CODIGO_DES_SET) VALUES (10, 1)"));
    exec(QStringLiteral("INSERT INTO PT_CADPATS (CODIGO_SET, CODIGO_DES_SET) VALUES (20, 2)"));
    // The account gives the group in the print: 331110101 comes under BENS MÓVEIS and 331210101
    // under BENS IMÓVEIS. The name is read as UTF-8 so that accents survive.
    auto bem = [](int c, const char* balco, const char* nome, int setor) {
        exec(QStringLiteral("INSERT INTO PT_CADPAT (CODIGO_PAT, BALCO_PAT, DISCR_PAT, CODIGO_SET_ATU_PAT) VALUES (:C, :B, :N, :S)"),
             {{QStringLiteral("C"), DbValue(c)}, {QStringLiteral("B"), DbValue(balco)},
              {QStringLiteral("N"), DbValue(QString::fromUtf8(nome))}, {QStringLiteral("S"), DbValue(setor)}});
    };
    int mov = 0;
    // The counter is captured by reference and raised on each call, giving every movement its own
    // key across the four assets.
    auto movimento = [&mov](int c, const char* data, const char* tipo, int valor) {
        exec(QStringLiteral("INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, VALOR_MOV) VALUES (:M, :C, :D, :T, :V)"),
             {{QStringLiteral("M"), DbValue(++mov)}, {QStringLiteral("C"), DbValue(c)},
              {QStringLiteral("D"), DbValue(QDate::fromString(QString::fromLatin1(data), Qt::ISODate))},
              {QStringLiteral("T"), DbValue(tipo)}, {QStringLiteral("V"), DbValue(valor)}});
    };
    // The expected value is 1,000, from the one movement of type A. The R of 20 March lies inside
    // the period and is still not added, so the type matters as well as the date.
    bem(1, "331110101", "COMPUTADOR", 10);
    movimento(1, "2026-03-05", "A", 1000);
    movimento(1, "2026-03-20", "R", 200);   // not an incorporation: not in its value
    movimento(1, "2026-05-01", "R", 300);
    // Its A of 6 March would put the chair in the list; the B of 25 March, within the same period,
    // takes it out altogether instead of leaving a line with zero.
    bem(2, "331110101", "CADEIRA", 10);
    movimento(2, "2026-03-06", "A", 100);
    movimento(2, "2026-03-25", "B", -100);  // written off in the period: left out
    // The write-off is two days after the period's end. The table is also the one asset of entity
    // 150, which the last check of this test relies on.
    bem(3, "331110101", "MESA", 20);
    movimento(3, "2026-03-07", "A", 400);
    movimento(3, "2026-04-02", "B", -400);  // written off after the period: listed
    bem(4, "331210101", "TERRENO", 10);
    movimento(4, "2026-03-08", "A", 50000);

    // Movable assets come to 1,000 + 400 = 1,400, and the grand total to 1,400 + 50,000 = 51,400.
    QStringList l = linhas(gerar(3, marco()));
    const QStringList esperado{
        "BENS IMÓVEIS", "TERRENO | 08/03/2026 | 50.000,00", "TOTAL DO GRUPO: BENS IMÓVEIS | 50.000,00",
        "BENS MÓVEIS", "COMPUTADOR | 05/03/2026 | 1.000,00", "MESA | 07/03/2026 | 400,00",
        "TOTAL DO GRUPO: BENS MÓVEIS | 1.400,00", "TOTAL GERAL | 51.400,00",
    };
    // The comparison runs from the first group heading to the end of the document, so a line for
    // the chair anywhere in the body would break it.
    EXPECT_EQ(l.mid(l.indexOf(QStringLiteral("BENS IMÓVEIS"))), esperado);
    // Entity 150 has the table only.
    l = linhas(gerar(3, marco(150, QStringLiteral("FUNDO"))));
    EXPECT_TRUE(l.contains(QStringLiteral("TOTAL GERAL | 400,00")));
}

// Annex V spreads the amounts over columns by the action's TIPO and closes each line with a total.
// One action of each type, with amounts from 100 to 500, shows in which column a type lands.
TEST_F(AnnexTest, ExpenditureDetailSplitsByTheActionsType)
{
    exec(QStringLiteral("INSERT INTO TABPODER (PODER, NOME) VALUES ('02', 'EXECUTIVO')"));
    exec(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME, PODER, ORGAO, UNIDADE) VALUES ('02001', 'SECRETARIA A', '02', '02', '001')"));
    exec(QStringLiteral("INSERT INTO TABCATEC (CATEC, NOME) VALUES ('339030', 'MATERIAL DE CONSUMO')"));
    // ficha serves both as the appropriation's number and as the commitment's key, so each of the
    // five actions has exactly one appropriation and one commitment.
    const struct {
        int ficha;
        const char* projativ;
        const char* tipo;
        int valor;
    } acoes[] = {{1, "1001", "1", 100}, {2, "2001", "2", 200}, {3, "0001", "3", 300}, {4, "0002", "4", 400}, {5, "9001", "9", 500}};
    for (const auto& a : acoes) {
        exec(QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO) VALUES (:P, :P, :T)"),
             {{QStringLiteral("P"), DbValue(a.projativ)}, {QStringLiteral("T"), DbValue(a.tipo)}});
        exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, PODER, ORGAO, UNIDADE, PROJATIV, CFPRO, EXTRA)"
                            " VALUES (:F, 1, '02001', '02', '02', '001', :P, '04.122.0001', 'N')"),
             {{QStringLiteral("F"), DbValue(a.ficha)}, {QStringLiteral("P"), DbValue(a.projativ)}});
        exec(QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, CATEC, DATAE, VADEM) VALUES (:F, :F, '339030', '2026-02-01', :V)"),
             {{QStringLiteral("F"), DbValue(a.ficha)}, {QStringLiteral("V"), DbValue(a.valor)}});
    }
    const QStringList l = linhas(gerar(4, marco()));
    // Finds the line whose first cell is the given appropriation, printed with four digits.
    // Without a match it returns an empty string, and the comparison then fails showing what was
    // expected.
    const auto linha = [&l](const QString& ficha) {
        for (const QString& s : l)
            if (s.startsWith(ficha + QStringLiteral(" |")))
                return s;
        return QString();
    };
    // A type 1 amount stands twice, in its own column and in the line's total; the empty columns
    // in between leave no cell.
    EXPECT_EQ(linha(QStringLiteral("0001")), QStringLiteral("0001 | 339030 | MATERIAL DE CONSUMO | 100,00 | 100,00"));
    // Type 9 has no column among the three, so its line shows the total alone.
    EXPECT_EQ(linha(QStringLiteral("0005")), QStringLiteral("0005 | 339030 | MATERIAL DE CONSUMO | 500,00"));
    // The third column is 300 + 400 = 700, types 3 and 4 together. The three columns make 1,000
    // and the total 1,500: the difference is the 500 of type 9, which counts in the total without
    // having a column.
    EXPECT_TRUE(l.contains(QStringLiteral("TOTAL | 100,00 | 200,00 | 700,00 | 1.500,00")));
    EXPECT_TRUE(l.contains(QStringLiteral("02 - EXECUTIVO | 100,00 | 200,00 | 700,00 | 1.500,00")));
}

// Annex VI sums the extra-budget ledger by entity, and annex VII details the same rows by account
// and entry. Both must give the same totals and respect the period.
TEST_F(AnnexTest, ExtraBudgetAnnexesUseThePeriodAndKeepEachEntityTogether)
{
    // The account code is stored as its title too, hence lines such as "2188C - 2188C". SALDO is
    // stored as 0 in every row, so a balance expected below can come from the opening balance, the
    // credits and the debits, but not from that column.
    auto razao = [](int empresa, int extra, const char* balco, const char* data, int credito, int debito) {
        exec(QStringLiteral("INSERT INTO STUB_RAZAO_EXTRA (EMPRESA, EXTRA, BALCO, TITCO, DTLAN, NOME, SALDO_INICIAL, CREDI, DEBIT, SALDO)"
                            " VALUES (:E, :X, :B, :B, :D, 'LANCAMENTO', 0, :C, :DB, 0)"),
             {{QStringLiteral("E"), DbValue(empresa)}, {QStringLiteral("X"), DbValue(extra)},
              {QStringLiteral("B"), DbValue(balco)},
              {QStringLiteral("D"), DbValue(QDate::fromString(QString::fromLatin1(data), Qt::ISODate))},
              {QStringLiteral("C"), DbValue(credito)}, {QStringLiteral("DB"), DbValue(debito)}});
    };
    // In the period entity 1 has 100 of credit and 30 of debit, on two accounts, and entity 150
    // has 40 of credit. The balances are 100 - 30 = 70 and 40, which make the total of 110.
    razao(1, 1, "2188A", "2026-03-02", 100, 0);
    razao(150, 2, "2188B", "2026-03-03", 40, 0);
    razao(1, 3, "2188C", "2026-03-04", 0, 30);
    razao(1, 1, "2188A", "2026-04-01", 999, 0);   // outside the period
    const QStringList vi = linhas(gerar(5, marco()));
    EXPECT_TRUE(vi.contains(QStringLiteral("0001 | PREFEITURA | 0,00 | 100,00 | 30,00 | 70,00"))) << vi.join(u'\n').toStdString();
    EXPECT_TRUE(vi.contains(QStringLiteral("TOTAL | 0,00 | 140,00 | 30,00 | 110,00")));
    // Annex VII: accounts 2188A and 2188C of entity 1 sort apart from 2188B
    // of entity 150, yet each entity prints once.
    const QStringList vii = linhas(gerar(6, marco()));
    // Counting the entity's lines catches a heading that opens again: sorted by account alone,
    // 2188A, 2188B, 2188C would go from entity 1 to 150 and back.
    EXPECT_EQ(vii.filter(QStringLiteral("| PREFEITURA |")).size(), 1);
    EXPECT_EQ(vii.filter(QStringLiteral("| FUNDO DE SAÚDE |")).size(), 1);
    // 2188C comes before 2188B because the entity is sorted ahead of the account. A debit without
    // a credit gives a negative balance, -30.
    EXPECT_LT(vii.indexOf(QStringLiteral("2188C - 2188C | 0,00 | 0,00 | 30,00 | -30,00")),
              vii.indexOf(QStringLiteral("2188B - 2188B | 0,00 | 40,00 | 0,00 | 40,00")));

    // Rows of an entity the register lacks stay in the consolidated print,
    // under a heading that says so: the total is every row's.
    razao(77, 4, "2188D", "2026-03-05", 25, 5);
    // Against the first print the totals grow by the new row: credits 140 + 25 = 165, debits 30 +
    // 5 = 35, and the balance 110 + 20 = 130.
    const QStringList vi2 = linhas(gerar(5, marco()));
    EXPECT_TRUE(vi2.contains(QStringLiteral("0077 | ENTIDADE NÃO CADASTRADA | 0,00 | 25,00 | 5,00 | 20,00")))
        << vi2.join(u'\n').toStdString();
    EXPECT_TRUE(vi2.contains(QStringLiteral("TOTAL | 0,00 | 165,00 | 35,00 | 130,00")));
    const QStringList vii2 = linhas(gerar(6, marco()));
    EXPECT_EQ(vii2.filter(QStringLiteral("ENTIDADE NÃO CADASTRADA")).size(), 1) << vii2.join(u'\n').toStdString();
    EXPECT_TRUE(vii2.contains(QStringLiteral("2188D - 2188D | 0,00 | 25,00 | 5,00 | 20,00")));
}

// Follows two acts of March from their entries to the dataset and on to the printed text, one page
// each. The third, of 20 April, is there to be left out by the period.
TEST_F(AnnexTest, DecreesPrintEachActWithItsOwnAmountAndWords)
{
    // The two appropriations differ in what decides the credit type: the first has an initial
    // amount, the second has none and is marked EX.
    exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, DOTAC, CREDITO) VALUES (1, 1, 1000, 'OR')"));
    exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, DOTAC, CREDITO) VALUES (2, 1, 0, 'EX')"));
    exec(QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DECRETONUM, LEI, DTLAN) VALUES (7, '7', '1180', '2026-03-10')"));
    exec(QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DECRETONUM, LEI, DTLAN) VALUES (8, '8', '1181', '2026-03-20')"));
    exec(QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DECRETONUM, LEI, DTLAN) VALUES (9, '9', '1182', '2026-04-20')"));
    // Act 7 gets 1,000.00 + 234.50 = 1,234.50 from its positive entries. The third entry takes the
    // same sum from appropriation 2; it must not reduce the amount of the act and is printed under
    // "Anulação:" instead.
    exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, NLANC) VALUES (1, 1, 7, 1, 1000.00, 1)"));
    exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, NLANC) VALUES (2, 1, 7, 1, 234.50, 2)"));
    exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, NLANC) VALUES (3, 2, 7, 3, -1234.50, 3)"));
    exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, NLANC) VALUES (4, 2, 8, 1, 50.00, 1)"));

    // The steps of gerar are done by hand here, because the test reads the dataset that preparar
    // fills before the pages are rendered from the same report.
    auto dm = AnnexPrinting::criarAnexo(7, host());
    dm->Tela = marco();
    Report r(dm->layoutPadrao());
    dm->preparar(r);
    ClientDataSet* atos = r.data();
    // Acts 7 and 8 are in the period. The ASSERT stops the test if a row is missing, as the reads
    // below go by position: the first record is act 7 and the next act 8.
    ASSERT_EQ(atos->recordCount(), 2);
    atos->first();
    EXPECT_EQ(atos->value(QStringLiteral("CABECALHO")).asString(),
              QStringLiteral("PORTARIA Nº 7 , DE 10 DE MARÇO DE 2026 - LEI N.1180"));
    // The amount is padded on the left so that values of different lengths end at the same place:
    // 1.234,50 has three fewer spaces before it than 50,00.
    EXPECT_EQ(atos->value(QStringLiteral("VALOR_TEXTO")).asString(), QStringLiteral("R$         1.234,50"));
    // The type carries its own spaces on both sides because it is set into the middle of a
    // sentence, as in "crédito adicional suplementar e da outras providências".
    EXPECT_EQ(atos->value(QStringLiteral("TIPO_CREDITO")).asString(), QStringLiteral(" suplementar "));
    atos->next();
    EXPECT_EQ(atos->value(QStringLiteral("VALOR_TEXTO")).asString(), QStringLiteral("R$            50,00"));
    EXPECT_EQ(atos->value(QStringLiteral("TIPO_CREDITO")).asString(), QStringLiteral(" extraordinário "));

    const ReportDocument doc = r.render();
    ASSERT_EQ(doc.pageCount(), 2);
    // A paragraph is laid out as several pieces of text, so a phrase may be split between lines.
    // Joining them in reading order and collapsing the spaces allows whole phrases to be looked
    // for.
    const QString p1 = doc.pages[0].readingOrder().join(u' ').simplified();
    EXPECT_TRUE(p1.contains(QStringLiteral("crédito adicional suplementar e da outras providências"))) << p1.toStdString();
    EXPECT_TRUE(p1.contains(QStringLiteral(" resolve:")));
    EXPECT_TRUE(p1.contains(QStringLiteral("Artigo 3o.- Esta portaria entra em vigor")));
    EXPECT_TRUE(p1.contains(QStringLiteral("CIDADE DE TESTE, 10 de março de 2026")));
    EXPECT_TRUE(p1.contains(QStringLiteral("Anulação:")));
    EXPECT_TRUE(doc.pages[1].contains(QStringLiteral("PORTARIA Nº 8 , DE 20 DE MARÇO DE 2026")));

    // An entity of type 1 issues decrees.
    exec(QStringLiteral("UPDATE TABEMPRESA SET TIPO = '1' WHERE EMPRESA = 1"));
    // Generating again is enough to see the change, since the new data module reads the entity
    // afresh. The type alters the act's name, its verb and the wording of the third article, so
    // all three are checked.
    const QString d = gerar(7, marco()).allTexts().join(u' ').simplified();
    EXPECT_TRUE(d.contains(QStringLiteral("DECRETO Nº 7 , DE 10 DE MARÇO DE 2026 - LEI N.1180")));
    EXPECT_TRUE(d.contains(QStringLiteral(" DECRETA:")));
    EXPECT_TRUE(d.contains(QStringLiteral("Artigo 3o.- Este decreto entra em vigor")));
}

// The arguments are whether the appropriation was found, its initial amount and its CREDITO code.
// They are weighed in that order: not found is special, an amount other than zero is
// supplementary, and the code decides what remains.
TEST_F(AnnexTest, CreditTypeFollowsTheFirstEntrysAppropriation)
{
    EXPECT_EQ(TdmAnexoDecretos::tipoCredito(false, Decimal(), QString()), QStringLiteral(" especial "));
    // The code says ES, yet the result is supplementary: an initial amount outweighs the code. The
    // last check, with the same code and a zero amount, gives special.
    EXPECT_EQ(TdmAnexoDecretos::tipoCredito(true, Decimal(1, 0), QStringLiteral("ES")), QStringLiteral(" suplementar "));
    EXPECT_EQ(TdmAnexoDecretos::tipoCredito(true, Decimal(), QStringLiteral("OR")), QStringLiteral(" suplementar "));
    EXPECT_EQ(TdmAnexoDecretos::tipoCredito(true, Decimal(), QStringLiteral("EX")), QStringLiteral(" extraordinário "));
    EXPECT_EQ(TdmAnexoDecretos::tipoCredito(true, Decimal(), QStringLiteral("ES")), QStringLiteral(" especial "));
}

// The act's first entry, whose appropriation gives the credit type, is the
// one of the lowest entry number (one without a number before any), then
// of the lowest key, in whatever order the entries were stored.
TEST_F(AnnexTest, TheActsFirstEntryIsTheOneOfTheLowestNumber)
{
    // Appropriation 1 yields a supplementary credit and 2 an extraordinary one, while 9, used by
    // act 8, is not inserted and yields a special one. The type read back therefore tells which
    // entry was taken as the first.
    exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, DOTAC, CREDITO) VALUES (1, 1, 1000, 'OR')"));
    exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, DOTAC, CREDITO) VALUES (2, 1, 0, 'EX')"));
    // The placeholder %1 stands in the text twice and one call of arg fills both, giving the act
    // the same key and printed number.
    for (int ato : {7, 8, 9, 10, 11, 12})
        exec(QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DECRETONUM, LEI, DTLAN) VALUES (%1, '%1', '1180', "
                            "'2026-03-10')")
                 .arg(ato));
    // Act 7: number 2 (extraordinary) before number 5 (supplementary),
    // stored after it with a higher key.
    exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, NLANC) VALUES (1, 1, 7, 1, 10.00, 5)"));
    exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, NLANC) VALUES (2, 2, 7, 1, 20.00, 2)"));
    // Act 8: the entry without a number (of an appropriation not
    // registered: special) comes first.
    exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, NLANC) VALUES (3, 1, 8, 1, 10.00, 1)"));
    // The missing number puts this entry ahead of number 1, although its key is higher. The amount
    // is 10 + 20 = 30, so the unregistered appropriation does not remove the entry from the sum.
    exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, NLANC) VALUES (4, 9, 8, 1, 20.00, NULL)"));
    // Act 9: one number twice; the lower key (supplementary) comes first.
    exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, NLANC) VALUES (6, 2, 9, 1, 10.00, 1)"));
    exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, NLANC) VALUES (5, 1, 9, 1, 20.00, 1)"));
    // Acts 10 to 12: the first entry annuls (extraordinary), or adds
    // nothing (zero, or no amount at all), and still gives the type; the
    // act's amount is its positive entries'.
    exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, NLANC) VALUES (7, 2, 10, 1, -5.00, 1)"));
    // The annulment of 5 gives act 10 its type but is not subtracted: the amount is 30, not 25.
    exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, NLANC) VALUES (8, 1, 10, 1, 30.00, 3)"));
    exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, NLANC) VALUES (9, 2, 11, 1, 0, NULL)"));
    exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, NLANC) VALUES (10, 1, 11, 1, 15.00, 1)"));
    // An amount of NULL adds nothing and must not make the act's sum NULL as well: act 12 still
    // comes to 15.
    exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, NLANC) VALUES (11, 2, 12, 1, NULL, 0)"));
    exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, NLANC) VALUES (12, 1, 12, 1, 15.00, 1)"));

    auto dm = AnnexPrinting::criarAnexo(7, host());
    dm->Tela = marco();
    Report r(dm->layoutPadrao());
    dm->preparar(r);
    ClientDataSet* atos = r.data();
    // Each act's credit type and amount.
    std::map<qint64, std::pair<QString, QString>> lidos;
    // Keyed by the act's number, the result does not depend on the order of the acts in the
    // dataset, and comparing whole maps also catches an act that is missing or one too many.
    for (atos->first(); !atos->eof(); atos->next())
        lidos[atos->value(QStringLiteral("NUMDEC")).asInt()] = {atos->value(QStringLiteral("TIPO_CREDITO")).asString(),
                                                                 atos->value(QStringLiteral("VALOR_ATO")).asString()};
    const QString extraordinario = QStringLiteral(" extraordinário ");
    // VALOR_ATO is read as a plain number with a decimal point, unlike VALOR_TEXTO, which is
    // formatted for print.
    EXPECT_EQ(lidos, (std::map<qint64, std::pair<QString, QString>>{
                         {7, {extraordinario, QStringLiteral("30.00")}},
                         {8, {QStringLiteral(" especial "), QStringLiteral("30.00")}},
                         {9, {QStringLiteral(" suplementar "), QStringLiteral("30.00")}},
                         {10, {extraordinario, QStringLiteral("30.00")}},
                         {11, {extraordinario, QStringLiteral("15.00")}},
                         {12, {extraordinario, QStringLiteral("15.00")}}}));
}

// No rows are inserted, so each annex has to stop with one message. Imprime is called because it
// is what reports to the user; gerar would merely return nothing.
TEST_F(AnnexTest, EmptyAnnexesSayThereIsNothingToPrint)
{
    for (int i = 0; i < 8; ++i) {
        // The recorder serves the whole test, so it is emptied for each annex; otherwise the count
        // of one would hold for the first annex alone.
        msgs->clear();
        auto dm = AnnexPrinting::criarAnexo(i, host());
        dm->Tela = marco();
        dm->Imprime();
        ASSERT_EQ(msgs->texts().size(), 1) << i;
        EXPECT_EQ(msgs->texts().first(), i == 7 ? QStringLiteral("Nenhum Decreto encontrado no período selecionado!")
                                                : QStringLiteral("Nenhuma informação para imprimir!"));
    }
}

// The window remembers the month last chosen, and tela combines it with the dates typed in: two
// dates form a period, fewer than two fall back on the month, and neither gives a message and no
// result. The order of the calls below therefore matters.
TEST_F(AnnexTest, TheWindowsPeriodRules)
{
    AnnexPrinting p(host());
    // An entity without a code stands for the consolidated print, where the annexes apply no
    // entity filter.
    const EntidadeItem todas{std::nullopt, QStringLiteral("00 - CONSOLIDADO"), QStringLiteral("CONSOLIDADO")};
    // Neither a month nor a period.
    EXPECT_FALSE(p.tela(QDate(), QDate(), todas).has_value());
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Escolha o Mês de Referência ou Informe um Período !")});
    // January starts on the 2nd; other months on the 1st.
    p.mesAlterado(1);
    EXPECT_EQ(p.DtIni, QDate(2026, 1, 2));
    EXPECT_EQ(p.DtFim, QDate(2026, 1, 31));
    p.mesAlterado(2);
    auto t = p.tela(QDate(), QDate(2026, 2, 10), todas);   // one date only: the month's
    ASSERT_TRUE(t);
    EXPECT_EQ(t->dtIni, QDate(2026, 2, 1));
    // The typed 10 February is dropped altogether: with one date alone both ends come from the
    // month, whose last day in 2026 is the 28th.
    EXPECT_EQ(t->dtFim, QDate(2026, 2, 28));
    // A period wins over the month, which stays for the annexes that count to a month.
    t = p.tela(QDate(2026, 5, 3), QDate(2026, 6, 9), todas);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->dtIni, QDate(2026, 5, 3));
    // The 2 was set by mesAlterado(2) above, not derived from the period, which runs from May to
    // June.
    EXPECT_EQ(t->mes, 2);
    // Only a period: the annexes that count from January count to its end.
    AnnexPrinting q(host());
    t = q.tela(QDate(2026, 5, 3), QDate(2026, 6, 9), todas);
    ASSERT_TRUE(t);
    // A new window has had no month chosen, so mes is 0, and the annexes read that as "no month".
    EXPECT_EQ(t->mes, 0);
    auto anexo = AnnexPrinting::criarAnexo(0, host());
    anexo->Tela = *t;
    // With mes at 0 the reference date falls back on the period's end, 9 June, so a cumulative
    // annex counts from January to that day.
    EXPECT_EQ(anexo->dataReferencia(), QDate(2026, 6, 9));
    // Entities carry their code; codes above 99 keep all their digits.
    const auto ent = listaEntidades(host());
    // The size is asserted first because the entries below are read by position. Code 1 is padded
    // to "01", while 150 keeps its three digits in the text and as a number.
    ASSERT_EQ(ent.size(), 3u);
    EXPECT_EQ(ent[2].texto, QStringLiteral("150 - FUNDO DE SAÚDE"));
    EXPECT_EQ(ent[2].codigo, 150);
    EXPECT_EQ(ent[1].texto, QStringLiteral("01 - PREFEITURA"));
}

// A creditor's name longer than its column in annexes I, II and III ends
// with "…" where the column ends, never cut silently (a name cut short
// reads as another creditor); a short one prints whole; the amounts are
// never cut. The PDF holds the same.
TEST_F(AnnexTest, ALongCreditorNameEndsWithAnEllipsis)
{
    // Creditor 1 gets the long name after seeding and creditor 2 keeps the short one, so each
    // annex shows a cut name and a whole one side by side.
    seedCommitments();
    const QString longo = QStringLiteral("CONSTRUTORA E INCORPORADORA NORDESTE EMPREENDIMENTOS IMOBILIÁRIOS E "
                                         "SERVIÇOS DE ENGENHARIA LTDA");
    exec(QStringLiteral("UPDATE DESFOR SET NOME = :N WHERE CODIF = 1"), {{QStringLiteral("N"), DbValue(longo)}});
    // Annexes II and III list what is given here: commitment 10 of the long-named creditor and 20
    // of the short-named one are enough for both cases.
    for (const auto& [pk, vadem, apagar] : std::vector<std::tuple<int, int, int>>{{10, 1000, 800}, {20, 500, 500}})
        exec(QStringLiteral("INSERT INTO STUB_CALCULA_APAGAR (PKEMP, VADEM, APAGAR) VALUES (:P, :V, :A)"),
             {{QStringLiteral("P"), DbValue(pk)}, {QStringLiteral("V"), DbValue(vadem)}, {QStringLiteral("A"), DbValue(apagar)}});
    // The ellipsis is the single character U+2026 and not three dots, so chopped(1) below removes
    // it completely.
    const QChar reticencias(0x2026);
    for (int anexo : {0, 1, 2}) {
        SCOPED_TRACE(anexo);
        const ReportDocument doc = gerar(anexo, marco());
        // Counts the cut names found. The checks inside the loop run on matching texts alone, so
        // without the final count an annex that had lost the name would pass unnoticed.
        int cortados = 0;
        bool curto = false;
        for (const ReportPage& page : doc.pages)
            for (const ReportTextItem& t : page.texts) {
                if (t.text.startsWith(QStringLiteral("CONSTRUTORA"))) {
                    ++cortados;
                    EXPECT_TRUE(t.text.endsWith(reticencias)) << t.text.toStdString();
                    // Without its ellipsis the printed text must be a true beginning of the full
                    // name: shortened at the end, with nothing dropped or replaced in the middle.
                    EXPECT_TRUE(longo.startsWith(t.text.chopped(1))) << t.text.toStdString();
                    EXPECT_LT(t.text.size(), longo.size());
                }
                // Equality, not startsWith, because the short name must stand whole and without an
                // ellipsis.
                curto = curto || t.text == QStringLiteral("CREDOR DOIS");
            }
        EXPECT_GT(cortados, 0);
        EXPECT_TRUE(curto);
        EXPECT_TRUE(overlappingTexts(doc).isEmpty());
        // The tools that read a PDF may not be installed. In that case this part is passed over,
        // while the checks on the laid-out texts above have already run.
        if (havePdfTools()) {
            const QString pdf = pdfText(doc);
            EXPECT_TRUE(pdf.contains(QStringLiteral("CONSTRUTORA E INCORPORADORA")) && pdf.contains(reticencias))
                << pdf.toStdString();
        }
    }
}

// Generates each annex, turns it into a PDF and looks for its title and one figure or text from
// its rows, so both the layout and the data must reach the file.
TEST_F(AnnexTest, EveryAnnexPdfHoldsItsTitleAndFigures)
{
    if (!havePdfTools())
        GTEST_SKIP() << "pdftotext is not installed";
    // The seed covers annex I. The rows that follow add what the others need: names for annex V,
    // an asset, an extra-budget entry, a decree and the amounts still to pay.
    seedCommitments();
    exec(QStringLiteral("INSERT INTO TABPODER (PODER, NOME) VALUES ('02', 'EXECUTIVO')"));
    exec(QStringLiteral("INSERT INTO TABCATEC (CATEC, NOME) VALUES ('339030', 'MATERIAL DE CONSUMO')"));
    exec(QStringLiteral("INSERT INTO TABCATEC (CATEC, NOME) VALUES ('339039', 'SERVIÇOS')"));
    exec(QStringLiteral("INSERT INTO TABCATEC (CATEC, NOME) VALUES ('449051', 'OBRAS')"));
    // The asset has no sector and so leads to no entity; the consolidated print, which does not
    // filter by entity, lists it all the same.
    exec(QStringLiteral("INSERT INTO PT_CADPAT (CODIGO_PAT, BALCO_PAT, DISCR_PAT) VALUES (1, '3311', 'COMPUTADOR PORTÁTIL')"));
    exec(QStringLiteral("INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, VALOR_MOV) VALUES (1, 1, '2026-03-02', 'A', 3210.99)"));
    exec(QStringLiteral("INSERT INTO STUB_RAZAO_EXTRA (EMPRESA, EXTRA, BALCO, TITCO, DTLAN, NOME, SALDO_INICIAL, CREDI, DEBIT, SALDO)"
                        " VALUES (1, 1, '2188', 'INSS RETIDO', '2026-03-02', 'RETENÇÃO', 0, 77.70, 0, 77.70)"));
    exec(QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DECRETONUM, LEI, DTLAN) VALUES (7, '7', '1180', '2026-03-10')"));
    exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, NLANC) VALUES (1, 1, 7, 1, 4321.00, 1)"));
    exec(QStringLiteral("INSERT INTO STUB_CALCULA_APAGAR (PKEMP, VADEM, APAGAR) VALUES (10, 1000, 800)"));
    exec(QStringLiteral("INSERT INTO STUB_CALCULA_APAGAR (PKEMP, VADEM, APAGAR) VALUES (20, 500, 500)"));
    // The position in this table is the annex's index, so a line moved or inserted here would be
    // compared with another annex.
    const struct {
        const char* titulo;
        const char* valor;
    } esperado[] = {
        {"RELAÇÃO DE EMPENHOS EMITIDOS", "4.799,00"},
        {"RELAÇÃO DE RESTOS A PAGAR DO EXERCÍCIO", "1.300,00"},
        {"RELAÇÃO DE RESTOS A PAGAR POR FORNCEDOR", "CREDOR DOIS"},
        {"BENS INCORPORADOS", "3.210,99"},
        {"QUADRO DE DETALHAMENTO DA DESPESA (EXECUÇÃO)", "MATERIAL DE CONSUMO"},
        {"DEMONSTRATIVO DA ORIGEM E APLICAÇÃO DE RECURSOS NÃO CONSIGNADOS NO ORÇAMENTO", "77,70"},
        {"NO ORÇAMENTO - DETALHADO", "RETENÇÃO"},
        {"PORTARIA Nº 7 , DE 10 DE MARÇO DE 2026", "4.321,00"},
    };
    for (int i = 0; i < 8; ++i) {
        const QString text = pdfText(gerar(i, marco()));
        // The expected strings are plain char arrays with accents, so they are decoded as UTF-8
        // before the search.
        EXPECT_TRUE(text.contains(QString::fromUtf8(esperado[i].titulo))) << i << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(esperado[i].valor))) << i << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("PREFEITURA MUNICIPAL DE TESTE"))) << i;
    }
}

// A commitment of an earlier exercise kept in this database is not issued in
// this one, whatever its month; carried over and still to pay, it is in the
// carried-over annexes whatever its month too.
TEST_F(AnnexTest, AnnexesCompareDatesNotMonths)
{
    seedCommitments();
    exec(QStringLiteral("INSERT INTO TABPODER (PODER, NOME) VALUES ('02', 'EXECUTIVO')"));
    exec(QStringLiteral("INSERT INTO TABCATEC (CATEC, NOME) VALUES ('339030', 'MATERIAL DE CONSUMO')"));
    exec(QStringLiteral("INSERT INTO TABCATEC (CATEC, NOME) VALUES ('339039', 'SERVIÇOS')"));
    exec(QStringLiteral("INSERT INTO TABCATEC (CATEC, NOME) VALUES ('449051', 'OBRAS')"));
    inserirEmpenho(81, 0, 1, 1, "339030", "2025-02-10", "700.00", "1", nullptr);   // February of 2025
    inserirEmpenho(82, 0, 1, 2, "339039", "2025-06-15", "450.00", "1", nullptr);   // June of 2025
    // Paid in December 2025, the 200 leave 700 - 200 = 500, which agrees with the balance given to
    // annexes II and III below.
    exec(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, DTLAN, VALOR) VALUES (81, 81, '2025-12-10', 200)"));
    for (const auto& [pk, vadem, apagar] : std::vector<std::tuple<int, int, int>>{{81, 700, 500}, {82, 450, 450}})
        exec(QStringLiteral("INSERT INTO STUB_CALCULA_APAGAR (PKEMP, VADEM, APAGAR) VALUES (:P, :V, :A)"),
             {{QStringLiteral("P"), DbValue(pk)}, {QStringLiteral("V"), DbValue(vadem)}, {QStringLiteral("A"), DbValue(apagar)}});

    // Annex I: issued in 2026 only; its grand total is the seeded one.
    const QStringList i = linhas(gerar(0, marco()));
    EXPECT_FALSE(i.join(u'\n').contains(QStringLiteral("2025"))) << i.join(u'\n').toStdString();
    // Commitment 81 is of February, so a comparison of months alone would let its 700 into a print
    // to March. The total is the same as without the two rows of 2025.
    EXPECT_TRUE(i.contains(QStringLiteral("TOTAL GERAL | 4.799,00 | 100,00 | 600,00 | 1.900,00 | 2.799,00")));
    // Annex V: the exercise's rows to March only (2.000 of the project;
    // 1.000 - 100 + 300 + 500 + 999 of the activity; April's are after it).
    const QStringList v = linhas(gerar(4, marco()));
    EXPECT_TRUE(v.contains(QStringLiteral("TOTAL | 2.000,00 | 2.699,00 | 0,00 | 4.699,00"))) << v.join(u'\n').toStdString();
    // Annex II: both carried-over commitments, with the payment of 2025.
    const QStringList ii = linhas(gerar(1, marco()));
    EXPECT_TRUE(ii.contains(QStringLiteral(
        "81 | 10/02/2025 | 04.122.0001.2001 | 339030 | CREDOR UM | L81 | 700,00 | 200,00 | 500,00")))
        << ii.join(u'\n').toStdString();
    // Nothing was paid on 82, so the amount committed is followed directly by the same amount as
    // balance.
    EXPECT_TRUE(ii.contains(QStringLiteral(
        "82 | 15/06/2025 | 04.122.0001.2001 | 339039 | CREDOR DOIS | L82 | 450,00 | 450,00")));
    // Just 81 and 82 were given as still to pay, so the seeded commitments stay out: 700 + 450 =
    // 1,150 committed, 200 paid, 950 left.
    EXPECT_TRUE(ii.contains(QStringLiteral("Total Geral | 1.150,00 | 0,00 | 0,00 | 200,00 | 950,00")));
    // Annex III likewise.
    const QStringList iii = linhas(gerar(2, marco()));
    EXPECT_TRUE(iii.contains(QStringLiteral("CREDOR DOIS | 01 | 82 | 15/06/2025 | 450,00 | 450,00")))
        << iii.join(u'\n').toStdString();
    EXPECT_TRUE(iii.contains(QStringLiteral("CREDOR UM | 01 | 81 | 10/02/2025 | 700,00 | 200,00 | 500,00")));
}

// The reference month's last day is whole: a commitment, its annulment and
// its reinforcement made at 23:59:59 of 31/03 (the host keeps a
// commitment's date as a timestamp) are March's.
TEST_F(AnnexTest, TheLastSecondOfTheMonthIsInIt)
{
    seedCommitments();
    // Inserts its own rows because inserirEmpenho stores a date without a time. Every row carries
    // the last second of the month; an upper limit at midnight of 31 March would leave out all
    // three.
    const auto empenho = [](int pk, int pka, const char* valor, const char* reforco) {
        exec(QStringLiteral("INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, CATEC, DATAE, VADEM, VINGRUPO, REFORCO,"
                            " PROCLIC) VALUES (:PK, :PKA, :PK, 1, 2, '339039', :D, :V, '1', :R, 'L60')"),
             {{QStringLiteral("PK"), DbValue(pk)},
              {QStringLiteral("PKA"), pka ? DbValue(pka) : DbValue()},
              {QStringLiteral("D"), DbValue(QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59)))},
              {QStringLiteral("V"), DbValue(*Decimal::parse(QString::fromLatin1(valor)))},
              {QStringLiteral("R"), reforco ? DbValue(reforco) : DbValue()}});
    };
    empenho(60, 0, "250.00", nullptr);
    empenho(61, 60, "-50.00", nullptr); // annulled at the same second
    empenho(62, 60, "30.00", "S");      // reinforced at the same second
    const QStringList l = linhas(gerar(0, marco()));
    // Left to pay: 250 + 30 reinforced - 50 annulled = 230.
    EXPECT_TRUE(l.contains(QStringLiteral("CREDOR DOIS | 60 | 31/03/2026 | 339039 | 250,00 | 50,00 | 0,00 | 0,00 | 230,00")))
        << l.join(u'\n').toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("CREDOR DOIS | 62 | 31/03/2026 | 339039 | 30,00 | 0,00 | 0,00 | 0,00 | 0,00")));
    // The three rows change each figure of the seeded total: committed 4,799 + 250 + 30 = 5,079,
    // annulled 100 + 50 = 150 and left to pay 2,799 + 230 = 3,029.
    EXPECT_TRUE(l.contains(QStringLiteral("TOTAL GERAL | 5.079,00 | 150,00 | 600,00 | 1.900,00 | 3.029,00")));
}

// A reinforcement's balance is its commitment's: the amount to pay counts it
// once.
TEST_F(AnnexTest, AReinforcementIsOwedOnce)
{
    seedCommitments();
    // Works on the dataset and not on the printed lines, so the sums are exact decimals taken row
    // by row, without relying on the totals the report computes.
    auto dm = AnnexPrinting::criarAnexo(0, host());
    dm->Tela = marco();
    Report r(dm->layoutPadrao());
    dm->preparar(r);
    ClientDataSet* t = r.data();
    Decimal empenhado, anulado, pago, apagar;
    for (t->first(); !t->eof(); t->next()) {
        empenhado += ReportFormat::toDecimal(t->value(QStringLiteral("EMPENHADO")));
        anulado += ReportFormat::toDecimal(t->value(QStringLiteral("ANULADO")));
        pago += ReportFormat::toDecimal(t->value(QStringLiteral("PAGO")));
        apagar += ReportFormat::toDecimal(t->value(QStringLiteral("APAGAR")));
    }
    // 1.000 + 300 reinforced + 500 + 2.000 + 999 committed, 100 annulled,
    // 1.900 paid.
    EXPECT_EQ(empenhado, *Decimal::parse(QStringLiteral("4799")));
    // The balance of commitment 10 already includes the 300 of its reinforcement, whose own row
    // must hold zero. Were the 300 counted in both rows, the sum would be 3,099 instead of 2,799.
    EXPECT_EQ(apagar, empenhado - anulado - pago);
    EXPECT_EQ(apagar, *Decimal::parse(QStringLiteral("2799")));
}

// An asset with several incorporations gets one line, with the sum of those in the period and the
// date of the first of them.
TEST_F(AnnexTest, AnAssetPrintsOnceWithWhatThePeriodIncorporated)
{
    exec(QStringLiteral("INSERT INTO PT_CADPAT (CODIGO_PAT, BALCO_PAT, DISCR_PAT) VALUES (1, '331110101', 'MESA')"));
    exec(QStringLiteral("INSERT INTO PT_CADPAT (CODIGO_PAT, BALCO_PAT, DISCR_PAT) VALUES (2, '331110101', 'ARMÁRIO')"));
    exec(QStringLiteral("INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, VALOR_MOV) VALUES (1, 1, '2026-03-04', 'A', 1200)"));
    exec(QStringLiteral("INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, VALOR_MOV) VALUES (2, 1, '2026-03-18', 'A', 300)"));
    // Incorporated before the period: only March's part is the period's.
    exec(QStringLiteral("INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, VALOR_MOV) VALUES (3, 2, '2026-02-10', 'A', 800)"));
    exec(QStringLiteral("INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, VALOR_MOV) VALUES (4, 2, '2026-03-09', 'A', 150)"));
    const QStringList l = linhas(gerar(3, marco()));
    // filter returns every line that matches, so equality with a one-element list also proves that
    // the asset is not printed twice. The value is 1,200 + 300 = 1,500.
    EXPECT_EQ(l.filter(QStringLiteral("MESA |")), QStringList{QStringLiteral("MESA | 04/03/2026 | 1.500,00")});
    // The date is 9 March and not 10 February: the earlier incorporation gives neither its value
    // nor its date.
    EXPECT_EQ(l.filter(QStringLiteral("ARMÁRIO |")), QStringList{QStringLiteral("ARMÁRIO | 09/03/2026 | 150,00")});
    EXPECT_TRUE(l.contains(QStringLiteral("TOTAL GERAL | 1.650,00")));
}

// Annex VII prints each entry's running balance and totals the balance the
// accounts end with, as annex VI does.
TEST_F(AnnexTest, DetailedExtraBudgetTotalsTheFinalBalances)
{
    // Here SALDO is filled in, as the balance after each entry, and the opening balance has a row
    // of its own. On 2188A that gives 1,250, then 1,250 + 65 = 1,315, then 1,315 - 1,250 = 65.
    auto razao = [](int extra, const char* balco, const char* data, const char* nome, int inicial, int credito,
                    int debito, int saldo) {
        exec(QStringLiteral("INSERT INTO STUB_RAZAO_EXTRA (EMPRESA, EXTRA, BALCO, TITCO, DTLAN, NOME, SALDO_INICIAL, CREDI, DEBIT, SALDO)"
                            " VALUES (1, :X, :B, :B, :D, :N, :I, :C, :DB, :S)"),
             {{QStringLiteral("X"), DbValue(extra)}, {QStringLiteral("B"), DbValue(balco)},
              {QStringLiteral("D"), DbValue(QDate::fromString(QString::fromLatin1(data), Qt::ISODate))},
              {QStringLiteral("N"), DbValue(nome)}, {QStringLiteral("I"), DbValue(inicial)},
              {QStringLiteral("C"), DbValue(credito)}, {QStringLiteral("DB"), DbValue(debito)},
              {QStringLiteral("S"), DbValue(saldo)}});
    };
    razao(1, "2188A", "2026-03-01", "SALDO ANTERIOR", 1250, 0, 0, 1250);
    razao(1, "2188A", "2026-03-10", "RETENCAO", 0, 65, 0, 1315);
    razao(1, "2188A", "2026-03-20", "RECOLHIMENTO", 0, 0, 1250, 65);
    razao(2, "2188B", "2026-03-01", "SALDO ANTERIOR", 3400, 0, 0, 3400);
    razao(2, "2188B", "2026-03-31", "RETENCAO E RECOLHIMENTO", 0, 3620, 3400, 3620);
    const QStringList vi = linhas(gerar(5, marco()));
    // Opening 1,250 + 3,400 = 4,650, credits 65 + 3,620 = 3,685, debits 1,250 + 3,400 = 4,650,
    // hence a final balance of 3,685. Adding up the running balances of the five rows would give
    // 9,650.
    EXPECT_TRUE(vi.contains(QStringLiteral("TOTAL | 4.650,00 | 3.685,00 | 4.650,00 | 3.685,00"))) << vi.join(u'\n').toStdString();
    const QStringList vii = linhas(gerar(6, marco()));
    EXPECT_TRUE(vii.contains(QStringLiteral("2188A - 2188A | 1.250,00 | 65,00 | 1.250,00 | 65,00"))) << vii.join(u'\n').toStdString();
    EXPECT_TRUE(vii.contains(QStringLiteral("2188B - 2188B | 3.400,00 | 3.620,00 | 3.400,00 | 3.620,00")));
    EXPECT_TRUE(vii.contains(QStringLiteral("0001 | PREFEITURA | 4.650,00 | 3.685,00 | 4.650,00 | 3.685,00")));
    EXPECT_TRUE(vii.contains(QStringLiteral("TOTAL | 4.650,00 | 3.685,00 | 4.650,00 | 3.685,00")));
    // The entries keep their running balance.
    EXPECT_TRUE(vii.contains(QStringLiteral("0001 | 10/03/2026 | RETENCAO | 0,00 | 65,00 | 0,00 | 1.315,00")));
}

// The act's amount and the lines under its first article are one selection:
// an entry whose appropriation is not registered is in both, under
// "(sem unidade)".
TEST_F(AnnexTest, ADecreesAmountIsTheSumOfItsLines)
{
    // The unit's heading is built from PODER, ORGAO and UNIDADE, as "02.02.001"; this
    // appropriation has those three and no CODLO.
    exec(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME, PODER, ORGAO, UNIDADE) VALUES ('02001', 'SECRETARIA A', '02', '02', '001')"));
    exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, DOTAC, CREDITO) VALUES (1, 1, '02', '02', '001', 1000, 'OR')"));
    exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, DOTAC, CREDITO) VALUES (2, 1, 0, 'OR')"));   // no unit
    exec(QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DECRETONUM, LEI, DTLAN) VALUES (3, '3', '1180', '2026-03-10')"));
    exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, NLANC) VALUES (1, 1, 3, 1, 62000.00, 1)"));
    exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, NLANC) VALUES (2, 9, 3, 1, 1000.00, 2)"));   // ficha 9 not registered
    exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, NLANC) VALUES (3, 2, 3, 1, 500.00, 3)"));
    const ReportDocument doc = gerar(7, marco());
    const QString texto = doc.allTexts().join(u' ').simplified();
    // The three positive entries make 62,000 + 1,000 + 500 = 63,500, whether or not their
    // appropriation or its unit is registered.
    EXPECT_TRUE(texto.contains(QStringLiteral("na importância de R$ 63.500,00"))) << texto.toStdString();
    const QStringList l = linhas(doc);
    // Adds up the amounts as printed, from the last cell of each "Ficha:" line, so the sum of the
    // lines is checked apart from the amount in the text of the article.
    Decimal soma;
    for (const QString& s : l)
        if (s.startsWith(QStringLiteral("Ficha:")))
            soma += *valorImpresso(s.section(QStringLiteral(" | "), -1));
    EXPECT_EQ(soma, *Decimal::parse(QStringLiteral("63500")));
    EXPECT_TRUE(l.contains(QStringLiteral("02.02.001 - SECRETARIA A")));
    // Appropriation 2, which has no unit, and 9, which is not registered, share one heading
    // instead of opening one each.
    EXPECT_EQ(l.filter(QStringLiteral("(sem unidade)")).size(), 1) << l.join(u'\n').toStdString();
    // A unit code with its three parts empty would be printed as "..", so no line may show that in
    // front of the dash.
    EXPECT_TRUE(l.filter(QStringLiteral(".. -")).isEmpty());
}

// Several hundred commitments over two units, two actions and three
// elements, in counts that move every break to another place: no page
// ends with a heading, every page that continues a group starts under its
// headings marked "(continuação)", the grand total has the column
// headings over it, and every total is still the sum of its rows.
TEST_F(AnnexTest, SeveralHundredRowsKeepHeadingsWithWhatTheyHead)
{
    // Matches the unit and action headings, such as "02001 - SECRETARIA A" and "2001 - ATIVIDADE
    // A", with or without the continuation mark. Rows and totals have cells separated by "|",
    // which the pattern excludes.
    static const QRegularExpression cabecalho(QStringLiteral("^\\d{4,5} - [^|]*$"));
    const char* const elementos[] = {"339030", "339036", "339039"};
    for (int quantos : {397, 411, 426, 443}) {
        SCOPED_TRACE(quantos);
        // Each round uses the same keys from 1000 on, and SetUp runs once per test, so the rows of
        // the previous round are cleared here.
        clearRows();
        seedCommitments();
        // Three rows in five go to appropriation 1 and the others to 2, and the element changes
        // after every seven rows: 0 to 6 are 339030, 7 to 13 are 339036, 14 to 20 are 339039, and
        // 21 starts over.
        for (int i = 0; i < quantos; ++i)
            exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, CATEC, DATAE, VADEM, VINGRUPO)"
                                " VALUES (:PK, :PK, :F, 2, :C, '2026-03-20', 10, '1')"),
                 {{QStringLiteral("PK"), DbValue(1000 + i)}, {QStringLiteral("F"), DbValue(i % 5 < 3 ? 1 : 2)},
                  {QStringLiteral("C"), DbValue(elementos[(i / 7) % 3])}});
        const ReportDocument doc = gerar(0, marco());
        ASSERT_GE(doc.pageCount(), 8);
        for (int p = 0; p < doc.pageCount(); ++p) {
            const QStringList l = linhas(doc.pages[static_cast<size_t>(p)]);
            // Will hold the index of the first body line, the one after the column headings. It
            // stays at -1 when a page has none, and the ASSERT below then stops the test before
            // the index is used.
            qsizetype corpo = -1;
            for (qsizetype k = 0; k < l.size() && corpo < 0; ++k)
                if (l[k].contains(QStringLiteral("Nome do Credor")))
                    corpo = k + 1;
            ASSERT_GT(corpo, 0) << p;
            // Column headings with nothing under them would fail here, which also keeps the reads
            // of l[corpo] in range.
            ASSERT_LT(corpo, l.size()) << p;
            // The page's last line must be a row or a total: a heading there would be parted from
            // what it heads.
            EXPECT_FALSE(cabecalho.match(l.last()).hasMatch()) << p << ": " << qPrintable(l.last());
            // A page that does not open a new unit continues one: its
            // headings say so.
            if (p > 0 && !l[corpo].contains(QStringLiteral("(continuação)"))) {
                EXPECT_TRUE(cabecalho.match(l[corpo]).hasMatch()) << p << ": " << qPrintable(l[corpo]);
            }
        }
        // The grand total closes the last page, so the column headings must be repeated there even
        // if few lines are left for it.
        EXPECT_TRUE(linhas(doc.pages.back()).join(u'\n').contains(QStringLiteral("Nome do Credor")));
        // Adds the printed rows up again and compares them with the printed totals, returning one
        // text for each difference. The lambda fixes the annex index at 0 because the lines are to
        // be classified by the rules of annex I.
        const QStringList erros = conferirTotais(doc, [](const LinhaValores& v) { return classeAnexo(0, v); });
        EXPECT_TRUE(erros.isEmpty()) << qPrintable(erros.join(u'\n'));
    }
}
