#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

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

    // What the lookup of a group lists and searches: the window's caption,
    // the base statement, the code and description filters (each ending in
    // LIKE, the typed text bound after it) and the column whose value goes
    // into the group's code edit.
    struct Consulta {
        QString titulo;
        QString sql;
        QString filtroCodigo;
        QString filtroDescricao;
        QString colunaCodigo;
    };
    static Consulta consulta(Alvo alvo);

    // Shows a lookup modally and gives the chosen row's code, or nothing
    // when the user cancelled; the window installs it.
    std::function<std::optional<QString>(const Consulta&)> abreConsulta;

    // The three lookup buttons: the chosen code, nothing after "&Cancela".
    std::optional<QString> _ConsultaProgramas() { return consultar(Alvo::Programa); }
    std::optional<QString> _ConsultaAcao() { return consultar(Alvo::Acao); }
    std::optional<QString> _ConsultaUnidOrc() { return consultar(Alvo::Unidade); }
    std::optional<QString> consultar(Alvo alvo);

private:
    Connection& m_conn;
    int m_exercicio;
};
