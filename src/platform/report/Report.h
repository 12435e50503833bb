#pragma once

#include "platform/dataset/FieldDef.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportTemplate.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>

class ClientDataSet;

// How large a report may grow before rendering stops: a stored layout whose
// sub-reports are not linked multiplies its rows with every level, and
// would otherwise fill the memory. From the program's settings file:
//
//   [Report]
//   MaxPages=20000      pages of one report
//   MaxBands=1000000    bands laid out for one report (rows, headers,
//                       footers and the rows of sub-reports, together)
struct ReportLimits {
    int maxPages = 20000;
    qint64 maxBands = 1000000;
    static ReportLimits load();
};

// A report that stops for passing its limits, or whose values cannot be
// shown; the message names the layout.
class ReportRenderError : public AppError {
public:
    using AppError::AppError;
};

// A report: a layout (ReportTemplate) over data, with named text variables.
// Its data are in-memory tables: the main table, whose rows the body's
// detail prints, and further tables named by sub-reports. A table may be
// one the caller keeps (an in-memory table filled from anywhere: a query, a
// JSON answer, a log) or the rows of a query the report runs itself.
//
//   Report r(layoutOfAnnex());
//   r.setQuery(QString(), conn, "SELECT ... WHERE D.EMPRESA = :EMPRESA", {{"EMPRESA", 3}});
//   r.setVariable("TITULO", "RELAÇÃO DE EMPENHOS EMITIDOS");
//   ReportDocument doc = r.render();
//
// Rendering never changes the tables: their rows are read in their current
// order (index and filter included).
class Report {
public:
    Report();
    explicit Report(ReportTemplate layout);
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // The report's name as the layout table stores it (its component name).
    QString name;

    const ReportTemplate& layout() const { return m_layout; }
    void setLayout(ReportTemplate layout) { m_layout = std::move(layout); }

    // A table the caller keeps alive while the report uses it; an empty
    // source name is the main table.
    void setData(ClientDataSet* table) { setData(QString(), table); }
    void setData(const QString& source, ClientDataSet* table);
    // A table the report keeps from now on (filled by the caller from
    // anything: a query, a JSON answer, a log).
    ClientDataSet& adoptData(const QString& source, std::unique_ptr<ClientDataSet> table);
    // Runs a query (values bound) and keeps its rows in a table of the
    // report's own under the source name; returns that table. `calculated`
    // adds fields computed from each row (FieldDef::calculatedBy). Database
    // errors pass to the caller.
    ClientDataSet& setQuery(const QString& source, Connection& connection, const QString& sql,
                            const SqlParams& params = {}, const std::vector<FieldDef>& calculated = {});
    ClientDataSet* data(const QString& source = QString()) const;
    // The statement setQuery ran for a table, with its bound values (for a
    // measurement that drains it apart); null for a table given otherwise.
    struct SourceQuery {
        QString sql;
        SqlParams params;
    };
    const SourceQuery* sourceQuery(const QString& source = QString()) const;
    // The names of the tables the report has ("" is the main table).
    QStringList sources() const;
    // The fields of a table, for the designer.
    QStringList fieldNames(const QString& source = QString()) const;

    // ${NAME} in the layout's texts; names compare without regard to case.
    void setVariable(const QString& name, const QString& value);
    QString variable(const QString& name) const;
    const QMap<QString, QString>& variables() const { return m_variables; }

    // True when the main table is missing or has no rows.
    bool isEmpty() const;

    // The limits of render(); by default those of the settings file.
    void setLimits(const ReportLimits& limits) { m_limits = limits; }

    // Lays the layout out over the data into pages. The title of the
    // document is the layout's name unless `title` is given. Raises
    // ReportRenderError (and gives no pages at all) when the report passes
    // its limits or a value cannot be shown.
    ReportDocument render(const QString& title = QString()) const;

private:
    ReportTemplate m_layout;
    std::map<QString, ClientDataSet*> m_tables;              // by upper-case source
    std::map<QString, std::unique_ptr<ClientDataSet>> m_owned;
    std::map<QString, SourceQuery> m_queries;                // by upper-case source
    QMap<QString, QString> m_variables;                      // by upper-case name
    std::optional<ReportLimits> m_limits;
};
