#pragma once

#include "framework/api/cheats/CheatClassMap.h"

namespace framework::api::cheats {

// The cheat screen as the service's callers feed it: classes to show and classes to take away.
class IMainCheatView {
public:
    virtual ~IMainCheatView() = default;

    virtual void DisplayCheats(const CheatGroupsMap& cheats) = 0;
    virtual void HideCheats(const CheatGroupsMap& cheats) = 0;
};

}  // namespace framework::api::cheats
