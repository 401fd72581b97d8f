#pragma once

#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine::render {

// A backend with no GPU for headless runs and tests: it draws nothing. Asked to, it keeps a copy
// of the current frame's commands so tests can see what was recorded.
class NullRenderBackend : public RenderBackend {
public:
    explicit NullRenderBackend(TargetSize size, bool keepCommands = false)
        : _size(size), _keepCommands(keepCommands) {}

    void BeginFrame() override { _frameCommands.clear(); }
    void Execute(const CommandBuffer& buffer) override;
    TargetSize CameraTargetSize() const override { return _size; }

    void SetCameraTargetSize(TargetSize size) { _size = size; }
    const std::vector<RenderCommand>& FrameCommands() const { return _frameCommands; }

private:
    TargetSize _size;
    bool _keepCommands;
    std::vector<RenderCommand> _frameCommands;
};

}  // namespace engine::render
