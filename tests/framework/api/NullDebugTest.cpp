/*
 * Calls NullDebug at each log level and checks both the level and the text of the captured lines,
 * for a type with a registered name and for a name given as a string.
 */
#include "framework/api/NullDebug.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace framework::api {
namespace {

using engine::core::LogCapture;
using engine::core::LogLevel;

struct NullThing {};

TEST(NullDebugTest, WritesTheShortNameAtEachLevel) {
    // The message uses the part after the last dot, so this full name becomes "NullThing" below.
    ioc::RegisterTypeName<NullThing>("Core.Api.Things.NullThing");
    LogCapture capture;
    NullDebug::Log<NullThing>();
    NullDebug::LogWarning<NullThing>();
    NullDebug::LogError<NullThing>();
    NullDebug::LogWarning("Other");
    // Fatal, since the lines are read by index next.
    ASSERT_EQ(capture.Lines().size(), 4u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(capture.Lines()[1].level, LogLevel::Warning);
    EXPECT_EQ(capture.Lines()[2].level, LogLevel::Error);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(capture.Lines()[i].text, "NullThing is null class");
    }
    EXPECT_EQ(capture.Lines()[3].text, "Other is null class");
}

}  // namespace
}  // namespace framework::api
