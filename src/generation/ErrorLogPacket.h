#pragma once

#include "generation/ErrorLog.h"

#include <QString>
#include <vector>

// Reading and writing the error log as an XML data packet (LOG_ERROS.XML):
// the fields SEQ, STATUS, TIPO, ID, ERRO and SOLUCAO with one ROW per
// logged record.
namespace ErrorLogPacket {

// Writes the whole packet to a temporary file and puts it in place, so the
// file is never left half-written. A file that cannot be written raises
// AppError.
void save(const QString& path, const std::vector<ErrorLogRow>& rows);
// Reads a packet; a missing file gives no rows, a malformed one raises AppError.
std::vector<ErrorLogRow> load(const QString& path);

} // namespace ErrorLogPacket
