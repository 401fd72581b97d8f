/*
 * Collects one draw's override values in a list with one entry per name.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine::render {

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    Set(name, value);
}

void MaterialPropertyBlock::SetVector(std::string_view name, const math::Vector4& value) {
    Set(name, value);
}

void MaterialPropertyBlock::SetTexture(std::string_view name,
                                       std::shared_ptr<const Texture2D> texture) {
    Set(name, std::move(texture));
}

void MaterialPropertyBlock::Set(std::string_view name, PropertyValue value) {
    for (NamedProperty& property : _properties) {
        if (property.name == name) {
            // Setting a name again overwrites its value in place, even with another type, so
            // refilling a block with the same names does not lengthen the list.
            property.value = std::move(value);
            return;
        }
    }
    _properties.push_back({std::string(name), std::move(value)});
}

}  // namespace engine::render
