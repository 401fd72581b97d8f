/*
 * Maps each Ease to its curve in the tweeny library and to its authored name. Evaluate handles the
 * end points and anything beyond them itself, and passes only fractions strictly between 0 and 1
 * to Interior, which picks the curve. The two name lookups search one shared table, so a name that
 * EaseName returns reads back as the same ease. There is no mutable state.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cstdint>
#include <utility>

#include <tweeny/easing.h>

namespace engine::tween {

namespace {

using Easing = tweeny::easing;

// A new ease needs an entry here, a case in Interior and a larger array size. With the size raised
// but the entry forgotten, the last pair would be value-initialized to Linear with an empty name.
constexpr std::array<std::pair<Ease, std::string_view>, 31> names{{
    {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},           {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},         {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},   {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},       {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},           {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},     {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},         {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};

// Expects t strictly between 0 and 1; the circular curves take a square root that turns negative
// outside that range. The float bounds matter too, because run returns the type of its bounds and
// integers would lose the fraction.
float Interior(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return Easing::linear.run(t, 0.0f, 1.0f);
        case Ease::InSine:
            return Easing::sinusoidalIn.run(t, 0.0f, 1.0f);
        case Ease::OutSine:
            return Easing::sinusoidalOut.run(t, 0.0f, 1.0f);
        case Ease::InOutSine:
            return Easing::sinusoidalInOut.run(t, 0.0f, 1.0f);
        // At t = 0.5 the In form gives 0.25 and the Out form 0.75; InOut gives 0.125 at t = 0.25
        // and passes through 0.5 halfway.
        case Ease::InQuad:
            return Easing::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuad:
            return Easing::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuad:
            return Easing::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::InCubic:
            return Easing::cubicIn.run(t, 0.0f, 1.0f);
        case Ease::OutCubic:
            return Easing::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCubic:
            return Easing::cubicInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuart:
            return Easing::quarticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuart:
            return Easing::quarticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuart:
            return Easing::quarticInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuint:
            return Easing::quinticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuint:
            return Easing::quinticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuint:
            return Easing::quinticInOut.run(t, 0.0f, 1.0f);
        case Ease::InExpo:
            return Easing::exponentialIn.run(t, 0.0f, 1.0f);
        case Ease::OutExpo:
            return Easing::exponentialOut.run(t, 0.0f, 1.0f);
        case Ease::InOutExpo:
            return Easing::exponentialInOut.run(t, 0.0f, 1.0f);
        case Ease::InCirc:
            return Easing::circularIn.run(t, 0.0f, 1.0f);
        case Ease::OutCirc:
            return Easing::circularOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCirc:
            return Easing::circularInOut.run(t, 0.0f, 1.0f);
        // Results can leave the 0 to 1 range here: InBack at t = 0.5 is about -0.09. Callers must
        // not assume a clamped result.
        case Ease::InBack:
            return Easing::backIn.run(t, 0.0f, 1.0f);
        case Ease::OutBack:
            return Easing::backOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBack:
            return Easing::backInOut.run(t, 0.0f, 1.0f);
        case Ease::InElastic:
            return Easing::elasticIn.run(t, 0.0f, 1.0f);
        case Ease::OutElastic:
            return Easing::elasticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutElastic:
            return Easing::elasticInOut.run(t, 0.0f, 1.0f);
        case Ease::InBounce:
            return Easing::bounceIn.run(t, 0.0f, 1.0f);
        case Ease::OutBounce:
            return Easing::bounceOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBounce:
            return Easing::bounceInOut.run(t, 0.0f, 1.0f);
    }
    // Reached only by a value that is not a named Ease, such as a cast integer; progress is then
    // linear.
    return t;
}

}  // namespace

// The negated test also catches NaN, which compares false with everything: NaN and -0.5 both give
// 0, while 1.5 gives 1.
float Evaluate(Ease ease, float t) {
    // The exponential curves only approach their end points; pin both so targets are exact.
    if (!(t > 0.0f)) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return Interior(ease, t);
}

std::string_view EaseName(Ease ease) {
    for (const auto& [value, name] : names) {
        if (value == ease) {
            return name;
        }
    }
    // A value outside the table gives an empty view; the others point at string literals, which
    // stay valid for the whole run.
    return {};
}

// The match is exact and case-sensitive: "OutBack" is found, "outback" is not.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [value, known] : names) {
        if (known == name) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace engine::tween
