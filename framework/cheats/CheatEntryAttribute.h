#pragma once

#include <string>
#include <utility>

#include "framework/cheats/CheatAttribute.h"

namespace framework::cheats {

// The base of declarations that make an entry of the cheat menu.
struct CheatEntryAttribute : CheatAttribute {
protected:
    using CheatAttribute::CheatAttribute;
};

}  // namespace framework::cheats
