/*
 * Drops the event and its parameters and logs one warning under this class's own name for each
 * call.
 */
#include "framework/api/acquisition/NullAcquisition.h"

#include "framework/api/NullDebug.h"

namespace framework::api::acquisition {

void NullAcquisition::TrackEvent(const std::string& /*eventName*/,
                                 const std::map<std::string, std::string>& /*parameters*/) {
    api::NullDebug::LogWarning<NullAcquisition>();
}

}  // namespace framework::api::acquisition
