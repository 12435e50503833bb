// Every annex and fleet control table of the demo exercise, laid out as the
// report-rendering driver lays them out (for March, a period and an
// entity): every total is the sum of the rows printed under it, no text
// runs into another, and the demo's known figures.

#include "platform/db/Query.h"
#include "platform/report/ReportFormat.h"
#include "reports/AnnexPrinting.h"
#include "reports/EveryReport.h"
#include "reports/ReportTotals.h"
#include "reports/ReportsTestSupport.h"
#include "shell/LayoutYears.h"

#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <set>

using namespace reptest;

namespace {

ExerciseFixture& demo()
{
    static QTemporaryDir root;   // removed when the program ends
    static ExerciseFixture* f = [] {
        auto* e = new ExerciseFixture(2026, root.path());
        ExerciseFixture::runScriptFolder(e->host(), QStringLiteral("seed/demo/host"));
        return e;
    }();
    return *f;
}

std::vector<RenderedReport> render(int mes, const QDate& ini, const QDate& fim, std::optional<int> entidade)
{
    ReportChoice c;
    c.mes = mes;
    c.dataIni = ini;
    c.dataFim = fim;
    c.entidade = *entidadePorCodigo(demo().host(), entidade);
    return renderEveryReport(demo().host(), c);
}

const RenderedReport& pick(const std::vector<RenderedReport>& r, const char* nome)
{
    for (const RenderedReport& x : r)
        if (x.nome == QLatin1String(nome))
            return x;
    throw std::runtime_error(nome);
}

// The amount after "R$" of each act's first article, and the sum of the
// lines under it (up to the second article).
std::vector<std::pair<Decimal, Decimal>> atos(const ReportDocument& doc)
{
    std::vector<std::pair<Decimal, Decimal>> out;
    bool dentro = false;
    for (const QString& l : linhas(doc)) {
        if (l.contains(QStringLiteral("R$"))) {
            const QString v = l.section(QStringLiteral("R$"), 1).simplified().section(u' ', 0, 0);
            out.push_back({valorImpresso(v).value_or(Decimal()), Decimal()});
            dentro = true;
        } else if (l.startsWith(QStringLiteral("Artigo 2o"))) {
            dentro = false;
        } else if (dentro && l.startsWith(QStringLiteral("Ficha:"))) {
            out.back().second += valorImpresso(l.section(QStringLiteral(" | "), -1)).value_or(Decimal());
        }
    }
    return out;
}

struct Escolha {
    const char* nome;
    int mes;
    QDate ini, fim;
    std::optional<int> entidade;
};

} // namespace

TEST(DemoReports, EveryTotalIsTheSumOfTheRowsItPrints)
{
    const Escolha escolhas[] = {
        {"março", 3, QDate(), QDate(), std::nullopt},
        {"período", 3, QDate(2026, 3, 5), QDate(2026, 3, 20), std::nullopt},
        {"até 15/03", 3, QDate(2026, 3, 1), QDate(2026, 3, 15), std::nullopt},
        {"entidade 1", 3, QDate(), QDate(), 1},
        {"entidade 2", 3, QDate(), QDate(), 2},
    };
    for (const Escolha& e : escolhas) {
        const auto rel = render(e.mes, e.ini, e.fim, e.entidade);
        ASSERT_EQ(rel.size(), 11u);
        int conferidos = 0;
        for (int i = 0; i < 7; ++i) {
            const RenderedReport& r = rel[static_cast<size_t>(i)];
            if (!r.documento) {
                EXPECT_TRUE(r.aviso.startsWith(QStringLiteral("Nenhum"))) << e.nome << " " << qPrintable(r.nome) << ": "
                                                                          << qPrintable(r.aviso);
                continue;
            }
            ++conferidos;
            // Annex VII's "Saldo Final" column (its right edge at 287 mm)
            // prints running balances on its rows: its totals are checked
            // against annex VI below.
            const std::set<int> ignorar = i == 6 ? std::set<int>{287} : std::set<int>{};
            const QStringList erros = conferirTotais(
                *r.documento, [i](const LinhaValores& l) { return classeAnexo(i, l); }, ignorar);
            EXPECT_TRUE(erros.isEmpty()) << e.nome << " " << qPrintable(r.nome) << ":\n"
                                         << qPrintable(erros.join(u'\n'));
        }
        EXPECT_GE(conferidos, 4) << e.nome;
        // Annex VII ends with the balances annex VI ends with.
        const RenderedReport& vi = pick(rel, "anexo6");
        const RenderedReport& vii = pick(rel, "anexo7");
        ASSERT_EQ(vi.documento.has_value(), vii.documento.has_value());
        if (vi.documento) {
            const QStringList a = linhas(*vi.documento).filter(QRegularExpression(QStringLiteral("^TOTAL \\|")));
            const QStringList b = linhas(*vii.documento).filter(QRegularExpression(QStringLiteral("^TOTAL \\|")));
            EXPECT_EQ(a, b) << e.nome;
        }
        // Each act's amount is the sum of its lines.
        if (const auto& viii = pick(rel, "anexo8"); viii.documento) {
            for (const auto& [valor, linhasSomadas] : atos(*viii.documento)) {
                EXPECT_EQ(valor, linhasSomadas) << e.nome << " " << qPrintable(valor.toString());
            }
        }
        // Every report that has rows prints, without an error, and no text
        // of its pages runs into another.
        for (const RenderedReport& r : rel) {
            EXPECT_TRUE(r.documento || r.aviso.startsWith(QStringLiteral("Nenhum"))) << qPrintable(r.aviso);
            if (r.documento) {
                const QStringList sobrepostos = overlappingTexts(*r.documento);
                EXPECT_TRUE(sobrepostos.isEmpty()) << e.nome << " " << qPrintable(r.nome) << ":\n"
                                                   << qPrintable(sobrepostos.join(u'\n'));
            }
        }
    }
}

// Laid out several at a time, each thread on an attachment of its own, the
// reports are the ones laid out in turn: every report once, under its own
// index, with the same pages, texts and places (a period, so that every
// annex and table has rows, and an entity, whose rows are not all).
TEST(DemoReports, LaidOutSeveralAtATimeTheReportsAreTheOnesLaidOutInTurn)
{
    for (const std::optional<int> entidade : {std::optional<int>(), std::optional<int>(2)}) {
        SCOPED_TRACE(entidade.value_or(0));
        ReportChoice c;
        c.mes = 3;
        c.dataIni = QDate(2026, 3, 1);
        c.dataFim = QDate(2026, 4, 30);
        c.entidade = *entidadePorCodigo(demo().host(), entidade);
        const std::vector<RenderedReport> emSerie = renderEveryReport(demo().host(), c);
        ASSERT_EQ(static_cast<int>(emSerie.size()), everyReportCount());
        std::mutex m;
        std::vector<std::optional<RenderedReport>> juntos(emSerie.size());
        std::set<Qt::HANDLE> linhas;
        renderEveryReportConcurrently(demo().host(), c, 3, [&](int i, RenderedReport& r) {
            const std::lock_guard<std::mutex> lock(m);
            ASSERT_GE(i, 0);
            ASSERT_LT(i, static_cast<int>(juntos.size()));
            EXPECT_FALSE(juntos[static_cast<size_t>(i)].has_value()) << "relatório entregue duas vezes: " << i;
            juntos[static_cast<size_t>(i)] = std::move(r);
            linhas.insert(QThread::currentThreadId());
        });
        EXPECT_GE(linhas.size(), 2u);
        int comPaginas = 0;
        for (size_t i = 0; i < emSerie.size(); ++i) {
            const RenderedReport& a = emSerie[i];
            ASSERT_TRUE(juntos[i].has_value()) << qPrintable(a.nome);
            const RenderedReport& b = *juntos[i];
            EXPECT_EQ(a.nome, b.nome);
            EXPECT_EQ(a.titulo, b.titulo);
            EXPECT_EQ(a.aviso, b.aviso) << qPrintable(a.nome);
            ASSERT_EQ(a.documento.has_value(), b.documento.has_value()) << qPrintable(a.nome);
            if (!a.documento)
                continue;
            ++comPaginas;
            ASSERT_EQ(a.documento->pageCount(), b.documento->pageCount()) << qPrintable(a.nome);
            for (int p = 0; p < a.documento->pageCount(); ++p) {
                const ReportPage& x = a.documento->pages[static_cast<size_t>(p)];
                const ReportPage& y = b.documento->pages[static_cast<size_t>(p)];
                ASSERT_EQ(x.texts.size(), y.texts.size()) << qPrintable(a.nome) << " página " << p + 1;
                for (size_t t = 0; t < x.texts.size(); ++t) {
                    EXPECT_EQ(x.texts[t].text, y.texts[t].text) << qPrintable(a.nome) << " página " << p + 1;
                    EXPECT_EQ(x.texts[t].rect, y.texts[t].rect) << qPrintable(x.texts[t].text);
                }
                EXPECT_EQ(x.lines.size(), y.lines.size()) << qPrintable(a.nome) << " página " << p + 1;
                EXPECT_EQ(x.boxes.size(), y.boxes.size()) << qPrintable(a.nome) << " página " << p + 1;
            }
        }
        EXPECT_GE(comPaginas, 8);
    }
}

TEST(DemoReports, TheDemosMarchFigures)
{
    const auto rel = render(3, QDate(), QDate(), std::nullopt);
    // Annex I: the reinforcement of the cleaning services counted once.
    const QStringList i = linhas(*pick(rel, "anexo1").documento);
    const QStringList geral = i.filter(QRegularExpression(QStringLiteral("^TOTAL GERAL")));
    ASSERT_EQ(geral.size(), 1);
    EXPECT_TRUE(geral[0].endsWith(QStringLiteral("| 80.680,00"))) << qPrintable(geral[0]);
    // Annexes VI and VII end with the accounts' final balances.
    EXPECT_TRUE(linhas(*pick(rel, "anexo7").documento)
                    .filter(QRegularExpression(QStringLiteral("^TOTAL \\|")))
                    .value(0)
                    .endsWith(QStringLiteral("| 3.784,00")));
    // Annex VIII: no empty unit heading.
    const QStringList viii = linhas(*pick(rel, "anexo8").documento);
    EXPECT_TRUE(viii.filter(QStringLiteral(".. -")).isEmpty()) << qPrintable(viii.join(u'\n'));
    // The fleet tables of March print.
    for (const char* q : {"quadro1", "quadro2", "quadro3"})
        EXPECT_TRUE(pick(rel, q).documento.has_value()) << q;
}

// Every commitment row of the demo's annexes II and III adds up, for March,
// for a period that ends on the 15th and for each entity: what was committed
// less what was annulled and paid is what is left to pay, and what was
// liquidated lies between what was paid and what is left of the commitment.
TEST(DemoReports, EveryRowOfTheCarriedOverAnnexesAddsUp)
{
    struct Caso {
        QDate ini, fim;
        std::optional<int> entidade;
    };
    const Caso casos[] = {
        {QDate(), QDate(), std::nullopt},
        {QDate(2026, 3, 1), QDate(2026, 3, 15), std::nullopt},
        {QDate(), QDate(), 1},
        {QDate(), QDate(), 2},
    };
    int linhasVistas = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(qPrintable(c.fim.toString(Qt::ISODate) + QStringLiteral(" ") + QString::number(c.entidade.value_or(0))));
        const auto rel = render(3, c.ini, c.fim, c.entidade);
        for (const auto& [nome, classe] : {std::pair{"anexo2", 1}, std::pair{"anexo3", 2}}) {
            const auto& doc = pick(rel, nome).documento;
            if (!doc)
                continue;
            const Colunas col(*doc, kCinco);
            ASSERT_EQ(col.porBorda.size(), 5u) << nome;
            for (const LinhaValores& l : linhasComValores(*doc)) {
                if (classeAnexo(classe, l).tipo != TipoLinha::Linha)
                    continue;
                ++linhasVistas;
                const auto v = col.valores(l);
                const Decimal resta = v.at(QStringLiteral("Empenhado")) - v.at(QStringLiteral("Anulado"));
                EXPECT_EQ(resta - v.at(QStringLiteral("Pago")), v.at(QStringLiteral("à Pagar")))
                    << nome << ": " << qPrintable(l.texto);
                EXPECT_LE(v.at(QStringLiteral("Pago")), v.at(QStringLiteral("Liquidado"))) << nome << ": " << qPrintable(l.texto);
                EXPECT_LE(v.at(QStringLiteral("Liquidado")), resta) << nome << ": " << qPrintable(l.texto);
            }
        }
    }
    EXPECT_GE(linhasVistas, 10);
}

// The demo's annexes against the host and against each other, for March and
// for a period that ends on the 15th: annexes II and III print the balance
// the host's CALCULA_APAGAR gives at the period's end, never negative;
// annex I's spending (committed less annulled) is annex V's; and each
// consolidated total is the sum of the entities' totals (the demo has no
// row of no entity).
TEST(DemoReports, TheAnnexesAgreeWithTheHostAndWithEachOther)
{
    const QStringList quatro{QStringLiteral("Projeto"), QStringLiteral("Atividade"), QStringLiteral("Op. Especial"),
                             QStringLiteral("TOTAL")};
    for (const QDate& fim : {QDate(2026, 3, 31), QDate(2026, 3, 15)}) {
        SCOPED_TRACE(qPrintable(fim.toString(Qt::ISODate)));
        const auto rel = render(3, QDate(2026, 3, 1), fim, std::nullopt);
        for (const char* nome : {"anexo2", "anexo3"}) {
            const ReportDocument& doc = *pick(rel, nome).documento;
            const Colunas col(doc, kCinco);
            Query q(demo().host(), QStringLiteral("SELECT A.NEMPG, R.APAGAR FROM CALCULA_APAGAR(:D) R"
                                                  " INNER JOIN DESPES A ON A.PKEMP = R.PKEMP"));
            q.setParam(QStringLiteral("D"), DbValue(fim));
            int vistos = 0;
            for (q.open(); !q.eof(); q.next()) {
                const QString nempg = q.value(0).asString().trimmed();
                const auto l = linhaDoEmpenho(doc, nempg);
                if (!l)
                    continue;   // an appropriation the annex leaves out
                ++vistos;
                const Decimal aPagar = col.valores(*l).at(QStringLiteral("à Pagar"));
                EXPECT_EQ(aPagar, ReportFormat::toDecimal(q.value(1))) << nome << " " << qPrintable(nempg);
                EXPECT_GE(aPagar, Decimal()) << nome << " " << qPrintable(nempg);
            }
            EXPECT_GE(vistos, 5) << nome;
        }
        // The carried-over office material: 3.000,00 committed less
        // 1.234,56 annulled on the 2nd and 784,00 paid on the 15th.
        const auto l501 = linhaDoEmpenho(*pick(rel, "anexo3").documento, QStringLiteral("501"));
        ASSERT_TRUE(l501);
        EXPECT_EQ(Colunas(*pick(rel, "anexo3").documento, kCinco).valores(*l501).at(QStringLiteral("à Pagar")),
                  Decimal(98144, 2));
    }
    auto gasto = [&](const std::vector<RenderedReport>& rel) {
        const ReportDocument& i = *pick(rel, "anexo1").documento;
        return std::pair{totalDe(i, QStringLiteral("TOTAL GERAL"), QStringLiteral("Empenhado"), kCinco)
                             - totalDe(i, QStringLiteral("TOTAL GERAL"), QStringLiteral("Anulado"), kCinco),
                         totalDe(*pick(rel, "anexo5").documento, QStringLiteral("TOTAL"), QStringLiteral("TOTAL"), quatro)};
    };
    auto bens = [&](const std::vector<RenderedReport>& rel) {
        const auto& iv = pick(rel, "anexo4").documento;
        return iv ? totalDe(*iv, QStringLiteral("TOTAL GERAL"), QStringLiteral("Valor"), {QStringLiteral("Valor")})
                  : Decimal();
    };
    const auto todas = render(3, QDate(), QDate(), std::nullopt);
    const auto [empenhosTodas, qddTodas] = gasto(todas);
    EXPECT_EQ(empenhosTodas, qddTodas);
    Decimal empenhos, qdd, incorporados;
    for (int e : {1, 2}) {
        const auto rel = render(3, QDate(), QDate(), e);
        const auto [a, b] = gasto(rel);
        EXPECT_EQ(a, b) << e;
        empenhos += a;
        qdd += b;
        incorporados += bens(rel);
    }
    EXPECT_EQ(empenhos, empenhosTodas);
    EXPECT_EQ(qdd, qddTodas);
    EXPECT_EQ(incorporados, bens(todas));
    EXPECT_TRUE(linhas(*pick(todas, "anexo1").documento).filter(QStringLiteral("SEM ENTIDADE")).isEmpty());
}

namespace {

// The commitment a printed line names: its number and date ("811
// 15/03/2026"), read as the number followed by the date.
QString chaveDoEmpenho(const LinhaValores& l)
{
    static const QRegularExpression data(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    const QStringList p = l.texto.split(QStringLiteral(" | "));
    for (int i = 0; i + 1 < p.size(); ++i)
        if (data.match(p[i + 1]).hasMatch() && !data.match(p[i]).hasMatch())
            return p[i] + u' ' + p[i + 1];
    return QString();
}

// What each commitment line of an annex (I to III) has left to pay, by
// commitment; a commitment printed twice fails the test.
std::map<QString, Decimal> aPagarPorEmpenho(const ReportDocument& doc, int anexo, const QString& onde)
{
    std::map<QString, Decimal> out;
    const Colunas col(doc, kCinco);
    EXPECT_EQ(col.porBorda.size(), 5u) << qPrintable(onde);
    for (const LinhaValores& l : linhasComValores(doc)) {
        if (classeAnexo(anexo, l).tipo != TipoLinha::Linha)
            continue;
        const QString chave = chaveDoEmpenho(l);
        EXPECT_FALSE(chave.isEmpty()) << qPrintable(onde) << ": " << qPrintable(l.texto);
        EXPECT_EQ(out.count(chave), 0u) << qPrintable(onde) << ": " << qPrintable(l.texto);
        out[chave] = col.valores(l).at(QStringLiteral("à Pagar"));
    }
    return out;
}

class DemoOfEveryYear : public ::testing::TestWithParam<int> {};

} // namespace

// The demo of each layout year (its dates moved to that year), for March
// and for a period that ends on the 15th: every commitment row of annexes
// II and III adds up (what was committed less what was annulled and paid is
// what the host says is left to pay; what was paid is at most what was
// liquidated, and that at most what is left of the commitment), and the
// host answers for every commitment of the exercise annex I shows with
// something to pay, with the same balance, at the month's end: annex II
// lists exactly this exercise's commitments annex I leaves something to
// pay on.
TEST_P(DemoOfEveryYear, EveryCommitmentRowAddsUp)
{
    const int ano = GetParam();
    QTemporaryDir root;
    ExerciseFixture demo(ano, root.path());
    demo.seedDemo();
    const auto gerar = [&](int anexo, const QDate& ini, const QDate& fim) {
        AnnexTela t;
        t.mes = 3;
        t.dtIni = ini;
        t.dtFim = fim;
        auto dm = AnnexPrinting::criarAnexo(anexo, demo.host());
        dm->Tela = t;
        return dm->gerar();
    };
    const QDate marco(ano, 3, 1);
    int linhasVistas = 0;
    for (const QDate& fim : {QDate(ano, 3, 31), QDate(ano, 3, 15)}) {
        for (const int anexo : {1, 2}) {
            const QString onde = QStringLiteral("%1, anexo %2 até %3").arg(ano).arg(anexo + 1).arg(fim.toString(Qt::ISODate));
            const auto doc = gerar(anexo, marco, fim);
            ASSERT_TRUE(doc) << qPrintable(onde);
            const Colunas col(*doc, kCinco);
            ASSERT_EQ(col.porBorda.size(), 5u) << qPrintable(onde);
            for (const LinhaValores& l : linhasComValores(*doc)) {
                if (classeAnexo(anexo, l).tipo != TipoLinha::Linha)
                    continue;
                ++linhasVistas;
                const auto v = col.valores(l);
                const Decimal resta = v.at(QStringLiteral("Empenhado")) - v.at(QStringLiteral("Anulado"));
                EXPECT_EQ(resta - v.at(QStringLiteral("Pago")), v.at(QStringLiteral("à Pagar")))
                    << qPrintable(onde) << ": " << qPrintable(l.texto);
                EXPECT_LE(v.at(QStringLiteral("Pago")), v.at(QStringLiteral("Liquidado")))
                    << qPrintable(onde) << ": " << qPrintable(l.texto);
                EXPECT_LE(v.at(QStringLiteral("Liquidado")), resta) << qPrintable(onde) << ": " << qPrintable(l.texto);
            }
        }
    }
    EXPECT_GE(linhasVistas, 20);
    // Annex I against annex II at the end of March.
    const auto um = gerar(0, marco, QDate(ano, 3, 31));
    const auto dois = gerar(1, marco, QDate(ano, 3, 31));
    ASSERT_TRUE(um && dois);
    std::map<QString, Decimal> doExercicio;
    for (const auto& [chave, valor] : aPagarPorEmpenho(*um, 0, QStringLiteral("anexo I")))
        if (!(valor == Decimal()))
            doExercicio[chave] = valor;
    std::map<QString, Decimal> restos;
    for (const auto& [chave, valor] : aPagarPorEmpenho(*dois, 1, QStringLiteral("anexo II")))
        if (chave.endsWith(QString::number(ano)))
            restos[chave] = valor;
    EXPECT_GE(doExercicio.size(), 5u);
    EXPECT_EQ(restos, doExercicio);
}

INSTANTIATE_TEST_SUITE_P(Anos, DemoOfEveryYear, ::testing::Range(kFirstLayoutYear, kLastLayoutYear + 1));
