// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

// A fresh folder for store files, removed afterwards.
class StoreFolder {
  public:
    StoreFolder() {
        char pattern[] = "/tmp/sp-store-XXXXXX";
        _path = mkdtemp(pattern);
    }
    ~StoreFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;

    std::string File(const std::string& name) const { return _path + "/" + name; }
    const std::string& Path() const { return _path; }

  private:
    std::string _path;
};

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <functional>

// Runs `body` in a child process as a player who owns nothing here: as
// nobody when the tests run as root (whom file permissions do not bind),
// else as ourselves. Answers what the body reported, or why the child
// failed; an empty answer is success.
inline std::string RunUnprivileged(const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) {
        return "no pipe";
    }
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::string report;
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
            report = "cannot become nobody";
        } else {
            report = body();
        }
        (void)!write(fds[1], report.data(), report.size());
        _exit(0);
    }
    close(fds[1]);
    std::string report;
    char buffer[512];
    ssize_t got;
    while ((got = read(fds[0], buffer, sizeof buffer)) > 0) {
        report.append(buffer, static_cast<size_t>(got));
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        report += " (the child failed)";
    }
    return report;
}

// Makes a folder and its files readable and not writable for anyone but
// root, as a read-only home or a backup mounted read-only is; undone at the
// end of the scope.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(const std::string& path) : _path(path) {
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            chmod(entry.path().c_str(), 0444);
        }
        chmod(path.c_str(), 0555);
    }
    ~ReadOnlyFolder() {
        chmod(_path.c_str(), 0700);
        for (const auto& entry : std::filesystem::directory_iterator(_path)) {
            chmod(entry.path().c_str(), 0600);
        }
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  private:
    std::string _path;
};
