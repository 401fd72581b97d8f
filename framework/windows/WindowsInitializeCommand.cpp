/*
 * Brings the window system up, then hooks in Esc handling and the state report. The order matters:
 * the signal tells managers they may register, so both Initialize calls and the template update
 * come before it.
 */
#include "framework/windows/WindowsInitializeCommand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/windows/CloseWindowOnEscape.h"
#include "framework/windows/WindowClassName.h"
#include "ioc/SceneContextRoot.h"

namespace framework::windows {

void WindowsInitializeCommand::Execute() {
    engine::core::Log::Info("[AppContext] Windows Manager Command Begin");
    _windowCacheModel->Initialize();
    _windowService->Initialize();
    _windowCacheService->UpdateWindowCache();
    _signal->Dispatch();
    AddDesktopSupport();
    engine::core::Log::Info("[AppContext] Windows Manager Command End");
}

void WindowsInitializeCommand::AddDesktopSupport() {
    // With no SceneContextRoot or no object, only the Esc handling is left out.
    auto* root = dynamic_cast<ioc::SceneContextRoot*>(_root.get());
    if (engine::core::GameObject* object = root != nullptr ? root->Object() : nullptr) {
        // An existing component is reused, so running the command again on the same root adds no
        // second handler.
        auto* escape = object->GetComponent<CloseWindowOnEscape>();
        if (escape == nullptr) {
            escape = &object->AddComponent<CloseWindowOnEscape>();
        }
        escape->SetServices(_windowsModel, _closeWindowSignal, _backPressedSignal);
    }
    if (_stateReport != nullptr) {
        // Held weakly so that the report does not keep the model alive; once it is gone the
        // section is an empty object.
        std::weak_ptr<api::windows::IWindowsModel> model = _windowsModel;
        _stateReport->AddSection("windows", [model] {
            nlohmann::ordered_json windows = nlohmann::ordered_json::object();
            if (auto windowsModel = model.lock()) {
                for (WindowLayers layer : windowsModel->GetWindowRegisterKeys()) {
                    WindowRef window = windowsModel->GetOpenWindows(layer);
                    windows[WindowLayerName(layer)] =
                        window ? nlohmann::ordered_json(WindowClassName(*window)) : nullptr;
                }
            }
            return windows;
        });
    }
}

}  // namespace framework::windows
