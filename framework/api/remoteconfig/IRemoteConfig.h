/*
 * Contract for the settings that steer a remote configuration download. Just the current storage
 * path and the versioning switch can be written through it; the other settings are read-only here.
 */
#pragma once

#include <string>
#include <vector>

namespace framework::api::remoteconfig {

// Settings of the remote configuration download: timing, local fall-back and storage folders.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual int DelayTime() const = 0;
    virtual bool SkipNetworkReachability() const = 0;
    virtual bool LoadLocalData() const = 0;
    // Returned by value, so changing the list does not change the settings.
    virtual std::vector<std::string> StorageFolderPaths() const = 0;
    virtual std::string CurrentStoragePath() const = 0;
    virtual void CurrentStoragePath(const std::string& path) = 0;
    virtual bool UseVersionAsPath() const = 0;
    virtual bool IgnoreVersioning() const = 0;
    virtual void IgnoreVersioning(bool ignore) = 0;
    virtual std::vector<std::string> PreloadStorageConfigsList() const = 0;
};

}  // namespace framework::api::remoteconfig
