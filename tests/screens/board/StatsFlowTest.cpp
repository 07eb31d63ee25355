// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics as play writes them: a new grid, a hint and a win each
// reach the store's record in the write of what they count; a resumed
// grid is not started again.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "platform/MemoryPreferenceStore.h"
#include "puzzle/Modes.h"
#include "state/StatsState.h"

using namespace board_test;

namespace {

constexpr int32_t EASY = Modes::SUDOKU_9x9_EASY;

// What the store holds now, as a restart would read it.
StatsState Stored(const platform::MemoryPreferenceStore& store) {
    StatsState stats;
    stats.Read(store.GetString(StatsState::KEY));
    return stats;
}

TEST(StatsFlow, ANewGridItsHintsAndItsWinAreInTheStoreAsTheyHappen) {
    platform::MemoryPreferenceStore store;
    BoardFixture f(540, 960, 1.0f / 60, &store);
    Board clues = Solved(9);
    clues(0, 0) = 0;
    clues(8, 8) = 0;
    f.Open(EASY, clues);
    EXPECT_EQ(Stored(store).Of(EASY).started, 1) << "the start is written with the new grid";

    const int64_t spent = Stored(store).coinsSpent();
    f.driver().Tap("HintButton");
    f.driver().Tap("HintButton");
    EXPECT_EQ(Stored(store).Of(EASY).hints, 1);
    EXPECT_EQ(Stored(store).coinsSpent(), spent + BoardScreenController::HINT_COST);

    // Back into the same grid, as the mode screen's resume hands it over.
    f.Open(f.state().board->model().boards.at(EASY));
    EXPECT_EQ(Stored(store).Of(EASY).started, 1) << "a resumed grid is not started again";

    f.driver().Tap("HintButton");
    f.driver().Tap("HintButton");
    f.driver().Advance(0.5f);
    ASSERT_FALSE(f.controller()->running()) << "the last hint wins the grid";
    const StatsState::ModeStats easy = Stored(store).Of(EASY);
    EXPECT_EQ(easy.won, 1);
    EXPECT_EQ(easy.hints, 2);
    EXPECT_EQ(easy.WinRate(), 100);
    ASSERT_EQ(easy.recent.size(), 1u);
    EXPECT_EQ(easy.best, easy.recent[0]);
    EXPECT_EQ(Stored(store).Of(Modes::SUDOKU_9x9_MEDIUM), StatsState::ModeStats{});
}

}  // namespace
