#pragma once

#include "generation/ComandoTela.h"
#include "generation/GeneratorDataModule.h"
#include "generation/GeneratorDialogs.h"
#include "generation/GeneratorView.h"
#include "generation/TTela.h"
#include "generation/TelaControl.h"

#include "platform/text/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <set>

class Connection;

// Where a generator finds what the host suite's configuration gives it.
struct GeneratorContext {
    Connection* host = nullptr;
    QString dataFolder;     // the exercise's data folder (TCEPBPARAM.INI)
    QString tablesFolder;   // the court's code tables
    QString programFolder;  // the error grid's layout file is kept here
    QString exeName;        // the program's file name in capitals, without ".EXE"
    // The exercise of the client row as the shared data module opened it;
    // empty: read from CADCLI when the window is shown.
    QString exercicio;
    // The accounting-plan rules object of the exercise (GeneratorDataModule::planRules).
    std::shared_ptr<IPCASP> pcasp;
    // The exercise the suite's configuration chose (ZOBE.INI "ano"), whose
    // database was opened; empty: none to compare with.
    QString exercicioEscolhido = {};
};

// The refusal of a run on a database whose exercise (`daBase`, the client
// row's) is not the one the configuration chose (`escolhido`, ZOBE.INI
// "ano"): the message, or empty when they agree or none was chosen.
QString exercicioDivergente(const QString& daBase, const QString& escolhido);

// The logic of a layout year's generator window: period and presets, entity
// and court unit, parameters, the run (_Gerar) with its checks, daily
// verifications and after-run updates. It reaches the window only through
// its control record `Tela` and the control commands; the writers' side of
// the data module (run variables, error log, status list, services) is the
// GeneratorDataModule it drives.
class GeneratorDriver : public GeneratorView {
public:
    GeneratorDriver(GeneratorDataModule& dm, GeneratorContext context, GeneratorDialogs& dialogs);
    ~GeneratorDriver() override;
    GeneratorDriver(const GeneratorDriver&) = delete;
    GeneratorDriver& operator=(const GeneratorDriver&) = delete;

    GeneratorDataModule& dm() { return m_dm; }
    const LayoutTable& layout() const { return m_dm.layout(); }
    RunVariables& vars() { return m_dm.vars(); }
    const GeneratorContext& context() const { return m_ctx; }

    // The control record, filled by the window, and the commands over it.
    TTela Tela;
    const ComandoTela& cmd() const { return m_cmd; }
    // The verification window's memo (Verifica.Memo1).
    MemoLines& verificaMemo() { return m_memo; }

    // Called by the window around a run: true while a run is on. The window
    // disables its inputs and refuses to close meanwhile.
    std::function<void(bool)> emExecucao;
    bool running() const { return m_running; }
    // The user leaves the program during a run: it stops after the file
    // under way, as with "Cancelar", without the cancel message (the
    // program closes once the run has returned).
    void cancelarParaSair();

    // --- Window start and end -------------------------------------------
    void _Show();
    void _SalvarParametros();
    // The error grid's layout file beside the program.
    QString arquivoLayoutGrade() const;

    // --- Period and file boxes -------------------------------------------
    void _CboMesChange(const QString& MesCompleto);
    void _ChDiario(const QString& DataCompleta);
    // The date edit changed while daily mode is ticked.
    void DataChange(const QString& DataCompleta);
    // 0: count of ticked boxes; 1: tick all; 2: untick all (1 and 2 give 0).
    int _CHECKBOX(int OP);
    void _Marcar_todos();
    std::set<int> caixasMarcadas() const;

    // --- Entity -------------------------------------------------------
    void _EmpresaExit(const QString& Empresa);
    void _Procurar_Entidade();

    // --- The run ------------------------------------------------------
    void _Gerar();
    void LerTela();
    void FecharSelecao();
    void ProcessarMensagens();
    // The verifications: of a month's totals against the ledger (V001 to
    // V003) when `Diario` is false, of a day's payment sources and bank
    // reconciliation (V004, V006) when it is true; true when something was
    // found or the checks failed. `Mes` is the period's month as two digits.
    bool VerificarConsistencia(const QString& Mes, const QDate& DataFinal, bool Diario,
                               const QString& Empresa);
    // After a monthly run: sent marks of the period's last day cleared for
    // the commitments and liquidations files, the entity locked.
    void AtualizarEnvio(const std::set<int>& marcadas);
    // "AGUARDE", "VERIFICA", "LIBERA_A", "LIBERA_V".
    void _Create(const QString& OP);

    // GeneratorView: what the writers' services show.
    void setStatusLabel(const QString& text) override;
    void progressChanged(Bar bar, int done, int total) override;
    void statusRowAdded(int row) override;

private:
    void aplicarCaixas(const std::set<int>& caixas);
    void definirPeriodoMes(const QString& mm, int indice);
    void definirPeriodoDia(const QString& texto);
    void revelarGradeErros();
    bool checarTabelasCodigo(bool mensagemCurta);
    bool checarRelacionamentos();
    bool checarPagamentosSemRateio();
    bool checarUnidade();
    // Which exercise the open database is of and which one was chosen, when
    // they differ; empty when they agree.
    QString exercicioDivergente() const;
    void etapasFinais();
    void mostrarMensagemFinal(bool cancelada);
    // After the run's message: the run's errors that the error log's file
    // could not take, where they are and what the file holds.
    void avisarLogNaoGravado();
    bool verificarTotaisDoMes(const QString& Mes, const QString& Empresa, int Exercicio);
    Decimal totalDoMes(const char* sql, const QString& Mes, const QString& Empresa, int Exercicio);
    bool verificarV004(const QString& Mes, const QString& Empresa);
    bool verificarV006(const QDate& DataFinal, const QString& Empresa);
    bool verificarSemData(std::optional<int> Empresa);
    bool verificarForaDoExercicio(int Exercicio, std::optional<int> Empresa);
    // The movements no run sends under `titulo`, each on its line, closed by
    // a row of asterisks; false (nothing shown) when there are none.
    bool nomearMovimentos(const QString& titulo, const QStringList& achados);

    GeneratorDataModule& m_dm;
    GeneratorContext m_ctx;
    GeneratorDialogs& m_dialogs;
    ComandoTela m_cmd;
    MemoLines m_memo;
    bool m_running = false;
    bool m_cancelarCalado = false; // the cancel is the program's end: no message
    bool m_escritoresConcluidos = false;   // every ticked file's writer ran to its end
    bool m_aguardeAberto = false;
    QMetaObject::Connection m_logConnection;
};
