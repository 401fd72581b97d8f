/*
 * Turns each presented frame's start and end into figures for the run, then writes them as JSON.
 * Add feeds the histogram through BinOf, and PercentileMs walks it and turns a bin back into a
 * time through MiddleMs, so those two must agree on the bin layout. The mean and the maximum
 * bypass the histogram.
 */
#include "main/FrameStats.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/FileIO.h"
#include "engine/core/Time.h"
#include "engine/platform/Memory.h"

namespace depot {

FrameStats::FrameStats() : _bins(BinCount, 0) {}

size_t FrameStats::BinOf(uint64_t microseconds) {
    if (microseconds < 2 * SubBins) {
        return static_cast<size_t>(microseconds);
    }
    // The shift that brings the value into [SubBins, 2 * SubBins): its doubling above the exact
    // range, and the width of its bins as a power of two.
    const uint64_t shift = static_cast<uint64_t>(std::bit_width(microseconds)) - 11;
    // For 5,000 microseconds the bit width is 13, so shift is 2 and the bin is 1,024 * 3 + (1,250
    // - 1,024) = 3,298. MiddleMs takes 3,298 back to 5,000 plus half of the width of 4, which is
    // 5.002 ms.
    const uint64_t bin = SubBins * (shift + 1) + ((microseconds >> shift) - SubBins);
    return static_cast<size_t>(std::min(bin, BinCount - 1));
}

double FrameStats::MiddleMs(size_t bin) {
    if (bin < 2 * SubBins) {
        return (static_cast<double>(bin) + 0.5) / 1000.0;
    }
    const uint64_t shift = bin / SubBins - 1;
    const uint64_t lower = (bin % SubBins + SubBins) << shift;
    const uint64_t width = uint64_t{1} << shift;
    return (static_cast<double>(lower) + static_cast<double>(width) / 2.0) / 1000.0;
}

void FrameStats::Add(double start, double end, bool gameScene) {
    if (_firstFrameMs < 0.0) {
        _firstFrameMs = end * 1000.0;
    }
    if (gameScene && _firstGameFrameMs < 0.0) {
        _firstGameFrameMs = end * 1000.0;
    }
    // The first-frame times are taken above this return because they fall within the warm-up; the
    // 61st frame is the first to count as play.
    if (_frames++ < WarmUpFrames) {
        return;
    }
    const double ms = std::max(0.0, (end - start) * 1000.0);
    ++_playFrames;
    _sumMs += ms;
    _maxMs = std::max(_maxMs, ms);
    ++_bins[BinOf(static_cast<uint64_t>(std::min(ms * 1000.0, 1e18)))];
}

double FrameStats::FirstFrameMs() const {
    return _firstGameFrameMs >= 0.0 ? _firstGameFrameMs : _firstFrameMs;
}

double FrameStats::PercentileMs(double p) const {
    if (_playFrames == 0) {
        return 0.0;
    }
    // The frame at this place among the sorted play frames.
    const uint64_t rank =
        std::min(_playFrames - 1, static_cast<uint64_t>(p * static_cast<double>(_playFrames)));
    // With 200 play frames and p = 0.99 the rank is 198, so the walk stops at the bin holding the
    // 199th shortest frame.
    uint64_t below = 0;
    for (size_t bin = 0; bin < _bins.size(); ++bin) {
        below += _bins[bin];
        if (below > rank) {
            // A bin's middle can lie above the longest frame in it: a lone 5 ms frame would read
            // 5.002 ms without this limit.
            return std::min(MiddleMs(bin), _maxMs);
        }
    }
    return _maxMs;
}

double FrameStats::MeanMs() const {
    return _playFrames == 0 ? 0.0 : _sumMs / static_cast<double>(_playFrames);
}

bool FrameStats::Write(const std::string& path, std::string& error) const {
    nlohmann::ordered_json stats;
    stats["frames"] = _frames;
    stats["firstFrameMs"] = FirstFrameMs();
    stats["firstFrameMonotonicMs"] =
        engine::core::ProcessStartOnMonotonicClock() * 1000.0 + FirstFrameMs();
    stats["frameMs"] = {{"median", PercentileMs(0.5)},
                        {"mean", MeanMs()},
                        {"p99", PercentileMs(0.99)},
                        {"max", MaxMs()}};
    stats["peakRssMb"] = engine::platform::Memory::PeakMegabytes();
    return engine::core::WriteFileAtomically(path, stats.dump(2) + "\n", error);
}

}  // namespace depot
