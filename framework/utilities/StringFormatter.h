#pragma once

#include <chrono>
#include <span>
#include <string>
#include <string_view>

namespace framework::utilities {

// Short texts for large idle-game numbers (2K, 1.23M, 4.5Aa) and for durations (1h:5m:3s, 1:5:3).
// Numbers are written with "." for decimals and "," for groups whatever the device's locale.
class StringFormatter {
public:
    // Index = number of thousands groups: "", K, M, B, T, then Aa…Dz.
    static constexpr int SuffixCount = 109;

    static std::string ToIdleFormat(int value, bool toNearest = false, int digits = 2,
                                    int skipThousand = 1, bool useDotsInFormat = true);
    static std::string ToIdleFormat(float value, bool toNearest = false, int digits = 2,
                                    int skipThousand = 1, bool useDotsInFormat = true);
    static std::string ToIdleFormat(double value, bool toNearest = false, int digits = 2,
                                    int skipThousand = 1, bool useDotsInFormat = true);
    // No decimals and no rounding. skipThousand has no default here so that a call with the value
    // alone picks the form above.
    static std::string ToIdleFormat(int value, int skipThousand, bool useDotsInFormat = true);
    static std::string ToIdleFormat(float value, int skipThousand, bool useDotsInFormat = true);
    static std::string ToIdleFormat(double value, int skipThousand, bool useDotsInFormat = true);

    // Caller suffixes replace "d", "h", "m", "s" position by position (at most four are used).
    static std::string ToHumanTimeFormat(std::chrono::duration<double> duration,
                                         bool addSuffix = false,
                                         std::span<const std::string> localizedSuffixes = {});
    static std::string ToHumanTimeFormat(float seconds, bool addSuffix = false,
                                         std::span<const std::string> localizedSuffixes = {});
    static std::string ToHumanTimeFormat(double seconds, bool addSuffix = false,
                                         std::span<const std::string> localizedSuffixes = {});

    // Writes the number (general format, or stringFormat: G, F or N with an optional precision),
    // then keeps at most `digits` decimals without rounding and drops trailing zeros.
    static std::string DotFormat(float value, int digits = 2, std::string_view stringFormat = "");
    static std::string DotFormat(double value, int digits = 2, std::string_view stringFormat = "");
    // The separator is "." when the text has one, otherwise ",".
    static std::string DotFormat(std::string_view text, int digits = 2);
    static std::string DotFormat(std::string_view text, std::string_view separator, int digits = 2);

    // The magnitude suffix of a thousands-group index, clamped to 0…108.
    static std::string Suffix(int groupIndex);
};

}  // namespace framework::utilities
