// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The display-less services the app shell relies on: links, app info, the
// main-thread queue.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/Identity.h"
#include "platform/AppInfo.h"
#include "platform/LinkOpener.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"

namespace {

namespace fs = std::filesystem;
using platform::LinkOpener;

// Tests the link filter and launcher, the app's identity and data directory, and the main-thread
// queue, none of which needs a display. The launcher tests share a fixture that writes small shell
// scripts into a temporary directory and passes their paths to DesktopLinkOpener in place of the
// desktop's programs. What a script writes, or its exit status, then shows what was really
// started. An exit status arrives through the shared queue, so the test has to drain that queue
// itself. The data directory test changes the environment of the whole process and sets it back at
// the end.
TEST(LinkOpenerTest, AllowsOnlyHttpsAndMailtoLinksOfPrintableAscii) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://example.org/terms", true},
        {"HTTPS://example.org", true},
        {"https://example.org?q=1", true},
        {"mailto:pizza@example.org?subject=Feedback%20-%20Sudoku%20Pizzeria&body=Hi%21", true},
        {"MailTo:a@b", true},
        {"appstream:org.example.SudokuPizzeria", true},  // a software centre's page
        {"appstream:", false},
        {"http://example.org", false},  // not encrypted
        {"file:///etc/passwd", false},  // not a web page
        {"javascript:alert(1)", false},
        {"--help", false},    // would read as an option of the opener
        {"https://", false},  // no host
        {"https:///path", false},
        {"mailto:", false},
        {"https://example.org/a b", false},      // raw space: must be escaped
        {"https://example.org/\n--x", false},    // control character
        {"https://exa\xc3\xa9mple.org", false},  // raw non-ASCII
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::LinkOpener::IsAllowed(c.url), c.allowed) << c.url;
    }
}

// A stand-in for xdg-open that writes each argument it receives on a line.
class DesktopLinkOpenerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart. Tests within one process
        // get the same path, so they rely on TearDown: an args.txt left behind would be taken for
        // the next test's result.
        dir = fs::temp_directory_path() / ("sp-links-" + std::to_string(getpid()));
        fs::create_directories(dir);
        script = dir / "fake-opener";
        output = dir / "args.txt";
        // The script writes to a .tmp file and then renames it, so args.txt appears only when
        // complete and a waiting reader never sees half of it. One line per argument makes a link
        // that was split in two show up as two lines. The stream is a temporary, closed at the end
        // of the statement; Linux refuses to run a file still open for writing.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                              << output.string() << ".tmp'\nmv '" << output.string() << ".tmp' '"
                              << output.string() << "'\n";
        // Adds the execute permission, which a newly written file lacks and without which the
        // script could not be started.
        fs::permissions(script, fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The script runs in a process of its own, so its result has to be polled for: up to 2000
    // waits of 5 ms, about 10 seconds. If the file never comes, the stream fails to open and the
    // list is empty, which the caller's size check reports.
    std::vector<std::string> WaitForArguments() {
        for (int i = 0; i < 2000 && !fs::exists(output); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::ifstream in(output);
        std::vector<std::string> args;
        for (std::string line; std::getline(in, line);) {
            args.push_back(line);
        }
        return args;
    }

    fs::path dir, script, output;
};

TEST_F(DesktopLinkOpenerTest, PassesTheLinkAsOneArgumentThatNoShellInterprets) {
    // Shell syntax in a link must arrive verbatim: no word splitting, no
    // command substitution, no second command.
    const std::string url = "https://example.org/a;touch${IFS}pwned&b=$(id)|x'\"`";
    platform::DesktopLinkOpener opener(script.string());
    ASSERT_TRUE(opener.Open(url));
    auto args = WaitForArguments();
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0], url);
    // Run by a shell, the part after the semicolon would expand to "touch pwned" and leave that
    // file in the working directory.
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
}

TEST_F(DesktopLinkOpenerTest, RefusesDisallowedLinksWithoutStartingAnything) {
    platform::DesktopLinkOpener opener(script.string());
    platform::Log::Capture log;
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Refused to open the link"));
    // There is no event to wait for when nothing should happen, so a fixed pause gives a wrongly
    // started script time to write its file.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(output));
}

TEST_F(DesktopLinkOpenerTest, AMissingOpenerProgramIsAFailureNotACrash) {
    platform::DesktopLinkOpener opener((dir / "no-such-opener").string());
    platform::Log::Capture log;
    // The link itself is allowed, so the false can only come from the failed start, and Open has
    // to know of it before it returns.
    EXPECT_FALSE(opener.Open("https://example.org"));
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);
}

// The opener's exit status comes back through the main-thread queue: an
// opener that starts and then fails is a failure, one that exits 0 a success.
TEST_F(DesktopLinkOpenerTest, ReportsTheOpenersExitStatusOnTheMainThread) {
    for (const auto& [body, expected] : {std::pair{"exit 0", true}, std::pair{"exit 4", false}}) {
        const fs::path opener = dir / "status-opener";
        // The second round writes over the first round's script; opening the stream truncates the
        // old text.
        std::ofstream(opener) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(opener, fs::perms::owner_all);
        platform::DesktopLinkOpener desktop(opener.string());
        platform::Log::Capture log;
        std::vector<bool> reports;
        ASSERT_TRUE(desktop.OpenAndReport("https://example.org", [&](bool ok) {
            reports.push_back(ok);
        })) << body;
        EXPECT_TRUE(reports.empty()) << "not before the main thread runs its queue";
        // The test thread stands in for the main thread. The list grows only while RunPending runs
        // the callback, so sleeping alone would never end the wait; the limit is again about 10
        // seconds.
        for (int i = 0; i < 2000 && reports.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            platform::MainThreadQueue::Shared().RunPending();
        }
        // Comparing the whole list also catches a callback that ran twice.
        EXPECT_EQ(reports, std::vector<bool>{expected}) << body;
        EXPECT_EQ(log.Contains(platform::LogLevel::Warning, "could not open a link"), !expected)
            << body;
    }
}

TEST_F(DesktopLinkOpenerTest, AppStreamLinksNeedAHandlerOfTheirScheme) {
    // xdg-mime answers the default handler of a scheme, or nothing.
    const fs::path withHandler = dir / "mime-with";
    const fs::path without = dir / "mime-without";
    // The type asked about must arrive as the third argument, as in "xdg-mime query default
    // x-scheme-handler/appstream". For any other question the script prints nothing.
    std::ofstream(withHandler) << "#!/bin/sh\n[ \"$3\" = x-scheme-handler/appstream ] && echo "
                                  "org.gnome.Software.desktop\n";
    // Prints an empty line and exits with 0, so a successful run alone must not count as having a
    // handler.
    std::ofstream(without) << "#!/bin/sh\necho\n";
    fs::permissions(withHandler, fs::perms::owner_all);
    fs::permissions(without, fs::perms::owner_all);

    platform::DesktopLinkOpener handled(script.string(), withHandler.string());
    platform::DesktopLinkOpener unhandled(script.string(), without.string());
    platform::DesktopLinkOpener noMimeProgram(script.string(), (dir / "missing").string());
    EXPECT_TRUE(handled.HasHandler("appstream:org.example.SudokuPizzeria"));
    EXPECT_FALSE(unhandled.HasHandler("appstream:org.example.SudokuPizzeria"));
    EXPECT_FALSE(noMimeProgram.HasHandler("appstream:org.example.SudokuPizzeria"));
    // A web page always has the browser; a refused link has nothing.
    EXPECT_TRUE(noMimeProgram.HasHandler("https://example.org"));
    EXPECT_FALSE(handled.HasHandler("file:///etc/passwd"));
}

TEST(AppInfoTest, DescribesTheProgramAndTheMachine) {
    EXPECT_EQ(std::string(Identity::PRODUCT_NAME), "Sudoku Pizzeria");
    EXPECT_EQ(platform::AppInfo::Version(), SP_VERSION);
    EXPECT_FALSE(platform::AppInfo::DeviceModel().empty());
    // The kernel part is always known on Linux; the distribution usually is.
    EXPECT_NE(platform::AppInfo::OperatingSystem().find("Linux"), std::string::npos);
}

TEST(AppInfoTest, UserDataDirectoryFollowsXdgAndIgnoresRelativePaths) {
    // The values are copied into strings at once, because a later setenv may invalidate the
    // pointers getenv returned. The null check is needed since a string cannot be built from a
    // null pointer.
    std::string savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", "/home/cook", 1);
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(Identity::UserDataDirectory(), "/data/xdg/sudoku-pizzeria");
    // A relative value has to give the same answer as the unset variable below: the default under
    // HOME.
    setenv("XDG_DATA_HOME", "relative/dir", 1);
    EXPECT_EQ(Identity::UserDataDirectory(), "/home/cook/.local/share/sudoku-pizzeria");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Identity::UserDataDirectory(), "/home/cook/.local/share/sudoku-pizzeria");
    setenv("HOME", savedHome.c_str(), 1);
    // The variable is already unset here, so only a value that was there before needs putting
    // back.
    if (!savedXdg.empty()) {
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    }
}

TEST(MainThreadQueueTest, RunsPostedWorkOnTheDrainingThreadInOrderAndDefersWorkPostedMeanwhile) {
    platform::MainThreadQueue queue;
    std::vector<int> ran;
    // Joining the worker before draining fixes the order of the two posts and means that only one
    // thread at a time touches the list.
    std::thread worker([&] {
        queue.Post([&] { ran.push_back(1); });
        queue.Post([&] {
            ran.push_back(2);
            queue.Post([&] { ran.push_back(3); });  // posted while draining
        });
    });
    worker.join();
    // Two and not three: work posted during a drain waits for the next call. A task that posts
    // itself again therefore cannot keep one RunPending going forever.
    EXPECT_EQ(queue.RunPending(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.RunPending(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

}  // namespace
