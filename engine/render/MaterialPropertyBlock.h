#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/PropertyValue.h"

namespace engine::render {

// Property values for a draw that override its material's and the globals, without copying the
// material. A command buffer copies the values when the draw is recorded, so one block can be
// refilled for the next draw of the same buffer.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, const math::Vector4& value);
    void SetColor(std::string_view name, const math::Color& value) { SetVector(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<const Texture2D> texture);

    const std::vector<NamedProperty>& Properties() const { return _properties; }

private:
    void Set(std::string_view name, PropertyValue value);

    std::vector<NamedProperty> _properties;
};

}  // namespace engine::render
