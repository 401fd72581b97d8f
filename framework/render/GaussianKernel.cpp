/*
 * Computes one-sided Gaussian weights, centre sample first, and hands out a cached table per
 * width. The weights are not normalised to add up to 1.
 */
#include "framework/render/GaussianKernel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace framework::render {

float GaussianKernel::Gauss(float x, float stdDev) {
    const float variance = stdDev * stdDev;
    return std::exp(-(x * x) / (2.0f * variance)) /
           std::sqrt(2.0f * std::numbers::pi_v<float> * variance);
}

int GaussianKernel::ClampWidth(int width) {
    return std::clamp(width, 1, MaxWidth);
}

void GaussianKernel::GetGaussSamples(int width, Samples& samples) {
    width = ClampWidth(width);
    samples.fill(0.0f);
    // The clamped width is at least 1, so the deviation is at least 0.5 and Gauss never divides by
    // zero.
    const float stdDev = static_cast<float>(width) * 0.5f;
    for (int i = 0; i < width; ++i) {
        samples[static_cast<size_t>(i)] = Gauss(static_cast<float>(i), stdDev);
    }
}

const GaussianKernel::Samples& GaussianKernel::GetGaussSamples(int width) {
    // Width w lives in slot w - 1: 10 uses slot 9, 0 uses slot 0 and 40 uses slot 31.
    const auto slot = static_cast<size_t>(ClampWidth(width) - 1);
    if (!_built[slot]) {
        GetGaussSamples(width, _gaussSamples[slot]);
        _built[slot] = true;
    }
    return _gaussSamples[slot];
}

}  // namespace framework::render
