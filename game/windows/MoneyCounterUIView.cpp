/*
 * Passes the engine's enable and per-frame calls on to the view's listeners.
 */
#include "game/windows/MoneyCounterUIView.h"

namespace game::windows {

void MoneyCounterUIView::OnEnable() {
    BaseOptionsWindow::OnEnable();
    _onEnableAction.Invoke();
}

void MoneyCounterUIView::Update() {
    _onUpdate.Invoke();
}

}  // namespace game::windows
