/*
 * Pairs the running build with the one stored in a save file and works out once, at construction,
 * whether they match. The load path fills it only for envelope files, and the caller's version
 * callback receives it after the object has been converted.
 */
#pragma once

#include "framework/save/BuildVersionData.h"

namespace framework::save {

// What a load tells its caller about the file's build compared with the running one.
class LocalSaveVersionData {
public:
    LocalSaveVersionData(save::BuildVersionData currentBuildVersionData,
                         save::BuildVersionData previousBuildVersionData, int saveVersion)
        : _currentBuildVersionData(currentBuildVersionData),
          _previousBuildVersionData(previousBuildVersionData),
          _saveVersion(saveVersion),
          _isVersionsEquals(currentBuildVersionData.Version() ==
                            previousBuildVersionData.Version()),
          _isBuildNumbersEquals(currentBuildVersionData.BuildNumber() ==
                                previousBuildVersionData.BuildNumber()) {}

    const save::BuildVersionData& CurrentBuildVersionData() const {
        return _currentBuildVersionData;
    }
    const save::BuildVersionData& PreviousBuildVersionData() const {
        return _previousBuildVersionData;
    }
    int SaveVersion() const { return _saveVersion; }
    bool IsVersionsEquals() const { return _isVersionsEquals; }
    bool IsBuildNumbersEquals() const { return _isBuildNumbersEquals; }

private:
    save::BuildVersionData _currentBuildVersionData;
    save::BuildVersionData _previousBuildVersionData;
    // LoadFile passes the counter after clamping, so this can differ from the number in the file.
    int _saveVersion;
    // The two flags are independent: 1.2 build 5 against 1.2 build 6 gives equal versions and
    // unequal build numbers.
    bool _isVersionsEquals;
    bool _isBuildNumbersEquals;
};

}  // namespace framework::save
