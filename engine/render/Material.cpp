/*
 * Keeps a material's values in one flat list that is searched linearly by name. The typed setters
 * all go through Set, so a name has a single entry whatever its type, and the typed getters go
 * through Find and then check which type the entry holds. The shader is consulted only for the
 * render queue; setting a property does not check it against the shader.
 */
#include "engine/render/Material.h"

namespace engine::render {

Material::Material(std::shared_ptr<const Shader> shader, std::string name)
    : _name(std::move(name)), _shader(std::move(shader)) {}

int Material::GetRenderQueue() const {
    // Tests whether a queue was set, not its value, so a queue of 0 still overrides the shader's.
    if (_renderQueue) {
        return *_renderQueue;
    }
    return _shader ? _shader->RenderQueue() : GeometryQueue;
}

void Material::SetFloat(std::string_view name, float value) {
    Set(name, value);
}
void Material::SetVector(std::string_view name, const math::Vector4& value) {
    Set(name, value);
}
void Material::SetMatrix(std::string_view name, const math::Matrix4& value) {
    Set(name, value);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture2D> texture) {
    Set(name, std::move(texture));
}

float Material::GetFloat(std::string_view name) const {
    const PropertyValue* value = Find(name);
    // A property of another type also reads as zero: after SetVector on "_Cutoff",
    // GetFloat("_Cutoff") gives 0.
    const float* number = value ? std::get_if<float>(value) : nullptr;
    return number ? *number : 0.0f;
}

math::Vector4 Material::GetVector(std::string_view name) const {
    const PropertyValue* value = Find(name);
    const math::Vector4* vector = value ? std::get_if<math::Vector4>(value) : nullptr;
    return vector ? *vector : math::Vector4(0.0f);
}

std::shared_ptr<const Texture2D> Material::GetTexture(std::string_view name) const {
    const PropertyValue* value = Find(name);
    const auto* texture = value ? std::get_if<std::shared_ptr<const Texture2D>>(value) : nullptr;
    return texture ? *texture : nullptr;
}

const PropertyValue* Material::Find(std::string_view name) const {
    for (const NamedProperty& property : _properties) {
        if (property.name == name) {
            return &property.value;
        }
    }
    return nullptr;
}

void Material::Set(std::string_view name, PropertyValue value) {
    for (NamedProperty& property : _properties) {
        if (property.name == name) {
            property.value = std::move(value);
            return;
        }
    }
    // Growing the list can move its entries, so a pointer from Find must not be kept across a Set.
    _properties.push_back({std::string(name), std::move(value)});
}

}  // namespace engine::render
