#pragma once

#include <cstdint>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace framework::api::sound {

// A member of a caller-chosen enumeration of sounds or tracks, carried through the virtual sound
// operations, which cannot be templates.
struct SoundEnumValue {
    std::type_index type;
    std::int64_t value;

    template <class T>
    requires std::is_enum_v<T>
    static SoundEnumValue Of(T member) {
        return {std::type_index(typeid(T)), static_cast<std::int64_t>(member)};
    }
};

}  // namespace framework::api::sound
