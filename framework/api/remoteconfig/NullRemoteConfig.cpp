/*
 * Logs a request to change the storage path and drops the path, leaving CurrentStoragePath as it
 * was.
 */
#include "framework/api/remoteconfig/NullRemoteConfig.h"

#include "framework/api/NullDebug.h"

namespace framework::api::remoteconfig {

void NullRemoteConfig::UpdateStoragePath(const std::string& /*path*/) {
    api::NullDebug::Log<NullRemoteConfig>();
}

}  // namespace framework::api::remoteconfig
