#include "framework/save/RecordSerializer.h"

#include <charconv>
#include <cmath>

namespace framework::save {

double RecordSerializer<float>::ShortestWidening(float value) {
    // Infinities and NaN have no JSON form; nlohmann writes them as null either way.
    if (!std::isfinite(value)) {
        return value;
    }
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
    double widened = value;
    std::from_chars(text, written.ptr, widened);
    return widened;
}

}  // namespace framework::save
