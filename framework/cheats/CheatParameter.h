#pragma once

#include <string>

#include "framework/cheats/CheatValue.h"

namespace framework::cheats {

// What a declaration says of one parameter, which C++ cannot tell: its name and default value.
struct CheatParameter {
    std::string Name;
    CheatValue DefaultValue;
};

}  // namespace framework::cheats
