#pragma once

#include "engine/core/Behaviour.h"

namespace framework::utilities {

// An empty component on the application root that hosts the routines of services.
class FrameRoutineRunner : public engine::core::Behaviour {};

}  // namespace framework::utilities
