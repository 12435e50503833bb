#pragma once

#include "generation/ErrorLog.h"
#include "generation/GeneratorView.h"
#include "generation/RunLedger.h"
#include "generation/RunVariables.h"
#include "generation/StatusList.h"
#include "generation/layouts/LayoutTable.h"
#include "platform/services/Errors.h"

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

class Connection;
class IPCASP;

// The silent end of a run that the user cancelled ("Cancelar"): raised by
// VerificarCancelamento after a file is complete; the driver catches it and
// shows "Operação Cancelada pelo Usuário!".
class CancelledByUser : public Abort {
public:
    const char* what() const noexcept override { return "Cancelled by the user"; }
};

// The end of a run that the program was asked to end (SIGTERM and the
// like) while it ran: raised at the next record or file, so the file being
// written is left as a failure (its temporary file removed, an older file
// of its name untouched); the driver shows nothing and skips the after-run
// updates, and the program ends.
class TerminationRequested : public Abort {
public:
    const char* what() const noexcept override { return "Program termination requested"; }
};

// A progress bar's state: parts done of a total.
struct ProgressBarState {
    int total = 0;
    int done = 0;
};

// The core of a layout year's generator data module: the run variables of
// its year, the error log, the status list, the progress bars and the
// services every file writer calls. It needs no window: the generator
// window binds to it through GeneratorView and the two models.
//
// The services keep the names the writers have always called them by.
class GeneratorDataModule {
public:
    enum class RunOutcome { Finished, Cancelled };

    GeneratorDataModule(const LayoutTable& layout, Connection& host);
    virtual ~GeneratorDataModule();
    GeneratorDataModule(const GeneratorDataModule&) = delete;
    GeneratorDataModule& operator=(const GeneratorDataModule&) = delete;

    const LayoutTable& layout() const { return m_layout; }
    int year() const { return m_layout.year; }
    RunVariables& vars() { return m_vars; }
    const RunVariables& vars() const { return m_vars; }
    Connection& host() { return m_host; }
    ErrorLog& errorLog() { return m_errorLog; }
    StatusList& statusList() { return m_statusList; }
    ProgressBarState& gParte() { return m_gParte; }
    ProgressBarState& gTodos() { return m_gTodos; }

    void setView(GeneratorView* view) { m_view = view ? view : &GeneratorView::headless(); }
    GeneratorView& view() { return *m_view; }

    // The exercise's data folder: LOG_ERROS.XML is kept there.
    void setDataFolder(const QString& folder);
    const QString& dataFolder() const { return m_dataFolder; }
    // The folder of the court's code tables (ZUDAZ_*.XML), which some
    // writers load; it ends with a separator.
    void setCodeTablesFolder(const QString& folder);
    const QString& codeTablesFolder() const { return m_codeTablesFolder; }
    // The accounting-plan rules object of the exercise's state (the shared
    // data module's), which writes the per-account-detail keys of the
    // accounting-entries file; nullptr when none was given.
    void setPlanRules(std::shared_ptr<IPCASP> rules) { m_planRules = std::move(rules); }
    IPCASP* planRules() const { return m_planRules.get(); }

    // --- Services to the writers ------------------------------------

    // The court unit code of an entity, zero-filled to six: from the entity
    // table (read once per data module), else the court unit of the run.
    QString CodigoUnidadeGestora(qint64 empresa);
    // The entity of the register that names no court unit (CODAUDESP NULL or
    // zero) whose code CodigoUnidadeGestora gave out as "000000" since the
    // last call, if any: the frame refuses the record it went into (a run
    // that reads other entities' movements, as the consolidated export
    // does, meets such an entity outside the run's own).
    std::optional<qint64> takeEntidadeSemUnidadeGestora();
    // The run's entities whose row in the entities' register names no court
    // unit: their records would carry unit "000000", so each file of the run
    // is refused while one is left (read afresh: the user may relate it
    // between two runs).
    std::vector<int> entidadesSemUnidadeGestora();
    // A commitment number in the court's form for the client's number format.
    static QString FormatarNumeroEmpenho(const QString& numero, const QString& formato);
    // Whether a source-of-funds group and complementary code go together. A
    // text that is not a whole number makes the pair invalid.
    static bool ValidarFonteCO(const QString& fonte, const QString& co);
    static QString ZerosEsquerda(int tamanho, const QString& texto);
    // Lines of a text file (CR LF, CR or LF end a line; a last line without
    // one counts). A file that cannot be read raises AppError.
    static int QuantasLin(const QString& nomeArquivo);
    static int Retorna_ultimo_dia_mes(unsigned mes, unsigned ano);

    // Per-file bar: "INICIAL" sets its total (the rows the writer expects;
    // 0 when it cannot tell) and empties it; any other word advances it.
    void ProgressoArquivo(const QString& acao, int total = 0);
    // Run bar: "INICIAL" sets its total and empties it; any other word
    // advances it.
    void ProgressoGeral(const QString& acao, int total = 0);
    // Incrementar: one part more. Otherwise parts done := completas (-1: the
    // total) unless -99, then total := total unless -99.
    void AjustarBarra(GeneratorView::Bar barra, int completas, bool incrementar, int total);
    void AtualizarTela();
    void ProcessarMensagens();
    // Raises CancelledByUser when the user asked to cancel.
    void VerificarCancelamento();
    // Kept for the driver's call after a run; no archive is made.
    void CompactarArquivos(const QString& nomeZip);

    // Status row of a file: "2" adds it, "3" marks it without data, "1"
    // fills in lines, date, size and path (or marks it without data when the
    // file has no line), "0" fills them in when there are lines, marks the
    // row "Dados incorretos" and deletes the file. The file is
    // wCaminho + nomeArquivo.
    void AtualizarStatusArquivo(const QString& nomeArquivo, const QString& status);
    // Adds a row to the error log unless its (tipo, id) is already there.
    void RegistrarErro(int seq, const QString& tipo, const QString& id, const QString& erro,
                       const QString& solucao);
    // The same for a record refused and not written, with its movement's
    // amount (ErrorLogRow::valor; never written to LOG_ERROS.XML);
    // `semSinal`: a record its file writes without sign (ErrorLogRow::semSinal).
    void RegistrarErro(int seq, const QString& tipo, const QString& id, const QString& erro,
                       const QString& solucao, const Decimal& valor, bool semSinal = false);
    // The same for a movement other files of the run may refuse too: its
    // amount named once in the run (ErrorLog::addShared); `arquivo`, the
    // file that refuses it now.
    void RegistrarErroComum(int seq, const QString& tipo, const QString& id, const QString& erro,
                            const QString& solucao, const Decimal& valor, const QStringList& movimentos,
                            const QString& arquivo);
    // A folder (ending in '/') where a file refused for its errors is copied
    // before it is deleted, for a check that adds up what it held; empty (as
    // a run for the user has it): refused files are only deleted.
    void setRefusedFilesFolder(const QString& folder) { m_refusedFilesFolder = folder; }
    const QString& refusedFilesFolder() const { return m_refusedFilesFolder; }

    // What a check that several files of a run make gives, made once in
    // the run: `compute()` the first time `key` is asked for, its result
    // after that until the next run (resetErrorLog) empties them. The key
    // names everything the result depends on (the statement and its bound
    // values), and the type T is always the same for one key.
    template <class T, class Compute>
    const T& onceInRun(const QString& key, Compute&& compute)
    {
        std::shared_ptr<void>& slot = m_onceInRun[key];
        if (!slot)
            slot = std::make_shared<T>(compute());
        return *static_cast<const T*>(slot.get());
    }

    // --- Run level -----------------------------------------------------

    // Start of a run: the error log emptied and saved empty over the last
    // run's (as any file is saved), the last run's checks (onceInRun)
    // forgotten; the run's period and court unit are kept for the printed
    // log. A log that cannot be saved raises, before
    // any file is written.
    void resetErrorLog();
    // Prints the error log ("Imprimir Erros"): the preview of every row,
    // grouped by file, or "Nenhuma informação para imprimir!" when the log
    // has none.
    void _Imprimir();
    // Calls the writers of the ticked boxes in box order (boxes without a
    // writer, or whose writer is not available, are passed over). Sets the
    // run bar's total to the number of ticked boxes. Returns Cancelled when
    // the user cancelled between two files; any other failure propagates.
    // The error log is saved in every case. The writers of every family are
    // registered on first use. A log that cannot be saved once the files
    // are written does not stop the run: logNotSaved() says why.
    RunOutcome runWriters(const std::set<int>& tickedBoxes);
    // Every file a run of the ticked boxes writes (wCaminhoPrefixo and the
    // run's period set), in box order, and the error log last: the names the
    // check before the run looks at.
    QStringList runFiles(const std::set<int>& tickedBoxes) const;
    // Why the last run's error log could not be saved when its writers
    // ended (the cause alone, in Portuguese); empty when it was.
    const QString& logNotSaved() const { return m_logNotSaved; }
    // What the run's money files did with each movement row they read
    // (RunLedger): the frame notes it, runWriters accounts for it after the
    // files.
    RunLedger& ledger() { return m_ledger; }
    const RunLedger& ledger() const { return m_ledger; }
    // The box whose writer is running (-1 outside runWriters).
    int currentBox() const { return m_currentBox; }

    // The size column of the status list: bytes / 1024 to two decimals in
    // the shortest form, then " Kb" (2048 -> "2 Kb", 1536 -> "1,5 Kb").
    static QString textoTamanho(qint64 bytes);

    // Used by the file writer: the final status of a file that was written
    // to `writtenFile` and is shown as `shownPath` (see FileWriter).
    void finishStatusRow(const QString& writtenFile, const QString& shownPath,
                         TStatusArquivo status);
    // Throttled repaint for record loops: repaints at most every so often.
    void pumpDuringRecords();
    // Raises TerminationRequested during a run when the program was asked
    // to end.
    void verificarTermino() const;

private:
    void notify(GeneratorView::Bar bar);
    // The writer a run calls for a box: none for a box without one, or
    // whose writer is not available in the layout year.
    const std::function<void(GeneratorDataModule&)>* writerOf(int box) const;

    const LayoutTable& m_layout;
    RunVariables& m_vars;
    Connection& m_host;
    GeneratorView* m_view;
    ErrorLog m_errorLog;
    bool m_logStarted = false; // a run of this window started the error log
    QString m_logNotSaved;
    QDate m_logDataInicial;
    QDate m_logDataFinal;
    QString m_logUnidadeGestora;
    StatusList m_statusList;
    ProgressBarState m_gParte;
    ProgressBarState m_gTodos;
    bool m_gestoraLoaded = false;
    QHash<qint64, QString> m_gestora;
    std::optional<qint64> m_semUnidadeGestora;
    int m_currentBox = -1;
    QElapsedTimer m_pumpTimer;
    QString m_dataFolder;
    QString m_codeTablesFolder;
    QString m_refusedFilesFolder;
    std::shared_ptr<IPCASP> m_planRules;
    std::map<QString, std::shared_ptr<void>> m_onceInRun;
    RunLedger m_ledger;
};

// The data module of a layout year, over the year's layout table; nullptr
// for a year without a layout.
std::unique_ptr<GeneratorDataModule> createGeneratorDataModule(int year, Connection& host);
