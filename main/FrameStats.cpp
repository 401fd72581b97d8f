#include "main/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <numeric>

#include <nlohmann/json.hpp>

#include "engine/core/FileIO.h"

namespace depot {

namespace {

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace

void FrameStats::Add(double start, double end, bool gameScene) {
    if (_firstFrameMs < 0.0) {
        _firstFrameMs = end * 1000.0;
    }
    if (gameScene && _firstGameFrameMs < 0.0) {
        _firstGameFrameMs = end * 1000.0;
    }
    if (_frames++ >= WarmUpFrames) {
        _playMs.push_back((end - start) * 1000.0);
    }
}

double FrameStats::FirstFrameMs() const {
    return _firstGameFrameMs >= 0.0 ? _firstGameFrameMs : _firstFrameMs;
}

double FrameStats::PercentileMs(double p) const {
    if (_playMs.empty()) {
        return 0.0;
    }
    std::vector<double> sorted = _playMs;
    std::sort(sorted.begin(), sorted.end());
    const size_t index = std::min(sorted.size() - 1, static_cast<size_t>(p * sorted.size()));
    return sorted[index];
}

double FrameStats::MeanMs() const {
    return _playMs.empty() ? 0.0
                           : std::accumulate(_playMs.begin(), _playMs.end(), 0.0) / _playMs.size();
}

double FrameStats::MaxMs() const {
    return _playMs.empty() ? 0.0 : *std::max_element(_playMs.begin(), _playMs.end());
}

bool FrameStats::Write(const std::string& path, std::string& error) const {
    nlohmann::ordered_json stats;
    stats["frames"] = _frames;
    stats["firstFrameMs"] = FirstFrameMs();
    stats["frameMs"] = {{"median", PercentileMs(0.5)},
                        {"mean", MeanMs()},
                        {"p99", PercentileMs(0.99)},
                        {"max", MaxMs()}};
    stats["peakRssMb"] = PeakResidentMegabytes();
    return engine::core::WriteFileAtomically(path, stats.dump(2) + "\n", error);
}

}  // namespace depot
