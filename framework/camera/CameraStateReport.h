#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"

namespace framework::camera {

// The `camera` section of the state report: the rig's position and the zoom value.
class CameraStateReport {
public:
    // {"position": [x, y, z], "zoom": z}, or null when the scene has no camera rig.
    static nlohmann::ordered_json Collect(const engine::core::Scene& scene);
};

}  // namespace framework::camera
