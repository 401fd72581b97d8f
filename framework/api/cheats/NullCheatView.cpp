/*
 * Both operations drop the given classes and keep no state, so showing and hiding may come in
 * either order.
 */
#include "framework/api/cheats/NullCheatView.h"

#include "framework/api/NullDebug.h"

namespace framework::api::cheats {

void NullCheatView::DisplayCheats(const CheatGroupsMap& /*cheats*/) {
    api::NullDebug::LogWarning<NullCheatView>();
}

void NullCheatView::HideCheats(const CheatGroupsMap& /*cheats*/) {
    api::NullDebug::LogWarning<NullCheatView>();
}

}  // namespace framework::api::cheats
