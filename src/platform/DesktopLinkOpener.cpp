// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening a link with the desktop's opener program. The browser build links
// its own DesktopLinkOpener::Open instead (src/backend/web/DesktopLinkOpener.cpp).
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/LinkOpener.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"

extern char** environ;

namespace platform {

namespace {

// Runs a program with its arguments, without a shell, and answers what it
// wrote on its standard output; none when it could not start or failed.
std::optional<std::string> RunForOutput(std::vector<std::string> args) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string output;
    if (error == 0) {
        char buffer[256];
        ssize_t count = 0;
        while ((count = read(pipeEnds[0], buffer, sizeof buffer)) > 0 && output.size() < 4096) {
            output.append(buffer, static_cast<size_t>(count));
        }
    }
    close(pipeEnds[0]);
    if (error != 0) {
        return std::nullopt;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return output;
}

}  // namespace

struct DesktopLinkOpener::Running {
    std::mutex mutex;
    std::condition_variable reaped;
    int count = 0;
};

bool DesktopLinkOpener::Open(std::string_view url) {
    return OpenAndReport(url, nullptr);
}

bool DesktopLinkOpener::OpenAndReport(std::string_view url, std::function<void(bool)> done) {
    if (!IsAllowed(url)) {
        Log::Warning("Refused to open the link '" + std::string(url.substr(0, 200)) + "'");
        return false;
    }
    std::string link(url);
    char* argv[] = {_program.data(), link.data(), nullptr};
    pid_t pid = 0;
    int error = posix_spawnp(&pid, _program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Warning("Could not start " + _program + " to open a link");
        return false;
    }
    // Opener programs return once the browser or mail program has started;
    // waiting on the main thread would stall a frame, so reap it aside and
    // hand its answer back to the game loop.
    if (!_running) {
        _running = std::make_shared<Running>();
    }
    {
        const std::lock_guard<std::mutex> lock(_running->mutex);
        ++_running->count;
    }
    std::thread([pid, done = std::move(done), program = _program, running = _running] {
        int status = 0;
        const bool reaped = waitpid(pid, &status, 0) == pid;
        const bool succeeded = reaped && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // The log and the answer belong to the main thread.
        MainThreadQueue::Shared().Post([done, succeeded, program] {
            if (!succeeded) {
                Log::Warning(program + " could not open a link");
            }
            if (done) {
                done(succeeded);
            }
        });
        const std::lock_guard<std::mutex> lock(running->mutex);
        --running->count;
        running->reaped.notify_all();
    }).detach();
    return true;
}

void DesktopLinkOpener::FinishReports(std::chrono::milliseconds limit) {
    if (!_running) {
        return;
    }
    std::unique_lock<std::mutex> lock(_running->mutex);
    _running->reaped.wait_for(lock, limit, [this] { return _running->count == 0; });
}

bool DesktopLinkOpener::HasHandler(std::string_view url) {
    if (!IsAllowed(url)) {
        return false;
    }
    const std::string scheme = SchemeOf(url);
    if (scheme == "https" || scheme == "mailto") {
        return true;
    }
    // Asked only when the player picks such a link, so a short wait for the
    // answer on the main thread is acceptable.
    const std::optional<std::string> handler =
        RunForOutput({_mimeProgram, "query", "default", "x-scheme-handler/" + scheme});
    return handler && handler->find_first_not_of(" \t\r\n") != std::string::npos;
}

}  // namespace platform
