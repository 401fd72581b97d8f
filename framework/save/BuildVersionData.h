#pragma once

#include "framework/save/VersionNumber.h"

namespace framework::save {

// The application version and build number of a build (the running one, or the one that wrote
// a save file). Immutable.
class BuildVersionData {
public:
    BuildVersionData() = default;
    BuildVersionData(VersionNumber version, int buildNumber)
        : _version(version), _buildNumber(buildNumber) {}

    const VersionNumber& Version() const { return _version; }
    int BuildNumber() const { return _buildNumber; }

    bool operator==(const BuildVersionData&) const = default;

private:
    VersionNumber _version;
    int _buildNumber = 0;
};

}  // namespace framework::save
