#pragma once

#include <string>
#include <utility>

namespace framework::cheats {

// The common base of the named cheat declarations: the text shown and a stable identifier for
// dependencies and grouping. A declaration made with a name only has the id "".
struct CheatAttribute {
    std::string Name;
    std::string Id;

protected:
    CheatAttribute(std::string id, std::string name) : Name(std::move(name)), Id(std::move(id)) {}
};

}  // namespace framework::cheats
