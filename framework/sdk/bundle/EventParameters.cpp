/*
 * Turns a type-erased event value into log text or a JSON value by trying the known types one
 * after another. The JSON form handles booleans and numbers itself and leaves strings and the rest
 * to the text form.
 */
#include "framework/sdk/bundle/EventParameters.h"

#include <charconv>
#include <cstdint>

#include "engine/platform/FloatText.h"

namespace framework::sdk::bundle {

namespace {

template <class T>
std::string Shortest(T number) {
    char text[64];
    const auto [end, error] =
        engine::platform::FloatText::Shortest(text, text + sizeof text, number);
    // The text ends at end rather than at a null character; a failed conversion gives an empty
    // string.
    return error == std::errc() ? std::string(text, end) : std::string();
}

}  // namespace

std::string ParameterText(const std::any& value) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and matches the
    // exact type only, so an unsigned int reaches the last line.
    if (const auto* text = std::any_cast<std::string>(&value)) {
        return *text;
    }
    if (const auto* text = std::any_cast<const char*>(&value)) {
        return *text != nullptr ? std::string(*text) : std::string();
    }
    if (const auto* flag = std::any_cast<bool>(&value)) {
        return *flag ? "True" : "False";
    }
    if (const auto* number = std::any_cast<int>(&value)) {
        return std::to_string(*number);
    }
    if (const auto* number = std::any_cast<int64_t>(&value)) {
        return std::to_string(*number);
    }
    if (const auto* number = std::any_cast<float>(&value)) {
        return Shortest(*number);
    }
    if (const auto* number = std::any_cast<double>(&value)) {
        return Shortest(*number);
    }
    // The bracketed name is the implementation's own spelling of the type, so it can differ
    // between compilers.
    return value.has_value() ? std::string("(") + value.type().name() + ")" : "(none)";
}

nlohmann::ordered_json ParameterJson(const std::any& value) {
    if (const auto* flag = std::any_cast<bool>(&value)) {
        return *flag;
    }
    if (const auto* number = std::any_cast<int>(&value)) {
        return *number;
    }
    if (const auto* number = std::any_cast<int64_t>(&value)) {
        return *number;
    }
    if (const auto* number = std::any_cast<float>(&value)) {
        return *number;
    }
    if (const auto* number = std::any_cast<double>(&value)) {
        return *number;
    }
    // An empty value becomes the string "(none)", not a JSON null.
    return ParameterText(value);
}

}  // namespace framework::sdk::bundle
