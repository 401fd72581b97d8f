#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "framework/api/sound/ISoundOperationsService.h"

namespace framework::sound {

// The sound service of the context the object's scene belongs to, for scene components that
// are not injected; null, with a warning naming the object, when there is no context.
std::shared_ptr<api::sound::ISoundOperationsService> ContextSoundService(
    const engine::core::GameObject& object);

}  // namespace framework::sound
