/*
 * Carries a screen's edits from its client dataset to the database in one transaction and turns
 * refusals into readable messages. salvar and salvarLinhas differ in how rows are written; both
 * hand that step to salvarCom, which posts the open row, starts the transaction, runs the hooks
 * around the write, and commits or rolls back. Refused rows come back as ReconcileError entries,
 * which mensagemLinhasRecusadas lists with the reasons from descreveRecusa. ScreenTable joins a
 * provider to its dataset and installs the post-error handler.
 */
#include "relationships/ScreenDataModule.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/services/Errors.h"
#include "platform/services/MessageService.h"
#include "relationships/SaveTransaction.h"
#include "shell/ErrorCatalogue.h"
#include "shell/SaveErrorInterpreter.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace {

const QString CR = QStringLiteral("\r");
constexpr long UserException = 335544517; // isc_except: an exception raised by a trigger or procedure
constexpr int MaxRowsListed = 15;

// One refusal can carry several engine codes; a single match is enough.
bool hasAny(const ReconcileError& e, std::initializer_list<long> codes)
{
    return std::any_of(e.engineCodes.begin(), e.engineCodes.end(),
                       [&](long c) { return std::find(codes.begin(), codes.end(), c) != codes.end(); });
}

// The engine's text without its continuation marks, one line per part.
QStringList engineLines(const QString& text)
{
    QStringList lines;
    for (QString line : text.split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(u'-'))
            line.remove(0, 1);
        // Trimmed a second time because blanks may follow the removed dash: "- Key" becomes "Key".
        line = line.trimmed();
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

// What a trigger's exception says: the lines after the exception's number
// and name, without the place it was raised.
QString userExceptionText(const QString& text)
{
    // For the lines "exception 12", "-E_CLOSED", "-Year is closed", "-At trigger X", the first
    // goes by its prefix, the second for having no blank, the last by its "At ", and "Year is
    // closed" is returned. A second line that contains a blank is taken as part of the message and
    // kept.
    QStringList lines = engineLines(text);
    QStringList said;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& l = lines.at(i);
        if (i == 0 && l.startsWith(QStringLiteral("exception"), Qt::CaseInsensitive))
            continue;
        if (i == 1 && !l.contains(u' '))
            continue; // the exception's name
        if (l.startsWith(QStringLiteral("At "), Qt::CaseInsensitive))
            continue;
        said << l;
    }
    return said.join(u' ');
}

QString describe(ClientDataSet& ds, const ReconcileError& e, const std::function<QString(const RecordView&)>& describeRow)
{
    // The callback reads the values by field, so it runs only when there is one value per field
    // definition. If it throws, the fallback below names the row instead, and the refusal is still
    // reported.
    if (describeRow && e.values.size() == ds.fieldDefs().size()) {
        try {
            return describeRow(RecordView(&ds, &e.values));
        } catch (...) {
        }
    }
    // Without a description: the first values of the row.
    QStringList parts;
    // Nulls are skipped until two parts are found: the values null, 7, "Lei ", 3 give "Linha 7 -
    // Lei".
    for (size_t i = 0; i < e.values.size() && parts.size() < 2; ++i)
        if (!e.values[i].isNull())
            parts << e.values[i].asString().trimmed();
    return QStringLiteral("Linha ") + parts.join(QStringLiteral(" - "));
}

QString reasonOfException(std::exception_ptr failure)
{
    const ErrorReport report = ErrorCatalogue::classify(failure);
    QStringList texts;
    for (const ErrorNotice& n : report.notices)
        texts << n.text;
    return texts.join(CR);
}

} // namespace

QString descreveRecusa(const ReconcileError& e)
{
    // The tests run in order and the first match wins. A trigger's own text comes first because it
    // is more specific than the fixed sentences; when nothing remains of it, the other codes are
    // tried.
    if (hasAny(e, {UserException})) {
        const QString said = userExceptionText(e.message);
        if (!said.isEmpty())
            return said;
    }
    if (hasAny(e, {DbCode::ForeignKey}))
        return QStringLiteral("existem registros que dependem deste, ou ele se refere a um registro que não existe");
    if (hasAny(e, {DbCode::UniqueKeyViolation, DbCode::NoDup}))
        return QStringLiteral("já existe um registro com esta chave");
    if (hasAny(e, {DbCode::StringTruncation}))
        return QStringLiteral("o texto é maior do que a coluna da base de dados admite");
    if (hasAny(e, {DbCode::NotValid}))
        return QStringLiteral("um campo obrigatório está vazio ou o valor não é aceito pela base de dados");
    if (hasAny(e, {DbCode::Deadlock, DbCode::LockConflict, DbCode::UpdateConflict}))
        return QStringLiteral("o registro está sendo alterado por outro usuário; tente novamente em instantes");
    // This refusal carries no engine code, so it can be recognised only by comparing its message
    // with the one recordChanged() builds.
    if (e.engineCodes.empty() && e.message == DataSetError::recordChanged().message())
        return QStringLiteral("o registro foi alterado ou excluído por outro usuário depois de lido; feche e abra "
                              "a tela para ver os dados atuais");
    const QStringList lines = engineLines(e.message);
    return QStringLiteral("erro da base de dados: ") + lines.join(QStringLiteral(" - "));
}

QString mensagemLinhasRecusadas(const QString& firstLine, ClientDataSet& ds, const ApplyResult& result,
                                const std::function<QString(const RecordView&)>& describeRow,
                                const QString& giveUpButton)
{
    QString text = (firstLine.isEmpty() ? QStringLiteral("Erro ao salvar!!!") : firstLine) + CR + CR
        + QStringLiteral("Nenhuma alteração foi gravada: a base de dados recusou ")
        + (result.errors.size() == 1 ? QStringLiteral("a linha abaixo.")
                                     : QStringLiteral("as %1 linhas abaixo.").arg(result.errors.size()));
    int listed = 0;
    for (const ReconcileError& e : result.errors) {
        // With 18 refused rows, 15 are listed and the text ends the list with "... e mais 3.";
        // with exactly 15 the loop finishes without that line.
        if (listed == MaxRowsListed) {
            text += CR + QStringLiteral("... e mais %1.").arg(result.errors.size() - MaxRowsListed);
            break;
        }
        text += CR + QStringLiteral("- ") + describe(ds, e, describeRow) + QStringLiteral(": ") + descreveRecusa(e);
        ++listed;
    }
    text += CR + CR
        + QStringLiteral("As alterações continuam na tela: corrija-as e salve novamente, ou use \"%1\" para "
                         "desistir delas.")
              .arg(giveUpButton);
    return text;
}

// The dataset keeps a pointer to the provider member and the after-open handler captures this, so
// the object must stay at one address, which is why copying is deleted. m_looks is read when the
// handler runs, so looks set after construction are still applied at the next opening.
ScreenTable::ScreenTable(Connection& connection, const QString& name, const QString& sql, UpdateMode mode)
    : provider(connection, sql), dataSet(name)
{
    provider.setUpdateMode(mode);
    dataSet.setProvider(&provider);
    ScreenDataModule::instalaEventosDeErro(dataSet);
    dataSet.setAfterOpen([this](ClientDataSet& ds) {
        for (const FieldLook& l : m_looks) {
            // A look may name a column the query does not return; it is skipped.
            if (!ds.hasField(l.field))
                continue;
            FieldDef& d = ds.fieldDef(l.field);
            if (!l.label.isEmpty())
                d.displayLabel = l.label;
            d.readOnly = l.readOnly;
            d.editMask = l.editMask;
            // The limit only narrows: with maxSize 50, a size of 60 becomes 50, a size of 40
            // stays, and a size of 0 becomes 50.
            if (l.maxSize > 0 && (d.size == 0 || d.size > l.maxSize))
                d.size = l.maxSize;
            // An absent bound leaves the field's own, whereas readOnly and editMask above are
            // overwritten by each look.
            if (l.minValue)
                d.minValue = l.minValue;
            if (l.maxValue)
                d.maxValue = l.maxValue;
        }
    });
}

void ScreenTable::setFieldLooks(QList<FieldLook> looks)
{
    m_looks = std::move(looks);
}

ScreenDataModule::ScreenDataModule(Connection& connection, QObject* parent) : QObject(parent), m_conn(connection) {}

SaveOutcome ScreenDataModule::salvar(ClientDataSet& ds, const SaveOptions& o)
{
    // The count is taken inside the callback, after salvarCom has posted the open row, so that row
    // is included. The -1 sets no limit on errors, so every row is tried and all refusals reach
    // the message. With no changes an empty result is returned, and the hooks and the commit still
    // run.
    return salvarCom(ds, o, [&ds] { return ds.changeCount() > 0 ? ds.applyUpdates(-1) : ApplyResult(); });
}

SaveOutcome ScreenDataModule::salvarLinhas(ClientDataSet& ds, const std::vector<std::vector<DbValue>>& linhas,
                                           const std::function<void(const RecordView&)>& gravaLinha,
                                           const SaveOptions& o)
{
    // Only a DbError becomes a refused row here; other exceptions reach salvarCom's handlers.
    // Because the loop stops at the first refusal, the message names one row at most.
    return salvarCom(ds, o, [&] {
        ApplyResult result;
        for (const std::vector<DbValue>& linha : linhas) {
            try {
                gravaLinha(RecordView(&ds, &linha));
            } catch (const DbError& e) {
                // The first refused row ends the save: nothing of it stays.
                result.errorCount = 1;
                result.errors.push_back({UpdateStatus::Modified, linha, e.message(), e.codes(), nullptr});
                break;
            }
        }
        return result;
    });
}

SaveOutcome ScreenDataModule::salvarCom(ClientDataSet& ds, const SaveOptions& o,
                                        const std::function<ApplyResult()>& aplica)
{
    // The row being typed is posted for the apply; when the save does not go
    // through, it is opened again with what was typed, so the user corrects
    // it in place instead of typing it all again.
    const bool digitando = ds.isActive() && ds.isEditing();
    // Does nothing if the user was not typing, or if the post itself failed and the row is still
    // open. The dataset must also have a row to edit.
    const auto reabreLinha = [&ds, digitando] {
        if (digitando && ds.isActive() && !ds.isEditing() && !ds.isEmpty())
            ds.edit();
    };
    try {
        if (digitando)
            ds.post();
        // Started after the post, so a row that fails to post never opens a transaction.
        SaveTransaction transaction(m_conn);
        if (o.beforeApply)
            o.beforeApply();
        const ApplyResult result = aplica();
        if (!result.ok()) {
            // Rolled back explicitly rather than by the destructor, so the transaction is not held
            // open while the message box waits for the user.
            transaction.rollback();
            reabreLinha();
            messages().show({QString(), mensagemLinhasRecusadas(o.failureMessage, ds, result, o.describeRow, o.giveUpButton),
                             MsgIcon::Error, BtnOk, BtnOk});
            return SaveOutcome::Failed;
        }
        // If this throws, unwinding destroys the transaction, which rolls back the rows already
        // applied before a handler below runs.
        if (o.afterApply)
            o.afterApply();
        transaction.commit();
        // Merged only after the commit: if the commit throws, the changes are still pending and
        // can be saved again.
        if (ds.isActive())
            ds.mergeChangeLog();
    } catch (const Abort&) {
        // Whoever stopped the save has told the user why.
        reabreLinha();
        return SaveOutcome::Failed;
    } catch (...) {
        reabreLinha();
        // With no failure message the exception goes on to the caller, after the rollback and with
        // the row open again.
        if (o.failureMessage.isEmpty())
            throw;
        messages().show({QString(),
                         o.failureMessage + CR + CR + QStringLiteral("Nenhuma alteração foi gravada.") + CR
                             + reasonOfException(std::current_exception()),
                         MsgIcon::Error, BtnOk, BtnOk});
        return SaveOutcome::Failed;
    }
    // Outside the try, since the save is committed by now: an error while reopening must not be
    // reported as nothing written.
    if (o.reopenAfterSave)
        reabre(ds);
    if (!o.successMessage.isEmpty())
        messages().show({QString(), o.successMessage, MsgIcon::Information, BtnOk, BtnOk});
    return SaveOutcome::Saved;
}

std::vector<std::vector<DbValue>> ScreenDataModule::linhasAlteradas(ClientDataSet& ds)
{
    std::vector<std::vector<DbValue>> linhas;
    if (!ds.isActive())
        return linhas;
    // The row being typed enters the change log only once posted.
    if (ds.isEditing())
        ds.post();
    // Inserted and deleted rows are left out.
    for (const ChangeEntry& c : ds.changes())
        if (c.status == UpdateStatus::Modified)
            linhas.push_back(c.values);
    return linhas;
}

int ScreenDataModule::entidadeDoItem(const QString& item)
{
    static const QRegularExpression codigo(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch m = codigo.match(item);
    bool ok = false;
    // "105 - FUNDO" gives 105 and "00 - CONSOLIDADO" gives 0, which is a valid number and not a
    // failure. Digits too large for an int make toInt clear ok, so they give -1 like an item with
    // no leading number.
    const int numero = m.hasMatch() ? m.captured(1).toInt(&ok) : -1;
    return ok ? numero : -1;
}

void ScreenDataModule::cancelar(ClientDataSet& ds)
{
    if (!ds.isActive())
        return;
    // The open row is left first, so that cancelUpdates deals only with posted changes.
    if (ds.isEditing())
        ds.cancel();
    if (ds.changeCount() > 0)
        ds.cancelUpdates();
}

void ScreenDataModule::instalaEventosDeErro(ClientDataSet& ds)
{
    ds.setOnPostError([](ClientDataSet&, const std::exception& e) {
        // An AppError holds its text as a QString; for other exceptions what() is read as UTF-8.
        const auto* app = dynamic_cast<const AppError*>(&e);
        TrataErroGravacao(app ? app->message() : QString::fromUtf8(e.what()));
        return ClientDataSet::PostErrorAction::Abort;
    });
}

void ScreenDataModule::reabre(ClientDataSet& ds)
{
    ds.close();
    ds.open();
    ds.first();
}
