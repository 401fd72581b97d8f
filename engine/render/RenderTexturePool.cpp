/*
 * Lends render textures and takes them back for reuse, so that repeated requests of one shape
 * share a texture. GetTemporary looks for an idle entry before adding one, ReleaseTemporary marks
 * it idle, and EndFrame, called once per frame, drops entries left idle too long.
 */
#include "engine/render/RenderTexturePool.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::render {

std::shared_ptr<RenderTexture> RenderTexturePool::GetTemporary(int width, int height,
                                                               RenderTextureFormat format) {
    // Goes through the constructor's size clamp, so a request for 0 by 0 finds an idle 1 by 1
    // texture.
    const RenderTexture shape(width, height, format);
    for (Entry& entry : _entries) {
        const RenderTexture& texture = *entry.texture;
        if (!entry.inUse && texture.Width() == shape.Width() &&
            texture.Height() == shape.Height() && texture.Format() == format) {
            entry.inUse = true;
            entry.idleFrames = 0;
            return entry.texture;
        }
    }
    _entries.push_back({std::make_shared<RenderTexture>(shape.Width(), shape.Height(), format)});
    return _entries.back().texture;
}

void RenderTexturePool::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    auto found = std::find_if(_entries.begin(), _entries.end(),
                              [&](const Entry& entry) { return entry.texture == texture; });
    // A null texture, a foreign one or one already returned is reported and changes nothing.
    if (texture == nullptr || found == _entries.end() || !found->inUse) {
        core::Log::Warning("ReleaseTemporary: the render texture is not one lent by the pool now");
        return;
    }
    found->inUse = false;
    found->idleFrames = 0;
}

void RenderTexturePool::EndFrame() {
    std::erase_if(_entries, [](Entry& entry) {
        // The count rises only for idle entries, as the && stops at lent ones, which are therefore
        // kept however long they are out.
        return !entry.inUse && ++entry.idleFrames > FramesKeptUnused;
    });
}

size_t RenderTexturePool::InUseCount() const {
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(),
                                             [](const Entry& entry) { return entry.inUse; }));
}

}  // namespace engine::render
