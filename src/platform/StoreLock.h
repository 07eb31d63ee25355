// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace platform {

// The one-writer rule of a store file: while a StoreLock is held, no other
// process can take the lock of the same store. Each copy of the game keeps
// the whole store in memory and writes it back, so two copies writing one
// file would overwrite each other's progress; the second copy must not run.
//
// The lock is an advisory lock on a file beside the store (PATH.lock), not
// on the database itself: SQLite's own locks live on the database, and a
// second descriptor on it would drop them when closed. The operating system
// releases the lock when the process ends, however it ends.
class StoreLock {
  public:
    enum class Status {
        HELD,         // this process writes the store
        IN_USE,       // another process holds it
        UNAVAILABLE,  // no lock file can be made (a read-only folder): no
                      // copy can write there either
    };

    explicit StoreLock(const std::string& storePath);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    Status GetStatus() const { return _status; }
    bool InUse() const { return _status == Status::IN_USE; }
    // Why the lock is not held, for a message; empty when it is.
    const std::string& Reason() const { return _reason; }
    // The process id the holder wrote into the lock file, 0 when unknown.
    int HolderPid() const { return _holderPid; }

    static std::string LockPath(const std::string& storePath) { return storePath + ".lock"; }

    // A copy that found the store in use asks the holder to bring its window
    // forward: an empty file beside the lock (PATH.lock.show), which the
    // holder polls and takes away. A file, not a socket: nothing to listen
    // on, and a request is seen even when the holder looks late.
    void AskHolderToShow() const;
    // True once per request while this lock is held.
    bool TakeShowRequest() const;
    static std::string ShowRequestPath(const std::string& storePath) {
        return LockPath(storePath) + ".show";
    }

  private:
    std::string _storePath;
    int _fd = -1;
    Status _status = Status::UNAVAILABLE;
    std::string _reason;
    int _holderPid = 0;
};

}  // namespace platform
