/*
 * Checks what gets recorded for drawing, without a graphics device. Command buffers are filled by
 * hand in the first tests; in the fixture's tests RenderSystem produces the commands during
 * runtime.Frame(). NullRenderBackend keeps the commands of the frame, and the fixture's helpers
 * filter them down to draws, calls or clears, so a test sets up its scene, runs a frame and then
 * compares lists. The last tests check renderer bounds and material properties on their own.
 */
#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

namespace engine::render {
namespace {

using math::Vector3;

TEST(CommandBufferTest, RecordsTypedCommandsInOrderAndClearKeepsNothing) {
    Mesh mesh = Primitives::Box();
    // A material without a shader is enough here, since recording a draw does not need one.
    Material material(nullptr, "M");
    const math::Matrix4 matrix = glm::translate(math::Matrix4(1.0f), Vector3(1, 2, 3));

    CommandBuffer buffer("Test");
    buffer.SetRenderTarget(RenderTargetId::CameraTarget());
    buffer.ClearRenderTarget(true, false, Color(1, 0, 0, 1));
    buffer.SetGlobalFloat("_Time", 2.5f);
    buffer.SetGlobalColor("_Tint", Color(0, 1, 0, 1));
    // The command holds the addresses of the mesh and the material, so both must live for as long
    // as the command is used.
    buffer.DrawMesh(mesh, matrix, material, 0, 1);

    const auto& commands = buffer.Commands();
    ASSERT_EQ(commands.size(), 5u);
    // std::get throws when the variant holds another type, so each of these reads also checks
    // which kind of command stands at that position.
    EXPECT_TRUE(std::get<SetRenderTargetCommand>(commands[0]).target.IsCameraTarget());
    const auto& clear = std::get<ClearCommand>(commands[1]);
    EXPECT_TRUE(clear.depth);
    EXPECT_FALSE(clear.color);
    EXPECT_EQ(clear.backgroundColor, Color(1, 0, 0, 1));
    const auto& time = std::get<SetGlobalCommand>(commands[2]);
    EXPECT_EQ(time.name, "_Time");
    EXPECT_EQ(std::get<float>(time.value), 2.5f);
    // Colors are stored as a Vector4, the same kind a plain vector would have.
    EXPECT_EQ(std::get<math::Vector4>(std::get<SetGlobalCommand>(commands[3]).value),
              math::Vector4(0, 1, 0, 1));
    const auto& draw = std::get<DrawMeshCommand>(commands[4]);
    EXPECT_EQ(draw.mesh, &mesh);
    EXPECT_EQ(draw.material, &material);
    EXPECT_EQ(draw.matrix, matrix);
    EXPECT_EQ(draw.pass, 1);

    buffer.Clear();
    EXPECT_TRUE(buffer.Commands().empty());
}

TEST(CommandBufferTest, DrawsKeepTheirPropertyBlockAsItWasWhenRecorded) {
    Material material(nullptr, "Outline");
    MaterialPropertyBlock block;
    block.SetFloat("_Width", 3.0f);
    block.SetColor("_Color", Color(1, 0, 0, 1));
    CommandBuffer buffer("Test");
    // The block is passed by pointer, yet its values are taken over at this call, so one block can
    // be refilled and reused for the following draws.
    buffer.DrawProcedural(math::Matrix4(1.0f), material, 1, MeshTopology::Triangles, 3, 1, &block);
    // Refilled for the next draw: the first keeps what it had.
    block.SetFloat("_Width", 7.0f);
    buffer.DrawProcedural(math::Matrix4(1.0f), material, 1, MeshTopology::Triangles, 3, 2, &block);
    // Without a block the draw ends up with an empty property list.
    buffer.DrawProcedural(math::Matrix4(1.0f), material, 0, MeshTopology::Triangles, 3);

    auto width = [](std::span<const DrawProperty> properties) {
        for (const DrawProperty& property : properties) {
            if (property.name == "_Width") {
                return std::get<float>(property.value);
            }
        }
        // No test value is negative, so -1 marks a draw that lacks the property.
        return -1.0f;
    };
    NullRenderBackend backend{TargetSize{8, 8}, true};
    backend.BeginFrame();
    backend.Execute(buffer);
    // Clearing before the checks shows that the backend keeps its own copy of the commands and
    // their properties after Execute.
    buffer.Clear();
    const auto& commands = backend.FrameCommands();
    ASSERT_EQ(commands.size(), 3u);
    const auto& first = std::get<DrawProceduralCommand>(commands[0]);
    const auto& second = std::get<DrawProceduralCommand>(commands[1]);
    // The command's property handle is looked up in the backend that executed the buffer, which is
    // why reading goes through backend.Properties.
    EXPECT_EQ(backend.Properties(first.properties).size(), 2u);
    EXPECT_EQ(width(backend.Properties(first.properties)), 3.0f);
    EXPECT_EQ(width(backend.Properties(second.properties)), 7.0f);
    EXPECT_EQ(second.instanceCount, 2);
    EXPECT_TRUE(backend.Properties(std::get<DrawProceduralCommand>(commands[2]).properties).empty());
}

TEST(CommandBufferTest, RecordsScissorRectsAndTheCameraDepthsOwnActions) {
    CommandBuffer buffer("Test");
    const int32_t mask = RenderTargetId::PropertyToId("_Mask");
    // The actions come as load and store for the color target, then load and store for the
    // camera's depth. The two load actions differ, as do the two store actions, so mixing up color
    // and depth would show.
    buffer.SetRenderTargetWithCameraDepth(RenderTargetId::Temporary(mask),
                                          RenderBufferLoadAction::DontCare,
                                          RenderBufferStoreAction::Store,
                                          RenderBufferLoadAction::Load,
                                          RenderBufferStoreAction::DontCare);
    buffer.EnableScissorRect({10, 20, 30, 40});
    buffer.DisableScissorRect();
    const auto& commands = buffer.Commands();
    ASSERT_EQ(commands.size(), 3u);
    const auto& bind = std::get<SetRenderTargetCommand>(commands[0]);
    EXPECT_TRUE(bind.withCameraDepth);
    EXPECT_EQ(bind.load, RenderBufferLoadAction::DontCare);
    EXPECT_EQ(bind.depthLoad, RenderBufferLoadAction::Load);
    EXPECT_EQ(bind.depthStore, RenderBufferStoreAction::DontCare);
    const auto& scissor = std::get<SetScissorCommand>(commands[1]);
    EXPECT_TRUE(scissor.enabled);
    EXPECT_EQ(scissor.rect, (PixelRect{10, 20, 30, 40}));
    // Switching the scissor off is recorded as the same command type with enabled false.
    EXPECT_FALSE(std::get<SetScissorCommand>(commands[2]).enabled);
}

// A runtime with a render system on a recording no-op backend and materials from the shaders
// in the assets folder.
struct RenderSystemFixture : ::testing::Test {
    // Declared before the runtime, whose render system uses it.
    NullRenderBackend backend{TargetSize{320, 200}, true};
    // Members initialise in declaration order, which this fixture relies on: the backend and the
    // runtime come before the system that needs them, and the shader library before the materials
    // made from it.
    core::Runtime runtime;
    // The runtime owns the render system; this reference is for the tests to reach it.
    RenderSystem& system =
        runtime.AddSystem(std::make_unique<RenderSystem>(backend, runtime.GetTime()));
    ShaderLibrary shaders{ShaderRoot()};
    std::shared_ptr<Mesh> box = std::make_shared<Mesh>(Primitives::Box());
    std::shared_ptr<Material> opaque = std::make_shared<Material>(shaders.Find("Depot/Lit"));
    std::shared_ptr<Material> transparent = MakeTransparent(*opaque);

    // The copy differs from its source only in the render queue, which is what moves its draws
    // into the blended, back-to-front group. It is a separate object, so expected lists can tell
    // the two apart by address.
    static std::shared_ptr<Material> MakeTransparent(const Material& like) {
        auto material = std::make_shared<Material>(like);
        material->SetRenderQueue(TransparentQueue);
        return material;
    }

    // Finds single draws only. Copies merged into an instanced call are not in the result, so
    // tests that count with this need renderers that are not merged. The pointers refer to the
    // backend's own commands and should be used before the next frame.
    std::vector<const DrawMeshCommand*> Draws() const {
        std::vector<const DrawMeshCommand*> draws;
        for (const RenderCommand& command : backend.FrameCommands()) {
            if (const auto* draw = std::get_if<DrawMeshCommand>(&command)) {
                draws.push_back(draw);
            }
        }
        return draws;
    }
    // Each draw call's material and the depth (z) of each copy it draws, in order.
    struct Call {
        const Material* material;
        std::vector<float> depths;
        // Materials compare by address and not by content, so two equal copies of a material count
        // as different.
        bool operator==(const Call&) const = default;
    };
    // Puts single and instanced draws into one form: a single draw becomes a call with one depth,
    // an instanced draw a call with a depth for each matrix, in the order they were recorded.
    std::vector<Call> Calls() const {
        std::vector<Call> calls;
        for (const RenderCommand& command : backend.FrameCommands()) {
            if (const auto* draw = std::get_if<DrawMeshCommand>(&command)) {
                // glm matrices are stored by column, so column 3 is the translation and its z the
                // object's position.
                calls.push_back({draw->material, {draw->matrix[3].z}});
            } else if (const auto* many = std::get_if<DrawMeshInstancedCommand>(&command)) {
                calls.push_back({many->material, {}});
                for (const math::Matrix4& matrix : backend.Matrices(*many)) {
                    calls.back().depths.push_back(matrix[3].z);
                }
            }
        }
        return calls;
    }
    // Collects the color of every clear command, whatever its depth and color flags say.
    std::vector<Color> Clears() const {
        std::vector<Color> clears;
        for (const RenderCommand& command : backend.FrameCommands()) {
            if (const auto* clear = std::get_if<ClearCommand>(&command)) {
                clears.push_back(clear->backgroundColor);
            }
        }
        return clears;
    }
};

TEST_F(RenderSystemFixture, DrawsOpaqueFrontToBackThenTransparentBackToFront) {
    AddCamera(runtime);
    // A material each, so that no two are drawn as copies in one call.
    auto material = [](const Material& like) { return std::make_shared<Material>(like); };
    const auto wallFar = material(*opaque);
    const auto glassFar = material(*transparent);
    // The creation order matches neither expected order, so drawing in the order of creation would
    // fail. The near glass is added first and must be drawn last.
    AddRenderer(runtime, "GlassNear", box, transparent, {0, 0, 5});
    AddRenderer(runtime, "WallFar", box, wallFar, {0, 0, 20});
    AddRenderer(runtime, "GlassFar", box, glassFar, {0, 0, 15});
    AddRenderer(runtime, "WallNear", box, opaque, {1, 0, 3});
    runtime.Frame();

    const std::vector<Call> expected = {{opaque.get(), {3}},
                                        {wallFar.get(), {20}},
                                        {glassFar.get(), {15}},
                                        {transparent.get(), {5}}};
    EXPECT_EQ(Calls(), expected);
}

TEST_F(RenderSystemFixture, CopiesOfAMeshAndMaterialDrawInOneCallPlacedByTheNearest) {
    AddCamera(runtime);
    auto sphere = std::make_shared<Mesh>(Primitives::Sphere());
    // An equal copy, yet a material of its own: draws are merged by material object, so this one
    // gets a separate call.
    auto other = std::make_shared<Material>(*opaque);
    std::string error;
    // The shader reads its object matrix from a uniform, which has one value for a whole draw
    // call, so two copies cannot share a call.
    const std::optional<Shader> plain = Shader::Parse("Test/Single", R"(#common
uniform mat4 _ObjectToWorld;
uniform mat4 _ViewProjection;
#pass Forward
#vertex
in vec3 _Position;
void main() { gl_Position = _ViewProjection * _ObjectToWorld * vec4(_Position, 1.0); }
#fragment
out vec4 color;
void main() { color = vec4(1.0); }
)",
                                                      error);
    // The optional is dereferenced below, so a failed parse has to end the test here with the
    // parser's message.
    ASSERT_TRUE(plain) << error;
    auto single = std::make_shared<Material>(std::make_shared<Shader>(*plain));
    for (const float z : {10.0f, 4.0f, 30.0f}) {
        AddRenderer(runtime, "Box", box, opaque, {0, 0, z});
    }
    AddRenderer(runtime, "Other", box, other, {0, 0, 6});
    AddRenderer(runtime, "Single", box, single, {0, 0, 9});
    AddRenderer(runtime, "Single", box, single, {0, 0, 7});
    AddRenderer(runtime, "Ball", sphere, opaque, {0, 0, 20});
    auto otherGlass = MakeTransparent(*opaque);
    for (const float z : {8.0f, 12.0f, 3.0f, 2.0f}) {
        AddRenderer(runtime, "Glass", box, transparent, {0, 0, z});
    }
    AddRenderer(runtime, "OtherGlass", box, otherGlass, {0, 0, 10});
    runtime.Frame();

    // Opaque calls are ordered by their nearest copy: 4, 6, 7, 9, 20. The box at 30 is therefore
    // drawn in the first call, ahead of the ball at 20. Among the blended ones, back to front is
    // 12, 10, 8, 3, 2, and the other material at 10 splits the run into 12 alone and 8, 3, 2
    // together.
    const std::vector<Call> expected = {
        {opaque.get(), {4, 10, 30}},  // one call for the boxes, where the nearest would be
        {other.get(), {6}},
        {single.get(), {7}},  // its shader draws single copies only
        {single.get(), {9}},
        {opaque.get(), {20}},  // another mesh
        // Blended copies draw back to front, together only where nothing comes between.
        {transparent.get(), {12}},
        {otherGlass.get(), {10}},
        {transparent.get(), {8, 3, 2}},
    };
    EXPECT_EQ(Calls(), expected);
    // Twelve renderers end up in eight calls.
    EXPECT_EQ(backend.Stats().drawCalls, 8);
}

TEST_F(RenderSystemFixture, WithoutRecordingCamerasAreStillSizedButNothingIsDrawn) {
    Camera& camera = AddCamera(runtime);
    const MeshRenderer& ahead = AddRenderer(runtime, "Ahead", box, opaque, {0, 0, 10});
    system.SetRecording(false);
    runtime.Frame();
    EXPECT_TRUE(backend.FrameCommands().empty());
    EXPECT_EQ(backend.Stats().drawCalls, 0);
    // The box is straight ahead of the camera, but with recording off it is not marked as visible.
    EXPECT_FALSE(ahead.IsVisible());
    // The backend's target is 320 by 200, and the camera takes on that size even in a frame that
    // records nothing.
    EXPECT_EQ(camera.PixelWidth(), 320);
    EXPECT_EQ(camera.PixelHeight(), 200);
}

TEST_F(RenderSystemFixture, GlobalsAndClearComeBeforeTheDraws) {
    Camera& camera = AddCamera(runtime);
    camera.SetBackgroundColor(Color(0.1f, 0.2f, 0.3f, 1.0f));
    AddRenderer(runtime, "Box", box, opaque, {0, 0, 5});
    runtime.Frame();

    const auto& commands = backend.FrameCommands();
    ASSERT_FALSE(commands.empty());
    // Binding the target comes first and a draw comes last, so the clear and the globals lie
    // between them.
    EXPECT_TRUE(std::holds_alternative<SetRenderTargetCommand>(commands.front()));
    EXPECT_TRUE(std::holds_alternative<DrawMeshCommand>(commands.back()));
    bool sawViewProjection = false;
    for (const RenderCommand& command : commands) {
        if (const auto* global = std::get_if<SetGlobalCommand>(&command)) {
            if (global->name == "_ViewProjection") {
                sawViewProjection = true;
                // The product applies from right to left: world to camera first, then the
                // projection.
                EXPECT_EQ(std::get<math::Matrix4>(global->value),
                          camera.GetProjectionMatrix() * camera.GetWorldToCameraMatrix());
            }
        }
    }
    // Guards the loop above, which would otherwise pass without comparing anything if the global
    // were absent.
    EXPECT_TRUE(sawViewProjection);
    // Comparing the whole list also shows that the frame clears exactly once.
    EXPECT_EQ(Clears(), std::vector<Color>{camera.GetBackgroundColor()});
    // Cameras project to the backend's target size.
    EXPECT_EQ(camera.PixelWidth(), 320);
    EXPECT_EQ(camera.PixelHeight(), 200);
}

TEST_F(RenderSystemFixture, SkipsWhatIsNotLiveOrHasNothingToDraw) {
    AddCamera(runtime);
    AddRenderer(runtime, "Drawn", box, opaque, {0, 0, 5});
    // All of these stand at the same visible spot, so being out of view cannot be what hides them.
    // They share a mesh or material with the drawn box; a complete one slipping through would
    // merge with it into an instanced call and change the count of single draws too.
    AddRenderer(runtime, "Disabled", box, opaque, {0, 0, 5}).SetEnabled(false);
    AddRenderer(runtime, "Inactive", box, opaque, {0, 0, 5}).GetGameObject().SetActive(false);
    AddRenderer(runtime, "NoMesh", nullptr, opaque, {0, 0, 5});
    AddRenderer(runtime, "NoMaterial", box, nullptr, {0, 0, 5});
    MeshRenderer& destroyed = AddRenderer(runtime, "Destroyed", box, opaque, {0, 0, 5});
    // Destroyed before its first frame, so it must never be drawn.
    runtime.Destroy(destroyed.GetGameObject());
    runtime.Frame();
    EXPECT_EQ(Draws().size(), 1u);
}

TEST_F(RenderSystemFixture, RenderersThatLeaveAndComeBackDrawOnceEach) {
    AddCamera(runtime);
    // A material each, so that every renderer is a call of its own.
    auto add = [&](const char* name, float z) -> MeshRenderer& {
        return AddRenderer(runtime, name, box, std::make_shared<Material>(*opaque), {0, 0, z});
    };
    MeshRenderer& first = add("First", 4);
    MeshRenderer& second = add("Second", 5);
    add("Third", 6);
    first.SetEnabled(false);
    runtime.Destroy(second.GetGameObject());
    // First goes off, on and off again with a destruction in between, and ends up off. With Second
    // destroyed, only Third is left to draw.
    first.SetEnabled(true);
    first.SetEnabled(false);
    runtime.Frame();
    EXPECT_EQ(Draws().size(), 1u);

    first.SetEnabled(true);
    // Enabling what is already enabled must not enter the renderer a second time, or depth 4 would
    // appear twice below.
    first.SetEnabled(true);
    add("Fourth", 7);
    runtime.Frame();
    std::vector<float> depths;
    // Joins the depths of all calls, so the result does not depend on whether draws were merged.
    for (const Call& call : Calls()) {
        depths.insert(depths.end(), call.depths.begin(), call.depths.end());
    }
    EXPECT_EQ(depths, (std::vector<float>{4, 6, 7}));
}

TEST_F(RenderSystemFixture, CamerasDrawInDepthOrderAndNoCameraClearsToTheSky) {
    // With no camera at all the frame is still cleared, to the sky color, and nothing is drawn.
    runtime.Frame();
    EXPECT_EQ(Clears(), std::vector<Color>{RenderSystem::SkyColor});
    EXPECT_TRUE(Draws().empty());

    // The overlay is created before the main camera but has the higher depth, so the order of
    // creation would give the wrong sequence of clears.
    Camera& overlay = AddCamera(runtime, "Overlay");
    overlay.SetDepth(1);
    overlay.SetBackgroundColor(Color(1, 0, 0, 1));
    Camera& main = AddCamera(runtime, "Main");
    main.SetDepth(-1);
    main.SetBackgroundColor(Color(0, 0, 1, 1));
    Camera& disabled = AddCamera(runtime, "Disabled");
    disabled.SetEnabled(false);
    AddRenderer(runtime, "Box", box, opaque, {0, 0, 5});
    runtime.Frame();
    EXPECT_EQ(Clears(), (std::vector<Color>{Color(0, 0, 1, 1), Color(1, 0, 0, 1)}));
    // One box, drawn once for each of the two enabled cameras.
    EXPECT_EQ(Draws().size(), 2u);
}

TEST_F(RenderSystemFixture, EachSubMeshDrawsWithItsOwnMaterial) {
    AddCamera(runtime);
    auto twoParts = std::make_shared<Mesh>(Primitives::Box());
    // The box has 36 indices, three for each of its 12 triangles. Each pair is a start and a
    // count, which splits them into two halves of 18.
    ASSERT_TRUE(twoParts->SetIndices(twoParts->Indices(), {{0, 18}, {18, 18}}));
    auto second = std::make_shared<Material>(*opaque);
    MeshRenderer& renderer = AddRenderer(runtime, "Parts", twoParts, opaque, {0, 0, 5});
    renderer.SetSharedMaterials({opaque, second, opaque});  // the third has no sub-mesh
    runtime.Frame();

    const auto draws = Draws();
    // Two draws for three materials: the list is matched to the sub-meshes by position, and the
    // surplus entry is ignored.
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0]->subMesh, 0);
    EXPECT_EQ(draws[0]->material, opaque.get());
    EXPECT_EQ(draws[1]->subMesh, 1);
    EXPECT_EQ(draws[1]->material, second.get());
}

TEST_F(RenderSystemFixture, RenderersOutOfViewAreSkippedAndNotVisible) {
    AddCamera(runtime);
    const MeshRenderer& ahead = AddRenderer(runtime, "Ahead", box, opaque, {0, 0, 10});
    const MeshRenderer& behind = AddRenderer(runtime, "Behind", box, opaque, {0, 0, -10});
    const MeshRenderer& aside = AddRenderer(runtime, "FarAside", box, opaque, {500, 0, 10});
    // A box straddling the edge of the view still counts.
    const MeshRenderer& edge = AddRenderer(runtime, "Edge", box, opaque, {0, 0, 0.2f});
    runtime.Frame();
    EXPECT_TRUE(ahead.IsVisible());
    EXPECT_FALSE(behind.IsVisible());
    EXPECT_FALSE(aside.IsVisible());
    EXPECT_TRUE(edge.IsVisible());
    // Both visible boxes share mesh and material, so they form one call with the nearer first.
    const std::vector<Call> expected = {{opaque.get(), {0.2f, 10.0f}}};
    EXPECT_EQ(Calls(), expected);
}

TEST_F(RenderSystemFixture, ACharactersSkinnedRendererDrawsItsMesh) {
    AddCamera(runtime);
    auto& object = runtime.CreateGameObject("Passenger");
    object.GetTransform().SetPosition({0, 0, 8});
    auto& skinned = object.AddComponent<SkinnedMeshRenderer>();
    skinned.SetSharedMesh(box);
    skinned.SetSharedMaterial(opaque);
    runtime.Frame();
    ASSERT_EQ(Draws().size(), 1u);
    // A skinned renderer is not a MeshRenderer, so code that must find either kind has to ask for
    // the base type Renderer, as the next line does.
    EXPECT_EQ(object.GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(object.GetComponent<Renderer>(), &skinned);
}

TEST(RendererTest, WorldBoundsFollowTheObjectTurnedAndScaled) {
    core::Runtime runtime;
    auto& object = runtime.CreateGameObject("Bus");
    object.GetTransform().SetPosition({10, 0, 5});
    object.GetTransform().SetEulerAngles({0, 90, 0});
    object.GetTransform().SetLocalScale({2, 1, 4});
    auto& renderer = object.AddComponent<MeshRenderer>();
    // Without a mesh the bounds shrink to a point at the object's position.
    EXPECT_EQ(renderer.GetWorldBounds().center, Vector3(10, 0, 5));
    EXPECT_EQ(renderer.GetWorldBounds().extents, Vector3(0.0f));

    renderer.SetSharedMesh(std::make_shared<Mesh>(Primitives::Box()));
    // The unit box has half sizes of 0.5, scaled by (2, 1, 4) to (1, 0.5, 2). The quarter turn
    // about Y swaps X and Z, which gives (2, 0.5, 1). The turn is not exact in floats, hence the
    // tolerances.
    const Bounds bounds = renderer.GetWorldBounds();
    EXPECT_NEAR(bounds.center.x, 10.0f, 1e-5f);
    // Turned a quarter, the long side (4 along its Z) lies along world X.
    EXPECT_NEAR(bounds.extents.x, 2.0f, 1e-5f);
    EXPECT_NEAR(bounds.extents.y, 0.5f, 1e-5f);
    EXPECT_NEAR(bounds.extents.z, 1.0f, 1e-5f);
}

TEST(MaterialTest, CopiesAreIndependentAndMissingPropertiesReadZero) {
    Material original(nullptr, "Bus");
    original.SetColor("_BaseColor", Color(1, 0, 0, 1));
    original.SetFloat("_Cutoff", 0.5f);
    // The copy takes over the name and the properties, and changing its color afterwards leaves
    // the original alone.
    Material copy = original;
    copy.SetColor("_BaseColor", Color(0, 0, 1, 1));

    EXPECT_EQ(original.GetColor("_BaseColor"), Color(1, 0, 0, 1));
    EXPECT_EQ(copy.GetColor("_BaseColor"), Color(0, 0, 1, 1));
    EXPECT_EQ(copy.GetFloat("_Cutoff"), 0.5f);
    EXPECT_EQ(copy.GetName(), "Bus");
    EXPECT_FALSE(original.HasProperty("_MainColor"));
    // Reading a missing color gives transparent black and no error, so a mistyped name goes
    // unnoticed unless HasProperty is asked.
    EXPECT_EQ(original.GetColor("_MainColor"), Color(0, 0, 0, 0));
    // A property read as the wrong kind is not there for that kind.
    EXPECT_EQ(original.GetFloat("_BaseColor"), 0.0f);
    // A material that has been given no queue, here one without a shader, belongs to the opaque
    // geometry.
    EXPECT_EQ(original.GetRenderQueue(), GeometryQueue);
}

}  // namespace
}  // namespace engine::render
