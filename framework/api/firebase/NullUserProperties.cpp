#include "framework/api/firebase/NullUserProperties.h"

#include "framework/utilities/NullDebug.h"

namespace framework::api::firebase {

void NullUserProperties::SetUserProperties(const std::string& /*key*/,
                                           const std::string& /*value*/) {
    utilities::NullDebug::LogWarning<NullUserProperties>();
}

}  // namespace framework::api::firebase
