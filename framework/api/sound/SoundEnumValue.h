#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/serial/EnumNames.h"

namespace framework::api::sound {

// A member of a caller-chosen enumeration of sounds or tracks, carried through the virtual sound
// operations, which cannot be templates. A member of an enumeration with names carries its name
// (a sound service finds the definition of that SafeName); one without carries only its value.
struct SoundEnumValue {
    std::type_index type;
    std::int64_t value;
    std::string_view name;

    template <class T>
    requires std::is_enum_v<T>
    static SoundEnumValue Of(T member) {
        std::string_view name;
        if constexpr (engine::serial::NamedEnum<T>) {
            name = engine::serial::EnumName(member);
        }
        return {std::type_index(typeid(T)), static_cast<std::int64_t>(member), name};
    }
};

}  // namespace framework::api::sound
