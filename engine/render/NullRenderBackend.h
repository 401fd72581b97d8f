#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine::render {

// A backend with no GPU for headless runs and tests: it draws nothing, but counts the draws it
// was given as draw calls. Asked to, it keeps a copy of the current frame's commands (with the
// float arrays and property blocks they carry, and the names of the buffers) so tests can see
// what was recorded, and notes the render textures cameras drew into. Its capabilities are
// settable, so tests can take the paths of lesser devices.
class NullRenderBackend : public RenderBackend {
public:
    explicit NullRenderBackend(TargetSize size, bool keepCommands = false)
        : _size(size), _keepCommands(keepCommands) {}

    void BeginFrame() override;
    void Execute(const CommandBuffer& buffer) override;
    TargetSize CameraTargetSize() const override;
    void SetCameraTarget(const RenderTexture* texture) override;
    GraphicsCapabilities Capabilities() const override { return _capabilities; }

    void SetCameraTargetSize(TargetSize size) { _size = size; }
    void SetCapabilities(const GraphicsCapabilities& capabilities) { _capabilities = capabilities; }
    const std::vector<RenderCommand>& FrameCommands() const { return _frameCommands; }
    // The render textures set as the camera target this frame, in the order they were set.
    const std::vector<const RenderTexture*>& FrameCameraTargets() const { return _frameTargets; }
    // The names of the buffers executed this frame, in order.
    const std::vector<std::string>& FrameBuffers() const { return _frameBuffers; }
    // The values of a kept SetGlobalFloatArrayCommand.
    std::span<const float> FloatArray(const SetGlobalFloatArrayCommand& command) const {
        return std::span<const float>(_frameFloats).subspan(command.offset, command.count);
    }
    // The matrices of a kept instanced draw.
    std::span<const math::Matrix4> Matrices(const DrawMeshInstancedCommand& command) const {
        return std::span<const math::Matrix4>(_frameMatrices).subspan(command.offset, command.count);
    }
    // The property block values of a kept draw.
    std::span<const DrawProperty> Properties(const PropertyRange& range) const {
        return std::span<const DrawProperty>(_frameProperties).subspan(range.offset, range.count);
    }

private:
    // A copy of the buffer's property values of a draw, in this backend's storage.
    PropertyRange Keep(const CommandBuffer& buffer, const PropertyRange& range);

    TargetSize _size;
    bool _keepCommands;
    const RenderTexture* _cameraTarget = nullptr;
    std::vector<const RenderTexture*> _frameTargets;
    GraphicsCapabilities _capabilities;
    std::vector<RenderCommand> _frameCommands;
    std::vector<std::string> _frameBuffers;
    std::vector<float> _frameFloats;
    std::vector<math::Matrix4> _frameMatrices;
    std::vector<DrawProperty> _frameProperties;
};

}  // namespace engine::render
