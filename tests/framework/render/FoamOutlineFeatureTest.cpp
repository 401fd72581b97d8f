/*
 * Checks the commands the foam outline feature records for a frame, read back as text, rather than
 * the image they make. The fixture adds the feature to a test scene; each test gives a box a
 * FoamOutlineBehaviour, changes the settings of the Default layer and runs one frame. It then
 * compares trace lines, property block values and the blur kernel with what those settings call
 * for. Settings have to be in place before the frame runs, since the trace shows what that frame
 * recorded.
 */
#include <gtest/gtest.h>

#include "FeatureTestScene.h"
#include "framework/render/FoamOutlineBehaviour.h"
#include "framework/render/ZorvFoamOutlineFeature.h"

namespace framework::render {
namespace {

using engine::math::Vector4;
using Lines = std::vector<std::string>;

struct FoamFixture : FeatureFixture {
    ZorvFoamOutlineFeature& feature = AddFeature<ZorvFoamOutlineFeature>();

    // Hands out a reference into the feature's own layer, so a change made here reaches the next
    // frame. A layer called Default has to exist, as the lookup result is used directly.
    FoamOutlineSettings& Settings() {
        return FoamOutlineLayer::FindLayer(feature.Layers(), "Default")->Settings;
    }
};

TEST_F(FoamFixture, AFoamRimDrawsTheUnscaledMaskFirstAndBlursInTwoChannels) {
    EXPECT_EQ(feature.GetName(), "SSFO");
    AddBox("Rock", {0, 0, 6}).AddComponent<FoamOutlineBehaviour>();
    Settings().Offset = 0.25f;
    Settings().OffsetOrigin = FoamOffsetOrigin::Center;
    runtime.Frame();

    EXPECT_EQ(backend.FrameBuffers(), (Lines{"Camera", "Camera", "Foam Outline", "Camera"}));
    // This value depends on where the box lands on screen, so it is taken from the trace. The
    // comparison below then checks that both mask draws set it, at the right place and alike.
    const std::string size = TraceOf("global _SizeOnScreen=")[0];
    const std::string silhouette = "mesh Box sub 0 Outline - RenderColor pass 0";
    // The first mask is drawn with offset 0 whatever the layer says, the second with the layer's
    // 0.25. Both have to be complete before the blur, which reads one as _MainTex while the other
    // is bound as a global.
    const Lines expected = {
        "get _FoamMaskTex RG16 320x200 bilinear",
        "get _FoamTempTex RG16 320x200 bilinear",
        "get _FoamMaskDefaultScaleTex RG16 320x200 bilinear",
        "begin Default",
        "target _FoamMaskDefaultScaleTex dontcare/store depth load/dontcare",
        "scissor",
        "clear color (0,0,0,0)",
        "scissor off",
        "global _Offset=0",
        "global _OffsetOrigin=1",
        size,
        "global _RenderingSpaceThreshold=0",
        silhouette,
        "target _FoamMaskTex dontcare/store depth load/dontcare",
        "scissor",
        "clear color (0,0,0,0)",
        "scissor off",
        "global _Offset=0.25",
        "global _OffsetOrigin=1",
        size,
        "global _RenderingSpaceThreshold=0",
        silhouette,
        "array _GaussSamples[32]",
        "global _FoamMaskDefaultScaleTex=_FoamMaskDefaultScaleTex",
        "target _FoamTempTex dontcare/store",
        "scissor",
        "global _MainTex=_FoamMaskTex",
        "procedural Outline - Main pass 0 x3",
        "target camera load/store",
        "scissor",
        "global _MainTex=_FoamTempTex",
        "procedural Outline - Main pass 1 x3",
        "scissor off",
        "end Default",
        "release _FoamMaskTex",
        "release _FoamTempTex",
        "release _FoamMaskDefaultScaleTex",
    };
    const Lines trace = Trace();
    ASSERT_GE(trace.size(), expected.size());
    // Just the start of the trace is compared, as other draws may follow; the length check above
    // keeps this slice inside it.
    EXPECT_EQ(Lines(trace.begin(), trace.begin() + static_cast<long>(expected.size())), expected);

    auto block = BlockOf(0);
    EXPECT_EQ(std::get<float>(block["_Width"]), 10.0f);
    EXPECT_EQ(std::get<Vector4>(block["_Color"]), Vector4(1, 0, 0, 1));
    EXPECT_EQ(std::get<float>(block["_FoamSpeed"]), 150.0f);
    EXPECT_EQ(std::get<float>(block["_LineWidth"]), 15.0f);
    EXPECT_EQ(std::get<float>(block["_Intensity"]), 2.0f);
}

TEST_F(FoamFixture, FillCenterHardEdgesLocalSpaceAndWideRims) {
    AddBox("Rock", {0, 0, 6}).AddComponent<FoamOutlineBehaviour>();
    FoamOutlineSettings& settings = Settings();
    settings.FillCenter = true;
    // None drops depth testing together with the blur, which is why the targets below are bound
    // without a depth part.
    settings.FoamOutlineRenderMode = FoamOutlineRenderFlags::None;
    settings.RenderingSpace = FoamOutlineRenderingSpace::LocalSpace;
    settings.FoamDistance = 40;
    runtime.Frame();
    // The unscaled mask is cleared but left empty; only the offset one is drawn.
    EXPECT_EQ(TraceOf("target _Foam"), (Lines{"target _FoamMaskDefaultScaleTex dontcare/store",
                                               "target _FoamMaskTex dontcare/store",
                                               "target _FoamTempTex dontcare/store"}));
    EXPECT_EQ(TraceOf("mesh").size(), 1u);
    EXPECT_EQ(TraceOf("procedural"), (Lines{"procedural Outline - Main pass 2 x3",
                                            "procedural Outline - Main pass 3 x3"}));
    // Without blur the intensity of 2 seen in the test above gives way to 100, which makes the
    // edge hard.
    EXPECT_EQ(std::get<float>(BlockOf(0)["_Intensity"]), 100.0f);
    GaussianKernel kernel;
    // A distance of 40 is past the widest kernel, so the samples have to be those for 32.
    const auto& widest = kernel.GetGaussSamples(32);
    EXPECT_EQ(ArrayOf("_GaussSamples"), std::vector<float>(widest.begin(), widest.end()));
}

TEST_F(FoamFixture, AlphaTestedMaterialsTakeTheirCutoffAndTexture) {
    // A copy, so that the cut-off doesn't end up on the material other objects share.
    auto water = std::make_shared<Material>(*lit);
    water->SetFloat("_Cutoff", 0.5f);
    auto& rock = AddBox("Rock", {0, 0, 6}, water);
    rock.AddComponent<FoamOutlineBehaviour>();
    Settings().FoamOutlineRenderMode = FoamOutlineRenderFlags::EnableAlphaTesting;
    runtime.Frame();
    // One draw for each of the two masks, both with the alpha-tested pass.
    EXPECT_EQ(TraceOf("mesh"), (Lines{"mesh Box sub 0 Outline - RenderColor pass 1",
                                      "mesh Box sub 0 Outline - RenderColor pass 1"}));
    EXPECT_EQ(TraceOf("global _Cutoff")[0], "global _Cutoff=0.5");
    EXPECT_EQ(TraceOf("global _FoamMainTex")[0], "global _FoamMainTex=no texture");
}

}  // namespace
}  // namespace framework::render
