#include "game/economy/MoneyCounterUIView.h"

namespace game::economy {

void MoneyCounterUIView::OnEnable() {
    BaseOptionsWindow::OnEnable();
    if (OnEnableAction) {
        OnEnableAction();
    }
}

}  // namespace game::economy
