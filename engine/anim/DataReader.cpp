/*
 * Typed access to the fields of a parsed JSON document, with every failed check raised as one
 * exception that names the source and the field path. The getters look a key up, check its type
 * and return either a converted value or a reference into the document, so the document must
 * outlive an array reference taken from it. Callers pass the path of the enclosing object, and the
 * getters append just the key.
 */
#include "engine/anim/DataReader.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine::anim {

using nlohmann::json;

namespace {

// Static because OptionalArray returns a reference, which must stay valid after the call.
const json& EmptyArray() {
    static const json empty = json::array();
    return empty;
}

}  // namespace

// With an empty where, the message is just the source and the problem, which suits a fault of the
// whole document.
void DataReader::Fail(const std::string& where, std::string_view problem) const {
    std::string message = _source;
    if (!where.empty()) {
        message += ": " + where;
    }
    message += ": ";
    message += problem;
    throw std::runtime_error(message);
}

void DataReader::RequireObject(const json& value, const std::string& where) const {
    if (!value.is_object()) {
        Fail(where, "expected an object");
    }
}

// A lookup in a value that is not an object finds nothing, so call RequireObject first or a wrong
// type is reported as "missing".
const json& DataReader::RequireArray(const json& object, const char* key,
                                     const std::string& where) const {
    const std::string field = Field(where, key);
    auto it = object.find(key);
    if (it == object.end()) {
        Fail(field, "missing");
    }
    if (!it->is_array()) {
        Fail(field, "expected an array");
    }
    return *it;
}

const json& DataReader::OptionalArray(const json& object, const char* key,
                                      const std::string& where) const {
    auto it = object.find(key);
    if (it == object.end()) {
        return EmptyArray();
    }
    if (!it->is_array()) {
        Fail(Field(where, key), "expected an array");
    }
    return *it;
}

std::string DataReader::String(const json& object, const char* key,
                               const std::string& where) const {
    std::optional<std::string> text = OptionalString(object, key, where);
    if (!text) {
        Fail(Field(where, key), "missing");
    }
    return *text;
}

// Only an absent key gives nullopt; a key present with the value null fails as the wrong type.
std::optional<std::string> DataReader::OptionalString(const json& object, const char* key,
                                                      const std::string& where) const {
    auto it = object.find(key);
    if (it == object.end()) {
        return std::nullopt;
    }
    if (!it->is_string()) {
        Fail(Field(where, key), "expected a string");
    }
    return it->get<std::string>();
}

float DataReader::Number(const json& object, const char* key, const std::string& where,
                         std::optional<float> fallback) const {
    const std::string field = Field(where, key);
    auto it = object.find(key);
    if (it == object.end()) {
        if (!fallback) {
            Fail(field, "missing");
        }
        return *fallback;
    }
    if (!it->is_number()) {
        Fail(field, "expected a number");
    }
    // A number too large for float, such as 1e39, becomes infinity here and is refused by the next
    // check. The fallback is returned without that check.
    const float number = it->get<float>();
    if (!std::isfinite(number)) {
        Fail(field, "expected a finite number");
    }
    return number;
}

bool DataReader::Bool(const json& object, const char* key, const std::string& where,
                      bool fallback) const {
    auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    if (!it->is_boolean()) {
        Fail(Field(where, key), "expected true or false");
    }
    return it->get<bool>();
}

math::Vector3 DataReader::Vector3(const json& value, const std::string& where) const {
    if (!value.is_array() || value.size() != 3) {
        Fail(where, "expected three numbers [x, y, z]");
    }
    math::Vector3 result;
    for (int i = 0; i < 3; ++i) {
        const json& component = value[static_cast<size_t>(i)];
        if (!component.is_number() || !std::isfinite(component.get<float>())) {
            Fail(where, "expected three numbers [x, y, z]");
        }
        result[i] = component.get<float>();
    }
    return result;
}

// The dot is added only below a parent: "layers[0]" and "speed" give "layers[0].speed", while an
// empty where gives "speed".
std::string DataReader::Field(const std::string& where, std::string_view key) {
    std::string field = where;
    if (!field.empty()) {
        field += '.';
    }
    field += key;
    return field;
}

std::string DataReader::Index(const std::string& where, size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

}  // namespace engine::anim
