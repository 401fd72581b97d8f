#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Runtime.h"

namespace engine::core {

// Integer, float and string values by key, kept in "prefs.json" in the data folder. Changes
// are written by Save (the main loop saves at quit); the file is replaced atomically.
class Prefs final : public RuntimeSystem {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value>;

    // A preferences file larger than this is refused before it is read.
    static constexpr size_t MaxFileBytes = size_t{1} << 20;

    // Reads the file in the folder if there is one. Entries of the wrong shape are skipped with
    // a warning; a file that cannot be read as a whole is moved aside like a damaged save
    // ("prefs.json.unreadable-<UTC time>") and the preferences start empty.
    explicit Prefs(std::string folder);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    bool HasKey(const std::string& key) const { return _values.count(key) != 0; }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file if anything changed since the last save; false if that failed.
    bool Save();
    const std::string& FilePath() const { return _path; }

    // The values of a preferences file's text; file names it in the warnings about skipped
    // entries. False, with error saying why, when the text is not a JSON object.
    static bool Parse(std::string_view text, const std::string& file, Values& values,
                      std::string& error);
    // The text Save writes: each value with its kind, so a whole float stays a float.
    static std::string Format(const Values& values);

private:
    std::string _path;
    Values _values;
    bool _dirty = false;
};

}  // namespace engine::core
