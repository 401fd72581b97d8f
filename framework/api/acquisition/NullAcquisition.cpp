#include "framework/api/acquisition/NullAcquisition.h"

#include "framework/utilities/NullDebug.h"

namespace framework::api::acquisition {

void NullAcquisition::TrackEvent(const std::string& /*eventName*/,
                                 const std::map<std::string, std::string>& /*parameters*/) {
    utilities::NullDebug::LogWarning<NullAcquisition>();
}

}  // namespace framework::api::acquisition
