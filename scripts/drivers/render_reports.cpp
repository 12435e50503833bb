// Renders every annex and fleet control table of an exercise to PDF (and,
// with --png, its pages to PNG pictures) for a month or a period and an
// entity, as the report windows print them, so that a user or a developer
// can check a report against the database without opening a window.
//
//   build/scripts/drivers/render_reports --home DIR [--mes MM] [--periodo dd/mm/aaaa-dd/mm/aaaa]
//                                        [--entidade N] [--so anexo1,quadro2] [--png] <output folder>
//
// DIR is the folder of the exercise's ZOBE.INI (the demo's, or a copy of a
// municipality's); --mes is the reference month, --periodo the period (both
// may be given, as in the annex window), --entidade the entity's code
// (consolidated when left out), --so the reports to write (all when left
// out: a developer timing or profiling one report). Each report is written as <name>.pdf
// (anexo1 ... anexo8, quadro1 ... quadro3); a report with nothing to print
// says so. Ends with status 1 when the exercise cannot be opened or a
// report fails.

#include "HomeExercise.h"
#include "platform/db/FbApi.h"
#include "reports/EveryReport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <memory>

namespace {

int usage()
{
    std::fprintf(stderr,
                 "uso: render_reports --home PASTA [--mes MM] [--periodo dd/mm/aaaa-dd/mm/aaaa] [--entidade N] [--so NOME,NOME] [--png]"
                 " <pasta de saída>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    FbApi::prepareEnvironment();
    QApplication app(argc, argv);
    QString home, out;
    ReportChoice escolha;
    std::optional<int> entidade;
    bool png = false;
    QStringList so;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args[i];
        const QString v = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == QLatin1String("--home")) {
            home = v;
            ++i;
        } else if (a == QLatin1String("--mes")) {
            bool ok = false;
            escolha.mes = v.toInt(&ok);
            if (!ok || escolha.mes < 1 || escolha.mes > 12) {
                std::fprintf(stderr, "--mes: informe um mês de 01 a 12\n");
                return 2;
            }
            ++i;
        } else if (a == QLatin1String("--periodo")) {
            const QStringList datas = v.split(QLatin1Char('-'));
            if (datas.size() == 2) {
                escolha.dataIni = QDate::fromString(datas[0].trimmed(), QStringLiteral("dd/MM/yyyy"));
                escolha.dataFim = QDate::fromString(datas[1].trimmed(), QStringLiteral("dd/MM/yyyy"));
            }
            if (!escolha.dataIni.isValid() || !escolha.dataFim.isValid() || escolha.dataFim < escolha.dataIni) {
                std::fprintf(stderr, "--periodo: informe as datas como dd/mm/aaaa-dd/mm/aaaa\n");
                return 2;
            }
            ++i;
        } else if (a == QLatin1String("--entidade")) {
            bool ok = false;
            const int codigo = v.toInt(&ok);
            if (!ok) {
                std::fprintf(stderr, "--entidade: informe o código da entidade (somente números)\n");
                return 2;
            }
            if (codigo != 0)
                entidade = codigo;
            ++i;
        } else if (a == QLatin1String("--so")) {
            so = v.split(QLatin1Char(','), Qt::SkipEmptyParts);
            ++i;
        } else if (a == QLatin1String("--png")) {
            png = true;
        } else if (a.startsWith(QLatin1String("--")) || !out.isEmpty()) {
            return usage();
        } else {
            out = a;
        }
    }
    if (home.isEmpty() || out.isEmpty())
        return usage();
    if (escolha.mes == 0 && !escolha.dataIni.isValid()) {
        std::fprintf(stderr, "Informe o mês de referência (--mes) ou o período (--periodo).\n");
        return 2;
    }
    int ano = 0;
    const std::unique_ptr<Connection> conexao = home_exercise::open(home, &ano);
    if (!conexao)
        return 1;
    Connection& host = *conexao;
    const auto item = entidadePorCodigo(host, entidade);
    if (!item) {
        std::fprintf(stderr, "O exercício não tem a entidade %d.\n", entidade.value_or(0));
        return 1;
    }
    escolha.entidade = *item;

    const QString pasta = QDir(out).absolutePath() + QLatin1Char('/');
    QDir().mkpath(pasta);
    std::printf("Exercício %d de %s; %s%s%s; entidade %s\n", ano, qPrintable(QDir(home).absolutePath()),
                escolha.mes ? qPrintable(QStringLiteral("mês %1").arg(escolha.mes, 2, 10, QLatin1Char('0'))) : "",
                escolha.mes && escolha.dataIni.isValid() ? ", " : "",
                escolha.dataIni.isValid() ? qPrintable(QStringLiteral("período %1 a %2")
                                                           .arg(escolha.dataIni.toString(QStringLiteral("dd/MM/yyyy")),
                                                                escolha.dataFim.toString(QStringLiteral("dd/MM/yyyy"))))
                                          : "",
                qPrintable(escolha.entidade.texto));
    // The reports are laid out and written two or more at a time (as many
    // as the processors this program may run on), each report's pages let
    // go once its PDF is written; what each says is printed in the list's
    // order at the end.
    struct Linha {
        QString texto;
        bool erro = false;
        QString pdf;   // the file written
    };
    std::vector<Linha> linhas(static_cast<size_t>(everyReportCount()));
    for (const QString& nome : so) {
        int i = 0;
        while (i < everyReportCount() && everyReportName(i) != nome)
            ++i;
        if (i == everyReportCount()) {
            std::fprintf(stderr, "--so: não há relatório %s\n", qPrintable(nome));
            return 2;
        }
    }
    const auto escrever = [&](int i, RenderedReport& r) {
        QElapsedTimer relogio;
        relogio.start();
        Linha& l = linhas[static_cast<size_t>(i)];
        if (!r.documento) {
            l.erro = !r.aviso.startsWith(QLatin1String("Nenhum"));
            l.texto = QStringLiteral("%1 %2: %3")
                          .arg(r.nome, -8)
                          .arg(l.erro ? QStringLiteral("ERRO") : QStringLiteral("sem dados"), r.aviso);
            return;
        }
        const QString pdf = pasta + r.nome + QStringLiteral(".pdf");
        try {
            r.documento->writePdf(pdf);
        } catch (const std::exception& e) {
            l.erro = true;
            l.texto = QStringLiteral("%1 ERRO: %2").arg(r.nome, -8).arg(QString::fromUtf8(e.what()));
            return;
        }
        l.pdf = pdf;
        // How long the PDF took to write, for a developer's timing.
        const QString segundos = QString::number(relogio.elapsed() / 1000.0, 'f', 1).replace(u'.', u',');
        l.texto = QStringLiteral("%1 %2 (%3 página(s), PDF em %4 s) - %5")
                      .arg(r.nome, -8)
                      .arg(pdf)
                      .arg(r.documento->pageCount())
                      .arg(segundos, r.titulo);
    };
    try {
        if (so.isEmpty()) {
            renderEveryReportConcurrently(host, escolha, QThread::idealThreadCount(), escrever);
        } else {
            // The reports named, one after the other on this thread.
            for (int i = 0; i < everyReportCount(); ++i) {
                if (!so.contains(everyReportName(i)))
                    continue;
                RenderedReport r = renderReport(host, escolha, i);
                escrever(i, r);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    int falhas = 0;
    for (const Linha& l : linhas) {
        if (l.texto.isEmpty())
            continue;   // not asked for
        falhas += l.erro ? 1 : 0;
        std::printf("%s\n", qPrintable(l.texto));
        if (png && !l.pdf.isEmpty())
            QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), l.pdf,
                               l.pdf.chopped(4)});
    }
    return falhas ? 1 : 0;
}
