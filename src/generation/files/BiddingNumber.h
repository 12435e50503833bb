#pragma once

#include <QString>

// The bidding's number the commitments file and the commitments' bidding
// relation send from the 2025 layout on, as an expression of the query
// (CADLIC as W, CADLICITACAO as L): the first of the purchasing module's
// mask, the bidding register's mask, and the register's number followed by
// the last two characters of its process; then the last two characters of
// the process year, unless the number already ends in a layout year from
// kFirstLayoutYear up to `year`, the run's layout year (a bidding without
// any mask is taken as of `year`).
//
// Those texts hold it as the slot {NUMERO_DA_LICITACAO}, filled for the
// run's year: a text written for one year would take the next year's
// numbers for ones without a year and add the process year to them.
QString biddingNumberWithYear(int year);

inline constexpr const char* kBiddingNumberSlot = "NUMERO_DA_LICITACAO";
