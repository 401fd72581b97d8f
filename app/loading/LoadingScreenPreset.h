#pragma once

#include <string>

#include "engine/math/Color.h"

namespace app::loading {

// A design of the loading screen: the colours of its gradient background, of its shadows and
// of its texts, and the font of its texts (empty for the texts' own).
struct LoadingScreenPreset {
    std::string PresetName;
    engine::math::Color TopColor;
    engine::math::Color BottomColor;
    engine::math::Color ShadowColor;
    engine::math::Color TextColor;
    std::string TextFont;

    template <class V>
    void VisitFields(V& v) {
        v("PresetName", PresetName);
        v("TopColor", TopColor);
        v("BottomColor", BottomColor);
        v("ShadowColor", ShadowColor);
        v("TextColor", TextColor);
        v("TextFont", TextFont);
    }
};

}  // namespace app::loading
