/*
 * Tells listeners that the money counter window was enabled, once the base class has done its
 * part.
 */
#include "game/economy/MoneyCounterUIView.h"

namespace game::economy {

void MoneyCounterUIView::OnEnable() {
    BaseOptionsWindow::OnEnable();
    _onEnableAction.Invoke();
}

}  // namespace game::economy
