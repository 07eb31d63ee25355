// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/Serializer.h"

#include <gtest/gtest.h>

#include "Records.h"
#include "TestStore.h"
#include "platform/UtcClock.h"
#include "state/SudokuGameSerializer.h"

namespace {

using platform::Log;
using platform::LogLevel;

// Checks how a Serializer turns a record into Base64 text and back, and what it does when that
// fails. Load gives an empty result for a missing, damaged or foreign record, and the captured log
// shows whether a reason was reported and at which level.
class SerializerTest : public ::testing::Test {
  protected:
    TestStore _store;
    platform::Log::Capture _log;
};

TEST_F(SerializerTest, AMissingRecordIsNoneWithTheDoesntExistInformation) {
    EXPECT_FALSE(Serializer<HighscoreState::Model>("highscore").Load());
    ASSERT_EQ(_log.Lines().size(), 1u);
    EXPECT_EQ(_log.Lines()[0].level, platform::LogLevel::Info);
    EXPECT_EQ(_log.Lines()[0].message, "[CACHE - highscore] Load failed. Exception=Doesn't exist");
}

TEST_F(SerializerTest, UnreadableTextIsNoneWithTheDecodersMessage) {
    // Each case gets one layer further before it fails. The first has 11 characters, which is not
    // a multiple of 4; the second has 12 and decodes, but its data ends too early; the third is
    // long enough for its version to be read and refused.
    const std::pair<const char*, const char*> cases[] = {
        {"not base64!", "[CACHE - board] Load failed. Exception=invalid Base64 length 11"},
        {"AAEAAAD/////", "[CACHE - board] Load failed. Exception=truncated stream"},
        {"AAEAAAD/////AgAAAAAAAAA=",
         "[CACHE - board] Load failed. Exception=unsupported format version 2.0 at offset 0"},
    };
    for (const auto& [text, warning] : cases) {
        // The check below expects exactly one line, so the lines of the previous case have to go.
        _log.Clear();
        _store.store.SetString("board", text);
        EXPECT_FALSE(Serializer<BoardState::Model>("board").Load()) << text;
        ASSERT_EQ(_log.Lines().size(), 1u) << text;
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test and the message may go on after the expected text.
        EXPECT_EQ(_log.Lines()[0].message.rfind(warning, 0), 0u) << _log.Lines()[0].message;
    }
}

// Not a fault of the store, so no warning; but the next save would replace
// it, so its text is kept aside.
TEST_F(SerializerTest, ARecordOfAnotherClassIsNoneWithoutAWarningAndKeptAside) {
    ASSERT_TRUE(Serializer<HighscoreState::Model>("board").Save(records::Highscores()));
    const std::string text = _store.store.GetString("board");
    // Fixes the time before the load, because the key of the kept text is made from it: this
    // second is 2027-01-15 08:00:00 UTC.
    platform::UtcClock::Manual clock(int64_t{1'800'000'000});
    EXPECT_FALSE(Serializer<BoardState::Model>("board").Load());
    EXPECT_EQ(_log.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(_store.store.GetString("aside/board/20270115-080000"), text);
}

TEST_F(SerializerTest, SavesBase64UnderTheBareNameAndClearDeletesIt) {
    Serializer<HighscoreState::Model> serializer("highscore");
    EXPECT_EQ(serializer.saveKey(), "highscore");
    ASSERT_TRUE(serializer.Save(records::Highscores()));
    std::string text = _store.store.GetString("highscore");
    EXPECT_EQ(
        text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
        std::string::npos);
    auto loaded = serializer.Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->modeHighscore[4].highscores, (std::vector<int32_t>{250, 300, 300}));
    serializer.Clear();
    EXPECT_FALSE(_store.store.HasKey("highscore"));
}

}  // namespace
