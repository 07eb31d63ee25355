// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Identity.h"
#include "platform/StoreLocation.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/HomeDirectory.h"

namespace {

using platform::StoreLocation;

// Sets or clears the variables that decide the location, and restores them.
class Environment {
  public:
    // A null argument removes the variable, while "" sets it to an empty value, so a test can tell
    // unset from empty.
    Environment(const char* store, const char* xdg, const char* home) {
        Set("SUDOKU_PIZZERIA_STORE", store);
        Set("XDG_DATA_HOME", xdg);
        Set("HOME", home);
    }
    // Runs at the end of each scope or loop pass; a variable that was absent before is removed
    // again rather than left empty.
    ~Environment() {
        for (auto& [name, value] : _saved) {
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    }

  private:
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied before setenv runs, because the pointer from getenv may not
        // survive a change to the environment.
        _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST(StoreLocation, OptionThenEnvironmentThenDataHomeThenHome) {
    struct Case {
        std::optional<std::string> option;
        const char* store;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // Each row shows which source wins. In the third, an empty store variable counts as unset, so
    // /x decides; in the last, a relative XDG_DATA_HOME is passed over and the path falls back to
    // /h/.local/share.
    const Case cases[] = {
        {"/o/s.db", "/e/s.db", "/x", "/h", "/o/s.db"},
        {std::nullopt, "/e/s.db", "/x", "/h", "/e/s.db"},
        {std::nullopt, "", "/x", "/h", "/x/sudoku-pizzeria/preferences.sqlite3"},
        {std::nullopt, nullptr, nullptr, "/h",
         "/h/.local/share/sudoku-pizzeria/preferences.sqlite3"},
        {std::nullopt, nullptr, "relative", "/h",
         "/h/.local/share/sudoku-pizzeria/preferences.sqlite3"},
    };
    for (const Case& c : cases) {
        Environment environment(c.store, c.xdg, c.home);
        EXPECT_EQ(Identity::StorePath(c.option), c.expected);
    }
}

// Without HOME the store went under whatever folder the game was started
// from; the account's home is in the password database.
TEST(StoreLocation, WithoutHomeTheAccountsHomeOrAClearRefusal) {
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    const std::string expected =
        std::string(account->pw_dir) + "/.local/share/sudoku-pizzeria/preferences.sqlite3";
    // Unset and empty HOME must give the same answer. The cast gives both list elements one type,
    // without which the loop's list could not be deduced.
    for (const char* home : {static_cast<const char*>(nullptr), ""}) {
        Environment environment(nullptr, nullptr, home);
        EXPECT_EQ(Identity::StorePath(std::nullopt), expected);
    }
    if (geteuid() != 0) {
        return;  // only root can become an account the database does not know
    }
    // Giving up root cannot be undone, so it happens in a child and the test process keeps its own
    // user.
    pid_t pid = fork();
    if (pid == 0) {
        Environment environment(nullptr, nullptr, nullptr);
        if (setuid(4242424) != 0) {
            _exit(3);
        }
        try {
            Identity::StorePath(std::nullopt);
        } catch (const platform::HomeDirectory::MissingError& error) {
            // The exit code tells the parent what happened: 0 for the expected refusal, 3 when
            // setuid failed, 4 for another message, 5 when nothing was thrown.
            _exit(std::string(error.what()).find("no home folder") != std::string::npos ? 0 : 4);
        }
        _exit(5);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // On failure this prints the raw wait status, not the exit code: exit code 4 appears as 1024
    // on Linux.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(StoreLocation, TakesTheStoreOptionOutOfTheArguments) {
    std::vector<std::string> arguments = {"dump", "--store", "/a b/s.db", "--x"};
    EXPECT_EQ(platform::StoreLocation::TakeOption(arguments), "/a b/s.db");
    EXPECT_EQ(arguments, (std::vector<std::string>{"dump", "--x"}));
    arguments = {"--store=/s.db"};
    EXPECT_EQ(platform::StoreLocation::TakeOption(arguments), "/s.db");
    EXPECT_TRUE(arguments.empty());
    arguments = {"dump"};
    EXPECT_EQ(platform::StoreLocation::TakeOption(arguments), std::nullopt);
    // Each list is copied into a non-const variable because TakeOption edits its argument. A
    // missing value and an empty one are both refused.
    for (std::vector<std::string> bad :
         {std::vector<std::string>{"--store"}, std::vector<std::string>{"--store="}}) {
        EXPECT_THROW(platform::StoreLocation::TakeOption(bad), std::invalid_argument);
    }
}

}  // namespace
