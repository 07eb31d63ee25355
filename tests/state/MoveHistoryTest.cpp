// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The undo history's bound and its stored text: read back only onto the
// grid it was taken on, and never half-read.
#include <gtest/gtest.h>

#include "platform/MemoryPreferenceStore.h"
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
        ASSERT_TRUE(history.Record(game.Apply(Move::ToggleMark(1 + i % 8, 0, 1 + i % 9))));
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
    EXPECT_FALSE(history.Record({}));
}

TEST(MoveHistory, TextRoundTripsOnItsGridAndIsDroppedElsewhereOrDamaged) {
    platform::MemoryPreferenceStore store;
    SudokuGame game = NewGame();
    MoveHistory history;
    history.Record(game.Apply(Move::Place(1, 0, 7)));
    const Step four = game.Apply(Move::ToggleMark(2, 0, 4));
    history.Record(JoinSteps(four, game.Apply(Move::ToggleMark(2, 0, 1))));
    history.Undo(game);
    history.Save(store, game);
    EXPECT_TRUE(store.HasKey("history/" + std::to_string(Modes::SUDOKU_9x9_HARD)));

    MoveHistory back = MoveHistory::Load(store, game);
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

TEST(MoveHistory, AStoredHistoryOverTheLimitIsRefusedWhole) {
    SudokuGame game = NewGame();
    MoveHistory history;
    for (int i = 0; i < 500; ++i) {
        history.Record(game.Apply(Move::ToggleMark(1, 0, 1 + i % 2)));
    }
    const std::string full = history.Encode(game);
    ASSERT_EQ(MoveHistory::Decode(full, game).size(), 500u);
    // One step more than this game ever keeps, and a step that names more
    // changes than the grid has cells.
    std::string longer = full + ";1.0.0.0:1";
    std::string wide = full.substr(0, full.find('|', 2)) + "|1|";
    for (int i = 0; i < 82; ++i) {
        // Two appends: GCC 12 misreads a concatenated temporary as an
        // overlapping copy (-Wrestrict), which -Werror turns into a failed build.
        wide += i > 0 ? "," : "";
        wide += "1.0.0.0:1";
    }
    EXPECT_EQ(MoveHistory::Decode(longer, game).size(), 0u);
    EXPECT_EQ(MoveHistory::Decode(wide, game).size(), 0u);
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
