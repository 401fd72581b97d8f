#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace depot {

// The frame times of a run for --stats: how long the process took to show its first frame (of
// the first game scene, or of the first scene when there is none) and the median, mean, 99th
// percentile and worst of the whole frame's wall time after the start-up frames.
//
// Play frames are counted in a histogram of fixed size, so hours of play take no more memory
// than a minute. Its bins are one microsecond wide up to 2.048 ms; above, each doubling of time
// is split into 1,024 bins, so the median and 99th percentile are exact to a microsecond or
// 0.1 % of their value (to 0.05 %, as the middle of a bin is reported), up to about 9 hours a
// frame. The mean and the worst frame are exact.
class FrameStats {
public:
    // Frames before this many are start-up, not play, and stay out of the frame-time figures.
    static constexpr int64_t WarmUpFrames = 60;

    FrameStats();

    // One presented frame: when it began and ended, in seconds since the process started, and
    // whether it showed a game scene.
    void Add(double start, double end, bool gameScene);

    int64_t Frames() const { return _frames; }
    double FirstFrameMs() const;
    // The frame time below which the fraction p of the play frames lie (p from 0 to 1).
    double PercentileMs(double p) const;
    double MeanMs() const;
    double MaxMs() const { return _maxMs; }

    // Writes the figures and the peak resident memory as JSON; false with the reason.
    bool Write(const std::string& path, std::string& error) const;

private:
    static constexpr uint64_t SubBins = 1024;
    // Doublings above the exact range that get bins of their own; longer frames share the last.
    static constexpr uint64_t Doublings = 24;
    static constexpr uint64_t BinCount = SubBins * (Doublings + 2);

    static size_t BinOf(uint64_t microseconds);
    // The middle of a bin, in milliseconds.
    static double MiddleMs(size_t bin);

    int64_t _frames = 0;
    double _firstFrameMs = -1.0;
    double _firstGameFrameMs = -1.0;
    uint64_t _playFrames = 0;
    double _sumMs = 0.0;
    double _maxMs = 0.0;
    std::vector<uint32_t> _bins;
};

}  // namespace depot
