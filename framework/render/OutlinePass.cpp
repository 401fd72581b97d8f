/*
 * Runs the outline feature for one camera: early exits come first, then a renderer records into a
 * pooled buffer, which is submitted last.
 */
#include "framework/render/OutlinePass.h"

#include <algorithm>

#include "engine/render/CommandBufferPool.h"
#include "framework/render/OutlineRenderer.h"
#include "framework/render/ZorvOutlineFeature.h"

namespace framework::render {

void OutlinePass::Execute(engine::render::ScriptableRenderContext& context,
                          const engine::render::CameraData& cameraData) {
    OutlineResources& resources = _zorvOutlineFeature.OutlineResources();
    // The renderer dereferences the camera and both materials unchecked, so none may be missing
    // past this point.
    if (cameraData.camera == nullptr || !resources.IsInitialized()) {
        return;
    }
    _renderObjects.clear();
    for (OutlineLayer& layer : _zorvOutlineFeature.Layers()) {
        layer.GetRenderObjects(_renderObjects);
    }
    if (std::none_of(_renderObjects.begin(), _renderObjects.end(), OutlineRenderer::HasDrawable)) {
        return;
    }
    const engine::render::PooledCommandBuffer buffer(context.GetCommandBufferPool(), "Outline");
    {
        // The scope ends before the buffer is submitted, so the release of the masks is part of
        // what gets executed.
        OutlineRenderer renderer(buffer.Get(), resources, cameraData);
        renderer.Render(_renderObjects);
        renderer.Dispose();
    }
    context.ExecuteCommandBuffer(buffer.Get());
}

}  // namespace framework::render
