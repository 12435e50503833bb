#pragma once

#include <QString>
#include <sys/types.h>
#include <vector>

// The running processes as the system lists them (/proc), for the exit
// clean-up that ends the stuck copies of the program.
namespace ProcessList {

struct Entry {
    pid_t pid = 0;
    uid_t uid = 0;
    QString executable; // full path of the executable file
    bool stopped = false; // suspended (job control, a debugger): not stuck
};

// Every process whose executable can be read (processes of other users are
// usually unreadable and left out), in ascending process id.
std::vector<Entry> running();

// Sends SIGKILL, for a process that can no longer act on a request to end;
// false when it is gone or may not be signalled.
bool kill(pid_t pid);

} // namespace ProcessList
