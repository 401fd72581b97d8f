#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace framework::cheats {
// The references the cheat package makes for each declared class, group and method.
class CheatClassReference;
class CheatGroupReference;
class CheatMethodReference;
}  // namespace framework::cheats

namespace framework::api::cheats {

// Cheat classes with their groups or methods, in registration order. Classes are told apart by
// identity, so two registrations of one class are two entries.
template <class Entry>
using CheatClassMap = std::vector<std::pair<std::shared_ptr<framework::cheats::CheatClassReference>,
                                            std::vector<std::shared_ptr<Entry>>>>;

using CheatGroupsMap = CheatClassMap<framework::cheats::CheatGroupReference>;
using CheatMethodsMap = CheatClassMap<framework::cheats::CheatMethodReference>;

}  // namespace framework::api::cheats
