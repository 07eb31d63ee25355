// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "content/GameContent.h"
#include "engine/core/SceneObject.h"
#include "engine/input/KeyEvents.h"
#include "engine/ui/Image.h"
#include "platform/Clipboard.h"
#include "platform/MemoryPreferenceStore.h"
#include "puzzle/CustomPuzzle.h"
#include "puzzle/Modes.h"
#include "puzzle/SudokuSolver.h"
#include "save/Flags.h"
#include "screens/board/BoardScreenController.h"
#include "screens/board/ResultPopup.h"
#include "screens/menu/CustomScreenController.h"
#include "state/MoveHistory.h"
#include "state/StateManager.h"
#include "testing/GameHarness.h"

namespace {

// Solved by hidden singles alone: an Easy grade.
constexpr const char* EASY =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// The same puzzle with every topping moved on by one: as sound, but
// another puzzle.
std::string Relabelled(const std::string& line) {
    std::string other = line;
    for (char& c : other) {
        if (c >= '1' && c <= '9') {
            c = static_cast<char>('1' + (c - '0') % 9);
        }
    }
    return other;
}

// What the player copied elsewhere; with `pastesItself`, a platform that
// brings its own paste (as the browser's paste event does).
class CopiedText final : public platform::Clipboard {
  public:
    std::string text;
    bool pastesItself = false;
    int reads = 0;
    void ReadText(std::function<void(std::string)> done) override {
        ++reads;
        done(text);
    }
    bool DeliversPastes() const override { return pastesItself; }
};

// The game on one store, restarted on it as a quit and a new start would;
// the entry reached from the home screen with real taps.
class CustomScreenTest : public ::testing::Test {
  protected:
    CustomScreenTest() {
        platform::Clipboard::Install(&clipboard);
        Launch();
    }
    ~CustomScreenTest() override {
        Quit();
        platform::Clipboard::Install(nullptr);
    }

    // `first`: the first screen instead of the home screen, as the
    // command line or the page's address opens one.
    void Launch(std::function<void(Services&)> first = {}) {
        GameHarness::Options options;
        options.store = &store;
        options.firstScreen = std::move(first);
        game = std::make_unique<GameHarness>(options);
        game->Start();
        game->appEvents->CompleteInitialization();
        game->Advance(1.6f);
    }
    void Quit() {
        if (game && game->main() != nullptr) {
            engine::Destroy(game->main()->sceneObject());
            game->Frame();
        }
        game.reset();
    }
    void Restart(std::function<void(Services&)> first = {}) {
        Quit();
        Launch(std::move(first));
    }
    // The game started as `--puzzle line` starts it.
    void RestartOnPuzzle(const std::string& line) {
        const CustomPuzzle::Checked checked = CustomPuzzle::Check(line);
        ASSERT_FALSE(checked.problem) << checked.message;
        Restart([checked](Services& s) { content::PlayFirst(s, checked); });
    }
    // The custom grid in progress, as a line; empty when there is none.
    std::string LineInProgress() const {
        const auto current = CustomScreenController::CurrentGame(State());
        return current ? CustomPuzzle::LineOf(*current) : "";
    }
    size_t Cancelled() const {
        size_t count = 0;
        for (const auto& e : game->appEvents->events) {
            count += e.name == "Puzzle_cancelled" ? 1 : 0;
        }
        return count;
    }
    // A first move on the board: a 4 on the empty third tile.
    void PlaceAFour() {
        ASSERT_NE(Board(), nullptr);
        Board()->HandleDragToppingOffContainer(4);
        Board()->HandleDragToppingToTile(2, 0, 0, 0);
        Board()->HandleDrop();
        ASSERT_EQ(Board()->game()->Get(2, 0), 4);
    }

    void OpenEntry() {
        game->Tap("OwnPuzzleButton");
        game->Advance(0.6f);
        ASSERT_NE(Entry(), nullptr);
    }
    void Paste(const std::string& text) {
        clipboard.text = text;
        game->Tap("PasteButton");
        game->Frame();
    }
    void Check() {
        game->Tap("CheckButton");
        game->Advance(0.6f);
    }
    CustomScreenController* Entry() const { return game->Controller<CustomScreenController>(); }
    BoardScreenController* Board() const { return game->Controller<BoardScreenController>(); }
    StateManager& State() const { return game->state(); }
    std::string Message() const { return game->TextOf("CustomUI/Message/Text"); }

    // Every empty tile filled with its solution through the board's own
    // drags, so that the last one wins.
    void Solve() {
        BoardScreenController* board = Board();
        ASSERT_NE(board, nullptr);
        std::optional<::Board> solution;
        ASSERT_TRUE(SudokuSolver::SolveBoard(*board->game()->Logic(),
                                             CustomPuzzle::Check(EASY).clues, solution));
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                if (board->game()->Get(x, y) == 0) {
                    board->HandleDragToppingOffContainer((*solution)(x, y));
                    board->HandleDragToppingToTile(x, y, 0, 0);
                    board->HandleDrop();
                }
            }
        }
        game->Advance(0.6f);
    }

    platform::MemoryPreferenceStore store;
    CopiedText clipboard;
    std::unique_ptr<GameHarness> game;
};

TEST_F(CustomScreenTest, RefusesEachBadPuzzleWithItsMessageAndKeepsNothing) {
    OpenEntry();
    const std::string easy = EASY;
    std::string clash = easy;
    clash[2] = '5';  // the first row's 5 again
    // What cannot be read as 81 tiles is refused at the paste, the board
    // left as it was; the rest is read in and refused by the check.
    struct Case {
        const char* name;
        std::string pasted;
        bool readIn;
        const char* message;
    };
    const Case cases[] = {
        {"a letter", easy.substr(0, 80) + "x", false,
         "Only 1 to 9, and 0 or . for an empty tile, can be read, not \"x\"."},
        {"too few tiles", easy.substr(0, 79), false, "A puzzle has 81 tiles; this one has 79."},
        {"nothing copied", " \n", false, "Nothing to paste: copy a line of 81 tiles first."},
        {"only empty tiles", std::string(81, '0'), false,
         "The board is empty: paste a puzzle or place some toppings."},
        {"a clash", clash, true, "Two of the same topping share a row, a column or a box."},
        {"no solution", std::string("12345678.........9").append(63, '.'), true,
         "This puzzle has no solution."},
        {"several solutions", std::string(40, '.').append("5").append(40, '.'), true,
         "This puzzle has more than one solution: add toppings until only one is left."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->Tap("ClearButton");
        Paste(c.pasted);
        EXPECT_EQ(Entry()->Line(), c.readIn ? c.pasted : std::string(81, '.'));
        if (c.readIn) {
            Check();
        }
        EXPECT_EQ(Message(), c.message);
        EXPECT_NE(Entry(), nullptr) << "a refused puzzle is not played";
        EXPECT_EQ(State().board->GetCurrentBoard(CustomState::BOARD_KEY), nullptr);
    }
    game->Tap("ClearButton");
    Check();
    EXPECT_EQ(Message(), "The board is empty: paste a puzzle or place some toppings.");
    State().Save();
    EXPECT_EQ(store.GetString(CustomState::KEY), "");
}

TEST_F(CustomScreenTest, AClashMarksTheTwoTilesUntilTheBoardChanges) {
    OpenEntry();
    std::string clash = EASY;
    clash[2] = '5';  // beside the 5 of the first tile
    Paste(clash);
    Check();
    auto face = [this](int tile) {
        std::string path = "CustomUI/Board/Face/Tile";
        path += std::to_string(tile);
        return game->Require(path)->GetComponent<engine::Image>()->color;
    };
    const engine::Color plain = face(2);
    EXPECT_NE(face(3), plain);  // the 5 placed again
    EXPECT_NE(face(3), face(1)) << "a clash reads apart from the selection";
    game->Tap("CustomUI/Board/Face/Tile3");
    game->Tap("CustomUI/Picks/Eraser");
    game->Tap("CustomUI/Board/Face/Tile5");
    EXPECT_EQ(face(3), plain);
}

TEST_F(CustomScreenTest, PlacedToppingsAndTypedDigitsMakeTheLine) {
    OpenEntry();
    game->Tap("CustomUI/Board/Face/Tile11");  // the second row's second tile
    game->Tap("CustomUI/Picks/Pick4");
    EXPECT_EQ(Entry()->Line()[10], '4');
    game->Tap("CustomUI/Picks/Eraser");
    EXPECT_EQ(Entry()->Line()[10], '.');
    // Typing runs on from tile to tile, as a line reads.
    game->Tap("CustomUI/Board/Face/Tile1");
    for (engine::Key key :
         {engine::Key::Digit5, engine::Key::Digit3, engine::Key::Digit0, engine::Key::Digit7}) {
        game->driver.PressKey(key);
    }
    EXPECT_EQ(Entry()->Line().substr(0, 5), "53.7.");
    EXPECT_EQ(Entry()->selected(), 4);
}

TEST_F(CustomScreenTest, ASoundPuzzlePaysItsGradesBaseAndKeepsItsBestTimeAcrossARestart) {
    State().SetFlag(Flags::TUTORIAL_1);
    OpenEntry();
    Paste(EASY);
    Check();
    BoardScreenController* board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(game->TextOf("BoardUI/TopBar/Title"), "Custom pizza");
    // Kept under its own key, never as the Easy mode's grid.
    EXPECT_NE(State().board->GetCurrentBoard(CustomState::BOARD_KEY), nullptr);
    EXPECT_EQ(State().board->GetCurrentBoard(Modes::SUDOKU_9x9_EASY), nullptr);
    EXPECT_EQ(board->game()->Mode()->id, Modes::SUDOKU_9x9_EASY);

    // Half a minute in: the Easy speed bonus would still be whole.
    game->Advance(30);
    const int32_t before = State().coin->GetCoins();
    Solve();
    ASSERT_TRUE(game->Visible("ResultPopup"));
    EXPECT_EQ(game->TextOf("ResultPopup/Panel/DifficultyLine/Caption"), "Custom (Easy)");
    EXPECT_EQ(game->TextOf("ResultPopup/Panel/SpeedLine/Amount"), "0");
    EXPECT_FALSE(game->Visible("ResultPopup/Panel/DoubleButton"));
    game->Tap("ResultPopup/Panel/ClaimButton");
    game->Advance(3);
    const int32_t base = Modes::GetMode(Modes::SUDOKU_9x9_EASY)->baseCoin;
    EXPECT_EQ(State().coin->GetCoins(), before + base);

    const std::vector<int32_t> times = State().custom->BestTimes(EASY);
    ASSERT_EQ(times.size(), 1U);
    EXPECT_GE(times[0], 30);
    EXPECT_TRUE(State().highscore->GetHighscores(Modes::SUDOKU_9x9_EASY).highscores.empty());

    Restart();
    EXPECT_EQ(State().custom->BestTimes(EASY), times);
    EXPECT_EQ(State().board->GetCurrentBoard(CustomState::BOARD_KEY), nullptr);
}

TEST_F(CustomScreenTest, AGridInProgressComesBackAfterARestartAndCheckResumesIt) {
    State().SetFlag(Flags::TUTORIAL_1);
    OpenEntry();
    Paste(EASY);
    Check();
    ASSERT_NE(Board(), nullptr);
    PlaceAFour();

    // Its undo history is its own, clear of the Easy mode's grid in progress.
    EXPECT_NE(store.GetString(MoveHistory::Key(CustomState::BOARD_KEY)), "");
    EXPECT_EQ(store.GetString(MoveHistory::Key(Modes::SUDOKU_9x9_EASY)), "");

    Restart();
    OpenEntry();
    EXPECT_EQ(Entry()->Line(), EASY);
    Check();
    ASSERT_NE(Board(), nullptr);
    EXPECT_EQ(Board()->game()->Get(2, 0), 4);
}

TEST_F(CustomScreenTest, AnotherPuzzleOverTheGridInProgressIsPlayedOnlyOnceThePlayerSaysSo) {
    State().SetFlag(Flags::TUTORIAL_1);
    OpenEntry();
    Paste(EASY);
    Check();
    PlaceAFour();
    Restart();
    OpenEntry();
    const std::string other = Relabelled(EASY);
    Paste(other);
    Check();
    ASSERT_TRUE(game->Visible("DiscardPopup"));
    game->Advance(0.6f);
    // Under the popup, neither keys nor a paste touch the board it asks about.
    game->driver.PressKey(engine::Key::Digit9);
    game->driver.PressKey(engine::Key::Enter);
    clipboard.Paste(EASY);
    EXPECT_EQ(Entry()->Line(), other);

    game->Tap("CancelButton");
    game->Advance(0.6f);
    EXPECT_FALSE(game->Visible("DiscardPopup"));
    ASSERT_NE(Entry(), nullptr);
    EXPECT_EQ(Entry()->Line(), other) << "what the player entered stays on the board";
    EXPECT_EQ(LineInProgress(), EASY);
    EXPECT_EQ(CustomScreenController::CurrentGame(State())->Get(2, 0), 4);
    EXPECT_EQ(Cancelled(), 0U);

    Check();
    game->Tap("ConfirmButton");
    game->Advance(0.6f);
    ASSERT_NE(Board(), nullptr);
    EXPECT_EQ(CustomPuzzle::LineOf(*Board()->game()), other);
    EXPECT_EQ(LineInProgress(), other);
    EXPECT_EQ(Cancelled(), 1U);
}

// The command line is the player's explicit word for one puzzle: it
// replaces a different custom grid in progress without asking (as --help
// says), and resumes the same one.
TEST_F(CustomScreenTest, TheCommandLinesPuzzleResumesTheSameGridAndReplacesAnother) {
    State().SetFlag(Flags::TUTORIAL_1);
    RestartOnPuzzle(EASY);
    PlaceAFour();
    RestartOnPuzzle(EASY);
    ASSERT_NE(Board(), nullptr);
    EXPECT_EQ(Board()->game()->Get(2, 0), 4);

    const std::string other = Relabelled(EASY);
    RestartOnPuzzle(other);
    ASSERT_NE(Board(), nullptr);
    EXPECT_EQ(CustomPuzzle::LineOf(*Board()->game()), other);
    EXPECT_EQ(Board()->game()->Get(2, 0), 0);
    EXPECT_FALSE(game->Visible("DiscardPopup"));
    EXPECT_EQ(LineInProgress(), other);
}

TEST_F(CustomScreenTest, ALineFromThePageAddressOpensItsPizzaOrShowsWhyOnTheEntry) {
    State().SetFlag(Flags::TUTORIAL_1);
    const std::string easy = EASY;
    std::string clash = easy;
    clash[2] = '5';
    struct Case {
        const char* name;
        std::string line;
        // The board as far as the line reads.
        std::string shown;
        const char* message;
    };
    const Case cases[] = {
        {"cut short", easy.substr(0, 30), easy.substr(0, 30).append(51, '.'),
         "A puzzle has 81 tiles; this one has 30."},
        {"a letter", easy.substr(0, 20) + "x" + easy.substr(21), easy.substr(0, 20).append(61, '.'),
         "Only 1 to 9, and 0 or . for an empty tile, can be read, not \"x\"."},
        {"too long", easy + "123", easy, "A puzzle has 81 tiles; this one has 84."},
        {"a clash", clash, clash, "Two of the same topping share a row, a column or a box."},
        {"several solutions", std::string(40, '.').append("5").append(40, '.'),
         std::string(40, '.').append("5").append(40, '.'),
         "This puzzle has more than one solution: add toppings until only one is left."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart([line = c.line](Services& s) { content::OpenPuzzleFirst(s, line); });
        ASSERT_NE(Entry(), nullptr);
        EXPECT_EQ(Entry()->Line(), c.shown);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(LineInProgress(), "");
    }
    Restart([](Services& s) { content::OpenPuzzleFirst(s, EASY); });
    ASSERT_NE(Board(), nullptr);
    EXPECT_EQ(LineInProgress(), EASY);
}

TEST_F(CustomScreenTest, ThePlatformsOwnPasteFillsTheEntryAndCtrlVLeavesItThere) {
    clipboard.pastesItself = true;
    OpenEntry();
    engine::KeyEventData ctrlV;
    ctrlV.key = engine::Key::V;
    ctrlV.ctrl = true;
    game->driver.scene().KeyDown(ctrlV);
    game->Frame();
    EXPECT_EQ(clipboard.reads, 0) << "the paste event is on its way; a read would answer twice";

    clipboard.Paste(EASY);
    EXPECT_EQ(Entry()->Line(), EASY);
    EXPECT_EQ(Message(), "Read 81 tiles: check them to bake the pizza.");
    // A refused read (the Paste button) and an empty paste point to the other way in.
    for (const bool button : {true, false}) {
        SCOPED_TRACE(button ? "the button" : "a paste");
        game->Tap("ClearButton");
        if (button) {
            Paste("");
        } else {
            clipboard.Paste("");
        }
        EXPECT_EQ(Message(),
                  "Nothing to paste: copy a line of 81 tiles, then tap Paste or press Ctrl+V.");
    }

    // Once the entry is left, a paste reaches no screen.
    game->Tap("CustomUI/BackButton");
    game->Advance(0.6f);
    ASSERT_EQ(Entry(), nullptr);
    clipboard.Paste(EASY);
    OpenEntry();
    EXPECT_EQ(Entry()->Line(), std::string(81, '.'));
}

}  // namespace
