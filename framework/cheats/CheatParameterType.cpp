/*
 * Maps each parameter type to the short name used in messages, such as the one
 * CheatValue::ConvertTo throws; the results are string literals, so callers never free them.
 */
#include "framework/cheats/CheatParameterType.h"

namespace framework::cheats {

const char* ParameterTypeName(CheatParameterType type) {
    switch (type) {
        case CheatParameterType::Boolean:
            return "bool";
        case CheatParameterType::Int8:
            return "int8";
        case CheatParameterType::Int16:
            return "int16";
        case CheatParameterType::Int32:
            return "int32";
        case CheatParameterType::Int64:
            return "int64";
        case CheatParameterType::UInt8:
            return "uint8";
        case CheatParameterType::UInt16:
            return "uint16";
        case CheatParameterType::UInt32:
            return "uint32";
        case CheatParameterType::UInt64:
            return "uint64";
        case CheatParameterType::Single:
            return "float";
        case CheatParameterType::Double:
            return "double";
        case CheatParameterType::Char:
            return "char";
        case CheatParameterType::String:
            return "string";
        case CheatParameterType::Callback:
            return "callback";
        // Leaves the switch for the shared return below, which also answers a value outside the
        // enumeration. With no default label, compilers can warn when a new enumerator has no name
        // here.
        case CheatParameterType::Unsupported:
            break;
    }
    return "unsupported";
}

}  // namespace framework::cheats
