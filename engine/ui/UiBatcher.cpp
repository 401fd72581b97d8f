/*
 * Gathers quads as four vertices each, beside a list of batches that name runs of them by quad
 * index. Clear starts the list anew; each graphic's quads then go between Begin, which sets the
 * matrix and alpha, and End, which applies the matrix. The public quad methods all end in
 * AddBatchedQuad.
 */
#include "engine/ui/UiBatcher.h"

namespace engine::ui {

void UiBatcher::Clear() {
    _vertices.clear();
    _batches.clear();
    _graphicStart = 0;
}

void UiBatcher::Begin(const glm::mat3& localToScreen, float alpha, float pixelsPerUnit) {
    _matrix = localToScreen;
    _alpha = alpha;
    _pixelsPerUnit = pixelsPerUnit;
    _graphicStart = _vertices.size();
}

void UiBatcher::End() {
    // Earlier vertices are already in screen pixels and must not be transformed again.
    for (size_t i = _graphicStart; i < _vertices.size(); ++i) {
        _vertices[i].position = math::Vector2(_matrix * glm::vec3(_vertices[i].position, 1.0f));
    }
    _graphicStart = _vertices.size();
}

std::span<render::UiVertex> UiBatcher::GraphicVertices() {
    return std::span<render::UiVertex>(_vertices).subspan(_graphicStart);
}

void UiBatcher::AddQuad(const render::Texture2D& texture, const Rect& rect, math::Vector2 uvMin,
                        math::Vector2 uvMax, const math::Vector4& color) {
    AddBatchedQuad(Batch{.texture = &texture}, rect, uvMin, uvMax, color);
}

void UiBatcher::AddQuad(const render::RenderTexture& texture, const Rect& rect,
                        const math::Vector4& color) {
    // A render texture's rows start at the bottom, so its upper-left texel is at v = 1.
    AddBatchedQuad(Batch{.renderTexture = &texture}, rect, {0.0f, 1.0f}, {1.0f, 0.0f}, color);
}

void UiBatcher::AddBatchedQuad(const Batch& batch, const Rect& rect, math::Vector2 uvMin,
                               math::Vector2 uvMax, const math::Vector4& color) {
    math::Vector4 shaded = color;
    shaded.w *= _alpha;
    // Checked before a batch is opened, so an invisible quad neither splits a run nor leaves an
    // empty batch.
    if (shaded.w <= 0.0f || rect.size.x == 0.0f || rect.size.y == 0.0f) {
        return;
    }
    // Only the last batch is compared, which keeps the draw order: textures A, B, A make three
    // batches.
    if (_batches.empty() || _batches.back().texture != batch.texture ||
        _batches.back().renderTexture != batch.renderTexture) {
        _batches.push_back(batch);
        _batches.back().firstQuad = static_cast<uint32_t>(_vertices.size() / 4);
    }
    ++_batches.back().quadCount;
    const math::Vector2 low = rect.min;
    const math::Vector2 high = rect.Max();
    auto corner = [&](math::Vector2 point, math::Vector2 uv) {
        _vertices.push_back({point, uv, math::Color(shaded)});
    };
    // Corners run counter-clockwise from the lower left; v is swapped because uvMin belongs to the
    // top.
    corner(low, {uvMin.x, uvMax.y});
    corner({high.x, low.y}, uvMax);
    corner(high, {uvMax.x, uvMin.y});
    corner({low.x, high.y}, uvMin);
}

void UiBatcher::AddSolidQuad(const Rect& rect, const math::Vector4& color) {
    AddQuad(_white, rect, _whiteUv, _whiteUv, color);
}

}  // namespace engine::ui
