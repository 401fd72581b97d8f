/*
 * Each camera frame, the foam layers' objects are collected into one list, recorded by a
 * short-lived renderer and submitted as a single command buffer.
 */
#include "framework/render/FoamOutlinePass.h"

#include <algorithm>

#include "engine/render/CommandBufferPool.h"
#include "framework/render/FoamOutlineRenderer.h"
#include "framework/render/ZorvFoamOutlineFeature.h"

namespace framework::render {

void FoamOutlinePass::Execute(engine::render::ScriptableRenderContext& context,
                              const engine::render::CameraData& cameraData) {
    FoamOutlineResources& resources = _zorvFoamOutlineFeature.FoamOutlineResources();
    if (cameraData.camera == nullptr || !resources.IsInitialized()) {
        return;
    }
    // The vector lives on between frames, so without this clear the last frame's objects would be
    // drawn again.
    _renderObjects.clear();
    for (FoamOutlineLayer& layer : _zorvFoamOutlineFeature.Layers()) {
        layer.GetRenderObjects(_renderObjects);
    }
    if (std::none_of(_renderObjects.begin(), _renderObjects.end(),
                     FoamOutlineRenderer::HasDrawable)) {
        return;
    }
    const engine::render::PooledCommandBuffer buffer(context.GetCommandBufferPool(),
                                                     "Foam Outline");
    {
        FoamOutlineRenderer renderer(buffer.Get(), resources, cameraData);
        renderer.Render(_renderObjects);
        // The mask releases must be recorded before the buffer is executed below, so the renderer
        // is finished first.
        renderer.Dispose();
    }
    context.ExecuteCommandBuffer(buffer.Get());
}

}  // namespace framework::render
