/*
 * Converts loosely typed cheat values into the types that parameters ask for, and into text.
 * Convert holds the rules and answers nullopt on failure; ConvertTo turns that into an exception
 * and ConvertsTo into false, so the two agree. Whole-number types go through ToWhole, while
 * booleans and decimals rely on AsDouble. ParseNumber reads all numeric text, so the same
 * spellings count as numbers throughout.
 */
#include "framework/cheats/CheatValue.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace framework::cheats {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // The cast to unsigned char is needed because tolower is undefined for negative values
        // other than EOF, which a plain char may hold.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

// Strips only spaces and tabs, not line breaks. The result is a view into the given text and must
// not outlive it.
std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Accepts text only if all of it is one number: " +12 " gives 12, but "12abc", "" and a number too
// large for T give nullopt.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars does not accept a leading plus sign, so it is dropped first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The value as a decimal number, when it is one or reads as one.
std::optional<double> AsDouble(const CheatValue::Storage& storage) {
    if (const auto* value = std::get_if<bool>(&storage)) {
        return *value ? 1.0 : 0.0;
    }
    if (const auto* value = std::get_if<int64_t>(&storage)) {
        return static_cast<double>(*value);
    }
    if (const auto* value = std::get_if<uint64_t>(&storage)) {
        return static_cast<double>(*value);
    }
    if (const auto* value = std::get_if<double>(&storage)) {
        return *value;
    }
    if (const auto* value = std::get_if<std::string>(&storage)) {
        std::optional<double> parsed = ParseNumber<double>(*value);
        // from_chars also reads "inf" and "nan" as doubles; such text is not taken as a number
        // here.
        if (parsed && std::isfinite(*parsed)) {
            return parsed;
        }
    }
    return std::nullopt;
}

struct Range {
    double min;
    double max;
};

// The limits of the eight whole-number types, both inclusive; any other type has none.
std::optional<Range> WholeRange(CheatParameterType type) {
    switch (type) {
        case CheatParameterType::Int8:
            return Range{-128.0, 127.0};
        case CheatParameterType::Int16:
            return Range{-32768.0, 32767.0};
        case CheatParameterType::Int32:
            return Range{-2147483648.0, 2147483647.0};
        case CheatParameterType::Int64:
            return Range{-9223372036854775808.0, 9223372036854775807.0};
        case CheatParameterType::UInt8:
            return Range{0.0, 255.0};
        case CheatParameterType::UInt16:
            return Range{0.0, 65535.0};
        case CheatParameterType::UInt32:
            return Range{0.0, 4294967295.0};
        case CheatParameterType::UInt64:
            return Range{0.0, 18446744073709551615.0};
        default:
            return std::nullopt;
    }
}

bool IsUnsigned(CheatParameterType type) {
    return type == CheatParameterType::UInt8 || type == CheatParameterType::UInt16 ||
           type == CheatParameterType::UInt32 || type == CheatParameterType::UInt64;
}

// A whole number of the type: text reads exactly (64-bit values keep every digit), other
// numbers round to the nearest whole one, and the result must fit the type.
std::optional<CheatValue> ToWhole(const CheatValue::Storage& storage, CheatParameterType type) {
    // Dereferenced without a test, so the function may be called only with one of the eight
    // whole-number types.
    const Range range = *WholeRange(type);
    if (const auto* text = std::get_if<std::string>(&storage)) {
        // Text is never rounded: "12.5" fails, although the number 12.5 would convert. "-1" fails
        // for unsigned types, because from_chars takes a minus sign only for signed ones.
        if (IsUnsigned(type)) {
            if (std::optional<uint64_t> value = ParseNumber<uint64_t>(*text);
                value && static_cast<double>(*value) <= range.max) {
                return CheatValue(*value);
            }
        } else if (std::optional<int64_t> value = ParseNumber<int64_t>(*text);
                   value && static_cast<double>(*value) >= range.min &&
                   static_cast<double>(*value) <= range.max) {
            return CheatValue(*value);
        }
        return std::nullopt;
    }
    // Stored whole numbers of matching signedness keep their exact value. One of the other
    // signedness goes through double below: a signed -1 for UInt8 becomes -1.0, is less than 0 and
    // fails.
    if (const auto* value = std::get_if<int64_t>(&storage); value && !IsUnsigned(type)) {
        const auto number = static_cast<double>(*value);
        return number >= range.min && number <= range.max ? std::optional(CheatValue(*value))
                                                          : std::nullopt;
    }
    if (const auto* value = std::get_if<uint64_t>(&storage); value && IsUnsigned(type)) {
        return static_cast<double>(*value) <= range.max ? std::optional(CheatValue(*value))
                                                        : std::nullopt;
    }
    const std::optional<double> number = AsDouble(storage);
    if (!number) {
        return std::nullopt;
    }
    // Ties go to the even number in the default rounding mode: 2.5 gives 2 and 3.5 gives 4. The
    // range is tested after rounding, so for UInt8 255.4 fits as 255 while 255.5 becomes 256 and
    // fails.
    const double rounded = std::nearbyint(*number);
    if (rounded < range.min || rounded > range.max) {
        return std::nullopt;
    }
    if (IsUnsigned(type)) {
        return CheatValue(static_cast<uint64_t>(rounded));
    }
    return CheatValue(static_cast<int64_t>(rounded));
}

std::optional<CheatValue> Convert(const CheatValue& value, CheatParameterType type) {
    const CheatValue::Storage& storage = value.Get();
    // Comes before the switch, so an empty value converts to every type, even Unsupported, and
    // stays empty.
    if (value.IsEmpty()) {
        return value;
    }
    switch (type) {
        case CheatParameterType::Boolean:
            if (const auto* text = std::get_if<std::string>(&storage)) {
                // Text must spell the word, in any case and with blanks around it: " TRUE " works
                // but "1" does not, although the number 1 gives true.
                const std::string lower = Lower(Trim(*text));
                if (lower == "true" || lower == "false") {
                    return CheatValue(lower == "true");
                }
                return std::nullopt;
            }
            if (const std::optional<double> number = AsDouble(storage)) {
                return CheatValue(*number != 0.0);
            }
            return std::nullopt;
        case CheatParameterType::Int8:
        case CheatParameterType::Int16:
        case CheatParameterType::Int32:
        case CheatParameterType::Int64:
        case CheatParameterType::UInt8:
        case CheatParameterType::UInt16:
        case CheatParameterType::UInt32:
        case CheatParameterType::UInt64:
            return ToWhole(storage, type);
        case CheatParameterType::Single:
        case CheatParameterType::Double: {
            const std::optional<double> number = AsDouble(storage);
            if (!number) {
                return std::nullopt;
            }
            // Only the size is checked; the number stays a double and is not rounded to float
            // precision here.
            if (type == CheatParameterType::Single &&
                std::fabs(*number) > static_cast<double>(std::numeric_limits<float>::max())) {
                return std::nullopt;
            }
            return CheatValue(*number);
        }
        case CheatParameterType::Char: {
            // Goes through the text form, so the number 7 becomes "7" while 12 fails. The size
            // counts bytes, so a character that UTF-8 encodes in several bytes fails too.
            const std::string text = value.ToText();
            return text.size() == 1 ? std::optional(CheatValue(text)) : std::nullopt;
        }
        case CheatParameterType::String:
            if (std::holds_alternative<std::string>(storage)) {
                return value;
            }
            // Serves only as a test of kind: booleans and numbers pass and become text, while
            // callbacks, messages and lists fail.
            if (AsDouble(storage)) {
                return CheatValue(value.ToText());
            }
            return std::nullopt;
        case CheatParameterType::Callback:
            return std::holds_alternative<CheatCallback>(storage) ? std::optional(value)
                                                                  : std::nullopt;
        case CheatParameterType::Unsupported:
            break;
    }
    return std::nullopt;
}

// to_chars writes the shortest text that reads back as the same double, 2.0 as "2" for example,
// which always fits in 32 characters.
std::string NumberText(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

// Floats are stored as doubles, so 0.1f reads "0.10000000149011612". A message gives its own text;
// an empty value, a callback and a list all give "".
std::string CheatValue::ToText() const {
    if (const auto* value = std::get_if<bool>(&_storage)) {
        return *value ? "true" : "false";
    }
    if (const auto* value = std::get_if<int64_t>(&_storage)) {
        return std::to_string(*value);
    }
    if (const auto* value = std::get_if<uint64_t>(&_storage)) {
        return std::to_string(*value);
    }
    if (const auto* value = std::get_if<double>(&_storage)) {
        return NumberText(*value);
    }
    if (const auto* value = std::get_if<std::string>(&_storage)) {
        return *value;
    }
    if (const auto* value = std::get_if<CheatMessageData>(&_storage)) {
        return value->Message;
    }
    return {};
}

CheatValue CheatValue::ConvertTo(CheatParameterType type) const {
    if (std::optional<CheatValue> converted = Convert(*this, type)) {
        return *std::move(converted);
    }
    // The message quotes the text form, so a callback or a list that fails appears as empty
    // quotes.
    throw CheatValueError("cannot pass \"" + ToText() + "\" as " + ParameterTypeName(type));
}

bool CheatValue::ConvertsTo(CheatParameterType type) const {
    // Does the whole conversion and drops the result, so it costs as much as ConvertTo but does
    // not throw CheatValueError.
    return Convert(*this, type).has_value();
}

}  // namespace framework::cheats
