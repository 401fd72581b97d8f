/*
 * Builds the number conversions from snprintf, strtod and strtof. For writing, a finite value
 * becomes a Decimal with the fewest digits that read back, which is laid out as plain or
 * scientific text and copied to the caller's buffer only if it fits whole; infinities and NaNs
 * skip the Decimal. For parsing, NumberEnd first marks how far the number reaches, and only that
 * part goes to strtod.
 */
#include "engine/platform/FloatText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace engine::platform {

namespace {

// A finite number as digits d1 d2 ... dn (no trailing zeros) times 10 to the power of exponent,
// with the point after d1.
struct Decimal {
    // Kept apart from the digits so that negative zero keeps its sign.
    bool negative = false;
    // Holds at least one digit; zero is the single digit 0 with exponent 0.
    std::string digits;
    int exponent = 0;
};

// The unnamed second parameter only selects the overload. A float needs strtof, which rounds once
// to float; going through double could round twice.
double ReadBack(const char* text, double) {
    return std::strtod(text, nullptr);
}
float ReadBack(const char* text, float) {
    return std::strtof(text, nullptr);
}

// The fewest significant digits that read back as the value, each count rounded correctly by
// printf, so the digits are those of the nearest decimal of that length.
template <class T>
Decimal ShortestDecimal(T value) {
    char text[64];
    // max_digits10 digits (9 for float, 17 for double) are enough for any finite value to read
    // back, so the last pass succeeds at the latest. 1234.5 fails with one to four digits and
    // stops at 1.2345e+03, giving digits 12345 and exponent 3.
    for (int count = 1; count <= std::numeric_limits<T>::max_digits10; ++count) {
        std::snprintf(text, sizeof text, "%.*e", count - 1, static_cast<double>(value));
        if (ReadBack(text, T{}) == value) {
            break;
        }
    }
    Decimal decimal;
    const char* p = text;
    if (*p == '-') {
        decimal.negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            decimal.digits += *p;
        }
    }
    decimal.exponent = std::atoi(p + 1);
    // The size check keeps the one digit of zero.
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') {
        decimal.digits.pop_back();
    }
    return decimal;
}

std::string ScientificText(const Decimal& decimal) {
    std::string text = decimal.negative ? "-" : "";
    text += decimal.digits[0];
    if (decimal.digits.size() > 1) {
        text += '.';
        text.append(decimal.digits, 1);
    }
    const int exponent = std::abs(decimal.exponent);
    text += decimal.exponent < 0 ? "e-" : "e+";
    // The exponent has at least two digits, as printf and std::to_chars write it: 5e-07, but
    // 1e+100.
    if (exponent < 10) {
        text += '0';
    }
    text += std::to_string(exponent);
    return text;
}

// A whole number's plain text gives all of its digits, exactly (as long as the shortest digits
// padded with zeros would be).
std::string PlainText(const Decimal& decimal, double value) {
    std::string text = decimal.negative ? "-" : "";
    const auto count = static_cast<int>(decimal.digits.size());
    // Below 1, zeros fill the gap after the point: digits 125 with exponent -3 give two zeros, so
    // 0.00125.
    if (decimal.exponent < 0) {
        text += "0.";
        text.append(static_cast<size_t>(-decimal.exponent - 1), '0');
        text += decimal.digits;
    } else if (count <= decimal.exponent + 1) {
        // The largest double has 309 digits before the point, so this holds any of them.
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(value));
        text += whole;
    } else {
        // The point falls inside the digits: 12345 with exponent 3 splits after four digits into
        // 1234.5.
        text.append(decimal.digits, 0, static_cast<size_t>(decimal.exponent + 1));
        text += '.';
        text.append(decimal.digits, static_cast<size_t>(decimal.exponent + 1));
    }
    return text;
}

std::string NonFinite(double value) {
    // Tested first because a NaN compares false with everything and would otherwise come out as
    // inf.
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    return value < 0 ? "-inf" : "inf";
}

std::to_chars_result Write(char* first, char* last, const std::string& text) {
    // Text that exactly fills the buffer still fits, since no null is added. When it is too long,
    // nothing is copied.
    if (static_cast<size_t>(last - first) < text.size()) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc{}};
}

template <class T>
std::to_chars_result WriteShortest(char* first, char* last, T value) {
    if (!std::isfinite(value)) {
        return Write(first, last, NonFinite(value));
    }
    // 10000 is five characters in both forms and stays plain; 100000 is shorter as 1e+05.
    const Decimal decimal = ShortestDecimal(value);
    const std::string plain = PlainText(decimal, static_cast<double>(value));
    const std::string scientific = ScientificText(decimal);
    // The shorter form; plain when both are as long.
    return Write(first, last, scientific.size() < plain.size() ? scientific : plain);
}

template <class T>
std::to_chars_result WriteScientific(char* first, char* last, T value) {
    if (!std::isfinite(value)) {
        return Write(first, last, NonFinite(value));
    }
    return Write(first, last, ScientificText(ShortestDecimal(value)));
}

bool StartsWithWord(const char* first, const char* last, const char* word) {
    const size_t length = std::strlen(word);
    if (static_cast<size_t>(last - first) < length) {
        return false;
    }
    for (size_t i = 0; i < length; ++i) {
        // Only the input is lowered, so word must be in lower case. The cast matters because
        // tolower is undefined for negative char values.
        if (std::tolower(static_cast<unsigned char>(first[i])) != word[i]) {
            return false;
        }
    }
    return true;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where the longest number that from_chars takes at first ends; first when there is none.
const char* NumberEnd(const char* first, const char* last) {
    const char* p = first;
    if (p != last && *p == '-') {
        ++p;
    }
    // Must come before the test for inf, which would match too and stop after three characters.
    if (StartsWithWord(p, last, "infinity")) {
        return p + 8;
    }
    if (StartsWithWord(p, last, "inf") || StartsWithWord(p, last, "nan")) {
        return p + 3;
    }
    const char* digitsStart = p;
    while (p != last && IsDigit(*p)) {
        ++p;
    }
    size_t digits = static_cast<size_t>(p - digitsStart);
    if (p != last && *p == '.') {
        const char* fraction = ++p;
        while (p != last && IsDigit(*p)) {
            ++p;
        }
        digits += static_cast<size_t>(p - fraction);
    }
    // Counts digits on both sides of the point, so "5." and ".5" are numbers while "." and a lone
    // "-" are not. A leading plus ends up here too.
    if (digits == 0) {
        return first;
    }
    if (p != last && (*p == 'e' || *p == 'E')) {
        // The exponent is taken only if a digit follows: "2e+" ends after the 2, leaving "e+"
        // unread.
        const char* exponent = p + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-')) {
            ++exponent;
        }
        if (exponent != last && IsDigit(*exponent)) {
            p = exponent;
            while (p != last && IsDigit(*p)) {
                ++p;
            }
        }
    }
    return p;
}

}  // namespace

std::to_chars_result FloatText::Shortest(char* first, char* last, float value) {
    return WriteShortest(first, last, value);
}

std::to_chars_result FloatText::Shortest(char* first, char* last, double value) {
    return WriteShortest(first, last, value);
}

std::to_chars_result FloatText::Scientific(char* first, char* last, float value) {
    return WriteScientific(first, last, value);
}

std::to_chars_result FloatText::Scientific(char* first, char* last, double value) {
    return WriteScientific(first, last, value);
}

std::from_chars_result FloatText::Parse(const char* first, const char* last, double& value) {
    const char* end = NumberEnd(first, last);
    if (end == first) {
        return {first, std::errc::invalid_argument};
    }
    // strtod needs a terminating null, and the copy also stops it from reading further than
    // NumberEnd allowed, as it would with the hexadecimal "0x10", of which only the 0 is taken
    // here.
    const std::string text(first, end);
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // be mistaken for a new one.
    errno = 0;
    const double parsed = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE) {
        // value is left as it was, but ptr moves past the number so the caller can go on from
        // there.
        return {end, std::errc::result_out_of_range};
    }
    value = parsed;
    return {end, std::errc{}};
}

}  // namespace engine::platform
