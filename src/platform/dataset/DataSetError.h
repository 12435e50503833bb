#pragma once

#include "platform/services/Errors.h"

#include <QString>

// A failure of the in-memory table layer. Its texts are the platform's own
// English ones, because the global error handler recognises dataset errors
// by fixed fragments of them ("Key violation", "Field 'X' must have a
// value", "Field 'X' not found", ...). Build them through the helpers below
// so that the catalogue and the raised texts never drift apart.
class DataSetError : public AppError {
public:
    using AppError::AppError;

    // "<dataset>: Field 'X' not found" (no prefix when the table has no name).
    static DataSetError fieldNotFound(const QString& field, const QString& dataSetName = QString());
    // "Field 'X' must have a value"; X is the field's display name.
    static DataSetError fieldRequired(const QString& displayName);
    static DataSetError keyViolation() { return DataSetError(QStringLiteral("Key violation")); }
    static DataSetError closedDataSet()
    {
        return DataSetError(QStringLiteral("Cannot perform this operation on a closed dataset"));
    }
    static DataSetError notEditing() { return DataSetError(QStringLiteral("Dataset not in edit or insert mode")); }
    static DataSetError emptyDataSet()
    {
        return DataSetError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    }
    // "150 is not a valid value for field 'X'. The allowed range is 0 to 100"
    static DataSetError outOfRange(const QString& value, const QString& field, const QString& min,
                                   const QString& max);
    // The row to update or delete is no longer as it was read.
    static DataSetError recordChanged()
    {
        return DataSetError(QStringLiteral("Record not found or changed by another user"));
    }
    static DataSetError noKey()
    {
        return DataSetError(QStringLiteral("Não foi possível localizar o registro: nenhuma coluna-chave definida."));
    }
};
