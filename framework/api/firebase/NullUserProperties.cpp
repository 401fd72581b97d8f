/*
 * Drops the key and value with one warning per call, so nothing is stored to read back or send
 * later.
 */
#include "framework/api/firebase/NullUserProperties.h"

#include "framework/api/NullDebug.h"

namespace framework::api::firebase {

void NullUserProperties::SetUserProperties(const std::string& /*key*/,
                                           const std::string& /*value*/) {
    api::NullDebug::LogWarning<NullUserProperties>();
}

}  // namespace framework::api::firebase
