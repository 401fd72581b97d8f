#include "framework/save/RecordSerializer.h"

#include <charconv>
#include <cmath>

#include "engine/platform/FloatText.h"

namespace framework::save {

double RecordSerializer<float>::ShortestWidening(float value) {
    // Infinities and NaN have no JSON form; nlohmann writes them as null either way.
    if (!std::isfinite(value)) {
        return value;
    }
    char text[32];
    const std::to_chars_result written =
        engine::platform::FloatText::Shortest(text, text + sizeof text, value);
    double widened = value;
    engine::platform::FloatText::Parse(text, written.ptr, widened);
    return widened;
}

}  // namespace framework::save
