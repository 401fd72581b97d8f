#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/PropertyValue.h"
#include "engine/render/RenderTargetId.h"
#include "engine/render/RenderTextureDescriptor.h"

namespace engine::render {

using math::Color;

class Material;
class MaterialPropertyBlock;
class Mesh;
class Renderer;
class RenderTexture;
class Shader;
class Texture2D;

// A corner of a screen-space quad: pixels from the bottom left, texture coordinates, colour.
struct UiVertex {
    math::Vector2 position{0.0f};
    math::Vector2 uv{0.0f};
    Color color{1.0f};
};

// What happens to a target's contents when it is bound: kept, cleared (colour to transparent
// black, depth to the far plane), or left undefined for a pass that covers every pixel.
enum class RenderBufferLoadAction { Load, Clear, DontCare };
// Whether later passes need what was drawn. GL keeps contents either way; tile-based drivers
// may drop them.
enum class RenderBufferStoreAction { Store, DontCare };

enum class MeshTopology { Triangles, TriangleStrip, Lines };

// Clears the bound target's colour, depth or both.
struct ClearCommand {
    bool depth = true;
    bool color = true;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
};

// Binds a render target for the commands after it; a temporary colour target may share the
// camera target's depth, with load and store actions of its own. Binding the camera target
// with a Clear load clears its depth too.
struct SetRenderTargetCommand {
    RenderTargetId target = RenderTargetId::CameraTarget();
    RenderBufferLoadAction load = RenderBufferLoadAction::Load;
    RenderBufferStoreAction store = RenderBufferStoreAction::Store;
    bool withCameraDepth = false;
    RenderBufferLoadAction depthLoad = RenderBufferLoadAction::Load;
    RenderBufferStoreAction depthStore = RenderBufferStoreAction::Store;
};

// A rectangle of a render target in pixels from its bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Limits the draws, blits and clears after it to a rectangle of the bound target, or lifts the
// limit. The limit ends with its buffer.
struct SetScissorCommand {
    bool enabled = false;
    PixelRect rect;
};

// A property value of a recorded draw; the name points into its buffer's name table.
struct DrawProperty {
    std::string_view name;
    PropertyValue value;
};

// Where a draw's property block was copied to in its buffer (see CommandBuffer::Properties).
struct PropertyRange {
    size_t offset = 0;
    size_t count = 0;
};

// Draws one sub-mesh with one pass of a material's shader. Mesh and material are borrowed: they
// must outlive the buffer's execution (renderers keep theirs alive across the frame).
struct DrawMeshCommand {
    const Mesh* mesh = nullptr;
    math::Matrix4 matrix{1.0f};
    const Material* material = nullptr;
    int subMesh = 0;
    int pass = 0;
    PropertyRange properties;
};

// Draws one sub-mesh once for each of its matrices, in their order, in one call where the
// shader supports instancing (one draw each where it does not); the matrices live in the buffer.
struct DrawMeshInstancedCommand {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    int subMesh = 0;
    int pass = 0;
    size_t offset = 0;
    size_t count = 0;
};

// Draws vertexCount vertices, instanceCount times, with no vertex buffer; the shader builds
// them from gl_VertexID (and gl_InstanceID).
struct DrawProceduralCommand {
    math::Matrix4 matrix{1.0f};
    const Material* material = nullptr;
    int pass = 0;
    MeshTopology topology = MeshTopology::Triangles;
    int vertexCount = 0;
    int instanceCount = 1;
    PropertyRange properties;
};

// Copies source to destination; with a material, by drawing its pass over the whole
// destination with the source as _MainTex.
struct BlitCommand {
    RenderTargetId source = RenderTargetId::CameraTarget();
    RenderTargetId destination = RenderTargetId::CameraTarget();
    const Material* material = nullptr;
    int pass = 0;
};

// Sets a property every later draw sees unless its material has its own value. Names in
// commands point into their buffer's name table, which outlives the commands.
struct SetGlobalCommand {
    std::string_view name;
    PropertyValue value;
};

// Sets a global float array (a uniform `float name[N]`); the values live in the buffer.
struct SetGlobalFloatArrayCommand {
    std::string_view name;
    size_t offset = 0;
    size_t count = 0;
};

// Makes a temporary target under an id; it lives until released or the camera's frame ends.
struct GetTemporaryRTCommand {
    int32_t id = 0;
    RenderTextureDescriptor descriptor;
    FilterMode filter = FilterMode::Bilinear;
};

struct ReleaseTemporaryRTCommand {
    int32_t id = 0;
};

// Brackets a named stretch of commands for the profiler.
struct BeginSampleCommand {
    std::string_view name;
};
struct EndSampleCommand {
    std::string_view name;
};

// Draws screen-space quads (four vertices each, in order bottom left, bottom right, top right,
// top left) with a texture (or a render texture's colour) and a pass of a shader, over whatever
// is in the target. The vertices, texture and shader are borrowed until the buffer has been
// executed.
struct DrawUiCommand {
    const UiVertex* vertices = nullptr;
    uint32_t quadCount = 0;
    const Texture2D* texture = nullptr;
    const Shader* shader = nullptr;
    const RenderTexture* renderTexture = nullptr;  // drawn instead of texture when set
    int pass = 0;
};

// Something a library draws with GL calls of its own (Dear ImGui's overlays). The GL backend
// calls it with the bound target and its pixel size; it leaves the GL state as it found it and
// answers the draw calls it made. Other backends never call it.
class ExternalDraw {
public:
    virtual int Draw(int targetWidth, int targetHeight) = 0;

protected:
    ~ExternalDraw() = default;
};

// Runs an external draw; the draw is borrowed until the buffer has been executed.
struct DrawExternalCommand {
    ExternalDraw* draw = nullptr;
};

using RenderCommand =
    std::variant<ClearCommand, SetRenderTargetCommand, SetScissorCommand, DrawMeshCommand,
                 DrawMeshInstancedCommand, DrawProceduralCommand, BlitCommand, SetGlobalCommand, SetGlobalFloatArrayCommand,
                 GetTemporaryRTCommand, ReleaseTemporaryRTCommand, BeginSampleCommand,
                 EndSampleCommand, DrawUiCommand, DrawExternalCommand>;

// A named list of typed rendering commands. Recording only stores data; a RenderBackend
// executes the buffer later. Clear keeps the storage and the names seen, so a buffer reused each
// frame stops allocating once it has grown.
class CommandBuffer {
public:
    explicit CommandBuffer(std::string name = {}) : _name(std::move(name)) {}
    // Commands refer into the name table, so a copy would point into the original.
    CommandBuffer(const CommandBuffer&) = delete;
    CommandBuffer& operator=(const CommandBuffer&) = delete;

    const std::string& GetName() const { return _name; }
    void SetName(std::string_view name) { _name.assign(name); }

    void ClearRenderTarget(bool depth, bool color, const Color& backgroundColor);
    void SetRenderTarget(RenderTargetId target,
                         RenderBufferLoadAction load = RenderBufferLoadAction::Load,
                         RenderBufferStoreAction store = RenderBufferStoreAction::Store);
    // A colour target drawn with the camera target's depth, so draws are hidden behind the scene.
    void SetRenderTargetWithCameraDepth(
        RenderTargetId color, RenderBufferLoadAction load, RenderBufferStoreAction store,
        RenderBufferLoadAction depthLoad = RenderBufferLoadAction::Load,
        RenderBufferStoreAction depthStore = RenderBufferStoreAction::Store);
    void EnableScissorRect(const PixelRect& rect);
    void DisableScissorRect();
    void GetTemporaryRT(int32_t id, const RenderTextureDescriptor& descriptor,
                        FilterMode filter = FilterMode::Bilinear);
    void ReleaseTemporaryRT(int32_t id);

    // With a property block, its values as they are now override the material's.
    void DrawMesh(const Mesh& mesh, const math::Matrix4& matrix, const Material& material,
                  int subMesh = 0, int pass = 0,
                  const MaterialPropertyBlock* properties = nullptr);
    // The sub-mesh at each matrix; the matrices are copied.
    void DrawMeshInstanced(const Mesh& mesh, int subMesh, const Material& material, int pass,
                           std::span<const math::Matrix4> matrices);
    // A renderer's sub-mesh where its object is now, with another material; nothing for a
    // renderer without a mesh.
    void DrawRenderer(const Renderer& renderer, const Material& material, int subMesh = 0,
                      int pass = 0);
    void DrawProcedural(const math::Matrix4& matrix, const Material& material, int pass,
                        MeshTopology topology, int vertexCount, int instanceCount = 1,
                        const MaterialPropertyBlock* properties = nullptr);
    // Without a material, a plain copy (stretched with bilinear filtering).
    void Blit(RenderTargetId source, RenderTargetId destination, const Material* material = nullptr,
              int pass = 0);
    void DrawUi(const UiVertex* vertices, uint32_t quadCount, const Texture2D& texture,
                const Shader& shader, int pass = 0);
    void DrawExternal(ExternalDraw& draw);
    void DrawUi(const UiVertex* vertices, uint32_t quadCount, const RenderTexture& texture,
                const Shader& shader);

    void SetGlobalFloat(std::string_view name, float value);
    void SetGlobalVector(std::string_view name, const math::Vector4& value);
    void SetGlobalColor(std::string_view name, const Color& value) { SetGlobalVector(name, value); }
    void SetGlobalMatrix(std::string_view name, const math::Matrix4& value);
    void SetGlobalTexture(std::string_view name, RenderTargetId target);
    void SetGlobalTexture(std::string_view name, std::shared_ptr<const Texture2D> texture);
    void SetGlobalFloatArray(std::string_view name, std::span<const float> values);

    void BeginSample(std::string_view name);
    void EndSample(std::string_view name);

    // Forgets the recorded commands.
    void Clear();
    const std::vector<RenderCommand>& Commands() const { return _commands; }
    // The values of the float arrays, which their commands index into.
    std::span<const float> FloatArray(const SetGlobalFloatArrayCommand& command) const {
        return std::span<const float>(_floats).subspan(command.offset, command.count);
    }
    // The matrices of an instanced draw.
    std::span<const math::Matrix4> Matrices(const DrawMeshInstancedCommand& command) const {
        return std::span<const math::Matrix4>(_matrices).subspan(command.offset, command.count);
    }
    // The property block values a draw was recorded with.
    std::span<const DrawProperty> Properties(const PropertyRange& range) const {
        return std::span<const DrawProperty>(_properties).subspan(range.offset, range.count);
    }

private:
    // The stored copy of a property or sample name; the same name is stored once.
    std::string_view Intern(std::string_view name);
    PropertyRange CopyProperties(const MaterialPropertyBlock* properties);

    std::string _name;
    std::set<std::string, std::less<>> _names;
    std::vector<RenderCommand> _commands;
    std::vector<float> _floats;
    std::vector<math::Matrix4> _matrices;
    std::vector<DrawProperty> _properties;
};

}  // namespace engine::render
