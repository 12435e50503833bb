#pragma once

#include "platform/report/ReportDocument.h"
#include "reports/EntitySelector.h"

#include <QDate>
#include <QString>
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

// The entity selector's item of the entity `codigo` (the consolidated one
// for none); nothing when the exercise has no such entity.
std::optional<EntidadeItem> entidadePorCodigo(Connection& host, std::optional<int> codigo);
