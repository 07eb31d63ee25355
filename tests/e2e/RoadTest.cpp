// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The road of one grid through the real program: the puzzle the tool makes
// from a seed, played to the win by drags that a script written from its
// solution performs, the reward doubled, a topping bought, the rating
// request answered; then a second run on the same store, and the store as
// the save tool dumps it after each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "RoadScript.h"
#include "support/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test_support::Child;
using test_support::ReadFile;

constexpr const char* SEED = "7";

class RoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("sp-e2e-road-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "bin");
        store = (dir / "store.sqlite3").string();
        // Stand-ins for the desktop's link programs: a software centre takes
        // appstream links, and the link opened is written down.
        std::ofstream(dir / "bin/xdg-open")
            << "#!/bin/sh\necho \"$1\" >> '" << (dir / "opened.txt").string() << "'\n";
        std::ofstream(dir / "bin/xdg-mime") << "#!/bin/sh\necho software-centre.desktop\n";
        for (const char* program : {"bin/xdg-open", "bin/xdg-mime"}) {
            fs::permissions(dir / program, fs::perms::owner_all);
        }
    }
    void TearDown() override {
        if (!HasFailure()) {
            fs::remove_all(dir);
        }
    }
    // Runs a program; answers its exit status, with its output in `output`.
    int Run(const std::vector<std::string>& args, const std::string& input = "/dev/null") {
        const std::string out = (dir / "output.txt").string();
        fs::remove(out);
        const char* path = std::getenv("PATH");
        Child child(args,
                    {"XDG_DATA_HOME=" + (dir / "data").string(),
                     "PATH=" + (dir / "bin").string() + ":" + (path ? path : "/usr/bin")},
                    out, input);
        const int status = child.Wait(120s);
        output = ReadFile(out);
        return status;
    }
    int Play(const std::string& name, const std::string& script) {
        const std::string file = (dir / name).string();
        std::ofstream(file) << script;
        return Run({SP_PROGRAM, "--headless", "--seed", SEED, "--store", store, "--script", file});
    }
    std::string Dump() {
        EXPECT_EQ(Run({SP_SAVE_TOOL, "dump", "--store", store}), 0) << output;
        return output;
    }

    fs::path dir;
    std::string store;
    std::string output;
};

// The dump without its first line (the store's path) and the grids in
// progress, which the second run adds to.
// The dump without the grids in progress and the statistics (a new grid
// is counted as started): what a second run that only starts a grid leaves
// as it was.
std::string WithoutBoards(const std::string& dump) {
    std::string kept;
    std::istringstream lines(dump);
    bool inBoard = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("# store") || line.starts_with("stats = ")) {
            continue;
        }
        if (line.starts_with("board = ")) {
            inBoard = true;
        } else if (inBoard && !line.starts_with(" ") && line != "}") {
            inBoard = false;
        }
        if (!inBoard) {
            kept += line + "\n";
        } else if (line == "}") {
            inBoard = false;
        }
    }
    return kept;
}

TEST_F(RoadTest, OneMediumGridFromTheHomeScreenToTheRatingAndAgainAfterARestart) {
    ASSERT_EQ(Run({SP_PUZZLE_TOOL, "generate", "--mode", "4", "--seed", SEED}), 0) << output;
    const std::string clues = output.substr(0, output.find('\n'));
    const std::string puzzleFile = (dir / "puzzle.txt").string();
    std::ofstream(puzzleFile) << clues << "\n";
    ASSERT_EQ(Run({SP_PUZZLE_TOOL, "solve"}, puzzleFile), 0) << output;
    ASSERT_TRUE(output.starts_with("unique ")) << output;
    const std::string solution = output.substr(7, 81);

    // The script and its pictures are kept for review.
    const fs::path kept = fs::path(SP_OUTPUT_DIR) / "road";
    fs::remove_all(kept);
    fs::create_directories(kept);
    const std::string script = road::MediumRoad(clues, solution, kept.string());
    std::ofstream(kept / "road.script") << script;
    std::ofstream(kept / "again.script") << road::MediumRoadAgain();
    ASSERT_GE(road::Moves(clues, solution).size(), 30u) << "a whole grid to play";
    ASSERT_EQ(Play("road.script", script), 0) << output;
    // The rating page, once, handed to the software centre.
    const std::string opened = ReadFile((dir / "opened.txt").string());
    EXPECT_TRUE(opened.starts_with("appstream:")) << opened;
    EXPECT_EQ(std::count(opened.begin(), opened.end(), '\n'), 1) << opened;
    for (const char* shot : {"marks", "conflict", "result", "coins", "toppings", "rating"}) {
        EXPECT_TRUE(fs::exists(kept / (std::string(shot) + ".png"))) << shot;
    }

    const std::string saved = Dump();
    for (const char* line :
         {"board = {\n  \"boards\": {}\n}\n",  // the won grid is no longer in progress
          "default-save/COIN = 1424\n",        // 500 + 2 x 512 - 100
          "default-save/PENDING_REWARD = 0\n", "default-save/HAS_RATED = 1\n",
          "default-save/HAS_SHOWN_RATE_POPUP = 1\n", "default-save/RATE_OPPORTUNITY_COUNT = 1\n",
          "default-save/TUTORIAL_1 = 1\n",
          "\"4\": {\n      \"modeId\": 4,\n      \"highscores\": [210]",
          "\"equippedToppings\": [26, 23, 2, 3, 21, 20, 19, 18, 16]", "\"ownedToppings\": [26]",
          // Earned: the gift and the doubled reward; spent: the topping.
          "stats = \"stats 1\\u000acoins 1524 100\\u000atoppings 1\\u000amode 4 1 1 0 210 210 "
          "210\\u000a\""}) {
        EXPECT_NE(saved.find(line), std::string::npos) << line << "\nin\n" << saved;
    }
    // The nine toppings at the claim were no whole category set.
    EXPECT_EQ(saved.find("Achievement_"), std::string::npos) << saved;

    ASSERT_EQ(Play("again.script", road::MediumRoadAgain()), 0) << output;
    const std::string again = Dump();
    EXPECT_EQ(WithoutBoards(again), WithoutBoards(saved));
    EXPECT_NE(again.find("\"boards\": {\n    \"3\": {"), std::string::npos) << "the new Easy grid\n"
                                                                            << again;
    EXPECT_NE(again.find("\\u000amode 3 1 0 0 0 -1\\u000a"), std::string::npos)
        << "the new Easy grid is counted as started\n"
        << again;
}

TEST_F(RoadTest, TheSameRoadByTheKeyboardAloneFromHomeToTheWinTheToppingsAndHomeAgain) {
    ASSERT_EQ(Run({SP_PUZZLE_TOOL, "generate", "--mode", "4", "--seed", SEED}), 0) << output;
    const std::string clues = output.substr(0, output.find('\n'));
    const std::string puzzleFile = (dir / "puzzle.txt").string();
    std::ofstream(puzzleFile) << clues << "\n";
    ASSERT_EQ(Run({SP_PUZZLE_TOOL, "solve"}, puzzleFile), 0) << output;
    const std::string solution = output.substr(7, 81);

    const fs::path kept = fs::path(SP_OUTPUT_DIR) / "keyboard-road";
    fs::remove_all(kept);
    fs::create_directories(kept);
    const std::string script = road::KeyboardRoad(clues, solution, kept.string());
    std::ofstream(kept / "keyboard-road.script") << script;
    // Not one pointer command: the keys, the waits and the checks only.
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        for (const char* pointer : {"tap ", "drag ", "press ", "release", "move "}) {
            EXPECT_FALSE(line.starts_with(pointer)) << line;
        }
    }
    ASSERT_EQ(Play("keyboard-road.script", script), 0) << output;
    const std::string saved = Dump();
    for (const char* line :
         {"board = {\n  \"boards\": {}\n}\n", "default-save/PENDING_REWARD = 0\n",
          "\"equippedToppings\": [26, 23, 2, 3, 21, 20, 19, 18, 16]", "\"ownedToppings\": [26]"}) {
        EXPECT_NE(saved.find(line), std::string::npos) << line << "\nin\n" << saved;
    }
}

TEST(RoadScriptTest, RefusesASolutionThatDoesNotFitThePuzzle) {
    const std::string clues(81, '.');
    std::string solution;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            solution += static_cast<char>('1' + (y * 3 + y / 3 + x) % 9);
        }
    }
    EXPECT_EQ(road::Moves(clues, solution).size(), 81u);
    std::string givens = clues;
    givens[0] = solution[0] == '9' ? '1' : '9';
    EXPECT_THROW(road::Moves(givens, solution), std::invalid_argument);
    EXPECT_THROW(road::Moves(clues, solution.substr(1)), std::invalid_argument);
}

}  // namespace
