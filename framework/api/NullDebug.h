#pragma once

#include <string_view>

#include "ioc/TypeName.h"

namespace framework::api {

// Writes the line every do-nothing service writes from its operations: the short name of its
// class followed by " is null class", at information, warning or error level.
class NullDebug {
public:
    template <class T>
    static void Log() {
        Log(ioc::ShortTypeName<T>());
    }
    template <class T>
    static void LogWarning() {
        LogWarning(ioc::ShortTypeName<T>());
    }
    template <class T>
    static void LogError() {
        LogError(ioc::ShortTypeName<T>());
    }

    static void Log(std::string_view shortName);
    static void LogWarning(std::string_view shortName);
    static void LogError(std::string_view shortName);
};

}  // namespace framework::api
