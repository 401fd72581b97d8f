#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/balance/RunRecord.h"
#include "tools/balance/Summary.h"
#include "tools/balance/chart/Canvas.h"
#include "tools/balance/chart/ChartFont.h"

namespace tools::balance {

// The picture of one run, or of two on the same axes: money and income per tick on a log scale
// over play time, every purchase marked on the money line and labelled above the plot, waits
// over the stall threshold shaded, and the returns after time away marked.
class Chart {
public:
    struct Series {
        const RunRecord* record = nullptr;
        const Summary* summary = nullptr;
    };

    static constexpr int MinimumWidth = 1600;
    static constexpr int Height = 900;

    // The chart grows wider when its labels would not fit side by side.
    Chart(std::vector<Series> series, double stallSeconds, chart::ChartFont& font);

    int Width() const { return _width; }
    void Draw(chart::Canvas& canvas) const;

    // The PNG and SVG files a chart option names: FILE.png and FILE.svg, an extension .png or
    // .svg of FILE being replaced.
    static std::pair<std::filesystem::path, std::filesystem::path> Files(
        const std::filesystem::path& file);
    // Draws and writes both files; false, with the reason, when a file cannot be written or
    // the font cannot be read.
    static bool Write(const std::filesystem::path& file, std::vector<Series> series,
                      double stallSeconds, std::string& error);

private:
    // A purchase's label in the band above the plot, and its marker on the money line.
    struct Label {
        std::string text;
        float markerX = 0.0f;
        float markerY = 0.0f;
        float x = 0.0f;  // where the label stands after making room for its neighbours
        std::size_t series = 0;
    };

    float X(double playTime) const;
    float Y(double value) const;
    void DrawAxes(chart::Canvas& canvas) const;
    void DrawSeries(chart::Canvas& canvas, std::size_t index) const;
    void DrawLabels(chart::Canvas& canvas) const;
    void DrawLegend(chart::Canvas& canvas) const;

    std::vector<Series> _series;
    double _stallSeconds;
    chart::ChartFont& _font;
    int _width = MinimumWidth;
    float _plotLeft = 0.0f;
    float _plotRight = 0.0f;
    float _plotTop = 0.0f;
    float _plotBottom = 0.0f;
    float _bandBottom = 0.0f;
    double _maxPlay = 1.0;
    int _lowDecade = 0;
    int _highDecade = 1;
    std::vector<Label> _labels;
};

}  // namespace tools::balance
