#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/loading/LoadingScreenPresetList.h"
#include "app/loading/PresetComponent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace app::loading {

// Chooses the loading screen's design: when it is created it applies the preset of the authored
// list and name to the preset components under it (inactive ones too).
class SelectionPresetView final : public engine::core::Behaviour {
public:
    // Ignores an absent preset; otherwise keeps it and styles every component with it,
    // collecting them first when there are none yet.
    void SetPreset(const LoadingScreenPreset* preset);
    const std::optional<LoadingScreenPreset>& CurrentPreset() const { return _currentPreset; }

    template <class V>
    void VisitFields(V& v) {
        v("_presets", _presets);
        v("_presetName", _presetName);
        v("_components", _components);
    }

protected:
    void Awake() override;

private:
    void CollectComponents();

    std::shared_ptr<const LoadingScreenPresetList> _presets;
    std::string _presetName;
    std::optional<LoadingScreenPreset> _currentPreset;
    std::vector<engine::core::Ref<PresetComponent>> _components;
};

}  // namespace app::loading
