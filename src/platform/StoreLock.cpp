// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {

StoreLock::StoreLock(const std::string& storePath) : _storePath(storePath) {
    const std::string path = LockPath(storePath);
    std::error_code ignored;
    std::filesystem::path parent = std::filesystem::path(storePath).parent_path();
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, ignored);
    }
    // Non-blocking: a FIFO planted in its place must not hang the start.
    _fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600);
    if (_fd < 0) {
        _reason = "cannot make the lock file " + path + ": " + std::strerror(errno);
        return;
    }
    struct stat info {};
    if (fstat(_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        _reason = "the lock file " + path + " is not a regular file";
        close(_fd);
        _fd = -1;
        return;
    }
    if (flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            _status = Status::IN_USE;
            char text[32] = {};
            if (pread(_fd, text, sizeof text - 1, 0) > 0) {
                _holderPid = std::atoi(text);
            }
            _reason = "the store " + storePath + " is in use by another running copy of the game";
            if (_holderPid > 0) {
                _reason += " (process " + std::to_string(_holderPid) + ")";
            }
        } else {
            _reason = "cannot lock " + path + ": " + std::strerror(error);
        }
        close(_fd);
        _fd = -1;
        return;
    }
    _status = Status::HELD;
    // Left by a copy started while the last holder was closing.
    unlink(ShowRequestPath(storePath).c_str());
    // Who holds it, for the message of the next copy; the lock is what
    // counts, the number only helps a person.
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(_fd, 0) == 0) {
        (void)!pwrite(_fd, pid.data(), pid.size(), 0);
    }
}

void StoreLock::AskHolderToShow() const {
    const int fd = open(ShowRequestPath(_storePath).c_str(),
                        O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW, 0600);
    if (fd >= 0) {
        close(fd);
    }
}

bool StoreLock::TakeShowRequest() const {
    return _status == Status::HELD && unlink(ShowRequestPath(_storePath).c_str()) == 0;
}

StoreLock::~StoreLock() {
    if (_fd >= 0) {
        close(_fd);
    }
}

}  // namespace platform
