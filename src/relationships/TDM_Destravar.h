#pragma once

#include <QDate>
#include <QObject>

class Connection;

// The record unlock: gives the commitments and liquidations of one day
// (today, the day before or two days before) back the 'N' mark of "not sent
// to the court", so that the next run sends them again. It says how many
// rows of the day there are before asking, runs the three updates in one
// transaction (all or nothing) and reports how many rows each changed.
class TDM_Destravar : public QObject {
    Q_OBJECT
public:
    struct Linhas {
        qint64 empenhos = 0;
        qint64 liquidacoes = 0;
    };

    explicit TDM_Destravar(Connection& connection, QObject* parent = nullptr);

    // The day of the radio group's item: 0 today, 1 the day before, 2 two
    // days before (calendar days).
    static QDate dia(int indice, const QDate& hoje = QDate::currentDate());

    // The rows of the day the unlock acts on.
    Linhas conta(const QDate& dia);
    // Asks for confirmation with the counts, unlocks, and reports what it
    // changed; false when the user declined.
    bool _Destravar(int indice, const QDate& hoje = QDate::currentDate());

private:
    Connection& m_conn;
};
