#pragma once

#include "framework/api/providers/IFrameRoutineProvider.h"

namespace framework::api::providers {

// Runs nothing: each operation warns; a started routine is dropped and gets no handle.
class NullFrameRoutineProvider final : public IFrameRoutineProvider {
public:
    engine::core::RoutineHandle StartRoutine(engine::core::Routine routine) override;
    void StopRoutine(engine::core::RoutineHandle handle) override;
    void StopAllRoutines() override;
};

}  // namespace framework::api::providers
