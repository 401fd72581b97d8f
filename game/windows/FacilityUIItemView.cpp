#include "game/economy/FacilityUIItemView.h"

namespace game::economy {

void FacilityUIItemView::SetFacilityClass(const FacilityClass* value) {
    _facilityClass = value;
    if (OnSetNewFacilityClass) {
        OnSetNewFacilityClass(value);
    }
}

engine::ui::Button* FacilityUIItemView::GetButton() const {
    return GetGameObject().GetComponent<engine::ui::Button>();
}

void FacilityUIItemView::OnDisable() {
    if (OnDisableAction) {
        OnDisableAction();
    }
}

}  // namespace game::economy
