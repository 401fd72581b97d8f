#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTextureDescriptor.h"
#include "framework/render/GaussianKernel.h"
#include "framework/render/ScreenRectList.h"
#include "framework/render/ShaderTextureId.h"

namespace engine::render {
class ShaderLibrary;
}

namespace framework::render {

// What the time-of-day feature draws with: its four materials, the names of the textures and
// properties its shaders read, the cached kernels, and the making and release of its three
// temporary targets.
class TimeOfDayResources {
public:
    static constexpr std::string_view ShadowShaderName = "Hidden/Shadows.URP";
    static constexpr std::string_view LightingShaderName = "Hidden/Lighting.URP";
    static constexpr std::string_view BlendShaderName = "Hidden/LightAndShadowBlend.URP";
    static constexpr std::string_view BlurShaderName = "Hidden/Blur.URP";

    static constexpr ShaderTextureId MainTex{"_MainTex"};
    // The blend material's passes.
    static constexpr int ShadePass = 0;
    static constexpr int LightPass = 1;
    static constexpr ShaderTextureId ShadowMask{"_ShadowMask"};
    static constexpr ShaderTextureId LightMask{"_LightMask"};
    static constexpr ShaderTextureId TempTex{"_TempTex"};

    static constexpr std::string_view GaussSamplesId = "_GaussSamples";
    static constexpr std::string_view WidthId = "_Width";
    static constexpr std::string_view IntensityId = "_Intensity";
    static constexpr int MaxWidth = GaussianKernel::MaxWidth;

    // Finds the four shaders and makes their materials once; false when a shader is missing
    // (the library logs it), and the feature then draws nothing.
    bool Initialize(engine::render::ShaderLibrary& shaders);
    bool IsInitialized() const { return _blendMaterial != nullptr; }

    // The three targets of the camera target's size, bilinear, in the order "_ShadowMask" (RG16),
    // "_LightMask" and "_TempTex" (the blur's first pass, both ARGB32).
    void AllocateRTTextures(engine::render::CommandBuffer& commandBuffer,
                            const engine::render::RenderTextureDescriptor& camera);
    void CleanupRTTextures(engine::render::CommandBuffer& commandBuffer);
    const GaussianKernel::Samples& GetGaussSamples(int width) {
        return _gaussSamples.GetGaussSamples(width);
    }

    const engine::render::Material& ShadowMaterial() const { return *_shadowMaterial; }
    const engine::render::Material& LightingMaterial() const { return *_lightingMaterial; }
    const engine::render::Material& BlendMaterial() const { return *_blendMaterial; }
    const engine::render::Material& BlurMaterial() const { return *_blurMaterial; }

    // Where the masks are drawn, cleared and read, reused every frame.
    ScreenRectList ShadowRects;
    ScreenRectList LightRects;
    ScreenRectList BlurredLightRects;
    ScreenRectList LightClearRects;
    // Where each mask is blended, cut apart.
    std::vector<engine::render::PixelRect> ShadePixels;
    std::vector<engine::render::PixelRect> LightPixels;

private:
    std::shared_ptr<engine::render::Material> _shadowMaterial;
    std::shared_ptr<engine::render::Material> _lightingMaterial;
    std::shared_ptr<engine::render::Material> _blendMaterial;
    std::shared_ptr<engine::render::Material> _blurMaterial;
    GaussianKernel _gaussSamples;
};

}  // namespace framework::render
