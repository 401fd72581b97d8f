#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"

namespace framework::utilities {

// Turns a loosely typed stored value (a JSON value, as read back from a file) into a requested
// type: text, bool, int32, int64 and float directly, any other type through its JSON form.
// Conversions are culture-fixed ("." decimals) and never throw: failure logs and gives nothing.
class ObjectFormatter {
public:
    using Value = nlohmann::ordered_json;

    template <class T>
    static std::optional<T> Cast(const Value& value, bool debugging = false);

    // The value's text form: a string as it is, True/False, numbers in their JSON form, objects
    // and arrays as compact JSON; nothing for null.
    static std::optional<std::string> TextForm(const Value& value);

    // Readable name of a C++ type for log lines.
    static std::string TypeName(const std::type_info& type);

private:
    static std::optional<bool> ToBoolean(const Value& value, bool debugging);
    static std::optional<std::int32_t> ToInt32(const Value& value, bool debugging);
    static std::optional<std::int64_t> ToInt64(const Value& value, bool debugging);
    static std::optional<double> ToDouble(const Value& value, bool debugging);
    static void LogFailure(std::string_view message, bool debugging);
    static void LogUnsupported(const std::type_info& type, std::string_view message,
                               bool debugging);
};

template <class T>
std::optional<T> ObjectFormatter::Cast(const Value& value, bool debugging) {
    if constexpr (std::is_same_v<T, std::string>) {
        return TextForm(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return ToBoolean(value, debugging);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return ToInt32(value, debugging);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return ToInt64(value, debugging);
    } else if constexpr (std::is_same_v<T, float>) {
        std::optional<double> number = ToDouble(value, debugging);
        if (!number) {
            return std::nullopt;
        }
        return static_cast<float>(*number);
    } else {
        // A string holds the JSON text of the object; anything else already is that JSON.
        try {
            if (value.is_string()) {
                Value parsed;
                std::string error;
                if (!engine::core::ParseJson(value.get_ref<const std::string&>(), parsed, error)) {
                    LogUnsupported(typeid(T), error, debugging);
                    return std::nullopt;
                }
                if (parsed.is_null()) {
                    return std::nullopt;
                }
                return parsed.template get<T>();
            }
            if (value.is_null()) {
                return std::nullopt;
            }
            return value.template get<T>();
        } catch (const std::exception& failure) {
            LogUnsupported(typeid(T), failure.what(), debugging);
            return std::nullopt;
        }
    }
}

}  // namespace framework::utilities
