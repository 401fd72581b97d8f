/*
 * Lays out the registered canvases, gathers their graphics in draw order and records the resulting
 * quads as an overlay. RecordOverlay runs Layout, then Batch, then issues one draw for each batch.
 * Layout walks each root canvas through Visit and LayoutChildren, which call each other down the
 * tree and fill _drawOrder and _drawScale; these run in parallel, one scale for each graphic, and
 * Batch reads them by index. The screen point queries run Layout themselves, so they don't depend
 * on a frame having been recorded.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// The default font's atlas carries a white block, so flat quads batch with text; without the
// font, a white texture of our own.
const render::Texture2D& WhiteSource(FontLibrary& fonts, const render::Texture2D& fallback) {
    Font* font = fonts.Find(FontLibrary::DefaultFontName);
    return font != nullptr ? font->Atlas() : fallback;
}

math::Vector2 WhiteUv(FontLibrary& fonts) {
    Font* font = fonts.Find(FontLibrary::DefaultFontName);
    // Must choose by the same test as WhiteSource, since the coordinates only fit the texture
    // chosen there; the fallback is sampled at its centre.
    return font != nullptr ? font->WhiteUv() : math::Vector2(0.5f);
}

}  // namespace

// The batcher's arguments look up a font in _fonts, so _fonts has to be declared before _batcher:
// members are initialised in declaration order, not in the order of this list.
UiSystem::UiSystem(core::Runtime& runtime, std::string fontFolder)
    : _runtime(runtime),
      _fonts(std::move(fontFolder)),
      _batcher(_fonts, WhiteSource(_fonts, _white), WhiteUv(_fonts)) {}

UiSystem::~UiSystem() {
    if (auto* render = _runtime.GetSystem<render::RenderSystem>()) {
        render->RemoveOverlay(*this);
    }
}

UiSystem& UiSystem::Install(core::Runtime& runtime, std::string fontFolder) {
    auto& system = runtime.AddSystem(std::make_unique<UiSystem>(runtime, std::move(fontFolder)));
    runtime.AddSystem(std::make_unique<EventSystem>(runtime));
    // Looked up once, so a render system added after this call doesn't get the overlay.
    if (auto* render = runtime.GetSystem<render::RenderSystem>()) {
        render->AddOverlay(system);
    }
    return system;
}

void UiSystem::Register(Canvas& canvas) {
    // Registering twice has no effect; the position kept here settles ties between equal sort
    // orders in Layout.
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end()) {
        _canvases.push_back(&canvas);
    }
}

void UiSystem::Unregister(Canvas& canvas) {
    _canvases.erase(std::remove(_canvases.begin(), _canvases.end(), &canvas), _canvases.end());
}

void UiSystem::Forget(const Graphic& graphic) {
    const auto at = std::find(_drawOrder.begin(), _drawOrder.end(), &graphic);
    if (at == _drawOrder.end()) {
        return;
    }
    // Taken before the erase, which invalidates the iterator. The scale at the same index goes
    // too, or each later graphic would be drawn with its neighbour's scale.
    const auto index = at - _drawOrder.begin();
    _drawOrder.erase(at);
    if (index < static_cast<std::ptrdiff_t>(_drawScale.size())) {
        _drawScale.erase(_drawScale.begin() + index);
    }
}

void UiSystem::Register(BaseMeshEffect& effect) {
    if (std::find(_meshEffects.begin(), _meshEffects.end(), &effect) == _meshEffects.end()) {
        _meshEffects.push_back(&effect);
    }
}

void UiSystem::Unregister(BaseMeshEffect& effect) {
    std::erase(_meshEffects, &effect);
}

// A canvas is a root when it has no parent, sorts on its own, or has no canvas above it. The
// search starts at the parent so that the canvas doesn't find itself.
bool UiSystem::IsRootCanvas(const Canvas& canvas) const {
    const core::Transform* parent = canvas.GetTransform().GetParent();
    return parent == nullptr || canvas.GetOverrideSorting() ||
           parent->GetGameObject().GetComponentInParent<Canvas>() == nullptr;
}

bool UiSystem::DrawsApart(const core::GameObject& object) {
    const auto* canvas = object.GetComponent<Canvas>();
    return canvas != nullptr && (canvas->GetOverrideSorting() || !canvas->IsEnabled());
}

void UiSystem::Layout() {
    // Inserted after every canvas of the same order, so ties keep registration order (and,
    // unlike stable_sort, no scratch buffer is allocated).
    _sortedCanvases.clear();
    for (Canvas* canvas : _canvases) {
        if (IsRootCanvas(*canvas)) {
            const auto at = std::upper_bound(_sortedCanvases.begin(), _sortedCanvases.end(), canvas,
                                             [](const Canvas* a, const Canvas* b) {
                                                 return a->GetSortOrder() < b->GetSortOrder();
                                             });
            _sortedCanvases.insert(at, canvas);
        }
    }
    _drawOrder.clear();
    _drawScale.clear();
    for (Canvas* canvas : _sortedCanvases) {
        auto* rect = canvas->GetComponent<RectTransform>();
        if (rect == nullptr) {
            // Without a rect there is nothing to place children against, so the whole canvas is
            // left out of the draw order.
            continue;
        }
        const auto* scaler = canvas->GetComponent<CanvasScaler>();
        const float scale =
            scaler != nullptr && scaler->IsEnabled() ? scaler->ScaleFor(_screenSize) : 1.0f;
        canvas->SetScaleFactor(scale);
        // The root must be placed before the visit, as children are computed from their parent's
        // rect and matrix.
        rect->ComputeAsRoot(_screenSize, scale);
        Visit(*rect, 1.0f, true, scale);
    }
}

// The rect is placed; this gathers its graphic and lays out what is under it.
void UiSystem::Visit(RectTransform& rect, float alpha, bool blocks, float scale) {
    const core::GameObject& object = rect.GetGameObject();
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
        // Groups combine down the tree: alpha 0.5 inside 0.5 gives 0.25, and once a group stops
        // blocking, nothing below it can block again.
        alpha *= group->GetAlpha();
        blocks = blocks && group->BlocksRaycasts();
    }
    if (auto* graphic = object.GetComponent<Graphic>(); graphic && graphic->IsActiveAndEnabled()) {
        graphic->SetInherited(alpha, blocks);
        // Added before the children are visited, so a parent is drawn beneath them. A disabled
        // graphic is skipped, but its children are still laid out.
        _drawOrder.push_back(graphic);
        _drawScale.push_back(scale);
    }
    LayoutChildren(rect, alpha, blocks, scale);
}

void UiSystem::LayoutChildren(RectTransform& parent, float alpha, bool blocks, float scale) {
    // _children is one stack shared by the whole recursion; this call owns the entries from here
    // up. With first at 2 and three children it holds slots 2 to 4, and each visit pushes from 5
    // and shrinks back to 5.
    const size_t first = _children.size();
    for (core::Transform* child : parent.GetTransform().Children()) {
        const core::GameObject& object = child->GetGameObject();
        // A canvas that sorts on its own is laid out and drawn as a root; a disabled one is not
        // drawn at all.
        if (!object.ActiveSelf() || DrawsApart(object)) {
            continue;
        }
        // A child without a RectTransform is dropped together with everything under it.
        if (auto* rect = object.GetComponent<RectTransform>()) {
            _children.push_back(rect);
        }
    }
    auto* group = parent.GetComponent<LayoutGroup>();
    if (group != nullptr && group->IsEnabled()) {
        // The span points into _children, so it is good only until the visits below push more
        // entries and perhaps reallocate.
        group->Arrange(parent.GetRect(), std::span<RectTransform* const>(_children.data() + first,
                                                                         _children.size() - first));
    }
    // Children are visited by index: visiting pushes and pops grandchildren above them.
    const size_t last = _children.size();
    for (size_t i = first; i < last; ++i) {
        // Refers to the RectTransform itself, not to the slot, so it survives a reallocation
        // during the visit.
        RectTransform& rect = *_children[i];
        rect.Compute(parent.GetRect(), parent.LocalToScreen());
        Visit(rect, alpha, blocks, scale);
    }
    _children.resize(first);
}

void UiSystem::Batch() {
    _batcher.Clear();
    for (size_t i = 0; i < _drawOrder.size(); ++i) {
        Graphic& graphic = *_drawOrder[i];
        // Not null: Visit gathers graphics only from objects that have a RectTransform.
        const auto* rect = graphic.GetComponent<RectTransform>();
        _batcher.Begin(rect->LocalToScreen(), graphic.InheritedAlpha(), _drawScale[i]);
        graphic.Populate(_batcher, *rect);
        // Effects run after Populate and before End, while the vertices are still in the same
        // local space as the rect passed along. Several effects on one object apply in
        // registration order.
        for (BaseMeshEffect* effect : _meshEffects) {
            if (&effect->GetGameObject() == &graphic.GetGameObject()) {
                effect->ModifyMesh(_batcher.GraphicVertices(), rect->GetRect());
            }
        }
        _batcher.End();
    }
}

void UiSystem::RecordOverlay(render::CommandBuffer& buffer, render::TargetSize size) {
    {
        // The enclosing block ends the profile scope before the draws are recorded, so only layout
        // and batching count as UiLayout.
        const core::ProfileScope scope(_runtime.GetProfiler(), core::ProfilePhase::UiLayout);
        Layout();
        Batch();
    }
    if (_batcher.Batches().empty()) {
        return;
    }
    auto* shaders = _runtime.GetSystem<render::ShaderLibrary>();
    const std::shared_ptr<const render::Shader> shader =
        shaders != nullptr ? shaders->Find(ShaderName) : nullptr;
    if (!shader) {
        return;
    }
    const int alpha8Pass = shader->FindPass(Alpha8PassName);
    // Vertices are in layout pixels; the target may have more (high-DPI).
    const math::Vector2 toTarget{static_cast<float>(size.width) / _screenSize.x,
                                 static_cast<float>(size.height) / _screenSize.y};
    const std::vector<render::UiVertex>* vertices = &_batcher.Vertices();
    // Scaling is done on a copy, leaving the batcher's vertices in layout pixels: a target 1920
    // wide over a layout of 960 doubles x. At equal sizes the copy is skipped.
    if (toTarget != math::Vector2(1.0f)) {
        _scaled = _batcher.Vertices();
        for (render::UiVertex& vertex : _scaled) {
            vertex.position *= toTarget;
        }
        vertices = &_scaled;
    }
    for (const UiBatcher::Batch& batch : _batcher.Batches()) {
        // Each quad is four vertices, so a batch whose firstQuad is 3 starts at vertex 12.
        const render::UiVertex* first = vertices->data() + size_t{batch.firstQuad} * 4;
        if (batch.renderTexture != nullptr) {
            buffer.DrawUi(first, batch.quadCount, *batch.renderTexture, *shader);
        } else {
            const bool single = batch.texture->Format() == render::TextureFormat::Alpha8;
            buffer.DrawUi(first, batch.quadCount, *batch.texture, *shader,
                          single ? alpha8Pass : 0);
        }
    }
}

// Tries the root canvases in sort order and returns the first active match that has a
// RectTransform. The path starts with the name of the canvas's topmost ancestor, which may be an
// object above the canvas.
std::optional<math::Vector2> UiSystem::ScreenPointOfPath(std::string_view path) {
    Layout();
    for (Canvas* canvas : _sortedCanvases) {
        core::Transform& root = canvas->GetTransform().Root();
        const std::string rootName = root.GetGameObject().GetName();
        core::Transform* found = nullptr;
        if (path == rootName) {
            found = &root;
        } else if (path.size() > rootName.size() && path.starts_with(rootName) &&
                   path[rootName.size()] == '/') {
            // The slash test keeps a root named "Menu" from matching "Menu2/Play"; only what
            // follows the slash is searched for.
            found = root.Find(path.substr(rootName.size() + 1));
        }
        if (found == nullptr || !found->GetGameObject().ActiveInHierarchy()) {
            continue;
        }
        if (const auto* rect = found->GetGameObject().GetComponent<RectTransform>()) {
            const math::Vector2 center = rect->ScreenCenter();
            // Layout measures y from the bottom and the result from the top: on a screen 1080
            // high, a centre at 300 is returned as 780.
            return math::Vector2(center.x, _screenSize.y - center.y);
        }
    }
    return std::nullopt;
}

std::optional<math::Vector2> UiSystem::ScreenPointOf(const core::GameObject& object) {
    if (!object.ActiveInHierarchy()) {
        return std::nullopt;
    }
    const auto* rect = object.GetComponent<RectTransform>();
    // Only rects under a canvas are laid out.
    if (rect == nullptr || object.GetComponentInParent<Canvas>() == nullptr) {
        return std::nullopt;
    }
    // Run after the early returns, so a lookup that must fail costs no layout, and before the
    // centre is read, so it reflects the current tree.
    Layout();
    const math::Vector2 center = rect->ScreenCenter();
    return math::Vector2(center.x, _screenSize.y - center.y);
}

}  // namespace engine::ui
