#include "game/windows/MoneyCounterUIView.h"

namespace game::windows {

void MoneyCounterUIView::OnEnable() {
    BaseOptionsWindow::OnEnable();
    if (OnEnableAction) {
        OnEnableAction();
    }
}

}  // namespace game::windows
