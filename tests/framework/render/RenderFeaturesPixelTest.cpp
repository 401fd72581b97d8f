/*
 * Renders small offscreen frames with OpenGL and judges the features by the pixels they leave. The
 * fixture builds a runtime with the outline, foam and time of day features and a camera. A test
 * then places objects, sets layer or component fields and calls Render, which runs the frames,
 * writes a screenshot and loads it into the buffer that Pixel reads. The next Render replaces that
 * buffer, so colours to be compared between renders have to be copied out first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <type_traits>

#include <stb_image.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderHost.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture2D.h"
#include "framework/render/FoamOutlineBehaviour.h"
#include "framework/render/LightingBehaviour.h"
#include "framework/render/OutlineBehaviour.h"
#include "framework/render/ShadowBehaviour.h"
#include "framework/render/TimeOfDayFeature.h"
#include "framework/render/ZorvFoamOutlineFeature.h"
#include "framework/render/ZorvOutlineFeature.h"
#include "tests/support/TempFolder.h"

namespace framework::render {
namespace {

using namespace engine::render;
using engine::math::Color;

constexpr TargetSize Size{96, 64};
// The width is even, so the middle of the image falls between pixels 47 and 48, and this is the
// one to its right. Offsets are therefore lopsided: +11 is the first column outside the box on the
// right, while the tests go to -12 on the left. The same holds for rows.
constexpr int CenterX = Size.width / 2;
constexpr int CenterY = Size.height / 2;

// Sets one authored field of a component, as a scene file would.
template <class Value>
struct FieldSetter {
    std::string_view name;
    Value value;
    template <class Field>
    void operator()(std::string_view field, Field& target) {
        // The visitor meets fields of many types. Where Value can't be assigned to one, the
        // assignment is left out at compile time; a plain if would fail to compile for such a
        // field.
        if constexpr (std::is_assignable_v<Field&, Value>) {
            if (field == name) {
                target = value;
            }
        }
    }
};
// A name that matches no field of a fitting type changes nothing and reports nothing, so it has to
// be spelled as the component lists it.
template <class Component, class Value>
void SetField(Component& component, std::string_view name, Value value) {
    FieldSetter<Value> setter{name, std::move(value)};
    component.VisitFields(setter);
}

// 2 x 2 pixels of 4 bytes make the 16 bytes, all 255: white and fully opaque, so the texture
// itself leaves tint and colour unchanged.
std::shared_ptr<const Texture2D> Opaque() {
    return std::make_shared<const Texture2D>("Opaque", 2, 2, std::vector<uint8_t>(16, 255));
}

// The three features on an offscreen GL host drawing a camera at the origin looking along +Z;
// skipped where no GL context can be made.
struct FeaturePixelFixture : ::testing::Test {
    // Declared first and so destroyed last, which keeps the folder until everything that might use
    // it is gone.
    depot::testing::TempFolder temp{"depot-feature-pixels"};
    std::unique_ptr<RenderHost> host;
    std::unique_ptr<engine::core::Runtime> runtime;
    // None of these pointers own anything. They stay null when set-up is skipped and are good
    // until TearDown destroys the runtime.
    ShaderLibrary* shaders = nullptr;
    ZorvOutlineFeature* outline = nullptr;
    ZorvFoamOutlineFeature* foam = nullptr;
    TimeOfDayFeature* timeOfDay = nullptr;
    Camera* camera = nullptr;
    std::vector<uint8_t> pixels;

    void SetUp() override {
        std::string error;
        host = RenderHost::Create(
            {nullptr, true, Size, std::string(DEPOT_SOURCE_DIR) + "/assets/shaders"}, error);
        if (!host) {
            // Returns from SetUp at once, and the test body isn't run, so it never meets the null
            // pointers.
            GTEST_SKIP() << "no OpenGL context for offscreen rendering: " << error;
        }
        runtime = std::make_unique<engine::core::Runtime>();
        host->Install(*runtime);
        shaders = runtime->GetSystem<ShaderLibrary>();
        auto& pipeline = runtime->GetSystem<RenderSystem>()->GetRenderer();
        // The renderer takes ownership and hands back a reference to the feature. The cast is
        // valid because the object was created with this very type in the same expression.
        outline = &static_cast<ZorvOutlineFeature&>(
            pipeline.AddFeature(std::make_unique<ZorvOutlineFeature>(*shaders)));
        foam = &static_cast<ZorvFoamOutlineFeature&>(
            pipeline.AddFeature(std::make_unique<ZorvFoamOutlineFeature>(*shaders)));
        timeOfDay = &static_cast<TimeOfDayFeature&>(
            pipeline.AddFeature(std::make_unique<TimeOfDayFeature>(*shaders)));
        camera = &runtime->CreateGameObject("Camera").AddComponent<Camera>();
        camera->SetBackgroundColor(Color(0, 0, 0, 1));
    }
    void TearDown() override {
        // The runtime goes before the host that installed its systems. This also runs after a
        // skipped set-up, where resetting the empty pointers does nothing.
        runtime.reset();
        host.reset();
    }

    engine::core::GameObject& Add(const std::string& name, Mesh mesh, const Color* color,
                                  const engine::math::Vector3& at) {
        engine::core::GameObject& object = runtime->CreateGameObject(name);
        object.GetTransform().SetPosition(at);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMesh(std::make_shared<Mesh>(std::move(mesh)));
        // Without a colour the renderer gets no material; the shadow and light quads are made this
        // way. Each coloured object gets a material of its own, so setting one colour leaves the
        // others alone.
        if (color != nullptr) {
            auto material = std::make_shared<Material>(shaders->Find("Depot/Unlit"));
            material->SetColor("_BaseColor", *color);
            renderer.SetSharedMaterial(std::move(material));
        }
        return object;
    }

    void Render() {
        // Twice: renderers are seen in the first frame and drawn by the features from then on.
        runtime->Frame();
        runtime->Frame();
        pixels = ReadPixels();
    }
    std::vector<uint8_t> ReadPixels() {
        const std::string path = (temp / "frame.png").string();
        std::string error;
        EXPECT_TRUE(host->WriteScreenshot(path, error)) << error;
        return ReadPng(path);
    }
    static std::vector<uint8_t> ReadPng(const std::string& path);

    // x and y from the top left.
    Color Pixel(int x, int y) const {
        // Four bytes a pixel, row by row from the top: (48, 32) starts at (32 * 96 + 48) * 4 =
        // 12480. The alpha in the file is ignored and taken as 255. Render has to have filled the
        // buffer before.
        const size_t at = (static_cast<size_t>(y) * Size.width + x) * 4;
        return Color(pixels[at], pixels[at + 1], pixels[at + 2], 255) / 255.0f;
    }
};

std::vector<uint8_t> FeaturePixelFixture::ReadPng(const std::string& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument asks for four channels whatever the file holds, which the index arithmetic
    // in Pixel relies on.
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    EXPECT_NE(data, nullptr);
    if (data == nullptr) {
        // A black frame of the expected size, so that later pixel reads stay inside the buffer
        // after the failure has been reported.
        return std::vector<uint8_t>(static_cast<size_t>(Size.width) * Size.height * 4, 0);
    }
    // Copied out before the loader's memory is freed.
    std::vector<uint8_t> pixels(data, data + static_cast<size_t>(width) * height * 4);
    stbi_image_free(data);
    EXPECT_EQ(width, Size.width);
    EXPECT_EQ(height, Size.height);
    return pixels;
}

// The box's front face ends 10 pixels from the centre each way.
constexpr int Edge = 10;

TEST_F(FeaturePixelFixture, AnOutlineGlowsAroundACubeAndTheInnerOneInsideIt) {
    const Color grey(0.5f, 0.5f, 0.5f, 1.0f);
    Add("Cube", Primitives::Box(), &grey, {0, 0, 3}).AddComponent<OutlineBehaviour>();
    OutlineSettings& settings = outline->Layers()[0].Settings;
    settings.OutlineColor = Color(0, 1, 0, 1);
    settings.OutlineWidth = 6;
    settings.DrawInvertedOutline = false;
    settings.DrawFillColor = false;
    Render();
    const Color outside = Pixel(CenterX + Edge + 1, CenterY);
    EXPECT_GT(outside.g, 0.6f);
    EXPECT_LT(outside.r, 0.05f);
    EXPECT_GT(Pixel(CenterX, CenterY - Edge - 2).g, 0.6f);
    // It fades with the distance and ends at its width; the cube itself is as it was.
    EXPECT_GT(Pixel(CenterX + Edge + 3, CenterY).g, 0.2f);
    EXPECT_LT(Pixel(CenterX + Edge + 3, CenterY).g, outside.g - 0.2f);
    // The cube's last column is +10 and the outline is 6 wide, so it takes up +11 to +16; +17 is
    // the first column that has to be black again.
    EXPECT_NEAR(Pixel(CenterX + Edge + 7, CenterY).g, 0.0f, 0.01f);
    EXPECT_NEAR(Pixel(CenterX, CenterY).g, 0.5f, 0.02f);
    EXPECT_NEAR(Pixel(CenterX + Edge - 1, CenterY).g, 0.5f, 0.02f);

    settings.DrawInvertedOutline = true;
    settings.InnerColor = Color(0, 0, 3, 3);
    settings.InnerWidth = 4;
    Render();
    // The inner glow is strongest in the cube's last column. At 4 wide it can't reach the centre,
    // which keeps the cube's grey.
    EXPECT_GT(Pixel(CenterX + Edge, CenterY).b, 0.9f);
    EXPECT_LT(Pixel(CenterX + Edge, CenterY).g, 0.1f);
    EXPECT_NEAR(Pixel(CenterX, CenterY).b, 0.5f, 0.02f);
}

TEST_F(FeaturePixelFixture, AFoamRimLiesAroundAnObjectAndNotOverIt) {
    const Color grey(0.5f, 0.5f, 0.5f, 1.0f);
    Add("Rock", Primitives::Box(), &grey, {0, 0, 3}).AddComponent<FoamOutlineBehaviour>();
    FoamOutlineSettings& settings = foam->Layers()[0].Settings;
    settings.FoamColor = Color(1, 1, 1, 1);
    settings.FoamDistance = 6;
    Render();
    EXPECT_GT(Pixel(CenterX + Edge + 1, CenterY).r, 0.9f);
    EXPECT_GT(Pixel(CenterX - Edge - 2, CenterY).r, 0.9f);
    // As with the outline, a distance of 6 ends at +16.
    EXPECT_NEAR(Pixel(CenterX + Edge + 7, CenterY).r, 0.0f, 0.01f);
    EXPECT_NEAR(Pixel(CenterX, CenterY).r, 0.5f, 0.02f);
}

TEST_F(FeaturePixelFixture, AShadowDarkensTheImageAndALightBrightensIt) {
    // On white, the shaded pixel is the shadow's tint itself, so the three channels can be
    // compared with it directly.
    camera->SetBackgroundColor(Color(1, 1, 1, 1));
    auto& shade = Add("Shade", Primitives::Quad(), nullptr, {-0.6f, 0, 3});
    auto& shadow = shade.AddComponent<ShadowBehaviour>();
    SetField(shadow, "_mainTexture", Opaque());
    Render();
    const Color shaded = Pixel(CenterX - 10, CenterY);
    EXPECT_NEAR(shaded.r, 0.42f, 0.03f);
    EXPECT_NEAR(shaded.g, 0.48f, 0.03f);
    EXPECT_NEAR(shaded.b, 0.62f, 0.03f);
    EXPECT_NEAR(Pixel(CenterX + 20, CenterY).r, 1.0f, 0.01f);
    // Half the intensity, half the darkening.
    timeOfDay->SetIntensity(0.5f);
    Render();
    // Halfway between untouched and fully shaded: 1 - 0.5 * (1 - 0.42) = 0.71.
    EXPECT_NEAR(Pixel(CenterX - 10, CenterY).r, 0.71f, 0.03f);

    // White would leave the light no room to brighten.
    camera->SetBackgroundColor(Color(0.5f, 0.5f, 0.5f, 1));
    // The intensity carries over between renders, and the last part expects the full tint again.
    timeOfDay->SetIntensity(1.0f);
    // Hidden rather than destroyed, since it is moved under the lamp further down.
    shade.SetActive(false);
    auto& lamp = Add("Lamp", Primitives::Quad(), nullptr, {0.6f, 0, 3});
    auto& light = lamp.AddComponent<LightingBehaviour>();
    SetField(light, "_mainTexture", Opaque());
    SetField(light, "_mainColor", Color(0.4f, 0, 0, 1));
    Render();
    const Color lit = Pixel(CenterX + 10, CenterY);
    EXPECT_GT(lit.r, 0.8f);
    // The light has no green, so this channel keeps the background's value.
    EXPECT_NEAR(lit.g, 0.5f, 0.02f);
    EXPECT_NEAR(Pixel(CenterX - 30, CenterY).r, 0.5f, 0.02f);

    // Under both, the light brightens the shaded image: 1 - (1 - image * tint) * (1 - light),
    // once, however the rectangles of the two overlap.
    const float pool = 1.0f - (1.0f - lit.r) / 0.5f;
    shade.SetActive(true);
    shade.GetTransform().SetPosition({0.6f, 0, 3});
    Render();
    const Color both = Pixel(CenterX + 10, CenterY);
    EXPECT_NEAR(both.r, 1.0f - (1.0f - 0.5f * 0.42f) * (1.0f - pool), 0.03f);
    // No green light is added, so just the shadow shows: 0.5 * 0.48 = 0.24.
    EXPECT_NEAR(both.g, 0.5f * 0.48f, 0.02f);
}

// The edges of the 3D image are smoothed after the features have drawn over it: stairs along
// a tilted box's edges get in-between shades, flat areas and what the features drew keep theirs.
TEST_F(FeaturePixelFixture, AntialiasingSmoothsEdgesAndKeepsTheFeaturesResults) {
    const Color grey(0.5f, 0.5f, 0.5f, 1.0f);
    auto& box = Add("Box", Primitives::Box(), &grey, {0.6f, 0, 3});
    // The tilt makes the box's edges cross the pixel grid as stairs; upright edges would give
    // smoothing little to do.
    box.GetTransform().SetEulerAngles({0, 0, 25});
    auto& shade = Add("Shade", Primitives::Quad(), nullptr, {-1.0f, 0, 3});
    SetField(shade.AddComponent<ShadowBehaviour>(), "_mainTexture", Opaque());
    camera->SetBackgroundColor(Color(1, 1, 1, 1));
    auto inBetween = [this] {
        int count = 0;
        for (int y = 0; y < Size.height; ++y) {
            // Starts just left of the middle, which keeps the shaded quad and its border out of
            // the count.
            for (int x = CenterX - 2; x < Size.width; ++x) {
                const float g = Pixel(x, y).g;
                // The box is 0.5 and the background 1, so a green between these bounds belongs to
                // neither and has to come from a blended edge.
                count += g > 0.55f && g < 0.95f;
            }
        }
        return count;
    };
    Render();
    const int hard = inBetween();
    // Taken now, because the second Render overwrites the pixels.
    const Color shadedHard = Pixel(CenterX - 20, CenterY);
    runtime->GetSystem<RenderSystem>()->SetAntialiasing(
        std::make_shared<Material>(shaders->Find("Hidden/Antialiasing")));
    Render();
    // Without smoothing there are next to no blended pixels, which shows that those counted after
    // it come from the antialiasing.
    EXPECT_LE(hard, 2);
    EXPECT_GT(inBetween(), 20);
    // Well inside the box and far out in the background there is no edge, so both keep their
    // shade.
    EXPECT_NEAR(Pixel(CenterX + 12, CenterY).g, 0.5f, 0.02f);
    EXPECT_NEAR(Pixel(Size.width - 2, 2).g, 1.0f, 0.01f);
    const Color shaded = Pixel(CenterX - 20, CenterY);
    EXPECT_NEAR(shadedHard.r, 0.42f, 0.03f);
    // Compared with the earlier render as well as with the tint, so a slight shift caused by the
    // smoothing would show.
    EXPECT_NEAR(shaded.r, shadedHard.r, 0.01f);
    EXPECT_NEAR(shaded.b, shadedHard.b, 0.01f);
}

}  // namespace
}  // namespace framework::render
