// The browser's FloatText (engine/platform/web) is plain C++ over the C library; here, where the
// standard library has floating-point to_chars and from_chars, it is held to them.
#include "engine/platform/FloatText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

namespace engine::platform {
namespace {

// Returns what FloatText wrote. The writer adds no terminating zero, so the string's length comes
// from the returned end pointer. The buffer has ample room: the longest shortest-form double, such
// as -1.7976931348623157e+308, takes 24 characters.
template <class T>
std::string Ours(T value, bool scientific) {
    char text[64];
    const auto result = scientific ? FloatText::Scientific(text, text + sizeof text, value)
                                   : FloatText::Shortest(text, text + sizeof text, value);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a string.
    EXPECT_EQ(result.ec, std::errc{});
    return std::string(text, result.ptr);
}

// The reference text. Without a format, to_chars picks the shorter of fixed and scientific
// notation, and fixed when they tie.
template <class T>
std::string Standard(T value, bool scientific) {
    char text[64];
    const auto result = scientific
                            ? std::to_chars(text, text + sizeof text, value,
                                            std::chars_format::scientific)
                            : std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// A failed ASSERT leaves only this helper, so the caller's loop goes on to its next value.
template <class T>
void ExpectSameText(T value) {
    for (const bool scientific : {false, true}) {
        ASSERT_EQ(Ours(value, scientific), Standard(value, scientific))
            << "of " << Standard(value, true) << (scientific ? " (scientific)" : "");
    }
}

TEST(FloatTextTest, WritesWhatToCharsWritesForTheEdgeCases) {
    const double doubles[] = {0.0, -0.0, 1.0, -1.0, 0.1, 0.3, 2.5, 100.0, 1200000.0, 1e15, 1e16,
                              1e21, 1e22, 123456789.0, 0.0001, 0.00001, 1e-7, 5e-324,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::min(), 9007199254740993.0,
                              0.1 + 0.2, 1.0 / 3.0, 2000.0, 1600.0, 42.350002};
    for (const double value : doubles) {
        ExpectSameText(value);
        // Floats have their own shortest digits: 0.1f is written 0.1, while the same value widened
        // to double needs 0.10000000149011612.
        ExpectSameText(static_cast<float>(value));
    }
    ExpectSameText(std::numeric_limits<float>::max());
    ExpectSameText(std::numeric_limits<float>::denorm_min());
    // 2^24 + 1 does not fit a float's 24-bit significand and rounds to 16777216.
    ExpectSameText(16777217.0f);
}

TEST(FloatTextTest, WritesWhatToCharsWritesForAnyBitPattern) {
    // The fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937_64 bits(7);
    for (int i = 0; i < 20000; ++i) {
        // Random bits spread over all exponents, very small values included, which random numbers
        // from a range would hardly reach. Infinities and NaNs also turn up and are skipped below.
        const auto asDouble = std::bit_cast<double>(bits());
        const auto asFloat = std::bit_cast<float>(static_cast<uint32_t>(bits()));
        if (std::isfinite(asDouble)) {
            ExpectSameText(asDouble);
        }
        if (std::isfinite(asFloat)) {
            ExpectSameText(asFloat);
        }
    }
}

TEST(FloatTextTest, ReadsWhatFromCharsReadsAndStopsWhereItStops) {
    // Many of these stop early or fail: 1e reads as 1 and stops at the e, 0x1p3 reads as 0 and
    // stops at the x, and +1 is refused because from_chars takes no plus sign.
    const std::string_view inputs[] = {"1",     "-2.5",   "1e10", "1E-3", "1e",   ".5",   "5.",
                                       "+1",    "abc",    "",     "-",    " 1",   "1.5x", "0x1p3",
                                       "1e400", "-1e400", "inf",  "-Infinity", "nan", "1e+",
                                       "007",   "42.350002", "1.2.3"};
    for (const std::string_view input : inputs) {
        double ours = -7.0;
        double standard = -7.0;
        const auto a = FloatText::Parse(input.data(), input.data() + input.size(), ours);
        const auto b = std::from_chars(input.data(), input.data() + input.size(), standard);
        EXPECT_EQ(a.ec, b.ec) << '"' << input << '"';
        EXPECT_EQ(a.ptr - input.data(), b.ptr - input.data()) << '"' << input << '"';
        // The value counts only after a successful read, and a NaN never equals itself, so for nan
        // just the error code and the end position are compared.
        if (b.ec == std::errc{} && !std::isnan(standard)) {
            EXPECT_EQ(ours, standard) << '"' << input << '"';
        }
    }
}

}  // namespace
}  // namespace engine::platform
