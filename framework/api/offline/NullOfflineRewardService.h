/*
 * Offline reward service with constant answers. Reads of the time records and of the collected
 * state are inline and silent, while the remaining operations are defined in the source file and
 * warn. The two signals are separate, so an id has to go back to the Remove method of the event it
 * came from.
 */
#pragma once

#include <string>

#include "framework/api/offline/IOfflineRewardService.h"
#include "ioc/Signal.h"

namespace framework::api::offline {

// Never away, never rewarded: the operations warn, the time records keep their defaults, and
// listeners are kept but never called.
class NullOfflineRewardService final : public IOfflineRewardService {
public:
    ListenerId AddOnBackFromOfflineEventListener(Listener<> listener) override;
    void RemoveOnBackFromOfflineEventListener(ListenerId id) override;
    ListenerId AddOnRewardCollectedEventListener(Listener<> listener) override;
    void RemoveOnRewardCollectedEventListener(ListenerId id) override;
    void SetTimeData(const OfflineRewardData& timeData, OfflineType timeType) override;
    // Refers to the member, so the reference must not outlive the service.
    const OfflineRewardData& QuitTimeData() const override { return _quitTimeData; }
    const OfflineRewardData& HideTimeData() const override { return _hideTimeData; }
    int GetOfflineTimeInSeconds() override;
    std::string GetOfflineTimeConverted() override;
    bool IsRewardCollected() const override { return false; }
    void CollectReward() override;
    void ResetReward() override;

private:
    ioc::Signal<> _onBackFromOfflineEvent;
    ioc::Signal<> _onRewardCollectedEvent;
    // Two records although their values are equal: callers get a distinct object for each way of
    // leaving.
    OfflineRewardData _quitTimeData;
    OfflineRewardData _hideTimeData;
};

}  // namespace framework::api::offline
