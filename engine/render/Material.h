#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/PropertyValue.h"
#include "engine/render/Shader.h"

namespace engine::render {

using math::Color;

// A shader and the values of its named properties ("_BaseColor", "_Cutoff", ...). Copies are
// independent: changing a copy leaves the original alone. Reading a property the material
// does not have gives zero.
class Material {
public:
    explicit Material(std::shared_ptr<const Shader> shader, std::string name = {});

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::shared_ptr<const Shader>& GetShader() const { return _shader; }
    void SetShader(std::shared_ptr<const Shader> shader) { _shader = std::move(shader); }

    // The shader's queue unless one was set here; Geometry without a shader.
    int GetRenderQueue() const;
    void SetRenderQueue(std::optional<int> queue) { _renderQueue = queue; }

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, const math::Vector4& value);
    void SetColor(std::string_view name, const Color& value) { SetVector(name, value); }
    void SetMatrix(std::string_view name, const math::Matrix4& value);
    void SetTexture(std::string_view name, std::shared_ptr<const Texture2D> texture);
    float GetFloat(std::string_view name) const;
    math::Vector4 GetVector(std::string_view name) const;
    // The texture asset of a property, or null.
    std::shared_ptr<const Texture2D> GetTexture(std::string_view name) const;
    Color GetColor(std::string_view name) const { return Color(GetVector(name)); }
    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }

    const std::vector<NamedProperty>& Properties() const { return _properties; }

private:
    const PropertyValue* Find(std::string_view name) const;
    void Set(std::string_view name, PropertyValue value);

    std::string _name;
    std::shared_ptr<const Shader> _shader;
    std::optional<int> _renderQueue;
    std::vector<NamedProperty> _properties;
};

}  // namespace engine::render
