#include "game/context/InitializeBalanceCommand.h"

#include <stdexcept>

namespace game::context {

void InitializeBalanceCommand::Execute() {
    if (BalanceModel == nullptr) {
        throw std::runtime_error("BalanceModel is not bound");
    }
    BalanceModel->Init();
}

}  // namespace game::context
