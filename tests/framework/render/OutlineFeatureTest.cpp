/*
 * Pins down what the outline feature records for a frame: which masks, blurs and composites, in
 * what order, with which values and inside which rectangles. Objects enter a named layer through
 * OutlineBehaviour or the feature's static Add, and running a frame turns the enabled layers that
 * have something to show into commands. The tests read these back by line prefix, property block,
 * array or scissor rectangle. Several run more than one frame on the same scene and change
 * settings in between, so results have to be read again after each frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "FeatureTestScene.h"
#include "framework/render/OutlineBehaviour.h"
#include "framework/render/ZorvOutlineFeature.h"

namespace framework::render {
namespace {

using engine::math::Color;
using engine::math::Vector4;
using Lines = std::vector<std::string>;

struct OutlineFixture : FeatureFixture {
    ZorvOutlineFeature& feature = AddFeature<ZorvOutlineFeature>();

    OutlineLayer& Layer(const std::string& name) {
        OutlineLayer* layer = OutlineLayer::FindLayer(feature.Layers(), name);
        // Reports the missing name, which the line after it could not. An ASSERT macro can't be
        // used here, because it returns without a value and this method has to return a reference.
        EXPECT_NE(layer, nullptr) << name;
        return *layer;
    }
    // Without the SetLayerName call the object would be outlined by the layer called Default.
    // Naming a layer the feature doesn't have yet creates it.
    OutlineBehaviour& Outline(engine::core::GameObject& object, const std::string& layer) {
        auto& behaviour = object.AddComponent<OutlineBehaviour>();
        behaviour.SetLayerName(layer);
        return behaviour;
    }
};

TEST_F(OutlineFixture, AnOutlinedBoxRecordsMasksBlursAndCompositesInOrder) {
    EXPECT_EQ(feature.GetName(), "SSO");
    EXPECT_EQ(feature.GetRenderPassEvent(), RenderPassEvent::AfterRenderingSkybox);
    ASSERT_EQ(feature.Layers().size(), 1u);
    EXPECT_EQ(feature.Layers()[0].Name, "Default");
    AddBox("Box", {0, 0, 6}).AddComponent<OutlineBehaviour>();
    runtime.Frame();

    EXPECT_EQ(backend.FrameBuffers(), (Lines{"Camera", "Camera", "Outline", "Camera"}));
    const std::string silhouette = "mesh Box sub 0 Outline - RenderColor pass 0";
    // Both masks get the same silhouette and globals here, as the offset is 0. Passes 0 and 1
    // carry the outer outline from _MaskTex through _TempTex to the camera, then 2 and 3 do the
    // same for the inverted one. They share _TempTex, so the first pair has to finish before the
    // second starts. The prefix "global _SizeOnScreen=" is 21 characters long, so substr(21)
    // leaves just the value, which depends on the box's projection.
    const Lines expected = {
        "get _MaskTex RGB565 320x200 bilinear",
        "get _TempTex RGB565 320x200 bilinear",
        "get _MaskDefaultScaleTex RGB565 320x200 bilinear",
        "begin Default",
        "target _MaskTex dontcare/store depth load/dontcare",
        "scissor",
        "clear color (0,0,0,0)",
        "scissor off",
        "global _SizeOnScreen=" + TraceOf("global _SizeOnScreen=")[0].substr(21),
        "global _RenderingSpaceThreshold=0",
        "global _Offset=0",
        "global _OffsetOrigin=0",
        "global _DotThreshold=0.1",
        "global _DotSharpness=1",
        "global _DotClampDirection=(1,0,0,0)",
        silhouette,
        "target _MaskDefaultScaleTex dontcare/store depth load/dontcare",
        "scissor",
        "clear color (0,0,0,0)",
        "scissor off",
        "global _SizeOnScreen=" + TraceOf("global _SizeOnScreen=")[0].substr(21),
        "global _RenderingSpaceThreshold=0",
        "global _Offset=0",
        "global _OffsetOrigin=0",
        "global _DotThreshold=0.1",
        "global _DotSharpness=1",
        "global _DotClampDirection=(1,0,0,0)",
        silhouette,
        "array _GaussSamples[32]",
        "array _InnerGaussSamples[32]",
        "global _MaskDefaultScaleTex=_MaskDefaultScaleTex",
        "target _TempTex dontcare/store",
        "scissor",
        "global _MainTex=_MaskTex",
        "procedural Outline - Main pass 0 x3",
        "target camera load/store",
        "scissor",
        "global _MainTex=_TempTex",
        "procedural Outline - Main pass 1 x3",
        "target _TempTex dontcare/store",
        "scissor",
        "global _MainTex=_MaskTex",
        "procedural Outline - Main pass 2 x3",
        "target camera load/store",
        "scissor",
        "global _MainTex=_TempTex",
        "procedural Outline - Main pass 3 x3",
        "scissor off",
        "end Default",
        "release _MaskTex",
        "release _TempTex",
        "release _MaskDefaultScaleTex",
    };
    // The camera's opaque and transparent draws come after the pass's commands.
    const Lines trace = Trace();
    // Stops the test on a short trace, before the slice below could run past its end.
    ASSERT_GE(trace.size(), expected.size());
    EXPECT_EQ(Lines(trace.begin(), trace.begin() + static_cast<long>(expected.size())), expected);
}

TEST_F(OutlineFixture, ThePropertyBlockCarriesTheSettingsAndClearedBlurMakesHardEdges) {
    AddBox("Box", {0, 0, 6}).AddComponent<OutlineBehaviour>();
    runtime.Frame();
    // Nothing has touched the layer yet, so these are the values a new layer starts with.
    auto block = BlockOf(1);
    EXPECT_EQ(std::get<float>(block["_Width"]), 10.0f);
    EXPECT_EQ(std::get<Vector4>(block["_Color"]), Vector4(1, 0, 0, 1));
    EXPECT_EQ(std::get<Vector4>(block["_InnerColor"]), Vector4(0, 3, 3, 3));
    EXPECT_EQ(std::get<float>(block["_InnerWidth"]), 25.0f);
    EXPECT_EQ(std::get<Vector4>(block["_FillColor"]), Vector4(1, 1, 1, 1));
    EXPECT_EQ(std::get<float>(block["_Intensity"]), 2.0f);
    EXPECT_EQ(std::get<float>(block["_InnerIntensity"]), 1.0f);

    OutlineSettings& settings = Layer("Default").Settings;
    // Assigning this flag alone drops Blurred, and the intensities of 2 and 1 both become 100.
    settings.OutlineRenderMode = OutlineRenderFlags::EnableDepthTesting;
    settings.DrawFillColor = false;
    settings.DrawInvertedOutline = false;
    runtime.Frame();
    // The local block still holds the first frame's values, so it is fetched again.
    block = BlockOf(1);
    EXPECT_EQ(std::get<float>(block["_Intensity"]), 100.0f);
    EXPECT_EQ(std::get<float>(block["_InnerIntensity"]), 100.0f);
    // A fill that is switched off is still sent, as a zero colour, so no value from an earlier
    // frame can linger.
    EXPECT_EQ(std::get<Vector4>(block["_FillColor"]), Vector4(0, 0, 0, 0));
    // Two passes are left of the four, since the inverted outline has its own pair and its own
    // kernel.
    EXPECT_EQ(TraceOf("procedural").size(), 2u);
    EXPECT_TRUE(TraceOf("array _InnerGaussSamples").empty());

    // Without depth testing the masks are bound alone.
    settings.OutlineRenderMode = OutlineRenderFlags::Blurred;
    runtime.Frame();
    EXPECT_EQ(TraceOf("target _Mask"),
              (Lines{"target _MaskTex dontcare/store", "target _MaskDefaultScaleTex dontcare/store"}));
}

TEST_F(OutlineFixture, KernelsAreGaussiansCachedPerClampedWidth) {
    // The expected weights use half the width as the deviation: 3 / 2 = 1.5.
    const auto g = [](float x) { return GaussianKernel::Gauss(x, 1.5f); };
    // At x = 0 the exponential is 1, which leaves the factor in front of it: 1 / sqrt(2 pi), about
    // 0.3989.
    EXPECT_NEAR(GaussianKernel::Gauss(0, 1), 1.0f / std::sqrt(2.0f * std::numbers::pi_v<float>),
                1e-6f);
    GaussianKernel kernel;
    const GaussianKernel::Samples& three = kernel.GetGaussSamples(3);
    EXPECT_FLOAT_EQ(three[0], g(0));
    EXPECT_FLOAT_EQ(three[1], g(1));
    EXPECT_FLOAT_EQ(three[2], g(2));
    // A narrow kernel keeps the full array length, so the slots past its width have to be zero.
    for (size_t i = 3; i < three.size(); ++i) {
        EXPECT_EQ(three[i], 0.0f);
    }
    // Addresses are compared, not values, to prove that the second request returns the cached
    // array. Widths out of range share the entry of the nearest limit: 40 that of 32, and -2 that
    // of 1.
    EXPECT_EQ(&kernel.GetGaussSamples(3), &three);
    EXPECT_EQ(&kernel.GetGaussSamples(40), &kernel.GetGaussSamples(32));
    EXPECT_EQ(&kernel.GetGaussSamples(-2), &kernel.GetGaussSamples(1));
    // The widest kernel has no zero tail; its last slot is in use.
    EXPECT_NE(kernel.GetGaussSamples(32)[31], 0.0f);

    // A layer 40 wide blurs with the 32-sample kernel.
    AddBox("Box", {0, 0, 6}).AddComponent<OutlineBehaviour>();
    Layer("Default").Settings.OutlineWidth = 40;
    runtime.Frame();
    const auto& wide = kernel.GetGaussSamples(32);
    EXPECT_EQ(ArrayOf("_GaussSamples"), std::vector<float>(wide.begin(), wide.end()));
}

TEST_F(OutlineFixture, MergedLayersDrawOneSilhouetteAndUnmergedOnePerObject) {
    // Far apart diagonally, where joining their rectangles would cost more than a draw.
    auto& left = AddBox("Left", {-3, -2, 6});
    auto& right = AddBox("Right", {3, 2, 6});
    Outline(left, "A");
    Outline(right, "A");
    // An unknown name makes a layer with default settings at the end.
    ASSERT_EQ(feature.Layers().size(), 2u);
    EXPECT_EQ(feature.Layers()[1].Name, "A");
    EXPECT_TRUE(feature.Layers()[1].MergeLayerObjects);
    runtime.Frame();
    EXPECT_EQ(TraceOf("begin"), (Lines{"begin A"}));
    EXPECT_EQ(TraceOf("mesh").size(), 4u);  // both boxes, into both masks
    // Merged objects share one block of commands, so the kernel is uploaded once for both.
    EXPECT_EQ(TraceOf("array _GaussSamples").size(), 1u);
    // Apart on screen, each box's rectangle gets each pass on its own.
    EXPECT_EQ(TraceOf("procedural").size(), 8u);

    Layer("A").MergeLayerObjects = false;
    runtime.Frame();
    EXPECT_EQ(TraceOf("begin"), (Lines{"begin A", "begin A"}));
    EXPECT_EQ(TraceOf("array _GaussSamples").size(), 2u);
    // The total is the same but made up differently: two blocks, each with four passes over one
    // rectangle.
    EXPECT_EQ(TraceOf("procedural").size(), 8u);
    // Still one buffer and one set of targets for the frame.
    EXPECT_EQ(TraceOf("get").size(), 3u);

    // A disabled layer draws nothing: no buffer, no targets.
    Layer("A").Enabled = false;
    runtime.Frame();
    EXPECT_TRUE(Trace().empty());
    EXPECT_EQ(backend.FrameBuffers(), (Lines{"Camera", "Camera", "Camera"}));
}

TEST_F(OutlineFixture, AnObjectMovedToAnotherLayerIsDrawnOnlyWithItsSettings) {
    auto& box = AddBox("Box", {0, 0, 6});
    OutlineBehaviour& outline = Outline(box, "A");
    Outline(AddBox("Other", {3, 0, 6}), "B");
    // The widths differ so that the value in the property block tells whose settings were used: 4
    // means B, 7 would mean A.
    Layer("B").Settings.OutlineWidth = 4;
    Layer("A").Settings.OutlineWidth = 7;
    outline.SetLayerName("B");
    EXPECT_FALSE(Layer("A").Contains(box));
    EXPECT_TRUE(Layer("B").Contains(box));
    runtime.Frame();
    // With its one object gone, A records nothing at all, not even a begin line.
    EXPECT_EQ(TraceOf("begin"), (Lines{"begin B"}));
    EXPECT_EQ(std::get<float>(BlockOf(0)["_Width"]), 4.0f);

    // Disabled it leaves its layer, enabled it comes back.
    outline.SetEnabled(false);
    // Membership changes at once, without a frame in between.
    EXPECT_FALSE(Layer("B").Contains(box));
    outline.SetEnabled(true);
    EXPECT_TRUE(Layer("B").Contains(box));

    // Registering an object under another name takes it out of the layer it was in.
    auto& loose = AddBox("Loose", {-3, 0, 6});
    // These are static functions, yet they act on the fixture's feature, and they need no
    // behaviour on the object. The second call has to undo the first, or the object would be
    // outlined twice with different settings.
    ZorvOutlineFeature::Add("A", loose, {});
    ZorvOutlineFeature::Add("B", loose, {});
    EXPECT_FALSE(Layer("A").Contains(loose));
    EXPECT_TRUE(Layer("B").Contains(loose));
    ZorvOutlineFeature::Remove("B", loose);
    EXPECT_FALSE(Layer("B").Contains(loose));
}

TEST_F(OutlineFixture, TheBehaviourOutlinesItsChildrenAndSkipsWhatIsNotShown) {
    auto& parent = AddBox("Parent", {0, 0, 6});
    auto& child = AddBox("Child", {1, 0, 6});
    // Being a child is what brings this box in; it has no behaviour of its own.
    child.GetTransform().SetParent(&parent.GetTransform());
    auto& hidden = AddBox("Hidden", {-1, 0, 6});
    hidden.GetTransform().SetParent(&parent.GetTransform());
    hidden.SetActive(false);
    // This one stays active with its renderer enabled, so nothing but the visibility test can drop
    // it.
    auto& behind = AddBox("Behind", {0, 0, -6});
    behind.GetTransform().SetParent(&parent.GetTransform());
    parent.AddComponent<OutlineBehaviour>();
    runtime.Frame();
    // Parent and child in both masks; the inactive child and the one out of view are skipped.
    EXPECT_EQ(TraceOf("mesh").size(), 4u);

    hidden.SetActive(true);
    // One box comes in as another goes out, so the count stays at 2 boxes times 2 masks. It also
    // shows that the renderers' state is looked at anew for the next frame, without touching the
    // behaviour.
    child.GetComponent<MeshRenderer>()->SetEnabled(false);
    runtime.Frame();
    EXPECT_EQ(TraceOf("mesh").size(), 4u);
    EXPECT_EQ(TraceOf("mesh Box")[0], "mesh Box sub 0 Outline - RenderColor pass 0");

    // Nothing shown, nothing drawn.
    parent.GetComponent<MeshRenderer>()->SetEnabled(false);
    hidden.SetActive(false);
    runtime.Frame();
    EXPECT_TRUE(Trace().empty());
}

TEST_F(OutlineFixture, DotClampAndAlphaTestingChooseTheSilhouettePass) {
    auto cutout = std::make_shared<Material>(*lit);
    cutout->SetName("Cutout");
    // Differs from the 0.7 given to the layer below, so the trace shows which of the two cut-offs
    // was used.
    cutout->SetFloat("_Cutoff", 0.3f);
    auto leaves = std::make_shared<const Texture2D>("Leaves", 1, 1, std::vector<uint8_t>(4, 255));
    cutout->SetTexture("_MainTex", leaves);
    auto& box = AddBox("Box", {0, 0, 6});
    box.AddComponent<OutlineBehaviour>();
    OutlineSettings& settings = Layer("Default").Settings;
    settings.UseDotClamp = true;
    // Not of unit length on purpose: (3, 4) has length 5, so the shader has to receive (0.6, 0.8).
    settings.DotClampDirection = {3, 4};
    runtime.Frame();
    EXPECT_EQ(TraceOf("mesh")[0], "mesh Box sub 0 Outline - RenderColor pass 2");
    EXPECT_EQ(TraceOf("global _DotClampDirection")[0], "global _DotClampDirection=(0.6,0.8,0,0)");

    // Alpha-tested materials always take pass 1, with their own cut-off or the layer's.
    settings.OutlineRenderMode = settings.OutlineRenderMode | OutlineRenderFlags::EnableAlphaTesting;
    settings.OutlineAlphaCutoff = 0.7f;
    box.GetComponent<MeshRenderer>()->SetSharedMaterial(cutout);
    runtime.Frame();
    // UseDotClamp is still on, so this also shows that alpha testing wins over the dot clamp's
    // pass 2.
    EXPECT_EQ(TraceOf("mesh")[0], "mesh Box sub 0 Outline - RenderColor pass 1");
    // The value is set once for each mask.
    EXPECT_EQ(TraceOf("global _Cutoff"), (Lines{"global _Cutoff=0.3", "global _Cutoff=0.3"}));
    EXPECT_EQ(TraceOf("global _MainTex")[0], "global _MainTex=texture Leaves");
    box.GetComponent<MeshRenderer>()->SetSharedMaterial(lit);
    runtime.Frame();
    // This material brings no cut-off of its own, so the layer's 0.7 steps in.
    EXPECT_EQ(TraceOf("global _Cutoff")[0], "global _Cutoff=0.7");
    EXPECT_EQ(TraceOf("global _MainTex")[0], "global _MainTex=no texture");
}

TEST_F(OutlineFixture, CircularAnimationTurnsTheClampDirectionWithGameTime) {
    AddBox("Box", {0, 0, 6}).AddComponent<OutlineBehaviour>();
    OutlineSettings& settings = Layer("Default").Settings;
    settings.UseDotClamp = true;
    settings.CircularAnimation = true;
    settings.AnimationSpeed = 4.0f;
    runtime.Frame();  // the first frame is at game time 0
    // At angle 0 the direction is (sin 0, cos 0), which is (0, 1), in place of the layer's fixed
    // direction.
    EXPECT_EQ(GlobalVector("_DotClampDirection"), Vector4(0, 1, 0, 0));
    // The angle is time multiplied by speed: pi / 8 * 4 = pi / 2, a quarter turn that takes (0, 1)
    // to (1, 0). Neither pi nor its cosine is exact in floats, so x and y are compared with a
    // tolerance.
    runtime.GetTime().SetFixedDeltaTime(std::numbers::pi_v<float> / 8.0f);
    runtime.Frame();
    const Vector4 direction = GlobalVector("_DotClampDirection");
    EXPECT_NEAR(direction.x, 1.0f, 1e-6f);
    EXPECT_NEAR(direction.y, 0.0f, 1e-6f);
    EXPECT_EQ(direction.z, 0.0f);
    EXPECT_EQ(direction.w, 0.0f);
}

TEST_F(OutlineFixture, LesserDevicesBlitWithTheFullScreenTriangleMesh) {
    // With these capabilities the feature draws a mesh in place of each procedural triangle, while
    // the four passes and their order stay the same. They are set before the first frame, whose
    // trace is the one examined.
    backend.SetCapabilities({30, true});
    AddBox("Box", {0, 0, 6}).AddComponent<OutlineBehaviour>();
    runtime.Frame();
    EXPECT_TRUE(TraceOf("procedural").empty());
    EXPECT_EQ(TraceOf("mesh Outline - FullscreenTriangle"),
              (Lines{"mesh Outline - FullscreenTriangle sub 0 Outline - Main pass 0",
                     "mesh Outline - FullscreenTriangle sub 0 Outline - Main pass 1",
                     "mesh Outline - FullscreenTriangle sub 0 Outline - Main pass 2",
                     "mesh Outline - FullscreenTriangle sub 0 Outline - Main pass 3"}));
    const Mesh& triangle = *feature.OutlineResources().FullScreenTriangleMesh;
    // The long side runs from (3, -1) to (-1, 3) through (1, 1), so this one triangle covers the
    // whole square from -1 to 1 without a seam across the image.
    EXPECT_EQ(triangle.Positions(),
              (std::vector<engine::math::Vector3>{{-1, -1, 0}, {3, -1, 0}, {-1, 3, 0}}));
    EXPECT_EQ(triangle.Indices(), (std::vector<uint32_t>{0, 1, 2}));
}

TEST_F(OutlineFixture, BlursAreScissoredToTheSilhouetteGrownByTheirReach) {
    AddBox("Box", {0, 0, 6}).AddComponent<OutlineBehaviour>();
    OutlineSettings& settings = Layer("Default").Settings;
    settings.OutlineWidth = 5;
    // Leaves one pair of passes, and so exactly two blur rectangles.
    settings.DrawInvertedOutline = false;
    runtime.Frame();
    const std::vector<PixelRect> rects = Scissors();
    ASSERT_EQ(rects.size(), 2u);
    // Around the box's projection: the vertical pass grows it by 6 each way, the horizontal
    // one by 6 across and 12 up and down.
    const PixelRect vertical = rects[1];
    // The horizontal pass is recorded first, so it has the first rectangle.
    const PixelRect horizontal = rects[0];
    EXPECT_EQ(horizontal.x, vertical.x);
    EXPECT_EQ(horizontal.width, vertical.width);
    // The vertical pass reads rows above and below its own rectangle. The horizontal pass has to
    // have filled those rows in the temporary target, hence 6 more at the top and 6 more at the
    // bottom.
    EXPECT_EQ(horizontal.y, vertical.y - 6);
    EXPECT_EQ(horizontal.height, vertical.height + 12);
    // The near face lies at 6 - 0.5 = 5.5. There 200 pixels span 2 * tan(30 degrees) * 5.5, about
    // 6.35 units, so half a unit is about 15.7 pixels. With 6 added on each side the width comes
    // to about 43.5; the tolerance leaves room for rounding to whole pixels.
    const float half = 0.5f * 200.0f / (2.0f * std::tan(30.0f * std::numbers::pi_v<float> / 180.0f) * 5.5f);
    EXPECT_NEAR(vertical.width, 2.0f * half + 12.0f, 4.0f);
    EXPECT_NEAR(vertical.x + vertical.width / 2.0f, 160.0f, 1.0f);
    // Guards against a rectangle that falls back to the full width of the target.
    EXPECT_LT(vertical.width, 320);
    // The masks are cleared wherever the horizontal pass reads them: its rectangle and a reach
    // to either side.
    const std::vector<PixelRect> clears = Scissors(true);
    ASSERT_EQ(clears.size(), 2u);
    // The masks are bound with dontcare, so their old content is undefined outside the cleared
    // area, and a blur sampling there would smear it into the outline. The reach of 5 is the
    // layer's width.
    for (const PixelRect& clear : clears) {
        EXPECT_LE(clear.x, horizontal.x - 5);
        EXPECT_GE(clear.x + clear.width, horizontal.x + horizontal.width + 5);
        EXPECT_LE(clear.y, horizontal.y);
        EXPECT_GE(clear.y + clear.height, horizontal.y + horizontal.height);
    }
}

}  // namespace
}  // namespace framework::render
