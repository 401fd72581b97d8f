#include "engine/serial/FieldRange.h"

#include <charconv>
#include <cmath>

#include "engine/platform/FloatText.h"

namespace engine::serial {

namespace {

// Whole numbers as integers ("100000"), others as the shortest text that reads back as them
// ("0.01").
std::string Shortest(double value) {
    if (std::trunc(value) == value && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    char text[32];
    const auto result = platform::FloatText::Shortest(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

std::string FieldRange::Describe() const {
    return minIncluded ? "from " + Shortest(min) + " to " + Shortest(max)
                       : "above " + Shortest(min) + " and at most " + Shortest(max);
}

}  // namespace engine::serial
