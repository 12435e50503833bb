// An appropriation's extra-budget mark (DESDIS.EXTRA) read one way by the
// court files and by the annexes of commitments: a budget appropriation's
// commitments are in the commitments file (the exercise's) or in the
// register of the commitments carried over, and in annexes I to III; an
// extra-budget one's in none of them. The annexes kept a rule of their own
// (EXTRA = 'N' exactly, or <> 'S'): a carried-over appropriation marked
// 'n' left its commitments out of annexes II and III while every file kept
// them, and one marked 's' was listed in annex I as a budget one.

#include "ShapeExercise.h"

#include "reports/AnnexDataModule.h"
#include "reports/AnnexPrinting.h"
#include "support/ReportLines.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <cctype>
#include <ostream>
#include <string>

using namespace shapes;

namespace {

// What a writer did with the run's commitments: the numbers its records
// hold (those of a file it refused included) and its error rows' texts.
struct Arquivo {
    QSet<QString> enviados;
    QStringList erros;
};

QString semZeros(QString numero)
{
    numero = numero.trimmed();
    while (numero.size() > 1 && numero.startsWith(u'0'))
        numero.remove(0, 1);
    return numero;
}

Arquivo rodar(ShapeRun& run, const QString& writer, const QString& campoDoEmpenho)
{
    QDir(run.refusedFolder()).removeRecursively();
    QDir().mkpath(run.refusedFolder());
    run.dm().resetErrorLog();
    QStringList linhas = run.run(writer);
    if (!run.fileExists(writer))
        linhas = gentest::crlfRecordsOf(
            gentest::fileBytes(run.refusedFolder() + QFileInfo(run.path(writer)).fileName()));
    const gentest::AmountField campo = gentest::amountField(run.dm(), writer, campoDoEmpenho);
    if (campo.width == 0)
        throw std::runtime_error("no commitment field in " + writer.toStdString());
    Arquivo a;
    for (const QString& l : linhas)
        a.enviados.insert(semZeros(l.mid(campo.offset, campo.width)));
    for (const ErrorLogRow& e : run.errors())
        a.erros << e.id + QStringLiteral(" / ") + e.erro;
    return a;
}

// The commitments an annex lists: each line's number followed by its date
// ("801 | 10/03/2026").
QSet<QString> listados(Connection& host, int anexo)
{
    auto dm = AnnexPrinting::criarAnexo(anexo, host);
    dm->Tela.mes = 3;
    dm->Tela.dtIni = QDate(2026, 3, 1);
    dm->Tela.dtFim = QDate(2026, 3, 31);
    const auto doc = dm->gerar();
    QSet<QString> out;
    if (!doc)
        return out;
    static const QRegularExpression data(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    static const QRegularExpression numero(QStringLiteral("^\\d+$"));
    for (const QString& linha : reportLines(*doc)) {
        const QStringList p = linha.split(QStringLiteral(" | "));
        for (qsizetype i = 0; i + 1 < p.size(); ++i)
            if (numero.match(p[i]).hasMatch() && data.match(p[i + 1]).hasMatch())
                out.insert(p[i]);
    }
    return out;
}

bool nomeia(const QStringList& erros, const QString& numero)
{
    const QRegularExpression palavra(QStringLiteral("\\b0*%1\\b").arg(numero));
    for (const QString& e : erros)
        if (palavra.match(e).hasMatch())
            return true;
    return false;
}

struct Marca {
    const char* nome;
    const char* valor;     // the SQL value set in DESDIS.EXTRA
    bool orcamentaria;     // a budget appropriation
    bool recusada;         // a mark neither S nor N: the files name it
};

// Every way a host keeps the mark: the two letters in either case, blank,
// NULL, and a letter that is neither.
const Marca kMarcas[] = {
    {"N", "'N'", true, false},   {"n", "'n'", true, false},    {"blank", "' '", true, false},
    {"NULL", "NULL", true, false}, {"S", "'S'", false, false}, {"s", "'s'", false, false},
    {"X", "'X'", true, true},
};

// The case's name in a failure, not its bytes.
void PrintTo(const Marca& m, std::ostream* os)
{
    *os << "EXTRA " << m.valor;
}

class AnnexMarks : public ::testing::TestWithParam<Marca> {};

} // namespace

// The demo of 2026 in March, the mark set on the appropriation of the
// exercise's commitment 801 (8001, 1.500,00, 300,00 still to pay at the
// month's end) and on the budget appropriations of the commitments carried
// over 201 and 202 (6611 and 6612): the commitments file sends 801 and the
// register of the commitments carried over 201 and 202 exactly when
// annexes I to III list them. A mark the program cannot read (neither S nor N) is no
// extra-budget one, so the annexes list it as a budget one, while the
// files refuse its commitments naming them (the budget files read it, and
// name it in their error rows).
TEST_P(AnnexMarks, TheAnnexesSplitBudgetAndExtraBudgetAsTheFiles)
{
    const Marca& m = GetParam();
    ShapeRun run(2026);
    run.exec(QStringLiteral("UPDATE DESDIS SET EXTRA = %1 WHERE FICHA IN (8001, 6611, 6612)").arg(QString::fromLatin1(m.valor)));

    const Arquivo empenhos = rodar(run, QStringLiteral("GerarEmpenhos"), QStringLiteral("número do empenho"));
    const Arquivo inscritos = rodar(run, QStringLiteral("GerarRestosInscritos"), QStringLiteral("número do empenho"));
    const bool enviados = m.orcamentaria && !m.recusada;
    EXPECT_EQ(empenhos.enviados.contains(QStringLiteral("801")), enviados) << empenhos.erros.join(u'\n').toStdString();
    for (const char* n : {"201", "202"})
        EXPECT_EQ(inscritos.enviados.contains(QString::fromLatin1(n)), enviados)
            << n << "\n" << inscritos.erros.join(u'\n').toStdString();
    if (m.recusada) {
        EXPECT_TRUE(nomeia(empenhos.erros, QStringLiteral("801"))) << empenhos.erros.join(u'\n').toStdString();
        EXPECT_TRUE(nomeia(inscritos.erros, QStringLiteral("201"))) << inscritos.erros.join(u'\n').toStdString();
    }

    const QSet<QString> anexo1 = listados(run.host(), 0);
    EXPECT_EQ(anexo1.contains(QStringLiteral("801")), m.orcamentaria);
    // Annex I's other commitments are not touched by the mark.
    EXPECT_TRUE(anexo1.contains(QStringLiteral("9801")));
    for (int anexo : {1, 2}) {
        SCOPED_TRACE(anexo == 1 ? "annex II" : "annex III");
        const QSet<QString> l = listados(run.host(), anexo);
        for (const char* n : {"801", "201", "202"})
            EXPECT_EQ(l.contains(QString::fromLatin1(n)), m.orcamentaria) << n;
        // The carried-over commitments of the extra-budget appropriation
        // of accounts 3211: in annex III only.
        EXPECT_EQ(l.contains(QStringLiteral("501")), anexo == 2);
    }
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, AnnexMarks, ::testing::ValuesIn(kMarcas),
                         [](const ::testing::TestParamInfo<Marca>& info) {
                             const std::string nome = info.param.nome;
                             if (nome == "blank" || nome == "NULL")
                                 return nome;
                             return (std::islower(static_cast<unsigned char>(nome[0])) ? "lower" : "upper") + nome;
                         });
