#pragma once

#include <memory>

#include "game/economy/BalanceModel.h"
#include "game/economy/GameDataModel.h"
#include "ioc/Command.h"
#include "ioc/Injector.h"

namespace game::economy {

// First step of the game scene's start sequence: the game data model loads the saved game.
class InitializeGameDataCommand : public ioc::Command {
public:
    std::shared_ptr<GameDataModel> GDModel;

    void Inject(ioc::Injector& in) { in(GDModel); }
    void Execute() override;
};

}  // namespace game::economy
