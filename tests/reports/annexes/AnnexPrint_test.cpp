// How the annexes print, on pages rendered from the fixture database: a
// capital's amounts stand clear of each other, a page that continues a
// group starts under its headings, the detailed extra-budget ledger keeps
// its running balance, each annex says on the page what it counted, and
// the consolidated annex by creditor tells creditors and entities apart.

#include "platform/dataset/ClientDataSet.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/report/ReportFormat.h"
#include "platform/services/MessageService.h"
#include "reports/AnnexPrinting.h"
#include "reports/ReportTotals.h"
#include "reports/ReportsTestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <map>
#include <tuple>

using namespace reptest;

namespace {

QDate diaImpresso(const char* iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

DbValue valor(const char* v)
{
    return DbValue(*Decimal::parse(QString::fromLatin1(v)));
}

void empenhoImpresso(int pk, int pka, int ficha, int codif, const char* data, const char* v, const char* nempg = nullptr)
{
    exec(QStringLiteral("INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, CATEC, DATAE, VADEM, VINGRUPO, PROCLIC)"
                        " VALUES (:PK, :PKA, :N, :F, :C, '339030', :D, :V, '1', '0001/2026')"),
         {{QStringLiteral("PK"), DbValue(pk)},
          {QStringLiteral("PKA"), pka ? DbValue(pka) : DbValue()},
          {QStringLiteral("N"), DbValue(nempg ? QString::fromLatin1(nempg) : QString::number(pk))},
          {QStringLiteral("F"), DbValue(ficha)},
          {QStringLiteral("C"), DbValue(codif)},
          {QStringLiteral("D"), DbValue(diaImpresso(data))},
          {QStringLiteral("V"), valor(v)}});
}

// The host answers for the commitment from its own movements.
void aPagarPelosMovimentos(int pk)
{
    exec(QStringLiteral("INSERT INTO STUB_CALCULA_APAGAR (PKEMP, MOVIMENTOS) VALUES (:P, 'S')"),
         {{QStringLiteral("P"), DbValue(pk)}});
}

// A unit and an activity of each entity (1 and 150) with an appropriation
// each (fichas 1 and 2).
void seedUnidades()
{
    exec(QStringLiteral("INSERT INTO TABPODER (PODER, NOME) VALUES ('02', 'EXECUTIVO')"));
    exec(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME, PODER, ORGAO, UNIDADE) VALUES ('02001', 'SECRETARIA A', '02', '02', '001')"));
    exec(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME, PODER, ORGAO, UNIDADE) VALUES ('02002', 'SECRETARIA B', '02', '02', '002')"));
    exec(QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO) VALUES ('2001', 'ATIVIDADE A', '2')"));
    exec(QStringLiteral("INSERT INTO TABCATEC (CATEC, NOME) VALUES ('339030', 'MATERIAL DE CONSUMO')"));
    exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, PODER, ORGAO, UNIDADE, PROJATIV, CFPRO, EXTRA)"
                        " VALUES (1, 1, '02001', '02', '02', '001', '2001', '04.122.0001.2001', 'N')"));
    exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, PODER, ORGAO, UNIDADE, PROJATIV, CFPRO, EXTRA)"
                        " VALUES (2, 150, '02002', '02', '02', '002', '2001', '10.301.0002.2001', 'N')"));
}

AnnexTela tela(int mes, const QDate& ini, const QDate& fim, std::optional<int> empresa = std::nullopt)
{
    AnnexTela t;
    t.mes = mes;
    t.dtIni = ini;
    t.dtFim = fim;
    t.empresa = empresa;
    return t;
}

AnnexTela marcoImpresso()
{
    return tela(3, QDate(2026, 3, 1), QDate(2026, 3, 31));
}

ReportDocument gerarImpresso(int anexo, const AnnexTela& t)
{
    auto dm = AnnexPrinting::criarAnexo(anexo, host());
    dm->Tela = t;
    auto doc = dm->gerar();
    if (!doc)
        throw std::runtime_error("sem dados");
    return *doc;
}

// The body of a page: its lines under the column headings (the line that
// holds `titulo`).
QStringList corpo(const ReportPage& page, const QString& titulo)
{
    const QStringList l = linhas(page);
    for (qsizetype k = 0; k < l.size(); ++k)
        if (l[k].contains(titulo))
            return l.mid(k + 1);
    return {};
}

// The amounts that stand closer than `folga` mm to the amount at their
// left on a line (their ink), each pair with its page.
QStringList amountsRunTogether(const ReportDocument& doc, double folga)
{
    static const QRegularExpression valor(QStringLiteral("^-?[\\d.]+,\\d{2}$"));
    QStringList out;
    for (size_t p = 0; p < doc.pages.size(); ++p) {
        std::vector<const ReportTextItem*> linha;
        auto verifica = [&]() {
            for (size_t i = 1; i < linha.size(); ++i) {
                const ReportTextItem* a = linha[i - 1];
                const ReportTextItem* b = linha[i];
                if (!valor.match(a->text).hasMatch() || !valor.match(b->text).hasMatch())
                    continue;
                const double entre = inkRect(*b).left() - inkRect(*a).right();
                if (entre < folga)
                    out << QStringLiteral("página %1: \"%2\" e \"%3\" a %4 mm")
                               .arg(p + 1)
                               .arg(a->text, b->text)
                               .arg(entre, 0, 'f', 2);
            }
            linha.clear();
        };
        double y = -1000;
        for (const ReportTextItem* t : inReadingOrder(doc.pages[p])) {
            if (qAbs(t->rect.center().y() - y) > kSameLine) {
                verifica();
                y = t->rect.center().y();
            }
            linha.push_back(t);
        }
        verifica();
    }
    return out;
}

class AnnexPrint : public ::testing::Test {
protected:
    void SetUp() override { clearRows(); }
    ScopedScriptedMessages msgs;
};

} // namespace

// A capital's year: nine and ten digits committed, in every amount of the
// row and of the bold grand total (a year's total passes
// 999.999.999,99). In annexes I to III every amount stands clear of its
// neighbours (the ink of no text runs into another's), and the total
// prints the five amounts whole.
TEST_F(AnnexPrint, CapitalSizedAmountsStandClearOfEachOther)
{
    struct Caso {
        const char* empenhado;
        const char* anulado;
        const char* liquidado;
        const char* pago;
        const char* impresso;
    };
    const Caso casos[] = {
        {"999999999.99", "-111111111.11", "777777777.77", "333333333.33",
         "999.999.999,99 | 111.111.111,11 | 777.777.777,77 | 333.333.333,33 | 555.555.555,55"},
        {"9999999999.99", "-1111111111.11", "7777777777.77", "3333333333.33",
         "9.999.999.999,99 | 1.111.111.111,11 | 7.777.777.777,77 | 3.333.333.333,33 | 5.555.555.555,55"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.empenhado);
        clearRows();
        seedUnidades();
        exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (1, 'CONSTRUTORA DE GRANDES OBRAS DO NORDESTE LTDA', '12.345.678/0001-90')"));
        empenhoImpresso(10, 0, 1, 1, "2026-02-10", c.empenhado);
        empenhoImpresso(11, 10, 1, 1, "2026-02-20", c.anulado);
        exec(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES (10, 1, '2026-03-01', :V)"),
             {{QStringLiteral("V"), valor(c.liquidado)}});
        exec(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, DTLAN, VALOR) VALUES (1, 10, '2026-03-05', :V)"),
             {{QStringLiteral("V"), valor(c.pago)}});
        aPagarPelosMovimentos(10);
        const QString cinco = QString::fromLatin1(c.impresso);
        for (const auto& [anexo, total] : {std::pair{0, "TOTAL GERAL"}, std::pair{1, "Total Geral"}, std::pair{2, "Total Geral"}}) {
            SCOPED_TRACE(anexo);
            const ReportDocument doc = gerarImpresso(anexo, marcoImpresso());
            const QStringList l = linhas(doc);
            EXPECT_TRUE(l.contains(QString::fromLatin1(total) + QStringLiteral(" | ") + cinco)) << qPrintable(l.join(u'\n'));
            // The row prints its five amounts whole too, and its creditor
            // (whole in annex I; annexes II and III cut a long name).
            EXPECT_EQ(l.filter(cinco).size(), anexo == 0 ? 5 : 2) << qPrintable(l.join(u'\n'));
            EXPECT_FALSE(l.filter(anexo == 0 ? QStringLiteral("CONSTRUTORA DE GRANDES OBRAS DO NORDESTE LTDA")
                                             : QStringLiteral("CONSTRUTORA DE GRANDES OBRAS"))
                             .isEmpty());
            const QStringList sobrepostos = overlappingTexts(doc);
            EXPECT_TRUE(sobrepostos.isEmpty()) << qPrintable(sobrepostos.join(u'\n'));
            // A gap a reader sees between two amounts: no two run together.
            const QStringList juntos = amountsRunTogether(doc, 1.5);
            EXPECT_TRUE(juntos.isEmpty()) << qPrintable(juntos.join(u'\n'));
        }
    }
}

// An account of three hundred entries, twenty a day, runs over several
// pages of annex VII; the power, units and programmes of annex V over
// several pages too. Every page that continues a group starts under the
// group's headings, marked "(continuação)" and without the group's totals
// (printed once, where the group starts); every total is still the sum of
// its rows; and annex VII's running balance runs on from entry to entry in
// the ledger's order.
TEST_F(AnnexPrint, ContinuationPagesStartUnderTheirHeadings)
{
    // Annex VII: the ledger of account 218810104 and of a second account
    // posted on the same days (the host gives the entries in the order they
    // were posted: by date, then the entry), and a short third account.
    int saldo = 1000;
    int saldoIr = 0;
    exec(QStringLiteral("INSERT INTO STUB_RAZAO_EXTRA (EMPRESA, EXTRA, BALCO, TITCO, DTLAN, NOME, SALDO_INICIAL, CREDI, DEBIT, SALDO)"
                        " VALUES (1, 1, '218810104', 'INSS RETIDO', '2026-03-01', 'Saldo anterior', 1000, 0, 0, 1000)"));
    for (int i = 0; i < 300; ++i) {
        const int credito = i % 3 == 2 ? 0 : 10 + i % 7;
        const int debito = i % 3 == 2 ? 25 + i % 5 : 0;
        saldo += credito - debito;
        const QDate data = QDate(2026, 3, 2).addDays(i / 20);
        exec(QStringLiteral("INSERT INTO STUB_RAZAO_EXTRA (EMPRESA, EXTRA, BALCO, TITCO, DTLAN, NOME, SALDO_INICIAL, CREDI, DEBIT, SALDO)"
                            " VALUES (1, 1, '218810104', 'INSS RETIDO', :D, :N, 0, :C, :DB, :S)"),
             {{QStringLiteral("D"), DbValue(data)}, {QStringLiteral("N"), DbValue(QStringLiteral("Lançamento %1").arg(i + 1))},
              {QStringLiteral("C"), DbValue(credito)}, {QStringLiteral("DB"), DbValue(debito)},
              {QStringLiteral("S"), DbValue(saldo)}});
        if (i % 2 == 0) {
            saldoIr += 7 + i % 5;
            exec(QStringLiteral("INSERT INTO STUB_RAZAO_EXTRA (EMPRESA, EXTRA, BALCO, TITCO, DTLAN, NOME, SALDO_INICIAL, CREDI, DEBIT, SALDO)"
                                " VALUES (1, 3, '218810101', 'IRRF', :D, 'Retenção', 0, :C, 0, :S)"),
                 {{QStringLiteral("D"), DbValue(data)}, {QStringLiteral("C"), DbValue(7 + i % 5)},
                  {QStringLiteral("S"), DbValue(saldoIr)}});
        }
    }
    exec(QStringLiteral("INSERT INTO STUB_RAZAO_EXTRA (EMPRESA, EXTRA, BALCO, TITCO, DTLAN, NOME, SALDO_INICIAL, CREDI, DEBIT, SALDO)"
                        " VALUES (1, 2, '218810199', 'OUTRAS CONSIGNAÇÕES', '2026-03-20', 'Retenção', 0, 50, 0, 50)"));
    const ReportDocument vii = gerarImpresso(6, marcoImpresso());
    ASSERT_GE(vii.pageCount(), 7);
    const QString entidade = QStringLiteral("0001 | PREFEITURA (continuação)");
    const QString conta = QStringLiteral("218810104 - INSS RETIDO (continuação)");
    for (int p = 1; p < vii.pageCount(); ++p) {
        SCOPED_TRACE(p);
        const QStringList c = corpo(vii.pages[static_cast<size_t>(p)], QStringLiteral("Data Lanç"));
        ASSERT_FALSE(c.isEmpty());
        if (c.size() == 1 && c[0].startsWith(QStringLiteral("TOTAL |")))
            continue;   // the grand total, under the column headings
        ASSERT_GE(c.size(), 3);
        EXPECT_EQ(c[0], entidade);
        // The long account continues on every page but those the other
        // accounts take.
        if (c[1].startsWith(QStringLiteral("218810104")) && !c[1].contains(QStringLiteral(" | "))) {
            EXPECT_EQ(c[1], conta);
        }
    }
    // The running balance: each entry's balance is the one before it in
    // its account plus its receipts less its payments.
    std::map<QString, Decimal> anterior;
    std::map<QString, int> entradas;
    for (const QString& l : linhas(vii)) {
        const QStringList t = l.split(QStringLiteral(" | "));
        if (t.size() != 7 || t[1] == QStringLiteral("01/03/2026") || !(t[0] == QStringLiteral("0001") || t[0] == QStringLiteral("0003")))
            continue;
        ++entradas[t[0]];
        const Decimal credito = *valorImpresso(t[4]), debito = *valorImpresso(t[5]), s = *valorImpresso(t[6]);
        const Decimal antes = anterior.count(t[0]) ? anterior[t[0]] : (t[0] == QStringLiteral("0001") ? Decimal::fromInt(1000) : Decimal());
        EXPECT_EQ(antes + credito - debito, s) << qPrintable(l);
        anterior[t[0]] = s;
    }
    EXPECT_EQ(entradas[QStringLiteral("0001")], 300);
    EXPECT_EQ(entradas[QStringLiteral("0003")], 150);
    EXPECT_TRUE(conferirTotais(vii, [](const LinhaValores& l) { return classeAnexo(6, l); }, {287}).isEmpty());

    // Annex V: one power, two units, three programmes, 150 appropriations.
    seedUnidades();
    for (int f = 10; f < 160; ++f) {
        exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, PODER, ORGAO, UNIDADE, PROJATIV, CFPRO, EXTRA)"
                            " VALUES (:F, 1, :U, '02', '02', :UN, '2001', :P, 'N')"),
             {{QStringLiteral("F"), DbValue(f)}, {QStringLiteral("U"), DbValue(f < 90 ? "02001" : "02002")},
              {QStringLiteral("UN"), DbValue(f < 90 ? "001" : "002")},
              {QStringLiteral("P"), DbValue(QStringLiteral("04.122.000%1.2001").arg(f % 3 + 1))}});
        empenhoImpresso(f, 0, f, 1, "2026-02-10", "100.00");
    }
    const ReportDocument v = gerarImpresso(4, marcoImpresso());
    ASSERT_GE(v.pageCount(), 3);
    static const QRegularExpression programa(QStringLiteral("^04\\.122\\.000\\d\\.2001 - "));
    for (int p = 1; p < v.pageCount(); ++p) {
        SCOPED_TRACE(p);
        const QStringList c = corpo(v.pages[static_cast<size_t>(p)], QStringLiteral("ESPECIFICAÇÃO"));
        ASSERT_GE(c.size(), 2);
        // The power continues on every page; a unit or a programme
        // continued says so, one that starts here prints its totals.
        EXPECT_EQ(c[0], QStringLiteral("02 - EXECUTIVO (continuação)"));
        EXPECT_TRUE(c[1].startsWith(QStringLiteral("0200"))) << qPrintable(c[1]);
        for (const QString& l : c.mid(1, 2)) {
            EXPECT_TRUE(l.startsWith(QStringLiteral("0200")) || programa.match(l).hasMatch()) << qPrintable(l);
            EXPECT_TRUE(l.endsWith(QStringLiteral(" (continuação)")) || l.contains(QStringLiteral(" | "))) << qPrintable(l);
        }
    }
    const QStringList erros = conferirTotais(v, [](const LinhaValores& l) { return classeAnexo(4, l); });
    EXPECT_TRUE(erros.isEmpty()) << qPrintable(erros.join(u'\n'));
}

// A ledger of a few thousand entries, a few hundred a day, given by the
// host in the order they were posted, two accounts interleaved: annex VII
// keeps each account's entries of a day in that order (a sort by account
// and date alone leaves them in no fixed order), so each entry's running
// balance is the one before it plus its receipts less its payments.
TEST_F(AnnexPrint, AnnexSevenKeepsEachDaysEntriesInTheLedgersOrder)
{
    exec(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE S INTEGER = 0; DECLARE S2 INTEGER = 0; BEGIN"
        " WHILE (I < 3000) DO BEGIN"
        "  S = S + MOD(I * 7, 13) - 5;"
        "  INSERT INTO STUB_RAZAO_EXTRA (EMPRESA, EXTRA, BALCO, TITCO, DTLAN, NOME, SALDO_INICIAL, CREDI, DEBIT, SALDO)"
        "   VALUES (1, 1, '218810104', 'INSS RETIDO', DATEADD(:I / 300 DAY TO DATE '2026-03-02'), 'Retenção', 0,"
        "           MOD(:I * 7, 13), 5, :S);"
        "  IF (MOD(I, 3) = 0) THEN BEGIN"
        "   S2 = S2 + 1;"
        "   INSERT INTO STUB_RAZAO_EXTRA (EMPRESA, EXTRA, BALCO, TITCO, DTLAN, NOME, SALDO_INICIAL, CREDI, DEBIT, SALDO)"
        "    VALUES (1, 3, '218810101', 'IRRF', DATEADD(:I / 300 DAY TO DATE '2026-03-02'), 'Retenção', 0, 1, 0, :S2);"
        "  END"
        "  I = I + 1;"
        " END END"));
    auto dm = AnnexPrinting::criarAnexo(6, host());
    dm->Tela = marcoImpresso();
    Report r(dm->layoutPadrao());
    dm->preparar(r);
    ClientDataSet* t = r.data();
    ASSERT_EQ(t->recordCount(), 4000);
    std::map<QString, Decimal> saldo;
    int saltos = 0;
    for (t->first(); !t->eof(); t->next()) {
        const QString conta = t->value(QStringLiteral("BALCO")).asString();
        const Decimal esperado = saldo[conta] + ReportFormat::toDecimal(t->value(QStringLiteral("CREDI")))
                                 - ReportFormat::toDecimal(t->value(QStringLiteral("DEBIT")));
        saldo[conta] = ReportFormat::toDecimal(t->value(QStringLiteral("SALDO")));
        if (!(esperado == saldo[conta]))
            ++saltos;
    }
    EXPECT_EQ(saltos, 0);
}

// What each annex counted, said on its page, for a month, a period typed
// alone and a period typed with a month: annexes I and V count from 1
// January to the chosen month's end, or to the period's end when only a
// period is typed (the day annexes II and III state their balances at);
// annexes II and III at the period's end; the others over the period.
// Commitments of 5 and 10 March tell the day each counted to, assets of 25
// February and 4 March the period.
TEST_F(AnnexPrint, EachAnnexSaysWhatItCounted)
{
    seedUnidades();
    exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (1, 'CREDOR UM')"));
    empenhoImpresso(5, 0, 1, 1, "2026-03-05", "500.00");
    empenhoImpresso(10, 0, 1, 1, "2026-03-10", "1000.00");
    aPagarPelosMovimentos(5);
    aPagarPelosMovimentos(10);
    exec(QStringLiteral("INSERT INTO PT_CADPAT (CODIGO_PAT, BALCO_PAT, DISCR_PAT) VALUES (1, '331110101', 'MESA')"));
    exec(QStringLiteral("INSERT INTO PT_CADPAT (CODIGO_PAT, BALCO_PAT, DISCR_PAT) VALUES (2, '331110101', 'CADEIRA')"));
    exec(QStringLiteral("INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, VALOR_MOV) VALUES (1, 1, '2026-02-25', 'A', 300)"));
    exec(QStringLiteral("INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, VALOR_MOV) VALUES (2, 2, '2026-03-04', 'A', 80)"));
    exec(QStringLiteral("INSERT INTO STUB_RAZAO_EXTRA (EMPRESA, EXTRA, BALCO, TITCO, DTLAN, NOME, SALDO_INICIAL, CREDI, DEBIT, SALDO)"
                        " VALUES (1, 1, '218810104', 'INSS RETIDO', '2026-03-02', 'Retenção', 0, 65, 0, 65)"));
    exec(QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DECRETONUM, LEI, DTLAN) VALUES (7, '7', '1180', '2026-03-03')"));
    exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, NLANC) VALUES (1, 1, 7, 1, 100.00, 1)"));

    const struct {
        const char* nome;
        AnnexTela tela;
        const char* acumulado;   // annexes I and V
        const char* posicao;     // annexes II and III
        const char* periodo;     // annexes IV, VI, VII and VIII
        bool acumuladoAte10;     // what annexes I and V count holds 10 March
        bool posicaoAte10;       // what annexes II and III count holds it
        Decimal bens;            // annex IV's total
    } casos[] = {
        {"mês", marcoImpresso(), "REFERÊNCIA : MARÇO DE 2026", "POSIÇÃO EM 31/03/2026", "PERÍODO : 01/03/2026 A 31/03/2026",
         true, true, Decimal::fromInt(80)},
        {"só um período", tela(0, QDate(2026, 2, 24), QDate(2026, 3, 6)), "REFERÊNCIA : 01/01/2026 A 06/03/2026",
         "POSIÇÃO EM 06/03/2026", "PERÍODO : 24/02/2026 A 06/03/2026", false, false, Decimal::fromInt(380)},
        {"mês e período", tela(3, QDate(2026, 2, 24), QDate(2026, 3, 6)), "REFERÊNCIA : MARÇO DE 2026",
         "POSIÇÃO EM 06/03/2026", "PERÍODO : 24/02/2026 A 06/03/2026", true, false, Decimal::fromInt(380)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        for (int anexo = 0; anexo < 8; ++anexo) {
            SCOPED_TRACE(anexo);
            const char* rotulo = anexo == 0 || anexo == 4 ? c.acumulado : anexo <= 2 ? c.posicao : c.periodo;
            const ReportDocument doc = gerarImpresso(anexo, c.tela);
            for (const ReportPage& p : doc.pages)
                EXPECT_TRUE(p.contains(QString::fromUtf8(rotulo))) << qPrintable(p.readingOrder().join(u'\n'));
            if (anexo <= 2) {
                EXPECT_TRUE(linhaDoEmpenho(doc, QStringLiteral("5")).has_value());
                EXPECT_EQ(linhaDoEmpenho(doc, QStringLiteral("10")).has_value(),
                          anexo == 0 ? c.acumuladoAte10 : c.posicaoAte10);
            }
        }
        // Annex V counts what annex I counts; annex IV the period's assets.
        const QStringList quatro{QStringLiteral("Projeto"), QStringLiteral("Atividade"), QStringLiteral("Op. Especial"),
                                 QStringLiteral("TOTAL")};
        EXPECT_EQ(totalDe(gerarImpresso(4, c.tela), QStringLiteral("TOTAL"), QStringLiteral("TOTAL"), quatro),
                  Decimal::fromInt(c.acumuladoAte10 ? 1500 : 500));
        EXPECT_EQ(totalDe(gerarImpresso(3, c.tela), QStringLiteral("TOTAL GERAL"), QStringLiteral("Valor"), {QStringLiteral("Valor")}),
                  c.bens);
    }
}

// The consolidated annex III: two entities' commitments of one number, two
// creditors of one name with different documents, one creditor registered
// under two codes with one document, typed once with its punctuation and
// once without. Each creditor's rows are together, in date, entity and
// number order, under its document; each row names its entity; and each
// creditor's sums are those a query of the test computes from the host's
// balances and the movements.
TEST_F(AnnexPrint, ConsolidatedAnnexThreeTellsCreditorsAndEntitiesApart)
{
    seedUnidades();
    exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (1, 'JOSÉ DA SILVA', '111.444.777-35')"));
    exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (2, 'JOSÉ DA SILVA', '529.982.247-25')"));
    exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (3, 'JOSÉ DA SILVA', '11144477735')"));
    exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (4, 'ANA MARIA', '390.533.447-05')"));
    const struct {
        int pk, ficha, codif;
        const char* data;
        const char* valor;
        const char* nempg;
    } empenhos[] = {
        {101, 1, 1, "2026-02-10", "100.00", "7"},   {102, 2, 1, "2026-02-10", "200.00", "7"},
        {103, 1, 2, "2026-01-05", "300.00", "8"},   {104, 1, 3, "2026-01-20", "400.00", "9"},
        {105, 2, 2, "2026-03-01", "500.00", "7"},   {106, 1, 1, "2025-11-30", "600.00", "3"},
        {107, 2, 4, "2026-02-02", "700.00", "7"},   {108, 1, 2, "2026-01-05", "800.00", "2"},
    };
    for (const auto& e : empenhos) {
        empenhoImpresso(e.pk, 0, e.ficha, e.codif, e.data, e.valor, e.nempg);
        aPagarPelosMovimentos(e.pk);
    }
    exec(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, DTLAN, VALOR) VALUES (1, 104, '2026-03-02', 150)"));
    exec(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES (104, 1, '2026-03-01', 150)"));
    empenhoImpresso(109, 103, 1, 2, "2026-02-01", "-50.00");

    const ReportDocument doc = gerarImpresso(2, marcoImpresso());
    const Colunas col(doc, kCinco);
    ASSERT_EQ(col.porBorda.size(), 5u);
    // The rows as printed: creditor, document, entity, number, date.
    static const QRegularExpression data(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    struct Impressa {
        QString nome, documento, entidade, numero;
        QDate data;
        std::map<QString, Decimal> valores;
    };
    std::vector<Impressa> impressas;
    for (const LinhaValores& l : linhasComValores(doc)) {
        const QStringList t = l.texto.split(QStringLiteral(" | "));
        if (t.size() < 5 || !data.match(t[4]).hasMatch())
            continue;
        impressas.push_back({t[0], t[1], t[2], t[3], QDate::fromString(t[4], QStringLiteral("dd/MM/yyyy")), col.valores(l)});
    }
    ASSERT_EQ(impressas.size(), 8u) << qPrintable(linhas(doc).join(u'\n'));
    auto digitos = [](QString s) { return s.remove(QRegularExpression(QStringLiteral("\\D"))); };
    // In order: name, document, date, entity, number.
    for (size_t i = 1; i < impressas.size(); ++i) {
        const Impressa& a = impressas[i - 1];
        const Impressa& b = impressas[i];
        EXPECT_LE(std::make_tuple(a.nome, digitos(a.documento), a.data, a.entidade, a.numero),
                  std::make_tuple(b.nome, digitos(b.documento), b.data, b.entidade, b.numero))
            << qPrintable(a.nome + a.documento + a.numero) << " / " << qPrintable(b.nome + b.documento + b.numero);
    }
    // Number 7 of entity 01 and of entity 150 under one creditor: two
    // lines told apart by their entity.
    QStringList setes;
    for (const Impressa& r : impressas)
        if (digitos(r.documento) == QStringLiteral("11144477735") && r.numero == QStringLiteral("7"))
            setes << r.entidade;
    EXPECT_EQ(setes, (QStringList{QStringLiteral("01"), QStringLiteral("150")}));
    // Each document's sums, computed here from the host's balances and the
    // movements.
    std::map<QString, std::map<QString, Decimal>> porDocumento;
    for (const Impressa& r : impressas)
        for (const auto& [coluna, v] : r.valores)
            porDocumento[digitos(r.documento)][coluna] += v;
    Query q(host(), QStringLiteral(
                        "SELECT F.INSMF, A.VADEM, R.APAGAR,"
                        " (SELECT COALESCE(-SUM(Z.VADEM), 0) FROM DESPES Z WHERE Z.PKEMPA = A.PKEMP AND Z.VADEM < 0),"
                        " (SELECT COALESCE(SUM(S.VADEM), 0) FROM DESSUB S WHERE S.PKEMP = A.PKEMP),"
                        " (SELECT COALESCE(SUM(P.VALOR), 0) FROM RATEIO_PAGAMENTO P WHERE P.PKEMP = A.PKEMP)"
                        " FROM CALCULA_APAGAR('2026-03-31') R INNER JOIN DESPES A ON A.PKEMP = R.PKEMP"
                        " INNER JOIN DESFOR F ON F.CODIF = A.CODIF"));
    std::map<QString, std::map<QString, Decimal>> esperado;
    for (q.open(); !q.eof(); q.next()) {
        auto& e = esperado[digitos(q.value(0).asString())];
        e[QStringLiteral("Empenhado")] += ReportFormat::toDecimal(q.value(1));
        e[QStringLiteral("à Pagar")] += ReportFormat::toDecimal(q.value(2));
        e[QStringLiteral("Anulado")] += ReportFormat::toDecimal(q.value(3));
        e[QStringLiteral("Liquidado")] += ReportFormat::toDecimal(q.value(4));
        e[QStringLiteral("Pago")] += ReportFormat::toDecimal(q.value(5));
    }
    ASSERT_EQ(esperado.size(), 3u);
    EXPECT_EQ(porDocumento, esperado);
    // The same rows in the same order at every print.
    EXPECT_EQ(linhas(gerarImpresso(2, marcoImpresso())), linhas(doc));
}

// Annex III's creditors in the order a Portuguese reader looks names up:
// accents and case set aside, so that "Antônio" comes before "AUTO PEÇAS"
// and "ÁGUA" among the A's; the database compares the names' bytes (capitals
// before small letters, accented letters after every other), which put
// "ÁGUA" last and "Antônio" after "AUTO PEÇAS". Two names that differ only
// by accents or case keep one fixed order.
TEST_F(AnnexPrint, AnnexThreeSortsNamesAsAReaderDoes)
{
    seedUnidades();
    const char* const nomes[] = {"Ézio Ramos", "AUTO PEÇAS SILVA LTDA", "EDUARDO LIMA", "Antônio Carlos de Souza",
                                 "BANCO DO NORDESTE", "ÁGUA MINERAL LTDA", "ÉDER COMÉRCIO", "eder comercio"};
    int k = 0;
    for (const char* nome : nomes) {
        ++k;
        exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (:C, :N, :D)"),
             {{QStringLiteral("C"), DbValue(k)}, {QStringLiteral("N"), DbValue(QString::fromUtf8(nome))},
              {QStringLiteral("D"), DbValue(QStringLiteral("000.000.00%1-00").arg(k))}});
        empenhoImpresso(200 + k, 0, 1, k, "2026-02-10", "100.00");
        aPagarPelosMovimentos(200 + k);
    }
    QStringList impressos;
    for (const QString& l : linhas(gerarImpresso(2, marcoImpresso())))
        if (l.contains(QStringLiteral("000.000.00")))
            impressos << l.section(QStringLiteral(" | "), 0, 0);
    const QStringList esperados{QStringLiteral("ÁGUA MINERAL LTDA"), QStringLiteral("Antônio Carlos de Souza"),
                                QStringLiteral("AUTO PEÇAS SILVA LTDA"), QStringLiteral("BANCO DO NORDESTE"),
                                QStringLiteral("eder comercio"), QStringLiteral("ÉDER COMÉRCIO"),
                                QStringLiteral("EDUARDO LIMA"), QStringLiteral("Ézio Ramos")};
    EXPECT_EQ(impressos, esperados);
}
