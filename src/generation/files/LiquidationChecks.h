#pragma once

#include <QHash>
#include <QString>

class Query;
class RowOutcome;

// The checks of a liquidation's invoice and payroll grouping, shared by the
// liquidation files of the exercise and of the commitments carried over.
namespace LiquidationChecks {

// Which sub-elements of an element need the invoice number: the table of
// the 2020 and 2021 layouts (compared as texts) or the later one (compared
// as numbers).
enum class InvoiceTable { Older, Newer };

struct Rules {
    InvoiceTable table = InvoiceTable::Newer;
    // With the later table, a sub-element that is not a number needs the
    // invoice (true) or matches no entry of the table (false).
    bool nonNumericRequires = true;
    // The payroll natures need their grouping code.
    bool payroll = true;
    int seq = 16;
    const char* tipo = "LIQUIDACAO";
    const char* solucao = "";
};

// The invoice of a liquidation row (NOTA, SERIE, DTLAN): all empty when its
// number has no digit other than zeros.
struct Invoice {
    QString numero; // 15 digits
    QString serie;
    QString data;   // ddmmyyyy
};
Invoice invoice(const Query& row);

// Whether the court requires the invoice number for the nature
// "c.g.mm.ee.ss".
bool invoiceRequired(const QString& catec, InvoiceTable table, bool nonNumericRequires);
// Whether the nature is one of the payroll's.
bool isPayroll(const QString& catec);

// The checks of a row with NEMPG, FICHA, CATEC and TCMCE_TIPOFOLHA: the
// series of a numbered invoice, the required invoice number and the
// payroll grouping code; each failure is a row of the log.
void check(const Query& row, const Invoice& nota, const Rules& rules, RowOutcome& out);

// The court's liquidation record holds one invoice, and the rows of a
// liquidation come one per distinct invoice, each with the whole value: the
// first is written, a further one is refused (and makes no record) with a
// row that names the liquidation and two of its invoices. A liquidation is
// known by its commitment (PKEMP where the row has it, else EMPRESA,
// UNIDADE, NEMPG), NUMSUB, DATAE and TCMCE_TIPOFOLHA.
class OneInvoicePerLiquidation {
public:
    void check(const Query& row, const Invoice& nota, const Rules& rules, RowOutcome& out);

private:
    QHash<QString, QString> m_first; // liquidation -> its first invoice's number
};

} // namespace LiquidationChecks
