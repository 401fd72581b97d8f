/*
 * Filters bundle log lines by level, formats those that remain and picks the engine channel for
 * each.
 */
#include "framework/sdk/bundle/ZorvLog.h"

#include "engine/core/Log.h"
#include "framework/sdk/bundle/ZorvLogFormat.h"

namespace framework::sdk::bundle {

// Holds until the core sets its own level, so earlier DEBUG lines are dropped.
ZorvLogLevel ZorvLog::level = ZorvLogLevel::INFOS;

void ZorvLog::Log(std::string_view source, ZorvLogLevel messageLevel) {
    // Higher numbers are more detailed: with WARNING (1) set, INFOS (2) is dropped.
    if (static_cast<int>(messageLevel) > static_cast<int>(level)) {
        return;
    }
    const std::string line = ZorvLogFormat::FormatTextForLogLevel(source, messageLevel);
    switch (messageLevel) {
        case ZorvLogLevel::ERROR:
            engine::core::Log::Error(line);
            break;
        case ZorvLogLevel::WARNING:
            engine::core::Log::Warning(line);
            break;
        case ZorvLogLevel::INFOS:
        case ZorvLogLevel::DEBUG:
            engine::core::Log::Info(line);
            break;
    }
}

}  // namespace framework::sdk::bundle
