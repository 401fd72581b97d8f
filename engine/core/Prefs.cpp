#include "engine/core/Prefs.h"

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
    std::optional<std::string> text = ReadFile(_path, MaxFileBytes);
    if (!text) {
        return;
    }
    nlohmann::json document;
    std::string error;
    if (!ParseJson(*text, document, error) || !document.is_object()) {
        Log::Warning("Ignoring unreadable preferences file " + _path);
        return;
    }
    // Each value is stored with its kind so a float that happens to be whole stays a float.
    for (const auto& [key, entry] : document.items()) {
        if (!entry.is_object() || !entry.contains("value")) {
            continue;
        }
        const std::string kind = entry.value("type", "");
        const nlohmann::json& value = entry["value"];
        if (kind == "int" && value.is_number_integer()) {
            _values[key] = value.get<int>();
        } else if (kind == "float" && value.is_number()) {
            _values[key] = value.get<float>();
        } else if (kind == "string" && value.is_string()) {
            _values[key] = value.get<std::string>();
        }
    }
}

int Prefs::GetInt(const std::string& key, int defaultValue) const {
    auto it = _values.find(key);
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
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (const auto& [key, value] : _values) {
        nlohmann::ordered_json entry;
        if (std::holds_alternative<int>(value)) {
            entry = {{"type", "int"}, {"value", std::get<int>(value)}};
        } else if (std::holds_alternative<float>(value)) {
            entry = {{"type", "float"}, {"value", std::get<float>(value)}};
        } else {
            entry = {{"type", "string"}, {"value", std::get<std::string>(value)}};
        }
        document[key] = std::move(entry);
    }
    std::string error;
    if (!WriteFileAtomically(_path, document.dump(2) + "\n", error)) {
        Log::Error("Preferences not saved: " + error);
        return false;
    }
    _dirty = false;
    return true;
}

}  // namespace engine::core
