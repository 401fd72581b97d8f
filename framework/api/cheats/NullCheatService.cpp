/*
 * Passes listeners to a signal without warning, while registering and unregistering warn and
 * answer an empty map, leaving the stored registers untouched.
 */
#include "framework/api/cheats/NullCheatService.h"

#include <utility>

#include "framework/api/NullDebug.h"

namespace framework::api::cheats {

ListenerId NullCheatService::AddOnShowOnStartChangedListener(Listener<> listener) {
    // The id comes from the signal, and removal hands it back to that same signal.
    return _onShowOnStartChanged.AddListener(std::move(listener));
}

void NullCheatService::RemoveOnShowOnStartChangedListener(ListenerId id) {
    _onShowOnStartChanged.RemoveListener(id);
}

CheatGroupsMap NullCheatService::RegisterCheats(const ContextKey& /*contextKey*/) {
    api::NullDebug::LogWarning<NullCheatService>();
    return {};
}

CheatGroupsMap NullCheatService::UnregisterCheats(const ContextKey& /*contextKey*/) {
    api::NullDebug::LogWarning<NullCheatService>();
    return {};
}

}  // namespace framework::api::cheats
