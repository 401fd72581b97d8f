#pragma once

#include <cstdint>

namespace engine::render {

// Names a render target for a command buffer. Only the camera target exists so far; temporary
// targets will get ids of their own.
class RenderTargetId {
public:
    static constexpr RenderTargetId CameraTarget() { return RenderTargetId(0); }

    bool IsCameraTarget() const { return _value == 0; }
    friend bool operator==(RenderTargetId, RenderTargetId) = default;

private:
    explicit constexpr RenderTargetId(int32_t value) : _value(value) {}

    int32_t _value;
};

}  // namespace engine::render
