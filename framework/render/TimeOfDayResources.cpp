/*
 * Makes the materials and the temporary targets that the time-of-day drawing uses. The materials
 * are made once and kept, while the targets are requested and released through the command buffer
 * for each frame that draws, by the renderer's constructor and its Dispose.
 */
#include "framework/render/TimeOfDayResources.h"

#include "engine/render/ShaderLibrary.h"
#include "framework/render/ScreenPassCommands.h"

namespace framework::render {

using namespace engine::render;

bool TimeOfDayResources::Initialize(ShaderLibrary& shaders) {
    if (IsInitialized()) {
        return true;
    }
    auto shadow = shaders.Find(ShadowShaderName);
    auto lighting = shaders.Find(LightingShaderName);
    auto blend = shaders.Find(BlendShaderName);
    auto blur = shaders.Find(BlurShaderName);
    // Nothing is stored until all four shaders are found, so a failed call leaves no partial set
    // and a later call can try again.
    if (!shadow || !lighting || !blend || !blur) {
        return false;
    }
    _shadowMaterial = std::make_shared<Material>(std::move(shadow), "Time Of Day - Shadow");
    _lightingMaterial = std::make_shared<Material>(std::move(lighting), "Time Of Day - Lighting");
    _blurMaterial = std::make_shared<Material>(std::move(blur), "Time Of Day - Blur");
    // Made last because IsInitialized checks only this material: once it is set, the other three
    // exist too.
    _blendMaterial = std::make_shared<Material>(std::move(blend), "Time Of Day - Blend");
    return true;
}

void TimeOfDayResources::AllocateRTTextures(CommandBuffer& commandBuffer,
                                            const RenderTextureDescriptor& camera) {
    // A shadow is one channel; the lights have colour.
    commandBuffer.GetTemporaryRT(ShadowMask.id,
                                 ScreenPassCommands::MaskDescriptor(camera, RenderTextureFormat::RG16),
                                 FilterMode::Bilinear);
    const RenderTextureDescriptor colour =
        ScreenPassCommands::MaskDescriptor(camera, RenderTextureFormat::ARGB32);
    for (const ShaderTextureId& texture : {LightMask, TempTex}) {
        commandBuffer.GetTemporaryRT(texture.id, colour, FilterMode::Bilinear);
    }
}

void TimeOfDayResources::CleanupRTTextures(CommandBuffer& commandBuffer) {
    // Must name the same targets as AllocateRTTextures; one added there needs its release here.
    for (const ShaderTextureId& texture : {ShadowMask, LightMask, TempTex}) {
        commandBuffer.ReleaseTemporaryRT(texture.id);
    }
}

}  // namespace framework::render
