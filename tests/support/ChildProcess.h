// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Child processes for the tests that run real programs: the game and its
// tools, a virtual X server, xdotool, cmake --install.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace test_support {

inline bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path != nullptr ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A child process (standard input from `input`, output to `outputFile`),
// killed if still running when this goes, and when the test dies.
class Child {
  public:
    Child() = default;
    Child(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
          const std::string& outputFile, const std::string& input = "/dev/null") {
        // The extra variables replace those of the same name (PATH, say).
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string_view entry(*e);
            const std::string_view name = entry.substr(0, entry.find('=') + 1);
            bool replaced = false;
            for (const auto& extra : extraEnv) {
                replaced = replaced || extra.starts_with(name);
            }
            if (!replaced) {
                env.emplace_back(*e);
            }
        }
        env.insert(env.end(), extraEnv.begin(), extraEnv.end());
        std::vector<char*> argv, envp;
        for (const auto& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        for (const auto& e : env) {
            envp.push_back(const_cast<char*>(e.c_str()));
        }
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        // fork and exec rather than posix_spawn: the child asks to be killed
        // when this test process dies, so a crashed test never leaves an X
        // server or the program running.
        _pid = fork();
        if (_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // With no standard input of our own, the open takes 0 itself.
            int in = open(input.c_str(), O_RDONLY);
            if (in > 0) {
                dup2(in, 0);
                close(in);
            }
            if (!outputFile.empty()) {
                int fd = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
                dup2(fd, 1);
                dup2(fd, 2);
                close(fd);
            }
            execvpe(argv[0], argv.data(), envp.data());
            _exit(127);
        }
    }
    Child(Child&& o) noexcept : _pid(o._pid) { o._pid = -1; }
    Child& operator=(Child&& o) noexcept {
        std::swap(_pid, o._pid);
        return *this;
    }
    ~Child() {
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }

    // The exec itself may still fail (status 127).
    bool started() const { return _pid > 0; }
    // For what only the process id can reach (its resource limits, say).
    pid_t pid() const { return _pid; }
    // The exit status, or -1 if it had not ended within the time.
    int Wait(std::chrono::milliseconds timeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (_pid > 0) {
            int status = 0;
            if (waitpid(_pid, &status, WNOHANG) == _pid) {
                _pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            if (std::chrono::steady_clock::now() > end) {
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }
    void Signal(int signal) {
        if (_pid > 0) {
            kill(_pid, signal);
        }
    }

  private:
    pid_t _pid = -1;
};

// Starts Xvfb on a display it picks itself (it writes the number to a
// pipe); its output goes to `logFile`. Answers ":N", or empty on failure.
inline std::string StartXvfb(Child& xvfb, const std::filesystem::path& logFile,
                             const std::string& screen = "1080x1920") {
    int fds[2];
    if (pipe(fds) != 0) {
        return {};
    }
    xvfb = Child({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen + "x24",
                  "-nolisten", "tcp", "-noreset"},
                 {}, logFile.string());
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (xvfb.started() && poll(&p, 1, 15000) > 0) {
        char c = 0;
        if (read(fds[0], &c, 1) != 1 || c == '\n') {
            break;
        }
        number += c;
    }
    close(fds[0]);
    return number.empty() ? std::string() : ":" + number;
}

}  // namespace test_support
