#pragma once

#include "app/loading/PresetComponent.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace app::loading {

// A shadow of the loading screen (behind its bars and texts): it takes a preset's shadow colour.
class PresetShadowImage final : public PresetComponent {
public:
    void SetPresetData(const LoadingScreenPreset& preset) override;
    void InitializeComponent() override;

    template <class V>
    void VisitFields(V& v) {
        v("_image", _image);
    }

private:
    engine::core::Ref<engine::ui::Image> _image;
};

}  // namespace app::loading
