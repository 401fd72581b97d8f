/*
 * Turns numbers into short texts with a magnitude suffix, and counts of seconds into
 * colon-separated times. An amount goes from ToIdleFormat to FormatValueForUi, which scales it by
 * thousands, has it written out, lets DotFormat cut the text and appends Suffix. Because the cut
 * is made on text, decimals are dropped without rounding unless the amount was rounded beforehand.
 * Durations pass through WholeSeconds before HumanTime splits them. The only lasting state is the
 * suffix table, built on first use and constant afterwards.
 */
#include "framework/utilities/StringFormatter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/platform/FloatText.h"

namespace framework::utilities {

namespace {

// Same order as the parts in HumanTime, which uses one index for both.
constexpr std::array<std::string_view, 4> DefaultTimeSuffixes = {"d", "h", "m", "s"};

// Five fixed entries plus 4 × 26 letter pairs fill exactly SuffixCount = 109 slots: "Aa" is 5,
// "Ba" 31, "Dz" 108. Another first letter needs a larger SuffixCount, or the loop writes past the
// array.
const std::array<std::string, StringFormatter::SuffixCount>& Prefixes() {
    static const std::array<std::string, StringFormatter::SuffixCount> prefixes = [] {
        std::array<std::string, StringFormatter::SuffixCount> table{"", "K", "M", "B", "T"};
        int index = 5;
        for (char first = 'A'; first <= 'D'; ++first) {
            for (char second = 'a'; second <= 'z'; ++second) {
                table[index++] = std::string{first, second};
            }
        }
        return table;
    }();
    return prefixes;
}

// Significant digits (no leading or trailing zeros) and the decimal exponent of the first one.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// The text must contain an exponent, as the character after its letter is read unchecked.
// "1.50e+03" gives digits "15" and exponent 3.
Digits ParseScientific(std::string_view text) {
    Digits result;
    size_t e = text.find_first_of("eE");
    for (char c : text.substr(0, e)) {
        if (c >= '0' && c <= '9') {
            result.digits += c;
        }
    }
    // from_chars takes a minus sign but not a plus, so a plus is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    result.exponent);
    while (result.digits.size() > 1 && result.digits.back() == '0') {
        result.digits.pop_back();
    }
    return result;
}

// Lays digits out the way the general format does: fixed notation unless the exponent reaches
// `maxDigits` or is below -4, where it switches to "1.5E+15".
std::string LayoutGeneral(bool negative, const Digits& d, int maxDigits, char exponentLetter) {
    std::string out = negative ? "-" : "";
    const int count = static_cast<int>(d.digits.size());
    // The digit count can raise the limit, so no significant digit of a whole number forces the
    // switch: as floats, 16777216 (8 digits, exponent 7) stays fixed, while 10000000 (1 digit,
    // exponent 7) becomes "1E+07".
    if (d.exponent >= std::max(maxDigits, count) || d.exponent < -4) {
        out += d.digits[0];
        if (count > 1) {
            out += '.';
            out.append(d.digits, 1);
        }
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "%c%c%02d", exponentLetter,
                      d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
        return out + exponent;
    }
    if (d.exponent < 0) {
        // Digits "5" with exponent -2 need one zero after the point: "0.05".
        return out + "0." + std::string(-d.exponent - 1, '0') + d.digits;
    }
    // Digits "15" with exponent 3 are padded with two zeros to "1500".
    if (count <= d.exponent + 1) {
        return out + d.digits + std::string(d.exponent + 1 - count, '0');
    }
    return out + d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1);
}

template <class T>
std::string NonFiniteText(T value) {
    // NaN must be tested first: it compares false with 0 and would come out as "∞".
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-∞" : "∞";
}

// Shortest text that reads back as the same value.
template <class T>
std::string GeneralText(T value, char exponentLetter = 'E') {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    // Negative zero also equals 0, so it is written without a sign.
    if (value == 0) {
        return "0";
    }
    char buffer[64];
    auto [end, ec] =
        engine::platform::FloatText::Scientific(buffer, buffer + sizeof buffer, std::abs(value));
    const int typeDigits = std::is_same_v<T, float> ? 7 : 15;
    return LayoutGeneral(value < 0, ParseScientific(std::string_view(buffer, end - buffer)),
                         typeDigits, exponentLetter);
}

// Counts from the end of the integer part and leaves sign and decimals alone: "-1234567.5" becomes
// "-1,234,567.5".
std::string GroupThousands(const std::string& text) {
    const size_t start = text[0] == '-' ? 1 : 0;
    const size_t end = std::min(text.find('.'), text.size());
    std::string grouped = text.substr(0, start);
    for (size_t i = start; i < end; ++i) {
        if (i > start && (end - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += text[i];
    }
    grouped.append(text, end, std::string::npos);
    return grouped;
}

// Fixed notation with `decimals` places, optionally with group separators.
std::string FixedText(double value, int decimals, bool grouped) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    // The first call only measures, since a large double can need over 300 digits. The extra
    // character holds the terminator and is popped afterwards.
    int size = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    std::string text(static_cast<size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    text.pop_back();
    return grouped ? GroupThousands(text) : text;
}

template <class T>
std::string FormatNumber(T value, std::string_view format) {
    if (format.empty()) {
        return GeneralText(value);
    }
    const char letter = format[0];
    // -1 means no precision was given, -2 that it could not be used, which leads to the warning
    // below.
    int precision = -1;
    if (format.size() > 1) {
        auto [ptr, ec] =
            std::from_chars(format.data() + 1, format.data() + format.size(), precision);
        if (ec != std::errc{} || ptr != format.data() + format.size() || precision > 99) {
            precision = -2;
        }
    }
    if (precision != -2) {
        switch (letter) {
            case 'F':
            case 'f':
                return FixedText(value, precision < 0 ? 2 : precision, false);
            case 'N':
            case 'n':
                return FixedText(value, precision < 0 ? 2 : precision, true);
            case 'G':
            case 'g': {
                const char exponentLetter = letter == 'G' ? 'E' : 'e';
                if (precision <= 0 || !std::isfinite(value) || value == 0) {
                    return GeneralText(value, exponentLetter);
                }
                // With precision capped at 99 the longest text is about 105 characters, so it
                // fits.
                char buffer[128];
                std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1,
                              static_cast<double>(std::abs(value)));
                return LayoutGeneral(value < 0, ParseScientific(buffer), precision, exponentLetter);
            }
            default:
                break;
        }
    }
    engine::core::Log::Warning("Unsupported number format \"" + std::string(format) +
                               "\", the general format is used");
    return GeneralText(value);
}

// Rounds to `decimals` places, halves to even, in the value's own precision.
template <class T>
T RoundToEven(T value, int decimals) {
    const T scale = std::pow(T(10), static_cast<T>(std::clamp(decimals, 0, 15)));
    const T scaled = value * scale;
    // If scaling overflows, the value is returned unrounded instead of as infinity.
    if (!std::isfinite(scaled)) {
        return value;
    }
    // nearbyint follows the current rounding mode, which by default sends halves to even: 1.125 to
    // 2 places is 112.5, then 112, then 1.12.
    return std::nearbyint(scaled) / scale;
}

// With the defaults, 1234567 has e = 6 and g = 2, is scaled to 1.234567, cut to "1.23" and given
// suffix 2: "1.23M".
template <class T>
std::string FormatValueForUi(T amount, bool toNearest, int digits, int skipThousand,
                             bool useDotsInFormat) {
    // Written as a negation so that NaN ends here too, along with zero and negative amounts.
    if (!(amount > 0)) {
        return "0";
    }
    // Must come before the logarithm, because converting an infinite result to int is undefined.
    if (std::isinf(amount)) {
        return NonFiniteText(amount);
    }
    const int e = std::max(0, static_cast<int>(std::log10(amount)));
    // Here skipThousand is compared with the power of ten, not with the thousands group. With
    // skipThousand 4 and digits 0, 1234.5 is written "1,234" and then "1.234".
    if (e < skipThousand) {
        std::string text = StringFormatter::DotFormat(FixedText(amount, 2, true), digits);
        if (useDotsInFormat) {
            std::replace(text.begin(), text.end(), ',', '.');
        }
        return text;
    }
    const int g = e / 3;
    amount = amount / std::pow(T(10), static_cast<T>(3 * g));
    // Here it is compared with the group: by default 12.7 is in group 0 and loses its decimals,
    // giving "12".
    const int decimals = g < skipThousand ? 0 : digits;
    if (toNearest) {
        amount = RoundToEven(amount, decimals);
    }
    return StringFormatter::DotFormat(amount, decimals, "") + StringFormatter::Suffix(g);
}

std::string HumanTime(std::int64_t totalSeconds, bool addSuffix,
                      std::span<const std::string> localizedSuffixes) {
    // Falls back per position, so a shorter caller list still gets the default letters for the
    // rest.
    auto suffix = [&](size_t index) {
        return index < localizedSuffixes.size() ? localizedSuffixes[index]
                                                : std::string(DefaultTimeSuffixes[index]);
    };
    const std::array<std::int64_t, 4> parts = {totalSeconds / 86400, totalSeconds / 3600 % 24,
                                               totalSeconds / 60 % 60, totalSeconds % 60};
    size_t first = 0;
    // Only leading zero units are dropped; inner ones stay, unpadded: 3605 seconds gives "1:0:5".
    while (first < parts.size() && parts[first] == 0) {
        ++first;
    }
    if (first == parts.size()) {
        if (!addSuffix) {
            return "00:00";
        }
        std::string text = "00";
        text += suffix(2);
        text += ":00";
        text += suffix(3);
        return text;
    }
    std::string text;
    for (size_t i = first; i < parts.size(); ++i) {
        if (i != first) {
            text += ':';
        }
        text += std::to_string(parts[i]);
        if (addSuffix) {
            text += suffix(i);
        }
    }
    return text;
}

// Whole seconds, saturated at the int64 range; NaN counts as no time.
std::int64_t WholeSeconds(double seconds) {
    if (std::isnan(seconds)) {
        return 0;
    }
    // Just below 2^63, because converting a double outside the int64 range is undefined.
    constexpr double limit = 9.2e18;
    return static_cast<std::int64_t>(std::clamp(std::trunc(seconds), -limit, limit));
}

}  // namespace

// The int passes through float, which holds every whole number exactly only up to 16777216.
std::string StringFormatter::ToIdleFormat(int value, bool toNearest, int digits, int skipThousand,
                                          bool useDotsInFormat) {
    return ToIdleFormat(static_cast<float>(value), toNearest, digits, skipThousand,
                        useDotsInFormat);
}

std::string StringFormatter::ToIdleFormat(float value, bool toNearest, int digits, int skipThousand,
                                          bool useDotsInFormat) {
    return FormatValueForUi(value, toNearest, digits, skipThousand, useDotsInFormat);
}

std::string StringFormatter::ToIdleFormat(double value, bool toNearest, int digits,
                                          int skipThousand, bool useDotsInFormat) {
    return FormatValueForUi(value, toNearest, digits, skipThousand, useDotsInFormat);
}

// Passing all five arguments selects the longer overload, so this does not call itself. With 0
// digits and no rounding, 1999 gives "1K".
std::string StringFormatter::ToIdleFormat(int value, int skipThousand, bool useDotsInFormat) {
    return ToIdleFormat(value, false, 0, skipThousand, useDotsInFormat);
}

std::string StringFormatter::ToIdleFormat(float value, int skipThousand, bool useDotsInFormat) {
    return ToIdleFormat(value, false, 0, skipThousand, useDotsInFormat);
}

std::string StringFormatter::ToIdleFormat(double value, int skipThousand, bool useDotsInFormat) {
    return ToIdleFormat(value, false, 0, skipThousand, useDotsInFormat);
}

std::string StringFormatter::ToHumanTimeFormat(std::chrono::duration<double> duration,
                                               bool addSuffix,
                                               std::span<const std::string> localizedSuffixes) {
    return HumanTime(WholeSeconds(duration.count()), addSuffix, localizedSuffixes);
}

std::string StringFormatter::ToHumanTimeFormat(float seconds, bool addSuffix,
                                               std::span<const std::string> localizedSuffixes) {
    return HumanTime(WholeSeconds(seconds), addSuffix, localizedSuffixes);
}

std::string StringFormatter::ToHumanTimeFormat(double seconds, bool addSuffix,
                                               std::span<const std::string> localizedSuffixes) {
    return HumanTime(WholeSeconds(seconds), addSuffix, localizedSuffixes);
}

// Formatting stays in float, so 0.1f is written "0.1" rather than with the extra digits its double
// value would show.
std::string StringFormatter::DotFormat(float value, int digits, std::string_view stringFormat) {
    return DotFormat(FormatNumber(value, stringFormat), digits);
}

std::string StringFormatter::DotFormat(double value, int digits, std::string_view stringFormat) {
    return DotFormat(FormatNumber(value, stringFormat), digits);
}

// Text without a point is taken to use a decimal comma: "3,140" with 2 digits gives "3,14".
std::string StringFormatter::DotFormat(std::string_view text, int digits) {
    return DotFormat(text, text.find('.') != std::string_view::npos ? "." : ",", digits);
}

std::string StringFormatter::DotFormat(std::string_view text, std::string_view separator,
                                       int digits) {
    // An empty separator would match at position 0, so it counts as not found. Text without the
    // separator is returned whole, keeping the zeros of "100".
    const size_t at = separator.empty() ? std::string_view::npos : text.find(separator);
    if (at == std::string_view::npos) {
        return std::string(text);
    }
    const size_t keep = at + separator.size() + static_cast<size_t>(std::max(digits, 0));
    std::string result(text.substr(0, std::min(keep, text.size())));
    // The separator stops this loop before the integer part: "10.00" shrinks to "10." and the next
    // loop leaves "10".
    while (!result.empty() && result.back() == '0') {
        result.pop_back();
    }
    while (!result.empty() && separator.find(result.back()) != std::string_view::npos) {
        result.pop_back();
    }
    return result;
}

// A finite double reaches group 102 at most, so the clamp matters only to direct callers.
std::string StringFormatter::Suffix(int groupIndex) {
    return Prefixes()[static_cast<size_t>(std::clamp(groupIndex, 0, SuffixCount - 1))];
}

}  // namespace framework::utilities
