/*
 * Tints the image on its own object with a preset's shadow colour, looking the image up again
 * while it is missing and skipping the colour without one.
 */
#include "app/loading/PresetShadowImage.h"

#include "engine/core/GameObject.h"

namespace app::loading {

void PresetShadowImage::InitializeComponent() {
    if (!_image) {
        _image = GetComponent<engine::ui::Image>();
    }
}

void PresetShadowImage::SetPresetData(const LoadingScreenPreset& preset) {
    InitializeComponent();
    if (_image) {
        _image->SetColor(preset.ShadowColor);
    }
}

}  // namespace app::loading
