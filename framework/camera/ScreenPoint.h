#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"

namespace framework::camera {

// Where an object's position shows on the screen, in pixels from the top left: nothing when the
// object is inactive, the camera does not see it or the UI covers it (state reports give it so
// that scripts can tap what a player would tap).
std::optional<engine::math::Vector2> ScreenPoint(engine::core::Runtime& runtime,
                                                 const engine::render::Camera* camera,
                                                 const engine::core::GameObject& object);

}  // namespace framework::camera
