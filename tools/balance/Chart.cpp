/*
 * Works out the layout of a pace chart once, then paints it on a drawing surface. The constructor
 * scans the records for the value range, the play time and the widest label, fixes the plot's
 * edges and places the labels; X and Y then turn play time and amounts into pixels for the drawing
 * methods. Draw changes nothing, so Write can run it for the PNG and again for the SVG with the
 * same geometry. Records and summaries are held by pointer and must outlive the chart.
 */
#include "tools/balance/Chart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/FileIO.h"
#include "tools/balance/Format.h"
#include "tools/balance/Report.h"
#include "tools/balance/chart/RasterCanvas.h"
#include "tools/balance/chart/SvgCanvas.h"

namespace tools::balance {

namespace {

using chart::Canvas;
using Color = Canvas::Color;

constexpr int TitleSize = 16;
constexpr int AxisSize = 12;
constexpr int LabelSize = 11;
constexpr int NoteSize = 10;
constexpr float LabelStep = 13.0f;  // one label's line height: labels stand this far apart
constexpr float Left = 80.0f;
constexpr float Right = 30.0f;
constexpr float BandTop = 40.0f;
constexpr float Bottom = 80.0f;

constexpr Color Ink{40, 44, 52};
constexpr Color Faint{110, 116, 126};
constexpr Color Grid{220, 223, 228};
constexpr Color Leader{150, 156, 166, 0.7f};

// Each series' colours: money, income, stalls.
struct Palette {
    // Also colours the purchase markers, and the labels of the second series.
    Color money;
    Color income;
    Color stall;
};
constexpr Palette Palettes[] = {
    {{31, 95, 191}, {42, 157, 75}, {244, 162, 97, 0.25f}},
    {{194, 65, 12}, {123, 63, 160}, {157, 141, 241, 0.25f}},
};

// Seconds between time ticks: the first step that keeps about a dozen of them.
double TimeStep(double span) {
    // A day of play divides into exactly 12 steps of 7200 s, so it gets a tick every two hours; 25
    // hours goes on to 10800 s.
    const double steps[] = {60, 120, 300, 600, 900, 1800, 3600, 7200, 10800, 21600, 43200, 86400};
    for (const double step : steps) {
        if (span / step <= 12.0) {
            return step;
        }
    }
    // Reached when the span is over 12 days: 30 days gives ceil(2.5) = 3 days between ticks.
    return 86400.0 * std::ceil(span / 86400.0 / 12.0);
}

}  // namespace

Chart::Chart(std::vector<Series> series, double stallSeconds, chart::ChartFont& font)
    : _series(std::move(series)), _stallSeconds(stallSeconds), _font(font) {
    // Zero and negative amounts stay out of the range, having no logarithm. With nothing positive,
    // low stays infinite and the scale falls back to decades 0 to 1.
    double low = std::numeric_limits<double>::infinity();
    double high = 1.0;
    float widest = 0.0f;
    std::size_t count = 0;
    for (const Series& s : _series) {
        // Both series share the longer play time as their axis. The field starts at 1, so a run
        // without play time does not make X divide by zero.
        _maxPlay = std::max(_maxPlay, s.record->playTime);
        for (const RunRecord::Row& row : s.record->rows) {
            for (const double value : {double(row.moneyBefore), double(row.money),
                                       double(row.incomePerTick)}) {
                if (value > 0.0) {
                    low = std::min(low, value);
                    high = std::max(high, value);
                }
            }
        }
        for (const RunRecord::Purchase& purchase : s.record->purchases) {
            widest = std::max(widest, font.Width(Report::Label(*s.record, purchase), LabelSize));
        }
        count += s.record->purchases.size();
    }
    _lowDecade = std::isfinite(low) ? static_cast<int>(std::floor(std::log10(low))) : 0;
    // At least one decade above the low one, or Y would divide by zero: amounts from 250 to 40000
    // give decades 2 to 5, a lone 100 gives 2 to 3.
    _highDecade = std::max(_lowDecade + 1, static_cast<int>(std::ceil(std::log10(high))));

    // One label step per purchase and one to spare. The least plot width, 1490, holds 113
    // purchases; a 114th needs 115 * 13 = 1495, and the chart becomes 1605 wide.
    const float plotWidth = std::max(MinimumWidth - Left - Right, LabelStep * float(count + 1));
    _width = static_cast<int>(std::ceil(Left + plotWidth + Right));
    _plotLeft = Left;
    _plotRight = Left + plotWidth;
    // The labels run upright, so the longest text sets the height of the band.
    _bandBottom = BandTop + widest + 6.0f;
    _plotTop = _bandBottom + 24.0f;
    _plotBottom = Height - Bottom;

    for (std::size_t i = 0; i < _series.size(); ++i) {
        for (const RunRecord::Purchase& purchase : _series[i].record->purchases) {
            Label label;
            label.text = Report::Label(*_series[i].record, purchase);
            label.markerX = X(purchase.playTime);
            label.markerY = Y(purchase.moneyBefore);
            label.series = i;
            _labels.push_back(label);
        }
    }
    std::stable_sort(_labels.begin(), _labels.end(),
                     [](const Label& a, const Label& b) { return a.markerX < b.markerX; });
    // Each label as near its marker as its neighbours allow: pushed right, then back left
    // from the right edge.
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        // Markers at 100, 102 and 104 give labels at 100, 113 and 126.
        const float least = i == 0 ? _plotLeft + 4.0f : _labels[i - 1].x + LabelStep;
        _labels[i].x = std::max(_labels[i].markerX, least);
    }
    for (std::size_t i = _labels.size(); i-- > 0;) {
        // In a plot ending at 1570, markers at 1560 and 1565 were pushed to 1560 and 1573; now the
        // last comes back to 1566 and the first to 1553. The spare step in the width keeps this
        // pass from moving labels past the left edge.
        const float most = i + 1 == _labels.size() ? _plotRight - 4.0f : _labels[i + 1].x - LabelStep;
        _labels[i].x = std::min(_labels[i].x, most);
    }
}

float Chart::X(double playTime) const {
    return _plotLeft + static_cast<float>(playTime / _maxPlay) * (_plotRight - _plotLeft);
}

float Chart::Y(double value) const {
    // Written as a negation so that NaN lands on the bottom line too, along with zero and
    // negatives.
    if (!(value > 0.0)) {
        return _plotBottom;
    }
    // With decades 2 to 5, 10000 sits at (4 - 2) / 3, two thirds of the way up. Pixels count
    // downward, so the height is taken off the bottom.
    const double fraction = (std::log10(value) - _lowDecade) / double(_highDecade - _lowDecade);
    return _plotBottom - static_cast<float>(std::clamp(fraction, 0.0, 1.0)) * (_plotBottom - _plotTop);
}

// Paints back to front: shading, grid, lines, then labels with their markers, so that the shading
// never hides a line. The series must not be empty, as the title comes from the first.
void Chart::Draw(Canvas& canvas) const {
    const RunRecord& first = *_series.front().record;
    const std::string title = "Pace: " + first.strategy + ", " + first.sessions;
    canvas.Text(_plotLeft, 24.0f, title, TitleSize, Ink, Canvas::Anchor::Start, true);
    for (std::size_t i = 0; i < _series.size(); ++i) {
        const Palette& palette = Palettes[i % 2];
        for (const Summary::Wait& stall : _series[i].summary->stalls) {
            const float x0 = X(stall.playStart);
            const float x1 = X(stall.playStart + stall.seconds);
            // A pixel apart, so that stalls one after the other stay apart.
            canvas.Rect(x0 + 0.5f, _plotTop, std::max(x1 - x0 - 1.0f, 1.0f), _plotBottom - _plotTop,
                        palette.stall);
        }
    }
    DrawAxes(canvas);
    for (std::size_t i = 0; i < _series.size(); ++i) {
        DrawSeries(canvas, i);
    }
    DrawLabels(canvas);
    DrawLegend(canvas);
}

void Chart::DrawAxes(Canvas& canvas) const {
    for (int decade = _lowDecade; decade <= _highDecade; ++decade) {
        const double value = std::pow(10.0, decade);
        const float y = Y(value);
        canvas.Line(_plotLeft, y, _plotRight, y, Grid, 1.0f);
        canvas.Text(_plotLeft - 8.0f, y + 4.0f, Format::Short(value), AxisSize, Faint,
                    Canvas::Anchor::End, true);
    }
    const double step = TimeStep(_maxPlay);
    // The small allowance keeps the closing tick when the play time came out a hair under a whole
    // step.
    for (double t = 0.0; t <= _maxPlay + 1e-6; t += step) {
        const float x = X(t);
        canvas.Line(x, _plotTop, x, _plotBottom, Grid, 1.0f);
        canvas.Text(x, _plotBottom + 18.0f, Format::Time(t), AxisSize, Faint,
                    Canvas::Anchor::Middle, true);
    }
    canvas.Polyline({{_plotLeft, _plotTop},
                     {_plotRight, _plotTop},
                     {_plotRight, _plotBottom},
                     {_plotLeft, _plotBottom},
                     {_plotLeft, _plotTop}},
                    Faint, 1.0f, false);
    canvas.Text(_plotRight, _plotBottom + 36.0f, "time played (away time left out)", NoteSize,
                Faint, Canvas::Anchor::End, true);
}

void Chart::DrawSeries(Canvas& canvas, std::size_t index) const {
    const RunRecord& record = *_series[index].record;
    const Palette& palette = Palettes[index % 2];
    std::vector<Canvas::Point> money;
    std::vector<Canvas::Point> income;
    for (const RunRecord::Row& row : record.rows) {
        // Both are steps: money moves only at ticks and purchases, income only at purchases.
        const float x = X(row.playTime);
        // Carries the old level across to this row before the jump. After a row ending at 50, a
        // row with 80 before buying and 30 after adds three points at its x, for 50, 80 and 30.
        if (!money.empty()) {
            money.push_back({x, money.back().y});
            income.push_back({x, income.back().y});
        }
        money.push_back({x, Y(row.moneyBefore)});
        money.push_back({x, Y(row.money)});
        income.push_back({x, Y(row.incomePerTick)});
        // The first session follows no absence, so it gets no line.
        if (row.sessionStart && row.session > 0) {
            canvas.Line(x, _plotTop, x, _plotBottom, Faint, 1.0f, true);
            canvas.Text(x + 12.0f, _plotBottom - 8.0f, "away " + Format::Duration(row.awayBefore),
                        NoteSize, Faint, Canvas::Anchor::Start, false);
        }
    }
    const float end = X(record.playTime);
    if (!money.empty()) {
        money.push_back({end, money.back().y});
        income.push_back({end, income.back().y});
    }
    canvas.Polyline(income, palette.income, 2.0f, index > 0);
    canvas.Polyline(money, palette.money, 1.5f, index > 0);
}

void Chart::DrawLabels(Canvas& canvas) const {
    for (const Label& label : _labels) {
        const Palette& palette = Palettes[label.series % 2];
        canvas.Line(label.x, _bandBottom + 2.0f, label.markerX, _plotTop, Leader, 0.8f);
        canvas.Circle(label.markerX, label.markerY, 3.0f, palette.money);
        Color text = label.series == 0 ? Ink : palette.money;
        canvas.Text(label.x + 4.0f, _bandBottom, label.text, LabelSize, text,
                    Canvas::Anchor::Start, false);
    }
}

void Chart::DrawLegend(Canvas& canvas) const {
    float y = Height - 34.0f;
    for (std::size_t i = 0; i < _series.size(); ++i) {
        const Palette& palette = Palettes[i % 2];
        const bool dashed = i > 0;
        float x = _plotLeft;
        // Captures x by reference and moves it past the text, so the next item starts clear of
        // this one whatever its measured width.
        auto item = [&](const std::string& text) {
            canvas.Text(x, y + 4.0f, text, AxisSize, Ink, Canvas::Anchor::Start, true);
            x += _font.Width(text, AxisSize) + 24.0f;
        };
        canvas.Line(x, y, x + 24.0f, y, palette.money, 1.5f, dashed);
        x += 30.0f;
        item("money");
        canvas.Line(x, y, x + 24.0f, y, palette.income, 2.0f, dashed);
        x += 30.0f;
        item("income per tick (log scale)");
        canvas.Circle(x + 4.0f, y, 3.0f, palette.money);
        x += 14.0f;
        item("purchase");
        canvas.Rect(x, y - 6.0f, 24.0f, 12.0f, palette.stall);
        x += 30.0f;
        char threshold[48];
        std::snprintf(threshold, sizeof threshold, "wait over %g s of play", _stallSeconds);
        item(threshold);
        if (_series.size() > 1) {
            item(_series[i].record->folder);
        }
        y += 18.0f;
    }
}

std::pair<std::filesystem::path, std::filesystem::path> Chart::Files(
    const std::filesystem::path& file) {
    std::filesystem::path stem = file;
    if (stem.extension() == ".png" || stem.extension() == ".svg") {
        stem.replace_extension();
    }
    // Appended, not replaced: pace.v2 becomes pace.v2.png. The extension test minds case, so
    // pace.PNG becomes pace.PNG.png.
    return {stem.string() + ".png", stem.string() + ".svg"};
}

bool Chart::Write(const std::filesystem::path& file, std::vector<Series> series,
                  double stallSeconds, std::string& error) {
    auto font = chart::ChartFont::Load(error);
    if (font == nullptr) {
        return false;
    }
    const Chart chart(std::move(series), stallSeconds, *font);
    chart::RasterCanvas raster(chart.Width(), Height, *font);
    chart::SvgCanvas svg(chart.Width(), Height);
    chart.Draw(raster);
    chart.Draw(svg);
    const auto [png, svgFile] = Files(file);
    // The SVG is attempted only once the PNG is written, so an SVG failure leaves the new PNG in
    // place.
    return engine::core::WriteFileAtomically(png.string(), raster.Png(), error) &&
           engine::core::WriteFileAtomically(svgFile.string(), svg.Document(), error);
}

}  // namespace tools::balance
