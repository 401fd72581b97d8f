/*
 * Keeps two views of the same commands, one flat in running order and one grouped by installer, so
 * an installer has to be added before its commands.
 */
#include "app/BootSequenceManifest.h"

namespace app {

BootSequenceManifest& BootSequenceManifest::Add(const ioc::CommandEntry& command) {
    ++_count;
    // The list starts with one record, so back() is valid even before an installer is added.
    _packages.back().CommandList.push_back(command);
    CommandList.push_back(command);
    return *this;
}

BootSequenceManifest& BootSequenceManifest::Add(ioc::IInstaller* installer) {
    _packages.push_back(PackageManifest{installer, {}});
    return *this;
}

bool BootSequenceManifest::TryGetCommandType(int index, ioc::CommandEntry& type) const {
    if (index < 0 || index >= static_cast<int>(CommandList.size())) {
        return false;
    }
    type = CommandList[static_cast<size_t>(index)];
    return true;
}

}  // namespace app
