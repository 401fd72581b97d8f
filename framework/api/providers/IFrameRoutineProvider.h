#pragma once

#include "engine/core/Routine.h"

namespace framework::api::providers {

// Runs routines that resume once per frame for services, which are not scene objects.
class IFrameRoutineProvider {
public:
    virtual ~IFrameRoutineProvider() = default;

    virtual engine::core::RoutineHandle StartRoutine(engine::core::Routine routine) = 0;
    virtual void StopRoutine(engine::core::RoutineHandle handle) = 0;
    virtual void StopAllRoutines() = 0;
};

}  // namespace framework::api::providers
