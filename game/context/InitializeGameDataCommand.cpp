#include "game/context/InitializeGameDataCommand.h"

#include <stdexcept>

namespace game::context {

void InitializeGameDataCommand::Execute() {
    if (GDModel == nullptr) {
        throw std::runtime_error("GameDataModel is not bound");
    }
    GDModel->Init();
}

}  // namespace game::context
