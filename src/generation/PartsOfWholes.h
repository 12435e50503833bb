#pragma once

#include <QString>
#include <map>

// The rounding rule of an amount that is a part of a whole: a liquidation
// or a payment share of its commitment. A host may keep such amounts with
// parts of a cent (a share stored as computed); the court receives each at
// the cent, and the parts of one whole must add up to the whole as sent.
//
// A text names the rule as the rule piece {PARCELA:A,TABLE} (SqlText puts
// it in, as it does the pieces listed in SqlText.h): the amount of the row
// A of TABLE as the court is told it, the whole's running total at the cent
// after the row less the running total at the cent before it. The parts of
// one whole are taken in order of their date, then of their key, from the
// whole's first part, whatever the period: a day's run sends a part the
// same cents as the month's run, and the parts sent add up to the whole's
// total at the cent (three parts of 333,335 are 333,34, 333,33 and 333,34;
// two shares of 500,0025 are 500,00 and 500,01). A part whose whole is not
// given is its own whole (its amount at the cent). An amount without parts
// of a cent is sent as stored. A text adds such amounts as it adds any
// amount at the cent: SUM({PARCELA:A,RATEIO_PAGAMENTO}).
//
// A reversal takes back what the part it reverses was sent as, never a cent
// more or less: {PARCELA_ESTORNADA:A,TABLE} is the amount (negative) of the
// reversal row A as the court is told it. The part is the liquidation the
// reversal names (NUMSUBA), or the shares of its commitment paid by the
// order the reversal's order annuls; its reversals, in order of their date
// and key, take back at the cent what the part was sent as less what
// remains of it at the cent (two shares of 500,0025 sent as 500,00 and
// 500,01: the first reversed whole is 500,00, where the whole's running
// total made it 500,01). A reversal that names no part is a part of its
// whole ({PARCELA}).

// A table whose rows are parts of a whole: the row's amount, the column that
// names its whole, its date and its key (unique within the whole), by which
// the parts are put in order.
struct PartsOfAWhole {
    QString amount;
    QString whole;
    QString date;
    QString key;
};

// The tables whose rows are parts ({PARCELA}); another table is a writer's
// fault.
const std::map<QString, PartsOfAWhole>& partsOfWholes();
// The piece {PARCELA:alias,table}, for a text built in code.
QString partAsSent(const QString& alias, const QString& table);
// The piece {PARCELA_ESTORNADA:alias,table}.
QString reversalAsSent(const QString& alias, const QString& table);
