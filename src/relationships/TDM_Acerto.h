#pragma once

#include <QObject>
#include <QStringList>

class Connection;

// The general-information fix-up: sets the insertion date (DT_INSERIR) of
// one programme, action or budget unit to the first day of a month of the
// exercise, so that the court's register file carries the row in that
// month. The reference must be one of the exercise's twelve ("03.2026");
// the code and the date are bound, never pasted into the statement.
class TDM_Acerto : public QObject {
    Q_OBJECT
public:
    enum class Alvo { Programa, Acao, Unidade };

    TDM_Acerto(Connection& connection, int exercicio, QObject* parent = nullptr);

    // "01.<exercise>" to "12.<exercise>".
    QStringList referencias() const;

    // Checks the reference and the code, updates the rows of that code and
    // says how it went; the number of rows changed (0 after a refusal).
    int executa(Alvo alvo, const QString& codigo, const QString& referencia);

private:
    Connection& m_conn;
    int m_exercicio;
};
