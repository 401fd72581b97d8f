#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/windows/BaseOptionsWindow.h"
#include "game/windows/GameWindowLayers.h"
#include "game/windows/WelcomeBackPopupOptions.h"

namespace game::windows {

// The popup a returning player finds: the money the depot earned while the game was closed,
// already added, and for how long. Its close button is the OK button.
class WelcomeBackPopupView final
    : public framework::windows::BaseOptionsWindow<WelcomeBackPopupOptions> {
public:
    framework::windows::WindowLayers WindowLayer() const override {
        return GameWindowLayers::WelcomeBackPopup;
    }

    template <class V>
    void VisitFields(V& v) {
        BaseWindow::VisitFields(v);
        v("amountText", amountText);
        v("awayText", awayText);
    }

    engine::core::Ref<engine::ui::Text> amountText;
    engine::core::Ref<engine::ui::Text> awayText;

protected:
    void OnEnable() override;
};

}  // namespace game::windows
