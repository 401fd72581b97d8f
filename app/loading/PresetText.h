#pragma once

#include "app/loading/PresetComponent.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace app::loading {

// A text of the loading screen: it takes a preset's text colour, and its font when it has one.
class PresetText : public PresetComponent {
public:
    void SetPresetData(const LoadingScreenPreset& preset) override;
    void InitializeComponent() override;

    template <class V>
    void VisitFields(V& v) {
        v("_text", _text);
    }

private:
    engine::core::Ref<engine::ui::Text> _text;
};

}  // namespace app::loading
