/*
 * Pins the exact text for amounts, durations and decimal numbers. ToIdleFormat shortens large
 * amounts with a suffix, ToHumanTimeFormat splits seconds into units, and DotFormat limits the
 * decimals by cutting. Tables of input and expected text drive much of it, with a trace naming the
 * failing row. The amount and time tables run as both float and double, so a new row there must
 * give the same text in both precisions.
 */
#include "framework/utilities/StringFormatter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <vector>

namespace framework::utilities {
namespace {

struct IdleCase {
    double value;
    // In the suffix form false cuts and true rounds: 1999.99 becomes 1.99K or 2K.
    bool toNearest;
    // Shifts the point where the suffix takes over. With 1, 1000 is already 1K; with 4, 5000 is
    // written out as 5.000 and 12345 becomes 12K, without decimals.
    int skipThousand;
    const char* expected;
};

// Money and prices: ToIdleFormat(value, toNearest, 2, skipThousand, true), as float and double.
const IdleCase IdleCases[] = {
    {0, false, 1, "0"},
    {5.5, false, 1, "5.5"},
    {950.75, false, 1, "950"},
    {2000, false, 1, "2K"},
    {1234.5, false, 1, "1.23K"},
    {1000000, false, 1, "1M"},
    {12345678, false, 1, "12.34M"},
    {1e15, false, 1, "1Aa"},
    {-5, false, 1, "0"},
    {999, false, 1, "999"},
    {1000, false, 1, "1K"},
    {1999.99, false, 1, "1.99K"},
    {1999.99, true, 1, "2K"},
    {5000, false, 4, "5.000"},
    {12345, false, 4, "12K"},
    {0.25, false, 1, "0.25"},
    {1234.5678, false, 5, "1.234.57"},
};

TEST(StringFormatterTest, IdleFormatOfFloatsAndDoubles) {
    for (const IdleCase& c : IdleCases) {
        SCOPED_TRACE(c.value);
        // The cast can land below the round value: 1e15 as a float is 999999986991104, yet the
        // text must still be 1Aa.
        EXPECT_EQ(StringFormatter::ToIdleFormat(static_cast<float>(c.value), c.toNearest, 2,
                                                c.skipThousand, true),
                  c.expected);
        EXPECT_EQ(StringFormatter::ToIdleFormat(c.value, c.toNearest, 2, c.skipThousand, true),
                  c.expected);
    }
}

TEST(StringFormatterTest, IdleFormatDefaultsAndOtherForms) {
    EXPECT_EQ(StringFormatter::ToIdleFormat(1234.5f), "1.23K");
    EXPECT_EQ(StringFormatter::ToIdleFormat(2000), "2K");
    EXPECT_EQ(StringFormatter::ToIdleFormat(12345678), "12.34M");
    // The short form has no decimals: 1234.5 is one thousand.
    EXPECT_EQ(StringFormatter::ToIdleFormat(1234.5f, 0), "1K");
    // An int as second argument selects the short form, while a bool sets toNearest. Thus 1234.5
    // gives 1K with 0 but 1.23K with false, and the two literals are not interchangeable.
    EXPECT_EQ(StringFormatter::ToIdleFormat(5.75, 0), "5");
    EXPECT_EQ(StringFormatter::ToIdleFormat(5.75, 1), "5");
    // Without dots the group separator stays a comma.
    EXPECT_EQ(StringFormatter::ToIdleFormat(5000.0, false, 2, 4, false), "5,000");
    EXPECT_EQ(StringFormatter::ToIdleFormat(1e16, true, 1, 1, true), "10Aa");
}

TEST(StringFormatterTest, LargestValuesReachTheirSuffixes) {
    // The index counts powers of a thousand: 5 stands for 1e15, hence Aa. The largest double,
    // about 1.7976e308, is 179.76 times 1000^102, and the largest float, about 3.4028e38, is
    // 340.28 times 1000^12.
    EXPECT_EQ(StringFormatter::Suffix(102), "Dt");
    EXPECT_EQ(StringFormatter::Suffix(12), "Ah");
    EXPECT_EQ(StringFormatter::Suffix(5), "Aa");
    EXPECT_EQ(StringFormatter::Suffix(108), "Dz");
    // An index far past the table gives the same suffix as 108 instead of reading out of bounds.
    EXPECT_EQ(StringFormatter::Suffix(500), "Dz");
    EXPECT_EQ(StringFormatter::ToIdleFormat(std::numeric_limits<double>::max()), "179.76Dt");
    EXPECT_EQ(StringFormatter::ToIdleFormat(std::numeric_limits<float>::max()), "340.28Ah");
}

TEST(StringFormatterTest, NumbersThatAreNotAmountsDoNotBreakTheText) {
    EXPECT_EQ(StringFormatter::ToIdleFormat(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(StringFormatter::ToIdleFormat(std::numeric_limits<float>::infinity()), "∞");
    EXPECT_EQ(StringFormatter::ToIdleFormat(std::numeric_limits<double>::denorm_min()), "0");
}

struct TimeCase {
    double seconds;
    bool addSuffix;
    std::vector<std::string> suffixes;
    const char* expected;
};

// Leading units that are zero are left out, but after the first one written all smaller ones
// follow: 86405 is one day and 5 seconds, so 1d:0h:0m:5s. Fractions of a second are cut. Custom
// suffixes replace the defaults in the order day, hour, minute, second; missing ones keep the
// default and extra ones are ignored.
TEST(StringFormatterTest, HumanTimeFormat) {
    const TimeCase cases[] = {
        {0, false, {}, "00:00"},
        {0, true, {}, "00m:00s"},
        {90, false, {}, "1:30"},
        {90, true, {}, "1m:30s"},
        {86405, true, {}, "1d:0h:0m:5s"},
        {3903, true, {}, "1h:5m:3s"},
        {3903, false, {}, "1:5:3"},
        {90.9, false, {}, "1:30"},
        {90, true, {"D", "H", "M"}, "1M:30s"},
        {0, true, {"D", "H", "M"}, "00M:00s"},
        {90061, true, {"j", "u", "n", "z", "extra"}, "1j:1u:1n:1z"},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(StringFormatter::ToHumanTimeFormat(c.seconds, c.addSuffix, c.suffixes),
                  c.expected);
        EXPECT_EQ(StringFormatter::ToHumanTimeFormat(static_cast<float>(c.seconds), c.addSuffix,
                                                     c.suffixes),
                  c.expected);
    }
    // Durations convert to seconds first: 61 minutes are 3660 s, so the seconds still appear as 0.
    EXPECT_EQ(StringFormatter::ToHumanTimeFormat(std::chrono::minutes(61), true), "1h:1m:0s");
    EXPECT_EQ(StringFormatter::ToHumanTimeFormat(std::numeric_limits<double>::quiet_NaN()),
              "00:00");
}

// After the cut, trailing zeros go, and the separator too when no decimals remain: 3.00 becomes 3,
// while 100 has no separator and keeps its zeros. A lone comma counts as the separator, so 12,345
// with one digit gives 12,3, but in 1,000.00 the dot is used and the comma stays. A negative digit
// count acts as 0.
TEST(StringFormatterTest, DotFormatCutsWithoutRounding) {
    struct TextCase {
        const char* text;
        int digits;
        const char* expected;
    };
    const TextCase cases[] = {
        {"1.2345", 2, "1.23"}, {"1.999", 2, "1.99"}, {"2.50", 2, "2.5"}, {"3.00", 2, "3"},
        {"100", 2, "100"},     {"950.75", 0, "950"}, {"1,5", 2, "1,5"},  {"1,000.00", 2, "1,000"},
        {"12,345", 1, "12,3"}, {"", 2, ""},          {"1.5", -3, "1"},   {"10.0", 2, "10"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringFormatter::DotFormat(std::string_view(c.text), c.digits), c.expected);
    }
    EXPECT_EQ(StringFormatter::DotFormat("7|125|", "|", 2), "7|12");
    // The text lacks the given separator, so it comes back unchanged, trailing zero included.
    EXPECT_EQ(StringFormatter::DotFormat("7.10", "|", 2), "7.10");
}

TEST(StringFormatterTest, DotFormatOfNumbers) {
    EXPECT_EQ(StringFormatter::DotFormat(1.23456), "1.23");
    // Rounding would give 1.235; the cut gives 1.234.
    EXPECT_EQ(StringFormatter::DotFormat(1.23456f, 3), "1.234");
    EXPECT_EQ(StringFormatter::DotFormat(2.0), "2");
    // The format is applied first and the cut second: N2 yields 1,234.50, and the trailing zero is
    // then dropped.
    EXPECT_EQ(StringFormatter::DotFormat(1234.5, 2, "N2"), "1,234.5");
    EXPECT_EQ(StringFormatter::DotFormat(1234.5678, 3, "F4"), "1234.567");
    // The general format switches to exponents where it must; the cut keeps them readable.
    EXPECT_EQ(StringFormatter::DotFormat(1e15, 2), "1E+15");
    EXPECT_EQ(StringFormatter::DotFormat(0.0001, 4), "0.0001");
    EXPECT_EQ(StringFormatter::DotFormat(123456789012345.0, 2), "123456789012345");
    // This is 2^24 and needs eight digits, so a float printed with seven significant digits would
    // lose the last one.
    EXPECT_EQ(StringFormatter::DotFormat(16777216.0f, 2), "16777216");
}

}  // namespace
}  // namespace framework::utilities
