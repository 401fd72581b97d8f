/*
 * Puts the level's name in a bracketed prefix and appends the text unchanged, without a line
 * break.
 */
#include "framework/sdk/bundle/ZorvLogFormat.h"

namespace framework::sdk::bundle {

std::string ZorvLogFormat::FormatTextForLogLevel(std::string_view source, ZorvLogLevel level) {
    std::string line = "[ZorvLog - ";
    line += engine::serial::EnumName(level);
    line += "] ";
    line += source;
    return line;
}

}  // namespace framework::sdk::bundle
