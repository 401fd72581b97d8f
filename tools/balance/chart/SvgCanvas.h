#pragma once

#include <string>
#include <vector>

#include "tools/balance/chart/Canvas.h"

namespace tools::balance::chart {

// A canvas kept as an SVG document: shapes and text as elements, so the chart stays sharp at
// any size and its labels can be searched and copied.
class SvgCanvas final : public Canvas {
public:
    SvgCanvas(int width, int height);

    void Rect(float x, float y, float width, float height, Color fill) override;
    void Polyline(const std::vector<Point>& points, Color color, float width,
                  bool dashed) override;
    void Circle(float x, float y, float radius, Color fill) override;
    void Text(float x, float y, std::string_view text, int pixelSize, Color color, Anchor anchor,
              bool upright) override;

    // The whole document.
    std::string Document() const;

private:
    int _width;
    int _height;
    std::string _body;
};

}  // namespace tools::balance::chart
