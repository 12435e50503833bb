#pragma once

// Shared by the reports' test programs: one fixture exercise per program,
// the rows each test writes emptied between tests, and the text of a
// document as pdftotext reads its PDF.

#include "fixtures/ExerciseFixture.h"
#include "support/ReportLines.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDocument.h"
#include "reports/AnnexPrinting.h"
#include "platform/text/Decimal.h"

#include <QProcess>
#include <ostream>
#include <algorithm>
#include <memory>
#include <QStandardPaths>
#include <QTemporaryDir>

// Readable texts in test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const Decimal& d, std::ostream* os)
{
    *os << d.toString().toStdString();
}

namespace reptest {

inline ExerciseFixture& fixture()
{
    static ExerciseFixture* f = new ExerciseFixture(2026);
    return *f;
}

inline Connection& host()
{
    return fixture().host();
}

inline void exec(const QString& sql, const SqlParams& params = {})
{
    fixture().exec(sql, params);
}

// Every table a reports test may fill.
inline void clearRows()
{
    for (const char* t : {"RB_RELATORIOS", "RATEIO_PAGAMENTO", "DESSUB", "DESPES", "DESFOR", "DESALD", "CADDECRETO",
                          "DESDIS", "TABUNIDADE", "TABPROJATIV", "TABCATEC", "TABPODER", "TABORGAO", "TABPROGRAMA",
                          "PT_MOVBEM", "PT_CADPAT", "PT_CADPATS", "PT_CADPATD", "STUB_RAZAO_EXTRA", "STUB_CALCULA_APAGAR", "ICADREQ", "REQUI",
                          "CADEST", "VEICULO", "VEICULO_MARCA", "TABEMPRESA"})
        exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    exec(QStringLiteral("UPDATE CADCLI SET MEXER = '2026', CLNT1 = 'PREFEITURA MUNICIPAL DE TESTE', EMPRESA = 1,"
                        " CID = 'CIDADE DE TESTE', PREN = 'FULANO DE TAL', PRE = 'PREFEITO', DB = 1,"
                        " ENDERE = 'RUA UM, 1', CGC = '00.000.000/0001-00'"));
    exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 'PREFEITURA', 201001, '2')"));
    exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES (150, 'FUNDO DE SAÚDE', 201150, '6')"));
}

// Annex `anexo` (as AnnexPrinting numbers them) of March 2026 with its
// tables read into its report, as it prints them: what a test compares
// field by field.
inline std::unique_ptr<Report> anexoDeMarcoLido(int anexo)
{
    auto dm = AnnexPrinting::criarAnexo(anexo, host());
    dm->Tela.mes = 3;
    dm->Tela.dtIni = QDate(2026, 3, 1);
    dm->Tela.dtFim = QDate(2026, 3, 31);
    auto r = std::make_unique<Report>(dm->layoutPadrao());
    dm->preparar(*r);
    return r;
}

// The text pdftotext reads from the document's PDF ("" when poppler's
// tools are missing: the caller skips).
inline QString pdfText(const ReportDocument& doc)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return QString();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    doc.writePdf(pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline bool havePdfTools()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

} // namespace reptest

namespace reptest {

inline QStringList linhas(const ReportPage& page)
{
    return reportLines(page);
}

inline QStringList linhas(const ReportDocument& doc)
{
    return reportLines(doc);
}

} // namespace reptest
