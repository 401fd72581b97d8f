#include "framework/api/providers/NullFrameRoutineProvider.h"

#include "framework/utilities/NullDebug.h"

namespace framework::api::providers {

engine::core::RoutineHandle NullFrameRoutineProvider::StartRoutine(
    engine::core::Routine /*routine*/) {
    utilities::NullDebug::LogWarning<NullFrameRoutineProvider>();
    return {};
}

void NullFrameRoutineProvider::StopRoutine(engine::core::RoutineHandle /*handle*/) {
    utilities::NullDebug::LogWarning<NullFrameRoutineProvider>();
}

void NullFrameRoutineProvider::StopAllRoutines() {
    utilities::NullDebug::LogWarning<NullFrameRoutineProvider>();
}

}  // namespace framework::api::providers
