#pragma once

#include "framework/api/cheats/IMainCheatView.h"

namespace framework::api::cheats {

// Shows no cheats; both operations warn.
class NullCheatView final : public IMainCheatView {
public:
    void DisplayCheats(const CheatGroupsMap& cheats) override;
    void HideCheats(const CheatGroupsMap& cheats) override;
};

}  // namespace framework::api::cheats
