// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/RecordCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

#include "Records.h"
#include "state/SudokuGameSerializer.h"

namespace {

using record::RecordCodec;

// SP_SOURCE_DIR comes from the build and points into the source tree, so rewriting a golden file
// changes the checked-in copy itself.
std::string GoldenPath(const std::string& name) {
    return std::string(SP_SOURCE_DIR) + "/tests/state/golden/" + name;
}

// A file that can't be opened gives an empty vector and no error, so a missing golden file shows
// up as a mismatch in the test.
std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Golden {
    const char* file;
    // A function and not the bytes, so that the record is built when the test runs and not during
    // static initialization.
    std::function<std::vector<uint8_t>()> encode;
};

const Golden GOLDEN[] = {
    {"highscore-empty.bin", [] { return RecordCodec::Encode(HighscoreState::Model()); }},
    {"highscore.bin", [] { return RecordCodec::Encode(records::Highscores()); }},
    {"board-empty.bin", [] { return RecordCodec::Encode(BoardState::Model()); }},
    {"board-4x4.bin", [] { return RecordCodec::Encode(records::Board4x4()); }},
};

// The stored form must never change by accident: old saves have to load.
// After a deliberate change, SP_WRITE_GOLDEN=1 rewrites the files.
TEST(RecordGolden, EncodingMatchesTheCheckedInBytes) {
    for (const Golden& golden : GOLDEN) {
        std::vector<uint8_t> bytes = golden.encode();
        // Only the presence of the variable counts, so even SP_WRITE_GOLDEN=0 rewrites the files.
        if (std::getenv("SP_WRITE_GOLDEN") != nullptr) {
            // The temporary stream is closed at the end of this statement, which is why the
            // comparison below already reads the new bytes.
            std::ofstream(GoldenPath(golden.file), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
        EXPECT_EQ(bytes, ReadFile(GoldenPath(golden.file))) << golden.file;
    }
}

// Reads the stored files without encoding first, so a change made to both the encoder and the
// decoder can't cancel itself out as it could in a round trip.
TEST(RecordGolden, CheckedInBytesDecodeToTheirRecords) {
    // Must come before decoding, because games are attached to their mode as they are read.
    Modes::Initialize();
    auto highscore =
        RecordCodec::Decode<HighscoreState::Model>(ReadFile(GoldenPath("highscore.bin")));
    ASSERT_TRUE(highscore);
    ASSERT_EQ(highscore->modeHighscore.size(), 2u);
    EXPECT_EQ(highscore->modeHighscore[4].modeId, 4);
    EXPECT_EQ(highscore->modeHighscore[4].highscores, (std::vector<int32_t>{250, 300, 300}));
    EXPECT_EQ(highscore->modeHighscore[6].highscores, (std::vector<int32_t>{1000}));

    auto board = RecordCodec::Decode<BoardState::Model>(ReadFile(GoldenPath("board-4x4.bin")));
    ASSERT_TRUE(board);
    // A missing key would be added here as a null pointer, so this check covers both an absent and
    // a null game before it is dereferenced.
    ASSERT_TRUE(board->boards[2]);
    EXPECT_EQ(records::Fields(*board->boards[2]), records::Fields(*records::TutorialGame()));
}

TEST(RecordCodec, GameRoundTripKeepsValuesCluesMarksInOrderAndDuration) {
    Modes::Initialize();
    auto game = records::TutorialGame();
    auto decoded = RecordCodec::Decode<BoardState::Model>(RecordCodec::Encode(records::Board4x4()));
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->boards.size(), 1u);
    const SudokuGame& read = *decoded->boards.at(2);
    EXPECT_EQ(records::Fields(read), records::Fields(*game));
    // The marks are out of numeric order, so sorting them on the way would fail.
    EXPECT_EQ(read.GetPencils(2, 2), (std::vector<int32_t>{3, 1, 2}));
    EXPECT_TRUE(read.IsClue(1, 1));
    EXPECT_FALSE(read.IsClue(2, 0));
    // Read games are attached to their mode at once.
    ASSERT_NE(read.Logic(), nullptr);
    EXPECT_EQ(read.Mode()->id, 2);
}

TEST(RecordCodec, NineByNineGamesOfSeveralModesRoundTrip) {
    Modes::Initialize();
    BoardState::Model model;
    for (int32_t mode = 3; mode <= 7; ++mode) {
        Board clues(9, 9);
        // Mode 3 has its clue at (3,5) and mode 7 at (7,1), so swapped axes or mixed-up games
        // would show.
        clues(mode, 8 - mode) = mode;
        auto game = std::make_shared<SudokuGame>(*Modes::GetMode(mode), clues);
        for (int32_t mark = 9; mark >= 1; --mark) {
            game->AddPencil(0, 0, mark);  // more marks than a list's first capacity
        }
        game->SetDuration(mode * 1000);
        model.boards[mode] = game;
    }
    model.boards[1] = nullptr;  // an absent entry stays absent
    auto decoded = RecordCodec::Decode<BoardState::Model>(RecordCodec::Encode(model));
    ASSERT_TRUE(decoded);
    // Five games and the null entry. The size proves that the null was stored, since the lookup of
    // a missing key below would give null as well.
    ASSERT_EQ(decoded->boards.size(), 6u);
    EXPECT_EQ(decoded->boards[1], nullptr);
    for (int32_t mode = 3; mode <= 7; ++mode) {
        ASSERT_TRUE(decoded->boards[mode]) << mode;
        EXPECT_EQ(records::Fields(*decoded->boards[mode]), records::Fields(*model.boards[mode]));
    }
}

TEST(RecordCodec, EmptyAndFullDictionariesRoundTrip) {
    auto empty =
        RecordCodec::Decode<HighscoreState::Model>(RecordCodec::Encode(HighscoreState::Model()));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->modeHighscore.empty());

    HighscoreState::Model full;
    for (int32_t mode = -3; mode < 40; ++mode) {  // grows the dictionary several times
        full.modeHighscore[mode] = HighscoreState::ModeHighscore(mode);
        // In C++ the remainder of a negative number is not positive, so modes -3 to 0 get no
        // scores, nor do multiples of 7. Mode 13 gets six, 130 to 135.
        for (int32_t i = 0; i < mode % 7; ++i) {
            full.modeHighscore[mode].highscores.push_back(mode * 10 + i);
        }
    }
    auto decoded = RecordCodec::Decode<HighscoreState::Model>(RecordCodec::Encode(full));
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->modeHighscore.size(), full.modeHighscore.size());
    for (const auto& [mode, entry] : full.modeHighscore) {
        EXPECT_EQ(decoded->modeHighscore[mode].modeId, entry.modeId);
        EXPECT_EQ(decoded->modeHighscore[mode].highscores, entry.highscores);
    }
}

TEST(RecordCodec, DictionaryBucketCountFollowsDotNetGrowth) {
    // The pairs sit on both sides of each growth step: 7 entries still fit in 7 buckets, the
    // eighth moves to 17. The sizes come from .NET's own table of primes, so after 37 comes 89,
    // although 79 is the first prime above twice 37.
    const std::pair<size_t, int32_t> cases[] = {{0, 0},  {1, 3},   {3, 3},   {4, 7},   {7, 7},
                                                {8, 17}, {17, 17}, {18, 37}, {37, 37}, {38, 89}};
    for (const auto& [count, size] : cases) {
        EXPECT_EQ(record::DictionaryForm::HashSize(count), size) << count;
    }
}

// The bytes are valid but hold another class, which gives an empty result and not the FormatError
// that malformed bytes cause.
TEST(RecordCodec, AnotherRootClassDecodesAsNone) {
    auto bytes = RecordCodec::Encode(records::Highscores());
    EXPECT_FALSE(RecordCodec::Decode<BoardState::Model>(bytes));
}

}  // namespace
