#pragma once

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace framework::camera {

// Objects carrying the camera the player looks through are tagged so.
inline constexpr const char* MainCameraTag = "MainCamera";

// The first enabled camera of the scene on an object tagged MainCamera, or null.
engine::render::Camera* FindMainCamera(const engine::core::Scene& scene);

}  // namespace framework::camera
