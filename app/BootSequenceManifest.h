#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ioc/CommandRun.h"
#include "ioc/IInstaller.h"

namespace app {

// The boot commands one installer contributed.
struct PackageManifest {
    ioc::IInstaller* Installer = nullptr;
    std::vector<ioc::CommandEntry> CommandList;
};

// The ordered record of a context's boot commands and how far the boot has come.
class BootSequenceManifest {
public:
    // Every boot command in the order it runs, the post-install command last.
    std::vector<ioc::CommandEntry> CommandList;
    // When the logging command last ran, in seconds since the application started.
    float LastTime = 0.0f;
    // The short type name of the context whose boot this is, for traces.
    std::string ContextName;

    // Records a command of the current package.
    BootSequenceManifest& Add(const ioc::CommandEntry& command);
    // Starts the package record of an installer.
    BootSequenceManifest& Add(ioc::IInstaller* installer);

    // The command at index, if 0 <= index < the number of commands.
    bool TryGetCommandType(int index, ioc::CommandEntry& type) const;

    std::pair<int, int> Current() const { return {_cursor, _count}; }
    int Cursor() const { return _cursor; }
    void SetCursor(int cursor) { _cursor = cursor; }
    int Count() const { return _count; }
    // Package records in installation order; the last is the current one. A record with no
    // installer exists from the start, for commands added before any installer.
    const std::vector<PackageManifest>& Packages() const { return _packages; }

private:
    std::vector<PackageManifest> _packages{PackageManifest{}};
    int _cursor = 0;
    int _count = 0;
};

}  // namespace app
