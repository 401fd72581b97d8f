#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "framework/api/analytics/IAnalyticsAdapter.h"
#include "framework/api/sdkbundle/IAcquisition.h"
#include "framework/sdk/consent/ConsentLawProtocol.h"
#include "framework/sdk/service/ISDKInitialization.h"

namespace framework::sdk::bundle {
class ZorvSDKCore;
}

namespace framework::sdk::service {

// Connects the SDK bundle to the application's contexts: bound as the SDK start-up and the
// analytics adapter contracts, it hands itself to the core as the consent protocol when it is
// constructed (which starts the consent processing) and forwards analytics and acquisition
// events to the core.
class SDKBundleLiteService final : public consent::ConsentLawProtocol,
                                   public ISDKInitialization,
                                   public framework::api::analytics::IAnalyticsAdapter,
                                   public framework::api::sdkbundle::IAcquisition,
                                   public std::enable_shared_from_this<SDKBundleLiteService> {
public:
    // Runs once the service is constructed and injected.
    void PostConstruct() { Initialize(); }

    void Initialize() override;
    void ConsentLawAccepted() override {}

    // To every analytics network: the specific network is not passed on.
    void TrackEvent(const std::string& eventName, const Parameters& eventParameters,
                    const std::string& specificNetwork) override;
    void TrackLevelAchieved(int levelId) override;
    void TrackUnitUnlocked(int unitId) override;
    void TrackBonusDisplayed(const std::string& bonusId) override;
    void TrackBonusClicked(const std::string& bonusId) override;

    void AcquisitionTrackEvent(const std::string& eventName, const std::string& parameter,
                               const std::string& value) override;
    void AcquisitionTrackEvent(
        const std::string& eventName,
        const std::map<std::string, std::string>& eventParameters) override;

private:
    engine::core::Ref<bundle::ZorvSDKCore> _core;
};

}  // namespace framework::sdk::service
