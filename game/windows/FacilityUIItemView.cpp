/*
 * Stores the item's facility and passes facility changes and disabling on as events, which keeps
 * the view free of game logic.
 */
#include "game/windows/FacilityUIItemView.h"

namespace game::windows {

void FacilityUIItemView::SetFacilityClass(const facilities::FacilityClass* value) {
    _facilityClass = value;
    _onSetNewFacilityClass.Invoke(value);
}

engine::ui::Button* FacilityUIItemView::GetButton() const {
    return GetGameObject().GetComponent<engine::ui::Button>();
}

void FacilityUIItemView::OnDisable() {
    _onDisableAction.Invoke();
}

}  // namespace game::windows
