#include "game/windows/MoneyCounterUIView.h"

namespace game::windows {

void MoneyCounterUIView::OnEnable() {
    BaseOptionsWindow::OnEnable();
    _onEnableAction.Invoke();
}

}  // namespace game::windows
