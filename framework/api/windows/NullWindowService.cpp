#include "framework/api/windows/NullWindowService.h"

#include "framework/utilities/NullDebug.h"

namespace framework::api::windows {

void NullWindowService::Initialize() {
    utilities::NullDebug::LogWarning<NullWindowService>();
}

}  // namespace framework::api::windows
