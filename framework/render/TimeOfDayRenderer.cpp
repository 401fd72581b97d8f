/*
 * Records the time of day in steps that hand their results on through the rectangle lists and
 * three temporary targets in TimeOfDayResources. Shadows and lights are drawn into separate masks;
 * the light mask is blurred by way of TempTex and ends up back in LightMask, and both masks are
 * then blended into the camera image. FindRectangles must run before the other steps, since the
 * lists are kept between frames and would otherwise describe an earlier one.
 */
#include "framework/render/TimeOfDayRenderer.h"

#include "engine/render/Camera.h"
#include "framework/render/LightingBehaviour.h"
#include "framework/render/ScreenPassCommands.h"
#include "framework/render/ShadowBehaviour.h"

namespace framework::render {

using namespace engine::render;

// Keeps only references, so the buffer, resources, settings and camera data must outlive the
// renderer; the destructor may still record into the buffer.
TimeOfDayRenderer::TimeOfDayRenderer(CommandBuffer& commandBuffer, TimeOfDayResources& resources,
                                     const TimeOfDaySettings& settings,
                                     const CameraData& cameraData)
    : _commandBuffer(commandBuffer),
      _resources(resources),
      _settings(settings),
      _cameraData(cameraData) {
    _resources.AllocateRTTextures(_commandBuffer, cameraData.cameraTargetDescriptor);
}

TimeOfDayRenderer::~TimeOfDayRenderer() {
    Dispose();
}

void TimeOfDayRenderer::Dispose() {
    // TimeOfDayPass calls Dispose itself and the destructor calls it again; the flag lets only the
    // first call release the targets.
    if (!_disposed) {
        _disposed = true;
        _resources.CleanupRTTextures(_commandBuffer);
    }
}

// The clamped width, as a distance. FindRectangles and BlurLights must both grow their rectangles
// from this same value, or a blur pass could read pixels that were neither cleared nor written.
float TimeOfDayRenderer::BlurReach() const {
    return static_cast<float>(GaussianKernel::ClampWidth(_settings.BlurWidth));
}

void TimeOfDayRenderer::FindRectangles(std::span<ShadowBehaviour* const> shadows,
                                       std::span<LightingBehaviour* const> lighting) {
    auto collect = [this](const auto& behaviours, ScreenRectList& rects) {
        rects.Clear();
        for (const RenderBehaviour* behaviour : behaviours) {
            // The same test as in RenderMask, so that whatever is drawn there has its rectangle
            // here.
            if (behaviour->DrawObject()) {
                rects.Add(
                    ScreenRect::Of(*_cameraData.camera, behaviour->GetRenderer()->GetWorldBounds()));
            }
        }
    };
    collect(shadows, _resources.ShadowRects);
    collect(lighting, _resources.LightRects);
    // The blur spreads the lights a reach further, and its first pass reads the light mask a
    // reach beyond where its second one draws; each mask is blended only where it was drawn.
    const float reach = BlurReach();
    // With a reach of 8, the blurred lights grow by 9 on each side. The first blur pass draws 9
    // sideways and 18 up and down, and the cleared area grows by 18 and 19: its sideways reads end
    // at 9 + 8 = 17, inside the cleared 18. The extra 1 in each step leaves a margin at the edges.
    _resources.BlurredLightRects.Clear();
    _resources.BlurredLightRects.AddExpanded(_resources.LightRects, reach + 1.0f, reach + 1.0f);
    _resources.LightClearRects.Clear();
    _resources.LightClearRects.AddExpanded(_resources.LightRects, 2.0f * reach + 2.0f,
                                           2.0f * reach + 3.0f);
}

// This mask is not blurred, so clearing the casters' own rectangles covers all that the blend
// reads.
void TimeOfDayRenderer::RenderShadows(std::span<ShadowBehaviour* const> shadows) {
    RenderMask("Time Of Day - Shadows", TimeOfDayResources::ShadowMask,
               _resources.ShadowMaterial(), shadows, _resources.ShadowRects);
}

// Clears more than the lights cover, because the blur also reads around them, where a temporary
// target may still hold old pixels.
void TimeOfDayRenderer::RenderLighting(std::span<LightingBehaviour* const> lighting) {
    RenderMask("Time Of Day - Lighting", TimeOfDayResources::LightMask,
               _resources.LightingMaterial(), lighting, _resources.LightClearRects);
}

// Shared by both masks: clears the given rectangles, binds the mask and draws each visible
// behaviour with the one material passed in, whatever its type.
template <class Behaviours>
void TimeOfDayRenderer::RenderMask(std::string_view sample, const ShaderTextureId& mask,
                                   const Material& material, const Behaviours& behaviours,
                                   const ScreenRectList& cleared) {
    _commandBuffer.BeginSample(sample);
    ScreenPassCommands::ClearAndBind(_commandBuffer, mask.Target(), _settings.EnableDepthTesting,
                                     cleared.Rects(), _cameraData.cameraTargetDescriptor);
    for (const RenderBehaviour* behaviour : behaviours) {
        if (behaviour->DrawObject()) {
            // All behaviours share the material and differ only in these global values, so they
            // must be recorded just before the behaviour's own draw.
            behaviour->SetProperties(_commandBuffer);
            _commandBuffer.DrawRenderer(*behaviour->GetRenderer(), material, 0, 0);
        }
    }
    _commandBuffer.EndSample(sample);
}

void TimeOfDayRenderer::BlurLights() {
    // Blurring an empty light mask leaves it empty.
    if (_resources.LightRects.IsEmpty()) {
        // BlurredLightRects is empty as well then, so the blend has no light rectangles to go
        // over.
        return;
    }
    _commandBuffer.BeginSample("Time Of Day - Blur");
    _commandBuffer.SetGlobalFloatArray(TimeOfDayResources::GaussSamplesId,
                                       _resources.GetGaussSamples(_settings.BlurWidth));
    _commandBuffer.SetGlobalFloat(TimeOfDayResources::WidthId,
                                  static_cast<float>(_settings.BlurWidth));
    // The blend uses the same property for the strength of the whole effect and sets it again, so
    // this value must not be relied on after the blur.
    _commandBuffer.SetGlobalFloat(TimeOfDayResources::IntensityId, _settings.BlurIntensity);
    // The second pass reads the first one's result a reach above and below each pixel it draws;
    // the lights end up that reach wider.
    const float reach = BlurReach();
    _commandBuffer.SetGlobalTexture(TimeOfDayResources::MainTex.name,
                                    TimeOfDayResources::LightMask.Target());
    for (const ScreenRect& light : _resources.LightRects.Rects()) {
        // Sideways this is as wide as the second pass draws. Up and down it is taller by another
        // reach and a margin: at a reach of 8 the second pass draws 9 beyond the light and reads
        // up to 17, and 18 are written here.
        Scissor(light.Expanded(reach + 1.0f, 2.0f * reach + 2.0f));
        _commandBuffer.Blit(TimeOfDayResources::LightMask.Target(),
                            TimeOfDayResources::TempTex.Target(), &_resources.BlurMaterial(), 0);
    }
    _commandBuffer.SetGlobalTexture(TimeOfDayResources::MainTex.name,
                                    TimeOfDayResources::TempTex.Target());
    for (const ScreenRect& light : _resources.BlurredLightRects.Rects()) {
        Scissor(light);
        // Writes back into LightMask, where the blend looks for the lights. This loop reads only
        // TempTex, so the rectangles already written do not affect the later ones.
        _commandBuffer.Blit(TimeOfDayResources::TempTex.Target(),
                            TimeOfDayResources::LightMask.Target(), &_resources.BlurMaterial(),
                            _settings.UseSoftBlur ? 1 : 2);
    }
    // The scissor stays set in the command buffer and would cut off whatever is drawn next.
    _commandBuffer.DisableScissorRect();
    _commandBuffer.EndSample("Time Of Day - Blur");
}

void TimeOfDayRenderer::BlendLightWithShadows() {
    // Each mask blends straight into the camera image, over its own rectangles cut apart so
    // that no pixel is blended twice; shadows first, so the light brightens the shaded image.
    const int width = _cameraData.cameraTargetDescriptor.width;
    const int height = _cameraData.cameraTargetDescriptor.height;
    _resources.ShadowRects.ToDisjointPixelRects(width, height, _resources.ShadePixels);
    // Uses the grown rectangles, since the blurred lights reach past their objects; the plain ones
    // would cut off the soft edge.
    _resources.BlurredLightRects.ToDisjointPixelRects(width, height, _resources.LightPixels);
    if (_resources.ShadePixels.empty() && _resources.LightPixels.empty()) {
        return;
    }
    _commandBuffer.SetGlobalTexture(TimeOfDayResources::ShadowMask.name,
                                    TimeOfDayResources::ShadowMask.Target());
    _commandBuffer.SetGlobalTexture(TimeOfDayResources::LightMask.name,
                                    TimeOfDayResources::LightMask.Target());
    // Replaces the blur intensity that BlurLights left in this property.
    _commandBuffer.SetGlobalFloat(TimeOfDayResources::IntensityId, _settings.Intensity);
    for (const PixelRect& rect : _resources.ShadePixels) {
        _commandBuffer.EnableScissorRect(rect);
        _commandBuffer.Blit(TimeOfDayResources::ShadowMask.Target(), _cameraRenderTarget,
                            &_resources.BlendMaterial(), TimeOfDayResources::ShadePass);
    }
    for (const PixelRect& rect : _resources.LightPixels) {
        _commandBuffer.EnableScissorRect(rect);
        _commandBuffer.Blit(TimeOfDayResources::LightMask.Target(), _cameraRenderTarget,
                            &_resources.BlendMaterial(), TimeOfDayResources::LightPass);
    }
    _commandBuffer.DisableScissorRect();
}

// The masks have the camera target's size, so its descriptor fits every rectangle used here.
void TimeOfDayRenderer::Scissor(const ScreenRect& rect) {
    ScreenPassCommands::Scissor(_commandBuffer, rect, _cameraData.cameraTargetDescriptor);
}

}  // namespace framework::render
