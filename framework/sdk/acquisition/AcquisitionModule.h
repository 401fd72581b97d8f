#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/sdk/acquisition/AcquisitionSDK.h"
#include "framework/sdk/bundle/ModuleWithConsent.h"

namespace framework::sdk::acquisition {

// The consent module "Acquisition": install attribution through the first attribution SDK
// wrapper among the bundle's classes, started at the first consent granted and opted out when
// a later decision withdraws it (there is no opting in again within a run).
class AcquisitionModule : public bundle::ModuleWithConsent {
public:
    void ConsentUpdate(bool status) override;
    void TrackEvent(const std::string& event_name,
                    const std::map<std::string, std::string>& paramater);

protected:
    void Awake() override;

private:
    void TryInitialize();
    void Initialize();

    std::unique_ptr<AcquisitionSDK> acquisitionSDK;
    bool isInit = false;
};

}  // namespace framework::sdk::acquisition
