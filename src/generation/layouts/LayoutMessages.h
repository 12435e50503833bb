#pragma once

#include "generation/layouts/LayoutTable.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The texts of the driver's preconditions that differ between layout years,
// and the fixed queries behind them. Dates and codes go to the queries as
// bound parameters (:DATAINICIAL, :DIASEGUINTE: the period as
// SqlText::bindPeriod binds it).
namespace LayoutMessages {

// The counting query of a relationship check (one row, column TOT) and the
// message shown when it counts one or more.
QString relationshipCheckSql(RelationshipCheck check);
QString relationshipCheckMessage(RelationshipCheck check);

// Payments of the period not split over commitments. The 2021 layout lists
// each payment (columns EMPRESA, ORDPGSEQ, NEMPG, DTPAG); the others only
// need to know whether there is one.
QString unsplitPaymentsSql(const LayoutTable& layout);
// One line of the 2021 list: "UG:1 ORDPG:15 EMPENHO:123 DATA PG:05/03/2021".
QString unsplitPaymentLine(const QString& empresa, const QString& ordpgseq,
                           const QString& nempg, const QDate& dtpag);
// The warning; `lines` is the list of the 2021 layout (ignored elsewhere).
QString unsplitPaymentsMessage(const LayoutTable& layout, const QStringList& lines = {});

// A required court code table is missing from the table-definition folder.
QString missingCodeTableMessage(const LayoutTable& layout, const QString& folder,
                                const QString& file);

// No file box ticked.
QString noBoxTickedMessage();

} // namespace LayoutMessages
