#pragma once

#include <string>

namespace engine::serial {

// The values an authored number may take, declared beside its field so that the one reader
// enforces it: `v("agentRadius", agentRadius, FieldRange::Above(0, 10));`. A value outside
// is refused at load with the file, the owner and the field; for vectors and lists the range
// holds for every element. Other visitors ignore it.
struct FieldRange {
    double min = 0.0;
    double max = 0.0;
    bool minIncluded = true;

    // From min to max, both included.
    static constexpr FieldRange Between(double min, double max) { return {min, max, true}; }
    // Greater than min, at most max: for speeds, sizes and the like that must not be zero.
    static constexpr FieldRange Above(double min, double max) { return {min, max, false}; }

    bool Contains(double value) const {
        return (minIncluded ? value >= min : value > min) && value <= max;
    }
    // "from 0 to 10", "above 0 and at most 10".
    std::string Describe() const;
};

}  // namespace engine::serial
