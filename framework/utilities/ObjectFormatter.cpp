/*
 * Converts JSON values to text, booleans, integers and doubles for ObjectFormatter::Cast. Each To
 * function passes null through as an empty result without logging, then tries the JSON kinds in
 * turn; both integer widths share ToInteger, which returns its error text instead of logging it.
 * Failure messages go through LogFailure and appear only when debugging is set. LogUnsupported,
 * used for types converted through their JSON form, also writes a line that doesn't depend on that
 * flag.
 */
#include "framework/utilities/ObjectFormatter.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/FloatText.h"

namespace framework::utilities {

namespace {

// The result is a view into the caller's text and lives only as long as it does. The cast to
// unsigned char is needed because isspace is undefined for negative char values.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string KindName(const ObjectFormatter::Value& value) {
    return value.type_name();
}

// Whole number of the value, rounding a fractional one half to even; false when it is not a
// number in [minimum, maximum].
template <class Integer>
bool ToInteger(const ObjectFormatter::Value& value, Integer& result, std::string& message) {
    // The width picks the name used in messages; the callers here use only 32-bit and 64-bit
    // integers.
    const std::string typeName = sizeof(Integer) == 4 ? "Int32" : "Int64";
    const std::string overflow = "Value was either too large or too small for an " + typeName + ".";
    constexpr Integer minimum = std::numeric_limits<Integer>::min();
    constexpr Integer maximum = std::numeric_limits<Integer>::max();
    if (value.is_boolean()) {
        result = value.get<bool>() ? 1 : 0;
        return true;
    }
    // is_number_integer is also true for unsigned values, so those are excluded here and checked
    // in their own branch, where a number above the int64 range can't turn negative.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const std::int64_t number = value.get<std::int64_t>();
        if (number < minimum || number > maximum) {
            message = overflow;
            return false;
        }
        result = static_cast<Integer>(number);
        return true;
    }
    if (value.is_number_unsigned()) {
        const std::uint64_t number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(maximum)) {
            message = overflow;
            return false;
        }
        result = static_cast<Integer>(number);
        return true;
    }
    if (value.is_number_float()) {
        // In the default rounding mode 2.5 gives 2 and 3.5 gives 4. For Int32, 2147483647.4 rounds
        // to 2147483647 and passes, while 2147483647.5 rounds to 2147483648 and is refused. The
        // limit is the negated minimum, a power of two that a double holds exactly. The test is
        // written as a negation so that NaN, which fails every comparison, is refused too.
        const double rounded = std::nearbyint(value.get<double>());
        // The upper bound is exclusive: 2^63 itself does not fit an int64.
        if (!(rounded >= static_cast<double>(minimum) && rounded < -static_cast<double>(minimum))) {
            message = overflow;
            return false;
        }
        result = static_cast<Integer>(rounded);
        return true;
    }
    if (value.is_string()) {
        std::string_view text = Trim(value.get_ref<const std::string&>());
        // from_chars accepts neither leading spaces nor a plus sign, so both are taken off first.
        if (!text.empty() && text.front() == '+') {
            text.remove_prefix(1);
        }
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
        if (error == std::errc::result_out_of_range) {
            message = overflow;
            return false;
        }
        // The whole text must be used up: "12abc" stops after 12 and is refused. So is "12.5",
        // although the JSON number 12.5 converts to 12.
        if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
            message = "Input string was not in a correct format.";
            return false;
        }
        return true;
    }
    // Arrays and objects end up here; null doesn't, as the callers filter it out.
    message = "Unable to cast a JSON " + KindName(value) + " to " + typeName + ".";
    return false;
}

}  // namespace

std::optional<std::string> ObjectFormatter::TextForm(const Value& value) {
    if (value.is_null()) {
        return std::nullopt;
    }
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? "True" : "False";
    }
    // The replace handler substitutes invalid UTF-8 inside nested strings; the default handler
    // would throw.
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

std::string ObjectFormatter::TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free. If
    // demangling fails, the raw type name is used.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::optional<bool> ObjectFormatter::ToBoolean(const Value& value, bool debugging) {
    if (value.is_null()) {
        return std::nullopt;
    }
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value.is_number()) {
        // Any nonzero number is true, so 0.5 and -1 both are.
        return value.get<double>() != 0;
    }
    if (value.is_string()) {
        // Only the words true and false count, in any case and with outer spaces allowed; the
        // string "1" is refused although the number 1 is true.
        const std::string_view text = Trim(value.get_ref<const std::string&>());
        if (EqualsIgnoringCase(text, "true")) {
            return true;
        }
        if (EqualsIgnoringCase(text, "false")) {
            return false;
        }
        LogFailure(
            "String '" + value.get<std::string>() + "' was not recognized as a valid Boolean.",
            debugging);
        return std::nullopt;
    }
    LogFailure("Unable to cast a JSON " + KindName(value) + " to Boolean.", debugging);
    return std::nullopt;
}

std::optional<std::int32_t> ObjectFormatter::ToInt32(const Value& value, bool debugging) {
    if (value.is_null()) {
        return std::nullopt;
    }
    std::int32_t result = 0;
    std::string message;
    if (!ToInteger(value, result, message)) {
        LogFailure(message, debugging);
        return std::nullopt;
    }
    return result;
}

std::optional<std::int64_t> ObjectFormatter::ToInt64(const Value& value, bool debugging) {
    if (value.is_null()) {
        return std::nullopt;
    }
    std::int64_t result = 0;
    std::string message;
    if (!ToInteger(value, result, message)) {
        LogFailure(message, debugging);
        return std::nullopt;
    }
    return result;
}

std::optional<double> ObjectFormatter::ToDouble(const Value& value, bool debugging) {
    if (value.is_null()) {
        return std::nullopt;
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? 1.0 : 0.0;
    }
    if (value.is_number()) {
        // Integers beyond 2^53 may lose their lowest digits in a double.
        return value.get<double>();
    }
    if (value.is_string()) {
        const std::string_view text = Trim(value.get_ref<const std::string&>());
        double result = 0;
        auto [end, error] =
            engine::platform::FloatText::Parse(text.data(), text.data() + text.size(), result);
        // As with integers, leftover characters make the text invalid, so "1.5x" gives nothing
        // instead of 1.5.
        if (error == std::errc{} && end == text.data() + text.size() && !text.empty()) {
            return result;
        }
        LogFailure("Input string was not in a correct format.", debugging);
        return std::nullopt;
    }
    LogFailure("Unable to cast a JSON " + KindName(value) + " to Double.", debugging);
    return std::nullopt;
}

void ObjectFormatter::LogFailure(std::string_view message, bool debugging) {
    if (debugging) {
        engine::core::Log::Warning("[Type Formatter] " + std::string(message));
    }
}

void ObjectFormatter::LogUnsupported(const std::type_info& type, std::string_view message,
                                     bool debugging) {
    LogFailure(message, debugging);
    // This warning is written even without debugging; the flag only adds the detailed message
    // before it.
    engine::core::Log::Warning("Unsupported type of reflection " + TypeName(type));
}

}  // namespace framework::utilities
