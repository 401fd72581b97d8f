#pragma once

namespace framework::api::offline {

// The bounds, in seconds, of an offline period that earns a reward.
struct OfflineRewardData {
    int MinTime = 300;
    int MaxTime = 7200;
};

}  // namespace framework::api::offline
