#include "framework/api/sdkbundle/NullAcquisition.h"

#include "framework/utilities/NullDebug.h"

namespace framework::api::sdkbundle {

void NullAcquisition::AcquisitionTrackEvent(const std::string& /*eventName*/,
                                            const std::string& /*parameter*/,
                                            const std::string& /*value*/) {
    utilities::NullDebug::LogWarning<NullAcquisition>();
}

void NullAcquisition::AcquisitionTrackEvent(
    const std::string& /*eventName*/,
    const std::map<std::string, std::string>& /*eventParameters*/) {
    utilities::NullDebug::LogWarning<NullAcquisition>();
}

}  // namespace framework::api::sdkbundle
