#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "framework/render/GaussianKernel.h"
#include "framework/render/ScreenRectList.h"
#include "framework/render/OutlineSettings.h"
#include "framework/render/ShaderTextureId.h"

namespace engine::render {
class ShaderLibrary;
}

namespace framework::render {

// What the outline feature draws with: its two shaders and their materials, the full-screen
// triangle, the names of the shaders' passes, textures and properties, the cached kernels and
// one property block reused for every outline.
class OutlineResources {
public:
    static constexpr std::string_view RenderShaderName = "Hidden/OutlineColor.URP";
    static constexpr std::string_view OutlineShaderName = "Hidden/Outline.URP";

    static constexpr int RenderShaderDefaultPassId = 0;
    static constexpr int RenderShaderAlphaTestPassId = 1;
    static constexpr int RenderShaderDotClampPassId = 2;
    static constexpr int OutlineShaderHPassId = 0;
    static constexpr int OutlineShaderVPassId = 1;
    static constexpr int OutlineShaderInnerHPassId = 2;
    static constexpr int OutlineShaderInnerVPassId = 3;
    static constexpr int OutlineShaderHLocalPassId = 4;
    static constexpr int OutlineShaderVLocalPassId = 5;

    static constexpr int MaxWidth = GaussianKernel::MaxWidth;
    // An intensity that turns the blurred mask into a hard edge.
    static constexpr float SolidIntensity = 100.0f;

    static constexpr ShaderTextureId MainTex{"_MainTex"};
    static constexpr ShaderTextureId MaskTex{"_MaskTex"};
    static constexpr ShaderTextureId MaskDefaultScaleTex{"_MaskDefaultScaleTex"};
    static constexpr ShaderTextureId TempTex{"_TempTex"};

    static constexpr std::string_view ColorId = "_Color";
    static constexpr std::string_view WidthId = "_Width";
    static constexpr std::string_view IntensityId = "_Intensity";
    static constexpr std::string_view FillColorId = "_FillColor";
    static constexpr std::string_view InnerColorId = "_InnerColor";
    static constexpr std::string_view InnerIntensityId = "_InnerIntensity";
    static constexpr std::string_view InnerWidthId = "_InnerWidth";
    static constexpr std::string_view SizeOnScreenId = "_SizeOnScreen";
    static constexpr std::string_view RenderingSpaceThresholdId = "_RenderingSpaceThreshold";
    static constexpr std::string_view OffsetOriginId = "_OffsetOrigin";
    static constexpr std::string_view OffsetId = "_Offset";
    static constexpr std::string_view DotThresholdId = "_DotThreshold";
    static constexpr std::string_view DotSharpnessId = "_DotSharpness";
    static constexpr std::string_view DotClampDirectionId = "_DotClampDirection";
    static constexpr std::string_view AlphaCutoffId = "_Cutoff";
    static constexpr std::string_view GaussSamplesId = "_GaussSamples";
    static constexpr std::string_view InnerGaussSamplesId = "_InnerGaussSamples";

    // Finds both shaders and makes the materials and the triangle once; false when a shader is
    // missing (the library logs it), and the feature then draws nothing.
    bool Initialize(engine::render::ShaderLibrary& shaders);
    bool IsInitialized() const { return RenderMaterial && OutlineMaterial; }

    // The property block filled for a layer's settings.
    const engine::render::MaterialPropertyBlock& GetProperties(const OutlineSettings& settings);
    const GaussianKernel::Samples& GetGaussSamples(int width) {
        return _gaussSamples.GetGaussSamples(width);
    }

    std::shared_ptr<const engine::render::Shader> RenderShader;
    std::shared_ptr<engine::render::Material> RenderMaterial;
    std::shared_ptr<const engine::render::Shader> OutlineShader;
    std::shared_ptr<engine::render::Material> OutlineMaterial;
    std::shared_ptr<engine::render::Mesh> FullScreenTriangleMesh;
    // Where a render object's silhouettes were drawn and where a pass goes, reused every frame.
    ScreenRectList DrawnRects;
    ScreenRectList PassRects;

private:
    engine::render::MaterialPropertyBlock _props;
    GaussianKernel _gaussSamples;
};

}  // namespace framework::render
