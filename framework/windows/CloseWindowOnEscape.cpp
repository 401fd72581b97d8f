/*
 * Polls the Escape and back keys on each update and turns a press into one signal: a close for the
 * chosen layer, or a back press when no open window can be closed. SetServices has to supply the
 * model and the close signal first, because Update returns early without them. The back signal is
 * optional.
 */
#include "framework/windows/CloseWindowOnEscape.h"

#include <optional>

#include "engine/input/InputSystem.h"

namespace framework::windows {

void CloseWindowOnEscape::SetServices(std::shared_ptr<api::windows::IWindowsModel> windowsModel,
                                      std::shared_ptr<CloseWindowSignal> closeWindowSignal,
                                      std::shared_ptr<BackPressedSignal> backPressedSignal) {
    _windowsModel = std::move(windowsModel);
    _closeWindowSignal = std::move(closeWindowSignal);
    _backPressedSignal = std::move(backPressedSignal);
}

void CloseWindowOnEscape::Update() {
    auto* input = GetRuntime().GetSystem<engine::input::InputSystem>();
    if (input == nullptr || _windowsModel == nullptr || _closeWindowSignal == nullptr ||
        (!input->GetInput().GetKeyDown("Escape") && !input->GetInput().GetKeyDown("AC Back"))) {
        return;
    }
    // Keeps the highest layer number, whatever order the keys come in: closable windows on 1, 3
    // and 2 give 3.
    std::optional<WindowLayers> top;
    for (WindowLayers layer : _windowsModel->GetWindowRegisterKeys()) {
        WindowRef window = _windowsModel->GetOpenWindows(layer);
        // A window still being shown is not registered as open yet, so Esc leaves it alone.
        if (window && window->IsClosable() &&
            (!top || static_cast<int>(layer) > static_cast<int>(*top))) {
            top = layer;
        }
    }
    if (top) {
        _closeWindowSignal->Dispatch(*top);
    } else if (_backPressedSignal != nullptr) {
        _backPressedSignal->Dispatch();
    }
}

}  // namespace framework::windows
