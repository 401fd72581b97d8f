#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/RenderTexture.h"

namespace engine::render {

// Lends render textures by size and format. A released texture is lent again to the next
// request of its shape; one nobody has asked for during FramesKeptUnused frames is destroyed.
// The render system owns the pool and ends its frames.
class RenderTexturePool {
public:
    // About a second at 60 frames: a view hidden and shown again soon gets its texture back.
    static constexpr int FramesKeptUnused = 60;

    std::shared_ptr<RenderTexture> GetTemporary(
        int width, int height, RenderTextureFormat format = RenderTextureFormat::ARGB32);
    // Takes back a texture GetTemporary lent; anything else (a texture released twice, or one
    // the pool never lent) is a warning and stays as it is.
    void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Counts a frame of the textures' idleness and destroys those unused for too long.
    void EndFrame();

    size_t Count() const { return _entries.size(); }
    size_t InUseCount() const;

private:
    struct Entry {
        std::shared_ptr<RenderTexture> texture;
        bool inUse = true;
        int idleFrames = 0;
    };

    std::vector<Entry> _entries;
};

}  // namespace engine::render
