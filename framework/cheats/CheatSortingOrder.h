#pragma once

namespace framework::cheats {

// The place of a class or method among its siblings, ascending; an undeclared one is -1.
struct CheatSortingOrder {
    static constexpr int Undeclared = -1;

    int Value = Undeclared;
};

}  // namespace framework::cheats
