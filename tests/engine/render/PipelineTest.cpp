/*
 * Checks the render pipeline without a graphics device: the null backend keeps the frame's
 * commands and counts, and the tests compare those with what the scene should have produced. The
 * pipeline fixture wires a backend, a runtime and a render system together; marker features
 * enqueue passes that leave named samples, and Timeline turns a frame into a list of names that
 * shows the order. Further tests exercise the command buffer and its pool directly, and a second
 * fixture writes small asset files into a temporary folder and loads them, both well-formed and
 * broken.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/support/TempFolder.h"
#include "RenderTestScene.h"
#include "engine/core/DataError.h"
#include "engine/core/Resources.h"
#include "engine/render/CommandBufferPool.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine::render {
namespace {

// A pass that records one named sample, so the frame shows where it ran.
class MarkerPass : public RenderPass {
public:
    MarkerPass(std::string name, RenderPassEvent event) : _name(std::move(name)) {
        SetRenderPassEvent(event);
    }
    void Execute(ScriptableRenderContext& context, const CameraData&) override {
        CommandBuffer& buffer = context.GetCommandBufferPool().Get(_name);
        // An empty sample draws nothing, but its begin command carries the name into the frame's
        // commands, where Timeline finds it.
        buffer.BeginSample(_name);
        buffer.EndSample(_name);
        context.ExecuteCommandBuffer(buffer);
        // Given back before the next pass asks, which is why one buffer is enough for a whole
        // frame of markers.
        context.GetCommandBufferPool().Release(buffer);
    }

private:
    std::string _name;
};

// A feature owning passes at the given events, enqueued in the given order.
class MarkerFeature : public RenderFeature {
public:
    explicit MarkerFeature(std::vector<std::pair<std::string, RenderPassEvent>> passes)
        : _specs(std::move(passes)) {}
    // Has to run before AddRenderPasses, which otherwise finds no passes, and only once, since it
    // appends to the list.
    void Create() override {
        for (auto& [name, event] : _specs) {
            _passes.push_back(std::make_unique<MarkerPass>(name, event));
        }
    }
    void AddRenderPasses(ScriptableRenderer& renderer, const CameraData&) override {
        for (auto& pass : _passes) {
            // The renderer gets a reference, so the passes are owned here through pointers and
            // stay at the same address when the vector grows.
            renderer.EnqueuePass(*pass);
        }
    }

private:
    std::vector<std::pair<std::string, RenderPassEvent>> _specs;
    std::vector<std::unique_ptr<MarkerPass>> _passes;
};

struct PipelineFixture : ::testing::Test {
    NullRenderBackend backend{TargetSize{320, 200}, true};
    core::Runtime runtime;
    // Declared after the backend and the runtime, which it is built from. Members are destroyed in
    // reverse, so the runtime with its systems goes before the backend.
    RenderSystem& system =
        runtime.AddSystem(std::make_unique<RenderSystem>(backend, runtime.GetTime()));
    ShaderLibrary shaders{ShaderRoot()};
    std::shared_ptr<Mesh> box = std::make_shared<Mesh>(Primitives::Box());

    // The frame as a list of sample names and "opaque"/"transparent" for the built-in draws.
    std::vector<std::string> Timeline() const {
        // Walks the commands of the last frame in the order they were executed. Commands other
        // than sample begins and mesh draws are left out, so clears and target changes do not
        // disturb the comparison.
        std::vector<std::string> line;
        for (const RenderCommand& command : backend.FrameCommands()) {
            if (const auto* sample = std::get_if<BeginSampleCommand>(&command)) {
                line.emplace_back(sample->name);
            } else if (const auto* draw = std::get_if<DrawMeshCommand>(&command)) {
                // A draw is sorted by its material's queue: below TransparentQueue it counts as
                // opaque, from that value on as transparent. The material is read through a
                // pointer, so it has to be alive still.
                line.push_back(draw->material->GetRenderQueue() < TransparentQueue ? "opaque"
                                                                                   : "transparent");
            }
        }
        return line;
    }
};

TEST_F(PipelineFixture, PassesRunByEventStablyAroundTheBuiltInSteps) {
    AddCamera(runtime).GetTransform().SetPosition({0, 0, -5});
    AddRenderer(runtime, "Solid", box, std::make_shared<Material>(shaders.Find("Depot/Lit")),
                {0, 0, 0});
    AddRenderer(runtime, "Glass", box,
                std::make_shared<Material>(shaders.Find("Depot/LitTransparent")), {0, 0, 1});
    using E = RenderPassEvent;
    // Given out of event order, so a renderer that ran passes as they were enqueued would fail.
    // Three of the seven passes share an event across the two features and have to keep their
    // enqueued order: sky-a, sky-b, sky-c.
    system.GetRenderer().AddFeature(std::make_unique<MarkerFeature>(
        std::vector<std::pair<std::string, E>>{{"late", E::AfterRendering},
                                               {"sky-a", E::AfterRenderingSkybox},
                                               {"early", E::BeforeRenderingOpaques},
                                               {"sky-b", E::AfterRenderingSkybox}}));
    system.GetRenderer().AddFeature(std::make_unique<MarkerFeature>(
        std::vector<std::pair<std::string, E>>{{"outline", E::AfterRenderingTransparents},
                                               {"sky-c", E::AfterRenderingSkybox},
                                               {"pre-glass", E::BeforeRenderingTransparents}}));
    runtime.Frame();
    EXPECT_EQ(Timeline(),
              (std::vector<std::string>{"early", "opaque", "sky-a", "sky-b", "sky-c", "pre-glass",
                                        "transparent", "outline", "late"}));

    // An inactive feature adds nothing; the pool handed the same buffer back each time.
    system.GetRenderer().Features()[0]->SetActive(false);
    runtime.Frame();
    EXPECT_EQ(Timeline(),
              (std::vector<std::string>{"opaque", "sky-c", "pre-glass", "transparent", "outline"}));
    // The passes of both frames get and release in turn, so the pool never needs a second buffer.
    // A pass that failed to release its buffer would raise this count.
    EXPECT_EQ(system.GetCommandBufferPool().CreatedCount(), 1u);

    // Switched off as a whole, no feature runs.
    system.GetRenderer().SetFeaturesEnabled(false);
    runtime.Frame();
    EXPECT_EQ(Timeline(), (std::vector<std::string>{"opaque", "transparent"}));
}

// Keeps what its pass was told of the camera.
class CameraDataPass : public RenderPass {
public:
    void Execute(ScriptableRenderContext&, const CameraData& cameraData) override {
        // Copied, because the test looks at it after the frame, when the argument is gone.
        seen = cameraData;
    }
    CameraData seen;
};

class CameraDataFeature : public RenderFeature {
public:
    explicit CameraDataFeature(CameraDataPass& pass) : _pass(pass) {}
    void Create() override {}
    void AddRenderPasses(ScriptableRenderer& renderer, const CameraData&) override {
        renderer.EnqueuePass(_pass);
    }

private:
    // Refers to a pass owned by the test, so the test can read what it saw. No frame may run once
    // that pass is out of scope.
    CameraDataPass& _pass;
};

TEST_F(PipelineFixture, PassesKnowTheCameraTargetTheDeviceAndTheGameTime) {
    runtime.GetTime().SetFixedDeltaTime(0.25f);
    // Values given to the backend by hand, so finding them in the pass proves they were passed on
    // from the device.
    backend.SetCapabilities({30, false});
    const Camera& camera = AddCamera(runtime);
    CameraDataPass pass;
    system.GetRenderer().AddFeature(std::make_unique<CameraDataFeature>(pass));
    runtime.Frame();
    runtime.Frame();
    EXPECT_EQ(pass.seen.camera, &camera);
    EXPECT_EQ(pass.seen.cameraTargetDescriptor,
              (RenderTextureDescriptor{320, 200, RenderTextureFormat::ARGB32}));
    EXPECT_EQ(pass.seen.capabilities.shaderLevel, 30);
    EXPECT_FALSE(pass.seen.capabilities.instancing);
    // Two frames at a fixed step of 0.25 make 0.5, so the pass sees the time with the current
    // frame already counted.
    EXPECT_FLOAT_EQ(pass.seen.time, 0.5f);
}

TEST_F(PipelineFixture, ACameraWithATargetTextureDrawsIntoItInsteadOfTheScreen) {
    Camera& screen = AddCamera(runtime, "Screen");
    Camera& figure = AddCamera(runtime, "Figure");
    figure.SetDepth(1);
    const std::shared_ptr<RenderTexture> texture =
        system.GetRenderTexturePool().GetTemporary(64, 32);
    figure.SetTargetTexture(texture);
    // Counts the clears to the sky colour in the last frame. It reads the backend when called, so
    // it can be used again after another frame.
    const auto skyClears = [&] {
        return std::count_if(backend.FrameCommands().begin(), backend.FrameCommands().end(),
                             [](const RenderCommand& command) {
                                 const auto* clear = std::get_if<ClearCommand>(&command);
                                 return clear != nullptr &&
                                        clear->backgroundColor == RenderSystem::SkyColor;
                             });
    };
    runtime.Frame();
    // Only the texture is listed: the camera that draws to the screen adds no entry.
    EXPECT_EQ(backend.FrameCameraTargets(), std::vector<const RenderTexture*>{texture.get()});
    EXPECT_EQ(figure.PixelWidth(), 64);
    EXPECT_EQ(figure.PixelHeight(), 32);
    EXPECT_EQ(screen.PixelWidth(), 320);
    // A camera covers the screen, so the sky clear that stands in for a missing one is not made.
    EXPECT_EQ(skyClears(), 0);

    // With no camera left on the screen, the screen still gets its sky.
    screen.GetGameObject().SetActive(false);
    runtime.Frame();
    EXPECT_EQ(skyClears(), 1);

    // The camera lets go of the texture before the pool gets it back, so no frame draws into a
    // texture the pool may hand to somebody else.
    figure.SetTargetTexture(nullptr);
    system.GetRenderTexturePool().ReleaseTemporary(texture);
    runtime.Frame();
    EXPECT_TRUE(backend.FrameCameraTargets().empty());
    EXPECT_EQ(figure.PixelWidth(), 320);
    // The render system ends the pool's frames, so an unused texture goes.
    for (int frame = 0; frame < RenderTexturePool::FramesKeptUnused; ++frame) {
        // One frame has already passed since the release, so after this loop the texture has been
        // unused for longer than the pool keeps it.
        runtime.Frame();
    }
    EXPECT_EQ(system.GetRenderTexturePool().Count(), 0u);
}

TEST(CommandBufferPoolTest, ReusesReleasedBuffersClearedAndRefusesStrangers) {
    CommandBufferPool pool;
    CommandBuffer& first = pool.Get("Outline");
    first.SetGlobalFloat("_Width", 2.0f);
    CommandBuffer& second = pool.Get("Sky");
    EXPECT_NE(&first, &second);
    pool.Release(first);
    CommandBuffer& again = pool.Get("Fog");
    // The released buffer comes back under a new name and without its old command, so first and
    // again are now the same object.
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.GetName(), "Fog");
    EXPECT_TRUE(again.Commands().empty());

    CommandBuffer stranger("Stranger");
    pool.Release(stranger);
    pool.Release(second);
    pool.Release(second);  // twice: refused
    // One buffer is in use as again, and second is free once although it was released twice. The
    // stranger is counted in neither number, as the pool did not create it.
    EXPECT_EQ(pool.FreeCount(), 1u);
    EXPECT_EQ(pool.CreatedCount(), 2u);
}

TEST(CommandBufferTest, RecordsTemporaryTargetsBlitsAndFloatArrays) {
    const int32_t mask = RenderTargetId::PropertyToId("_OutlineMask");
    // The same name gives the same id and another name a different one, so passes can share a
    // temporary target by name alone.
    EXPECT_EQ(mask, RenderTargetId::PropertyToId("_OutlineMask"));
    EXPECT_NE(mask, RenderTargetId::PropertyToId("_OutlineBlur"));
    // Has no shader, which does not matter here: recording keeps the pointer, and the null backend
    // only counts the blit.
    Material blit(nullptr, "Blit");
    CommandBuffer buffer("Outline");
    buffer.GetTemporaryRT(mask, {0, 0, RenderTextureFormat::RG16}, FilterMode::Bilinear);
    buffer.SetRenderTargetWithCameraDepth(RenderTargetId::Temporary(mask),
                                          RenderBufferLoadAction::Clear,
                                          RenderBufferStoreAction::Store);
    const float weights[] = {0.25f, 0.5f, 0.25f};
    buffer.SetGlobalFloatArray("_Weights", weights);
    buffer.SetGlobalTexture("_Mask", RenderTargetId::Temporary(mask));
    buffer.Blit(RenderTargetId::Temporary(mask), RenderTargetId::CameraTarget(), &blit, 1);
    buffer.ReleaseTemporaryRT(mask);

    const auto& commands = buffer.Commands();
    // Six calls after the two setup lines give six commands in call order, and the indices below
    // rely on it. std::get throws when a command is of another kind, which fails the test.
    ASSERT_EQ(commands.size(), 6u);
    const auto& get = std::get<GetTemporaryRTCommand>(commands[0]);
    EXPECT_EQ(get.id, mask);
    EXPECT_EQ(get.descriptor.format, RenderTextureFormat::RG16);
    const auto& bind = std::get<SetRenderTargetCommand>(commands[1]);
    EXPECT_TRUE(bind.target.IsTemporary());
    EXPECT_TRUE(bind.withCameraDepth);
    EXPECT_EQ(bind.load, RenderBufferLoadAction::Clear);
    const auto& array = std::get<SetGlobalFloatArrayCommand>(commands[2]);
    // The command does not give the values by itself; the buffer that recorded it looks them up.
    // They arrive as a span and are copied into a vector to be compared.
    const std::span<const float> values = buffer.FloatArray(array);
    EXPECT_EQ(std::vector<float>(values.begin(), values.end()),
              (std::vector<float>{0.25f, 0.5f, 0.25f}));
    // A global's value can be of several kinds. Setting a texture records the target's id, so the
    // target is looked up when the command runs.
    EXPECT_EQ(std::get<RenderTargetId>(std::get<SetGlobalCommand>(commands[3]).value),
              RenderTargetId::Temporary(mask));
    const auto& copy = std::get<BlitCommand>(commands[4]);
    EXPECT_EQ(copy.source, RenderTargetId::Temporary(mask));
    EXPECT_TRUE(copy.destination.IsCameraTarget());
    EXPECT_EQ(copy.material, &blit);
    EXPECT_EQ(copy.pass, 1);
    EXPECT_EQ(std::get<ReleaseTemporaryRTCommand>(commands[5]).id, mask);

    // The backend counts the blit as a draw call and the target as made this frame.
    NullRenderBackend backend{TargetSize{8, 8}};
    backend.BeginFrame();
    backend.Execute(buffer);
    EXPECT_EQ(backend.Stats().drawCalls, 1);
    EXPECT_EQ(backend.Stats().temporaryTargets, 1);
}

// A resource folder in a temporary directory with the render loaders.
struct LoaderFixture : ::testing::Test {
    ::depot::testing::TempFolder temp{"depot-render-assets"};
    std::filesystem::path root = temp.Path();
    // Declared before the resources whose loaders are given it, so it is destroyed after them.
    ShaderLibrary shaders{ShaderRoot()};
    std::unique_ptr<core::Resources> resources;

    void SetUp() override {
        // The folder has to exist before the tests write their files into it.
        std::filesystem::create_directories(root);
        resources = std::make_unique<core::Resources>(root);
        AddRenderAssetLoaders(*resources, shaders);
    }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before it is loaded. Binary mode writes the text unchanged on each platform.
        std::ofstream(root / name, std::ios::binary) << text;
    }
};

TEST_F(LoaderFixture, LoadsMeshesMaterialsAndPrimitivesByName) {
    Write("Tri.json", R"({"mesh": {"vertices": [[0,0,0],[0,1,0],[1,0,0]], "triangles": [0,1,2]}})");
    Write("Box.json", R"({"mesh": {"primitive": "RoundedBox"}})");
    Write("Red.json", R"({"material": {"shader": "Depot/Lit", "renderQueue": 3100,
        "properties": {"_BaseColor": [1, 0, 0], "_Cutoff": 0.5}}})");
    auto tri = resources->Load<Mesh>("Tri");
    ASSERT_NE(tri, nullptr);
    EXPECT_EQ(tri->Positions().size(), 3u);
    // The file names no submeshes, so the first one covers the three indices of the triangle.
    EXPECT_EQ(tri->SubMeshes()[0].indexCount, 3u);
    auto box = resources->Load<Mesh>("Box");
    ASSERT_NE(box, nullptr);
    // The primitive is one unit wide, which makes its half extent 0.5. The small tolerance allows
    // for rounding in its vertices.
    EXPECT_NEAR(box->GetBounds().extents.x, 0.5f, 1e-5f);
    auto red = resources->Load<Material>("Red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->GetShader()->GetName(), "Depot/Lit");
    EXPECT_EQ(red->GetRenderQueue(), 3100);
    // The file gives three numbers for the colour, and the missing alpha becomes 1.
    EXPECT_EQ(red->GetColor("_BaseColor"), Color(1, 0, 0, 1));
    EXPECT_EQ(red->GetFloat("_Cutoff"), 0.5f);
    // A material file is not a mesh.
    EXPECT_EQ(resources->Load<Mesh>("Red"), nullptr);
}

TEST_F(LoaderFixture, BadFilesNameTheFileAndField) {
    struct Case {
        const char* file;
        const char* text;
        const char* message;
    };
    // In C one vertex allows index 0 alone, so 5 is refused with "below 1". In D the submesh asks
    // for six indices from 0 on while the file has three.
    const Case cases[] = {
        {"A.json", R"({"mesh": {"primitive": "Teapot"}})", "field \"primitive\": expected one of"},
        {"B.json", R"({"mesh": {"vertices": [[0,0]], "triangles": []}})",
         "field \"vertices[0]\": expected [x, y, z]"},
        {"C.json", R"({"mesh": {"vertices": [[0,0,0]], "triangles": [0,0,5]}})",
         "field \"triangles\": expected vertex indices below 1"},
        {"D.json", R"({"mesh": {"vertices": [[0,0,0]], "triangles": [0,0,0],
                       "subMeshes": [[0, 6]]}})",
         "field \"subMeshes[0]\": runs past"},
        {"E.json", R"({"material": {"shader": "Depot/Nothing"}})",
         "field \"shader\": no shader \"Depot/Nothing\""},
        {"F.json", R"({"material": {"shader": "Depot/Lit", "properties": {"_X": true}}})",
         "field \"properties._X\": expected a number"},
        {"G.json", R"({"material": {"shader": "Depot/Lit", "properties": {"_T": "Missing"}}})",
         "field \"properties._T\": no texture at \"Missing\""},
        {"H.json", "{not json", "not valid JSON"},
        {"I.png", "not a png", "not a readable PNG"},
    };
    for (const Case& c : cases) {
        Write(c.file, c.text);
        // Resources are loaded by name without the extension, so "A.json" is asked for as "A".
        const std::string path = std::filesystem::path(c.file).stem().string();
        const bool png = std::string(c.file).ends_with(".png");
        // Chosen from the text of the case, so the JSON that cannot be parsed goes to the mesh
        // loader.
        const bool material = std::string(c.text).find("material") != std::string::npos;
        try {
            if (png) {
                resources->Load<Texture2D>(path);
            } else if (material) {
                resources->Load<Material>(path);
            } else {
                resources->Load<Mesh>(path);
            }
            // Reached only when nothing was thrown. It records the failure and goes on, so the
            // remaining cases still run.
            ADD_FAILURE() << c.file << " loaded";
        } catch (const core::DataError& error) {
            const std::string message = error.what();
            // The message has to hold the full path as well as the field, so that somebody with
            // many asset files can find the broken one.
            EXPECT_NE(message.find((root / c.file).string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace engine::render
