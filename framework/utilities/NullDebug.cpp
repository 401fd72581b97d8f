/*
 * Writes one shared message about a type to the log at info, warning or error level; building the
 * text in one helper keeps the wording the same at all three.
 */
#include "framework/utilities/NullDebug.h"

#include <string>

#include "engine/core/Log.h"

namespace framework::utilities {

namespace {

std::string NullClassText(std::string_view typeShortName) {
    return std::string(typeShortName) + " is null class";
}

}  // namespace

void NullDebug::Log(std::string_view typeShortName) {
    engine::core::Log::Info(NullClassText(typeShortName));
}

void NullDebug::LogWarning(std::string_view typeShortName) {
    engine::core::Log::Warning(NullClassText(typeShortName));
}

void NullDebug::LogError(std::string_view typeShortName) {
    engine::core::Log::Error(NullClassText(typeShortName));
}

}  // namespace framework::utilities
