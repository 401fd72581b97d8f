#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/PropertyValue.h"
#include "engine/render/RenderTargetId.h"

namespace engine::render {

using math::Color;

class Material;
class Mesh;

// Clears the bound target's colour, depth or both.
struct ClearCommand {
    bool depth = true;
    bool color = true;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
};

// Binds a render target for the commands after it.
struct SetRenderTargetCommand {
    RenderTargetId target = RenderTargetId::CameraTarget();
};

// Draws one sub-mesh with one pass of a material's shader. Mesh and material are borrowed: they
// must outlive the buffer's execution (renderers keep theirs alive across the frame).
struct DrawMeshCommand {
    const Mesh* mesh = nullptr;
    math::Matrix4 matrix{1.0f};
    const Material* material = nullptr;
    int subMesh = 0;
    int pass = 0;
};

// Sets a property every later draw sees unless its material has its own value.
struct SetGlobalCommand {
    NamedProperty property;
};

using RenderCommand =
    std::variant<ClearCommand, SetRenderTargetCommand, DrawMeshCommand, SetGlobalCommand>;

// A named list of typed rendering commands. Recording only stores data; a RenderBackend
// executes the buffer later. Clear keeps the storage, so a buffer reused each frame stops
// allocating once it has grown.
class CommandBuffer {
public:
    explicit CommandBuffer(std::string name = {}) : _name(std::move(name)) {}

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    void ClearRenderTarget(bool depth, bool color, const Color& backgroundColor);
    void SetRenderTarget(RenderTargetId target);
    void DrawMesh(const Mesh& mesh, const math::Matrix4& matrix, const Material& material,
                  int subMesh = 0, int pass = 0);
    void SetGlobalFloat(std::string_view name, float value);
    void SetGlobalVector(std::string_view name, const math::Vector4& value);
    void SetGlobalColor(std::string_view name, const Color& value) { SetGlobalVector(name, value); }
    void SetGlobalMatrix(std::string_view name, const math::Matrix4& value);

    // Forgets the recorded commands.
    void Clear() { _commands.clear(); }
    const std::vector<RenderCommand>& Commands() const { return _commands; }

private:
    std::string _name;
    std::vector<RenderCommand> _commands;
};

}  // namespace engine::render
