/*
 * Creates the outline materials once and translates a layer's settings into shader properties.
 * Initialize has to succeed before the materials or the triangle are used.
 */
#include "framework/render/OutlineResources.h"

#include "engine/render/ShaderLibrary.h"
#include "framework/render/ScreenPassCommands.h"

namespace framework::render {

bool OutlineResources::Initialize(engine::render::ShaderLibrary& shaders) {
    if (IsInitialized()) {
        return true;
    }
    RenderShader = shaders.Find(RenderShaderName);
    OutlineShader = shaders.Find(OutlineShaderName);
    // Both shaders are checked before any material is made, so a failed call leaves IsInitialized
    // false and a later call looks them up again.
    if (!RenderShader || !OutlineShader) {
        return false;
    }
    RenderMaterial = std::make_shared<engine::render::Material>(RenderShader, "Outline - RenderColor");
    OutlineMaterial = std::make_shared<engine::render::Material>(OutlineShader, "Outline - Main");
    FullScreenTriangleMesh = ScreenPassCommands::FullScreenTriangle();
    return true;
}

// Returns the same block each time, so the reference shows the latest settings passed in. Every
// property is written on each call, which keeps one layer's values from leaking into the next.
const engine::render::MaterialPropertyBlock& OutlineResources::GetProperties(
    const OutlineSettings& settings) {
    _props.SetFloat(WidthId, static_cast<float>(settings.OutlineWidth));
    _props.SetColor(ColorId, settings.OutlineColor);
    _props.SetColor(InnerColorId, settings.InnerColor);
    _props.SetFloat(InnerWidthId, static_cast<float>(settings.InnerWidth));
    // A disabled fill is sent as transparent black.
    _props.SetColor(FillColorId, settings.DrawFillColor ? settings.FillColor
                                                        : engine::math::Color(0.0f, 0.0f, 0.0f, 0.0f));
    const bool blurred = HasFlag(settings.OutlineRenderMode, OutlineRenderFlags::Blurred);
    // Without the Blurred flag both of the layer's intensities are ignored.
    _props.SetFloat(IntensityId, blurred ? settings.OutlineIntensity : SolidIntensity);
    _props.SetFloat(InnerIntensityId, blurred ? settings.InnerIntensity : SolidIntensity);
    return _props;
}

}  // namespace framework::render
