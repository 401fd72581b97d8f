/*
 * Refuses to run routines: each operation logs a warning and ignores its arguments.
 */
#include "framework/api/providers/NullFrameRoutineProvider.h"

#include "framework/api/NullDebug.h"

namespace framework::api::providers {

engine::core::RoutineHandle NullFrameRoutineProvider::StartRoutine(
    engine::core::Routine /*routine*/) {
    api::NullDebug::LogWarning<NullFrameRoutineProvider>();
    // A value-initialised handle. StopRoutine takes it like any other, since it does not look at
    // its argument.
    return {};
}

void NullFrameRoutineProvider::StopRoutine(engine::core::RoutineHandle /*handle*/) {
    api::NullDebug::LogWarning<NullFrameRoutineProvider>();
}

void NullFrameRoutineProvider::StopAllRoutines() {
    api::NullDebug::LogWarning<NullFrameRoutineProvider>();
}

}  // namespace framework::api::providers
