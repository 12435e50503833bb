#pragma once

#include "platform/services/MessageService.h"

#include <QString>
#include <exception>
#include <optional>
#include <vector>

class DbError;

// One message box of the global error handler.
struct ErrorNotice {
    QString title;
    QString text;
    MsgIcon icon = MsgIcon::Information;

    bool operator==(const ErrorNotice&) const = default;
};

// What the handler does once its messages are shown.
enum class ErrorFollowUp {
    None,
    // Close the host connection and open it again.
    Reconnect,
    // The same, after telling the user which server and database it points to.
    ReconnectShowingConnection,
};

// The handler's answer to one failure: the messages to show, in order (none
// for a silent failure), and what to do afterwards.
struct ErrorReport {
    std::vector<ErrorNotice> notices;
    ErrorFollowUp followUp = ErrorFollowUp::None;

    bool silent() const { return notices.empty() && followUp == ErrorFollowUp::None; }
};

// Who the database-corruption message tells the user to contact. The maker's
// name and the support e-mail are installation settings (section [Support],
// keys Maker and Email, of the program's settings file); without an e-mail
// the message leaves its "ou email" line out.
struct SupportContact {
    QString maker = QStringLiteral("Vadrimo");
    QString email;

    static SupportContact load();
};

// Turns a failure that no screen handled into Portuguese messages for the
// user, without showing anything itself: the presenter (AppException.h)
// shows what this returns.
//
// Engine errors (DbError) are picked by the engine's codes, anywhere in the
// error vector; errors of the dataset layer by the platform's fixed English
// texts; conversion errors get their own message; an Abort is silent.
namespace ErrorCatalogue {

ErrorReport classify(std::exception_ptr failure, const SupportContact& contact = SupportContact::load());

// An engine error: a lost connection, the engine-code table, structure codes,
// then the dataset texts; an unknown code shows the engine's own text.
ErrorReport classifyEngineError(const DbError& error, const SupportContact& contact);

// The engine-code table: the message for one code, or nothing for a code the
// table does not list. `engineMessage` is appended where the table says so.
std::optional<QString> engineCodeMessage(long code, const QString& engineMessage,
                                         const SupportContact& contact);

// The first entry of the engine-code table found in the error's whole code
// vector, in vector order.
std::optional<QString> engineMessageFor(const DbError& error, const SupportContact& contact);

// The dataset texts. With `accessLayer` (an error of the database layer) the
// vendor-library check comes first and a lost connection reconnects without
// showing the connection; an unmatched text is shown as it is, an empty one
// not at all.
ErrorReport classifyDatasetMessage(const QString& message, bool accessLayer);

// Any other failure: structure errors named by the engine's words, a lost
// connection, else the generic "O seguinte erro ocorreu..." message.
ErrorReport classifyOtherMessage(const QString& message);

ErrorReport conversionMessage(const QString& message);

// "<value> is not a valid value for field '<field>'. The allowed range is
// <min> to <max>": the four parts, trimmed; nothing when the text does not
// have that shape.
struct RangeParts {
    QString value;
    QString field;
    QString minimum;
    QString maximum;
};
std::optional<RangeParts> parseRangeMessage(const QString& message);

// "<dataset>: Field '<field>' ...": the dataset's and the field's names.
struct FieldParts {
    QString dataset;
    QString field;
};
FieldParts parseFieldMessage(const QString& message);

} // namespace ErrorCatalogue
