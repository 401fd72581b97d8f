#pragma once

#include <array>

namespace framework::render {

// Gaussian blur weights for widths of 1 to 32 samples, each width's kernel built once and kept.
// The outline, foam outline and time-of-day features share it.
class GaussianKernel {
public:
    static constexpr int MaxWidth = 32;
    using Samples = std::array<float, MaxWidth>;

    // e^(-x^2 / (2 sd^2)) / sqrt(2 pi sd^2).
    static float Gauss(float x, float stdDev);
    // Gauss(i, w / 2) for i from 0 to w - 1 and zeros after, for the width w clamped to 1..32.
    static void GetGaussSamples(int width, Samples& samples);
    static int ClampWidth(int width);

    // The kernel of the clamped width, built on first use.
    const Samples& GetGaussSamples(int width);

private:
    std::array<Samples, MaxWidth> _gaussSamples{};
    std::array<bool, MaxWidth> _built{};
};

}  // namespace framework::render
