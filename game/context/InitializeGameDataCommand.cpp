#include "game/economy/InitializeGameDataCommand.h"

#include <stdexcept>

namespace game::economy {

void InitializeGameDataCommand::Execute() {
    if (GDModel == nullptr) {
        throw std::runtime_error("GameDataModel is not bound");
    }
    GDModel->Init();
}

}  // namespace game::economy
