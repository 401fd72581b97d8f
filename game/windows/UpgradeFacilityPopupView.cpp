#include "game/windows/UpgradeFacilityPopupView.h"

#include "engine/core/Log.h"

namespace game::windows {

void UpgradeFacilityPopupView::OnEnable() {
    BaseOptionsWindow::OnEnable();
    if (TOptions != nullptr && TOptions->facilityModel != nullptr) {
        currentFacilityModel = TOptions->facilityModel;
    }
    if (currentFacilityModel == nullptr) {
        engine::core::Log::Warning("UpgradeFacilityPopupView opened without a facility");
        return;
    }
    // A view that started without a facility registers now; its mediator shows the facility as
    // it registers. Otherwise the first enabling comes before Start, which registers.
    if (_started && !IsRegistered()) {
        View::Start();
        return;
    }
    _onEnableAction.Invoke();
}

void UpgradeFacilityPopupView::Start() {
    _started = true;
    if (currentFacilityModel != nullptr) {
        View::Start();
    }
}

void UpgradeFacilityPopupView::OnDisable() {
    _onDisableAction.Invoke();
    BaseOptionsWindow::OnDisable();
}

}  // namespace game::windows
