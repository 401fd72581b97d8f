#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/balance/chart/Canvas.h"
#include "tools/balance/chart/ChartFont.h"

namespace tools::balance::chart {

// A canvas of RGBA pixels on white, drawn with smooth edges, written as PNG.
class RasterCanvas final : public Canvas {
public:
    RasterCanvas(int width, int height, ChartFont& font);

    void Rect(float x, float y, float width, float height, Color fill) override;
    void Polyline(const std::vector<Point>& points, Color color, float width,
                  bool dashed) override;
    void Circle(float x, float y, float radius, Color fill) override;
    void Text(float x, float y, std::string_view text, int pixelSize, Color color, Anchor anchor,
              bool upright) override;

    // The picture as a PNG file's bytes.
    std::string Png() const;

private:
    // Mixes the colour into one pixel by the coverage (0 to 1).
    void Blend(int x, int y, Color color, float coverage);
    void Segment(Point a, Point b, Color color, float width, bool dashed);

    int _width;
    int _height;
    ChartFont& _font;
    std::vector<uint8_t> _pixels;
};

}  // namespace tools::balance::chart
