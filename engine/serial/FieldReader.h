#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Math.h"
#include "engine/serial/EnumNames.h"
#include "engine/serial/Externals.h"
#include "engine/serial/FieldKinds.h"
#include "engine/serial/ReferenceTable.h"

namespace engine::serial {

class ComponentRegistry;

// The registered name of a type (such as "BusView"), or its C++ name when it has none.
std::string TypeName(const ComponentRegistry* registry, std::type_index type);

// Points a reference at what an id names: an object for Ref<GameObject>; for a component type
// (or an interface) the component itself, or the first fitting component of a named object.
// Returns what is wrong, or nothing.
template <class T>
std::string BindRef(core::Ref<T>& ref, const ReferenceTable::Target& target,
                    const ComponentRegistry* registry) {
    if constexpr (std::is_same_v<T, core::GameObject>) {
        if (target.object == nullptr) {
            return "is a component of type " + TypeName(registry, typeid(*target.component)) +
                   ", not an object";
        }
        ref = core::Ref<core::GameObject>(target.object);
        return {};
    } else {
        static_assert(std::is_polymorphic_v<T>, "references name components or interfaces");
        auto bind = [&ref](core::Component& candidate) {
            T* found = dynamic_cast<T*>(&candidate);
            if (found == nullptr) {
                return false;
            }
            if constexpr (std::is_base_of_v<core::Object, T>) {
                ref = core::Ref<T>(found);
            } else {
                ref = core::Ref<T>(found, candidate);
            }
            return true;
        };
        const std::string expected = TypeName(registry, typeid(T));
        if (target.component != nullptr) {
            if (bind(*target.component)) {
                return {};
            }
            return "is a component of type " + TypeName(registry, typeid(*target.component)) +
                   ", not " + expected;
        }
        if (bind(target.object->GetTransform())) {
            return {};
        }
        for (const auto& component : target.object->Components()) {
            if (bind(*component)) {
                return {};
            }
        }
        return "is the object \"" + target.object->GetName() + "\", which has no " + expected;
    }
}

// Reads the fields of a component, data asset or nested struct from a JSON object. A missing
// key keeps the field's default; a value of the wrong kind throws DataError naming file, owner
// and field; keys no field claims are warned about by WarnUnknown.
//
// Field kinds: bool, integers, float, double, std::string, enumerations (their integer, or a
// name from EnumNames), Vector2/3/4 ([x, y, ...]), Quaternion ([x, y, z, w], or [x, y, z] Euler
// degrees), Color ([r, g, b, a] or [r, g, b]), Color32 ([r, g, b, a] or [r, g, b], integers
// 0-255), std::vector of any kind, structs with
// VisitFields (objects), Ref<GameObject> and Ref<T> to components or interfaces (the id of an
// object or component of the same file, or null), and std::shared_ptr<const T> assets (a
// resource path, or null). A float beyond the range of floats is refused, and a field listed
// with a FieldRange must hold a value in it.
class FieldReader {
public:
    using Json = nlohmann::ordered_json;

    // Where the fields come from, for messages, and what references resolve against.
    struct Context {
        std::string file;   // as shown in messages
        std::string owner;  // 'object "Depot/Bus": component "BusView"', or empty
        const ComponentRegistry* registry = nullptr;
        core::Resources* resources = nullptr;  // without it, asset references are refused
        ReferenceTable* references = nullptr;  // without it, references by id are refused
        const Externals* externals = nullptr;  // for copies of live objects
    };

    // The object must be a JSON object.
    FieldReader(const Json& object, const Context& context, std::string prefix = {});

    template <class T>
    void operator()(std::string_view name, T& value) {
        Claim(name);
        auto it = _object.find(name);
        if (it != _object.end()) {
            Read(*it, value, _prefix + std::string(name));
        }
    }
    // A number field (or a vector or list of numbers) whose authored value must lie in range.
    template <class T>
    void operator()(std::string_view name, T& value, const FieldRange& range) {
        Claim(name);
        auto it = _object.find(name);
        if (it != _object.end()) {
            const std::string field = _prefix + std::string(name);
            Read(*it, value, field);
            CheckRange(value, range, field);
        }
    }

    // Marks a key as read by other means, so that it is not reported as unknown.
    void Claim(std::string_view name) { _claimed.emplace_back(name); }
    // Logs a warning for each key that no field claimed.
    void WarnUnknown() const;

    // 'file: owner: field "name"'.
    std::string Location(const std::string& field) const;
    [[noreturn]] void Fail(const std::string& field, std::string_view problem) const;

    // Reads one value of any supported kind; field names it in messages.
    template <class T>
    void Read(const Json& node, T& value, const std::string& field) const;

private:
    template <class T>
    void CheckRange(const T& value, const FieldRange& range, const std::string& field) const;
    template <class T>
    T ReadInteger(const Json& node, const std::string& field) const;
    template <class T>
    void ReadRef(const Json& node, core::Ref<T>& ref, const std::string& field) const;
    template <class T>
    void ReadAsset(const Json& node, std::shared_ptr<const T>& asset,
                   const std::string& field) const;
    // A number that fits a float; a larger one is refused rather than made infinite.
    float Number(const Json& node, const std::string& field, std::string_view expected) const;
    // The index of {"external": k}, checked against the list's size.
    size_t ExternalIndex(const Json& node, size_t count, const std::string& field) const;

    const Json& _object;
    const Context& _context;
    std::string _prefix;
    std::vector<std::string> _claimed;
};

template <class T>
void FieldReader::Read(const Json& node, T& value, const std::string& field) const {
    if constexpr (std::is_same_v<T, bool>) {
        if (!node.is_boolean()) {
            Fail(field, "expected true or false");
        }
        value = node.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        value = ReadInteger<T>(node, field);
    } else if constexpr (std::is_same_v<T, float>) {
        value = Number(node, field, "expected a number");
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!node.is_number()) {
            Fail(field, "expected a number");
        }
        value = node.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!node.is_string()) {
            Fail(field, "expected a string");
        }
        value = node.get<std::string>();
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            if (node.is_string()) {
                const auto& name = node.get_ref<const std::string&>();
                for (const auto& [entry, entryName] : EnumNames<T>::values) {
                    if (entryName == name) {
                        value = entry;
                        return;
                    }
                }
                std::string names;
                for (const auto& entry : EnumNames<T>::values) {
                    names += names.empty() ? "" : ", ";
                    names += entry.second;
                }
                Fail(field, "unknown value \"" + name + "\" (expected one of " + names + ")");
            }
        }
        value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(node, field));
    } else if constexpr (IsGlmVector<T>::value) {
        const std::string expected =
            "expected an array of " + std::to_string(T::length()) + " numbers";
        if (!node.is_array() || node.size() != static_cast<size_t>(T::length())) {
            Fail(field, expected);
        }
        for (glm::length_t i = 0; i < T::length(); ++i) {
            value[i] = Number(node[static_cast<size_t>(i)], field, expected);
        }
    } else if constexpr (std::is_same_v<T, math::Quaternion>) {
        const std::string_view expected = "expected [x, y, z, w] or Euler degrees [x, y, z]";
        if (!node.is_array() || (node.size() != 3 && node.size() != 4)) {
            Fail(field, expected);
        }
        float numbers[4] = {};
        for (size_t i = 0; i < node.size(); ++i) {
            numbers[i] = Number(node[i], field, expected);
        }
        if (node.size() == 3) {
            value = math::EulerDegrees({numbers[0], numbers[1], numbers[2]});
        } else {
            value = math::Quaternion(numbers[3], numbers[0], numbers[1], numbers[2]);
        }
    } else if constexpr (std::is_same_v<T, math::Color>) {
        const std::string_view expected = "expected a colour [r, g, b, a]";
        if (!node.is_array() || (node.size() != 3 && node.size() != 4)) {
            Fail(field, expected);
        }
        value.r = Number(node[0], field, expected);
        value.g = Number(node[1], field, expected);
        value.b = Number(node[2], field, expected);
        value.a = node.size() == 4 ? Number(node[3], field, expected) : 1.0f;
    } else if constexpr (std::is_same_v<T, math::Color32>) {
        if (!node.is_array() || (node.size() != 3 && node.size() != 4)) {
            Fail(field, "expected a colour [r, g, b, a] of integers 0-255");
        }
        value.r = ReadInteger<uint8_t>(node[0], field);
        value.g = ReadInteger<uint8_t>(node[1], field);
        value.b = ReadInteger<uint8_t>(node[2], field);
        value.a = node.size() == 4 ? ReadInteger<uint8_t>(node[3], field) : uint8_t{255};
    } else if constexpr (IsVectorField<T>::value) {
        if (!node.is_array()) {
            Fail(field, "expected an array");
        }
        value.clear();
        value.resize(node.size());
        for (size_t i = 0; i < node.size(); ++i) {
            const std::string element = field + "[" + std::to_string(i) + "]";
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                bool flag = false;
                Read(node[i], flag, element);
                value[i] = flag;
            } else {
                Read(node[i], value[i], element);
            }
        }
    } else if constexpr (IsRefField<T>::value) {
        ReadRef(node, value, field);
    } else if constexpr (IsAssetField<T>::value) {
        ReadAsset(node, value, field);
    } else if constexpr (HasFields<T>) {
        if (!node.is_object()) {
            Fail(field, "expected an object");
        }
        FieldReader nested(node, _context, field + ".");
        value.VisitFields(nested);
        nested.WarnUnknown();
    } else {
        static_assert(UnsupportedField<T>, "this kind of field cannot be read");
    }
}

template <class T>
void FieldReader::CheckRange(const T& value, const FieldRange& range,
                             const std::string& field) const {
    if constexpr (std::is_arithmetic_v<T>) {
        if (!range.Contains(static_cast<double>(value))) {
            Fail(field, "expected a number " + range.Describe());
        }
    } else if constexpr (IsGlmVector<T>::value) {
        for (glm::length_t i = 0; i < T::length(); ++i) {
            CheckRange(value[i], range, field);
        }
    } else if constexpr (IsVectorField<T>::value && !std::is_same_v<T, std::vector<bool>>) {
        for (size_t i = 0; i < value.size(); ++i) {
            CheckRange(value[i], range, field + "[" + std::to_string(i) + "]");
        }
    } else {
        static_assert(UnsupportedField<T>, "ranges are for numbers and vectors or lists of them");
    }
}

template <class T>
T FieldReader::ReadInteger(const Json& node, const std::string& field) const {
    constexpr auto low = static_cast<double>(std::numeric_limits<T>::min());
    constexpr auto high = static_cast<double>(std::numeric_limits<T>::max());
    if (node.is_number_unsigned()) {
        const uint64_t number = node.get<uint64_t>();
        if (static_cast<double>(number) <= high) {
            return static_cast<T>(number);
        }
    } else if (node.is_number_integer()) {
        const int64_t number = node.get<int64_t>();
        if (static_cast<double>(number) >= low && static_cast<double>(number) <= high) {
            return static_cast<T>(number);
        }
    } else if (node.is_number_float()) {
        // 3.0 is an integer written by a tool that only knows doubles.
        const double number = node.get<double>();
        if (std::trunc(number) != number) {
            Fail(field, "expected an integer");
        }
        if (number >= low && number <= high) {
            return static_cast<T>(number);
        }
    } else {
        Fail(field, "expected an integer");
    }
    Fail(field, "expected an integer from " + std::to_string(std::numeric_limits<T>::min()) +
                    " to " + std::to_string(std::numeric_limits<T>::max()));
}

template <class T>
void FieldReader::ReadRef(const Json& node, core::Ref<T>& ref, const std::string& field) const {
    if (node.is_null()) {
        ref.Reset();
        return;
    }
    if (node.is_object() && _context.externals != nullptr) {
        const auto& objects = _context.externals->objects;
        core::Object* external = objects[ExternalIndex(node, objects.size(), field)].Get();
        ReferenceTable::Target target;
        if (external == nullptr) {
            ref.Reset();  // gone since it was written
            return;
        }
        if (auto* object = dynamic_cast<core::GameObject*>(external)) {
            target.object = object;
        } else {
            target.component = dynamic_cast<core::Component*>(external);
        }
        if (std::string problem = BindRef(ref, target, _context.registry); !problem.empty()) {
            Fail(field, "the referred target " + problem);
        }
        return;
    }
    if (!node.is_number_integer()) {
        Fail(field, "expected the id of an object or component, or null");
    }
    if (_context.references == nullptr) {
        Fail(field, "references to scene objects are not allowed here");
    }
    const ComponentRegistry* registry = _context.registry;
    _context.references->Defer(node.get<int64_t>(), Location(field),
                               [&ref, registry](const ReferenceTable::Target& target) {
                                   return BindRef(ref, target, registry);
                               });
}

template <class T>
void FieldReader::ReadAsset(const Json& node, std::shared_ptr<const T>& asset,
                            const std::string& field) const {
    if (node.is_null() || (node.is_string() && node.get_ref<const std::string&>().empty())) {
        asset.reset();
        return;
    }
    if (node.is_object() && _context.externals != nullptr) {
        const auto& assets = _context.externals->assets;
        const Externals::Asset& external = assets[ExternalIndex(node, assets.size(), field)];
        if (external.type != std::type_index(typeid(T))) {
            Fail(field, "the referred asset is not a " + TypeName(_context.registry, typeid(T)));
        }
        asset = std::static_pointer_cast<const T>(external.asset);
        return;
    }
    if (!node.is_string()) {
        Fail(field, "expected a resource path or null");
    }
    if (_context.resources == nullptr) {
        Fail(field, "asset references are not available here");
    }
    const auto& path = node.get_ref<const std::string&>();
    asset = _context.resources->Load<T>(path);
    if (!asset) {
        Fail(field, "no " + TypeName(_context.registry, typeid(T)) + " at the resource path \"" +
                        path + "\"");
    }
}

}  // namespace engine::serial
