/*
 * Prepares what the foam passes share: two materials made from shaders found by name, a
 * full-screen triangle and one property block. Initialize has to succeed before anything is drawn,
 * while GetProperties refills the block for each object's settings.
 */
#include "framework/render/FoamOutlineResources.h"

#include "engine/render/ShaderLibrary.h"
#include "framework/render/ScreenPassCommands.h"

namespace framework::render {

bool FoamOutlineResources::Initialize(engine::render::ShaderLibrary& shaders) {
    if (IsInitialized()) {
        return true;
    }
    RenderShader = shaders.Find(RenderShaderName);
    OutlineShader = shaders.Find(OutlineShaderName);
    // Both shaders are needed; if either is missing, no material or mesh is made.
    if (!RenderShader || !OutlineShader) {
        return false;
    }
    RenderMaterial = std::make_shared<engine::render::Material>(RenderShader, "Outline - RenderColor");
    OutlineMaterial = std::make_shared<engine::render::Material>(OutlineShader, "Outline - Main");
    FullScreenTriangleMesh = ScreenPassCommands::FullScreenTriangle();
    return true;
}

const engine::render::MaterialPropertyBlock& FoamOutlineResources::GetProperties(
    const FoamOutlineSettings& settings) {
    // The same block is returned each time, so its values hold only until the next call.
    _props.SetFloat(WidthId, static_cast<float>(settings.FoamDistance));
    _props.SetColor(ColorId, settings.FoamColor);
    _props.SetFloat(FoamSpeedId, settings.FoamSpeed);
    _props.SetFloat(LineWidthId, settings.LineWidth);
    const bool blurred = HasFlag(settings.FoamOutlineRenderMode, FoamOutlineRenderFlags::Blurred);
    // FoamThickness counts only with the Blurred flag; without it the intensity is the fixed
    // SolidIntensity.
    _props.SetFloat(IntensityId, blurred ? settings.FoamThickness : SolidIntensity);
    return _props;
}

}  // namespace framework::render
