/*
 * Dispatches the reset before requesting the load, so the reloaded scene reads the new record.
 */
#include "game/context/ResetProgressCommand.h"

namespace game::context {

void ResetProgressCommand::Execute() {
    GameResetSignal->Dispatch();
    SceneManager->LoadSceneAsync(GameScene);
}

}  // namespace game::context
