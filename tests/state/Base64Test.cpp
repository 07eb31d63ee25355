// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/Base64.h"

#include <gtest/gtest.h>

#include "save/FormatError.h"

namespace {

// Holds Base64 to known texts in both directions, to a round trip of all byte values, and to exact
// complaints about bad input. Of turns literals into the byte vectors that Encode takes and Decode
// returns.
std::vector<uint8_t> Of(std::string_view text) {
    return {text.begin(), text.end()};
}

// The lengths 0 to 6 cover each padding: "f" leaves one byte over and ends in "==", "fo" leaves
// two and ends in "=", "foo" needs none.
TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(Of(plain)), encoded) << plain;
        EXPECT_EQ(Base64::Decode(encoded), Of(plain)) << encoded;
    }
}

TEST(Base64, UsesPlusAndSlashAndRoundTripsEveryByte) {
    // The 24 bits split into 62, 63, 62, 63, the two values whose characters differ in the
    // URL-safe alphabet.
    EXPECT_EQ(Base64::Encode(std::vector<uint8_t>{0xfb, 0xff, 0xbf}), "+/+/");
    std::vector<uint8_t> all;
    for (int i = 0; i < 256; ++i) {
        all.push_back(static_cast<uint8_t>(i));
    }
    // 256 bytes give 344 characters, long enough for an encoder that wraps its lines to show a
    // newline.
    std::string text = Base64::Encode(all);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), all);
}

TEST(Base64, RejectsBadInputSayingWhatAndWhere) {
    // Positions count from 0. The length is judged first: "Zm9v Zg==" is refused for its 9
    // characters, not for the space.
    const std::pair<const char*, const char*> cases[] = {
        {"Zm9", "invalid Base64 length 3"},
        {"Zm9v\n", "invalid Base64 length 5"},
        {"Zm!v", "invalid Base64 character '!' at position 2"},
        {"Zm9v Zg==", "length 9"},
        {"Zm-_", "invalid Base64 character '-' at position 2"},
        {"Z=9v", "misplaced Base64 padding at position 1"},
        {"Zg==Zm9v", "misplaced Base64 padding at position 2"},
        {"====", "misplaced Base64 padding at position 0"},
        {"Zm\x01v", "invalid Base64 character byte 0x01 at position 2"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Base64::Decode(text);
            // Reached only when Decode did not throw; an exception of another type leaves the loop
            // and fails the test.
            ADD_FAILURE() << "accepted " << text;
        } catch (const FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos)
                << text << ": " << error.what();
        }
    }
}

}  // namespace
