#pragma once

#include <optional>
#include <string_view>

namespace engine::tween {

// The shape of a tween's progress over its duration: how far along the value is (0 at the start,
// 1 at the end) for a given fraction of the time. Back and Elastic overshoot on the way.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Eased progress for a fraction of time t, clamped to [0, 1]. Every ease gives exactly 0 at
// t = 0 and exactly 1 at t = 1, so a finished tween lands on its target.
float Evaluate(Ease ease, float t);

// The ease's name as authored data writes it ("OutBack"), and back. An unknown name gives
// nothing; the reader reports it with the file and field it came from.
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine::tween
