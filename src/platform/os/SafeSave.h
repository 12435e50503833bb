#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file's contents as one step: the bytes go to a new file beside
// it, which is flushed to the disk and closed, every step checked; only then
// is it renamed over the name. A full disk, a quota or a size limit leaves
// the old file exactly as it was, never an empty or cut file under its name.
namespace SafeSave {

// Writes `bytes` to `path`. Returns an empty text when the file was
// replaced; otherwise what went wrong, in Portuguese, naming the file
// ("Não foi possível gravar o arquivo ...: disco cheio."), with the old file
// untouched and no temporary file left behind. A file that already exists
// keeps its permissions.
QString write(const QString& path, const QByteArray& bytes);

} // namespace SafeSave
