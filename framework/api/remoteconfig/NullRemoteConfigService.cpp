#include "framework/api/remoteconfig/NullRemoteConfigService.h"

#include "framework/api/NullDebug.h"

namespace framework::api::remoteconfig {

namespace {

void Warn() {
    api::NullDebug::LogWarning<NullRemoteConfigService>();
}

}  // namespace

void NullRemoteConfigService::SetDefault(const std::string& /*key*/, const std::any& /*value*/,
                                         bool /*hardCode*/) {
    Warn();
}

void NullRemoteConfigService::Fetch(std::function<void(bool)> callback) {
    Warn();
    if (callback) {
        callback(false);
    }
}

// The value arrives holding the empty value; leaving it so is the answer.
void NullRemoteConfigService::GetValue(const std::string& /*key*/, std::any& /*value*/) {
    Warn();
}

bool NullRemoteConfigService::TryGetValue(const std::string& /*key*/, std::any& /*value*/) {
    Warn();
    return false;
}

bool NullRemoteConfigService::TryGetCachedValue(const std::string& /*key*/, std::any& /*value*/) {
    Warn();
    return false;
}

void NullRemoteConfigService::GetStorageValue(const std::string& /*key*/,
                                              const std::any& emptyValue,
                                              std::function<void(const std::any&)> handle) {
    Warn();
    if (handle) {
        handle(emptyValue);
    }
}

}  // namespace framework::api::remoteconfig
