#pragma once

#include <span>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine::render {

// A backend with no GPU for headless runs and tests: it draws nothing, but counts the draws it
// was given as draw calls. Asked to, it keeps a copy of the current frame's commands (with the
// float arrays they set) so tests can see what was recorded.
class NullRenderBackend : public RenderBackend {
public:
    explicit NullRenderBackend(TargetSize size, bool keepCommands = false)
        : _size(size), _keepCommands(keepCommands) {}

    void BeginFrame() override;
    void Execute(const CommandBuffer& buffer) override;
    TargetSize CameraTargetSize() const override { return _size; }

    void SetCameraTargetSize(TargetSize size) { _size = size; }
    const std::vector<RenderCommand>& FrameCommands() const { return _frameCommands; }
    // The values of a kept SetGlobalFloatArrayCommand.
    std::span<const float> FloatArray(const SetGlobalFloatArrayCommand& command) const {
        return std::span<const float>(_frameFloats).subspan(command.offset, command.count);
    }

private:
    TargetSize _size;
    bool _keepCommands;
    std::vector<RenderCommand> _frameCommands;
    std::vector<float> _frameFloats;
};

}  // namespace engine::render
