#pragma once

#include <span>

#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderPass.h"
#include "framework/render/ScreenRect.h"
#include "framework/render/TimeOfDayResources.h"
#include "framework/render/TimeOfDaySettings.h"

namespace framework::render {

class LightingBehaviour;
class ShadowBehaviour;

// Records a frame's time of day into a command buffer: the shadow and light masks, the light
// blur and the blend into the camera image. It holds the three targets from its construction
// until Dispose, which its end calls too (also by an exception). The blur and the blend cover
// only the rectangles of what was drawn (the lights' grown by the blur's reach), each alone:
// elsewhere the masks are empty and the image stays as it is. Every rectangle gets the first
// step of the blur before any gets the second, so none reads what another already changed.
class TimeOfDayRenderer {
public:
    TimeOfDayRenderer(engine::render::CommandBuffer& commandBuffer, TimeOfDayResources& resources,
                      const TimeOfDaySettings& settings,
                      const engine::render::CameraData& cameraData);
    ~TimeOfDayRenderer();
    TimeOfDayRenderer(const TimeOfDayRenderer&) = delete;
    TimeOfDayRenderer& operator=(const TimeOfDayRenderer&) = delete;

    // Works out where the shadows and lights show, so that the masks are cleared, blurred and
    // blended only there; before the four steps.
    void FindRectangles(std::span<ShadowBehaviour* const> shadows,
                        std::span<LightingBehaviour* const> lighting);
    void RenderShadows(std::span<ShadowBehaviour* const> shadows);
    void RenderLighting(std::span<LightingBehaviour* const> lighting);
    void BlurLights();
    void BlendLightWithShadows();
    // Releases the three targets; once.
    void Dispose();

private:
    template <class Behaviours>
    void RenderMask(std::string_view sample, const ShaderTextureId& mask,
                    const engine::render::Material& material, const Behaviours& behaviours,
                    const ScreenRectList& cleared);
    float BlurReach() const;
    void Scissor(const ScreenRect& rect);

    engine::render::CommandBuffer& _commandBuffer;
    TimeOfDayResources& _resources;
    const TimeOfDaySettings& _settings;
    const engine::render::CameraData& _cameraData;
    const engine::render::RenderTargetId _cameraRenderTarget =
        engine::render::RenderTargetId::CameraTarget();
    bool _disposed = false;
};

}  // namespace framework::render
