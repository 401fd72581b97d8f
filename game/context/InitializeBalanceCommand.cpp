/*
 * Initialises the balance model, which needs the game data loaded by the step before.
 */
#include "game/context/InitializeBalanceCommand.h"

namespace game::context {

void InitializeBalanceCommand::Execute() {
    BalanceModel->Init();
}

}  // namespace game::context
