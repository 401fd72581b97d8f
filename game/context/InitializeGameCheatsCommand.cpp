/*
 * Unregisters the game's cheats and hides them before registering and showing them under the same
 * key, so a reload of the scene does not list them twice.
 */
#include "game/context/InitializeGameCheatsCommand.h"

#include <string>

#include "game/context/GameCheatsService.h"

namespace game::context {

void InitializeGameCheatsCommand::Execute() {
    const std::string key(GameCheatsService::ContextKey);
    CheatView->HideCheats(Service->UnregisterCheats(key));
    CheatView->DisplayCheats(Service->RegisterCheats(key));
}

}  // namespace game::context
