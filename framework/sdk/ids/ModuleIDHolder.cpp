/*
 * Looks identifiers up without building a string key, and turns a blank value into nullopt so
 * callers test one condition.
 */
#include "framework/sdk/ids/ModuleIDHolder.h"

namespace framework::sdk::ids {

std::optional<std::string> ModuleIDHolder::GetId(std::string_view identifier) const {
    const auto found = values.find(identifier);
    if (found == values.end() || found->second.empty()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace framework::sdk::ids
