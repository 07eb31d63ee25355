// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Log.h"

#include <gtest/gtest.h>

using platform::Log;
using platform::LogLevel;

// Log lines go to the innermost living capture, so an outer one holds only what was logged before
// the inner began and after it ended.
TEST(Log, CaptureRecordsLinesWithTheirLevelAndNests) {
    platform::Log::Capture outer;
    platform::Log::Warning("outer warning");
    {
        platform::Log::Capture inner;
        platform::Log::Error("inner error");
        platform::Log::Info("inner info");
        EXPECT_EQ(inner.Lines().size(), 2u);
        EXPECT_TRUE(inner.Contains(platform::LogLevel::Error, "inner"));
        // Both inner lines contain the text, but neither is a warning: level and text must match
        // together.
        EXPECT_FALSE(inner.Contains(platform::LogLevel::Warning, "inner"));
    }
    platform::Log::Info("after");
    ASSERT_EQ(outer.Lines().size(), 2u);
    EXPECT_EQ(outer.Lines()[0].message, "outer warning");
    EXPECT_EQ(outer.Count(platform::LogLevel::Warning), 1u);
    EXPECT_EQ(outer.Count(platform::LogLevel::Info), 1u);
}
