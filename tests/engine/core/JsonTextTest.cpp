/*
 * Checks that JSON parsing caps nesting depth and reports bad text as an error string instead of
 * throwing. Each table case goes through both the plain and the ordered json type, which must
 * agree on the result and the message.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonText.h"

namespace engine::core {
namespace {

// Wraps inner in depth arrays: Nested(2) gives [[1]].
std::string Nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<size_t>(depth), '[') + inner +
           std::string(static_cast<size_t>(depth), ']');
}

TEST(JsonTextTest, NestingUpToTheLimitParsesAndDeeperIsRefusedBeforeParsing) {
    struct Case {
        const char* name;
        std::string text;
        bool parses;
        const char* error;  // the start of the message when it does not
    };
    // With 256 levels allowed, the 257th bracket is the one refused, at zero-based byte 256.
    // Brackets inside strings do not count, so the depth check has to follow quotes and backslash
    // escapes to know where a string ends.
    const Case cases[] = {
        {"at the limit", Nested(MaxJsonDepth), true, nullptr},
        {"one deeper", Nested(MaxJsonDepth + 1), false,
         "not valid JSON: nested deeper than 256 levels (at byte 256)"},
        {"objects count too", std::string(300, '{'), false, "not valid JSON: nested deeper"},
        {"a 25 KB save of arrays", Nested(12500), false, "not valid JSON: nested deeper"},
        {"brackets inside strings", Nested(10, "\"" + std::string(5000, '[') + "\""), true,
         nullptr},
        {"escaped quotes stay inside", Nested(10, R"("\"[[[[\\")"), true, nullptr},
        {"text that is not JSON", "{\"a\": ", false, "not valid JSON ([json.exception.parse_error"},
        {"a number out of range", "[1e999]", false, "not valid JSON ([json.exception.out_of_range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json plain;
        nlohmann::ordered_json ordered;
        std::string plainError;
        std::string orderedError;
        EXPECT_EQ(ParseJson(c.text, plain, plainError), c.parses);
        EXPECT_EQ(ParseJson(c.text, ordered, orderedError), c.parses);
        if (c.error != nullptr) {
            // rfind from position 0 is a prefix test, leaving the rest of the message free to
            // vary.
            EXPECT_EQ(plainError.rfind(c.error, 0), 0u) << plainError;
            EXPECT_EQ(orderedError, plainError);
        }
    }
}

}  // namespace
}  // namespace engine::core
