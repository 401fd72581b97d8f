#pragma once

#include <string>

#include "framework/api/NullDebug.h"

namespace framework::api::analytics {

// The do-nothing behaviour shared by the analytics service and adapter contracts: every
// operation warns with the name of Self, the concrete class.
template <class Contract, class Self>
class NullAnalyticsOperations : public Contract {
public:
    using typename Contract::Parameters;

    void TrackEvent(const std::string& /*eventName*/, const Parameters& /*eventParameters*/,
                    const std::string& /*specificNetwork*/) override {
        Warn();
    }
    void TrackLevelAchieved(int /*levelId*/) override { Warn(); }
    void TrackUnitUnlocked(int /*unitId*/) override { Warn(); }
    void TrackBonusDisplayed(const std::string& /*bonusId*/) override { Warn(); }
    void TrackBonusClicked(const std::string& /*bonusId*/) override { Warn(); }

private:
    static void Warn() { api::NullDebug::LogWarning<Self>(); }
};

}  // namespace framework::api::analytics
