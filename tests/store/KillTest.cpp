// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "StoreFixture.h"
#include "StoreWriterText.h"
#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"

namespace {

struct Killed {
    // Stays -1 if the writer reported nothing.
    int lastDone = -1;  // the last index whose writes had returned
};

// Starts the writer at `first`, lets it report `writes` completed writes and
// then kills it with SIGKILL after a random pause, in the middle of whatever
// it is doing.
Killed RunAndKill(const std::string& path, int first, int writes, std::mt19937& random) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execl(STORE_WRITER, STORE_WRITER, path.c_str(), std::to_string(first).c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent must give up its copy of the write end, or the reading loop after the kill would
    // never see the end of the pipe.
    close(fds[1]);
    Killed result;
    FILE* lines = fdopen(fds[0], "r");
    int index;
    int reported = 0;
    while (reported < writes && std::fscanf(lines, "%d", &index) == 1) {
        result.lastDone = index;
        ++reported;
    }
    usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
    kill(pid, SIGKILL);
    // Lines printed before the kill landed are completed writes too.
    while (std::fscanf(lines, "%d", &index) == 1) {
        result.lastDone = index;
    }
    std::fclose(lines);
    int status = 0;
    waitpid(pid, &status, 0);
    // A writer that ended by itself, for example with 127 because it could not be started, fails
    // here.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    return result;
}

TEST(StoreKill, EveryCompletedWriteSurvivesAKillAndTheStoreOpens) {
#if SP_SANITIZE
    const int rounds = 8;
#else
    const int rounds = 25;
#endif
    StoreFolder folder;
    std::string path = folder.File("store.sqlite3");
    // The fixed seed repeats the same write counts and pauses, though where a kill lands still
    // depends on scheduling.
    std::mt19937 random(20261223);
    int next = 0;
    for (int round = 0; round < rounds; ++round) {
        int writes = std::uniform_int_distribution<int>(1, 30)(random);
        Killed killed = RunAndKill(path, next, writes, random);
        ASSERT_GE(killed.lastDone, next - 1) << "round " << round;
        platform::Log::Capture log;
        platform::SqlitePreferenceStore store(path);
        // The message is evaluated only when the check fails, so Lines()[0] is not reached on an
        // empty log.
        EXPECT_TRUE(log.Lines().empty()) << "round " << round << ": " << log.Lines()[0].message;
        for (int i = 0; i <= killed.lastDone; ++i) {
            ASSERT_EQ(store.GetInt(Key("n/", i)), i) << "round " << round;
            ASSERT_EQ(store.GetString(Key("t/", i)), WriterText(i)) << "round " << round;
        }
        EXPECT_TRUE(store.Persisting());
        next = killed.lastDone + 1;
    }
    EXPECT_GT(next, rounds);
}

}  // namespace
