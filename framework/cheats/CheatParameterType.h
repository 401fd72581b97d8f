#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "framework/cheats/CheatCallback.h"

namespace framework::cheats {

// The type of a cheat method's parameter, as inputs and conversions know it.
enum class CheatParameterType {
    Boolean,
    Int8,
    Int16,
    Int32,
    Int64,
    UInt8,
    UInt16,
    UInt32,
    UInt64,
    Single,
    Double,
    Char,
    String,
    Callback,
    Unsupported,  // anything else: no input takes it
};

// The parameter type of a C++ parameter type (references and const ignored).
template <class T>
constexpr CheatParameterType ParameterTypeOf() {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>) {
        return CheatParameterType::Boolean;
    } else if constexpr (std::is_same_v<U, char>) {
        return CheatParameterType::Char;
    } else if constexpr (std::is_same_v<U, int8_t>) {
        return CheatParameterType::Int8;
    } else if constexpr (std::is_same_v<U, int16_t>) {
        return CheatParameterType::Int16;
    } else if constexpr (std::is_same_v<U, int32_t>) {
        return CheatParameterType::Int32;
    } else if constexpr (std::is_same_v<U, int64_t>) {
        return CheatParameterType::Int64;
    } else if constexpr (std::is_same_v<U, uint8_t>) {
        return CheatParameterType::UInt8;
    } else if constexpr (std::is_same_v<U, uint16_t>) {
        return CheatParameterType::UInt16;
    } else if constexpr (std::is_same_v<U, uint32_t>) {
        return CheatParameterType::UInt32;
    } else if constexpr (std::is_same_v<U, uint64_t>) {
        return CheatParameterType::UInt64;
    } else if constexpr (std::is_same_v<U, float>) {
        return CheatParameterType::Single;
    } else if constexpr (std::is_same_v<U, double>) {
        return CheatParameterType::Double;
    } else if constexpr (std::is_same_v<U, std::string>) {
        return CheatParameterType::String;
    } else if constexpr (std::is_same_v<U, CheatCallback>) {
        return CheatParameterType::Callback;
    } else {
        return CheatParameterType::Unsupported;
    }
}

// "int32", "float", "string", ... as messages name parameter types.
const char* ParameterTypeName(CheatParameterType type);

}  // namespace framework::cheats
