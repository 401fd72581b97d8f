#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/CommandBuffer.h"
#include "engine/ui/Rect.h"

namespace engine::render {
class RenderTexture;
class Texture2D;
}

namespace engine::ui {

class FontLibrary;

// Collects the quads of a frame's UI into one vertex list, merging consecutive quads that share
// a texture into one batch (one draw). Graphics add quads in their rect's local space between
// Begin and End; mesh effects may change them there (GraphicVertices), and End moves them to
// screen pixels. The inherited alpha is applied as quads are added. Storage is kept from frame
// to frame.
class UiBatcher {
public:
    // Drawn with texture, or with renderTexture's colour when that is set.
    struct Batch {
        const render::Texture2D* texture = nullptr;
        uint32_t firstQuad = 0;
        uint32_t quadCount = 0;
        const render::RenderTexture* renderTexture = nullptr;
    };

    UiBatcher(FontLibrary& fonts, const render::Texture2D& white, math::Vector2 whiteUv)
        : _fonts(fonts), _white(white), _whiteUv(whiteUv) {}

    void Clear();
    // The placement and opacity of the graphic whose quads come next.
    void Begin(const glm::mat3& localToScreen, float alpha, float pixelsPerUnit);
    // Places the quads added since Begin on the screen.
    void End();
    // The vertices added since Begin, still in the graphic's local space.
    std::span<render::UiVertex> GraphicVertices();

    // A textured quad; uvMin is the image's upper-left texel, uvMax its lower right.
    void AddQuad(const render::Texture2D& texture, const Rect& rect, math::Vector2 uvMin,
                 math::Vector2 uvMax, const math::Vector4& color);
    // A quad showing the whole of a render texture, upright.
    void AddQuad(const render::RenderTexture& texture, const Rect& rect,
                 const math::Vector4& color);
    // A quad of flat colour.
    void AddSolidQuad(const Rect& rect, const math::Vector4& color);

    FontLibrary& Fonts() const { return _fonts; }
    // Screen pixels per local unit of the current graphic's canvas.
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    const std::vector<render::UiVertex>& Vertices() const { return _vertices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    // Adds a quad to the last batch, or to a new one when the last draws something else.
    void AddBatchedQuad(const Batch& batch, const Rect& rect, math::Vector2 uvMin,
                        math::Vector2 uvMax, const math::Vector4& color);

    FontLibrary& _fonts;
    const render::Texture2D& _white;
    math::Vector2 _whiteUv;
    glm::mat3 _matrix{1.0f};
    float _alpha = 1.0f;
    float _pixelsPerUnit = 1.0f;
    size_t _graphicStart = 0;
    std::vector<render::UiVertex> _vertices;
    std::vector<Batch> _batches;
};

}  // namespace engine::ui
