/*
 * Pins down how Cast turns a JSON value into text, a primitive or another type, with an empty
 * optional for null or a failed conversion. Other types are filled through from_json, and a string
 * is first parsed as JSON text. A failed primitive cast warns only when the second argument is
 * true, but a failed cast to another type warns either way, which is why the tests count log
 * lines.
 */
#include "framework/utilities/ObjectFormatter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Log.h"

namespace framework::utilities {
namespace {

using engine::core::LogCapture;
using engine::core::LogLevel;
using Json = ObjectFormatter::Value;

struct Facility {
    std::string name;
    int level = 0;
};

// A template, so it works with whatever JSON type ObjectFormatter::Value is. `at` throws when a
// field is absent, so a missing level fails the cast instead of leaving the 0 default.
template <class J>
void from_json(const J& json, Facility& facility) {
    json.at("name").get_to(facility.name);
    json.at("level").get_to(facility.level);
}

TEST(ObjectFormatterTest, TextForms) {
    EXPECT_EQ(ObjectFormatter::Cast<std::string>(Json("bus")), "bus");
    EXPECT_EQ(ObjectFormatter::Cast<std::string>(Json(42)), "42");
    EXPECT_EQ(ObjectFormatter::Cast<std::string>(Json(1.5)), "1.5");
    EXPECT_EQ(ObjectFormatter::Cast<std::string>(Json(true)), "True");
    // The keys keep their order in the text, b before a; a JSON type that sorts its keys would
    // fail here.
    EXPECT_EQ(ObjectFormatter::Cast<std::string>(Json::parse(R"({"b":1,"a":[2]})")),
              R"({"b":1,"a":[2]})");
    EXPECT_EQ(ObjectFormatter::Cast<std::string>(Json()), std::nullopt);
}

TEST(ObjectFormatterTest, PrimitiveConversions) {
    EXPECT_EQ(ObjectFormatter::Cast<bool>(Json(true)), true);
    EXPECT_EQ(ObjectFormatter::Cast<bool>(Json(0)), false);
    // Surrounding spaces and letter case are ignored in boolean text, but other words such as
    // "yes" are refused below.
    EXPECT_EQ(ObjectFormatter::Cast<bool>(Json(" TRUE ")), true);
    EXPECT_EQ(ObjectFormatter::Cast<std::int32_t>(Json(7)), 7);
    // Fractions round half to even, as the number conversion does.
    EXPECT_EQ(ObjectFormatter::Cast<std::int32_t>(Json(2.5)), 2);
    EXPECT_EQ(ObjectFormatter::Cast<std::int32_t>(Json(3.5)), 4);
    EXPECT_EQ(ObjectFormatter::Cast<std::int32_t>(Json("-12")), -12);
    // Above the 32-bit maximum of 2147483647, so it fits only the 64-bit cast; the 32-bit one
    // gives nothing instead of wrapping.
    EXPECT_EQ(ObjectFormatter::Cast<std::int64_t>(Json(5000000000LL)), 5000000000LL);
    EXPECT_EQ(ObjectFormatter::Cast<std::int64_t>(Json(true)), 1);
    EXPECT_EQ(ObjectFormatter::Cast<float>(Json(1.25)), 1.25f);
    EXPECT_EQ(ObjectFormatter::Cast<float>(Json("1.5")), 1.5f);
    EXPECT_EQ(ObjectFormatter::Cast<float>(Json(3)), 3.0f);
}

TEST(ObjectFormatterTest, FailedPrimitiveConversionsGiveNothing) {
    LogCapture log;
    EXPECT_EQ(ObjectFormatter::Cast<std::int32_t>(Json(5000000000LL), true), std::nullopt);
    EXPECT_EQ(ObjectFormatter::Cast<std::int32_t>(Json(1e300)), std::nullopt);
    // The 64-bit maximum is about 9.22e18, so this is just out of range. The range has to be
    // checked before converting, since such a conversion from double is undefined in C++.
    EXPECT_EQ(ObjectFormatter::Cast<std::int64_t>(Json(9.3e18)), std::nullopt);
    // The whole text must be a number; a parse that stops after 12 does not count.
    EXPECT_EQ(ObjectFormatter::Cast<std::int32_t>(Json("12abc")), std::nullopt);
    EXPECT_EQ(ObjectFormatter::Cast<bool>(Json("yes"), true), std::nullopt);
    EXPECT_EQ(ObjectFormatter::Cast<float>(Json::array()), std::nullopt);
    EXPECT_EQ(ObjectFormatter::Cast<bool>(Json()), std::nullopt);
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "[Type Formatter] Value was either too large or too small for an Int32."));
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "[Type Formatter] String 'yes' was not recognized as a valid Boolean."));
    // Seven casts fail above, but just two of them pass true.
    EXPECT_EQ(log.Lines().size(), 2u) << "only the debugging casts write";
}

TEST(ObjectFormatterTest, OtherTypesGoThroughJson) {
    const auto fromObject =
        ObjectFormatter::Cast<Facility>(Json::parse(R"({"name":"Office","level":3})"));
    ASSERT_TRUE(fromObject);
    EXPECT_EQ(fromObject->name, "Office");
    EXPECT_EQ(fromObject->level, 3);

    const auto fromText = ObjectFormatter::Cast<Facility>(Json(R"({"name":"Lift","level":1})"));
    ASSERT_TRUE(fromText);
    EXPECT_EQ(fromText->name, "Lift");

    // The text parses to a JSON null, which counts as no value even when the target is the JSON
    // type itself.
    EXPECT_EQ(ObjectFormatter::Cast<Json>(Json("null")), std::nullopt);
    EXPECT_FALSE(ObjectFormatter::Cast<Facility>(Json()));
}

TEST(ObjectFormatterTest, UnsupportedConversionWarns) {
    LogCapture log;
    EXPECT_FALSE(ObjectFormatter::Cast<Facility>(Json::parse(R"({"name":"Office"})"), true));
    EXPECT_FALSE(ObjectFormatter::Cast<Facility>(Json("not json")));
    const auto warnings = log.Texts(LogLevel::Warning);
    // The first cast passes true and writes two lines, the prefixed cause and then the type; the
    // second writes the type line alone.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0].rfind("[Type Formatter] ", 0), 0u);
    // Contains the full type name, so renaming Facility or moving it to another namespace changes
    // this text.
    EXPECT_EQ(warnings[1],
              "Unsupported type of reflection framework::utilities::(anonymous "
              "namespace)::Facility");
    EXPECT_EQ(warnings[2], warnings[1]);
}

}  // namespace
}  // namespace framework::utilities
