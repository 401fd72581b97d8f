/*
 * Drops acquisition events, with one warning per call whichever overload is used.
 */
#include "framework/api/sdkbundle/NullAcquisition.h"

#include "framework/api/NullDebug.h"

namespace framework::api::sdkbundle {

void NullAcquisition::AcquisitionTrackEvent(const std::string& /*eventName*/,
                                            const std::string& /*parameter*/,
                                            const std::string& /*value*/) {
    api::NullDebug::LogWarning<NullAcquisition>();
}

// A map with several parameters still gives a single warning, and an empty map gives one too,
// since the map is not read.
void NullAcquisition::AcquisitionTrackEvent(
    const std::string& /*eventName*/,
    const std::map<std::string, std::string>& /*eventParameters*/) {
    api::NullDebug::LogWarning<NullAcquisition>();
}

}  // namespace framework::api::sdkbundle
