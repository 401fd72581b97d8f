/*
 * Passes each click on to the listeners of OnClickAction.
 */
#include "game/facilities/FacilityView.h"

namespace game::facilities {

void FacilityView::OnClick() {
    _onClickAction.Invoke();
}

}  // namespace game::facilities
