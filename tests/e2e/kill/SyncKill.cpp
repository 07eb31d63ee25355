// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into the game by the crash-point table: counts the disk syncs
// the process asks for and, when told, dies by SIGKILL at one of them, the
// moment at which a write has been handed to the disk but not yet promised.
//   SP_SYNC_TALLY=FILE    one byte appended to FILE for every sync
//   SP_KILL_AT_SYNC=N     SIGKILL in place of the Nth sync (from 1)
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<long> syncs{0};

void AtSync() {
    const long n = ++syncs;
    const char* at = std::getenv("SP_KILL_AT_SYNC");
    if (at != nullptr && std::atol(at) == n) {
        raise(SIGKILL);
    }
    if (const char* tally = std::getenv("SP_SYNC_TALLY"); tally != nullptr) {
        const int fd = open(tally, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd >= 0) {
            (void)!write(fd, ".", 1);
            close(fd);
        }
    }
}

using SyncCall = int (*)(int);

SyncCall Next(const char* name) {
    return reinterpret_cast<SyncCall>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
    static const SyncCall next = Next("fsync");
    AtSync();
    return next(fd);
}

extern "C" int fdatasync(int fd) {
    static const SyncCall next = Next("fdatasync");
    AtSync();
    return next(fd);
}
