#include "framework/windows/BaseWindow.h"

#include "engine/core/GameObject.h"

namespace framework::windows {

void BaseWindow::EnableWindow() {
    GetGameObject().SetActive(true);
}

void BaseWindow::DisableWindow() {
    GetGameObject().SetActive(false);
    _isWindowInitialized = false;
}

void BaseWindow::Hide() {
    if (!_isWindowInitialized) {
        return;
    }
    _startHideEvent.Invoke(WindowLayer());
}

}  // namespace framework::windows
