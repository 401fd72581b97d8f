#pragma once

#include <array>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine::serial {

// Names under which an enumeration's values may be written in authored data. An enumeration
// without names is read and written as its integer value. To name one, specialize:
//
//   template <> struct EnumNames<game::FacilityType> {
//       static constexpr std::array<std::pair<game::FacilityType, std::string_view>, 2> values{{
//           {game::FacilityType::Wash, "Wash"}, {game::FacilityType::Lift, "Lift"}}};
//   };
template <class E>
struct EnumNames {};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::values;
};

// The name of a value of a named enumeration, for logs and traces; empty for a value without
// a name.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& [entry, name] : EnumNames<E>::values) {
        if (entry == value) {
            return name;
        }
    }
    return {};
}

}  // namespace engine::serial
