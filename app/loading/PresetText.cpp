/*
 * Styles the text on its own object from a preset: the colour is replaced, while an empty font
 * name leaves the present font in place.
 */
#include "app/loading/PresetText.h"

#include "engine/core/GameObject.h"

namespace app::loading {

void PresetText::InitializeComponent() {
    if (!_text) {
        _text = GetComponent<engine::ui::Text>();
    }
}

void PresetText::SetPresetData(const LoadingScreenPreset& preset) {
    InitializeComponent();
    if (!_text) {
        return;
    }
    if (!preset.TextFont.empty()) {
        _text->SetFontName(preset.TextFont);
    }
    _text->SetColor(preset.TextColor);
}

}  // namespace app::loading
