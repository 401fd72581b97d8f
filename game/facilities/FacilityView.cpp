#include "game/economy/FacilityView.h"

namespace game::economy {

void FacilityView::OnClick() {
    if (OnClickAction) {
        OnClickAction();
    }
}

}  // namespace game::economy
