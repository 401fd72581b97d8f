#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Color.h"
#include "engine/render/PropertyValue.h"
#include "engine/render/RenderTargetId.h"

namespace engine::render {

class Material;
class Mesh;
class Shader;
class Texture;

// A corner of a screen-space quad: pixels from the bottom left, texture coordinates, colour.
struct UiVertex {
    math::Vector2 position{0.0f};
    math::Vector2 uv{0.0f};
    Color color{1.0f};
};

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

// Draws screen-space quads (four vertices each, in order bottom left, bottom right, top right,
// top left) with a texture and a shader's first pass, over whatever is in the target. The
// vertices, texture and shader are borrowed until the buffer has been executed.
struct DrawUiCommand {
    const UiVertex* vertices = nullptr;
    uint32_t quadCount = 0;
    const Texture* texture = nullptr;
    const Shader* shader = nullptr;
};

using RenderCommand = std::variant<ClearCommand, SetRenderTargetCommand, DrawMeshCommand,
                                   SetGlobalCommand, DrawUiCommand>;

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
    void DrawUi(const UiVertex* vertices, uint32_t quadCount, const Texture& texture,
                const Shader& shader);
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
