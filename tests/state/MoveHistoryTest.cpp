// The undo history's bound and its stored text: read back only onto the
// grid it was taken on, and never half-read.
#include <gtest/gtest.h>

#include "platform/MemoryPreferenceStore.h"
#include "platform/PreferenceStore.h"
#include "puzzle/Modes.h"
#include "state/MoveHistory.h"

namespace {

SudokuGame NewGame() {
    Modes::Initialize();
    Board clues(9, 9);
    clues(0, 0) = 5;
    clues(4, 4) = 9;
    return SudokuGame(*Modes::GetMode(Modes::SUDOKU_9x9_HARD), clues);
}

TEST(MoveHistory, KeepsTheLastFiveHundredSteps) {
    SudokuGame game = NewGame();
    MoveHistory history;
    for (int i = 0; i < 510; ++i) {
        const MoveHistory::Cells before = MoveHistory::Capture(game);
        game.TogglePencil(1 + i % 8, 0, 1 + i % 9);
        ASSERT_TRUE(history.Record(before, game));
    }
    EXPECT_EQ(history.size(), MoveHistory::LIMIT);
    int undone = 0;
    while (history.CanUndo()) {
        history.Undo(game);
        ++undone;
    }
    EXPECT_EQ(undone, 500);
    // The ten oldest toggles stay.
    EXPECT_FALSE(game.GetPencils(1, 0).empty());
    // Nothing changed: no step.
    EXPECT_FALSE(history.Record(MoveHistory::Capture(game), game));
}

TEST(MoveHistory, TextRoundTripsOnItsGridAndIsDroppedElsewhereOrDamaged) {
    platform::MemoryPreferenceStore store;
    platform::PreferenceStore::Use use(store);
    SudokuGame game = NewGame();
    MoveHistory history;
    MoveHistory::Cells before = MoveHistory::Capture(game);
    game.Set(1, 0, 7);
    history.Record(before, game);
    before = MoveHistory::Capture(game);
    game.AddPencil(2, 0, 4);
    game.AddPencil(2, 0, 1);
    history.Record(before, game);
    history.Undo(game);
    history.Save(game);
    EXPECT_TRUE(store.HasKey("history/" + std::to_string(Modes::SUDOKU_9x9_HARD)));

    MoveHistory back = MoveHistory::Load(game);
    EXPECT_EQ(back.size(), 2u);
    EXPECT_EQ(back.cursor(), 1u);
    EXPECT_EQ(back.Encode(game), history.Encode(game));
    back.Redo(game);
    EXPECT_EQ(game.GetPencils(2, 0), (std::vector<int32_t>{4, 1}));
    back.Undo(game);

    const std::string text = history.Encode(game);
    SudokuGame other = NewGame();  // the same clues, but (1, 0) empty
    EXPECT_EQ(MoveHistory::Decode(text, other).size(), 0u);
    std::string otherVersion = text;
    otherVersion[0] = '2';
    const std::string damagedTexts[] = {
        text.substr(0, text.size() - 3),               // cut inside a change
        text + ";",                                    // an empty step
        otherVersion,                                  // a version not known
        text.substr(0, text.rfind('|')) + "|9.9.0.1",  // off the board
        "",
    };
    for (const std::string& damaged : damagedTexts) {
        EXPECT_EQ(MoveHistory::Decode(damaged, game).size(), 0u) << damaged;
    }
}

TEST(MoveHistory, UndoNeverWritesAClue) {
    SudokuGame game = NewGame();
    // An empty history's text ends with its cursor, 0, and no steps.
    std::string text = MoveHistory().Encode(game);
    ASSERT_EQ(text.substr(text.size() - 3), "|0|");
    text.resize(text.size() - 3);
    text += "|1|0.0.0.5";
    MoveHistory history = MoveHistory::Decode(text, game);
    ASSERT_EQ(history.size(), 1u);
    history.Undo(game);
    EXPECT_EQ(game.Get(0, 0), 5);
    EXPECT_TRUE(game.IsClue(0, 0));
}

}  // namespace
