#pragma once

#include <map>
#include <string>

#include "framework/api/sdkbundle/IAcquisition.h"

namespace framework::api::sdkbundle {

// Forwards nothing to the SDK bundle: both forms only warn.
class NullAcquisition final : public IAcquisition {
public:
    void AcquisitionTrackEvent(const std::string& eventName, const std::string& parameter,
                               const std::string& value) override;
    void AcquisitionTrackEvent(const std::string& eventName,
                               const std::map<std::string, std::string>& eventParameters) override;
};

}  // namespace framework::api::sdkbundle
