#pragma once

#include <QDate>
#include <QString>
#include <vector>

// The run variables of one layout year's generator: what the driver, the
// window's handlers and the file writers share. Each layout year has its own
// set, which keeps its values between runs and between openings of the
// generator window (runVariables(year)); each run sets again what it uses.
struct RunVariables {
    // Read from the window at the start of a run.
    QString wCaminho;          // output folder, trimmed, ending with a separator
    QString wEmpresa;          // entity code as typed
    QString wUnidadeGestora;   // court unit code as typed
    bool wConsolidado = false; // "Exportar Dados Consolidados": no entity filter
    bool wApenasValidos = false;
    bool wDiario = false;      // daily mode

    // The period: quoted Firebird date literals 'dd.mm.yyyy' (both the chosen
    // day in daily mode), the same days as dates for bound parameters, and
    // the index of the period list (0 "01 - PLOA", 1 "01 - Orçamento",
    // 2..13 the months, -1 when nothing is selected, as in daily mode).
    QString wDataInicial;
    QString wDataFinal;
    QDate dataInicial;
    QDate dataFinal;
    int wIndicePeriodo = -1;
    // "mmyyyy" of the period's last day, set by the driver at every run.
    QString wMesAno;

    QString wExercicio;        // the exercise, four characters
    QString wNomeExe;          // program name without extension, in capitals

    // Set by the driver before the first writer.
    QString wListaEmpresas;            // "1,2,5": the court unit's entities
    std::vector<int> empresas;         // the same codes as numbers
    QString wPrefixo;                  // court unit code + period code
    QString wCaminhoPrefixo;           // wCaminho + wPrefixo
    QString wComplemento = QStringLiteral("000000");
    QString wFormatoEmpenho = QStringLiteral("P");
    bool wEntidadeOutroTipo = false;
    bool wIgnorarV004 = false;

    // Flags of a run.
    bool wCancelar = false;
    bool wGerouDados = false;
    bool wGerouErros = false;

    // Kept by the writer that is running.
    QString wFiltroEmpresa;
    QString wFiltroPeriodo;
    QString wArquivoAtual;     // full path of the file being written
    QString wNomeArquivo;      // name chosen by a writer with a draft-budget variant
    int wItemStatus = -1;      // status-list row of the file being written

    // The period as the driver and the writers need it: literals, dates,
    // month-year and index in one step.
    void setPeriodo(const QDate& inicial, const QDate& final_, int indicePeriodo);
    // The month of the period, taken from wDataInicial as the writers always
    // have: its fifth and sixth characters ("" when no period was set).
    QString mesInicial() const;
    // Sets wListaEmpresas and `empresas` from the court unit's entity codes.
    void setEmpresas(const std::vector<int>& codes);
    // Clears the three flags of a run (the driver does it at every start).
    void clearRunFlags();
    // What the driver sets before the first writer from the period and the
    // court unit: wMesAno, wComplemento, wPrefixo (court unit code + period
    // code) and wCaminhoPrefixo. `ploaUsesMonthYear` is the layout's switch
    // for the draft-budget period code.
    void prepararPrefixo(bool ploaUsesMonthYear);
};

// True when the period's first day is in January (a January month, the
// draft budget, the budget or a day of January).
bool startsInJanuary(const RunVariables& run);

// The run variables of a layout year (2020 to 2026; any other year has its
// own set too, which nothing uses).
RunVariables& runVariables(int year);

// A date as the quoted Firebird literal the writers paste into SQL:
// "'05.03.2026'".
QString firebirdDateLiteral(const QDate& d);

// The period code of the output file names: ddmmyyyy of the day in daily
// mode; for the draft budget (period index 0) yyyy of the exercise, or
// mmyyyy of the period's last day where the layout says so (2020); mmyyyy of
// the period's last day for the budget and the months.
QString codigoPeriodo(bool diario, int indicePeriodo, const QDate& dataFinal,
                      bool ploaUsesMonthYear);
