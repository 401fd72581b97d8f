/*
 * Joins a class's short name to a fixed suffix and sends the line to the engine log; the three
 * levels share Line, so their wording stays identical.
 */
#include "framework/api/NullDebug.h"

#include <string>

#include "engine/core/Log.h"

namespace framework::api {

namespace {

// The view is copied into a string first so that + can append the suffix.
std::string Line(std::string_view shortName) {
    return std::string(shortName) + " is null class";
}

}  // namespace

void NullDebug::Log(std::string_view shortName) {
    engine::core::Log::Info(Line(shortName));
}

void NullDebug::LogWarning(std::string_view shortName) {
    engine::core::Log::Warning(Line(shortName));
}

void NullDebug::LogError(std::string_view shortName) {
    engine::core::Log::Error(Line(shortName));
}

}  // namespace framework::api
