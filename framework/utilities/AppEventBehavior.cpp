/*
 * Passes three application events on to this object's own signals, from Awake until OnDestroy.
 */
#include "framework/utilities/AppEventBehavior.h"

#include "engine/core/Application.h"

namespace framework::utilities {

void AppEventBehavior::Awake() {
    auto* application = GetRuntime().GetSystem<engine::core::Application>();
    if (application == nullptr) {
        return;
    }
    // The listeners capture this, so their ids are kept for OnDestroy; one left registered would
    // call into a destroyed object.
    _focus = application->FocusChanged().Add(
        [this](bool focused) { ApplicationFocusEvent.Dispatch(focused); });
    _pause = application->PauseChanged().Add(
        [this](bool paused) { ApplicationPauseEvent.Dispatch(paused); });
    _quit = application->Quitting().Add([this] { ApplicationQuitEvent.Dispatch(); });
}

void AppEventBehavior::OnDestroy() {
    // Looked up afresh, since there may be no application to unregister from.
    if (auto* application = GetRuntime().GetSystem<engine::core::Application>()) {
        application->FocusChanged().Remove(_focus);
        application->PauseChanged().Remove(_pause);
        application->Quitting().Remove(_quit);
    }
}

}  // namespace framework::utilities
