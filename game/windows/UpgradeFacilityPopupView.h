#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sink.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/serial/FieldRange.h"
#include "engine/serial/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/windows/BaseOptionsWindow.h"
#include "game/facilities/FacilityModel.h"
#include "game/windows/GameWindowLayers.h"
#include "game/windows/UpgradeFacilityPopupOptions.h"

namespace game::windows {

// The popup that buys and upgrades one facility and lists the facilities of its module.
//
// Its mediator must find the facility from the options in place when it registers. The window
// service hands the options over before it enables the window, and the view takes them in
// OnEnable; on top of that the view registers only while it holds a facility, so an instance
// enabled without options (an authored active copy, say) waits for an opening that brings one.
class UpgradeFacilityPopupView final
    : public framework::windows::BaseOptionsWindow<UpgradeFacilityPopupOptions> {
public:
    framework::windows::WindowLayers WindowLayer() const override {
        return GameWindowLayers::UpgradeFacilitiesPopup;
    }

    template <class V>
    void VisitFields(V& v) {
        BaseWindow::VisitFields(v);
        v("mainTitleText", mainTitleText);
        v("percentText", percentText);
        v("progressBar", progressBar);
        v("upgradableMainImage", upgradableMainImage);
        v("underLineLevelText", underLineLevelText);
        v("upgradableTitleText", upgradableTitleText);
        v("upgradableDescriptionText", upgradableDescriptionText);
        v("maxLevelTemplate", maxLevelTemplate);
        v("inProgressLevelTemplate", inProgressLevelTemplate);
        v("currentLevelText", currentLevelText);
        v("nextLevelText", nextLevelText);
        v("maxLevelButtonTemplate", maxLevelButtonTemplate);
        v("inProgressButtonTemplate", inProgressButtonTemplate);
        v("upgradeTextOnButton", upgradeTextOnButton);
        v("upgradeCostTextOnButton", upgradeCostTextOnButton);
        v("upgradeButton", upgradeButton);
        v("incomeText", incomeText);
        v("missingMoneyText", missingMoneyText);
        v("unaffordableColor", unaffordableColor);
        v("shakeDistance", shakeDistance, engine::serial::FieldRange::Between(0, 200));
        v("shakeSeconds", shakeSeconds, engine::serial::FieldRange::Between(0, 5));
        v("countSeconds", countSeconds, engine::serial::FieldRange::Between(0, 5));
        v("focusHeight", focusHeight, engine::serial::FieldRange::Between(0, 1));
        v("lockedText", lockedText);
        v("buttonsParent", buttonsParent);
        v("facilityUIItemTemplate", facilityUIItemTemplate);
    }

    engine::core::Ref<engine::ui::Text> mainTitleText;
    engine::core::Ref<engine::ui::Text> percentText;
    engine::core::Ref<engine::ui::Image> progressBar;
    engine::core::Ref<engine::ui::Image> upgradableMainImage;
    engine::core::Ref<engine::ui::Text> underLineLevelText;
    engine::core::Ref<engine::ui::Text> upgradableTitleText;
    engine::core::Ref<engine::ui::Text> upgradableDescriptionText;
    engine::core::Ref<engine::core::GameObject> maxLevelTemplate;
    engine::core::Ref<engine::core::GameObject> inProgressLevelTemplate;
    engine::core::Ref<engine::ui::Text> currentLevelText;
    engine::core::Ref<engine::ui::Text> nextLevelText;
    engine::core::Ref<engine::core::GameObject> maxLevelButtonTemplate;
    engine::core::Ref<engine::core::GameObject> inProgressButtonTemplate;
    engine::core::Ref<engine::ui::Text> upgradeTextOnButton;
    engine::core::Ref<engine::ui::Text> upgradeCostTextOnButton;
    engine::core::Ref<engine::ui::Button> upgradeButton;
    // What one income tick of the facility pays now and after the next purchase.
    engine::core::Ref<engine::ui::Text> incomeText;
    // How much money the next purchase still needs, shown only while the money is short.
    engine::core::Ref<engine::ui::Text> missingMoneyText;
    // The upgrade button's colour while the money is short; a tap on it then only shakes it,
    // shakeDistance UI units to each side for shakeSeconds.
    engine::math::Vector4 unaffordableColor{0.6f, 0.62f, 0.64f, 1.0f};
    float shakeDistance = 12.0f;
    float shakeSeconds = 0.35f;
    // How long the figures take to count to their new values after a purchase.
    float countSeconds = 0.6f;
    // Where the facility it shows comes to rest, centred across the screen above the popup: the
    // part of the height from the top of the screen to the popup. Low on the screen is near the
    // camera, so the facility shows large, and its body rises above its ground point.
    float focusHeight = 0.7f;
    // Shown in place of the buttons while the facility cannot be bought yet: says which master
    // facility is needed first.
    engine::core::Ref<engine::ui::Text> lockedText;
    engine::core::Ref<engine::core::Transform> buttonsParent;
    std::shared_ptr<const engine::serial::Template> facilityUIItemTemplate;

    std::shared_ptr<facilities::FacilityModel> currentFacilityModel;
    // Raised at each enabling, after the facility was taken from the options.
    engine::core::Sink<> OnEnableAction() { return _onEnableAction; }
    // Raised at each disabling (the window closes).
    engine::core::Sink<> OnDisableAction() { return _onDisableAction; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    bool _started = false;
    engine::core::Event<> _onEnableAction;
    engine::core::Event<> _onDisableAction;
};

}  // namespace game::windows
