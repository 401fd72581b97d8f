#pragma once

#include <span>

#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderPass.h"
#include "framework/render/FoamOutlineRenderObject.h"
#include "framework/render/FoamOutlineResources.h"
#include "framework/render/ScreenRect.h"

namespace engine::render {
class Renderer;
}

namespace framework::render {

// Records a frame's foam rims into a command buffer. It holds the three two-channel masks from
// its construction until Dispose, which its end calls too (also by an exception). As with the
// outline, the blur and compositing passes cover only the rectangles of what a render object
// drew, grown by the blur's reach, each alone.
class FoamOutlineRenderer {
public:
    FoamOutlineRenderer(engine::render::CommandBuffer& commandBuffer,
                        FoamOutlineResources& resources,
                        const engine::render::CameraData& cameraData);
    ~FoamOutlineRenderer();
    FoamOutlineRenderer(const FoamOutlineRenderer&) = delete;
    FoamOutlineRenderer& operator=(const FoamOutlineRenderer&) = delete;

    void Render(std::span<const FoamOutlineRenderObject> objects);
    // Releases the masks; once.
    void Dispose();

    // Whether any of a render object's renderers is drawn (see OutlineRenderer::IsDrawable).
    static bool HasDrawable(const FoamOutlineRenderObject& object);

private:
    void RenderObject(const FoamOutlineRenderObject& object);
    void RenderObjectClear(engine::render::RenderTargetId mask,
                           const FoamOutlineSettings& settings);
    // Where on screen a renderer drawn with an offset can show.
    ScreenRect RendererRect(const engine::render::Renderer& renderer,
                            const FoamOutlineSettings& settings, float offset) const;
    void DrawRenderer(const engine::render::Renderer& renderer,
                      const FoamOutlineSettings& settings, float offset);
    void RenderOutline(const FoamOutlineSettings& settings);
    // Draws a pass over each drawn rectangle grown by x and y.
    void BlitOverDrawn(engine::render::RenderTargetId source, int pass,
                       const engine::render::MaterialPropertyBlock& properties, float x, float y);

    engine::render::CommandBuffer& _commandBuffer;
    FoamOutlineResources& _resources;
    const engine::render::CameraData& _cameraData;
    const engine::render::RenderTargetId _rt = engine::render::RenderTargetId::CameraTarget();
    bool _disposed = false;
};

}  // namespace framework::render
