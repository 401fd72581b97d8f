/*
 * Checks what the UI draws, first as commands handed to a backend, then as pixels of a finished
 * picture. MakeRect builds the UI tree for each test, one Frame lays it out and draws it, and the
 * result is read either from the backend's command list or through Screenshot. UI rects are
 * measured from the lower left corner, while Screenshot.Pixel counts rows from the top, so an
 * expected y has to be flipped between the two. The two pixel tests skip themselves when no
 * offscreen host can be created.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include <stb_image.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderHost.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TempFolder.h"

namespace engine::ui {
namespace {

std::string ShaderRoot() {
    return std::string(DEPOT_SOURCE_DIR) + "/assets/shaders";
}

// A null parent makes a root canvas and ignores low and size, which is why the callers pass {}
// there. With a parent, both anchors and the pivot sit at the lower left, so low is the rect's
// lower left corner and size its full extent: {16, 8} with {16, 8} covers x 16 to 32 and y 8 to
// 16.
RectTransform& MakeRect(core::Runtime& runtime, const std::string& name, RectTransform* parent,
                        math::Vector2 low, math::Vector2 size) {
    core::GameObject& object = runtime.CreateGameObject(name);
    auto& rect = object.AddComponent<RectTransform>();
    if (parent != nullptr) {
        object.GetTransform().SetParent(&parent->GetTransform(), false);
        // Equal anchors leave nothing to stretch with the parent, so the size delta below is the
        // size itself.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(low);
        rect.SetSizeDelta(size);
    } else {
        object.AddComponent<Canvas>();
    }
    return rect;
}

// A host's screenshot (the 3D image with the UI over it), written into a folder of the test's
// own and read back as rows from the top.
class Screenshot {
public:
    // A fatal assertion cannot stand in a constructor, so a failed write is reported with EXPECT
    // and leaves _data null. Callers must assert IsRead before they call Pixel.
    Screenshot(render::RenderHost& host, const std::string& name) {
        const std::string path = (_folder / name).string();
        std::string error;
        _written = host.WriteScreenshot(path, error);
        EXPECT_TRUE(_written) << error;
        int channels = 0;
        // The last argument asks for four bytes per pixel whatever the file holds, and Pixel's
        // stride relies on it; channels only receives the file's own count.
        _data = _written ? stbi_load(path.c_str(), &_width, &_height, &channels, 4) : nullptr;
    }
    ~Screenshot() { stbi_image_free(_data); }
    // The object owns the decoded buffer, so a copy would free it a second time.
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;

    bool IsRead() const { return _data != nullptr; }
    // Needs a read image and coordinates inside it, as nothing is checked here. In a picture 64
    // wide, pixel (8, 24) starts at byte (24 * 64 + 8) * 4 = 6176. Alpha is dropped.
    std::array<int, 3> Pixel(int x, int y) const {
        const unsigned char* p = _data + (static_cast<size_t>(y) * _width + x) * 4;
        return {p[0], p[1], p[2]};
    }

private:
    const depot::testing::TempFolder _folder{"ui-draw-test"};
    bool _written = false;
    int _width = 0;
    int _height = 0;
    unsigned char* _data = nullptr;
};

// Neighbouring quads with one texture should merge into a single draw, and a quad with another
// texture should break the run without changing the drawing order.
TEST(UiDrawTest, QuadsSharingATextureDrawTogetherAfterTheCameras) {
    // Declared before the runtime, so it is destroyed after the render system that was built on
    // it.
    render::NullRenderBackend backend{{200, 100}, true};
    core::Runtime runtime;
    runtime.AddSystem(std::make_unique<render::ShaderLibrary>(ShaderRoot()));
    runtime.AddSystem(std::make_unique<render::RenderSystem>(backend, runtime.GetTime()));
    UiSystem& ui = UiSystem::Install(runtime);
    ui.SetScreenSize({200, 100});

    RectTransform& canvas = MakeRect(runtime, "Canvas", nullptr, {}, {});
    MakeRect(runtime, "Panel", &canvas, {0, 0}, {200, 100}).GetGameObject().AddComponent<Image>();
    auto& title = MakeRect(runtime, "Title", &canvas, {0, 50}, {200, 50})
                      .GetGameObject()
                      .AddComponent<Text>();
    title.SetText("Depot");
    MakeRect(runtime, "Bar", &canvas, {0, 0}, {100, 10}).GetGameObject().AddComponent<Image>();

    // The pointers lead to the backend's recorded commands, not to copies, so the list is gathered
    // again after each Frame.
    auto drawCalls = [&] {
        std::vector<const render::DrawUiCommand*> draws;
        for (const render::RenderCommand& command : backend.FrameCommands()) {
            if (const auto* draw = std::get_if<render::DrawUiCommand>(&command)) {
                draws.push_back(draw);
            }
        }
        return draws;
    };
    runtime.Frame();
    // Flat quads use the font atlas's white block: one draw for panel, five glyphs and bar.
    auto draws = drawCalls();
    ASSERT_EQ(draws.size(), 1u);
    // One quad for the panel, five for the letters of "Depot" and one for the bar.
    EXPECT_EQ(draws[0]->quadCount, 7u);
    // This index depends on what opens the frame: a new command at the start would move the clear.
    EXPECT_TRUE(std::holds_alternative<render::ClearCommand>(backend.FrameCommands()[1]));

    // A sprite between them splits the run in three.
    auto sprite =
        std::make_shared<const render::Texture2D>("Sprite", 2, 2, std::vector<uint8_t>(16, 255));
    auto& icon =
        MakeRect(runtime, "Icon", &canvas, {0, 0}, {10, 10}).GetGameObject().AddComponent<Image>();
    // The sprite is a texture of its own (2 x 2 pixels of 4 bytes, hence the 16), so its quad
    // cannot join the atlas's draw.
    icon.SetSprite(sprite);
    // The icon was created last and would be drawn last, giving two draws. At index 1 it sits
    // between panel and title, so the draws are the panel, the icon, then five glyphs and the bar,
    // 6 quads.
    icon.GetTransform().SetSiblingIndex(1);
    runtime.Frame();
    draws = drawCalls();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[1]->texture, sprite.get());
    EXPECT_EQ(draws[2]->quadCount, 6u);
}

// The target has 64 x 32 pixels for 32 x 16 UI units, so a unit is two pixels. A sample at pixel
// (x, y) therefore lies at unit (x / 2, (32 - y) / 2).
TEST(UiDrawTest, OffscreenFrameShowsTheUiOverTheSky) {
    std::string error;
    auto host = render::RenderHost::Create({nullptr, true, {64, 32}, ShaderRoot()}, error);
    if (!host) {
        GTEST_SKIP() << "no OpenGL context for offscreen rendering: " << error;
    }
    auto runtime = std::make_unique<core::Runtime>();
    host->Install(*runtime);
    UiSystem& ui = UiSystem::Install(*runtime);
    ui.SetScreenSize({32, 16});  // half the target's pixels, as on a high-DPI screen

    RectTransform& canvas = MakeRect(*runtime, "Canvas", nullptr, {}, {});
    auto& red =
        MakeRect(*runtime, "Red", &canvas, {0, 0}, {16, 8}).GetGameObject().AddComponent<Image>();
    red.SetColor({1, 0, 0, 1});
    auto& faded = MakeRect(*runtime, "Faded", &canvas, {16, 8}, {16, 8})
                      .GetGameObject()
                      .AddComponent<Image>();
    // Black at half alpha should leave half of the sky's colour behind it.
    faded.SetColor({0, 0, 0, 0.5f});
    // Flat quads and text sample the single-channel glyph atlas: it must not tint them red.
    auto& blue =
        MakeRect(*runtime, "Blue", &canvas, {16, 0}, {8, 8}).GetGameObject().AddComponent<Image>();
    blue.SetColor({0, 0, 1, 1});
    auto& text = MakeRect(*runtime, "Text", &canvas, {0, 8}, {16, 8})
                     .GetGameObject()
                     .AddComponent<Text>();
    text.SetText("HH");
    // Eight units are 16 pixels here, the full height of the text's rect.
    text.SetFontSize(8);
    text.SetColor({1, 1, 1, 1});
    runtime->Frame();

    const Screenshot shot(*host, "ui-offscreen.png");
    ASSERT_TRUE(shot.IsRead());
    const auto sky = render::RenderSystem::SkyColor;
    // Rows from the top: the red rect is the lower-left quarter, the faded one the upper right.
    EXPECT_EQ(shot.Pixel(8, 24), (std::array<int, 3>{255, 0, 0}));
    // Pixel (56, 8) is unit (28, 12), inside the faded rect.
    const auto dimmed = shot.Pixel(56, 8);
    EXPECT_NEAR(dimmed[2], sky.b * 255 * 0.5f, 3);
    // Unit (20, 4), in the blue rect. OpenGL samples a single-channel texture with zero green and
    // blue, so using it directly as a colour would turn this rect black.
    EXPECT_EQ(shot.Pixel(40, 24), (std::array<int, 3>{0, 0, 255}));
    // Unit (28, 4) lies right of the blue rect, which ends at 24, and under no other rect.
    const auto clear = shot.Pixel(56, 24);
    EXPECT_NEAR(clear[2], sky.b * 255, 2);
    // The text's rect: some texels white, none of them reddish.
    int whitest = 0;
    // The text's rect, units 0 to 16 across and 8 to 16 up, is columns 0 to 31 and rows 0 to 15 of
    // the picture.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            const auto p = shot.Pixel(x, y);
            // The smallest channel is high only where all three are, so a bright but coloured
            // pixel does not count as white.
            whitest = std::max(whitest, std::min({p[0], p[1], p[2]}));
            EXPECT_LE(p[0], p[1] + 8) << x << ", " << y;
        }
    }
    EXPECT_GT(whitest, 200);
    // Ends the runtime while the host it was installed from still exists.
    runtime.reset();
}

// Red above green tells the picture's direction: a texture shown upside down would swap the two
// samples on the right half.
TEST(UiDrawTest, ARawImageShowsWhatACameraDrewIntoItsTargetTextureUpright) {
    std::string error;
    auto host = render::RenderHost::Create({nullptr, true, {64, 32}, ShaderRoot()}, error);
    if (!host) {
        GTEST_SKIP() << "no OpenGL context for offscreen rendering: " << error;
    }
    auto runtime = std::make_unique<core::Runtime>();
    host->Install(*runtime);
    UiSystem& ui = UiSystem::Install(*runtime);
    ui.SetScreenSize({64, 32});
    auto& render = *runtime->GetSystem<render::RenderSystem>();

    // The only camera films a red bar over the upper half of its view on green, into a texture.
    auto& camera = runtime->CreateGameObject("Figure").AddComponent<render::Camera>();
    // With a size of 1 the view spans y from -1 to 1. The bar is 1 high and centred at 0.5, so it
    // fills the upper half, and its width of 10 reaches past both sides.
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(1);
    camera.SetBackgroundColor({0, 1, 0, 1});
    const std::shared_ptr<render::RenderTexture> texture =
        render.GetRenderTexturePool().GetTemporary(64, 32);
    camera.SetTargetTexture(texture);
    core::GameObject& bar = runtime->CreateGameObject("Bar");
    bar.GetTransform().SetPosition({0, 0.5f, 4});
    bar.GetTransform().SetLocalScale({10, 1, 1});
    auto& renderer = bar.AddComponent<render::MeshRenderer>();
    renderer.SetSharedMesh(std::make_shared<render::Mesh>(render::Primitives::Box()));
    auto material = std::make_shared<render::Material>(
        runtime->GetSystem<render::ShaderLibrary>()->Find("Depot/Unlit"));
    // An unlit material shows this colour unchanged, which lets the picture be compared with exact
    // values.
    material->SetColor("_BaseColor", {1, 0, 0, 1});
    renderer.SetSharedMaterial(material);

    // The picture on the right half of the screen.
    RectTransform& canvas = MakeRect(*runtime, "Canvas", nullptr, {}, {});
    // The 64 x 32 texture is squeezed to half its width here, which is harmless because its
    // content varies only from top to bottom.
    MakeRect(*runtime, "Picture", &canvas, {32, 0}, {32, 32})
        .GetGameObject()
        .AddComponent<RawImage>()
        .SetTexture(texture);
    // One frame has to do both steps in order: the camera fills the texture, then the UI samples
    // it.
    runtime->Frame();

    const Screenshot shot(*host, "ui-raw-image.png");
    ASSERT_TRUE(shot.IsRead());
    const auto sky = render::RenderSystem::SkyColor;
    // Rows from the top: the bar above, the background below, and the sky beside the picture.
    EXPECT_EQ(shot.Pixel(48, 8), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(shot.Pixel(48, 24), (std::array<int, 3>{0, 255, 0}));
    // No camera draws to the screen, yet the area beside the picture must still show the sky.
    EXPECT_NEAR(shot.Pixel(8, 16)[2], sky.b * 255, 2);
    EXPECT_NEAR(shot.Pixel(8, 16)[0], sky.r * 255, 2);
    runtime.reset();
}

}  // namespace
}  // namespace engine::ui
