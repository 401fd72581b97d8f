#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UiBatcher.h"

namespace engine::render {
class Shader;
}

namespace engine::ui {

class BaseMeshEffect;
class Canvas;
class Graphic;
class RectTransform;

// Lays out, orders and draws every enabled canvas. Each layout sizes the canvases to the
// screen, places every rect parents first (layout groups arrange their children before the
// children place theirs) and lists the graphics in drawing order: canvases by sort order, then
// hierarchy order, so the last graphic is the topmost. An object without a RectTransform is not
// UI: it and everything under it are left out. Batching runs each graphic's enabled mesh effects
// over its quads. Drawing happens as an overlay of the
// render system, after the cameras, in one draw per run of quads that share a texture.
class UiSystem : public core::RuntimeSystem, public render::RenderOverlay {
public:
    static constexpr std::string_view ShaderName = "UI/Default";
    // The shader's pass for single-channel textures such as the glyph atlas.
    static constexpr std::string_view Alpha8PassName = "UIAlpha8";
    static constexpr const char* DefaultFontFolder = "/usr/share/fonts/truetype/dejavu";

    UiSystem(core::Runtime& runtime, std::string fontFolder);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Adds the UI and event systems to a runtime and draws over its render system (when there is
    // one). Sprites are render::Texture2D assets, which the render asset loaders read from PNG.
    static UiSystem& Install(core::Runtime& runtime, std::string fontFolder = DefaultFontFolder);

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void Register(BaseMeshEffect& effect);
    void Unregister(BaseMeshEffect& effect);

    // Screen pixels the UI is laid out for (the input's screen, which may differ from the
    // drawable's pixels on high-DPI screens; drawing scales to fit).
    void SetScreenSize(math::Vector2 size) { _screenSize = size; }
    math::Vector2 GetScreenSize() const { return _screenSize; }

    void Layout();
    // Takes a graphic out of the last layout (it was switched off or destroyed).
    void Forget(const Graphic& graphic);
    // Graphics of the last layout, bottom first.
    const std::vector<Graphic*>& DrawOrder() const { return _drawOrder; }

    // Fills the batcher from the last layout.
    void Batch();
    const UiBatcher& GetBatcher() const { return _batcher; }
    FontLibrary& Fonts() { return _fonts; }

    void RecordOverlay(render::CommandBuffer& buffer, render::TargetSize size) override;

    // The centre of the UI object at a path (names from the scene root separated by '/'), in
    // screen pixels from the top left; nothing when it is missing, inactive or not UI.
    std::optional<math::Vector2> ScreenPointOfPath(std::string_view path);
    // The centre of a UI object, in screen pixels from the top left; nothing when it is
    // inactive or not UI (no rect under a canvas).
    std::optional<math::Vector2> ScreenPointOf(const core::GameObject& object);

private:
    void LayoutChildren(RectTransform& parent, float alpha, bool blocks, float scale);
    void Visit(RectTransform& rect, float alpha, bool blocks, float scale);
    bool IsRootCanvas(const Canvas& canvas) const;
    // A nested canvas that sorts on its own or is disabled: its parent canvas leaves it out.
    static bool DrawsApart(const core::GameObject& object);

    core::Runtime& _runtime;
    FontLibrary _fonts;
    render::Texture2D _white{"White", 4, 4, std::vector<uint8_t>(64, 255)};
    UiBatcher _batcher;
    math::Vector2 _screenSize{1280.0f, 720.0f};
    std::vector<Canvas*> _canvases;
    std::vector<BaseMeshEffect*> _meshEffects;
    std::vector<Canvas*> _sortedCanvases;
    std::vector<Graphic*> _drawOrder;
    std::vector<float> _drawScale;          // screen pixels per unit of each drawn graphic's canvas
    std::vector<RectTransform*> _children;  // a stack of layout-group children
    std::vector<render::UiVertex> _scaled;
};

}  // namespace engine::ui
