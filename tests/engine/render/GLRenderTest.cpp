/*
 * Renders small scenes through a real GL backend into an offscreen target, writes each frame to a
 * PNG, reads that back and checks chosen pixels. The fixture makes the host first and installs its
 * systems into a runtime; a test then adds cameras, lights and renderers, calls RenderAndRead to
 * run one frame and looks at the result through Pixel. RenderAndRead overwrites the shared pixel
 * buffer, so whatever a later frame is compared with has to be copied out before. The render
 * features defined between the tests add passes that record commands into a pooled buffer, execute
 * it and give it back.
 */
#include <gtest/gtest.h>

#include <stb_image.h>

#include "RenderTestScene.h"
#include "engine/core/FileIO.h"
#include "engine/core/Runtime.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/RenderHost.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::render {
namespace {

using math::Vector3;

// With 96 by 64 the centre pixel is (48, 32) and the bottom right one (95, 63). The pixel offsets
// in the tests, such as 20 to the side, are chosen against this size and need another look when it
// changes.
constexpr TargetSize Size{96, 64};

// An offscreen GL host with its systems in a runtime; skips the test where no GL context can
// be made.
struct GLRenderFixture : ::testing::Test {
    std::unique_ptr<RenderHost> host;
    std::unique_ptr<core::Runtime> runtime;
    ShaderLibrary* shaders = nullptr;
    // The last frame read, four bytes a pixel in the order red, green, blue, alpha, row after row
    // from the top: 96 * 64 * 4 = 24576 bytes.
    std::vector<uint8_t> pixels;

    void SetUp() override {
        std::string error;
        host = RenderHost::Create({nullptr, true, Size, ShaderRoot()}, error);
        if (!host) {
            // Skipping in SetUp also keeps the test body from running, so no test meets the null
            // runtime and shaders.
            GTEST_SKIP() << "no OpenGL context for offscreen rendering: " << error;
        }
        runtime = std::make_unique<core::Runtime>();
        host->Install(*runtime);
        shaders = runtime->GetSystem<ShaderLibrary>();
    }
    // Drops the runtime while the host that installed its systems still exists. After a skipped
    // SetUp the runtime is null and this does nothing.
    void TearDown() override { runtime.reset(); }

    // Makes a new material on each call, so two renderers share one only when a test passes the
    // same pointer to both. The instancing test depends on that difference.
    std::shared_ptr<Material> Colored(const char* shader, const Color& color) {
        auto material = std::make_shared<Material>(shaders->Find(shader));
        material->SetColor("_BaseColor", color);
        return material;
    }

    // Renders a frame and reads it back through a PNG, as a user would see it.
    void RenderAndRead(const std::string& name) {
        runtime->Frame();
        const std::string path = std::string(DEPOT_BINARY_DIR) + "/render-" + name + ".png";
        std::string error;
        ASSERT_TRUE(host->WriteScreenshot(path, error)) << error;
        int width = 0;
        int height = 0;
        int channels = 0;
        // Asking for 4 channels makes stb_image expand the picture to RGBA whatever the file
        // holds; channels receives the file's own count. The offsets in Pixel rely on four bytes a
        // pixel.
        unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
        ASSERT_NE(data, nullptr);
        pixels.assign(data, data + static_cast<size_t>(width) * height * 4);
        stbi_image_free(data);
        // Pixel computes its offsets from Size, not from the width read here, so a picture of
        // another size would give wrong rows instead of an error.
        ASSERT_EQ(width, Size.width);
        ASSERT_EQ(height, Size.height);
    }

    // x and y from the top left.
    Color Pixel(int x, int y) const {
        // Pixel(48, 32) starts at byte (32 * 96 + 48) * 4 = 12480. The bytes are scaled from
        // 0..255 to 0..1 to compare with material colours.
        const size_t at = (static_cast<size_t>(y) * Size.width + x) * 4;
        return Color(pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]) / 255.0f;
    }
};

// Allows about five steps of 255 a channel, which covers rounding: 0.5 is stored as 127 or 128 and
// comes back as 0.498 or 0.502. Alpha is not compared.
void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 0.02f);
    EXPECT_NEAR(actual.g, expected.g, 0.02f);
    EXPECT_NEAR(actual.b, expected.b, 0.02f);
}

TEST_F(GLRenderFixture, BoxInFrontOfTheCameraCoversTheCentreOverTheBackground) {
    Camera& camera = AddCamera(*runtime);
    camera.SetBackgroundColor(Color(0.0f, 0.0f, 1.0f, 1.0f));
    auto box = std::make_shared<Mesh>(Primitives::Box());
    AddRenderer(*runtime, "Box", box, Colored("Depot/Unlit", Color(1, 0.5f, 0, 1)), {0, 0, 4});
    RenderAndRead("box");

    ExpectColor(Pixel(Size.width / 2, Size.height / 2), Color(1, 0.5f, 0, 1));
    // Two opposite corners still show the background, so the box colour at the centre comes from
    // the box and not from a frame filled with it.
    ExpectColor(Pixel(0, 0), Color(0, 0, 1, 1));
    ExpectColor(Pixel(Size.width - 1, Size.height - 1), Color(0, 0, 1, 1));
}

TEST_F(GLRenderFixture, ScreenPointsFromTheCameraMatchThePicture) {
    Camera& camera = AddCamera(*runtime);
    camera.SetBackgroundColor(Color(0, 0, 0, 1));
    camera.GetTransform().SetPosition({0, 6, -6});
    camera.GetTransform().SetEulerAngles({40, 0, 0});
    auto sphere = std::make_shared<Mesh>(Primitives::Sphere(0.4f));
    // Off the centre line in both directions, so that a mirrored or unscaled axis in the
    // projection shows up as a miss.
    const Vector3 where(2.0f, 0.5f, 1.0f);  // right of centre and up
    AddRenderer(*runtime, "Ball", sphere, Colored("Depot/Unlit", Color(0, 1, 0, 1)), where);
    RenderAndRead("screen-point");

    const Vector3 screen = camera.WorldToScreenPoint(where);
    ASSERT_GT(screen.x, Size.width / 2.0f);
    // The screen point is used as a pixel unchanged, which holds only while WorldToScreenPoint
    // counts in pixels from the top left, as Pixel does.
    ExpectColor(Pixel(static_cast<int>(screen.x), static_cast<int>(screen.y)), Color(0, 1, 0, 1));
    // The ball reaches from x = 1.6 to 2.4 and leaves the centre black. Without this check a ball
    // filling the picture would pass as well.
    ExpectColor(Pixel(Size.width / 2, Size.height / 2), Color(0, 0, 0, 1));
}

TEST_F(GLRenderFixture, LitFacesShadeByTheLightAndBackFacesAreCulled) {
    Camera& camera = AddCamera(*runtime);
    camera.SetBackgroundColor(Color(0, 0, 0, 1));
    camera.GetTransform().SetPosition({0, 0, -5});
    auto& light = runtime->CreateGameObject("Sun").AddComponent<DirectionalLight>();
    light.SetColor(Color(1));
    light.GetTransform().SetEulerAngles({0, 0, 0});  // shines along +Z, onto the faces we see
    auto plane = std::make_shared<Mesh>(Primitives::Plane(2, 2));
    // Standing upright facing the camera (-Z) on the left, facing away on the right.
    MeshRenderer& facing = AddRenderer(*runtime, "Facing", plane,
                                       Colored("Depot/Lit", Color(1, 1, 1, 1)), {-1.5f, 0, 0});
    // The two planes share one mesh and differ by opposite quarter turns about X, so one shows its
    // front to the camera and the other its back.
    facing.GetTransform().SetEulerAngles({-90, 0, 0});
    MeshRenderer& away =
        AddRenderer(*runtime, "Away", plane, Colored("Depot/Lit", Color(1, 1, 1, 1)), {1.5f, 0, 0});
    away.GetTransform().SetEulerAngles({90, 0, 0});
    RenderAndRead("lit");

    const Color lit = Pixel(Size.width / 2 - 20, Size.height / 2);
    EXPECT_GT(lit.r, 0.5f);
    // The background shows where the second plane stands, since its back face is culled. A back
    // face drawn in shade would be lighter than black because of the ambient light.
    ExpectColor(Pixel(Size.width / 2 + 20, Size.height / 2), Color(0, 0, 0, 1));

    // Turned away from the light, the same face is darker but not black (sky ambient).
    light.GetTransform().SetEulerAngles({0, 180, 0});
    RenderAndRead("lit-from-behind");
    const Color shaded = Pixel(Size.width / 2 - 20, Size.height / 2);
    // Compared with the lit value from the first frame, which is why that was kept in a variable:
    // the second read has replaced the pixels.
    EXPECT_LT(shaded.r, lit.r - 0.2f);
    EXPECT_GT(shaded.r, 0.1f);
}

// After the scene, clears a temporary target and copies it over the camera target, either
// plainly or through the blit shader with a tint.
class CopyBackPass : public RenderPass {
public:
    // With a null material the blit is a plain copy. The pointer is not owned, so the material has
    // to live as long as frames are rendered with this pass.
    CopyBackPass(const Material* material) : _material(material) {
        SetRenderPassEvent(RenderPassEvent::AfterRendering);
    }
    void Execute(ScriptableRenderContext& context, const CameraData& camera) override {
        const int32_t id = RenderTargetId::PropertyToId("_Copy");
        CommandBuffer& buffer = context.GetCommandBufferPool().Get("CopyBack");
        // Takes the camera target's own descriptor, so the copy has its size and format.
        buffer.GetTemporaryRT(id, camera.cameraTargetDescriptor);
        // The old contents need not be loaded, because the clear that follows overwrites the
        // colour of the whole target. The result is stored, as the blit reads it.
        buffer.SetRenderTarget(RenderTargetId::Temporary(id), RenderBufferLoadAction::DontCare,
                               RenderBufferStoreAction::Store);
        buffer.ClearRenderTarget(false, true, Color(1.0f, 0.5f, 0.0f, 1.0f));
        buffer.Blit(RenderTargetId::Temporary(id), RenderTargetId::CameraTarget(), _material);
        // Recorded after the blit, since the commands run in this order and the blit still needs
        // the target.
        buffer.ReleaseTemporaryRT(id);
        context.ExecuteCommandBuffer(buffer);
        // Returned only after execution: the pool clears a released buffer when it hands it out
        // again.
        context.GetCommandBufferPool().Release(buffer);
    }

private:
    const Material* _material;
};

class CopyBackFeature : public RenderFeature {
public:
    explicit CopyBackFeature(const Material* material) : _pass(material) {}
    void Create() override {}
    void AddRenderPasses(ScriptableRenderer& renderer, const CameraData&) override {
        renderer.EnqueuePass(_pass);
    }

private:
    // Held by value, since the renderer is given a reference to it and the pass has to outlive the
    // frame it is enqueued for.
    CopyBackPass _pass;
};

// Draws a mesh at a few matrices in one instanced draw command after the opaque renderers.
class CopiesFeature : public RenderFeature {
public:
    CopiesFeature(const Mesh& mesh, const Material& material, std::vector<math::Matrix4> matrices)
        : _pass(mesh, material, std::move(matrices)) {}
    void Create() override {}
    void AddRenderPasses(ScriptableRenderer& renderer, const CameraData&) override {
        renderer.EnqueuePass(_pass);
    }

private:
    // Keeps references to the mesh and the material but its own copy of the matrices. The caller
    // has to keep the first two alive while frames are rendered.
    class Pass : public RenderPass {
    public:
        Pass(const Mesh& mesh, const Material& material, std::vector<math::Matrix4> matrices)
            : _mesh(mesh), _material(material), _matrices(std::move(matrices)) {
            SetRenderPassEvent(RenderPassEvent::AfterRenderingOpaques);
        }
        void Execute(ScriptableRenderContext& context, const CameraData&) override {
            CommandBuffer& buffer = context.GetCommandBufferPool().Get("Copies");
            buffer.SetRenderTarget(RenderTargetId::CameraTarget());
            // Draws submesh 0 with shader pass 0, one copy for each matrix. Whether that becomes
            // one draw or several depends on the shader, as the instancing test shows.
            buffer.DrawMeshInstanced(_mesh, 0, _material, 0, _matrices);
            context.ExecuteCommandBuffer(buffer);
            context.GetCommandBufferPool().Release(buffer);
        }

    private:
        const Mesh& _mesh;
        const Material& _material;
        std::vector<math::Matrix4> _matrices;
    };
    Pass _pass;
};

TEST_F(GLRenderFixture, InstancedCopiesLookExactlyLikeSingleDraws) {
    AddCamera(*runtime).SetBackgroundColor(Color(0, 0, 0, 1));
    auto& light = runtime->CreateGameObject("Sun").AddComponent<DirectionalLight>();
    light.GetTransform().SetEulerAngles({30, 20, 0});
    auto box = std::make_shared<Mesh>(Primitives::Box());
    const std::shared_ptr<Material> shared = Colored("Depot/Lit", Color(0.9f, 0.6f, 0.3f, 1));
    // Turned and scaled apart, so that each copy's normals need its own matrix.
    std::vector<MeshRenderer*> boxes;
    std::vector<math::Matrix4> matrices;
    for (int i = 0; i < 3; ++i) {
        // The first box stays unturned at scale 1; the third sits at (2, 0.6, 8), turned by (30,
        // 80, 0) and twice as tall. With unequal scale a normal turned by another copy's matrix
        // would shade visibly differently.
        MeshRenderer& renderer =
            AddRenderer(*runtime, "Box", box, shared, {-2.0f + 2.0f * i, 0.3f * i, 6.0f + i});
        renderer.GetTransform().SetEulerAngles({15.0f * i, 40.0f * i, 0});
        renderer.GetTransform().SetLocalScale({1.0f, 1.0f + 0.5f * i, 1.0f});
        boxes.push_back(&renderer);
        // Read after the position, turn and scale are set. The same matrices later drive the
        // instanced command, so they have to match what the renderers drew.
        matrices.push_back(renderer.GetTransform().GetLocalToWorldMatrix());
    }
    auto& system = *runtime->GetSystem<RenderSystem>();
    RenderAndRead("copies-instanced");
    // Three renderers with the same mesh and the same material object come out as a single draw.
    EXPECT_EQ(system.GetBackend().Stats().drawCalls, 1);
    const std::vector<uint8_t> instanced = pixels;
    int lit = 0;
    for (int y = 0; y < Size.height; ++y) {
        for (int x = 0; x < Size.width; ++x) {
            lit += Pixel(x, y).r > 0.1f ? 1 : 0;
        }
    }
    // More than 96 * 64 / 30 = 204 pixels have to be lit. Otherwise two equally empty pictures
    // would satisfy the comparisons below.
    EXPECT_GT(lit, Size.width * Size.height / 30);  // the boxes are there

    // A material each: three single draws.
    for (MeshRenderer* renderer : boxes) {
        // Copies the material, so the look stays the same while the objects differ, and that is
        // enough to keep the renderers from being drawn together.
        renderer->SetSharedMaterial(std::make_shared<Material>(*shared));
    }
    RenderAndRead("copies-single");
    EXPECT_EQ(system.GetBackend().Stats().drawCalls, 3);
    // Compared byte for byte without a tolerance, so both paths have to compute positions and
    // shading identically.
    EXPECT_EQ(pixels, instanced);

    // An instanced command with a shader that draws single copies only: one draw per copy.
    std::string error;
    std::string text = *core::ReadFile(ShaderRoot() + "/Depot/Lit.shader", 1 << 20);
    // Takes the instancing line's marker out of the real lit shader, so the rest of the shader
    // stays the same. If the marker were absent, find would give npos and erase would throw.
    text.erase(text.find("#instancing"), std::string("#instancing").size());
    std::optional<Shader> single = Shader::Parse("Test/SingleLit", text, error);
    ASSERT_TRUE(single) << error;
    ASSERT_FALSE(single->SupportsInstancing());
    Material singleMaterial(std::make_shared<Shader>(*single));
    singleMaterial.SetColor("_BaseColor", shared->GetColor("_BaseColor"));
    for (MeshRenderer* renderer : boxes) {
        // Switched off so that the three draws counted below come from the feature's command and
        // not from the renderers.
        renderer->SetEnabled(false);
    }
    // The feature refers to the box and to singleMaterial, both locals of this test. That is
    // enough, as no frame is rendered after the test body ends.
    system.GetRenderer().AddFeature(std::make_unique<CopiesFeature>(*box, singleMaterial, matrices));
    RenderAndRead("copies-fallback");
    EXPECT_EQ(system.GetBackend().Stats().drawCalls, 3);
    EXPECT_EQ(pixels, instanced);
}

TEST_F(GLRenderFixture, TemporaryTargetRoundTripsThroughBlits) {
    AddCamera(*runtime).SetBackgroundColor(Color(0, 0, 1, 1));
    auto& system = *runtime->GetSystem<RenderSystem>();
    system.GetRenderer().AddFeature(std::make_unique<CopyBackFeature>(nullptr));
    RenderAndRead("blit-plain");
    ExpectColor(Pixel(3, 3), Color(1, 0.5f, 0, 1));
    ExpectColor(Pixel(Size.width - 2, Size.height - 2), Color(1, 0.5f, 0, 1));

    auto tint = Colored("Hidden/Blit", Color(0.5f, 1, 1, 1));
    // Takes the plain copy out before the tinted one goes in, so a single feature writes the
    // second frame.
    system.GetRenderer().RemoveFeature(*system.GetRenderer().Features()[0]);
    system.GetRenderer().AddFeature(std::make_unique<CopyBackFeature>(tint.get()));
    RenderAndRead("blit-material");
    // The tint multiplies the copied colour: (1, 0.5, 0) times (0.5, 1, 1) is (0.5, 0.5, 0).
    ExpectColor(Pixel(Size.width / 2, Size.height / 2), Color(0.5f, 0.5f, 0, 1));
    // One pooled target served both frames.
    EXPECT_EQ(system.GetBackend().Stats().temporaryTargets, 0);
    // The scene has no renderers, so the one draw counted is the blit.
    EXPECT_EQ(system.GetBackend().Stats().drawCalls, 1);
}

// Clears a temporary target of a format and copies it over the left half of the camera target.
class ScissoredCopyFeature : public RenderFeature, public RenderPass {
public:
    explicit ScissoredCopyFeature(RenderTextureFormat format) : _format(format) {
        SetRenderPassEvent(RenderPassEvent::AfterRendering);
    }
    void Create() override {}
    void AddRenderPasses(ScriptableRenderer& renderer, const CameraData&) override {
        // The object is feature and pass in one and enqueues itself, so it may be removed only
        // between frames.
        renderer.EnqueuePass(*this);
    }
    void Execute(ScriptableRenderContext& context, const CameraData& camera) override {
        const int32_t id = RenderTargetId::PropertyToId("_Small");
        CommandBuffer& buffer = context.GetCommandBufferPool().Get("ScissoredCopy");
        buffer.GetTemporaryRT(id, {0, 0, _format});
        buffer.SetRenderTarget(RenderTargetId::Temporary(id), RenderBufferLoadAction::DontCare,
                               RenderBufferStoreAction::Store);
        buffer.ClearRenderTarget(false, true, Color(1.0f, 0.5f, 0.0f, 1.0f));
        // Enabled after the clear, so the temporary target is filled whole and just the blit is
        // limited, here to columns 0 to 47 of 96.
        buffer.EnableScissorRect({0, 0, camera.cameraTargetDescriptor.width / 2,
                                  camera.cameraTargetDescriptor.height});
        buffer.Blit(RenderTargetId::Temporary(id), RenderTargetId::CameraTarget());
        buffer.ReleaseTemporaryRT(id);
        context.ExecuteCommandBuffer(buffer);
        context.GetCommandBufferPool().Release(buffer);
    }

private:
    RenderTextureFormat _format;
};

TEST_F(GLRenderFixture, ScissorRectsLimitBlitsAndTheSmallFormatsHoldTheirChannels) {
    AddCamera(*runtime).SetBackgroundColor(Color(0, 0, 1, 1));
    auto& renderer = runtime->GetSystem<RenderSystem>()->GetRenderer();
    for (RenderTextureFormat format : {RenderTextureFormat::RGB565, RenderTextureFormat::RG16}) {
        SCOPED_TRACE(static_cast<int>(format));
        RenderFeature& feature = renderer.AddFeature(std::make_unique<ScissoredCopyFeature>(format));
        RenderAndRead("scissor");
        const Color left = Pixel(3, Size.height / 2);
        EXPECT_NEAR(left.r, 1.0f, 0.02f);
        // Green has six bits in RGB565, so 0.5 comes back as 31/63 = 0.492 or 32/63 = 0.508. The
        // tolerance is wider here for such coarse steps.
        EXPECT_NEAR(left.g, 0.5f, 0.03f);
        EXPECT_NEAR(left.b, 0.0f, 0.02f);
        ExpectColor(Pixel(Size.width - 3, Size.height / 2), Color(0, 0, 1, 1));
        // Removed at the end of each round, so the next format is tested by its own feature alone.
        renderer.RemoveFeature(feature);
    }
}

TEST_F(GLRenderFixture, TheGlowBrightensTowardsWhiteWhateverTheLight) {
    Camera& camera = AddCamera(*runtime);
    camera.SetBackgroundColor(Color(0, 0, 0, 1));
    auto& light = runtime->CreateGameObject("Sun").AddComponent<DirectionalLight>();
    light.SetColor(Color(1));
    light.GetTransform().SetEulerAngles({0, 180, 0});  // from behind: the face we see is shaded
    auto box = std::make_shared<Mesh>(Primitives::Box());
    auto lit = Colored("Depot/Lit", Color(0.6f, 0.6f, 0.6f, 1));
    auto glow = Colored("Depot/LitEmissive", Color(0.6f, 0.6f, 0.6f, 1));
    MeshRenderer& plain = AddRenderer(*runtime, "Plain", box, lit, {-1, 0, 4});
    AddRenderer(*runtime, "Glowing", box, glow, {1, 0, 4});
    const int left = Size.width / 2 - 12;
    const int right = Size.width / 2 + 12;

    // Without a glow colour it draws exactly as the lit shader.
    RenderAndRead("glow-off");
    const Color shaded = Pixel(left, Size.height / 2);
    // The boxes stand mirrored about the centre with the same base colour, so pixels 36 and 60 can
    // be compared directly.
    ExpectColor(Pixel(right, Size.height / 2), shaded);

    // A screen blend: 1 - (1 - c)(1 - m), so half a glow takes the shaded face halfway to white.
    glow->SetColor("_MainColor", Color(0.5f, 0.5f, 0.5f, 1));
    RenderAndRead("glow-half");
    // With a shaded value of 0.2 this gives 1 - 0.8 * 0.5 = 0.6. The value is measured from the
    // frame before, so the test does not depend on the exact ambient light.
    const float expected = 1.0f - (1.0f - shaded.r) * 0.5f;
    EXPECT_NEAR(Pixel(right, Size.height / 2).r, expected, 0.02f);
    // Guards against a glow that does nothing: half a glow adds (1 - c) * 0.5, which is above 0.2
    // while c is below 0.6.
    EXPECT_GT(Pixel(right, Size.height / 2).r, shaded.r + 0.2f);

    // A glow of white or more is white, never beyond.
    glow->SetColor("_MainColor", Color(2, 2, 2, 1));
    // A glow of 2 put into the formula gives 2 - c, above 1 for a shaded face, so the result has
    // to be limited to white. The plain box is no longer needed.
    plain.GetGameObject().SetActive(false);
    RenderAndRead("glow-full");
    ExpectColor(Pixel(right, Size.height / 2), Color(1, 1, 1, 1));
}

TEST_F(GLRenderFixture, ThePreviewShowsWhatIsBehindItThroughItsAlpha) {
    Camera& camera = AddCamera(*runtime);
    camera.SetBackgroundColor(Color(0, 0, 0, 1));
    auto box = std::make_shared<Mesh>(Primitives::Box());
    AddRenderer(*runtime, "Behind", box, Colored("Depot/Unlit", Color(1, 0, 0, 1)), {0, 0, 6});
    // Alpha starts at 0. The renderer keeps using this material object, so changing its colour
    // between frames is enough to change the picture.
    auto preview = Colored("Depot/PreviewTransparent", Color(0, 1, 0, 0.0f));
    AddRenderer(*runtime, "Preview", box, preview, {0, 0, 3});
    const int x = Size.width / 2;
    const int y = Size.height / 2;

    // The centre faces the camera, where the silhouette light adds nothing.
    RenderAndRead("preview-clear");
    ExpectColor(Pixel(x, y), Color(1, 0, 0, 1));

    preview->SetColor("_BaseColor", Color(0, 1, 0, 0.5f));
    RenderAndRead("preview-half");
    const Color half = Pixel(x, y);
    // At alpha 0.5 half of the red behind remains. Green gets only a lower bound, since the shader
    // may shade the preview's own colour.
    EXPECT_NEAR(half.r, 0.5f, 0.03f);
    EXPECT_GT(half.g, 0.25f);
    EXPECT_LT(half.b, 0.05f);

    preview->SetColor("_BaseColor", Color(0, 1, 0, 1.0f));
    RenderAndRead("preview-opaque");
    EXPECT_LT(Pixel(x, y).r, 0.02f);
    EXPECT_GT(Pixel(x, y).g, 0.6f);
}

TEST_F(GLRenderFixture, WithoutACameraTheFrameIsSky) {
    RenderAndRead("sky");
    ExpectColor(Pixel(Size.width / 2, Size.height / 2), RenderSystem::SkyColor);
}

// A sprite shows upright, blended over what is behind by its alpha; without a sprite nothing
// is drawn.
TEST_F(GLRenderFixture, ASpriteShowsUprightAndBlendsByItsAlpha) {
    Camera& camera = AddCamera(*runtime);
    camera.SetBackgroundColor(Color(0, 0, 1, 1));
    // Red on top, green below; the right half is see-through.
    std::vector<uint8_t> rgba;
    // Builds 16 texels of four bytes, first row on top. For example x = 0, y = 0 is opaque red,
    // and x = 3, y = 3 is green with alpha 0.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            rgba.insert(rgba.end(), {static_cast<uint8_t>(y < 2 ? 255 : 0),
                                     static_cast<uint8_t>(y < 2 ? 0 : 255), 0,
                                     static_cast<uint8_t>(x < 2 ? 255 : 0)});
        }
    }
    // Point filtering keeps the borders between the four quarters sharp, so a sample near a border
    // does not mix colours.
    auto sprite = std::make_shared<const Texture2D>("Sprite", 4, 4, rgba, FilterMode::Point);
    core::GameObject& object = runtime->CreateGameObject("Sprite");
    object.GetTransform().SetPosition({0, 0, 1.2f});
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetMaterial(Colored("Depot/Sprite", Color(1, 1, 1, 1)));
    RenderAndRead("sprite-none");
    // The renderer has a material but no sprite yet, so the background shows at a pixel that turns
    // red once the sprite is set.
    ExpectColor(Pixel(Size.width / 2 - 10, Size.height / 2 - 10), Color(0, 0, 1, 1));

    renderer.SetSprite(sprite);
    RenderAndRead("sprite");
    ExpectColor(Pixel(Size.width / 2 - 10, Size.height / 2 - 10), Color(1, 0, 0, 1));
    ExpectColor(Pixel(Size.width / 2 - 10, Size.height / 2 + 10), Color(0, 1, 0, 1));
    // The upper right quarter is red with alpha 0, so the blue background has to come through
    // untouched.
    ExpectColor(Pixel(Size.width / 2 + 10, Size.height / 2 - 10), Color(0, 0, 1, 1));

    // Swapping sprites (an emote bubble does) shows the new one and leaves the authored
    // material as it was.
    const std::vector<uint8_t> yellow(4 * 4 * 4, 255);
    std::vector<uint8_t> opaqueYellow = yellow;
    // Clears the third byte of each texel, which turns opaque white (255, 255, 255, 255) into
    // opaque yellow (255, 255, 0, 255).
    for (size_t i = 2; i < opaqueYellow.size(); i += 4) {
        opaqueYellow[i] = 0;
    }
    renderer.SetSprite(
        std::make_shared<const Texture2D>("Yellow", 4, 4, opaqueYellow, FilterMode::Point));
    RenderAndRead("sprite-swapped");
    // The first sprite was see-through at this pixel, so yellow here can come only from the new
    // one.
    ExpectColor(Pixel(Size.width / 2 + 10, Size.height / 2 + 10), Color(1, 1, 0, 1));
    // The sprite's texture reaches the draw without being written into the material, which other
    // renderers could share.
    EXPECT_FALSE(renderer.GetMaterial()->HasProperty("_MainTex"));

    // Hidden (the bubble between emotes), it draws nothing; shown again, the sprite is back.
    renderer.SetSprite(nullptr);
    RenderAndRead("sprite-hidden");
    ExpectColor(Pixel(Size.width / 2 + 10, Size.height / 2 + 10), Color(0, 0, 1, 1));
    renderer.SetSprite(sprite);
    RenderAndRead("sprite-again");
    ExpectColor(Pixel(Size.width / 2 - 10, Size.height / 2 - 10), Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace engine::render
