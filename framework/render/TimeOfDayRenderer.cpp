#include "framework/render/TimeOfDayRenderer.h"

#include "engine/render/Camera.h"
#include "framework/render/LightingBehaviour.h"
#include "framework/render/ScreenPassCommands.h"
#include "framework/render/ShadowBehaviour.h"

namespace framework::render {

using namespace engine::render;

TimeOfDayRenderer::TimeOfDayRenderer(CommandBuffer& commandBuffer, TimeOfDayResources& resources,
                                     const TimeOfDaySettings& settings,
                                     const CameraData& cameraData)
    : _commandBuffer(commandBuffer),
      _resources(resources),
      _settings(settings),
      _cameraData(cameraData) {
    _resources.AllocateRTTextures(_commandBuffer,
                                  ScreenPassCommands::MaskDescriptor(
                                      cameraData.cameraTargetDescriptor, RenderTextureFormat::ARGB32));
}

TimeOfDayRenderer::~TimeOfDayRenderer() {
    Dispose();
}

void TimeOfDayRenderer::Dispose() {
    if (!_disposed) {
        _disposed = true;
        _resources.CleanupRTTextures(_commandBuffer);
    }
}

void TimeOfDayRenderer::RenderShadows(std::span<ShadowBehaviour* const> shadows) {
    _shadowRect = RenderMask("Time Of Day - Shadows", TimeOfDayResources::ShadowMask,
                             _resources.ShadowMaterial(), shadows);
}

void TimeOfDayRenderer::RenderLighting(std::span<LightingBehaviour* const> lighting) {
    _lightRect = RenderMask("Time Of Day - Lighting", TimeOfDayResources::LightMask,
                            _resources.LightingMaterial(), lighting);
}

template <class Behaviours>
ScreenRect TimeOfDayRenderer::RenderMask(std::string_view sample, const ShaderTextureId& mask,
                                         const Material& material, const Behaviours& behaviours) {
    _commandBuffer.BeginSample(sample);
    ScreenPassCommands::ClearAndBind(_commandBuffer, mask.Target(), _settings.EnableDepthTesting);
    ScreenRect drawn;
    for (const RenderBehaviour* behaviour : behaviours) {
        if (!behaviour->DrawObject()) {
            continue;
        }
        behaviour->SetProperties(_commandBuffer);
        const Renderer& renderer = *behaviour->GetRenderer();
        _commandBuffer.DrawRenderer(renderer, material, 0, 0);
        drawn.Include(ScreenRect::Of(*_cameraData.camera, renderer.GetWorldBounds()));
    }
    _commandBuffer.EndSample(sample);
    return drawn;
}

void TimeOfDayRenderer::BlurLights() {
    // Blurring an empty light mask leaves it empty.
    if (_lightRect.IsEmpty()) {
        return;
    }
    _commandBuffer.BeginSample("Time Of Day - Blur");
    _commandBuffer.SetGlobalFloatArray(TimeOfDayResources::GaussSamplesId,
                                       _resources.GetGaussSamples(_settings.BlurWidth));
    _commandBuffer.SetGlobalFloat(TimeOfDayResources::WidthId,
                                  static_cast<float>(_settings.BlurWidth));
    _commandBuffer.SetGlobalFloat(TimeOfDayResources::IntensityId, _settings.BlurIntensity);
    // The second pass reads the first one's result a reach above and below each pixel it draws;
    // the lights end up that reach wider.
    const auto reach = static_cast<float>(GaussianKernel::ClampWidth(_settings.BlurWidth));
    _commandBuffer.SetGlobalTexture(TimeOfDayResources::MainTex.name,
                                    TimeOfDayResources::LightMask.Target());
    Scissor(_lightRect.Expanded(reach + 1.0f, 2.0f * reach + 2.0f));
    _commandBuffer.Blit(TimeOfDayResources::LightMask.Target(),
                        TimeOfDayResources::TempTex.Target(), &_resources.BlurMaterial(), 0);
    _lightRect = _lightRect.Expanded(reach + 1.0f, reach + 1.0f);
    _commandBuffer.SetGlobalTexture(TimeOfDayResources::MainTex.name,
                                    TimeOfDayResources::TempTex.Target());
    Scissor(_lightRect);
    _commandBuffer.Blit(TimeOfDayResources::TempTex.Target(),
                        TimeOfDayResources::LightMask.Target(), &_resources.BlurMaterial(),
                        _settings.UseSoftBlur ? 1 : 2);
    _commandBuffer.DisableScissorRect();
    _commandBuffer.EndSample("Time Of Day - Blur");
}

void TimeOfDayRenderer::BlendLightWithShadows() {
    ScreenRect changed = _shadowRect;
    changed.Include(_lightRect);
    if (changed.IsEmpty()) {
        return;
    }
    _commandBuffer.SetGlobalTexture(TimeOfDayResources::ShadowMask.name,
                                    TimeOfDayResources::ShadowMask.Target());
    _commandBuffer.SetGlobalTexture(TimeOfDayResources::LightMask.name,
                                    TimeOfDayResources::LightMask.Target());
    _commandBuffer.SetGlobalTexture(TimeOfDayResources::MainTex.name, _cameraRenderTarget);
    _commandBuffer.SetGlobalFloat(TimeOfDayResources::IntensityId, _settings.Intensity);
    Scissor(changed);
    _commandBuffer.Blit(_cameraRenderTarget, TimeOfDayResources::MainTex.Target(),
                        &_resources.BlendMaterial(), 0);
    _commandBuffer.Blit(TimeOfDayResources::MainTex.Target(), _cameraRenderTarget);
    _commandBuffer.DisableScissorRect();
}

void TimeOfDayRenderer::Scissor(const ScreenRect& rect) {
    _commandBuffer.EnableScissorRect(rect.ToPixelRect(_cameraData.cameraTargetDescriptor.width,
                                                      _cameraData.cameraTargetDescriptor.height));
}

}  // namespace framework::render
