#include "framework/api/windows/NullWindowManagerService.h"

#include "framework/utilities/NullDebug.h"

namespace framework::api::windows {

void NullWindowManagerService::RegisterWindowManager(ManagerRef /*manager*/) {
    utilities::NullDebug::LogWarning<NullWindowManagerService>();
}

void NullWindowManagerService::RemoveWindowManager(ManagerRef /*manager*/) {
    utilities::NullDebug::LogWarning<NullWindowManagerService>();
}

bool NullWindowManagerService::TryGetWindowManager(WindowLayers /*layer*/, ManagerRef& manager) {
    utilities::NullDebug::LogWarning<NullWindowManagerService>();
    manager.Reset();
    return false;
}

}  // namespace framework::api::windows
