/*
 * Ties the pause of game time to the window being enabled, and pauses before the enable listeners
 * run.
 */
#include "game/windows/SettingsPopupView.h"

#include "engine/core/Runtime.h"

namespace game::windows {

void SettingsPopupView::OnEnable() {
    BaseWindow::OnEnable();
    GetRuntime().GetTime().SetPaused(true);
    _onEnableAction.Invoke();
}

void SettingsPopupView::OnDisable() {
    GetRuntime().GetTime().SetPaused(false);
    BaseWindow::OnDisable();
}

}  // namespace game::windows
