/*
 * Turns seconds and amounts into short display text with integer arithmetic and fixed-size
 * buffers, with no state kept between calls. Time and Duration round to whole seconds before
 * splitting, while Money picks between a decimal form and a grouped whole number. Short hands its
 * amount to the game's own formatter.
 */
#include "tools/balance/Format.h"

#include <cmath>
#include <cstdio>

#include "framework/utilities/StringFormatter.h"

namespace tools::balance {

std::string Format::Time(double seconds) {
    // Rounding comes before the split, so 59.6 becomes 1:00 and not 0:60. 93784 splits into 1, 2,
    // 3 and 4, giving "1d 2:03:04".
    const long long total = std::llround(seconds);
    const long long days = total / 86400;
    const long long hours = total / 3600 % 24;
    const long long minutes = total / 60 % 60;
    const long long rest = total % 60;
    char text[64];
    if (days > 0) {
        std::snprintf(text, sizeof text, "%lldd %lld:%02lld:%02lld", days, hours, minutes, rest);
    } else if (hours > 0) {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, minutes, rest);
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld", minutes, rest);
    }
    return text;
}

std::string Format::Duration(double seconds) {
    long long rest = std::llround(seconds);
    // No unit fits into zero, so the loop below would leave the text empty.
    if (rest == 0) {
        return "0s";
    }
    std::string text;
    for (const auto& [unit, size] : {std::pair{"d", 86400LL}, std::pair{"h", 3600LL},
                                     std::pair{"m", 60LL}, std::pair{"s", 1LL}}) {
        // Units that don't fit are skipped: 5400 gives "1h", leaves 1800, then gives "30m".
        if (rest >= size) {
            text += std::to_string(rest / size) + unit;
            rest %= size;
        }
    }
    return text;
}

std::string Format::Money(double amount) {
    const double rounded = std::round(amount);
    // Half a cent or more from a whole number means a nonzero decimal gets printed, so the
    // trimming below stops before the dot: "2.50" becomes "2.5".
    if (std::fabs(amount) < 1000.0 && std::fabs(amount - rounded) >= 0.005) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", amount);
        std::string trimmed = text;
        while (trimmed.back() == '0') {
            trimmed.pop_back();
        }
        return trimmed;
    }
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.0f", std::fabs(rounded));
    const std::string whole = digits;
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains: 1640250 gets them with six
        // and three left.
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += whole[i];
    }
    return (rounded < 0.0 ? "-" : "") + grouped;
}

std::string Format::Short(double amount) {
    return framework::utilities::StringFormatter::ToIdleFormat(amount, false, 2, 1, true);
}

}  // namespace tools::balance
