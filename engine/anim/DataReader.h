#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Math.h"

namespace engine::anim {

// Reads fields of animation data and fails with one clear message, "source: field: problem",
// thrown as std::runtime_error. Field names are paths such as "layers[0].states[2].speed".
class DataReader {
public:
    explicit DataReader(std::string_view sourceName) : _source(sourceName) {}

    [[noreturn]] void Fail(const std::string& where, std::string_view problem) const;

    // The value must be an object / array.
    void RequireObject(const nlohmann::json& value, const std::string& where) const;
    const nlohmann::json& RequireArray(const nlohmann::json& object, const char* key,
                                       const std::string& where) const;
    // An optional array: empty when the key is missing.
    const nlohmann::json& OptionalArray(const nlohmann::json& object, const char* key,
                                        const std::string& where) const;

    std::string String(const nlohmann::json& object, const char* key,
                       const std::string& where) const;
    std::optional<std::string> OptionalString(const nlohmann::json& object, const char* key,
                                              const std::string& where) const;
    float Number(const nlohmann::json& object, const char* key, const std::string& where,
                 std::optional<float> fallback = std::nullopt) const;
    bool Bool(const nlohmann::json& object, const char* key, const std::string& where,
              bool fallback) const;
    // [x, y, z].
    math::Vector3 Vector3(const nlohmann::json& value, const std::string& where) const;

    static std::string Field(const std::string& where, std::string_view key);
    static std::string Index(const std::string& where, size_t index);

private:
    std::string _source;
};

}  // namespace engine::anim
