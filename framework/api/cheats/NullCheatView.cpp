#include "framework/api/cheats/NullCheatView.h"

#include "framework/utilities/NullDebug.h"

namespace framework::api::cheats {

void NullCheatView::DisplayCheats(const CheatGroupsMap& /*cheats*/) {
    utilities::NullDebug::LogWarning<NullCheatView>();
}

void NullCheatView::HideCheats(const CheatGroupsMap& /*cheats*/) {
    utilities::NullDebug::LogWarning<NullCheatView>();
}

}  // namespace framework::api::cheats
