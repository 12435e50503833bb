#pragma once

#include "reports/ReportLayoutStore.h"

#include <QString>

class Connection;
class Report;

// The modal windows the layout manager opens. The manager's window gives
// real ones (input box, file dialogs, the designer); tests give scripted
// ones, so nothing ever blocks.
class ReportLayoutDialogs {
public:
    virtual ~ReportLayoutDialogs() = default;
    // An input box; false when it was cancelled. `value` comes in as the
    // starting text and goes out as the answer.
    virtual bool inputText(const QString& title, const QString& prompt, QString& value) = 0;
    // A save dialog proposing a file name; empty when cancelled.
    virtual QString saveFileName(const QString& proposedName) = 0;
    // An open dialog; empty when cancelled.
    virtual QString openFileName() = 0;
    // The designer over the report, modal; the report keeps what the user
    // concluded.
    virtual void design(Report& report) = 0;
};

// What the report-layout manager does, without its window: it keeps the
// named layouts of one report of one screen (ReportLayoutStore) and loads
// the one the user selects, designs, writes or reads into the screen's live
// report, which prints with it until the screen is closed.
//
// Every operation works on the selected row (by its key), never on another
// row of the same name. A row in another designer's format is listed but
// never loaded, designed, written to a file, copied, renamed or deleted:
// the manager says why and leaves it as it is. Messages go through the
// message service.
class ReportLayoutManager {
public:
    ReportLayoutManager(Connection& host, const QString& formulario, Report& relatorio, ReportLayoutDialogs& dialogs);

    ReportLayoutStore& store() { return m_store; }
    Report& relatorio() { return m_relatorio; }

    // Reads the list again; the selection is kept when its row is still
    // there, otherwise nothing is selected.
    void PreencheRelatorios();
    int count() const { return m_store.count(); }
    StoredLayout row(int i) const { return m_store.at(i); }

    // The selected row (-1: none). Selecting a row loads its layout into the
    // report; false when it could not be loaded (the user was told why).
    int selected() const;
    bool selecionar(int row);
    void limparSelecao() { m_selectedKey = 0; }

    // The window's buttons and menu entries.
    void Incluir();
    void Alterar();
    void Excluir();
    void Renomear();
    void Copiar();
    void SalvarEmArquivo();
    void CarregarDeArquivo();
    void Padrao();
    void Original();
    void Ok();

    // The status line of the window's preview.
    QString status() const { return m_status; }
    void setStatus(const QString& s) { m_status = s; }

private:
    // Asks a name until one that is not blank is given; false when the box
    // was cancelled (the user is told nothing was saved).
    bool pedirNome(QString& nome);
    bool protegido(const StoredLayout& s, int mensagem);
    bool outroFormato(const StoredLayout& s);
    bool carregar(const StoredLayout& s);
    // Stores a new row and selects it.
    void incluirLinha(const QString& nome, const QByteArray& layout);

    ReportLayoutStore m_store;
    Report& m_relatorio;
    ReportLayoutDialogs& m_dialogs;
    qint64 m_selectedKey = 0;
    QString m_status;
};
