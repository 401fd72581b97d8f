#include "framework/windows/BaseWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace framework::windows {

void BaseWindow::OnEnable() {
    ListenToCloseButton(true);
}

void BaseWindow::OnDestroy() {
    View::OnDestroy();
    // When the whole run ends, nothing waits for the window any more.
    if (!GetRuntime().IsShuttingDown()) {
        _destroyEvent.Invoke();
    }
}

void BaseWindow::ListenToCloseButton(bool listen) {
    if (!CloseButton) {
        return;
    }
    CloseButton->OnClick().Remove(_closeClick);
    _closeClick = engine::core::ListenerId::None;
    // One listener at most: a window closed by its layer, not by Hide(), is opened again later.
    if (listen) {
        _closeClick = CloseButton->OnClick().Add([this] { Hide(); });
    }
}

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
    ListenToCloseButton(false);
    _startHideEvent.Invoke(WindowLayer());
}

}  // namespace framework::windows
