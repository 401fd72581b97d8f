#pragma once

#include <map>
#include <string>

namespace framework::api::sdkbundle {

// The SDK bundle's acquisition events: one parameter, or a map of them.
class IAcquisition {
public:
    virtual ~IAcquisition() = default;

    virtual void AcquisitionTrackEvent(const std::string& eventName, const std::string& parameter,
                                       const std::string& value) = 0;
    virtual void AcquisitionTrackEvent(
        const std::string& eventName,
        const std::map<std::string, std::string>& eventParameters) = 0;
};

}  // namespace framework::api::sdkbundle
