/*
 * Adds a method type to the id and name that an entry declaration carries.
 */
#pragma once

#include <string>
#include <utility>

#include "framework/cheats/CheatEntryAttribute.h"
#include "framework/cheats/CheatMethodTypes.h"

namespace framework::cheats {

// Marks a cheat method: required for the method to be registered.
struct CheatMethod : CheatEntryAttribute {
    // Stays None with the two shorter constructors, and None has no view.
    CheatMethodTypes MethodType = CheatMethodTypes::None;

    // Passes an empty id to the base; use the other constructors to give one.
    explicit CheatMethod(std::string name) : CheatEntryAttribute({}, std::move(name)) {}
    CheatMethod(std::string id, std::string name)
        : CheatEntryAttribute(std::move(id), std::move(name)) {}
    CheatMethod(std::string id, std::string name, CheatMethodTypes methodType)
        : CheatEntryAttribute(std::move(id), std::move(name)), MethodType(methodType) {}
};

}  // namespace framework::cheats
