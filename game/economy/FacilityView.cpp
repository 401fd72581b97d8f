/*
 * Passes a click on a facility on to the listeners of its click action.
 */
#include "game/economy/FacilityView.h"

namespace game::economy {

void FacilityView::OnClick() {
    _onClickAction.Invoke();
}

}  // namespace game::economy
