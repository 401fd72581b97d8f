#pragma once

#include <string_view>

namespace framework::utilities {

// The line every do-nothing service writes from each of its operations: "<ShortName> is null
// class".
class NullDebug {
public:
    static void Log(std::string_view typeShortName);
    static void LogWarning(std::string_view typeShortName);
    static void LogError(std::string_view typeShortName);
};

}  // namespace framework::utilities
