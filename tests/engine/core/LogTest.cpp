/*
 * Logs lines while one or two LogCapture objects listen and checks what each recorded. A capture
 * hears lines from its construction until it goes out of scope, so each is declared before the
 * logging it should record.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace engine::core {
namespace {

TEST(LogTest, SinksSeeLinesAtOrAboveTheirLevel) {
    LogCapture all;
    LogCapture warnings;
    // With the threshold at Warning, "careful" and "broken" arrive while "hello" is dropped.
    warnings.minimumLevel = LogLevel::Warning;

    Log::Info("hello");
    Log::Warning("careful");
    Log::Error("broken");

    EXPECT_EQ(all.Lines().size(), 3u);
    EXPECT_TRUE(all.Has(LogLevel::Info, "hello"));
    EXPECT_EQ(warnings.Texts(LogLevel::Warning), std::vector<std::string>{"careful"});
    EXPECT_EQ(warnings.Texts(LogLevel::Error), std::vector<std::string>{"broken"});
    EXPECT_FALSE(warnings.Contains("hello"));
}

TEST(LogTest, RemovedSinkSeesNothingMore) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Info("one");
        EXPECT_TRUE(inner.Contains("one"));
    }
    Log::Info("two");
    EXPECT_TRUE(outer.Contains("two"));
}

TEST(LogTest, ParsesLevelNames) {
    LogLevel level = LogLevel::Info;
    EXPECT_TRUE(ParseLogLevel("error", level));
    EXPECT_EQ(level, LogLevel::Error);
    EXPECT_FALSE(ParseLogLevel("loud", level));
}

}  // namespace
}  // namespace engine::core
