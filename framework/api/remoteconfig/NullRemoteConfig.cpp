#include "framework/api/remoteconfig/NullRemoteConfig.h"

#include "framework/utilities/NullDebug.h"

namespace framework::api::remoteconfig {

void NullRemoteConfig::UpdateStoragePath(const std::string& /*path*/) {
    utilities::NullDebug::Log<NullRemoteConfig>();
}

}  // namespace framework::api::remoteconfig
