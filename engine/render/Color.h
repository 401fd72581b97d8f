#pragma once

#include "engine/math/Math.h"

namespace engine::render {

// Red, green, blue and alpha as x, y, z and w, each nominally 0 to 1 (HDR colours go above).
using Color = math::Vector4;

}  // namespace engine::render
