#pragma once

#include "app/loading/PresetComponent.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIGradient.h"

namespace app::loading {

// The loading screen's background: a preset's top and bottom colours make its gradient.
class PresetBackgroundImage final : public PresetComponent {
public:
    void SetPresetData(const LoadingScreenPreset& preset) override;
    void InitializeComponent() override;

    template <class V>
    void VisitFields(V& v) {
        v("_image", _image);
        v("_gradient", _gradient);
    }

private:
    engine::core::Ref<engine::ui::Image> _image;
    engine::core::Ref<engine::ui::UIGradient> _gradient;
};

}  // namespace app::loading
