/*
 * Runs the time of day feature in a small scene and checks the commands it records. Patches
 * carrying a ShadowBehaviour or LightingBehaviour are drawn into two masks, the light mask is
 * blurred through a temporary texture, and both masks are blended over the camera. The tests read
 * this back as text lines, per-prefix extracts and scissor rectangles. They also cover when the
 * pass is skipped, how settings change it and that its textures are released after an exception.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "FeatureTestScene.h"
#include "framework/render/LightingBehaviour.h"
#include "framework/render/ShadowBehaviour.h"
#include "framework/render/TimeOfDayFeature.h"
#include "framework/render/TimeOfDayRenderer.h"

namespace framework::render {
namespace {

using Lines = std::vector<std::string>;

struct TimeOfDayFixture : FeatureFixture {
    // Initialised after the FeatureFixture base, whose AddFeature it calls, so the feature is in
    // place before a test body adds patches.
    TimeOfDayFeature& feature = AddFeature<TimeOfDayFeature>();

    // A flat quad on the ground without materials of its own, as shadows and lights are.
    engine::core::GameObject& AddPatch(const std::string& name, const engine::math::Vector3& at) {
        engine::core::GameObject& object = runtime.CreateGameObject(name);
        object.GetTransform().SetPosition(at);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMesh(box);
        return object;
    }
};

// Pins the full command sequence for one shadow and one light. The order carries meaning: the
// masks must be filled before the blur reads the light mask, and the blur must end before the
// blend samples it.
TEST_F(TimeOfDayFixture, ShadowsAndLightsAreMaskedBlurredAndBlendedInOrder) {
    EXPECT_EQ(feature.GetRenderPassEvent(), RenderPassEvent::AfterRenderingTransparents);
    // Side by side, so that the blend covers both at once.
    AddPatch("Shadow", {-0.5f, 0, 6}).AddComponent<ShadowBehaviour>();
    AddPatch("Light", {0.5f, 0, 6}).AddComponent<LightingBehaviour>();
    runtime.Frame();

    // The pass has a buffer of its own after the three of the camera; when the pass is skipped,
    // that fourth entry is absent.
    EXPECT_EQ(backend.FrameBuffers(), (Lines{"Camera", "Camera", "Camera", "Time Of Day"}));
    // The light mask goes to _TempTex and back, so the blurred result ends in the texture it
    // started from, while the shadow mask is not blurred. _Intensity is set twice, 2.25 for the
    // blur and 1 for the blend, so the second value has to come after the last blur blit. The
    // clears run under a scissor, which is lifted before the meshes are drawn.
    const Lines expected = {
        "get _ShadowMask RG16 320x200 bilinear",
        "get _LightMask ARGB32 320x200 bilinear",
        "get _TempTex ARGB32 320x200 bilinear",
        "begin Time Of Day - Shadows",
        "target _ShadowMask dontcare/store",
        "scissor",
        "clear color (0,0,0,0)",
        "scissor off",
        "global _MainTex=no texture",
        "global _ShadowStrength=1",
        "global _ShadowPower=1.5",
        "mesh Box sub 0 Time Of Day - Shadow pass 0",
        "end Time Of Day - Shadows",
        "begin Time Of Day - Lighting",
        "target _LightMask dontcare/store",
        "scissor",
        "clear color (0,0,0,0)",
        "scissor off",
        "global _MainTex=no texture",
        "global _MainColor=(1,1,1,1)",
        "mesh Box sub 0 Time Of Day - Lighting pass 0",
        "end Time Of Day - Lighting",
        "begin Time Of Day - Blur",
        "array _GaussSamples[32]",
        "global _Width=8",
        "global _Intensity=2.25",
        "global _MainTex=_LightMask",
        "scissor",
        "blit _LightMask>_TempTex Time Of Day - Blur pass 0",
        "global _MainTex=_TempTex",
        "scissor",
        "blit _TempTex>_LightMask Time Of Day - Blur pass 1",
        "scissor off",
        "end Time Of Day - Blur",
        "global _ShadowMask=_ShadowMask",
        "global _LightMask=_LightMask",
        "global _Intensity=1",
        "scissor",
        "blit _ShadowMask>camera Time Of Day - Blend pass 0",
        "scissor",
        "blit _LightMask>camera Time Of Day - Blend pass 1",
        "scissor off",
        "release _ShadowMask",
        "release _LightMask",
        "release _TempTex",
    };
    EXPECT_EQ(Trace(), expected);
}

// The cut-off is inclusive on the drawing side: 0.0009 skips the pass, 0.001 still draws.
TEST_F(TimeOfDayFixture, BelowTheIntensityCutOffNothingIsDrawnOrAllocated) {
    AddPatch("Shadow", {0, 0, 6}).AddComponent<ShadowBehaviour>();
    feature.SetIntensity(0.0009f);
    runtime.Frame();
    EXPECT_TRUE(Trace().empty());
    EXPECT_EQ(backend.FrameBuffers(), (Lines{"Camera", "Camera", "Camera"}));
    feature.SetIntensity(0.001f);
    runtime.Frame();
    // A single line, since with no light there is no blur to set its own _Intensity first; what
    // remains is the value for the blend.
    EXPECT_EQ(TraceOf("global _Intensity"), (Lines{"global _Intensity=0.001"}));
    EXPECT_EQ(feature.Intensity(), 0.001f);
}

TEST_F(TimeOfDayFixture, LightsRegisterOnceWhileEnabledAndHiddenOnesAreSkipped) {
    auto& lamp = AddPatch("Lamp", {0, 0, 6});
    auto& light = lamp.AddComponent<LightingBehaviour>();
    // The light is already registered by being enabled, so this second registration must not add
    // another entry.
    TimeOfDayFeature::Register(light);
    light.SetEnabled(false);
    light.SetEnabled(true);
    // Comparing the whole list catches a duplicate as well as a missing light.
    EXPECT_EQ(feature.LightingRenderers(), (std::vector<LightingBehaviour*>{&light}));
    EXPECT_TRUE(feature.ShadowsRenderers().empty());
    light.SetEnabled(false);
    EXPECT_TRUE(feature.LightingRenderers().empty());
    light.SetEnabled(true);

    // A light whose renderer is disabled, out of view or inactive draws nothing; with nothing
    // at all to draw the pass takes nothing.
    auto& shade = AddPatch("Shade", {0, 0, 6});
    shade.AddComponent<ShadowBehaviour>();
    AddPatch("Behind", {0, 0, -6}).AddComponent<ShadowBehaviour>();
    // Each of the three patches is left out for a different reason: Shade is inactive, Behind lies
    // behind the camera and Lamp has its renderer switched off.
    shade.SetActive(false);
    lamp.GetComponent<MeshRenderer>()->SetEnabled(false);
    runtime.Frame();
    EXPECT_TRUE(Trace().empty());
    // Only the renderer is switched back on. The light stayed enabled all along, so visibility is
    // judged per frame and not at registration.
    lamp.GetComponent<MeshRenderer>()->SetEnabled(true);
    runtime.Frame();
    EXPECT_EQ(TraceOf("mesh"), (Lines{"mesh Box sub 0 Time Of Day - Lighting pass 0"}));
    // No shadow drawn: only the light blends, over the blurred light.
    EXPECT_EQ(TraceOf("blit _LightMask>camera"),
              (Lines{"blit _LightMask>camera Time Of Day - Blend pass 1"}));
    const std::vector<PixelRect> rects = Scissors();
    // Two blur passes and one blend. The blend reuses the rectangle of the second blur pass, the
    // area where the blurred light was written.
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[2], rects[1]);
}

TEST_F(TimeOfDayFixture, SettingsChooseTheBlurAndTheDepthTest) {
    AddPatch("Light", {0, 0, 6}).AddComponent<LightingBehaviour>();
    TimeOfDaySettings& settings = feature.Settings();
    // Without the soft blur the second step uses pass 2 in place of pass 1.
    settings.UseSoftBlur = false;
    // Wider than the 32 entries of the sample array, so it is expected to act as 32.
    settings.BlurWidth = 40;
    // Adds the depth buffer to both mask targets. It is loaded, as the test needs the scene's
    // depth, but not stored.
    settings.EnableDepthTesting = true;
    runtime.Frame();
    EXPECT_EQ(TraceOf("blit _TempTex")[0], "blit _TempTex>_LightMask Time Of Day - Blur pass 2");
    EXPECT_EQ(TraceOf("target"), (Lines{"target _ShadowMask dontcare/store depth load/dontcare",
                                        "target _LightMask dontcare/store depth load/dontcare"}));
    GaussianKernel kernel;
    const auto& widest = kernel.GetGaussSamples(32);
    // A width of 40 must give the very samples the kernel makes for 32.
    EXPECT_EQ(ArrayOf("_GaussSamples"), std::vector<float>(widest.begin(), widest.end()));
    // The first pass covers more than the second, which reads it a reach above and below.
    const std::vector<PixelRect> rects = Scissors();
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_GT(rects[0].height, rects[1].height);
}

// West and East are far enough apart to keep separate rectangles, so the area between them is
// neither blurred nor blended. Shade lies almost on top of East but goes into the other mask, so
// it gets a blend of its own.
TEST_F(TimeOfDayFixture, LightsApartAreBlurredAndBlendedEachAlone) {
    AddPatch("West", {-4, -2, 6}).AddComponent<LightingBehaviour>();
    AddPatch("East", {4, 2, 6}).AddComponent<LightingBehaviour>();
    AddPatch("Shade", {4.2f, 2, 6}).AddComponent<ShadowBehaviour>();
    runtime.Frame();
    // Both passes of the blur for each light, the first before any second; then the shadow
    // blends over its own rectangle and each light over its blurred one.
    EXPECT_EQ(TraceOf("blit"), (Lines{"blit _LightMask>_TempTex Time Of Day - Blur pass 0",
                                      "blit _LightMask>_TempTex Time Of Day - Blur pass 0",
                                      "blit _TempTex>_LightMask Time Of Day - Blur pass 1",
                                      "blit _TempTex>_LightMask Time Of Day - Blur pass 1",
                                      "blit _ShadowMask>camera Time Of Day - Blend pass 0",
                                      "blit _LightMask>camera Time Of Day - Blend pass 1",
                                      "blit _LightMask>camera Time Of Day - Blend pass 1"}));
    const std::vector<PixelRect> rects = Scissors();
    // One rectangle per blit, in the order of the list above: 0 and 1 first blur pass, 2 and 3
    // second, 4 the shadow's blend, 5 and 6 the lights' blends.
    ASSERT_EQ(rects.size(), 7u);
    // Even after widening for the blur, West ends before East begins.
    EXPECT_LT(rects[0].x + rects[0].width, rects[1].x);
    EXPECT_EQ(rects[5], rects[2]);
    EXPECT_EQ(rects[6], rects[3]);
}

TEST_F(TimeOfDayFixture, ARendererThatFailsStillReleasesItsTargets) {
    // Declared outside the try block so that it outlives the renderer and still holds the commands
    // recorded while the renderer was destroyed.
    CommandBuffer buffer("Time Of Day");
    const CameraData cameraData{&camera, {320, 200, RenderTextureFormat::ARGB32}, {}, 0.0f};
    try {
        // The destructor does the releasing: unwinding destroys the renderer before the handler is
        // entered, so the releases are in the buffer by the time it is read.
        TimeOfDayRenderer renderer(buffer, feature.Resources(), feature.Settings(), cameraData);
        renderer.RenderShadows(feature.ShadowsRenderers());
        throw std::runtime_error("a step failed");
    } catch (const std::runtime_error&) {
    }
    Lines trace;
    for (const RenderCommand& command : buffer.Commands()) {
        trace.push_back(Describe(command));
    }
    // Guards the iterator arithmetic below, which needs at least three lines.
    ASSERT_GE(trace.size(), 3u);
    EXPECT_EQ(Lines(trace.end() - 3, trace.end()),
              (Lines{"release _ShadowMask", "release _LightMask", "release _TempTex"}));
}

}  // namespace
}  // namespace framework::render
