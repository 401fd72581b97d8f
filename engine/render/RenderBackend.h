#pragma once

#include "engine/render/CommandBuffer.h"

namespace engine::render {

// Pixel size of a render target.
struct TargetSize {
    int width = 0;
    int height = 0;
};

// Executes recorded command buffers. A frame is BeginFrame, any number of Execute calls, then
// EndFrame; the camera target is sized for the frame at BeginFrame.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual void BeginFrame() {}
    virtual void Execute(const CommandBuffer& buffer) = 0;
    virtual void EndFrame() {}
    // The camera target's size for the current frame, which cameras project to.
    virtual TargetSize CameraTargetSize() const = 0;
};

}  // namespace engine::render
