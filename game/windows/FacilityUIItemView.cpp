#include "game/windows/FacilityUIItemView.h"

namespace game::windows {

void FacilityUIItemView::SetFacilityClass(const facilities::FacilityClass* value) {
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

}  // namespace game::windows
