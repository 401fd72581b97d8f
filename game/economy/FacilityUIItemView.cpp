/*
 * Holds the facility a list item shows and tells listeners when it is set or the item is disabled.
 */
#include "game/economy/FacilityUIItemView.h"

namespace game::economy {

void FacilityUIItemView::SetFacilityClass(const FacilityClass* value) {
    // Stored before the event, so a listener that reads the view back finds the new facility.
    _facilityClass = value;
    _onSetNewFacilityClass.Invoke(value);
}

engine::ui::Button* FacilityUIItemView::GetButton() const {
    return GetGameObject().GetComponent<engine::ui::Button>();
}

void FacilityUIItemView::OnDisable() {
    _onDisableAction.Invoke();
}

}  // namespace game::economy
