// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/VersionModel.h"

#include <gtest/gtest.h>

#include "platform/Log.h"

namespace {

// Checks that version text turns into three numbers and back into its shown form, and that bad
// text is refused. The first two tests construct the model directly, while the last goes through
// GetCurrentVersion, which catches a bad text itself, logs an error and falls back to 1.0.0.
TEST(VersionModel, ParsesOneToThreeParts) {
    struct Case {
        const char* text;
        int32_t major, minor, patch;
        const char* shown;
    };
    // Parts left out count as 0, and leading zeros are lost: the "02" in "1.02.30" is shown as 2.
    const Case cases[] = {
        {"2", 2, 0, 0, "v2.0.0"},
        {"1.4", 1, 4, 0, "v1.4.0"},
        {"1.02.30", 1, 2, 30, "v1.2.30"},
        {"0.1.0", 0, 1, 0, "v0.1.0"},
    };
    for (const Case& c : cases) {
        VersionModel version(c.text);
        EXPECT_EQ(version.major, c.major) << c.text;
        EXPECT_EQ(version.minor, c.minor) << c.text;
        EXPECT_EQ(version.patch, c.patch) << c.text;
        EXPECT_EQ(version.ToString(), c.shown) << c.text;
    }
}

TEST(VersionModel, MalformedTextFailsWithTheArgumentError) {
    // Each text is wrong in its own way; the last one is all digits but exceeds the int32_t
    // maximum of 2147483647.
    for (const char* text : {"1.2.3.4", "", "1.x", "1..2", "1.2.", " 1", "99999999999"}) {
        try {
            VersionModel version(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const VersionModel::ArgumentError& error) {
            EXPECT_STREQ(error.what(), "Malformed version: expected x.xx.xx") << text;
            EXPECT_EQ(error.ParamName(), "-version");
        }
    }
}

TEST(VersionModel, CurrentVersionFallsBackToOneWithAnError) {
    platform::Log::Capture log;
    VersionModel version = VersionModel::GetCurrentVersion("beta");
    EXPECT_EQ(version.ToString(), "v1.0.0");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[MainManager] Couldn't retrieve version"));
    EXPECT_EQ(VersionModel::GetCurrentVersion().ToString(), "v" SP_VERSION);
}

}  // namespace
