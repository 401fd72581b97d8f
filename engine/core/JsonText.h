#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/FileIO.h"

namespace engine::core {

// Deeper nesting is refused before nlohmann sees the text: copies, comparisons, dumps and
// conversions of a document recurse once per level, and a few thousand levels overflow the
// stack. Our own files nest a few tens of levels.
inline constexpr int MaxJsonDepth = 256;

// False, with error saying so, when the text nests arrays and objects deeper than MaxJsonDepth.
bool CheckJsonDepth(std::string_view text, std::string& error);

// Parses JSON text into a document (nlohmann::json or ordered_json): the one way every file,
// save and line the program reads becomes JSON. Never throws; false, with error saying why
// ("not valid JSON (...)"), for anything that is not one JSON document within the depth limit.
template <class Json>
bool ParseJson(std::string_view text, Json& document, std::string& error) {
    if (!CheckJsonDepth(text, error)) {
        return false;
    }
    try {
        document = Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& failure) {
        error = std::string("not valid JSON (") + failure.what() + ")";
        return false;
    }
    return true;
}

// Reads a JSON file of at most maxBytes (ReadFile) and parses it (ParseJson); false, with error
// saying why but leaving the path to the caller, when either fails.
template <class Json>
bool ReadJsonFile(const std::string& path, size_t maxBytes, Json& document, std::string& error) {
    std::string text;
    return ReadFile(path, maxBytes, text, error) && ParseJson(text, document, error);
}

}  // namespace engine::core
