/*
 * Projects world boxes to screen rectangles, combines and compares those, and finally turns them
 * into whole-pixel rectangles of a render target. Coordinates stay floating point and may lie off
 * screen until ToPixelRect clamps them. The empty flag decides whether the four edges mean
 * anything, so the operations test it before using them.
 */
#include "framework/render/ScreenRect.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"

namespace framework::render {

using engine::math::Vector3;

ScreenRect ScreenRect::Whole(const engine::render::Camera& camera) {
    ScreenRect rect;
    rect._empty = false;
    rect._xMax = static_cast<float>(camera.PixelWidth());
    rect._yMax = static_cast<float>(camera.PixelHeight());
    return rect;
}

ScreenRect ScreenRect::Of(const engine::render::Camera& camera,
                          const engine::render::Bounds& bounds) {
    ScreenRect rect;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of corner pick the signs of x, y and z: corner 5 is binary 101, giving
        // +x, -y, +z.
        const Vector3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                           (corner & 4) ? 1.0f : -1.0f);
        const Vector3 screen = camera.WorldToScreenPoint(bounds.center + sign * bounds.extents);
        // The negated comparison also catches a NaN depth, which a plain "less or equal" test
        // would let through.
        if (!(screen.z > camera.GetNearClipPlane() * 0.5f) || !std::isfinite(screen.x) ||
            !std::isfinite(screen.y)) {
            return Whole(camera);
        }
        ScreenRect point;
        // A single point counts as non-empty despite its zero area, otherwise Include would ignore
        // it.
        point._empty = false;
        point._xMin = point._xMax = screen.x;
        point._yMin = point._yMax = screen.y;
        rect.Include(point);
    }
    return rect;
}

float ScreenRect::SizeOnScreen(const engine::render::Camera& camera,
                               const engine::render::Bounds& bounds) {
    const Vector3 min = camera.WorldToScreenPoint(bounds.Min());
    const Vector3 max = camera.WorldToScreenPoint(bounds.Max());
    const float width = (max.x - min.x) / static_cast<float>(camera.PixelWidth());
    const float height = (max.y - min.y) / static_cast<float>(camera.PixelHeight());
    const float size = std::sqrt(width * width + height * height);
    // A span of 0.3 of the width and 0.4 of the height gives 0.5. A projection that is not finite
    // counts as full size.
    return std::isfinite(size) ? std::clamp(size, 0.0f, 1.0f) : 1.0f;
}

void ScreenRect::Include(const ScreenRect& other) {
    if (other._empty) {
        return;
    }
    // Copying avoids merging with the default zero edges, which would stretch the result to the
    // screen's origin.
    if (_empty) {
        *this = other;
        return;
    }
    _xMin = std::min(_xMin, other._xMin);
    _yMin = std::min(_yMin, other._yMin);
    _xMax = std::max(_xMax, other._xMax);
    _yMax = std::max(_yMax, other._yMax);
}

bool ScreenRect::Overlaps(const ScreenRect& other) const {
    // Edges are inclusive, so rectangles that merely touch overlap.
    return !_empty && !other._empty && _xMin <= other._xMax && other._xMin <= _xMax &&
           _yMin <= other._yMax && other._yMin <= _yMax;
}

bool ScreenRect::Contains(const ScreenRect& other) const {
    return !_empty && !other._empty && _xMin <= other._xMin && other._xMax <= _xMax &&
           _yMin <= other._yMin && other._yMax <= _yMax;
}

float ScreenRect::Area() const {
    return _empty ? 0.0f : (_xMax - _xMin) * (_yMax - _yMin);
}

ScreenRect ScreenRect::Expanded(float x, float y) const {
    ScreenRect rect = *this;
    if (!_empty) {
        rect._xMin -= x;
        rect._xMax += x;
        rect._yMin -= y;
        rect._yMax += y;
    }
    return rect;
}

engine::render::PixelRect ScreenRect::ToPixelRect(int width, int height) const {
    if (_empty) {
        return {};
    }
    const auto fw = static_cast<float>(width);
    const auto fh = static_cast<float>(height);
    // Clamping comes before the cast so that far off-screen values fit an int. Rounding outward,
    // 10.2 to 20.5 becomes left 10 and right 21, a width of 11.
    const int left = static_cast<int>(std::floor(std::clamp(_xMin, 0.0f, fw)));
    const int right = static_cast<int>(std::ceil(std::clamp(_xMax, 0.0f, fw)));
    // Screen rows count from the top, target rows from the bottom.
    const int bottom = static_cast<int>(std::floor(std::clamp(fh - _yMax, 0.0f, fh)));
    // At a height of 100, rows 10 to 30 from the top give bottom 70 and top 90.
    const int top = static_cast<int>(std::ceil(std::clamp(fh - _yMin, 0.0f, fh)));
    return {left, bottom, right - left, top - bottom};
}

}  // namespace framework::render
