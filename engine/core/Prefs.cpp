/*
 * Keeps typed key-value preferences in memory, backed by a JSON file. The constructor reads the
 * file and Parse fills the map; getters, setters and deletions then work on the map alone, without
 * touching the disk. Changes raise _dirty, which tells Save whether to pass the map through Format
 * and write it. Parse reads the shape Format produces, so the two must change together.
 */
#include "engine/core/Prefs.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/FileIO.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace engine::core {

Prefs::Prefs(std::string folder) : _path(std::move(folder)) {
    if (!_path.empty() && _path.back() != '/') {
        _path += '/';
    }
    _path += "prefs.json";
    std::error_code missing;
    // Looks at a link itself, not its target, so a dangling link counts as present. With no file,
    // _dirty stays false and Save writes nothing until a value changes.
    if (!std::filesystem::exists(std::filesystem::symlink_status(_path, missing))) {
        return;
    }
    std::string text;
    std::string error;
    if (ReadFile(_path, MaxFileBytes, text, error) && Parse(text, _path, _values, error)) {
        return;
    }
    _values.clear();
    std::string moveError;
    if (std::optional<std::string> moved = MoveFileAside(_path, moveError)) {
        Log::Warning("Unreadable preferences file " + _path + " (" + error + ") moved to " +
                     *moved);
    } else {
        Log::Error("Unreadable preferences file " + _path + " (" + error +
                   ") could not be moved aside: " + moveError);
    }
}

// Fails only before the first entry is stored; after that a bad entry costs just itself. Entries
// are added to values without clearing it first.
bool Prefs::Parse(std::string_view text, const std::string& file, Values& values,
                  std::string& error) {
    nlohmann::json document;
    if (!ParseJson(text, document, error)) {
        return false;
    }
    if (!document.is_object()) {
        error = "expected an object of preferences";
        return false;
    }
    for (const auto& item : document.items()) {
        const std::string& key = item.key();
        const nlohmann::json& entry = item.value();
        const auto skip = [&](const std::string& why) {
            Log::Warning(file + ": preference \"" + key + "\" skipped: " + why);
        };
        const auto kind = entry.is_object() ? entry.find("type") : entry.end();
        const auto value = entry.is_object() ? entry.find("value") : entry.end();
        // The end test on kind comes before its use because an end iterator must not be
        // dereferenced; an entry that is not an object gets end for both.
        if (kind == entry.end() || !kind->is_string() || value == entry.end()) {
            skip(R"(expected {"type": "int", "float" or "string", "value": ...})");
            continue;
        }
        const std::string& type = kind->get_ref<const std::string&>();
        if (type == "int" && value->is_number_integer()) {
            // nlohmann parses non-negative integers as unsigned and negative ones as signed, so
            // each is compared in its own type: 3000000000 exceeds 2147483647 and is skipped,
            // while -5 takes the signed branch and fits.
            const bool fits = value->is_number_unsigned()
                                  ? value->get<uint64_t>() <= std::numeric_limits<int>::max()
                                  : value->get<int64_t>() >= std::numeric_limits<int>::min() &&
                                        value->get<int64_t>() <= std::numeric_limits<int>::max();
            if (!fits) {
                skip("the integer is out of range");
                continue;
            }
            values[key] = static_cast<int>(value->get<int64_t>());
        } else if (type == "float" && value->is_number()) {
            const double number = value->get<double>();
            // Checked while still a double, because converting one beyond float's range is
            // undefined: 1e39 is skipped. is_number also admits integers, so 2 loads as 2.0f.
            if (std::fabs(number) > std::numeric_limits<float>::max()) {
                skip("the number is out of range for a float");
                continue;
            }
            values[key] = static_cast<float>(number);
        } else if (type == "string" && value->is_string()) {
            values[key] = value->get<std::string>();
        } else {
            skip("the value is not of the type \"" + type + "\"");
        }
    }
    return true;
}

std::string Prefs::Format(const Values& values) {
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) {
        nlohmann::ordered_json entry;
        if (std::holds_alternative<int>(value)) {
            // A list of pairs that each begin with a string becomes a JSON object, so 3 gives
            // {"type": "int", "value": 3}.
            entry = {{"type", "int"}, {"value", std::get<int>(value)}};
        } else if (std::holds_alternative<float>(value)) {
            entry = {{"type", "float"}, {"value", std::get<float>(value)}};
        } else {
            entry = {{"type", "string"}, {"value", std::get<std::string>(value)}};
        }
        document[key] = std::move(entry);
    }
    return document.dump(2) + "\n";
}

int Prefs::GetInt(const std::string& key, int defaultValue) const {
    auto it = _values.find(key);
    // Kinds are not converted: a key stored as a float gives defaultValue here, as a missing key
    // does.
    if (it != _values.end() && std::holds_alternative<int>(it->second)) {
        return std::get<int>(it->second);
    }
    return defaultValue;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) const {
    auto it = _values.find(key);
    if (it != _values.end() && std::holds_alternative<float>(it->second)) {
        return std::get<float>(it->second);
    }
    return defaultValue;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = _values.find(key);
    if (it != _values.end() && std::holds_alternative<std::string>(it->second)) {
        return std::get<std::string>(it->second);
    }
    return defaultValue;
}

void Prefs::SetInt(const std::string& key, int value) {
    _values[key] = value;
    _dirty = true;
}

void Prefs::SetFloat(const std::string& key, float value) {
    _values[key] = value;
    _dirty = true;
}

void Prefs::SetString(const std::string& key, std::string value) {
    _values[key] = std::move(value);
    _dirty = true;
}

void Prefs::DeleteKey(const std::string& key) {
    // erase stands left of || so that it runs even when _dirty is already true; deleting an absent
    // key leaves the flag as it was.
    _dirty = _values.erase(key) != 0 || _dirty;
}

void Prefs::DeleteAll() {
    _dirty = !_values.empty() || _dirty;
    _values.clear();
}

bool Prefs::Save() {
    if (!_dirty) {
        return true;
    }
    std::string error;
    if (!WriteFileAtomically(_path, Format(_values), error)) {
        Log::Error("Preferences not saved: " + error);
        return false;
    }
    // A failed write returns before this, leaving _dirty set so that the next Save tries again.
    _dirty = false;
    return true;
}

}  // namespace engine::core
