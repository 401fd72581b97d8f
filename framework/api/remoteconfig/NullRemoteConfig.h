#pragma once

#include <string>
#include <vector>

#include "framework/api/remoteconfig/IRemoteConfig.h"

namespace framework::api::remoteconfig {

// Settings of a configuration that is never downloaded: local data only, no folders. Reading
// and writing them is silent; the setters store.
class NullRemoteConfig final : public IRemoteConfig {
public:
    int DelayTime() const override { return 0; }
    bool SkipNetworkReachability() const override { return false; }
    bool LoadLocalData() const override { return true; }
    std::vector<std::string> StorageFolderPaths() const override { return {}; }
    std::string CurrentStoragePath() const override { return _currentStoragePath; }
    void CurrentStoragePath(const std::string& path) override { _currentStoragePath = path; }
    bool UseVersionAsPath() const override { return false; }
    bool IgnoreVersioning() const override { return _ignoreVersioning; }
    void IgnoreVersioning(bool ignore) override { _ignoreVersioning = ignore; }
    std::vector<std::string> PreloadStorageConfigsList() const override { return {}; }

    // Says, at information level, that there is no storage to point at.
    void UpdateStoragePath(const std::string& path);

private:
    std::string _currentStoragePath;
    bool _ignoreVersioning = false;
};

}  // namespace framework::api::remoteconfig
