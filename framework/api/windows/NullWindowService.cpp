/*
 * Initialize only logs a warning, and calling it again just logs another.
 */
#include "framework/api/windows/NullWindowService.h"

#include "framework/api/NullDebug.h"

namespace framework::api::windows {

void NullWindowService::Initialize() {
    api::NullDebug::LogWarning<NullWindowService>();
}

}  // namespace framework::api::windows
