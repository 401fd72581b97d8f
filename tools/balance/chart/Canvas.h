#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tools::balance::chart {

// A surface a chart is drawn on once and written as a picture: pixels from the top left,
// colours with opacity. RasterCanvas makes a PNG of it, SvgCanvas an SVG document.
class Canvas {
public:
    struct Color {
        uint8_t r = 0;
        uint8_t g = 0;
        uint8_t b = 0;
        float opacity = 1.0f;
    };
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
    };
    enum class Anchor { Start, Middle, End };

    virtual ~Canvas() = default;

    virtual void Rect(float x, float y, float width, float height, Color fill) = 0;
    virtual void Polyline(const std::vector<Point>& points, Color color, float width,
                          bool dashed) = 0;
    virtual void Circle(float x, float y, float radius, Color fill) = 0;
    // Text on a baseline through (x, y), placed by the anchor along it; upright text reads to
    // the right, the other reads upwards.
    virtual void Text(float x, float y, std::string_view text, int pixelSize, Color color,
                      Anchor anchor, bool upright) = 0;

    void Line(float x0, float y0, float x1, float y1, Color color, float width,
              bool dashed = false) {
        Polyline({{x0, y0}, {x1, y1}}, color, width, dashed);
    }
};

}  // namespace tools::balance::chart
