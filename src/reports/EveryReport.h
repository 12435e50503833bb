#pragma once

#include "platform/report/ReportDocument.h"
#include "reports/EntitySelector.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class Connection;

// What a user picks in the report windows: a reference month (1 to 12,
// 0 for none), a period (both dates, or neither) and an entity.
struct ReportChoice {
    int mes = 0;
    QDate dataIni;
    QDate dataFim;
    EntidadeItem entidade{std::nullopt, QStringLiteral("00 - CONSOLIDADO"), QStringLiteral("CONSOLIDADO")};
};

// One report laid out for a choice: its short name ("anexo1" ... "anexo8",
// "quadro1" ... "quadro3"), its list caption, and the document, or why
// there is none (the report's own "nothing to print" words, or the
// database's error).
struct RenderedReport {
    QString nome;
    QString titulo;
    std::optional<ReportDocument> documento;
    QString aviso;
};

// Lays out every annex and fleet control table for the choice, as the
// report windows print them (the same data modules, layouts and rules for
// month and period), without a window. An error of one report is kept in
// its `aviso` and the others are still laid out.
std::vector<RenderedReport> renderEveryReport(Connection& host, const ReportChoice& escolha);

// How many reports renderEveryReport lays out, and the one at `indice` of
// its list (0 to everyReportCount() - 1), laid out alone.
int everyReportCount();
// The short name of the report at `indice` ("anexo1" ... "quadro3").
QString everyReportName(int indice);
RenderedReport renderReport(Connection& host, const ReportChoice& escolha, int indice);

// The same reports, laid out up to `threads` at a time: each thread reads
// the database through an attachment of its own (the first through
// `host`, the others through new ones to the same database; the reports
// only read), and hands each report it lays out, with its index in
// renderEveryReport's list, to `done` on that thread as soon as it is laid
// out, so that what is done with one (its PDF written) runs beside the
// layout of the others and a report's pages are let go once done with.
// `done` is called once per report, from several threads at once. When a
// further attachment cannot be opened, the reports run on the threads
// that have one. An exception of `done` passes to the caller once every
// thread has ended.
void renderEveryReportConcurrently(Connection& host, const ReportChoice& escolha, int threads,
                                   const std::function<void(int, RenderedReport&)>& done);

// The entity selector's item of the entity `codigo` (the consolidated one
// for none); nothing when the exercise has no such entity.
std::optional<EntidadeItem> entidadePorCodigo(Connection& host, std::optional<int> codigo);
