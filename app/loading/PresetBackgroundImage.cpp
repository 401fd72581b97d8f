#include "app/loading/PresetBackgroundImage.h"

#include "engine/core/GameObject.h"

namespace app::loading {

void PresetBackgroundImage::InitializeComponent() {
    if (!_image) {
        _image = GetComponent<engine::ui::Image>();
    }
    if (!_gradient) {
        _gradient = GetComponent<engine::ui::UIGradient>();
    }
}

void PresetBackgroundImage::SetPresetData(const LoadingScreenPreset& preset) {
    InitializeComponent();
    if (!_image || !_gradient) {
        return;
    }
    // Switched off and on again so that the element is drawn with the new colours.
    _gradient->SetEnabled(false);
    _gradient->TopColor = preset.TopColor;
    _gradient->BottomColor = preset.BottomColor;
    _gradient->SetEnabled(true);
}

}  // namespace app::loading
