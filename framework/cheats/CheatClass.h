#pragma once

#include <string>
#include <utility>

#include "framework/cheats/CheatAttribute.h"

namespace framework::cheats {

// Marks a cheat class; its name is the caption of the class's button and page.
struct CheatClass : CheatAttribute {
    explicit CheatClass(std::string name) : CheatAttribute({}, std::move(name)) {}
};

}  // namespace framework::cheats
