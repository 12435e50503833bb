// Word-wrap benchmark: a court-service listing of many rows whose describing
// texts (history, names, reasons) are long (a 1,200-character description,
// a 650-character name, a 1,000-character word with no blank, in turn) and
// whose header carries a 650-character entity name, loaded from an answer
// as the service gives it and laid out into pages with the listing's
// built-in layout:
//
//   report_wrap_bench [--rows N] [--listing INDEX]
//
// It prints the time of the load and of the layout, and fails (exit 1) when
// the layout of 10,000 rows takes 5 s or more. Built with the project,
// never run by the tests.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/Report.h"
#include "reports/SagresAnswerLoader.h"
#include "reports/SagresListingCatalogue.h"
#include "reports/SagresListingReport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <memory>

namespace {

QString longText(int row, int length, bool blanks)
{
    static const QString words[] = {QStringLiteral("aquisição"), QStringLiteral("de"), QStringLiteral("material"),
                                    QStringLiteral("permanente"), QStringLiteral("para"), QStringLiteral("secretaria"),
                                    QStringLiteral("municipal"), QStringLiteral("conforme"), QStringLiteral("processo")};
    QString s;
    s.reserve(length + 16);
    int i = row;
    while (s.size() < length) {
        if (blanks) {
            if (!s.isEmpty())
                s += u' ';
            s += words[i++ % 9];
        } else {
            s += QChar(u'A' + (i++ % 26));
        }
    }
    return s.left(length);
}

bool describes(const QString& member)
{
    static const char* const words[] = {"historico", "desc", "nome", "motivo", "situacao"};
    for (const char* w : words)
        if (member.contains(QLatin1String(w), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int rows = 10000;
    int index = 15;   // the carried-over commitments: the most describing members
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--rows") == 0)
            rows = QByteArray(argv[++i]).toInt();
        else if (qstrcmp(argv[i], "--listing") == 0)
            index = QByteArray(argv[++i]).toInt();
    }
    const SagresListing* listing = sagresListing(index);
    if (!listing || rows <= 0) {
        std::fprintf(stderr, "uso: report_wrap_bench [--rows N] [--listing 0-16]\n");
        return 2;
    }

    // The answer: every text member long, the three kinds of long text in turn.
    QJsonArray answer;
    for (int r = 0; r < rows; ++r) {
        QJsonObject o;
        int textNo = 0;
        for (const SagresField& f : listing->fields) {
            switch (f.kind) {
            case SagresFieldKind::Text:
                // The members that describe (history, names, reasons) carry
                // the long texts, in turn; codes stay codes.
                if (describes(f.name)) {
                    switch ((r + textNo++) % 3) {
                    case 0: o.insert(f.name, longText(r, 1200, true)); break;
                    case 1: o.insert(f.name, longText(r, 650, true)); break;
                    default: o.insert(f.name, longText(r, 1000, false)); break;
                    }
                } else {
                    o.insert(f.name, QStringLiteral("%1").arg(r % 100000, qBound(1, f.width, 10), 10, QLatin1Char('0')));
                }
                break;
            case SagresFieldKind::Integer: o.insert(f.name, r + 1); break;
            case SagresFieldKind::Currency: o.insert(f.name, 1234.56 + r); break;
            case SagresFieldKind::Date: o.insert(f.name, QStringLiteral("2026-03-10")); break;
            case SagresFieldKind::Nested: break;
            }
        }
        answer.append(o);
    }
    const QByteArray body = QJsonDocument(answer).toJson(QJsonDocument::Compact);

    ClientDataSet main(QStringLiteral("CDS"));
    defineSagresFields(main, listing->fields);
    main.createDataSet();
    std::vector<std::unique_ptr<ClientDataSet>> nestedOwned;
    std::vector<ClientDataSet*> nested;
    for (const SagresNested& n : listing->nested) {
        auto t = std::make_unique<ClientDataSet>(n.dataSet);
        defineSagresFields(*t, n.fields);
        t->createDataSet();
        nested.push_back(t.get());
        nestedOwned.push_back(std::move(t));
    }

    QElapsedTimer clock;
    clock.start();
    SagresAnswerLoader(*listing, main, nested).load(body);
    const double loadMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;

    Report report(SagresListingReport::layoutPadrao(*listing));
    ListingReportRequest request;
    request.componentName = listing->componentName();
    request.layout = &listing->report;
    request.rows = &main;
    request.exercicio = QStringLiteral("2026");
    request.nomeEntidade = longText(0, 650, true);
    SagresListingReport::preparar(report, request);
    report.setLimits(ReportLimits{1000000, 100000000});
    clock.restart();
    const ReportDocument doc = report.render();
    const double layoutMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;

    std::printf("listagem %d (%s): %d linhas, resposta de %.1f MB\n", index, qPrintable(listing->resource), rows,
                static_cast<double>(body.size()) / (1024.0 * 1024.0));
    std::printf("  carga:      %9.1f ms\n", loadMs);
    std::printf("  paginação:  %9.1f ms  (%d páginas)\n", layoutMs, doc.pageCount());
    const double limitMs = 5000.0 * rows / 10000.0;
    if (layoutMs >= limitMs) {
        std::printf("  acima do limite de %.0f ms\n", limitMs);
        return 1;
    }
    return 0;
}
