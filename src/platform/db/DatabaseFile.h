#pragma once

#include "platform/db/Connection.h"

// Settings a database keeps in its file, set on a file no one has open
// through the connection layer's one attach routine (Connection.cpp), as
// Connection::setForcedWrites is.
namespace DatabaseFile {

// How many pages the engine keeps in memory for the database while it is
// open (0: the engine's default, 2,048). The engine allocates and touches
// them at the first attachment and frees them at the last detachment.
void setPageBuffers(const ConnectionParams& params, int pages);

} // namespace DatabaseFile
