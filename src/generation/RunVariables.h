#pragma once

#include <QDate>
#include <QString>
#include <vector>

// The run variables of one layout year's generator: what the driver, the
// window's handlers and the file writers share. Each layout year has its own
// set, which keeps its values between runs and between openings of the
// generator window (runVariables(year)); each run sets again what it uses.
//
// Three kinds of state, kept apart: what the driver reads from the window
// (LerTela and the period), what the run derives from it before the first
// writer (prepararExecucao, the one preparation the driver, the tests and
// the benchmark share), and what the writer that is running keeps.
struct RunVariables {
    // --- Read from the window at the start of a run ------------------------
    QString wCaminho;          // output folder, trimmed, ending with a separator
    QString wEmpresa;          // entity code as typed
    // The court unit code as typed (the files are named after it exactly so)
    // and the same code as a number, for the queries (0 when it is none:
    // the driver stops such a run before anything reads it).
    QString wUnidadeGestora;
    int unidadeGestora = 0;
    bool wConsolidado = false; // "Exportar Dados Consolidados": no entity filter
    bool wApenasValidos = false;
    bool wDiario = false;      // daily mode

    // The period: its first and last day (both the chosen day in daily
    // mode; invalid when the window gives none) and the index of the period
    // list (0 "01 - PLOA", 1 "01 - Orçamento", 2..13 the months, -1 when
    // nothing is selected, as in daily mode).
    QDate dataInicial;
    QDate dataFinal;
    int wIndicePeriodo = -1;

    QString wExercicio;        // the exercise, four characters, set when the window opens

    // --- Derived by the run (prepararExecucao) ------------------------------
    QString wListaEmpresas;            // "1,2,5": the court unit's entities
    std::vector<int> empresas;         // the same codes as numbers
    QString wPrefixo;                  // court unit code + period code
    QString wCaminhoPrefixo;           // wCaminho + wPrefixo
    QString wComplemento = QStringLiteral("000000");
    // Looked up by the driver before the first writer.
    QString wFormatoEmpenho = QStringLiteral("P");
    bool wEntidadeOutroTipo = false;
    bool wIgnorarV004 = false;

    // --- Flags of a run -----------------------------------------------------
    bool wCancelar = false;
    bool wGerouDados = false;
    bool wGerouErros = false;

    // --- Kept by the writer that is running ---------------------------------
    QString wArquivoAtual;     // full path of the file being written
    QString wNomeArquivo;      // name chosen by a writer with a draft-budget variant
    int wItemStatus = -1;      // status-list row of the file being written

    // The court unit as typed and as a number.
    void setUnidadeGestora(const QString& typed);
    // The period as the window gives it: its days and the list's index.
    void setPeriodo(const QDate& inicial, const QDate& final_, int indicePeriodo);
    // The month of the period's first day, two digits ("" when no period
    // was set).
    QString mesInicial() const;
    // "mmyyyy" of the period's last day ("" when no period was set).
    QString mesAno() const;
    // Clears the three flags of a run (the driver does it at every start).
    void clearRunFlags();
    // What the run derives before the first writer from what was read: the
    // court unit's entities (wListaEmpresas and `empresas`), wComplemento,
    // wPrefixo (court unit code + period code) and wCaminhoPrefixo.
    // `ploaUsesMonthYear` is the layout's switch for the draft-budget
    // period code.
    void prepararExecucao(const std::vector<int>& entidades, bool ploaUsesMonthYear);
};

// True when the period's first day is in January (a January month, the
// draft budget, the budget or a day of January).
bool startsInJanuary(const RunVariables& run);

// The run variables of a layout year (2020 to 2026; any other year has its
// own set too, which nothing uses).
RunVariables& runVariables(int year);

// The period code of the output file names: ddmmyyyy of the day in daily
// mode; for the draft budget (period index 0) yyyy of the exercise, or
// mmyyyy of the period's last day where the layout says so (2020); mmyyyy of
// the period's last day for the budget and the months.
QString codigoPeriodo(bool diario, int indicePeriodo, const QDate& dataFinal,
                      bool ploaUsesMonthYear);
