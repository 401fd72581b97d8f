#pragma once

#include <any>
#include <functional>
#include <string>

#include "framework/api/remoteconfig/IRemoteConfigService.h"

namespace framework::api::remoteconfig {

// A configuration that is never fetched: every operation warns, reads give the empty value,
// and callbacks are answered at once (a fetch with false) so callers never wait.
class NullRemoteConfigService final : public IRemoteConfigService {
public:
    void SetDefault(const std::string& key, const std::any& value, bool hardCode) override;
    void Fetch(std::function<void(bool)> callback) override;
    bool Fetched() const override { return false; }
    void GetValue(const std::string& key, std::any& value) override;
    bool TryGetValue(const std::string& key, std::any& value) override;
    bool TryGetCachedValue(const std::string& key, std::any& value) override;
    void GetStorageValue(const std::string& key, const std::any& emptyValue,
                         std::function<void(const std::any&)> handle) override;
};

}  // namespace framework::api::remoteconfig
