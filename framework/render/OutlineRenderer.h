#pragma once

#include <span>

#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderPass.h"
#include "framework/render/OutlineRenderObject.h"
#include "framework/render/OutlineResources.h"
#include "framework/render/ScreenRect.h"

namespace engine::render {
class Renderer;
}

namespace framework::render {

// Records a frame's outlines into a command buffer. It holds the three masks from its
// construction until Dispose, which its end calls too (also by an exception). The blur and
// compositing passes are drawn only over the rectangles of what a render object drew, grown by
// the reach of the blur, each alone: outside them the outline is empty and the image stays as
// it is. Every rectangle gets a pass before any gets the next one.
class OutlineRenderer {
public:
    OutlineRenderer(engine::render::CommandBuffer& commandBuffer, OutlineResources& resources,
                    const engine::render::CameraData& cameraData);
    ~OutlineRenderer();
    OutlineRenderer(const OutlineRenderer&) = delete;
    OutlineRenderer& operator=(const OutlineRenderer&) = delete;

    void Render(std::span<const OutlineRenderObject> objects);
    // Releases the masks; once.
    void Dispose();

    // Whether the outline draws a renderer: enabled, in a camera's view last frame, on an
    // object active in the hierarchy.
    static bool IsDrawable(const engine::render::Renderer& renderer);
    // Whether any of a render object's renderers is drawn.
    static bool HasDrawable(const OutlineRenderObject& object);

private:
    void RenderObject(const OutlineRenderObject& object);
    void RenderObjectClear(engine::render::RenderTargetId mask, const OutlineSettings& settings);
    // Where on screen a renderer drawn with an offset can show.
    ScreenRect RendererRect(const engine::render::Renderer& renderer,
                            const OutlineSettings& settings, float offset) const;
    void DrawRenderer(const engine::render::Renderer& renderer, const OutlineSettings& settings,
                      float offset);
    void RenderOutline(const OutlineSettings& settings);
    // Draws a pass over each drawn rectangle grown by x and y.
    void BlitOverDrawn(engine::render::RenderTargetId source, int pass,
                       const engine::render::MaterialPropertyBlock& properties, float x, float y);

    engine::render::CommandBuffer& _commandBuffer;
    OutlineResources& _resources;
    const engine::render::CameraData& _cameraData;
    const engine::render::RenderTargetId _rt = engine::render::RenderTargetId::CameraTarget();
    bool _disposed = false;
};

}  // namespace framework::render
