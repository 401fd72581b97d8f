#pragma once

#include <span>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine::render {

// A backend with no GPU for headless runs and tests: it draws nothing, but counts the draws it
// was given as draw calls. Asked to, it keeps a copy of the current frame's commands (with the
// float arrays they set) so tests can see what was recorded, and notes the render textures
// cameras drew into.
class NullRenderBackend : public RenderBackend {
public:
    explicit NullRenderBackend(TargetSize size, bool keepCommands = false)
        : _size(size), _keepCommands(keepCommands) {}

    void BeginFrame() override;
    void Execute(const CommandBuffer& buffer) override;
    TargetSize CameraTargetSize() const override;
    void SetCameraTarget(const RenderTexture* texture) override;

    void SetCameraTargetSize(TargetSize size) { _size = size; }
    const std::vector<RenderCommand>& FrameCommands() const { return _frameCommands; }
    // The render textures set as the camera target this frame, in the order they were set.
    const std::vector<const RenderTexture*>& FrameCameraTargets() const { return _frameTargets; }
    // The values of a kept SetGlobalFloatArrayCommand.
    std::span<const float> FloatArray(const SetGlobalFloatArrayCommand& command) const {
        return std::span<const float>(_frameFloats).subspan(command.offset, command.count);
    }

private:
    TargetSize _size;
    bool _keepCommands;
    const RenderTexture* _cameraTarget = nullptr;
    std::vector<const RenderTexture*> _frameTargets;
    std::vector<RenderCommand> _frameCommands;
    std::vector<float> _frameFloats;
};

}  // namespace engine::render
