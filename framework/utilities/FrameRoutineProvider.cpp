/*
 * Forwards routine calls to a runner component that PostConstruct places on the application root.
 * The reference to the runner is looked up again on every call, so each method copes with a runner
 * that was never added or no longer exists.
 */
#include "framework/utilities/FrameRoutineProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/utilities/FirstContextRoot.h"

namespace framework::utilities {

FrameRoutineProvider::~FrameRoutineProvider() {
    if (FrameRoutineRunner* runner = _provider.Get()) {
        // Routines are stopped explicitly before their host component is handed over for
        // destruction.
        runner->StopAllRoutines();
        runner->GetRuntime().Destroy(*runner);
    }
}

void FrameRoutineProvider::PostConstruct() {
    if (engine::core::GameObject* root = FirstContextRoot()) {
        _provider = &root->AddComponent<FrameRoutineRunner>();
    }
}

engine::core::RoutineHandle FrameRoutineProvider::StartRoutine(engine::core::Routine routine) {
    FrameRoutineRunner* runner = _provider.Get();
    // A dropped routine gives a default handle, so callers can't count on their routine having
    // started.
    if (runner == nullptr) {
        engine::core::Log::Warning("FrameRoutineProvider has no runner; the routine is dropped");
        return {};
    }
    return runner->StartRoutine(std::move(routine));
}

void FrameRoutineProvider::StopRoutine(engine::core::RoutineHandle handle) {
    if (FrameRoutineRunner* runner = _provider.Get()) {
        runner->StopRoutine(handle);
    }
}

void FrameRoutineProvider::StopAllRoutines() {
    if (FrameRoutineRunner* runner = _provider.Get()) {
        runner->StopAllRoutines();
    }
}

}  // namespace framework::utilities
