#include "engine/platform/Log.h"

#include <gtest/gtest.h>

using engine::Log;
using engine::LogLevel;

TEST(Log, CaptureRecordsLinesWithTheirLevelAndNests) {
    Log::Capture outer;
    Log::Warning("outer warning");
    {
        Log::Capture inner;
        Log::Error("inner error");
        Log::Info("inner info");
        EXPECT_EQ(inner.Lines().size(), 2u);
        EXPECT_TRUE(inner.Contains(LogLevel::Error, "inner"));
        EXPECT_FALSE(inner.Contains(LogLevel::Warning, "inner"));
    }
    Log::Info("after");
    ASSERT_EQ(outer.Lines().size(), 2u);
    EXPECT_EQ(outer.Lines()[0].message, "outer warning");
    EXPECT_EQ(outer.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(outer.Count(LogLevel::Info), 1u);
}
