/*
 * Initialises the game data model, so that the balance step after it finds the saved game loaded.
 */
#include "game/context/InitializeGameDataCommand.h"

namespace game::context {

void InitializeGameDataCommand::Execute() {
    GDModel->Init();
}

}  // namespace game::context
