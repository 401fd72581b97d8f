#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace depot {

// The frame times of a run for --stats: how long the process took to show its first frame (of
// the first game scene, or of the first scene when there is none) and the median, mean, 99th
// percentile and worst of the whole frame's wall time after the start-up frames.
class FrameStats {
public:
    // Frames before this many are start-up, not play, and stay out of the frame-time figures.
    static constexpr int64_t WarmUpFrames = 60;

    // One presented frame: when it began and ended, in seconds since the process started, and
    // whether it showed a game scene.
    void Add(double start, double end, bool gameScene);

    int64_t Frames() const { return _frames; }
    double FirstFrameMs() const;
    // The frame time below which the fraction p of the play frames lie (p from 0 to 1).
    double PercentileMs(double p) const;
    double MeanMs() const;
    double MaxMs() const;

    // Writes the figures and the peak resident memory as JSON; false with the reason.
    bool Write(const std::string& path, std::string& error) const;

private:
    int64_t _frames = 0;
    double _firstFrameMs = -1.0;
    double _firstGameFrameMs = -1.0;
    std::vector<double> _playMs;
};

}  // namespace depot
