/*
 * Builds an SVG picture as text. Each drawing call appends one element to a shared body, and
 * Document wraps that body in the root element with a white background. Elements appended later
 * lie on top, so the order of calls is the stacking order, and Document may be called at any point
 * because it changes nothing.
 */
#include "tools/balance/chart/SvgCanvas.h"

#include <cstdio>

namespace tools::balance::chart {

namespace {

// A coordinate or size with at most two decimals.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string trimmed = text;
    // The format always writes a decimal point, which stops the trimming before whole digits:
    // 100.00 becomes 100 and 12.50 becomes 12.5.
    while (trimmed.back() == '0') {
        trimmed.pop_back();
    }
    if (trimmed.back() == '.') {
        trimmed.pop_back();
    }
    // A tiny negative such as -0.001 is printed as -0.00 and trimmed to -0.
    return trimmed == "-0" ? "0" : trimmed;
}

std::string Paint(const char* attribute, Canvas::Color color) {
    char text[96];
    std::snprintf(text, sizeof text, "%s=\"#%02x%02x%02x\"", attribute, color.r, color.g, color.b);
    std::string paint = text;
    // Opacity goes into an attribute of its own, as in fill-opacity="0.5", and is left out when
    // opaque, which is SVG's default.
    if (color.opacity < 1.0f) {
        paint += std::string(" ") + attribute + "-opacity=\"" + Number(color.opacity) + "\"";
    }
    return paint;
}

// Keeps a label from being read as markup. Other bytes pass unchanged, so UTF-8 text stays whole.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

}  // namespace

SvgCanvas::SvgCanvas(int width, int height) : _width(width), _height(height) {}

void SvgCanvas::Rect(float x, float y, float width, float height, Color fill) {
    _body += "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(width) +
             "\" height=\"" + Number(height) + "\" " + Paint("fill", fill) + "/>\n";
}

void SvgCanvas::Polyline(const std::vector<Point>& points, Color color, float width,
                         bool dashed) {
    std::string list;
    for (const Point& point : points) {
        list += (list.empty() ? "" : " ") + Number(point.x) + "," + Number(point.y);
    }
    // Without fill="none" SVG would fill the area the line encloses with black.
    _body += "<polyline points=\"" + list + "\" fill=\"none\" " + Paint("stroke", color) +
             " stroke-width=\"" + Number(width) + "\"" +
             (dashed ? " stroke-dasharray=\"6 4\"" : "") + "/>\n";
}

void SvgCanvas::Circle(float x, float y, float radius, Color fill) {
    _body += "<circle cx=\"" + Number(x) + "\" cy=\"" + Number(y) + "\" r=\"" + Number(radius) +
             "\" " + Paint("fill", fill) + "/>\n";
}

void SvgCanvas::Text(float x, float y, std::string_view text, int pixelSize, Color color,
                     Anchor anchor, bool upright) {
    // Indexed by the enum's value, so the order must match Canvas::Anchor.
    const char* anchors[] = {"start", "middle", "end"};
    // The rotation turns about (x, y) itself, so the anchor point stays in place. The viewer
    // measures the text for the anchor, so no font is needed here.
    _body += "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" font-size=\"" +
             std::to_string(pixelSize) + "\" text-anchor=\"" + anchors[static_cast<int>(anchor)] +
             "\" " + Paint("fill", color) +
             (upright ? "" : " transform=\"rotate(-90 " + Number(x) + " " + Number(y) + ")\"") +
             ">" + Escaped(text) + "</text>\n";
}

std::string SvgCanvas::Document() const {
    const std::string w = std::to_string(_width);
    const std::string h = std::to_string(_height);
    // The view box equals the size in pixels, so one unit is one pixel until the picture is
    // scaled. The background comes before the body to lie beneath it.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
           "\" viewBox=\"0 0 " + w + " " + h +
           "\" font-family=\"DejaVu Sans, sans-serif\">\n<rect width=\"" + w + "\" height=\"" + h +
           "\" fill=\"#ffffff\"/>\n" + _body + "</svg>\n";
}

}  // namespace tools::balance::chart
