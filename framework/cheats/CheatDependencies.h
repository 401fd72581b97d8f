#pragma once

#include <string>
#include <vector>

namespace framework::cheats {

// The ids of sibling methods, in the same group, that a method relies on (its getter, its
// listener, or the per-value methods of an enumerator), in order.
struct CheatDependencies {
    std::vector<std::string> Dependencies;
};

}  // namespace framework::cheats
