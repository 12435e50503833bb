#pragma once

#include <QString>
#include <sys/types.h>
#include <vector>

// The running processes as the system lists them (/proc), for the exit
// clean-up that ends the other copies of the program.
namespace ProcessList {

struct Entry {
    pid_t pid = 0;
    uid_t uid = 0;
    QString executable; // full path of the executable file
};

// Every process whose executable can be read (processes of other users are
// usually unreadable and left out), in ascending process id.
std::vector<Entry> running();

// Sends SIGTERM; false when the process is gone or may not be signalled.
bool terminate(pid_t pid);

} // namespace ProcessList
