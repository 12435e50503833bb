// "Imprimir Erros": the printed error log of a run, every row grouped by
// file with the run's period and court unit in the header.

#include "support/ReportLines.h"
#include "fixtures/ExerciseFixture.h"
#include "generation/GeneratorDataModule.h"
#include "platform/report/ReportPresenter.h"
#include "platform/services/MessageService.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The exercise is built at the first call and shared by the tests of this program; it is not
// deleted, so what one test writes to its database stays for the next. SetUp gets the host
// database here and writes the same register values each time, so repeating it changes nothing.
ExerciseFixture& fixture()
{
    static ExerciseFixture* f = new ExerciseFixture(2026);
    return *f;
}

QStringList linhas(const ReportDocument& doc)
{
    return reportLines(doc);
}

// Members are destroyed in reverse order, so the data module goes before the scoped message and
// report recorders declared above it.
class ErrorLogPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With no WHERE, each row of CADCLI gets these values, so the header lines expected below
        // do not depend on which row is read.
        fixture().exec(QStringLiteral("UPDATE CADCLI SET CLNT1 = 'PREFEITURA DE TESTE', ENDERE = 'RUA UM, 1',"
                                      " CGC = '01.234.567/0001-89'"));
        dm = createGeneratorDataModule(2026, fixture().host());
        RunVariables& v = dm->vars();
        v.wExercicio = QStringLiteral("2026");
        // The blanks around the code are deliberate: the header is expected to show 201001 without
        // them.
        v.wUnidadeGestora = QStringLiteral(" 201001 ");
        // The last argument is the month plus one, 4 for March; a daily run passes -1.
        v.setPeriodo(QDate(2026, 3, 1), QDate(2026, 3, 31), 4);
        // The log is reset after the period is set, as the print must show the run's period and
        // not the one in force when printing.
        dm->resetErrorLog();
    }
    ScopedScriptedMessages msgs;
    ScopedRecordingReports reports;
    std::unique_ptr<GeneratorDataModule> dm;
};

} // namespace

TEST_F(ErrorLogPrintTest, AnEmptyLogHasNothingToPrint)
{
    dm->_Imprimir();
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Nenhuma informação para imprimir!")});
    EXPECT_TRUE(reports->documents().empty());
}

TEST_F(ErrorLogPrintTest, EveryRowIsPrintedByFileWithThePeriodAndCourtUnit)
{
    // The rows go in out of order, file 12 before 8 and record 802 before 801, so the order
    // expected in print cannot come from the order of logging.
    dm->RegistrarErro(12, QStringLiteral("PAGAMENTOS"), QStringLiteral("EMPENHO: 801"), QStringLiteral("Conta sem fonte."),
                      QStringLiteral("Relacione a conta."));
    dm->RegistrarErro(8, QStringLiteral("EMPENHOS"), QStringLiteral("EMPENHO: 802"), QStringLiteral("CPF inválido."),
                      QStringLiteral("Corrija o CPF."));
    dm->RegistrarErro(8, QStringLiteral("EMPENHOS"), QStringLiteral("EMPENHO: 801"), QStringLiteral("Sem licitação."),
                      QString(QStringLiteral("Informe a licitação do empenho no cadastro. ")).repeated(8).trimmed());
    // The window's period moved on after the run: the print keeps the run's.
    dm->vars().setPeriodo(QDate(2026, 5, 1), QDate(2026, 5, 31), 6);
    dm->_Imprimir();
    ASSERT_EQ(reports->documents().size(), 1u);
    const ReportDocument& doc = reports->documents()[0];
    const QStringList l = linhas(doc);
    EXPECT_TRUE(l.contains(QStringLiteral("Exercício: 2026 | Página 1 de 1")));
    EXPECT_TRUE(l.contains(QStringLiteral("PREFEITURA DE TESTE")));
    EXPECT_TRUE(l.contains(QStringLiteral("RUA UM, 1")));
    EXPECT_TRUE(l.contains(QStringLiteral("CNPJ: 01.234.567/0001-89")));
    EXPECT_TRUE(l.contains(QStringLiteral("RELATORIO DE ERROS EXPORTAÇÃO SAGRES")));
    EXPECT_TRUE(l.contains(QStringLiteral("Período: 01/03/2026 a 31/03/2026 | Unidade Gestora: 201001")));
    // Files in their order; a file's records in the order of their keys.
    const QStringList corpo = l.mid(l.indexOf(QStringLiteral("Arquivo: 08 - EMPENHOS | 2 erro(s)")));
    // Twelve is one file line, three lines for record 801 and at least one wrapped line, three for
    // 802, then the second file's line and its three. It also guards the indexing below.
    ASSERT_GE(corpo.size(), 12);
    EXPECT_EQ(corpo[1], QStringLiteral("Tipo: | EMPENHOS | ID: | EMPENHO: 801"));
    EXPECT_EQ(corpo[2], QStringLiteral("Erro: | Sem licitação."));
    EXPECT_TRUE(corpo[3].startsWith(QStringLiteral("Solução: | Informe a licitação do empenho no cadastro.")));
    // The long solution wraps onto further lines, whole.
    int k = 4;
    QString solucao = corpo[3].section(QStringLiteral(" | "), 1);
    // The wrapped lines carry no label, so the next record's "Tipo:" line ends the solution; each
    // break is put back as one blank.
    while (!corpo[k].startsWith(QStringLiteral("Tipo:")))
        solucao += u' ' + corpo[k++];
    EXPECT_EQ(solucao, QString(QStringLiteral("Informe a licitação do empenho no cadastro. ")).repeated(8).trimmed());
    EXPECT_EQ(corpo[k], QStringLiteral("Tipo: | EMPENHOS | ID: | EMPENHO: 802"));
    EXPECT_EQ(corpo[k + 1], QStringLiteral("Erro: | CPF inválido."));
    // Record 802 takes three lines from k (type, error, solution), so the next file starts at k +
    // 3.
    EXPECT_EQ(corpo[k + 3], QStringLiteral("Arquivo: 12 - PAGAMENTOS | 1 erro(s)"));
    EXPECT_EQ(corpo[k + 5], QStringLiteral("Erro: | Conta sem fonte."));
}

TEST_F(ErrorLogPrintTest, TheDailyRunsDayAndThePdf)
{
    dm->vars().setPeriodo(QDate(2026, 3, 15), QDate(2026, 3, 15), -1);
    // SetUp already started a log for March, so it is started again for the single day, which the
    // header shows as one date.
    dm->resetErrorLog();
    dm->RegistrarErro(1, QStringLiteral("UNIDADE ORCAMENTARIA"), QStringLiteral("UNIDADE: 02003"),
                      QStringLiteral("Ato de criação ausente."), QStringLiteral("Informe o ato."));
    dm->_Imprimir();
    ASSERT_EQ(reports->documents().size(), 1u);
    const ReportDocument& doc = reports->documents()[0];
    EXPECT_TRUE(doc.pages[0].contains(QStringLiteral("Período: 15/03/2026")));
    // The skip comes after the checks on the recorded document, which therefore run even without
    // the tool.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    doc.writePdf(dir.filePath(QStringLiteral("erros.pdf")));
    QProcess p;
    // The final "-" sends the extracted text to standard output, where it is read below.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), dir.filePath(QStringLiteral("erros.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* s : {"RELATORIO DE ERROS EXPORTAÇÃO SAGRES", "Período: 15/03/2026", "Unidade Gestora: 201001",
                          "Arquivo: 01 - UNIDADE ORCAMENTARIA", "UNIDADE: 02003", "Ato de criação ausente.", "Informe o ato."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s << "\n" << text.toStdString();
}
