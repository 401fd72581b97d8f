#include "game/facilities/FacilityView.h"

namespace game::facilities {

void FacilityView::OnClick() {
    if (OnClickAction) {
        OnClickAction();
    }
}

}  // namespace game::facilities
