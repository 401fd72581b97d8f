/*
 * Ties two windows package classes to fixed full names, so the printed name depends on the string
 * here and not on the C++ name.
 */
#include "framework/windows/RegisterTypeNames.h"

#include "framework/windows/WindowsInitializeCommand.h"
#include "framework/windows/WindowsPackageInstaller.h"
#include "ioc/TypeName.h"

namespace framework::windows {

void RegisterTypeNames() {
    ioc::RegisterTypeName<WindowsPackageInstaller>(
        "Core.WindowsManager.Installer.WindowsPackageInstaller");
    ioc::RegisterTypeName<WindowsInitializeCommand>(
        "Core.WindowsManager.Installer.WindowsInitializeCommand");
}

}  // namespace framework::windows
