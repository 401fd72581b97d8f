/*
 * Contract for rewarding time spent away from the application. Bounds are kept separately for
 * quitting and for hiding, the time away can be read as a number or as text, and the collected
 * state is read, set and reset through three further calls.
 */
#pragma once

#include <string>

#include "framework/api/Listener.h"
#include "framework/api/offline/OfflineRewardData.h"
#include "framework/api/offline/OfflineType.h"

namespace framework::api::offline {

// Measures how long the player was away and grants a reward for it once.
class IOfflineRewardService {
public:
    virtual ~IOfflineRewardService() = default;

    virtual ListenerId AddOnBackFromOfflineEventListener(Listener<> listener) = 0;
    virtual void RemoveOnBackFromOfflineEventListener(ListenerId id) = 0;
    virtual ListenerId AddOnRewardCollectedEventListener(Listener<> listener) = 0;
    virtual void RemoveOnRewardCollectedEventListener(ListenerId id) = 0;
    // The type selects the record to set: Quit for the one QuitTimeData reads, Hide for
    // HideTimeData. The default bounds, 300 and 7200, are five minutes and two hours.
    virtual void SetTimeData(const OfflineRewardData& timeData, OfflineType timeType) = 0;
    virtual const OfflineRewardData& QuitTimeData() const = 0;
    virtual const OfflineRewardData& HideTimeData() const = 0;
    virtual int GetOfflineTimeInSeconds() = 0;
    virtual std::string GetOfflineTimeConverted() = 0;
    virtual bool IsRewardCollected() const = 0;
    virtual void CollectReward() = 0;
    virtual void ResetReward() = 0;
};

}  // namespace framework::api::offline
