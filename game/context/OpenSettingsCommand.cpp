/*
 * Asks for the settings popup through the open-window signal; GameContext binds this command to
 * BackPressedSignal.
 */
#include "game/context/OpenSettingsCommand.h"

#include "framework/windows/OpenWindowRequest.h"
#include "game/windows/SettingsPopupView.h"

namespace game::context {

void OpenSettingsCommand::Execute() {
    OpenWindowSignal->Dispatch(
        framework::windows::OpenWindowRequest::For<windows::SettingsPopupView>());
}

}  // namespace game::context
