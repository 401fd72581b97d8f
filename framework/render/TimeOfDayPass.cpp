/*
 * Decides whether a camera's frame needs the time of day and, if so, records it through a
 * TimeOfDayRenderer and submits the buffer. The rectangles come first because the masks, the blur
 * and the blend all work from them; the lights must be drawn before they are blurred, and blurred
 * before they are blended.
 */
#include "framework/render/TimeOfDayPass.h"

#include <algorithm>

#include "engine/render/CommandBufferPool.h"
#include "framework/render/LightingBehaviour.h"
#include "framework/render/ShadowBehaviour.h"
#include "framework/render/TimeOfDayFeature.h"
#include "framework/render/TimeOfDayRenderer.h"

namespace framework::render {

namespace {

// False for an empty list.
template <class Behaviours>
bool AnyDrawn(const Behaviours& behaviours) {
    return std::any_of(behaviours.begin(), behaviours.end(),
                       [](const RenderBehaviour* behaviour) { return behaviour->DrawObject(); });
}

}  // namespace

void TimeOfDayPass::Execute(engine::render::ScriptableRenderContext& context,
                            const engine::render::CameraData& cameraData) {
    TimeOfDayResources& resources = _feature.Resources();
    // The renderer dereferences the camera and the materials without checking them, so both must
    // be known to exist here.
    if (_feature.Settings().Intensity < 0.001f || cameraData.camera == nullptr ||
        !resources.IsInitialized() ||
        (!AnyDrawn(_feature.ShadowsRenderers()) && !AnyDrawn(_feature.LightingRenderers()))) {
        return;
    }
    const engine::render::PooledCommandBuffer buffer(context.GetCommandBufferPool(),
                                                     "Time Of Day");
    {
        TimeOfDayRenderer renderer(buffer.Get(), resources, _feature.Settings(), cameraData);
        renderer.FindRectangles(_feature.ShadowsRenderers(), _feature.LightingRenderers());
        renderer.RenderShadows(_feature.ShadowsRenderers());
        renderer.RenderLighting(_feature.LightingRenderers());
        renderer.BlurLights();
        renderer.BlendLightWithShadows();
        // Records the release of the targets before the buffer is submitted, so that the submitted
        // commands include it.
        renderer.Dispose();
    }
    context.ExecuteCommandBuffer(buffer.Get());
}

}  // namespace framework::render
