#pragma once

#include <string_view>
#include <vector>

#include "app/loading/LoadingScreenPreset.h"

namespace app::loading {

// The loading screen's designs, a data asset of the resource folder.
struct LoadingScreenPresetList {
    std::vector<LoadingScreenPreset> Presets;

    // The preset of that name, or null.
    const LoadingScreenPreset* Find(std::string_view name) const {
        for (const LoadingScreenPreset& preset : Presets) {
            if (preset.PresetName == name) {
                return &preset;
            }
        }
        return nullptr;
    }

    template <class V>
    void VisitFields(V& v) {
        v("Presets", Presets);
    }
};

}  // namespace app::loading
