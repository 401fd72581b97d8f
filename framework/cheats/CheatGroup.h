#pragma once

#include <string>
#include <utility>

#include "framework/cheats/CheatAttribute.h"

namespace framework::cheats {

// The group (section of a class's page) a cheat method belongs to; every method needs one.
struct CheatGroup : CheatAttribute {
    explicit CheatGroup(std::string name) : CheatAttribute({}, std::move(name)) {}
    CheatGroup(std::string id, std::string name) : CheatAttribute(std::move(id), std::move(name)) {}
};

}  // namespace framework::cheats
