#include "engine/render/CommandBuffer.h"

namespace engine::render {

void CommandBuffer::ClearRenderTarget(bool depth, bool color, const Color& backgroundColor) {
    _commands.emplace_back(ClearCommand{depth, color, backgroundColor});
}

void CommandBuffer::SetRenderTarget(RenderTargetId target) {
    _commands.emplace_back(SetRenderTargetCommand{target});
}

void CommandBuffer::DrawMesh(const Mesh& mesh, const math::Matrix4& matrix,
                             const Material& material, int subMesh, int pass) {
    _commands.emplace_back(DrawMeshCommand{&mesh, matrix, &material, subMesh, pass});
}

void CommandBuffer::DrawUi(const UiVertex* vertices, uint32_t quadCount, const Texture& texture,
                           const Shader& shader) {
    _commands.emplace_back(DrawUiCommand{vertices, quadCount, &texture, &shader});
}

void CommandBuffer::SetGlobalFloat(std::string_view name, float value) {
    _commands.emplace_back(SetGlobalCommand{{std::string(name), value}});
}

void CommandBuffer::SetGlobalVector(std::string_view name, const math::Vector4& value) {
    _commands.emplace_back(SetGlobalCommand{{std::string(name), value}});
}

void CommandBuffer::SetGlobalMatrix(std::string_view name, const math::Matrix4& value) {
    _commands.emplace_back(SetGlobalCommand{{std::string(name), value}});
}

}  // namespace engine::render
