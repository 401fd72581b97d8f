/*
 * Recording appends typed commands to one list in call order and makes no GL calls. Data of
 * varying length, namely matrices, float arrays and property block values, goes into side arrays,
 * and the command keeps an offset and a count into them. Property and sample names go through
 * Intern, so commands hold views of stored strings instead of the caller's text. Whoever executes
 * the buffer reads the commands and resolves their ranges through the accessors, before Clear
 * empties the lists together.
 */
#include "engine/render/CommandBuffer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

namespace engine::render {

void CommandBuffer::ClearRenderTarget(bool depth, bool color, const Color& backgroundColor) {
    _commands.emplace_back(ClearCommand{depth, color, backgroundColor});
}

void CommandBuffer::SetRenderTarget(RenderTargetId target, RenderBufferLoadAction load,
                                    RenderBufferStoreAction store) {
    // The false means no shared camera depth, so the two depth actions keep their defaults and
    // play no part.
    _commands.emplace_back(SetRenderTargetCommand{target, load, store, false});
}

void CommandBuffer::SetRenderTargetWithCameraDepth(RenderTargetId color,
                                                   RenderBufferLoadAction load,
                                                   RenderBufferStoreAction store,
                                                   RenderBufferLoadAction depthLoad,
                                                   RenderBufferStoreAction depthStore) {
    _commands.emplace_back(SetRenderTargetCommand{color, load, store, true, depthLoad, depthStore});
}

void CommandBuffer::EnableScissorRect(const PixelRect& rect) {
    _commands.emplace_back(SetScissorCommand{true, rect});
}

void CommandBuffer::DisableScissorRect() {
    _commands.emplace_back(SetScissorCommand{false, {}});
}

void CommandBuffer::GetTemporaryRT(int32_t id, const RenderTextureDescriptor& descriptor,
                                   FilterMode filter) {
    _commands.emplace_back(GetTemporaryRTCommand{id, descriptor, filter});
}

void CommandBuffer::ReleaseTemporaryRT(int32_t id) {
    _commands.emplace_back(ReleaseTemporaryRTCommand{id});
}

// The property block is copied while the command is built, so the caller may change or reuse it
// straight after this call.
void CommandBuffer::DrawMesh(const Mesh& mesh, const math::Matrix4& matrix,
                             const Material& material, int subMesh, int pass,
                             const MaterialPropertyBlock* properties) {
    _commands.emplace_back(
        DrawMeshCommand{&mesh, matrix, &material, subMesh, pass, CopyProperties(properties)});
}

void CommandBuffer::DrawMeshInstanced(const Mesh& mesh, int subMesh, const Material& material,
                                      int pass, std::span<const math::Matrix4> matrices) {
    // The offset is taken before the insert: with 10 matrices stored, a call with 4 records offset
    // 10 and count 4. An index stays right when the vector grows and moves its storage, where a
    // pointer would not.
    const size_t offset = _matrices.size();
    _matrices.insert(_matrices.end(), matrices.begin(), matrices.end());
    _commands.emplace_back(
        DrawMeshInstancedCommand{&mesh, &material, subMesh, pass, offset, matrices.size()});
}

void CommandBuffer::DrawRenderer(const Renderer& renderer, const Material& material,
                                 int subMesh, int pass) {
    // The mesh and matrix are read at recording time, so moving the object afterwards does not
    // move this draw.
    if (const Mesh* mesh = renderer.GetSharedMesh().get()) {
        DrawMesh(*mesh, renderer.GetTransform().GetLocalToWorldMatrix(), material, subMesh, pass);
    }
}

void CommandBuffer::DrawProcedural(const math::Matrix4& matrix, const Material& material, int pass,
                                   MeshTopology topology, int vertexCount, int instanceCount,
                                   const MaterialPropertyBlock* properties) {
    _commands.emplace_back(DrawProceduralCommand{matrix, &material, pass, topology, vertexCount,
                                                 instanceCount, CopyProperties(properties)});
}

void CommandBuffer::Blit(RenderTargetId source, RenderTargetId destination,
                         const Material* material, int pass) {
    _commands.emplace_back(BlitCommand{source, destination, material, pass});
}

void CommandBuffer::DrawUi(const UiVertex* vertices, uint32_t quadCount, const Texture2D& texture,
                           const Shader& shader, int pass) {
    _commands.emplace_back(DrawUiCommand{vertices, quadCount, &texture, &shader, nullptr, pass});
}

void CommandBuffer::DrawExternal(ExternalDraw& draw) {
    _commands.emplace_back(DrawExternalCommand{&draw});
}

// The null stands for the plain texture, since the render texture takes its place; the pass stays
// at its default of 0.
void CommandBuffer::DrawUi(const UiVertex* vertices, uint32_t quadCount,
                           const RenderTexture& texture, const Shader& shader) {
    _commands.emplace_back(DrawUiCommand{vertices, quadCount, nullptr, &shader, &texture});
}

void CommandBuffer::SetGlobalFloat(std::string_view name, float value) {
    _commands.emplace_back(SetGlobalCommand{Intern(name), value});
}

void CommandBuffer::SetGlobalVector(std::string_view name, const math::Vector4& value) {
    _commands.emplace_back(SetGlobalCommand{Intern(name), value});
}

void CommandBuffer::SetGlobalMatrix(std::string_view name, const math::Matrix4& value) {
    _commands.emplace_back(SetGlobalCommand{Intern(name), value});
}

void CommandBuffer::SetGlobalTexture(std::string_view name, RenderTargetId target) {
    _commands.emplace_back(SetGlobalCommand{Intern(name), target});
}

// The command shares ownership, so the texture lives at least until Clear, unlike the borrowed
// textures of DrawUi.
void CommandBuffer::SetGlobalTexture(std::string_view name,
                                     std::shared_ptr<const Texture2D> texture) {
    _commands.emplace_back(SetGlobalCommand{Intern(name), std::move(texture)});
}

void CommandBuffer::SetGlobalFloatArray(std::string_view name, std::span<const float> values) {
    const size_t offset = _floats.size();
    _floats.insert(_floats.end(), values.begin(), values.end());
    _commands.emplace_back(SetGlobalFloatArrayCommand{Intern(name), offset, values.size()});
}

void CommandBuffer::BeginSample(std::string_view name) {
    _commands.emplace_back(BeginSampleCommand{Intern(name)});
}

void CommandBuffer::EndSample(std::string_view name) {
    _commands.emplace_back(EndSampleCommand{Intern(name)});
}

// The lookup compares the view directly and builds a string just for a new name. Set nodes do not
// move when others are added, so views handed out earlier stay valid as the table grows.
std::string_view CommandBuffer::Intern(std::string_view name) {
    auto found = _names.find(name);
    if (found == _names.end()) {
        found = _names.emplace(name).first;
    }
    return *found;
}

// Without a block the range is empty, offset 0 and count 0. Names are interned because the block's
// own strings may change or go before the buffer is executed.
PropertyRange CommandBuffer::CopyProperties(const MaterialPropertyBlock* properties) {
    if (properties == nullptr) {
        return {};
    }
    const PropertyRange range{_properties.size(), properties->Properties().size()};
    for (const NamedProperty& property : properties->Properties()) {
        _properties.push_back({Intern(property.name), property.value});
    }
    return range;
}

// The side arrays have to go together with the commands, whose offsets would otherwise point at
// values recorded later.
void CommandBuffer::Clear() {
    _commands.clear();
    _floats.clear();
    _matrices.clear();
    _properties.clear();
}

}  // namespace engine::render
