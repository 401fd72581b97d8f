#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Math.h"
#include "engine/serial/EnumNames.h"
#include "engine/serial/Externals.h"
#include "engine/serial/FieldKinds.h"

namespace engine::serial {

// Writes fields in the form FieldReader reads: for copies of live objects and for debugging
// dumps. Quaternions are written as [x, y, z, w] so that copies are exact.
class FieldWriter {
public:
    using Json = nlohmann::ordered_json;

    // What references are written as.
    struct Context {
        const core::Resources* resources = nullptr;  // assets are written as their path
        // Ids of the objects and components written alongside (a transform by its object's id).
        const std::unordered_map<const core::Object*, int64_t>* ids = nullptr;
        // Anything else goes here as {"external": k}; without it, such references become null.
        Externals* externals = nullptr;
    };

    FieldWriter(Json& object, const Context& context) : _object(object), _context(context) {}

    template <class T>
    void operator()(std::string_view name, T& value) {
        _object[std::string(name)] = Write(value);
    }
    // The range is the reader's business.
    template <class T>
    void operator()(std::string_view name, T& value, const FieldRange&) {
        (*this)(name, value);
    }

    template <class T>
    Json Write(const T& value) const;

private:
    // The id of a written object, or an external entry; null when it has neither.
    Json WriteTarget(const core::Object* target) const;

    Json& _object;
    const Context& _context;
};

template <class T>
FieldWriter::Json FieldWriter::Write(const T& value) const {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            for (const auto& [entry, name] : EnumNames<T>::values) {
                if (entry == value) {
                    return std::string(name);
                }
            }
        }
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (IsGlmVector<T>::value) {
        Json array = Json::array();
        for (glm::length_t i = 0; i < T::length(); ++i) {
            array.push_back(value[i]);
        }
        return array;
    } else if constexpr (std::is_same_v<T, math::Quaternion>) {
        return Json::array({value.x, value.y, value.z, value.w});
    } else if constexpr (std::is_same_v<T, math::Color>) {
        return Json::array({value.r, value.g, value.b, value.a});
    } else if constexpr (std::is_same_v<T, math::Color32>) {
        return Json::array({value.r, value.g, value.b, value.a});
    } else if constexpr (IsVectorField<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) {
            array.push_back(Write(static_cast<const typename T::value_type&>(element)));
        }
        return array;
    } else if constexpr (IsRefField<T>::value) {
        const auto* target = value.Get();
        if (target == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<
                          core::Object,
                          std::remove_cv_t<std::remove_pointer_t<decltype(target)>>>) {
            return WriteTarget(target);
        } else {
            return WriteTarget(dynamic_cast<const core::Object*>(target));
        }
    } else if constexpr (IsAssetField<T>::value) {
        using Asset = typename T::element_type;
        if (!value) {
            return nullptr;
        }
        if (_context.resources != nullptr) {
            if (std::string path = _context.resources->PathOf(value.get()); !path.empty()) {
                return path;
            }
        }
        if (_context.externals == nullptr) {
            return nullptr;
        }
        _context.externals->assets.push_back({std::type_index(typeid(Asset)), value});
        return Json{{"external", _context.externals->assets.size() - 1}};
    } else if constexpr (HasFields<T>) {
        Json object = Json::object();
        FieldWriter nested(object, _context);
        // Visiting only reads here; VisitFields is written once for reading and writing.
        const_cast<T&>(value).VisitFields(nested);
        return object;
    } else {
        static_assert(UnsupportedField<T>, "this kind of field cannot be written");
    }
}

}  // namespace engine::serial
