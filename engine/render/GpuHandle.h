#pragma once

#include <cstdint>

namespace engine::render {

// Refers to a GPU object owned by the device; the tag keeps kinds of handles apart. Index 0
// is never used, so a default handle is invalid. The generation tells apart the objects that
// used the same slot one after another (GpuSlots).
template <class Tag>
struct GpuHandle {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsValid() const { return index != 0; }
    friend bool operator==(GpuHandle, GpuHandle) = default;
};

using MeshBufferHandle = GpuHandle<struct MeshBufferTag>;
using ProgramHandle = GpuHandle<struct ProgramTag>;
using TextureHandle = GpuHandle<struct TextureTag>;
// A colour texture in a framebuffer. Device calls take the invalid handle as the camera target.
using RenderTargetHandle = GpuHandle<struct RenderTargetTag>;

}  // namespace engine::render
