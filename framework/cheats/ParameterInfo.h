#pragma once

#include <string>

#include "framework/cheats/CheatParameterType.h"
#include "framework/cheats/CheatValue.h"

namespace framework::cheats {

// One parameter of a cheat method: its name, its type and its default value (empty for none).
struct ParameterInfo {
    std::string Name;
    CheatParameterType ParameterType = CheatParameterType::Unsupported;
    // The C++ type's name, for messages about a type no input takes.
    std::string TypeName;
    CheatValue DefaultValue;
};

}  // namespace framework::cheats
