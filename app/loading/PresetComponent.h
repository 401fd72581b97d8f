#pragma once

#include "app/loading/LoadingScreenPreset.h"
#include "engine/core/Behaviour.h"

namespace app::loading {

// A part of the loading screen that takes its look from a preset. It finds the UI element it
// styles on its own object when it is created, or when a preset comes before that (a part on an
// inactive object).
class PresetComponent : public engine::core::Behaviour {
public:
    virtual void SetPresetData(const LoadingScreenPreset& preset) = 0;
    // Finds what is missing of the element it styles.
    virtual void InitializeComponent() = 0;

protected:
    void Awake() override { InitializeComponent(); }
};

}  // namespace app::loading
