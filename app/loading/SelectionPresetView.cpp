/*
 * Looks up a preset by name when the object wakes and hands a kept copy of it to the preset
 * components.
 */
#include "app/loading/SelectionPresetView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace app::loading {

void SelectionPresetView::Awake() {
    // With neither a list nor a name nothing was chosen, so there is no warning; a name without a
    // list, or one the list lacks, does warn.
    if (!_presets && _presetName.empty()) {
        return;
    }
    const LoadingScreenPreset* preset = _presets ? _presets->Find(_presetName) : nullptr;
    if (preset == nullptr) {
        engine::core::Log::Warning("SelectionPresetView on '" + GetGameObject().GetName() +
                                   "': no loading screen preset named '" + _presetName +
                                   "'; the screen keeps its authored look");
        return;
    }
    SetPreset(preset);
}

void SelectionPresetView::SetPreset(const LoadingScreenPreset* preset) {
    if (preset == nullptr) {
        return;
    }
    _currentPreset = *preset;
    // Collected only while the list is empty: authored components are used as they stand, and ones
    // added under the object after the first collection are not picked up.
    if (_components.empty()) {
        CollectComponents();
    }
    for (const auto& component : _components) {
        if (component) {
            component->SetPresetData(*_currentPreset);
        }
    }
}

void SelectionPresetView::CollectComponents() {
    for (PresetComponent* component :
         GetGameObject().GetComponentsInChildren<PresetComponent>(true)) {
        _components.emplace_back(component);
    }
}

}  // namespace app::loading
