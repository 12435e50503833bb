#pragma once

#include <QByteArray>
#include <QStringList>
#include <stdexcept>

// The records of a written file: its lines without their CR LF; none for
// an empty file. A file whose last record has no CR LF is a failure.
inline QStringList recordsOf(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    QString text = QString::fromLatin1(data);
    if (!text.endsWith(QStringLiteral("\r\n")))
        throw std::runtime_error("the file does not end with CR LF");
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}
