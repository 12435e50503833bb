#pragma once

#include <QString>

class Connection;
struct RepeatedKey;
struct RunVariables;

// The shares (split rows) of one payment entry, a commitment's payment
// number, in the run's period, for the error row of a payment the court
// cannot take as the host holds it: the court's payment record has one bank
// account and one date, so an entry paid from two accounts or on two days
// makes two records of one key, and the frame refuses the second
// (RepeatedKey). The row then says what to change: the entry's shares, each
// with its date, account and amount, and one payment entry per account and
// day. Shared by the payments of the exercise and of the commitments carried
// over.
class PaymentShares {
public:
    // `extra`: the appropriations of the payments ("N" the exercise's
    // budget, "S" the commitments carried over); `account`: the row's
    // column of the bank account as entered; `byOrderSequence`: the entry
    // is the payment order's sequence (the row's ID, ORDPGSEQ of the split
    // rows) instead of the payment number (NUMSUB).
    PaymentShares(Connection& host, const RunVariables& run, const char* extra, const char* account,
                  bool byOrderSequence = false);

    // Puts the refused record's error row in these words. The row must give
    // EMPRESA, NEMPG, NUMSUB, DTLAN and the account (the record's amount is
    // the frame's, named by the log).
    // What the row says follows from the entry's shares: shares of two
    // entities of the court unit (one number in both), shares on two
    // accounts or days, or shares of one account and day that differ in
    // what the record holds besides (a source of funds, a CNPJ).
    void explain(RepeatedKey& repeated) const;

private:
    struct Shares {
        QString text;      // each share: date, account, amount (and entity)
        int entities = 0;  // the entities they are of
        int places = 0;    // the (date, account) pairs they are on
    };
    Shares sharesOf(const RepeatedKey& repeated) const;
    QString entryColumn() const;

    Connection& m_host;
    const RunVariables& m_run;
    QString m_extra;
    QString m_account;
    bool m_byOrderSequence;
};
