#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/math/Math.h"
#include "engine/render/RenderTargetId.h"

namespace engine::render {

class Texture2D;

// The value of a shader property: a float, a vector (colours are vectors), a matrix, a texture
// asset or a render target's colour (read as a texture).
using PropertyValue = std::variant<float, math::Vector4, math::Matrix4,
                                   std::shared_ptr<const Texture2D>, RenderTargetId>;

// A shader property by name, as materials and global properties hold them.
struct NamedProperty {
    std::string name;
    PropertyValue value;
};

}  // namespace engine::render
