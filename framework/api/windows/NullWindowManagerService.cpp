/*
 * Registration is dropped with a warning, so a later lookup fails even for a manager that was just
 * registered.
 */
#include "framework/api/windows/NullWindowManagerService.h"

#include "framework/api/NullDebug.h"

namespace framework::api::windows {

void NullWindowManagerService::RegisterWindowManager(ManagerRef /*manager*/) {
    api::NullDebug::LogWarning<NullWindowManagerService>();
}

void NullWindowManagerService::RemoveWindowManager(ManagerRef /*manager*/) {
    api::NullDebug::LogWarning<NullWindowManagerService>();
}

bool NullWindowManagerService::TryGetWindowManager(WindowLayers /*layer*/, ManagerRef& manager) {
    api::NullDebug::LogWarning<NullWindowManagerService>();
    // Empties the caller's reference to match the false result.
    manager.Reset();
    return false;
}

}  // namespace framework::api::windows
