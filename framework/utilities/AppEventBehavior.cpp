#include "framework/utilities/AppEventBehavior.h"

#include "engine/core/Application.h"

namespace framework::utilities {

void AppEventBehavior::Awake() {
    auto* application = GetRuntime().GetSystem<engine::core::Application>();
    if (application == nullptr) {
        return;
    }
    _focus = application->focusChanged.Add(
        [this](bool focused) { ApplicationFocusEvent.Dispatch(focused); });
    _pause = application->pauseChanged.Add(
        [this](bool paused) { ApplicationPauseEvent.Dispatch(paused); });
    _quit = application->quitting.Add([this] { ApplicationQuitEvent.Dispatch(); });
}

void AppEventBehavior::OnDestroy() {
    if (auto* application = GetRuntime().GetSystem<engine::core::Application>()) {
        application->focusChanged.Remove(_focus);
        application->pauseChanged.Remove(_pause);
        application->quitting.Remove(_quit);
    }
}

}  // namespace framework::utilities
