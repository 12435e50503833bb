#pragma once

#include "generation/ErrorLog.h"
#include "platform/report/ReportTemplate.h"

#include <QDate>
#include <QString>

class Report;

// The run a printed error log belongs to.
struct ErrorLogRun {
    QString exercicio;
    QDate dataInicial;
    QDate dataFinal;
    QString unidadeGestora;
};

// Who the printed error log is for: the client row's name, address and
// registration number.
struct ErrorLogClient {
    QString nome;
    QString endereco;
    QString cnpj;
};

// The printed error log: every row of the log, grouped by the file whose
// writer logged it (in file order) and within a file by the record's key,
// with the run's period and court unit in the page header.
namespace ErrorLogReport {

ReportTemplate layout();
// Fills the report with the log's rows (a table the report keeps) and the
// header's labels.
void preparar(Report& report, const ErrorLog& log, const ErrorLogRun& run, const ErrorLogClient& client);

} // namespace ErrorLogReport
