#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Math.h"

namespace engine::anim {

// What a curve drives on its target: local position, local rotation (Euler degrees, so a key
// pair 0 -> 360 is one whole turn) or local scale.
enum class ClipProperty : uint8_t { Position, Rotation, Scale };

// One key of a curve: a value at a time in seconds from the start of the clip.
struct Keyframe {
    float time = 0.0f;
    math::Vector3 value{0.0f};
};

// Keys of one property of one object, sorted by time and sampled linearly.
struct ClipCurve {
    // Child path relative to the animator's object ("Body/Door"); empty is the object itself.
    std::string path;
    ClipProperty property = ClipProperty::Position;
    std::vector<Keyframe> keys;
    // Index into the controller's binding table, filled in by the controller.
    uint32_t binding = 0;

    // Holds the first and last values outside the keyed range.
    math::Vector3 Sample(float time) const;
};

// Data that moves, turns and scales named child objects over time.
class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, std::vector<ClipCurve> curves);

    // Reads {"length": seconds (optional, default the last key), "curves": [{"path": "Body/Door",
    // "property": "position" | "rotation" | "scale", "keys": [{"time": 0, "value": [x, y, z]},
    // ...]}]}. Throws std::runtime_error naming the source and the field on bad data.
    static AnimationClip FromJson(const nlohmann::json& value, std::string name,
                                  std::string_view sourceName, const std::string& where);

    const std::string& GetName() const { return _name; }
    // Seconds; at least the time of the last key.
    float GetLength() const { return _length; }
    const std::vector<ClipCurve>& Curves() const { return _curves; }
    std::vector<ClipCurve>& Curves() { return _curves; }

private:
    std::string _name;
    float _length = 0.0f;
    std::vector<ClipCurve> _curves;
};

}  // namespace engine::anim
