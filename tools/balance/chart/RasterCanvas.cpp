/*
 * Draws shapes and text into a pixel buffer in memory and encodes it as PNG. The drawing methods
 * work out how much of each pixel they cover and leave the mixing to Blend, which also does the
 * bounds check. Later shapes mix over earlier ones, so the order of calls is the stacking order.
 * Text is copied from the atlas of a ChartFont held by reference, which must outlive the canvas.
 */
#include "tools/balance/chart/RasterCanvas.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace tools::balance::chart {

namespace {

// Six pixels drawn and four left out, the same pattern SvgCanvas writes as its dash array; change
// both together.
constexpr float Dash = 6.0f;
constexpr float Gap = 4.0f;

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

// Four bytes for each pixel, all 255, make an opaque white start. The sizes are widened before
// multiplying so that the product is not computed in int.
RasterCanvas::RasterCanvas(int width, int height, ChartFont& font)
    : _width(width),
      _height(height),
      _font(font),
      _pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 255) {}

void RasterCanvas::Blend(int x, int y, Color color, float coverage) {
    // Pixels outside the picture are dropped here, so shapes may reach past the edges.
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    // Callers pass raw coverage that can be negative or above 1; the clamp turns it into a share.
    const float alpha = Clamp01(coverage) * color.opacity;
    if (alpha <= 0.0f) {
        return;
    }
    uint8_t* pixel = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    const uint8_t channels[3] = {color.r, color.g, color.b};
    for (int c = 0; c < 3; ++c) {
        // Black at alpha 0.5 over 255 gives 127.5, rounded to 128. The fourth byte is left alone,
        // so the buffer stays opaque.
        pixel[c] = static_cast<uint8_t>(std::lround(pixel[c] * (1.0f - alpha) + channels[c] * alpha));
    }
}

void RasterCanvas::Rect(float x, float y, float width, float height, Color fill) {
    // Partly covered edge pixels get their share.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const int x1 = static_cast<int>(std::ceil(x + width));
    const int y1 = static_cast<int>(std::ceil(y + height));
    for (int py = std::max(y0, 0); py < std::min(y1, _height); ++py) {
        // The overlap of the rectangle with this pixel row: for y 2.25 and height 1, row 2 gets
        // 0.75 and row 3 gets 0.25. Multiplied by the column's share, it gives the covered area.
        const float cy = Clamp01(std::min(y + height, py + 1.0f) - std::max(y, float(py)));
        for (int px = std::max(x0, 0); px < std::min(x1, _width); ++px) {
            const float cx = Clamp01(std::min(x + width, px + 1.0f) - std::max(x, float(px)));
            Blend(px, py, fill, cx * cy);
        }
    }
}

void RasterCanvas::Segment(Point a, Point b, Color color, float width, bool dashed) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float half = width * 0.5f;
    // The box is widened by half the line's width and one more pixel, to leave room for the soft
    // edge.
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - half - 1));
    const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + half + 1));
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - half - 1));
    const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + half + 1));
    for (int py = std::max(y0, 0); py <= std::min(y1, _height - 1); ++py) {
        for (int px = std::max(x0, 0); px <= std::min(x1, _width - 1); ++px) {
            // Distance from the pixel's centre to the segment decides its coverage.
            const float cx = px + 0.5f - a.x;
            const float cy = py + 0.5f - a.y;
            // Projects the pixel's centre onto the line and clamps it to the ends, which rounds
            // them off. A segment of length zero skips the division and becomes a dot.
            const float along = length > 0.0f ? std::clamp((cx * dx + cy * dy) / length, 0.0f, length) : 0.0f;
            // Measured from a, so the pattern starts anew with each segment: 3 or 13 along is
            // drawn, 8 is skipped.
            if (dashed && std::fmod(along, Dash + Gap) > Dash) {
                continue;
            }
            const float nx = length > 0.0f ? a.x + dx * along / length : a.x;
            const float ny = length > 0.0f ? a.y + dy * along / length : a.y;
            const float distance = std::hypot(px + 0.5f - nx, py + 0.5f - ny);
            // Coverage falls from 1 to 0 across one pixel around the edge: for width 2 it is full
            // up to distance 0.5, half at 1 and gone at 1.5.
            Blend(px, py, color, half + 0.5f - distance);
        }
    }
}

void RasterCanvas::Polyline(const std::vector<Point>& points, Color color, float width,
                            bool dashed) {
    // Fewer than two points draw nothing.
    for (std::size_t i = 1; i < points.size(); ++i) {
        Segment(points[i - 1], points[i], color, width, dashed);
    }
}

void RasterCanvas::Circle(float x, float y, float radius, Color fill) {
    for (int py = static_cast<int>(std::floor(y - radius - 1)); py <= std::ceil(y + radius + 1); ++py) {
        for (int px = static_cast<int>(std::floor(x - radius - 1)); px <= std::ceil(x + radius + 1); ++px) {
            const float distance = std::hypot(px + 0.5f - x, py + 0.5f - y);
            Blend(px, py, fill, radius + 0.5f - distance);
        }
    }
}

void RasterCanvas::Text(float x, float y, std::string_view text, int pixelSize, Color color,
                        Anchor anchor, bool upright) {
    const float width = _font.Width(text, pixelSize);
    // How far the text moves back along its baseline: a width of 40 anchored in the middle starts
    // 20 before the point.
    const float shift = anchor == Anchor::Start ? 0.0f : anchor == Anchor::Middle ? width / 2 : width;
    const auto& atlas = _font.Atlas();
    const std::vector<uint8_t>& coverage = atlas.Pixels();
    for (const ChartFont::Glyph& glyph : _font.Glyphs(text, pixelSize)) {
        for (int gy = 0; gy < glyph.height; ++gy) {
            for (int gx = 0; gx < glyph.width; ++gx) {
                // The atlas holds one coverage byte per pixel, row after row, so a step down is a
                // whole atlas width.
                const std::size_t at =
                    static_cast<std::size_t>(glyph.atlasY + gy) * atlas.Width() + glyph.atlasX + gx;
                const float alpha = coverage[at] / 255.0f;
                // Along the baseline u, down from it v; upwards text turns both a quarter.
                const float u = glyph.x + gx - shift;
                const float v = glyph.y + gy;
                const float px = upright ? x + u : x + v;
                // Upwards text advances towards smaller y. The extra 1 is the pixel's own extent
                // once mirrored: with y at 100, the first column of pixels lands in row 99.
                const float py = upright ? y + v : y - u - 1;
                Blend(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)), color, alpha);
            }
        }
    }
}

std::string RasterCanvas::Png() const {
    // Everything is opaque: three channels make a smaller file.
    std::vector<uint8_t> rgb;
    rgb.reserve(_pixels.size() / 4 * 3);
    for (std::size_t i = 0; i < _pixels.size(); i += 4) {
        rgb.insert(rgb.end(), {_pixels[i], _pixels[i + 1], _pixels[i + 2]});
    }
    std::string png;
    // The encoder hands its output to a callback; the lambda captures nothing, as a C function
    // pointer requires, and reaches the string through the context pointer.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                       static_cast<std::size_t>(size));
        },
        &png, _width, _height, 3, rgb.data(), _width * 3);
    return png;
}

}  // namespace tools::balance::chart
