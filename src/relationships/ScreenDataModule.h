#pragma once

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSetProvider.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class Connection;

// How a screen's save reports and what it does around the apply.
struct SaveOptions {
    // Shown (information box) after a save that committed; none when empty.
    QString successMessage;
    // First line of the message after a save that wrote nothing; an
    // exception during the save is then explained under it and goes no
    // further. Empty: rows refused are still reported (under "Erro ao
    // salvar!!!"), and an exception goes on to the global handler.
    QString failureMessage;
    // How the message names a refused row ("Lei 12/2024").
    std::function<QString(const RecordView& row)> describeRow;
    // Work done in the save's transaction before and after the apply (the
    // entity screen's lock dates); a failure in either rolls everything back.
    std::function<void()> beforeApply;
    std::function<void()> afterApply;
    // Read the table again from the database after a committed save.
    bool reopenAfterSave = false;
    // The button that gives up the changes kept on the screen after a save
    // that wrote nothing, as the message names it ("Cancelar" on a
    // register's window).
    QString giveUpButton = QStringLiteral("Voltar");
};

enum class SaveOutcome {
    Saved,  // committed; the change log is merged
    Failed, // nothing written; the change log is as it was
};

// The data-module half of a screen: the queries, providers and client
// datasets and the logic, on the host connection, with no widget. Its window
// binds data sources to its client datasets and calls its routines.
//
// The save of every screen is salvar(): the row being edited is posted, one
// transaction of the save's own (SaveTransaction) takes the whole change log
// in one apply that tries every row, and it commits only when no row was
// refused. A refused row rolls everything back, leaves the change log as it
// was (nothing is reverted, so the user can mend the rows and save again),
// opens again the row that was being typed, with what was typed, and the
// message names every refused row with the reason; the success
// message is never shown after a failure.
class ScreenDataModule : public QObject {
    Q_OBJECT
public:
    explicit ScreenDataModule(Connection& connection, QObject* parent = nullptr);

    Connection& conexao() const { return m_conn; }

    SaveOutcome salvar(ClientDataSet& dataSet, const SaveOptions& options);
    // The same save for a screen that writes its rows with statements of
    // its own (a table read through a union, or rows written by a key other
    // than the table's): `gravaLinha` writes one row (its values in the
    // table's field order) with bound parameters, every row in the save's
    // one transaction. A row the database refuses rolls everything back and
    // is named in the message; the table and its change log stay as they
    // were. After a commit the change log is merged.
    SaveOutcome salvarLinhas(ClientDataSet& dataSet, const std::vector<std::vector<DbValue>>& linhas,
                             const std::function<void(const RecordView&)>& gravaLinha, const SaveOptions& options);
    // The rows of the change log that were edited, as salvarLinhas takes them.
    static std::vector<std::vector<DbValue>> linhasAlteradas(ClientDataSet& dataSet);
    // Leaves the row being edited and discards every pending change.
    static void cancelar(ClientDataSet& dataSet);
    // The post-error event of an edited table: the save-error interpreter
    // explains the failure, and the post ends there (silently).
    static void instalaEventosDeErro(ClientDataSet& dataSet);

    // Closes, opens and goes to the first row.
    static void reabre(ClientDataSet& dataSet);

    // The entity number an item of an entity selector ("105 - FUNDO",
    // "00 - CONSOLIDADO") begins with, every digit of it; -1 when none.
    static int entidadeDoItem(const QString& item);

private:
    // The save's frame: its transaction, the work of `aplica` (the rows it
    // reports refused roll everything back), the messages.
    SaveOutcome salvarCom(ClientDataSet& dataSet, const SaveOptions& options,
                          const std::function<ApplyResult()>& aplica);

    Connection& m_conn;
};

// One host table a screen edits: the query, its provider and the client
// dataset the window's data source shows. Edits stay in the client dataset's
// change log until the save applies them. The looks of its fields (caption,
// read-only, edit mask) are set again at every opening, since the fields
// come from the query's columns.
class ScreenTable {
public:
    // Every member after the label has a default, so a look lists only the
    // members it sets ({field, label} or {field, label, readOnly}).
    struct FieldLook {
        QString field;
        QString label;
        bool readOnly = false;
        QString editMask{}; // in the field definitions' notation ("000000\\/00;1;_")
        // Characters kept of a text (0: the column's width), for a column
        // the writers read narrower than the database holds it.
        int maxSize = 0;
        // The range a number typed into the field must fall in.
        std::optional<Decimal> minValue{};
        std::optional<Decimal> maxValue{};
    };

    ScreenTable(Connection& connection, const QString& name, const QString& sql, UpdateMode mode);
    ScreenTable(const ScreenTable&) = delete;
    ScreenTable& operator=(const ScreenTable&) = delete;

    DataSetProvider provider;
    ClientDataSet dataSet;

    void setFieldLooks(QList<FieldLook> looks);

private:
    QList<FieldLook> m_looks;
};

// Why the database refused a row, for the user.
QString descreveRecusa(const ReconcileError& error);

// The message after a save whose apply refused rows.
QString mensagemLinhasRecusadas(const QString& firstLine, ClientDataSet& dataSet, const ApplyResult& result,
                                const std::function<QString(const RecordView&)>& describeRow,
                                const QString& giveUpButton = QStringLiteral("Voltar"));
