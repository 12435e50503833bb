/*
 * Builds the dataset error texts that carry run-time values, returning the error and leaving the
 * raising to the caller.
 */
#include "platform/dataset/DataSetError.h"

DataSetError DataSetError::fieldNotFound(const QString& field, const QString& dataSetName)
{
    const QString text = QStringLiteral("Field '%1' not found").arg(field);
    // Added after arg() has run, so a "%1" in the table name stays literal.
    return DataSetError(dataSetName.isEmpty() ? text : dataSetName + QStringLiteral(": ") + text);
}

DataSetError DataSetError::fieldRequired(const QString& displayName)
{
    return DataSetError(QStringLiteral("Field '%1' must have a value").arg(displayName));
}

DataSetError DataSetError::outOfRange(const QString& value, const QString& field, const QString& min,
                                      const QString& max)
{
    // One four-argument call substitutes in a single pass; with chained calls, a value of "%2"
    // would be replaced by the field name.
    return DataSetError(QStringLiteral("%1 is not a valid value for field '%2'. The allowed range is %3 to %4")
                            .arg(value, field, min, max));
}
