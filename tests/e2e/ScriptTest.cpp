// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program under the scripted driver: scripts through the home
// screen and its popups, what they save, and how a script fails.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"
#include "support/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test_support::Child;
using test_support::ReadFile;

// Runs the program as a child process and judges it from outside, by its exit status, its output
// and the files it leaves. Each test works in a directory of its own, which also holds the
// program's data home, so no test sees the user's saved game.
class ScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time apart.
        dir = fs::temp_directory_path() / ("sp-e2e-script-" + std::to_string(getpid()));
        // A failed test leaves its directory behind, and a later process can get the same id, so
        // leftovers go first. A directory that does not exist is no error.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // After a failure the script, the output and the pictures stay for inspection.
        if (!HasFailure()) {
            fs::remove_all(dir);
        }
    }
    // Runs the program on a script; answers its exit status, with its output
    // in `output`.
    int Run(const std::vector<std::string>& extra, const std::string& input = "/dev/null") {
        std::vector<std::string> args = {SP_PROGRAM, "--headless"};
        args.insert(args.end(), extra.begin(), extra.end());
        const std::string out = (dir / "output.txt").string();
        // Without this, a run that writes nothing could be judged by the text of the run before
        // it.
        fs::remove(out);
        Child child(args, {"XDG_DATA_HOME=" + (dir / "data").string()}, out, input);
        // Waits up to 60 s, and only then is the output read, so that it is complete.
        const int status = child.Wait(60s);
        output = ReadFile(out);
        return status;
    }
    int RunText(const std::string& script) {
        const std::string file = (dir / "script.txt").string();
        // The stream is a temporary: it is closed at the end of this statement, so the whole
        // script is on disk before the program opens it.
        std::ofstream(file) << script;
        return Run({"--script", file});
    }

    fs::path dir;
    // Holds the text of the latest run only; the assertions print it when they fail.
    std::string output;
};

TEST_F(ScriptTest, TheWelcomeScriptPassesAndTheSwitchAndRecordsAreSaved) {
    const std::string store = (dir / "store.sqlite3").string();
    // ASSERT and not EXPECT, as the saved values mean nothing after a failed run.
    ASSERT_EQ(Run({"--store", store, "--script", SP_SCRIPTS "/welcome.script"}), 0) << output;
    // Declared before the store, so it is in place while the store opens and is destroyed after
    // it.
    platform::Log::Capture quiet;
    // The program has ended by now, as Run waits for it, so the test reads what was really written
    // to the file.
    platform::SqlitePreferenceStore saved(store);
    EXPECT_EQ(saved.GetInt("NO_AUDIO"), 1);
    EXPECT_TRUE(saved.HasKey("topping")) << "the quit saved the records";
    EXPECT_TRUE(saved.HasKey("board"));
}

TEST_F(ScriptTest, AScriptCanComeFromStandardInputAndTakeAShot) {
    const std::string script = (dir / "in.txt").string();
    const std::string shot = (dir / "home.png").string();
    std::ofstream(script) << "wait 0.2\nshot " << shot << "\ndump\n";
    // With "-" the script comes from standard input, for which Run connects the file given as its
    // second argument.
    ASSERT_EQ(Run({"--script", "-"}, script), 0) << output;
    // The size only shows that a picture with some content was written; its pixels are not
    // compared. The dump has no file name and so arrives in the output.
    EXPECT_GT(fs::file_size(shot), 1000u);
    EXPECT_NE(output.find("Canvas/ModeSelectUI/Content/Modes/EasyButton ["), std::string::npos)
        << output;
    EXPECT_NE(output.find("text(\"Easy\")"), std::string::npos) << output;
}

TEST_F(ScriptTest, TheMenuScriptPasses) {
    // Home, Medium, a new grid, back, resume, the discard popup, the
    // settings and the tutorial's pages.
    ASSERT_EQ(Run({"--seed", "5", "--script", SP_SCRIPTS "/menu.script"}), 0) << output;
}

// The script is run as a whole, and the message has to occur somewhere in the output, not to be
// all of it.
struct FailureCase {
    const char* script;
    const char* message;
};

// Joins the fixture's RunText with the parameter that GetParam answers for each case.
class ScriptFailureTest : public ScriptTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ScriptFailureTest, StopsWithStatusOneNamingTheLine) {
    // Status 1 is for a script that was read but failed at a line; one that cannot be read gives
    // 2, as the last test checks.
    EXPECT_EQ(RunText(GetParam().script), 1) << output;
    EXPECT_NE(output.find(GetParam().message), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ScriptFailureTest,
    ::testing::Values(
        FailureCase{"frobnicate\n", "script line 1: unknown command \"frobnicate\""},
        FailureCase{"# a comment\n\ntap Nowhere\n", "script line 3: no element \"Nowhere\""},
        FailureCase{"expect Tagline text Stop\n",
                    "script line 1: \"Tagline\" shows \"Pick a pizza to bake\", not \"Stop\""},
        FailureCase{"frames 2\nexpect ModeSelectUI hidden\n",
                    "script line 2: \"ModeSelectUI\" is visible"},
        FailureCase{"wait soon\n", "script line 1: usage: wait SECONDS"},
        // A drawn element reads 1, an inactive one 0; the value must be a number.
        FailureCase{"wait 1.6\nexpect Tagline alpha 1\nexpect Tagline alpha 0\n",
                    "script line 3: \"Tagline\" is drawn at alpha 1, not 0"},
        FailureCase{"expect Background/Large alpha 0\nexpect Background/Large alpha 1\n",
                    "script line 2: \"Background/Large\" is drawn at alpha 0, not 1"},
        FailureCase{"expect Tagline alpha opaque\n",
                    "script line 1: usage: expect PATH alpha VALUE"},
        // The usage line of each command that takes a fixed number of words,
        // for too few and too many of them.
        FailureCase{"tap\n", "script line 1: usage: tap PATH\n"},
        FailureCase{"tap Tagline Tagline\n", "script line 1: usage: tap PATH\n"},
        FailureCase{"drag Tagline\n", "script line 1: usage: drag PATH PATH [DX DY]\n"},
        FailureCase{"drag Tagline Tagline 1\n", "script line 1: usage: drag PATH PATH [DX DY]\n"},
        FailureCase{"drag Tagline Tagline 1 2 3\n",
                    "script line 1: usage: drag PATH PATH [DX DY]\n"},
        FailureCase{"drag Tagline Tagline 1 up\n",
                    "script line 1: usage: drag PATH PATH [DX DY] (DX and DY are numbers)\n"},
        FailureCase{"press\n", "script line 1: usage: press PATH\n"},
        FailureCase{"release now\n", "script line 1: usage: release\n"},
        FailureCase{"wait\n", "script line 1: usage: wait SECONDS\n"},
        FailureCase{"wait -1\n", "script line 1: usage: wait SECONDS\n"},
        FailureCase{"frames 1 2\n", "script line 1: usage: frames N\n"},
        FailureCase{"frames -1\n", "script line 1: usage: frames N\n"},
        FailureCase{"shot\n", "script line 1: usage: shot FILE.png\n"},
        FailureCase{"dump a b\n", "script line 1: usage: dump [FILE]\n"},
        FailureCase{
            "expect Tagline\n",
            "script line 1: usage: expect PATH text|visible|hidden|sprite|alpha|focused [VALUE]\n"},
        FailureCase{
            "expect Tagline colour red\n",
            "script line 1: usage: expect PATH text|visible|hidden|sprite|alpha|focused [VALUE]\n"},
        FailureCase{"expect Nowhere visible\n", "script line 1: no element \"Nowhere\""}));

TEST_F(ScriptTest, AScriptThatCannotBeReadGivesStatusTwo) {
    // SetUp made the directory anew, so this file is sure to be missing.
    EXPECT_EQ(Run({"--script", (dir / "missing.txt").string()}), 2);
    EXPECT_NE(output.find("cannot read the script"), std::string::npos) << output;
}

}  // namespace
