#pragma once

#include <string>
#include <variant>

#include "engine/math/Math.h"

namespace engine::render {

// The value of a shader property: a float, a vector (colours are vectors) or a matrix.
using PropertyValue = std::variant<float, math::Vector4, math::Matrix4>;

// A shader property by name, as materials and global properties hold them.
struct NamedProperty {
    std::string name;
    PropertyValue value;
};

}  // namespace engine::render
