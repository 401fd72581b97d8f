#include "game/economy/InitializeBalanceCommand.h"

#include <stdexcept>

namespace game::economy {

void InitializeBalanceCommand::Execute() {
    if (BalanceModel == nullptr) {
        throw std::runtime_error("BalanceModel is not bound");
    }
    BalanceModel->Init();
}

}  // namespace game::economy
