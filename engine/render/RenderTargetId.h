#pragma once

#include <cstdint>
#include <string_view>

namespace engine::render {

// Names a render target for a command buffer: the camera target, or a temporary target by the
// integer id of its name (PropertyToId), as GetTemporaryRT created it.
class RenderTargetId {
public:
    static constexpr RenderTargetId CameraTarget() { return RenderTargetId(false, 0); }
    static constexpr RenderTargetId Temporary(int32_t id) { return RenderTargetId(true, id); }

    // A stable id for a property or target name: the same name gives the same id in every run.
    static constexpr int32_t PropertyToId(std::string_view name) {
        uint32_t hash = 2166136261u;  // FNV-1a
        for (char c : name) {
            hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
        }
        return static_cast<int32_t>(hash & 0x7fffffffu);
    }

    bool IsCameraTarget() const { return !_temporary; }
    bool IsTemporary() const { return _temporary; }
    int32_t TemporaryId() const { return _value; }
    friend bool operator==(RenderTargetId, RenderTargetId) = default;

private:
    constexpr RenderTargetId(bool temporary, int32_t value)
        : _temporary(temporary), _value(value) {}

    bool _temporary;
    int32_t _value;
};

}  // namespace engine::render
