// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/Save.h"

#include <gtest/gtest.h>

#include "Records.h"
#include "TestStore.h"
#include "save/Flags.h"
#include "save/PlayerPrefFlagDictionnary.h"
#include "state/StateManager.h"

namespace {

// Checks which store keys a Save uses and what it puts there. Flags and integers go under the save
// id and a slash, records go under their bare names, and PlayerPrefFlagDictionnary uses a key as
// it is given. The tests write through one of these layers and look at the raw store behind it, so
// a changed key scheme, which would lose existing saves, shows up here.
class SaveTest : public ::testing::Test {
  protected:
    TestStore _store;
    Save _save{"default-save"};
};

TEST_F(SaveTest, FlagAndIntegerKeysLiveUnderTheSaveId) {
    EXPECT_EQ(_save.id(), "default-save");
    // A key that was never written reads as 0.
    EXPECT_EQ(_save.GetInt(Flags::COIN), 0);
    _save.SetInt(Flags::COIN, 1250);
    EXPECT_EQ(_store.store.GetInt("default-save/COIN"), 1250);
    EXPECT_FALSE(_store.store.HasKey("COIN"));
    EXPECT_EQ(_save.GetInt(Flags::COIN), 1250);
    _save.SetFlag(Flags::HAS_RATED);
    EXPECT_EQ(_store.store.GetInt("default-save/HAS_RATED"), 1);
}

TEST_F(SaveTest, AFlagIsSetOnlyByExactlyOne) {
    _save.SetFlag(Flags::TUTORIAL_1, false);
    EXPECT_TRUE(_store.store.HasKey("default-save/TUTORIAL_1"));  // stored 0, not deleted
    EXPECT_EQ(_store.store.GetInt("default-save/TUTORIAL_1"), 0);
    // The flag is compared with 1, not tested for being nonzero, so 2 and -1 both read as unset.
    const std::pair<int32_t, bool> cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
    for (const auto& [stored, set] : cases) {
        _store.store.SetInt("default-save/TUTORIAL_1", stored);
        EXPECT_EQ(_save.HasFlag(Flags::TUTORIAL_1), set) << stored;
    }
    _save.SetFlag(Flags::TUTORIAL_1, true);
    EXPECT_TRUE(_save.HasFlag(Flags::TUTORIAL_1));
}

TEST_F(SaveTest, PlayerPrefDictionaryUsesKeysUnchanged) {
    PlayerPrefFlagDictionnary prefs;
    prefs.SetFlag("NO_AUDIO");
    EXPECT_EQ(_store.store.GetInt("NO_AUDIO"), 1);
    EXPECT_TRUE(prefs.HasFlag("NO_AUDIO"));
    prefs.SetInt("x", 7);
    EXPECT_EQ(prefs.GetInt("x"), 7);
}

// Clearing is not limited to the save's own id: the bare record names, the unprefixed NO_AUDIO and
// the key of another save go as well.
TEST_F(SaveTest, ClearWipesEveryKeyOfTheStore) {
    _save.SetInt(Flags::COIN, 5);
    _store.store.SetInt("NO_AUDIO", 1);
    _save.Store(HighscoreState::RECORD, records::Highscores());
    _save.Store(BoardState::RECORD, records::Board4x4());
    _store.store.SetString("other-save/COIN", "x");
    ASSERT_TRUE(_store.store.HasKey("board"));
    _save.Clear();
    EXPECT_TRUE(_store.store.Values().empty());
}

TEST_F(SaveTest, RecordsLiveUnderTheirBareNames) {
    _save.Store(HighscoreState::RECORD, records::Highscores());
    _save.Store(BoardState::RECORD, records::Board4x4());
    EXPECT_TRUE(_store.store.HasKey("highscore"));
    EXPECT_TRUE(_store.store.HasKey("board"));
    ASSERT_TRUE(_save.Load<BoardState::Model>(BoardState::RECORD));
    // The two entries are modes 4 and 6 from `records::Highscores`.
    EXPECT_EQ(_save.Load<HighscoreState::Model>(HighscoreState::RECORD)->modeHighscore.size(), 2u);
}

TEST_F(SaveTest, StateManagerForwardsFlagsThroughItsSave) {
    StateManager manager;
    manager.Load(_save);
    manager.SetInt(Flags::RATE_OPPORTUNITY_COUNT, 3);
    EXPECT_EQ(_store.store.GetInt("default-save/RATE_OPPORTUNITY_COUNT"), 3);
    manager.SetFlag(Flags::HAS_SHOWN_RATE_POPUP);
    EXPECT_TRUE(manager.HasFlag(Flags::HAS_SHOWN_RATE_POPUP));
    manager.SetFlag(Flags::HAS_SHOWN_RATE_POPUP, false);
    EXPECT_FALSE(manager.HasFlag(Flags::HAS_SHOWN_RATE_POPUP));
    EXPECT_EQ(manager.GetInt(Flags::RATE_OPPORTUNITY_COUNT), 3);
    // A flag set to false keeps its key with a 0 in it, so an empty store shows that clearing
    // deletes the keys instead of resetting them.
    manager.ClearFlags();
    EXPECT_TRUE(_store.store.Values().empty());
}

}  // namespace
