/*
 * Answers the offline reward calls with a warning and a fixed result. Adding and removing
 * listeners works on the two signals and does not warn, and no operation here raises either of
 * them.
 */
#include "framework/api/offline/NullOfflineRewardService.h"

#include <utility>

#include "framework/api/NullDebug.h"

namespace framework::api::offline {

namespace {

void Warn() {
    api::NullDebug::LogWarning<NullOfflineRewardService>();
}

}  // namespace

ListenerId NullOfflineRewardService::AddOnBackFromOfflineEventListener(Listener<> listener) {
    return _onBackFromOfflineEvent.AddListener(std::move(listener));
}

void NullOfflineRewardService::RemoveOnBackFromOfflineEventListener(ListenerId id) {
    _onBackFromOfflineEvent.RemoveListener(id);
}

ListenerId NullOfflineRewardService::AddOnRewardCollectedEventListener(Listener<> listener) {
    return _onRewardCollectedEvent.AddListener(std::move(listener));
}

void NullOfflineRewardService::RemoveOnRewardCollectedEventListener(ListenerId id) {
    _onRewardCollectedEvent.RemoveListener(id);
}

// Both arguments are dropped, so QuitTimeData and HideTimeData go on returning 300 and 7200
// whatever is passed.
void NullOfflineRewardService::SetTimeData(const OfflineRewardData& /*timeData*/,
                                           OfflineType /*timeType*/) {
    Warn();
}

int NullOfflineRewardService::GetOfflineTimeInSeconds() {
    Warn();
    // Below the default MinTime of 300, so a caller comparing the two finds the period too short.
    return 0;
}

std::string NullOfflineRewardService::GetOfflineTimeConverted() {
    Warn();
    return "";
}

// IsRewardCollected stays false afterwards and the collected listeners are not called, so a caller
// must not wait for them before going on.
void NullOfflineRewardService::CollectReward() {
    Warn();
}

void NullOfflineRewardService::ResetReward() {
    Warn();
}

}  // namespace framework::api::offline
