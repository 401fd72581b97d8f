#pragma once

#include <optional>

#include "framework/cheats/CheatColorScheme.h"
#include "framework/cheats/CheatDependencies.h"
#include "framework/cheats/CheatGroup.h"
#include "framework/cheats/CheatMethod.h"
#include "framework/cheats/CheatSortingOrder.h"
#include "framework/cheats/CustomCheatView.h"
#include "framework/cheats/LinkedCheat.h"

namespace framework::cheats {

// Every declaration one cheat method carries. CheatMethod is what registers it; its group is
// mandatory (a method without one is left out, with an error, when its class registers).
struct CheatMethodDeclarations {
    CheatMethod Method;
    std::optional<CheatGroup> Group{};
    std::optional<CheatDependencies> Dependencies{};
    std::optional<LinkedCheat> Link{};
    std::optional<CustomCheatView> CustomView{};
    std::optional<CheatSortingOrder> SortingOrder{};
    // Registered but shown by no view (hidden methods serve as dependencies).
    bool HideCheatView = false;
    // Meant for the quick-access page.
    bool CheatQuickAccess = false;
    std::optional<CheatColorScheme> ColorScheme{};
};

}  // namespace framework::cheats
